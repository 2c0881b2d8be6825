/*
 * Produces the decree annex. Its layout needs the connection, so gera replaces the base flow: it
 * reads the entity's act type, runs the list of decrees in the period, returns a titled document
 * with no pages when none match, and otherwise builds a definition tied to a shared ListasDecreto
 * and the registry values. Each NUMDEC group starts a new page. The first header item reopens that
 * decree's four lists and composes every text into a shared EstadoDecretos, which the later header
 * items, the footer and the three sublists then read. Imprime warns when there are no pages.
 */
#include "annexes/TFAnexoDecretos.h"

#include "platform/app/Mensagem.h"
#include "core/BaseDados.h"
#include "platform/report/MotorRelatorio.h"

#include <stdexcept>

using namespace relatorio;

namespace {

// Reads the TIPO of the entity that CADCLI points to; EhDecreto treats only the text "1" as a
// decree.
const QString kSqlTipoAto = QStringLiteral(
    "SELECT TABEMPRESA.TIPO FROM TABEMPRESA WHERE TABEMPRESA.EMPRESA = (SELECT CADCLI.EMPRESA FROM CADCLI)");
// ORDER BY DECRETO keeps equal numbers adjacent, which the NUMDEC group relies on.
const QString kSqlDecretos = QStringLiteral(
    "SELECT DISTINCT DECRETO AS NUMDEC, DTLAN, LEI FROM CADDECRETO WHERE (DTLAN >= ? AND DTLAN <= ?) "
    "ORDER BY DECRETO");
const QString kSqlCadastro = QStringLiteral("SELECT * FROM CADCLI");
// The FICHA bound here comes from the first of the decree's lines.
const QString kSqlEspecie = QStringLiteral("select dotac,ESPECIAL,CREDITO from desdis where ficha=?");

const QString kMoeda = QStringLiteral("#,0.00;-#,0.00");

// Carta retrato com margens de 6,35 mm.
constexpr double kLarguraCarta = 215.9 - 2 * 6.35;

/// As dotações de uma lista (positivas ou anuladas): unidades mantidas numa página quando cabem e
/// quatro linhas por dotação.
std::shared_ptr<Definicao> listaDotacoes()
{
    // Letter width minus both margins is 215.9 − 12.7 = 203.2, and right-hand items are placed
    // from it, so VALOR spans 163.2 to 203.2.
    constexpr double W = kLarguraCarta;
    auto def = std::make_shared<Definicao>();
    def->semDados = SemDados::Nada;
    // PODER and ORGAO are grouped without bands of their own; the UNIDADE header prints all three
    // codes and the unit name.
    def->grupo(QStringLiteral("PODER"));
    def->grupo(QStringLiteral("ORGAO"));
    Grupo& unidade = def->grupo(QStringLiteral("UNIDADE"));
    unidade.juntos = true;
    Banda& cab = unidade.cabecalho;
    cab.altura = 6;
    cab.campo(QStringLiteral("PODER"), {0, 1, 8, 4}, QStringLiteral("PODER")).tamanho(8).negrito();
    cab.campo(QStringLiteral("ORGAO"), {8, 1, 10, 4}, QStringLiteral("ORGAO")).tamanho(8).negrito();
    cab.campo(QStringLiteral("UNIDADE"), {18, 1, 8, 4}, QStringLiteral("UNIDADE")).tamanho(8).negrito();
    cab.campo(QStringLiteral("UNIDADE_NOME"), {26, 1, W - 26, 4}, QStringLiteral("UNIDADE_NOME"))
        .tamanho(8)
        .negrito();

    Banda& d = def->detalhe;
    // Four rows of height 4 at 0.5, 4.5, 8.5 and 12.5 end at 16.5, inside the 17-high band.
    d.altura = 17;
    // Names each item after its field and sets size 8, returning the item so the call can go on to
    // format or align it.
    const auto campo = [&d](const QString& nome, const QRectF& ret) -> Item& {
        return d.campo(nome, ret, nome).tamanho(8);
    };
    campo(QStringLiteral("FICHA"), {0, 0.5, 14, 4});
    campo(QStringLiteral("CFPRO"), {14, 0.5, 36, 4});
    campo(QStringLiteral("PROGRAMA_NOME"), {50, 0.5, 113, 4});
    campo(QStringLiteral("VALOR"), {W - 40, 0.5, 40, 4}).formatado(kMoeda).alinhado(Alinhamento::Direita);
    campo(QStringLiteral("CATEC"), {14, 4.5, 24, 4});
    campo(QStringLiteral("NOME"), {38, 4.5, 105, 4});
    d.rotulo(QStringLiteral("lblFonteGrupo"), {W - 60, 4.5, 20, 4}, QStringLiteral("F.R. Grupo: "))
        .tamanho(8);
    campo(QStringLiteral("FONINDUSO"), {W - 40, 4.5, 4, 4});
    campo(QStringLiteral("FONGRUPO"), {W - 36, 4.5, 4, 4});
    campo(QStringLiteral("FONCODIGO"), {W - 32, 4.5, 8, 4});
    // FONGRUPO is shown twice, so this second item needs its own name while reading the same
    // field.
    d.campo(QStringLiteral("FONGRUPO_2"), {14, 8.5, 8, 4}, QStringLiteral("FONGRUPO")).tamanho(8);
    campo(QStringLiteral("FONGRUPODESCR"), {22, 8.5, W - 22, 4});
    campo(QStringLiteral("VINGRUPO"), {14, 12.5, 10, 4});
    campo(QStringLiteral("VINCODIGO"), {24, 12.5, 10, 4});
    campo(QStringLiteral("VINCODIGODESCR"), {34, 12.5, W - 34, 4});
    return def;
}

/// As fontes dos recursos: uma linha por IE com o total (em branco quando zero); o IE não sai.
std::shared_ptr<Definicao> listaFontes()
{
    auto def = std::make_shared<Definicao>();
    def->semDados = SemDados::Nada;
    def->detalhe.altura = 5;
    // The item named Total reads the TOTAL field; no item is placed for the IE column.
    def->detalhe
        .campo(QStringLiteral("Total"), {kLarguraCarta - 40, 0.5, 40, 4}, QStringLiteral("TOTAL"), kMoeda)
        .tamanho(8)
        .alinhado(Alinhamento::Direita)
        .emBrancoSeZero();
    return def;
}

/// O que os textos de um decreto compartilham entre o cabeçalho e o rodapé do seu grupo.
struct EstadoDecretos
{
    // Shared by every item lambda of the definition; the same ListasDecreto is reopened for each
    // decree.
    std::shared_ptr<ListasDecreto> listas;
    ValoresDecreto cadastro;
    TextosDecreto textos;
};

} // namespace

