/*
 * Lays out report bands and the stream of bands for a whole report. monta evaluates each item of a
 * band for one data row: it wraps and grows texts, nests sublists, and pushes each item down by
 * the growth of the items that end above it. fluxo walks the data rows and emits the title, group
 * headers, detail, group footers and summary, with start and end markers for each group. It holds
 * back each "juntos" group until that group's height is known. empilha turns a sublist's stream
 * into one tall band, recording its fixed bands and "juntos" groups as spans to keep whole.
 */
#include "platform/report/Montador.h"

#include "platform/report/DadosRelatorio.h"
#include "platform/report/FormatoTexto.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace relatorio {

namespace {

// This tolerance is used in millimetre comparisons so rounding does not change which item counts
// as above, or how many lines fit.
constexpr double kFolga = 1e-6;

/// Um item em montagem: a peça (ou as peças da sublista), onde estava no projeto e quanto cresceu.
struct EmMontagem
{
    std::vector<Peca> pecas; // a primeira é o item; numa sublista, as peças dela
    std::vector<Trecho> juntos;
    // topo and base are the item's extent in the band design, before any push; crescimento is how
    // much taller the item became.
    double topo = 0;
    double base = 0;
    double crescimento = 0;
};

// Appends the pieces and spans of origem to destino, moved down by dy. Each piece is copied, so
// origem is left unchanged.
void desloca(FaixaMontada& destino, const FaixaMontada& origem, double dy)
{
    for (Peca p : origem.pecas) {
        p.item.ret.translate(0, dy);
        destino.pecas.push_back(std::move(p));
    }
    for (const Trecho& t : origem.juntos)
        destino.juntos.push_back({t.topo + dy, t.base + dy});
}

} // namespace

QStringList camposGrupo(const Definicao& definicao)
{
    QStringList campos;
    for (const Grupo& g : definicao.grupos)
        campos << g.campo;
    return campos;
}

// For Pagina this returns an empty text; monta keeps item.texto in modeloPagina so the page number
// can be filled in later.
QString Montador::texto(const Item& item, const Contexto& contexto) const
{
    switch (item.origem) {
    case Item::Origem::Fixo:
        return item.texto;
    case Item::Origem::Campo:
        return formataValor(contexto.campo(item.campo), item.formato, item.brancoSeZero);
    case Item::Origem::Soma:
        return formataValor(Valor(contexto.soma(item.campo, item.nivelSoma, item.somaAntecipada)), item.formato,
                            item.brancoSeZero);
    case Item::Origem::Evento:
        // An event item without a callable prints empty.
        return item.evento ? item.evento(contexto) : QString();
    case Item::Origem::Pagina:
        break;
    }
    return {};
}

