#pragma once

#include "platform/dataset/Dataset.h"

#include <QSet>
#include <QString>

/// O que a janela mostra do log de erros.
class IVisaoLog
{
public:
    virtual ~IVisaoLog() = default;
    /// Um achado entrou no log: o painel do log abre com a lista de status em `percentualStatus` % da altura.
    virtual void abrePainelLog(int percentualStatus) = 0;
    /// As linhas do log mudaram.
    virtual void logAlterado() = 0;
};

/// O log de erros da exportação (`cdsXML_Erros`): um achado por tipo e chave em cada execução, gravado
/// como pacote XML em LOG_ERROS.XML na pasta do programa (trocado de uma vez, nunca cortado).
class LogErros
{
public:
    LogErros();
    LogErros(const LogErros&) = delete;
    LogErros& operator=(const LogErros&) = delete;

    void defineVisao(IVisaoLog* visao) { m_visao = visao; }

    /// SEQ, STATUS, TIPO, ID, ERRO, SOLUCAO e o calculado CORRIGIR.
    Dataset& cdsXML_Erros() { return m_tabela; }
    const Dataset& cdsXML_Erros() const { return m_tabela; }

    /// Algum achado entrou no log desde que o driver o zerou.
    bool HOUVE_ERRO = false;

    /// Início de uma execução: apaga LOG_ERROS.XML da pasta do programa (e o temporário que uma gravação
    /// interrompida deixou), esvazia a tabela e grava-a vazia.
    void recria();

    /// Registra o achado, a menos que o log já tenha um com o mesmo TIPO e ID (comparados como ficam
    /// gravados: cortados a 60 caracteres, sem distinção de caixa). Verdadeiro quando entrou.
    bool ESCREVE_ERRO(int SEQ, const QString& TIPO, const QString& ID, const QString& Erro, const QString& Solucao);

    /// Grava os achados na pasta do programa quando há linhas ainda não gravadas ou o arquivo não existe
    /// (fim da execução, também depois de cancelamento ou erro, e fechamento da janela). Uma falha mostra
    /// um aviso e não lança.
    void salva();

    /// LOG_ERROS.XML na pasta do programa (caminho local).
    static QString arquivo();
    /// [VORER] PNLERRO do TCEPBPARAM.INI: a porcentagem da lista de status quando o log abre; vazio, "99"
    /// ou o que não for inteiro de 1 a 100 vale 70.
    static int percentualPainel();

private:
    void grava();

    Dataset m_tabela;
    QSet<QString> m_chaves; // TIPO e ID dos achados já no log
    QString m_ultimoTipo, m_chaveDoUltimoTipo; // o TIPO do último achado e a sua parte da chave
    int m_chavesContadas = -1;
    IVisaoLog* m_visao = nullptr;
    bool m_alterado = false;
};
