#include "sagres_export/arquivos/Pagamentos.h"

#include "core/AuxiliaresModulo.h"
#include "platform/db/Conexao.h"
#include "platform/text/Win1252.h"
#include "sagres_export/FuncoesTce.h"

#include <optional>

namespace {

constexpr CampoSagres kLeiaute[] = {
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
static_assert(sagres::valido(kLeiaute) && sagres::largura(kLeiaute) == 111);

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

QString sqlPagamentos(const QString& entidade)
{
    const QString onde =
        QStringLiteral("WHERE A.DTLAN BETWEEN ? AND ? AND (C.EXTRA = 'N') AND (B.VADEM > 0) AND ");
    return kColunas + QStringLiteral("A.CHEQN ") + Pagamentos::juncoes() + onde +
           QStringLiteral("(A.CHEQN <> 'DESCONTO')") + entidade + QStringLiteral(" UNION ") + kColunas +
           kChequeDoDesconto + Pagamentos::juncoes() + onde + QStringLiteral("(A.CHEQN = 'DESCONTO')") +
           entidade + QStringLiteral(" ORDER BY 1, 2, 3");
}

// Total do mês de todos os rateios positivos por unidade, empenho e liquidação (descontos inclusive),
// lido uma vez por arquivo e achado na memória pela chave de cada linha.
QString sqlTotais(const QString& entidade)
{
    return QStringLiteral("SELECT T.CODAUDESP AS UNIDADE, A.NEMPG, A.NUMSUB, SUM(A.VALOR) AS VALOR ") +
           Pagamentos::juncoes() +
           QStringLiteral("WHERE A.DTLAN BETWEEN ? AND ? AND (C.EXTRA = 'N') AND (A.VALOR > 0)") + entidade +
           QStringLiteral(" GROUP BY T.CODAUDESP, A.NEMPG, A.NUMSUB");
}

// A chave de um total como o banco compararia as colunas: nenhuma quando uma delas é nula (nada é igual
// a nulo), o empenho pelos bytes Windows-1252 sem os brancos do fim.
std::optional<QByteArray> chaveTotal(const Valor& unidade, const Valor& nempg, const Valor& numsub)
{
    if (unidade.nulo() || nempg.nulo() || numsub.nulo())
        return std::nullopt;
    QByteArray empenho = win1252::codifica(nempg.texto());
    while (empenho.endsWith(' '))
        empenho.chop(1);
    return QByteArray::number(unidade.inteiro()) + ';' + QByteArray::number(numsub.inteiro()) + ';' + empenho;
}

bool maiorQueZero(const QString& valor)
{
    const QString algarismos = SoNumeros(valor);
    return algarismos.count(u'0') < algarismos.size();
}

} // namespace

Pagamentos::Pagamentos()
    : GeradorArquivo({.arquivo = "Pagamentos.txt",
                      .titulo = u"17. PAGAMENTOS ",
                      .seq = 17,
                      .tipo = u"PAGAMENTOS",
                      .leiaute = kLeiaute})
{}

const QString& Pagamentos::juncoes()
{
    static const QString sql = QStringLiteral("FROM RATEIO_PAGAMENTO A "
                                              "INNER JOIN DESPES B ON B.PKEMP = A.PKEMP "
                                              "INNER JOIN DESFOR D ON D.CODIF = B.CODIF "
                                              "INNER JOIN DESDIS C ON C.FICHA = B.FICHA "
                                              "INNER JOIN DESCON E ON E.CONTA = A.CONTA "
                                              "INNER JOIN VINCODIGO G ON B.VINGRUPO = G.VINGRUPO AND "
                                              "B.VINCODIGO = G.VINCODIGO "
                                              "LEFT JOIN TABUNIDADE T ON T.CODLO = C.CODLO ");
    return sql;
}

ConsultaSql Pagamentos::consulta(QuadroGerador& q)
{
    const ContextoExecucao& c = q.contexto();
    q.passagem().entidadePagamentos = c.entidade(u"C");
    return {sqlPagamentos(c.passagem().entidadePagamentos), {c.inicio(), c.fim(), c.inicio(), c.fim()}};
}

void Pagamentos::prepara(QuadroGerador& q)
{
    const ContextoExecucao& c = q.contexto();
    const Dataset t =
        c.conexao().consulta(sqlTotais(c.passagem().entidadePagamentos), {c.inicio(), c.fim()});
    const int u = t.exigeCampo(QStringLiteral("UNIDADE")), e = t.exigeCampo(QStringLiteral("NEMPG")),
              n = t.exigeCampo(QStringLiteral("NUMSUB")), v = t.exigeCampo(QStringLiteral("VALOR"));
    m_totais.clear();
    for (int i = 0; i < t.quantidade(); ++i) {
        if (const auto chave = chaveTotal(t.valor(i, u), t.valor(i, e), t.valor(i, n)))
            m_totais.insert(*chave, t.valor(i, v).decimal());
    }
}

void Pagamentos::linha(LinhaGerador& l)
{
    const ContextoExecucao& c = l.contexto();
    const QString NEMPG = l.texto("NEMPG");
    // Uma unidade sem código do tribunal não acha total: a linha não é escrita.
    const auto chave = chaveTotal(l.campo("UNIDADE"), l.campo("NEMPG"), l.campo("NUMSUB"));
    const Decimal valor = chave ? m_totais.value(*chave, Decimal()) : Decimal();
    if (!maiorQueZero(Arredonda2(valor, 2))) {
        l.naoEscreve();
        return;
    }
    const QString VINCODIGO_TCE = l.texto("VINCODIGO_TCE");
    if (SoNumeros(VINCODIGO_TCE).trimmed().isEmpty())
        l.achado(QStringLiteral("EMPENHO: ") + NEMPG,
                 QStringLiteral("RELACIONAMENTO DOS VINCULOS DE APLICAÇÃO NÃO PREENCHIDOS"),
                 QStringLiteral("INFORME NESSE MÓDULO NO MENU \"RELACIONAMENTO DAS TABELAS\"> "
                                "\"RELACIONAMENTO DOS VINCULOS DE APLICAÇÃO\""));
    l.define("ANO", c.ano())
        .define("NEMPG", c.nempg(NEMPG))
        .define("VALOR", valor)
        .define("CONTA",
                l.texto("BALCO_TCE") == kCaixa ? QStringLiteral("000000000000") : l.texto("CONTA").trimmed())
        .define("FONTE", VINCODIGO_TCE.isEmpty() ? QStringLiteral("99") : VINCODIGO_TCE);
}

void Pagamentos::conclui(QuadroGerador&)
{
    m_totais.clear();
}
