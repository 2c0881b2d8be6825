/*
 * Works out folder and database locations from a short code, using the [TOLV] keys of tolv.ini,
 * which are read again on every call. When the Servidor key is empty it uses local mode, where
 * everything sits under Caminho_Base_Dados. Otherwise it uses server mode, where "D" codes give
 * folders seen from the workstation and "B" codes give "host:path" database locations. Some codes
 * also create their folder. DiagnosticaConexao resolves a code, tries a real connection and, when
 * that fails, asks causaProvavel to find the cause from the ini keys, the file system and the
 * Firebird error, in that order. TestaConexao keeps only the yes/no answer.
 */
#include "core/Caminhos.h"

#include "core/Funcoes.h"
#include "platform/app/PastaPrograma.h"
#include "platform/db/Conexao.h"
#include "platform/db/ErroBanco.h"
#include "platform/files/CaminhoLocal.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace {

// Every key read in this file lives in the [TOLV] section.
const QString kSecao = QStringLiteral("TOLV");

// Cuts the text right after the first "TOLV_8", which is found in any letter case but written back
// in upper case. Text without it comes back unchanged. Example: "c:\sis\tolv_8\dados\" gives
// "c:\sis\TOLV_8".
QString raiz(const QString& x)
{
    const qsizetype i = x.indexOf(QStringLiteral("TOLV_8"), 0, Qt::CaseInsensitive);
    return i < 0 ? x : x.left(i) + QStringLiteral("TOLV_8");
}

QString comFinal(const QString& texto, const QString& fim)
{
    return texto.endsWith(fim) ? texto : texto + fim;
}

// Trims first, then throws std::runtime_error quoting the text. This is how a non-numeric Ano or
// code suffix comes out of RetornaCaminho.
int inteiro(const QString& texto)
{
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    if (!ok)
        throw std::runtime_error(("'" + texto + "' não é um número inteiro válido").toStdString());
    return n;
}

// An existing folder is accepted. QDir::mkdir creates only the last level, so a missing parent
// makes this throw with the folder in message form.
void criaPasta(const QString& pastaWindows)
{
    const QString local = caminho::local(pastaWindows);
    if (QFileInfo(local).isDir())
        return;
    if (!QDir().mkdir(local))
        throw std::runtime_error(("Não é possível criar o diretório: " + caminho::paraMensagem(pastaWindows)).toStdString());
}

struct Chaves
{
    QString ano, srv, srvF, srvP, cbd, cbf, ds, dsp, dsf, cbdp, sep;
};

// Blank keys fall back to related keys, so a tolv.ini with only Servidor, Caminho_Base_Dados and
// Diretorio_Servidor still resolves every code.
Chaves leChaves()
{
    const ArquivoIni ini = TolvIni();
    Chaves k;
    k.ano = ini.le(kSecao, QStringLiteral("Ano"));
    k.srv = ini.le(kSecao, QStringLiteral("Servidor"));
    k.srvF = ini.le(kSecao, QStringLiteral("ServidorFOTOS"));
    k.srvP = ini.le(kSecao, QStringLiteral("ServidorPLENKO"));
    // Only a truly empty ServidorPLENKO falls back to Servidor. The directory keys below also fall
    // back when they hold only blanks.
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
    // Example: Caminho_Base_Dados "D:\TOLV_8\DADOS\" with no PLENKO key gives "D:\TOLV_8".
    if (k.cbdp.isEmpty())
        k.cbdp = raiz(k.cbd);
    // The server separator is "/" only when SO_Servidor is exactly "LINUX". Workstation folders
    // ("D" codes) always keep the backslash.
    k.sep = ini.le(kSecao, QStringLiteral("SO_Servidor"), QStringLiteral("WINDOWS")) == u"LINUX"
                ? QStringLiteral("/")
                : QStringLiteral("\\");
    return k;
}

// Recuo em anos dos códigos DA/BA (texto após os dois primeiros) e B2A/B3A/B4A.
int recuo(const QString& codigo)
{
    // Examples: "DA" and "BA" give 1, "BA3" gives 3, "B2A" gives 2 (the digit at index 1). A
    // non-numeric tail such as "DAX" throws from inteiro.
    if (codigo.startsWith(u"DA") || codigo.startsWith(u"BA"))
        return codigo.size() > 2 ? inteiro(codigo.mid(2)) : 1;
    return codigo[1].digitValue();
}

bool ehBnA(const QString& codigo)
{
    const QString p = codigo.left(3);
    return p == u"B2A" || p == u"B3A" || p == u"B4A";
}

