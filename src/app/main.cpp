#include "app/ui/LigaJanelas.h"
#include "platform/app/Mensagem.h"
#include "platform/app/SinaisEncerramento.h"
#include "core/BaseDados.h"
#include "core/ui/TFrmPrincipalPB2013.h"
#include "platform/ui/Aplicacao.h"
#include "platform/ui/MensagemQt.h"

#include <memory>

int main(int argc, char** argv)
{
    Aplicacao app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VOR-ER"));
    mensagem::instalaCaixasQt();
    // SIGTERM e Ctrl+C terminam o programa como "Sair" (antes da primeira conexão com a base).
    SinaisEncerramento sinais;
    // Antes da janela principal só pode haver a caixa de uma falha da partida: ela fecha e o programa acaba.
    const QMetaObject::Connection naPartida = QObject::connect(&sinais, &SinaisEncerramento::pedido, [] {
        mensagem::instala(nullptr);
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });

    Tdm::cria();

    // As janelas dos outros módulos entram no menu e na barra lateral por LigaJanelas.
    auto janela = std::make_unique<TFrmPrincipalPB2013>();
    LigaJanelas(*janela);
    janela->showMaximized();
    QObject::disconnect(naPartida);
    QObject::connect(&sinais, &SinaisEncerramento::pedido, janela.get(), &TFrmPrincipalPB2013::encerraPorSinal);

    const int codigo = QApplication::exec();
    janela.reset();
    delete dm;
    dm = nullptr;
    ExercicioSAGRES.clear();
    return codigo;
}
