#include "platform/db/Concorrencia.h"

namespace db {

namespace {

constexpr long kImpasse = 335544336;               // isc_deadlock
constexpr long kConflitoDeTrava = 335544345;       // isc_lock_conflict
constexpr long kErroDoMotor = 335544382;           // isc_random, com o texto do motor
constexpr long kConflitoDeAtualizacao = 335544451; // isc_update_conflict
constexpr long kTempoDaTrava = 335544510;          // isc_lock_timeout

} // namespace

Concorrencia concorrencia(const ErroBanco& e)
{
    if (e.temCodigo(kTempoDaTrava) || e.temCodigo(kConflitoDeTrava))
        return Concorrencia::Trava;
    // O Firebird 3 dá o mesmo conflito de atualização quando a outra transação confirma durante a espera
    // e quando a espera acaba com ela ainda aberta: só o tempo que o comando esperou os separa.
    if (e.temCodigo(kImpasse) || e.temCodigo(kConflitoDeAtualizacao))
        return e.esperaEsgotada() ? Concorrencia::Trava : Concorrencia::Conflito;
    // O registro que outra transação excluiu e confirmou durante a espera.
    if (e.temCodigo(kErroDoMotor) && e.mensagem().contains(QLatin1String("erased record")))
        return Concorrencia::Conflito;
    return Concorrencia::Nenhuma;
}

QString textoDoErro(const ErroBanco& e)
{
    switch (concorrencia(e)) {
    case Concorrencia::Conflito:
        return kRegistroAlteradoOuExcluido;
    case Concorrencia::Trava:
        return kRegistroEmAlteracao;
    case Concorrencia::Nenhuma:
        break;
    }
    return e.mensagem();
}

} // namespace db
