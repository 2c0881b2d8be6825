/*
 * Builds file 3 with the programs inserted in the month. Each row gets its name cleaned and cut to
 * fit the 70-character field. Objectives are cleaned and given a default when empty. The static
 * helpers are public, so their formatting can be checked without a query.
 */
#include "sagres_export/arquivos/Programas.h"

#include "sagres_export/FuncoesTce.h"

namespace {

// Nome e objetivos chegam limpos aos campos.
constexpr CampoSagres kLeiaute[] = {
    sagres::zeros(), sagres::N("PROGRAMA", 4), sagres::ABruto("NOME", 70), sagres::ABruto("OBJETIVOS", 150),
    sagres::zeros(),
};
static_assert(sagres::valido(kLeiaute) && sagres::largura(kLeiaute) == 236);

const QString kSql =
    QStringLiteral("SELECT DISTINCT A.PROGRAMA, A.NOME, B.OBJETIVOS FROM TABPROGRAMA A LEFT JOIN "
                   "PPATABPROGRAMAS B ON B.PROGRAMA = A.PROGRAMA ");
const QString kFiltroMes = QStringLiteral(" WHERE (A.DT_INSERIR >= ? AND A.DT_INSERIR<= ?)");

} // namespace

Programas::Programas()
    : GeradorArquivo({.arquivo = "Programas.txt",
                      .titulo = u"3. PROGRAMAS",
                      .seq = 3,
                      .tipo = u"PROGRAMAS",
                      .leiaute = kLeiaute})
{}

QString Programas::campoNome(const QString& nome)
{
    // Cleaning runs before the cut, so the 69 characters counted are the cleaned ones. A
    // 100-character name keeps its first 69.
    return RemoveQuebraLinha(LimpaTexto(nome)).left(69);
}

QString Programas::campoObjetivos(const QString& objetivos)
{
    // The default is chosen before cleaning. Text that becomes empty only after LimpaTexto is
    // therefore not replaced by "NADA INFORMADO".
    return RemoveQuebraLinha(LimpaTexto(objetivos.isEmpty() ? QStringLiteral("NADA INFORMADO") : objetivos));
}

ConsultaSql Programas::consulta(QuadroGerador& q)
{
    // The context supplies both the filter SQL and its bound values. They are appended after the
    // join, so rows are filtered on A.DT_INSERIR.
    const ConsultaSql data = q.contexto().clausulaData(QString(), kFiltroMes);
    return {kSql + data.sql, data.valores};
}

void Programas::linha(LinhaGerador& l)
{
    const QString nome = l.texto("NOME");
    // The finding carries the program code, but the row is still written with a blank name.
    if (nome.isEmpty())
        l.achado(l.texto("PROGRAMA"), QStringLiteral("DENOMINACAO DO PROGRAMA INVALIDO"),
                 QStringLiteral("INFORME NO MODULO PPA/LDO MENU CADASTRO, TABELA DE PROGRAMAS"));
    l.define("NOME", campoNome(nome)).define("OBJETIVOS", campoObjetivos(l.texto("OBJETIVOS")));
}
