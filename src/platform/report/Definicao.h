#pragma once

#include "platform/report/Contexto.h"
#include "platform/report/Estilo.h"

#include <QRectF>
#include <QSizeF>
#include <QString>

#include <deque>
#include <functional>
#include <memory>
#include <optional>

class Dataset;

namespace relatorio {

struct Definicao;

using EventoTexto = std::function<QString(const Contexto&)>;
/// Dados de uma sublista para a linha atual do relatório de fora (nulo: sublista vazia).
using DadosSublista = std::function<const Dataset*(const Contexto&)>;

/// Um item de uma faixa. O retângulo é em milímetros a partir do canto da faixa (x a partir da margem
/// esquerda). Itens abaixo de um item que cresce (memo, sublista) descem o quanto ele cresceu.
struct Item
{
    enum class Tipo { Texto, Linha, Faixa, Sublista };
    enum class Origem { Fixo, Campo, Soma, Evento, Pagina };

    Tipo tipo = Tipo::Texto;
    QString nome;
    QRectF ret;

    // Texto
    Origem origem = Origem::Fixo;
    QString texto; // Fixo: o texto; Pagina: modelo com {pagina} e {paginas}
    QString campo; // Campo e Soma
    QString formato;
    bool brancoSeZero = false;
    int nivelSoma = -1; // grupo em que a soma recomeça; -1 o relatório
    bool somaAntecipada = false;
    EventoTexto evento;
    Fonte fonte;
    Alinhamento alinhamento = Alinhamento::Esquerda;
    bool quebra = false; // quebra em palavras na largura do item
    bool cresce = false; // a altura acompanha o texto (e pode passar de uma página à outra)

    // Linha e faixa sombreada (e fundo de texto)
    EstiloLinha estilo = EstiloLinha::Solida;
    double espessura = 0.2;
    std::optional<Cor> fundo;

    // Sublista: um relatório sobre outros dados, montado dentro da faixa
    std::shared_ptr<const Definicao> sublista;
    DadosSublista dadosSublista;

    Item& comFonte(const Fonte& f);
    Item& tamanho(double pontos);
    Item& negrito(bool sim = true);
    Item& italico(bool sim = true);
    Item& familia(const QString& nomeFamilia);
    Item& alinhado(Alinhamento a);
    Item& formatado(const QString& mascara);
    Item& emBrancoSeZero(bool sim = true);
    /// Quebra em palavras e cresce com o texto.
    Item& memo();
    /// Quebra em palavras dentro da altura dada (o que não cabe não sai).
    Item& quebraPalavras();
    Item& pontilhada();
    Item& comFundo(Cor cor);
};

/// Faixa: altura de projeto e itens, na ordem em que os textos calculados são avaliados.
struct Banda
{
    double altura = 0;
    std::deque<Item> itens; // deque: as referências devolvidas continuam válidas

    bool vazia() const { return altura <= 0 && itens.empty(); }

    Item& rotulo(const QString& nome, const QRectF& ret, const QString& texto);
    /// Campo da linha atual, com máscara opcional (numérica ou de data).
    Item& campo(const QString& nome, const QRectF& ret, const QString& campo, const QString& formato = {});
    /// Soma do campo que recomeça no grupo `nivel` (-1: o relatório); `antecipada` soma o grupo todo
    /// já no seu cabeçalho.
    Item& soma(const QString& nome, const QRectF& ret, const QString& campo, int nivel, bool antecipada = false);
    /// Texto calculado a cada impressão da faixa (os eventos de impressão).
    Item& calculado(const QString& nome, const QRectF& ret, EventoTexto evento);
    /// Número da página e total de páginas: o modelo troca {pagina} e {paginas}.
    Item& pagina(const QString& nome, const QRectF& ret,
                 const QString& modelo = QStringLiteral("Página {pagina} de {paginas}"));
    /// Linha reta de (left, top) a (right, bottom): altura 0 é horizontal, largura 0 vertical.
    Item& linha(const QString& nome, const QRectF& ret);
    Item& faixa(const QString& nome, const QRectF& ret, Cor cor);
    Item& sublista(const QString& nome, const QRectF& ret, std::shared_ptr<const Definicao> definicao,
                   DadosSublista dados);

private:
    Item& novo(Item::Tipo tipo, const QString& nome, const QRectF& ret);
};

/// Grupo por vizinhança sobre um campo: começa onde o valor muda da linha anterior para a atual ou
/// onde começa um grupo mais externo.
struct Grupo
{
    QString campo;
    bool juntos = false;     // mantém o grupo numa página quando ele cabe numa
    bool novaPagina = false; // cada grupo começa numa página (a primeira não fica em branco)
    Banda cabecalho;
    Banda rodape;
};

enum class Papel { A4, Carta };
enum class Orientacao { Retrato, Paisagem };
/// Relatório sem linhas: página com o aviso (cabeçalho e rodapé incluídos), página em branco, ou
/// nenhuma página.
enum class SemDados { Aviso, PaginaEmBranco, Nada };

struct Margens
{
    double esquerda = 6.35, topo = 6.35, direita = 6.35, base = 6.35;
};

/// Definição de um relatório em faixas: página, cabeçalho e rodapé de página, título, grupos (do
/// mais externo ao mais interno), detalhe e resumo. Uma sublista usa só título, grupos, detalhe e resumo.
struct Definicao
{
    QString nome; // título do documento nas exportações e no nome de arquivo proposto
    Papel papel = Papel::A4;
    Orientacao orientacao = Orientacao::Retrato;
    Margens margens;

    Banda cabecalhoPagina;
    Banda titulo;
    std::deque<Grupo> grupos;
    Banda detalhe;
    Banda resumo;
    Banda rodapePagina;

    SemDados semDados = SemDados::Aviso;
    QString textoSemDados = QStringLiteral("Nenhum dado para imprimir.");

    Grupo& grupo(const QString& campo);
    /// Tamanho do papel na orientação, em milímetros.
    QSizeF tamanhoPagina() const;
    double larguraUtil() const { return tamanhoPagina().width() - margens.esquerda - margens.direita; }
};

} // namespace relatorio
