/*
 * Dialog that lists each entity of m_logica.cdsEntidade in a grid with its EMPRESA, NOME and
 * CODAUDESP columns, where only CODAUDESP can be typed into. m_logica owns the data, and
 * ModeloMapeamento exposes it to the GradeDataset grid. FormShow loads through m_logica.mostra and
 * then makes the model reread, and OK saves through m_logica.salva and then refreshes the rows.
 * Edit errors raised by the model go to TrataErro, and the help button opens a fixed help topic.
 */
#include "mapping/ui/TFSagreEntidade.h"

#include "core/BaseDados.h"

#include "core/TrataErros.h"
#include "core/ui/FuncoesJanela.h"
#include "mapping/ui/ModeloMapeamento.h"
#include "platform/ui/EdicaoPendente.h"
#include "platform/ui/GradeDataset.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QToolButton>

TFSagreEntidade* FSagreEntidade = nullptr;

TFSagreEntidade::TFSagreEntidade(QWidget* parent)
    : JanelaMapeamento(parent,
                       Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_logica(dm->Conexao)
{
    setObjectName(QStringLiteral("FSagreEntidade"));
    setWindowTitle(QStringLiteral("Relacionamento das Entidades Contábeis (TOLV - SAGRES)"));
    resize(617, 318);

    auto* titulo =
        faixaTitulo(QStringLiteral("  Relacionamento do Códigos da Entidade com os Códigos SAGRES"));

    DBGrid1 = novaGrade();
    m_modelo = new ModeloMapeamento(m_logica.cdsEntidade, this);
    m_modelo->defineColunas({QStringLiteral("EMPRESA"), QStringLiteral("NOME"), QStringLiteral("CODAUDESP")});
    m_modelo->defineEditaveis({QStringLiteral("CODAUDESP")});
    m_modelo->defineCodigo(QStringLiteral("CODAUDESP"));
    m_modelo->defineTitulosDestacados({QStringLiteral("CODAUDESP")});
    m_modelo->defineCoresAlternadas(QColor(239, 239, 230), QColor(247, 247, 239));
    // The rule ignores the row and column it receives, so every selected cell gets the same
    // highlight.
    m_modelo->defineRegraCorSelecao(
        [](int, const QString&) { return std::optional<QColor>(QColor(247, 222, 156)); });
    DBGrid1->defineModelo(m_modelo);
    // The last column, CODAUDESP, stretches to fill the grid's width.
    DBGrid1->horizontalHeader()->setStretchLastSection(true);

    spHelp = botaoAjuda();
    btnOK = botaoRodape(QStringLiteral("&OK"), QStringLiteral("btnOK"));
    btncancelar = botaoRodape(QStringLiteral("&Voltar"), QStringLiteral("btncancelar"));
    auto* rodape = new QHBoxLayout;
    rodape->addWidget(spHelp);
    rodape->addStretch();
    rodape->addWidget(btnOK);
    rodape->addWidget(btncancelar);

    monta(titulo, DBGrid1, rodape);

    connect(m_modelo, &DatasetModel::erroEdicao, this, [](const QString& m) { TrataErro(m); });
    // OK and Voltar go through edicao::aoGravar and edicao::aoDescartar rather than plain clicked
    // connections, ending in btnOKClick and reject.
    edicao::aoGravar(btnOK, this, [this] { btnOKClick(); });
    edicao::aoDescartar(btncancelar, this, [this] { reject(); });
    connect(spHelp, &QToolButton::clicked, this, &TFSagreEntidade::spHelpClick);
}

TFSagreEntidade::~TFSagreEntidade()
{
    // A grade e o modelo saem antes dos dados que mostram: o QDialog ainda repinta ao se esconder.
    delete DBGrid1;
    delete m_modelo;
}

void TFSagreEntidade::FormShow()
{
    // m_logica.mostra runs first so that recarrega reads the freshly loaded rows.
    m_logica.mostra();
    m_modelo->recarrega();
}

void TFSagreEntidade::btnOKClick()
{
    m_logica.salva();
    // atualizaLinhas runs after salva so the grid reflects what was saved.
    m_modelo->atualizaLinhas();
}

void TFSagreEntidade::spHelpClick()
{
    AbreAjuda(QStringLiteral("::/IDH_Topic200.htm"));
}
