#include "platform/ini/ArquivoIni.h"

#include "platform/files/ErroSistema.h"
#include "platform/files/GravacaoSegura.h"
#include "platform/files/TravaArquivo.h"
#include "platform/text/Win1252.h"

#include <QFile>

#include <algorithm>
#include <stdexcept>

namespace {

QString nomeSecao(const QString& linha)
{
    const QString t = linha.trimmed();
    if (!t.startsWith(u'['))
        return {};
    const qsizetype fim = t.indexOf(u']');
    return fim < 0 ? QString() : t.mid(1, fim - 1).trimmed();
}

bool ehSecao(const QString& linha)
{
    const QString t = linha.trimmed();
    return t.startsWith(u'[') && t.contains(u']');
}

bool ehComentarioOuVazia(const QString& linha)
{
    const QString t = linha.trimmed();
    return t.isEmpty() || t.startsWith(u';');
}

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

void ArquivoIni::carrega()
{
    m_linhas.clear();
    m_lido = false;
    QFile f(m_caminho);
    if (!f.open(QIODevice::ReadOnly))
        return;
    QByteArray bytes = f.readAll();
    m_lido = true;
    m_crlf = bytes.isEmpty() || bytes.contains("\r\n");
    // A marca de ordem de bytes não faz parte da primeira linha (senão a primeira seção não seria achada).
    QString texto;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        bytes.remove(0, 3);
        m_codificacao = Codificacao::Utf8ComMarca;
        texto = QString::fromUtf8(bytes);
    } else {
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
    QStringList linhas = texto.split(u'\n');
    if (!linhas.isEmpty() && linhas.back().isEmpty())
        linhas.removeLast();
    for (QString& l : linhas) {
        if (l.endsWith(u'\r'))
            l.chop(1);
        m_linhas.push_back(l);
    }
}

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
    const auto falha = [this](int codigo) {
        throw std::runtime_error(
            ("Não foi possível gravar o arquivo " + m_caminho + ": " + errosistema::causa(codigo))
                .toStdString());
    };
    // Da releitura ao rename sob a trava, em "<ini>.lock": dois programas (ou duas janelas) que gravam ao
    // mesmo tempo fazem um depois do outro, e nenhum devolve ao arquivo o que leu antes da gravação do outro.
    const TravaExclusiva trava(m_caminho + QStringLiteral(".lock"));
    if (trava.erro() != 0)
        falha(trava.erro());
    carrega();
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

    if (m_codificacao == Codificacao::Windows1252 &&
        !std::all_of(nova.cbegin(), nova.cend(), [](QChar c) { return win1252::representavel(c); }))
        m_codificacao = Codificacao::Utf8ComMarca;
    const bool utf8 = m_codificacao != Codificacao::Windows1252;
    const QByteArray fimLinha = m_crlf ? "\r\n" : "\n";
    QByteArray bytes = m_codificacao == Codificacao::Utf8ComMarca ? QByteArray("\xEF\xBB\xBF") : QByteArray();
    for (const QString& l : m_linhas)
        bytes += (utf8 ? l.toUtf8() : win1252::codifica(l)) + fimLinha;
    GravacaoSegura gravacao;
    if (!gravacao.grava(m_caminho, bytes))
        falha(gravacao.erro());
    m_lido = true;
}
