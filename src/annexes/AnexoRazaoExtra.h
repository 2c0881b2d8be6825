#pragma once

#include "annexes/AnexoTCE.h"

/// Anexos do razão das contas extraorçamentárias no período (RAZAO_EXTRA), agrupados por entidade: o
/// comando, as colunas de valores e o cabeçalho de cada entidade com os seus totais.
class AnexoRazaoExtra : public AnexoTCE
{
protected:
    /// "SELECT " + `colunas` sobre o razão A (com as datas do período ligadas) e a entidade E, só as
    /// linhas com conta extra, a entidade escolhida (nenhuma no consolidado) e `final` (agrupamento e ordem).
    static ComandoAnexo comandoRazao(const QString& colunas, const QString& final, const SelecaoAnexos& selecao);
    /// As colunas dadas seguidas de "Saldo Balanço", "Receitas" (o campo `campoReceitas`), "Pagamentos"
    /// e "Saldo Final", que repartem o resto da página; já dispostas.
    static std::vector<Coluna> comValoresRazao(std::vector<Coluna> colunas, const QString& campoReceitas);
    /// O grupo da entidade: o código e o nome (o campo `campoNome`) e os totais antecipados das colunas.
    static void grupoEntidade(relatorio::Definicao& def, const std::vector<Coluna>& colunas,
                              const QString& campoNome);
};
