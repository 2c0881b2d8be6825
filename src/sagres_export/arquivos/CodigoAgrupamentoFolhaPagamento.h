#pragma once

#include "sagres_export/CampoSagres.h"
#include "sagres_export/GeradorArquivo.h"

#include <QString>

namespace leiaute {

/// CodigoAgrupamentoFolhaPagamento.txt: o único registro, fixo.
inline constexpr CampoSagres kCodigoAgrupamentoFolhaPagamento[] = {
    sagres::zeros(),
    sagres::N("CODIGO", 10),
    sagres::ABruto("NOME", 80),
    sagres::zeros(),
};
static_assert(sagres::valido(kCodigoAgrupamentoFolhaPagamento) &&
              sagres::largura(kCodigoAgrupamentoFolhaPagamento) == 102);

} // namespace leiaute

/// O arquivo do código de agrupamento da folha tem o seu registro só em janeiro.
bool AgrupamentoFolhaNoMes(int mes);
/// Os valores do registro fixo do agrupamento da folha.
inline const QString kCodigoAgrupamentoFolha = QStringLiteral("1");
inline const QString kNomeAgrupamentoFolha = QStringLiteral("FOLHA DE PAGAMENTO GERAL");

/// Arquivo 46 (CodigoAgrupamentoFolhaPagamento.txt): em janeiro, o registro fixo do agrupamento geral da
/// folha de pagamento; vazio nos outros meses.
class CodigoAgrupamentoFolhaPagamento : public GeradorArquivo
{
public:
    CodigoAgrupamentoFolhaPagamento();

protected:
    bool pula(const ContextoExecucao& contexto) const override;
    ConsultaSql consulta(QuadroGerador& quadro) override;
    void linha(LinhaGerador& l) override;
};
