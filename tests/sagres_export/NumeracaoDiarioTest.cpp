#include "sagres_export/NumeracaoDiario.h"

#include "core/BaseDados.h"
#include "platform/db/Transacao.h"

#include "EsperaTravaCurta.h"
#include "TesteComModuloDados.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

const QDate kInicio(2013, 3, 1);
const QDate kFim(2013, 3, 31);

class NumeracaoDiarioTest : public TesteComModuloDados
{
public:
    NumeracaoDiarioTest() : TesteComModuloDados({.demonstracao = false, .tabelasTce = false}) {}

protected:
    /// Uma linha do diário; `ie` e `seqSagres` nulos quando não dados.
    static void linha(int sequencia, const char* datae, std::optional<int> ie, const char* evento,
                      const char* chave, const char* balco = "622110000", std::optional<int> seqSagres = {})
    {
        dm->Conexao.executa(
            QStringLiteral("INSERT INTO CONDIA_TCE (SEQUENCIA, UG, DATAE, IE, EVENTO, CHAVE, BALCO, "
                           "DISCRI, CREDI, DEBIT, SEQ_SAGRES) VALUES (?, 1, ?, ?, ?, ?, ?, 'H', 1, 0, ?)"),
            {Valor(sequencia), Valor(QString::fromUtf8(datae)), ie ? Valor(*ie) : Valor(),
             evento ? Valor(evento) : Valor(), chave ? Valor(chave) : Valor(), balco ? Valor(balco) : Valor(),
             seqSagres ? Valor(*seqSagres) : Valor()});
    }
    /// Um lançamento de `n` linhas a partir da sequência `primeira`, todas no mesmo dia, evento e chave.
    static void lancamento(int primeira, int n, const char* chave)
    {
        for (int i = 0; i < n; ++i)
            linha(primeira + i, "10.03.2013 00:00", 5, "301", chave);
    }

    /// SEQUENCIA -> SEQ_SAGRES (-1 para nulo), lido por uma conexão própria.
    std::map<int, int> numeros() const
    {
        db::Conexao c;
        abre(c, amb.baseAno());
        const Dataset d = c.consulta(QStringLiteral("SELECT SEQUENCIA, SEQ_SAGRES FROM CONDIA_TCE"));
        std::map<int, int> r;
        for (int i = 0; i < d.quantidade(); ++i)
            r[static_cast<int>(d.valor(i, 0).inteiro())] =
                d.valor(i, 1).nulo() ? -1 : static_cast<int>(d.valor(i, 1).inteiro());
        return r;
    }
    static qint64 gerador()
    {
        return dm->Conexao
            .consulta(QStringLiteral("SELECT GEN_ID(GEN_CONPLA_SAGRES_ID, 0) AS G FROM RDB$DATABASE"))
            .valor(0, 0)
            .inteiro();
    }
};

} // namespace

