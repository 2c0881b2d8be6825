#pragma once

#include "sagres_export/CampoSagres.h"
#include "sagres_export/GeradorArquivo.h"
#include "sagres_export/TextoSql.h"

#include <QString>

// 44. Fornecedores: a união, sem repetição, dos credores de empenhos até o fim do mês (entidade em D,
// DESDIS) e dos participantes das licitações do cadastro homologadas no mês cujo documento é igual ao
// INSMF de um credor (entidade em P), leia o que LICITACAO disser. O comando é kFornecedoresEmpenhos (com
// o último dia do mês) seguido de kFornecedoresParticipantes (com o primeiro e o último dia do mês).
namespace sql {

inline constexpr TextoSql kFornecedoresEmpenhosAntes{
    "SELECT DISTINCT A.INSMF, A.NOME, A.CODIF   FROM DESFOR A  INNER JOIN DESPES E ON E.CODIF = A.CODIF  "
    "INNER JOIN DESDIS D ON D.FICHA = E.FICHA  WHERE     E.DATAE <= ? "};
inline constexpr TextoSql kFornecedoresEmpenhosDepois{" UNION "};
inline constexpr ComandoEntidade kFornecedoresEmpenhos{kFornecedoresEmpenhosAntes.vista(), "D",
                                                       kFornecedoresEmpenhosDepois.vista()};

inline constexpr TextoSql kFornecedoresParticipantesAntes{
    "SELECT DISTINCT A.INSMF, A.NOME, A.CODIF        FROM DESFOR A        INNER JOIN VEZOV_PARTICIPANTES P "
    "ON "
    "P.DOCUMENTO = A.INSMF        INNER JOIN VEZOV_LICIT L ON P.EMPRESA = L.EMPRESA AND P.NUMERO = L.NUMERO "
    "AND P.MODALIDADE = L.MODALIDADE        WHERE           (L.DATAHOMO >= ? AND L.DATAHOMO <= ?) "};
inline constexpr TextoSql kFornecedoresParticipantesDepois{" GROUP BY 1,2,3"};
inline constexpr ComandoEntidade kFornecedoresParticipantes{kFornecedoresParticipantesAntes.vista(), "P",
                                                            kFornecedoresParticipantesDepois.vista()};

} // namespace sql

namespace leiaute {

/// Fornecedores.txt.
inline constexpr CampoSagres kFornecedores[] = {
    sagres::zeros(), sagres::N("DOCUMENTO", 14), sagres::A("NOME", 80), sagres::ABruto("TIPO_PESSOA", 1),
    sagres::zeros(),
};
static_assert(sagres::valido(kFornecedores) && sagres::largura(kFornecedores) == 107);

} // namespace leiaute

// Verificações do arquivo de fornecedores: o achado vai com o sequencial 42, o tipo "FORNECEDORES" e o
// código do credor como chave.
inline constexpr int kSeqAchadoFornecedor = 42;
inline const QString kTipoAchadoFornecedor = QStringLiteral("FORNECEDORES");
inline const QString kErroDocumentoFornecedor = QStringLiteral("CPF/CNPJ DO FORNECEDOR INVALIDO");
inline const QString kErroNomeFornecedor = QStringLiteral("NOME DO FORNECEDOR INVALIDO");
inline const QString kSolucaoFornecedor =
    QStringLiteral("INFORME NO MODULO CONTAS MENU CADASTROS AUXILIARES, 3-FORNECEDORES");

/// O erro da primeira verificação do fornecedor que falha, nesta ordem: o documento sem algarismo, o
/// nome vazio, o documento com menos de 14 caracteres. Vazio quando todas passam.
QString ErroFornecedor(const QString& INSMF, const QString& NOME);

/// Tipo de pessoa pelo comprimento do documento como está guardado: 14 caracteres (CPF com pontuação)
/// dá "1", 18 (CNPJ com pontuação) dá "2", qualquer outro "4".
QString TipoPessoaFornecedor(const QString& INSMF);

/// O valor do campo do documento do fornecedor: o INSMF, ou o código do credor quando o INSMF limpo
/// (LimpaTexto) fica vazio. O campo N(14) tira a pontuação e completa com zeros.
QString DocumentoFornecedor(const QString& INSMF, const QString& CODIF);

/// Arquivo 44 (Fornecedores.txt): os credores dos empenhos até o fim do mês e os participantes das
/// licitações do cadastro homologadas no mês, com as verificações do documento e do nome.
class Fornecedores : public GeradorArquivo
{
public:
    Fornecedores();

protected:
    bool pula(const ContextoExecucao& contexto) const override;
    ConsultaSql consulta(QuadroGerador& quadro) override;
    void linha(LinhaGerador& l) override;
};
