#pragma once

// Base dos testes da exportação: uma instalação com o módulo de dados, o exercício 2013, a pasta de saída
// e a entrada da janela preenchida (mês de março, entidade 1, unidade 20101); roda a exportação com os
// geradores dados e lê o que ela deixou (arquivos, lista de status, log). Cada grupo de testes acrescenta
// o seu cadastro e as suas linhas (insere, com os padrões da tabela).

#include "core/BaseDados.h"
#include "sagres_export/ExportacaoSagres.h"
#include "sagres_export/IVisaoExportacao.h"
#include "sagres_export/ListaStatus.h"
#include "sagres_export/LogErros.h"

#include "InsereLinha.h"
#include "TesteComModuloDados.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <vector>

/// Um achado do log, sem os brancos do fim.
struct Achado
{
    int seq;
    QString tipo, id, erro, solucao;
    friend bool operator==(const Achado&, const Achado&) = default;
    friend void PrintTo(const Achado& a, std::ostream* os)
    {
        *os << '{' << a.seq << ", " << a.tipo.toStdString() << ", " << a.id.toStdString() << ", "
            << a.erro.toStdString() << ", " << a.solucao.toStdString() << '}';
    }
};

/// Janela de mentira: guarda o que a execução pediu, na ordem.
struct VisaoGravada : IVisaoExportacao
{
    std::vector<ControleExportacao> focos;
    QStringList titulos; ///< todos os textos de lblStatus, também os vazios
    QStringList eventos; ///< títulos não vazios e a janela de espera, na ordem
    bool visualizar = false;
    bool executando = false;
    int progressoTotalPos = 0;
    int progressoArquivoPos = 0;
    std::function<void()> aoProcessar;

    void foca(ControleExportacao c) override { focos.push_back(c); }
    void mostraTitulo(const QString& t) override
    {
        titulos << t;
        if (!t.isEmpty())
            eventos << t;
    }
    void progressoArquivo(int p, int) override { progressoArquivoPos = p; }
    void progressoTotal(int p, int) override { progressoTotalPos = p; }
    void processaEventos() override
    {
        if (aoProcessar)
            aoProcessar();
    }
    void mostraVisualizar(bool v) override { visualizar = v; }
    void emExecucao(bool a) override { executando = a; }
    void ocultaLog() override {}
    void mostraAguarde(bool visivel, const QString& legenda) override
    {
        if (!visivel)
            eventos << QStringLiteral("fim aguarde");
        else
            eventos << (legenda.isEmpty() ? QStringLiteral("aguarde")
                                          : QStringLiteral("aguarde: ") + legenda);
    }
};

class TesteExportacao : public TesteComModuloDados
{
protected:
    explicit TesteExportacao(OpcoesInstalacao opcoes = {.demonstracao = true, .tabelasTce = true})
        : TesteComModuloDados(opcoes)
    {}

    void SetUp() override
    {
        TesteComModuloDados::SetUp();
        ExercicioSAGRES = QStringLiteral("2013");
        QDir().mkpath(saida());
        entrada.ano = QStringLiteral("2013");
        entrada.mes = 3;
        entrada.nome = QStringLiteral("MARIA DA SILVA");
        entrada.cpf = QStringLiteral("12345678909");
        entrada.ato = QStringLiteral("2 - Decreto");
        entrada.caminho = saida() + u'/';
        entrada.empresa = QStringLiteral("1");
        entrada.unidade = QStringLiteral("20101");
    }
    void TearDown() override
    {
        m_exportacao.reset();
        TesteComModuloDados::TearDown();
    }

    /// O driver do teste (o mesmo em todas as execuções do teste, como a janela).
    ExportacaoSagres& exportacao()
    {
        if (!m_exportacao)
            m_exportacao = std::make_unique<ExportacaoSagres>(*dm, status, log, visao);
        return *m_exportacao;
    }

    /// Roda os geradores dados, nessa ordem, como uma execução da exportação que chega ao fim.
    void executa(std::vector<std::unique_ptr<GeradorSagres>> geradores)
    {
        msgs.caixas.clear();
        visao.eventos.clear();
        exportacao().defineGeradores(std::move(geradores));
        exportacao().executa(entrada);
        ASSERT_FALSE(msgs.caixas.empty());
        EXPECT_TRUE(msgs.caixas.back().titulo.startsWith(QStringLiteral("Resultado")))
            << "a execução terminou com: " << msgs.caixas.back().texto.toStdString();
    }
    template <class... G> void executa()
    {
        std::vector<std::unique_ptr<GeradorSagres>> g;
        (g.push_back(std::make_unique<G>()), ...);
        executa(std::move(g));
    }

