#include "core/TCodre.h"

QString TCodre::ToString(int uf) const
{
    QString s = codre;
    s.remove(u'.');
    return s.left(TamanhoCodreUF(uf));
}
