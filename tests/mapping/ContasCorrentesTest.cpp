/*
 * Tests ContasCorrentes. The class loads DESCON accounts into cdsConta, filtered by entity, and
 * changes their DT_INSERIR dates in memory. salva then writes them, reporting through message
 * boxes that a GravadorMensagens records. The helpers datas, contasDaLista and contasDe reduce the
 * database and the dataset to comparable lists of account codes. The tests follow the order the
 * class expects: abre or aplica to load, alteraTodas or defineValor to change, then salva or
 * volta.
 */
#include "mapping/ContasCorrentes.h"

#include "core/TrataErros.h"

#include "TesteComModuloDados.h"

#include <QDate>

namespace {

class ContasCorrentesTest : public TesteComModuloDados
{
protected:
    void SetUp() override
    {
        TesteComModuloDados::SetUp();
        // Uma entidade de código 100 filtra por ela mesma, não pelos dois primeiros algarismos.
        executa(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (100, 'CONSÓRCIO INTERMUNICIPAL')"));
        // The single account of entity 100, so aplica(100) must return exactly this row.
        executa(QStringLiteral("INSERT INTO DESCON (CONTA, EMPRESA, BANCO, AGENCIA, RECUR, BALCO) "
                               "VALUES ('10010-0', 100, '001', '1234-5', 'BB - CONSÓRCIO', '311299')"));
    }

    // Runs SQL on the shared connection directly, outside ContasCorrentes, to prepare or inspect
    // the database.
    static void executa(const QString& sql, const std::vector<Valor>& parametros = {})
    {
        dm->Conexao.executa(sql, parametros);
    }

    /// "CONTA=dd.mm.aaaa" das contas da entidade (0: todas), na ordem da conta.
    static QStringList datas(int entidade)
    {
        // The same entity value is bound to both placeholders. With 0 the first clause holds for
        // every row; otherwise only EMPRESA = entidade passes. The result gives lines such as
        // "10010-0=01.05.2013".
        const Dataset d = dm->Conexao.consulta(
            QStringLiteral("SELECT CONTA, DT_INSERIR FROM DESCON WHERE ? = 0 OR EMPRESA = ? ORDER BY CONTA"),
            {entidade, entidade});
        QStringList r;
        for (int i = 0; i < d.quantidade(); ++i)
            r << d.valor(i, 0).texto() + u'=' + d.valor(i, 1).data().toString(QStringLiteral("dd.MM.yyyy"));
        return r;
    }

    // Looks CONTA up by name on every row, so the dataset's column order does not matter.
    static QStringList contasDaLista(const Dataset& d)
    {
        QStringList r;
        for (int i = 0; i < d.quantidade(); ++i)
            r << d.valor(i, d.indiceCampo(QStringLiteral("CONTA"))).texto();
        return r;
    }

    // Keeps the text before "=", turning datas() lines into bare account codes comparable with
    // contasDaLista.
    static QStringList contasDe(const QStringList& linhas)
    {
        QStringList r;
        for (const QString& l : linhas)
            r << l.section(u'=', 0, 0);
        return r;
    }

    // Records each message box (title, text, icon) instead of showing it, so the tests can count
    // and inspect them.
    GravadorMensagens msgs;
};

} // namespace

// "Aplicar" e "Alterar Todas" alcançam só as contas da entidade; "&Salvar" grava só a data delas.
TEST_F(ContasCorrentesTest, FiltroAlterarTodasESalvarSoDaEntidade)
{
    ContasCorrentes c(*dm);
    c.abre(0);
    // abre(0) loads the accounts of every entity.
    EXPECT_EQ(contasDaLista(c.cdsConta), contasDe(datas(0)));
    ASSERT_TRUE(c.aplica(100));
    EXPECT_EQ(contasDaLista(c.cdsConta), QStringList{QStringLiteral("10010-0")});
    // NOME comes from TABEMPRESA for the selected entity.
    EXPECT_EQ(c.cdsConta.texto(QStringLiteral("NOME")), QStringLiteral("CONSÓRCIO INTERMUNICIPAL"));

    ASSERT_TRUE(c.aplica(2));
    // Snapshots of the other entities, to prove afterwards that saving entity 2 left them alone.
    const QStringList antes1 = datas(1);
    const QStringList antes100 = datas(100);
    ASSERT_FALSE(datas(2).isEmpty());
    EXPECT_EQ(contasDaLista(c.cdsConta), contasDe(datas(2)));
    ASSERT_TRUE(c.alteraTodas(QDate(2013, 5, 1)));
    EXPECT_NE(datas(2).first().section(u'=', 1), QStringLiteral("01.05.2013")) << "só em memória até salvar";
    // Every loaded row is pending after alteraTodas, and none is written yet.
    EXPECT_EQ(c.cdsConta.pendentes(), c.cdsConta.quantidade());
    // A successful save shows exactly one information box, clears the pending rows and leaves no
    // transaction open.
    EXPECT_TRUE(c.salva());
    ASSERT_EQ(msgs.caixas.size(), 1u);
    EXPECT_EQ(msgs.caixas[0].titulo, QStringLiteral("Atenção"));
    EXPECT_EQ(msgs.caixas[0].texto, QStringLiteral("Informações Salvas Com Sucesso!"));
    EXPECT_EQ(msgs.caixas[0].icone, mensagem::Icone::Informacao);
    for (const QString& l : datas(2))
        EXPECT_TRUE(l.endsWith(u"=01.05.2013")) << l.toStdString();
    EXPECT_EQ(datas(1), antes1);
    EXPECT_EQ(datas(100), antes100);
    EXPECT_EQ(c.cdsConta.pendentes(), 0);
    EXPECT_FALSE(dm->Conexao.emTransacao());
    // O nome da entidade nunca é gravado.
    EXPECT_EQ(dm->Conexao.consulta(QStringLiteral("SELECT NOME FROM TABEMPRESA WHERE EMPRESA = 2"))
                  .texto(QStringLiteral("NOME")),
              QStringLiteral("FUNDO MUNICIPAL DE SAÚDE DE SÃO JOÃO DO CARIRI"));
}

// Uma data apagada vai à base como nula e a célula fica vermelha.
TEST_F(ContasCorrentesTest, DataApagadaFicaNula)
{
    // Gives the account a known date first, so the cell starts without a color.
    executa(QStringLiteral("UPDATE DESCON SET DT_INSERIR = '01.03.2013' WHERE CONTA = '12345-6'"));
    ContasCorrentes c(*dm);
    c.abre(0);
    ASSERT_TRUE(c.cdsConta.localiza({QStringLiteral("CONTA")}, {QStringLiteral("12345-6")}));
    // registro is 1-based, while corCelula takes a 0-based row index.
    const int linha = c.cdsConta.registro() - 1;
    EXPECT_EQ(c.corCelula(linha, QStringLiteral("DT_INSERIR")), std::nullopt);
    // An empty text clears the date. corCelula then returns {255, 128, 128} for that cell only,
    // not for CONTA.
    c.cdsConta.defineValor(QStringLiteral("DT_INSERIR"), QString());
    EXPECT_EQ(c.corCelula(linha, QStringLiteral("DT_INSERIR")), (CorRgb{255, 128, 128}));
    EXPECT_EQ(c.corCelula(linha, QStringLiteral("CONTA")), std::nullopt);
    EXPECT_TRUE(c.salva());
    EXPECT_TRUE(dm->Conexao.consulta(QStringLiteral("SELECT DT_INSERIR FROM DESCON WHERE CONTA = '12345-6'"))
                    .campo(QStringLiteral("DT_INSERIR"))
                    .nulo());
}

// Uma conta que a base recusa desfaz a gravação inteira: o tradutor mostra a recusa, sem sucesso, e
// todas as alterações continuam pendentes para a próxima gravação.
TEST_F(ContasCorrentesTest, RecusaNaoGravaNadaEGuardaTudoPendente)
{
    // A database exception plus a BEFORE UPDATE trigger reject only account CX, making salva fail
    // partway through the batch.
    executa(QStringLiteral("CREATE EXCEPTION CONTA_RECUSADA 'conta bloqueada pela contabilidade'"));
    executa(QStringLiteral("CREATE TRIGGER DESCON_RECUSA FOR DESCON BEFORE UPDATE AS BEGIN "
                           "IF (NEW.CONTA = 'CX') THEN EXCEPTION CONTA_RECUSADA; END"));
    const QStringList antes = datas(0);
    ContasCorrentes c(*dm);
    ASSERT_TRUE(c.aplica(1));
    // Confirms that CX is among entity 1's rows, so the batch update will reach the trigger.
    ASSERT_TRUE(c.cdsConta.localiza({QStringLiteral("CONTA")}, {QStringLiteral("CX")}));
    ASSERT_TRUE(c.alteraTodas(QDate(2013, 7, 1)));
    const int alteradas = c.cdsConta.pendentes();
    EXPECT_GT(alteradas, 1);
    // The failure returns false and shows one "Erro" box: msgerro::kGenerico followed by the
    // database's exception text. The database stays unchanged and every change stays pending.
    EXPECT_FALSE(c.salva());
    ASSERT_EQ(msgs.caixas.size(), 1u);
    EXPECT_EQ(msgs.caixas[0].titulo, QStringLiteral("Erro"));
    EXPECT_TRUE(msgs.caixas[0].texto.startsWith(msgerro::kGenerico));
    EXPECT_TRUE(msgs.caixas[0].texto.contains(QStringLiteral("conta bloqueada pela contabilidade")));
    EXPECT_EQ(datas(0), antes);
    EXPECT_EQ(c.cdsConta.pendentes(), alteradas);
    EXPECT_FALSE(dm->Conexao.emTransacao());

    // Sem a trava, a gravação seguinte leva tudo.
    executa(QStringLiteral("DROP TRIGGER DESCON_RECUSA"));
    msgs.caixas.clear();
    // The same pending changes, kept from the failed attempt, are written once the trigger is
    // gone.
    EXPECT_TRUE(c.salva());
    for (const QString& l : datas(1))
        EXPECT_TRUE(l.endsWith(u"=01.07.2013")) << l.toStdString();
}

// Sem data, "Alterar Todas" avisa; sem entidade, "Aplicar" avisa; nada muda. "&Voltar" descarta.
TEST_F(ContasCorrentesTest, AvisosEVoltar)
{
    ContasCorrentes c(*dm);
    c.abre(0);
    // Both std::nullopt and an invalid QDate are refused, giving two boxes and no pending rows.
    EXPECT_FALSE(c.alteraTodas(std::nullopt));
    EXPECT_FALSE(c.alteraTodas(QDate()));
    ASSERT_EQ(msgs.caixas.size(), 2u);
    EXPECT_EQ(msgs.caixas[0].titulo, QStringLiteral("Aviso"));
    EXPECT_EQ(msgs.caixas[0].texto, QStringLiteral("Data Inválida!"));
    EXPECT_EQ(c.cdsConta.pendentes(), 0);
    // Without an entity, aplica returns false and warns.
    EXPECT_FALSE(c.aplica(std::nullopt));
    EXPECT_EQ(msgs.caixas.back().titulo, QStringLiteral("ATENÇÃO"));
    EXPECT_EQ(msgs.caixas.back().texto, QStringLiteral("Selecione uma Entidade ..."));

    const QStringList antes = datas(0);
    ASSERT_TRUE(c.alteraTodas(QDate(2013, 9, 1)));
    // volta closes cdsConta and drops the in-memory dates, so the database keeps its earlier
    // values.
    c.volta();
    EXPECT_FALSE(c.cdsConta.ativo());
    EXPECT_EQ(c.cdsConta.pendentes(), 0);
    EXPECT_EQ(datas(0), antes);
}
