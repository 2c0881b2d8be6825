/*
 * Keeps a bid's proposals aligned with its participants. abre binds the same three key values to
 * both queries. mostra adds a pending proposal for each participant that lacks one. salva writes
 * cdsPRO to VEZOV_PROPOSTA, keyed by the four fields of kChave, and reopens on success. cdsPRO
 * refuses inserts everywhere except inside mostra's loop.
 */
#include "mapping/PropostasLicitacao.h"

#include "mapping/ParticipantesLicitacao.h"

#include "platform/app/Mensagem.h"

namespace {
// The inner join shows only proposals that have a matching participant row. NOME comes from the
// participant, not from the proposal table.
const QString kSqlPropostas = QStringLiteral(
    "SELECT P.EMPRESA, P.NUMERO, P.MODALIDADE, P.DOCUMENTO, T.NOME, P.VALOR, P.SITUACAO "
    "FROM VEZOV_PROPOSTA P INNER JOIN VEZOV_PARTICIPANTES T ON P.EMPRESA = T.EMPRESA AND P.NUMERO = T.NUMERO "
    "AND P.MODALIDADE = T.MODALIDADE AND P.DOCUMENTO = T.DOCUMENTO "
    "WHERE P.EMPRESA = ? AND P.NUMERO = ? AND P.MODALIDADE = ?");

// These four fields identify one proposal. Both the localiza in mostra and the save use them.
const QStringList kChave{QStringLiteral("EMPRESA"), QStringLiteral("NUMERO"), QStringLiteral("MODALIDADE"),
                         QStringLiteral("DOCUMENTO")};
} // namespace

PropostasLicitacao::PropostasLicitacao(db::Conexao& conexao, const ChaveLicitacao& chave)
    : cdsPRO(conexao, kSqlPropostas), cdsPAT(conexao, licitacao::kSqlParticipantes), m_conexao(conexao),
      m_chave(chave)
{
    cdsPRO.recusaInsercao(true);
}

void PropostasLicitacao::abre()
{
    const std::vector<Valor> parametros{m_chave.empresa, m_chave.numero, m_chave.modalidade};
    cdsPRO.parametros() = parametros;
    cdsPAT.parametros() = parametros;
    cdsPRO.abre();
    cdsPAT.abre();
}

void PropostasLicitacao::mostra()
{
    abre();
    // Inserts are allowed only for this loop. The catch restores the refusal before rethrowing, so
    // a failure cannot leave the grid accepting user-added rows.
    cdsPRO.recusaInsercao(false);
    try {
        for (cdsPAT.primeiro(); !cdsPAT.fim(); cdsPAT.proximo()) {
            const QString documento = cdsPAT.texto(QStringLiteral("DOCUMENTO"));
            // A participant whose key and document already have a proposal is skipped. Only the
            // missing ones get a new row.
            if (cdsPRO.localiza(kChave, {m_chave.empresa, m_chave.numero, m_chave.modalidade, documento},
                                OpcoesLocaliza{true, false}))
                continue;
            cdsPRO.acrescenta();
            cdsPRO.defineValor(QStringLiteral("EMPRESA"), m_chave.empresa);
            cdsPRO.defineValor(QStringLiteral("NUMERO"), m_chave.numero);
            cdsPRO.defineValor(QStringLiteral("MODALIDADE"), m_chave.modalidade);
            cdsPRO.defineValor(QStringLiteral("NOME"), cdsPAT.texto(QStringLiteral("NOME")));
            cdsPRO.defineValor(QStringLiteral("DOCUMENTO"), documento);
            // Each new row is posted right away, before moving cdsPAT to the next participant.
            cdsPRO.posta();
        }
    } catch (...) {
        cdsPRO.recusaInsercao(true);
        throw;
    }
    cdsPRO.recusaInsercao(true);
    // Returns the cursor to the first row after the appended posts.
    cdsPRO.primeiro();
}

bool PropostasLicitacao::salva()
{
    // On failure it returns false without reopening and without the success message.
    if (!licitacao::salvaSubJanela(m_conexao, cdsPRO, licitacao::gravacao(QStringLiteral("VEZOV_PROPOSTA"), kChave)))
        return false;
    abre();
    mensagem::mostra(licitacao::kAtencao, licitacao::kSucesso, mensagem::Icone::Informacao);
    return true;
}