// Example: Ano "2024" with n = 2 gives "2022". A non-numeric Ano throws.
QString anoMenos(const Chaves& k, int n)
{
    return QString::number(inteiro(k.ano) - n);
}

// A Caminho_Base_Fotos ending in ".FDB" (letters a-z compared in upper case) is already the file.
// Otherwise the FOTOS folder and TOLVFOTOS.FDB are added after it.
QString fotos(const QString& cbf, const QString& sep)
{
    if (MaiusculasAZ(cbf.trimmed()).endsWith(u".FDB"))
        return cbf;
    return cbf + QStringLiteral("FOTOS") + sep + QStringLiteral("TOLVFOTOS.FDB");
}

// Example with Ano 2024, Servidor "srv", Caminho_Base_Dados "/dados/", sep "/" and
// Diretorio_Servidor "X:\T\": "B" gives "srv:/dados/ARQ2024/" and "D" gives "X:\T\ARQ2024\".
QString modoServidor(const QString& c, const Chaves& k)
{
    const QString& sep = k.sep;
    const QString arqAno = QStringLiteral("ARQ") + k.ano;
    // Creates the first path and returns the second. For BKAB and TPB the folder is created
    // through the workstation directory but returned in the server's own form.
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
    // The exact "D" and "DF" tests come first, so only codes like "DA" or "DA2" reach this prefix
    // test.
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
    // Folders that must exist before use (BCK, TEMP, EXPORTA, IMPORTA) are created under
    // Diretorio_Servidor plus ARQ<Ano>.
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
    // A code not listed above gives an empty text in server mode.
    return {};
}

// In local mode, "D" and "B" codes point to the same folder under Caminho_Base_Dados, always with
// a backslash.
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
    // Any other code, including TD, TB, DF, BF, BKF, BKA and BKT, gets the PLENKO folder under the
    // TOLV_8 root.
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

// The code is upper-cased for a-z only. Exceptions from inteiro and criaPasta pass through to the
// caller.
QString RetornaCaminho(const QString& Codigo)
{
    const Chaves k = leChaves();
    const QString c = MaiusculasAZ(Codigo);
    return k.srv.isEmpty() ? modoLocal(c, k) : modoServidor(c, k);
}

// Any exception counts as a database that does not open.
bool TestaConexao(const QString& Arquivo, const QString& Codigo)
{
    try {
        return DiagnosticaConexao(Arquivo, Codigo).abre;
    } catch (...) {
        return false;
    }
}