QString TFAnexoDecretos::titulo() const
{
    return QStringLiteral("EMISSÃO DOS DECRETOS");
}

ComandoAnexo TFAnexoDecretos::comando(const SelecaoAnexos& selecao) const
{
    ComandoAnexo cmd;
    cmd.liga(kSqlDecretos, selecao.DtIni(), selecao.DtFim());
    return cmd;
}

bool TFAnexoDecretos::EhDecreto(db::Conexao& conexao)
{
    db::ConsultaSql q(conexao, kSqlTipoAto);
    q.abre();
    // An empty result counts as not a decree.
    const bool decreto = !q.vazio() && q.texto(QStringLiteral("TIPO")) == u'1';
    q.fecha();
    return decreto;
}

ValoresDecreto TFAnexoDecretos::leCadastro(db::Conexao& conexao)
{
    db::ConsultaSql q(conexao, kSqlCadastro);
    q.abre();
    // Only the first CADCLI row is read.
    ValoresDecreto v;
    v.prefeito = q.texto(QStringLiteral("PREN"));
    v.cargo = q.texto(QStringLiteral("PRE"));
    v.cidade = q.texto(QStringLiteral("CID"));
    q.fecha();
    return v;
}

QString TFAnexoDecretos::especieCredito(db::Conexao& conexao, const Dataset& linhas)
{
    const QString especial = QStringLiteral(" especial ");
    const QString suplementar = QStringLiteral(" suplementar ");
    // Sem linha não há ficha para consultar.
    if (linhas.vazio())
        return especial;
    db::ConsultaSql q(conexao, kSqlEspecie);
    // The FICHA of the first line alone decides the kind for the whole decree.
    q.parametros() = {linhas.valor(0, linhas.exigeCampo(QStringLiteral("FICHA")))};
    q.abre();
    if (q.vazio())
        return especial;
    // A DOTAC above zero gives suplementar whatever CREDITO holds; otherwise OR gives suplementar,
    // EX gives extraordinário, and any other value, like a missing desdis row, gives especial.
    if (q.campo(QStringLiteral("DOTAC")).decimal() > Decimal())
        return suplementar;
    const QString credito = q.texto(QStringLiteral("CREDITO"));
    if (credito == QStringLiteral("OR"))
        return suplementar;
    if (credito == QStringLiteral("EX"))
        return QStringLiteral(" extraordinário ");
    return especial;
}

