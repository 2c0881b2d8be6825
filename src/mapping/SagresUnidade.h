#pragma once

#include "platform/db/AplicaAlteracoes.h"
#include "platform/db/ConsultaSql.h"
#include "mapping/SagresEntidade.h"

#include <QString>
#include <QStringList>

class Tdm;

/// Lógica da janela das unidades orçamentárias (`TFSagresUnidade`): o número SAGRES (`CODAUDESP`) e a
/// natureza jurídica (`CODTCE`) das unidades que os registros do exercício usam.
class SagresUnidade
{
public:
    explicit SagresUnidade(Tdm& modulo);

    db::ConsultaSql cdsUnidade;

    /// Abertura: as unidades usadas no exercício (ou o aviso de que não há nenhuma).
    void mostra();
    /// "&OK": grava numa transação própria; as aceitas são confirmadas mesmo com recusas, que ficam
    /// pendentes e são mostradas. Verdadeiro quando nada foi recusado (e o sucesso foi mostrado).
    bool salva();

    /// Os itens da natureza jurídica, na ordem da lista.
    static const QStringList& naturezas();

private:
    Tdm& m_modulo;
    db::GravacaoTabela m_gravacao;
};
