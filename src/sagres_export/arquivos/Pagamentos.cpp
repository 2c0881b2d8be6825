#include "sagres_export/arquivos/Pagamentos.h"

#include "core/AuxiliaresModulo.h"
#include "platform/db/Conexao.h"
#include "platform/text/Win1252.h"
#include "sagres_export/FuncoesTce.h"

#include <QDate>

#include <algorithm>
#include <optional>
#include <vector>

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
    "A.CONTA, G.VINCODIGO_TCE, A.CHEQN, ");

// A condição de entidade sobre C (DESDIS), no fim de cada seleção.
constexpr ComandoEntidade kEntidade{{}, "C"};

// Os rateios do mês: os cheques com o seu número e os descontos com os caracteres 2 a 6 do CODLO da
// ficha (LOTE), pelos quais o cheque do desconto é achado depois, na memória (rearranja()).
ConsultaSql consultaPagamentos(const EntidadeExportada& entidade, const QDate& inicio, const QDate& fim)
{
    const QString onde =
        QStringLiteral("WHERE A.DTLAN BETWEEN ? AND ? AND (C.EXTRA = 'N') AND (B.VADEM > 0) AND ");
    return ConsultaSql{kColunas + QStringLiteral("0 AS DESCONTO, CAST(NULL AS VARCHAR(8)) AS LOTE ") +
                           Pagamentos::juncoes() + onde + QStringLiteral("(A.CHEQN <> 'DESCONTO')"),
                       {inicio, fim}} +
           kEntidade.consulta(entidade) +
           ConsultaSql{QStringLiteral(" UNION ALL ") + kColunas +
                           QStringLiteral("1 AS DESCONTO, SUBSTRING(C.CODLO FROM 2 FOR 5) AS LOTE ") +
                           Pagamentos::juncoes() + onde + QStringLiteral("(A.CHEQN = 'DESCONTO')"),
                       {inicio, fim}} +
           kEntidade.consulta(entidade);
}

// O cheque de cada desconto: o do primeiro rateio (pela ordem do ID), de qualquer data, do mesmo empenho e
// liquidação entre as fichas de mesmo LOTE (pode ser o próprio desconto). Só os números de empenho e
// liquidação com desconto no mês entram no agrupamento.
const QString kSqlCheques = QStringLiteral(
    "SELECT P.LOTE, P.NEMPG, P.NUMSUB, R.CHEQN FROM ("
    "SELECT SUBSTRING(C2.CODLO FROM 2 FOR 5) AS LOTE, X.NEMPG, X.NUMSUB, MIN(X.ID) AS ID FROM ("
    "SELECT A2.PKEMP, A2.NEMPG, A2.NUMSUB, MIN(A2.ID) AS ID "
    "FROM (SELECT DISTINCT D.NEMPG, D.NUMSUB FROM RATEIO_PAGAMENTO D "
    "WHERE D.DTLAN BETWEEN ? AND ? AND D.CHEQN = 'DESCONTO') K "
    "INNER JOIN RATEIO_PAGAMENTO A2 ON A2.NEMPG = K.NEMPG AND A2.NUMSUB = K.NUMSUB "
    "GROUP BY A2.PKEMP, A2.NEMPG, A2.NUMSUB) X "
    "INNER JOIN DESPES B2 ON B2.PKEMP = X.PKEMP "
    "INNER JOIN DESDIS C2 ON C2.FICHA = B2.FICHA "
    "GROUP BY 1, 2, 3) P "
    "INNER JOIN RATEIO_PAGAMENTO R ON R.ID = P.ID");

// Total do mês de todos os rateios positivos por unidade, empenho e liquidação (descontos inclusive),
// lido uma vez por arquivo e achado na memória pela chave de cada linha.
ConsultaSql consultaTotais(const EntidadeExportada& entidade, const QDate& inicio, const QDate& fim)
{
    return ConsultaSql{
               QStringLiteral("SELECT T.CODAUDESP AS UNIDADE, A.NEMPG, A.NUMSUB, SUM(A.VALOR) AS VALOR ") +
                   Pagamentos::juncoes() +
                   QStringLiteral("WHERE A.DTLAN BETWEEN ? AND ? AND (C.EXTRA = 'N') AND (A.VALOR > 0)"),
               {inicio, fim}} +
           kEntidade.consulta(entidade) +
           ConsultaSql{QStringLiteral(" GROUP BY T.CODAUDESP, A.NEMPG, A.NUMSUB"), {}};
}

