/*
 * Window that gathers the month or period, the entity and the vínculo into a SelecaoAnexos and
 * prints the annex chosen in a list. A left click on the list viewport is caught by the event
 * filter, which calls lstMunicipaisClick on release. That slot verifies the selection, builds the
 * annex from the row index and prints it behind a wait window. It then hands the document to the
 * replaceable viewer in g_visualizacao. While an instance lives, it is also registered in the
 * global frmAnexosTCE.
 */
#include "annexes/ui/TfrmAnexosTCE.h"

#include "annexes/AnexoTCE.h"
#include "core/BaseDados.h"
#include "core/ui/ComboEntidade.h"
#include "core/ui/MostraModalFundo.h"
#include "core/ui/TFrmPesquisaVinculo.h"
#include "core/ui/Tfrmaguarde.h"
#include "platform/app/Mensagem.h"
#include "platform/ui/EditaDataNula.h"
#include "platform/ui/MedidorFonte.h"
#include "platform/ui/PreviaRelatorio.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <memory>

// Set by the constructor and cleared by the destructor only while it still points at that
// instance, so an older window never unregisters a newer one.
TfrmAnexosTCE* frmAnexosTCE = nullptr;

namespace {

// Default viewer; instalaVisualizacao replaces it for the whole process.
TfrmAnexosTCE::Visualizacao g_visualizacao = [](relatorio::Documento documento, QWidget* pai) {
    PreviaRelatorio::mostra(std::move(documento), pai);
};

struct LinhaAnexo
{
    const char* anexo;
    const char* demonstrativo;
};
// A row's position is the index passed to AnexoTCE::criaPorLinha, so inserting or reordering rows
// changes which annex each line prints.
const LinhaAnexo kLinhas[] = {
    {"ANEXO I", "Relação de Empenhos Emitidos no Exercício"},
    {"ANEXO II", "Relação dos Restos a Pagar no Exercício"},
    {"ANEXO III", "Relação dos Restos a Pagar por Fornecedor"},
    {"ANEXO IV", "Bens Incorporados"},
    {"ANEXO V", "Quadro de Detalhamento da Despesa"},
    {"ANEXO VI", "Demons. Origem e Apli. Rec. não Consignados no Orçamento"},
    {"ANEXO VII", "Demons. Origem e Apli. Rec. não Consignados no Orçamento (Detalhado)"},
    {"ANEXO VIII", "Emissão dos Decretos"},
};

/// A janela de espera no global `frmaguarde` enquanto vive; sai da tela também quando o anexo falha.
class Aguarde
{
public:
    // The window is owned here and published through the global frmaguarde while the scope lasts;
    // repaint draws it at once, before the synchronous annex work starts.
    explicit Aguarde(QWidget* dono) : m_janela(std::make_unique<Tfrmaguarde>(dono))
    {
        frmaguarde = m_janela.get();
        m_janela->show();
        m_janela->repaint();
    }
    ~Aguarde()
    {
        // Clears the global only if no other wait window replaced it; the unique_ptr then deletes
        // the window, also during stack unwinding when printing throws.
        if (frmaguarde == m_janela.get())
            frmaguarde = nullptr;
    }
    Aguarde(const Aguarde&) = delete;
    Aguarde& operator=(const Aguarde&) = delete;

private:
    std::unique_ptr<Tfrmaguarde> m_janela;
};

} // namespace

TfrmAnexosTCE::Visualizacao TfrmAnexosTCE::instalaVisualizacao(Visualizacao visualizacao)
{
    // Returns the previous viewer so the caller can put it back.
    Visualizacao anterior = std::move(g_visualizacao);
    g_visualizacao = std::move(visualizacao);
    return anterior;
}

