#pragma once

#include "sagres_export/CampoSagres.h"

// Leiautes dos registros dos arquivos 39 a 46. Os nomes dos campos são as colunas dos comandos de
// SqlArquivos39a46.h ou, onde o gerador forma o valor (número e modalidade da licitação, tipo do
// objeto, números do contrato e do termo, documento e tipo de pessoa do fornecedor), o nome com que ele
// o dá. Os arquivos das licitações têm o mesmo leiaute nas duas origens.

namespace leiaute39a46 {

/// Licitacao.txt: número e ano, modalidade, homologação, propostas, tipo do objeto, valor, descrição.
inline constexpr CampoSagres kLicitacao[] = {
    sagres::zeros(),
    sagres::ABruto("NUMERO_LICITACAO", 9),
    sagres::ABruto("MODALIDADE_LICITACAO", 2),
    sagres::D("DATA_HOMOLOGACAO"),
    sagres::N("PROPOSTAS", 3),
    sagres::ABruto("TIPO_OBJETO", 1),
    sagres::V("VALOR"),
    sagres::A("DESCRICAO", 120),
    sagres::zeros(),
};
static_assert(sagres::valido(kLicitacao) && sagres::largura(kLicitacao) == 171);

/// Participantes.txt: a licitação e o CPF ou CNPJ do participante.
inline constexpr CampoSagres kParticipantes[] = {
    sagres::zeros(),
    sagres::ABruto("NUMERO_LICITACAO", 9),
    sagres::ABruto("MODALIDADE_LICITACAO", 2),
    sagres::N("DOCUMENTO", 14),
    sagres::zeros(),
};
static_assert(sagres::valido(kParticipantes) && sagres::largura(kParticipantes) == 37);

/// Propostas.txt: a licitação, o participante, 29 zeros, o valor e a situação.
inline constexpr CampoSagres kPropostas[] = {
    sagres::zeros(),
    sagres::ABruto("NUMERO_LICITACAO", 9),
    sagres::ABruto("MODALIDADE_LICITACAO", 2),
    sagres::N("DOCUMENTO", 14),
    sagres::fixo("00000000000000000000000000000"),
    sagres::V("VALOR"),
    sagres::ABruto("SITUACAO", 1),
    sagres::zeros(),
};
static_assert(sagres::valido(kPropostas) && sagres::largura(kPropostas) == 83);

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

/// Fornecedores.txt.
inline constexpr CampoSagres kFornecedores[] = {
    sagres::zeros(), sagres::N("DOCUMENTO", 14), sagres::A("NOME", 80), sagres::ABruto("TIPO_PESSOA", 1),
    sagres::zeros(),
};
static_assert(sagres::valido(kFornecedores) && sagres::largura(kFornecedores) == 107);

/// Ordenador.txt.
inline constexpr CampoSagres kOrdenador[] = {
    sagres::zeros(),
    sagres::N("CODIGO", 11),
    sagres::A("NOME", 50),
    sagres::zeros(),
};
static_assert(sagres::valido(kOrdenador) && sagres::largura(kOrdenador) == 73);

/// CodigoAgrupamentoFolhaPagamento.txt: o único registro, fixo.
inline constexpr CampoSagres kCodigoAgrupamentoFolhaPagamento[] = {
    sagres::zeros(),
    sagres::N("CODIGO", 10),
    sagres::ABruto("NOME", 80),
    sagres::zeros(),
};
static_assert(sagres::valido(kCodigoAgrupamentoFolhaPagamento) &&
              sagres::largura(kCodigoAgrupamentoFolhaPagamento) == 102);

} // namespace leiaute39a46
