#pragma once

#include "platform/db/Concorrencia.h"
#include "platform/db/Conexao.h"

#include <QDate>
#include <QString>

#include <functional>
#include <vector>

// Os comandos da numeração. DATAE é data e hora: o período vai do primeiro dia (>=) até antes do dia
// seguinte ao último (<). Tipo do lançamento pelo IE: "1" abaixo de 4, "2" de 4 a 31, "3" de 32 em diante,
// "0" sem IE.
namespace sql {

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

} // namespace sql

/// Numeração dos lançamentos do diário (CONDIA_TCE.SEQ_SAGRES) de um período, antes do arquivo 33.
///
/// As linhas com conta e ainda sem número são lidas na ordem de tipo, data, evento e chave; cada
/// lançamento (mesmos tipo, DATAE, EVENTO e CHAVE, nulo igual a nulo) tira um número de
/// GEN_CONPLA_SAGRES_ID e todas as suas linhas o recebem. As linhas vão à base em lotes que só fecham
/// na troca de lançamento, a partir de 1500 linhas, cada lote numa transação própria: um lançamento
/// nunca fica dividido entre dois commits. Cada atualização grava só onde SEQ_SAGRES ainda é nulo;
/// uma linha que outra execução numerou no meio do caminho (nenhuma linha atualizada, ou conflito de
/// atualização) derruba o lote inteiro, que é desfeito e não é tentado de novo nesta execução: suas
/// linhas ficam sem número e a próxima geração as numera inteiras. Os lotes recusados voltam como valor;
/// qualquer outro erro (leitura das linhas, número do gerador) segue adiante, sem lote aberto.
class NumeracaoDiario
{
public:
    static constexpr int kLinhasPorLote = 1500;

    /// Um lote que não chegou à base.
    struct LoteRecusado
    {
        qint64 primeiraSequencia = 0; // SEQUENCIA da primeira linha do lote
        QString mensagem;             // a mensagem da base; vazia quando uma linha não foi atualizada
        db::Concorrencia concorrencia = db::Concorrencia::Nenhuma; // outro usuário ou execução com as linhas
    };

    struct Resultado
    {
        int linhas = 0;         // linhas lidas para numerar
        int lancamentos = 0;    // números tirados do gerador
        int linhasGravadas = 0; // linhas numeradas nos lotes confirmados
        int lotesGravados = 0;
        std::vector<LoteRecusado> recusados;
    };

    /// O que a janela mostra enquanto numera: o progresso por linha e a janela de espera de cada lote
    /// (com legendaEspera()), que fecha também quando a gravação falha; sem linha a numerar, a janela de
    /// espera aparece uma vez, na gravação final que nada confirma.
    struct Acompanhamento
    {
        std::function<void(int posicao, int total)> progresso;
        std::function<void(int linhasDoLote)> inicioGravacao;
        std::function<void()> fimGravacao;
    };

    explicit NumeracaoDiario(db::Conexao& conexao, int linhasPorLote = kLinhasPorLote);

    /// Numera as linhas de DATAE entre o primeiro e o último dia (o último dia inteiro, com a hora).
    Resultado numera(const QDate& inicio, const QDate& fim, const Acompanhamento& acompanhamento = {});

    /// A legenda da janela de espera enquanto um lote é gravado.
    static QString legendaEspera() { return QStringLiteral("Aguarde\rSalvando Registros..."); }

    // O achado de um lote recusado, no log da exportação (ID: a primeira SEQUENCIA do lote).
    static constexpr int kSeqAchado = 33;
    static constexpr const char16_t* kTipoAchado = u"DIARIO FINANCEIRO";
    /// "NUMERACAO DOS LANCAMENTOS NAO GRAVADA", seguido de outroComOsLancamentos quando outro usuário ou
    /// outra execução estava com as linhas, ou da mensagem da base quando há uma.
    static QString erroAchado(const LoteRecusado& lote);
    static QString outroComOsLancamentos()
    {
        return QStringLiteral("OUTRO USUARIO OU OUTRA GERACAO DOS ARQUIVOS ESTA ALTERANDO ESTES LANCAMENTOS; "
                              "GERE OS ARQUIVOS NOVAMENTE DEPOIS QUE O OUTRO USUARIO GRAVAR OU CANCELAR A "
                              "ALTERACAO");
    }
    static QString solucaoAchado()
    {
        return QStringLiteral("GERE OS ARQUIVOS DO MES NOVAMENTE; OS LANCAMENTOS SEM NUMERO SERAO NUMERADOS "
                              "NA PROXIMA GERACAO");
    }

private:
    struct Linha
    {
        qint64 sequencia;
        int numero;
    };
    void grava(db::Comando& gravaNumero, const std::vector<Linha>& lote, Resultado& resultado,
               const Acompanhamento& acompanhamento);

    db::Conexao& m_conexao;
    int m_linhasPorLote;
};
