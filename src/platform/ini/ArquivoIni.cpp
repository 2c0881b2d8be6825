/*
 * Loads an ini file into memory as one string per line and answers reads by scanning those lines;
 * writes re-encode every line and replace the file. carrega() picks the encoding (UTF-8 with mark,
 * UTF-8 when the bytes are valid UTF-8 with some non-ASCII byte, otherwise Windows-1252) and the
 * line ending. localiza() finds a section and key, and poe() uses it to edit the lines. grava()
 * runs in a fixed order under the lock: resolve the link, remove leftovers, reload, apply every
 * value, encode, and write through GravacaoSegura. m_linhas, m_codificacao and m_crlf are shared
 * by all of these, so every write works on the reloaded state.
 */
#include "platform/ini/ArquivoIni.h"

#include "platform/files/CaminhoLocal.h"
#include "platform/files/ErroSistema.h"
#include "platform/files/GravacaoSegura.h"
#include "platform/files/TravaArquivo.h"
#include "platform/text/Win1252.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

#include <sys/stat.h>

namespace {

// Returns the trimmed text between '[' and the first ']', or empty when the line is not a section;
// "[ Geral ] ; x" gives "Geral".
QString nomeSecao(const QString& linha)
{
    const QString t = linha.trimmed();
    if (!t.startsWith(u'['))
        return {};
    const qsizetype fim = t.indexOf(u']');
    return fim < 0 ? QString() : t.mid(1, fim - 1).trimmed();
}

// "[abc" without any ']' is not a section, so it is read as a key line named "[abc".
bool ehSecao(const QString& linha)
{
    const QString t = linha.trimmed();
    return t.startsWith(u'[') && t.contains(u']');
}

// Only ';' starts a comment; a line starting with '#' counts as a key.
bool ehComentarioOuVazia(const QString& linha)
{
    const QString t = linha.trimmed();
    return t.isEmpty() || t.startsWith(u';');
}

// Removes one matching outer pair only: "\"a b\"" gives "a b", while "\"x'" and a lone quote stay
// as they are.
QString valorLimpo(QString v)
{
    v = v.trimmed();
    if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front())
        v = v.mid(1, v.size() - 2);
    return v;
}

} // namespace

ArquivoIni::ArquivoIni(QString caminho) : m_caminho(std::move(caminho))
{
    carrega();
}

// The lines and m_lido are cleared first, so a failed open leaves an empty file in memory. errno
// is zeroed so an open failure that sets no errno is reported as EIO.
int ArquivoIni::carrega()
{
    m_linhas.clear();
    m_lido = false;
    QFile f(m_caminho);
    errno = 0;
    if (!f.open(QIODevice::ReadOnly))
        return errno != 0 ? errno : EIO;
    QByteArray bytes = f.readAll();
    m_lido = true;
    // An empty file, or one with any CRLF, is written back with CRLF. When the open fails, this
    // line is never reached and the previous setting stays (true at first).
    m_crlf = bytes.isEmpty() || bytes.contains("\r\n");
    // A marca de ordem de bytes não faz parte da primeira linha (senão a primeira seção não seria achada).
    QString texto;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        bytes.remove(0, 3);
        m_codificacao = Codificacao::Utf8ComMarca;
        texto = QString::fromUtf8(bytes);
    } else {
        // An all-ASCII file is classed as Windows-1252 even though it is valid UTF-8. It moves to
        // UTF-8 only through poe().
        const bool soAscii =
            std::all_of(bytes.cbegin(), bytes.cend(), [](char b) { return (b & 0x80) == 0; });
        if (!soAscii && win1252::utf8Valido(bytes)) {
            m_codificacao = Codificacao::Utf8;
            texto = QString::fromUtf8(bytes);
        } else {
            m_codificacao = Codificacao::Windows1252;
            texto = win1252::decodifica(bytes);
        }
    }
    // The empty piece after a final newline is dropped, so "a\nb\n" gives two lines. Stripping
    // '\r' from each line also accepts files that mix line endings.
    QStringList linhas = texto.split(u'\n');
    if (!linhas.isEmpty() && linhas.back().isEmpty())
        linhas.removeLast();
    for (QString& l : linhas) {
        if (l.endsWith(u'\r'))
            l.chop(1);
        m_linhas.push_back(l);
    }
    return 0;
}

