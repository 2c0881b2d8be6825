#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <vector>

class RegistroSagres;

/// Arquivo texto do SAGRES: na abertura o arquivo antigo é apagado e um vazio é criado; cada registro é
/// gravado inteiro, em Windows-1252, seguido de CR LF, sem BOM. Os erros de arquivo lançam
/// std::runtime_error (e encerram a exportação).
class ArquivoSagres
{
public:
    /// `caminho` no formato Windows (CaminhoTXT + nome do arquivo).
    explicit ArquivoSagres(const QString& caminho);
    ~ArquivoSagres();
    ArquivoSagres(const ArquivoSagres&) = delete;
    ArquivoSagres& operator=(const ArquivoSagres&) = delete;

    void escreve(const QString& linha);
    void escreve(const RegistroSagres& registro);
    /// Registros gravados até aqui.
    int linhas() const { return m_linhas; }
    /// Grava o que está no buffer e fecha; lança quando não consegue.
    void fecha();
    /// Fecha sem gravar o resto e apaga o arquivo (um arquivo incompleto não fica no disco). Não lança.
    void descarta() noexcept;

    /// Os bytes de uma linha: CR e LF dentro dela viram brancos, o que o Windows-1252 não tem vira "?"
    /// (um byte por caractere, a largura não muda) e o CR LF fecha a linha.
    static QByteArray bytes(const QString& linha);

private:
    [[noreturn]] void falha(const QString& acao) const;

    QString m_caminho;
    QFile m_arquivo;
    int m_linhas = 0;
    std::vector<char> m_buffer; // bytes da última linha de registro
};
