#pragma once

#include "sagres_export/TextoSql.h"

// Comandos dos arquivos 8 a 14 (relacionamentos, receita prevista, atualização orçamentária e decretos).
// Datas e valores lidos da base entram ligados aos "?"; a condição de entidade (só na exportação que não
// é consolidada) vem do código de entidade validado e entra no lugar que ComandoComEntidade marca, para
// a tabela do apelido dado. Nenhum comando tem ORDER BY além dos que escolhem a primeira linha de uma
// busca: a ordem dos registros é a que a base devolve.

namespace sql8a14 {

// ---------------------------------------------------------------------------------------------------
// Pedaços comuns
// ---------------------------------------------------------------------------------------------------

/// Conta do tribunal de uma ficha extraorçamentária de receita (apelidos: B a ficha de RECDIS, X a conta
/// de EXTRA): 451120100 para a conta do razão 3237..., senão a conta do tribunal da ficha ou, sem ela, a
/// da conta extra. Também serve ao arquivo da receita extra do mês.
inline constexpr TextoSql kContaTceReceitaExtra{
    "CASE WHEN SUBSTRING(B.BALCO FROM 1 FOR 4) = '3237' THEN '451120100' "
    "ELSE COALESCE(B.BALCO_TCE, X.BALCO_TCE) END"};

/// Conta do tribunal de uma ficha extraorçamentária de despesa (B a ficha de DESDIS, X a conta de
/// EXTRA), a primeira regra que vale decide: 3237... dá 351120100; 3211... de restos não processados
/// (RPROC 'N') 531200000, de processados ('S') 532200000; senão a conta da ficha ou a da conta extra.
/// Também serve ao arquivo da despesa extra do mês.
inline constexpr TextoSql kContaTceDespesaExtra{
    "CASE WHEN SUBSTRING(B.BALCO FROM 1 FOR 4) = '3237' THEN '351120100' "
    "WHEN SUBSTRING(B.BALCO FROM 1 FOR 4) = '3211' AND B.RPROC = 'N' THEN '531200000' "
    "WHEN SUBSTRING(B.BALCO FROM 1 FOR 4) = '3211' AND B.RPROC = 'S' THEN '532200000' "
    "ELSE COALESCE(B.BALCO_TCE, X.BALCO_TCE) END"};

/// Código de nível 6 de uma dedução (D a linha de RECORC_DEDUCOES) no relacionamento da receita
/// orçamentária: "9" e os caracteres 2 a 10 do código da receita deduzida.
inline constexpr TextoSql kCodigoDeducaoNivel6{"'9' || SUBSTRING(D.CODRE FROM 2 FOR 9)"};

/// Código de uma dedução na receita prevista e na busca do nome: "9" e os caracteres 2 a 12.
inline constexpr TextoSql kCodigoDeducao{"CAST('9'||SUBSTRING(D.CODRE FROM 2 FOR 11) AS VARCHAR(15))"};

// ---------------------------------------------------------------------------------------------------
// 8. RelacionamentoCCorrenteFontePagadora: entidade em DESCON, no fim do comando.
// ---------------------------------------------------------------------------------------------------

inline constexpr TextoSql kContasFonte{
    "SELECT DESCON.CONTA, CAST(COALESCE(DESCON.FONCODIGO, 0) AS INTEGER) AS FONCODIGO FROM DESCON "};

/// Janeiro: todas as contas, menos o caixa e as contas sem conta do tribunal. Sem parâmetros.
inline constexpr auto kContasFonteJaneiro = kContasFonte + " WHERE DESCON.BALCO_TCE NOT LIKE '111110100%' ";
/// Outros meses: as contas com data de referência no mês. Parâmetros: primeiro e último dia do mês.
inline constexpr auto kContasFonteMes = kContasFonte + " WHERE DESCON.BALCO_TCE NOT LIKE '111110100%' AND "
                                                       "(DESCON.DT_INSERIR >= ? AND DESCON.DT_INSERIR<= ?)";

inline constexpr ComandoComEntidade kRelacionamentoCCorrenteJaneiro{
    kContasFonteJaneiro.vista(), "DESCON", {}};
inline constexpr ComandoComEntidade kRelacionamentoCCorrenteMes{kContasFonteMes.vista(), "DESCON", {}};

// ---------------------------------------------------------------------------------------------------
// 9. RelacionamentoReceitaOrcamentaria: entidade em R (RECDIS).
// ---------------------------------------------------------------------------------------------------

/// Fichas exportadas sem código do tribunal (TOT). Parâmetros: primeiro e último dia do mês.
inline constexpr TextoSql kSemRelacionamentoReceitaOrcAntes{
    "SELECT COUNT(*) AS TOT FROM RECEITA_NIVEL(?, ?) A  "
    " INNER JOIN RECDIS R ON R.FICHA = A.FICHA   WHERE      (A.N6 <> '') "};
inline constexpr TextoSql kSemRelacionamentoReceitaOrcDepois{
    " AND (R.EXP_TCE = 'S')  AND (R.COD_TCE IS NULL)"};
inline constexpr ComandoComEntidade kSemRelacionamentoReceitaOrcamentaria{
    kSemRelacionamentoReceitaOrcAntes.vista(), "R", kSemRelacionamentoReceitaOrcDepois.vista()};

inline constexpr TextoSql kReceitaOrcamentariaAntes{
    "SELECT DISTINCT SUBSTRING(COALESCE(A.N6, '') FROM 1 FOR 10) AS N6, "
    "SUBSTRING(COALESCE(R.COD_TCE, '') FROM 1 FOR 10) AS COD_TCE, R.EXP_TCE, R.EMPRESA, T.CODRE_ORIGEM, "
    "COALESCE(R.CONTR_VARIACAO, 'X') AS CONTR_VARIACAO, SUM(A.ORCADA_INICIAL) AS ORCADA_INICIAL, "
    "SUM(A.MES) AS MES "
    "FROM RECEITA_NIVEL(?, ?) A "
    "INNER JOIN RECDIS R ON R.FICHA = A.FICHA "
    "INNER JOIN RECTAB T ON T.CODRE = A.N6 "
    "WHERE (A.N6 <> '') AND (R.EXTRA = 'N')"};
inline constexpr TextoSql kReceitaOrcamentariaDepois{
    " AND (SUBSTRING(r.CODRE FROM 1 FOR 4) <> '9510') "
    "GROUP BY 1, 2, 3, 4, 5, 6 "
    "HAVING (CAST(SUM(A.ORCADA_INICIAL) AS NUMERIC(14,2)) <> 0) OR (CAST(SUM(A.MES) AS NUMERIC(14,2)) <> 0)"};
/// Em janeiro vêm também as deduções válidas, de todas as entidades e sem período.
inline constexpr auto kReceitaOrcamentariaDepoisJaneiro =
    kReceitaOrcamentariaDepois + " UNION SELECT DISTINCT " + kCodigoDeducaoNivel6 +
    " AS N6, D.COD_TCE, 'S', R.EMPRESA, T.CODRE_ORIGEM, R.CONTR_VARIACAO, 0, 0 "
    "FROM RECORC_DEDUCOES D "
    "INNER JOIN RECDIS R ON R.FICHA = D.FICHA "
    "INNER JOIN RECTAB T ON T.CODRE = D.CODRE "
    "WHERE (R.EXTRA = 'N') AND (SUBSTRING(D.CODRE_REF FROM 1 FOR 4) = '9510') AND (T.VALIDO = 'S')";

/// Parâmetros: primeiro e último dia do mês.
inline constexpr ComandoComEntidade kRelacionamentoReceitaOrcamentaria{kReceitaOrcamentariaAntes.vista(), "R",
                                                                       kReceitaOrcamentariaDepois.vista()};
/// Parâmetros: primeiro e último dia do mês.
inline constexpr ComandoComEntidade kRelacionamentoReceitaOrcamentariaJaneiro{
    kReceitaOrcamentariaAntes.vista(), "R", kReceitaOrcamentariaDepoisJaneiro.vista()};

/// Os nomes dos códigos de nível 6 que não são de dedução, lidos uma vez por arquivo: N6 (os dez primeiros
/// caracteres do código da receita) e NOME6, o nome da RECTAB do código com ".00" (nulo sem ele). Um
/// código tem um nome só; o DISTINCT ordena por N6 e NOME6.
inline constexpr TextoSql kNomesReceita{
    "SELECT DISTINCT SUBSTRING(R.CODRE FROM 1 FOR 10) AS N6, T.NOMRE AS NOME6 FROM RECDIS R "
    "LEFT JOIN RECTAB T ON T.CODRE=SUBSTRING(R.CODRE FROM 1 FOR 10)||'.00'"};

/// Os nomes das deduções, lidos uma vez por arquivo: o nome de um código de dedução é o NOME6 da primeira
/// linha cujo CODRE_REF começa pelo código.
inline constexpr auto kNomesDeducao =
    "SELECT    " + kCodigoDeducao +
    " AS CODRE_REF,    T.NOMRE AS \"NOME6\" FROM RECORC_DEDUCOES D "
    "INNER JOIN RECDIS R ON R.FICHA  = D.FICHA INNER JOIN RECTAB T ON T.CODRE  = D.CODRE";

// ---------------------------------------------------------------------------------------------------
// 10. RelacionamentoReceitaExtra: entidade em RECDIS (verificação) e em B (comando principal).
// ---------------------------------------------------------------------------------------------------

inline constexpr TextoSql kSemRelacionamentoReceitaExtraAntes{
    "SELECT COUNT(*) AS TOT FROM RECDIS INNER JOIN RECTAB ON RECTAB.CODRE=RECDIS.CODRE "
    "WHERE      (RECDIS.EXTRA='S') "};
inline constexpr TextoSql kSemRelacionamentoReceitaExtraDepois{
    " AND (RECDIS.EXP_TCE = 'S')  AND (RECDIS.COD_TCE IS NULL) "};
inline constexpr ComandoComEntidade kSemRelacionamentoReceitaExtra{
    kSemRelacionamentoReceitaExtraAntes.vista(), "RECDIS", kSemRelacionamentoReceitaExtraDepois.vista()};

/// Sem período: as fichas extraorçamentárias de receita exportadas, em todo mês.
inline constexpr auto kReceitaExtraAntes =
    "SELECT DISTINCT B.COD_TCE, " + kContaTceReceitaExtra +
    " AS BALCO_TCE, B.EMPRESA, B.EXP_TCE FROM RECDIS B "
    "INNER JOIN RECTAB T ON T.CODRE = B.CODRE "
    "INNER JOIN EXTRA X ON X.EXTRA = B.FICHA_EXTRA AND X.EMPRESA = B.EMPRESA "
    "WHERE B.EXTRA='S' ";
inline constexpr TextoSql kReceitaExtraDepois{" AND B.EXP_TCE='S'"};
inline constexpr ComandoComEntidade kRelacionamentoReceitaExtra{kReceitaExtraAntes.vista(), "B",
                                                                kReceitaExtraDepois.vista()};

/// A chave do achado da conta: a menor ficha extraorçamentária exportada sem conta do tribunal própria,
/// de qualquer entidade.
inline constexpr TextoSql kFichaSemContaReceitaExtra{
    "SELECT DISTINCT RECDIS.FICHA  FROM RECDIS  WHERE      (RECDIS.EXTRA='S')  AND (RECDIS.EXP_TCE = 'S')  "
    "AND ((RECDIS.BALCO_TCE IS NULL) or ( RECDIS.BALCO_TCE ='')) ORDER BY RECDIS.FICHA"};

// ---------------------------------------------------------------------------------------------------
// 11. RelacionamentoDespesaExtra: entidade em DESDIS (verificação) e em B (comando principal).
// ---------------------------------------------------------------------------------------------------

inline constexpr TextoSql kSemRelacionamentoDespesaExtraAntes{
    "SELECT COUNT(*)  AS TOT FROM DESDIS INNER JOIN TABUNIDADE ON TABUNIDADE.CODLO=DESDIS.CODLO "
    "WHERE (DESDIS.EXTRA='S')  AND (DESDIS.EXP_TCE = 'S') "};
inline constexpr TextoSql kSemRelacionamentoDespesaExtraDepois{" AND (DESDIS.COD_TCE IS NULL)"};
inline constexpr ComandoComEntidade kSemRelacionamentoDespesaExtra{
    kSemRelacionamentoDespesaExtraAntes.vista(), "DESDIS", kSemRelacionamentoDespesaExtraDepois.vista()};

/// Sem período: as fichas extraorçamentárias de despesa exportadas, em todo mês.
inline constexpr auto kDespesaExtraAntes =
    "SELECT DISTINCT B.COD_TCE, " + kContaTceDespesaExtra +
    " AS BALCO_TCE, B.EMPRESA, B.EXP_TCE FROM DESDIS B "
    "INNER JOIN TABUNIDADE U ON U.CODLO = B.CODLO "
    "INNER JOIN EXTRA X ON X.EXTRA = B.FICHA_EXTRA AND X.EMPRESA = B.EMPRESA "
    "WHERE B.EXTRA='S'  AND B.EXP_TCE='S' ";
inline constexpr ComandoComEntidade kRelacionamentoDespesaExtra{kDespesaExtraAntes.vista(), "B", {}};

// ---------------------------------------------------------------------------------------------------
// 12. ReceitaPrevista: entidade em R (RECDIS).
// ---------------------------------------------------------------------------------------------------

inline constexpr TextoSql kReceitaPrevistaAntes{
    "SELECT DISTINCT SUBSTRING(COALESCE(A.N6, '') FROM 1 FOR 10) AS CODRE, "
    "SUM(COALESCE(A.ORCADA_INICIAL, 0)) AS TOTOR "
    "FROM RECEITA_NIVEL(?, ?) A "
    "INNER JOIN RECDIS R ON R.FICHA = A.FICHA "
    "WHERE (COALESCE(A.N6,'') <> '')"};
inline constexpr TextoSql kReceitaPrevistaDepois{
    " AND (COALESCE(A.ORCADA_INICIAL, 0) <> 0)  AND (SUBSTRING(R.CODRE FROM 1 FOR 4) <> '9510') "
    "GROUP BY 1"};
/// Em janeiro vêm também as deduções válidas, de todas as entidades, somadas por código.
inline constexpr auto kReceitaPrevistaDepoisJaneiro =
    kReceitaPrevistaDepois + " UNION SELECT " + kCodigoDeducao +
    " AS CODRE,  SUM(D.VALOR) AS TOTOR "
    "FROM RECORC_DEDUCOES D "
    "INNER JOIN RECDIS R ON R.FICHA = D.FICHA "
    "INNER JOIN RECTAB T ON T.CODRE = D.CODRE "
    "WHERE (R.EXTRA = 'N') AND (SUBSTRING(D.CODRE_REF FROM 1 FOR 4) = '9510') AND (T.VALIDO = 'S') "
    "GROUP BY 1";

/// Parâmetros: primeiro e último dia do mês.
inline constexpr ComandoComEntidade kReceitaPrevista{kReceitaPrevistaAntes.vista(), "R",
                                                     kReceitaPrevistaDepois.vista()};
/// Parâmetros: primeiro e último dia do mês.
inline constexpr ComandoComEntidade kReceitaPrevistaJaneiro{kReceitaPrevistaAntes.vista(), "R",
                                                            kReceitaPrevistaDepoisJaneiro.vista()};

// ---------------------------------------------------------------------------------------------------
// 13. AtualizacaoOrcamentaria: entidade em C (DESDIS).
// ---------------------------------------------------------------------------------------------------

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
inline constexpr ComandoComEntidade kAtualizacaoOrcamentaria{kAtualizacaoOrcamentariaAntes.vista(), "C",
                                                             kAtualizacaoOrcamentariaDepois.vista()};

// ---------------------------------------------------------------------------------------------------
// 14. Decretos: sem condição de entidade (os decretos de todas as entidades).
// ---------------------------------------------------------------------------------------------------

/// O decreto sem lei própria leva a lei orçamentária de PARAMORC; com mais de uma linha lá, a de menor
/// lei preenchida. Parâmetros: primeiro e último dia do mês.
inline constexpr TextoSql kDecretos{
    "SELECT   DECRETO,   COALESCE(LEI, (SELECT FIRST 1 P.LEI FROM PARAMORC P ORDER BY P.LEI NULLS LAST)) "
    "AS \"LEI\",   DTLAN FROM CADDECRETO WHERE (DTLAN >= ? AND DTLAN <= ?)"};

} // namespace sql8a14
