/*
 * Prepares an SQL statement once and keeps what its executions reuse: the input and output
 * metadata, the statement type, the output column count, an input message and a one-row output
 * buffer.
 */
#include "platform/db/ComandoPreparado.h"

#include <ibase.h>

namespace db::fb {

using namespace Firebird;

ComandoPreparado::ComandoPreparado(Status& st, IAttachment* att, ITransaction* tr, const QString& sql)
{
    stmt = att->prepare(&st, tr, 0, paraBanco(sql).constData(), SQL_DIALECT_V6,
                        IStatement::PREPARE_PREFETCH_METADATA);
    try {
        entrada = stmt->getInputMetadata(&st);
        saida = stmt->getOutputMetadata(&st);
        tipo = stmt->getType(&st);
        quantasSaidas = saida->getCount(&st);
        mensagem = std::make_unique<MensagemEntrada>(st, entrada);
        bufSaida.assign(saida->getMessageLength(&st), 0);
    } catch (...) {
        // A failure midway releases whatever was already acquired, because the destructor does not
        // run when a constructor throws.
        libera();
        throw;
    }
}

ComandoPreparado::~ComandoPreparado()
{
    libera();
}

void ComandoPreparado::libera() noexcept
{
    if (entrada)
        entrada->release();
    if (saida)
        saida->release();
    if (stmt)
        stmt->release();
    entrada = saida = nullptr;
    stmt = nullptr;
}

bool ComandoPreparado::abreCursor() const
{
    // Only these two statement types open a cursor in roda.
    return tipo == isc_info_sql_stmt_select || tipo == isc_info_sql_stmt_select_for_upd;
}

} // namespace db::fb
