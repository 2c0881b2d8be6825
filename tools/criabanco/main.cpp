// Cria uma base Firebird a partir de scripts SQL: criabanco <arquivo.fdb> <script.sql>...
// Uma base que já existe é substituída.

#include "platform/db/ErroBanco.h"
#include "platform/db/ScriptSql.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QTextStream erro(stderr);
    if (args.isEmpty()) {
        erro << "uso: criabanco <arquivo.fdb> <script.sql>..." << Qt::endl;
        return 2;
    }
    const QString arquivo = args.takeFirst();
    QFile::remove(arquivo);
    try {
        db::script::criaBanco(arquivo, args, db::Credenciais::doAmbiente());
    } catch (const db::ErroBanco& e) {
        QFile::remove(arquivo);
        erro << "criabanco: " << e.mensagem() << Qt::endl;
        return 1;
    }
    return 0;
}
