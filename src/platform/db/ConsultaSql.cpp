#include "platform/db/ConsultaSql.h"

namespace db {

void ConsultaSql::abre()
{
    fecha();
    const bool semInsercao = insercaoRecusada();
    const bool semExclusao = exclusaoRecusada();
    Dataset::operator=(m_conexao->consulta(m_sql, m_parametros));
    recusaInsercao(semInsercao);
    recusaExclusao(semExclusao);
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
