#include "platform/dataset/IndiceTexto.h"

#include "platform/dataset/Dataset.h"

IndiceTexto::IndiceTexto(const Dataset& dados, const QStringList& nomes) : m_colunas(nomes.size())
{
    std::vector<int> colunas;
    for (const QString& n : nomes)
        colunas.push_back(dados.exigeCampo(n));
    for (int linha = 0; linha < dados.quantidade(); ++linha) {
        QString chave;
        bool nula = false;
        for (const int c : colunas) {
            const Valor& v = dados.valor(linha, c);
            if (v.nulo()) {
                nula = true;
                break;
            }
            acrescenta(chave, v.texto());
        }
        if (!nula)
            m_chaves.insert(chave);
    }
}

bool IndiceTexto::contem(const QStringList& textos) const
{
    if (textos.size() != m_colunas)
        return false;
    QString chave;
    for (const QString& t : textos)
        acrescenta(chave, t);
    return m_chaves.contains(chave);
}

// Cada parte entra com o seu tamanho na frente: ("A|", "B") e ("A", "|B") não se confundem.
void IndiceTexto::acrescenta(QString& chave, const QString& texto)
{
    chave += QString::number(texto.size());
    chave += u':';
    chave += texto;
}