// Tipo pelo IE (limites 4 e 32, nulo = "0"), grupos com evento ou chave nulos, a hora do último dia; as
// linhas numeradas, sem conta ou fora do mês ficam como estão; os números seguem a ordem de tipo, data,
// evento e chave, um por lançamento; a segunda execução não muda nada nem tira número.
TEST_F(NumeracaoDiarioTest, LancamentosNumeradosNaOrdemUmNumeroCada)
{
    dm->Conexao.executa(QStringLiteral("SET GENERATOR GEN_CONPLA_SAGRES_ID TO 100"));
    linha(1, "05.03.2013 00:00", 3, "101", "K1");
    linha(2, "05.03.2013 00:00", 4, "101", "K1");
    linha(3, "05.03.2013 00:00", 31, "101", "K1");
    linha(4, "05.03.2013 00:00", 32, "101", "K1");
    linha(5, "05.03.2013 00:00", std::nullopt, "101", "K1");
    linha(6, "05.03.2013 00:00", std::nullopt, "101", "K1");
    linha(7, "05.03.2013 00:00", 5, nullptr, "K1");
    linha(8, "05.03.2013 00:00", 6, nullptr, "K1");
    linha(9, "05.03.2013 00:00", 5, "101", nullptr);
    linha(10, "05.03.2013 00:00", 5, "101", nullptr);
    linha(11, "05.03.2013 00:00", 5, nullptr, nullptr);
    linha(12, "05.03.2013 00:00", 5, nullptr, nullptr);
    linha(13, "05.03.2013 00:00", 5, "101", "K1", "622110000", 7);
    linha(14, "05.03.2013 00:00", 5, "101", "K1", nullptr);
    linha(15, "31.03.2013 23:30", 1, "900", "K9");
    linha(16, "01.04.2013 00:00", 1, "900", "K9");
    linha(17, "28.02.2013 23:59", 1, "900", "K9");
    linha(18, "06.03.2013 00:00", 3, "101", "K1");

    NumeracaoDiario numeracao(dm->Conexao);
    const NumeracaoDiario::Resultado r = numeracao.numera(kInicio, kFim);
    EXPECT_EQ(r.linhas, 14);
    EXPECT_EQ(r.lancamentos, 9);
    EXPECT_EQ(r.linhasGravadas, 14);
    EXPECT_EQ(r.lotesGravados, 1);
    EXPECT_TRUE(r.recusados.empty());

    // "0": 5,6. "1": 1 (05/03), 18 (06/03), 15 (31/03). "2" em 05/03: evento nulo e chave nula (11,12),
    // evento nulo (7,8), chave nula (9,10), depois 2,3. "3": 4.
    const std::map<int, int> esperado = {{1, 102}, {2, 108}, {3, 108},  {4, 109},  {5, 101},  {6, 101},
                                         {7, 106}, {8, 106}, {9, 107},  {10, 107}, {11, 105}, {12, 105},
                                         {13, 7},  {14, -1}, {15, 104}, {16, -1},  {17, -1},  {18, 103}};
    EXPECT_EQ(numeros(), esperado);
    EXPECT_EQ(gerador(), 109);

    const NumeracaoDiario::Resultado outra = numeracao.numera(kInicio, kFim);
    EXPECT_EQ(outra.linhas, 0);
    EXPECT_EQ(outra.lancamentos, 0);
    EXPECT_EQ(outra.lotesGravados, 0);
    EXPECT_EQ(numeros(), esperado);
    EXPECT_EQ(gerador(), 109);
}

