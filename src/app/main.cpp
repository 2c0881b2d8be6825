#include "core/BaseDados.h"
#include "ui/MensagemQt.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VOR-ER"));
    QApplication::setApplicationDisplayName(QStringLiteral("VOR-ER"));
    mensagem::instalaCaixasQt();

    Tdm::cria();

    // Janela provisória: mostra a entidade e o exercício lidos na partida.
    QMainWindow janela;
    janela.setWindowTitle(QStringLiteral("VOR-ER"));
    const QString entidade = dm->qrCliente.texto(QStringLiteral("CLNT1")).trimmed();
    dm->MEXER = dm->qrCliente.texto(QStringLiteral("MEXER"));
    auto* rotulo = new QLabel(entidade + QStringLiteral("\nExercício: ") + dm->MEXER, &janela);
    rotulo->setAlignment(Qt::AlignCenter);
    janela.setCentralWidget(rotulo);
    janela.statusBar()->showMessage(entidade + QStringLiteral("   Versão ") + Tdm::GetBuildInfo());
    janela.showMaximized();

    const int codigo = QApplication::exec();
    delete dm;
    dm = nullptr;
    ExercicioSAGRES.clear();
    return codigo;
}
