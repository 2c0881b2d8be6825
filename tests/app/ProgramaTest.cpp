#include "core/BaseDados.h"
#include "core/Caminhos.h"
#include "platform/db/Conexao.h"

#include "AmbienteTeste.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>

namespace {

/// O programa inteiro, sem tela, numa instalação de teste: o executável é copiado para a pasta do
/// programa (onde ele procura o tolv.ini) e usa a raiz do Firebird da compilação.
class ProgramaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        amb.instalaCompleto(true);
        amb.copiaTabelasTce();
        programa = amb.pastaPrograma() + QStringLiteral("vorer");
        ASSERT_TRUE(QFile::copy(QStringLiteral(PROGRAMA_VORER), programa));
        QFile::setPermissions(programa, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    /// `compartilhado` falso: o Firebird com a configuração do sistema (a base fica presa ao processo).
    std::unique_ptr<QProcess> inicia(bool compartilhado = true)
    {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        if (compartilhado)
            ambiente.insert(QStringLiteral("FIREBIRD"), db::raizFirebird());
        else
            ambiente.remove(QStringLiteral("FIREBIRD"));
        p->setProcessEnvironment(ambiente);
        p->setWorkingDirectory(amb.pastaPrograma());
        p->start(programa, {});
        EXPECT_TRUE(p->waitForStarted(10000));
        return p;
    }

    /// Espera o processo aparecer entre as conexões da base (o monitoramento do modo Classic vê as
    /// conexões de todos os processos) e a janela principal ter tido tempo de abrir.
    bool esperaConectado(db::Conexao& c, qint64 pid)
    {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 30000) {
            const qint64 n = c.consulta(QStringLiteral("SELECT COUNT(*) N FROM MON$ATTACHMENTS WHERE MON$SERVER_PID = ?"),
                                        {pid})
                                 .campo(QStringLiteral("N"))
                                 .inteiro();
            if (n > 0) {
                QThread::msleep(1500);
                return true;
            }
            QThread::msleep(100);
        }
        return false;
    }

    AmbienteTeste amb;
    QString programa;
};

} // namespace

TEST_F(ProgramaTest, DuasInstanciasNaMesmaBaseETerminamPorSinalSemCaixa)
{
    // Este processo também fica conectado à base enquanto as duas instâncias do programa a usam.
    db::Conexao nossa;
    abre(nossa, amb.baseAno());

    const struct
    {
        int sinal;
        const char* nome;
    } casos[] = {{SIGTERM, "SIGTERM"}, {SIGINT, "SIGINT"}};
    std::vector<std::unique_ptr<QProcess>> processos;
    for (std::size_t i = 0; i < std::size(casos); ++i)
        processos.push_back(inicia());
    for (const auto& p : processos)
        ASSERT_TRUE(esperaConectado(nossa, p->processId())) << p->readAllStandardError().toStdString();

    for (std::size_t i = 0; i < std::size(casos); ++i) {
        SCOPED_TRACE(casos[i].nome);
        QProcess& p = *processos[i];
        ASSERT_EQ(p.state(), QProcess::Running);
        ::kill(static_cast<pid_t>(p.processId()), casos[i].sinal);
        // Uma caixa na tela deixaria o programa parado nela.
        ASSERT_TRUE(p.waitForFinished(15000)) << "o programa não terminou";
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 0);
        const QString erros = QString::fromLocal8Bit(p.readAllStandardError());
        EXPECT_FALSE(erros.contains(QStringLiteral("shutdown"), Qt::CaseInsensitive)) << erros.toStdString();
    }
    // Nossa conexão não sentiu nada.
    EXPECT_EQ(nossa.consulta(QStringLiteral("SELECT COUNT(*) N FROM MON$ATTACHMENTS WHERE MON$SERVER_PID <> ?"),
                             {static_cast<qint64>(QCoreApplication::applicationPid())})
                  .campo(QStringLiteral("N"))
                  .inteiro(),
              0);
}

TEST_F(ProgramaTest, BaseEmUsoPorUmProgramaQueNaoCompartilhaDizACausa)
{
    // O programa com o Firebird na configuração do sistema prende a base; a partida deste processo diz
    // por que ela não abre.
    auto outro = inicia(false);
    QElapsedTimer t;
    t.start();
    DiagnosticoBase d;
    do {
        QThread::msleep(200);
        d = DiagnosticaConexao(QStringLiteral("TOLV2013.FDB"), QStringLiteral("D"));
    } while (d.abre && t.elapsed() < 30000);
    ASSERT_FALSE(d.abre);
    EXPECT_EQ(d.causa, QStringLiteral("a base de dados está aberta por outro programa que não a compartilha"));
    EXPECT_FALSE(d.mensagemFirebird.isEmpty());

    GravadorMensagens msgs;
    try {
        Tdm::cria();
        ADD_FAILURE() << "a partida devia parar";
    } catch (const ProgramaEncerrado& e) {
        EXPECT_EQ(e.codigo, 1);
    }
    ASSERT_EQ(msgs.caixas.size(), 1u);
    EXPECT_EQ(msgs.caixas[0].texto, msgbase::kBaseAusente + u'\r' + d.linha());
    delete dm;
    dm = nullptr;

    ::kill(static_cast<pid_t>(outro->processId()), SIGTERM);
    ASSERT_TRUE(outro->waitForFinished(15000));
    EXPECT_EQ(outro->exitCode(), 0);
}
