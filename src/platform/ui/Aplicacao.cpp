#include "platform/ui/Aplicacao.h"

#include "platform/app/Mensagem.h"

#include <exception>

bool Aplicacao::notify(QObject* receptor, QEvent* evento)
{
    QString texto;
    try {
        return QApplication::notify(receptor, evento);
    } catch (const std::exception& e) {
        texto = QString::fromStdString(e.what());
    } catch (...) {
        texto = QStringLiteral("Erro desconhecido.");
    }
    mensagem::mostra(applicationName(), texto, mensagem::Icone::Erro);
    return false;
}
