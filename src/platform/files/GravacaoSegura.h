#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

/// Grava um ou mais arquivos sem deixar arquivo pela metade com o nome escolhido: cada destino é
/// escrito num temporário da mesma pasta, e os temporários só vão para o disco e tomam o nome dos
/// destinos em conclui(); o que não foi concluído é apagado. Depois de uma queda (kill -9, falta de
/// luz) fica com o nome do destino o arquivo anterior inteiro, ou nenhum; o temporário que sobrou sai
/// com removeSobras().
///
/// Cada temporário fica aberto e travado (flock) do momento em que nasce até tomar o nome do destino:
/// a limpeza de outra execução, neste ou noutro processo, nunca apaga o temporário de quem ainda grava.
class GravacaoSegura
{
public:
    /// Quando a pasta dos destinos vai para o disco.
    enum class Pasta
    {
        Agora,  ///< em conclui(), depois dos nomes
        Depois, ///< quem grava vários arquivos numa pasta chama sincronizaPasta() uma vez, no fim
    };

    GravacaoSegura() = default;
    GravacaoSegura(const GravacaoSegura&) = delete;
    GravacaoSegura& operator=(const GravacaoSegura&) = delete;
    ~GravacaoSegura();

    /// Cria o temporário para o destino e devolve o seu caminho; vazio quando a pasta não aceita o arquivo.
    /// Um destino que é link simbólico é gravado no arquivo para onde o link aponta, na pasta dele. Cada
    /// temporário fica aberto e travado até o seu nome, quantos forem (centenas de páginas, um arquivo cada):
    /// o limite de descritores do processo sobe quando é preciso.
    QString temporario(const QString& destino);
    /// O descritor (aberto para gravação e travado) do último temporário criado, -1 quando não há: quem
    /// grava por ele é quem o põe no disco em conclui().
    int descritor() const;
    /// Põe cada temporário no disco (fsync pelo próprio descritor) e dá a ele o nome do seu destino
    /// (substituindo o que houver); com Pasta::Agora, também a pasta, depois dos nomes. Falso quando um
    /// deles não pôde ser gravado ou renomeado (os temporários restantes são apagados), ou quando a pasta
    /// não foi para o disco (os arquivos já têm os nomes).
    bool conclui(Pasta pasta = Pasta::Agora);
    /// Apaga os temporários.
    void descarta();
    /// `bytes` como o conteúdo inteiro de `destino`: temporário, disco, nome e pasta numa chamada.
    bool grava(const QString& destino, const QByteArray& bytes);

    /// O código de erro do sistema (errno) da última falha; 0 quando o sistema não deu um.
    int erro() const { return m_erro; }

    /// Põe no disco os nomes da pasta (os que os renames deram); devolve o errno da falha ou 0.
    static int sincronizaPasta(const QString& pasta);

    /// Apaga os temporários que uma gravação interrompida deixou na pasta para os destinos cujo nome de
    /// arquivo `doDestino` aceita; o que outra gravação ainda tem travado fica. Devolve quantos apagou.
    static int removeSobras(const QString& pasta, const std::function<bool(const QString& nome)>& doDestino);
    /// Os temporários que sobraram para um destino (o do link, quando ele é um link simbólico).
    static int removeSobras(const QString& destino);

    /// Para os testes: enquanto existe, o observador é chamado com o descritor de cada fsync (de um
    /// temporário ou de uma pasta), logo antes dele.
    class Observacao
    {
    public:
        explicit Observacao(std::function<void(int descritor)> observador);
        ~Observacao();
        Observacao(const Observacao&) = delete;
        Observacao& operator=(const Observacao&) = delete;
    };

private:
    struct Temporario
    {
        QString caminho;
        QString destino;
        int descritor = -1;
    };
    std::vector<Temporario> m_temporarios;
    int m_erro = 0;
};
