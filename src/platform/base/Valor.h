#pragma once

#include "platform/base/Decimal.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

#include <variant>

/// Valor de um campo ou parâmetro com o seu tipo: nulo, lógico, inteiro, decimal exato, real, texto,
/// data, hora, data e hora ou bytes.
///
/// A hora do Firebird vai a décimos de milésimo de segundo; QTime e QDateTime, só a milésimos. O décimo de
/// milésimo que sobra fica ao lado, na hora e na data e hora: o valor lido volta ao banco exatamente como
/// veio (um original no WHERE de uma gravação encontra o registro).
class Valor
{
public:
    using Dado = std::variant<std::monostate, bool, qint64, Decimal, double, QString, QDate, QTime, QDateTime,
                              QByteArray>;

    Valor() = default;
    Valor(bool v) : m_dado(v) {}
    Valor(int v) : m_dado(qint64{v}) {}
    Valor(qint64 v) : m_dado(v) {}
    Valor(const Decimal& v) : m_dado(v) {}
    Valor(double v) : m_dado(v) {}
    Valor(const QString& v) : m_dado(v) {}
    Valor(const char* v) : m_dado(QString::fromUtf8(v)) {}
    Valor(const QDate& v) : m_dado(v.isValid() ? Dado(v) : Dado()) {}
    Valor(const QTime& v) : m_dado(v) {}
    Valor(const QDateTime& v) : m_dado(v) {}
    /// Hora ou data e hora com os décimos de milésimo de segundo além dos milésimos (0 a 9).
    Valor(const QTime& v, int decimosDeMilesimo) : m_dado(v), m_decimos(decimos(decimosDeMilesimo)) {}
    Valor(const QDateTime& v, int decimosDeMilesimo) : m_dado(v), m_decimos(decimos(decimosDeMilesimo)) {}
    Valor(const QByteArray& v) : m_dado(v) {}

    const Dado& dado() const { return m_dado; }
    bool nulo() const { return std::holds_alternative<std::monostate>(m_dado); }

    // Leituras como a plataforma fazia: nulo vale "", 0 ou data vazia.
    QString texto() const;
    qint64 inteiro() const;
    /// Um real que não cabe num Decimal (de uns 9,2 quintilhões para cima, infinito ou NaN) lança
    /// std::overflow_error.
    Decimal decimal() const;
    double real() const;
    QDate data() const;
    QDateTime dataHora() const;
    bool logico() const;
    /// Os décimos de milésimo de segundo de uma hora ou data e hora além dos milésimos (0 a 9); 0 nos demais.
    int decimosDeMilesimo() const { return m_decimos; }

    friend bool operator==(const Valor& a, const Valor& b)
    {
        return a.m_dado == b.m_dado && a.m_decimos == b.m_decimos;
    }

private:
    static quint8 decimos(int d) { return static_cast<quint8>(d >= 0 && d <= 9 ? d : 0); }

    // Os décimos ocupam o espaço que sobra no fim do variant: o valor não cresce.
    [[no_unique_address]] Dado m_dado;
    quint8 m_decimos = 0;
};

static_assert(sizeof(Valor) == sizeof(Valor::Dado), "a fração da hora não pode aumentar cada valor");
