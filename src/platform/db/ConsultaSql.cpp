#include "platform/db/ConsultaSql.h"

namespace db {

void ConsultaSql::abre()
{
    fecha();
    const bool semInsercao = insercaoRecusada();
    const bool semExclusao = exclusaoRecusada();
    const std::vector<Campo> anteriores = campos();
    Dataset::operator=(m_conexao->consulta(m_sql, m_parametros));
    recusaInsercao(semInsercao);
    recusaExclusao(semExclusao);
    // Os títulos que a janela deu aos campos continuam depois de reabrir (as mensagens os mostram).
    for (const Campo& c : anteriores) {
        if (!c.rotulo.isEmpty() && indiceCampo(c.nome) >= 0)
            definicao(c.nome).rotulo = c.rotulo;
    }
    m_ativo = true;
}

void ConsultaSql::fecha()
{
    limpa();
    m_ativo = false;
}

qint64 ConsultaSql::executa()
{
    fecha();
    return m_conexao->executa(m_sql, m_parametros);
}

} // namespace db
