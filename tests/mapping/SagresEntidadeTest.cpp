/*
 * Checks how the SagresEntidade window saves through the shared connection. A save with nothing
 * changed still reports success. A save fails as a whole when another connection has changed a
 * column that the window also changed. A column changed only elsewhere does not block it. The
 * helpers run SQL, read single values and count the success boxes that the gravador recorded.
 */
#include "mapping/SagresEntidade.h"

#include "TesteComModuloDados.h"

namespace {

class SagresEntidadeTest : public TesteComModuloDados
{
protected:
    // Runs a statement on the module's connection, binding the parameters to the ? marks in order.
    void executa(const QString& sql, const std::vector<Valor>& parametros = {})
    {
        dm->Conexao.executa(sql, parametros);
    }

    // Returns the first column of the first row of a query; the tests compare it with Valor() to
    // check for NULL.
    Valor valor(const QString& sql, const std::vector<Valor>& parametros = {})
    {
        return dm->Conexao.consulta(sql, parametros).valor(0, 0);
    }

    // Counts only boxes whose title and text both match the save-success message, so error boxes
    // and other warnings never add to it.
    int caixasDeSucesso() const
    {
        int n = 0;
        for (const auto& c : gravador.caixas)
            n += c.titulo == u"Atenção" && c.texto == u"Alteração Salva Com Sucesso!" ? 1 : 0;
        return n;
    }

    // Looks up one field through localiza; the tests ASSERT the result, so a missing row stops the
    // test before any edit lands on the wrong record.
    static bool posiciona(Dataset& ds, const QString& campo, const Valor& v) { return ds.localiza({campo}, {v}); }

    GravadorMensagens gravador;
};

} // namespace

TEST_F(SagresEntidadeTest, EntidadeGravaPeloCodigoEPelosValoresOriginaisDasColunasAlteradas)
{
    SagresEntidade ent(dm->Conexao);
    EXPECT_FALSE(dm->Conexao.conectada()) << "a criação desconecta";
    ent.mostra();
    Dataset& ds = ent.cdsEntidade;
    // The test base must hold exactly two entities, with the cursor starting at record 1.
    ASSERT_EQ(ds.quantidade(), 2);
    EXPECT_EQ(ds.registro(), 1);

    EXPECT_TRUE(ent.salva()) << "nada alterado: confirma e avisa";
    EXPECT_EQ(caixasDeSucesso(), 1);

    // Outra conexão troca o nome da entidade 1 (coluna que a janela não altera) e o código da 2.
    db::Conexao outra;
    abre(outra, amb.baseAno());
    outra.executa(QStringLiteral("UPDATE TABEMPRESA SET NOME = 'PREFEITURA' WHERE EMPRESA = 1"));
    outra.executa(QStringLiteral("UPDATE TABEMPRESA SET CODAUDESP = 77777 WHERE EMPRESA = 2"));

    ASSERT_TRUE(posiciona(ds, QStringLiteral("EMPRESA"), 1));
    ds.defineValor(QStringLiteral("CODAUDESP"), Valor()); // esvaziado: nulo
    ASSERT_TRUE(posiciona(ds, QStringLiteral("EMPRESA"), 2));
    ds.defineValor(QStringLiteral("CODAUDESP"), 20202);
    // Entity 2 was read with 20201 but now holds 77777, so its change is refused. The cleared
    // value of entity 1 is not written either, so the whole save fails.
    EXPECT_FALSE(ent.salva());
    EXPECT_EQ(caixasDeSucesso(), 1);
    ASSERT_EQ(gravador.caixas.size(), 2u);
    EXPECT_EQ(gravador.caixas[1].titulo, QStringLiteral("Erro"));
    EXPECT_EQ(ds.pendentes(), 2) << "tudo pendente";
    EXPECT_EQ(valor(QStringLiteral("SELECT CODAUDESP FROM TABEMPRESA WHERE EMPRESA = 1")), Valor(qint64{20101}))
        << "nada desta gravação fica";
    EXPECT_EQ(valor(QStringLiteral("SELECT CODAUDESP FROM TABEMPRESA WHERE EMPRESA = 2")), Valor(qint64{77777}));

    // Sem a alteração recusada, a da entidade 1 passa: o nome trocado por outro não a impede.
    ASSERT_TRUE(posiciona(ds, QStringLiteral("EMPRESA"), 2));
    // Putting entity 2 back to the value it was read with (20201) leaves entity 1 as the only row
    // with a real change.
    ds.defineValor(QStringLiteral("CODAUDESP"), 20201);
    ds.posta();
    EXPECT_TRUE(ent.salva()) << "a 2 volta ao valor lido: nada a gravar nela";
    EXPECT_EQ(caixasDeSucesso(), 2);
    // Entity 1's CODAUDESP is now NULL while NOME keeps the other connection's 'PREFEITURA', so
    // only the changed column was written.
    EXPECT_EQ(valor(QStringLiteral("SELECT CODAUDESP FROM TABEMPRESA WHERE EMPRESA = 1")), Valor());
    EXPECT_EQ(valor(QStringLiteral("SELECT NOME FROM TABEMPRESA WHERE EMPRESA = 1")), Valor(QStringLiteral("PREFEITURA")));
    // Entity 2 keeps 77777 because no update was sent for it.
    EXPECT_EQ(valor(QStringLiteral("SELECT CODAUDESP FROM TABEMPRESA WHERE EMPRESA = 2")), Valor(qint64{77777}));
}
