#pragma once

// Uso interno da camada de banco: um comando preparado com o que dele se lê uma vez.

#include "platform/db/FbInterno.h"
#include "platform/db/MensagemEntrada.h"

#include <memory>
#include <vector>

namespace db::fb {

/// Um comando preparado numa conexão, com os metadados de entrada e de saída, a mensagem de entrada que as
/// execuções reaproveitam e o buffer onde cada linha do resultado chega.
struct ComandoPreparado
{
    ComandoPreparado(Status& st, Firebird::IAttachment* att, Firebird::ITransaction* tr, const QString& sql);
    ~ComandoPreparado();
    ComandoPreparado(const ComandoPreparado&) = delete;
    ComandoPreparado& operator=(const ComandoPreparado&) = delete;

    /// Um SELECT (devolve as linhas por cursor); os outros comandos se executam, com no máximo uma linha
    /// de saída (RETURNING, EXECUTE PROCEDURE).
    bool abreCursor() const;
    bool temSaida() const { return quantasSaidas > 0; }

    Firebird::IStatement* stmt = nullptr;
    Firebird::IMessageMetadata* entrada = nullptr;
    Firebird::IMessageMetadata* saida = nullptr;
    unsigned tipo = 0;
    unsigned quantasSaidas = 0;
    std::unique_ptr<MensagemEntrada> mensagem;
    std::vector<unsigned char> bufSaida;

private:
    void libera() noexcept;
};

} // namespace db::fb