// Only the first section with a matching name is searched, and the scan stops at the next header.
// fimSecao moves past each key line, so trailing blanks and comments stay after a new key: in
// ["[A]", "x=1", "", "[B]"] it ends at 2. When a key appears twice, the first one wins.
qsizetype ArquivoIni::localiza(const QString& secao, const QString& chave, qsizetype* fimSecao) const
{
    bool dentro = false;
    qsizetype achada = -1;
    if (fimSecao)
        *fimSecao = -1;
    for (qsizetype i = 0; i < static_cast<qsizetype>(m_linhas.size()); ++i) {
        const QString& linha = m_linhas[static_cast<std::size_t>(i)];
        if (ehSecao(linha)) {
            if (dentro)
                break;
            dentro = nomeSecao(linha).compare(secao, Qt::CaseInsensitive) == 0;
            if (dentro && fimSecao)
                *fimSecao = i + 1;
            continue;
        }
        if (!dentro || ehComentarioOuVazia(linha))
            continue;
        if (fimSecao)
            *fimSecao = i + 1;
        const qsizetype igual = linha.indexOf(u'=');
        const QString nome = (igual < 0 ? linha : linha.left(igual)).trimmed();
        if (achada < 0 && nome.compare(chave, Qt::CaseInsensitive) == 0)
            achada = i;
    }
    return achada;
}

// A key line with no '=' returns an empty string, not padrao.
QString ArquivoIni::le(const QString& secao, const QString& chave, const QString& padrao) const
{
    const qsizetype i = localiza(secao, chave, nullptr);
    if (i < 0)
        return padrao;
    const QString& linha = m_linhas[static_cast<std::size_t>(i)];
    const qsizetype igual = linha.indexOf(u'=');
    return igual < 0 ? QString() : valorLimpo(linha.mid(igual + 1));
}

bool ArquivoIni::temChave(const QString& secao, const QString& chave) const
{
    return localiza(secao, chave, nullptr) >= 0;
}

// Same scan as localiza(), returning the key names in file order, duplicates included.
QStringList ArquivoIni::chaves(const QString& secao) const
{
    QStringList saida;
    bool dentro = false;
    for (const QString& linha : m_linhas) {
        if (ehSecao(linha)) {
            if (dentro)
                break;
            dentro = nomeSecao(linha).compare(secao, Qt::CaseInsensitive) == 0;
            continue;
        }
        if (dentro && !ehComentarioOuVazia(linha)) {
            const qsizetype igual = linha.indexOf(u'=');
            saida << (igual < 0 ? linha : linha.left(igual)).trimmed();
        }
    }
    return saida;
}

void ArquivoIni::grava(const QString& secao, const QString& chave, const QString& valor)
{
    grava(secao, {{chave, valor}});
}

