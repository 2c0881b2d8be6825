#pragma once

#include "platform/report/ModeloPagina.h"
#include "platform/ui/SaidaRelatorio.h"
#include "platform/ui/FilhosAntesDosDados.h"

#include <QDialog>

#include <functional>
#include <vector>

class FolhaRelatorio;
class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QSpinBox;

/// Pré-visualização de um documento montado: modal, maximizada, 100 % ao abrir, com navegação entre
/// páginas, zoom, "Imprimir", "Salvar PDF", "Exportar" (PDF, HTML, XHTML, planilha, imagens) e "Fechar".
class PreviaRelatorio : public QDialog
{
    Q_OBJECT
public:
    explicit PreviaRelatorio(relatorio::Documento documento, QWidget* parent = nullptr);

    /// Mostra o documento e volta quando a pré-visualização é fechada; sem páginas, não mostra nada.
    /// `pasta`, quando dada, é onde as caixas de salvar abrem até a primeira gravação (senão, na pasta
    /// da última gravação do programa).
    static void mostra(relatorio::Documento documento, QWidget* parent = nullptr, const QString& pasta = {});
    /// A pasta em que as caixas de salvar desta pré-visualização abrem até a primeira gravação.
    void definePasta(const QString& pasta) { m_pasta = pasta; }

    /// Caixa de salvar: título, caminho proposto e filtros ("Nome (*.ext)"); `filtro` traz o filtro
    /// inicial e leva o escolhido. Devolve o arquivo, ou vazio quando cancelada.
    using EscolhaArquivo = std::function<QString(QWidget* pai, const QString& titulo, const QString& proposto,
                                                 const QStringList& filtros, QString* filtro)>;
    /// Troca a caixa de salvar (os testes gravam o que ela recebe) e devolve a anterior.
    static EscolhaArquivo instalaEscolhaArquivo(EscolhaArquivo escolha);

    const relatorio::Documento& documento() const { return m_documento; }
    int pagina() const;

public slots:
    void vaiParaPagina(int pagina);
    void btnImprimirClick();
    void btnSalvarPdfClick();
    void btnExportarClick();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void zoomEscolhido(int indice);
    void atualizaNavegacao();
    void salva(const QString& titulo, const std::vector<saida::Formato>& oferecidos);

    relatorio::Documento m_documento;
    QString m_pasta;
    FolhaRelatorio* m_folha;
    QScrollArea* m_rolagem;
    QSpinBox* m_spinPagina;
    QLabel* m_lblTotal;
    QComboBox* m_cboZoom;
    QPushButton* m_btnPrimeira;
    QPushButton* m_btnAnterior;
    QPushButton* m_btnProxima;
    QPushButton* m_btnUltima;

    // Por último: os filhos saem antes dos dados declarados acima.
    FilhosAntesDosDados m_filhosAntes{this};
};
