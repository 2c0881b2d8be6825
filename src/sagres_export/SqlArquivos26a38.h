#pragma once

#include "sagres_export/TextoSql.h"

#include <QString>

#include <string_view>

// Comandos dos arquivos 26 a 32 e 35 a 38 (restos a pagar, conciliação bancária e saldos, obras).
// Datas, chaves e contas lidas da base e o exercício entram ligados aos "?" (a ordem de cada comando está
// no seu comentário); a condição de entidade (só na exportação que não é consolidada) vem do código de
// entidade validado e entra no lugar que ComandoComEntidade marca, para a tabela do apelido dado. Nenhum
// comando ordena os registros além dos que a ordem do arquivo pede (27 e 28) e das buscas de uma linha só
// (a primeira numa ordem fixa).

/// Comando de duas seleções com a mesma condição de entidade em cada uma: `antes` + condição + `meio` +
/// condição + `depois`.
struct ComandoComEntidadeDuasVezes
{
    std::string_view antes;
    std::string_view apelido;
    std::string_view meio;
    std::string_view depois;

    QString monta(const QString& condicaoEntidade) const
    {
        const auto t = [](std::string_view s) {
            return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
        };
        return t(antes) + condicaoEntidade + t(meio) + condicaoEntidade + t(depois);
    }
};

