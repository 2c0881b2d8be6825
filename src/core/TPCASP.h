#pragma once

#include "core/IPCASP.h"
#include "core/TPCASPDespesaResult.h"
#include "core/TPCASPReceitaResult.h"

#include <QString>

#include <memory>

/// Regras do plano de contas (PCASP) de um estado num exercício, lidas da base de referência.
class TPCASP
{
public:
    /// Guarda os dados e lê na hora os padrões do estado (uma consulta).
    TPCASP(const QString& estado, const QString& exercicio, std::unique_ptr<IPCASPDataAccess> dataAccess);

    TPCASPDespesaResult getFiltroDespesa(const QString& catec);
    TPCASPReceitaResult getFiltroReceita(const QString& codre);
    /// O estado usa o plano no exercício; consulta a base só na primeira chamada.
    bool getEstadoUtilizaPcasp();
    bool getEstadoUtilizaSubdesdobro() const;
    bool getEstadoUtilizaPlanoPadrao() const { return FUtilizaPlanoPadrao; }
    QString getReceitaUFPadrao() const { return F_UF_RECEITA; }
    QString getDespesaUFPadrao() const { return F_UF_DESPESA; }
    QString getPlanoUFPadrao() const { return F_UF_PLANO; }

private:
    void carregaPadroesEstado();
    bool consultaUtilizaPcasp();

    std::unique_ptr<IPCASPDataAccess> FDataAccess;
    QString FExercicio;
    QString FEstado;
    bool FUtilizaPcasp = false;
    bool FUtilizaPlanoPadrao = false;
    bool FCunsultaUtilizaPcasp = true;
    QString F_UF_RECEITA;
    QString F_UF_DESPESA;
    QString F_UF_PLANO;
};
