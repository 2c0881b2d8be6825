/*
 * Tests the SagresUnidade window. The first test checks which budget units it lists, judged by the
 * fichas and empenhos that reach each unit's CODLO, and the warning it shows when none are found.
 * The second test checks a save where a database trigger refuses one row. The other changed rows
 * are still written and visible to a second connection. Only the refused row stays pending and no
 * success box appears, until that row is corrected and saved again. The helper members match those
 * of the entity test: they run SQL, read one value, count success boxes and locate a row.
 */
#include "mapping/SagresUnidade.h"

#include "TesteComModuloDados.h"

#include <set>

namespace {

class SagresUnidadeTest : public TesteComModuloDados
{
protected:
    // Runs a statement on the module's connection with positional parameters.
    void executa(const QString& sql, const std::vector<Valor>& parametros = {})
    {
        dm->Conexao.executa(sql, parametros);
    }

    // Reads the top-left cell of a query result.
    Valor valor(const QString& sql, const std::vector<Valor>& parametros = {})
    {
        return dm->Conexao.consulta(sql, parametros).valor(0, 0);
    }

    // Counts only boxes carrying both the exact success title and the exact success text.
    int caixasDeSucesso() const
    {
        int n = 0;
        for (const auto& c : gravador.caixas)
            n += c.titulo == u"Atenção" && c.texto == u"Alteração Salva Com Sucesso!" ? 1 : 0;
        return n;
    }

    static bool posiciona(Dataset& ds, const QString& campo, const Valor& v) { return ds.localiza({campo}, {v}); }

    GravadorMensagens gravador;
};

} // namespace

// Inserts seven units, each reached by at most one path through DESDIS or DESPES, then compares
// the set of listed CODLO values.
TEST_F(SagresUnidadeTest, UnidadesUsadasNoExercicio)
{
    // Unidades de teste: cada uma alcançada (ou não) por um só caminho.
    const char* unidades[] = {"03001", "03002", "03003", "03004", "03005", "03'06", "03007"};
    int orgao = 1;
    for (const char* codlo : unidades) {
        // Each unit gets PODER '03', UNIDADE '01' and an ORGAO padded to three digits. The first
        // gets '001' with CODAUDESP 30001; the seventh gets '007' with 30007. 03007 has no ficha
        // or empenho, so nothing reaches it.
        executa(QStringLiteral("INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
                               "VALUES ('03', ?, '01', ?, 'TESTE', ?)"),
                {QStringLiteral("%1").arg(orgao, 3, 10, QChar(u'0')), QString::fromUtf8(codlo), 30000 + orgao});
        ++orgao;
    }
    const QString ficha = QStringLiteral(
        "INSERT INTO DESDIS (FICHA, EMPRESA, CODLO, EXTRA, BALCO, EXP_TCE) VALUES (?, ?, ?, ?, ?, 'N')");
    executa(ficha, {9501, 98, Valor(), QStringLiteral("S"), QStringLiteral("2188")});         // entidade inexistente
    executa(ficha, {9503, 1, QStringLiteral("03003"), QStringLiteral("S"), QStringLiteral("2188")}); // extra: fora
    executa(ficha, {9504, 98, QStringLiteral("03004"), QStringLiteral("N"), Valor()});          // entidade inexistente
    executa(ficha, {9506, 1, QStringLiteral("03'06"), QStringLiteral("N"), Valor()});           // apóstrofo: dentro
    const QString empenho = QStringLiteral(
        "INSERT INTO DESPES (PKEMP, NEMPG, DATAE, VADEM, FICHA, CODLO_ANT, REFORCO) VALUES (?, ?, ?, ?, ?, ?, 'N')");
    executa(empenho, {9501, QStringLiteral("9501"), QDate(2013, 2, 5), Valor(Decimal::deTexto("10").value()), 1,
                      QStringLiteral("03001")}); // ficha de entidade existente: dentro
    executa(empenho, {9502, QStringLiteral("9502"), QDate(2013, 2, 5), Valor(Decimal::deTexto("10").value()), 9501,
                      QStringLiteral("03002")}); // entidade inexistente e não a pagar em 1º de janeiro: fora
    executa(empenho, {9505, QStringLiteral("9505"), QDate(2012, 12, 1), Valor(Decimal::deTexto("10").value()), 9501,
                      QStringLiteral("03005")}); // a pagar, mas a ficha não é 3211: fora

    // Unlike the entity window, this one is built on the whole data module.
    SagresUnidade uni(*dm);
    EXPECT_TRUE(dm->Conexao.conectada()) << "a janela das unidades não desconecta";
    uni.mostra();
    std::set<QString> codigos;
    Dataset& ds = uni.cdsUnidade;
    // Collects the CODLO text of every row; the set ignores order and repeated codes.
    for (int i = 0; i < ds.quantidade(); ++i)
        codigos.insert(ds.valor(i, ds.indiceCampo(QStringLiteral("CODLO"))).texto());
    // 01001 só pelo empenho de 2012 a pagar em 1º de janeiro (dados de demonstração).
    EXPECT_EQ(codigos, (std::set<QString>{"01001", "02002", "02003", "02004", "02070", "03001", "03'06"}));
    // A non-empty listing shows no message box.
    EXPECT_TRUE(gravador.caixas.empty());

    // Nenhuma unidade usada: o aviso e a grade vazia.
    for (const char* tabela : {"DELETE FROM DESPES", "DELETE FROM DESDIS"})
        executa(QString::fromLatin1(tabela));
    // With every empenho and ficha deleted, a fresh window finds no unit.
    SagresUnidade vazia(*dm);
    vazia.mostra();
    EXPECT_TRUE(vazia.cdsUnidade.vazio());
    ASSERT_EQ(gravador.caixas.size(), 1u);
    // The not-found warning must be the only box shown.
    EXPECT_EQ(gravador.caixas[0].texto, QStringLiteral("Nenhuma Unidade Orçamentária foi Encontrada Nessa Base de Dados!"));
}

