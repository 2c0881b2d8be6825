#include "sagres_export/arquivos/Licitacao.h"
#include "sagres_export/NumeroLicitacao.h"
#include "CampoDoLeiaute.h"

#include "core/Caminhos.h"

#include "TesteExportacao.h"

#include <algorithm>

// Os arquivos 39 a 41 na base de demonstração (movimento de janeiro e de maio, as duas origens): os
// arquivos esperados foram escritos à mão (dados/licitacoes_e_cadastros_origem.txt diz de onde vem cada linha).

namespace {

using E = EstadoStatus;

const QString kArquivos[] = {QStringLiteral("Licitacao.txt"), QStringLiteral("Participantes.txt"),
                             QStringLiteral("Propostas.txt")};

class LicitacaoTest : public TesteExportacao
{
protected:
    /// [PCEPB] LICITACAO como a janela de configurações (ou o usuário) a deixa.
    static void origem(const QString& valor)
    {
        TcepbParam().grava(QStringLiteral("PCEPB"), QStringLiteral("LICITACAO"), valor);
    }

    void executaNoMes(int mes)
    {
        entrada.mes = mes;
        executa<Licitacao>();
    }

    /// Os três arquivos contra os esperados (nome sem ".txt" + sufixo + ".txt").
    void confere(const QString& sufixo) const
    {
        for (const QString& a : kArquivos) {
            SCOPED_TRACE((a + sufixo).toStdString());
            EXPECT_EQ(conteudo(a),
                      esperado(QString(a).replace(QStringLiteral(".txt"), sufixo + QStringLiteral(".txt"))));
        }
    }
};

} // namespace

// As duas origens em janeiro e em maio: um quadro por arquivo, na ordem, sem achados. Em maio a
// proposta sem valor do cadastro e a licitação sem valor da contabilidade saem com zero.
TEST_F(LicitacaoTest, ArquivosEsperadosPorMesEOrigem)
{
    const struct
    {
        const char* valor;
        const char* origem;
    } origens[] = {{"1", "cadastro"}, {"0", "contabilidade"}};
    for (const auto& o : origens) {
        origem(QString::fromLatin1(o.valor));
        for (int mes : {1, 5}) {
            SCOPED_TRACE(std::string(o.origem) + " mes " + std::to_string(mes));
            executaNoMes(mes);
            confere(QStringLiteral("_%1_").arg(mes, 2, 10, QChar(u'0')) + QString::fromLatin1(o.origem));
            EXPECT_EQ(estados(), (std::vector<E>{E::Gerado, E::Gerado, E::Gerado}));
            EXPECT_TRUE(achados().empty());
            EXPECT_EQ(visao.eventos,
                      (QStringList{QStringLiteral("39. LICITACAO "), QStringLiteral("40. PARTICIPANTES"),
                                   QStringLiteral("41. PROPOSTAS")}));
        }
    }
    // Um mês sem licitações deixa os três arquivos vazios.
    executaNoMes(3);
    for (const QString& a : kArquivos)
        EXPECT_EQ(conteudo(a), QByteArray()) << a.toStdString();
    EXPECT_EQ(estados(), (std::vector<E>{E::NenhumaInformacao, E::NenhumaInformacao, E::NenhumaInformacao}));
}

// "1" com brancos em volta escolhe o cadastro; "0" e a chave ausente, a contabilidade. A origem é lida
// uma vez por execução: mudá-la durante o primeiro arquivo não muda os outros dois.
TEST_F(LicitacaoTest, OrigemEscolhidaUmaVezPorExecucao)
{
    ASSERT_FALSE(TcepbParam().temChave(QStringLiteral("PCEPB"), QStringLiteral("LICITACAO")));
    executaNoMes(5);
    confere(QStringLiteral("_05_contabilidade"));

    origem(QStringLiteral(" 1 "));
    executaNoMes(5);
    confere(QStringLiteral("_05_cadastro"));

    origem(QStringLiteral("0"));
    executaNoMes(5);
    confere(QStringLiteral("_05_contabilidade"));

    origem(QStringLiteral("\t1"));
    visao.titulos.clear();
    visao.aoProcessar = [this] {
        if (visao.titulos.contains(QStringLiteral("39. LICITACAO ")))
            origem(QStringLiteral("0"));
    };
    executaNoMes(5);
    confere(QStringLiteral("_05_cadastro"));
}

