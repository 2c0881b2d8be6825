/*
 * Lays assembled bands out on pages. abre starts a page, emits its header and works out the body
 * limit above the footer. fecha emits the footer at that limit and closes the page. m_y is the
 * next free vertical position. A band that does not fit either moves whole to the next page or is
 * split, with pontoDeCorte choosing the cut and parte dividing it, and the loop repeats until the
 * rest fits. Items that carry a page-number template are recorded as they are emitted, and termina
 * fills them in once the page total is known.
 */
#include "platform/report/Paginador.h"

#include "platform/report/DadosRelatorio.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace relatorio {

namespace {

// Tolerance for floating-point comparisons, so a piece that ends exactly on the cut is not treated
// as crossing it.
constexpr double kFolga = 1e-6;

bool atravessa(double topo, double base, double y)
{
    // True only when the span passes y by more than the tolerance on both sides; a piece whose top
    // or bottom touches y does not cross.
    return topo < y - kFolga && base > y + kFolga;
}

/// Linhas de um texto divisível que ficam acima de y.
qsizetype linhasAte(const Peca& p, double y)
{
    const double lh = p.item.alturaLinha;
    // Example: top 100, line height 12, y 130 gives floor(2.5) = 2 lines above the cut; the added
    // tolerance makes y = 136 give 3 rather than a truncated 2.999.
    const auto k = static_cast<qsizetype>(std::floor((y - p.item.ret.top()) / lh + kFolga));
    return std::clamp<qsizetype>(k, 0, p.item.linhas.size());
}

/// Maior y até `disponivel` em que a faixa pode ser partida: nenhuma peça inteira atravessa o corte,
/// os textos divisíveis são cortados entre linhas e, quando pedido, os trechos "juntos" que cabem numa
/// página ficam inteiros. 0: nada cabe.
double pontoDeCorte(const FaixaMontada& f, double disponivel, double alturaCorpo, bool respeitaJuntos)
{
    // Starts at the available height and keeps lowering the cut until a full pass changes nothing,
    // because lowering it can make another piece or stretch cross the new y.
    double y = disponivel;
    for (bool mudou = true; mudou;) {
        mudou = false;
        for (const Peca& p : f.pecas) {
            const double topo = p.item.ret.top();
            if (!atravessa(topo, p.item.ret.bottom(), y))
                continue;
            // A fixed piece pushes the cut up to its top; a divisible text pushes it only to the
            // last whole line boundary above y.
            const double corte = p.divisivel ? topo + static_cast<double>(linhasAte(p, y)) * p.item.alturaLinha : topo;
            if (corte < y - kFolga) {
                y = corte;
                mudou = true;
            }
        }
        if (!respeitaJuntos)
            continue;
        for (const Trecho& t : f.juntos) {
            // Only "together" stretches no taller than the page body are kept whole; a taller one
            // could never fit and is left to split.
            if (t.base - t.topo <= alturaCorpo + kFolga && atravessa(t.topo, t.base, y)) {
                y = t.topo;
                mudou = true;
            }
        }
    }
    // A result of 0 tells the caller nothing fits in the available space.
    return std::max(0.0, y);
}

/// Parte a faixa em y: o que fica na página e o resto, que começa no topo da seguinte. `forcado`: nada
/// cabia numa página vazia; as peças inteiras que atravessam o corte ficam na página e cada texto
/// divisível deixa ao menos uma linha.
std::pair<FaixaMontada, FaixaMontada> parte(const FaixaMontada& f, double y, bool forcado)
{
    FaixaMontada cima;
    FaixaMontada baixo;
    cima.linha = baixo.linha = f.linha;
    cima.divisivel = baixo.divisivel = f.divisivel;
    // Each half's height starts from the cut and the remainder, then grows below if a piece
    // reaches further.
    cima.altura = y;
    baixo.altura = f.altura - y;
    for (const Peca& p : f.pecas) {
        const QRectF& r = p.item.ret;
        // A piece wholly above the cut stays; one wholly below is shifted up by y so that its
        // position is relative to the next page's body.
        if (r.bottom() <= y + kFolga) {
            cima.pecas.push_back(p);
        } else if (r.top() >= y - kFolga) {
            Peca q = p;
            q.item.ret.translate(0, -y);
            baixo.pecas.push_back(std::move(q));
        } else if (p.divisivel) {
            qsizetype k = linhasAte(p, y);
            // In a forced cut at least one line stays on top even if none fits, so each pass on an
            // empty page makes progress.
            if (forcado)
                k = std::max<qsizetype>(k, 1);
            const double meio = r.top() + static_cast<double>(k) * p.item.alturaLinha;
            Peca a = p;
            a.item.linhas = p.item.linhas.mid(0, k);
            a.item.ret.setBottom(meio);
            // A part left with a single line cannot be split again.
            a.divisivel = a.item.linhas.size() > 1;
            Peca b = p;
            b.item.linhas = p.item.linhas.mid(k);
            // The remaining lines start at meio, moved to the new origin; clamped at 0 when a
            // forced line put meio below the cut.
            b.item.ret = QRectF(r.left(), std::max(0.0, meio - y), r.width(), r.bottom() - meio);
            b.divisivel = b.item.linhas.size() > 1;
            if (!a.item.linhas.isEmpty())
                cima.pecas.push_back(std::move(a));
            if (!b.item.linhas.isEmpty())
                baixo.pecas.push_back(std::move(b));
        } else {
            // A fixed piece crossing the cut (only left here by a forced cut) stays whole on the
            // current page.
            cima.pecas.push_back(p);
        }
    }
    // A "together" stretch that crosses the cut belongs to neither half.
    for (const Trecho& t : f.juntos) {
        if (t.base <= y + kFolga)
            cima.juntos.push_back(t);
        else if (t.topo >= y - kFolga)
            baixo.juntos.push_back({t.topo - y, t.base - y});
    }
    // Raises each height to cover pieces that extend past the cut, as forced lines and whole
    // pieces can.
    for (const Peca& p : cima.pecas)
        cima.altura = std::max(cima.altura, p.item.ret.bottom());
    for (const Peca& p : baixo.pecas)
        baixo.altura = std::max(baixo.altura, p.item.ret.bottom());
    return {std::move(cima), std::move(baixo)};
}

} // namespace