TEST_F(SagresUnidadeTest, UnidadeComUmaRecusaConfirmaAsOutrasSemSucesso)
{
    // The trigger raises this exception before any update that sets CODAUDESP to 999, so exactly
    // one of the three edits below is refused.
    executa(QStringLiteral("CREATE EXCEPTION UNIDADE_RECUSADA 'numero recusado'"));
    executa(QStringLiteral("CREATE TRIGGER TABUNIDADE_RECUSA FOR TABUNIDADE BEFORE UPDATE AS BEGIN "
                           "IF (NEW.CODAUDESP = 999) THEN EXCEPTION UNIDADE_RECUSADA; END"));
    SagresUnidade uni(*dm);
    uni.mostra();
    Dataset& ds = uni.cdsUnidade;
    db::Conexao outra;
    abre(outra, amb.baseAno());
    // The other connection changes NOME of 02002, a column the window does not touch, to check
    // that the update writes only edited columns.
    outra.executa(QStringLiteral("UPDATE TABUNIDADE SET NOME = 'GABINETE' WHERE CODLO = '02002'"));

    ASSERT_TRUE(posiciona(ds, QStringLiteral("CODLO"), QStringLiteral("01001")));
    ds.defineValor(QStringLiteral("CODAUDESP"), 999);
    ASSERT_TRUE(posiciona(ds, QStringLiteral("CODLO"), QStringLiteral("02002")));
    // Stores the second entry of naturezas in CODTCE; the check below expects it cut to 20
    // characters.
    ds.defineValor(QStringLiteral("CODTCE"), SagresUnidade::naturezas().at(1));
    ASSERT_TRUE(posiciona(ds, QStringLiteral("CODLO"), QStringLiteral("02003")));
    ds.defineValor(QStringLiteral("CODAUDESP"), Valor());

    // The refused row makes salva return false and show one error box with the trigger's message.
    // No success box appears, even though the other two rows are committed.
    EXPECT_FALSE(uni.salva());
    EXPECT_EQ(caixasDeSucesso(), 0);
    ASSERT_EQ(gravador.caixas.size(), 1u);
    EXPECT_EQ(gravador.caixas[0].titulo, QStringLiteral("Erro"));
    EXPECT_TRUE(gravador.caixas[0].texto.contains(QStringLiteral("numero recusado")));
    EXPECT_EQ(ds.pendentes(), 1) << "só a recusada fica pendente";

    const QString sql = QStringLiteral("SELECT CODAUDESP, CODTCE, NOME FROM TABUNIDADE WHERE CODLO = ?");
    const Dataset u1 = outra.consulta(sql, {QStringLiteral("01001")});
    EXPECT_EQ(u1.campo(QStringLiteral("CODAUDESP")), Valor(qint64{10101}));
    const Dataset u2 = outra.consulta(sql, {QStringLiteral("02002")});
    EXPECT_EQ(u2.campo(QStringLiteral("CODTCE")), Valor(QStringLiteral("2 Prefeitura Municip"))) << "cortado em 20";
    EXPECT_EQ(u2.campo(QStringLiteral("NOME")), Valor(QStringLiteral("GABINETE"))) << "só a coluna alterada";
    const Dataset u3 = outra.consulta(sql, {QStringLiteral("02003")});
    // The NULL written for 02003 is seen by the second connection, so it was committed despite the
    // failure on 01001.
    EXPECT_TRUE(u3.campo(QStringLiteral("CODAUDESP")).nulo()) << "confirmada, vista por outra conexão";

    ASSERT_TRUE(posiciona(ds, QStringLiteral("CODLO"), QStringLiteral("01001")));
    ds.defineValor(QStringLiteral("CODAUDESP"), 10102);
    // Clearing the recorded boxes lets the checks below see only the second save.
    gravador.caixas.clear();
    // With 999 replaced by 10102, the one pending row saves, the success box appears once and
    // nothing remains pending.
    EXPECT_TRUE(uni.salva());
    EXPECT_EQ(caixasDeSucesso(), 1);
    EXPECT_EQ(ds.pendentes(), 0);
}
