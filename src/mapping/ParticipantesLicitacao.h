#pragma once

#include "mapping/ChaveLicitacao.h"

#include "platform/db/ConsultaSql.h"

/// Lógica da lista de participantes de uma licitação (`TFrmParticipantes`): `cdsPAT` com os
/// participantes da chave, editados na grade e gravados em `VEZOV_PARTICIPANTES`.
class ParticipantesLicitacao
{
public:
    ParticipantesLicitacao(db::Conexao& conexao, const ChaveLicitacao& chave);

    db::ConsultaSql cdsPAT;
    const ChaveLicitacao& chave() const { return m_chave; }

    /// Abre `cdsPAT` com a chave da licitação.
    void abre();
    /// F2 com o fornecedor escolhido: troca o participante do registro atual (ou acrescenta um, com a
    /// lista vazia) e preenche a chave da licitação.
    void escolheFornecedor(const QString& nome, const QString& documento);
    /// F8: exclui o registro atual (pendente até gravar, sem pergunta).
    void excluiAtual();
    /// "&Salvar": verdadeiro quando gravou (reaberto e com a mensagem de sucesso).
    bool salva();

private:
    db::Conexao& m_conexao;
    ChaveLicitacao m_chave;
};

/// O que a mensagem do campo obrigatório diz para fazer quando falta um campo da chave da licitação.
namespace msgparticipantes {
inline const QString kGraveALicitacao =
    QStringLiteral("Grave a licitação antes de incluir os participantes.");
inline const QString kEscolhaPelaPesquisa = QStringLiteral("Escolha o participante pela pesquisa (F2).");
} // namespace msgparticipantes

/// Seleção dos participantes de uma licitação (também a das propostas).
namespace licitacao {
inline const QString kSqlParticipantes =
    QStringLiteral("SELECT * FROM VEZOV_PARTICIPANTES WHERE EMPRESA = ? AND NUMERO = ? AND MODALIDADE = ?");
}
