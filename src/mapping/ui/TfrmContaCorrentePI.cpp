/*
 * Builds the dialog that edits the DT_INSERIR reference date of each current account listed by
 * `contas`, with only that date column editable. A DatasetModel over contas.cdsConta feeds the
 * grid. Choosing an entity and pressing Aplicar narrows the list through contas.aplica, and the
 * date box with Alterar Todas sets every listed row through contas.alteraTodas. Salvar calls
 * contas.salva, while leaving by Voltar or any other reject path calls contas.volta before the
 * dialog closes. Each time the program itself shows the dialog, the combo is filled and the
 * accounts are reopened.
 */
#include "mapping/ui/TfrmContaCorrentePI.h"

#include "core/BaseDados.h"
#include "core/TrataErros.h"
#include "core/ui/ComboEntidade.h"
#include "core/ui/EstiloPesquisa.h"
#include "core/ui/FuncoesJanela.h"
#include "platform/ui/DatasetModel.h"
#include "platform/ui/EdicaoPendente.h"
#include "platform/ui/EditaDataNula.h"
#include "platform/ui/GradeDataset.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

TfrmContaCorrentePI* frmContaCorrentePI = nullptr;

namespace {

// Buttons are not auto-default, so pressing Enter in the combo or the date box does not trigger
// Salvar or another button.
QPushButton* botao(QWidget* pai, const QString& nome, const QString& texto)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(nome);
    b->setAutoDefault(false);
    return b;
}

} // namespace

// contas is declared before m_modelo, so it is built first and m_modelo can wrap its cdsConta in
// the initializer list; swapping those declarations would hand the model a dataset that is not yet
// built.
TfrmContaCorrentePI::TfrmContaCorrentePI(QWidget* parent)
    : QDialog(parent), contas(*dm), m_modelo(new DatasetModel(contas.cdsConta, this))
{
    // A primeira consulta reconecta e relê a configuração da conexão.
    dm->Conexao.desconecta();

    setObjectName(QStringLiteral("frmContaCorrentePI"));
    setWindowTitle(QStringLiteral("Acerta Conta Corrente para Exportar para o  SAGRES"));
    resize(756, 448);

    pTitulo = new QLabel(QStringLiteral("   Relação de Contas Corrente"), this);
    pTitulo->setObjectName(QStringLiteral("pTitulo"));
    pTitulo->setStyleSheet(QStringLiteral(
        "background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #005f5f, stop:1 #33a3a3);"
        " color: white; font-weight: bold; padding: 6px;"));
    gbEntidade = new QGroupBox(QStringLiteral(" Selecione a Entidade "), this);
    gbEntidade->setObjectName(QStringLiteral("gbEntidade"));
    cboEnt = new ComboEntidade(gbEntidade);
    cboEnt->setObjectName(QStringLiteral("cboEnt"));
    btnAplicar = botao(gbEntidade, QStringLiteral("btnAplicar"), QStringLiteral("Aplicar"));
    auto* entidade = new QHBoxLayout(gbEntidade);
    entidade->addWidget(cboEnt, 1);
    entidade->addWidget(btnAplicar);

    // The list fixes the grid's column order, and DT_INSERIR is the only field marked editable.
    m_modelo->defineColunas({QStringLiteral("DT_INSERIR"), QStringLiteral("CONTA"), QStringLiteral("BANCO"),
                             QStringLiteral("AGENCIA"), QStringLiteral("RECUR"), QStringLiteral("BALCO"),
                             QStringLiteral("EMPRESA"), QStringLiteral("NOME")});
    m_modelo->defineEditaveis({QStringLiteral("DT_INSERIR")});
    m_modelo->defineCoresAlternadas(QColor(218, 218, 197), QColor(249, 249, 247));
    // The per-cell background comes from contas.corCelula, looked up by row and field name; when
    // that gives nothing, the rule returns no colour for the cell.
    m_modelo->defineRegraCor([this](int linha, const QString& campo) -> std::optional<QColor> {
        if (const auto cor = contas.corCelula(linha, campo))
            return QColor(cor->r, cor->g, cor->b);
        return std::nullopt;
    });
    // The selected cell gets the same highlight whatever its row or field.
    m_modelo->defineRegraCorSelecao(
        [](int, const QString&) -> std::optional<QColor> { return QColor(255, 182, 108); });
    DBGrid1 = new GradeDataset(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->defineModelo(m_modelo);
    DBGrid1->setWordWrap(false);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);

    auto* painel = new QWidget(this);
    lblReferencia = new QLabel(QStringLiteral("Selecione a Referência que Deseja Importar no SAGRES"), painel);
    EvDateEdit1 = new EditaDataNula(painel);
    EvDateEdit1->setObjectName(QStringLiteral("EvDateEdit1"));
    EvDateEdit1->setProperty("rotulo", QStringLiteral("Referência"));
    BitAlterar = botao(painel, QStringLiteral("BitAlterar"), QStringLiteral("Alterar Todas"));
    lblNota = new QLabel(QStringLiteral("Altere a Coluna Data de Acordo com a Refêrencia que\n"
                                        "Deseja que Conta seja Exportada para o SAGRES."),
                         painel);
    lblNota->setObjectName(QStringLiteral("lblNota"));
    auto* linhaPainel = new QHBoxLayout(painel);
    linhaPainel->setContentsMargins(0, 0, 0, 0);
    auto* referencia = new QVBoxLayout;
    referencia->addWidget(lblReferencia);
    auto* linhaData = new QHBoxLayout;
    linhaData->addWidget(EvDateEdit1);
    linhaData->addWidget(BitAlterar);
    linhaData->addStretch();
    referencia->addLayout(linhaData);
    linhaPainel->addLayout(referencia);
    linhaPainel->addWidget(lblNota, 1);

    spHelp = new QToolButton(this);
    spHelp->setObjectName(QStringLiteral("spHelp"));
    spHelp->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
    spHelp->setToolTip(QStringLiteral("Abrir Arquivo de Ajuda"));
    spHelp->setAutoRaise(true);
    btnOK = botao(this, QStringLiteral("btnOK"), QStringLiteral("&Salvar"));
    btncancelar = botao(this, QStringLiteral("btncancelar"), QStringLiteral("&Voltar"));
    auto* rodape = new QHBoxLayout;
    rodape->addWidget(spHelp);
    rodape->addStretch();
    rodape->addWidget(btnOK);
    rodape->addWidget(btncancelar);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(pTitulo);
    layout->addWidget(gbEntidade);
    layout->addWidget(DBGrid1, 1);
    layout->addWidget(painel);
    layout->addLayout(rodape);

    edicao::aoDescartar(btnAplicar, this, [this] { btnAplicarClick(); });
    connect(BitAlterar, &QPushButton::clicked, this, &TfrmContaCorrentePI::BitAlterarClick);
    edicao::aoGravar(btnOK, this, [this] { btnOKClick(); });
    edicao::aoDescartar(btncancelar, this, [this] { btncancelarClick(); });
    connect(spHelp, &QToolButton::clicked, this, &TfrmContaCorrentePI::spHelpClick);
    // Edit failures that the model reports are passed to TrataErro with the model's own message.
    connect(m_modelo, &DatasetModel::erroEdicao, this, [](const QString& m) { TrataErro(m); });
}

