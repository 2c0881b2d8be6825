/*
 * Tests how a Dataset is edited: text cut to the field size, the edit, post and cancel states, and
 * the list of pending changes as they are marked applied, confirmed or discarded. The last test
 * covers required fields and refused inserts and deletes. tabela() gives ID a true flag, which the
 * last test shows makes it required. It limits COD to 5 characters and NOME to 20.
 */
#include "platform/dataset/Dataset.h"

#include <gtest/gtest.h>

namespace {
Dataset tabela()
{
    Dataset ds({{QStringLiteral("ID"), TipoCampo::Inteiro, 0, 0, true},
                {QStringLiteral("COD"), TipoCampo::Texto, 5},
                {QStringLiteral("NOME"), TipoCampo::Texto, 20}});
    ds.adicionaLinha({1, QStringLiteral("A"), QStringLiteral("um")});
    ds.adicionaLinha({2, QStringLiteral("B"), QStringLiteral("dois")});
    ds.adicionaLinha({3, QStringLiteral("C"), QStringLiteral("três")});
    return ds;
}
} // namespace

TEST(DatasetEdicao, TextoCortadoNoTamanhoEVazioViraNulo)
{
    struct Caso
    {
        QString digitado;
        Valor esperado;
    } casos[] = {
        {QStringLiteral("1234567"), QStringLiteral("12345")},
        {QStringLiteral("12345"), QStringLiteral("12345")},
        {QStringLiteral("ab"), QStringLiteral("ab")},
        {QString(), Valor()},
    };
    // Each case uses a fresh table. '1234567' is cut to COD's size of 5, giving '12345', and a
    // null QString is stored as a null Valor.
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.digitado.toStdString());
        Dataset ds = tabela();
        ds.defineValor(QStringLiteral("COD"), caso.digitado);
        EXPECT_EQ(ds.campo(QStringLiteral("COD")), caso.esperado);
    }
}

TEST(DatasetEdicao, EditaPostaCancelaERegistroDeAlteracoes)
{
    Dataset ds = tabela();
    ds.vaiPara(2);
    ds.edita();
    ds.defineValor(QStringLiteral("NOME"), QStringLiteral("DOIS"));
    EXPECT_EQ(ds.estado(), EstadoDataset::Edicao);
    // cancela() restores the value that was read and leaves nothing pending.
    ds.cancela();
    EXPECT_EQ(ds.texto(QStringLiteral("NOME")), QStringLiteral("dois"));
    EXPECT_EQ(ds.pendentes(), 0);

    // Mudar e voltar ao valor lido não deixa nada a gravar.
    ds.defineValor(QStringLiteral("NOME"), QStringLiteral("x"));
    ds.posta();
    ds.defineValor(QStringLiteral("NOME"), QStringLiteral("dois"));
    // Pending changes are measured against the value first read, not the last post, so setting 'x'
    // and then 'dois' again leaves nothing to write.
    ds.posta();
    EXPECT_EQ(ds.pendentes(), 0);

    // defineValor enters edit mode without an explicit edita(), and proximo() then posts the
    // change before moving.
    ds.defineValor(QStringLiteral("NOME"), QStringLiteral("DOIS"));
    ds.proximo(); // mover o cursor posta
    EXPECT_EQ(ds.estado(), EstadoDataset::Navegacao);
    ds.defineValor(QStringLiteral("COD"), QStringLiteral("Z"));
    ds.posta();
    ASSERT_TRUE(ds.acrescenta());
    ds.defineValor(QStringLiteral("ID"), 4);
    ds.posta();
    ds.primeiro();
    // That makes four changes, kept in this order: record 2's NOME, record 3's COD, the inserted
    // ID 4, and the deletion of record 1, whose original ID is 1.
    ds.exclui();

    const auto alt = ds.alteracoes();
    ASSERT_EQ(alt.size(), 4u);
    EXPECT_EQ(ds.pendentes(), 4);
    EXPECT_EQ(alt[0].tipo, TipoAlteracao::Modificacao);
    EXPECT_EQ(alt[0].originais[2], Valor(QStringLiteral("dois")));
    EXPECT_EQ(alt[0].valores[2], Valor(QStringLiteral("DOIS")));
    EXPECT_EQ(alt[2].tipo, TipoAlteracao::Insercao);
    EXPECT_EQ(alt[3].tipo, TipoAlteracao::Exclusao);
    EXPECT_EQ(alt[3].originais[0], Valor(1));

    // Aceitas só saem do registro com a confirmação; um desfazer as devolve às pendentes.
    for (const auto& a : alt)
        ds.marcaAplicada(a.id);
    EXPECT_TRUE(ds.alteracoes().empty());
    ds.desmarcaAplicadas();
    EXPECT_EQ(ds.alteracoes().size(), 4u);
    ds.marcaAplicada(alt[0].id);
    ds.confirmaAplicadas();
    EXPECT_EQ(ds.pendentes(), 3);

    // Discarding reverts the three unconfirmed changes. The inserted row goes, deleted record 1
    // returns and record 3's COD goes back to 'C', while the confirmed 'DOIS' stays.
    ds.descartaAlteracoes();
    EXPECT_EQ(ds.pendentes(), 0);
    ASSERT_EQ(ds.quantidade(), 3);
    QStringList nomes;
    for (ds.primeiro(); !ds.fim(); ds.proximo())
        nomes << ds.texto(QStringLiteral("COD")) + ds.texto(QStringLiteral("NOME"));
    EXPECT_EQ(nomes, (QStringList{QStringLiteral("Aum"), QStringLiteral("BDOIS"), QStringLiteral("Ctrês")}))
        << "a alteração confirmada fica; as outras voltam ao que eram";
}

TEST(DatasetEdicao, ObrigatorioMantemAEdicaoERecusas)
{
    Dataset ds = tabela();
    // insere() opens the new row at position 1. Posting it without the required ID throws and
    // leaves the dataset in Insercao.
    ASSERT_TRUE(ds.insere());
    EXPECT_EQ(ds.registro(), 1);
    EXPECT_THROW(ds.posta(), ErroDataset);
    EXPECT_EQ(ds.estado(), EstadoDataset::Insercao);
    ds.cancela();
    EXPECT_EQ(ds.quantidade(), 3);

    // Once inserts and deletes are refused, acrescenta() returns false and exclui() throws, and
    // neither adds a pending change.
    ds.recusaInsercao(true);
    ds.recusaExclusao(true);
    EXPECT_FALSE(ds.acrescenta());
    EXPECT_EQ(ds.quantidade(), 3);
    EXPECT_THROW(ds.exclui(), ErroDataset);
    EXPECT_EQ(ds.pendentes(), 0);
}
