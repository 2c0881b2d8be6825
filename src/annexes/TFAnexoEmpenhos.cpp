/*
 * Lists commitments (empenhos) dated up to the selected month with positive VADEM, nested by unit,
 * project/activity and expense nature. comando assembles the query in SQL clause order: the base
 * columns, the value columns from valores_empenho for that month, the joins, the month filter and
 * the selection filters, then the sort. definicao lays out three nested groups whose keys follow
 * that same sort, with a footer of totals for each. It then adds gridded detail rows and a
 * grand-total summary.
 */
#include "annexes/TFAnexoEmpenhos.h"

#include "annexes/ValoresEmpenho.h"

using namespace relatorio;

namespace {

// Each COALESCE takes the _ANT column when it is not null and otherwise falls back to the current
// one. So a row with CFPRO_ANT set is shown under that value rather than under B.CFPRO.
const QString kSelect = QStringLiteral(
    "SELECT A.PKEMP, A.NEMPG, A.DATAE, COALESCE(A.CFPRO_ANT, B.CFPRO) AS CFPRO, "
    "COALESCE(A.CODLO_ANT, B.CODLO) AS CODLO, D.NOME AS NOME_UNIDADE, COALESCE(A.CATEC_ANT, A.CATEC) AS CATEC, "
    "B.PROJATIV, E.NOME AS NOME_PROJETO, C.NOME AS FORNECEDOR ");
const QString kFrom = QStringLiteral(
    "FROM DESPES A "
    "INNER JOIN DESDIS B ON B.FICHA = A.FICHA "
    "INNER JOIN DESFOR C ON C.CODIF = A.CODIF "
    "INNER JOIN TABUNIDADE D ON D.PODER = B.PODER AND D.ORGAO = B.ORGAO AND D.UNIDADE = B.UNIDADE "
    "INNER JOIN TABPROJATIV E ON E.PROJATIV = B.PROJATIV ");
const QString kWhere = QStringLiteral("WHERE EXTRACT(MONTH FROM A.DATAE) <= ? AND (A.VADEM > 0) ");
// The sort repeats the select's COALESCE expressions in the order CODLO, PROJATIV, CATEC, so rows
// arrive already grouped for the three nested groups built in definicao. Date and number only
// order the rows within one element.
const QString kOrder = QStringLiteral(
    "ORDER BY COALESCE(A.CODLO_ANT, B.CODLO), B.PROJATIV, COALESCE(A.CATEC_ANT, A.CATEC), A.DATAE, A.NEMPG");

} // namespace

QString TFAnexoEmpenhos::titulo() const
{
    return QStringLiteral("RELAÇÃO DE EMPENHOS EMITIDOS");
}

QString TFAnexoEmpenhos::referencia(const SelecaoAnexos& selecao, const CabecalhoAnexo& cabecalho) const
{
    return QStringLiteral("REFERÊNCIA : ") + selecao.nomeMesMaiusculo() + QStringLiteral(" DE ") + cabecalho.MEXER;
}

ComandoAnexo TFAnexoEmpenhos::comando(const SelecaoAnexos& selecao) const
{
    ComandoAnexo cmd;
    cmd << kSelect;
    valores_empenho::colunas(cmd, QStringLiteral("A.VADEM"), selecao.mes());
    cmd << kFrom;
    // The WHERE clause has one placeholder, which the selected month fills. It sits after kFrom
    // and before the selection filters and ORDER BY, as SQL clause order requires.
    cmd.liga(kWhere, selecao.mes());
    valores_empenho::filtros(cmd, selecao);
    cmd << kOrder;
    return cmd;
}

std::vector<AnexoTCE::Coluna> TFAnexoEmpenhos::colunas() const
{
    // The first column has no data field. Its 22-unit width is the space that the CODLO and
    // PROJATIV group headers use for their codes, and the footer labels start at x 22 just after
    // it.
    return comValoresEmpenho(
        {
            texto({}, QStringLiteral("Unidade\nPorj.Ativ"), 22),
            texto(QStringLiteral("FORNECEDOR"), QStringLiteral("Nome do Credor"), 70),
            texto(QStringLiteral("NEMPG"), QStringLiteral("Nº Emp."), 16),
            texto(QStringLiteral("DATAE"), QStringLiteral("Data do\nEmpenho"), 17, QStringLiteral("dd/mm/yyyy")),
            texto(QStringLiteral("CATEC"), QStringLiteral("Nat. Despesa"), 22)
        },
        false);
}

Definicao TFAnexoEmpenhos::definicao(const SelecaoAnexos& selecao, const CabecalhoAnexo& cabecalho) const
{
    const std::vector<Coluna> colunas = this->colunas();
    Definicao def = moldura(selecao, cabecalho, colunas);

    Grupo& unidade = def.grupo(QStringLiteral("CODLO"));
    unidade.cabecalho.altura = 4.5;
    unidade.cabecalho.campo(QStringLiteral("CODLO"), {0, 0.5, 22, 4}, QStringLiteral("CODLO")).tamanho(7).negrito();
    unidade.cabecalho.campo(QStringLiteral("NOME_UNIDADE"), {22, 0.5, 150, 4}, QStringLiteral("NOME_UNIDADE"))
        .tamanho(7)
        .negrito();
    Grupo& projeto = def.grupo(QStringLiteral("PROJATIV"));
    projeto.cabecalho.altura = 4.5;
    projeto.cabecalho.campo(QStringLiteral("PROJATIV"), {0, 0.5, 22, 4}, QStringLiteral("PROJATIV")).tamanho(7).negrito();
    projeto.cabecalho.campo(QStringLiteral("NOME_PROJETO"), {22, 0.5, 150, 4}, QStringLiteral("NOME_PROJETO"))
        .tamanho(7)
        .negrito();
    Grupo& elemento = def.grupo(QStringLiteral("CATEC"));

    struct Rodape
    {
        Grupo& grupo;
        QString rotulo;
        QString prefixo;
        int nivel;
    };
    // Footers are listed innermost first, but nivel still numbers the outermost group as 0: unit
    // 0, project 1, element 2. The prefix keeps each footer's line, label and total fields
    // distinct.
    for (const Rodape& r : {Rodape{elemento, QStringLiteral("TOTAL DO ELEMENTO"), QStringLiteral("totElemento_"), 2},
                            Rodape{projeto, QStringLiteral("TOTAL DO PROJETO ATIVIDADE"), QStringLiteral("totProjeto_"), 1},
                            Rodape{unidade, QStringLiteral("TOTAL DA UNIDADE ORÇAMENTÁRIA"), QStringLiteral("totUnidade_"), 0}}) {
        Banda& b = r.grupo.rodape;
        b.altura = 5;
        b.linha(r.prefixo + QStringLiteral("linha"), {22, 0.3, kLargura - 22, 0});
        b.rotulo(r.prefixo + QStringLiteral("rotulo"), {22, 0.5, 125, 4}, r.rotulo).tamanho(7).negrito();
        totais(b, colunas, r.prefixo, r.nivel, false, true);
    }

    def.detalhe.altura = 4;
    campos(def.detalhe, colunas, 7);
    // Draws a vertical rule at the left edge of every column except the first, then a final one at
    // kLargura to close the right side.
    for (std::size_t i = 1; i < colunas.size(); ++i)
        def.detalhe.linha(QStringLiteral("ppGrade"), {colunas[i].x, 0, 0, 4});
    def.detalhe.linha(QStringLiteral("ppGrade"), {kLargura, 0, 0, 4});

    resumo(def.resumo, colunas, QStringLiteral("TOTAL GERAL"), 22, true);
    return def;
}
