#pragma once

#include <QString>
#include <QtGlobal>

#include <compare>
#include <optional>

/// Número decimal exato: inteiro com escala (valor = inteiro / 10^escala), como NUMERIC do Firebird.
class Decimal
{
public:
    Decimal() = default;
    Decimal(qint64 inteiro, int escala);

    static Decimal deInteiro(qint64 valor) { return Decimal(valor, 0); }
    /// Lê "123", "-12.5", "0,25" (ponto ou vírgula como separador decimal, sem milhar).
    static std::optional<Decimal> deTexto(const QString& texto);

    qint64 inteiro() const { return m_inteiro; }
    int escala() const { return m_escala; }
    bool zero() const { return m_inteiro == 0; }
    bool negativo() const { return m_inteiro < 0; }

    /// Arredonda para `casas` casas decimais, metade para longe do zero.
    Decimal arredondado(int casas) const;
    Decimal absoluto() const { return Decimal(m_inteiro < 0 ? -m_inteiro : m_inteiro, m_escala); }
    double paraDouble() const;

    /// Texto com exatamente `casas` decimais (arredondado), separadores dados; milhar vazio = sem milhar.
    QString texto(int casas, QChar separadorDecimal, QChar separadorMilhar = QChar()) const;
    /// Texto canônico com ponto e a escala própria ("-12.50").
    QString textoSql() const;

    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b);
    Decimal operator-() const { return Decimal(-m_inteiro, m_escala); }
    Decimal& operator+=(const Decimal& b) { return *this = *this + b; }
    Decimal& operator-=(const Decimal& b) { return *this = *this - b; }
    friend bool operator==(const Decimal& a, const Decimal& b);
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);

private:
    Decimal comEscala(int escala) const;

    qint64 m_inteiro = 0;
    int m_escala = 0;
};
