#pragma once

#include <QString>

/// Pasta do programa (onde ficam o tolv.ini, a ajuda e o log de erros), com "/" no fim.
namespace pasta {

QString programa();
/// Troca a pasta do programa (testes e execução de demonstração).
void definePrograma(const QString& pasta);

} // namespace pasta
