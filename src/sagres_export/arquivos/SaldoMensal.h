#pragma once

#include "platform/db/Comando.h"
#include "sagres_export/GeradorArquivo.h"

#include <optional>
#include <vector>

/// Arquivo 32 (SaldoMensal.txt): o valor do mês de cada conta bancária (movimento que o banco registrou e
/// a contabilidade não lançou até o fim do mês) e o total das contas de caixa.
class SaldoMensal : public GeradorArquivo
{
public:
    SaldoMensal();

protected:
    ConsultaSql consulta(QuadroGerador& quadro) override;
    void prepara(QuadroGerador& quadro) override;
    void linha(LinhaGerador& l) override;
    void conclui(QuadroGerador& quadro) override;

private:
    std::vector<Valor> parametros(const Valor& conta, const ContextoExecucao& c) const;

    QString m_entidade;
    std::optional<db::Comando> m_banco; // o valor do mês de uma conta bancária
};