TfrmAnexosTCE::TfrmAnexosTCE(QWidget* parent) : JanelaFilha(parent)
{
    setObjectName(QStringLiteral("frmAnexosTCE"));
    setWindowTitle(QStringLiteral("Anexos PB"));
    frmAnexosTCE = this;

    RzGroupBox2 = new QGroupBox(QStringLiteral(" Selecione a Referência "), this);
    RzGroupBox2->setObjectName(QStringLiteral("RzGroupBox2"));
    CBMES = new QComboBox(RzGroupBox2);
    CBMES->setObjectName(QStringLiteral("CBMES"));
    CBMES->addItems(SelecaoAnexos::itensMes());
    CBMES->setMaxVisibleItems(12);
    // Starts with no month chosen.
    CBMES->setCurrentIndex(-1);
    (new QHBoxLayout(RzGroupBox2))->addWidget(CBMES);

    RzGroupBox1 = new QGroupBox(QStringLiteral(" Por Período "), this);
    RzGroupBox1->setObjectName(QStringLiteral("RzGroupBox1"));
    evDataIni = new EditaDataNula(RzGroupBox1);
    evDataIni->setObjectName(QStringLiteral("evDataIni"));
    evDataFim = new EditaDataNula(RzGroupBox1);
    evDataFim->setObjectName(QStringLiteral("evDataFim"));
    auto* periodo = new QHBoxLayout(RzGroupBox1);
    periodo->addWidget(evDataIni);
    periodo->addWidget(new QLabel(QStringLiteral("até"), RzGroupBox1));
    periodo->addWidget(evDataFim);

    RzGroupBox4 = new QGroupBox(QStringLiteral(" Selecione a Entidade(Opcional) "), this);
    RzGroupBox4->setObjectName(QStringLiteral("RzGroupBox4"));
    cboEnt = new ComboEntidade(RzGroupBox4);
    cboEnt->setObjectName(QStringLiteral("cboEnt"));
    cboEnt->setMinimumWidth(300);
    (new QHBoxLayout(RzGroupBox4))->addWidget(cboEnt);

    GVin = new QGroupBox(QStringLiteral(" Vinculo "), this);
    GVin->setObjectName(QStringLiteral("GVin"));
    LVINCULO = new QLabel(QStringLiteral("Vínculo"), GVin);
    LVINCULO->setObjectName(QStringLiteral("LVINCULO"));
    VGRUPO = new QLineEdit(GVin);
    VGRUPO->setObjectName(QStringLiteral("VGRUPO"));
    // The mask 999 allows up to three optional digits, so the field may stay blank, which filtros
    // treats as no filter.
    VGRUPO->setInputMask(QStringLiteral("999"));
    VCODIGO = new QLineEdit(GVin);
    VCODIGO->setObjectName(QStringLiteral("VCODIGO"));
    VCODIGO->setInputMask(QStringLiteral("999"));
    BitBtn2 = new QPushButton(style()->standardIcon(QStyle::SP_FileDialogContentsView), QString(), GVin);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    auto* vinculo = new QHBoxLayout(GVin);
    for (QWidget* w : std::initializer_list<QWidget*>{LVINCULO, VGRUPO, VCODIGO, BitBtn2})
        vinculo->addWidget(w);
    // The vínculo box starts hidden and is hidden again on each print, yet its fields are still
    // read into the selection.
    GVin->hide();

    auto* topo = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{RzGroupBox2, RzGroupBox1, RzGroupBox4, GVin})
        topo->addWidget(w);
    topo->addStretch();

    lstMunicipais = new QTreeWidget(this);
    lstMunicipais->setObjectName(QStringLiteral("lstMunicipais"));
    lstMunicipais->setRootIsDecorated(false);
    lstMunicipais->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstMunicipais->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstMunicipais->setSelectionMode(QAbstractItemView::SingleSelection);
    lstMunicipais->setHeaderLabels({QStringLiteral("ANEXOS"), QStringLiteral("DEMONSTRATIVOS")});
    lstMunicipais->header()->setSectionsClickable(false);
    lstMunicipais->setColumnWidth(0, 120);
    lstMunicipais->setColumnWidth(1, 500);
    const QIcon imagem = style()->standardIcon(QStyle::SP_FileIcon);
    for (const LinhaAnexo& l : kLinhas) {
        auto* item = new QTreeWidgetItem(lstMunicipais, {QString::fromUtf8(l.anexo), QString::fromUtf8(l.demonstrativo)});
        item->setIcon(0, imagem);
    }
    // The filter sits on the viewport, where the mouse events arrive, rather than on the tree
    // itself.
    lstMunicipais->viewport()->installEventFilter(this);

    auto* layout = new QVBoxLayout(conteudo());
    layout->addLayout(topo);
    layout->addWidget(lstMunicipais, 1);

    // Month and entity changes only update m_selecao; nothing prints until the list is clicked.
    connect(CBMES, &QComboBox::currentIndexChanged, this, &TfrmAnexosTCE::CBMESChange);
    connect(cboEnt, &QComboBox::currentIndexChanged, this, &TfrmAnexosTCE::cboEntChange);
    connect(BitBtn2, &QPushButton::clicked, this, &TfrmAnexosTCE::BitBtn2Click);
}

TfrmAnexosTCE::~TfrmAnexosTCE()
{
    // Same guard as for the global pointer above.
    if (frmAnexosTCE == this)
        frmAnexosTCE = nullptr;
}

