/*
 * A dialog with three matching panels: one for an action, one for a budget unit and one for a
 * programme. Each panel has a code field, a lookup button, a reference combo and an Executar
 * button. montaQuadro builds one panel, and the constructor copies its widgets into the named
 * members. On a show the program starts, FormShow refills all three combos with the references for
 * the fiscal year. Executar runs AcertoReferencia with that panel's kind, reference and code,
 * shows the result message and moves focus to the field that is missing. A lookup opens a
 * TfrmCosulta and copies the chosen value into the code field.
 */
#include "mapping/ui/TfrmAcerto.h"

#include "platform/app/Mensagem.h"
#include "core/BaseDados.h"
#include "core/ui/EstiloPesquisa.h"
#include "core/ui/FuncoesJanela.h"
#include "core/ui/MostraModalFundo.h"
#include "mapping/ui/TfrmCosulta.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

TfrmAcerto* frmAcerto = nullptr;

namespace {

// The same caption appears in every panel, above the reference combo.
const QString kReferencia = QStringLiteral("Selecione a Referência que Deseja Importar no SAGRES");

// Holds the widgets of one panel. All of them are children of grupo, so the group box owns them.
struct Quadro
{
    QGroupBox* grupo;
    QLineEdit* edit;
    QToolButton* consulta;
    QComboBox* combo;
    QPushButton* executar;
};

Quadro montaQuadro(QWidget* pai, const QString& titulo, const QString& rotulo, const QString& edit,
                   const QString& consulta, const QString& combo, const QString& executar)
{
    // The widget pointers start null and are filled in below, once grupo exists to be their
    // parent.
    Quadro q{new QGroupBox(titulo, pai), nullptr, nullptr, nullptr, nullptr};
    q.edit = new QLineEdit(q.grupo);
    q.edit->setObjectName(edit);
    q.consulta = new QToolButton(q.grupo);
    q.consulta->setObjectName(consulta);
    q.consulta->setText(QStringLiteral("..."));
    q.combo = new QComboBox(q.grupo);
    q.combo->setObjectName(combo);
    // The combo is editable so a reference can be typed. NoInsert keeps typed text out of the item
    // list, and executa reads it through currentText.
    q.combo->setEditable(true);
    q.combo->setInsertPolicy(QComboBox::NoInsert);
    q.executar = new QPushButton(QStringLiteral("Executar"), q.grupo);
    q.executar->setObjectName(executar);
    // With autoDefault off, pressing Enter in the code field does not fire Executar.
    q.executar->setAutoDefault(false);

    auto* grade = new QGridLayout(q.grupo);
    grade->setContentsMargins(8, 4, 8, 6);
    grade->setVerticalSpacing(3);
    grade->addWidget(new QLabel(rotulo, q.grupo), 0, 0);
    grade->addWidget(q.edit, 0, 1);
    grade->addWidget(q.consulta, 0, 2);
    // The caption spans all four columns of row 1. Column 1 stretches so the code field and combo
    // take the spare width.
    grade->addWidget(new QLabel(kReferencia, q.grupo), 1, 0, 1, 4);
    grade->addWidget(q.combo, 2, 0, 1, 2);
    grade->addWidget(q.executar, 2, 3);
    grade->setColumnStretch(1, 1);
    return q;
}

} // namespace

