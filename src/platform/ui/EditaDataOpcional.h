#pragma once

#include <QDate>
#include <QWidget>

#include <optional>

class QLineEdit;
class QToolButton;

/// Campo de data "dd/mm/aaaa" que pode ficar vazio, com um botão que abre um calendário.
class EditaDataOpcional : public QWidget
{
    Q_OBJECT
public:
    explicit EditaDataOpcional(QWidget* parent = nullptr);

    /// O texto como mostrado, ou vazio quando nenhum algarismo foi digitado.
    QString texto() const;
    /// Vazio: nenhuma data; uma data inválida quando o texto não é data.
    std::optional<QDate> data() const;
    /// Verdadeiro quando vazio ou com uma data válida.
    bool valida() const;
    /// Mostra a data (inválida: esvazia).
    void defineData(const QDate& data);
    void limpa();

    QLineEdit* edit() const { return m_edit; }
    QToolButton* botao() const { return m_botao; }

signals:
    /// O usuário mudou a data (digitando ou pelo calendário).
    void editada();

private:
    void abreCalendario();

    QLineEdit* m_edit;
    QToolButton* m_botao;
};
