#include "sagres_export/arquivos/DiarioFinanceiro.h"
#include "sagres_export/arquivos/LancamentoContabil.h"

#include "platform/db/Transacao.h"

#include "EsperaTravaCurta.h"
#include "TesteAbril.h"

#include <memory>
#include <optional>

namespace {

const QString kDiario = QStringLiteral("DiarioFinanceiro.txt");
const QString kLancamentos = QStringLiteral("LancamentoContabil.txt");

class DiarioFinanceiroTest : public TesteAbril
{
protected:
    /// Os dois arquivos do diário, a numeração em lotes de `linhasPorLote` linhas.
    void executaDiario(int linhasPorLote = NumeracaoDiario::kLinhasPorLote)
    {
        std::vector<std::unique_ptr<GeradorSagres>> g;
        g.push_back(std::make_unique<DiarioFinanceiro>(linhasPorLote));
        g.push_back(std::make_unique<LancamentoContabil>());
        executa(std::move(g));
    }
    /// Linhas do diário de abril com conta e ainda sem número.
    static int semNumero()
    {
        return static_cast<int>(
            dm->Conexao
                .consulta(QStringLiteral("SELECT COUNT(*) FROM CONDIA_TCE WHERE DATAE >= '01.04.2013' AND "
                                         "DATAE < '01.05.2013' AND BALCO IS NOT NULL AND SEQ_SAGRES IS NULL"))
                .valor(0, 0)
                .inteiro());
    }
    /// Os números dos registros de um arquivo do diário (colunas 7 a 14).
    QList<QByteArray> numeros(const QString& nome) const
    {
        QList<QByteArray> n;
        for (const QByteArray& l : linhas(nome))
            n << l.mid(6, 8);
        return n;
    }
};

} // namespace

// Numeração de uma base nova na ordem de tipo, data, evento e chave; o histórico sem a quebra de linha e
// cortado em 150, nulo em brancos; a linha do último dia com hora; o caixa somado em 111119900; a conta
// que se anula fora; o tipo 3 numerado mas fora dos arquivos de abril. A janela de espera da gravação.
TEST_F(DiarioFinanceiroTest, AbrilDaDemonstracao)
{
    executaDiario();
    EXPECT_EQ(conteudo(kDiario), esperado("DiarioFinanceiro_04.txt"));
    EXPECT_EQ(conteudo(kLancamentos), esperado("LancamentoContabil_04.txt"));
    EXPECT_EQ(estados(), (std::vector<EstadoStatus>{EstadoStatus::Gerado, EstadoStatus::Gerado}));
    EXPECT_TRUE(achados().empty());
    EXPECT_EQ(semNumero(), 0);
    // Depois da numeração o título volta para lblStatus.
    const QStringList eventos{"33. DIARIOFINANCEIRO", "aguarde: Aguarde\rSalvando Registros...",
                              "fim aguarde", "33. DIARIOFINANCEIRO", "34. LANCAMENTO CONTABIL"};
    EXPECT_EQ(visao.eventos, eventos);

    // A segunda execução não numera nada e escreve os mesmos números; a gravação final, sem nada a
    // confirmar, mostra a janela de espera assim mesmo.
    executaDiario();
    EXPECT_EQ(conteudo(kDiario), esperado("DiarioFinanceiro_04.txt"));
    EXPECT_EQ(conteudo(kLancamentos), esperado("LancamentoContabil_04.txt"));
    EXPECT_EQ(visao.eventos, eventos);
}

// Em dezembro o encerramento (tipo 3) entra nos dois arquivos.
TEST_F(DiarioFinanceiroTest, DezembroLevaOEncerramento)
{
    entrada.mes = 12;
    executaDiario();
    auto em = [this](const QString& nome) {
        QFile f(saida() + QStringLiteral("/20101122013") + nome);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
    };
    EXPECT_EQ(em(kDiario), esperado("DiarioFinanceiro_12.txt"));
    EXPECT_EQ(em(kLancamentos), esperado("LancamentoContabil_12.txt"));
}

// Por entidade, a numeração cobre as linhas de todas as entidades; os arquivos, só as da entidade (UG).
TEST_F(DiarioFinanceiroTest, EntidadeNumeraTodasEListaUma)
{
    entrada.chConsolidado = false;
    entrada.empresa = QStringLiteral("2");
    executaDiario();
    EXPECT_EQ(semNumero(), 0);
    const QList<QByteArray> diario = linhas(kDiario);
    ASSERT_EQ(diario.size(), 1);
    EXPECT_EQ(diario[0], esperado("DiarioFinanceiro_04.txt").split('\n')[2].chopped(1));
    EXPECT_EQ(numeros(kLancamentos), (QList<QByteArray>{"00000003", "00000003"}));
}

