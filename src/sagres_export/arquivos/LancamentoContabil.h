#pragma once

#include "sagres_export/GeradorArquivo.h"

/// Arquivo 34 (LancamentoContabil.txt): o líquido de cada lançamento numerado do mês por conta, com a
/// natureza. Fica com "Dados incorretos" quando a numeração do arquivo 33 deixou lançamentos sem número.
class LancamentoContabil : public GeradorArquivo
{
public:
    LancamentoContabil();

protected:
    ConsultaSql consulta(QuadroGerador& quadro) override;
    void linha(LinhaGerador& l) override;
    void conclui(QuadroGerador& quadro) override;
};
