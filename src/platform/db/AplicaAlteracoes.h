#pragma once

#include "platform/dataset/Dataset.h"
#include "platform/db/Concorrencia.h"
#include "platform/db/Conexao.h"
#include "platform/db/ErroBanco.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace db {

/// Como gravar as alterações de um dataset numa tabela.
struct GravacaoTabela
{
    QString tabela;
    /// Campos da chave (nomes do dataset); o WHERE leva os seus valores originais.
    QStringList chave;
    /// Campos que podem ser gravados; vazio: os que vêm da própria tabela (pela origem da coluna).
    QStringList campos;
    /// O WHERE leva também os valores originais das colunas alteradas (nulo como IS NULL): o registro
    /// que outro usuário alterou nessas colunas é recusado, não sobrescrito. Falso: só a chave.
    bool ondeAlterados = true;
};

/// Uma alteração que a base recusou e a sua mensagem.
struct Recusa
{
    Alteracao alteracao;
    QString mensagem;
};

/// O que uma gravação faz quando a base recusa alterações.
enum class SeRecusar
{
    DesfazTudo,       ///< tudo ou nada: nada da gravação fica na base; todas as alterações ficam pendentes
    GravaAceitas,     ///< as aceitas ficam na base; as recusadas ficam pendentes
    DescartaRecusadas ///< as aceitas ficam na base; as recusadas são desfeitas no dataset
};

/// Grava as alterações pendentes do dataset numa tabela, numa transação própria (read committed, wait)
/// que começa e termina aqui: posta o registro em edição, aplica cada alteração num INSERT, UPDATE ou
/// DELETE com parâmetros e identificadores entre aspas (o UPDATE só com as colunas alteradas) e confirma
/// ou desfaz conforme a regra. Toda alteração é tentada; um UPDATE ou DELETE que não atinge registro, ou
/// cujo registro outra transação alterou enquanto ele esperava, é recusado com kRegistroAlteradoOuExcluido;
/// o que encontra o registro travado até o fim da espera, com kRegistroEmAlteracao; qualquer outro erro
/// da base, com a mensagem dela. As aceitas só saem do registro de alterações depois do commit. Uma exceção
/// desfaz a transação, deixa pendentes todas as alterações e segue adiante; uma conexão que já tem
/// transação ativa é recusada com ErroBanco antes de tudo. Devolve as recusas, em ordem.
std::vector<Recusa> gravaAlteracoes(Conexao& conexao, Dataset& dataset, const GravacaoTabela& gravacao,
                                    SeRecusar regra);

} // namespace db
