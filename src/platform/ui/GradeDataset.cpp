#include "platform/ui/GradeDataset.h"

#include "platform/app/Mensagem.h"
#include "platform/ui/ConfereDigitacao.h"
#include "platform/ui/ControlesDataset.h"
#include "platform/ui/DatasetModel.h"
#include "platform/ui/EditaDataNula.h"
#include "platform/ui/LarguraColunas.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QScopedValueRollback>

GradeDataset::GradeDataset(QWidget* parent) : QTableView(parent)
{
    setItemDelegate(new DelegateDataset(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // Sem F2 nem duplo clique: os dois são da janela.
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
}

void GradeDataset::defineModelo(DatasetModel* modelo)
{
    m_modelo = modelo;
    setModel(modelo);
    connect(modelo, &QAbstractItemModel::modelReset, this, [this] { sincronizaCursor(); });
    connect(modelo, &DatasetModel::valorRecusado, this, &GradeDataset::voltaAoRecusado);
    LarguraColunas::aplica(this);
}

void GradeDataset::voltaAoRecusado(int linha, int coluna, const QString& texto)
{
    // O foco fica na célula recusada, com o que foi digitado, para corrigir (Esc desiste).
    if (!m_modelo || !isVisible() || linha >= m_modelo->rowCount() || coluna >= m_modelo->columnCount())
        return;
    const QModelIndex celula = m_modelo->index(linha, coluna);
    setCurrentIndex(celula);
    if (!QTableView::edit(celula, QAbstractItemView::AllEditTriggers, nullptr))
        return;
    if (auto* edit = qobject_cast<QLineEdit*>(indexWidget(celula))) {
        edit->setText(texto);
        digitacao::voltaParaCorrigir(edit);
    }
}

void GradeDataset::sincronizaCursor()
{
    if (!m_modelo || m_modelo->rowCount() == 0)
        return;
    const int linha = std::max(0, m_modelo->dataset().registro() - 1);
    const int coluna = currentIndex().isValid() ? currentIndex().column() : 0;
    m_sincronizando = true;
    setCurrentIndex(m_modelo->index(linha, coluna));
    m_sincronizando = false;
}

bool GradeDataset::edit(const QModelIndex& index, EditTrigger trigger, QEvent* evento)
{
    if (trigger == QAbstractItemView::EditKeyPressed || trigger == QAbstractItemView::DoubleClicked)
        return abreLista(index);
    // O Tab que sai de um editor abre o da célula seguinte; o de uma lista não: aberto, as setas mudariam
    // o item em vez de mudar de linha.
    if (m_passandoPeloTab && celulaDeLista(index))
        return false;
    return QTableView::edit(index, trigger, evento);
}

void GradeDataset::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    const QScopedValueRollback tab(m_passandoPeloTab, hint == QAbstractItemDelegate::EditNextItem ||
                                                          hint == QAbstractItemDelegate::EditPreviousItem);
    QTableView::closeEditor(editor, hint);
}

bool GradeDataset::celulaDeLista(const QModelIndex& celula) const
{
    return m_modelo && celula.isValid() && !m_modelo->itens(celula.column()).isEmpty() &&
           (m_modelo->flags(celula) & Qt::ItemIsEditable);
}

bool GradeDataset::abreLista(const QModelIndex& celula)
{
    if (!celulaDeLista(celula))
        return false;
    if (!QTableView::edit(celula, QAbstractItemView::AllEditTriggers, nullptr))
        return false;
    if (auto* lista = qobject_cast<QComboBox*>(indexWidget(celula)))
        lista->showPopup();
    return true;
}

void GradeDataset::keyPressEvent(QKeyEvent* evento)
{
    // A tecla pode abrir uma janela modal (a lista do F2) e, nela, a janela desta grade pode sair.
    const QPointer<GradeDataset> viva(this);
    emit teclaPressionada(evento->key(), evento->modifiers());
    if (!viva)
        return;
    if (evento->key() == Qt::Key_F2 ||
        (evento->key() == Qt::Key_Down && (evento->modifiers() & Qt::AltModifier))) {
        abreLista(currentIndex());
        return;
    }
    if (m_modelo) {
        const int linha = currentIndex().row();
        const bool ultima = linha == m_modelo->rowCount() - 1;
        if (evento->key() == Qt::Key_Insert || (evento->key() == Qt::Key_Down && ultima && linha >= 0)) {
            if (m_modelo->acrescentaLinha())
                return;
            if (evento->key() == Qt::Key_Insert)
                return;
        }
        if (evento->key() == Qt::Key_Delete && (evento->modifiers() & Qt::ControlModifier)) {
            if (linha >= 0 && !m_modelo->dataset().exclusaoRecusada() &&
                mensagem::mostra(kTituloExclusao, kPerguntaExclusao, mensagem::Icone::Pergunta,
                                 mensagem::Sim | mensagem::Nao) == mensagem::Sim)
                m_modelo->excluiLinha(linha);
            return;
        }
    }
    QTableView::keyPressEvent(evento);
}

void GradeDataset::currentChanged(const QModelIndex& atual, const QModelIndex& anterior)
{
    QTableView::currentChanged(atual, anterior);
    if (m_sincronizando || !m_modelo)
        return;
    if (atual.isValid() && atual.row() != anterior.row() && !m_modelo->vaiPara(atual.row())) {
        // O registro anterior não pôde ser postado: a grade volta a ele.
        QMetaObject::invokeMethod(this, [this] { sincronizaCursor(); }, Qt::QueuedConnection);
        return;
    }
    emit celulaMudou();
}

// ---------------------------------------------------------------------------------------------

DelegateDataset::DelegateDataset(GradeDataset* grade) : QStyledItemDelegate(grade), m_grade(grade) {}

QWidget* DelegateDataset::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const
{
    const auto* modelo = qobject_cast<const DatasetModel*>(index.model());
    if (!modelo)
        return QStyledItemDelegate::createEditor(parent, option, index);
    const QStringList itens = modelo->itens(index.column());
    if (!itens.isEmpty()) {
        auto* combo = new QComboBox(parent);
        combo->addItems(itens);
        connect(combo, &QComboBox::activated, this, &DelegateDataset::itemEscolhido);
        return combo;
    }
    auto* edit = new QLineEdit(parent);
    edit->setProperty("rotulo", modelo->headerData(index.column(), Qt::Horizontal));
    if (const int tamanho = modelo->tamanho(index.column()); tamanho > 0)
        edit->setMaxLength(tamanho);
    if (const QString mascara = modelo->mascara(index.column()); !mascara.isEmpty())
        edit->setInputMask(mascara);
    else if (modelo->dataset()
                 .campos()[static_cast<std::size_t>(modelo->campoDaColuna(index.column()))]
                 .tipo == TipoCampo::Data)
        edit->setInputMask(EditaDataNula::kMascara);
    if (const int algarismos = modelo->algarismos(index.column()); algarismos > 0)
        digitacao::protegeValor(edit, algarismos);
    digitacao::protegeTexto(edit);
    return edit;
}

void DelegateDataset::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const QString texto = index.data(Qt::EditRole).toString();
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        const auto* modelo = qobject_cast<const DatasetModel*>(index.model());
        int i = combo->findText(texto);
        if (i < 0 && modelo)
            i = itemDoValorGravado(modelo->itens(index.column()), texto, modelo->tamanho(index.column()));
        if (i < 0 && !texto.isEmpty()) { // valor gravado fora da lista: continua visível
            combo->insertItem(0, texto);
            i = 0;
        }
        combo->setCurrentIndex(i);
        return;
    }
    if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
        edit->setText(texto);
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void DelegateDataset::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    QString texto;
    if (auto* combo = qobject_cast<QComboBox*>(editor))
        texto = combo->currentText();
    else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
        texto = edit->inputMask().isEmpty() || edit->hasAcceptableInput() ? edit->text() : edit->displayText();
        if (edit->inputMask() == EditaDataNula::kMascara &&
            digitacao::situacaoData(texto) == digitacao::SituacaoData::Vazia)
            texto.clear(); // só os brancos da máscara: sem data
    } else {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    if (texto != index.data(Qt::EditRole).toString())
        model->setData(index, texto, Qt::EditRole);
}

