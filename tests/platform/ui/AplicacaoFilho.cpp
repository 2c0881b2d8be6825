// Programa auxiliar dos testes da aplicação: constrói a aplicação do programa com a língua que a máquina
// der e escreve o que os diálogos do Qt usam: o locale padrão, o "do sistema", o tipo e a data que a lista
// de arquivos mostra para a pasta "SUB" e o arquivo "A.txt" da pasta dada, e se LC_ALL voltou a ser o da
// máquina.
#include "platform/ui/Aplicacao.h"

#include <QEventLoop>
#include <QFileSystemModel>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    Aplicacao app(argc, argv);
    const QString pasta = QCoreApplication::arguments().value(1);
    QFileSystemModel modelo;
    QEventLoop espera;
    QObject::connect(&modelo, &QFileSystemModel::directoryLoaded, &espera, &QEventLoop::quit);
    QTimer::singleShot(10000, &espera, &QEventLoop::quit);
    modelo.setRootPath(pasta);
    espera.exec();
    const auto texto = [&](const QString& nome, int coluna) {
        return modelo.index(pasta + u'/' + nome, coluna).data().toString();
    };
    std::printf("padrao=%s\nsistema=%s\ntipo=%s\ndata=%s\nLC_ALL=%s\n", qPrintable(QLocale().name()),
                qPrintable(QLocale::system().name()), qPrintable(texto(QStringLiteral("SUB"), 2)),
                qPrintable(texto(QStringLiteral("A.txt"), 3)),
                qEnvironmentVariableIsSet("LC_ALL") ? qgetenv("LC_ALL").constData() : "<ausente>");
    return 0;
}
