#pragma once

#include "mapping/RelacionamentoTabelas.h"
#include "platform/ui/FilhosAntesDosDados.h"

#include <QDialog>

#include <memory>

class ComboEntidade;
class DatasetModel;
class GradeDataset;
class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QTabWidget;
class QToolButton;

/// Janela de relacionamento das tabelas ("Relacionamento das Tabelas"): uma aba visível por uso, os
/// códigos do tribunal das fichas de receita, de dedução e extraorçamentárias.
class TFM9 : public QDialog, public IVisaoRelacionamento
{
    Q_OBJECT
public:
    explicit TFM9(QWidget* parent = nullptr);
    ~TFM9() override;

    /// Abertura pelos itens do menu: título, só a aba do item visível, modal (sobre o fundo, menos a
    /// das deduções) e liberada depois.
    static void abreDoMenu(AbaRelacionamento aba);
    /// Deixa visível só a aba (a de obras, `tConta`, fica sempre escondida).
    void mostraSoAba(AbaRelacionamento aba);

    QLabel* pNome;
    QGroupBox* gbEntidade;
    ComboEntidade* cboEnt;
    QPushButton* BitAplicar;
    QTabWidget* PAGE;
    QWidget* tabOrcamentaria;
    QWidget* tabDeducao;
    QWidget* tReceita;
    QWidget* tDespesa;
    QWidget* tConta;
    GradeDataset* wwDBGrid4;
    GradeDataset* wwDBGrid5;
    GradeDataset* wwDBGrid1;
    GradeDataset* wwDBGrid2;
    QPushButton* BitMarcar;
    QPushButton* BitDesmar;
    QPushButton* BitMarcarDED;
    QPushButton* BitDesmarDED;
    QPushButton* BitMarcarREC;
    QPushButton* BitDesmarREC;
    QPushButton* BitMarcarDESP;
    QPushButton* BitDesmarDESP;
    QPushButton* BitClassificar;
    QLabel* lblCorrigido;
    QLabel* lblTituloORC;
    QLabel* lblTituloDED;
    QLabel* lblTituloREC;
    QLabel* lblTituloDESP;
    QMenu* PopupMenu1;
    QAction* MarcarTodososItens1;
    QAction* DesmarcarTodososItens1;
    QToolButton* SpeedButton2;
    QPushButton* btnOK;
    QPushButton* btncancelar;

    /// A lógica da aba visível (existe depois de mostrada a janela).
    RelacionamentoTabelas* logica() const { return m_logica.get(); }
    GradeDataset* gradeDaAba() const;

    // IVisaoRelacionamento
    void defineTitulo(const QString& titulo) override;
    void mostraCorrigido() override;
    void atualizaGrade() override;
    RespostaLista escolheNaLista(const PedidoLista& pedido) override;

public slots:
    void FormCreate();
    void FormShow();
    void BitAplicarClick();
    void wwDBGrid4KeyDown(int tecla);
    void wwDBGrid5KeyDown(int tecla);
    void wwDBGrid1KeyDown(int tecla);
    void wwDBGrid2KeyDown(int tecla);
    void wwDBGrid4CellChanged();
    void wwDBGrid5CellChanged();
    void wwDBGrid1CellChanged();
    void wwDBGrid2CellChanged();
    void BitMarcarClick();
    void BitDesmarClick();
    void BitMarcarRECClick();
    void BitDesmarRECClick();
    void BitMarcarDESPClick();
    void BitDesmarDESPClick();
    void MarcarTodososItens1Click();
    void DesmarcarTodososItens1Click();
    void BitClassificarClick();
    void btnOKClick();
    void btncancelarClick();
    void SpeedButton2Click();

protected:
    void showEvent(QShowEvent* evento) override;
    void reject() override;

private:
    QWidget* criaAba(const QString& nome, const QString& titulo, GradeDataset*& grade, QPushButton*& marcar,
                     QPushButton*& desmarcar, QLabel*& status, bool comMenu);
    void atualizaStatus();
    AbaRelacionamento abaVisivel() const;
    void configuraGrade();

    std::unique_ptr<RelacionamentoTabelas> m_logica;
    DatasetModel* m_modelo = nullptr;
    bool m_mostrada = false;

    // Por último: os filhos saem antes dos dados declarados acima.
    FilhosAntesDosDados m_filhosAntes{this};
};

extern TFM9* FM9;
