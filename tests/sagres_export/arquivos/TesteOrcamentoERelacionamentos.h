#pragma once

// Base dos testes dos arquivos 8 a 14: a base de demonstração (ou a modelo com o lançamento de
// dados/orcamento_e_relacionamentos_casos.sql), a unidade 20101 e as caixas como a janela as deixa ao escolher o mês.
// A origem de cada linha dos arquivos esperados está em dados/orcamento_e_relacionamentos_origem.txt.

#include "sagres_export/GeradoresDaExportacao.h"

#include "mapping/TabelaTce.h"
#include "platform/db/ScriptSql.h"
#include "platform/xml/PacoteXml.h"

#include "TesteExportacao.h"

class TesteOrcamentoERelacionamentos : public TesteExportacao
{
protected:
    explicit TesteOrcamentoERelacionamentos(bool casos = false)
        : TesteExportacao({.demonstracao = !casos, .tabelasTce = true}), m_casos(casos)
    {}

    void SetUp() override
    {
        TesteExportacao::SetUp();
        if (m_casos) {
            QFile script(QStringLiteral(FONTES_DIR "/tests/sagres_export/dados/orcamento_e_relacionamentos_casos.sql"));
            ASSERT_TRUE(script.open(QIODevice::ReadOnly));
            db::script::executa(dm->Conexao, QString::fromUtf8(script.readAll()));
        }
        defineMes(m_casos ? 3 : 1);
    }

    /// O mês e as duas caixas como a janela as deixa ao escolher o mês.
    void defineMes(int mes)
    {
        entrada.mes = mes;
        const PeriodoSagres p = PeriodoSagres::doMes(mes, QStringLiteral("2013"));
        entrada.chINICIAL = p.chINICIAL;
        entrada.chElenco = p.chElenco;
    }
    /// Execução só da entidade dada (chConsolidado desmarcada).
    void soEntidade(int empresa)
    {
        entrada.chConsolidado = false;
        entrada.empresa = QString::number(empresa);
    }

    /// Roda a exportação com os geradores dos lugares dados (8 a 14, pelo número do arquivo).
    void executaArquivos(std::vector<int> numeros = {8, 9, 10, 11, 12, 13, 14})
    {
        auto todos = GeradoresDaExportacao();
        std::vector<std::unique_ptr<GeradorSagres>> escolhidos;
        for (int n : numeros)
            escolhidos.push_back(std::move(todos[static_cast<std::size_t>(n - 1)]));
        executa(std::move(escolhidos));
    }

    /// Compara o arquivo gerado com o esperado (nome sem ".txt" + sufixo + ".txt").
    void confere(const QString& arquivo, const QString& sufixo) const
    {
        SCOPED_TRACE(arquivo.toStdString() + sufixo.toStdString());
        const QString nomeEsperado =
            QString(arquivo).replace(QStringLiteral(".txt"), sufixo + QStringLiteral(".txt"));
        EXPECT_EQ(conteudo(arquivo).toStdString(), esperado(nomeEsperado).toStdString());
    }

    /// Roda o arquivo `numero` em março e em janeiro (consolidado; março antes, porque a execução de
    /// janeiro data em 01/01 os cadastros) e nas variantes por entidade dadas (sufixos "_01_entidade2"
    /// etc.), comparando cada um com o arquivo esperado do mês.
    void confereMeses(int numero, const QString& arquivo, std::vector<int> mesesEntidade2 = {})
    {
        for (int mes : {3, 1}) {
            defineMes(mes);
            entrada.chConsolidado = true;
            executaArquivos({numero});
            confere(arquivo, QStringLiteral("_%1").arg(mes, 2, 10, QChar(u'0')));
            EXPECT_TRUE(achados().empty());
        }
        for (int mes : mesesEntidade2) {
            defineMes(mes);
            soEntidade(2);
            executaArquivos({numero});
            confere(arquivo, QStringLiteral("_%1_entidade2").arg(mes, 2, 10, QChar(u'0')));
        }
        entrada.chConsolidado = true;
        entrada.empresa = QStringLiteral("1");
    }

    /// Grava a lista do tribunal `arquivo` na pasta de tabelas com os códigos dados.
    void instalaLista(const QString& arquivo, const QStringList& codigos) const
    {
        Dataset lista(tabelatce::camposLista());
        for (const QString& c : codigos)
            lista.adicionaLinha({c, QStringLiteral("CODIGO ") + c});
        pacotexml::grava(lista, amb.pastaPlenko() + arquivo);
    }

private:
    bool m_casos;
};

/// O lançamento dos casos (base modelo, março).
class TesteCasosOrcamentoERelacionamentos : public TesteOrcamentoERelacionamentos
{
protected:
    TesteCasosOrcamentoERelacionamentos() : TesteOrcamentoERelacionamentos(true) {}
};
