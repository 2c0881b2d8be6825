#include "sagres_export/arquivos/Programas.h"

#include "sagres_export/DefineFiltraData.h"
#include "sagres_export/FuncoesTce.h"
#include "sagres_export/QuadroGerador.h"
#include "sagres_export/RegistroSagres.h"

namespace {

const QString kFiltroMes = QStringLiteral(" WHERE (A.DT_INSERIR >= ? AND A.DT_INSERIR<= ?)");

const QString kSql =
    QStringLiteral("SELECT DISTINCT A.PROGRAMA, A.NOME, B.OBJETIVOS FROM TABPROGRAMA A LEFT JOIN "
                   "PPATABPROGRAMAS B ON B.PROGRAMA = A.PROGRAMA ");

// Nome e objetivos chegam prontos (limpos e cortados) aos campos.
constexpr CampoSagres kRegistro[] = {
    sagres::zeros(), sagres::N("PROGRAMA", 4), sagres::ABruto("NOME", 70), sagres::ABruto("OBJETIVOS", 150),
    sagres::zeros(),
};
static_assert(sagres::valido(kRegistro) && sagres::largura(kRegistro) == 236);

} // namespace

Programas::Programas() : GeradorArquivo(QStringLiteral("Programas.txt"), QStringLiteral("3. PROGRAMAS")) {}

QString Programas::campoNome(const QString& nome)
{
    return CompletaEspacos(70, RemoveQuebraLinha(LimpaTexto(nome)).left(69));
}

QString Programas::campoObjetivos(const QString& objetivos)
{
    const QString texto = objetivos.isEmpty() ? QStringLiteral("NADA INFORMADO") : objetivos;
    return CompletaEspacos(150, RemoveQuebraLinha(LimpaTexto(texto)));
}

void Programas::gera(QuadroGerador& q)
{
    ExportacaoSagres& exp = q.exportacao();
    DefineFiltraData(exp, QString(), kFiltroMes);
    Dataset linhas = q.consulta(kSql + exp.FILTRA_DATA, exp.FILTRA_DATA_parametros);
    for (linhas.primeiro(); !linhas.fim(); linhas.proximo()) {
        const QString nome = linhas.texto(QStringLiteral("NOME"));
        if (nome.isEmpty())
            q.erro(3, QStringLiteral("PROGRAMAS"), linhas.texto(QStringLiteral("PROGRAMA")),
                   QStringLiteral("DENOMINACAO DO PROGRAMA INVALIDO"),
                   QStringLiteral("INFORME NO MODULO PPA/LDO MENU CADASTRO, TABELA DE PROGRAMAS"));

        RegistroSagres r(kRegistro);
        r.defineDaLinha(linhas);
        r.define("NOME", campoNome(nome))
            .define("OBJETIVOS", campoObjetivos(linhas.texto(QStringLiteral("OBJETIVOS"))));
        q.escreve(r);
        q.avanca();
    }
}
