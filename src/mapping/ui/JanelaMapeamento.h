#pragma once

#include <QDialog>
#include <QString>

class GradeDataset;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QShowEvent;
class QToolButton;

/// O comum das janelas de relacionamento com as tabelas do tribunal: a faixa de título, os botões do
/// rodapé, a montagem (título, grade, situação e rodapé) e a abertura no centro da tela, que chama
/// FormShow().
class JanelaMapeamento : public QDialog
{
    Q_OBJECT
public:
    /// O estilo das faixas verde-azuladas (título e situação).
    static QString estiloFaixa();

protected:
    explicit JanelaMapeamento(QWidget* parent, Qt::WindowFlags flags = {});

    /// Carrega os dados a cada exibição não espontânea.
    virtual void FormShow() = 0;

    QLabel* faixaTitulo(const QString& texto);
    GradeDataset* novaGrade();
    QPushButton* botaoRodape(const QString& texto, const QString& nome);
    QToolButton* botaoAjuda();
    /// Título no alto, a grade ocupando o resto, a faixa de situação (se houver) e o rodapé embaixo.
    void monta(QLabel* titulo, GradeDataset* grade, QHBoxLayout* rodape, QWidget* situacao = nullptr);

    void showEvent(QShowEvent* evento) override;
};
