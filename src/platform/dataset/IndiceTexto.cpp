/*
 * Builds a set of composite keys from the chosen columns of a Dataset at construction and answers
 * whether a tuple of texts is in it. Each key joins the column texts, each one prefixed by its
 * length and a colon. Rows with a null in any chosen column are left out. Keys are copied, so
 * later changes to the dataset do not reach the index.
 */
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

bool IndiceTexto::contem(std::initializer_list<QStringView> textos) const
{
    // A tuple with the wrong number of texts can never match.
    if (static_cast<qsizetype>(textos.size()) != m_colunas)
        return false;
    m_procurada.resize(0);
    for (const QStringView t : textos)
        acrescenta(m_procurada, t);
    return m_chaves.contains(m_procurada);
}

// Cada parte entra com o seu tamanho na frente: ("A|", "B") e ("A", "|B") não se confundem.
void IndiceTexto::acrescenta(QString& chave, QStringView texto)
{
    char16_t algarismos[20];
    int n = 0;
    // Digits come out least significant first and are then reversed; n == 0 writes "0" for empty
    // text. "ABC" becomes "3:ABC", and 20 slots cover any 64-bit length.
    for (qsizetype t = texto.size(); n == 0 || t > 0; t /= 10)
        algarismos[n++] = static_cast<char16_t>(u'0' + t % 10);
    while (n > 0)
        chave += QChar(algarismos[--n]);
    chave += u':';
    chave += texto;
}
