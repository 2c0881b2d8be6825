#include "sagres_export/ArquivoSagres.h"

#include "sagres_export/RegistroSagres.h"

#include "AmbienteTeste.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

constexpr CampoSagres kLeiaute[] = {sagres::zeros(), sagres::ABruto("NOME", 12), sagres::A("CIDADE", 8), sagres::zeros()};
static_assert(sagres::valido(kLeiaute) && sagres::largura(kLeiaute) == 32);

QByteArray conteudo(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<sem arquivo>");
}

} // namespace

// Bytes exatos: Windows-1252 de um byte por caractere, "?" para o que a página não tem, CR LF, sem BOM.
TEST(ArquivoSagres, GravaOsBytesExatosDeCadaRegistro)
{
    QTemporaryDir dir;
    const QString caminho = dir.filePath(QStringLiteral("20101012013Teste.txt"));
    {
        ArquivoSagres arquivo(caminho);
        RegistroSagres r(kLeiaute);
        r.define("NOME", QStringLiteral("Ç–€→😀\r\nx")).define("CIDADE", QStringLiteral("João Pessoa"));
        arquivo.escreve(r);
        arquivo.escreve(r.define("NOME", QString()).define("CIDADE", QString()));
        EXPECT_EQ(arquivo.linhas(), 2);
        arquivo.fecha();
    }
    const QByteArray linha1 = QByteArray("000000") + "\xC7\x96\x80???  x   " + "JOAO PES" + "000000" + "\r\n";
    const QByteArray linha2 = QByteArray("000000") + QByteArray(20, ' ') + "000000" + "\r\n";
    EXPECT_EQ(linha1.size(), 34);
    EXPECT_EQ(conteudo(caminho), linha1 + linha2);
}

TEST(ArquivoSagres, AberturaApagaOArquivoAntigoEDeixaUmVazio)
{
    QTemporaryDir dir;
    const QString caminho = dir.filePath(QStringLiteral("Orcamento.txt"));
    QFile antigo(caminho);
    ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
    antigo.write("conteudo de outra execucao\r\n");
    antigo.close();

    ArquivoSagres arquivo(caminho);
    arquivo.fecha();
    EXPECT_EQ(conteudo(caminho), QByteArray());
    EXPECT_EQ(arquivo.linhas(), 0);

    EXPECT_THROW(ArquivoSagres(dir.filePath(QStringLiteral("nao/existe/x.txt"))), std::runtime_error);
}
