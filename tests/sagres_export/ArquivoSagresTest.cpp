#include "sagres_export/ArquivoSagres.h"

#include "sagres_export/RegistroSagres.h"

#include "AmbienteTeste.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>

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

// O arquivo de uma execução anterior fica inteiro com o nome até o novo estar completo no disco: o
// fechamento o troca de uma vez; o descarte (um erro no meio) o deixa como estava. Nenhum temporário sobra.
TEST(ArquivoSagres, OArquivoAnteriorSoETrocadoPeloNovoCompleto)
{
    QTemporaryDir dir;
    const QString caminho = dir.filePath(QStringLiteral("Orcamento.txt"));
    const QByteArray velho = "conteudo de outra execucao\r\n";
    QFile antigo(caminho);
    ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
    antigo.write(velho);
    antigo.close();

    {
        ArquivoSagres arquivo(caminho);
        arquivo.escreve(QStringLiteral("novo"));
        arquivo.descarta();
    }
    EXPECT_EQ(conteudo(caminho), velho);

    ArquivoSagres arquivo(caminho);
    EXPECT_EQ(conteudo(caminho), velho);
    arquivo.fecha();
    EXPECT_EQ(conteudo(caminho), QByteArray());
    EXPECT_EQ(arquivo.linhas(), 0);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("Orcamento.txt")});

    try {
        ArquivoSagres(dir.filePath(QStringLiteral("nao/existe/x.txt")));
        ADD_FAILURE() << "a pasta que não existe não recebe o arquivo";
    } catch (const std::runtime_error& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).endsWith(QStringLiteral(": o arquivo ou a pasta não existe")))
            << e.what();
    }
}

// Disco cheio ou só de leitura: a mensagem diz a causa em português, e nada fica com o nome do arquivo nem
// como temporário. Os discos são tmpfs (um de 64 KiB, outro só de leitura) montados num espaço de montagem
// próprio (unshare), num processo filho que roda este mesmo teste; sem unshare ou sem permissão para
// montar, o teste é pulado.
TEST(ArquivoSagres, DiscoCheioOuSoDeLeituraDizACausaEmPortugues)
{
    const QString nome = QStringLiteral("20101012013Pagamentos.txt");
    const QByteArray pastaFilho = qgetenv("VORER_TESTE_DISCOS");
    if (!pastaFilho.isEmpty()) {
        for (const char* disco : {"cheio", "leitura"}) {
            const QString pasta = QString::fromLocal8Bit(pastaFilho) + u'/' + QString::fromLatin1(disco);
            std::string mensagem = "gravou";
            try {
                ArquivoSagres arquivo(pasta + u'/' + nome);
                for (int i = 0; i < 10000; ++i)
                    arquivo.escreve(QString(198, u'9'));
                arquivo.fecha();
            } catch (const std::runtime_error& e) {
                mensagem = e.what();
            }
            std::printf("%s\n%s\n", mensagem.c_str(),
                        QDir(pasta).entryList(QDir::Files | QDir::Hidden).join(u' ').toUtf8().constData());
        }
        return;
    }

    QTemporaryDir discos;
    ASSERT_TRUE(QDir(discos.path()).mkdir(QStringLiteral("cheio")) &&
                QDir(discos.path()).mkdir(QStringLiteral("leitura")));
    QProcess filho;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("VORER_TESTE_DISCOS"), discos.path());
    filho.setProcessEnvironment(ambiente);
    filho.start(QStringLiteral("unshare"),
                {QStringLiteral("-rm"), QStringLiteral("sh"), QStringLiteral("-c"),
                 QStringLiteral(
                     "mount -t tmpfs -o size=64k vorer \"$VORER_TESTE_DISCOS/cheio\" && "
                     "mount -t tmpfs -o ro vorer \"$VORER_TESTE_DISCOS/leitura\" || exit 1; "
                     "exec \"$0\" --gtest_filter=ArquivoSagres.DiscoCheioOuSoDeLeituraDizACausaEmPortugues"),
                 QCoreApplication::applicationFilePath()});
    if (!filho.waitForStarted())
        GTEST_SKIP() << "sem o programa unshare";
    ASSERT_TRUE(filho.waitForFinished(60000));
    const QByteArray bytes = filho.readAllStandardOutput();
    if (filho.exitCode() != 0 && bytes.isEmpty())
        GTEST_SKIP() << "sem permissão para montar os discos: " << filho.readAllStandardError().toStdString();
    const QStringList saida = QString::fromUtf8(bytes).split(u'\n');
    const QString esperados[] = {
        QStringLiteral("Não foi possível gravar o arquivo %1/cheio/%2: não há espaço livre no disco")
            .arg(discos.path(), nome),
        QStringLiteral(
            "Não foi possível criar o arquivo %1/leitura/%2: o disco (ou a pasta compartilhada) só "
            "permite leitura")
            .arg(discos.path(), nome),
    };
    for (const QString& esperado : esperados) {
        EXPECT_TRUE(saida.contains(esperado)) << saida.join(u'|').toStdString();
        const qsizetype i = saida.indexOf(esperado);
        if (i >= 0) {
            EXPECT_EQ(saida.value(i + 1), QString()) << "a pasta fica vazia";
        }
    }
}
