#include "platform/db/FbInterno.h"

#include "platform/db/Transacao.h"
#include "platform/files/CaminhoLocal.h"
#include "platform/text/Win1252.h"

#include <ibase.h>

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <atomic>

namespace db {

QString raizFirebird()
{
    // O executável, também sem QCoreApplication (a ferramenta que monta as bases).
    const QString executavel = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    const QString raiz = QFileInfo(executavel).absolutePath() + QStringLiteral("/firebird");
    return QFileInfo::exists(raiz + QStringLiteral("/firebird.conf")) ? raiz : QString();
}

namespace fb {

#if defined(__x86_64__) && defined(__GNUC__)
bool g_limpaRegistradores = [] {
    __builtin_cpu_init(); // antes do main, a detecção ainda não rodou
    return __builtin_cpu_supports("avx") != 0;
}();
#else
bool g_limpaRegistradores = false;
#endif

void inicializa()
{
    // O cliente lê a sua raiz (e nela o firebird.conf) no primeiro uso: a variável vem antes. Uma
    // FIREBIRD já definida por quem chamou o programa é respeitada.
    static const bool feito = [] {
        const QString raiz = raizFirebird();
        if (!raiz.isEmpty() && !qEnvironmentVariableIsSet("FIREBIRD"))
            qputenv("FIREBIRD", QFile::encodeName(raiz));
        return true;
    }();
    (void)feito;
}

Firebird::IMaster* master()
{
    static Firebird::IMaster* m = [] {
        inicializa();
        return Firebird::fb_get_master_interface();
    }();
    return m;
}

Firebird::IUtil* util()
{
    return master()->getUtilInterface();
}

namespace {
std::atomic<int> g_esperaTrava{kEsperaTravaSegundos};

Firebird::ITransaction* iniciaTransacao(Firebird::IAttachment* att, int segundos)
{
    // O tempo vai como inteiro de quatro bytes, o byte menos significativo primeiro.
    const auto espera = static_cast<quint32>(segundos);
    const unsigned char tpb[] = {isc_tpb_version3,
                                 isc_tpb_write,
                                 isc_tpb_read_committed,
                                 isc_tpb_rec_version,
                                 isc_tpb_wait,
                                 isc_tpb_lock_timeout,
                                 4,
                                 static_cast<unsigned char>(espera & 0xFFu),
                                 static_cast<unsigned char>((espera >> 8) & 0xFFu),
                                 static_cast<unsigned char>((espera >> 16) & 0xFFu),
                                 static_cast<unsigned char>((espera >> 24) & 0xFFu)};
    Status st;
    try {
        return att->startTransaction(&st, sizeof tpb, tpb);
    } catch (const Firebird::FbException& ex) {
        lanca(ex, QStringLiteral("iniciando transação"));
    }
}
} // namespace

Firebird::ITransaction* iniciaTransacao(EstadoConexao& e)
{
    const int espera = g_esperaTrava.load();
    Firebird::ITransaction* tr = iniciaTransacao(e.att, espera);
    e.esperaTrava = espera;
    return tr;
}

Firebird::ITransaction* iniciaTransacao(Firebird::IAttachment* att)
{
    return iniciaTransacao(att, g_esperaTrava.load());
}

Firebird::IXpbBuilder* dpb(Status& st, const Credenciais& credenciais, const QString& charset)
{
    Firebird::IXpbBuilder* b = util()->getXpbBuilder(&st, Firebird::IXpbBuilder::DPB, nullptr, 0);
    // O nome do arquivo (e, com ele, os textos dos parâmetros) vai em UTF-8, como o sistema de arquivos o
    // nomeia: sem esta marca o cliente o converteria da codificação do sistema.
    b->insertTag(&st, isc_dpb_utf8_filename);
    b->insertString(&st, isc_dpb_user_name, credenciais.usuario.toUtf8().constData());
    b->insertString(&st, isc_dpb_password, credenciais.senha.toUtf8().constData());
    b->insertString(&st, isc_dpb_lc_ctype, charset.toLatin1().constData());
    return b;
}

// A data do banco conta os dias desde 17/11/1858 (o dia juliano 2400001); a hora, décimos de milésimo
// de segundo desde a meia-noite (o Qt guarda milésimos).
namespace {
constexpr qint64 kDiaJulianoDaDataZero = 2400001;
constexpr qint64 kDiaJulianoDe1970 = 2440588;
constexpr qint64 kMsPorDia = 86400000;
} // namespace

ISC_DATE dataPara(const QDate& d)
{
    return static_cast<ISC_DATE>(d.toJulianDay() - kDiaJulianoDaDataZero);
}

ISC_TIME horaPara(const QTime& t, int decimosDeMilesimo)
{
    return static_cast<ISC_TIME>(t.msecsSinceStartOfDay()) * 10 + static_cast<ISC_TIME>(decimosDeMilesimo);
}

QDate dataDe(ISC_DATE d)
{
    return QDate::fromJulianDay(d + kDiaJulianoDaDataZero);
}

Valor horaDe(ISC_TIME t)
{
    return Valor(QTime::fromMSecsSinceStartOfDay(static_cast<int>(t / 10)), static_cast<int>(t % 10));
}

Valor dataHoraDe(const ISC_TIMESTAMP& ts)
{
    const qint64 ms = (ts.timestamp_date + kDiaJulianoDaDataZero - kDiaJulianoDe1970) * kMsPorDia +
                      ts.timestamp_time / 10;
    return Valor(QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC), static_cast<int>(ts.timestamp_time % 10));
}

void lanca(const Firebird::FbException& e, const QString& contexto, bool esperaEsgotada)
{
    char buf[4096];
    util()->formatStatus(buf, sizeof buf, e.getStatus());
    char sqlstate[6] = {};
    const ISC_STATUS* vetor = e.getStatus()->getErrors();
    fb_sqlstate(sqlstate, vetor);
    const long codigo = vetor && vetor[0] == isc_arg_gds ? static_cast<long>(vetor[1]) : 0;
    std::vector<long> codigos;
    int erroSistema = 0;
    for (const ISC_STATUS* v = vetor; v && v[0] != isc_arg_end;) {
        if (v[0] == isc_arg_gds)
            codigos.push_back(static_cast<long>(v[1]));
        else if (v[0] == isc_arg_unix)
            erroSistema = static_cast<int>(v[1]);
        v += v[0] == isc_arg_cstring ? 3 : 2;
    }
    // Na mensagem, o nome de um arquivo vem em UTF-8 e um valor da base em Windows-1252.
    ErroBanco erro(win1252::decodificaUtf8OuWin1252(QByteArray(buf)), QString::fromLatin1(sqlstate), codigo,
                   contexto);
    erro.defineDetalhes(std::move(codigos), erroSistema);
    erro.defineEsperaEsgotada(esperaEsgotada);
    throw erro;
}

QByteArray paraBanco(const QString& texto)
{
    return win1252::codifica(texto);
}

QString doBanco(const QByteArray& bytes)
{
    return win1252::decodifica(bytes);
}

QByteArray localizacao(const QString& banco)
{
    // "host:caminho" (host com mais de uma letra, para não confundir com unidade "C:\").
    static const QRegularExpression servidor(QStringLiteral("^[A-Za-z0-9._\\-\\[\\]/]{2,}:"));
    if (servidor.match(banco).hasMatch() && !banco.startsWith(u'/'))
        return banco.toUtf8();
    return caminho::local(banco).toUtf8();
}

} // namespace fb

int defineEsperaTrava(int segundos)
{
    return fb::g_esperaTrava.exchange(segundos);
}

} // namespace db
