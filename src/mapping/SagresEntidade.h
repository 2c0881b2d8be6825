#pragma once

#include "db/AplicaAlteracoes.h"
#include "db/ConsultaSql.h"

#include <QString>
#include <QStringList>

/// Lógica da janela das entidades contábeis (`TFSagreEntidade`): o código SAGRES de cada entidade em
/// `TABEMPRESA.CODAUDESP`.
class SagresEntidade
{
public:
    /// A criação da janela desconecta a conexão compartilhada (o próximo comando reconecta).
    SagresEntidade();

    db::ConsultaSql cdsEntidade;

    /// Abertura: todas as entidades, no primeiro registro.
    void mostra();
    /// "&OK": grava na transação compartilhada; sem recusas confirma e avisa. Verdadeiro quando gravou.
    bool salva();

private:
    db::GravacaoTabela m_gravacao;
};

/// Lógica da janela das unidades orçamentárias (`TFSagresUnidade`): o número SAGRES (`CODAUDESP`) e a
/// natureza jurídica (`CODTCE`) das unidades que os registros do exercício usam.
class SagresUnidade
{
public:
    SagresUnidade();

    db::ConsultaSql cdsUnidade;

    /// Abertura: as unidades usadas no exercício (ou o aviso de que não há nenhuma).
    void mostra();
    /// "&OK": grava numa transação própria; as aceitas são confirmadas mesmo com recusas, que ficam
    /// pendentes e são mostradas. Verdadeiro quando nada foi recusado (e o sucesso foi mostrado).
    bool salva();

    /// Os itens da natureza jurídica, na ordem da lista.
    static const QStringList& naturezas();

private:
    db::GravacaoTabela m_gravacao;
};

namespace msgsagres {
inline const QString kAtencao = QStringLiteral("Atenção");
inline const QString kSalvo = QStringLiteral("Alteração Salva Com Sucesso!");
inline const QString kSemUnidade = QStringLiteral("Nenhuma Unidade Orçamentária foi Encontrada Nessa Base de Dados!");
} // namespace msgsagres
