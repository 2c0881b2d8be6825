/*
 * Splits isql-style script text into commands with a single character scanner and runs them in
 * order on a Conexao, optionally in a newly created database. comandos tracks the current
 * terminator, which SET TERM changes, and ignores terminators inside quotes and block comments.
 * executa and criaBanco add the command number or the script path to any ErroBanco while keeping
 * its sqlstate, code and context.
 */
#include "platform/db/ScriptSql.h"

#include "platform/db/ErroBanco.h"

#include <QFile>
#include <QRegularExpression>

namespace db::script {

QStringList comandos(const QString& texto)
{
    // Anchored on the trimmed command, so only a whole command such as SET TERM ^ changes the
    // terminator.
    static const QRegularExpression setTerm(QStringLiteral("^SET\\s+TERM\\s+(\\S+)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression ignorado(
        QStringLiteral("^(COMMIT(\\s+WORK)?|SET\\s+(SQL\\s+DIALECT|NAMES|AUTODDL)\\b.*)$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);

    QStringList saida;
    QString terminador = QStringLiteral(";");
    QString atual;
    const qsizetype n = texto.size();
    qsizetype i = 0;
    // Blank pieces vanish, SET TERM commands change the terminator and are dropped, and commands
    // matching ignorado are dropped too.
    auto fecha = [&] {
        const QString cmd = atual.trimmed();
        atual.clear();
        if (cmd.isEmpty())
            return;
        const auto m = setTerm.match(cmd);
        if (m.hasMatch()) {
            terminador = m.captured(1);
            return;
        }
        if (!ignorado.match(cmd).hasMatch())
            saida << cmd;
    };
    while (i < n) {
        const QChar c = texto[i];
        if (c == u'-' && i + 1 < n && texto[i + 1] == u'-') {
            // A -- comment is skipped up to its newline, which is kept.
            while (i < n && texto[i] != u'\n')
                ++i;
            continue;
        }
        if (c == u'/' && i + 1 < n && texto[i + 1] == u'*') {
            const qsizetype fim = texto.indexOf(QStringLiteral("*/"), i + 2);
            const qsizetype ate = fim < 0 ? n : fim + 2;
            atual += texto.mid(i, ate - i); // comentários dentro de corpos são inofensivos
            i = ate;
            continue;
        }
        if (c == u'\'' || c == u'"') {
            qsizetype j = i + 1;
            while (j < n) {
                if (texto[j] == c) {
                    // A doubled quote stays inside the literal, so 'it''s' is one literal; an
                    // unclosed literal runs to the end.
                    if (j + 1 < n && texto[j + 1] == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            const qsizetype ate = std::min(n, j + 1);
            atual += texto.mid(i, ate - i);
            i = ate;
            continue;
        }
        // After SET TERM ^, a ; inside a procedure body no longer splits it, and the body ends at
        // the next ^.
        if (QStringView(texto).mid(i).startsWith(terminador)) {
            i += terminador.size();
            fecha();
            continue;
        }
        atual += c;
        ++i;
    }
    // Text after the last terminator still becomes a command.
    fecha();
    return saida;
}

void executa(Conexao& conexao, const QString& texto)
{
    const QStringList lista = comandos(texto);
    for (qsizetype k = 0; k < lista.size(); ++k) {
        try {
            conexao.executa(lista[k]);
        } catch (const ErroBanco& e) {
            // Stops at the first failure. k + 1 numbers commands from 1, and left(200) limits the
            // quoted text.
            throw ErroBanco(QStringLiteral("Comando %1: %2\n%3").arg(k + 1).arg(lista[k].left(200), e.mensagem()),
                            e.sqlstate(), e.codigo(), e.contexto());
        }
    }
}

void criaBanco(const QString& arquivo, const QStringList& scripts, const Credenciais& credenciais)
{
    Conexao::criaBanco(arquivo, credenciais);
    Conexao c;
    c.defineCredenciais(credenciais);
    // A separate connection on the new file runs the scripts, and errors are prefixed with the
    // script path.
    c.defineBanco(arquivo);
    for (const QString& s : scripts) {
        QFile f(s);
        if (!f.open(QIODevice::ReadOnly))
            throw ErroBanco(QStringLiteral("Não foi possível ler o script ") + s);
        try {
            executa(c, QString::fromUtf8(f.readAll()));
        } catch (const ErroBanco& e) {
            throw ErroBanco(s + QStringLiteral(": ") + e.mensagem(), e.sqlstate(), e.codigo(), e.contexto());
        }
    }
    c.desconecta();
}

} // namespace db::script