// Rereading under the lock is what keeps another writer's keys: anything loaded before the lock is
// thrown away by carrega(). Without a stat of the target, the lock file gets 0644.
void ArquivoIni::grava(const QString& secao, const std::vector<std::pair<QString, QString>>& valores)
{
    // Um ini que é link simbólico continua link: grava-se (e trava-se) o arquivo para onde ele aponta.
    const QString alvo = caminho::alvoFinal(m_caminho);
    const auto falha = [&alvo](int codigo) {
        throw std::runtime_error(
            ("Não foi possível gravar o arquivo " + alvo + ": " + errosistema::causa(codigo)).toStdString());
    };
    // Da releitura ao rename sob a trava, em "<ini>.lock": dois programas (ou duas janelas) que gravam ao
    // mesmo tempo fazem um depois do outro, e nenhum devolve ao arquivo o que leu antes da gravação do outro.
    const QString arquivoDeTrava = alvo + QStringLiteral(".lock");
    struct stat info = {};
    const unsigned permissoes =
        ::stat(QFile::encodeName(alvo).constData(), &info) == 0 ? info.st_mode & 0666 : 0644;
    // The lock is released only when this object is destroyed at the end of the function, after
    // the rename done by GravacaoSegura::grava().
    const TravaExclusiva trava(arquivoDeTrava, permissoes);
    if (trava.erro() == ETIMEDOUT)
        throw std::runtime_error(
            QStringLiteral("Outro programa está gravando o arquivo de configurações %1 agora.\rNada foi gravado: "
                           "tente gravar de novo daqui a alguns instantes.")
                .arg(alvo)
                .toStdString());
    // Sem a pasta, o que não se grava é o próprio arquivo.
    if (trava.erro() == ENOENT || trava.erro() == ENOTDIR)
        falha(trava.erro());
    // Any other error on the lock, other than a timeout or a missing folder, reports the lock file
    // rather than the ini.
    if (trava.erro() != 0)
        throw std::runtime_error(("Não foi possível travar o arquivo " + arquivoDeTrava + ": " +
                                  errosistema::causa(trava.erro()))
                                     .toStdString());
    // O temporário de uma gravação que não terminou (o programa fechado à força com a trava) sai agora.
    GravacaoSegura::removeSobras(alvo);
    // Um arquivo que existe e não se deixa ler não é regravado só com a chave nova.
    if (const int codigo = carrega(); codigo != 0 && codigo != ENOENT)
        falha(codigo);
    // All values are applied in memory before the single write, so they reach the file together or
    // not at all.
    for (const auto& [chave, valor] : valores)
        poe(secao, chave, valor);

    // This is read after the loop because poe() may have switched a Windows-1252 file to UTF-8
    // with mark.
    const bool utf8 = m_codificacao != Codificacao::Windows1252;
    const QByteArray fimLinha = m_crlf ? "\r\n" : "\n";
    QByteArray bytes = m_codificacao == Codificacao::Utf8ComMarca ? QByteArray("\xEF\xBB\xBF") : QByteArray();
    // Every line, the last one included, ends with the line ending, so the file always ends with a
    // newline.
    for (const QString& l : m_linhas)
        bytes += (utf8 ? l.toUtf8() : win1252::codifica(l)) + fimLinha;
    GravacaoSegura gravacao;
    if (!gravacao.grava(alvo, bytes))
        falha(gravacao.erro());
    m_lido = true;
}

// Replaces an existing key in place, writing the name as given. When the key is missing, it is
// inserted after the section's last key. When the section is missing, a blank line is added if
// needed, then the header and the key.
void ArquivoIni::poe(const QString& secao, const QString& chave, const QString& valor)
{
    // Uma quebra de linha dentro do valor viraria uma linha (e uma chave) à parte.
    QString limpo = valor;
    limpo.replace(u'\r', u' ').replace(u'\n', u' ');
    const QString nova = chave + u'=' + limpo;
    qsizetype fimSecao = -1;
    const qsizetype i = localiza(secao, chave, &fimSecao);
    if (i >= 0) {
        m_linhas[static_cast<std::size_t>(i)] = nova;
    } else if (fimSecao >= 0) {
        m_linhas.insert(m_linhas.begin() + fimSecao, nova);
    } else {
        if (!m_linhas.empty() && !m_linhas.back().trimmed().isEmpty())
            m_linhas.emplace_back();
        m_linhas.push_back(u'[' + secao + u']');
        m_linhas.push_back(nova);
    }
    // Only the new line needs checking, because every line decoded from Windows-1252 can be
    // encoded back to it. One unrepresentable character switches the whole file to UTF-8 with
    // mark.
    if (m_codificacao == Codificacao::Windows1252 &&
        !std::all_of(nova.cbegin(), nova.cend(), [](QChar c) { return win1252::representavel(c); }))
        m_codificacao = Codificacao::Utf8ComMarca;
}
