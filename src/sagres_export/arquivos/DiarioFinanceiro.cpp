#include "sagres_export/arquivos/DiarioFinanceiro.h"

#include "platform/db/Comando.h"
#include "sagres_export/FuncoesTce.h"

namespace {

constexpr CampoSagres kLeiaute[] = {
    sagres::zeros(),           sagres::N("SEQ_SAGRES", 8),    sagres::D("DATAE"), sagres::fixo("1"),
    sagres::ABruto("TIPO", 1), sagres::ABruto("DISCRI", 150), sagres::zeros(),
};
static_assert(sagres::valido(kLeiaute) && sagres::largura(kLeiaute) == 180);

// Os comandos do diário vão do primeiro dia até antes do dia seguinte ao último (DATAE tem hora).
std::vector<Valor> periodo(const ContextoExecucao& c)
{
    return {c.inicio(), c.fim().addDays(1)};
}

} // namespace

DiarioFinanceiro::DiarioFinanceiro(int linhasPorLote)
    : GeradorArquivo({.arquivo = "DiarioFinanceiro.txt",
                      .titulo = u"33. DIARIOFINANCEIRO",
                      .seq = NumeracaoDiario::kSeqAchado,
                      .tipo = NumeracaoDiario::kTipoAchado,
                      .leiaute = kLeiaute}),
      m_linhasPorLote(linhasPorLote)
{}

ConsultaSql DiarioFinanceiro::consulta(QuadroGerador& q)
{
    const ContextoExecucao& c = q.contexto();
    m_historicos.clear();

    // A numeração cobre as linhas de todas as entidades; só o arquivo segue a entidade da execução. Ela
    // grava centenas de milhares de linhas num mês grande e roda numa conexão só sua, fechada ao fim: a
    // conexão do programa, que segue aberta, não carrega o que o motor guarda dessas gravações (com ela,
    // as leituras seguintes do diário ficavam bem mais lentas).
    db::Conexao conexaoNumeracao;
    conexaoNumeracao.defineComo(c.conexao());
    NumeracaoDiario::Acompanhamento acompanhamento;
    acompanhamento.progresso = [&q](int posicao, int total) { q.progressoPreparo(posicao, total); };
    acompanhamento.inicioGravacao = [&q](int) { q.aguarde(true, NumeracaoDiario::legendaEspera()); };
    acompanhamento.fimGravacao = [&q] { q.aguarde(false); };
    m_recusados = NumeracaoDiario(conexaoNumeracao, m_linhasPorLote)
                      .numera(c.inicio(), c.fim(), acompanhamento)
                      .recusados;
    q.passagem().lancamentosSemNumero = !m_recusados.empty();
    q.mostraTitulo();

    // Os lançamentos de encerramento (tipo "3") são numerados todo mês, mas só saem em dezembro.
    const auto& comando =
        c.inicio().month() == 12 ? sql::kDiarioFinanceiroDezembro : sql::kDiarioFinanceiroMes;
    return comando.consulta(c.entidade(), periodo(c));
}

void DiarioFinanceiro::prepara(QuadroGerador& q)
{
    // Os históricos do mês de uma vez, lidos sem guardar as linhas; vale o primeiro de cada número na
    // ordem do comando.
    db::Comando historicos(q.contexto().conexao(), QString::fromUtf8(sql::kHistoricos));
    historicos.defineTodos(periodo(q.contexto()));
    int cNumero = -1, cHistorico = -1;
    historicos.percorre([&](const std::vector<Campo>& campos, const std::vector<Valor>& linha) {
        if (cNumero < 0) {
            cNumero = exigeCampo(campos, QStringLiteral("SEQ_SAGRES"));
            cHistorico = exigeCampo(campos, QStringLiteral("DISCRI"));
        }
        const qint64 numero = linha[static_cast<std::size_t>(cNumero)].inteiro();
        if (!m_historicos.contains(numero))
            m_historicos.insert(numero, linha[static_cast<std::size_t>(cHistorico)].texto());
    });
}

void DiarioFinanceiro::linha(LinhaGerador& l)
{
    const auto historico = m_historicos.constFind(l.campo("SEQ_SAGRES").inteiro());
    l.define("DISCRI", historico == m_historicos.constEnd()
                           ? QStringLiteral("HISTÓRICO NÃO INFORMADO")
                           : LimpaTexto(RemoveQuebraLinha(*historico).left(150)));
}

void DiarioFinanceiro::conclui(QuadroGerador& q)
{
    for (const NumeracaoDiario::LoteRecusado& lote : m_recusados)
        q.achado(QString::number(lote.primeiraSequencia), NumeracaoDiario::erroAchado(lote),
                 NumeracaoDiario::solucaoAchado());
    m_recusados.clear();
    m_historicos.clear();
}
