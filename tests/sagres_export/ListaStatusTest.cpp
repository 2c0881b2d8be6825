/*
 * Tests for ListaStatus, which keeps one status row per generated file. It notifies an
 * IVisaoStatus view of each change, formats file sizes and line counts, and opens a finished file
 * in the editor configured in TCEPBPARAM.INI. Each row follows the order SendoPreenchido, then the
 * file is written, then a final state. The final state decides whether the row keeps its subitems:
 * line count, date, size and path. The fixture writes the default INI and creates the year folder
 * and the SAGRES output folder used by every test.
 */
#include "sagres_export/ListaStatus.h"

#include "platform/ini/ArquivoIni.h"
#include "platform/regional/Regional.h"

#include "AmbienteTeste.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// Records each view callback as text, so a test can compare the exact order of inclusions, changes
// and clears.
struct VisaoGravada : IVisaoStatus
{
    QStringList chamadas;
    void statusIncluido(int linha) override { chamadas << QStringLiteral("incluida %1").arg(linha); }
    void statusAlterado(int linha) override { chamadas << QStringLiteral("alterada %1").arg(linha); }
    void statusLimpo() override { chamadas << QStringLiteral("limpa"); }
};

// A failed ASSERT here only leaves this helper; the calling test keeps running.
void escreve(const QString& caminho, const QByteArray& bytes)
{
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

class ListaStatusTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        amb.escreveTolvIniPadrao();
        QDir().mkpath(amb.pastaAno());
        QDir().mkpath(pasta);
    }
    void defineEditor(const QString& editor)
    {
        // The editor path is stored in section PCEPB, key BLOCO_NOTAS, which abreNoEditor reads on
        // each call.
        ArquivoIni(amb.pastaAno() + QStringLiteral("TCEPBPARAM.INI")).grava(QStringLiteral("PCEPB"), QStringLiteral("BLOCO_NOTAS"), editor);
    }
    // Uma linha gerada com sucesso para o arquivo `nome` de duas linhas.
    int linhaGerada(ListaStatus& lista, const QString& nome)
    {
        // The SendoPreenchido call adds the row; the later Gerado call updates that same row, as
        // the inclusion/change order checked in the first test shows.
        lista.ESCREVE_ESTATUS(pasta, nome, EstadoStatus::SendoPreenchido);
        escreve(pasta + nome, "linha 1\r\nlinha 2\r\n");
        lista.ESCREVE_ESTATUS(pasta, nome, EstadoStatus::Gerado);
        // ilst() is the index of the last row, which is the one just generated.
        return lista.ilst();
    }

    AmbienteTeste amb;
    // Depends on amb being declared above, so amb is built before its root is read.
    QString pasta = amb.raiz() + QStringLiteral("SAGRES/");
};

} // namespace

