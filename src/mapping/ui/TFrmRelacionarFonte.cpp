/*
 * Links each application binding to a court funding source. RelacionamentoFonte owns cdsFonte and
 * the rules. A ModeloMapeamento shows three columns, with VINCODIGO_TCE editable. lblTitulo2 shows
 * a status text that the logic supplies. Cell changes, clicks and key releases on the grid all go
 * to DBGrid1CellClick, which refreshes that text and repaints. F2 opens a TFLista from inside a
 * callback the logic calls. Cancelling by the button, by Escape or by closing the window discards
 * changes through the logic, reloads and then rejects.
 */
#include "mapping/ui/TFrmRelacionarFonte.h"

#include "core/BaseDados.h"

#include "core/TrataErros.h"
#include "core/ui/FuncoesJanela.h"
#include "core/ui/MostraModalFundo.h"
#include "mapping/ui/ModeloMapeamento.h"
#include "mapping/ui/TFLista.h"
#include "platform/ui/EdicaoPendente.h"
#include "platform/ui/GradeDataset.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

TFrmRelacionarFonte* FrmRelacionarFonte = nullptr;

TFrmRelacionarFonte::TFrmRelacionarFonte(QWidget* parent) : JanelaMapeamento(parent), m_logica(dm->Conexao)
{
    setObjectName(QStringLiteral("FrmRelacionarFonte"));
    setWindowTitle(QStringLiteral("Relacionamento dos Vinculos de Aplicação com a Tabelas do SAGRES"));
    resize(614, 399);

    auto* titulo = faixaTitulo(QStringLiteral("   Relação de Vinculos de Aplicação"));

    DBGrid1 = novaGrade();
    m_modelo = new ModeloMapeamento(m_logica.cdsFonte, this);
    m_modelo->defineColunas(
        {QStringLiteral("VINCODIGO_TCE"), QStringLiteral("CODIGO"), QStringLiteral("DESCRICAO")});
    m_modelo->defineEditaveis({QStringLiteral("VINCODIGO_TCE")});
    m_modelo->defineTitulosDestacados({QStringLiteral("VINCODIGO_TCE")});
    m_modelo->defineCoresAlternadas(QColor(218, 218, 197), QColor(249, 249, 247));
    m_modelo->defineCores([this](int l, const QString& c) { return m_logica.corCelula(l, c); },
                          [this](int, const QString&) { return m_logica.corSelecao(); });
    DBGrid1->defineModelo(m_modelo);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    // The filter catches key releases so the status label follows keyboard navigation as well as
    // clicks.
    DBGrid1->installEventFilter(this);

    auto* rotulo = new QLabel(QStringLiteral("VOR-ER: "), this);
    lblTitulo2 = new QLabel(this);
    lblTitulo2->setObjectName(QStringLiteral("lblTitulo2"));
    auto* situacao = new QWidget(this);
    situacao->setStyleSheet(estiloFaixa());
    auto* linhaSituacao = new QHBoxLayout(situacao);
    linhaSituacao->addWidget(rotulo);
    linhaSituacao->addWidget(lblTitulo2, 1);

    spHelp = botaoAjuda();
    btnOK = botaoRodape(QStringLiteral("&Salvar"), QStringLiteral("btnOK"));
    btncancelar = botaoRodape(QStringLiteral("&Voltar"), QStringLiteral("btncancelar"));
    auto* rodape = new QHBoxLayout;
    rodape->addWidget(spHelp);
    rodape->addWidget(new QLabel(QStringLiteral("F2 - para Localizar Vinculo"), this));
    rodape->addWidget(new QLabel(QStringLiteral("Setas de Direção = Navegação"), this));
    rodape->addStretch();
    rodape->addWidget(btnOK);
    rodape->addWidget(btncancelar);

    monta(titulo, DBGrid1, rodape, situacao);

    connect(DBGrid1, &GradeDataset::teclaPressionada, this, [this](int tecla) { DBGrid1KeyDown(tecla); });
    connect(DBGrid1, &GradeDataset::celulaMudou, this, &TFrmRelacionarFonte::DBGrid1CellClick);
    connect(DBGrid1, &QAbstractItemView::clicked, this, &TFrmRelacionarFonte::DBGrid1CellClick);
    connect(m_modelo, &DatasetModel::erroEdicao, this, [](const QString& m) { TrataErro(m); });
    edicao::aoGravar(btnOK, this, [this] { btnOKClick(); });
    edicao::aoDescartar(btncancelar, this, [this] { btncancelarClick(); });
    connect(spHelp, &QToolButton::clicked, this, &TFrmRelacionarFonte::spHelpClick);
}

