#pragma once

#include "sagres_export/CampoSagres.h"
#include "sagres_export/GeradorArquivo.h"
#include "sagres_export/NumeroLicitacao.h"
#include "sagres_export/TextoSql.h"

namespace sql {

/// Os contratos assinados no mês, com o documento do credor (o credor fora de DESFOR deixa o contrato de
/// fora) e, quando o contrato aponta uma licitação, o número do processo e o texto da modalidade.
inline constexpr TextoSql kContratos{
    "SELECT DISTINCT   A.CODIGO, A.DTASSI, A.VIGENI, B.INSMF, D.PROCLIC AS NUMLIC, D.LICIT,   A.VALCON, "
    "A.OBJETO FROM   CONTRATOS A   INNER JOIN DESFOR B ON B.CODIF = A.CODIF   LEFT JOIN DESPES C ON "
    "C.CONTRATO = A.CODIGO   LEFT JOIN CADLIC D ON D.NUMLIC = A.NPROLI WHERE   A.DTASSI >= ? AND "
    "A.DTASSI <= ?"};

} // namespace sql

namespace leiaute {

/// Contratos.txt.
inline constexpr CampoSagres kContratos[] = {
    sagres::zeros(),
    sagres::ABruto("NUMERO_CONTRATO", 9),
    sagres::D("DTASSI"),
    sagres::D("VIGENI"),
    sagres::N("INSMF", 14),
    sagres::ABruto("NUMERO_LICITACAO", 9),
    sagres::ABruto("MODALIDADE_LICITACAO", 2),
    sagres::V("VALCON"),
    sagres::A("OBJETO", 200),
    sagres::zeros(),
};
static_assert(sagres::valido(kContratos) && sagres::largura(kContratos) == 278);

} // namespace leiaute

/// Número e ano do contrato no arquivo de contratos: os quatro primeiros caracteres do código na forma
/// de código com cinco posições, seguidos do ano ("12" dá "000122013"; "12345" dá "012342013").
QString NumeroContrato(const QString& CODIGO, const QString& ano);

/// Arquivo 42 (Contratos.txt): os contratos assinados no mês, de todas as entidades, com o documento do
/// credor e a licitação de cada um. O número da licitação guarda o ano só deste arquivo.
class Contratos : public GeradorArquivo
{
public:
    Contratos();

protected:
    ConsultaSql consulta(QuadroGerador& quadro) override;
    void linha(LinhaGerador& l) override;

private:
    NumeroLicitacao m_licitacao; // da execução em curso
};