Decimal TFAnexoDecretos::totalCredito(const Dataset& linhas)
{
    // Starts at zero with two decimal places; zero and negative values are skipped, so lines below
    // zero do not reduce the total.
    Decimal total(0, 2);
    const int valor = linhas.exigeCampo(QStringLiteral("VALOR"));
    for (int i = 0; i < linhas.quantidade(); ++i) {
        const Decimal v = linhas.valor(i, valor).decimal();
        if (v > Decimal())
            total += v;
    }
    return total;
}

Definicao TFAnexoDecretos::definicao(const SelecaoAnexos&, const CabecalhoAnexo&) const
{
    // The two-argument form cannot build the sublists, which need a ListasDecreto on the
    // connection, so calling it throws std::logic_error.
    throw std::logic_error("o Anexo VIII monta a sua definição em gera(), com a conexão");
}

Definicao TFAnexoDecretos::definicao(const SelecaoAnexos& selecao, const CabecalhoAnexo& cabecalho,
                                     std::shared_ptr<ListasDecreto> listas, bool ehDecreto,
                                     const ValoresDecreto& cadastro) const
{
    constexpr double W = kLarguraCarta;
    Definicao def;
    def.nome = nome();
    def.papel = Papel::Carta;
    def.orientacao = Orientacao::Retrato;
    def.semDados = SemDados::Nada;

    // Owned through shared_ptr and captured by each lambda, so the state lives as long as the
    // definition that the engine evaluates.
    auto estado = std::make_shared<EstadoDecretos>();
    estado->listas = std::move(listas);
    estado->cadastro = cadastro;
    // The act type read by gera replaces whatever the registry copy held.
    estado->cadastro.EhDecreto = ehDecreto;

    Banda& topo = def.cabecalhoPagina;
    topo.altura = 25;
    topo.linha(QStringLiteral("ppLinhaTopo"), {0, 0, W, 0});
    topo.rotulo(QStringLiteral("CLNT1"), {0, 1, W - 50, 6.5}, cabecalho.CLNT1).tamanho(14).negrito();
    topo.pagina(QStringLiteral("ppPagina"), {W - 50, 1, 50, 4}).tamanho(8).alinhado(Alinhamento::Direita);
    topo.rotulo(QStringLiteral("Variable1"), {0, 7.5, W, 5.5},
                QStringLiteral("PRESTAÇÃO DE CONTAS DO EXERCÍCIO DE ") + cabecalho.MEXER)
        .tamanho(12)
        .negrito();
    topo.rotulo(QStringLiteral("LReferencia"), {W - 80, 13.5, 80, 5}, referencia(selecao, cabecalho))
        .tamanho(10)
        .negrito()
        .alinhado(Alinhamento::Direita);
    topo.rotulo(QStringLiteral("ppEntidade"), {0, 19, W, 4.5}, textoEntidade(selecao)).tamanho(10).negrito();

    def.rodapePagina.altura = 3;
    def.rodapePagina.linha(QStringLiteral("ppLinhaRodape"), {0, 1.5, W, 0}).pontilhada();

    Grupo& decreto = def.grupo(QStringLiteral("NUMDEC"));
    // Each decree starts on its own page.
    decreto.novaPagina = true;

    Banda& cab = decreto.cabecalho;
    cab.altura = 44;
    // O cabeçalho vem primeiro: lê as listas do decreto e compõe os textos que os demais itens usam.
    cab.calculado(QStringLiteral("PPLABELDECRETO"), {0, 0, W, 6},
                  [estado](const Contexto& c) {
                      ListasDecreto& l = *estado->listas;
                      l.Abrir(c.campo(QStringLiteral("NUMDEC")).inteiro());
                      ValoresDecreto v = estado->cadastro;
                      v.NumDec = c.texto(QStringLiteral("NUMDEC"));
                      v.DTLAN = c.campo(QStringLiteral("DTLAN")).data();
                      v.lei = c.texto(QStringLiteral("LEI"));
                      // Total and kind come from cdsDesald, the full list of lines, just reopened,
                      // so they belong to the current decree.
                      v.TotalCredito = totalCredito(l.cdsDesald);
                      v.especie = especieCredito(l.cdsDesald.conexao(), l.cdsDesald);
                      estado->textos = TextosDecreto::compoe(v);
                      return estado->textos.PPLABELDECRETO;
                  })
        .familia(QStringLiteral("Liberation Mono"))
        .tamanho(12)
        .negrito()
        .alinhado(Alinhamento::Centro)
        .memo();
    // For a TextosDecreto member pointer, returns a lambda that reads that member from the shared
    // state when evaluated, so each item shows the texts composed for the current decree.
    const auto texto = [estado](QString TextosDecreto::*membro) {
        return [estado, membro](const Contexto&) { return estado->textos.*membro; };
    };
    cab.calculado(QStringLiteral("ppMemo1"), {W / 2, 8, W / 2, 5}, texto(&TextosDecreto::ppMemo1))
        .italico()
        .alinhado(Alinhamento::Direita)
        .memo();
    cab.calculado(QStringLiteral("ppMemo2"), {0, 14, W, 5}, texto(&TextosDecreto::ppMemo2)).memo();
    cab.calculado(QStringLiteral("ppMemo3"), {0, 20, W, 5}, texto(&TextosDecreto::ppMemo3)).memo();
    // Each sublist takes its rows through the state, so it follows whatever Abrir loaded for the
    // current decree.
    cab.sublista(QStringLiteral("positivos"), {0, 26, W, 1}, listaDotacoes(),
                 [estado](const Contexto&) { return &estado->listas->cdsPositivo2; });
    cab.calculado(QStringLiteral("ppMemo4"), {0, 28, W, 5}, texto(&TextosDecreto::ppMemo4)).memo();
    cab.sublista(QStringLiteral("fontes"), {0, 34, W, 1}, listaFontes(),
                 [estado](const Contexto&) { return &estado->listas->cdsTot2; });
    cab.rotulo(QStringLiteral("lblAnulacao"), {0, 36, 40, 5}, QStringLiteral("Anulação:")).negrito();
    cab.sublista(QStringLiteral("anulacoes"), {0, 42, W, 1}, listaDotacoes(),
                 [estado](const Contexto&) { return &estado->listas->cdsNegativo2; });

    Banda& rod = decreto.rodape;
    rod.altura = 46;
    // The footer reads the same texts, composed by the group header of its decree.
    rod.calculado(QStringLiteral("ppMemo5"), {0, 2, W, 5}, texto(&TextosDecreto::ppMemo5)).memo();
    rod.calculado(QStringLiteral("ppdata"), {0, 10, W, 5}, texto(&TextosDecreto::ppdata))
        .alinhado(Alinhamento::Centro);
    rod.linha(QStringLiteral("ppLinhaAssinatura"), {W / 2 - 45, 28, 90, 0});
    rod.calculado(QStringLiteral("pppref"), {0, 29, W, 5}, texto(&TextosDecreto::pppref))
        .alinhado(Alinhamento::Centro);
    rod.calculado(QStringLiteral("ppcargo"), {0, 34, W, 5}, texto(&TextosDecreto::ppcargo))
        .alinhado(Alinhamento::Centro);
    rod.rotulo(QStringLiteral("lblEncerramento"), {0, 41, W, 3}, QStringLiteral("DADOS DE ENCERRAMENTO"))
        .tamanho(6);
    return def;
}

