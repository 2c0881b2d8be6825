#include "sagres_export/NomesArquivos.h"

#include "AmbienteTeste.h"

#include <gtest/gtest.h>

TEST(NomesArquivos, CompetenciaPrefixoECaminho)
{
    const struct
    {
        const char* sDtFim;
        const char* unidade;
        const char* pasta;
        const char* competencia;
        const char* prefixo;
        const char* orcamento;
    } casos[] = {
        {"'31.01.2013'", "20101", "C:\\SAGRES\\", "012013", "20101012013", "C:\\SAGRES\\20101012013Orcamento.txt"},
        {"'28.02.2013'", " 201 ", "C:\\SAGRES\\", "022013", " 201 022013", "C:\\SAGRES\\ 201 022013Orcamento.txt"},
        // Sem a barra final os arquivos vão para a pasta de cima, com o nome da pasta na frente.
        {"'31.12.2013'", "20101", "C:\\SAGRES", "122013", "20101122013", "C:\\SAGRES20101122013Orcamento.txt"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sDtFim);
        const NomesArquivos n = NomesArquivos::define(QString::fromUtf8(c.sDtFim), QString::fromUtf8(c.unidade),
                                                      QString::fromUtf8(c.pasta));
        EXPECT_EQ(n.COMPETENCIA, QString::fromUtf8(c.competencia));
        EXPECT_EQ(n.PREFIXO, QString::fromUtf8(c.prefixo));
        EXPECT_EQ(n.caminho(QStringLiteral("Orcamento.txt")), QString::fromUtf8(c.orcamento));
        EXPECT_EQ(n.legenda(QStringLiteral("Orcamento.txt")), n.PREFIXO + QStringLiteral("Orcamento.txt"));
        EXPECT_EQ(n.zeros, QStringLiteral("000000"));
    }
}
