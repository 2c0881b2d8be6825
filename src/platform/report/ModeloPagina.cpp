/*
 * Stores a page's items compactly and rebuilds them on demand. push_back interns each rectangle
 * measure (by its bits), each name and each appearance in shared tables, and stores the text in
 * one buffer, reusing repeated one-line texts. Each Guardado keeps only the indices into these
 * tables. operator[] reads the indices back into a full ItemPagina. encolhe drops the lookup maps
 * once the page is complete, and push_back rebuilds the measure map if items arrive afterwards.
 * Pagina keeps the items it expands for name lookups, so the pointers it returns stay valid while
 * the page lives.
 */
#include "platform/report/ModeloPagina.h"

#include <bit>
#include <limits>
#include <stdexcept>

namespace relatorio {

namespace {

// A NUL character separates the lines of a multi-line item inside m_textos; operator[] splits on
// it when reading the item back.
constexpr QChar kSeparador = QChar(u'\0');

template <typename T>
quint16 indice16(T n, const char* oQue = "Itens demais numa página do relatório.")
{
    // A count equal to the quint16 maximum is refused too. Past that limit the function throws
    // length_error with the given message instead of truncating.
    if (n >= std::numeric_limits<quint16>::max())
        throw std::length_error(oQue);
    return static_cast<quint16>(n);
}

} // namespace

quint16 ItensPagina::indiceMedida(double medida)
{
    // Pelos bits: o número volta exatamente como veio (também o sinal de um zero).
    const auto [i, novo] = m_indiceMedidas.try_emplace(std::bit_cast<quint64>(medida), quint16{0});
    if (novo) {
        i->second = indice16(m_medidas.size());
        m_medidas.push_back(medida);
    }
    return i->second;
}

quint16 ItensPagina::indiceNome(const QString& nome)
{
    // Os nomes vêm da definição e são repartidos (mesmo buffer): a comparação dos ponteiros basta quase
    // sempre; do fim para o começo, porque os itens de uma faixa se repetem faixa a faixa.
    for (qsizetype i = m_nomes.size() - 1; i >= 0; --i) {
        const QString& n = m_nomes[i];
        // Matching data pointers is the fast path; the full comparison still catches equal names
        // held in different buffers.
        if (n.constData() == nome.constData() || n == nome)
            return static_cast<quint16>(i);
    }
    m_nomes << nome;
    return indice16(m_nomes.size() - 1);
}

quint16 ItensPagina::indiceAparencia(const Aparencia& aparencia)
{
    // The search runs from the end, so the appearance added most recently is checked first.
    for (std::size_t i = m_aparencias.size(); i-- > 0;) {
        if (m_aparencias[i] == aparencia)
            return static_cast<quint16>(i);
    }
    m_aparencias.push_back(aparencia);
    return indice16(m_aparencias.size() - 1);
}

void ItensPagina::guardaLinhas(Guardado& g, const QStringList& linhas)
{
    // The line count itself must also fit in 16 bits.
    g.linhas = indice16(linhas.size());
    if (linhas.size() == 1) {
        // Um texto de uma linha que a página já tem ("0,00", uma data, um código) é o mesmo trecho.
        const QString& t = linhas.front();
        g.tamanho = indice16(t.size(), "Texto longo demais numa página do relatório.");
        // Only one-line texts are shared. After encolhe the map is empty, so a repeated text is
        // appended again.
        const auto achado = m_indiceTextos.constFind(t);
        if (achado != m_indiceTextos.cend()) {
            g.inicio = achado.value();
            return;
        }
        g.inicio = static_cast<quint32>(m_textos.size());
        m_textos += t;
        m_indiceTextos.insert(t, g.inicio);
        return;
    }
    // Multi-line texts are always appended, never shared. For example, the lines "a" and "bc" add
    // "a", NUL, "bc", and tamanho becomes 4.
    g.inicio = static_cast<quint32>(m_textos.size());
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        if (i > 0)
            m_textos += kSeparador;
        m_textos += linhas[i];
    }
    // The length covers the whole appended span, separators included, so operator[] can cut it out
    // with mid.
    g.tamanho = indice16(static_cast<quint32>(m_textos.size()) - g.inicio,
                         "Texto longo demais numa página do relatório.");
}

