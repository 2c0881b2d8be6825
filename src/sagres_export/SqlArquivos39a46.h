#pragma once

#include "sagres_export/TextoSql.h"

// Comandos dos arquivos 39 a 46 (licitações, participantes, propostas, contratos, aditivos,
// fornecedores e ordenadores; o código de agrupamento da folha não lê a base). As datas entram ligadas
// aos "?"; a condição de entidade (só na exportação que não é consolidada, e só nos comandos do
// cadastro de licitações do módulo e no de fornecedores) vem do código de entidade validado e entra no
// lugar que ComandoComEntidade marca, para a tabela do apelido dado. Nenhum comando tem ORDER BY: a
// ordem dos registros é a que a base devolve, e com ela o ano guardado do número da licitação.

namespace sql39a46 {

// ---------------------------------------------------------------------------------------------------
// 39 a 41. Licitacao, Participantes e Propostas do cadastro do módulo (LICITACAO = "1"): as licitações
// homologadas no mês (DATAHOMO). Parâmetros: primeiro e último dia do mês.
// ---------------------------------------------------------------------------------------------------

/// As licitações do cadastro ligadas às linhas de P pelas três colunas da chave, no mês.
inline constexpr TextoSql kLicitacoesDoMesDoCadastro{
    " INNER JOIN VEZOV_LICIT L ON P.EMPRESA = L.EMPRESA AND P.NUMERO = L.NUMERO AND P.MODALIDADE = "
    "L.MODALIDADE  WHERE  (L.DATAHOMO >= ? AND L.DATAHOMO <= ?) "};

/// Entidade em VEZOV_LICIT (a tabela não tem apelido).
inline constexpr TextoSql kLicitacaoCadastroAntes{
    "SELECT * FROM VEZOV_LICIT  WHERE  (DATAHOMO >= ? AND DATAHOMO <= ?) "};
inline constexpr ComandoComEntidade kLicitacaoCadastro{kLicitacaoCadastroAntes.vista(), "VEZOV_LICIT", {}};

/// Os participantes das licitações homologadas no mês; entidade em P.
inline constexpr auto kParticipantesCadastroAntes =
    "SELECT P.* FROM VEZOV_PARTICIPANTES P " + kLicitacoesDoMesDoCadastro;
inline constexpr ComandoComEntidade kParticipantesCadastro{kParticipantesCadastroAntes.vista(), "P", {}};

/// As propostas dessas licitações; entidade em P.
inline constexpr auto kPropostasCadastroAntes =
    "SELECT P.* FROM VEZOV_PROPOSTA P " + kLicitacoesDoMesDoCadastro;
inline constexpr ComandoComEntidade kPropostasCadastro{kPropostasCadastroAntes.vista(), "P", {}};

// ---------------------------------------------------------------------------------------------------
// 39 a 41 das licitações da contabilidade (LICITACAO diferente de "1"): o mês é o de CADLIC.DATAE,
// sem condição de entidade. Parâmetros: primeiro e último dia do mês.
// ---------------------------------------------------------------------------------------------------

/// Uma linha por licitação, com o número de participantes em PROPOSTAS.
inline constexpr TextoSql kLicitacaoContabilidade{
    "SELECT A.proclic as NUMLIC, A.LICIT, A.DTHOM, A.VALOR, A.DISCR, (SELECT COUNT(*) FROM PROLIC B WHERE "
    "B.NUMLIC = A.NUMLIC) AS PROPOSTAS  FROM CADLIC A  WHERE A.DATAE >= ? AND A.DATAE <= ?"};

/// Uma linha por participante; o participante sem credor em DESFOR vem sem INSMF.
inline constexpr TextoSql kParticipantesContabilidade{
    "SELECT B.proclic as NUMLIC, B.LICIT, C.INSMF  FROM PROLIC A  INNER JOIN CADLIC B ON B.NUMLIC = A.NUMLIC "
    " "
    "LEFT JOIN DESFOR C ON C.CODIF = A.CODIF  WHERE B.DATAE >= ? AND B.DATAE <= ?"};

/// Uma linha por licitação e documento do credor, com a soma dos valores unitários cotados (o valor que
/// falta conta 0).
inline constexpr TextoSql kPropostasContabilidade{
    "SELECT   CADLIC.proclic as NUMLIC, CADLIC.LICIT, DESFOR.INSMF,   sum(COALESCE(CADPRO.VAUN1,0)) AS VAUN1 "
    "FROM   CADPRO    INNER JOIN CADLIC ON CADLIC.NUMLIC = CADPRO.NUMLIC    INNER JOIN DESFOR ON "
    "DESFOR.CODIF=CADPRO.CODIF  WHERE    CADLIC.DATAE >= ? AND CADLIC.DATAE <= ? GROUP BY  "
    "CADLIC.PROCLIC,CADLIC.LICIT, DESFOR.INSMF "};

// ---------------------------------------------------------------------------------------------------
// 42. Contratos e 43. Aditivos: sem condição de entidade. Parâmetros: primeiro e último dia do mês.
// ---------------------------------------------------------------------------------------------------

/// Os contratos assinados no mês, com o documento do credor (o credor fora de DESFOR deixa o contrato de
/// fora) e, quando o contrato aponta uma licitação, o número do processo e o texto da modalidade.
inline constexpr TextoSql kContratos{
    "SELECT DISTINCT   A.CODIGO, A.DTASSI, A.VIGENI, B.INSMF, D.PROCLIC AS NUMLIC, D.LICIT,   A.VALCON, "
    "A.OBJETO FROM   CONTRATOS A   INNER JOIN DESFOR B ON B.CODIF = A.CODIF   LEFT JOIN DESPES C ON "
    "C.CONTRATO = A.CODIGO   LEFT JOIN CADLIC D ON D.NUMLIC = A.NPROLI WHERE   A.DTASSI >= ? AND "
    "A.DTASSI <= ?"};

/// Os aditivos lançados no mês cujo contrato existe.
inline constexpr TextoSql kAditivos{
    " SELECT DISTINCT  AD.CONTRATO, AD.TERMO, AD.DTLAN, AD.DATAENCERRAMENTO,  AD.DESCRICAO, AD.VALOR  FROM "
    "CONTRATOSADITAMENTO AD  INNER JOIN CONTRATOS CO ON CO.CODIGO = AD.CONTRATO  WHERE  AD.DTLAN >= ? AND "
    "AD.DTLAN <= ?"};

// ---------------------------------------------------------------------------------------------------
// 44. Fornecedores: a união, sem repetição, dos credores de empenhos até o fim do mês (entidade em D,
// DESDIS) e dos participantes das licitações do cadastro homologadas no mês cujo documento é igual ao
// INSMF de um credor (entidade em P), leia o que LICITACAO disser. O comando é
// kFornecedoresEmpenhos.monta(entidade de D) + kFornecedoresParticipantes.monta(entidade de P), com três
// parâmetros: o último dia do mês; o primeiro e o último dia do mês.
// ---------------------------------------------------------------------------------------------------

inline constexpr TextoSql kFornecedoresEmpenhosAntes{
    "SELECT DISTINCT A.INSMF, A.NOME, A.CODIF   FROM DESFOR A  INNER JOIN DESPES E ON E.CODIF = A.CODIF  "
    "INNER JOIN DESDIS D ON D.FICHA = E.FICHA  WHERE     E.DATAE <= ? "};
inline constexpr TextoSql kFornecedoresEmpenhosDepois{" UNION "};
inline constexpr ComandoComEntidade kFornecedoresEmpenhos{kFornecedoresEmpenhosAntes.vista(), "D",
                                                          kFornecedoresEmpenhosDepois.vista()};

inline constexpr TextoSql kFornecedoresParticipantesAntes{
    "SELECT DISTINCT A.INSMF, A.NOME, A.CODIF        FROM DESFOR A        INNER JOIN VEZOV_PARTICIPANTES P "
    "ON "
    "P.DOCUMENTO = A.INSMF        INNER JOIN VEZOV_LICIT L ON P.EMPRESA = L.EMPRESA AND P.NUMERO = L.NUMERO "
    "AND P.MODALIDADE = L.MODALIDADE        WHERE           (L.DATAHOMO >= ? AND L.DATAHOMO <= ?) "};
inline constexpr TextoSql kFornecedoresParticipantesDepois{" GROUP BY 1,2,3"};
inline constexpr ComandoComEntidade kFornecedoresParticipantes{kFornecedoresParticipantesAntes.vista(), "P",
                                                               kFornecedoresParticipantesDepois.vista()};

// ---------------------------------------------------------------------------------------------------
// 45. Ordenador: os pares distintos de CPF e nome dos ordenadores enviados no mês, de toda entidade e
// unidade. Parâmetros: primeiro e último dia do mês.
// ---------------------------------------------------------------------------------------------------

inline constexpr TextoSql kOrdenador{
    "SELECT DISTINCT   O.CODIGO, O.NOME FROM VORER_ORDENADOR O WHERE   O.DTPRESTACAO >= ? AND "
    "O.DTPRESTACAO <= ?"};

} // namespace sql39a46
