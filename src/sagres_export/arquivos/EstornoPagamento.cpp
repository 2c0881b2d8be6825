#include "sagres_export/arquivos/EstornoPagamento.h"

#include "sagres_export/ExportacaoSagres.h"
#include "sagres_export/FuncoesTce.h"
#include "sagres_export/arquivos/Pagamentos.h"
#include "sagres_export/QuadroGerador.h"
#include "sagres_export/RegistroSagres.h"

namespace {

// Aqui o histórico e o indicador vêm antes do valor (no Estorno.txt vêm depois).
constexpr CampoSagres kEstornoPagamento[] = {
    sagres::zeros(),        sagres::ABruto("ANO", 4), sagres::N("UNIDADE", 5),          sagres::N("NEMPG", 7),
    sagres::N("NUMSUB", 7), sagres::D("DTLAN"),       sagres::ABruto("HISTORICO", 120), sagres::fixo("S"),
    sagres::V("VALOR"),     sagres::zeros(),
};
static_assert(sagres::valido(kEstornoPagamento) && sagres::largura(kEstornoPagamento) == 180);

// O filtro de entidade é o que o arquivo 18 deixou (C = DESDIS).
QString sqlEstornos(const QString& filtro)
{
    return QStringLiteral(
               "SELECT DISTINCT B.DATAE AS DTEMP, T.CODAUDESP AS UNIDADE, A.NEMPG, A.NUMSUB, A.DTLAN, "
               "SUM(A.VALOR*-1) AS VALOR ") +
           Pagamentos::juncoes() +
           QStringLiteral("WHERE A.DTLAN BETWEEN ? AND ? AND (C.EXTRA = 'N') AND (A.VALOR < 0) "
                          "AND (NOT C.BALCO LIKE '3211%' OR C.BALCO IS NULL)") +
           filtro + QStringLiteral(" GROUP BY B.DATAE, T.CODAUDESP, A.NEMPG, A.NUMSUB, A.DTLAN");
}

} // namespace

EstornoPagamento::EstornoPagamento()
    : GeradorArquivo(QStringLiteral("EstornoPagamento.txt"), QStringLiteral("19. ESTORNO DE PAGAMENTO"))
{}

void EstornoPagamento::gera(QuadroGerador& q)
{
    ExportacaoSagres& exp = q.exportacao();
    Dataset linhas = q.consulta(sqlEstornos(exp.FILTRO_EMPRESA), {exp.periodo.inicio, exp.periodo.fim});
    for (linhas.primeiro(); !linhas.fim(); linhas.proximo()) {
        RegistroSagres r(kEstornoPagamento);
        r.defineDaLinha(linhas)
            .define("ANO", DataDDMMAAAA(linhas.campo(QStringLiteral("DTEMP")).data()).right(4))
            .define("NEMPG", FORMATA_NEMPG(linhas.texto(QStringLiteral("NEMPG")), exp.nomes.TipoNEMPG))
            .define("HISTORICO", QStringLiteral("NADA INFORMADO"));
        q.escreve(r);
        q.avanca();
    }
}