void DelegateDataset::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (!(option->state & QStyle::State_Selected))
        return;
    const QVariant cor = index.data(DatasetModel::PapelCorSelecao);
    if (cor.isValid()) {
        option->palette.setColor(QPalette::Highlight, cor.value<QColor>());
        option->palette.setColor(QPalette::HighlightedText, Qt::black);
    }
}

void DelegateDataset::itemEscolhido()
{
    if (auto* lista = qobject_cast<QComboBox*>(sender())) {
        emit commitData(lista);
        emit closeEditor(lista, QAbstractItemDelegate::NoHint);
    }
}

namespace {

/// Tecla com que a lista fechada muda de item (Alt+seta para baixo a abre).
bool mudaItemDaLista(const QKeyEvent& tecla)
{
    switch (tecla.key()) {
    case Qt::Key_Down:
        return !(tecla.modifiers() & Qt::AltModifier);
    case Qt::Key_Up:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return false;
    }
}

} // namespace

bool DelegateDataset::eventFilter(QObject* objeto, QEvent* evento)
{
    // A lista fechada não muda de item sem ser aberta: a roda do mouse fica com a grade, e as teclas de
    // navegação fecham o editor (o item escolhido já foi ao registro) e mudam de célula.
    const bool roda = evento->type() == QEvent::Wheel;
    const auto* tecla = evento->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(evento) : nullptr;
    // view() cria a lista na primeira chamada, e a criação passa eventos por este filtro.
    if (auto* lista = qobject_cast<QComboBox*>(objeto);
        lista && (roda || (tecla && mudaItemDaLista(*tecla))) && !lista->view()->isVisible()) {
        if (roda) {
            evento->ignore(); // segue para a grade
            return true;
        }
        emit closeEditor(lista, QAbstractItemDelegate::NoHint);
        QKeyEvent naGrade(QEvent::KeyPress, tecla->key(), tecla->modifiers(), tecla->text(),
                          tecla->isAutoRepeat());
        QCoreApplication::sendEvent(m_grade, &naGrade);
        return true;
    }
    if (tecla) {
        if (tecla->key() == Qt::Key_F2) {
            // F2 com o editor aberto: grava o que foi digitado, fecha o editor e chega à janela.
            if (auto* editor = qobject_cast<QWidget*>(objeto)) {
                emit commitData(editor);
                emit closeEditor(editor, QAbstractItemDelegate::NoHint);
            }
            emit m_grade->teclaPressionada(tecla->key(), tecla->modifiers());
            return true;
        }
        // Uma data incompleta ou um valor que o campo do Tribunal não leva não é descartado em silêncio
        // (Tab) nem preso no editor (Enter): vai ao modelo, que o recusa com o aviso e reabre a célula.
        auto* edit = qobject_cast<QLineEdit*>(objeto);
        const bool saida = tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter ||
                           tecla->key() == Qt::Key_Tab || tecla->key() == Qt::Key_Backtab;
        const bool aCorrigir = edit && !edit->hasAcceptableInput() &&
                               (edit->inputMask() == EditaDataNula::kMascara ||
                                edit->property(digitacao::kAlgarismosValor).toInt() > 0);
        if (saida && aCorrigir) {
            emit commitData(edit);
            emit closeEditor(edit, QAbstractItemDelegate::NoHint);
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(objeto, evento);
}
