#include "sagres_export/ArquivoSagres.h"

#include "platform/files/CaminhoLocal.h"
#include "platform/text/Win1252.h"
#include "sagres_export/RegistroSagres.h"

#include <stdexcept>

ArquivoSagres::ArquivoSagres(const QString& caminho) : m_caminho(caminho), m_arquivo(caminho::local(caminho))
{
    if (m_arquivo.exists() && !m_arquivo.remove())
        falha(QStringLiteral("apagar"));
    if (!m_arquivo.open(QIODevice::WriteOnly))
        falha(QStringLiteral("criar"));
}

ArquivoSagres::~ArquivoSagres()
{
    m_arquivo.close();
}

void ArquivoSagres::escreve(const QString& linha)
{
    const QByteArray b = bytes(linha);
    if (m_arquivo.write(b) != b.size())
        falha(QStringLiteral("gravar"));
    ++m_linhas;
}

void ArquivoSagres::escreve(const RegistroSagres& registro)
{
    // O registro grava os seus bytes direto no buffer reaproveitado de uma linha para outra.
    const int tamanho = registro.tamanhoBytes();
    if (m_buffer.size() < static_cast<std::size_t>(tamanho))
        m_buffer.resize(static_cast<std::size_t>(tamanho));
    registro.escreveBytes(m_buffer.data());
    if (m_arquivo.write(m_buffer.data(), tamanho) != tamanho)
        falha(QStringLiteral("gravar"));
    ++m_linhas;
}

void ArquivoSagres::fecha()
{
    if (!m_arquivo.isOpen())
        return;
    const bool gravou = m_arquivo.flush();
    m_arquivo.close();
    if (!gravou)
        falha(QStringLiteral("gravar"));
}

void ArquivoSagres::descarta() noexcept
{
    try {
        m_arquivo.close();
        m_arquivo.remove();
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

void ArquivoSagres::falha(const QString& acao) const
{
    throw std::runtime_error(
        QStringLiteral("Não foi possível %1 o arquivo %2: %3").arg(acao, m_caminho, m_arquivo.errorString()).toStdString());
}
