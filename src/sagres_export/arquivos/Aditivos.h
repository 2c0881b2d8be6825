#pragma once

#include "sagres_export/CampoSagres.h"
#include "sagres_export/GeradorArquivo.h"
#include "sagres_export/TextoSql.h"

namespace sql {

/// Os aditivos lançados no mês cujo contrato existe.
inline constexpr TextoSql kAditivos{
    " SELECT DISTINCT  AD.CONTRATO, AD.TERMO, AD.DTLAN, AD.DATAENCERRAMENTO,  AD.DESCRICAO, AD.VALOR  FROM "
    "CONTRATOSADITAMENTO AD  INNER JOIN CONTRATOS CO ON CO.CODIGO = AD.CONTRATO  WHERE  AD.DTLAN >= ? AND "
    "AD.DTLAN <= ?"};

} // namespace sql

namespace leiaute {

/// Aditivos.txt.
inline constexpr CampoSagres kAditivos[] = {
    sagres::zeros(),
    sagres::N("NUMERO_CONTRATO", 9),
    sagres::N("NUMERO_TERMO", 8),
    sagres::D("DTLAN"),
    sagres::A("DESCRICAO", 200),
    sagres::V("VALOR"),
    sagres::D("DATAENCERRAMENTO"),
    sagres::zeros(),
};
static_assert(sagres::valido(kAditivos) && sagres::largura(kAditivos) == 261);

} // namespace leiaute

/// Número e ano do contrato no arquivo de aditivos: o código inteiro seguido do ano, que o campo N(9)
/// completa com zeros à esquerda ("12345" dá "123452013").
QString NumeroContratoAditivo(const QString& CONTRATO, const QString& ano);

/// Número e ano do termo aditivo: o número seguido do ano, para o campo N(8) ("3" dá "32013").
QString NumeroTermoAditivo(const QString& TERMO, const QString& ano);

/// Arquivo 43 (Aditivos.txt): os termos aditivos lançados no mês cujo contrato existe, de todas as
/// entidades.
class Aditivos : public GeradorArquivo
{
public:
    Aditivos();

protected:
    ConsultaSql consulta(QuadroGerador& quadro) override;
    void linha(LinhaGerador& l) override;
};
