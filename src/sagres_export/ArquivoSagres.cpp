#include "sagres_export/ArquivoSagres.h"

#include "platform/files/CaminhoLocal.h"
#include "platform/files/ErroSistema.h"
#include "platform/text/Win1252.h"
#include "sagres_export/RegistroSagres.h"

#include <QFileInfo>

#include <cerrno>
#include <stdexcept>

ArquivoSagres::ArquivoSagres(const QString& caminho) : m_caminho(caminho)
{
    const QString destino = caminho::local(caminho);
    if (QFileInfo(destino).isDir())
        falha(QStringLiteral("criar"), EISDIR);
    const QString temporario = m_gravacao.temporario(destino);
    if (temporario.isEmpty())
        falha(QStringLiteral("criar"), m_gravacao.erro());
    // Os registros vão pelo descritor do temporário (travado enquanto o arquivo é gravado), o mesmo que
    // o põe no disco em fecha().
    errno = 0;
    if (!m_arquivo.open(m_gravacao.descritor(), QIODevice::WriteOnly, QFileDevice::DontCloseHandle))
        falha(QStringLiteral("criar"), errno);
}

ArquivoSagres::~ArquivoSagres()
{
    m_arquivo.close();
}

void ArquivoSagres::escreve(const QString& linha)
{
    const QByteArray b = bytes(linha);
    errno = 0;
    if (m_arquivo.write(b) != b.size())
        falha(QStringLiteral("gravar"), errno);
    ++m_linhas;
}

void ArquivoSagres::escreve(const RegistroSagres& registro)
{
    // O registro grava os seus bytes direto no buffer reaproveitado de uma linha para outra.
    const int tamanho = registro.tamanhoBytes();
    if (m_buffer.size() < static_cast<std::size_t>(tamanho))
        m_buffer.resize(static_cast<std::size_t>(tamanho));
    registro.escreveBytes(m_buffer.data());
    errno = 0;
    if (m_arquivo.write(m_buffer.data(), tamanho) != tamanho)
        falha(QStringLiteral("gravar"), errno);
    ++m_linhas;
}

void ArquivoSagres::fecha()
{
    if (!m_arquivo.isOpen())
        return;
    // A causa é lida antes de fechar: o fechamento limpa o erro do arquivo.
    errno = 0;
    if (!m_arquivo.flush())
        falha(QStringLiteral("gravar"), errno);
    m_arquivo.close();
    // A pasta vai para o disco uma vez, depois do último arquivo da execução.
    if (!m_gravacao.conclui(GravacaoSegura::Pasta::Depois))
        falha(QStringLiteral("gravar"), m_gravacao.erro());
}

void ArquivoSagres::descarta() noexcept
{
    try {
        m_arquivo.close();
        m_gravacao.descarta();
    } catch (...) {
        // nada a fazer: a execução já está saindo por outro erro
    }
}

QByteArray ArquivoSagres::bytes(const QString& linha)
{
    QString t = linha;
    t.replace(u'\r', u' ');
    t.replace(u'\n', u' ');
    return win1252::codifica(t, '?') + "\r\n";
}

void ArquivoSagres::falha(const QString& acao, int codigo)
{
    const QString causa = errosistema::causa(m_arquivo.error(), codigo);
    // O que foi gravado até aqui não fica: o arquivo anterior, se havia, segue com o nome.
    m_arquivo.close();
    m_gravacao.descarta();
    throw std::runtime_error(QStringLiteral("Não foi possível %1 o arquivo %2: %3")
                                 .arg(acao, caminho::paraMensagem(m_caminho), causa)
                                 .toStdString());
}
