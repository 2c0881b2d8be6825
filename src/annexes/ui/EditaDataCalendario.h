#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

/// Campo de data "dd/mm/aaaa" que aceita ficar vazio, com um botão que abre um calendário.
class EditaDataCalendario : public QWidget
{
    Q_OBJECT
public:
    explicit EditaDataCalendario(QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& texto);
    QLineEdit* edit() const { return m_edit; }
    QToolButton* botao() const { return m_botao; }

private:
    void abreCalendario();

    QLineEdit* m_edit;
    QToolButton* m_botao;
};