// Um lote fecha na primeira troca de lançamento a partir do limite: o lançamento que atravessa o limite
// vai inteiro no lote, com um número, e esse lote já está confirmado quando o próximo começa.
TEST_F(NumeracaoDiarioTest, LotesFechamNaTrocaDeLancamento)
{
    struct Caso
    {
        const char* nome;
        std::vector<int> lancamentos; // linhas de cada lançamento, na ordem das chaves
        std::vector<int> lotes;       // linhas de cada lote
    };
    const std::vector<Caso> casos = {
        {"atravessa o limite", {2, 3, 1}, {5, 1}},
        {"exatamente no limite", {3, 1}, {3, 1}},
        {"abaixo do limite", {1, 1}, {2}},
        {"um lançamento maior que o limite", {7}, {7}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        dm->Conexao.executa(QStringLiteral("DELETE FROM CONDIA_TCE"));
        int seq = 1;
        std::vector<std::vector<int>> grupos;
        for (std::size_t g = 0; g < c.lancamentos.size(); ++g) {
            const QByteArray chave = "K" + QByteArray::number(static_cast<int>(g));
            grupos.emplace_back();
            for (int i = 0; i < c.lancamentos[g]; ++i)
                grupos.back().push_back(seq + i);
            lancamento(seq, c.lancamentos[g], chave.constData());
            seq += c.lancamentos[g];
        }

        std::vector<int> lotes;
        std::vector<int> gravadasAntes;
        NumeracaoDiario::Acompanhamento a;
        a.inicioGravacao = [&](int n) {
            lotes.push_back(n);
            int gravadas = 0;
            for (const auto& [s, num] : numeros())
                gravadas += num >= 0 ? 1 : 0;
            gravadasAntes.push_back(gravadas);
        };
        NumeracaoDiario numeracao(dm->Conexao, 3);
        const NumeracaoDiario::Resultado r = numeracao.numera(kInicio, kFim, a);
        EXPECT_EQ(lotes, c.lotes);
        EXPECT_TRUE(r.recusados.empty());
        std::vector<int> somaAnterior{0};
        for (int n : c.lotes)
            somaAnterior.push_back(somaAnterior.back() + n);
        somaAnterior.pop_back();
        EXPECT_EQ(gravadasAntes, somaAnterior);

        const std::map<int, int> num = numeros();
        std::set<int> distintos;
        for (const auto& grupo : grupos) {
            for (int s : grupo)
                EXPECT_EQ(num.at(s), num.at(grupo.front())) << "linha " << s;
            EXPECT_GE(num.at(grupo.front()), 1);
            distintos.insert(num.at(grupo.front()));
        }
        EXPECT_EQ(distintos.size(), grupos.size());
    }
}

// Um gatilho que recusa uma linha derruba só o lote dela, inteiro e sem nova tentativa; o achado traz a
// primeira SEQUENCIA do lote e a mensagem da base. A execução seguinte numera o lançamento inteiro.
TEST_F(NumeracaoDiarioTest, LoteRecusadoDesfeitoInteiroENumeradoNaProximaExecucao)
{
    lancamento(1, 3, "A");
    lancamento(4, 3, "B");
    lancamento(7, 1, "C");
    dm->Conexao.executa(QStringLiteral("CREATE EXCEPTION E_TESTE_RECUSA 'LINHA RECUSADA PELO TESTE'"));
    dm->Conexao.executa(QStringLiteral("CREATE TRIGGER T_TESTE_RECUSA FOR CONDIA_TCE BEFORE UPDATE AS BEGIN "
                                       "IF (NEW.SEQUENCIA = 5) THEN EXCEPTION E_TESTE_RECUSA; END"));

    int gravacoes = 0, fins = 0;
    NumeracaoDiario::Acompanhamento a;
    a.inicioGravacao = [&](int) { ++gravacoes; };
    a.fimGravacao = [&] { ++fins; };
    NumeracaoDiario numeracao(dm->Conexao, 3);
    const NumeracaoDiario::Resultado r = numeracao.numera(kInicio, kFim, a);
    EXPECT_EQ(gravacoes, 3);
    EXPECT_EQ(fins, 3);
    EXPECT_EQ(r.lancamentos, 3);
    EXPECT_EQ(r.lotesGravados, 2);
    EXPECT_EQ(r.linhasGravadas, 4);
    ASSERT_EQ(r.recusados.size(), 1u);
    EXPECT_EQ(r.recusados[0].primeiraSequencia, 4);
    const QString erro = NumeracaoDiario::erroAchado(r.recusados[0]);
    EXPECT_TRUE(erro.startsWith(QStringLiteral("NUMERACAO DOS LANCAMENTOS NAO GRAVADA: ")))
        << erro.toStdString();
    EXPECT_TRUE(erro.contains(QStringLiteral("LINHA RECUSADA PELO TESTE"))) << erro.toStdString();
    EXPECT_FALSE(erro.contains(u'\n'));

    std::map<int, int> num = numeros();
    EXPECT_EQ(num[4], -1);
    EXPECT_EQ(num[5], -1);
    EXPECT_EQ(num[6], -1);
    EXPECT_GE(num[1], 1);
    EXPECT_GE(num[7], 1);

    dm->Conexao.executa(QStringLiteral("DROP TRIGGER T_TESTE_RECUSA"));
    const qint64 antes = gerador();
    const NumeracaoDiario::Resultado depois = numeracao.numera(kInicio, kFim);
    EXPECT_TRUE(depois.recusados.empty());
    EXPECT_EQ(depois.lancamentos, 1);
    EXPECT_EQ(gerador(), antes + 1);
    const std::map<int, int> fim = numeros();
    EXPECT_EQ(fim.at(4), antes + 1);
    EXPECT_EQ(fim.at(5), antes + 1);
    EXPECT_EQ(fim.at(6), antes + 1);
    EXPECT_EQ(fim.at(1), num[1]);
    EXPECT_EQ(fim.at(7), num[7]);
}

// Uma linha que outra execução numerou depois da leitura guarda o seu número; o lote dela volta recusado
// e as outras linhas do lote ficam para a próxima execução. Numerada e confirmada antes da gravação (a
// atualização não acha a linha sem número), ou numerada sem confirmar e confirmada enquanto a gravação
// espera pela trava, o achado é o mesmo: diz em português que outro usuário ou outra geração está com os
// lançamentos, nunca o "deadlock" do Firebird.
TEST_F(NumeracaoDiarioTest, LinhaNumeradaPorOutraConexaoGuardaONumero)
{
    const struct
    {
        const char* nome;
        bool duranteAEspera;
        QString erro;
    } casos[] = {
        {"antes da gravação", false,
         QStringLiteral("NUMERACAO DOS LANCAMENTOS NAO GRAVADA: ") +
             NumeracaoDiario::outroComOsLancamentos()},
        {"durante a espera pela trava", true,
         QStringLiteral("NUMERACAO DOS LANCAMENTOS NAO GRAVADA: ") +
             NumeracaoDiario::outroComOsLancamentos()},
    };
    const EsperaTravaCurta espera(5);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        dm->Conexao.executa(QStringLiteral("DELETE FROM CONDIA_TCE"));
        lancamento(1, 2, "A");
        lancamento(3, 1, "B");
        db::Conexao outra;
        abre(outra, amb.baseAno());
        const QString numera = QStringLiteral("UPDATE CONDIA_TCE SET SEQ_SAGRES = 999 WHERE SEQUENCIA = 3");
        NumeracaoDiario::Acompanhamento a;
        std::promise<void> numerou;
        std::atomic<bool> gravando{false};
        std::thread outraExecucao;
        if (c.duranteAEspera) {
            outraExecucao = std::thread([&] {
                db::Transacao tr(outra);
                outra.executa(numera);
                numerou.set_value();
                while (!gravando)
                    std::this_thread::yield();
                std::this_thread::sleep_for(std::chrono::milliseconds(500));
                tr.commit();
            });
            numerou.get_future().wait();
            a.inicioGravacao = [&](int) { gravando = true; };
        } else {
            a.progresso = [&](int posicao, int) {
                if (posicao == 1)
                    outra.executa(numera);
            };
        }
        NumeracaoDiario numeracao(dm->Conexao);
        const NumeracaoDiario::Resultado r = numeracao.numera(kInicio, kFim, a);
        if (outraExecucao.joinable())
            outraExecucao.join();
        ASSERT_EQ(r.recusados.size(), 1u);
        EXPECT_EQ(r.recusados[0].primeiraSequencia, 1);
        if (!c.duranteAEspera) {
            EXPECT_TRUE(r.recusados[0].mensagem.isEmpty());
        }
        EXPECT_EQ(NumeracaoDiario::erroAchado(r.recusados[0]), c.erro);
        EXPECT_EQ(r.lotesGravados, 0);
        EXPECT_EQ(numeros(), (std::map<int, int>{{1, -1}, {2, -1}, {3, 999}}));

        const NumeracaoDiario::Resultado depois = numeracao.numera(kInicio, kFim);
        EXPECT_TRUE(depois.recusados.empty());
        EXPECT_EQ(depois.lancamentos, 1);
        const std::map<int, int> fim = numeros();
        EXPECT_EQ(fim.at(1), fim.at(2));
        EXPECT_GE(fim.at(1), 1);
        EXPECT_EQ(fim.at(3), 999);
    }
}