TfrmAcerto::TfrmAcerto(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAcerto"));
    setWindowTitle(QStringLiteral("Acerta Informações Gerais para Importação"));
    resize(513, 433);

    pTitulo = new QLabel(QStringLiteral("  Acerta Informações Gerais para Importação"), this);
    pTitulo->setObjectName(QStringLiteral("pTitulo"));
    pTitulo->setStyleSheet(QStringLiteral(
        "background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #005f5f, stop:1 #33a3a3);"
        " color: white; font-weight: bold; padding: 6px;"));

    // Member names do not follow panel order. The action panel is Edit2/cboAno2, the unit panel is
    // Edit3/cboAno3 and the programme panel is Edit1/cboAno. The slots below depend on this
    // mapping.
    const Quadro acao = montaQuadro(this, QStringLiteral(" Acerto de Cadastro de Ação (Orçamento)"),
                                    QStringLiteral("Informe a Ação:"), QStringLiteral("Edit2"),
                                    QStringLiteral("btnconsulta2"), QStringLiteral("cboAno2"),
                                    QStringLiteral("btnExecutar2"));
    const Quadro unidade = montaQuadro(this, QStringLiteral(" Acerto de Cadastro de Unidades Orçamentárias (Orçamento)"),
                                       QStringLiteral("Informe a Unidade:"), QStringLiteral("Edit3"),
                                       QStringLiteral("btnconsulta3"), QStringLiteral("cboAno3"),
                                       QStringLiteral("btnExecutar3"));
    const Quadro programa = montaQuadro(this, QStringLiteral(" Acerto de Cadastro de Programas (Orçamento) "),
                                        QStringLiteral("Informe o Programa:"), QStringLiteral("Edit1"),
                                        QStringLiteral("btnconsulta"), QStringLiteral("cboAno"),
                                        QStringLiteral("btnExecutar"));
    gbAcao = acao.grupo;
    Edit2 = acao.edit;
    btnconsulta2 = acao.consulta;
    cboAno2 = acao.combo;
    btnExecutar2 = acao.executar;
    gbUnidade = unidade.grupo;
    Edit3 = unidade.edit;
    btnconsulta3 = unidade.consulta;
    cboAno3 = unidade.combo;
    btnExecutar3 = unidade.executar;
    gbPrograma = programa.grupo;
    Edit1 = programa.edit;
    btnconsulta = programa.consulta;
    cboAno = programa.combo;
    btnExecutar = programa.executar;

    spHelp = new QToolButton(this);
    spHelp->setObjectName(QStringLiteral("spHelp"));
    spHelp->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
    spHelp->setToolTip(QStringLiteral("Abrir Arquivo de Ajuda"));
    spHelp->setAutoRaise(true);
    btncancelar = new QPushButton(QStringLiteral("&Voltar"), this);
    btncancelar->setObjectName(QStringLiteral("btncancelar"));
    btncancelar->setAutoDefault(false);
    auto* rodape = new QHBoxLayout;
    rodape->addWidget(spHelp);
    rodape->addStretch();
    rodape->addWidget(btncancelar);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(pTitulo);
    layout->addWidget(gbAcao);
    layout->addWidget(gbUnidade);
    layout->addWidget(gbPrograma);
    layout->addStretch();
    layout->addLayout(rodape);

    // Ordem de tabulação de cima para baixo, quadro a quadro.
    QWidget* ordem[] = {Edit2, btnconsulta2, cboAno2, btnExecutar2, Edit3, btnconsulta3, cboAno3, btnExecutar3,
                        Edit1, btnconsulta, cboAno, btnExecutar, spHelp, btncancelar};
    // The loop starts at 1 so each widget is chained to the one before it: 14 widgets give 13
    // links.
    for (std::size_t i = 1; i < std::size(ordem); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);

    connect(btnExecutar, &QPushButton::clicked, this, &TfrmAcerto::btnExecutarClick);
    connect(btnExecutar2, &QPushButton::clicked, this, &TfrmAcerto::btnExecutar2Click);
    connect(btnExecutar3, &QPushButton::clicked, this, &TfrmAcerto::btnExecutar3Click);
    connect(btnconsulta, &QToolButton::clicked, this, &TfrmAcerto::btnconsultaClick);
    connect(btnconsulta2, &QToolButton::clicked, this, &TfrmAcerto::btnconsulta2Click);
    connect(btnconsulta3, &QToolButton::clicked, this, &TfrmAcerto::btnconsulta3Click);
    connect(spHelp, &QToolButton::clicked, this, &TfrmAcerto::spHelpClick);
    connect(btncancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmAcerto::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    // Shows the system starts, such as restoring a minimized window, are skipped. Centring and
    // refilling happen only when the program shows the dialog.
    if (evento->spontaneous())
        return;
    estilopesquisa::centraNaTela(this);
    FormShow();
}

void TfrmAcerto::FormShow()
{
    // One list of references for the fiscal year fills all three combos.
    const QStringList meses = AcertoReferencia::referencias(AcertoReferencia::anoFiscal(*dm));
    for (QComboBox* combo : {cboAno, cboAno2, cboAno3}) {
        combo->clear();
        combo->addItems(meses);
        // No reference is preselected and the edit text is cleared, so the user has to pick or
        // type one.
        combo->setCurrentIndex(-1);
        combo->setEditText(QString());
    }
}

void TfrmAcerto::btnExecutarClick()
{
    executa(AcertoReferencia::Quadro::Programa, Edit1, cboAno);
}

void TfrmAcerto::btnExecutar2Click()
{
    executa(AcertoReferencia::Quadro::Acao, Edit2, cboAno2);
}

void TfrmAcerto::btnExecutar3Click()
{
    executa(AcertoReferencia::Quadro::Unidade, Edit3, cboAno3);
}

void TfrmAcerto::btnconsultaClick()
{
    consulta(AcertoReferencia::Quadro::Programa, Edit1);
}

void TfrmAcerto::btnconsulta2Click()
{
    consulta(AcertoReferencia::Quadro::Acao, Edit2);
}

void TfrmAcerto::btnconsulta3Click()
{
    consulta(AcertoReferencia::Quadro::Unidade, Edit3);
}

void TfrmAcerto::spHelpClick()
{
    AbreAjuda(QStringLiteral("::/IDH_Topic1800.htm"));
}

void TfrmAcerto::executa(AcertoReferencia::Quadro quadro, QLineEdit* codigo, QComboBox* referencia)
{
    AcertoReferencia acerto(dm->Conexao);
    // The request carries the panel kind, the combo text (chosen or typed) and the code exactly as
    // typed.
    const AcertoReferencia::Resultado r = acerto.executa({quadro, referencia->currentText(), codigo->text()});
    mensagem::mostra(msgacerto::kTitulo, AcertoReferencia::mensagem(quadro, r), mensagem::Icone::Informacao);
    // Focus goes to the field that the result names as missing. Any other result leaves focus
    // where it is.
    if (r == AcertoReferencia::Resultado::SemReferencia)
        referencia->setFocus();
    else if (r == AcertoReferencia::Resultado::SemCodigo)
        codigo->setFocus();
}

void TfrmAcerto::consulta(AcertoReferencia::Quadro quadro, QLineEdit* codigo)
{
    const AcertoReferencia::Consulta c = AcertoReferencia::consulta(quadro);
    // The global points to the lookup only while it is open. The callback reads the result through
    // that global, so the global is cleared only after AbreModal returns.
    frmCosulta = new TfrmCosulta(this);
    frmCosulta->filtro = c.filtro;
    frmCosulta->campo = c.campo;
    AbreModal(frmCosulta, [&c, codigo](int resultado) {
        // On accept, the value is read from the column that the query description gives for this
        // panel.
        if (resultado == 1)
            codigo->setText(frmCosulta->cdsConsulta().texto(c.coluna));
        // Focus returns to the code field whether or not a value was chosen.
        codigo->setFocus();
    });
    frmCosulta = nullptr;
}
