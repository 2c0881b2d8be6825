/*
 * Sets the entity list query on the given dataset and opens it, ordered by name.
 */
#include "core/PesquisaEmpresa.h"

namespace pesquisaempresa {

namespace {
const QString kSqlEmpresas =
    QStringLiteral("select EMPRESA, NOME, CODAUDESP \r\nfrom TABEMPRESA \r\norder by NOME");
}

void abre(db::ConsultaSql& cdsLocEmpresa)
{
    cdsLocEmpresa.defineSql(kSqlEmpresas);
    cdsLocEmpresa.abre();
}

} // namespace pesquisaempresa
