// Mede uma exportação de janeiro sobre um município grande: a base de demonstração tem as cadeias de
// empenho (dotação, empenho, liquidação, nota, pagamento, rateio) duplicadas N vezes. Mostra o tempo
// total da execução e quanto dele se passou dentro do banco (consultas e leitura das linhas).
//
// uso: bench_exportacao [duplicacoes]   (padrão 12: 6 empenhos viram 24.576)

#include "core/BaseDados.h"
#include "platform/app/PastaPrograma.h"
#include "platform/db/Comando.h"
#include "platform/db/ConsultaSql.h"
#include "platform/db/ScriptSql.h"
#include "platform/text/Win1252.h"
#include "sagres_export/EntradaExportacao.h"
#include "sagres_export/ExportacaoSagres.h"
#include "sagres_export/IVisaoExportacao.h"
#include "sagres_export/ListaStatus.h"
#include "sagres_export/LogErros.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

// Guarda quanto tempo cada arquivo levou (do seu título ao título seguinte).
struct VisaoMuda : VisaoExportacaoNula
{
    QElapsedTimer relogio;
    QString atual;
    std::vector<std::pair<QString, qint64>> tempos;
    void mostraTitulo(const QString& t) override
    {
        tempos.emplace_back(atual.isEmpty() ? QStringLiteral("(verificações e preparo)") : atual, relogio.elapsed());
        atual = t;
        relogio.restart();
    }
};

QStringList scripts(const QString& pasta)
{
    QStringList r;
    for (const QString& f : QDir(pasta).entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
        r << pasta + u'/' + f;
    return r;
}

// Tabelas da cadeia da despesa e as colunas de chave que ganham o deslocamento de cada cópia.
const char* const kTabelas[] = {"DESDIS", "DESPES", "DESSUB", "NOTA", "ORDPAG", "RATEIO_PAGAMENTO"};
const QStringList kChaves = {QStringLiteral("FICHA"), QStringLiteral("PKEMP"), QStringLiteral("PKEMPA"),
                             QStringLiteral("ORDPG"), QStringLiteral("ID")};

void duplica(db::Conexao& c, int vezes)
{
    qint64 deslocamento = 100000;
    for (int v = 0; v < vezes; ++v, deslocamento *= 2) {
        for (const char* t : kTabelas) {
            const Dataset cols = c.consulta(
                QStringLiteral("SELECT TRIM(RDB$FIELD_NAME) N FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = ? "
                               "ORDER BY RDB$FIELD_POSITION"),
                {QString::fromLatin1(t)});
            QStringList nomes, valores;
            for (int i = 0; i < cols.quantidade(); ++i) {
                const QString n = cols.valor(i, 0).texto();
                nomes << n;
                valores << (kChaves.contains(n) ? n + QStringLiteral(" + ") + QString::number(deslocamento) : n);
            }
            c.executa(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %1")
                          .arg(QString::fromLatin1(t), nomes.join(u','), valores.join(u',')));
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream saida(stdout);
    const int vezes = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 12;

    QTemporaryDir dir;
    const QString raiz = dir.path() + u'/';
    const QString dados = raiz + QStringLiteral("TOLV_8/CIDADES/BENCH/");
    const QString plenko = raiz + QStringLiteral("TOLV_8/PLENKO/");
    QDir().mkpath(dados + QStringLiteral("ARQ2013"));
    QDir().mkpath(plenko);
    QDir().mkpath(raiz + QStringLiteral("prog"));
    QDir().mkpath(raiz + QStringLiteral("SAGRES"));

    const QString fontes = QStringLiteral(SCRIPTS_DB);
    const QString base = dados + QStringLiteral("ARQ2013/TOLV2013.FDB");
    const auto cred = db::Credenciais::doAmbiente();
    db::script::criaBanco(base, scripts(fontes + QStringLiteral("/accounting")) + scripts(fontes + QStringLiteral("/demo")),
                          cred);
    db::script::criaBanco(plenko + QStringLiteral("TCE_PCASP.FDB"),
                          {fontes + QStringLiteral("/referencia/tce_pcasp.sql")}, cred);
    for (const QString& f : QDir(fontes + QStringLiteral("/tabelas_tce")).entryList(QDir::Files))
        QFile::copy(fontes + QStringLiteral("/tabelas_tce/") + f, plenko + f);
    {
        db::Conexao c;
        c.defineBanco(base);
        QElapsedTimer t;
        t.start();
        duplica(c, vezes);
        const Dataset n = c.consulta(QStringLiteral("SELECT COUNT(*) N FROM DESPES"));
        saida << "empenhos na base: " << n.campo(QStringLiteral("N")).inteiro() << " (montagem "
              << static_cast<double>(t.elapsed()) / 1000.0 << " s)" << Qt::endl;
    }

    pasta::definePrograma(raiz + QStringLiteral("prog"));
    QFile ini(raiz + QStringLiteral("prog/tolv.ini"));
    ini.open(QIODevice::WriteOnly);
    ini.write(win1252::codifica(QStringLiteral("[TOLV]\r\nAno=2013\r\nCaminho_Base_Dados=%1\r\n").arg(dados)));
    ini.close();

    Tdm::cria();
    ExercicioSAGRES = QStringLiteral("2013");
    ListaStatus status;
    LogErros log;
    VisaoMuda visao;
    visao.relogio.start();
    ExportacaoSagres exp(*dm, status, log, visao);
    EntradaExportacao e;
    e.ano = ExercicioSAGRES;
    e.mes = 1;
    e.nome = QStringLiteral("BENCH");
    e.cpf = QStringLiteral("12345678909");
    e.ato = QStringLiteral("2 - Decreto");
    e.caminho = raiz + QStringLiteral("SAGRES/");
    e.empresa = QStringLiteral("1");
    e.unidade = QStringLiteral("20101");

    db::zeraTempoNoBanco();
    QElapsedTimer t;
    t.start();
    exp.executa(e);
    visao.mostraTitulo(QStringLiteral("(fim)"));
    const double total = static_cast<double>(t.nsecsElapsed()) / 1e9;
    const double banco = static_cast<double>(db::nanossegundosNoBanco()) / 1e9;
    for (const auto& [titulo, ms] : visao.tempos) {
        if (ms >= 100)
            saida << titulo << ": " << ms << " ms" << Qt::endl;
    }
    for (const LinhaStatus& l : status.linhas()) {
        if (!l.subitens.isEmpty())
            saida << l.legenda << ": " << l.subitens[0] << " linhas" << Qt::endl;
    }
    saida << QStringLiteral("exportação: %1 s, no banco: %2 s (%3 %)")
                 .arg(total, 0, 'f', 2)
                 .arg(banco, 0, 'f', 2)
                 .arg(total > 0 ? 100.0 * banco / total : 0.0, 0, 'f', 0)
          << Qt::endl;
    delete dm;
    dm = nullptr;
    return 0;
}
