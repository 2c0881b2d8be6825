#pragma once

#include "sagres_export/CampoSagres.h"
#include "sagres_export/GeradorSagres.h"
#include "sagres_export/TextoSql.h"

#include <QString>

// Os comandos das duas origens. Do cadastro do módulo (LICITACAO = "1"): as licitações homologadas no mês
// (DATAHOMO), com a condição de entidade no lugar marcado. Da contabilidade: o mês é o de CADLIC.DATAE,
// sem condição de entidade. Parâmetros: primeiro e último dia do mês. Nenhum comando tem ORDER BY: a
// ordem dos registros é a que a base devolve, e com ela o ano guardado do número da licitação.
namespace sql {

/// As licitações do cadastro ligadas às linhas de P pelas três colunas da chave, no mês.
inline constexpr TextoSql kLicitacoesDoMesDoCadastro{
    " INNER JOIN VEZOV_LICIT L ON P.EMPRESA = L.EMPRESA AND P.NUMERO = L.NUMERO AND P.MODALIDADE = "
    "L.MODALIDADE  WHERE  (L.DATAHOMO >= ? AND L.DATAHOMO <= ?) "};

/// Entidade em VEZOV_LICIT (a tabela não tem apelido).
inline constexpr TextoSql kLicitacaoCadastroAntes{
    "SELECT * FROM VEZOV_LICIT  WHERE  (DATAHOMO >= ? AND DATAHOMO <= ?) "};
inline constexpr ComandoEntidade kLicitacaoCadastro{kLicitacaoCadastroAntes.vista(), "VEZOV_LICIT", {}};

/// Os participantes das licitações homologadas no mês; entidade em P.
inline constexpr auto kParticipantesCadastroAntes =
    "SELECT P.* FROM VEZOV_PARTICIPANTES P " + kLicitacoesDoMesDoCadastro;
inline constexpr ComandoEntidade kParticipantesCadastro{kParticipantesCadastroAntes.vista(), "P", {}};

/// As propostas dessas licitações; entidade em P.
inline constexpr auto kPropostasCadastroAntes =
    "SELECT P.* FROM VEZOV_PROPOSTA P " + kLicitacoesDoMesDoCadastro;
inline constexpr ComandoEntidade kPropostasCadastro{kPropostasCadastroAntes.vista(), "P", {}};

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

} // namespace sql

namespace leiaute {

/// Licitacao.txt: número e ano, modalidade, homologação, propostas, tipo do objeto, valor, descrição.
inline constexpr CampoSagres kLicitacao[] = {
    sagres::zeros(),
    sagres::ABruto("NUMERO_LICITACAO", 9),
    sagres::ABruto("MODALIDADE_LICITACAO", 2),
    sagres::D("DATA_HOMOLOGACAO"),
    sagres::N("PROPOSTAS", 3),
    sagres::ABruto("TIPO_OBJETO", 1),
    sagres::V("VALOR"),
    sagres::A("DESCRICAO", 120),
    sagres::zeros(),
};
static_assert(sagres::valido(kLicitacao) && sagres::largura(kLicitacao) == 171);

} // namespace leiaute

/// A origem das licitações pelo valor de [PCEPB] LICITACAO: o cadastro do módulo quando o valor, sem os
/// brancos das pontas, é "1"; as tabelas da contabilidade em qualquer outro caso (chave ausente também).
bool LicitacoesDoCadastro(const QString& LICITACAO);

/// Número e ano da licitação do cadastro: os algarismos de NUMERO ("00012/2013" dá "000122013").
QString NumeroLicitacaoCadastro(const QString& NUMERO);

/// Modalidade da licitação do cadastro: os dois primeiros caracteres do item guardado, o algarismo do
/// código e o branco que o segue ("1 - Concorrência" dá "1 ").
QString ModalidadeLicitacaoCadastro(const QString& MODALIDADE);

/// Tipo do objeto da licitação da contabilidade: "0" quando o texto da modalidade contém "Obra" (com
/// essa caixa), "1" nos outros casos.
QString TipoObjetoLicitacao(const QString& LICIT);

/// Arquivos 39 a 41 (Licitacao.txt, Participantes.txt e Propostas.txt): as licitações do mês, os seus
/// participantes e as suas propostas, um arquivo depois do outro, cada um com o seu quadro (linha de
/// status, progresso e cancelamento). A origem é escolhida uma vez por execução por [PCEPB] LICITACAO:
/// o cadastro de licitações do módulo ("1") ou as tabelas da contabilidade, cujo número de licitação
/// guarda um só ano para os três arquivos.
class Licitacao : public GeradorSagres
{
public:
    void executa(ContextoExecucao& contexto) override;
    QString arquivo() const override;
};
