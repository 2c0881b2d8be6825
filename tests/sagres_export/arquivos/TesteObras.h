#pragma once

// Base dos testes dos arquivos das obras (35 a 38): a base de demonstração (obras de janeiro a maio de
// 2013) ou, em TesteObrasCasos, a base modelo com o lançamento de dados/restos_contas_e_obras_casos.sql (junho de
// 2013). A origem de cada linha dos arquivos esperados está em dados/restos_contas_e_obras_origem.txt.

#include "platform/db/ScriptSql.h"

#include "TesteMensal.h"

using TesteObras = TesteMensal;

class TesteObrasCasos : public TesteMensal
{
protected:
    TesteObrasCasos() : TesteMensal({.demonstracao = false, .tabelasTce = true}) {}

    void SetUp() override
    {
        TesteMensal::SetUp();
        QFile script(QStringLiteral(FONTES_DIR "/tests/sagres_export/dados/restos_contas_e_obras_casos.sql"));
        ASSERT_TRUE(script.open(QIODevice::ReadOnly));
        db::script::executa(dm->Conexao, QString::fromUtf8(script.readAll()));
        defineMes(6);
    }
};
