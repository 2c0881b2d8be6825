/*
 * Configures the shared extra-budget relationship generator for file 11 with the expense-side
 * refusal count, row query, tribunal list and messages. The whole per-row check is done by
 * RelacionamentoExtra. The key for the no-account finding keeps the base default, which is an
 * empty string.
 */
#include "sagres_export/arquivos/RelacionamentoDespesaExtra.h"

#include "mapping/TabelaTce.h"
#include "sagres_export/VerificacaoRelacionamento.h"

RelacionamentoDespesaExtra::RelacionamentoDespesaExtra()
    : RelacionamentoExtra(
          {.arquivo = "RelacionamentoDespesaExtra.txt",
           .titulo = u"11. RELACIONAMENTO DESPESA EXTRA",
           .seq = 10,
           .tipo = u"RELACIONAMENTO DESPESA EXTRA",
           .leiaute = kLeiauteRelacionamentoExtra},
          {.semRelacionamento = sql::kSemRelacionamentoDespesaExtra,
           .assunto = kAssuntoDespesaExtra,
           .consulta = sql::kRelacionamentoDespesaExtra,
           .lista = tabelatce::kDespesaExtra,
           .solucao = QStringLiteral(
               "INFORME NO MODULO ATUAL MENU CADASTRO AUXILIARES, 10. RELACIONAMENTO DE DESPESA EXTRA"),
           .codigoInvalido = QStringLiteral("CODIGO DA DESPESA EXTRA INVALIDO"),
           .relacionadoInvalido = QStringLiteral("CODIGO RELACIONADO DA DESPESA INVALIDO")})
{}
