#pragma once

#include "sagres_export/Extraorcamentarios.h"
#include "sagres_export/TextoSql.h"
#include "sagres_export/arquivos/RelacionamentoExtra.h"

#include <QString>

#include <optional>

// Entidade em RECDIS (verificação) e em B (comando principal).
namespace sql {

inline constexpr TextoSql kSemRelacionamentoReceitaExtraAntes{
    "SELECT COUNT(*) AS TOT FROM RECDIS INNER JOIN RECTAB ON RECTAB.CODRE=RECDIS.CODRE "
    "WHERE      (RECDIS.EXTRA='S') "};
inline constexpr TextoSql kSemRelacionamentoReceitaExtraDepois{
    " AND (RECDIS.EXP_TCE = 'S')  AND (RECDIS.COD_TCE IS NULL) "};
inline constexpr ComandoEntidade kSemRelacionamentoReceitaExtra{
    kSemRelacionamentoReceitaExtraAntes.vista(), "RECDIS", kSemRelacionamentoReceitaExtraDepois.vista()};

/// Sem período: as fichas extraorçamentárias de receita exportadas, em todo mês.
inline constexpr auto kReceitaExtraAntes =
    "SELECT DISTINCT B.COD_TCE, " + kContaTceReceitaExtra +
    " AS BALCO_TCE, B.EMPRESA, B.EXP_TCE FROM RECDIS B "
    "INNER JOIN RECTAB T ON T.CODRE = B.CODRE "
    "INNER JOIN EXTRA X ON X.EXTRA = B.FICHA_EXTRA AND X.EMPRESA = B.EMPRESA "
    "WHERE B.EXTRA='S' ";
inline constexpr TextoSql kReceitaExtraDepois{" AND B.EXP_TCE='S'"};
inline constexpr ComandoEntidade kRelacionamentoReceitaExtra{kReceitaExtraAntes.vista(), "B",
                                                             kReceitaExtraDepois.vista()};

/// A chave do achado da conta: a menor ficha extraorçamentária exportada sem conta do tribunal própria,
/// de qualquer entidade.
inline constexpr TextoSql kFichaSemContaReceitaExtra{
    "SELECT DISTINCT RECDIS.FICHA  FROM RECDIS  WHERE      (RECDIS.EXTRA='S')  AND (RECDIS.EXP_TCE = 'S')  "
    "AND ((RECDIS.BALCO_TCE IS NULL) or ( RECDIS.BALCO_TCE ='')) ORDER BY RECDIS.FICHA"};

} // namespace sql

/// Arquivo 10 (RelacionamentoReceitaExtra.txt): a conta do tribunal de cada ficha extraorçamentária de
/// receita exportada com o código do tribunal relacionado, os mesmos em todo mês. Com uma ficha exportada
/// sem código do tribunal, o arquivo é recusado.
class RelacionamentoReceitaExtra : public RelacionamentoExtra
{
public:
    RelacionamentoReceitaExtra();

protected:
    void prepara(QuadroGerador& quadro) override;
    void conclui(QuadroGerador& quadro) override;
    /// A chave do achado da conta é a primeira ficha sem conta do tribunal, buscada uma vez.
    QString chaveSemConta(LinhaGerador& l) override;

private:
    // Da execução em curso: a chave do achado da conta, buscada uma vez.
    std::optional<QString> m_fichaSemConta;
};
