#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

/// Grava um ou mais arquivos sem deixar arquivo pela metade com o nome escolhido: cada destino é
/// escrito num temporário da mesma pasta, e os temporários só vão para o disco e tomam o nome dos
/// destinos em conclui(); o que não foi concluído é apagado. Depois de uma queda (kill -9, falta de
/// luz) fica com o nome do destino o arquivo anterior inteiro, ou nenhum; o temporário que sobrou sai
/// com removeSobras().
class GravacaoSegura
{
public:
    GravacaoSegura() = default;
    GravacaoSegura(const GravacaoSegura&) = delete;
    GravacaoSegura& operator=(const GravacaoSegura&) = delete;
    ~GravacaoSegura();

    /// Cria o temporário para o destino e devolve o seu caminho; vazio quando a pasta não aceita o arquivo.
    QString temporario(const QString& destino);
    /// Põe cada temporário no disco (fsync) e dá a ele o nome do seu destino (substituindo o que houver);
    /// falso quando um deles não pôde ser gravado ou renomeado (os temporários restantes são apagados).
    bool conclui();
    /// Apaga os temporários.
    void descarta();
    /// `bytes` como o conteúdo inteiro de `destino`: temporário, disco e nome numa chamada.
    bool grava(const QString& destino, const QByteArray& bytes);

    /// O código de erro do sistema (errno) da última falha; 0 quando o sistema não deu um.
    int erro() const { return m_erro; }

    /// Apaga os temporários que uma gravação interrompida deixou na pasta para os destinos cujo nome de
    /// arquivo `doDestino` aceita. Devolve quantos apagou.
    static int removeSobras(const QString& pasta, const std::function<bool(const QString& nome)>& doDestino);
    /// Os temporários que sobraram para um destino.
    static int removeSobras(const QString& destino);

private:
    QStringList m_temporarios;
    QStringList m_destinos;
    int m_erro = 0;
};
