/*
 * Manages the bank-account list of the reference-date screen. abre rebuilds the query for one
 * entity or for all, alteraTodas writes one date into every row in memory, and salva passes the
 * pending changes to gravaMapeamento on the module connection. volta discards edits and closes the
 * list, and corCelula colours cells whose date is still null.
 */
#include "mapping/ContasCorrentes.h"

#include "platform/app/Mensagem.h"
#include "core/BaseDados.h"
#include "core/TrataErros.h"
#include "mapping/GravacaoMapeamento.h"

#include <exception>

namespace {

// "%1" recebe a condição de entidade (vazia ou com o código ligado).
const QString kSqlContas = QStringLiteral(
    "SELECT DESCON.BANCO, DESCON.AGENCIA, DESCON.CONTA, DESCON.BALCO, DESCON.RECUR, DESCON.DT_INSERIR, "
    "DESCON.EMPRESA, TABEMPRESA.NOME FROM DESCON "
    "INNER JOIN TABEMPRESA ON TABEMPRESA.EMPRESA = DESCON.EMPRESA%1 ORDER BY DESCON.CONTA");
// Added through %1 only for a non-zero entity, with exactly one bound parameter.
const QString kCondicaoEntidade = QStringLiteral(" WHERE DESCON.EMPRESA = ?");

} // namespace

// With insertion and deletion refused, only DT_INSERIR edits reach the base.
ContasCorrentes::ContasCorrentes(Tdm& modulo) : cdsConta(modulo.Conexao), m_modulo(modulo)
{
    cdsConta.recusaInsercao(true);
    cdsConta.recusaExclusao(true);
}

db::GravacaoTabela ContasCorrentes::gravacao()
{
    db::GravacaoTabela g;
    g.tabela = QStringLiteral("DESCON");
    g.chave = QStringList{QStringLiteral("CONTA")};
    g.campos = QStringList{QStringLiteral("DT_INSERIR")};
    return g;
}

void ContasCorrentes::abre(int entidade)
{
    // Example: entity 0 gives no WHERE and no parameters. Entity 7 adds the WHERE clause bound to
    // 7.
    const bool filtra = entidade != 0;
    cdsConta.fecha();
    cdsConta.defineSql(kSqlContas.arg(filtra ? kCondicaoEntidade : QString()));
    cdsConta.parametros().clear();
    if (filtra)
        cdsConta.parametros().emplace_back(entidade);
    cdsConta.abre();
    // Só a chave é obrigatória na edição.
    for (const Campo& c : std::vector<Campo>(cdsConta.campos()))
        cdsConta.definicao(c.nome).obrigatorio = c.nome.compare(QStringLiteral("CONTA"), Qt::CaseInsensitive) == 0;
}

bool ContasCorrentes::aplica(std::optional<int> entidade)
{
    // With no entity chosen, the list stays as it was.
    if (!entidade) {
        mensagem::mostra(QStringLiteral("ATENÇÃO"), QStringLiteral("Selecione uma Entidade ..."), mensagem::Icone::Informacao);
        return false;
    }
    abre(*entidade);
    return true;
}

bool ContasCorrentes::alteraTodas(const std::optional<QDate>& data)
{
    if (!data || !data->isValid()) {
        mensagem::mostra(msgconta::kAviso, msgconta::kDataInvalida, mensagem::Icone::Aviso);
        return false;
    }
    try {
        // Posts row by row. An error stops part way, and rows already changed keep the new date in
        // memory while the result is false.
        for (cdsConta.primeiro(); !cdsConta.fim(); cdsConta.proximo()) {
            cdsConta.defineValor(QStringLiteral("DT_INSERIR"), Valor(*data));
            cdsConta.posta();
        }
    } catch (const std::exception& e) {
        TrataErro(textoDoErro(e));
        return false;
    }
    // On success the cursor goes back to the first row.
    cdsConta.primeiro();
    return true;
}

bool ContasCorrentes::salva()
{
    // Tudo ou nada: as recusadas ficam pendentes para a próxima gravação.
    if (!gravaMapeamento(m_modulo.Conexao, cdsConta, gravacao()))
        return false;
    // The success box is shown only after gravaMapeamento returns true.
    mensagem::mostra(msgconta::kAtencao, msgconta::kSalvo, mensagem::Icone::Informacao);
    return true;
}

void ContasCorrentes::volta()
{
    if (cdsConta.editando())
        cdsConta.cancela();
    if (cdsConta.pendentes() > 0)
        cdsConta.descartaAlteracoes();
    cdsConta.fecha();
}

std::optional<CorRgb> ContasCorrentes::corCelula(int linha, const QString& campo) const
{
    // Any other column, or a row outside the range from 0 to quantidade()-1, gets the default
    // background.
    if (campo.compare(QStringLiteral("DT_INSERIR"), Qt::CaseInsensitive) != 0 || linha < 0 ||
        linha >= cdsConta.quantidade())
        return std::nullopt;
    if (cdsConta.valor(linha, cdsConta.indiceCampo(QStringLiteral("DT_INSERIR"))).nulo())
        return CorRgb{255, 128, 128};
    return std::nullopt;
}
