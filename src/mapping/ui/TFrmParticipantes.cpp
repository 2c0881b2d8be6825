#include "mapping/ui/TFrmParticipantes.h"

#include "core/ui/MostraModalFundo.h"
#include "mapping/ui/TFrmPesqFornecedor.h"
#include "platform/ui/DatasetModel.h"
#include "platform/ui/GradeDataset.h"

#include "core/TrataErros.h"
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>

TFrmParticipantes* FrmParticipantes = nullptr;

TFrmParticipantes::TFrmParticipantes(QWidget* owner)
    : QDialog(owner), edLicitacao(new QLineEdit(this)), edModalidade(new QLineEdit(this)),
      GridPro(new GradeDataset(this)), btnOK(new QPushButton(QStringLiteral("&Salvar"), this)),
      btncancelar(new QPushButton(QStringLiteral("&Voltar"), this))
{
    licitacao::fechaConexao();
    setObjectName(QStringLiteral("FrmParticipantes"));
    setWindowTitle(QStringLiteral("Lista de Participantes"));
    resize(527, 283);
    edLicitacao->setObjectName(QStringLiteral("edLicitacao"));
    edModalidade->setObjectName(QStringLiteral("edModalidade"));
    edLicitacao->setEnabled(false);
    edModalidade->setEnabled(false);
    GridPro->setObjectName(QStringLiteral("GridPro"));
    GridPro->setStyleSheet(QStringLiteral("QTableView { selection-background-color: rgb(247, 222, 156); "
                                          "selection-color: black; }"));
    GridPro->horizontalHeader()->setStretchLastSection(true);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setAutoDefault(false);
    btncancelar->setObjectName(QStringLiteral("btncancelar"));
    btncancelar->setAutoDefault(false);

    auto* cabecalho = new QHBoxLayout;
    cabecalho->addWidget(new QLabel(QStringLiteral("Licitação: ")));
    cabecalho->addWidget(edLicitacao);
    cabecalho->addWidget(new QLabel(QStringLiteral("Modalidade: ")));
    cabecalho->addWidget(edModalidade, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnOK);
    botoes->addWidget(btncancelar);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(cabecalho);
    layout->addWidget(GridPro, 1);
    layout->addLayout(botoes);

    connect(btnOK, &QPushButton::clicked, this, &TFrmParticipantes::btnOKClick);
    connect(btncancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(GridPro, &GradeDataset::teclaPressionada, this, &TFrmParticipantes::GridProKeyDown);
}

TFrmParticipantes::~TFrmParticipantes()
{
    if (FrmParticipantes == this)
        FrmParticipantes = nullptr;
}

void TFrmParticipantes::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    if (evento->spontaneous() || m_logica)
        return;
    if (const QScreen* tela = screen()) {
        QRect r = frameGeometry();
        r.moveCenter(tela->geometry().center());
        move(r.topLeft());
    }
    edLicitacao->setText(NUMERO);
    edModalidade->setText(MODALIDADE);
    m_logica = std::make_unique<ParticipantesLicitacao>(ChaveLicitacao{EMPRESA, NUMERO, MODALIDADE});
    m_logica->abre();
    Dataset& d = m_logica->cdsPAT;
    d.definicao(QStringLiteral("NOME")).rotulo =
        QStringLiteral(" PROPONENTES                        F2 Pesquisa - F8 Excluir");
    d.definicao(QStringLiteral("DOCUMENTO")).rotulo = QStringLiteral(" CPF/CNPJ");
    m_modelo = new DatasetModel(m_logica->cdsPAT, this);
    m_modelo->defineColunas({QStringLiteral("NOME"), QStringLiteral("DOCUMENTO")});
    m_modelo->defineEditaveis({QStringLiteral("NOME"), QStringLiteral("DOCUMENTO")});
    m_modelo->defineCoresAlternadas(QColor(239, 239, 230), QColor(247, 247, 239));
    m_modelo->defineRegraCorSelecao(
        [](int, const QString&) { return std::optional<QColor>(QColor(247, 222, 156)); });
    connect(m_modelo, &DatasetModel::erroEdicao, this, [](const QString& m) { TrataErro(m); });
    GridPro->defineModelo(m_modelo);
    GridPro->setColumnWidth(0, 330);
}

void TFrmParticipantes::GridProKeyDown(int tecla, Qt::KeyboardModifiers)
{
    if (!m_logica)
        return;
    if (tecla == Qt::Key_F2) {
        FrmPesqFornecedor = new TFrmPesqFornecedor(this);
        if (MostraModalFundo(FrmPesqFornecedor) == 1 && FrmPesqFornecedor->temEscolha()) {
            const Dataset& q = FrmPesqFornecedor->logica().Query1;
            m_logica->escolheFornecedor(q.texto(QStringLiteral("NOME")),
                                        q.texto(QStringLiteral("DOCUMENTO")));
            m_modelo->recarrega();
        }
        delete FrmPesqFornecedor;
        FrmPesqFornecedor = nullptr;
    } else if (tecla == Qt::Key_F8) {
        m_logica->excluiAtual();
        m_modelo->recarrega();
    }
}

void TFrmParticipantes::btnOKClick()
{
    if (!m_logica)
        return;
    m_logica->salva();
    m_modelo->recarrega();
}
