#include "core/BaseDados.h"
#include "core/ui/TFrmPrincipalPB2013.h"
#include "mapping/ui/TFSagreEntidade.h"
#include "mapping/ui/TFSagresUnidade.h"
#include "mapping/ui/TFrmRelacionarCATEC.h"
#include "mapping/ui/TFrmRelacionarFonte.h"
#include "mapping/ui/TFM9.h"
#include "sagres_export/ui/TfrmGeraArquivoTXT.h"
#include "ui/Aplicacao.h"
#include "ui/MensagemQt.h"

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
    janela->defineAbertura(janela->RelacionamentodasEntidadesContbeisTOLVSAGRES1, [] {
        TFrmPrincipalPB2013::abreModal(FSagreEntidade = new TFSagreEntidade);
        FSagreEntidade = nullptr;
    });
    janela->defineAbertura(janela->RelacionamentodasUnidadesOramentriasTOLVSAGRES1, [] {
        TFrmPrincipalPB2013::abreModal(FSagresUnidade = new TFSagresUnidade);
        FSagresUnidade = nullptr;
    });
    janela->defineAbertura(janela->N01RelacionamentodaFontedeRecurso1, [] {
        TFrmPrincipalPB2013::abreModal(FrmRelacionarFonte = new TFrmRelacionarFonte);
        FrmRelacionarFonte = nullptr;
    });
    janela->defineAbertura(janela->RelacionamentodosSubElementosdeDespesa1, [] {
        TFrmPrincipalPB2013::abreModal(FrmRelacionarCATEC = new TFrmRelacionarCATEC);
        FrmRelacionarCATEC = nullptr;
    });
    janela->defineAbertura(janela->N11RelacionamentoReceitaOramentria1,
                           [] { TFM9::abreDoMenu(AbaRelacionamento::Orcamentaria); });
    janela->defineAbertura(janela->RelacionamentodasReceitasdeDeduo1,
                           [] { TFM9::abreDoMenu(AbaRelacionamento::Deducao); });
    janela->defineAbertura(janela->N9RelacionamentoReceitaExtra1,
                           [] { TFM9::abreDoMenu(AbaRelacionamento::ReceitaExtra); });
    janela->defineAbertura(janela->N10RelacionamentoDespesaExtra1,
                           [] { TFM9::abreDoMenu(AbaRelacionamento::DespesaExtra); });
    janela->showMaximized();

    const int codigo = QApplication::exec();
    janela.reset();
    delete dm;
    dm = nullptr;
    ExercicioSAGRES.clear();
    return codigo;
}