// Um texto como o banco o compara: os bytes Windows-1252 sem os brancos do fim.
QByteArray textoComparado(const Valor& v)
{
    QByteArray b = win1252::codifica(v.texto());
    while (b.endsWith(' '))
        b.chop(1);
    return b;
}

// Chaves das buscas na memória; nenhuma quando uma das partes é nula (no banco, nada é igual a nulo).
std::optional<QByteArray> chaveTotal(const Valor& unidade, const Valor& nempg, const Valor& numsub)
{
    if (unidade.nulo() || nempg.nulo() || numsub.nulo())
        return std::nullopt;
    return QByteArray::number(unidade.inteiro()) + ';' + QByteArray::number(numsub.inteiro()) + ';' +
           textoComparado(nempg);
}

std::optional<QByteArray> chaveCheque(const Valor& lote, const Valor& nempg, const Valor& numsub)
{
    if (lote.nulo() || nempg.nulo() || numsub.nulo())
        return std::nullopt;
    const QByteArray l = textoComparado(lote);
    return QByteArray::number(numsub.inteiro()) + ';' + QByteArray::number(l.size()) + ';' + l +
           textoComparado(nempg);
}

// As colunas de uma linha do arquivo na ordem da consulta (unidade, empenho, liquidação, data, BALCO_TCE,
// conta, vínculo, cheque), comparadas como o banco: nulo primeiro, textos sem os brancos do fim.
struct LinhaPagamento
{
    int linha = 0; // no dataset
    Valor cheque;
    bool nulos[8] = {};
    qint64 unidade = 0, numsub = 0;
    QDate data;
    QByteArray textos[5]; // empenho, BALCO_TCE, conta, vínculo, cheque
};