FaixaMontada Montador::monta(const Banda& banda, const Contexto& contexto, double x0) const
{
    std::vector<EmMontagem> itens;
    itens.reserve(banda.itens.size());
    for (const Item& item : banda.itens) {
        EmMontagem m;
        m.topo = item.ret.top();
        m.base = item.ret.bottom();
        Peca peca;
        peca.item.nome = item.nome;
        peca.item.ret = item.ret.translated(x0, 0);
        peca.item.estilo = item.estilo;
        peca.item.espessura = item.espessura;
        peca.item.fundo = item.fundo;
        switch (item.tipo) {
        case Item::Tipo::Texto: {
            const double lh = m_medidor.alturaLinha(item.fonte);
            const QString t = texto(item, contexto);
            // Without quebra the whole text is a single line, whatever its width.
            QStringList linhas = item.quebra ? m_medidor.quebra(t, item.ret.width(), item.fonte) : QStringList{t};
            double altura = item.ret.height();
            if (item.cresce) {
                // Growing text keeps at least its design height. For example, 3 lines of 4 mm in a
                // 5 mm box grow it to 12 mm.
                altura = std::max(altura, static_cast<double>(linhas.size()) * lh);
            } else if (item.quebra) {
                // A wrapped text that does not grow keeps only the lines that fit, and always at
                // least one: a 10 mm box with 4 mm lines keeps floor(2.5), that is 2 lines.
                const auto cabem = std::max<qsizetype>(1, static_cast<qsizetype>(std::floor(altura / lh + kFolga)));
                if (linhas.size() > cabem)
                    linhas = linhas.mid(0, cabem);
            }
            peca.item.tipo = ItemPagina::Tipo::Texto;
            peca.item.linhas = linhas;
            peca.item.alturaLinha = lh;
            peca.item.fonte = item.fonte;
            peca.item.alinhamento = item.alinhamento;
            peca.item.ret.setHeight(altura);
            // Only growing text with more than one line may be split across pages between lines.
            peca.divisivel = item.cresce && linhas.size() > 1;
            if (item.origem == Item::Origem::Pagina)
                peca.modeloPagina = item.texto;
            // This is zero for text that does not grow, since its height stays at the design
            // value.
            m.crescimento = altura - item.ret.height();
            m.pecas.push_back(std::move(peca));
            break;
        }
        case Item::Tipo::Linha:
        case Item::Tipo::Faixa:
            peca.item.tipo = item.tipo == Item::Tipo::Linha ? ItemPagina::Tipo::Linha : ItemPagina::Tipo::Faixa;
            m.pecas.push_back(std::move(peca));
            break;
        case Item::Tipo::Sublista: {
            const Dataset* dados = item.dadosSublista ? item.dadosSublista(contexto) : nullptr;
            // The sublist is placed at the item's left edge and width. Without a definition it is
            // an empty band; without data it goes through empilha's no-data path.
            FaixaMontada sub = item.sublista ? empilha(*item.sublista, dados, x0 + item.ret.left(), item.ret.width())
                                             : FaixaMontada();
            // As peças da sublista levam o nome dela na frente ("positivos.FICHA").
            for (Peca& p : sub.pecas)
                p.item.nome = item.nome + u'.' + p.item.nome;
            FaixaMontada dentro;
            // The sublist's pieces move down to the item's design top. Their x offset was already
            // applied through empilha.
            desloca(dentro, sub, m.topo);
            m.pecas = std::move(dentro.pecas);
            m.juntos = std::move(dentro.juntos);
            // A sublist pushes other items only when it is taller than its box; a shorter sublist
            // never pulls them up.
            m.crescimento = std::max(0.0, sub.altura - item.ret.height());
            break;
        }
        }
        itens.push_back(std::move(m));
    }

    // Cada item desce o máximo que desceram e cresceram os itens que terminavam acima dele.
    std::vector<std::size_t> ordem(itens.size());
    std::iota(ordem.begin(), ordem.end(), std::size_t{0});
    // Items are ordered by top, then by base. The sort is stable, so ties keep their design order,
    // and every possible pusher is handled before the item it pushes.
    std::stable_sort(ordem.begin(), ordem.end(), [&](std::size_t a, std::size_t b) {
        return itens[a].topo < itens[b].topo || (itens[a].topo == itens[b].topo && itens[a].base < itens[b].base);
    });
    std::vector<double> deslocamento(itens.size(), 0.0);
    double maiorEmpurrao = 0;
    for (std::size_t i = 0; i < ordem.size(); ++i) {
        const EmMontagem& atual = itens[ordem[i]];
        double d = 0;
        for (std::size_t j = 0; j < i; ++j) {
            const EmMontagem& acima = itens[ordem[j]];
            // Only items that end at or above this item's top push it. For example: A spans 0 to 5
            // and grows 3; B starts at 5 and grows 2, so B moves down 3. C starts at 10 and moves
            // by the larger of 3 (from A) and 3 + 2 (from B), which is 5.
            if (acima.base <= atual.topo + kFolga)
                d = std::max(d, deslocamento[ordem[j]] + acima.crescimento);
        }
        deslocamento[ordem[i]] = d;
        // The largest drop-plus-growth among the items becomes the band's extra height.
        maiorEmpurrao = std::max(maiorEmpurrao, d + atual.crescimento);
    }

    FaixaMontada faixa;
    faixa.linha = contexto.linha();
    // A band counts as divisible when any item may grow or is a sublist, whether or not anything
    // actually grew for this row.
    faixa.divisivel = std::any_of(banda.itens.begin(), banda.itens.end(), [](const Item& i) {
        return i.cresce || i.tipo == Item::Tipo::Sublista;
    });
    faixa.altura = banda.altura + maiorEmpurrao;
    for (std::size_t i = 0; i < itens.size(); ++i) {
        for (Peca& p : itens[i].pecas) {
            p.item.ret.translate(0, deslocamento[i]);
            // The height also covers pieces that reach past the pushed design height, such as
            // sublist pieces placed below their box.
            faixa.altura = std::max(faixa.altura, p.item.ret.bottom());
            faixa.pecas.push_back(std::move(p));
        }
        for (const Trecho& t : itens[i].juntos)
            faixa.juntos.push_back({t.topo + deslocamento[i], t.base + deslocamento[i]});
    }
    return faixa;
}

std::vector<Elemento> Montador::fluxo(const Definicao& definicao, const DadosRelatorio& dados, double x0) const
{
    std::vector<Elemento> saida;
    fluxo(definicao, dados, x0, [&saida](Elemento e) { saida.push_back(std::move(e)); });
    return saida;
}

