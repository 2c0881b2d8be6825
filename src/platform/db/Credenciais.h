#pragma once

#include <QString>

namespace db {

/// Usuário e senha de todas as conexões do programa. Vêm das variáveis ISC_USER e ISC_PASSWORD do
/// cliente Firebird; sem elas valem os valores históricos do sistema. A senha nunca é registrada.
struct Credenciais
{
    QString usuario;
    QString senha;

    static Credenciais doAmbiente();
};

} // namespace db
