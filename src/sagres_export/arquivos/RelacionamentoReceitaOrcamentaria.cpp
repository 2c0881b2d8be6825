/*
 * Generates file 9 with one record per exported level-6 revenue code. Each record carries the
 * code's name, its tribunal code in digits and the fixed account. recusa refuses the file when the
 * month has exported records without a tribunal code. In January, consulta uses the command that
 * adds deductions. State runs from prepara, through linha calling the lazy name loaders, to
 * conclui. m_escritos keeps each code to its first exported row. The lists and name tables are
 * emptied at both ends of a run.
 */
#include "sagres_export/arquivos/RelacionamentoReceitaOrcamentaria.h"

#include "mapping/TabelaTce.h"
#include "platform/db/Conexao.h"
#include "sagres_export/FuncoesTce.h"
#include "sagres_export/VerificacaoRelacionamento.h"

namespace {

constexpr CampoSagres kLeiaute[] = {
    sagres::zeros(),
    sagres::ABruto("CODIGO", 9),
    sagres::ABruto("NOME", 80),
    sagres::ABruto("CODIGO_TCE", 9),
    sagres::Z("CONTA", 25),
    sagres::zeros(),
};
// Compilation stops if the six fields no longer add up to 135 characters.
static_assert(sagres::valido(kLeiaute) && sagres::largura(kLeiaute) == 135);

const QString kSolucao = QStringLiteral(
    "INFORME NO MODULO ATUAL MENU CADASTRO AUXILIARES, 11. RELACIONAMENTO RECEITA ORÇAMENTÁRIA");

} // namespace

RelacionamentoReceitaOrcamentaria::RelacionamentoReceitaOrcamentaria()
    : GeradorArquivo({.arquivo = "RelacionamentoReceitaOrcamentaria.txt",
                      .titulo = u"9. RELACIONAMENTO RECEITA ORÇAMENTÁRIA",
                      .seq = 8,
                      .tipo = u"RELACIONAMENTO RECEITA ORÇAMENTÁRIA",
                      .leiaute = kLeiaute})
{}

bool RelacionamentoReceitaOrcamentaria::recusa(QuadroGerador& q)
{
    const ContextoExecucao& c = q.contexto();
    // Unlike files 10 and 11, the refusal count here is limited to the month's first and last day.
    return RecusaSemRelacionamento(
        q, sql::kSemRelacionamentoReceitaOrcamentaria.consulta(c.entidade(), {c.inicio(), c.fim()}),
        kAssuntoReceitaOrcamentaria, kSolucao);
}

ConsultaSql RelacionamentoReceitaOrcamentaria::consulta(QuadroGerador& q)
{
    const ContextoExecucao& c = q.contexto();
    const ComandoEntidade& comando = c.janeiro() ? sql::kRelacionamentoReceitaOrcamentariaJaneiro
                                                 : sql::kRelacionamentoReceitaOrcamentaria;
    // Both commands take the same two dates. In January the deductions part is joined by UNION,
    // without period or entity values.
    return comando.consulta(c.entidade(), {c.inicio(), c.fim()});
}

void RelacionamentoReceitaOrcamentaria::prepara(QuadroGerador& q)
{
    // The written codes are cleared here rather than in conclui, so each run starts with nothing
    // written.
    m_escritos.clear();
    m_lista.reset();
    if (const std::optional<Dataset> lista = q.tabelaTce(tabelatce::kReceitaOrc))
        m_lista = tabelatce::codigos(*lista);
    // Both name tables are only marked unloaded here. nome reads each of them on first need.
    m_nomes.reset();
    m_nomesDeducao.reset();
}

// O nome é o da primeira linha da busca do código: a dos códigos comuns tem um nome por código; a das
// deduções, a primeira linha cujo código começa pelo N6.
QString RelacionamentoReceitaOrcamentaria::nome(const ContextoExecucao& c, const QString& N6)
{
    // Deduction names are kept in a list in query order and found by prefix. The first row whose
    // CODRE_REF starts with N6 gives the name, and the hash of exact codes could not do this.
    if (CodigoDeducao(N6)) {
        if (!m_nomesDeducao) {
            // The table is created before it is filled, so an empty result still counts as loaded
            // and the query is not run again.
            m_nomesDeducao.emplace();
            const Dataset d = c.conexao().consulta(sql::kNomesDeducao.texto());
            const int codigo = d.exigeCampo(QStringLiteral("CODRE_REF"));
            const int nome6 = d.exigeCampo(QStringLiteral("NOME6"));
            for (int i = 0; i < d.quantidade(); ++i)
                m_nomesDeducao->emplace_back(d.valor(i, codigo).texto(), d.valor(i, nome6).texto());
        }
        for (const auto& [codigo, nome6] : *m_nomesDeducao) {
            if (codigo.startsWith(N6))
                return nome6;
        }
        // When no deduction code matches, the name is empty and NomeRelacionamentoReceita turns it
        // into "-----".
        return {};
    }
    if (!m_nomes) {
        m_nomes.emplace();
        const Dataset d = c.conexao().consulta(sql::kNomesReceita.texto());
        const int codigo = d.exigeCampo(QStringLiteral("N6"));
        const int nome6 = d.exigeCampo(QStringLiteral("NOME6"));
        for (int i = 0; i < d.quantidade(); ++i) {
            const QString N6lido = d.valor(i, codigo).texto();
            // Only the first row read for each N6 is kept, and a later row with another NOME6 is
            // ignored.
            if (!m_nomes->contains(N6lido))
                m_nomes->insert(N6lido, d.valor(i, nome6).texto());
        }
    }
    // A code missing from the table yields an empty QString, which again becomes "-----".
    return m_nomes->value(N6);
}

void RelacionamentoReceitaOrcamentaria::linha(LinhaGerador& l)
{
    const QString N6 = l.texto("N6");
    // The first exported row of a code decides its record, even when that row's COD_TCE is empty.
    // Rows that are not exported are never added to m_escritos, so a later exported row with the
    // same N6 can still be written.
    if (l.texto("EXP_TCE") != u"S" || m_escritos.contains(N6)) {
        l.naoEscreve();
        return;
    }
    m_escritos.insert(N6);

    const QString COD_TCE = l.texto("COD_TCE");
    // Findings are keyed by N6 and the record is still written. With an empty COD_TCE, CODIGO_TCE
    // is written empty.
    if (COD_TCE.isEmpty())
        l.achado(N6, QStringLiteral("CODIGO DA RECEITA INVALIDO"), kSolucao);
    else if (m_lista && !m_lista->contains(SoNumeros(COD_TCE)))
        l.achado(N6, QStringLiteral("CODIGO RELACIONADO DA RECEITA INVALIDO"), kSolucao);

    l.define("CODIGO", SoNumeros(N6))
        .define("NOME", NomeRelacionamentoReceita(nome(l.contexto(), N6)))
        .define("CODIGO_TCE", SoNumeros(COD_TCE))
        .define("CONTA", kContaRelacionamentoReceita);
}

void RelacionamentoReceitaOrcamentaria::conclui(QuadroGerador&)
{
    // m_escritos is not cleared here because prepara clears it at the start of the next run.
    m_nomes.reset();
    m_nomesDeducao.reset();
    m_lista.reset();
}

QString NomeRelacionamentoReceita(const QString& NOME6)
{
    const QString nome = LimpaTexto(NOME6);
    // A cleaned name shorter than five characters gets five dashes appended, so "ISS" becomes
    // "ISS-----" and an empty name becomes "-----". A five-character name such as "TAXAS" is kept
    // as it is.
    return nome.size() < 5 ? nome + QStringLiteral("-----") : nome;
}
