#pragma once

#include <QString>
#include <QStringList>

#include <vector>

/// Arquivo ini com a semântica dos perfis do Windows: seções e chaves sem distinção de caixa, valores
/// aparados com um par de aspas externas removido, texto Windows-1252; a gravação preserva as demais
/// linhas e troca o arquivo de uma vez. Uma quebra de linha dentro de um valor gravado vira espaço; a
/// marca de ordem de bytes do UTF-8 no começo do arquivo é ignorada (e o texto lido como UTF-8).
class ArquivoIni
{
public:
    /// `caminho` é um caminho local (já convertido do formato Windows).
    explicit ArquivoIni(QString caminho);

    const QString& caminho() const { return m_caminho; }
    /// Verdadeiro quando o arquivo existia e foi lido.
    bool lido() const { return m_lido; }

    QString le(const QString& secao, const QString& chave, const QString& padrao = QString()) const;
    bool temChave(const QString& secao, const QString& chave) const;
    QStringList chaves(const QString& secao) const;

    /// Grava um valor (cria seção e chave quando faltam). Lança std::runtime_error quando não consegue gravar.
    void grava(const QString& secao, const QString& chave, const QString& valor);

private:
    void carrega();
    // Índice da linha da chave na seção, ou -1; `fimSecao` recebe a linha após o último item da seção.
    qsizetype localiza(const QString& secao, const QString& chave, qsizetype* fimSecao) const;

    QString m_caminho;
    std::vector<QString> m_linhas;
    bool m_lido = false;
    bool m_crlf = true;
    bool m_utf8 = false; // começava pela marca de ordem de bytes do UTF-8
};