namespace {

// Códigos do Firebird que dizem a causa de uma base que não abre.
constexpr long kFormatoInvalido = 335544323;  // o arquivo não é uma base
constexpr long kBaseCorrompida = 335544335;   // base danificada
constexpr long kVersaoDeDisco = 335544379;    // estrutura de outra versão do Firebird
constexpr long kLoginRecusado = 335544472;    // usuário ou senha
constexpr long kAbertaEmOutroModo = 335545107; // aberta por um motor incompatível (outro processo)
constexpr int kSemPermissao = 13;             // EACCES
constexpr int kNaoExiste = 2;                 // ENOENT

// An empty text is false, so an empty Ano is not reported as digits.
bool soAlgarismos(const QString& texto)
{
    return !texto.isEmpty() && std::all_of(texto.begin(), texto.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

QString entreAspas(const QString& texto)
{
    return u'"' + texto + u'"';
}

// Tests run from configuration, to file system, to Firebird error, and the first match wins. In
// local mode, a missing folder or file is reported even when Firebird also gave an error.
QString causaProvavel(const QString& local, const QString& codigo, const std::optional<db::ErroBanco>& erro)
{
    const ArquivoIni ini = TolvIni();
    if (!ini.lido())
        return QStringLiteral("não há tolv.ini na pasta do programa (") + caminho::paraMensagem(pasta::programa()) +
               u')';
    // In server mode the path lives on the server, so the checks on local files below are skipped.
    const bool servidor = !ini.le(kSecao, QStringLiteral("Servidor")).isEmpty();
    // A base do ano ("B") fica na pasta ARQ<Ano>, logo depois do Caminho_Base_Dados.
    if (codigo == u"B") {
        const QString ano = ini.le(kSecao, QStringLiteral("Ano")).trimmed();
        if (ano.isEmpty())
            return QStringLiteral("a chave Ano do tolv.ini está vazia");
        if (!soAlgarismos(ano) || ano.size() != 4)
            return QStringLiteral("a chave Ano do tolv.ini (") + entreAspas(ano) +
                   QStringLiteral(") não é um ano de quatro algarismos");
        const QString cbd = ini.le(kSecao, QStringLiteral("Caminho_Base_Dados"));
        if (!servidor && cbd.trimmed().isEmpty())
            return QStringLiteral("a chave Caminho_Base_Dados do tolv.ini está vazia");
        // Example: "C:\Dados" without the final slash would make the base path "C:\DadosARQ2024\".
        if (!cbd.isEmpty() && !cbd.endsWith(u'\\') && !cbd.endsWith(u'/'))
            return QStringLiteral("a chave Caminho_Base_Dados do tolv.ini (") + entreAspas(cbd) +
                   QStringLiteral(") não termina com a barra separadora de pastas");
    }
    if (!servidor) {
        // The folder is checked first, then a folder that has the database's name, then the file
        // itself.
        const QFileInfo arquivo(caminho::local(local));
        if (!arquivo.absoluteDir().exists())
            return QStringLiteral("a pasta ") + QDir::toNativeSeparators(arquivo.absolutePath()) +
                   QStringLiteral(" não existe");
        if (arquivo.isDir())
            return QStringLiteral("há uma pasta com o nome da base de dados");
        if (!arquivo.exists())
            return QStringLiteral("o arquivo não existe nessa pasta");
    }
    if (!erro)
        return QStringLiteral("a base de dados não pôde ser aberta");
    if (erro->temCodigo(kAbertaEmOutroModo))
        return QStringLiteral("a base de dados está aberta por outro programa que não a compartilha");
    // The text match runs before the code checks, so a cut file is reported as incomplete even if
    // it also carries the invalid-format code.
    if (erro->mensagem().contains(QStringLiteral("File size is less than expected")))
        return QStringLiteral("o arquivo está incompleto (cortado) ou não é uma base de dados do Firebird");
    if (erro->temCodigo(kFormatoInvalido))
        return QStringLiteral("o arquivo não é uma base de dados do Firebird, ou está danificado");
    if (erro->temCodigo(kBaseCorrompida))
        return QStringLiteral("a base de dados está danificada");
    if (erro->temCodigo(kVersaoDeDisco))
        return QStringLiteral("a base de dados é de uma versão do Firebird que este programa não abre");
    if (erro->temCodigo(kLoginRecusado))
        return QStringLiteral("o usuário ou a senha foram recusados pela base de dados");
    if (erro->erroSistema() == kSemPermissao)
        return QStringLiteral("o programa não tem permissão para abrir o arquivo");
    if (erro->erroSistema() == kNaoExiste)
        return QStringLiteral("o arquivo não existe");
    return QStringLiteral("a base de dados não pôde ser aberta");
}

} // namespace

// Example: "X:\T\ARQ2024\BASE.FDB: o arquivo não existe nessa pasta." followed by the Firebird
// text when there is one.
QString DiagnosticoBase::linha() const
{
    QString texto = local + QStringLiteral(": ") + (abre ? QStringLiteral("a base de dados abre") : causa) + u'.';
    if (!mensagemFirebird.isEmpty())
        texto += QStringLiteral(" Mensagem do Firebird: ") + mensagemFirebird;
    return texto;
}

// It resolves the location, opens and closes a throwaway connection, and fills causa only when
// that fails.
DiagnosticoBase DiagnosticaConexao(const QString& Arquivo, const QString& Codigo)
{
    DiagnosticoBase d;
    QString codigo = Codigo;
    // Only the first upper-case "D" changes, so the database is always tried in its server form:
    // "DA2" becomes "BA2", "TD" becomes "TB", "BKAD" becomes "BKAB".
    const qsizetype posicaoD = codigo.indexOf(u'D');
    if (posicaoD >= 0)
        codigo[posicaoD] = u'B';
    QString local;
    try {
        local = RetornaCaminho(codigo) + Arquivo;
    } catch (const std::exception& e) {
        d.causa = QString::fromStdString(e.what());
        return d;
    }
    // "host:caminho" é do servidor e fica como está.
    const bool remoto = local.indexOf(u':') > 1 && !local.startsWith(u'/');
    d.local = remoto ? local : caminho::paraMensagem(local);
    std::optional<db::ErroBanco> erro;
    try {
        // The connection exists only for this test and is closed at once.
        db::Conexao c;
        c.defineBanco(local);
        c.conecta();
        c.desconecta();
        d.abre = true;
        return d;
    } catch (const db::ErroBanco& e) {
        erro = e;
        d.mensagemFirebird = e.mensagem().simplified();
    } catch (const std::exception& e) {
        d.mensagemFirebird = QString::fromStdString(e.what()).simplified();
    }
    // The code is upper-cased here, so a lower-case "b" also gets the Ano and Caminho_Base_Dados
    // checks.
    d.causa = causaProvavel(local, MaiusculasAZ(codigo), erro);
    return d;
}
