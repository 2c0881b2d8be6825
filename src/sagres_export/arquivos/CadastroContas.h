#pragma once

#include "sagres_export/GeradorArquivo.h"

#include <QDate>
#include <QString>

/// Arquivo 7, "CadastroContas.txt": as contas bancárias (sem a conta caixa do tribunal e sem as contas
/// sem conta do tribunal), com filtro de entidade.
class CadastroContas : public GeradorArquivo
{
public:
    CadastroContas();

    /// A situação da conta no mês: "1" quando o primeiro dia do mês é igual ou posterior ao encerramento
    /// (também sem data de encerramento), "0" quando o encerramento é depois do primeiro dia do mês.
    static QString situacao(const QDate& primeiroDiaMes, const QDate& encerramento);

protected:
    ConsultaSql consulta(QuadroGerador& quadro) override;
    void linha(LinhaGerador& l) override;
};