// Um lote que a base recusa fica inteiro sem número: o achado com a primeira SEQUENCIA do lote, os dois
// arquivos sem o lançamento e com "Dados incorretos", a execução termina com erro e sem a caixa de sucesso.
// O achado diz por quê: a mensagem do gatilho que recusou uma linha; a linha que outro usuário está
// alterando sem confirmar, passada a espera da trava, em português (outro usuário ou outra geração está
// com os lançamentos), não o "deadlock" do Firebird. Solta a recusa, a execução seguinte numera o
// lançamento inteiro, com um número novo, e termina bem.
namespace {

enum class Recusa
{
    Gatilho,
    Trava
};

void PrintTo(Recusa r, std::ostream* os)
{
    *os << (r == Recusa::Gatilho ? "gatilho" : "trava de outro usuário");
}

class LoteRecusadoTest : public DiarioFinanceiroTest, public ::testing::WithParamInterface<Recusa>
{
};

} // namespace

TEST_P(LoteRecusadoTest, DeixaOsDoisArquivosIncorretos)
{
    const EsperaTravaCurta espera;
    db::Conexao outro;
    std::optional<db::Transacao> dele;
    QString causa;
    if (GetParam() == Recusa::Gatilho) {
        sql({"CREATE EXCEPTION E_TESTE_RECUSA 'LINHA RECUSADA PELO TESTE'",
             "CREATE TRIGGER T_TESTE_RECUSA FOR CONDIA_TCE BEFORE UPDATE AS BEGIN "
             "IF (NEW.SEQUENCIA = 508) THEN EXCEPTION E_TESTE_RECUSA; END"});
        causa = QStringLiteral("LINHA RECUSADA PELO TESTE");
    } else {
        abre(outro, amb.baseAno());
        dele.emplace(outro);
        outro.executa(QStringLiteral("UPDATE CONDIA_TCE SET DISCRI = DISCRI WHERE SEQUENCIA = 508"));
        causa = NumeracaoDiario::outroComOsLancamentos();
    }
    executaDiario(2); // um lote por lançamento: o lançamento 3 (507, 508) vai sozinho
    EXPECT_EQ(numeros(kDiario), (QList<QByteArray>{"00000001", "00000002", "00000004", "00000005"}));
    EXPECT_FALSE(numeros(kLancamentos).contains("00000003"));
    EXPECT_EQ(numeros(kLancamentos).size(), 8);
    EXPECT_EQ(estados(),
              (std::vector<EstadoStatus>{EstadoStatus::DadosIncorretos, EstadoStatus::DadosIncorretos}));
    const std::vector<Achado> a = achados();
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].seq, 33);
    EXPECT_EQ(a[0].tipo, QStringLiteral("DIARIO FINANCEIRO"));
    EXPECT_EQ(a[0].id, QStringLiteral("507"));
    EXPECT_TRUE(a[0].erro.startsWith(QStringLiteral("NUMERACAO DOS LANCAMENTOS NAO GRAVADA: ")))
        << a[0].erro.toStdString();
    EXPECT_TRUE(a[0].erro.contains(causa)) << a[0].erro.toStdString();
    EXPECT_FALSE(a[0].erro.contains(QStringLiteral("deadlock"), Qt::CaseInsensitive))
        << a[0].erro.toStdString();
    EXPECT_EQ(a[0].solucao,
              QStringLiteral("GERE OS ARQUIVOS DO MES NOVAMENTE; OS LANCAMENTOS SEM NUMERO SERAO "
                             "NUMERADOS NA PROXIMA GERACAO"));
    for (const auto& caixa : msgs.caixas)
        EXPECT_NE(caixa.texto, QStringLiteral("Arquivos Gerados Com Sucesso!"));
    EXPECT_EQ(msgs.caixas.back().texto,
              QStringLiteral("Arquivos Gerados Com Erro, Clique em Visualizar Erros para Conferir!"));
    EXPECT_EQ(semNumero(), 2);

    if (GetParam() == Recusa::Gatilho)
        sql("DROP TRIGGER T_TESTE_RECUSA");
    else
        dele.reset();
    executaDiario(2);
    EXPECT_EQ(semNumero(), 0);
    EXPECT_EQ(numeros(kDiario).size(), 5);
    EXPECT_TRUE(numeros(kDiario).contains("00000007"));
    QList<QByteArray> doNovo;
    for (const QByteArray& l : linhas(kLancamentos)) {
        if (l.mid(6, 8) == "00000007")
            doNovo << l.mid(14, 9) + l.mid(39, 1);
    }
    EXPECT_EQ(doNovo, (QList<QByteArray>{"6221301001", "6221303002"}));
    EXPECT_EQ(estados().back(), EstadoStatus::Gerado);
    EXPECT_EQ(msgs.caixas.back().texto, QStringLiteral("Arquivos Gerados Com Sucesso!"));
}

INSTANTIATE_TEST_SUITE_P(DiarioFinanceiro, LoteRecusadoTest,
                         ::testing::Values(Recusa::Gatilho, Recusa::Trava),
                         [](const ::testing::TestParamInfo<Recusa>& i) {
                             return i.param == Recusa::Gatilho ? "Gatilho" : "TravaDeOutroUsuario";
                         });
