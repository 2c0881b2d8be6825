#pragma once

#include "core/IPCASP.h"

namespace db {
class ConsultaSql;
}

/// Fonte de dados das regras do plano: roda as consultas no dataset da base de referência do módulo
/// de dados.
class TPCASPDataTOLV : public IPCASPDataAccess
{
public:
    explicit TPCASPDataTOLV(db::ConsultaSql& cdsPCASP) : m_cds(cdsPCASP) {}
    Dataset getDados(const QString& sql, const std::vector<Valor>& parametros) override;

private:
    db::ConsultaSql& m_cds;
};
