#pragma once

#include <QDate>
#include <QLineEdit>

#include <optional>

class QCalendarWidget;

/// Edição de data que pode ficar vazia: "dd/mm/aaaa" com máscara (brancos "_") e um botão de calendário.
/// Vazia quando nenhum algarismo foi digitado. A data vale quando a edição termina (saída do controle,
/// Enter, escolha no calendário, um botão que grava), nunca a cada tecla: uma data incompleta ou
/// inexistente é recusada com um aviso que nomeia o campo, e o foco volta a ela. A saída para um botão
/// não avisa: o botão que grava confere a data (edicao::aoGravar), e o que descarta não precisa dela.
class EditaDataNula : public QLineEdit
{
    Q_OBJECT
public:
    /// A máscara das datas digitadas (também nas células de data das grades).
    static inline const QString kMascara = QStringLiteral("99/99/9999;_");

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
    /// Vazia ou válida: verdadeiro. Incompleta ou inexistente: mostra o aviso com o nome do campo, põe o
    /// foco no controle e devolve falso (quem ia gravar não grava).
    bool confere();
    /// confere() e, com a data aceita, leva-a ao registro (dataConfirmada) como o fim da edição: o que um
    /// botão que grava faz antes de gravar.
    bool confirmaDigitacao();

signals:
    /// A data mudou pelo calendário.
    void dataEscolhida(const QDate& data);
    /// A edição terminou com a data mudada, vazia ou válida: a hora de levá-la ao registro.
    void dataConfirmada();

protected:
    void focusOutEvent(QFocusEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void confirma();

    QCalendarWidget* m_calendario = nullptr;
    QString m_confirmado; // o texto da última data confirmada ou mostrada
};
