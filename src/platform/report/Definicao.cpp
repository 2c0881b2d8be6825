/*
 * Builder calls for report definitions: Item setters return the item for chaining, Banda factories
 * append a preset item and return it for more setup, and Definicao adds groups and derives the
 * page size from paper and orientation.
 */
#include "platform/report/Definicao.h"

namespace relatorio {

Item& Item::comFonte(const Fonte& f)
{
    fonte = f;
    return *this;
}

Item& Item::tamanho(double pontos)
{
    fonte.pontos = pontos;
    return *this;
}

Item& Item::negrito(bool sim)
{
    fonte.negrito = sim;
    return *this;
}

Item& Item::italico(bool sim)
{
    fonte.italico = sim;
    return *this;
}

Item& Item::familia(const QString& nomeFamilia)
{
    fonte.familia = nomeFamilia;
    return *this;
}

Item& Item::alinhado(Alinhamento a)
{
    alinhamento = a;
    return *this;
}

Item& Item::formatado(const QString& mascara)
{
    formato = mascara;
    return *this;
}

Item& Item::emBrancoSeZero(bool sim)
{
    brancoSeZero = sim;
    return *this;
}

// Unlike quebraPalavras, this also sets cresce, so the item's height follows its text.
Item& Item::memo()
{
    quebra = true;
    cresce = true;
    return *this;
}

Item& Item::quebraPalavras()
{
    quebra = true;
    return *this;
}

Item& Item::pontilhada()
{
    estilo = EstiloLinha::Pontilhada;
    return *this;
}

Item& Item::comFundo(Cor cor)
{
    fundo = cor;
    return *this;
}

// Every factory goes through here; emplace_back on a deque keeps earlier references valid, so a
// caller can hold one Item& while adding more items.
Item& Banda::novo(Item::Tipo tipo, const QString& nome, const QRectF& ret)
{
    Item& item = itens.emplace_back();
    item.tipo = tipo;
    item.nome = nome;
    item.ret = ret;
    return item;
}

Item& Banda::rotulo(const QString& nome, const QRectF& ret, const QString& texto)
{
    Item& item = novo(Item::Tipo::Texto, nome, ret);
    item.texto = texto;
    return item;
}

Item& Banda::campo(const QString& nome, const QRectF& ret, const QString& campo, const QString& formato)
{
    Item& item = novo(Item::Tipo::Texto, nome, ret);
    item.origem = Item::Origem::Campo;
    item.campo = campo;
    item.formato = formato;
    return item;
}

// Level -1 sums over the whole report; antecipada makes the sum run to the end of the group
// instead of stopping at the current row.
Item& Banda::soma(const QString& nome, const QRectF& ret, const QString& campo, int nivel, bool antecipada)
{
    Item& item = novo(Item::Tipo::Texto, nome, ret);
    item.origem = Item::Origem::Soma;
    item.campo = campo;
    item.nivelSoma = nivel;
    item.somaAntecipada = antecipada;
    return item;
}

Item& Banda::calculado(const QString& nome, const QRectF& ret, EventoTexto evento)
{
    Item& item = novo(Item::Tipo::Texto, nome, ret);
    item.origem = Item::Origem::Evento;
    item.evento = std::move(evento);
    return item;
}

// The template goes into texto, the same field a fixed label uses; only origem Pagina marks it as
// a template.
Item& Banda::pagina(const QString& nome, const QRectF& ret, const QString& modelo)
{
    Item& item = novo(Item::Tipo::Texto, nome, ret);
    item.origem = Item::Origem::Pagina;
    item.texto = modelo;
    return item;
}

Item& Banda::linha(const QString& nome, const QRectF& ret)
{
    return novo(Item::Tipo::Linha, nome, ret);
}

Item& Banda::faixa(const QString& nome, const QRectF& ret, Cor cor)
{
    return novo(Item::Tipo::Faixa, nome, ret).comFundo(cor);
}

Item& Banda::sublista(const QString& nome, const QRectF& ret, std::shared_ptr<const Definicao> definicao,
                      DadosSublista dados)
{
    Item& item = novo(Item::Tipo::Sublista, nome, ret);
    item.sublista = std::move(definicao);
    item.dadosSublista = std::move(dados);
    return item;
}

// Each call appends one more inner level, so groups must be added from the outermost to the
// innermost.
Grupo& Definicao::grupo(const QString& campo)
{
    Grupo& g = grupos.emplace_back();
    g.campo = campo;
    return g;
}

QSizeF Definicao::tamanhoPagina() const
{
    // Portrait sizes in millimetres are 210 by 297 for A4 and 215.9 by 279.4 otherwise; landscape
    // swaps them, so A4 landscape is 297 by 210.
    const QSizeF retrato = papel == Papel::A4 ? QSizeF(210.0, 297.0) : QSizeF(215.9, 279.4);
    return orientacao == Orientacao::Retrato ? retrato : retrato.transposed();
}

} // namespace relatorio
