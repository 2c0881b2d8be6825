/*
 * Tests TPCASP, the per-state rules read from the reference database, together with the code
 * classes TCatec and TCodre and indiceUF. Each TPCASP gets a FonteContada that wraps
 * TPCASPDataTOLV, counts queries and keeps the last parameter list. This lets the tests check how
 * many queries ran and which key and state were sent. The fixture copies the reference base and
 * points the connection at it before any rule object is built.
 */
#include "core/TCatec.h"
#include "core/TCodre.h"
#include "core/TPCASP.h"
#include "core/TPCASPDataTOLV.h"
#include "core/UF.h"
#include "platform/db/ConsultaSql.h"

#include "AmbienteTeste.h"

#include <gtest/gtest.h>

namespace {

/// Fonte real (base de referência) que conta as consultas e guarda a última.
class FonteContada : public IPCASPDataAccess
{
public:
    // The counter and the parameter vector are held by reference, so they must outlive the source.
    // The fixture owns both.
    FonteContada(db::ConsultaSql& cds, int& contador, std::vector<Valor>& ultimos)
        : m_real(cds), m_contador(contador), m_ultimos(ultimos)
    {
    }
    // Every query passes through here. The counter is raised and the parameters are copied before
    // delegating, so ultimos reflects the latest call.
    Dataset getDados(const QString& sql, const std::vector<Valor>& parametros) override
    {
        ++m_contador;
        m_ultimos = parametros;
        return m_real.getDados(sql, parametros);
    }

private:
    TPCASPDataTOLV m_real;
    int& m_contador;
    std::vector<Valor>& m_ultimos;
};

// Members are built in declaration order, so conexao exists before cds binds to it. The base is
// copied in the constructor body, after all members exist.
class TPCASPTest : public ::testing::Test
{
protected:
    TPCASPTest()
    {
        amb.copiaBaseReferencia();
        conexao.defineBanco(amb.baseReferencia());
    }

    // Builds a fresh TPCASP for a state and year. All instances share one counter and one
    // last-parameters vector, so tests read them right after the call of interest.
    std::unique_ptr<TPCASP> regras(const QString& uf, const QString& ano = QStringLiteral("2013"))
    {
        return std::make_unique<TPCASP>(uf, ano, std::make_unique<FonteContada>(cds, consultas, ultimos));
    }

    AmbienteTeste amb;
    db::Conexao conexao;
    db::ConsultaSql cds{conexao};
    int consultas = 0;
    std::vector<Valor> ultimos;
};

} // namespace

TEST_F(TPCASPTest, PadroesDoEstado)
{
    // AC's start year '999' is later than '2013' when compared as text. So for 2013, AC uses the
    // default plan but does not yet use the plan itself.
    conexao.executa(QStringLiteral("INSERT INTO ESTADOS_PCASP VALUES ('MG', 'MINAS', 's', 's', 's', '2013')"));
    conexao.executa(QStringLiteral("INSERT INTO ESTADOS_PCASP VALUES ('AC', 'ACRE', 'S', 'S', 'S', '999')"));
    const struct
    {
        const char* uf;
        const char* ano;
        const char* receita;
        const char* despesa;
        const char* plano;
        bool planoPadrao;
        bool usaPcasp;
    } casos[] = {
        {"PB", "2013", "PB", "SP", "SP", true, true},  {"SP", "2013", "SP", "SP", "SP", true, true},
        {"RO", "2013", "RO", "RO", "RO", false, false}, {"TO", "2013", "TO", "TO", "TO", false, true},
        {"MG", "2013", "MG", "MG", "MG", false, true},  // "s" minúsculo não conta
        {"AC", "2013", "SP", "SP", "SP", true, false},  // comparação de texto: "999" > "2013"
        {"XX", "2013", "XX", "XX", "XX", false, true},  // sem linha: o próprio estado e usa o plano
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.uf);
        auto r = regras(QString::fromUtf8(c.uf), QString::fromUtf8(c.ano));
        EXPECT_EQ(r->getReceitaUFPadrao(), QString::fromUtf8(c.receita));
        EXPECT_EQ(r->getDespesaUFPadrao(), QString::fromUtf8(c.despesa));
        EXPECT_EQ(r->getPlanoUFPadrao(), QString::fromUtf8(c.plano));
        EXPECT_EQ(r->getEstadoUtilizaPlanoPadrao(), c.planoPadrao);
        EXPECT_EQ(r->getEstadoUtilizaPcasp(), c.usaPcasp);
    }
}

