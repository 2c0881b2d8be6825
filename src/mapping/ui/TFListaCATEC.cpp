/*
 * Picks a subelement of an element: each non-spontaneous show centres the dialog, opens the search
 * for ELEMENTO and DESDOBRO, and reloads the grid, so both must be set before showing. Typing in
 * the code field searches again on every change. Clicking a header sorts by that column when there
 * are rows. After each reload the row of the dataset's current record is selected again. The SUB
 * header is bold and rows alternate two colours.
 */
#include "mapping/ui/TFListaCATEC.h"

#include "core/ui/EstiloPesquisa.h"
#include "core/ui/FuncoesJanela.h"
#include "platform/app/Mensagem.h"
#include "platform/ui/DatasetModel.h"

#include <QFont>
#include <QHeaderView>
#include <QLineEdit>
#include <QShowEvent>
#include <QTableView>

namespace {

// O título "Desdobro" em negrito.
class ModeloSubelementos : public DatasetModel
{
public:
    using DatasetModel::DatasetModel;

    QVariant headerData(int secao, Qt::Orientation orientacao, int papel) const override
    {
        // Only the horizontal SUB header changes, and only its font role.
        if (orientacao == Qt::Horizontal && papel == Qt::FontRole && nomeDaColuna(secao) == u"SUB") {
            QFont f;
            f.setBold(true);
            return f;
        }
        return DatasetModel::headerData(secao, orientacao, papel);
    }
};

} // namespace

TFListaCATEC::TFListaCATEC(QWidget* parent) : JanelaLista(parent, QSize(643, 448))
{
    // Puts the text filter before the code filter in the tab order.
    setTabOrder(edPesquisa, edCodigo);

    DBGrid1->setStyleSheet(QStringLiteral(
        "QTableView { selection-background-color: rgb(255,182,108); selection-color: black; }"));
    m_modelo = new ModeloSubelementos(cdsDados(), this);
    m_modelo->defineCoresAlternadas(QColor(218, 218, 197), QColor(249, 249, 247));
    ligaModelo(m_modelo);
    // Seta para baixo também no código vai à grade.
    edCodigo->installEventFilter(this);

    // Each keystroke in the code field reruns the search with both filters.
    connect(edCodigo, &QLineEdit::textChanged, this, &TFListaCATEC::BitPesquisarClick);
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &TFListaCATEC::DBGrid1TitleClick);
}

TFListaCATEC::~TFListaCATEC()
{
    // A grade e o modelo saem antes dos dados que mostram: o QDialog ainda repinta ao se esconder.
    delete DBGrid1;
    delete m_modelo;
}

void TFListaCATEC::mostraLinhas()
{
    // Read before the reload so the selection can follow the current record.
    const int registro = cdsDados().registro();
    m_modelo->recarrega();
    // registro() counts from 1: record 3 selects row 2, and 0 selects nothing.
    if (registro > 0)
        DBGrid1->selectRow(registro - 1);
}

void TFListaCATEC::BitPesquisarClick()
{
    m_pesquisa.pesquisa(edCodigo->text(), edPesquisa->text());
    mostraLinhas();
}

void TFListaCATEC::DBGrid1TitleClick(int coluna)
{
    // With no rows there is nothing to sort, so the click is ignored.
    if (cdsDados().vazio())
        return;
    OrdenaGrid(DBGrid1, coluna);
}

void TFListaCATEC::spHelpClick()
{
    mensagem::mostra(msgcatec::kTituloCaixa, msgcatec::kAjuda, mensagem::Icone::Informacao);
}

void TFListaCATEC::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    if (evento->spontaneous())
        return;
    estilopesquisa::centraNaTela(this);
    // The search is opened with the caller's ELEMENTO and DESDOBRO each time the dialog is shown
    // by the program.
    m_pesquisa.abre(ELEMENTO, DESDOBRO);
    mostraLinhas();
    // Focus starts in the text filter, which comes first in the tab order set in the constructor.
    edPesquisa->setFocus();
}
