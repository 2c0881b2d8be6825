#pragma once

#include "sagres_export/GeradorSagres.h"

#include <QString>

/// Arquivo 3, "Programas.txt": os programas com os seus objetivos.
class Programas : public GeradorArquivo
{
public:
    Programas();

    /// O nome do programa: limpo, sem quebras de linha, nos 69 primeiros caracteres e completado com
    /// brancos até 70 (o 70º caractere é sempre branco).
    static QString campoNome(const QString& nome);
    /// Os objetivos ("NADA INFORMADO" quando vazios): limpos, sem quebras de linha, em 150 caracteres.
    static QString campoObjetivos(const QString& objetivos);

protected:
    void gera(QuadroGerador& quadro) override;
};