TEST_F(ListaStatusTest, EstadosESubitensDeCadaArquivo)
{
    ListaStatus lista;
    VisaoGravada visao;
    lista.defineVisao(&visao);
    const QString hoje = regional::formataData(QDate::currentDate());

    lista.ESCREVE_ESTATUS(pasta, QStringLiteral("20101012013Orcamento.txt"), EstadoStatus::SendoPreenchido);
    ASSERT_EQ(lista.linhas().size(), 1u);
    EXPECT_EQ(lista.linhas()[0].estado, EstadoStatus::SendoPreenchido);
    // 1531 bytes plus "\r\nfim" make 1536 bytes, which shows as "1,5 Kb". The trailing
    // unterminated "fim" counts as a second line.
    escreve(pasta + QStringLiteral("20101012013Orcamento.txt"), QByteArray(1531, 'x') + "\r\nfim");
    lista.ESCREVE_ESTATUS(pasta, QStringLiteral("20101012013Orcamento.txt"), EstadoStatus::Gerado);
    EXPECT_EQ(lista.linhas()[0].estado, EstadoStatus::Gerado);
    // Subitems in order: line count, today's date in regional format, size text and full path.
    EXPECT_EQ(lista.linhas()[0].subitens,
              (QStringList{QStringLiteral("2"), hoje, QStringLiteral("1,5 Kb"), pasta + QStringLiteral("20101012013Orcamento.txt")}));

    // Achados, mas o arquivo ficou vazio: sem informação e sem subitens.
    lista.ESCREVE_ESTATUS(pasta, QStringLiteral("Acao.txt"), EstadoStatus::SendoPreenchido);
    escreve(pasta + QStringLiteral("Acao.txt"), QByteArray());
    // An empty file turns DadosIncorretos into NenhumaInformacao and drops the subitems.
    lista.ESCREVE_ESTATUS(pasta, QStringLiteral("Acao.txt"), EstadoStatus::DadosIncorretos);
    EXPECT_EQ(lista.linhas()[1].estado, EstadoStatus::NenhumaInformacao);
    EXPECT_TRUE(lista.linhas()[1].subitens.isEmpty());

    lista.ESCREVE_ESTATUS(pasta, QStringLiteral("Dotacao.txt"), EstadoStatus::SendoPreenchido);
    escreve(pasta + QStringLiteral("Dotacao.txt"), "uma\r\n");
    // With data in the file, DadosIncorretos is kept and the line count is still reported.
    lista.ESCREVE_ESTATUS(pasta, QStringLiteral("Dotacao.txt"), EstadoStatus::DadosIncorretos);
    EXPECT_EQ(lista.linhas()[2].estado, EstadoStatus::DadosIncorretos);
    EXPECT_EQ(lista.linhas()[2].subitens.value(0), QStringLiteral("1"));

    lista.ESCREVE_ESTATUS(pasta, QStringLiteral("Obra.txt"), EstadoStatus::SendoPreenchido);
    lista.ESCREVE_ESTATUS(pasta, QStringLiteral("Obra.txt"), EstadoStatus::NenhumaInformacao);
    EXPECT_EQ(lista.linhas()[3].estado, EstadoStatus::NenhumaInformacao);
    // Four rows have been added, so the last index is 3.
    EXPECT_EQ(lista.ilst(), 3);

    lista.ESCREVE_ESTATUS(pasta, QStringLiteral("Falta.txt"), EstadoStatus::SendoPreenchido);
    // Falta.txt was never written, so finishing it as Gerado throws instead of producing a row.
    EXPECT_THROW(lista.ESCREVE_ESTATUS(pasta, QStringLiteral("Falta.txt"), EstadoStatus::Gerado),
                 std::runtime_error);

    lista.limpa();
    EXPECT_TRUE(lista.linhas().empty());
    EXPECT_EQ(lista.ilst(), -1);
    EXPECT_EQ(visao.chamadas.first(), QStringLiteral("incluida 0"));
    // Each file produces an inclusion followed by a change for its row index.
    EXPECT_EQ(visao.chamadas.mid(1, 3), (QStringList{"alterada 0", "incluida 1", "alterada 1"}));
    EXPECT_EQ(visao.chamadas.last(), QStringLiteral("limpa"));
}

TEST_F(ListaStatusTest, TamanhoELinhas)
{
    const struct
    {
        qint64 bytes;
        const char* texto;
    } tamanhos[] = {{1536, "1,5 Kb"}, {1000, "0,98 Kb"}, {2048, "2 Kb"}, {0, "0 Kb"},
                    {128, "0,13 Kb"}, {5, "0 Kb"},     {1126, "1,1 Kb"}, {10 * 1024 * 1024, "10240 Kb"}};
    for (const auto& t : tamanhos) {
        SCOPED_TRACE(t.bytes);
        EXPECT_EQ(ListaStatus::tamanhoEmKb(t.bytes), QString::fromUtf8(t.texto));
    }
    // A missing file does not raise an error here; its size shows as "1 Kb".
    EXPECT_EQ(ListaStatus::tamanho(pasta + QStringLiteral("nao-existe.txt")), QStringLiteral("1 Kb"));

    const struct
    {
        QByteArray conteudo;
        int linhas;
    } arquivos[] = {{"", 0}, {"a", 1}, {"a\r\n", 1}, {"a\r\nb", 2}, {"a\r\n\r\nb\r\n", 3}};
    for (const auto& a : arquivos) {
        SCOPED_TRACE(a.conteudo.toStdString());
        escreve(pasta + QStringLiteral("x.txt"), a.conteudo);
        EXPECT_EQ(ListaStatus::CONTA_LINHAS(pasta + QStringLiteral("x.txt")), a.linhas);
    }
    // Unlike tamanho, counting the lines of a missing file throws.
    EXPECT_THROW(ListaStatus::CONTA_LINHAS(pasta + QStringLiteral("nao-existe.txt")), std::runtime_error);
}

TEST_F(ListaStatusTest, EditorNaoDefinidoAvisa)
{
    ListaStatus lista;
    const int linha = linhaGerada(lista, QStringLiteral("Orcamento.txt"));
    GravadorMensagens gravador;
    // Both an empty value and one holding only quotes and spaces count as undefined, so each call
    // shows the notice, giving two boxes.
    for (const QString& editor : {QString(), QStringLiteral("\"   \"")}) {
        defineEditor(editor);
        lista.abreNoEditor(linha);
    }
    ASSERT_EQ(gravador.caixas.size(), 2u);
    EXPECT_EQ(gravador.caixas[0].titulo, QStringLiteral("Atenção"));
    EXPECT_EQ(gravador.caixas[0].icone, mensagem::Icone::Informacao);
    EXPECT_EQ(gravador.caixas[0].texto,
              QStringLiteral("Aplicativo para abrir o Arquivo ainda não foi definido.\r\rObs.: Para Defini-lo entre no "
                             "menu \"Utilitários\" e escolha a opção \r\"Caminho do Editor de Textos\"."));
}

