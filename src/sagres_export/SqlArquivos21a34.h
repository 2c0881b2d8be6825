#pragma once

#include <QString>

// Comandos dos arquivos 21 a 25 (receita orçamentária, receita e despesa extra, transferências) e dos
// arquivos 33 e 34 (diário). Datas e códigos entram ligados aos "?". A condição de entidade (só na
// exportação que não é consolidada) é montada a partir do número de entidade validado e entra no lugar
// que ComandoEntidade marca, para a tabela do apelido e a coluna dadas. Nenhum comando de arquivo tem
// ORDER BY: a ordem dos registros é a que a base devolve.
//
// Nos comandos do diário, DATAE é data e hora: o período vai do primeiro dia (>=) até antes do dia
// seguinte ao último (<), para que uma linha do último dia com hora entre no mês.

namespace sql21a34 {

/// Um comando com o lugar da condição de entidade: `antes` + condição (vazia na consolidada) + `depois`.
struct ComandoEntidade
{
    const char* antes;
    const char* apelido; // apelido da tabela da condição
    const char* coluna;  // coluna da entidade nessa tabela
    const char* depois;

    QString monta(const QString& condicaoEntidade) const
    {
        return QString::fromUtf8(antes) + condicaoEntidade + QString::fromUtf8(depois);
    }
    /// O comando com a condição de entidade da execução (ContextoExecucao) na tabela e coluna marcadas.
    template <class Contexto> QString montaPara(const Contexto& contexto) const
    {
        return monta(contexto.entidade(QString::fromUtf8(apelido), QString::fromUtf8(coluna)));
    }
};

/// Um comando com o lugar da regra da conta do Tribunal (a mesma dos relacionamentos de receita e de
/// despesa extra) e o lugar da condição de entidade.
struct ComandoContaEntidade
{
    const char* antesDaConta;
    const char* depoisDaConta;
    const char* apelido;
    const char* coluna;
    const char* depois;

