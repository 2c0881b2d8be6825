#pragma once

#include "mapping/ChaveLicitacao.h"

#include "platform/db/ConsultaSql.h"

/// Lógica do cadastro das propostas de uma licitação (`TFrmPropostas`): `cdsPRO` junta cada proposta
/// ao nome do seu participante (o nome nunca é gravado); `cdsPAT` traz os participantes. A grade não
/// cria registros: cada participante ganha a sua linha ao abrir.
class PropostasLicitacao
{
public:
    PropostasLicitacao(db::Conexao& conexao, const ChaveLicitacao& chave);

    db::ConsultaSql cdsPRO;
    db::ConsultaSql cdsPAT;
    const ChaveLicitacao& chave() const { return m_chave; }

    /// Abertura da janela: abre os dois datasets e acrescenta, pendente, a proposta de cada
    /// participante que ainda não tem uma.
    void mostra();
    /// "&Salvar": verdadeiro quando gravou (reaberto e com a mensagem de sucesso).
    bool salva();

private:
    void abre();
    db::Conexao& m_conexao;
    ChaveLicitacao m_chave;
};
