#pragma once

#include "platform/base/Decimal.h"

#include <QDate>
#include <QString>

#include <optional>

// Regras dos arquivos 26 a 32 e 35 a 38 que não dependem da leitura da base: o ano de um empenho de
// restos, o histórico e o indicador de liquidação da anulação, o tipo da retenção, o valor de um item da
// conciliação bancária e a chave da obra. O grupo do item da conciliação sai do próprio comando
// (SqlArquivos26a38.h).

/// Ano de uma data nos arquivos de restos: os quatro algarismos do ano; a data vazia dá "1899".
QString AnoRestos(const QDate& data);

/// Histórico da anulação de restos (arquivo 26): "NAO INFORMADO" quando PRODU é vazio (também nulo);
/// senão LimpaTexto(RemoveQuebraLinha(PRODU)) cortado em 120 caracteres (a quebra de linha some, não vira
/// branco).
QString HistoricoCancelamentoRestos(const QString& PRODU);

/// "S" quando o empenho anulado tinha sido liquidado (data de liquidação válida), senão "N".
QString LiquidadoRestos(const QDate& DTLIQ);

/// Tipo da retenção (arquivos 20 e 29) pelos sete primeiros caracteres do código da receita: "1113.05" dá
/// "1", "1112.04" dá "2", "1210.29" dá "4"; outro código, também o vazio, dá "5".
QString TipoRetencao(const QString& CODRE);

/// Valor de um item da conciliação bancária (arquivo 30): no grupo "1" do arquivo (o saldo contábil,
/// grupo 0 do procedimento) o SALDO, nos outros o VALOR (CREDI + DEBIT); nulo vale zero. O sinal fica: o
/// campo do arquivo escreve o valor absoluto.
Decimal ValorConciliacao(const QString& GRUPO, const std::optional<Decimal>& SALDO,
                         const std::optional<Decimal>& VALOR);

/// O item da conciliação só vai ao arquivo quando o valor arredondado a duas casas não é zero (o número
/// de sequência avança mesmo assim).
bool ConciliacaoComValor(const Decimal& valor);

/// Chave da obra (arquivos 35 a 38): FormataCodigo(NUMERO, 4) seguido de FormataCodigo(ANO, 4), nos
/// oito primeiros caracteres (um número de mais de quatro caracteres empurra o ano para a direita: 12345
/// de 2013 dá "12345201"); nulos dão zeros ("0000" + "0000").
QString ChaveObra(const QString& NUMERO, const QString& ANO);