    QString monta(const QString& regraConta, const QString& condicaoEntidade) const
    {
        return QString::fromUtf8(antesDaConta) + regraConta + QString::fromUtf8(depoisDaConta) +
               condicaoEntidade + QString::fromUtf8(depois);
    }
    /// O comando com a regra da conta e a condição de entidade da execução (ContextoExecucao).
    template <class Contexto> QString montaPara(const QString& regraConta, const Contexto& contexto) const
    {
        return monta(regraConta, contexto.entidade(QString::fromUtf8(apelido), QString::fromUtf8(coluna)));
    }
};

// ---------------------------------------------------------------------------------------------------
// 21. ReceitaOrcamentaria: duas seleções unidas por UNION, a condição de entidade (R, EMPRESA) nas duas.
// Parâmetros: primeiro e último dia (receita bruta), primeiro e último dia (deduções).
// ---------------------------------------------------------------------------------------------------

inline constexpr ComandoEntidade kReceitaBruta{
    "SELECT SUBSTRING(COALESCE(A.N6, '') FROM 1 FOR 10) AS CODRE, SUM(A.MES) AS VAREC "
    "FROM RECEITA_NIVEL(?, ?) A "
    "INNER JOIN RECDIS R ON R.FICHA = A.FICHA "
    "WHERE (R.EXTRA = 'N') AND (A.MES <> 0) AND (SUBSTRING(R.CODRE FROM 1 FOR 4) <> '9510')",
    "R", "EMPRESA", " GROUP BY 1"};

inline constexpr ComandoEntidade kReceitaDeducoes{
    "SELECT CAST('9' || SUBSTRING(D.CODRE FROM 2 FOR 11) AS VARCHAR(15)) AS CODRE, SUM(A.VAREC) AS VAREC "
    "FROM RECEIT A "
    "INNER JOIN RECORC_DEDUCOES D ON D.FICHA = A.FICHADEDUZ "
    "INNER JOIN RECDIS R ON R.FICHA = D.FICHA "
    "INNER JOIN RECTAB T ON T.CODRE = D.CODRE "
    "WHERE (R.EXTRA = 'N') AND (SUBSTRING(D.CODRE_REF FROM 1 FOR 4) = '9510') AND (T.VALIDO = 'S') "
    "AND (A.DTLAN BETWEEN ? AND ?)",
    "R", "EMPRESA", " GROUP BY 1"};

/// O comando do arquivo 21 com a mesma condição de entidade nas duas seleções.
inline QString receitaOrcamentaria(const QString& condicaoEntidade)
{
    return kReceitaBruta.monta(condicaoEntidade) + QStringLiteral(" UNION ") +
           kReceitaDeducoes.monta(condicaoEntidade);
}
/// O comando do arquivo 21 com a condição de entidade da execução (ContextoExecucao) nas duas seleções.
template <class Contexto> QString receitaOrcamentariaPara(const Contexto& contexto)
{
    return kReceitaBruta.montaPara(contexto) + QStringLiteral(" UNION ") +
           kReceitaDeducoes.montaPara(contexto);
}

// ---------------------------------------------------------------------------------------------------
// 22. ReceitaExtra: a conta do Tribunal pela regra do relacionamento da receita extra (arquivo 10, a
// mesma expressão SQL, sobre B para RECDIS e X para EXTRA), no primeiro lugar de monta(); entidade em B.
// Parâmetros: primeiro e último dia.
// ---------------------------------------------------------------------------------------------------

inline constexpr ComandoContaEntidade kReceitaExtra{
    "SELECT DISTINCT ",
    " AS BALCO_TCE, SUM(A.VAREC) AS VAREC "
    "FROM RECEIT A "
    "INNER JOIN RECDIS B ON B.FICHA = A.FICHA "
    "INNER JOIN EXTRA X ON X.EXTRA = B.FICHA_EXTRA AND X.EMPRESA = B.EMPRESA "
    "WHERE (B.EXTRA = 'S') AND (A.DTLAN BETWEEN ? AND ?)",
    "B", "EMPRESA", " GROUP BY 1 HAVING SUM(A.VAREC) <> 0"};

// ---------------------------------------------------------------------------------------------------
// 23. DespesaExtra: a conta do Tribunal pela regra do relacionamento da despesa extra (arquivo 11, a
// mesma expressão SQL, sobre B para DESDIS e X para EXTRA), no primeiro lugar de monta(); entidade em B.
// Parâmetros: primeiro e último dia.
// ---------------------------------------------------------------------------------------------------

inline constexpr ComandoContaEntidade kDespesaExtra{
    "SELECT DISTINCT ",
    " AS BALCO_TCE, SUM(A.VAPAG) AS VAPAG "
    "FROM VIEWVAPAG A "
    "INNER JOIN DESDIS B ON B.FICHA = A.FICHA "
    "INNER JOIN EXTRA X ON X.EXTRA = B.FICHA_EXTRA AND X.EMPRESA = B.EMPRESA "
    "WHERE (B.EXTRA = 'S') AND (A.DTPAG BETWEEN ? AND ?)",
    "B", "EMPRESA", " GROUP BY 1 HAVING SUM(A.VAPAG) <> 0"};

// ---------------------------------------------------------------------------------------------------
// 24 e 25. TransfRecebida e TransfConcedida: só as transferências da entidade cujo código do Tribunal é
// o código da unidade, consolidada ou não (sem condição de entidade). O tipo é decidido por
// transferência, antes da soma. Parâmetros: o código da unidade (número), primeiro e último dia.
// ---------------------------------------------------------------------------------------------------

inline constexpr char kTransfRecebida[] =
    "SELECT O.CODAUDESP AS ENT_TRANSF, "
    "CAST(CASE WHEN D.TIPO = 2 THEN '1' WHEN T.VALOR < 0 THEN '8' ELSE '9' END AS CHAR(1)) AS TIPO, "
    "SUM(T.VALOR) AS VALOR "
    "FROM TRANSFENTIDADE T "
    "INNER JOIN TABEMPRESA O ON O.EMPRESA = T.ENTIDADEORIGEM "
    "INNER JOIN TABEMPRESA D ON D.EMPRESA = T.ENTIDADEDESTINO "
    "INNER JOIN DESCON C ON C.CONTA = T.CONTADESTINO "
    "LEFT JOIN VINCODIGO V ON V.VINGRUPO = C.VINGRUPO AND V.VINCODIGO = C.VINCODIGO "
    "WHERE (D.CODAUDESP = ?) AND (T.DTLAN BETWEEN ? AND ?) "
    "GROUP BY 1, 2";

inline constexpr char kTransfConcedida[] =
    "SELECT D.CODAUDESP AS ENT_BENEF, "
    "CAST(CASE WHEN D.TIPO = 2 THEN '1' WHEN T.VALOR < 0 THEN '8' ELSE '9' END AS CHAR(1)) AS TIPO, "
    "SUM(T.VALOR) AS VALOR "
    "FROM TRANSFENTIDADE T "
    "INNER JOIN TABEMPRESA O ON O.EMPRESA = T.ENTIDADEORIGEM "
    "INNER JOIN TABEMPRESA D ON D.EMPRESA = T.ENTIDADEDESTINO "
    "INNER JOIN DESCON C ON C.CONTA = T.CONTAORIGEM "
    "LEFT JOIN VINCODIGO V ON V.VINGRUPO = C.VINGRUPO AND V.VINCODIGO = C.VINCODIGO "
    "WHERE (O.CODAUDESP = ?) AND (T.DTLAN BETWEEN ? AND ?) "
    "GROUP BY 1, 2";

// ---------------------------------------------------------------------------------------------------
// 33. DiarioFinanceiro. Tipo do lançamento pelo IE: "1" abaixo de 4, "2" de 4 a 31, "3" de 32 em
// diante, "0" sem IE.
// ---------------------------------------------------------------------------------------------------

/// Linhas a numerar: com conta e sem número, na ordem de tipo, data, evento e chave (as linhas de um
/// lançamento ficam juntas). Todas as entidades. Parâmetros: primeiro dia, dia seguinte ao último.
inline constexpr char kLinhasANumerar[] =
    "SELECT A.SEQUENCIA, "
    "CAST(CASE WHEN A.IE IS NULL THEN '0' WHEN A.IE < 4 THEN '1' WHEN A.IE < 32 THEN '2' ELSE '3' END "
    "AS CHAR(1)) AS TIPO, "
    "A.DATAE, A.EVENTO, A.CHAVE, A.SEQ_SAGRES "
    "FROM CONDIA_TCE A "
    "WHERE (A.DATAE >= ?) AND (A.DATAE < ?) AND (NOT A.BALCO IS NULL) AND (A.SEQ_SAGRES IS NULL) "
    "ORDER BY 2, 3, 4, 5";

/// O próximo número de lançamento (COD).
inline constexpr char kProximoNumero[] =
    "SELECT CAST(GEN_ID(GEN_CONPLA_SAGRES_ID, 1)AS INTEGER) AS COD FROM RDB$DATABASE";

/// Grava o número de uma linha que ainda não tem. Parâmetros: número, SEQUENCIA.
inline constexpr char kGravaNumero[] =
    "UPDATE CONDIA_TCE SET SEQ_SAGRES = ? WHERE (SEQUENCIA = ?) AND (SEQ_SAGRES IS NULL)";

/// Históricos por número, de todas as entidades, contas e tipos. Entre históricos diferentes de um
/// número vale o primeiro desta ordem (os nulos por último), para o arquivo sair igual a cada geração.
/// Parâmetros: primeiro dia, dia seguinte ao último.
inline constexpr char kHistoricos[] = "SELECT DISTINCT D.SEQ_SAGRES, D.DISCRI "
                                      "FROM CONDIA_TCE D "
                                      "WHERE (NOT D.SEQ_SAGRES IS NULL) AND (D.DATAE >= ?) AND (D.DATAE < ?) "
                                      "ORDER BY D.SEQ_SAGRES, D.DISCRI NULLS LAST";

/// Um registro por lançamento numerado do mês; entidade em A.UG. Em dezembro entram os de tipo "3".
/// Parâmetros: primeiro dia, dia seguinte ao último.
inline constexpr ComandoEntidade kDiarioFinanceiroDezembro{
    "SELECT DISTINCT A.SEQ_SAGRES, A.DATAE, "
    "CAST(CASE WHEN A.IE IS NULL THEN '0' WHEN A.IE < 4 THEN '1' WHEN A.IE < 32 THEN '2' ELSE '3' END "
    "AS CHAR(1)) AS TIPO "
    "FROM CONDIA_TCE A "
    "WHERE (A.DATAE >= ?) AND (A.DATAE < ?) AND (NOT A.BALCO IS NULL) AND (NOT A.SEQ_SAGRES IS NULL)",
    "A", "UG", ""};
/// Nos outros meses, sem os lançamentos de IE 32 em diante.
inline constexpr ComandoEntidade kDiarioFinanceiroMes{
    "SELECT DISTINCT A.SEQ_SAGRES, A.DATAE, "
    "CAST(CASE WHEN A.IE IS NULL THEN '0' WHEN A.IE < 4 THEN '1' WHEN A.IE < 32 THEN '2' ELSE '3' END "
    "AS CHAR(1)) AS TIPO "
    "FROM CONDIA_TCE A "
    "WHERE (A.DATAE >= ?) AND (A.DATAE < ?) AND (NOT A.BALCO IS NULL) AND (NOT A.SEQ_SAGRES IS NULL) "
    "AND (A.IE < 32)",
    "A", "UG", ""};

// ---------------------------------------------------------------------------------------------------
// 34. LancamentoContabil: o líquido (crédito menos débito, nulo vale zero) por lançamento e conta; as
// contas do caixa (111110100...) saem como 111119900; a soma que se anula no centavo fica de fora.
// Entidade em A.UG. Parâmetros: primeiro dia, dia seguinte ao último.
// ---------------------------------------------------------------------------------------------------

inline constexpr ComandoEntidade kLancamentoContabilDezembro{
    "SELECT A.SEQ_SAGRES, "
    "CASE WHEN A.BALCO LIKE '111110100%' THEN '111119900' ELSE A.BALCO END AS BALCO, "
    "SUM(COALESCE(A.CREDI, 0) - COALESCE(A.DEBIT, 0)) AS VALOR "
    "FROM CONDIA_TCE A "
    "WHERE (A.DATAE >= ?) AND (A.DATAE < ?) AND (NOT A.SEQ_SAGRES IS NULL)",
    "A", "UG",
    " GROUP BY 1, 2 HAVING CAST(SUM(COALESCE(A.CREDI, 0) - COALESCE(A.DEBIT, 0)) AS NUMERIC(14,2)) <> 0"};
inline constexpr ComandoEntidade kLancamentoContabilMes{
    "SELECT A.SEQ_SAGRES, "
    "CASE WHEN A.BALCO LIKE '111110100%' THEN '111119900' ELSE A.BALCO END AS BALCO, "
    "SUM(COALESCE(A.CREDI, 0) - COALESCE(A.DEBIT, 0)) AS VALOR "
    "FROM CONDIA_TCE A "
    "WHERE (A.DATAE >= ?) AND (A.DATAE < ?) AND (NOT A.SEQ_SAGRES IS NULL) AND (A.IE < 32)",
    "A", "UG",
    " GROUP BY 1, 2 HAVING CAST(SUM(COALESCE(A.CREDI, 0) - COALESCE(A.DEBIT, 0)) AS NUMERIC(14,2)) <> 0"};

} // namespace sql21a34