// O ano guardado pela última licitação da contabilidade passa aos participantes sem barra no número,
// até que um número com barra guarde outro.
TEST_F(LicitacaoTest, AnoGuardadoPassaDaLicitacaoAosParticipantes)
{
    executaNoMes(5);
    const QList<QByteArray> licitacoes = linhas(QStringLiteral("Licitacao.txt"));
    ASSERT_EQ(licitacoes.size(), 7);
    EXPECT_EQ(licitacoes.back().mid(6, 9), QByteArray("00016    ")); // "00016/": guarda 9999
    const QList<QByteArray> participantes = linhas(QStringLiteral("Participantes.txt"));
    ASSERT_EQ(participantes.size(), 5);
    EXPECT_EQ(participantes[0].mid(6, 9), QByteArray("000039999")); // "3"
    EXPECT_EQ(participantes[1].mid(6, 9), QByteArray("000122013")); // "12/13": guarda 2013
    EXPECT_EQ(participantes[4].mid(6, 9), QByteArray("000072013")); // "7"
}

// A execução de uma entidade filtra só o cadastro do módulo; a licitação sem participantes nem propostas
// cadastrados deixa esses dois arquivos vazios.
TEST_F(LicitacaoTest, ExecucaoDeUmaEntidade)
{
    entrada.chConsolidado = false;
    entrada.empresa = QStringLiteral("2");
    origem(QStringLiteral("1"));
    executaNoMes(5);
    confere(QStringLiteral("_05_cadastro_entidade2"));
    EXPECT_EQ(estados(), (std::vector<E>{E::Gerado, E::NenhumaInformacao, E::NenhumaInformacao}));

    origem(QStringLiteral("0"));
    executaNoMes(5);
    confere(QStringLiteral("_05_contabilidade"));
}

// O maior valor que o cadastro aceita (13 algarismos antes da vírgula, dois centavos) cabe inteiro no
// campo de valor V(16) da licitação e da proposta: a entrada recusa o que passaria disso.
TEST_F(LicitacaoTest, MaiorValorDoCadastroCabeNoCampo)
{
    origem(QStringLiteral("1"));
    sql(QStringLiteral("UPDATE VEZOV_LICIT SET VALOR = 9999999999999.99 WHERE NUMERO = '00012/2013'"));
    sql(QStringLiteral("UPDATE VEZOV_PROPOSTA SET VALOR = 1234567890123.45 WHERE NUMERO = '00012/2013' AND "
                       "DOCUMENTO = '12.345.678/0001-90'"));
    executaNoMes(5);
    const auto contem = [](const QList<QByteArray>& linhas, const QByteArray& campo) {
        return std::any_of(linhas.begin(), linhas.end(),
                           [&](const QByteArray& l) { return l.contains(campo); });
    };
    EXPECT_TRUE(contem(linhas(QStringLiteral("Licitacao.txt")), "9999999999999,99"));
    EXPECT_TRUE(contem(linhas(QStringLiteral("Propostas.txt")), "1234567890123,45"));
}

// Cancelar durante Licitacao.txt: o arquivo termina, a execução para antes de Participantes.txt.
TEST_F(LicitacaoTest, CancelarDuranteOPrimeiroArquivo)
{
    origem(QStringLiteral("1"));
    entrada.mes = 5;
    // Os outros dois ficaram de uma execução anterior.
    for (const QString& a : {kArquivos[1], kArquivos[2]}) {
        QFile anterior(arquivo(a));
        ASSERT_TRUE(anterior.open(QIODevice::WriteOnly));
        anterior.write("anterior\r\n");
    }
    std::vector<std::unique_ptr<GeradorSagres>> g;
    g.push_back(std::make_unique<Licitacao>());
    exportacao().defineGeradores(std::move(g));
    visao.aoProcessar = [this] {
        if (visao.titulos.contains(QStringLiteral("39. LICITACAO ")))
            exportacao().cancela();
    };
    exportacao().executa(entrada);

    ASSERT_FALSE(msgs.caixas.empty());
    EXPECT_EQ(msgs.caixas.back().texto, QStringLiteral("Operação Cancelada pelo Usuário!"));
    EXPECT_EQ(conteudo(kArquivos[0]), esperado("Licitacao_05_cadastro.txt"));
    EXPECT_EQ(conteudo(kArquivos[1]), QByteArray("anterior\r\n"));
    EXPECT_EQ(conteudo(kArquivos[2]), QByteArray("anterior\r\n"));
    EXPECT_EQ(estados(), std::vector<E>{E::Gerado});
    EXPECT_EQ(visao.eventos, QStringList{QStringLiteral("39. LICITACAO ")});
}

