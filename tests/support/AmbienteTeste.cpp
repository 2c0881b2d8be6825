/*
 * Implements the test support: GravadorMensagens replaces the program's message-box and exit hooks
 * with recorders for its lifetime, and AmbienteTeste registers a temporary program folder and
 * fills a temporary tree with tolv.ini and copies of model databases. instalaCompleto writes the
 * ini and copies the year and reference bases; the TCE tables are copied only on request. The
 * destructors put back the previous hooks and reset the program folder.
 */
#include "AmbienteTeste.h"

#include "platform/app/PastaPrograma.h"
#include "platform/text/Win1252.h"

#include <QDir>
#include <QFile>

#include <stdexcept>

GravadorMensagens::GravadorMensagens()
{
    // Every box is answered with `resposta`, so a test sets that member before the code asks; the
    // previous function is kept for the destructor to reinstall.
    m_anterior = mensagem::instala([this](const QString& t, const QString& x, mensagem::Icone i, int) {
        caixas.push_back({t, x, i});
        return resposta;
    });
    // Throwing instead of ending the program lets a test catch ProgramaEncerrado and check its
    // code.
    m_encerramentoAnterior = mensagem::instalaEncerramento([](int codigo) { throw ProgramaEncerrado{codigo}; });
}

GravadorMensagens::~GravadorMensagens()
{
    mensagem::instala(std::move(m_anterior));
    mensagem::instalaEncerramento(std::move(m_encerramentoAnterior));
}

namespace {
// Creates the destination folder and removes any old copy, because QFile::copy does not overwrite;
// it then makes the copy owner read-write, since QFile::copy keeps the source's permissions.
void copia(const QString& de, const QString& para)
{
    QDir().mkpath(QFileInfo(para).path());
    QFile::remove(para);
    if (!QFile::copy(de, para))
        throw std::runtime_error(("não copiou " + de + " para " + para).toStdString());
    QFile::setPermissions(para, QFile::ReadOwner | QFile::WriteOwner);
}
} // namespace

AmbienteTeste::AmbienteTeste(QString municipio) : m_municipio(std::move(municipio))
{
    if (!m_dir.isValid())
        throw std::runtime_error("pasta temporária");
    QDir().mkpath(pastaPrograma());
    pasta::definePrograma(pastaPrograma());
}

AmbienteTeste::~AmbienteTeste()
{
    pasta::definePrograma(QString());
}

void AmbienteTeste::escreveTolvIni(const QString& conteudo, ArquivoIni::Codificacao codificacao)
{
    QString t = conteudo;
    // tolv.ini is written with CR LF, so each "\n" becomes "\r\n"; content that already has "\r\n"
    // would end up with "\r\r\n".
    t.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    QFile f(pastaPrograma() + QStringLiteral("tolv.ini"));
    if (!f.open(QIODevice::WriteOnly))
        throw std::runtime_error("tolv.ini");
    switch (codificacao) {
    case ArquivoIni::Codificacao::Windows1252:
        f.write(win1252::codifica(t));
        break;
    case ArquivoIni::Codificacao::Utf8ComMarca:
        // Utf8ComMarca writes the UTF-8 byte order mark, then falls through to write the same
        // UTF-8 text as Utf8.
        f.write("\xEF\xBB\xBF");
        [[fallthrough]];
    case ArquivoIni::Codificacao::Utf8:
        f.write(t.toUtf8());
        break;
    }
}

void AmbienteTeste::escreveTolvIniPadrao(const QString& ano, ArquivoIni::Codificacao codificacao)
{
    escreveTolvIni(QStringLiteral("[TOLV]\nAno=%1\nCaminho_Base_Dados=%2\n").arg(ano, caminhoBaseDados()),
                   codificacao);
}

void AmbienteTeste::copiaBaseAno(bool demonstracao, const QString& ano)
{
    // The source is always TOLV2013.FDB, whatever the year; it is saved under baseAno(ano), so ano
    // "2014" goes to ARQ2014/TOLV2014.FDB.
    copia(QStringLiteral("%1/TOLV2013.FDB").arg(demonstracao ? BASES_DEMO : BASES_MODELO), baseAno(ano));
}

void AmbienteTeste::copiaBaseReferencia()
{
    copia(QStringLiteral(BASES_MODELO "/TCE_PCASP.FDB"), baseReferencia());
}

void AmbienteTeste::copiaTabelasTce()
{
    const QDir origem(QStringLiteral(FONTES_DIR "/db/tabelas_tce"));
    for (const QString& nome : origem.entryList({QStringLiteral("*.XML")}, QDir::Files))
        copia(origem.filePath(nome), pastaPlenko() + nome);
}

void AmbienteTeste::instalaCompleto(bool demonstracao)
{
    escreveTolvIniPadrao();
    copiaBaseAno(demonstracao);
    copiaBaseReferencia();
}

void abre(db::Conexao& c, const QString& arquivo)
{
    c.defineBanco(arquivo);
    c.conecta();
}
