#include "annexes/ui/TfrmAnexosTCE.h"
#include "platform/app/Mensagem.h"
#include "platform/app/SinaisEncerramento.h"
#include "core/BaseDados.h"
#include "core/ui/TFrmPrincipalPB2013.h"
#include "mapping/ui/TFSagreEntidade.h"
#include "mapping/ui/TFSagresUnidade.h"
#include "mapping/ui/TFrmRelacionarCATEC.h"
#include "mapping/ui/TFrmRelacionarFonte.h"
#include "mapping/ui/TFM9.h"
#include "mapping/ui/TFrmAgPoliticoOrdenador.h"
#include "mapping/ui/TFrmEnte.h"
#include "mapping/ui/TFrmLicitacao.h"
#include "mapping/ui/TfrmAcerto.h"
#include "mapping/ui/TfrmCaminhoNotas.h"
#include "mapping/ui/TfrmContaCorrentePI.h"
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
    // SIGTERM e Ctrl+C terminam o programa como "Sair" (antes da primeira conexão com a base).
    SinaisEncerramento sinais;
    // Antes da janela principal só pode haver a caixa de uma falha da partida: ela fecha e o programa acaba.
    const QMetaObject::Connection naPartida = QObject::connect(&sinais, &SinaisEncerramento::pedido, [] {
        mensagem::instala(nullptr);
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });

    Tdm::cria();

    // As janelas dos outros módulos entram no menu com FrmPrincipalPB2013->defineAbertura(item, ...).
    auto janela = std::make_unique<TFrmPrincipalPB2013>();
    janela->defineAbertura(janela->spSAGRES,
                           [] { FrmPrincipalPB2013->abreJanelaFilha(new TfrmGeraArquivoTXT); });
    janela->defineAbertura(janela->SpeedButton2,
                           [] { FrmPrincipalPB2013->abreJanelaFilha(new TfrmAnexosTCE, true); });
    janela->defineAbertura(janela->CdigodoEnteTransferidor1, [] {
        TFrmPrincipalPB2013::abreModal(FrmEnte = new TFrmEnte);
        FrmEnte = nullptr;
    });
    janela->defineAbertura(janela->AcertaInformaesGeraisparaImportao1, [] {
        TFrmPrincipalPB2013::abreModal(frmAcerto = new TfrmAcerto);
        frmAcerto = nullptr;
    });
    janela->defineAbertura(janela->CadastrodeOrdenadoresdeDespesasporUnidadeOramentria1, [] {
        TFrmPrincipalPB2013::abreModal(FrmAgPoliticoOrdenador = new TFrmAgPoliticoOrdenador);
        FrmAgPoliticoOrdenador = nullptr;
    });
    janela->defineAbertura(janela->ConfiguraodasContasCorrentes1, [] {
        TFrmPrincipalPB2013::abreModal(frmContaCorrentePI = new TfrmContaCorrentePI);
        frmContaCorrentePI = nullptr;
    });
    janela->defineAbertura(janela->CaminhodoEditordeTextoBlocodeNotas1, [] {
        TFrmPrincipalPB2013::abreModal(frmCaminhoNotas = new TfrmCaminhoNotas);
        frmCaminhoNotas = nullptr;
    });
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
    janela->defineAbertura(janela->CasdastrodeLicitaesparaPrestaodeContasVORER1, [] {
        TFrmPrincipalPB2013::abreModal(FrmLicitacao = new TFrmLicitacao);
        FrmLicitacao = nullptr;
    });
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
