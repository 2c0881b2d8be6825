#pragma once

#include <QString>
#include <QStringList>

#include <vector>

/// Estado de uma linha da lista de status (o que o quadro dos geradores passa a ESCREVE_ESTATUS).
enum class EstadoStatus {
    DadosIncorretos = 0,
    Gerado = 1,
    SendoPreenchido = 2,
    NenhumaInformacao = 3,
    NaoGerado = 4 ///< só a legenda da lista o mostra
};

/// Uma linha da lista de status: a legenda (PREFIXO + nome do arquivo), o estado e, quando o arquivo
/// terminou com linhas, os subitens Linhas, Data, Tamanho e o caminho completo.
struct LinhaStatus
{
    QString legenda;
    EstadoStatus estado = EstadoStatus::SendoPreenchido;
    QStringList subitens;
};

/// O que a janela mostra da lista de status.
class IVisaoStatus
{
public:
    virtual ~IVisaoStatus() = default;
    /// Uma linha entrou: a lista rola até ela, a janela processa as mensagens pendentes e a lista ganha o foco.
    virtual void statusIncluido(int linha) = 0;
    virtual void statusAlterado(int linha) = 0;
    virtual void statusLimpo() = 0;
};

/// A lista de status da exportação (`lstStatus`): uma linha por arquivo gerado.
class ListaStatus
{
public:
    void defineVisao(IVisaoStatus* visao) { m_visao = visao; }

    const std::vector<LinhaStatus>& linhas() const { return m_linhas; }
    /// A linha que a última chamada com SendoPreenchido incluiu, ou -1.
    int ilst() const { return m_ilst; }

    void limpa();

    /// SendoPreenchido inclui a linha do arquivo; NenhumaInformacao marca-a sem informação; Gerado e
    /// DadosIncorretos contam as linhas do arquivo em `pasta` + ARQ (um arquivo vazio fica sem informação)
    /// e preenchem os subitens. `pasta` é o texto da pasta de saída, terminado em "\". Sem linha incluída
    /// antes, os outros estados não fazem nada.
    void ESCREVE_ESTATUS(const QString& pasta, const QString& ARQ, EstadoStatus CONDICAO);
    /// O mesmo com a contagem de linhas que quem gravou o arquivo já tem (o arquivo não é relido).
    void ESCREVE_ESTATUS(const QString& pasta, const QString& ARQ, EstadoStatus CONDICAO, int linhas);
    /// A linha incluída por último fica em DadosIncorretos ("0"), sem subitens: o arquivo foi recusado
    /// antes de ter linhas, ou não chegou ao fim (a execução parou num erro dentro dele) e foi apagado.
    /// Sem linha incluída antes, não faz nada.
    void arquivoSemLinhas();

    /// Duplo clique: abre o arquivo da linha no editor de [PCEPB] BLOCO_NOTAS, ou avisa que o editor não
    /// foi definido. Uma linha sem arquivo (sendo preenchida, sem informação, arquivo apagado) não faz nada.
    void abreNoEditor(int linha) const;

    /// Linhas do arquivo (a última sem fim de linha conta; vazio dá 0). Lança std::runtime_error quando
    /// o arquivo não abre.
    static int CONTA_LINHAS(const QString& caminho);
    /// Tamanho em Kb com até duas casas e vírgula ("1,5 Kb"); o arquivo que não existe dá "1 Kb".
    static QString tamanho(const QString& caminho);
    static QString tamanhoEmKb(qint64 bytes);

private:
    std::vector<LinhaStatus> m_linhas;
    int m_ilst = -1;
    IVisaoStatus* m_visao = nullptr;
};
