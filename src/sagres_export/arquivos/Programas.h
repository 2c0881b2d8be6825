#pragma once

#include "sagres_export/GeradorArquivo.h"

#include <QString>

/// Arquivo 3, "Programas.txt": os programas com os seus objetivos.
class Programas : public GeradorArquivo
{
public:
    Programas();

    /// O nome do programa: limpo, sem quebras de linha, nos 69 primeiros caracteres (o campo de 70 fica
    /// com o último caractere em branco).
    static QString campoNome(const QString& nome);
    /// Os objetivos ("NADA INFORMADO" quando vazios): limpos e sem quebras de linha.
    static QString campoObjetivos(const QString& objetivos);

protected:
    ConsultaSql consulta(QuadroGerador& quadro) override;
    void linha(LinhaGerador& l) override;
};
