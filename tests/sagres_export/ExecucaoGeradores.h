/*
 * Gives each generator test a fresh installation, an entry for unit 20101 in March 2013, and a
 * small cadastre with the cases the generators branch on. A test adds its own rows with sql, runs
 * one or more generators through the real ExportacaoSagres driver with executa, then reads the
 * results back. Whole files come from conteudo or linhas, hand-written expectations from esperado,
 * log findings from achados, and a file's status from estado. Every file helper builds names from
 * the same unit, month and year prefix, so they only match runs made with the entry SetUp
 * prepares.
 */
#pragma once

// Base dos testes dos geradores: uma instalação com a base modelo (só estrutura), as tabelas do tribunal
// de exemplo e um cadastro pequeno; cada teste acrescenta as suas linhas e roda os geradores pelo driver,
// no mês de março de 2013.

#include "core/BaseDados.h"
#include "sagres_export/ExportacaoSagres.h"
#include "sagres_export/IVisaoExportacao.h"
#include "sagres_export/ListaStatus.h"
#include "sagres_export/LogErros.h"

#include "TesteComModuloDados.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <vector>

/// Colunas dos empenhos inseridos pelos testes.
inline const QString kInsereEmpenho =
    QStringLiteral("INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, DATAE, VADEM, FICHA, CODIF, CATEC, CATEGORIA, "
                   "GRUPO, MODALIDADE, "
                   "ELEMENTO, DESDOBRO, TPEM, LICIT, PROCLIC, PRODU, DTLIQ, VINGRUPO, VINCODIGO) VALUES ");

class ExecucaoGeradores : public TesteComModuloDados
{
public:
    ExecucaoGeradores() : TesteComModuloDados(false, true) {}

protected:
    void SetUp() override
    {
        TesteComModuloDados::SetUp();
        // The exercise year is 2013, the same as the MEXER value inserted into CADCLI and the year
        // in the file prefix.
        ExercicioSAGRES = QStringLiteral("2013");
        // The output folder must exist before any run, since the driver stops on a missing folder,
        // as the "pasta inexistente" case in ExportacaoSagresTest shows.
        QDir().mkpath(saida());
        entrada.mes = 3;
        entrada.nome = QStringLiteral("MARIA DA SILVA");
        entrada.cpf = QStringLiteral("12345678909");
        entrada.ato = QStringLiteral("2 - Decreto");
        // The path gets a trailing separator, so the generated names land inside SAGRES, where
        // arquivo() looks for them.
        entrada.caminho = saida() + u'/';
        entrada.empresa = QStringLiteral("1");
        entrada.unidade = QStringLiteral("20101");
        // The two entities carry the same codes, 20101 and 20201, as the two units, and 20101 is
        // the unit the entry exports.
        sql({
            "INSERT INTO CADCLI (CGC, MEXER, EST) VALUES ('1', '2013', 'PB')",
            "INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (1, 'PREFEITURA', 20101)",
            "INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (2, 'FUNDO DE SAUDE', 20201)",
            "INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
            "VALUES ('02', '002', '01', '02002', 'GABINETE', 20101)",
            "INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
            "VALUES ('02', '004', '01', '02004', 'FUNDO DE SAUDE', 20201)",
            // 1: Prefeitura; 2: Fundo; 3: extraorçamentária; 4: unidade sem cadastro; 5: restos a pagar.
            "INSERT INTO DESDIS (FICHA, EMPRESA, CODLO, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, EXTRA) "
            "VALUES (1, 1, '02002', '04', '122', '0001', '2001', 'N')",
            "INSERT INTO DESDIS (FICHA, EMPRESA, CODLO, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, EXTRA) "
            "VALUES (2, 2, '02004', '10', '301', '0020', '2020', 'N')",
            "INSERT INTO DESDIS (FICHA, EMPRESA, CODLO, EXTRA, BALCO) VALUES (3, 1, '02002', 'S', '2188')",
            "INSERT INTO DESDIS (FICHA, EMPRESA, CODLO, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, EXTRA) "
            "VALUES (4, 1, '09999', '04', '122', '0001', '2001', 'N')",
            "INSERT INTO DESDIS (FICHA, EMPRESA, CODLO, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, EXTRA, BALCO) "
            "VALUES (5, 1, '02002', '04', '122', '0001', '2001', 'N', '3211')",
            "INSERT INTO DESFOR (CODIF, NOME, INSMF) VALUES (1, 'PAPELARIA CARIRI LTDA', "
            "'12.345.678/0001-90')",
            "INSERT INTO DESFOR (CODIF, NOME, INSMF) VALUES (2, 'CREDOR SEM DOCUMENTO', NULL)",
            "INSERT INTO DESFOR (CODIF, NOME, INSMF) VALUES (3, 'CREDOR COM BRANCOS', '   ')",
            "INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME, VINCODIGO_TCE) VALUES ('001', '001', "
            "'ORD', '00')",
            "INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME, VINCODIGO_TCE) VALUES ('002', '002', "
            "'SEM', NULL)",
            "INSERT INTO TABCATEC (CATEC, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO, NOME, COD_TCE) "
            "VALUES ('3.3.90.30.16', '3', '3', '90', '30', '16', 'EXPEDIENTE', '3.3.90.30.16')",
            "INSERT INTO DESCON (CONTA, EMPRESA, BALCO_TCE) VALUES ('12345-6', 1, '111111901')",
            "INSERT INTO DESCON (CONTA, EMPRESA, BALCO_TCE) VALUES ('CX', 1, '111110100')",
        });
    }


