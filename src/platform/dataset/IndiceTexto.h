#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <vector>

class Dataset;

/// Índice de busca por texto exato sobre colunas de um dataset, montado uma vez: responde em tempo
/// constante o mesmo que Dataset::localiza(nomes, textos) (com distinção de caixa, texto inteiro)
/// responderia varrendo as linhas. Uma célula nula não casa com texto nenhum.
class IndiceTexto
{
public:
    IndiceTexto() = default;
    /// Lança ErroDataset quando falta uma das colunas, como o localiza.
    IndiceTexto(const Dataset& dados, const QStringList& nomes);

    /// Há uma linha cujas colunas, na ordem do índice, têm exatamente esses textos.
    bool contem(std::initializer_list<QStringView> textos) const;

private:
    static void acrescenta(QString& chave, QStringView texto);

    QSet<QString> m_chaves;
    qsizetype m_colunas = 0;
    mutable QString m_procurada; // a chave da última busca, refeita no mesmo espaço a cada uma
};
