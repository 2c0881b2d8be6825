#pragma once

#include "platform/dataset/Dataset.h"
#include "platform/db/AplicaAlteracoes.h"
#include "platform/db/Conexao.h"

#include <exception>

/// O texto de um erro para o `TrataErro`: a mensagem completa do Firebird, ou o `what()` dos demais.
QString textoDoErro(const std::exception& e);

/// O "salvar" das janelas de mapeamento: posta o registro em edição e grava todas as alterações
/// pendentes numa transação, confirmando só quando nenhuma foi recusada. Um erro de postagem, as recusas
/// (uma caixa por mensagem distinta) e os erros da base vão ao `TrataErro`; num rollback todas as
/// alterações ficam pendentes. Verdadeiro quando gravou (a caixa de sucesso é de quem chama).
bool gravaMapeamento(db::Conexao& conexao, Dataset& dataset, const db::GravacaoTabela& gravacao);

/// Grava numa transação e confirma as aceitas mesmo com recusas; as recusadas ficam pendentes e vão ao
/// `TrataErro`. Uma exceção desfaz tudo e é mostrada. Verdadeiro quando nada foi recusado.
bool gravaAceitas(db::Conexao& conexao, Dataset& dataset, const db::GravacaoTabela& gravacao);
