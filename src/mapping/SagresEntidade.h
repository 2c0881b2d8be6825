#pragma once

#include "platform/db/AplicaAlteracoes.h"
#include "platform/db/ConsultaSql.h"

#include <QString>
#include <QStringList>

/// Lógica da janela das entidades contábeis (`TFSagreEntidade`): o código SAGRES de cada entidade em
/// `TABEMPRESA.CODAUDESP`.
class SagresEntidade
{
public:
    /// A criação da janela desconecta a conexão compartilhada (o próximo comando reconecta).
    explicit SagresEntidade(db::Conexao& conexao);

    db::ConsultaSql cdsEntidade;

    /// Abertura: todas as entidades, no primeiro registro.
    void mostra();
    /// "&OK": grava numa transação; sem recusas confirma e avisa. Verdadeiro quando gravou.
    bool salva();

private:
    db::Conexao& m_conexao;
    db::GravacaoTabela m_gravacao;
};

namespace msgsagres {
inline const QString kAtencao = QStringLiteral("Atenção");
inline const QString kSalvo = QStringLiteral("Alteração Salva Com Sucesso!");
inline const QString kSemUnidade = QStringLiteral("Nenhuma Unidade Orçamentária foi Encontrada Nessa Base de Dados!");
} // namespace msgsagres
