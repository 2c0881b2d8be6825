/*
 * Checks that AcertaCadastrosDuplicados reports each problem in exactly one message box: first
 * when the program file is absent from the program folder, then when a file named norvik.EXE
 * exists but cannot be started. A GravadorMensagens is created in its own scope before each call,
 * so it collects only the boxes shown during that call.
 */
#include "core/AcertaCadastrosDuplicados.h"

#include "AmbienteTeste.h"

#include <QFile>

#include <gtest/gtest.h>

TEST(AcertaCadastrosDuplicados, AvisaQuandoOProgramaFaltaOuNaoInicia)
{
    AmbienteTeste amb;
    {
        GravadorMensagens msgs;
        AcertaCadastrosDuplicados();
        ASSERT_EQ(msgs.caixas.size(), 1u);
        EXPECT_EQ(msgs.caixas[0].titulo, QStringLiteral("Atenção"));
        EXPECT_EQ(msgs.caixas[0].icone, mensagem::Icone::Informacao);
        EXPECT_EQ(msgs.caixas[0].texto, msgreparo::kAusente);
        EXPECT_TRUE(msgreparo::kAusente.startsWith(
            QStringLiteral("O arquivo Necessário para Execução do Programa não foi Localizado\" "
                           "!\r\rArquivo: \"Norvik.exe\"\r")));
    }
    // Um arquivo que não é executável aqui: o início falha e o usuário é avisado.
    QFile f(amb.pastaPrograma() + QStringLiteral("norvik.EXE"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // A two-byte body makes the file present but not startable. The lowercase name still counts as
    // found, since the second box is the start failure and not the missing-file one.
    f.write("MZ");
    f.close();
    {
        GravadorMensagens msgs;
        AcertaCadastrosDuplicados();
        ASSERT_EQ(msgs.caixas.size(), 1u);
        EXPECT_EQ(msgs.caixas[0].texto,
                  QStringLiteral("Houve Algum Problema Com o \"Acerta Cadastros Duplicados\" !"
                                 "\r\r               Favor Verificar !!!               "));
    }
}