    static void sql(std::initializer_list<const char*> comandos)
    {
        for (const char* c : comandos)
            dm->Conexao.executa(QString::fromUtf8(c));
    }
    static void sql(const QString& comando) { dm->Conexao.executa(comando); }
    /// Uma linha de `tabela`: as colunas dadas sobre os padrões da tabela neste grupo de testes.
    void insere(const char* tabela, const Colunas& colunas) const
    {
        InsereLinha(dm->Conexao, tabela, colunas, padroes(tabela));
    }
    /// As colunas que toda linha de `tabela` leva quando o teste não diz outra coisa.
    virtual Colunas padroes(const char* /*tabela*/) const { return {}; }

    QString saida() const { return amb.raiz() + QStringLiteral("SAGRES"); }
    /// O caminho do arquivo do mês da entrada.
    QString arquivo(const QString& nome) const
    {
        return saida() + QStringLiteral("/20101") +
               QStringLiteral("%1").arg(entrada.mes, 2, 10, QChar(u'0')) + QStringLiteral("2013") + nome;
    }
    QByteArray conteudo(const QString& nome) const
    {
        QFile f(arquivo(nome));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
    }
    /// As linhas do arquivo, sem o CR LF.
    QList<QByteArray> linhas(const QString& nome) const
    {
        QList<QByteArray> l = conteudo(nome).split('\n');
        if (!l.isEmpty() && l.back().isEmpty())
            l.pop_back();
        for (QByteArray& x : l)
            x.chop(1);
        return l;
    }
    /// O arquivo esperado, escrito à mão a partir do leiaute (tests/sagres_export/dados).
    static QByteArray esperado(const QString& nome)
    {
        QFile f(QStringLiteral(FONTES_DIR "/tests/sagres_export/dados/") + nome);
        return f.open(QIODevice::ReadOnly) ? f.readAll()
                                           : QByteArray("<arquivo esperado ausente: ") + nome.toUtf8() + '>';
    }
    static QByteArray esperado(const char* nome) { return esperado(QString::fromUtf8(nome)); }

    /// Os achados do log, na ordem.
    std::vector<Achado> achados() const
    {
        auto semBrancos = [](QString s) {
            while (s.endsWith(u' '))
                s.chop(1);
            return s;
        };
        std::vector<Achado> a;
        Dataset t = log.cdsXML_Erros();
        for (t.primeiro(); !t.fim(); t.proximo())
            a.push_back({static_cast<int>(t.campo(QStringLiteral("SEQ")).inteiro()),
                         semBrancos(t.texto(QStringLiteral("TIPO"))),
                         semBrancos(t.texto(QStringLiteral("ID"))),
                         semBrancos(t.texto(QStringLiteral("ERRO"))),
                         semBrancos(t.texto(QStringLiteral("SOLUCAO")))});
        return a;
    }
    /// Os achados do log como "SEQ|TIPO|ID|ERRO|SOLUCAO".
    QStringList achadosEmTexto() const
    {
        QStringList t;
        for (const Achado& a : achados())
            t << QString::number(a.seq) + u'|' + a.tipo + u'|' + a.id + u'|' + a.erro + u'|' + a.solucao;
        return t;
    }

    /// Estado final do arquivo na lista de status (NaoGerado quando não tem linha).
    EstadoStatus estado(const QString& nome) const
    {
        const QString legenda = QFileInfo(arquivo(nome)).fileName();
        for (const LinhaStatus& l : status.linhas()) {
            if (l.legenda == legenda)
                return l.estado;
        }
        return EstadoStatus::NaoGerado;
    }
    std::vector<EstadoStatus> estados() const
    {
        std::vector<EstadoStatus> e;
        for (const LinhaStatus& l : status.linhas())
            e.push_back(l.estado);
        return e;
    }

    GravadorMensagens msgs;
    ListaStatus status;
    LogErros log;
    VisaoGravada visao;
    EntradaExportacao entrada;

private:
    std::unique_ptr<ExportacaoSagres> m_exportacao;
};
