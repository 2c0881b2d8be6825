/*
 * Lists the economic categories that commitments use and lets the user link each one to a court
 * subelement. The RelacionamentoCatec logic holds the cdsCATEC dataset and its rules. A
 * ModeloMapeamento shows six of its columns, and only COD_TCE can be edited. Each handler calls
 * into the logic and then refreshes the model: atualizaLinhas after in-place changes, recarrega
 * after loading or after a successful save. The subelement lookup opens a TFListaCATEC modal from
 * inside a callback that the logic calls.
 */
#include "mapping/ui/TFrmRelacionarCATEC.h"

#include "core/BaseDados.h"

#include "core/TrataErros.h"
#include "core/ui/MostraModalFundo.h"
#include "mapping/ui/ModeloMapeamento.h"
#include "mapping/ui/TFListaCATEC.h"
#include "platform/ui/EdicaoPendente.h"
#include "platform/ui/GradeDataset.h"

#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

TFrmRelacionarCATEC* FrmRelacionarCATEC = nullptr;

// m_logica is built in the initializer with the shared connection, so its cdsCATEC exists before
// the model in the body is attached to it.
TFrmRelacionarCATEC::TFrmRelacionarCATEC(QWidget* parent) : JanelaMapeamento(parent), m_logica(dm->Conexao)
{
    setObjectName(QStringLiteral("FrmRelacionarCATEC"));
    setWindowTitle(QStringLiteral("Relacionamento das Categorias Econômicas - SAGRES"));
    resize(963, 494);

    auto* titulo = faixaTitulo(QStringLiteral("   Relação de Categorias Econômicas Utilizadas"));

    DBGrid1 = novaGrade();
    m_modelo = new ModeloMapeamento(m_logica.cdsCATEC, this);
    m_modelo->defineColunas({QStringLiteral("CATEC"), QStringLiteral("ELEMENTO"), QStringLiteral("DESDOBRO"),
                             QStringLiteral("NOME"), QStringLiteral("COD_TCE"),
                             QStringLiteral("NDESDO_TCE")});
    m_modelo->defineEditaveis({QStringLiteral("COD_TCE")});
    m_modelo->defineMascara(QStringLiteral("COD_TCE"), msgcatec::kMascara);
    m_modelo->defineTitulosDestacados({QStringLiteral("COD_TCE"), QStringLiteral("NDESDO_TCE")}, true);
    m_modelo->defineCoresAlternadas(QColor(218, 218, 197), QColor(249, 249, 247));
    // Cell and selection colours come from the logic for each row and column, so the highlighting
    // follows its rules and not the model's.
    m_modelo->defineCores([this](int l, const QString& c) { return m_logica.corCelula(l, c); },
                          [this](int l, const QString& c) { return m_logica.corSelecao(l, c); });
    DBGrid1->defineModelo(m_modelo);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);

    PopupMenu1 = new QMenu(this);
    LimparaCategoriaTCE1 = PopupMenu1->addAction(QStringLiteral("Limpara Categoria TCE"));
    LimparaCategoriaTCE1->setObjectName(QStringLiteral("LimparaCategoriaTCE1"));
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DBGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(DBGrid1->viewport()->mapToGlobal(p)); });

    auto* dica = new QLabel(QStringLiteral("F2 (Duplo Clique)- para Localizar TCE"), this);
    QFont negrito = dica->font();
    negrito.setBold(true);
    dica->setFont(negrito);
    btnOK = botaoRodape(QStringLiteral("&Salvar"), QStringLiteral("btnOK"));
    btncancelar = botaoRodape(QStringLiteral("Cancelar"), QStringLiteral("btncancelar"));
    auto* rodape = new QHBoxLayout;
    rodape->addWidget(dica);
    rodape->addWidget(new QLabel(QStringLiteral("Setas de Direção = Navegação"), this));
    rodape->addStretch();
    rodape->addWidget(btnOK);
    rodape->addWidget(btncancelar);

    monta(titulo, DBGrid1, rodape);

    connect(DBGrid1, &GradeDataset::teclaPressionada, this, [this](int tecla) { DBGrid1KeyDown(tecla); });
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, &TFrmRelacionarCATEC::DBGrid1DblClick);
    connect(m_modelo, &DatasetModel::erroEdicao, this, [](const QString& m) { TrataErro(m); });
    connect(m_modelo, &ModeloMapeamento::campoDigitado, this, [this](const QString& campo) {
        // Only a typed COD_TCE makes the logic react to the new code. The refresh then repaints
        // any rows the logic touched.
        if (campo == u"COD_TCE") {
            m_logica.codigoDigitado();
            m_modelo->atualizaLinhas();
        }
    });
    connect(LimparaCategoriaTCE1, &QAction::triggered, this, &TFrmRelacionarCATEC::LimparaCategoriaTCE1Click);
    edicao::aoGravar(btnOK, this, [this] { btnOKClick(); });
    edicao::aoDescartar(btncancelar, this, [this] { reject(); });
}

TFrmRelacionarCATEC::~TFrmRelacionarCATEC()
{
    // A grade e o modelo saem antes dos dados que mostram: o QDialog ainda repinta ao se esconder.
    delete DBGrid1;
    delete m_modelo;
}

void TFrmRelacionarCATEC::FormShow()
{
    // Load through the logic first, because recarrega rebuilds the model from the dataset as the
    // logic leaves it.
    m_logica.mostra();
    m_modelo->recarrega();
}

void TFrmRelacionarCATEC::DBGrid1KeyDown(int tecla)
{
    // F2 is the keyboard route to the same lookup as a double click.
    if (tecla == Qt::Key_F2)
        DBGrid1DblClick();
}

void TFrmRelacionarCATEC::DBGrid1DblClick()
{
    bool apagada = false;
    // The logic decides whether a lookup is needed and builds the request. This callback only
    // shows the list and returns the chosen SUB and DESCRICAO, or nothing.
    m_logica.escolheSubelemento([this, &apagada](const RelacionamentoCatec::PedidoSubelemento& pedido) {
        auto* lista = new TFListaCATEC(this);
        lista->pNome->setText(msgcatec::kTituloSeletor);
        lista->ELEMENTO = pedido.elemento;
        lista->DESDOBRO = pedido.desdobro;
        lista->lblStatus->setText(pedido.status);
        std::optional<RelacionamentoCatec::Subelemento> escolhido;
        // A false result from AbreModal means the list was destroyed along with this window.
        // apagada carries that fact out of the callback so nothing here is touched afterwards.
        apagada = !AbreModal(lista, [&](int resultado) {
            // A choice is made only when the list was accepted (result 1) and has a current row.
            // Cancelling or an empty list returns nothing.
            if (resultado == 1 && !lista->cdsDados().vazio())
                escolhido =
                    RelacionamentoCatec::Subelemento{lista->cdsDados().texto(QStringLiteral("SUB")),
                                                     lista->cdsDados().texto(QStringLiteral("DESCRICAO"))};
        });
        return escolhido;
    });
    if (apagada)
        return; // a lista saiu com esta janela
    m_modelo->atualizaLinhas();
}

void TFrmRelacionarCATEC::LimparaCategoriaTCE1Click()
{
    // The logic decides which code is cleared. The model then repaints the affected rows.
    m_logica.limpaCodigo();
    m_modelo->atualizaLinhas();
}

void TFrmRelacionarCATEC::btnOKClick()
{
    // After a successful save the whole dataset is reloaded. If the save fails, the rows are only
    // repainted as they stand.
    if (m_logica.salva())
        m_modelo->recarrega();
    else
        m_modelo->atualizaLinhas();
}
