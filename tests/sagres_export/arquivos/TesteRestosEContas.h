#pragma once

// Base dos testes dos arquivos 26 a 32 (restos a pagar, conciliação bancária e saldos): o município de
// demonstração (TesteDemonstracaoRestos, fevereiro de 2013) ou a base modelo com o lançamento de
// dados/restos_contas_e_obras_casos.sql (TesteCasosRestos, junho de 2013, número de empenho no formato "D"). Os
// arquivos esperados em dados/ foram escritos à mão a partir do leiaute de cada arquivo; a origem de cada
// linha está em dados/restos_contas_e_obras_origem.txt.

#include "platform/db/ScriptSql.h"

#include "TesteExportacao.h"

class TesteRestosEContas : public TesteExportacao
{
protected:
    explicit TesteRestosEContas(bool casos)
        : TesteExportacao({.demonstracao = !casos, .tabelasTce = true}), m_casos(casos)
    {}

    void SetUp() override
    {
        TesteExportacao::SetUp();
        if (m_casos) {
            QFile script(QStringLiteral(FONTES_DIR "/tests/sagres_export/dados/restos_contas_e_obras_casos.sql"));
            ASSERT_TRUE(script.open(QIODevice::ReadOnly));
            db::script::executa(dm->Conexao, QString::fromUtf8(script.readAll()));
        }
        defineMes(m_casos ? 6 : 2);
    }

    /// O mês e as duas caixas como a janela as deixa ao escolher o mês.
    void defineMes(int mes)
    {
        entrada.mes = mes;
        const PeriodoSagres p = PeriodoSagres::doMes(mes, QStringLiteral("2013"));
        entrada.chINICIAL = p.chINICIAL;
        entrada.chElenco = p.chElenco;
    }

    /// A exportação só da entidade dada (0: consolidada).
    void defineEntidade(int entidade)
    {
        entrada.chConsolidado = entidade == 0;
        entrada.empresa = QString::number(entidade == 0 ? 1 : entidade);
    }

    /// Compara o arquivo gerado com o esperado: o nome sem ".txt" + "_" + sufixo + ".txt".
    void confere(const QString& arquivo, const QString& sufixo) const
    {
        SCOPED_TRACE(arquivo.toStdString() + " " + sufixo.toStdString());
        const QString nomeEsperado =
            QString(arquivo).replace(QStringLiteral(".txt"), u'_' + sufixo + QStringLiteral(".txt"));
        EXPECT_EQ(conteudo(arquivo), esperado(nomeEsperado));
    }

private:
    bool m_casos;
};

class TesteDemonstracaoRestos : public TesteRestosEContas
{
protected:
    TesteDemonstracaoRestos() : TesteRestosEContas(false) {}
};

class TesteCasosRestos : public TesteRestosEContas
{
protected:
    TesteCasosRestos() : TesteRestosEContas(true) {}
};
