#pragma once

#include <QStringList>

namespace db {
class Conexao;
}

/// Migração única dos códigos do Tribunal: em DESDIS e depois em RECDIS, quando nenhuma linha tem
/// COD_TCE (textos vazios contam como sem código), BALCO_TCE é copiado para COD_TCE e esvaziado.
/// As duas alterações de uma tabela vão numa transação só.
class MigracaoCodigosTCE
{
public:
    /// Faz a migração onde ela ainda cabe e devolve as tabelas migradas. Erros da base seguem adiante.
    static QStringList executa(db::Conexao& conexao);
};
