/*
 * Runs the code lookup. pesquisa rebuilds the SQL and its single parameter on each call, and
 * padrao turns the typed text into an escaped LIKE pattern.
 */
#include "mapping/ConsultaCodigo.h"

#include "core/Funcoes.h"

namespace {
const QString kEscape = QStringLiteral(" ESCAPE '\\'");
}

void ConsultaCodigo::pesquisa(const QString& filtro, const QString& campo, const QString& texto)
{
    m_dados.parametros().clear();
    if (texto.isEmpty()) {
        m_dados.defineSql(filtro);
    } else {
        m_dados.defineSql(filtro + campo + kEscape);
        m_dados.parametros().push_back(padrao(texto));
    }
    m_dados.abre();
}

QString ConsultaCodigo::padrao(const QString& texto)
{
    // Example: "a_b" becomes "%A\_B%".
    QString r = QStringLiteral("%");
    for (const QChar c : MaiusculasAZ(texto)) {
        if (c == u'\\' || c == u'%' || c == u'_')
            r += u'\\';
        r += c;
    }
    return r + u'%';
}
