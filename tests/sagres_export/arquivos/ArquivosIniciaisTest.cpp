#include "TesteArquivosIniciais.h"

// Os lugares 1 a 7 da execução juntos: os arquivos, os estados, os achados e os títulos em ordem.

namespace {

const QStringList kArquivos = {
    QStringLiteral("Orcamento.txt"),      QStringLiteral("UnidadeOrcamentaria.txt"),
    QStringLiteral("Programas.txt"),      QStringLiteral("Acao.txt"),
    QStringLiteral("Dotacao.txt"),        QStringLiteral("ElencoContaContabil.txt"),
    QStringLiteral("CadastroContas.txt"),
};

using ArquivosIniciais = TesteArquivosIniciais;
using E = EstadoStatus;

} // namespace

// Janeiro: tudo o que está cadastrado, sem data; o elenco mostra a janela de espera enquanto lê.
TEST_F(ArquivosIniciais, JaneiroGeraOsArquivosEsperados)
{
    executaLugares();
    for (const QString& a : kArquivos)
        confere(a, QStringLiteral("_01"));

    EXPECT_EQ(estados(), (std::vector<E>{E::Gerado, E::DadosIncorretos, E::DadosIncorretos,
                                         E::DadosIncorretos, E::Gerado, E::Gerado, E::DadosIncorretos}));
    // A unidade sem nome também não tem natureza jurídica: o achado de chave vazia já estava no log. A conta
    // 70002-2 falha no banco, na agência e no título e fica com um achado só.
    EXPECT_EQ(achados(),
              (std::vector<Achado>{
                  kUnidadeSemCodigo,
                  kUnidadeSemNome,
                  {3, QStringLiteral("PROGRAMAS"), QStringLiteral("7003"),
                   QStringLiteral("DENOMINACAO DO PROGRAMA INVALIDO"),
                   QStringLiteral("INFORME NO MODULO PPA/LDO MENU CADASTRO, TABELA DE PROGRAMAS")},
                  {4, QStringLiteral("ACAO"), QStringLiteral("7301"),
                   QStringLiteral("DENOMINACAO DA ACAO INVALIDA"),
                   QStringLiteral(
                       "INFORME NO MODULO CONTAS MENU CADASTRO AUXILIARES, TABELA DA DESPESA, ATIVIDADE")},
                  {7, kTipoConta, QStringLiteral("70002-2"), QStringLiteral("NUMERO DO BANCO INVALIDO"),
                   kSolucaoConta},
                  kContaCurta,
              }));
    EXPECT_EQ(
        visao.eventos,
        (QStringList{QStringLiteral("1. ORCAMENTO"), QStringLiteral("2. UNIDADE ORCAMENTARIA"),
                     QStringLiteral("3. PROGRAMAS"), QStringLiteral("4. AÇÃO"), QStringLiteral("5. DOTAÇÃO"),
                     QStringLiteral("6. ELENCO CONTA CONTABIL"), QStringLiteral("aguarde"),
                     QStringLiteral("fim aguarde"), QStringLiteral("7. CADASTRO DE CONTA BANCÁRIA")}));
}

// Março: só o que foi incluído no mês; o orçamento fica de fora (chINICIAL) e o elenco sai sem chElenco,
// pela cláusula que a dotação deixou.
TEST_F(ArquivosIniciais, MesPosteriorGeraSoOQueEntrouNoMes)
{
    defineMes(3);
    ASSERT_TRUE(entrada.chINICIAL);
    ASSERT_FALSE(entrada.chElenco);
    executaLugares();
    for (const QString& a : kArquivos)
        confere(a, QStringLiteral("_03"));

    EXPECT_EQ(estados(), (std::vector<E>{E::NenhumaInformacao, E::DadosIncorretos, E::Gerado, E::Gerado,
                                         E::Gerado, E::Gerado, E::DadosIncorretos}));
    EXPECT_EQ(achados(), (std::vector<Achado>{kUnidadeSemNome, kUnidadeSemTipo, kContaCurta}));
}

// Só as contas bancárias levam o filtro de entidade; uma execução consolidada depois, na mesma janela, não.
TEST_F(ArquivosIniciais, ExecucaoPorEntidadeFiltraSoAsContas)
{
    entrada.chConsolidado = false;
    entrada.empresa = QStringLiteral("2");
    executaLugares();
    confere(QStringLiteral("CadastroContas.txt"), QStringLiteral("_01_entidade2"));
    for (const QString& a : {QStringLiteral("UnidadeOrcamentaria.txt"), QStringLiteral("Dotacao.txt")})
        confere(a, QStringLiteral("_01"));

    entrada.chConsolidado = true;
    executaLugares();
    confere(QStringLiteral("CadastroContas.txt"), QStringLiteral("_01"));
}
