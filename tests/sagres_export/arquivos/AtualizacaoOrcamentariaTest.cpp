#include "sagres_export/arquivos/AtualizacaoOrcamentaria.h"
#include "sagres_export/FuncoesTce.h"

#include "TesteOrcamentoERelacionamentos.h"

namespace {

using AtualizacaoOrcamentariaTest = TesteOrcamentoERelacionamentos;
using AtualizacaoOrcamentariaCasos = TesteCasosOrcamentoERelacionamentos;
const QString kArquivo = QStringLiteral("AtualizacaoOrcamentaria.txt");

} // namespace

// Grupos somados, o grupo de soma zero fora, alterações de outro mês fora; na entidade 2 só as suas fichas.
TEST_F(AtualizacaoOrcamentariaTest, ArquivosEsperadosDaDemonstracao)
{
    confereMeses(13, kArquivo, {3});
}

// Tipos das linhas sem dotação inicial, unidade sem cadastro, decreto cortado e IE desconhecido ("00",
// sem achado).
TEST_F(AtualizacaoOrcamentariaCasos, TiposDaAlteracao)
{
    executaArquivos({13});
    confere(kArquivo, QStringLiteral("_casos_03"));
    EXPECT_TRUE(achados().empty());
    EXPECT_EQ(estado(kArquivo), EstadoStatus::Gerado);
}

namespace {

QString u8(const char* s)
{
    return QString::fromUtf8(s);
}

/// O campo N(2) em que o tipo da alteração é escrito.
QString campoTipo(const QString& tipo)
{
    return CompletaEspacos(2, FormataCodigo(tipo, 2));
}

} // namespace

TEST(RegrasAtualizacaoOrcamentaria, TipoAlteracaoPorIEDotacaoESinal)
{
    const Decimal comDotacao(12000000, 2), semDotacao(0, 2);
    const Decimal positivo(150000, 2), negativo(-150000, 2);
    // Por IE: com dotação e soma positiva, com dotação e negativa, sem dotação e positiva, sem e negativa.
    const struct
    {
        const char* IE;
        const char* tipos[4];
    } casos[] = {
        {"1", {"04", "11", "08", "11"}},  {"2", {"03", "03", "09", "09"}}, {"3", {"02", "02", "07", "07"}},
        {"4", {"01", "01", "06", "06"}},  {"5", {"02", "02", "02", "02"}}, {"8", {"13", "12", "13", "12"}},
        {"9", {"13", "12", "13", "12"}},  {"6", {"00", "00", "00", "00"}}, {"7", {"00", "00", "00", "00"}},
        {"0", {"00", "00", "00", "00"}},  {"", {"00", "00", "00", "00"}},  {"A", {"00", "00", "00", "00"}},
        {" 1", {"00", "00", "00", "00"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.IE);
        const QString IE = u8(c.IE);
        EXPECT_EQ(campoTipo(TipoAlteracaoOrcamentaria(IE, comDotacao, positivo)), u8(c.tipos[0]));
        EXPECT_EQ(campoTipo(TipoAlteracaoOrcamentaria(IE, comDotacao, negativo)), u8(c.tipos[1]));
        EXPECT_EQ(campoTipo(TipoAlteracaoOrcamentaria(IE, semDotacao, positivo)), u8(c.tipos[2]));
        EXPECT_EQ(campoTipo(TipoAlteracaoOrcamentaria(IE, semDotacao, negativo)), u8(c.tipos[3]));
    }
    // Só o zero conta como "sem dotação"; uma dotação negativa é uma dotação.
    EXPECT_EQ(TipoAlteracaoOrcamentaria(u8("2"), Decimal(-1, 2), positivo), u8("3"));
    // Soma zero: "11" com IE "1", nenhum tipo com "8" e "9".
    EXPECT_EQ(TipoAlteracaoOrcamentaria(u8("1"), comDotacao, Decimal(0, 2)), u8("11"));
    EXPECT_EQ(TipoAlteracaoOrcamentaria(u8("9"), comDotacao, Decimal(0, 2)), QString());
}
