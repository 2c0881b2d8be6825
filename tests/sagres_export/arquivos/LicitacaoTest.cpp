#include "sagres_export/arquivos/Licitacao.h"

#include "core/Caminhos.h"

#include "TesteExportacao.h"

// Os arquivos 39 a 41 na base de demonstração (movimento de janeiro e de maio, as duas origens): os
// arquivos esperados foram escritos à mão (dados/arquivos_39a46_origem.txt diz de onde vem cada linha).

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
