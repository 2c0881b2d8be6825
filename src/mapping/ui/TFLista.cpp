/*
 * Picks one code from a court list: each non-spontaneous show centres the dialog, and every show
 * runs the search. The search passes LISTA, the code filter and the text filter to PesquisaLista,
 * reloads the grid model, and selects the first row when the result has data. Rows alternate
 * between two light colours with black text, and the CODIGO and DESCRICAO headers get readable
 * titles.
 */
#include "mapping/ui/TFLista.h"

#include "core/ui/EstiloPesquisa.h"
#include "platform/app/Mensagem.h"
#include "platform/ui/DatasetModel.h"

#include <QBrush>
#include <QHeaderView>
#include <QLineEdit>
#include <QShowEvent>
#include <QTableView>

namespace {

const QString kAjuda = QStringLiteral("Atulize o Arquivo XML, faça o Download do Módulo:\r\rArquivos "
                                      "Auxiliares (PLENKO)\r\rInstale o Aplicativo ");

// Linhas em duas cores claras alternadas pelo número do registro, texto preto.
class ModeloLista : public DatasetModel
{
public:
    using DatasetModel::DatasetModel;

    // Every row takes its background from this rule.
    QVariant data(const QModelIndex& index, int papel) const override
    {
        // Row 0 gives (0+1)%2 == 1 and takes the darker colour; row 1 gives 0 and takes the
        // lighter one.
        if (papel == Qt::BackgroundRole)
            return QBrush((index.row() + 1) % 2 == 1 ? QColor(218, 218, 197) : QColor(249, 249, 247));
        if (papel == Qt::ForegroundRole)
            return QBrush(Qt::black);
        return DatasetModel::data(index, papel);
    }

    // Renames only when the base header text is exactly CODIGO or DESCRICAO; any other value, in
    // any role, passes through unchanged.
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel) const override
    {
        const QVariant nome = DatasetModel::headerData(secao, orientacao, papel);
        if (nome.toString() == u"CODIGO")
            return QStringLiteral(" Código");
        if (nome.toString() == u"DESCRICAO")
            return QStringLiteral(" Descrição");
        return nome;
    }
};

} // namespace

// The model reads the same dataset that PesquisaLista fills, so the reload after each search shows
// the new rows.
TFLista::TFLista(QWidget* parent) : JanelaLista(parent, QSize(743, 411))
{
    DBGrid1->verticalHeader()->setDefaultSectionSize(20);
    DBGrid1->setStyleSheet(
        QStringLiteral("QTableView { selection-background-color: rgb(255,182,108); selection-color: black; }"
                       "QHeaderView::section { background: #005f5f; color: white; font-weight: bold; }"));
    m_modelo = new ModeloLista(cdsDados(), this);
    ligaModelo(m_modelo);
}

void TFLista::BitPesquisarClick()
{
    // The search runs before the reload, so the model sees the new rows.
    m_pesquisa.pesquisa(LISTA, edCodigo->text(), edPesquisa->text());
    m_modelo->recarrega();
    // On an empty result nothing is selected, so the selection stays as the reload left it.
    if (!cdsDados().vazio())
        DBGrid1->selectRow(0);
}

void TFLista::spHelpClick()
{
    mensagem::mostra(QStringLiteral("ATENÇÃO"), kAjuda, mensagem::Icone::Informacao);
}

void TFLista::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    // Centrada na tela, e não sobre a janela que a abriu.
    if (!evento->spontaneous())
        estilopesquisa::centraNaTela(this);
    // Runs on every show, spontaneous ones included, so restoring the window searches again with
    // the current filters.
    BitPesquisarClick();
}
