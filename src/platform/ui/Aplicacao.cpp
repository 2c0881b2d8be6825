#include "platform/ui/Aplicacao.h"

#include "platform/app/Mensagem.h"
#include "platform/db/ErroBanco.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <exception>

bool Aplicacao::notify(QObject* receptor, QEvent* evento)
{
    QString texto;
    try {
        return QApplication::notify(receptor, evento);
    } catch (const db::ErroBanco& e) {
        texto = QStringLiteral("Não foi possível concluir a operação: a base de dados recusou o comando.\r\r") +
                e.mensagem();
    } catch (const std::exception& e) {
        texto = QStringLiteral("Não foi possível concluir a operação.\r\r") + QString::fromStdString(e.what());
    } catch (...) {
        texto = QStringLiteral("Erro desconhecido.");
    }
    mensagem::mostra(applicationName(), texto, mensagem::Icone::Erro);
    return false;
}

Aplicacao::Aplicacao(int& argc, char** argv) : QApplication(argc, argv)
{
    instalaTraducaoQt(this);
}

bool instalaTraducaoQt(QCoreApplication* app)
{
    // Os diálogos do próprio Qt (arquivo, impressão, entrada de texto) em português do Brasil.
    auto* traducao = new QTranslator(app);
    if (!traducao->load(QLocale(QLocale::Portuguese, QLocale::Brazil), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete traducao;
        return false;
    }
    return QCoreApplication::installTranslator(traducao);
}
