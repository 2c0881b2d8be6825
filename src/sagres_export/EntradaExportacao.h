#pragma once

#include <QString>

/// O que a janela de exportação entrega ao driver quando "Gerar Arquivos" é pressionado: os textos como
/// digitados e as quatro caixas de marcação. Lido uma vez por execução.
struct EntradaExportacao
{
    int mes = 0;      ///< 1 a 12; 0 quando nenhum mês foi escolhido
    QString nome;     ///< edNome
    QString cpf;      ///< edCPF
    QString ato;      ///< cbAto ("2 - Decreto")
    QString caminho;  ///< edCaminho
    QString empresa;  ///< edEmpresa
    QString unidade;  ///< edUnidade
    bool chINICIAL = false;
    bool chConsolidado = true;
    bool chElenco = false;
    bool chFORNECEDOR = false;
};