namespace sql26a38 {

// ---------------------------------------------------------------------------------------------------
// Pedaços comuns
// ---------------------------------------------------------------------------------------------------

/// Número do documento de um pagamento de empenho (A a parcela de RATEIO_PAGAMENTO): o documento do
/// empenho no pagamento sem liquidação (NUMSUB 0), senão o da primeira liquidação do empenho. Vem no
/// comando mas não é escrito.
inline constexpr TextoSql kNumeroNota{
    "CASE WHEN A.NUMSUB = 0 THEN (SELECT FIRST 1 B2.DOCUM FROM DESPES B2 WHERE B2.PKEMP = A.PKEMP) "
    "ELSE (SELECT FIRST 1 S.DOC FROM DESSUB S WHERE S.PKEMP = A.PKEMP ORDER BY S.NUMSUB) END"};

/// Grupo do item da conciliação no arquivo (A a linha de CONCILIA): 0 dá '1' (o saldo contábil), 1 dá
/// '2', 2 dá '5', 3 dá '3' e 4 dá '4'.
inline constexpr TextoSql kGrupoConciliacao{
    "CASE A.GRUPO WHEN 0 THEN '1' WHEN 1 THEN '2' WHEN 2 THEN '5' WHEN 3 THEN '3' WHEN 4 THEN '4' END"};

/// Contas do razão de caixa (as outras contas de DESCON são bancárias).
inline constexpr TextoSql kContaCaixa{"'3111%'"};

// ---------------------------------------------------------------------------------------------------
// 26. CancelamentoRestos: entidade em B (DESDIS).
// ---------------------------------------------------------------------------------------------------

/// Anulações (VADEM negativo) de empenhos de restos a pagar no mês; o empenho anulado (PKEMPA) dá
/// NUMEST, DATAE e DTLIQ, nulos quando ele não existe. Parâmetros: primeiro e último dia do mês.
inline constexpr TextoSql kCancelamentoRestosAntes{
    "SELECT T.CODAUDESP AS UNIDADE, "
    "(SELECT E.NEMPG FROM DESPES E WHERE E.PKEMP = A.PKEMPA) AS NUMEST, "
    "(SELECT E.DATAE FROM DESPES E WHERE E.PKEMP = A.PKEMPA) AS DATAE, "
    "(SELECT E.DTLIQ FROM DESPES E WHERE E.PKEMP = A.PKEMPA) AS DTLIQ, "
    "A.NEMPG, A.DATAE AS DATAEST, A.VADEM, A.PRODU, A.DTLIQ AS DTLIQEST "
    "FROM DESPES A "
    "INNER JOIN DESDIS B ON B.FICHA = A.FICHA "
    "LEFT JOIN TABUNIDADE T ON T.CODLO = A.CODLO_ANT "
    "WHERE (A.VADEM < 0) AND (A.DATAE >= ? AND A.DATAE <= ?)"};
inline constexpr TextoSql kCancelamentoRestosDepois{" AND B.BALCO LIKE '3211%' "};
inline constexpr ComandoComEntidade kCancelamentoRestos{kCancelamentoRestosAntes.vista(), "B",
                                                        kCancelamentoRestosDepois.vista()};

// ---------------------------------------------------------------------------------------------------
// 27. PagamentosRestos: entidade em C (DESDIS), nas duas seleções.
// ---------------------------------------------------------------------------------------------------

inline constexpr TextoSql kPagamentosRestosColunas{
    "SELECT T.CODAUDESP AS UNIDADE, A.NEMPG, A.ID, A.DTLAN, A.VALOR, "};
inline constexpr auto kPagamentosRestosDe = ", A.CHEQN, B.DATAE, " + kNumeroNota +
                                            " AS NRNOTA "
                                            "FROM RATEIO_PAGAMENTO A "
                                            "INNER JOIN DESPES B ON B.PKEMP = A.PKEMP "
                                            "INNER JOIN DESDIS C ON C.FICHA = B.FICHA "
                                            "INNER JOIN DESCON D ON A.CONTA = D.CONTA "
                                            "LEFT JOIN TABUNIDADE T ON T.CODLO = B.CODLO_ANT "
                                            "WHERE C.EXTRA = 'S' AND (A.DTLAN >= ? AND A.DTLAN <= ?)";
/// Toda parcela do mês, qualquer que seja o sinal ou o cheque: as pagas por banco (a conta da parcela) e
/// as pagas pelo caixa (doze zeros como conta), pelo número do empenho e, no mesmo empenho, pelo ID.
/// Parâmetros: primeiro e último dia do mês, duas vezes.
inline constexpr auto kPagamentosRestosAntes =
    kPagamentosRestosColunas + "A.CONTA AS CONTA" + kPagamentosRestosDe;
inline constexpr auto kPagamentosRestosMeio = " AND C.BALCO LIKE '3211%' AND NOT D.BALCO LIKE " +
                                              kContaCaixa + " UNION ALL " + kPagamentosRestosColunas +
                                              "'000000000000' AS CONTA" + kPagamentosRestosDe;
inline constexpr auto kPagamentosRestosDepois =
    " AND C.BALCO LIKE '3211%' AND D.BALCO LIKE  " + kContaCaixa + " ORDER BY 2, 3";
inline constexpr ComandoComEntidadeDuasVezes kPagamentosRestos{
    kPagamentosRestosAntes.vista(), "C", kPagamentosRestosMeio.vista(), kPagamentosRestosDepois.vista()};

// ---------------------------------------------------------------------------------------------------
// 28. EstornoPagamentoRestos: a mesma condição de entidade do arquivo 27 (em C, DESDIS).
// ---------------------------------------------------------------------------------------------------

/// Parcelas negativas (estornos) do mês de empenhos de restos a pagar, com ou sem ficha
/// extraorçamentária, pelo número do empenho e, no mesmo empenho, pelo ID. Parâmetros: primeiro e último dia
/// do mês.
inline constexpr auto kEstornoPagamentoRestosAntes =
    "SELECT DISTINCT A.ID, A.ORDPG, A.ITEM, A.PKEMP, A.NEMPG, A.NUMSUB, A.DESCO, A.ANULA, A.CONTA, A.CHEQN, "
    "A.VALOR, A.DTLAN, A.EMPRESA, T.CODAUDESP AS UNIDADE, E.BALCO, E.EMPRESA, " +
    kNumeroNota +
    " AS NRNOTA, G.VINCODIGO_TCE "
    "FROM RATEIO_PAGAMENTO A "
    "INNER JOIN DESPES B ON B.PKEMP = A.PKEMP "
    "INNER JOIN DESFOR D ON D.CODIF = B.CODIF "
    "INNER JOIN DESDIS C ON C.FICHA = B.FICHA "
    "INNER JOIN DESCON E ON E.CONTA = A.CONTA "
    "INNER JOIN VINCODIGO G ON B.VINGRUPO = G.VINGRUPO AND B.VINCODIGO = G.VINCODIGO "
    "LEFT JOIN TABUNIDADE T ON T.CODLO = B.CODLO_ANT "
    "WHERE (A.DTLAN >= ? AND A.DTLAN <= ?) AND (A.VALOR < 0)  AND (C.BALCO LIKE '3211%') ";
inline constexpr TextoSql kEstornoPagamentoRestosDepois{" ORDER BY 5, 1"};
inline constexpr ComandoComEntidade kEstornoPagamentoRestos{kEstornoPagamentoRestosAntes.vista(), "C",
                                                            kEstornoPagamentoRestosDepois.vista()};

// ---------------------------------------------------------------------------------------------------
// 29. RetencaoRestos: entidade em C (DESDIS).
// ---------------------------------------------------------------------------------------------------

/// Uma linha por empenho de restos a pagar com receitas (retenções) lançadas no mês, somadas.
/// Parâmetros: primeiro e último dia do mês.
inline constexpr TextoSql kRetencaoRestosAntes{
    "SELECT T.CODAUDESP AS UNIDADE, B.NEMPG, A.PKEMP, B.DATAE, SUM(A.VAREC) AS VAREC "
    "FROM RECEIT A "
    "INNER JOIN DESPES B ON B.PKEMP = A.PKEMP "
    "LEFT JOIN DESDIS C ON C.FICHA = B.FICHA "
    "LEFT JOIN RECDIS D ON D.FICHA = A.FICHA "
    "LEFT JOIN TABUNIDADE T ON T.CODLO = B.CODLO_ANT "
    "WHERE (A.DTLAN >= ? AND A.DTLAN <= ?)"};
inline constexpr TextoSql kRetencaoRestosDepois{
    " AND C.BALCO LIKE '3211%' GROUP BY T.CODAUDESP, B.NEMPG, A.PKEMP, B.DATAE"};
inline constexpr ComandoComEntidade kRetencaoRestos{kRetencaoRestosAntes.vista(), "C",
                                                    kRetencaoRestosDepois.vista()};

/// Identificador da parcela retida ('DESCONTO') do empenho no mês, a de menor ID; sem linha, o
/// arquivo leva "0000000". Parâmetros: PKEMP, primeiro e último dia do mês.
inline constexpr TextoSql kParcelaRetidaRestos{
    "SELECT FIRST 1 R.ID FROM RATEIO_PAGAMENTO R  WHERE R.PKEMP = ? AND (R.DTLAN >= ? AND R.DTLAN <= ?) "
    "AND R.CHEQN = 'DESCONTO' ORDER BY R.ID"};

/// Código da receita da primeira receita do empenho (de qualquer data: a mais antiga, e entre as do
/// mesmo dia a de menor ficha), que dá o tipo da retenção; sem ficha de receita, CODRE nulo.
/// Parâmetro: PKEMP.
inline constexpr TextoSql kReceitaRetidaRestos{
    "SELECT FIRST 1 D.CODRE FROM RECEIT A LEFT JOIN RECDIS D ON D.FICHA = A.FICHA WHERE A.PKEMP = ? "
    "ORDER BY A.DTLAN NULLS LAST, A.FICHA NULLS LAST"};

// ---------------------------------------------------------------------------------------------------
// 30. ConciliacaoBancaria: entidade em B (DESCON).
// ---------------------------------------------------------------------------------------------------

/// Itens da conciliação das contas bancárias (o caixa fica de fora) com data no mês, na ordem em que o
/// procedimento os devolve; VALOR = CREDI + DEBIT. Parâmetros: último dia do mês (do procedimento),
/// primeiro e último dia do mês.
inline constexpr auto kConciliacaoBancariaAntes =
    "SELECT A.CONTA, " + kGrupoConciliacao +
    " AS GRUPO, A.NOME, A.DTLAN, A.CHEQN, (A.CREDI + A.DEBIT) AS VALOR, A.SALDO, B.BALCO "
    "FROM CONCILIA(?) A "
    "INNER JOIN DESCON B ON B.CONTA = A.CONTA "
    " WHERE GRUPO < 5  AND B.BALCO NOT LIKE " +
    kContaCaixa + "  AND (A.DTLAN >= ? AND A.DTLAN <= ?)";
inline constexpr ComandoComEntidade kConciliacaoBancaria{kConciliacaoBancariaAntes.vista(), "B", {}};

// ---------------------------------------------------------------------------------------------------
// 31. SaldoInicial: entidade em A (DESCON), nas duas seleções.
// ---------------------------------------------------------------------------------------------------

/// Saldo inicial de cada conta bancária aberta até o fim do mês e, numa linha só (sempre presente, com
/// soma nula quando não há caixa), o das contas de caixa. Parâmetros: último dia do mês, duas vezes.
inline constexpr auto kSaldoInicialAntes =
    "SELECT A.CONTA, SUM(A.SALDOINICIAL) AS SALDOINICIAL FROM DESCON A WHERE A.DTLAN <= ? "
    " AND A.BALCO NOT LIKE " +
    kContaCaixa + " ";
inline constexpr auto kSaldoInicialMeio = " GROUP BY A.CONTA UNION ALL "
                                          "SELECT '000000000000', SUM(A.SALDOINICIAL) FROM DESCON A "
                                          "WHERE A.DTLAN <= ?  AND A.BALCO LIKE " +
                                          kContaCaixa + " ";
inline constexpr ComandoComEntidadeDuasVezes kSaldoInicial{
    kSaldoInicialAntes.vista(), "A", kSaldoInicialMeio.vista(), {}};

// ---------------------------------------------------------------------------------------------------
// 32. SaldoMensal: entidade em A (DESCON) nas listas de contas; a conta entra ligada no procedimento.
// ---------------------------------------------------------------------------------------------------

/// Contas bancárias da entidade (todas, com ou sem movimento). Sem parâmetros.
inline constexpr auto kContasBancariasAntes =
    "SELECT DISTINCT A.CONTA, A.BALCO FROM DESCON A    WHERE    A.BALCO NOT LIKE " + kContaCaixa + " ";
inline constexpr ComandoComEntidade kContasBancarias{kContasBancariasAntes.vista(), "A", {}};

/// Contas de caixa da entidade. Sem parâmetros.
inline constexpr auto kContasCaixaAntes =
    "SELECT DISTINCT A.CONTA, A.BALCO FROM DESCON A    WHERE    A.BALCO LIKE " + kContaCaixa + " ";
inline constexpr ComandoComEntidade kContasCaixa{kContasCaixaAntes.vista(), "A", {}};

/// Movimento da conta que o banco registrou até o fim do mês e que a contabilidade não lançou até lá (ou
/// lançou em exercício anterior), conciliado neste exercício ou depois.
inline constexpr TextoSql kMovimentoConta{
    " FROM PROCEDURE_ORDCAIBANCO(?, ?, ?) "
    "WHERE (DTCONCILIA IS NULL OR DTCONCILIA <=?)"
    "AND ((DTCONTABILIZADO IS NULL OR DTCONTABILIZADO>?) OR (EXTRACT(YEAR FROM DTCONTABILIZADO)<?)) "
    "AND (EXTRACT(YEAR FROM DTCONCILIA)>=?) "};

/// Valor do mês de uma conta bancária (zero sem movimento). Parâmetros: a conta, primeiro e último dia
/// do mês, último dia do mês duas vezes, o exercício (inteiro) duas vezes.
inline constexpr auto kSaldoMensalBanco =
    "SELECT COALESCE((SUM(CREDI)-SUM(DEBIT)), 0) AS VALOR" + kMovimentoConta;

/// Valor do mês de uma conta de caixa (nulo sem movimento). Parâmetros: os mesmos do banco.
inline constexpr auto kSaldoMensalCaixa = "SELECT (SUM(CREDI)-SUM(DEBIT)) AS VALOR" + kMovimentoConta;

// ---------------------------------------------------------------------------------------------------
// 35 a 38. Obras: entidade em A (CADOBRA).
// ---------------------------------------------------------------------------------------------------

/// 35. ObraCadastro: obras iniciadas no mês. Parâmetros: primeiro e último dia do mês.
inline constexpr TextoSql kObraCadastroAntes{
    "SELECT * FROM CADOBRA A  WHERE (A.DATAINI >= ? AND A.DATAINI <= ?)"};
inline constexpr ComandoComEntidade kObraCadastro{kObraCadastroAntes.vista(), "A", {}};

/// 36. ObraInicio e 38. ObraSituacao: toda obra iniciada até o fim do mês. Parâmetro: último dia do mês.
inline constexpr TextoSql kObrasIniciadasAntes{"SELECT * FROM  CADOBRA A  WHERE A.DATAINI <= ?"};
inline constexpr ComandoComEntidade kObraInicio{kObrasIniciadasAntes.vista(), "A", {}};
inline constexpr ComandoComEntidade kObraSituacao{kObrasIniciadasAntes.vista(), "A", {}};

/// 37. ObraConclusao: obras concluídas no mês; a condição de entidade fica entre os dois limites, dentro
/// dos parênteses. Parâmetros: primeiro e último dia do mês.
inline constexpr TextoSql kObraConclusaoAntes{"SELECT * FROM CADOBRA A  WHERE (A.DATACON >= ?"};
inline constexpr TextoSql kObraConclusaoDepois{" AND A.DATACON <= ?)"};
inline constexpr ComandoComEntidade kObraConclusao{kObraConclusaoAntes.vista(), "A",
                                                   kObraConclusaoDepois.vista()};

} // namespace sql26a38
