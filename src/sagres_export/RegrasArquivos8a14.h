#pragma once

#include "platform/base/Decimal.h"

#include <QString>

// Regras dos arquivos 8 a 14 que não dependem da leitura da base: o tipo da alteração orçamentária, o
// nome da receita no relacionamento, o número de decreto ou de lei com o exercício e a mensagem da
// verificação de relacionamento. As regras que ficam dentro dos comandos (a conta do tribunal das fichas
// extraorçamentárias, o código das deduções) estão em SqlArquivos8a14.h.

/// A conta fixa do relacionamento da receita orçamentária (o campo Z(25) completa com zeros).
inline const QString kContaRelacionamentoReceita = QStringLiteral("621200000");

/// Tipo da alteração orçamentária (arquivo 13) pelo IE do lançamento (texto exato), pela dotação
/// inicial da linha (zero ou não) e pelo sinal da soma do grupo:
///   IE "1": "4" (com dotação) ou "8" (sem dotação) quando a soma é positiva, "11" quando não é;
///   "2": "3" ou "9"; "3": "2" ou "7"; "4": "1" ou "6"; "5": "2";
///   "8" e "9": "13" quando a soma é positiva, "12" quando é negativa.
/// Outro IE (e a soma zero com "8" ou "9") não dá tipo: o texto vazio, que o campo N(2) escreve "00".
QString TipoAlteracaoOrcamentaria(const QString& IE, const Decimal& DOTAC, const Decimal& VALOR);

/// Nome da receita no relacionamento da receita orçamentária (arquivo 9): o nome limpo (LimpaTexto) e,
/// quando ele tem menos de 5 caracteres (também sem nome), "-----" em seguida.
QString NomeRelacionamentoReceita(const QString& NOME6);

/// Código de nível 6 de uma dedução da receita: começa por "9" (o nome vem das deduções).
bool CodigoDeducao(const QString& N6);

/// Número de decreto ou de lei no arquivo: FormataCodigo(numero, 4) seguido do exercício da exportação
/// (o decreto 12 de 2013 dá "00122013"); o campo A(8) corta o que passar de 8 caracteres.
QString NumeroComExercicio(const QString& numero, const QString& ano);

/// Texto da mensagem dos registros sem relacionamento dos arquivos 9 a 11; `assunto` é "Receita
/// Orçamentária", "Receita Extra" ou "Despesa Extra" ("\r" é quebra de linha).
QString MensagemSemRelacionamento(const QString& assunto);

/// Os três assuntos da mensagem, na ordem dos arquivos 9, 10 e 11.
inline const QString kAssuntoReceitaOrcamentaria = QStringLiteral("Receita Orçamentária");
inline const QString kAssuntoReceitaExtra = QStringLiteral("Receita Extra");
inline const QString kAssuntoDespesaExtra = QStringLiteral("Despesa Extra");
