/*
 * Builds file 10 on top of the shared generator and changes only the key of the no-account
 * finding. That key is the first extra-budget revenue record that has no tribunal account. It is
 * read from the database at most once per run and cached in m_fichaSemConta from prepara until
 * conclui.
 */
#include "sagres_export/arquivos/RelacionamentoReceitaExtra.h"

#include "mapping/TabelaTce.h"
#include "platform/db/Conexao.h"
#include "sagres_export/VerificacaoRelacionamento.h"

RelacionamentoReceitaExtra::RelacionamentoReceitaExtra()
    : RelacionamentoExtra(
          {.arquivo = "RelacionamentoReceitaExtra.txt",
           .titulo = u"10. RELACIONAMENTO RECEITA EXTRA",
           .seq = 9,
           .tipo = u"RELACIONAMENTO RECEITA EXTRA",
           .leiaute = kLeiauteRelacionamentoExtra},
          {.semRelacionamento = sql::kSemRelacionamentoReceitaExtra,
           .assunto = kAssuntoReceitaExtra,
           .consulta = sql::kRelacionamentoReceitaExtra,
           .lista = tabelatce::kReceitaExtra,
           .solucao = QStringLiteral(
               "INFORME NO MODULO ATUAL MENU CADASTRO AUXILIARES, 09. RELACIONAMENTO DE RECEITA EXTRA"),
           .codigoInvalido = QStringLiteral("CODIGO DA RECEITA EXTRA INVALIDO"),
           .relacionadoInvalido = QStringLiteral("CODIGO RELACIONADO DA RECEITA INVALIDO")})
{}

void RelacionamentoReceitaExtra::prepara(QuadroGerador& q)
{
    // The base loads the tribunal list first, and then the cached key is cleared so that a new run
    // queries again.
    RelacionamentoExtra::prepara(q);
    m_fichaSemConta.reset();
}

QString RelacionamentoReceitaExtra::chaveSemConta(LinhaGerador& l)
{
    // The query is made lazily, the first time a row without an account appears, so a run with no
    // such row never performs it.
    if (!m_fichaSemConta) {
        // This query has no entity condition, so the key may come from another entity. ORDER BY
        // FICHA puts the smallest record first.
        const Dataset fichas = l.contexto().conexao().consulta(sql::kFichaSemContaReceitaExtra.texto());
        // An empty result is cached as an empty string, so the query is still not repeated for
        // later rows.
        m_fichaSemConta = fichas.vazio() ? QString() : fichas.texto(QStringLiteral("FICHA"));
    }
    return *m_fichaSemConta;
}

void RelacionamentoReceitaExtra::conclui(QuadroGerador& q)
{
    // The cached key is cleared after the base drops the list, which leaves no state from this run
    // behind.
    RelacionamentoExtra::conclui(q);
    m_fichaSemConta.reset();
}
