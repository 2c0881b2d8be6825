/*
 * Reads and writes the module's settings in the PCEPB section of the ini file returned by
 * TcepbParam, taking a fresh handle on each call. leEnte and gravaEnte carry the four entity keys
 * as one ParametrosEnte and turn LICITACAO into a bool. leEditor and gravaEditor handle
 * BLOCO_NOTAS on its own.
 */
#include "mapping/ParametrosModulo.h"

#include "core/Caminhos.h"

namespace {
const QString kSecao = QStringLiteral("PCEPB");
}

namespace parametrosmodulo {

ParametrosEnte leEnte()
{
    const ArquivoIni ini = TcepbParam();
    ParametrosEnte p;
    p.enteTrans = ini.le(kSecao, QStringLiteral("ENTE_TRANS"));
    p.receitaExtra = ini.le(kSecao, QStringLiteral("CAM_REC_EXTRA"));
    p.despesaExtra = ini.le(kSecao, QStringLiteral("CAM_DEP_EXTRA"));
    // Only the exact text "1" gives true; "0", an empty value or any other text reads as false,
    // and gravaEnte writes back "1" or "0".
    p.licitacao = ini.le(kSecao, QStringLiteral("LICITACAO")) == u"1";
    return p;
}

void gravaEnte(const ParametrosEnte& p)
{
    TcepbParam().grava(kSecao, {{QStringLiteral("ENTE_TRANS"), p.enteTrans},
                                {QStringLiteral("CAM_REC_EXTRA"), p.receitaExtra},
                                {QStringLiteral("CAM_DEP_EXTRA"), p.despesaExtra},
                                {QStringLiteral("LICITACAO"), p.licitacao ? QStringLiteral("1") : QStringLiteral("0")}});
}

QString leEditor()
{
    return TcepbParam().le(kSecao, QStringLiteral("BLOCO_NOTAS"));
}

void gravaEditor(const QString& caminho)
{
    TcepbParam().grava(kSecao, QStringLiteral("BLOCO_NOTAS"), caminho);
}

} // namespace parametrosmodulo
