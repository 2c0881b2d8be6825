/*
 * Dialog that maps each budget unit in m_logica.cdsUnidade, shown as CODLO, NOME, CODAUDESP and
 * CODTCE, to its SAGRES code and a CODTCE picked from SagresUnidade::naturezas. The logic is built
 * on the whole dm object, and ModeloMapeamento presents its dataset in the grid. FormShow loads
 * through m_logica.mostra before the model rereads, and OK saves through m_logica.salva before the
 * rows are refreshed. Errors from edits in the grid reach TrataErro, and Voltar closes with
 * reject.
 */
#include "mapping/ui/TFSagresUnidade.h"

#include "core/BaseDados.h"

#include "core/TrataErros.h"
#include "mapping/ui/ModeloMapeamento.h"
#include "platform/ui/EdicaoPendente.h"
#include "platform/ui/GradeDataset.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>

TFSagresUnidade* FSagresUnidade = nullptr;

TFSagresUnidade::TFSagresUnidade(QWidget* parent)
    : JanelaMapeamento(parent,
                       Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_logica(*dm)
{
    setObjectName(QStringLiteral("FSagresUnidade"));
    setWindowTitle(QStringLiteral("Relacionamento das Unidades Orçamentárias (TOLV - SAGRES)"));
    resize(823, 421);

    auto* titulo =
        faixaTitulo(QStringLiteral("  Relacionamento das Unidades Orçamentárias [Númeração Livre]"));

    DBGrid1 = novaGrade();
    m_modelo = new ModeloMapeamento(m_logica.cdsUnidade, this);
    m_modelo->defineColunas({QStringLiteral("CODLO"), QStringLiteral("NOME"), QStringLiteral("CODAUDESP"),
                             QStringLiteral("CODTCE")});
    // CODLO só se lê: os registros da contabilidade apontam para a unidade por ele.
    m_modelo->defineEditaveis(
        {QStringLiteral("NOME"), QStringLiteral("CODAUDESP"), QStringLiteral("CODTCE")});
    m_modelo->defineCodigo(QStringLiteral("CODAUDESP"));
    // CODTCE takes its values from the list returned by SagresUnidade::naturezas rather than free
    // text.
    m_modelo->defineItens(QStringLiteral("CODTCE"), SagresUnidade::naturezas());
    m_modelo->defineTitulosDestacados({QStringLiteral("CODAUDESP")}, true);
    m_modelo->defineTitulosDestacados({QStringLiteral("CODTCE")});
    m_modelo->defineCoresAlternadas(QColor(218, 218, 197), QColor(249, 249, 247));
    m_modelo->defineRegraCorSelecao(
        [](int, const QString&) { return std::optional<QColor>(QColor(255, 182, 108)); });
    DBGrid1->defineModelo(m_modelo);
    // The last column, CODTCE, fills the remaining width.
    DBGrid1->horizontalHeader()->setStretchLastSection(true);

    btnOK = botaoRodape(QStringLiteral("&OK"), QStringLiteral("btnOK"));
    btncancelar = botaoRodape(QStringLiteral("&Voltar"), QStringLiteral("btncancelar"));
    auto* rodape = new QHBoxLayout;
    rodape->addStretch();
    rodape->addWidget(btnOK);
    rodape->addWidget(btncancelar);

    monta(titulo, DBGrid1, rodape);

    connect(m_modelo, &DatasetModel::erroEdicao, this, [](const QString& m) { TrataErro(m); });
    // The buttons go through the edicao helpers instead of plain clicked connections.
    edicao::aoGravar(btnOK, this, [this] { btnOKClick(); });
    edicao::aoDescartar(btncancelar, this, [this] { reject(); });
}

TFSagresUnidade::~TFSagresUnidade()
{
    // A grade e o modelo saem antes dos dados que mostram: o QDialog ainda repinta ao se esconder.
    delete DBGrid1;
    delete m_modelo;
}

void TFSagresUnidade::FormShow()
{
    // Loading comes first so recarrega reads the new rows.
    m_logica.mostra();
    m_modelo->recarrega();
}

void TFSagresUnidade::btnOKClick()
{
    m_logica.salva();
    // Rows are refreshed after salva so the grid shows the saved values.
    m_modelo->atualizaLinhas();
}
