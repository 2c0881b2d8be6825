#include "sagres_export/arquivos/Pagamentos.h"

#include "core/BaseDados.h"
#include "db/Conexao.h"
#include "sagres_export/ExportacaoSagres.h"
#include "sagres_export/FuncoesTce.h"
#include "sagres_export/QuadroGerador.h"
#include "sagres_export/RegistroSagres.h"

namespace {

constexpr CampoSagres kPagamento[] = {
    sagres::zeros(),
    sagres::ABruto("ANO", 4),
    sagres::N("UNIDADE", 5),
    sagres::N("NEMPG", 7),
    sagres::N("NUMSUB", 7),
    sagres::D("DTLAN"),
    sagres::V("VALOR"),
    sagres::N("CONTA", 12),
    sagres::N("CHEQN", 6),
    sagres::fixo("00000000000"),
    sagres::fixo("000"),
    sagres::fixo("000000"),
    sagres::fixo("000000000000"),
    sagres::N("FONTE", 2),
    sagres::zeros(),
};
static_assert(sagres::valido(kPagamento) && sagres::largura(kPagamento) == 111);

const QString kCaixa = QStringLiteral("111119900");

const QString kColunas = QStringLiteral(
    "SELECT DISTINCT T.CODAUDESP AS UNIDADE, A.NEMPG, A.NUMSUB, A.DTLAN, "
    "CASE WHEN E.BALCO_TCE LIKE '111110100%' THEN '111119900' ELSE E.BALCO_TCE END AS BALCO_TCE, "
    "A.CONTA, G.VINCODIGO_TCE, ");

// O desconto leva o cheque de um rateio (qualquer um) do mesmo empenho e liquidação na mesma unidade.
const QString kChequeDoDesconto =
    QStringLiteral("(SELECT FIRST 1 A2.CHEQN FROM RATEIO_PAGAMENTO A2 "
                   "INNER JOIN DESPES B2 ON B2.PKEMP = A2.PKEMP "
                   "INNER JOIN DESDIS C2 ON C2.FICHA = B2.FICHA "
                   "WHERE SUBSTRING(C2.CODLO FROM 2 FOR 5) = SUBSTRING(C.CODLO FROM 2 FOR 5) "
                   "AND A2.NEMPG = A.NEMPG AND A2.NUMSUB = A.NUMSUB) AS CHEQN ");

QString sqlPagamentos(const QString& filtro)
{
    const QString onde =
        QStringLiteral("WHERE A.DTLAN BETWEEN ? AND ? AND (C.EXTRA = 'N') AND (B.VADEM > 0) AND ");
    return kColunas + QStringLiteral("A.CHEQN ") + Pagamentos::juncoes() + onde +
           QStringLiteral("(A.CHEQN <> 'DESCONTO')") + filtro + QStringLiteral(" UNION ") + kColunas +
           kChequeDoDesconto + Pagamentos::juncoes() + onde + QStringLiteral("(A.CHEQN = 'DESCONTO')") +
           filtro + QStringLiteral(" ORDER BY 1, 2, 3");
}

// Total do mês de todos os rateios positivos do empenho e liquidação na unidade (descontos inclusive).
QString sqlValor(const QString& filtro)
{
    return QStringLiteral("SELECT DISTINCT COALESCE(SUM(A.VALOR), 0) AS VALOR ") + Pagamentos::juncoes() +
           QStringLiteral("WHERE A.DTLAN BETWEEN ? AND ? AND (C.EXTRA = 'N') AND (A.VALOR > 0)") + filtro +
           QStringLiteral(" AND T.CODAUDESP = ? AND A.NEMPG = ? AND A.NUMSUB = ?");
}

bool maiorQueZero(const QString& valor)
{
    const QString algarismos = SoNumeros(valor);
    return algarismos.count(u'0') < algarismos.size();
}

} // namespace

Pagamentos::Pagamentos() : GeradorArquivo(QStringLiteral("Pagamentos.txt"), QStringLiteral("17. PAGAMENTOS "))
{}

const QString& Pagamentos::juncoes()
{
    static const QString sql =
        QStringLiteral("FROM RATEIO_PAGAMENTO A "
                       "INNER JOIN DESPES B ON B.PKEMP = A.PKEMP "
                       "INNER JOIN DESFOR D ON D.CODIF = B.CODIF "
                       "INNER JOIN DESDIS C ON C.FICHA = B.FICHA "
                       "INNER JOIN DESCON E ON E.CONTA = A.CONTA "
                       "INNER JOIN VINCODIGO G ON B.VINGRUPO = G.VINGRUPO AND B.VINCODIGO = G.VINCODIGO "
                       "LEFT JOIN TABUNIDADE T ON T.CODLO = C.CODLO ");
    return sql;
}

void Pagamentos::gera(QuadroGerador& q)
{
    ExportacaoSagres& exp = q.exportacao();
    if (!exp.entrada.chConsolidado)
        exp.FILTRO_EMPRESA = exp.filtroEmpresa(QStringLiteral("C.EMPRESA"));
    const QDate inicio = exp.periodo.inicio;
    const QDate fim = exp.periodo.fim;
    Dataset linhas = q.consulta(sqlPagamentos(exp.FILTRO_EMPRESA), {inicio, fim, inicio, fim});
    if (linhas.vazio())
        return;

    db::Comando cdsVALOR(exp.dm().Conexao, sqlValor(exp.FILTRO_EMPRESA));
    for (linhas.primeiro(); !linhas.fim(); linhas.proximo()) {
        const QString NEMPG = linhas.texto(QStringLiteral("NEMPG"));
        // Uma unidade sem código do tribunal não acha total: a linha não é escrita.
        cdsVALOR.defineTodos({inicio, fim, linhas.campo(QStringLiteral("UNIDADE")), NEMPG,
                              linhas.campo(QStringLiteral("NUMSUB"))});
        const Decimal valor = cdsVALOR.abre().campo(QStringLiteral("VALOR")).decimal();
        if (maiorQueZero(Tdm::Arredonda2(valor, 2))) {
            const QString VINCODIGO_TCE = linhas.texto(QStringLiteral("VINCODIGO_TCE"));
            if (SoNumeros(VINCODIGO_TCE).trimmed().isEmpty())
                q.erro(17, QStringLiteral("PAGAMENTOS"), QStringLiteral("EMPENHO: ") + NEMPG,
                       QStringLiteral("RELACIONAMENTO DOS VINCULOS DE APLICAÇÃO NÃO PREENCHIDOS"),
                       QStringLiteral("INFORME NESSE MÓDULO NO MENU \"RELACIONAMENTO DAS TABELAS\"> "
                                      "\"RELACIONAMENTO DOS VINCULOS DE APLICAÇÃO\""));
            RegistroSagres r(kPagamento);
            r.defineDaLinha(linhas)
                .define("ANO", exp.ano)
                .define("NEMPG", FORMATA_NEMPG(NEMPG, exp.nomes.TipoNEMPG))
                .define("VALOR", valor)
                .define("CONTA", linhas.texto(QStringLiteral("BALCO_TCE")) == kCaixa
                                     ? QStringLiteral("000000000000")
                                     : linhas.texto(QStringLiteral("CONTA")).trimmed())
                .define("FONTE", VINCODIGO_TCE.isEmpty() ? QStringLiteral("99") : VINCODIGO_TCE);
            q.escreve(r);
        }
        q.avanca();
    }
}
