#include "mapping/ui/TFrmPropostas.h"

#include "core/TrataErros.h"
#include "platform/ui/DatasetModel.h"
#include "platform/ui/GradeDataset.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>

TFrmPropostas* FrmPropostas = nullptr;

TFrmPropostas::TFrmPropostas(QWidget* owner)
    : QDialog(owner), edLicitacao(new QLineEdit(this)), edModalidade(new QLineEdit(this)),
      GridPro(new GradeDataset(this)), btnOK(new QPushButton(QStringLiteral("&Salvar"), this)),
      btncancelar(new QPushButton(QStringLiteral("&Voltar"), this))
{
    licitacao::fechaConexao();
    setObjectName(QStringLiteral("FrmPropostas"));
    setWindowTitle(QStringLiteral("Cadastro das Propostas"));
    resize(603, 325);
    edLicitacao->setObjectName(QStringLiteral("edLicitacao"));
    edModalidade->setObjectName(QStringLiteral("edModalidade"));
    edLicitacao->setEnabled(false);
    edModalidade->setEnabled(false);
    GridPro->setObjectName(QStringLiteral("GridPro"));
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

    connect(btnOK, &QPushButton::clicked, this, &TFrmPropostas::btnOKClick);
    connect(btncancelar, &QPushButton::clicked, this, &QDialog::reject);
}

TFrmPropostas::~TFrmPropostas()
{
    if (FrmPropostas == this)
        FrmPropostas = nullptr;
}

void TFrmPropostas::showEvent(QShowEvent* evento)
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
    m_logica = std::make_unique<PropostasLicitacao>(ChaveLicitacao{EMPRESA, NUMERO, MODALIDADE});
    try {
        m_logica->mostra();
    } catch (const std::exception& e) {
        TrataErro(QString::fromStdString(e.what()));
    }
    Dataset& d = m_logica->cdsPRO;
    const struct
    {
        const char* campo;
        const char* rotulo;
    } rotulos[] = {
        {"NOME", " PROPONENTE"}, {"DOCUMENTO", " CPF/CNPJ"}, {"VALOR", " VALOR"}, {"SITUACAO", "Situação"}};
    for (const auto& r : rotulos) {
        if (d.indiceCampo(QString::fromLatin1(r.campo)) >= 0)
            d.definicao(QString::fromLatin1(r.campo)).rotulo = QString::fromUtf8(r.rotulo);
    }
    m_modelo = new DatasetModel(d, this);
    m_modelo->defineColunas({QStringLiteral("NOME"), QStringLiteral("DOCUMENTO"), QStringLiteral("VALOR"),
                             QStringLiteral("SITUACAO")});
    // O nome vem do participante e nunca é gravado.
    m_modelo->defineEditaveis(
        {QStringLiteral("DOCUMENTO"), QStringLiteral("VALOR"), QStringLiteral("SITUACAO")});
    m_modelo->defineMoeda(QStringLiteral("VALOR"));
    m_modelo->defineItens(QStringLiteral("SITUACAO"), licitacao::kSituacoes);
    connect(m_modelo, &DatasetModel::erroEdicao, this, [](const QString& m) { TrataErro(m); });
    GridPro->defineModelo(m_modelo);
    GridPro->setColumnWidth(0, 240);
}

void TFrmPropostas::btnOKClick()
{
    if (!m_logica)
        return;
    m_logica->salva();
    m_modelo->recarrega();
}
