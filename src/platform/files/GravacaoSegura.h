#pragma once

#include <QString>
#include <QStringList>

/// Grava um ou mais arquivos sem deixar arquivo pela metade com o nome escolhido: cada destino é
/// escrito num temporário da mesma pasta, e os temporários só tomam o nome dos destinos em conclui();
/// o que não foi concluído é apagado.
class GravacaoSegura
{
public:
    GravacaoSegura() = default;
    GravacaoSegura(const GravacaoSegura&) = delete;
    GravacaoSegura& operator=(const GravacaoSegura&) = delete;
    ~GravacaoSegura();

    /// Cria o temporário para o destino e devolve o seu caminho; vazio quando a pasta não aceita o arquivo.
    QString temporario(const QString& destino);
    /// Dá a cada temporário o nome do seu destino (substituindo o que houver); falso quando um deles
    /// não pôde ser renomeado (os temporários restantes são apagados).
    bool conclui();
    /// Apaga os temporários.
    void descarta();

private:
    QStringList m_temporarios;
    QStringList m_destinos;
};