// Keeps references to the definition, data and assembler, which must outlive the Paginador.
Paginador::Paginador(const Definicao& definicao, const DadosRelatorio& dados, const Montador& montador)
    : m_definicao(definicao), m_dados(dados), m_montador(montador)
{
    m_documento.tamanhoPagina = definicao.tamanhoPagina();
    m_documento.paisagem = definicao.orientacao == Orientacao::Paisagem;
}

void Paginador::abre(int linha)
{
    // The page is added first so its number, the new page count, is available when the header is
    // assembled.
    m_documento.paginas.emplace_back();
    m_aberta = true;
    m_temCorpo = false;
    m_ultimaLinha = linha;
    const int numero = static_cast<int>(m_documento.paginas.size());
    const FaixaMontada cabecalho = m_montador.monta(m_definicao.cabecalhoPagina, Contexto(&m_dados, linha, numero),
                                                    m_definicao.margens.esquerda);
    m_y = m_definicao.margens.topo;
    emite(cabecalho, m_y);
    m_y += cabecalho.altura;
    m_topoCorpo = m_y;
    // Top of the footer: page height minus the bottom margin minus the footer height.
    m_limite = m_documento.tamanhoPagina.height() - m_definicao.margens.base - m_definicao.rodapePagina.altura;
    // Throws when header and footer leave no body height, since no band could ever be placed.
    if (alturaCorpo() <= kFolga)
        throw std::runtime_error("O cabeçalho e o rodapé da página não deixam espaço para o relatório.");
}

void Paginador::fecha()
{
    // A no-op when no page is open, so termina and the split loop can call it without checking.
    if (!m_aberta)
        return;
    const int numero = static_cast<int>(m_documento.paginas.size());
    // The footer is assembled with the last row placed, so its fields refer to the page's final
    // row.
    const FaixaMontada rodape = m_montador.monta(m_definicao.rodapePagina, Contexto(&m_dados, m_ultimaLinha, numero),
                                                 m_definicao.margens.esquerda);
    emite(rodape, m_limite);
    m_documento.paginas.back().itens.encolhe();
    m_aberta = false;
}

