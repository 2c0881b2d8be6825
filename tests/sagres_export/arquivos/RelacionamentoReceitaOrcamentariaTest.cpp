#include "sagres_export/arquivos/RelacionamentoReceitaOrcamentaria.h"

#include "TesteOrcamentoERelacionamentos.h"

namespace {

using RelacionamentoReceitaOrcamentariaTest = TesteOrcamentoERelacionamentos;
using RelacionamentoReceitaOrcamentariaCasos = TesteCasosOrcamentoERelacionamentos;
const QString kArquivo = QStringLiteral("RelacionamentoReceitaOrcamentaria.txt");
const QString kAchado = QStringLiteral("8|RELACIONAMENTO RECEITA ORÇAMENTÁRIA|");
const QString kSolucao = QStringLiteral(
    "|INFORME NO MODULO ATUAL MENU CADASTRO AUXILIARES, 11. RELACIONAMENTO RECEITA ORÇAMENTÁRIA");

} // namespace

// Em janeiro as deduções (de qualquer entidade, também na execução da entidade 2); em março não.
TEST_F(RelacionamentoReceitaOrcamentariaTest, ArquivosEsperadosDaDemonstracao)
{
    confereMeses(9, kArquivo, {1});
}

// Um código de duas entidades sai uma vez com o código da primeira linha; nomes curtos e ausentes com
// "-----"; o código vazio e o código fora da lista 11 dão achado e a linha sai.
TEST_F(RelacionamentoReceitaOrcamentariaCasos, CodigosNomesEAchados)
{
    executaArquivos({9});
    confere(kArquivo, QStringLiteral("_casos_03"));
    EXPECT_EQ(achadosEmTexto(),
              (QStringList{kAchado + QStringLiteral("1113.05.00|CODIGO DA RECEITA INVALIDO") + kSolucao,
                           kAchado + QStringLiteral("1999.99.00|CODIGO RELACIONADO DA RECEITA INVALIDO") +
                               kSolucao}));
    EXPECT_EQ(estado(kArquivo), EstadoStatus::DadosIncorretos);
}

// Sem a lista 11 o código relacionado não é conferido; o código vazio continua dando achado.
TEST_F(RelacionamentoReceitaOrcamentariaCasos, SemListaNaoConfereOCodigoRelacionado)
{
    ASSERT_TRUE(QFile::remove(amb.pastaPlenko() + QStringLiteral("VORER_RECEITAORC_2013.XML")));
    executaArquivos({9});
    confere(kArquivo, QStringLiteral("_casos_03"));
    EXPECT_EQ(achadosEmTexto(),
              QStringList{kAchado + QStringLiteral("1113.05.00|CODIGO DA RECEITA INVALIDO") + kSolucao});
}

// A lista 11 que não abre vira um achado com o seu caminho (nenhuma caixa no meio da execução) e conta
// como ausente.
TEST_F(RelacionamentoReceitaOrcamentariaCasos, ListaIlegivelViraAchadoEContaComoAusente)
{
    const QString tabela = QStringLiteral("VORER_RECEITAORC_2013.XML");
    QFile lista(amb.pastaPlenko() + tabela);
    ASSERT_TRUE(lista.open(QIODevice::WriteOnly | QIODevice::Truncate));
    lista.write("isto não é um pacote");
    lista.close();
    executaArquivos({9});
    confere(kArquivo, QStringLiteral("_casos_03"));
    for (const auto& c : msgs.caixas)
        EXPECT_NE(c.titulo, u"Atenção") << c.texto.toStdString();
    EXPECT_EQ(
        achadosEmTexto(),
        (QStringList{kAchado + tabela + QStringLiteral("|TABELA DO TRIBUNAL ILEGIVEL: ") + amb.pastaPlenko() +
                         tabela +
                         QStringLiteral("|BAIXE E INSTALE NOVAMENTE O MODULO \"TOLV - Auxiliares (Plenko)\""),
                     kAchado + QStringLiteral("1113.05.00|CODIGO DA RECEITA INVALIDO") + kSolucao}));
    EXPECT_EQ(estado(kArquivo), EstadoStatus::DadosIncorretos);
}

namespace {

QString u8(const char* s)
{
    return QString::fromUtf8(s);
}

} // namespace

TEST(RegrasRelacionamentoReceitaOrcamentaria, NomeDaReceitaComTracosQuandoCurto)
{
    const struct
    {
        const char* nome;
        const char* esperado;
    } casos[] = {
        {"IMPOSTO SOBRE SERVIÇOS DE QUALQUER NATUREZA", "IMPOSTO SOBRE SERVICOS DE QUALQUER NATUREZA"},
        {"COTA-PARTE DO FPM", "COTAPARTE DO FPM"},
        {"TAXAS", "TAXAS"},
        {"Ação", "ACAO-----"},
        {"ITR", "ITR-----"},
        {"  iss  ", "ISS-----"},
        {"A-B-C", "ABC-----"},
        {"", "-----"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(NomeRelacionamentoReceita(u8(c.nome)), u8(c.esperado));
    }
}

// Janeiro acrescenta as deduções ao comando do mês.
static_assert(
    sql::kReceitaOrcamentariaDepoisJaneiro.vista().starts_with(sql::kReceitaOrcamentariaDepois.vista()));
