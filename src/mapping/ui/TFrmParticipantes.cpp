/*
 * Implements the participants sub-window. abre builds a ParticipantesLicitacao for the given
 * tender key on the shared connection, labels its NOME and DOCUMENTO columns, and wraps cdsPAT in
 * an editable model with alternating colours that is shown in GridPro. Grid key presses arrive at
 * GridProKeyDown: F2 opens the supplier search and copies the chosen supplier into the current
 * row, and F8 deletes the row. salva passes saving to the logic.
 */
#include "mapping/ui/TFrmParticipantes.h"

#include "core/BaseDados.h"

#include "core/ui/MostraModalFundo.h"
#include "mapping/ui/TFrmPesqFornecedor.h"
#include "platform/ui/DatasetModel.h"
#include "platform/ui/GradeDataset.h"

#include <QPushButton>

TFrmParticipantes* FrmParticipantes = nullptr;

TFrmParticipantes::TFrmParticipantes(QWidget* owner)
    : JanelaLinhasLicitacao(owner, QStringLiteral("FrmParticipantes"), QStringLiteral("Lista de Participantes"),
                            QSize(527, 283))
{
    GridPro->setStyleSheet(QStringLiteral("QTableView { selection-background-color: rgb(247, 222, 156); "
                                          "selection-color: black; }"));
    connect(GridPro, &GradeDataset::teclaPressionada, this, &TFrmParticipantes::GridProKeyDown);
}

TFrmParticipantes::~TFrmParticipantes()
{
    // Clears the global only when it still points at this instance, so destroying an older window
    // does not erase a newer one's pointer.
    if (FrmParticipantes == this)
        FrmParticipantes = nullptr;
}

DatasetModel* TFrmParticipantes::abre(const ChaveLicitacao& chave)
{
    // Each call replaces the previous logic object with a fresh one for the key, and opens it
    // before its dataset definitions are touched.
    m_logica = std::make_unique<ParticipantesLicitacao>(dm->Conexao, chave);
    m_logica->abre();
    Dataset& d = m_logica->cdsPAT;
    // The header label carries the F2 and F8 hints because those keys are handled here, not by
    // buttons.
    d.definicao(QStringLiteral("NOME")).rotulo =
        QStringLiteral(" PROPONENTES                        F2 Pesquisa - F8 Excluir");
    d.definicao(QStringLiteral("DOCUMENTO")).rotulo = QStringLiteral(" CPF/CNPJ");
    auto* modelo = new DatasetModel(m_logica->cdsPAT, this);
    modelo->defineColunas({QStringLiteral("NOME"), QStringLiteral("DOCUMENTO")});
    modelo->defineEditaveis({QStringLiteral("NOME"), QStringLiteral("DOCUMENTO")});
    modelo->defineCoresAlternadas(QColor(239, 239, 230), QColor(247, 247, 239));
    modelo->defineRegraCorSelecao(
        [](int, const QString&) { return std::optional<QColor>(QColor(247, 222, 156)); });
    GridPro->defineModelo(modelo);
    return modelo;
}

void TFrmParticipantes::GridProKeyDown(int tecla, Qt::KeyboardModifiers)
{
    // Until abre has produced a model there is nothing to edit, so keys are ignored.
    if (!m_modelo)
        return;
    if (tecla == Qt::Key_F2) {
        FrmPesqFornecedor = new TFrmPesqFornecedor(this);
        // Only result 1 with a non-empty query counts as a choice. The search dialog's current
        // Query1 record provides the name and document copied into the current participant row.
        AbreModal(FrmPesqFornecedor, [this](int resultado) {
            if (resultado != 1 || !FrmPesqFornecedor->temEscolha())
                return;
            const Dataset& q = FrmPesqFornecedor->logica().Query1;
            m_logica->escolheFornecedor(q.texto(QStringLiteral("NOME")),
                                        q.texto(QStringLiteral("DOCUMENTO")));
            m_modelo->recarrega();
        });
        FrmPesqFornecedor = nullptr;
    } else if (tecla == Qt::Key_F8) {
        // After the deletion the model is reloaded so the grid drops the removed row.
        m_logica->excluiAtual();
        m_modelo->recarrega();
    }
}

void TFrmParticipantes::salva()
{
    m_logica->salva();
}
