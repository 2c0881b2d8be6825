#pragma once

// Base dos testes de um arquivo mês a mês: a base de demonstração (ou outra, pelas opções da instalação),
// o mês e as caixas como a janela os deixa, a execução de uma entidade só e a comparação com o arquivo
// esperado, escrito à mão a partir do leiaute (tests/sagres_export/dados).

#include "TesteExportacao.h"

class TesteMensal : public TesteExportacao
{
protected:
    using TesteExportacao::TesteExportacao;

    /// O mês e as caixas como a janela as deixa ao escolher o mês.
    void defineMes(int mes)
    {
        entrada.mes = mes;
        const PeriodoSagres p = PeriodoSagres::doMes(mes, QStringLiteral("2013"));
        entrada.chINICIAL = p.chINICIAL;
        entrada.chElenco = p.chElenco;
    }

    /// A exportação só da entidade dada (chConsolidado desmarcada).
    void defineEntidade(const char* empresa)
    {
        entrada.chConsolidado = false;
        entrada.empresa = QString::fromLatin1(empresa);
    }

    /// Compara o arquivo gerado com o esperado (nome sem ".txt" + sufixo + ".txt").
    void confere(const QString& arquivo, const QString& sufixo) const
    {
        SCOPED_TRACE(arquivo.toStdString() + sufixo.toStdString());
        const QString nomeEsperado =
            QString(arquivo).replace(QStringLiteral(".txt"), sufixo + QStringLiteral(".txt"));
        EXPECT_EQ(conteudo(arquivo), esperado(nomeEsperado));
    }
};
