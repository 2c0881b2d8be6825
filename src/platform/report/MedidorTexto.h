#pragma once

#include "platform/report/Estilo.h"

#include <QStringList>

namespace relatorio {

/// Medida de textos em milímetros; a montagem das páginas só conhece esta interface.
class MedidorTexto
{
public:
    virtual ~MedidorTexto() = default;
    virtual double largura(const QString& texto, const Fonte& fonte) const = 0;
    /// Distância entre duas linhas seguidas de texto.
    virtual double alturaLinha(const Fonte& fonte) const = 0;

    /// Quebra o texto na largura: CR LF, CR ou LF quebram a linha; as demais quebras vêm entre
    /// palavras, e uma palavra mais larga que a linha é partida. Brancos no fim das linhas saem.
    QStringList quebra(const QString& texto, double larguraMaxima, const Fonte& fonte) const;
};

/// Medidor de largura fixa por caractere, para os testes (qualquer fonte).
class MedidorFixo : public MedidorTexto
{
public:
    explicit MedidorFixo(double larguraCaractere = 2.0, double alturaLinha = 4.0)
        : m_larguraCaractere(larguraCaractere), m_alturaLinha(alturaLinha)
    {
    }
    double largura(const QString& texto, const Fonte&) const override
    {
        return static_cast<double>(texto.size()) * m_larguraCaractere;
    }
    double alturaLinha(const Fonte&) const override { return m_alturaLinha; }

private:
    double m_larguraCaractere;
    double m_alturaLinha;
};

} // namespace relatorio