void Paginador::emite(const FaixaMontada& faixa, double y)
{
    ItensPagina& itens = m_documento.paginas.back().itens;
    for (const Peca& p : faixa.pecas) {
        // Records the page index and item index so termina can replace this item's text with the
        // numbers.
        if (!p.modeloPagina.isEmpty())
            m_numeracao.push_back({m_documento.paginas.size() - 1, itens.size(), p.modeloPagina});
        ItemPagina item = p.item;
        // Piece positions are relative to the band's top; y places them on the page.
        item.ret.translate(0, y);
        itens.push_back(item);
    }
}

void Paginador::coloca(const std::vector<Elemento>& fluxo)
{
    for (const Elemento& e : fluxo)
        coloca(e);
}

void Paginador::coloca(Elemento e)
{
    switch (e.tipo) {
    case Elemento::Tipo::Faixa:
        colocaFaixa(std::move(e.faixa));
        break;
    case Elemento::Tipo::InicioGrupo: {
        // A group start opens a page if none is open, so the fit test below has a current
        // position.
        if (!m_aberta)
            abre(e.linha);
        // Um grupo "juntos" que não cabe no resto da página mas cabe numa página vai para a próxima;
        // maior que uma página, segue o fluxo.
        const bool naoCabe = e.alturaGrupo > m_limite - m_y + kFolga && e.alturaGrupo <= alturaCorpo() + kFolga;
        // Only a page that already has body content is closed, so a group is never moved off a
        // page that would be left empty.
        if (m_temCorpo && (e.novaPagina || (e.juntos && naoCabe))) {
            fecha();
            abre(e.linha);
        }
        break;
    }
    case Elemento::Tipo::FimGrupo:
        break;
    }
}

void Paginador::colocaFaixa(FaixaMontada faixa)
{
    for (;;) {
        if (!m_aberta)
            abre(faixa.linha);
        const double disponivel = m_limite - m_y;
        // The band fits: it is emitted at the current position and becomes the page's last row.
        if (faixa.altura <= disponivel + kFolga) {
            emite(faixa, m_y);
            m_y += faixa.altura;
            m_temCorpo = true;
            m_ultimaLinha = faixa.linha;
            return;
        }
        // Uma faixa fixa que cabe numa página vai inteira para a próxima.
        if (m_temCorpo && !faixa.divisivel && faixa.altura <= alturaCorpo() + kFolga) {
            fecha();
            continue;
        }
        // First try keeps "together" stretches whole; only on an empty page with nothing fitting
        // is it retried ignoring them. If still nothing fits, the cut is forced at the whole
        // available height.
        double corte = pontoDeCorte(faixa, disponivel, alturaCorpo(), true);
        if (corte <= kFolga && !m_temCorpo)
            corte = pontoDeCorte(faixa, disponivel, alturaCorpo(), false);
        const bool forcado = corte <= kFolga && !m_temCorpo;
        // With content already on the page, the band restarts on a fresh page instead of being
        // forced.
        if (corte <= kFolga && m_temCorpo) {
            fecha();
            continue;
        }
        if (forcado)
            corte = disponivel;
        auto [cima, baixo] = parte(faixa, corte, forcado);
        emite(cima, m_y);
        m_temCorpo = true;
        m_ultimaLinha = faixa.linha;
        // After a split the page is full, so it is closed; the remainder, if any, loops onto a new
        // page.
        fecha();
        if (baixo.vazia())
            return;
        faixa = std::move(baixo);
    }
}

void Paginador::paginaDeAviso()
{
    // Row -1 is passed because a notice page belongs to no data row.
    abre(-1);
    const FaixaMontada aviso = m_montador.aviso(m_definicao, m_definicao.margens.esquerda, m_definicao.larguraUtil());
    emite(aviso, m_y);
    fecha();
}

void Paginador::paginaEmBranco()
{
    // The page is not opened, so it gets no header or footer and fecha leaves it alone.
    m_documento.paginas.emplace_back();
}

Documento Paginador::termina()
{
    fecha();
    const QString total = QString::number(m_documento.paginas.size());
    for (const Numeracao& n : m_numeracao) {
        QString texto = n.modelo;
        // Page numbers are 1-based: the third of five pages turns "{pagina}/{paginas}" into "3/5".
        texto.replace(QStringLiteral("{pagina}"), QString::number(n.pagina + 1));
        texto.replace(QStringLiteral("{paginas}"), total);
        m_documento.paginas[n.pagina].itens.trocaLinhas(n.item, QStringList{texto});
    }
    // The document is moved out, so a Paginador produces one document.
    return std::move(m_documento);
}

} // namespace relatorio
