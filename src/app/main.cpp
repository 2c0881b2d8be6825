#include "core/BaseDados.h"
#include "core/ui/TFrmPrincipalPB2013.h"
#include "platform/ui/Aplicacao.h"
#include "platform/ui/MensagemQt.h"
#include "sagres_export/ui/TfrmGeraArquivoTXT.h"

#include <QToolButton>

#include <memory>

int main(int argc, char** argv)
{
    Aplicacao app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VOR-ER"));
    mensagem::instalaCaixasQt();

    Tdm::cria();

    // As janelas dos outros módulos entram no menu com FrmPrincipalPB2013->defineAbertura(item, ...).
    auto janela = std::make_unique<TFrmPrincipalPB2013>();
    janela->defineAbertura(janela->spSAGRES,
                           [] { FrmPrincipalPB2013->abreJanelaFilha(new TfrmGeraArquivoTXT); });
    janela->showMaximized();

    const int codigo = QApplication::exec();
    janela.reset();
    delete dm;
    dm = nullptr;
    ExercicioSAGRES.clear();
    return codigo;
}