// Um erro fora da gravação (aqui, no acompanhamento) segue adiante; o lote ainda aberto não vai à base
// e os lotes já confirmados ficam.
TEST_F(NumeracaoDiarioTest, OutroErroSegueAdianteSemGravarOLoteAberto)
{
    lancamento(1, 2, "A");
    lancamento(3, 1, "B");
    NumeracaoDiario::Acompanhamento a;
    a.progresso = [](int posicao, int) {
        if (posicao == 3)
            throw std::runtime_error("falha no meio");
    };
    EXPECT_THROW(NumeracaoDiario(dm->Conexao).numera(kInicio, kFim, a), std::runtime_error);
    EXPECT_EQ(numeros(), (std::map<int, int>{{1, -1}, {2, -1}, {3, -1}}));

    EXPECT_THROW(NumeracaoDiario(dm->Conexao, 1).numera(kInicio, kFim, a), std::runtime_error);
    const std::map<int, int> num = numeros();
    EXPECT_GE(num.at(1), 1);
    EXPECT_EQ(num.at(2), num.at(1));
    EXPECT_EQ(num.at(3), -1);
    EXPECT_FALSE(dm->Conexao.emTransacao());
}

// Com uma transação de outro dono aberta na conexão, o lote não a confirma: volta recusado com a mensagem.
TEST_F(NumeracaoDiarioTest, TransacaoAlheiaAbertaNaoEConfirmada)
{
    lancamento(1, 1, "A");
    db::Transacao alheia(dm->Conexao);
    const NumeracaoDiario::Resultado r = NumeracaoDiario(dm->Conexao).numera(kInicio, kFim);
    ASSERT_EQ(r.recusados.size(), 1u);
    EXPECT_FALSE(r.recusados[0].mensagem.isEmpty());
    EXPECT_TRUE(alheia.ativa());
    alheia.rollback();
    EXPECT_EQ(numeros(), (std::map<int, int>{{1, -1}}));
}