void Montador::fluxo(const Definicao& definicao, const DadosRelatorio& dados, double x0, const Receptor& recebe) const
{
    // Um grupo "juntos" (e o que houver dentro dele) fica guardado até o seu fim, quando a altura dele
    // é conhecida; o resto segue na hora. A altura é a diferença entre as somas das alturas das faixas
    // desde o começo do relatório, no seu fim e no seu início.
    std::vector<Elemento> guardados;
    std::vector<std::pair<std::size_t, double>> abertos; // grupo guardado aberto: índice e soma no início
    double acumulado = 0;
    // acumulado counts every band's height, including bands sent at once, so a group's height is
    // the difference between its end and its start. For example, 40 at the start and 95 at the end
    // give 55. Outside a held group, elements pass straight through unless they open a "juntos"
    // group. Inside a held group, every group start is stacked, "juntos" or not, so each end pairs
    // with its own start. When no held group is left open, everything held is sent in order.
    const auto envia = [&](Elemento e) {
        if (e.tipo == Elemento::Tipo::Faixa)
            acumulado += e.faixa.altura;
        if (guardados.empty() && !(e.tipo == Elemento::Tipo::InicioGrupo && e.juntos)) {
            recebe(std::move(e));
            return;
        }
        if (e.tipo == Elemento::Tipo::InicioGrupo) {
            abertos.emplace_back(guardados.size(), acumulado);
        } else if (e.tipo == Elemento::Tipo::FimGrupo) {
            // The height is written on the group's start element, the one at the index recorded
            // when that start was stored.
            guardados[abertos.back().first].alturaGrupo = acumulado - abertos.back().second;
            abertos.pop_back();
        }
        guardados.push_back(std::move(e));
        if (abertos.empty()) {
            for (Elemento& g : guardados)
                recebe(std::move(g));
            guardados.clear();
        }
    };
    const auto faixa = [&](const Banda& banda, int linha) {
        // An empty band produces no element at all.
        if (banda.vazia())
            return;
        Elemento e;
        e.faixa = monta(banda, Contexto(&dados, linha), x0);
        e.linha = linha;
        envia(std::move(e));
    };
    const auto marca = [&](Elemento::Tipo tipo, const Grupo& g, int linha) {
        Elemento e;
        e.tipo = tipo;
        e.linha = linha;
        e.juntos = g.juntos;
        e.novaPagina = g.novaPagina;
        envia(std::move(e));
    };

    const int n = dados.quantidade();
    const int niveis = static_cast<int>(definicao.grupos.size());
    // The title uses row 0, or -1 when there is no data.
    faixa(definicao.titulo, n > 0 ? 0 : -1);
    for (int linha = 0; linha < n; ++linha) {
        for (int g = 0; g < niveis; ++g) {
            // Groups open from the outermost to the innermost, each header following its start
            // marker.
            if (dados.inicioGrupo(g, linha) == linha) {
                const Grupo& grupo = definicao.grupos[static_cast<std::size_t>(g)];
                marca(Elemento::Tipo::InicioGrupo, grupo, linha);
                faixa(grupo.cabecalho, linha);
            }
        }
        faixa(definicao.detalhe, linha);
        // Fecha os grupos que terminam nesta linha, do mais interno ao mais externo.
        for (int g = niveis - 1; g >= 0; --g) {
            // fimGrupo gives the end as one past the group's last row, so the group closes on the
            // row where that value equals linha + 1.
            if (dados.fimGrupo(g, linha) == linha + 1) {
                const Grupo& grupo = definicao.grupos[static_cast<std::size_t>(g)];
                faixa(grupo.rodape, linha);
                marca(Elemento::Tipo::FimGrupo, grupo, linha);
            }
        }
    }
    // The summary uses the last row; with no data this is -1.
    faixa(definicao.resumo, n - 1);
}

FaixaMontada Montador::empilha(const Definicao& definicao, const Dataset* dados, double x0, double largura) const
{
    // A null or empty dataset gives the no-data notice band, or an empty band, depending on the
    // definition.
    if (!dados || dados->vazio())
        return definicao.semDados == SemDados::Aviso ? aviso(definicao, x0, largura) : FaixaMontada();
    const DadosRelatorio relatorio(*dados, camposGrupo(definicao));
    FaixaMontada pilha;
    pilha.divisivel = true;
    // Each entry is a group's starting height within the pile, and whether that group is "juntos".
    std::vector<std::pair<double, bool>> abertos; // topo e "juntos" de cada grupo aberto
    for (const Elemento& e : fluxo(definicao, relatorio, x0)) {
        switch (e.tipo) {
        case Elemento::Tipo::Faixa:
            // Uma faixa fixa da sublista não se parte entre páginas.
            if (!e.faixa.divisivel)
                pilha.juntos.push_back({pilha.altura, pilha.altura + e.faixa.altura});
            desloca(pilha, e.faixa, pilha.altura);
            pilha.altura += e.faixa.altura;
            break;
        case Elemento::Tipo::InicioGrupo:
            abertos.emplace_back(pilha.altura, e.juntos);
            break;
        case Elemento::Tipo::FimGrupo:
            // fluxo emits the markers in matched pairs, so the back of the stack is the group that
            // is ending.
            if (abertos.back().second)
                pilha.juntos.push_back({abertos.back().first, pilha.altura});
            abertos.pop_back();
            break;
        }
    }
    return pilha;
}

FaixaMontada Montador::aviso(const Definicao& definicao, double x0, double largura) const
{
    Banda banda;
    const Fonte fonte;
    // The notice is a label one default-font line tall and as wide as the sublist, built with an
    // empty context.
    banda.rotulo(QStringLiteral("semDados"), QRectF(0, 0, largura, m_medidor.alturaLinha(fonte)),
                 definicao.textoSemDados)
        .memo();
    return monta(banda, Contexto(), x0);
}

} // namespace relatorio
