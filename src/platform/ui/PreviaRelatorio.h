#pragma once

#include "platform/report/ModeloPagina.h"

#include <QDialog>

class FolhaRelatorio;
class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QSpinBox;

/// Pré-visualização de um documento montado: modal, maximizada, 100 % ao abrir, com navegação entre
/// páginas, zoom, "Imprimir", "Salvar PDF" e "Fechar".
class PreviaRelatorio : public QDialog
{
    Q_OBJECT
public:
    explicit PreviaRelatorio(relatorio::Documento documento, QWidget* parent = nullptr);

    /// Mostra o documento e volta quando a pré-visualização é fechada; sem páginas, não mostra nada.
    static void mostra(relatorio::Documento documento, QWidget* parent = nullptr);

    const relatorio::Documento& documento() const { return m_documento; }
    int pagina() const;

public slots:
    void vaiParaPagina(int pagina);
    void btnImprimirClick();
    void btnSalvarPdfClick();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void zoomEscolhido(int indice);
    void atualizaNavegacao();

    relatorio::Documento m_documento;
    FolhaRelatorio* m_folha;
    QScrollArea* m_rolagem;
    QSpinBox* m_spinPagina;
    QLabel* m_lblTotal;
    QComboBox* m_cboZoom;
    QPushButton* m_btnPrimeira;
    QPushButton* m_btnAnterior;
    QPushButton* m_btnProxima;
    QPushButton* m_btnUltima;
};
