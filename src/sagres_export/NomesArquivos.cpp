#include "sagres_export/NomesArquivos.h"

NomesArquivos NomesArquivos::define(const QString& sDtFim, const QString& unidade, const QString& pasta)
{
    NomesArquivos n;
    // 'DD.MM.AAAA': os caracteres 4 a 11 são ".MM.AAAA" e os 5 a 11 "MM.AAAA".
    n.COMPETENCIA = sDtFim.mid(3, 8).remove(u'.');
    n.PREFIXO = unidade + sDtFim.mid(4, 7).remove(u'.');
    n.CaminhoTXT = pasta + n.PREFIXO;
    return n;
}
