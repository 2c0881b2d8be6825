/*
 * Builds the pieces shared by the extrabudgetary ledger annexes: a command over RAZAO_EXTRA joined
 * to the entity table, the four value columns added after a subclass's own columns, and the entity
 * group header with its totals. The placeholders in comandoRazao are bound in the order of the SQL
 * text: period start, period end, and then the entity code, which is bound only outside the
 * consolidated view.
 */
#include "annexes/AnexoRazaoExtra.h"

using namespace relatorio;

namespace {

const QString kFrom = QStringLiteral(
    "FROM RAZAO_EXTRA('%', '%', ?, ?) A "
    "INNER JOIN TABEMPRESA E ON A.EMPRESA = E.EMPRESA "
    "WHERE (NOT A.EXTRA IS NULL) ");
const QString kEntidade = QStringLiteral("AND (A.EMPRESA = ?) ");

} // namespace

ComandoAnexo AnexoRazaoExtra::comandoRazao(const QString& colunas, const QString& final,
                                           const SelecaoAnexos& selecao)
{
    ComandoAnexo cmd;
    cmd.liga(QStringLiteral("SELECT ") + colunas + kFrom, selecao.DtIni(), selecao.DtFim());
    if (!selecao.consolidado())
        cmd.liga(kEntidade, selecao.codigoEntidade());
    // `final` is appended with no bound values, so it must not contain '?' marks; otherwise the
    // parameter list would no longer match the SQL.
    cmd << final;
    return cmd;
}

std::vector<AnexoTCE::Coluna> AnexoRazaoExtra::comValoresRazao(std::vector<Coluna> colunas,
                                                               const QString& campoReceitas)
{
    colunas.push_back(dinheiro(QStringLiteral("SALDO_INICIAL"), QStringLiteral("Saldo Balanço"), false));
    colunas.push_back(dinheiro(campoReceitas, QStringLiteral("Receitas"), false));
    colunas.push_back(dinheiro(QStringLiteral("DEBIT"), QStringLiteral("Pagamentos"), false));
    colunas.push_back(dinheiro(QStringLiteral("SALDO"), QStringLiteral("Saldo Final"), false));
    return dispoe(std::move(colunas));
}

void AnexoRazaoExtra::grupoEntidade(Definicao& def, const std::vector<Coluna>& colunas, const QString& campoNome)
{
    Banda& entidade = def.grupo(QStringLiteral("EMPRESA")).cabecalho;
    entidade.altura = 5;
    entidade.campo(QStringLiteral("EMPRESA"), {0, 0.5, 15, 4}, QStringLiteral("EMPRESA"), QStringLiteral("0000"))
        .tamanho(7)
        .negrito();
    entidade.campo(campoNome, {15, 0.5, 120, 4}, campoNome).tamanho(7).negrito();
    // Level 0 is also the level that TFAnexoBens uses for its group-footer sum, while resumo uses
    // -1 for report-wide sums.
    totais(entidade, colunas, QStringLiteral("totEntidade_"), 0, true, true);
}
