/*
 * Builds the credentials from ISC_USER and ISC_PASSWORD, with built-in defaults when a variable is
 * unset.
 */
#include "platform/db/Credenciais.h"

#include <QtGlobal>

namespace db {

Credenciais Credenciais::doAmbiente()
{
    Credenciais c;
    c.usuario = qEnvironmentVariable("ISC_USER", QStringLiteral("KVDTOLV8"));
    c.senha = qEnvironmentVariable("ISC_PASSWORD", QStringLiteral("kdwm"));
    return c;
}

} // namespace db