void TfrmAnexosTCE::showEvent(QShowEvent* evento)
{
    JanelaFilha::showEvent(evento);
    // FormShow runs on the first show only; showing the window again after hiding it does not
    // refill the entity combo.
    if (!m_mostrada) {
        m_mostrada = true;
        FormShow();
    }
}

bool TfrmAnexosTCE::eventFilter(QObject* objeto, QEvent* evento)
{
    // Todo clique na lista, numa linha ou no espaço vazio, verifica a escolha; o espaço vazio tira a
    // seleção, e então nenhum anexo é impresso.
    if (objeto == lstMunicipais->viewport() &&
        (evento->type() == QEvent::MouseButtonPress || evento->type() == QEvent::MouseButtonRelease)) {
        const auto* mouse = static_cast<QMouseEvent*>(evento);
        if (mouse->button() == Qt::LeftButton) {
            // A press on empty space clears the selection before the view handles it, so the
            // release that follows finds no selected row.
            if (!lstMunicipais->indexAt(mouse->position().toPoint()).isValid())
                lstMunicipais->clearSelection();
            if (evento->type() == QEvent::MouseButtonRelease)
                lstMunicipaisClick();
        }
    }
    // Passing the event on keeps the tree's normal selection handling.
    return JanelaFilha::eventFilter(objeto, evento);
}

void TfrmAnexosTCE::FormShow()
{
    {
        // Signals are blocked while filling, so cboEntChange does not fire once per item; it is
        // then called once with index 0, the first entry.
        const QSignalBlocker bloqueio(cboEnt);
        cboEnt->preenche();
    }
    cboEntChange(0);
}

void TfrmAnexosTCE::CBMESChange(int indice)
{
    // Index 0 becomes month 1; a cleared combo (-1) passes 0. The exercise is refreshed from dm
    // each time.
    m_selecao.defineExercicio(dm->MEXER);
    m_selecao.defineMes(indice + 1);
}

void TfrmAnexosTCE::cboEntChange(int indice)
{
    // -1 arrives when the combo is cleared; the previous entity stays in the selection.
    if (indice < 0)
        return;
    m_selecao.defineEntidade(cboEnt->itemData(indice).toInt(), cboEnt->itemText(indice));
}

void TfrmAnexosTCE::BitBtn2Click()
{
    auto* picker = new TFrmPesquisaVinculo(this);
    AbreModal(picker, [this, picker](int resultado) {
        // Only result 1 copies the picked group and code; any other result leaves both fields
        // unchanged.
        if (resultado != 1)
            return;
        VGRUPO->setText(picker->cdsLocVinculo.texto(QStringLiteral("vingrupo")));
        VCODIGO->setText(picker->cdsLocVinculo.texto(QStringLiteral("vincodigo")));
    });
}

void TfrmAnexosTCE::lstMunicipaisClick()
{
    // The exercise is reloaded before verifying, so the check uses dm's current year.
    m_selecao.defineExercicio(dm->MEXER);
    const SelecaoAnexos::Verificacao v = m_selecao.verifica(evDataIni->text(), evDataFim->text());
    if (!v.podeImprimir()) {
        mensagem::mostra(anexos::kTituloAtencao, v.mensagem, mensagem::Icone::Informacao);
        // Focus goes to the month combo, or to whichever date the verification names, with the
        // initial date as the default.
        if (v.focaMes)
            CBMES->setFocus();
        else
            (v.focaDataFim ? evDataFim : evDataIni)->setFocus();
        return;
    }
    GVin->hide();
    m_selecao.VGRUPO = VGRUPO->text();
    m_selecao.VCODIGO = VCODIGO->text();

    const QList<QTreeWidgetItem*> selecionados = lstMunicipais->selectedItems();
    // With no selected row, as after a click on empty space, nothing is printed, although the
    // checks above have already run.
    if (selecionados.isEmpty())
        return;
    QTreeWidgetItem* linha = selecionados.first();
    const auto anexo = AnexoTCE::criaPorLinha(lstMunicipais->indexOfTopLevelItem(linha));
    if (!anexo)
        return;
    // The wait window's scope ends before the row is marked, so the window leaves the screen even
    // when Imprime throws.
    bool impresso = false;
    {
        const Aguarde aguarde(this);
        impresso = anexo->Imprime(*dm, m_selecao, MedidorFonte(), [this](relatorio::Documento documento) {
            g_visualizacao(std::move(documento), this);
        });
    }
    // A printed annex gets a check mark in its first column; rows printed earlier keep theirs.
    if (impresso)
        linha->setCheckState(0, Qt::Checked);
}
