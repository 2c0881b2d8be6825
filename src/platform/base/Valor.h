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

    friend bool operator==(const Valor& a, const Valor& b) { return a.m_dado == b.m_dado; }

private:
    Dado m_dado;
};
