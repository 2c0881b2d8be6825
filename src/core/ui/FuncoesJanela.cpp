/*
 * Sorts dataset grids, switches a window's controls between view and edit mode, and opens the help
 * file. defineModo walks every child widget, skips internal parts of composite controls and those
 * marked foraDoModo, and hands each one to a helper chosen by its type. Bound combo boxes stay
 * enabled but are locked by one application-wide event filter that reads their somenteLeitura
 * property.
 */
#include "core/ui/FuncoesJanela.h"

#include "core/Funcoes.h"
#include "core/ui/TFrmPrincipalPB2013.h"
#include "platform/app/Mensagem.h"
#include "platform/app/PastaPrograma.h"
#include "platform/files/CaminhoLocal.h"
#include "platform/ui/DatasetModel.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>
#include <QUrl>

void OrdenaGrid(QTableView* Grade, int Coluna)
{
    // qobject_cast yields null for any other model, so a grid over a plain model is left
    // untouched.
    auto* modelo = Grade ? qobject_cast<DatasetModel*>(Grade->model()) : nullptr;
    if (!modelo || !modelo->aberto())
        return;
    Dataset& dados = modelo->dataset();
    // A negative field index means the column shows no dataset field.
    const int campo = modelo->campoDaColuna(Coluna);
    if (campo < 0)
        return;
    const QString F = dados.campos()[static_cast<std::size_t>(campo)].nome;
    // Descending only when this field is already the sort key in ascending order; clicking NOME
    // three times gives ascending, then descending, then ascending again.
    const bool decrescente =
        dados.campoOrdem().compare(F, Qt::CaseInsensitive) == 0 && !dados.ordemDescendente();
    dados.ordena(F, decrescente);
    // Reloaded after sorting so the view shows the new order before row 0 is selected.
    modelo->recarrega();
    if (modelo->rowCount() > 0)
        Grade->setCurrentIndex(modelo->index(0, Coluna));
}

namespace {

const QColor kCinza(232, 232, 232);

// Lista ligada a um campo em modo de consulta: mostra o valor, mas não deixa trocá-lo. As teclas que não
// mudam o valor (Tab, Esc, Enter) seguem para a janela.
class BloqueiaLista : public QObject
{
public:
    using QObject::QObject;
    static BloqueiaLista* instancia()
    {
        // One filter for the whole application, parented to qApp so it lives as long as the
        // application; every bound combo installs this same instance.
        static auto* filtro = new BloqueiaLista(qApp);
        return filtro;
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        // The filter stays installed when a combo returns to edit mode, so this property check is
        // what lets events through again.
        if (!objeto->property("somenteLeitura").toBool())
            return false;
        switch (evento->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            return true;
        case QEvent::KeyPress:
            switch (static_cast<QKeyEvent*>(evento)->key()) {
            case Qt::Key_Tab:
            case Qt::Key_Backtab:
            case Qt::Key_Escape:
            case Qt::Key_Return:
            case Qt::Key_Enter:
                return false;
            // Any other key, including arrows and letters that would change the selection, is
            // swallowed.
            default:
                return true;
            }
        default:
            return false;
        }
    }
};

void pinta(QWidget* w, bool edicao)
{
    QPalette p = w->palette();
    // Edit mode restores the application's default base colour; view mode uses the fixed grey.
    p.setColor(QPalette::Base, edicao ? QApplication::palette(w).color(QPalette::Base) : kCinza);
    // Uma lista sem edição de texto é desenhada com a cor de botão; bloqueada, o texto fica apagado como o
    // dos outros controles bloqueados (que estão desabilitados), embora ela continue habilitada.
    if (qobject_cast<QComboBox*>(w)) {
        const QPalette padrao = QApplication::palette(w);
        p.setColor(QPalette::Button, edicao ? padrao.color(QPalette::Button) : kCinza);
        for (const QPalette::ColorGroup grupo : {QPalette::Active, QPalette::Inactive}) {
            for (const QPalette::ColorRole papel : {QPalette::ButtonText, QPalette::Text})
                p.setColor(grupo, papel, padrao.color(edicao ? grupo : QPalette::Disabled, papel));
        }
    }
    w->setPalette(p);
}

bool ligado(const QWidget* w)
{
    // Bound means the dynamic property campo holds a non-empty string; a widget without it counts
    // as unbound.
    return !w->property("campo").toString().isEmpty();
}

// Partes internas de outros controles (a linha de edição de uma lista, os botões de uma aba, o editor
// de uma célula de grade...): pertencem ao controle, não à janela.
bool parteInterna(const QWidget* w, const QWidget* Form)
{
    const QWidget* pai = w->parentWidget();
    // Widgets whose names begin with qt_, and children of combos, spin boxes, line edits and tab
    // bars, are treated as internal.
    if (w->objectName().startsWith(u"qt_") ||
        (pai && (qobject_cast<const QComboBox*>(pai) || qobject_cast<const QAbstractSpinBox*>(pai) ||
                 qobject_cast<const QLineEdit*>(pai) || qobject_cast<const QTabBar*>(pai))))
        return true;
    // Any item view between the widget and the window, such as the grid around a cell editor,
    // makes the widget internal too.
    for (; pai && pai != Form; pai = pai->parentWidget()) {
        if (qobject_cast<const QAbstractItemView*>(pai))
            return true;
    }
    return false;
}

void defineTexto(QWidget* w, bool edicao, bool esvazia)
{
    w->setEnabled(edicao);
    pinta(w, edicao);
    if (!esvazia)
        return;
    if (auto* linha = qobject_cast<QLineEdit*>(w))
        linha->clear();
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(w))
        memo->clear();
    else if (auto* texto = qobject_cast<QTextEdit*>(w))
        texto->clear();
}

