#pragma once

#include <QString>

// Regras dos arquivos 39 a 46 que não dependem da leitura da base: a origem das licitações, o número e
// a modalidade das licitações do cadastro do módulo, o tipo do objeto das licitações da contabilidade,
// os números do contrato e do termo, as verificações e o tipo de pessoa do fornecedor e o registro do
// código de agrupamento da folha. O número e a modalidade das licitações da contabilidade são os de
// NumeroLicitacao.h (um objeto NumeroLicitacao para os três arquivos das licitações, outro para o de
// contratos).

/// A origem das licitações pelo valor de [PCEPB] LICITACAO: o cadastro do módulo quando o valor, sem os
/// brancos das pontas, é "1"; as tabelas da contabilidade em qualquer outro caso (chave ausente também).
bool LicitacoesDoCadastro(const QString& LICITACAO);

/// Número e ano da licitação do cadastro: os algarismos de NUMERO ("00012/2013" dá "000122013").
QString NumeroLicitacaoCadastro(const QString& NUMERO);

/// Modalidade da licitação do cadastro: os dois primeiros caracteres do item guardado, o algarismo do
/// código e o branco que o segue ("1 - Concorrência" dá "1 ").
QString ModalidadeLicitacaoCadastro(const QString& MODALIDADE);

/// Tipo do objeto da licitação da contabilidade: "0" quando o texto da modalidade contém "Obra" (com
/// essa caixa), "1" nos outros casos.
QString TipoObjetoLicitacao(const QString& LICIT);

/// Número e ano do contrato no arquivo de contratos: os quatro primeiros caracteres do código na forma
/// de código com cinco posições, seguidos do ano ("12" dá "000122013"; "12345" dá "012342013").
QString NumeroContrato(const QString& CODIGO, const QString& ano);

/// Número e ano do contrato no arquivo de aditivos: o código inteiro seguido do ano, que o campo N(9)
/// completa com zeros à esquerda ("12345" dá "123452013").
QString NumeroContratoAditivo(const QString& CONTRATO, const QString& ano);

/// Número e ano do termo aditivo: o número seguido do ano, para o campo N(8) ("3" dá "32013").
QString NumeroTermoAditivo(const QString& TERMO, const QString& ano);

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

/// O arquivo do código de agrupamento da folha tem o seu registro só em janeiro.
bool AgrupamentoFolhaNoMes(int mes);
/// Os valores do registro fixo do agrupamento da folha.
inline const QString kCodigoAgrupamentoFolha = QStringLiteral("1");
inline const QString kNomeAgrupamentoFolha = QStringLiteral("FOLHA DE PAGAMENTO GERAL");
