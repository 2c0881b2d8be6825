/*
 * Builds a large benchmark municipality and measures runs against it. monta creates the folder
 * tree and the Firebird bases from SQL scripts, then montaMunicipio multiplies the demo expense
 * chains: each copy gets keys offset by 1000000 + 10·K, dates moved into its month and, every
 * third copy, a third entity. A temporary BENCH_COPIA table, filled before the copies and dropped
 * after them, drives the multiplication. definePrograma points the program folder and tolv.ini at
 * the installation; the remaining functions read peak and current resident memory from /proc and
 * run a child process, collecting the numbers on its RESUMO line.
 */
#include "MunicipioGrande.h"

#include "platform/app/PastaPrograma.h"
#include "platform/db/Conexao.h"
#include "platform/db/ScriptSql.h"
#include "platform/text/Win1252.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTextStream>

namespace municipio_grande {

namespace {

// Returns full paths of the folder's *.sql files sorted by name, so scripts run in name order; an
// empty or missing folder gives an empty list.
QStringList scripts(const QString& pasta)
{
    QStringList r;
    for (const QString& f : QDir(pasta).entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
        r << pasta + u'/' + f;
    return r;
}

// Copia as linhas-modelo de uma tabela: cada coluna vai como está, salvo as que têm expressão própria
// (S é a linha-modelo, N a cópia), gravadas cópia a cópia e, em cada uma, na ordem dada (a das chaves,
// como o sistema de contabilidade as grava). Sem `cruzaCopias`, copia uma vez só.
void copia(db::Conexao& c, const QString& tabela, const QMap<QString, QString>& expressoes,
           const QString& filtro, const QString& ordem = {}, bool cruzaCopias = true)
{
    // Columns come in field-position order, so nomes and valores stay aligned one to one.
    const Dataset cols = c.consulta(
        QStringLiteral("SELECT TRIM(RDB$FIELD_NAME) N FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = ? "
                       "ORDER BY RDB$FIELD_POSITION"),
        {tabela});
    QStringList nomes, valores;
    for (int i = 0; i < cols.quantidade(); ++i) {
        const QString n = cols.valor(i, 0).texto();
        nomes << n;
        valores << expressoes.value(n, QStringLiteral("S.") + n);
    }
    // With cruzaCopias each source row is inserted once per BENCH_COPIA row, ordered by N.K then
    // by ordem, so ordem must be non-empty because it follows a comma; without it, e.g. for
    // TABEMPRESA, the result is a single "INSERT INTO TABEMPRESA (...) SELECT ... FROM TABEMPRESA
    // S WHERE S.EMPRESA = 1".
    c.executa(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %1 S %4 WHERE %5%6")
                  .arg(tabela, nomes.join(u','), valores.join(u','),
                       cruzaCopias ? QStringLiteral("CROSS JOIN BENCH_COPIA N") : QString(), filtro,
                       cruzaCopias ? QStringLiteral(" ORDER BY N.K, ") + ordem : QString()));
}

// As cadeias da despesa da demonstração (empenhos 1 a 6, ordens 1 a 5, rateios 1 a 5 e 8001), copiadas
// `noMes` vezes no mês exportado e `porOutroMes` vezes em cada um dos outros meses, em ordem de data.
void montaMunicipio(db::Conexao& c, int noMes, int porOutroMes, int mes)
{
    // Terceira entidade, com cópias das fichas da Prefeitura (mais 100).
    copia(c, QStringLiteral("TABEMPRESA"),
          {{QStringLiteral("EMPRESA"), QStringLiteral("3")},
           {QStringLiteral("NOME"), QStringLiteral("'INSTITUTO DE PREVIDÊNCIA DE SÃO JOÃO DO CARIRI'")},
           {QStringLiteral("CODAUDESP"), QStringLiteral("20301")}},
          QStringLiteral("S.EMPRESA = 1"), {}, false);
    // Fichas 101, 102, 103, 106 and 107 created here are the targets that ficha() below remaps to
    // for entity 3.
    copia(c, QStringLiteral("DESDIS"),
          {{QStringLiteral("FICHA"), QStringLiteral("S.FICHA + 100")},
           {QStringLiteral("EMPRESA"), QStringLiteral("3")}},
          QStringLiteral("S.FICHA IN (1, 2, 3, 6, 7)"), {}, false);

    c.executa(QStringLiteral("CREATE TABLE BENCH_COPIA (K INTEGER NOT NULL, MES INTEGER NOT NULL)"));
    // Fills BENCH_COPIA month by month, with K counting across all months; e.g. noMes 2,
    // porOutroMes 1, mes 4 gives K 0–2 in months 1–3, K 3–4 in month 4 and K 5–12 in months 5–12,
    // 13 rows in all.
    c.executa(QStringLiteral("EXECUTE BLOCK (NMES INTEGER = ?, NOUTRO INTEGER = ?, MESX INTEGER = ?) AS "
                             "DECLARE K INTEGER = 0; DECLARE M INTEGER = 1; DECLARE I INTEGER; "
                             "BEGIN WHILE (M <= 12) DO BEGIN I = 0; "
                             "WHILE (I < IIF(M = MESX, NMES, NOUTRO)) DO BEGIN "
                             "INSERT INTO BENCH_COPIA (K, MES) VALUES (:K, :M); K = K + 1; I = I + 1; END "
                             "M = M + 1; END END"),
              {qint64{noMes}, qint64{porOutroMes}, qint64{mes}});

    // Copy K gets keys in its own block of ten: copy 0 maps empenho 3 to 1000003, copy 1 to
    // 1000013; the filters keep source keys at 8 or below, so blocks never overlap.
    const QString B = QStringLiteral("(1000000 + N.K * 10)");
    auto mais = [&](const QString& col) { return QStringLiteral("S.%1 + %2").arg(col, B); };
    // Adds MES − 1 months to the source date, e.g. three months for a copy in April.
    auto data = [](const QString& col) { return QStringLiteral("DATEADD(MONTH, N.MES - 1, S.%1)").arg(col); };
    // Empenho number as text, left-padded with zeros to seven characters.
    const QString nempg = QStringLiteral("LPAD(CAST(S.PKEMP + %1 AS VARCHAR(10)), 7, '0')").arg(B);
    // Copies with K mod 3 = 2 (K 2, 5, 8, …) move the five Prefeitura fichas to their +100 copies;
    // empresa applies the same rule to entity 1.
    auto ficha = [](const QString& col) {
        return QStringLiteral("IIF(MOD(N.K, 3) = 2 AND S.%1 IN (1, 2, 3, 6, 7), S.%1 + 100, S.%1)").arg(col);
    };
    const QString empresa = QStringLiteral("IIF(MOD(N.K, 3) = 2 AND S.EMPRESA = 1, 3, S.EMPRESA)");

    copia(c, QStringLiteral("DESPES"),
          {{QStringLiteral("PKEMP"), mais(QStringLiteral("PKEMP"))},
           {QStringLiteral("PKEMPA"), mais(QStringLiteral("PKEMPA"))},
           {QStringLiteral("NEMPG"), nempg},
           {QStringLiteral("DATAE"), data(QStringLiteral("DATAE"))},
           {QStringLiteral("DTLIQ"), data(QStringLiteral("DTLIQ"))},
           {QStringLiteral("FICHA"), ficha(QStringLiteral("FICHA"))}},
          QStringLiteral("S.PKEMP <= 6"), QStringLiteral("S.PKEMP"));
    // DESSUB and NOTA use the same PKEMP offset as DESPES, so each copied row points at the
    // empenho of its own copy.
    copia(c, QStringLiteral("DESSUB"),
          {{QStringLiteral("PKEMP"), mais(QStringLiteral("PKEMP"))},
           {QStringLiteral("DATAE"), data(QStringLiteral("DATAE"))}},
          QStringLiteral("S.PKEMP <= 6"), QStringLiteral("S.PKEMP, S.NUMSUB"));
    copia(c, QStringLiteral("NOTA"),
          {{QStringLiteral("PKEMP"), mais(QStringLiteral("PKEMP"))},
           {QStringLiteral("NOTA"), QStringLiteral("CAST(S.PKEMP + %1 AS VARCHAR(20))").arg(B)},
           {QStringLiteral("DTLAN"), data(QStringLiteral("DTLAN"))}},
          QStringLiteral("S.PKEMP <= 6"), QStringLiteral("S.PKEMP, S.NUMSUB, S.NOTA"));
    // The cheque number is the new order number as text, so it differs between copies.
    copia(c, QStringLiteral("ORDPAG"),
          {{QStringLiteral("ORDPG"), mais(QStringLiteral("ORDPG"))},
           {QStringLiteral("EMPRESA"), empresa},
           {QStringLiteral("FICHA"), ficha(QStringLiteral("FICHA"))},
           {QStringLiteral("DTPAG"), data(QStringLiteral("DTPAG"))},
           {QStringLiteral("DTCONCILIA"), data(QStringLiteral("DTCONCILIA"))},
           {QStringLiteral("CHEQN"), QStringLiteral("CAST(S.ORDPG + %1 AS VARCHAR(15))").arg(B)}},
          QStringLiteral("S.ORDPG <= 5"), QStringLiteral("S.ORDPG"));
    // Rateio 8001 becomes 6 before the offset, so a copy's rateios are B+1 to B+6 and stay inside
    // its block of ten; 'DESCONTO' cheques are kept as they are.
    copia(c, QStringLiteral("RATEIO_PAGAMENTO"),
          {{QStringLiteral("ID"), QStringLiteral("IIF(S.ID = 8001, 6, S.ID) + %1").arg(B)},
           {QStringLiteral("ORDPG"), mais(QStringLiteral("ORDPG"))},
           {QStringLiteral("EMPRESA"), empresa},
           {QStringLiteral("PKEMP"), mais(QStringLiteral("PKEMP"))},
           {QStringLiteral("NEMPG"), nempg},
           {QStringLiteral("DTLAN"), data(QStringLiteral("DTLAN"))},
           {QStringLiteral("DTCONCILIA"), data(QStringLiteral("DTCONCILIA"))},
           {QStringLiteral("CHEQN"),
            QStringLiteral("IIF(S.CHEQN = 'DESCONTO', S.CHEQN, CAST(S.ORDPG + %1 AS VARCHAR(15)))").arg(B)}},
          QStringLiteral("(S.ID <= 5 OR S.ID = 8001)"), QStringLiteral("S.ID"));
    // Only revenue rows linked to empenhos 1 to 6 are copied; rows with a null PKEMP are left out.
    copia(c, QStringLiteral("RECEIT"),
          {{QStringLiteral("PKEMP"), mais(QStringLiteral("PKEMP"))},
           {QStringLiteral("DTLAN"), data(QStringLiteral("DTLAN"))},
           {QStringLiteral("DTCONCILIA"), data(QStringLiteral("DTCONCILIA"))}},
          QStringLiteral("S.PKEMP IS NOT NULL AND S.PKEMP <= 6"), QStringLiteral("S.PKEMP, S.FICHA"));

    // O diário do mês exportado: os lançamentos de abril da demonstração (SEQUENCIA 501 a 516: tipos 1, 2
    // e 3, de duas entidades, com uma linha sem conta), três vezes por cópia, com chaves e linhas próprias
    // (SEQUENCIA de 10000000 em diante) e as datas trazidas para o mês.
    c.executa(
        QStringLiteral(
            "INSERT INTO CONDIA_TCE (SEQUENCIA, UG, DATAE, IE, EVENTO, CHAVE, BALCO, DISCRI, CREDI, DEBIT) "
            "SELECT 10000000 + (N.K * 3 + R.R) * 20 + S.SEQUENCIA - 500, S.UG, "
            "DATEADD(MONTH, N.MES - 4, S.DATAE), S.IE, S.EVENTO, S.CHAVE || '-' || N.K || '-' || R.R, "
            "S.BALCO, S.DISCRI, S.CREDI, S.DEBIT "
            "FROM CONDIA_TCE S CROSS JOIN BENCH_COPIA N CROSS JOIN (SELECT 0 R FROM RDB$DATABASE UNION ALL "
            "SELECT 1 FROM RDB$DATABASE UNION ALL SELECT 2 FROM RDB$DATABASE) R "
            "WHERE S.SEQUENCIA BETWEEN 501 AND 516 AND N.MES = ? ORDER BY N.K, R.R, S.SEQUENCIA"),
        {qint64{mes}});
    // Dropped only after the diary insert, which also joins BENCH_COPIA (only the chosen month)
    // with three repetitions R; each (K, R) pair owns 20 SEQUENCIA values, e.g. K 0, R 1, source
    // 501 gives 10000021.
    c.executa(QStringLiteral("DROP TABLE BENCH_COPIA"));
}

/// Um campo de /proc/self/status em MB.
double statusMb(const char* campo)
{
    // Finds the line that starts with the field name and reads its first number, which is in kB;
    // "VmHWM:  20480 kB" gives 20. It returns 0 when the file cannot be opened or the field is
    // absent.
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray nome(campo);
    for (const QByteArray& l : f.readAll().split('\n')) {
        if (l.startsWith(nome))
            return l.mid(nome.size()).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

} // namespace

Instalacao monta(const QString& raiz, const QString& scriptsDb, int noMes, int porOutroMes, int mes)
{
    Instalacao i;
    i.raiz = raiz;
    i.dados = raiz + QStringLiteral("TOLV_8/CIDADES/BENCH/");
    i.base = i.dados + QStringLiteral("ARQ2013/TOLV2013.FDB");
    i.sagres = raiz + QStringLiteral("SAGRES/");
    const QString plenko = raiz + QStringLiteral("TOLV_8/PLENKO/");
    // The paths built above end in a slash, so they can be joined with file names directly.
    QDir().mkpath(i.dados + QStringLiteral("ARQ2013"));
    QDir().mkpath(plenko);
    QDir().mkpath(raiz + QStringLiteral("prog"));
    QDir().mkpath(i.sagres);

    // Credentials come from the environment and are used for both bases.
    const auto cred = db::Credenciais::doAmbiente();
    // The year base runs all accounting scripts, then all demo scripts, each group in name order;
    // montaMunicipio needs the demo rows as its models.
    db::script::criaBanco(
        i.base, scripts(scriptsDb + QStringLiteral("/accounting")) + scripts(scriptsDb + QStringLiteral("/demo")),
        cred);
    db::script::criaBanco(plenko + QStringLiteral("TCE_PCASP.FDB"),
                          {scriptsDb + QStringLiteral("/referencia/tce_pcasp.sql")}, cred);
    // QFile::copy does not overwrite, so files already present in PLENKO are kept.
    for (const QString& f : QDir(scriptsDb + QStringLiteral("/tabelas_tce")).entryList(QDir::Files))
        QFile::copy(scriptsDb + QStringLiteral("/tabelas_tce/") + f, plenko + f);

    db::Conexao c;
    c.defineBanco(i.base);
    montaMunicipio(c, noMes, porOutroMes, mes);
    return i;
}

void definePrograma(const Instalacao& instalacao)
{
    // tolv.ini is written with CRLF line ends and Windows-1252 encoding; Caminho_Base_Dados gets
    // the city folder with its trailing slash.
    pasta::definePrograma(instalacao.raiz + QStringLiteral("prog"));
    QFile ini(instalacao.raiz + QStringLiteral("prog/tolv.ini"));
    ini.open(QIODevice::WriteOnly);
    ini.write(win1252::codifica(
        QStringLiteral("[TOLV]\r\nAno=2013\r\nCaminho_Base_Dados=%1\r\n").arg(instalacao.dados)));
}

bool zeraPicoMemoria()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    // Writing "5" to clear_refs resets VmHWM; the result is true only when the open succeeds and
    // exactly one byte is written.
    return f.open(QIODevice::WriteOnly) && f.write("5") == 1;
}

double picoMemoriaMb()
{
    return statusMb("VmHWM:");
}

double memoriaMb()
{
    return statusMb("VmRSS:");
}

std::optional<QList<double>> rodaFilho(const QString& programa, const QStringList& argumentos, QTextStream& saida,
                                       qsizetype minimo)
{
    QProcess p;
    // The child's stderr goes straight to this process's stderr; only stdout is read here.
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(programa, argumentos);
    QList<double> resumo;
    // The loop also runs after the child exits while lines remain buffered, so its last lines are
    // not lost.
    while (p.state() != QProcess::NotRunning || p.canReadLine()) {
        // A one-second wait that times out just starts the loop again.
        if (!p.canReadLine() && !p.waitForReadyRead(1000))
            continue;
        while (p.canReadLine()) {
            const QString l = QString::fromUtf8(p.readLine());
            if (l.startsWith(QStringLiteral("RESUMO "))) {
                // Skips the seven-character "RESUMO " prefix; "RESUMO 1.5 20" adds 1.5 and 20, and
                // several RESUMO lines add to the same list.
                for (const QString& x : l.mid(7).split(u' ', Qt::SkipEmptyParts))
                    resumo << x.toDouble();
            } else {
                saida << l;
            }
        }
        saida.flush();
    }
    p.waitForFinished(-1);
    // Returns nothing on a crash, a nonzero exit code or fewer than minimo numbers.
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0 || resumo.size() < minimo)
        return std::nullopt;
    return resumo;
}

} // namespace municipio_grande