namespace {

QString u8(const char* s)
{
    return QString::fromUtf8(s);
}

} // namespace

TEST(RegrasLicitacao, OrigemDasLicitacoesPeloValorDoIni)
{
    const struct
    {
        const char* valor;
        bool cadastro;
    } casos[] = {
        {"1", true},   {" 1", true},  {"1 ", true},  {"  1\t", true}, {"0", false}, {"", false},
        {"01", false}, {"11", false}, {"1a", false}, {"2", false},    {"S", false}, {"1 1", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valor);
        EXPECT_EQ(LicitacoesDoCadastro(u8(c.valor)), c.cadastro);
    }
    // A chave ausente vale o texto vazio.
    EXPECT_FALSE(LicitacoesDoCadastro(QString()));
}

TEST(RegrasLicitacao, NumeroEModalidadeDoCadastro)
{
    const struct
    {
        const char* numero;
        const char* modalidade;
        const char* campoNumero;
        const char* campoModalidade;
    } casos[] = {
        {"00012/2013", "1 - Concorrência", "000122013", "1 "},
        {"00001/2013", "0 - Pregão (Eletrônico e Press", "000012013", "0 "},
        {"00013/2013", "8 - Inexigível", "000132013", "8 "},
        // A máscara deixa brancos onde nada foi digitado: só os algarismos vão.
        {"  12/2013", "9", "122013   ", "9 "},
        {"", "", "         ", "  "},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.numero);
        EXPECT_EQ(campo(leiaute::kLicitacao, "NUMERO_LICITACAO", NumeroLicitacaoCadastro(u8(c.numero))),
                  u8(c.campoNumero));
        EXPECT_EQ(
            campo(leiaute::kLicitacao, "MODALIDADE_LICITACAO", ModalidadeLicitacaoCadastro(u8(c.modalidade))),
            u8(c.campoModalidade));
    }
}

TEST(RegrasLicitacao, TipoDoObjetoEModalidadeDaContabilidade)
{
    const struct
    {
        const char* LICIT;
        const char* tipo;
        const char* modalidade;
    } casos[] = {
        {"CONCORRENCIA PUBLICA - Obras e Serviços de Engenharia", "0", "01"},
        {"Obras e Serviços", "0", "09"},
        {"OBRAS", "1", "09"},
        {"obra", "1", "09"},
        {"PREGAO PRESENCIAL", "1", "00"},
        {"TOMADA DE PRECOS - Obra", "0", "02"},
        {"Pregão eletrônico", "1", "09"},
        {"CONCURSO", "1", "04"},
        {"LEILAO", "1", "05"},
        {"CONVITE", "1", "03"},
        {"DISPENSA", "1", "09"},
        {"", "1", "09"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.LICIT);
        EXPECT_EQ(TipoObjetoLicitacao(u8(c.LICIT)), u8(c.tipo));
        EXPECT_EQ(CodigoModalidadeLicitacao(u8(c.LICIT)), u8(c.modalidade));
    }
}

// Um objeto NumeroLicitacao para os três arquivos das licitações da contabilidade: o ano guardado pela
// última licitação passa aos participantes (os processos de maio da demonstração, na ordem da base).
TEST(RegrasLicitacao, AnoGuardadoPassaDeUmArquivoAoOutro)
{
    NumeroLicitacao regra;
    auto numeros = [&](std::initializer_list<const char*> processos) {
        QStringList r;
        for (const char* p : processos)
            r << campo(leiaute::kLicitacao, "NUMERO_LICITACAO", regra.numero(u8(p)));
        return r;
    };
    EXPECT_EQ(numeros({"3", "12/13", "7", "00012/98", "00015/2013", "", "00016/"}),
              (QStringList{"00003    ", "000122013", "000072013", "000121998", "000152013", "000000000",
                           "00016    "}));
    EXPECT_EQ(numeros({"3", "12/13", "12/13", "12/13", "7"}),
              (QStringList{"000039999", "000122013", "000122013", "000122013", "000072013"}));
    EXPECT_EQ(numeros({"12/13", "12/13", "7"}), (QStringList{"000122013", "000122013", "000072013"}));
}
