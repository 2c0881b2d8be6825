#include "sagres_export/ui/QuadroLog.h"

#include "platform/ui/DatasetModel.h"

#include <QHeaderView>
#include <QLabel>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

namespace {

struct Coluna
{
    const char16_t* campo;
    const char16_t* titulo;
    int largura;
};

// As colunas da grade, na ordem em que aparecem; SOLUCAO fica oculta (a grade mostra CORRIGIR).
constexpr Coluna kColunas[] = {{u"STATUS", u"...", 20},   {u"SEQ", u"SEQ", 23},     {u"TIPO", u"TIPO", 133},
                               {u"ID", u"CHAVE", 116},    {u"ERRO", u"ERRO", 221}, {u"CORRIGIR", u"SOLUÇÃO", 340}};

class ModeloLog : public DatasetModel
{
public:
    using DatasetModel::DatasetModel;

    QVariant headerData(int secao, Qt::Orientation orientacao, int papel) const override
    {
        const QVariant nome = DatasetModel::headerData(secao, orientacao, papel);
        for (const Coluna& c : kColunas) {
            if (nome.toString() == QString::fromUtf16(c.campo))
                return QString::fromUtf16(c.titulo);
        }
        return nome;
    }

    // O erro e a solução inteiros (CORRIGIR guarda só o começo da solução) na dica da célula.
    QVariant data(const QModelIndex& indice, int papel) const override
    {
        if (papel != Qt::ToolTipRole || !indice.isValid())
            return DatasetModel::data(indice, papel);
        const Dataset& log = dataset();
        const int coluna = campoDaColuna(indice.column());
        if (coluna < 0)
            return {};
        const QString campo = log.campos()[static_cast<std::size_t>(coluna)].nome;
        const QString completo = campo == u"ERRO"       ? QStringLiteral("ERRO")
                                 : campo == u"CORRIGIR" ? QStringLiteral("SOLUCAO")
                                                        : QString();
        if (completo.isEmpty() || indice.row() >= log.quantidade())
            return {};
        return log.valor(indice.row(), log.indiceCampo(completo)).texto().trimmed();
    }
};

} // namespace

QuadroLog::QuadroLog(LogErros& log, QWidget* parent) : QWidget(parent), m_log(log)
{
    lblLogErros = new QLabel(QStringLiteral("Loq de Erros - Arquivos Exportados"), this);
    lblLogErros->setVisible(false);

    DBGridLog = new QTableView(this);
    DBGridLog->setObjectName(QStringLiteral("DBGridLog"));
    DBGridLog->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGridLog->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGridLog->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab sai da grade para o próximo controle, em vez de andar pelas células.
    DBGridLog->setTabKeyNavigation(false);
    // O erro e a solução quebram a linha e a linha cresce até mostrá-los inteiros.
    DBGridLog->setWordWrap(true);
    DBGridLog->setTextElideMode(Qt::ElideNone);
    DBGridLog->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    DBGridLog->verticalHeader()->setMinimumSectionSize(20);
    DBGridLog->horizontalHeader()->setMinimumSectionSize(16);
    m_modelo = new ModeloLog(m_log.cdsXML_Erros(), this);
    DBGridLog->setModel(m_modelo);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lblLogErros);
    layout->addWidget(DBGridLog);

    ajustaColunas();
    m_log.defineVisao(this);
}

QuadroLog::~QuadroLog()
{
    m_log.defineVisao(nullptr);
}

void QuadroLog::resizeEvent(QResizeEvent* evento)
{
    QWidget::resizeEvent(evento);
    // Recolhido pela divisória, o painel não aparece: a grade fica fora do Tab até ele abrir.
    DBGridLog->setFocusPolicy(height() > 0 && width() > 0 ? Qt::StrongFocus : Qt::NoFocus);
}

void QuadroLog::divide(QSplitter* splitter, int percentualSuperior)
{
    if (!splitter)
        return;
    int total = splitter->orientation() == Qt::Vertical ? splitter->height() : splitter->width();
    if (total <= 0)
        total = 1000;
    const int superior = total * percentualSuperior / 100;
    splitter->setSizes({superior, total - superior});
}

void QuadroLog::abrePainelLog(int percentualStatus)
{
    divide(qobject_cast<QSplitter*>(parentWidget()), percentualStatus);
}

void QuadroLog::logAlterado()
{
    m_modelo->recarrega();
    ajustaColunas();
}

void QuadroLog::ajustaColunas()
{
    QHeaderView* cabecalho = DBGridLog->horizontalHeader();
    auto coluna = [this](const QString& campo) {
        const int indice = m_log.cdsXML_Erros().indiceCampo(campo);
        for (int c = 0; c < m_modelo->columnCount(); ++c) {
            if (m_modelo->campoDaColuna(c) == indice)
                return c;
        }
        return -1;
    };
    DBGridLog->setColumnHidden(coluna(QStringLiteral("SOLUCAO")), true);
    for (int posicao = 0; posicao < static_cast<int>(std::size(kColunas)); ++posicao) {
        const int logica = coluna(QString::fromUtf16(kColunas[posicao].campo));
        cabecalho->moveSection(cabecalho->visualIndex(logica), posicao);
        // Nenhum título cortado ("SEQ" não cabe nos 23 pixels da largura de projeto).
        DBGridLog->setColumnWidth(logica, std::max(kColunas[posicao].largura, cabecalho->sectionSizeHint(logica)));
        // O erro e a solução dividem o que sobra da largura da grade.
        const QString campo = QString::fromUtf16(kColunas[posicao].campo);
        cabecalho->setSectionResizeMode(logica, campo == u"ERRO" || campo == u"CORRIGIR" ? QHeaderView::Stretch
                                                                                      : QHeaderView::Interactive);
    }
}
