#pragma once

#include "sagres_export/GeradorArquivo.h"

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
    /// Gerado com chElenco marcado ou com a cláusula de data que o arquivo 5 deixou.
    bool pula(const ContextoExecucao& contexto) const override;
    ConsultaSql consulta(QuadroGerador& quadro) override;
    void linha(LinhaGerador& l) override;
    void conclui(QuadroGerador& quadro) override;
};