// Building a TPCASP already runs one query. The two getEstadoUtilizaPcasp calls add only one more,
// so the plan-start result is kept after its first read.
TEST_F(TPCASPTest, ConsultaDoInicioDoPlanoUmaVezSo)
{
    auto r = regras(QStringLiteral("PB"));
    EXPECT_EQ(consultas, 1);
    EXPECT_TRUE(r->getEstadoUtilizaPcasp());
    EXPECT_TRUE(r->getEstadoUtilizaPcasp());
    EXPECT_EQ(consultas, 2);
}

TEST_F(TPCASPTest, FiltroDeDespesaUsaAChaveDoEstadoEAUFPadrao)
{
    auto r = regras(QStringLiteral("PB"));
    auto d = r->getFiltroDespesa(QStringLiteral("3.3.90.30"));
    // The dotted code goes as its undotted PB key, 33903000. PB's default despesa state, SP, goes
    // as the second parameter instead of PB itself.
    ASSERT_EQ(ultimos.size(), 3u);
    EXPECT_EQ(ultimos[0].texto(), QStringLiteral("33903000"));
    EXPECT_EQ(ultimos[1].texto(), QStringLiteral("SP"));
    EXPECT_EQ(d.FiltroDebito, QStringLiteral("BALCO STARTING WITH '3323'"));
    EXPECT_EQ(d.FiltroCredito, QStringLiteral("BALCO STARTING WITH '2131' OR BALCO = '213110100'"));
    EXPECT_EQ(d.ContaDebito, QStringLiteral("332300000"));
    EXPECT_EQ(d.ContaCredito, QStringLiteral("213110100"));

    // A code with no rule row gives four empty strings instead of an error.
    auto nada = r->getFiltroDespesa(QStringLiteral("4.4.90.52"));
    EXPECT_TRUE(nada.FiltroDebito.isEmpty() && nada.FiltroCredito.isEmpty() && nada.ContaDebito.isEmpty() &&
                nada.ContaCredito.isEmpty());

    // Texto com aspas não quebra a consulta: vai como valor.
    EXPECT_NO_THROW(r->getFiltroDespesa(QStringLiteral("3'; DROP TABLE X; --")));
    // Código vazio e estado desconhecido não derrubam: usam o padrão comum.
    EXPECT_NO_THROW(r->getFiltroDespesa(QString()));
    auto desconhecido = regras(QStringLiteral("ZZ"));
    EXPECT_NO_THROW(desconhecido->getFiltroDespesa(QStringLiteral("3.3.90.30")));
    // For the unknown state ZZ, indiceUF gives -1, and the key is still built as for PB.
    EXPECT_EQ(ultimos[0].texto(), QStringLiteral("33903000"));
}

