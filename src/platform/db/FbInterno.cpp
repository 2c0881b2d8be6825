#include "platform/db/FbInterno.h"

#include "platform/files/CaminhoLocal.h"
#include "platform/text/Win1252.h"

#include <ibase.h>

#include <QRegularExpression>

namespace db::fb {

Firebird::IMaster* master()
{
    static Firebird::IMaster* m = Firebird::fb_get_master_interface();
    return m;
}

Firebird::IUtil* util()
{
    return master()->getUtilInterface();
}

Firebird::ITransaction* iniciaTransacao(EstadoConexao& e)
{
    static const unsigned char tpb[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed,
                                        isc_tpb_rec_version, isc_tpb_wait};
    Status st;
    try {
        return e.att->startTransaction(&st, sizeof tpb, tpb);
    } catch (const Firebird::FbException& ex) {
        lanca(ex, QStringLiteral("iniciando transação"));
    }
}

void lanca(const Firebird::FbException& e, const QString& contexto)
{
    char buf[4096];
    util()->formatStatus(buf, sizeof buf, e.getStatus());
    char sqlstate[6] = {};
    const ISC_STATUS* vetor = e.getStatus()->getErrors();
    fb_sqlstate(sqlstate, vetor);
    const long codigo = vetor && vetor[0] == isc_arg_gds ? static_cast<long>(vetor[1]) : 0;
    throw ErroBanco(doBanco(QByteArray(buf)), QString::fromLatin1(sqlstate), codigo, contexto);
}

QByteArray paraBanco(const QString& texto)
{
    return win1252::codifica(texto);
}

QString doBanco(const QByteArray& bytes)
{
    return win1252::decodifica(bytes);
}

QByteArray localizacao(const QString& banco)
{
    // "host:caminho" (host com mais de uma letra, para não confundir com unidade "C:\").
    static const QRegularExpression servidor(QStringLiteral("^[A-Za-z0-9._\\-\\[\\]/]{2,}:"));
    if (servidor.match(banco).hasMatch() && !banco.startsWith(u'/'))
        return paraBanco(banco);
    return paraBanco(caminho::local(banco));
}

} // namespace db::fb