template <class T> int ordem(const T& a, const T& b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

int compara(const LinhaPagamento& a, const LinhaPagamento& b)
{
    for (int c = 0; c < 8; ++c) {
        if (a.nulos[c] != b.nulos[c])
            return a.nulos[c] ? -1 : 1;
        if (a.nulos[c])
            continue;
        int r = 0;
        switch (c) {
        case 0:
            r = ordem(a.unidade, b.unidade);
            break;
        case 1:
            r = ordem(a.textos[0], b.textos[0]);
            break;
        case 2:
            r = ordem(a.numsub, b.numsub);
            break;
        case 3:
            r = ordem(a.data, b.data);
            break;
        default:
            r = ordem(a.textos[c - 3], b.textos[c - 3]);
        }
        if (r != 0)
            return r;
    }
    return 0;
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
    q.passagem().entidadePagamentos = c.entidade();
    return consultaPagamentos(c.passagem().entidadePagamentos, c.inicio(), c.fim());
}

void Pagamentos::prepara(QuadroGerador& q)
{
    const ContextoExecucao& c = q.contexto();
    const ConsultaSql totais = consultaTotais(c.passagem().entidadePagamentos, c.inicio(), c.fim());
    const Dataset t = c.conexao().consulta(totais.sql, totais.valores);
    const int u = t.exigeCampo(QStringLiteral("UNIDADE")), e = t.exigeCampo(QStringLiteral("NEMPG")),
              n = t.exigeCampo(QStringLiteral("NUMSUB")), v = t.exigeCampo(QStringLiteral("VALOR"));
    m_totais.clear();
    for (int i = 0; i < t.quantidade(); ++i) {
        if (const auto chave = chaveTotal(t.valor(i, u), t.valor(i, e), t.valor(i, n)))
            m_totais.insert(*chave, t.valor(i, v).decimal());
    }
}

void Pagamentos::rearranja(QuadroGerador& q, Dataset& linhas)
{
    const int cDesconto = linhas.exigeCampo(QStringLiteral("DESCONTO"));
    QHash<QByteArray, Valor> cheques;
    bool haDesconto = false;
    for (int i = 0; i < linhas.quantidade() && !haDesconto; ++i)
        haDesconto = linhas.valor(i, cDesconto).inteiro() == 1;
    if (haDesconto) {
        const ContextoExecucao& ctx = q.contexto();
        const Dataset c = ctx.conexao().consulta(kSqlCheques, {ctx.inicio(), ctx.fim()});
        const int l = c.exigeCampo(QStringLiteral("LOTE")), e = c.exigeCampo(QStringLiteral("NEMPG")),
                  n = c.exigeCampo(QStringLiteral("NUMSUB")), h = c.exigeCampo(QStringLiteral("CHEQN"));
        for (int i = 0; i < c.quantidade(); ++i) {
            if (const auto chave = chaveCheque(c.valor(i, l), c.valor(i, e), c.valor(i, n)))
                cheques.insert(*chave, c.valor(i, h));
        }
    }

    // As linhas com o cheque de cada desconto, sem as repetidas e na ordem de todas as colunas, como a
    // união distinta as daria com o cheque achado pela subconsulta.
    const int cols[8] = {
        linhas.exigeCampo(QStringLiteral("UNIDADE")),       linhas.exigeCampo(QStringLiteral("NEMPG")),
        linhas.exigeCampo(QStringLiteral("NUMSUB")),        linhas.exigeCampo(QStringLiteral("DTLAN")),
        linhas.exigeCampo(QStringLiteral("BALCO_TCE")),     linhas.exigeCampo(QStringLiteral("CONTA")),
        linhas.exigeCampo(QStringLiteral("VINCODIGO_TCE")), linhas.exigeCampo(QStringLiteral("CHEQN"))};
    const int cLote = linhas.exigeCampo(QStringLiteral("LOTE"));
    std::vector<LinhaPagamento> ordenadas(static_cast<std::size_t>(linhas.quantidade()));
    for (int i = 0; i < linhas.quantidade(); ++i) {
        LinhaPagamento& p = ordenadas[static_cast<std::size_t>(i)];
        p.linha = i;
        p.cheque = linhas.valor(i, cols[7]);
        if (linhas.valor(i, cDesconto).inteiro() == 1) {
            const auto chave =
                chaveCheque(linhas.valor(i, cLote), linhas.valor(i, cols[1]), linhas.valor(i, cols[2]));
            const auto achado = chave ? cheques.constFind(*chave) : cheques.cend();
            p.cheque = achado != cheques.cend() ? *achado : Valor();
        }
        for (int c = 0; c < 8; ++c) {
            const Valor& v = c == 7 ? p.cheque : linhas.valor(i, cols[c]);
            p.nulos[c] = v.nulo();
            if (v.nulo())
                continue;
            if (c == 0)
                p.unidade = v.inteiro();
            else if (c == 2)
                p.numsub = v.inteiro();
            else if (c == 3)
                p.data = v.data();
            else
                p.textos[c == 1 ? 0 : c - 3] = textoComparado(v);
        }
    }
    // Justifica-o bench_exportacao 50000, parte Pagamentos.txt (antes: cheque por subconsulta no banco).
    std::stable_sort(ordenadas.begin(), ordenadas.end(),
                     [](const LinhaPagamento& a, const LinhaPagamento& b) { return compara(a, b) < 0; });

    Dataset novas(linhas.campos());
    const int nCampos = static_cast<int>(linhas.campos().size());
    for (std::size_t i = 0; i < ordenadas.size(); ++i) {
        const LinhaPagamento& p = ordenadas[i];
        if (i > 0 && compara(ordenadas[i - 1], p) == 0)
            continue;
        std::vector<Valor> valores;
        valores.reserve(static_cast<std::size_t>(nCampos));
        for (int c = 0; c < nCampos; ++c)
            valores.push_back(c == cols[7] ? p.cheque : linhas.valor(p.linha, c));
        novas.adicionaLinha(std::move(valores));
    }
    linhas = std::move(novas);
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
