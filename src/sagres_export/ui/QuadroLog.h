#pragma once

#include "sagres_export/LogErros.h"

#include <QWidget>

class DatasetModel;
class QLabel;
class QSplitter;
class QTableView;

/// O painel do log de erros da janela de exportação: a grade `DBGridLog` sobre `cdsXML_Erros`. Dentro
/// de um QSplitter (o `RzSplitter1` da janela), abre-se sozinho com o primeiro achado de uma execução.
class QuadroLog : public QWidget, public IVisaoLog
{
    Q_OBJECT
public:
    explicit QuadroLog(LogErros& log, QWidget* parent = nullptr);
    ~QuadroLog() override;

    QLabel* lblLogErros; ///< "Loq de Erros - Arquivos Exportados", oculto
    QTableView* DBGridLog;

    /// Dá `percentualSuperior` % da altura ao painel de cima; 100 esconde o de baixo.
    static void divide(QSplitter* splitter, int percentualSuperior);

    void abrePainelLog(int percentualStatus) override;
    void logAlterado() override;

protected:
    void resizeEvent(QResizeEvent* evento) override;

private:
    void ajustaColunas();

    LogErros& m_log;
    DatasetModel* m_modelo;
};
