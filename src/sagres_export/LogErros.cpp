#include "sagres_export/LogErros.h"

#include "core/Caminhos.h"
#include "platform/app/Mensagem.h"
#include "platform/app/PastaPrograma.h"
#include "platform/files/CaminhoLocal.h"
#include "platform/files/GravacaoSegura.h"
#include "platform/xml/PacoteXml.h"

#include <QFile>

namespace {

constexpr int kTamanhoChave = 60;
constexpr int kTamanhoErro = 256;
constexpr int kTamanhoCorrigir = 250;
constexpr int kPercentualPadrao = 70;

std::vector<Campo> camposLog()
{
    return {
        {.nome = QStringLiteral("SEQ"), .tipo = TipoCampo::Inteiro},
        {.nome = QStringLiteral("STATUS"), .tipo = TipoCampo::Texto, .tamanho = 1, .charFixo = true},
        {.nome = QStringLiteral("TIPO"), .tipo = TipoCampo::Texto, .tamanho = kTamanhoChave, .charFixo = true},
        {.nome = QStringLiteral("ID"), .tipo = TipoCampo::Texto, .tamanho = kTamanhoChave, .charFixo = true},
        {.nome = QStringLiteral("ERRO"), .tipo = TipoCampo::Texto, .tamanho = kTamanhoErro, .charFixo = true},
        {.nome = QStringLiteral("SOLUCAO"), .tipo = TipoCampo::Memo},
    };
}

// Uma chave como fica gravada num campo de texto fixo, para comparar: cortada e sem os brancos finais.
QString chave(const QString& s)
{
    QString t = s.left(kTamanhoChave);
    while (t.endsWith(u' '))
        t.chop(1);
    return t;
}

} // namespace

LogErros::LogErros() : m_tabela(camposLog())
{
    const int solucao = m_tabela.exigeCampo(QStringLiteral("SOLUCAO"));
    m_tabela.adicionaCalculado({.nome = QStringLiteral("CORRIGIR"), .tipo = TipoCampo::Texto, .tamanho = kTamanhoCorrigir},
                               [solucao](const Dataset& d, int linha) {
                                   return Valor(d.valor(linha, solucao).texto().left(kTamanhoCorrigir));
                               });
}

void LogErros::recria()
{
    // O temporário que uma gravação interrompida (queda, kill -9) deixou ao lado do log sai também.
    GravacaoSegura::removeSobras(arquivo());
    // Um log que é link simbólico continua link: sai o arquivo para onde ele aponta.
    QFile::remove(caminho::alvoFinal(arquivo()));
    m_tabela.limpa();
    if (m_visao)
        m_visao->logAlterado();
    grava();
}

bool LogErros::ESCREVE_ERRO(int SEQ, const QString& TIPO, const QString& ID, const QString& Erro,
                            const QString& Solucao)
{
    auto chaveAchado = [](const QString& t, const QString& i) {
        return chave(t).toCaseFolded() + QChar(0x1f) + chave(i).toCaseFolded();
    };
    if (m_chavesContadas != m_tabela.quantidade()) {
        const int tipo = m_tabela.exigeCampo(QStringLiteral("TIPO"));
        const int id = m_tabela.exigeCampo(QStringLiteral("ID"));
        m_chaves.clear();
        for (int linha = 0; linha < m_tabela.quantidade(); ++linha)
            m_chaves.insert(chaveAchado(m_tabela.valor(linha, tipo).texto(), m_tabela.valor(linha, id).texto()));
        m_chavesContadas = m_tabela.quantidade();
    }
    // Os achados de um arquivo vêm em sequência com o mesmo TIPO: a sua parte da chave é feita uma vez.
    if (m_ultimoTipo.isNull() || TIPO != m_ultimoTipo) {
        m_ultimoTipo = TIPO;
        m_chaveDoUltimoTipo = chave(TIPO).toCaseFolded() + QChar(0x1f);
    }
    const qsizetype antes = m_chaves.size();
    m_chaves.insert(m_chaveDoUltimoTipo + chave(ID).toCaseFolded());
    if (m_chaves.size() == antes)
        return false;
    ++m_chavesContadas;
    // O painel abre ao incluir a linha, antes dos valores (como no AfterInsert da tabela).
    if (m_visao)
        m_visao->abrePainelLog(percentualPainel());
    m_tabela.adicionaLinha({SEQ, QStringLiteral("E"), TIPO.left(kTamanhoChave), ID.left(kTamanhoChave),
                            Erro.left(kTamanhoErro), Solucao});
    m_tabela.ultimo();
    m_alterado = true;
    HOUVE_ERRO = true;
    if (m_visao)
        m_visao->logAlterado();
    return true;
}

void LogErros::salva()
{
    if (m_alterado || !QFile::exists(arquivo()))
        grava();
}

void LogErros::grava()
{
    try {
        pacotexml::grava(m_tabela, arquivo());
        m_alterado = false;
    } catch (const std::exception& e) {
        mensagem::mostra(QStringLiteral("Atenção"),
                         QStringLiteral("O log de erros não foi gravado.\r") + QString::fromStdString(e.what()),
                         mensagem::Icone::Aviso);
    }
}

QString LogErros::arquivo()
{
    return caminho::local(pasta::programa() + QStringLiteral("LOG_ERROS.XML"));
}

int LogErros::percentualPainel()
{
    const QString valor = TcepbParam().le(QStringLiteral("VORER"), QStringLiteral("PNLERRO"));
    bool inteiro = false;
    const int n = valor.toInt(&inteiro);
    return inteiro && n >= 1 && n <= 100 && valor != u"99" ? n : kPercentualPadrao;
}
