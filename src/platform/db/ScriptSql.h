#pragma once

#include "platform/db/Conexao.h"

#include <QString>
#include <QStringList>

namespace db {

/// Scripts SQL no formato do isql: comandos terminados por ";", "SET TERM" para corpos de
/// procedimentos, comentários "--" e "/* */". COMMIT e SET SQL DIALECT/NAMES/AUTODDL são ignorados
/// (cada comando se confirma sozinho).
namespace script {

/// Separa o texto em comandos (sem o terminador).
QStringList comandos(const QString& texto);

/// Executa os comandos em ordem; um erro leva o número do comando e o início do seu texto.
void executa(Conexao& conexao, const QString& texto);

/// Cria a base `arquivo` (que não pode existir) e roda nela os scripts, em ordem (arquivos UTF-8).
void criaBanco(const QString& arquivo, const QStringList& scripts, const Credenciais& credenciais);

} // namespace script
} // namespace db
