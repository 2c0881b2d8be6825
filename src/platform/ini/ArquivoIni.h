#pragma once

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

/// Arquivo ini com a semântica dos perfis do Windows: seções e chaves sem distinção de caixa, valores
/// aparados com um par de aspas externas removido; a gravação preserva as demais linhas e troca o arquivo
/// de uma vez, já no disco. Cada gravação relê o arquivo, muda a chave e o troca sob uma trava exclusiva
/// ("<arquivo>.lock", ao lado dele): dois programas que gravam chaves ao mesmo tempo não perdem as do
/// outro, e quem espera pelo outro além do limite desiste com uma mensagem. Um ini que é link simbólico é
/// gravado (e travado) no arquivo para onde aponta. Uma quebra de linha dentro de um valor gravado vira
/// espaço.
///
/// Texto: os originais do Windows são Windows-1252, mas um tolv.ini editado aqui pode estar em UTF-8, com
/// ou sem a marca de ordem de bytes. Com a marca, ou quando os bytes são UTF-8 válido com algum caractere
/// fora do ASCII, o arquivo é lido como UTF-8; senão, como Windows-1252 (um texto Windows-1252 de verdade
/// quase nunca forma UTF-8 válido: "Ã" seguido de "ƒ" ou "£"). A gravação mantém a codificação do arquivo
/// (e a marca, quando havia), para que todas as linhas continuem na mesma; um arquivo novo, ou só ASCII, é
/// Windows-1252. Um arquivo Windows-1252 que precisa guardar um caractere que ela não tem é regravado
/// inteiro em UTF-8 com a marca: nenhuma letra vira "?" e nenhuma linha fica numa codificação diferente.
class ArquivoIni
{
public:
    enum class Codificacao
    {
        Windows1252,
        Utf8,        ///< sem a marca de ordem de bytes
        Utf8ComMarca ///< com a marca de ordem de bytes
    };

    /// `caminho` é um caminho local (já convertido do formato Windows).
    explicit ArquivoIni(QString caminho);

    const QString& caminho() const { return m_caminho; }
    /// Verdadeiro quando o arquivo existia e foi lido.
    bool lido() const { return m_lido; }
    /// A codificação em que o arquivo foi lido (e em que será gravado).
    Codificacao codificacao() const { return m_codificacao; }

    QString le(const QString& secao, const QString& chave, const QString& padrao = QString()) const;
    bool temChave(const QString& secao, const QString& chave) const;
    QStringList chaves(const QString& secao) const;

    /// Grava um valor (cria seção e chave quando faltam) sobre o arquivo relido sob a trava. Lança
    /// std::runtime_error quando não consegue gravar; nesse caso o arquivo fica como estava.
    void grava(const QString& secao, const QString& chave, const QString& valor);
    /// Grava vários valores da seção de uma vez: todos ou nenhum.
    void grava(const QString& secao, const std::vector<std::pair<QString, QString>>& valores);

private:
    // Relê o arquivo; devolve 0, ou o errno de quando não se pôde abri-lo (ENOENT: não existe).
    int carrega();
    // Muda a chave nas linhas lidas.
    void poe(const QString& secao, const QString& chave, const QString& valor);
    // Índice da linha da chave na seção, ou -1; `fimSecao` recebe a linha após o último item da seção.
    qsizetype localiza(const QString& secao, const QString& chave, qsizetype* fimSecao) const;

    QString m_caminho;
    std::vector<QString> m_linhas;
    bool m_lido = false;
    bool m_crlf = true;
    Codificacao m_codificacao = Codificacao::Windows1252;
};
