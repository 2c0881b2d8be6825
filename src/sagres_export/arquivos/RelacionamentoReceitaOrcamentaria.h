#pragma once

#include "platform/dataset/Dataset.h"
#include "platform/db/Comando.h"
#include "sagres_export/DeducoesReceita.h"
#include "sagres_export/GeradorArquivo.h"
#include "sagres_export/TextoSql.h"

#include <QSet>
#include <QString>

#include <optional>

// Entidade em R (RECDIS).
namespace sql {

/// Fichas exportadas sem código do tribunal (TOT). Parâmetros: primeiro e último dia do mês.
inline constexpr TextoSql kSemRelacionamentoReceitaOrcAntes{
    "SELECT COUNT(*) AS TOT FROM RECEITA_NIVEL(?, ?) A  "
    " INNER JOIN RECDIS R ON R.FICHA = A.FICHA   WHERE      (A.N6 <> '') "};
inline constexpr TextoSql kSemRelacionamentoReceitaOrcDepois{
    " AND (R.EXP_TCE = 'S')  AND (R.COD_TCE IS NULL)"};
inline constexpr ComandoEntidade kSemRelacionamentoReceitaOrcamentaria{
    kSemRelacionamentoReceitaOrcAntes.vista(), "R", kSemRelacionamentoReceitaOrcDepois.vista()};

inline constexpr TextoSql kReceitaOrcamentariaAntes{
    "SELECT DISTINCT SUBSTRING(COALESCE(A.N6, '') FROM 1 FOR 10) AS N6, "
    "SUBSTRING(COALESCE(R.COD_TCE, '') FROM 1 FOR 10) AS COD_TCE, R.EXP_TCE, R.EMPRESA, T.CODRE_ORIGEM, "
    "COALESCE(R.CONTR_VARIACAO, 'X') AS CONTR_VARIACAO, SUM(A.ORCADA_INICIAL) AS ORCADA_INICIAL, "
    "SUM(A.MES) AS MES "
    "FROM RECEITA_NIVEL(?, ?) A "
    "INNER JOIN RECDIS R ON R.FICHA = A.FICHA "
    "INNER JOIN RECTAB T ON T.CODRE = A.N6 "
    "WHERE (A.N6 <> '') AND (R.EXTRA = 'N')"};
inline constexpr TextoSql kReceitaOrcamentariaDepois{
    " AND (SUBSTRING(r.CODRE FROM 1 FOR 4) <> '9510') "
    "GROUP BY 1, 2, 3, 4, 5, 6 "
    "HAVING (CAST(SUM(A.ORCADA_INICIAL) AS NUMERIC(14,2)) <> 0) OR (CAST(SUM(A.MES) AS NUMERIC(14,2)) <> 0)"};
/// Em janeiro vêm também as deduções válidas, de todas as entidades e sem período.
inline constexpr auto kReceitaOrcamentariaDepoisJaneiro =
    kReceitaOrcamentariaDepois + " UNION SELECT DISTINCT " + kCodigoDeducaoNivel6 +
    " AS N6, D.COD_TCE, 'S', R.EMPRESA, T.CODRE_ORIGEM, R.CONTR_VARIACAO, 0, 0 "
    "FROM RECORC_DEDUCOES D "
    "INNER JOIN RECDIS R ON R.FICHA = D.FICHA "
    "INNER JOIN RECTAB T ON T.CODRE = D.CODRE "
    "WHERE (R.EXTRA = 'N') AND (SUBSTRING(D.CODRE_REF FROM 1 FOR 4) = '9510') AND (T.VALIDO = 'S')";

/// Parâmetros: primeiro e último dia do mês.
inline constexpr ComandoEntidade kRelacionamentoReceitaOrcamentaria{kReceitaOrcamentariaAntes.vista(), "R",
                                                                    kReceitaOrcamentariaDepois.vista()};
/// Parâmetros: primeiro e último dia do mês.
inline constexpr ComandoEntidade kRelacionamentoReceitaOrcamentariaJaneiro{
    kReceitaOrcamentariaAntes.vista(), "R", kReceitaOrcamentariaDepoisJaneiro.vista()};

/// Os nomes dos códigos de nível 6 que não são de dedução, lidos uma vez por arquivo: N6 (os dez primeiros
/// caracteres do código da receita) e NOME6, o nome da RECTAB do código com ".00" (nulo sem ele). Um
/// código tem um nome só; o DISTINCT ordena por N6 e NOME6.
inline constexpr TextoSql kNomesReceita{
    "SELECT DISTINCT SUBSTRING(R.CODRE FROM 1 FOR 10) AS N6, T.NOMRE AS NOME6 FROM RECDIS R "
    "LEFT JOIN RECTAB T ON T.CODRE=SUBSTRING(R.CODRE FROM 1 FOR 10)||'.00'"};

/// Os nomes das deduções, lidos uma vez por arquivo: o nome de um código de dedução é o NOME6 da primeira
/// linha cujo CODRE_REF começa pelo código.
inline constexpr auto kNomesDeducao =
    "SELECT    " + kCodigoDeducao +
    " AS CODRE_REF,    T.NOMRE AS \"NOME6\" FROM RECORC_DEDUCOES D "
    "INNER JOIN RECDIS R ON R.FICHA  = D.FICHA INNER JOIN RECTAB T ON T.CODRE  = D.CODRE";

} // namespace sql

/// A conta fixa do relacionamento da receita orçamentária (o campo Z(25) completa com zeros).
inline const QString kContaRelacionamentoReceita = QStringLiteral("621200000");

/// Nome da receita no relacionamento da receita orçamentária (arquivo 9): o nome limpo (LimpaTexto) e,
/// quando ele tem menos de 5 caracteres (também sem nome), "-----" em seguida.
QString NomeRelacionamentoReceita(const QString& NOME6);

/// Arquivo 9 (RelacionamentoReceitaOrcamentaria.txt): cada código de receita de nível 6 exportado, uma
/// vez, com o nome e o código do tribunal da sua primeira linha; em janeiro também as deduções. Com um
/// registro exportado sem código do tribunal, o arquivo é recusado.
class RelacionamentoReceitaOrcamentaria : public GeradorArquivo
{
public:
    RelacionamentoReceitaOrcamentaria();

protected:
    bool recusa(QuadroGerador& quadro) override;
    ConsultaSql consulta(QuadroGerador& quadro) override;
    void prepara(QuadroGerador& quadro) override;
    void linha(LinhaGerador& l) override;
    void conclui(QuadroGerador& quadro) override;

private:
    QString nome(const ContextoExecucao& contexto, const QString& N6);

    // Da execução em curso: os códigos já escritos, a lista 11 (quando existe) e os nomes, lidos uma vez
    // (os das deduções só quando um código de dedução aparece).
    QSet<QString> m_escritos;
    /// Os códigos da lista do tribunal; sem a lista (ausente ou ilegível) a verificação fica desligada.
    std::optional<QSet<QString>> m_lista;
    std::optional<QHash<QString, QString>> m_nomes;
    std::optional<std::vector<std::pair<QString, QString>>> m_nomesDeducao;
};
