#pragma once

#include "sagres_export/GeradorArquivo.h"

#include <QString>

/// Arquivo 1, "Orcamento.txt": as leis do PPA e da LDO com as suas datas de aprovação (um registro).
class Orcamento : public GeradorArquivo
{
public:
    Orcamento();

    /// O campo de lei: o número sem zeros à esquerda, com quatro algarismos no mínimo, seguido do ano (o
    /// campo de 8 caracteres corta o resto: lei 12 de 2013 dá 00122013). `inteiro` é falso quando o
    /// número não é um inteiro de 32 bits (letras, separadores, grande demais): o campo sai então dos
    /// seus algarismos.
    struct CampoLei
    {
        QString campo;
        bool inteiro = true;
    };
    static CampoLei campoLei(const QString& lei, const QString& ano);

protected:
    bool pula(const ContextoExecucao& contexto) const override;
    ConsultaSql consulta(QuadroGerador& quadro) override;
    void linha(LinhaGerador& l) override;
    void conclui(QuadroGerador& quadro) override;
};