TEST_F(TPCASPTest, FiltroDeReceitaCortaOCodigoPeloEstado)
{
    const struct
    {
        const char* uf;
        const char* chave;
        const char* filtroC;
    } casos[] = {
        {"PB", "11120410", "BALCO STARTING WITH '1121'"},
        {"PR", "111204100100", "BALCO = '112100000'"},
        {"RO", "11120410010000", ""}, // regra de 2014: nada em 2013
        {"TO", "1112041001000000", "BALCO = '112100000' OR BALCO = '112200000'"},
    };
    // Each state cuts the same dotted code to its own length: 8 digits for PB, 12 for PR, 14 for
    // RO and 16 for TO. The C filter follows from that key.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.uf);
        auto r = regras(QString::fromUtf8(c.uf));
        auto rec = r->getFiltroReceita(QStringLiteral("1.1.1.2.04.10.01.00.00.00.00"));
        EXPECT_EQ(ultimos[0].texto(), QString::fromUtf8(c.chave));
        EXPECT_EQ(rec.FILTRO_BALCO_PATRIM_C, QString::fromUtf8(c.filtroC));
    }
    // A shorter code still yields PB's V filter and both account codes.
    auto pb = regras(QStringLiteral("PB"))->getFiltroReceita(QStringLiteral("1.1.1.2.04.10"));
    EXPECT_EQ(pb.FILTRO_BALCO_PATRIM_V, QStringLiteral("BALCO STARTING WITH '4112'"));
    EXPECT_EQ(pb.CONTA_BALCO_PATRIM_V, QStringLiteral("411200000"));
    EXPECT_EQ(pb.CONTA_BALCO_PATRIM_C, QStringLiteral("112100000"));
}

TEST(TCatec, DecomposicaoEFormas)
{
    const struct
    {
        const char* codigo;
        const char* pontuado;
        const char* chavePB;
        const char* chavePR;
    } casos[] = {
        {"3.3.90.30.01.02.03", "3.3.90.30.01.0203", "339030010203", "339030010203"},
        {"3.3.90.30.01", "3.3.90.30.01", "3390300100", "339030010000"},
        {"3.3.90.30", "3.3.90.30", "33903000", "3390300000"},
        {"3", "3...", "300", "30000"},
        {"3..90", "3..90.", "39000", "3900000"},
        {" 3 . 3.\"90\".30 ", "3.3.90.30", "33903000", "3390300000"},
        {"", "...", "00", "0000"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        const TCatec t(QString::fromUtf8(c.codigo));
        EXPECT_EQ(t.ToString(), QString::fromUtf8(c.pontuado));
        EXPECT_EQ(t.ToString(ufPB), QString::fromUtf8(c.chavePB));
        EXPECT_EQ(t.ToString(ufPR), QString::fromUtf8(c.chavePR));
    }
    EXPECT_EQ(TCatec(QStringLiteral("3.3.90.30")).ToString(-1), QStringLiteral("33903000"));
}

TEST(TCodre, CorteEUF)
{
    EXPECT_EQ(TCodre(QStringLiteral("1.1.1.2.04.10.01")).ToString(ufPB), QStringLiteral("11120410"));
    EXPECT_EQ(TCodre(QStringLiteral("1.1.1.2.04.10.01")).ToString(ufTO), QStringLiteral("1112041001"));
    // Index -1 cuts like PB. indiceUF ignores case and returns -1 for codes it does not know.
    EXPECT_EQ(TCodre(QStringLiteral("1.1.1.2.04.10.01")).ToString(-1), QStringLiteral("11120410"));
    EXPECT_EQ(indiceUF(QStringLiteral("PB")), 14);
    EXPECT_EQ(indiceUF(QStringLiteral("pb")), 14);
    EXPECT_EQ(indiceUF(QStringLiteral("XX")), -1);
    EXPECT_EQ(indiceUF(QStringLiteral("TO")), 26);
}

TEST_F(TPCASPTest, SubdesdobroSoParaPRTOERO)
{
    const struct
    {
        const char* uf;
        bool usa;
    } casos[] = {{"PR", true}, {"TO", true}, {"RO", true}, {"pr", false}, {"To", false}, {"PB", false}, {"SP", false}};
    // The check is case-sensitive, so only the exact uppercase codes PR, TO and RO turn
    // subdesdobro on.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.uf);
        EXPECT_EQ(regras(QString::fromUtf8(c.uf))->getEstadoUtilizaSubdesdobro(), c.usa);
    }
}
