/*
 * Runs one parameterized query on the shared reference dataset and returns its result, leaving the
 * dataset closed either way.
 */
#include "core/TPCASPDataTOLV.h"

#include "platform/db/ConsultaSql.h"

Dataset TPCASPDataTOLV::getDados(const QString& sql, const std::vector<Valor>& parametros)
{
    m_cds.fecha();
    m_cds.defineSql(sql);
    m_cds.parametros() = parametros;
    try {
        m_cds.abre();
        Dataset pacote = m_cds;
        m_cds.fecha();
        return pacote;
    } catch (...) {
        m_cds.fecha();
        throw;
    }
}
