/*
 * Tests for NomesArquivos::define. COMPETENCIA is the end date as MMYYYY. PREFIXO is the unit,
 * spaces kept, followed by COMPETENCIA. caminho joins folder, prefix and name with no separator,
 * and legenda is the prefix plus the name.
 */
#include "sagres_export/NomesArquivos.h"

#include "AmbienteTeste.h"

#include <gtest/gtest.h>

TEST(NomesArquivos, CompetenciaPrefixoECaminho)
{
    const struct
    {
        QDate fim;
        const char* unidade;
        const char* pasta;
        const char* competencia;
        const char* prefixo;
        const char* orcamento;
    } casos[] = {
        {QDate(2013, 1, 31), "20101", "C:\\SAGRES\\", "012013", "20101012013",
         "C:\\SAGRES\\20101012013Orcamento.txt"},
        {QDate(2013, 2, 28), " 201 ", "C:\\SAGRES\\", "022013", " 201 022013",
         "C:\\SAGRES\\ 201 022013Orcamento.txt"},
        // Sem a barra final os arquivos vão para a pasta de cima, com o nome da pasta na frente.
        {QDate(2013, 12, 31), "20101", "C:\\SAGRES", "122013", "20101122013",
         "C:\\SAGRES20101122013Orcamento.txt"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.fim.toString(Qt::ISODate).toStdString());
        const NomesArquivos n =
            NomesArquivos::define(c.fim, QString::fromUtf8(c.unidade), QString::fromUtf8(c.pasta));
        EXPECT_EQ(n.COMPETENCIA, QString::fromUtf8(c.competencia));
        EXPECT_EQ(n.PREFIXO, QString::fromUtf8(c.prefixo));
        EXPECT_EQ(n.caminho(QStringLiteral("Orcamento.txt")), QString::fromUtf8(c.orcamento));
        EXPECT_EQ(n.legenda(QStringLiteral("Orcamento.txt")), n.PREFIXO + QStringLiteral("Orcamento.txt"));
        EXPECT_EQ(n.zeros, QStringLiteral("000000"));
    }
}
