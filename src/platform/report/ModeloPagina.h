#pragma once

#include "platform/report/Estilo.h"

#include <QHash>
#include <QRectF>
#include <QSizeF>
#include <QStringList>

#include <iterator>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace relatorio {

/// Item posicionado numa página: o nome do item da definição, o retângulo em milímetros a partir do
/// canto superior esquerdo do papel e, nos textos, as linhas finais (uma por alturaLinha, do topo).
/// É a forma por extenso de um item, para montar e para ler; a página o guarda compacto (ItensPagina).
struct ItemPagina
{
    enum class Tipo { Texto, Linha, Faixa };

    Tipo tipo = Tipo::Texto;
    QString nome;
    QRectF ret;
    QStringList linhas;
    double alturaLinha = 0;
    Fonte fonte;
    Alinhamento alinhamento = Alinhamento::Esquerda;
    EstiloLinha estilo = EstiloLinha::Solida;
    double espessura = 0.2;
    std::optional<Cor> fundo;

    QString texto() const { return linhas.join(u'\n'); }
};

/// Os itens de uma página, na ordem de pintura, guardados compactos: de cada item, as quatro medidas do
/// retângulo, o nome e a aparência (fonte, alinhamento, linha, fundo, altura da linha) são índices nas
/// tabelas da página, que os itens repartem (as colunas repetem as mesmas medidas linha a linha), e o
/// texto fica num só buffer da página, uma vez cada texto de uma linha repetido. Lidos de volta, por valor e com os mesmos números, como ItemPagina.
class ItensPagina
{
public:
    class const_iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = ItemPagina;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = ItemPagina;

        const_iterator() = default;
        const_iterator(const ItensPagina* itens, std::size_t i) : m_itens(itens), m_i(i) {}
        ItemPagina operator*() const { return (*m_itens)[m_i]; }
        const_iterator& operator++()
        {
            ++m_i;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator antes = *this;
            ++m_i;
            return antes;
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.m_i == b.m_i; }

    private:
        const ItensPagina* m_itens = nullptr;
        std::size_t m_i = 0;
    };

    void push_back(const ItemPagina& item);
    std::size_t size() const { return m_itens.size(); }
    bool empty() const { return m_itens.empty(); }
    ItemPagina operator[](std::size_t i) const;
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, m_itens.size()}; }

    /// O nome do item, sem montá-lo.
    const QString& nome(std::size_t i) const { return m_nomes[m_itens[i].nome]; }
    /// Troca as linhas de um item de texto (o número de página, que só se sabe no fim).
    void trocaLinhas(std::size_t i, const QStringList& linhas);
    /// A página está completa: devolve a folga das reservas.
    void encolhe();

private:
    /// O que não é posição, nome nem texto: o que os itens de uma mesma origem na definição repartem.
    struct Aparencia
    {
        ItemPagina::Tipo tipo = ItemPagina::Tipo::Texto;
        double alturaLinha = 0;
        Fonte fonte;
        Alinhamento alinhamento = Alinhamento::Esquerda;
        EstiloLinha estilo = EstiloLinha::Solida;
        double espessura = 0.2;
        std::optional<Cor> fundo;

        friend bool operator==(const Aparencia&, const Aparencia&) = default;
    };
    struct Guardado
    {
        quint16 x = 0, y = 0, largura = 0, altura = 0; // em m_medidas
        quint32 inicio = 0;  // do texto, em m_textos
        quint16 tamanho = 0; // do texto, com os separadores entre as linhas
        quint16 nome = 0;
        quint16 aparencia = 0;
        quint16 linhas = 0;
    };

    quint16 indiceMedida(double medida);
    quint16 indiceNome(const QString& nome);
    quint16 indiceAparencia(const Aparencia& aparencia);
    void guardaLinhas(Guardado& g, const QStringList& linhas);

    std::vector<Guardado> m_itens;
    std::vector<double> m_medidas;
    std::unordered_map<quint64, quint16> m_indiceMedidas; // só enquanto a página é montada
    std::vector<Aparencia> m_aparencias;
    QStringList m_nomes;
    QString m_textos; // as linhas de cada item, separadas por U+0000
    QHash<QString, quint32> m_indiceTextos; // textos de uma linha já guardados, enquanto a página é montada
};

/// Uma página montada, na ordem de pintura dos itens.
struct Pagina
{
    ItensPagina itens;

    Pagina() = default;
    Pagina(const Pagina& outra) : itens(outra.itens) {}
    Pagina& operator=(const Pagina& outra)
    {
        itens = outra.itens;
        m_achados.clear();
        return *this;
    }
    Pagina(Pagina&&) noexcept = default;
    Pagina& operator=(Pagina&&) noexcept = default;

    /// Primeiro item com o nome, ou nulo.
    const ItemPagina* item(const QString& nome) const;
    /// Todos os itens com o nome, de cima para baixo na ordem em que foram montados.
    std::vector<const ItemPagina*> todos(const QString& nome) const;

private:
    /// Os itens pedidos por nome (item, todos), por extenso, enquanto a página existir.
    const ItemPagina* achado(std::size_t i) const;
    mutable std::vector<std::pair<std::size_t, std::unique_ptr<const ItemPagina>>> m_achados;
};

/// Documento montado: o que a pré-visualização, a impressora e o PDF pintam.
struct Documento
{
    QString titulo;       // nome do relatório: título das exportações e do nome de arquivo proposto
    QSizeF tamanhoPagina; // milímetros, na orientação do relatório
    bool paisagem = false;
    std::vector<Pagina> paginas;
};

} // namespace relatorio
