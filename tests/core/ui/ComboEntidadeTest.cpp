/*
 * Checks that ComboEntidade::preenche drops any existing items and lists "00 - CONSOLIDADO"
 * followed by the TABEMPRESA rows as code and name. It also selects the first item and keeps each
 * code with its item for entidade().
 */
#include "core/ui/ComboEntidade.h"

#include "TesteComModuloDados.h"

namespace {
class ComboEntidadeTest : public TesteComModuloDados
{
};
} // namespace

TEST_F(ComboEntidadeTest, ConsolidadoPrimeiroECodigoGuardadoNoItem)
{
    dm->Conexao.executa(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (100, 'CONSÓRCIO')"));
    dm->Conexao.executa(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (10, 'INSTITUTO')"));
    ComboEntidade cbo;
    cbo.addItem(QStringLiteral("resto de antes"));
    cbo.preenche();
    // Five items remain: CONSOLIDADO, two rows already in the base and the two inserted ones. The
    // "resto de antes" item is gone.
    ASSERT_EQ(cbo.count(), 5);
    EXPECT_EQ(cbo.itemText(0), QStringLiteral("00 - CONSOLIDADO"));
    EXPECT_EQ(cbo.itemText(1), QStringLiteral("01 - PREFEITURA MUNICIPAL DE SÃO JOÃO DO CARIRI"));
    EXPECT_EQ(cbo.itemText(3), QStringLiteral("10 - INSTITUTO"));
    EXPECT_EQ(cbo.itemText(4), QStringLiteral("100 - CONSÓRCIO"));
    EXPECT_EQ(cbo.currentIndex(), 0);
    EXPECT_EQ(cbo.entidade(), 0);
    EXPECT_EQ(cbo.maxVisibleItems(), 12);

    // A entidade 100 filtra por ela mesma, não pelos dois primeiros caracteres ("10").
    cbo.setCurrentIndex(4);
    EXPECT_EQ(cbo.entidade(), 100);
    // With no item selected, entidade() returns an empty optional, not 0.
    cbo.setCurrentIndex(-1);
    EXPECT_FALSE(cbo.entidade().has_value());
}