void ItensPagina::push_back(const ItemPagina& item)
{
    Guardado g;
    // encolhe empties the measure map, so it is rebuilt from m_medidas. That way repeated measures
    // get their old indices instead of being appended a second time.
    if (m_indiceMedidas.empty()) // a página foi encolhida e recebe mais itens
        for (std::size_t i = 0; i < m_medidas.size(); ++i)
            m_indiceMedidas.emplace(std::bit_cast<quint64>(m_medidas[i]), static_cast<quint16>(i));
    g.x = indiceMedida(item.ret.x());
    g.y = indiceMedida(item.ret.y());
    g.largura = indiceMedida(item.ret.width());
    g.altura = indiceMedida(item.ret.height());
    g.nome = indiceNome(item.nome);
    g.aparencia = indiceAparencia({item.tipo, item.alturaLinha, item.fonte, item.alinhamento, item.estilo,
                                   item.espessura, item.fundo});
    guardaLinhas(g, item.linhas);
    m_itens.push_back(g);
}

ItemPagina ItensPagina::operator[](std::size_t i) const
{
    const Guardado& g = m_itens[i];
    const Aparencia& a = m_aparencias[g.aparencia];
    ItemPagina item;
    item.tipo = a.tipo;
    item.nome = m_nomes[g.nome];
    item.ret = QRectF(m_medidas[g.x], m_medidas[g.y], m_medidas[g.largura], m_medidas[g.altura]);
    // Zero lines give an empty list. A single line is copied straight from the buffer without any
    // split.
    if (g.linhas == 1) {
        item.linhas = QStringList{m_textos.mid(g.inicio, g.tamanho)};
    } else if (g.linhas > 1) {
        item.linhas = QStringView(m_textos).mid(g.inicio, g.tamanho).toString().split(kSeparador);
    }
    item.alturaLinha = a.alturaLinha;
    item.fonte = a.fonte;
    item.alinhamento = a.alinhamento;
    item.estilo = a.estilo;
    item.espessura = a.espessura;
    item.fundo = a.fundo;
    return item;
}

void ItensPagina::trocaLinhas(std::size_t i, const QStringList& linhas)
{
    // Only the text reference and the line count change; the old text stays in m_textos.
    guardaLinhas(m_itens[i], linhas);
}

void ItensPagina::encolhe()
{
    m_itens.shrink_to_fit();
    m_medidas.shrink_to_fit();
    // Swapping with an empty map releases its buckets; clear() would keep them allocated.
    std::unordered_map<quint64, quint16>().swap(m_indiceMedidas);
    m_aparencias.shrink_to_fit();
    m_textos.squeeze();
    m_indiceTextos = {};
}

// Searches the items already expanded. A new one is built once and owned by a unique_ptr, so its
// address survives later growth of m_achados.
const ItemPagina* Pagina::achado(std::size_t i) const
{
    for (const auto& [indice, item] : m_achados) {
        if (indice == i)
            return item.get();
    }
    m_achados.emplace_back(i, std::make_unique<const ItemPagina>(itens[i]));
    return m_achados.back().second.get();
}

// Returns the first item with the name, in paint order.
const ItemPagina* Pagina::item(const QString& nome) const
{
    for (std::size_t i = 0; i < itens.size(); ++i) {
        if (itens.nome(i) == nome)
            return achado(i);
    }
    return nullptr;
}

std::vector<const ItemPagina*> Pagina::todos(const QString& nome) const
{
    std::vector<const ItemPagina*> saida;
    for (std::size_t i = 0; i < itens.size(); ++i) {
        if (itens.nome(i) == nome)
            saida.push_back(achado(i));
    }
    return saida;
}

} // namespace relatorio
