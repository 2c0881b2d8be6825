#include "sagres_export/arquivos/EstornoPagamentoRestos.h"

#include "sagres_export/arquivos/PagamentosRestos.h"

#include "TesteRestosEContas.h"

namespace {

const QString kPagamentos = QStringLiteral("PagamentosRestos.txt");
const QString kArquivo = QStringLiteral("EstornoPagamentoRestos.txt");

using EstornoPagamentoRestosDemonstracao = TesteDemonstracaoRestos;
using EstornoPagamentoRestosCasos = TesteCasosRestos;

} // namespace

// O estorno de -80,00 de um empenho de 2011 sai com o ano da exportação e o valor sem sinal (e também
// no arquivo 27).
TEST_F(EstornoPagamentoRestosDemonstracao, EstornoDoMesComOAnoDaExportacao)
{
    executa<PagamentosRestos, EstornoPagamentoRestos>();
    confere(kArquivo, QStringLiteral("02"));
    EXPECT_EQ(estado(kArquivo), EstadoStatus::Gerado);
}

// Sem condição própria, o arquivo 28 fica restrito à entidade exatamente como o 27; na execução
// consolidada seguinte, na mesma janela, os dois voltam a ter todas as entidades. O estorno de ficha
// que não é extraorçamentária está no 28 e não no 27.
TEST_F(EstornoPagamentoRestosCasos, EntidadeDoArquivoAnteriorEDepoisConsolidado)
{
    defineEntidade(2);
    executa<PagamentosRestos, EstornoPagamentoRestos>();
    confere(kPagamentos, QStringLiteral("casos_06_entidade2"));
    confere(kArquivo, QStringLiteral("casos_06_entidade2"));

    defineEntidade(0);
    executa<PagamentosRestos, EstornoPagamentoRestos>();
    confere(kPagamentos, QStringLiteral("casos_06"));
    confere(kArquivo, QStringLiteral("casos_06"));
}

// O mesmo número de documento do arquivo 27.
static_assert(sql::kEstornoPagamentoRestosAntes.contem(sql::kNumeroNota));