    // Runs the statements one at a time, in list order, on the shared data module connection.
    static void sql(std::initializer_list<const char*> comandos)
    {
        for (const char* c : comandos)
            dm->Conexao.executa(QString::fromUtf8(c));
    }
    // Overload for a statement built at run time, such as kInsereEmpenho followed by its values.
    static void sql(const QString& comando) { dm->Conexao.executa(comando); }

    /// Roda os geradores dados, nessa ordem, como uma execução da exportação.
    void executa(std::vector<std::unique_ptr<GeradorSagres>> geradores)
    {
        // Cleared first, so the last box checked below belongs to this run.
        msgs.caixas.clear();
        // A new driver for each call, sharing the fixture's status list, log and view so the test
        // can inspect them afterwards.
        ExportacaoSagres exp(*dm, status, log, visao);
        exp.defineGeradores(std::move(geradores));
        exp.executa(entrada);
        // Every run must show at least one box and end with one titled "Resultado"; otherwise the
        // failure prints the text the run closed with.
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

    QString saida() const { return amb.raiz() + QStringLiteral("SAGRES"); }
    // A tribunal file name is unit 20101, month 03 and year 2013 followed by the name, so
    // "Estorno.txt" is read from SAGRES/20101032013Estorno.txt.
    QString arquivo(const QString& nome) const { return saida() + QStringLiteral("/20101032013") + nome; }

    QByteArray conteudo(const QString& nome) const
    {
        QFile f(arquivo(nome));
        // A file that cannot be opened reads as "<ausente>", so a missing file never compares
        // equal to an empty expected file.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
    }
    /// As linhas do arquivo, sem o CR LF.
    QList<QByteArray> linhas(const QString& nome) const
    {
        // Splitting on LF leaves an empty element after the last CR LF, which is dropped; then
        // each line loses its last byte, the CR. Example: "AB\r\nCD\r\n" splits into "AB\r",
        // "CD\r" and "", giving "AB" and "CD".
        QList<QByteArray> l = conteudo(nome).split('\n');
        if (!l.isEmpty() && l.back().isEmpty())
            l.pop_back();
        for (QByteArray& x : l)
            x.chop(1);
        return l;
    }
    /// O arquivo esperado, escrito à mão a partir do leiaute (tests/sagres_export/dados).
    static QByteArray esperado(const char* nome)
    {
        // The expectations are read from tests/sagres_export/dados under FONTES_DIR; a missing one
        // reads as a marker text that no generated file equals.
        QFile f(QStringLiteral(FONTES_DIR "/tests/sagres_export/dados/") + QString::fromUtf8(nome));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<arquivo esperado ausente>");
    }

    /// Os achados do log: "SEQ|TIPO|ID|ERRO|SOLUCAO", sem os brancos do fim.
    QStringList achados() const
    {
        // Walks the rows of the log's error dataset in order, producing one string per finding.
        const Dataset& d = log.cdsXML_Erros();
        QStringList a;
        for (int i = 0; i < d.quantidade(); ++i) {
            QStringList partes;
            for (const char* c : {"SEQ", "TIPO", "ID", "ERRO", "SOLUCAO"}) {
                // Each column is looked up by name with exigeCampo, row by row.
                QString t = d.valor(i, d.exigeCampo(QString::fromLatin1(c))).texto();
                // Only trailing blanks are removed, so a value padded with spaces compares as its
                // plain text.
                while (t.endsWith(u' '))
                    t.chop(1);
                partes << t;
            }
            a << partes.join(u'|');
        }
        return a;
    }

    /// Estado final do arquivo na lista de status.
    EstadoStatus estado(const QString& nome) const
    {
        for (const LinhaStatus& l : status.linhas()) {
            // The status legend is the prefixed file name without its folder.
            if (l.legenda == QStringLiteral("20101032013") + nome)
                return l.estado;
        }
        // A file with no line in the status list counts as never generated.
        return EstadoStatus::NaoGerado;
    }

    GravadorMensagens msgs;
    ListaStatus status;
    LogErros log;
    VisaoExportacaoNula visao;
    EntradaExportacao entrada;
};
