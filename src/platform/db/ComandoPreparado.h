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

    /// Roda o comando com a mensagem de entrada já montada. Um SELECT lê as linhas, uma a uma, para
    /// `bufSaida` e chama `porLinha()` a cada uma; os outros comandos se executam e chamam `porLinha()` uma
    /// vez quando têm saída.
    template <class F> void roda(Status& st, Firebird::ITransaction* tr, F porLinha)
    {
        Firebird::IMessageMetadata* meta = mensagem->metadados(); // a da montagem, não a original
        unsigned char* buf = bufSaida.data();
        if (!abreCursor()) {
            stmt->execute(&st, tr, meta, mensagem->dados(), temSaida() ? saida : nullptr,
                          temSaida() ? buf : nullptr);
            if (temSaida())
                porLinha();
            return;
        }
        Firebird::IResultSet* rs = stmt->openCursor(&st, tr, meta, mensagem->dados(), saida, 0);
        try {
            for (;;) {
                preparaChamadaAoMotor();
                if (rs->fetchNext(&st, buf) != Firebird::IStatus::RESULT_OK)
                    break;
                porLinha();
            }
            rs->close(&st);
        } catch (...) {
            rs->release();
            throw;
        }
    }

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
