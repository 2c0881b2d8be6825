#include "core/Caminhos.h"

#include "core/Funcoes.h"
#include "platform/app/PastaPrograma.h"
#include "platform/db/Conexao.h"
#include "platform/files/CaminhoLocal.h"

#include <QDir>
#include <QFileInfo>

#include <stdexcept>

namespace {

const QString kSecao = QStringLiteral("TOLV");

QString raiz(const QString& x)
{
    const qsizetype i = x.indexOf(QStringLiteral("TOLV_8"), 0, Qt::CaseInsensitive);
    return i < 0 ? x : x.left(i) + QStringLiteral("TOLV_8");
}

QString comFinal(const QString& texto, const QString& fim)
{
    return texto.endsWith(fim) ? texto : texto + fim;
}

int inteiro(const QString& texto)
{
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    if (!ok)
        throw std::runtime_error(("'" + texto + "' não é um número inteiro válido").toStdString());
    return n;
}

void criaPasta(const QString& pastaWindows)
{
    const QString local = caminho::local(pastaWindows);
    if (QFileInfo(local).isDir())
        return;
    if (!QDir().mkdir(local))
        throw std::runtime_error(("Não é possível criar o diretório: " + pastaWindows).toStdString());
}

struct Chaves
{
    QString ano, srv, srvF, srvP, cbd, cbf, ds, dsp, dsf, cbdp, sep;
};

Chaves leChaves()
{
    const ArquivoIni ini = TolvIni();
    Chaves k;
    k.ano = ini.le(kSecao, QStringLiteral("Ano"));
    k.srv = ini.le(kSecao, QStringLiteral("Servidor"));
    k.srvF = ini.le(kSecao, QStringLiteral("ServidorFOTOS"));
    k.srvP = ini.le(kSecao, QStringLiteral("ServidorPLENKO"));
    if (k.srvP.isEmpty())
        k.srvP = k.srv;
    k.cbd = ini.le(kSecao, QStringLiteral("Caminho_Base_Dados"));
    k.cbf = ini.le(kSecao, QStringLiteral("Caminho_Base_Fotos"));
    k.ds = ini.le(kSecao, QStringLiteral("Diretorio_Servidor"));
    k.dsp = ini.le(kSecao, QStringLiteral("Diretorio_Servidor_PLENKO"));
    if (k.dsp.trimmed().isEmpty())
        k.dsp = k.ds;
    k.dsf = ini.le(kSecao, QStringLiteral("Diretorio_Servidor_FOTOS"));
    if (k.dsf.trimmed().isEmpty())
        k.dsf = k.ds;
    k.cbdp = ini.le(kSecao, QStringLiteral("Caminho_Base_Dados_PLENKO"));
    if (k.cbdp.isEmpty())
        k.cbdp = raiz(k.cbd);
    k.sep = ini.le(kSecao, QStringLiteral("SO_Servidor"), QStringLiteral("WINDOWS")) == u"LINUX"
                ? QStringLiteral("/")
                : QStringLiteral("\\");
    return k;
}

// Recuo em anos dos códigos DA/BA (texto após os dois primeiros) e B2A/B3A/B4A.
int recuo(const QString& codigo)
{
    if (codigo.startsWith(u"DA") || codigo.startsWith(u"BA"))
        return codigo.size() > 2 ? inteiro(codigo.mid(2)) : 1;
    return codigo[1].digitValue();
}

bool ehBnA(const QString& codigo)
{
    const QString p = codigo.left(3);
    return p == u"B2A" || p == u"B3A" || p == u"B4A";
}

QString anoMenos(const Chaves& k, int n)
{
    return QString::number(inteiro(k.ano) - n);
}

QString fotos(const QString& cbf, const QString& sep)
{
    if (MaiusculasAZ(cbf.trimmed()).endsWith(u".FDB"))
        return cbf;
    return cbf + QStringLiteral("FOTOS") + sep + QStringLiteral("TOLVFOTOS.FDB");
}

QString modoServidor(const QString& c, const Chaves& k)
{
    const QString& sep = k.sep;
    const QString arqAno = QStringLiteral("ARQ") + k.ano;
    auto criaERetorna = [](const QString& criar, const QString& retorno) {
        criaPasta(criar);
        return retorno;
    };
    if (c == u"D")
        return k.ds + arqAno + u'\\';
    if (c == u"DF")
        return k.dsf + QStringLiteral("FOTOS\\");
    if (c == u"B")
        return k.srv + u':' + k.cbd + arqAno + sep;
    if (c == u"BF")
        return k.srvF + u':' + fotos(k.cbf, sep);
    if (c.startsWith(u"DA"))
        return k.ds + QStringLiteral("ARQ") + anoMenos(k, recuo(c)) + u'\\';
    if (c.startsWith(u"BA") || ehBnA(c))
        return k.srv + u':' + k.cbd + QStringLiteral("ARQ") + anoMenos(k, recuo(c)) + sep;
    if (c == u"TD")
        return comFinal(raiz(k.dsp), QStringLiteral("\\")) + QStringLiteral("PLENKO\\");
    if (c == u"TB")
        return k.srvP + u':' + comFinal(k.cbdp, sep) + QStringLiteral("PLENKO") + sep;
    if (c == u"BK")
        return k.cbd + arqAno + sep;
    if (c == u"BKF")
        return fotos(k.cbf, sep);
    if (c == u"BKA")
        return k.cbd + QStringLiteral("ARQ") + anoMenos(k, 1) + sep;
    if (c == u"BKT")
        return k.cbd + arqAno + sep + QStringLiteral("TEMP") + sep;
    const QString local = k.ds + arqAno;
    if (c == u"BKAD")
        return criaERetorna(local + QStringLiteral("\\BCK\\"), local + QStringLiteral("\\BCK\\"));
    if (c == u"BKAB")
        return criaERetorna(local + QStringLiteral("\\BCK\\"), k.cbd + arqAno + sep + QStringLiteral("BCK") + sep);
    if (c == u"AP")
        return k.ds;
    if (c == u"TPD")
        return criaERetorna(local + QStringLiteral("\\TEMP\\"), local + QStringLiteral("\\TEMP\\"));
    if (c == u"TPB")
        return criaERetorna(local + QStringLiteral("\\TEMP\\"), k.cbd + arqAno + sep + QStringLiteral("TEMP") + sep);
    if (c == u"DE")
        return criaERetorna(local + QStringLiteral("\\EXPORTA\\"), local + QStringLiteral("\\EXPORTA\\"));
    if (c == u"DI")
        return criaERetorna(local + QStringLiteral("\\IMPORTA\\"), local + QStringLiteral("\\IMPORTA\\"));
    if (c == u"RTM")
        return criaERetorna(k.ds + QStringLiteral("RTM\\"), k.ds + QStringLiteral("RTM\\"));
    if (c == u"EXE")
        return comFinal(raiz(k.ds), QStringLiteral("\\"));
    return {};
}

QString modoLocal(const QString& c, const Chaves& k)
{
    const QString ano = k.cbd + QStringLiteral("ARQ") + k.ano;
    auto cria = [](const QString& pasta) {
        criaPasta(pasta);
        return pasta;
    };
    if (c == u"B" || c == u"D" || c == u"BK")
        return ano + u'\\';
    if (c.startsWith(u"BA") || c.startsWith(u"DA") || ehBnA(c))
        return k.cbd + QStringLiteral("ARQ") + anoMenos(k, recuo(c)) + u'\\';
    if (c == u"AP")
        return k.cbd;
    if (c == u"BKAD" || c == u"BKAB")
        return cria(ano + QStringLiteral("\\BCK\\"));
    if (c == u"TPB" || c == u"TPD")
        return cria(ano + QStringLiteral("\\TEMP\\"));
    if (c == u"DE")
        return cria(ano + QStringLiteral("\\EXPORTA\\"));
    if (c == u"DI")
        return cria(ano + QStringLiteral("\\IMPORTA\\"));
    if (c == u"RTM")
        return cria(k.cbd + QStringLiteral("RTM\\"));
    if (c == u"EXE")
        return comFinal(raiz(k.cbd), QStringLiteral("\\"));
    return comFinal(raiz(k.cbd), QStringLiteral("\\")) + QStringLiteral("PLENKO\\");
}

} // namespace

ArquivoIni TolvIni()
{
    return ArquivoIni(caminho::local(pasta::programa() + QStringLiteral("Tolv.ini")));
}

ArquivoIni TcepbParam()
{
    return ArquivoIni(caminho::local(RetornaCaminho(QStringLiteral("D")) + QStringLiteral("TCEPBPARAM.INI")));
}

QString RetornaCaminho(const QString& Codigo)
{
    const Chaves k = leChaves();
    const QString c = MaiusculasAZ(Codigo);
    return k.srv.isEmpty() ? modoLocal(c, k) : modoServidor(c, k);
}

bool TestaConexao(const QString& Arquivo, const QString& Codigo)
{
    try {
        QString codigo = Codigo;
        const qsizetype d = codigo.indexOf(u'D');
        if (d >= 0)
            codigo[d] = u'B';
        db::Conexao c;
        c.defineBanco(RetornaCaminho(codigo) + Arquivo);
        c.conecta();
        c.desconecta();
        return true;
    } catch (...) {
        return false;
    }
}
