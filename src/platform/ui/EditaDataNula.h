#pragma once

#include <QDate>
#include <QLineEdit>

#include <optional>

class QCalendarWidget;

/// Edição de data que pode ficar vazia: "dd/mm/aaaa" com máscara (brancos "_") e um botão de calendário.
/// Vazia quando nenhum algarismo foi digitado.
class EditaDataNula : public QLineEdit
{
    Q_OBJECT
public:
    explicit EditaDataNula(QWidget* parent = nullptr);

    /// Data digitada; inválida quando vazia ou incompleta.
    QDate data() const;
    /// Verdadeiro quando não há algarismo digitado.
    bool vazia() const;
    /// Vazia: nenhuma data; uma data inválida quando o texto não é data.
    std::optional<QDate> dataOpcional() const;
    /// Verdadeiro quando vazia ou com uma data válida.
    bool valida() const;
    /// O texto digitado (sem os brancos da máscara), ou vazio quando não há algarismo.
    QString texto() const;
    /// Mostra a data (inválida: esvazia).
    void defineData(const QDate& data);
    /// Abre o calendário sob o controle (o botão faz o mesmo).
    void abreCalendario();

signals:
    /// A data mudou pelo calendário.
    void dataEscolhida(const QDate& data);

private:
    QCalendarWidget* m_calendario = nullptr;
};
