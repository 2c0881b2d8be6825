#pragma once

#include <QString>

/// As 27 unidades da federação em ordem alfabética das siglas (ordinais 0 a 26).
enum TPCASPUF {
    ufAC, ufAL, ufAM, ufAP, ufBA, ufCE, ufDF, ufES, ufGO, ufMA, ufMG, ufMS, ufMT, ufPA,
    ufPB, ufPE, ufPI, ufPR, ufRJ, ufRN, ufRO, ufRR, ufRS, ufSC, ufSE, ufSP, ufTO
};

/// Ordinal da sigla (sem distinção de caixa), ou -1 quando não é sigla de estado.
int indiceUF(const QString& sigla);

/// Tamanho do código de receita do estado; uma UF fora da tabela usa o tamanho comum (8).
int TamanhoCodreUF(int uf);
/// Subdesdobro padrão do estado; uma UF fora da tabela usa o padrão comum ("00").
QString SubdesdobroPadraoUF(int uf);
