/*
 * Produces Annex IV: assets with an 'A' movement in the period and no 'B' movement in the same
 * period, grouped by TIPO, each with the sum of its movements up to the period end. The command
 * binds five dates in SQL order: the end date for the value subquery, then start and end for the
 * acquisition filter, then start and end for the exclusion. The entity code is added only outside
 * the consolidated view. definicao lays out the TIPO group with a footer total and a report total
 * on the standard frame.
 */
#include "annexes/TFAnexoBens.h"

using namespace relatorio;

namespace {

const QString kSelect = QStringLiteral(
    "SELECT DISTINCT "
    "CASE WHEN SUBSTRING(P.BALCO_PAT FROM 1 FOR 4) = '3312' THEN CAST('BENS IMÓVEIS' AS VARCHAR(20)) "
    "ELSE CAST('BENS MÓVEIS' AS VARCHAR(20)) END AS TIPO, "
    "M.DATA_MOV, P.BALCO_PAT, M.CODIGO_PAT_MOV, P.DISCR_PAT, P.CHAPA_PAT, "
    "COALESCE((SELECT SUM(V.VALOR_MOV) FROM PT_MOVBEM V "
    "WHERE V.CODIGO_PAT_MOV = M.CODIGO_PAT_MOV AND V.DATA_MOV <= ?), 0) AS VALOR ");
const QString kFrom = QStringLiteral(
    "FROM PT_MOVBEM M "
    "INNER JOIN PT_CADPAT P ON P.CODIGO_PAT = M.CODIGO_PAT_MOV "
    "LEFT JOIN PT_CADPATS SP ON SP.CODIGO_SET = P.CODIGO_SET_ATU_PAT "
    "LEFT JOIN PT_CADPATD SD ON SD.CODIGO_DES = SP.CODIGO_DES_SET ");
const QString kWherePeriodo = QStringLiteral("WHERE M.TIPO_MOV = 'A' AND M.DATA_MOV BETWEEN ? AND ? ");
const QString kSemBaixa = QStringLiteral(
    "AND NOT EXISTS (SELECT 1 FROM PT_MOVBEM X WHERE X.CODIGO_PAT_MOV = M.CODIGO_PAT_MOV "
    "AND X.TIPO_MOV = 'B' AND X.DATA_MOV BETWEEN ? AND ?) ");
// The filter is on SD, which comes from the left joins, so when it applies it drops assets with no
// sector or no destination.
const QString kEntidade = QStringLiteral("AND (SD.EMPRESA_DES = ?) ");
// TIPO is the first select column, so sorting by 1 and then 2 keeps each type's rows together for
// the TIPO group, ordered by DATA_MOV.
const QString kOrder = QStringLiteral("ORDER BY 1 , 2");

} // namespace

QString TFAnexoBens::titulo() const
{
    return QStringLiteral("BENS INCORPORADOS");
}

ComandoAnexo TFAnexoBens::comando(const SelecaoAnexos& selecao) const
{
    ComandoAnexo cmd;
    // The first '?' in the text is inside the value subquery, so DtFim is bound before the period
    // dates.
    cmd.liga(kSelect, selecao.DtFim());
    cmd << kFrom;
    cmd.liga(kWherePeriodo, selecao.DtIni(), selecao.DtFim());
    cmd.liga(kSemBaixa, selecao.DtIni(), selecao.DtFim());
    if (!selecao.consolidado())
        cmd.liga(kEntidade, selecao.codigoEntidade());
    cmd << kOrder;
    return cmd;
}

std::vector<AnexoTCE::Coluna> TFAnexoBens::colunas() const
{
    return dispoe({texto(QStringLiteral("DISCR_PAT"), QStringLiteral("ESPECIFICAÇÃO DO BEM"), 180),
                   texto(QStringLiteral("DATA_MOV"), QStringLiteral("Data de Aquisição"), 40, QStringLiteral("dd/mm/yyyy")),
                   dinheiro(QStringLiteral("VALOR"), QStringLiteral("Valor"), true)});
}

Definicao TFAnexoBens::definicao(const SelecaoAnexos& selecao, const CabecalhoAnexo& cabecalho) const
{
    const std::vector<Coluna> colunas = this->colunas();
    // The money column comes last in colunas(), so back() provides the x and width for the
    // group-footer sum.
    const Coluna& valor = colunas.back();
    Definicao def = moldura(selecao, cabecalho, colunas);

    Grupo& tipo = def.grupo(QStringLiteral("TIPO"));
    tipo.juntos = true;
    tipo.cabecalho.altura = 5;
    tipo.cabecalho.campo(QStringLiteral("TIPO"), {0, 0.5, 100, 4.5}, QStringLiteral("TIPO")).tamanho(8).negrito();
    tipo.rodape.altura = 5.5;
    tipo.rodape.linha(QStringLiteral("totGrupo_linha"), {0, 0.3, kLargura, 0});
    tipo.rodape.rotulo(QStringLiteral("totGrupo_rotulo"), {0, 0.8, 30, 4.5}, QStringLiteral("TOTAL DO GRUPO:"))
        .tamanho(8)
        .negrito();
    tipo.rodape.campo(QStringLiteral("totGrupo_TIPO"), {30, 0.8, 100, 4.5}, QStringLiteral("TIPO")).tamanho(8).negrito();
    // Unlike totais, this sum spans the column's full width with no kFolga inset and uses size 8.
    tipo.rodape.soma(QStringLiteral("totGrupo_VALOR"), {valor.x, 0.8, valor.largura, 4.5}, QStringLiteral("VALOR"), 0)
        .formatado(kMoeda)
        .tamanho(8)
        .negrito()
        .alinhado(Alinhamento::Direita)
        .emBrancoSeZero();

    // The detail height is set before campos, which sizes every field to it.
    def.detalhe.altura = 4.5;
    campos(def.detalhe, colunas, 8);
    resumo(def.resumo, colunas, QStringLiteral("TOTAL GERAL"), 0, true);
    return def;
}
