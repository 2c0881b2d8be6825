#pragma once

#include <QStyledItemDelegate>
#include <QTableView>

class DatasetModel;

inline const QString kTituloExclusao = QStringLiteral("Confirmação");
inline const QString kPerguntaExclusao = QStringLiteral("Excluir registro?");

/// Grade editável sobre um DatasetModel. F2 (a tecla de edição do Qt) e o duplo clique vão à janela
/// (teclaPressionada, doubleClicked); numa célula editável de lista fixa também abrem a lista, como
/// Alt+seta para baixo, nas outras não abrem o editor da célula. O item escolhido na lista aberta vai ao
/// registro e fecha o editor; com a lista fechada, as setas, Page Up/Down, Home e End mudam de célula e
/// nunca de item, e o Tab passa pela célula de lista sem abri-la. A linha atual acompanha o cursor do
/// dataset e cada troca de célula sai em celulaMudou. Insert e a seta para baixo na última linha criam
/// um registro, Ctrl+Delete exclui o atual depois de um Sim à pergunta, quando o dataset aceita. As
/// larguras das colunas seguem LarguraColunas. O texto que o modelo recusa volta à célula selecionado.
class GradeDataset : public QTableView
{
    Q_OBJECT
public:
    explicit GradeDataset(QWidget* parent = nullptr);

    using QTableView::edit;
    void defineModelo(DatasetModel* modelo);
    DatasetModel* modelo() const { return m_modelo; }
    /// Seleciona a linha do registro atual do dataset (depois de mudar o cursor por código).
    void sincronizaCursor();

signals:
    /// Tecla pressionada na grade ou no editor de uma célula (o KeyDown da janela).
    void teclaPressionada(int tecla, Qt::KeyboardModifiers modificadores);
    /// A célula atual mudou (o CellChanged da janela).
    void celulaMudou();

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void currentChanged(const QModelIndex& atual, const QModelIndex& anterior) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* evento) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    /// Célula editável de lista fixa.
    bool celulaDeLista(const QModelIndex& celula) const;
    /// Abre o editor de uma célula de lista fixa com a lista aberta; falso nas outras células.
    bool abreLista(const QModelIndex& celula);
    /// Reabre a célula cujo texto o modelo recusou, com esse texto.
    void voltaAoRecusado(int linha, int coluna, const QString& texto);

    DatasetModel* m_modelo = nullptr;
    bool m_sincronizando = false;
    bool m_passandoPeloTab = false;
};

/// Editor das células: texto limitado ao tamanho do campo e com a máscara pedida (a da edição de data
/// numa célula de data), guardado como os controles de dados (digitacao::protegeTexto), ou a lista fixa
/// de itens (com o valor gravado, quando está fora dela), cujo item escolhido vai logo ao registro; a cor
/// de seleção que o modelo der.
class DelegateDataset : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit DelegateDataset(GradeDataset* grade);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private slots:
    void itemEscolhido();

private:
    GradeDataset* m_grade;
};
