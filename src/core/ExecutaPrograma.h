#pragma once

#include <QString>
#include <QStringList>

/// Inicia outro programa (caminho e argumentos, sem shell) e volta na hora, sem esperar por ele.
/// Verdadeiro quando o processo foi criado.
bool ExecutaPrograma(const QString& programa, const QStringList& argumentos = {});