TFrmRelacionarFonte::~TFrmRelacionarFonte()
{
    // A grade e o modelo saem antes dos dados que mostram: o QDialog ainda repinta ao se esconder.
    delete DBGrid1;
    delete m_modelo;
}

void TFrmRelacionarFonte::FormShow()
{
    m_logica.mostra();
    m_modelo->recarrega();
    // Fills the status label for the row that is current after loading.
    DBGrid1CellClick();
}

void TFrmRelacionarFonte::DBGrid1CellClick()
{
    // The logic may return no text. In that case the label keeps whatever it showed before.
    if (const auto texto = m_logica.textoStatus())
        lblTitulo2->setText(*texto);
    // The grid is repainted so the cell colours from the logic are asked for again.
    DBGrid1->viewport()->update();
}

void TFrmRelacionarFonte::DBGrid1KeyDown(int tecla)
{
    if (tecla != Qt::Key_F2)
        return;
    bool apagada = false;
    // The logic builds the list request and applies the answer. resposta.ok tells it whether the
    // user accepted, even when an empty list gave no CODIGO.
    m_logica.escolheCodigo([this, &apagada](const IVisaoRelacionamento::PedidoLista& pedido) {
        auto* lista = new TFLista(this);
        lista->LISTA = pedido.lista;
        lista->pNome->setText(pedido.titulo);
        lista->lblStatus->setText(pedido.status);
        IVisaoRelacionamento::RespostaLista resposta;
        // A false result from AbreModal means the list was destroyed along with this window.
        // apagada stops any further use of the grid or model.
        apagada = !AbreModal(lista, [&](int resultado) {
            resposta.ok = resultado == 1;
            if (resposta.ok && !lista->cdsDados().vazio())
                resposta.codigo = lista->cdsDados().texto(QStringLiteral("CODIGO"));
        });
        return resposta;
    });
    if (apagada)
        return; // a lista saiu com esta janela
    m_modelo->atualizaLinhas();
    DBGrid1CellClick();
}

void TFrmRelacionarFonte::btnOKClick()
{
    m_logica.salva();
    // After saving, rows are only repainted and not reloaded from the database.
    m_modelo->atualizaLinhas();
}

void TFrmRelacionarFonte::btncancelarClick()
{
    // Pending changes are discarded in the logic and the model is reloaded before the dialog
    // closes.
    m_logica.cancela();
    m_modelo->recarrega();
    // The base reject is called directly because this class's reject comes back here, and calling
    // it would recurse.
    QDialog::reject();
}

void TFrmRelacionarFonte::reject()
{
    // Escape and the window's close button reach reject, so they take the same discard path as
    // Voltar.
    btncancelarClick();
}

void TFrmRelacionarFonte::spHelpClick()
{
    AbreAjuda(QStringLiteral("::/IDH_Topic210.htm"));
}

bool TFrmRelacionarFonte::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == DBGrid1 && evento->type() == QEvent::KeyRelease)
        DBGrid1CellClick();
    // The event is passed on to the base filter and not consumed, so the grid still gets its key
    // release.
    return QDialog::eventFilter(objeto, evento);
}