Documento TFAnexoDecretos::gera(db::Conexao& conexao, const SelecaoAnexos& selecao,
                                const CabecalhoAnexo& cabecalho, const MedidorTexto& medidor) const
{
    const bool ehDecreto = EhDecreto(conexao);
    const ComandoAnexo cmd = comando(selecao);
    db::ConsultaSql cdsImprimir(conexao, cmd.sql);
    cdsImprimir.parametros() = cmd.parametros;
    cdsImprimir.abre();
    // With no decree in the period, the document keeps only its title and has no pages, which
    // Imprime reports as a warning; the lists and the registry are never read.
    if (cdsImprimir.vazio()) {
        Documento vazio;
        vazio.titulo = nome();
        return vazio;
    }
    // The ListasDecreto is built on the same connection and kept alive by the state inside the
    // definition.
    const Definicao def = definicao(selecao, cabecalho, std::make_shared<ListasDecreto>(conexao), ehDecreto,
                                    leCadastro(conexao));
    Documento doc = relatorio::gera(def, cdsImprimir, medidor);
    // Closed only after the engine has walked every decree row.
    cdsImprimir.fecha();
    return doc;
}

bool TFAnexoDecretos::Imprime(Tdm& modulo, const SelecaoAnexos& selecao, const MedidorTexto& medidor,
                              const Visualizacao& visualiza) const
{
    // Unlike the base Imprime there is no month check, and it returns true even when it only shows
    // the warning.
    Documento doc = gera(modulo.Conexao, selecao, leCabecalho(modulo.qrCliente), medidor);
    if (doc.paginas.empty()) {
        mensagem::mostra(anexos::kTituloAviso, anexos::kMsgSemDecreto, mensagem::Icone::Aviso);
        return true;
    }
    visualiza(std::move(doc));
    return true;
}