// O editor recebe o caminho completo do arquivo como único argumento.
TEST_F(ListaStatusTest, AbreOArquivoNoEditor)
{
    const QString saida = amb.raiz() + QStringLiteral("aberto.txt");
    const QString editor = amb.raiz() + QStringLiteral("editor de texto.sh");
    escreve(editor, ("#!/bin/sh\nprintf '%s|%s' \"$1\" \"$#\" > '" + saida + "'\n").toUtf8());
    QFile::setPermissions(editor, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    ListaStatus lista;
    // The name contains a space, "&" and quotes, to show that the path arrives as one unaltered
    // argument.
    const int gerada = linhaGerada(lista, QStringLiteral("Pagamentos & \"Restos\".txt"));
    lista.ESCREVE_ESTATUS(pasta, QStringLiteral("Vazio.txt"), EstadoStatus::SendoPreenchido);
    lista.ESCREVE_ESTATUS(pasta, QStringLiteral("Vazio.txt"), EstadoStatus::NenhumaInformacao);
    lista.ESCREVE_ESTATUS(pasta, QStringLiteral("Sendo.txt"), EstadoStatus::SendoPreenchido);
    const int apagada = linhaGerada(lista, QStringLiteral("Apagado.txt"));
    QFile::remove(pasta + QStringLiteral("Apagado.txt"));

    GravadorMensagens gravador;
    // A missing editor program opens nothing and shows no message.
    defineEditor(amb.raiz() + QStringLiteral("nao-existe.sh"));
    lista.abreNoEditor(gerada);
    defineEditor(editor);
    // Index -1, the NenhumaInformacao row (1), the row still in SendoPreenchido (2), the row whose
    // file was deleted, and an index past the end (99) each open nothing.
    for (int linha : {-1, 1, 2, apagada, 99})
        lista.abreNoEditor(linha);
    EXPECT_TRUE(gravador.caixas.empty());
    EXPECT_FALSE(QFile::exists(saida)) << "nenhuma dessas linhas abre o editor";

    lista.abreNoEditor(gerada);
    QElapsedTimer relogio;
    relogio.start();
    // The editor starts without waiting, so the test polls for its output for up to 5 s. The extra
    // 50 ms lets the write finish before the file is read.
    while (!QFile::exists(saida) && relogio.elapsed() < 5000)
        QThread::msleep(20);
    QThread::msleep(50);
    QFile f(saida);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()), pasta + QStringLiteral("Pagamentos & \"Restos\".txt|1"));
}

// Quem gravou o arquivo dá a contagem: o arquivo não é relido (só o tamanho vem do disco).
TEST_F(ListaStatusTest, ContagemDadaPorQuemGravou)
{
    ListaStatus lista;
    const QString hoje = regional::formataData(QDate::currentDate());
    lista.ESCREVE_ESTATUS(pasta, QStringLiteral("Dado.txt"), EstadoStatus::SendoPreenchido);
    escreve(pasta + QStringLiteral("Dado.txt"), QByteArray(2046, 'x') + "\r\n");
    // The count given by the caller (7) is shown even though the file holds one line. 2046 + 2
    // bytes = 2048, which shows as "2 Kb".
    lista.ESCREVE_ESTATUS(pasta, QStringLiteral("Dado.txt"), EstadoStatus::DadosIncorretos, 7);
    EXPECT_EQ(lista.linhas()[0].estado, EstadoStatus::DadosIncorretos);
    EXPECT_EQ(lista.linhas()[0].subitens,
              (QStringList{QStringLiteral("7"), hoje, QStringLiteral("2 Kb"), pasta + QStringLiteral("Dado.txt")}));

    lista.ESCREVE_ESTATUS(pasta, QStringLiteral("Zero.txt"), EstadoStatus::SendoPreenchido);
    // A count of 0 gives NenhumaInformacao with no subitems. Zero.txt is never written, yet no
    // error is raised, so the file is not reread.
    lista.ESCREVE_ESTATUS(pasta, QStringLiteral("Zero.txt"), EstadoStatus::Gerado, 0);
    EXPECT_EQ(lista.linhas()[1].estado, EstadoStatus::NenhumaInformacao);
    EXPECT_TRUE(lista.linhas()[1].subitens.isEmpty());
}