void defineLista(QComboBox* lista, bool edicao)
{
    if (ligado(lista)) {
        lista->setEnabled(true);
        // Como os outros controles bloqueados, a lista de consulta não recebe o foco.
        const char* const kFoco = "_focoForaDaConsulta";
        // The original focus policy is saved only on the first switch, so later switches back to
        // edit mode restore it instead of NoFocus.
        if (!lista->property(kFoco).isValid())
            lista->setProperty(kFoco, static_cast<int>(lista->focusPolicy()));
        lista->setFocusPolicy(edicao ? static_cast<Qt::FocusPolicy>(lista->property(kFoco).toInt())
                                     : Qt::NoFocus);
        lista->setProperty("somenteLeitura", !edicao);
        // Installed on every switch; in edit mode the filter passes everything because
        // somenteLeitura is false.
        lista->installEventFilter(BloqueiaLista::instancia());
        if (lista->lineEdit())
            lista->lineEdit()->setReadOnly(!edicao);
        pinta(lista, edicao);
    } else if (lista->property("tag").toInt() != 99) {
        lista->setEnabled(edicao);
        pinta(lista, edicao);
    }
}

void defineBotao(QPushButton* botao, bool edicao)
{
    const bool simples = botao->property("botaoSimples").toBool();
    const QString nome = botao->objectName();
    // With botaoSimples the names must match exactly; otherwise both sides are compared after
    // MaiusculasAZ.
    const bool confirmaOuCancela =
        simples ? (nome == u"btnOK" || nome == u"btncancelar")
                : (MaiusculasAZ(nome) == u"BTNOK" || MaiusculasAZ(nome) == u"BTNCANCELAR");
    // OK and Cancel are usable only while editing, and every other push button only while viewing.
    botao->setEnabled(confirmaOuCancela ? edicao : !edicao);
}

void defineModo(QWidget* Form, bool edicao)
{
    if (!Form)
        return;
    // findChildren searches recursively, so nested controls and internal parts are all visited and
    // then filtered below.
    const QList<QWidget*> controles = Form->findChildren<QWidget*>();
    for (QWidget* w : controles) {
        // Children that belong to a separate top-level window, such as an open dialog, are
        // skipped.
        if (w->window() != Form->window() || parteInterna(w, Form) || w->property("foraDoModo").toBool())
            continue;
        if (auto* numero = qobject_cast<QAbstractSpinBox*>(w)) {
            // Unbound spin boxes keep their state in both modes.
            if (ligado(numero)) {
                numero->setEnabled(edicao);
                numero->setReadOnly(!edicao);
                pinta(numero, edicao);
            }
        } else if (auto* lista = qobject_cast<QComboBox*>(w)) {
            defineLista(lista, edicao);
        } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QToolButton*>(w)) {
            w->setEnabled(edicao);
        } else if (qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
                   qobject_cast<QTextEdit*>(w)) {
            // Unbound text fields are emptied on every switch, while bound ones keep their text.
            defineTexto(w, edicao, !ligado(w));
        } else if (auto* botao = qobject_cast<QPushButton*>(w)) {
            defineBotao(botao, edicao);
        }
    }
    // Numa janela filha, em edição o usuário não sai pela janela principal.
    if (!Form->isWindow() && FrmPrincipalPB2013)
        FrmPrincipalPB2013->habilitaNavegacao(!edicao);
}

} // namespace

void DesabilitaEdicao(QWidget* Form)
{
    defineModo(Form, false);
}

void HabilitaEdicao(QWidget* Form)
{
    defineModo(Form, true);
}

void AbreAjuda(const QString& Topico)
{
    (void)Topico;
    // The help file is looked up in the program folder and opened only if it exists as a regular
    // file.
    const QString arquivo = caminho::local(pasta::programa() + QStringLiteral("TOLV9.chm"));
    if (QFileInfo(arquivo).isFile())
        QDesktopServices::openUrl(QUrl::fromLocalFile(arquivo));
    else
        mensagem::mostra(msgajuda::kTitulo, msgajuda::kAusente, mensagem::Icone::Aviso);
}
