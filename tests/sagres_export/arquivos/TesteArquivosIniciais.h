#pragma once

// Base dos testes dos arquivos 1 a 7 (orçamento e cadastros): a base modelo com o lançamento de
// dados/orcamento_cadastros.sql, em janeiro de 2013 (defineMes muda o mês). Os arquivos esperados em dados/
// foram escritos à mão a partir do leiaute de cada arquivo.

#include "sagres_export/GeradoresDaExportacao.h"

#include "platform/db/ScriptSql.h"

#include "TesteExportacao.h"

class TesteArquivosIniciais : public TesteExportacao
{
protected:
    TesteArquivosIniciais() : TesteExportacao({.demonstracao = false, .tabelasTce = true}) {}

    void SetUp() override
    {
        TesteExportacao::SetUp();
        QFile script(QStringLiteral(FONTES_DIR "/tests/sagres_export/dados/orcamento_cadastros.sql"));
        ASSERT_TRUE(script.open(QIODevice::ReadOnly));
        db::script::executa(dm->Conexao, QString::fromUtf8(script.readAll()));
        entrada.nome = QStringLiteral("José D'Ávila");
        entrada.cpf = QStringLiteral("123.456.789-09");
        defineMes(1);
    }

    /// O mês e as duas caixas como a janela as deixa ao escolher o mês.
    void defineMes(int mes)
    {
        entrada.mes = mes;
        const PeriodoSagres p = PeriodoSagres::doMes(mes, QStringLiteral("2013"));
        entrada.chINICIAL = p.chINICIAL;
        entrada.chElenco = p.chElenco;
    }

    /// Roda a exportação com os geradores dos lugares 1 a 7 da execução (ou só alguns deles, pelo índice).
    void executaLugares(std::vector<int> indices = {0, 1, 2, 3, 4, 5, 6})
    {
        auto todos = GeradoresDaExportacao();
        std::vector<std::unique_ptr<GeradorSagres>> escolhidos;
        for (int i : indices)
            escolhidos.push_back(std::move(todos[static_cast<std::size_t>(i)]));
        executa(std::move(escolhidos));
    }

    /// Compara o arquivo gerado com o esperado (nome sem ".txt" + sufixo + ".txt").
    void confere(const QString& arquivo, const QString& sufixo) const
    {
        SCOPED_TRACE(arquivo.toStdString());
        const QString nomeEsperado =
            QString(arquivo).replace(QStringLiteral(".txt"), sufixo + QStringLiteral(".txt"));
        EXPECT_EQ(conteudo(arquivo), esperado(nomeEsperado));
    }
};

inline const QString kSolucaoPpa =
    QStringLiteral("INFORME NO MODULO PPA/LDO MENU PROGRAMAS DO PPA, LEI DO PPA");
inline const QString kSolucaoLdo =
    QStringLiteral("INFORME NO MODULO PPA/LDO MENU PROGRAMAS DA LDO, LEI DA LDO");
inline const QString kTipoUnidade = QStringLiteral("UNIDADE ORCAMENTARIA");
inline const QString kTipoConta = QStringLiteral("CADASTRO DE CONTA BANCARIA");
inline const QString kSolucaoConta =
    QStringLiteral("INFORME NO MODULO CONTAS MENU CONTAS CORRENTES, MANUTENCAO");
inline const Achado kUnidadeSemCodigo{
    2, kTipoUnidade, QString(), QStringLiteral("CODIGO DA UNIDADE ORCAMENTARIA INVALIDO"),
    QStringLiteral("INFORME NO MODULO CONTAS MENU CADASTRO AUXILIARES, TABELA DA DESPESA")};
inline const Achado kUnidadeSemNome{
    2, kTipoUnidade, QStringLiteral("(02) (27) (30)"),
    QStringLiteral("DENOMINACAO DA UNIDADE ORCAMENTARIA INVALIDO"),
    QStringLiteral("INFORME OU CADASTRE-A NO MODULO CONTAS MENU CADASTRO AUXILIARES, TABELA DA DESPESA")};
inline const Achado kUnidadeSemTipo{
    2, kTipoUnidade, QString(), QStringLiteral("TIPO DA NATUREZA JURÍDICA DA UNIDADE ORCAMENTARIA INVALIDO"),
    QStringLiteral("INFORME NESSE MÓDULO, NO MENU RELACIONAMENTO DAS TABELAS, RELACIONAMENTO "
                   "DAS UNIDADES ORÇAMENTÁRIAS")};
inline const Achado kContaCurta{7, kTipoConta, QStringLiteral("7004"),
                                QStringLiteral("CÓDIGO DA CONTA INVALIDO"), kSolucaoConta};
