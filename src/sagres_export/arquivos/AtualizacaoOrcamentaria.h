#pragma once

#include "platform/base/Decimal.h"
#include "sagres_export/GeradorArquivo.h"
#include "sagres_export/TextoSql.h"

#include <QString>

// Entidade em C (DESDIS).
namespace sql {

inline constexpr TextoSql kAtualizacaoOrcamentariaAntes{
    "SELECT T.CODAUDESP AS UNIDADE, C.FUNCAO, C.SUBFUNCAO, C.PROGRAMA, C.PROJATIV, C.CREDITO, B.DECRETO, "
    "B.IE, C.CATEGORIA, C.GRUPO, C.MODALIDADE, C.ELEMENTO, SUM(COALESCE(B.VALOR, 0)) AS VALOR, "
    "SUM(COALESCE(C.DOTAC, 0)) AS DOTAC "
    "FROM DESDIS C "
    "INNER JOIN DESALD B ON B.FICHA = C.FICHA "
    "INNER JOIN CADDECRETO D ON D.DECRETO = B.DECRETO "
    "LEFT JOIN TABUNIDADE T ON T.CODLO = C.CODLO "
    "WHERE (B.DTLAN BETWEEN ? AND ?)"};
inline constexpr TextoSql kAtualizacaoOrcamentariaDepois{
    " GROUP BY T.CODAUDESP, C.FUNCAO, C.SUBFUNCAO, C.PROGRAMA, C.PROJATIV, C.CREDITO, B.DECRETO, B.IE, "
    "C.CATEGORIA, C.GRUPO, C.MODALIDADE, C.ELEMENTO "
    "HAVING (SUM(B.VALOR) <> 0)"};
/// Parâmetros: primeiro e último dia do mês.
inline constexpr ComandoEntidade kAtualizacaoOrcamentaria{kAtualizacaoOrcamentariaAntes.vista(), "C",
                                                          kAtualizacaoOrcamentariaDepois.vista()};

} // namespace sql

/// Tipo da alteração orçamentária (arquivo 13) pelo IE do lançamento (texto exato), pela dotação
/// inicial da linha (zero ou não) e pelo sinal da soma do grupo:
///   IE "1": "4" (com dotação) ou "8" (sem dotação) quando a soma é positiva, "11" quando não é;
///   "2": "3" ou "9"; "3": "2" ou "7"; "4": "1" ou "6"; "5": "2";
///   "8" e "9": "13" quando a soma é positiva, "12" quando é negativa.
/// Outro IE (e a soma zero com "8" ou "9") não dá tipo: o texto vazio, que o campo N(2) escreve "00".
QString TipoAlteracaoOrcamentaria(const QString& IE, const Decimal& DOTAC, const Decimal& VALOR);

/// Arquivo 13 (AtualizacaoOrcamentaria.txt): as alterações de dotação do mês somadas por ficha, decreto e
/// IE, com o tipo da alteração.
class AtualizacaoOrcamentaria : public GeradorArquivo
{
public:
    AtualizacaoOrcamentaria();

protected:
    ConsultaSql consulta(QuadroGerador& quadro) override;
    void linha(LinhaGerador& l) override;
};
