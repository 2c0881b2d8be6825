/*
 * Checks two things about the chart-of-accounts export. When the export is skipped, it still
 * writes an empty file, marks it NenhumaInformacao and adds no findings. Separately, campoTitulo
 * turns an account title into the title field text, checked against a table of inputs and expected
 * outputs.
 */
#include "sagres_export/arquivos/ElencoContaContabil.h"

#include "TesteArquivosIniciais.h"

namespace {

using ElencoContaContabilTest = TesteArquivosIniciais;
using E = EstadoStatus;

} // namespace

// Each case may run SQL on the base before the run, and nothing undoes it, so any later case would
// see the change. Only generator 5 is run.
TEST_F(ElencoContaContabilTest, ArquivoPulado)
{
    const struct
    {
        const char* nome;
        const char* sql; // o que muda na base antes da execução
        bool chINICIAL, chElenco;
        int gerador;
        std::vector<Achado> achados;
    } casos[] = {
        {"elenco sem chElenco e sem a cláusula da dotação", nullptr, false, false, 5, {}},
        {"plano de contas vazio", "DELETE FROM CONPLA_TCE", false, true, 5, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        if (c.sql)
            dm->Conexao.executa(QString::fromUtf8(c.sql));
        entrada.chINICIAL = c.chINICIAL;
        entrada.chElenco = c.chElenco;
        executaLugares({c.gerador});
        EXPECT_EQ(conteudo(QStringLiteral("ElencoContaContabil.txt")), QByteArray())
            << "o arquivo existe, vazio";
        EXPECT_EQ(estados(), std::vector<E>{E::NenhumaInformacao});
        EXPECT_EQ(achados(), c.achados);
    }
}

// The rule shows only through the examples. "Ações" becomes "ACOES ------": it is trimmed,
// upper-cased, loses its accents and gets the dash suffix. "Bancos", "A-B-C-D-E-F" and "Créditos à
// receber" come back unchanged. An empty title yields " ------".
TEST(ElencoContaContabilCampos, TituloDoElenco)
{
    const struct
    {
        const char* titco;
        const char* campo;
    } casos[] = {
        {"ABC", "ABC ------"},
        {"Caixa", "CAIXA ------"},
        {"Ações", "ACOES ------"},
        {"Bancos", "Bancos"},
        {"A-B-C-D-E-F", "A-B-C-D-E-F"},
        {"  ab  ", "AB ------"},
        {"", " ------"},
        {"Créditos à receber", "Créditos à receber"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.titco);
        EXPECT_EQ(ElencoContaContabil::campoTitulo(QString::fromUtf8(c.titco)), QString::fromUtf8(c.campo));
    }
}
