/*
 * Builds the expense breakdown up to the selected month. The query sums VADEM per ficha and
 * expense category for non-extra fichas, and can be limited to one entity. preparaDados then
 * splits each sum into one of three calculated columns by the action's TIPO, next to the VADEM
 * total. definicao groups by PODER, CODLO and CFPRO, in the query's sort order, and each group
 * header carries its totals. Detail rows and a total summary follow.
 */
#include "annexes/TFAnexoQDD.h"

#include "platform/dataset/Dataset.h"

using namespace relatorio;

namespace {

const QString kSelect = QStringLiteral(
    "SELECT DD.FICHA, DD.PODER, PD.NOME AS NPODER, DD.CODLO, TU.NOME AS LOCAL, DD.CFPRO, TP.NOME, TP.PROJATIV, "
    "DP.CATEC, CT.NOME AS CATEGORIA, TP.TIPO, SUM(DP.VADEM) AS VADEM "
    "FROM DESPES DP "
    "INNER JOIN DESDIS DD ON DP.FICHA = DD.FICHA "
    "INNER JOIN TABUNIDADE TU ON TU.PODER = DD.PODER AND TU.ORGAO = DD.ORGAO AND TU.UNIDADE = DD.UNIDADE "
    "INNER JOIN TABPROJATIV TP ON TP.PROJATIV = DD.PROJATIV "
    "INNER JOIN TABCATEC CT ON CT.CATEC = DP.CATEC "
    "INNER JOIN TABPODER PD ON PD.PODER = DD.PODER "
    "WHERE EXTRACT(MONTH FROM DP.DATAE) <= ? AND (DD.EXTRA <> 'S') ");
const QString kEntidade = QStringLiteral("AND (DD.EMPRESA = ?) ");
// GROUP BY repeats every select column that is not aggregated. ORDER BY starts with the three
// group keys, so each group's rows are contiguous.
const QString kGroupOrder = QStringLiteral(
    "GROUP BY DD.FICHA, DD.PODER, PD.NOME, DD.CODLO, TU.NOME, DD.CFPRO, TP.NOME, TP.PROJATIV, DP.CATEC, CT.NOME, "
    "TP.TIPO "
    "ORDER BY DD.PODER,  DD.CODLO, DD.CFPRO, DP.CATEC, DD.FICHA");

// Indices 0 to 2 must match the values that colunaDoTipo returns. The fourth entry, VADEM, is the
// query column and not a calculated one.
const QStringList kValores{QStringLiteral("VAL_PROJETO"), QStringLiteral("VAL_ATIVIDADE"),
                           QStringLiteral("VAL_OPESPECIAL"), QStringLiteral("VADEM")};

/// A coluna do tipo da ação: 1 projeto, 2 atividade, 3 e 4 operações especiais; outro tipo, nenhuma.
int colunaDoTipo(const QString& tipo)
{
    // Trimming lets padded values match, so " 3" gives 2. A result of -1 keeps the amount out of
    // all three split columns, though it still counts in VADEM.
    const QString t = tipo.trimmed();
    if (t == u'1')
        return 0;
    if (t == u'2')
        return 1;
    if (t == u'3' || t == u'4')
        return 2;
    return -1;
}

} // namespace

QString TFAnexoQDD::titulo() const
{
    return QStringLiteral("QUADRO DE DETALHAMENTO DA DESPESA (EXECUÇÃO)");
}

void TFAnexoQDD::preparaDados(Dataset& dados) const
{
    // The field indices are resolved once, before the loop, and captured by value in each
    // calculation.
    const int tipo = dados.exigeCampo(QStringLiteral("TIPO"));
    const int vadem = dados.exigeCampo(QStringLiteral("VADEM"));
    for (int coluna = 0; coluna < 3; ++coluna) {
        // For a row with TIPO "2" and VADEM 100, VAL_ATIVIDADE yields 100, while VAL_PROJETO and
        // VAL_OPESPECIAL yield an empty Valor.
        dados.adicionaCalculado({kValores[coluna], TipoCampo::Decimal, 0},
                                [tipo, vadem, coluna](const Dataset& ds, int linha) {
                                    if (colunaDoTipo(ds.valor(linha, tipo).texto()) != coluna)
                                        return Valor();
                                    return ds.valor(linha, vadem);
                                });
    }
}

ComandoAnexo TFAnexoQDD::comando(const SelecaoAnexos& selecao) const
{
    ComandoAnexo cmd;
    cmd.liga(kSelect, selecao.mes());
    // Consolidated prints skip the entity filter. Otherwise the entity code fills the second
    // placeholder, after the month.
    if (!selecao.consolidado())
        cmd.liga(kEntidade, selecao.codigoEntidade());
    cmd << kGroupOrder;
    return cmd;
}

std::vector<AnexoTCE::Coluna> TFAnexoQDD::colunas() const
{
    return dispoe({texto(QStringLiteral("FICHA"), QStringLiteral("Ficha"), 15, QStringLiteral("0000")),
                   texto(QStringLiteral("CATEC"), QStringLiteral("Código"), 22),
                   texto(QStringLiteral("CATEGORIA"), QStringLiteral("ESPECIFICAÇÃO"), 100),
                   dinheiro(kValores[0], QStringLiteral("Projeto"), true),
                   dinheiro(kValores[1], QStringLiteral("Atividade"), true),
                   dinheiro(kValores[2], QStringLiteral("Op. Especial"), true),
                   dinheiro(kValores[3], QStringLiteral("TOTAL"), true)});
}

Definicao TFAnexoQDD::definicao(const SelecaoAnexos& selecao, const CabecalhoAnexo& cabecalho) const
{
    const std::vector<Coluna> colunas = this->colunas();
    Definicao def = moldura(selecao, cabecalho, colunas);

    struct Nivel
    {
        QString campo, nome, prefixo;
    };
    const Nivel niveis[] = {{QStringLiteral("PODER"), QStringLiteral("NPODER"), QStringLiteral("totPoder_")},
                            {QStringLiteral("CODLO"), QStringLiteral("LOCAL"), QStringLiteral("totLocal_")},
                            {QStringLiteral("CFPRO"), QStringLiteral("NOME"), QStringLiteral("totFuncional_")}};
    // nivel goes 0 for PODER, 1 for CODLO and 2 for CFPRO, outermost first, as it is passed to
    // totais.
    int nivel = 0;
    for (const Nivel& n : niveis) {
        Banda& b = def.grupo(n.campo).cabecalho;
        b.altura = 5;
        // The code sits at x 0 with width 37, the Ficha (15) plus Código (22) widths. The name
        // starts at 37 with width 100, the ESPECIFICAÇÃO column, and the summary label also uses
        // 37.
        b.campo(n.campo, {0, 0.5, 37, 4}, n.campo).tamanho(7).negrito();
        b.campo(n.nome, {37, 0.5, 100, 4}, n.nome).tamanho(7).negrito();
        totais(b, colunas, n.prefixo, nivel++, true, true);
    }

    def.detalhe.altura = 4;
    campos(def.detalhe, colunas, 7);
    resumo(def.resumo, colunas, QStringLiteral("TOTAL"), 37, true);
    return def;
}
