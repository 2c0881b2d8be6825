#pragma once

#include "sagres_export/GeradorSagres.h"

#include <QString>

/// Arquivo 6, "ElencoContaContabil.txt": o plano de contas do tribunal, uma linha por conta e a conta
/// CAIXA SAGRES no fim.
class ElencoContaContabil : public GeradorArquivo
{
public:
    ElencoContaContabil();

    /// O título da conta: o título como gravado quando o limpo tem mais de 5 caracteres; senão o limpo
    /// seguido de " ------".
    static QString campoTitulo(const QString& titco);

protected:
    /// Gerado com chElenco marcado ou com a cláusula de data que o arquivo anterior deixou.
    bool pula(const ExportacaoSagres& exportacao) const override;
    void gera(QuadroGerador& quadro) override;
};
