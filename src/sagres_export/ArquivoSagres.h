#pragma once

#include "platform/files/GravacaoSegura.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <vector>

class RegistroSagres;

/// Arquivo texto do SAGRES: cada registro é gravado inteiro, em Windows-1252, seguido de CR LF, sem BOM.
/// Os registros vão para um temporário da mesma pasta, travado enquanto é gravado (a limpeza do começo de
/// outra execução do mesmo mês não o apaga), que só toma o nome do arquivo em fecha(), já no disco: uma queda
/// no meio deixa com o nome do tribunal o arquivo anterior inteiro (ou nenhum), nunca um cortado. Os erros de
/// arquivo lançam std::runtime_error com a causa em português (e encerram a exportação).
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
    /// Grava o que está no buffer, põe o arquivo no disco e dá a ele o seu nome (substituindo o anterior);
    /// lança quando não consegue (o anterior fica). O nome vai para o disco com a pasta, que o driver
    /// sincroniza uma vez depois do último arquivo.
    void fecha();
    /// Apaga o que foi gravado sem dar o nome ao arquivo: o anterior, se havia, fica inteiro. Não lança.
    void descarta() noexcept;

    /// Os bytes de uma linha: CR e LF dentro dela viram brancos, o que o Windows-1252 não tem vira "?"
    /// (um byte por caractere, a largura não muda) e o CR LF fecha a linha.
    static QByteArray bytes(const QString& linha);

private:
    /// Lança o erro com a causa lida do arquivo; `codigo` é o errno lido logo depois da falha.
    [[noreturn]] void falha(const QString& acao, int codigo);

    QString m_caminho;
    GravacaoSegura m_gravacao;
    QFile m_arquivo; // o temporário
    int m_linhas = 0;
    std::vector<char> m_buffer; // bytes da última linha de registro
};