void TfrmContaCorrentePI::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    // Spontaneous show events come from the window system, such as restoring a minimized window.
    // Skipping them limits the combo refill and data reload to shows the program asks for.
    if (evento->spontaneous())
        return;
    estilopesquisa::centraNaTela(this);
    // Order matters here: the combo is filled and the accounts opened before atualizaGrade, which
    // works on the opened dataset's fields.
    cboEnt->preenche();
    contas.abre(0);
    atualizaGrade();
}

// Renames captions through the dataset's field definitions, so RECUR shows as TITULO. Any field
// the current query lacks is skipped (indiceCampo below zero). The whole model is then reloaded
// and the columns fitted to their contents.
void TfrmContaCorrentePI::atualizaGrade()
{
    Dataset& c = contas.cdsConta;
    const std::pair<const char16_t*, const char16_t*> titulos[] = {
        {u"DT_INSERIR", u"DATA"}, {u"CONTA", u"CONTA"}, {u"BANCO", u"BC"}, {u"AGENCIA", u"AG"},
        {u"RECUR", u"TITULO"},    {u"BALCO", u"PLANO"}, {u"EMPRESA", u"EP"}, {u"NOME", u"ENTIDADE"}};
    for (const auto& [campo, titulo] : titulos) {
        if (c.indiceCampo(QString::fromUtf16(campo)) >= 0)
            c.definicao(QString::fromUtf16(campo)).rotulo = QString::fromUtf16(titulo);
    }
    m_modelo->recarrega();
    DBGrid1->resizeColumnsToContents();
}

void TfrmContaCorrentePI::btnAplicarClick()
{
    // The grid is rebuilt only when aplica reports success; otherwise the current rows stay as
    // they were.
    if (contas.aplica(cboEnt->entidade()))
        atualizaGrade();
}

void TfrmContaCorrentePI::BitAlterarClick()
{
    // When alteraTodas refuses the optional date, focus goes back to the date box and the grid is
    // left untouched. On success the rows are repainted and the grid cursor is realigned with the
    // dataset.
    if (!contas.alteraTodas(EvDateEdit1->dataOpcional())) {
        EvDateEdit1->setFocus();
        return;
    }
    m_modelo->atualizaLinhas();
    DBGrid1->sincronizaCursor();
}

void TfrmContaCorrentePI::btnOKClick()
{
    // Saving keeps the dialog open; the rows are refreshed in place so the grid shows the saved
    // values.
    contas.salva();
    m_modelo->atualizaLinhas();
}

void TfrmContaCorrentePI::btncancelarClick()
{
    reject();
}

// QDialog also routes Esc and the window's close button through reject. So every exit here reverts
// unsaved edits with contas.volta and reloads the model before closing.
void TfrmContaCorrentePI::reject()
{
    contas.volta();
    m_modelo->recarrega();
    QDialog::reject();
}

void TfrmContaCorrentePI::spHelpClick()
{
    AbreAjuda(QStringLiteral("::/IDH_Topic1790.htm"));
}
