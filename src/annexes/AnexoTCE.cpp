/*
 * Holds the behaviour shared by the printed annexes. Imprime checks whether a month is required,
 * reads the entity header and passes the document from gera to the viewer. gera runs the
 * subclass's command with its bound values, lets preparaDados add derived fields, and hands the
 * rows and the subclass's definition to the report engine. dispoe computes each column's x and
 * width once. moldura, campos, totais and resumo then place titles, detail fields and sums at that
 * x with util() width, which keeps every column aligned down the page. criaPorLinha maps rows of
 * the window list to concrete annexes.
 */
#include "annexes/AnexoTCE.h"

#include "annexes/TFAnexoBens.h"
#include "annexes/TFAnexoDecretos.h"
#include "annexes/TFAnexoEmpenhos.h"
#include "annexes/TFAnexoExtra.h"
#include "annexes/TFAnexoExtraDetalhes.h"
#include "annexes/TFAnexoQDD.h"
#include "annexes/TFAnexoRestos.h"
#include "annexes/TFAnexoRestosFornecedor.h"
#include "platform/app/Mensagem.h"
#include "core/BaseDados.h"
#include "platform/db/ConsultaSql.h"
#include "platform/report/MotorRelatorio.h"

#include <cmath>

using namespace relatorio;

namespace {
// Values are in millimetres: the column-title strip runs from 24 to 32.5, inside the 33-high page
// header.
constexpr double kAlturaCabecalho = 33;
constexpr double kTopoTitulos = 24;
constexpr double kAlturaTitulos = 8.5;
constexpr double kFolga = 0.8; // entre o texto e as linhas da grade
} // namespace

QString AnexoTCE::referencia(const SelecaoAnexos&, const CabecalhoAnexo& cabecalho) const
{
    return QStringLiteral("EXERCÍCIO : ") + cabecalho.MEXER;
}

void AnexoTCE::preparaDados(Dataset&) const {}

CabecalhoAnexo AnexoTCE::leCabecalho(db::ConsultaSql& qrCliente)
{
    qrCliente.abre();
    // The module's query is opened, read on its current row and closed again, so the next call
    // finds it closed.
    CabecalhoAnexo c{qrCliente.texto(QStringLiteral("CLNT1")), qrCliente.texto(QStringLiteral("MEXER"))};
    qrCliente.fecha();
    return c;
}

QString AnexoTCE::textoEntidade(const SelecaoAnexos& selecao)
{
    return selecao.consolidado() ? QStringLiteral("ENTIDADE: CONSOLIDADO")
                                 : QStringLiteral("ENTIDADE: ") + selecao.nomeEntidade();
}

Documento AnexoTCE::gera(db::Conexao& conexao, const SelecaoAnexos& selecao, const CabecalhoAnexo& cabecalho,
                         const MedidorTexto& medidor) const
{
    const ComandoAnexo cmd = comando(selecao);
    db::ConsultaSql dados(conexao, cmd.sql);
    // Values are copied in the order that ComandoAnexo bound them, which must follow the order of
    // the '?' marks in the SQL.
    dados.parametros() = cmd.parametros;
    dados.abre();
    dados.repartaTextosRepetidos();
    // Runs on the open rows before the engine reads them; the base version does nothing.
    preparaDados(dados);
    return relatorio::gera(definicao(selecao, cabecalho), dados, medidor);
}

bool AnexoTCE::Imprime(Tdm& modulo, const SelecaoAnexos& selecao, const MedidorTexto& medidor, const Visualizacao& visualiza) const
{
    // Returns before any database access, so an annex that needs a month never reads the header or
    // runs its query when the month is 0.
    if (exigeMes() && selecao.mes() == 0) {
        mensagem::mostra(anexos::kTituloAtencao, anexos::kMsgAnexoPedeMes, mensagem::Icone::Informacao);
        return false;
    }
    const CabecalhoAnexo cabecalho = leCabecalho(modulo.qrCliente);
    visualiza(gera(modulo.Conexao, selecao, cabecalho, medidor));
    return true;
}

std::unique_ptr<AnexoTCE> AnexoTCE::criaPorLinha(int linha)
{
    // The cases follow the order of the window's list; any other row, including negative ones,
    // gives null.
    switch (linha) {
    case 0:
        return std::make_unique<TFAnexoEmpenhos>();
    case 1:
        return std::make_unique<TFAnexoRestos>();
    case 2:
        return std::make_unique<TFAnexoRestosFornecedor>();
    case 3:
        return std::make_unique<TFAnexoBens>();
    case 4:
        return std::make_unique<TFAnexoQDD>();
    case 5:
        return std::make_unique<TFAnexoExtra>();
    case 6:
        return std::make_unique<TFAnexoExtraDetalhes>();
    case 7:
        return std::make_unique<TFAnexoDecretos>();
    default:
        return nullptr;
    }
}

AnexoTCE::Coluna AnexoTCE::texto(const QString& campo, const QString& titulo, double largura, const QString& formato)
{
    Coluna c;
    c.campo = campo;
    c.titulo = titulo;
    c.largura = largura;
    c.formato = formato;
    return c;
}

AnexoTCE::Coluna AnexoTCE::dinheiro(const QString& campo, const QString& titulo, bool brancoSeZero, double largura)
{
    // A money column is a text column with the kMoeda format, switched to right alignment and
    // flagged for the sums.
    Coluna c = texto(campo, titulo, largura, kMoeda);
    c.alinhamento = Alinhamento::Direita;
    c.valor = true;
    c.brancoSeZero = brancoSeZero;
    return c;
}

std::vector<AnexoTCE::Coluna> AnexoTCE::dispoe(std::vector<Coluna> colunas, Reparte reparte)
{
    double proprias = 0;
    int repartidas = 0;
    for (const Coluna& c : colunas) {
        if (c.largura > 0)
            proprias += c.largura;
        else
            ++repartidas;
    }
    // Example: TFAnexoBens has 180 and 40 of fixed width plus one shared column, so parte = (284.3
    // − 220) / 1 = 64.3 and the x positions become 0, 180 and 220. With no shared column, parte
    // stays 0 and no division is done.
    double parte = repartidas > 0 ? (kLargura - proprias) / repartidas : 0;
    if (reparte == Reparte::EmCentesimos) // o 1e-9: uma parte de 27,46 que a conta desse 27,4599… fica 27,46
        parte = std::floor(parte * 100 + 1e-9) / 100;
    // Cada posição é a soma das larguras próprias antes dela mais tantas partes quantas colunas
    // repartidas houver antes: a mesma conta para todas, sem acumular arredondamentos parte a parte.
    double antes = 0;
    int partes = 0;
    for (Coluna& c : colunas) {
        c.x = antes + partes * parte;
        if (c.largura > 0) {
            antes += c.largura;
        } else {
            // A shared column gets its width only here; its x was already computed from the parts
            // placed before it.
            c.largura = parte;
            ++partes;
        }
    }
    return colunas;
}

std::vector<AnexoTCE::Coluna> AnexoTCE::comValoresEmpenho(std::vector<Coluna> colunas, bool brancoSeZero)
{
    colunas.push_back(dinheiro(QStringLiteral("EMPENHADO"), QStringLiteral("Valor\nEmpenhado"), brancoSeZero));
    colunas.push_back(dinheiro(QStringLiteral("ANULADO"), QStringLiteral("Valor\nAnulado"), brancoSeZero));
    colunas.push_back(dinheiro(QStringLiteral("LIQUIDADO"), QStringLiteral("Valor\nLiquidado"), brancoSeZero));
    colunas.push_back(dinheiro(QStringLiteral("PAGO"), QStringLiteral("Valor\nPago"), brancoSeZero));
    colunas.push_back(dinheiro(QStringLiteral("APAGAR"), QStringLiteral("Saldo\nà Pagar"), brancoSeZero));
    colunas = dispoe(std::move(colunas), Reparte::EmCentesimos);
    // This is set after dispoe, so it only narrows util() for the last column's title, field and
    // sums; its x and largura stay as laid out.
    colunas.back().recuo = 0.01;
    return colunas;
}

Definicao AnexoTCE::moldura(const SelecaoAnexos& selecao, const CabecalhoAnexo& cabecalho,
                            const std::vector<Coluna>& colunas) const
{
    Definicao def;
    def.nome = nome();
    def.papel = Papel::A4;
    def.orientacao = Orientacao::Paisagem;
    def.semDados = SemDados::Aviso;

    Banda& topo = def.cabecalhoPagina;
    topo.altura = kAlturaCabecalho;
    topo.linha(QStringLiteral("ppLinhaTopo"), {0, 0, kLargura, 0});
    topo.rotulo(QStringLiteral("CLNT1"), {0, 1, 220, 6.5}, cabecalho.CLNT1).tamanho(14).negrito();
    // Anchored to the right edge: x = 284.3 − 60 = 224.3.
    topo.pagina(QStringLiteral("ppPagina"), {kLargura - 60, 1, 60, 4}).tamanho(8).alinhado(Alinhamento::Direita);
    topo.rotulo(QStringLiteral("Variable1"), {0, 7.5, kLargura, 5.5},
                QStringLiteral("PRESTAÇÃO DE CONTAS DO EXERCÍCIO DE ") + cabecalho.MEXER)
        .tamanho(12)
        .negrito();
    topo.rotulo(QStringLiteral("lblPeriodo"), {0, 13.5, 200, 5}, titulo()).tamanho(11).negrito();
    // Takes what the 200-wide title leaves, 284.3 − 200 = 84.3, right-aligned.
    topo.rotulo(QStringLiteral("LReferencia"), {200, 13.5, kLargura - 200, 5}, referencia(selecao, cabecalho))
        .tamanho(10)
        .negrito()
        .alinhado(Alinhamento::Direita);
    topo.rotulo(QStringLiteral("ppEntidade"), {0, 19, kLargura, 4.5}, textoEntidade(selecao)).tamanho(10).negrito();
    topo.faixa(QStringLiteral("ppFaixaTitulos"), {0, kTopoTitulos, kLargura, kAlturaTitulos}, kVerde);
    for (const Coluna& c : colunas) {
        // A title containing a line break gets 7.5 of height and starts at 24 + (8.5 − 7.5) / 2 =
        // 24.5; a single-line title gets 4 and starts at 26.25, so both are centred in the strip.
        const double altura = c.titulo.contains(u'\n') ? kAlturaTitulos - 1 : 4;
        const double y = kTopoTitulos + (kAlturaTitulos - altura) / 2;
        // Inset by kFolga on each side, so the text width is util() − 1.6.
        topo.rotulo(QStringLiteral("tit") + c.campo, {c.x + kFolga, y, c.util() - 2 * kFolga, altura}, c.titulo)
            .tamanho(7)
            .negrito()
            .alinhado(c.valor ? Alinhamento::Direita : Alinhamento::Esquerda)
            .quebraPalavras();
    }
    return def;
}

void AnexoTCE::campos(Banda& banda, const std::vector<Coluna>& colunas, double pontos)
{
    for (const Coluna& c : colunas) {
        // A column with no field name contributes only its header title.
        if (c.campo.isEmpty())
            continue;
        // The item fills the band from 0.3 down, so the band's height must be set before campos is
        // called.
        banda.campo(c.campo, {c.x + kFolga, 0.3, c.util() - 2 * kFolga, banda.altura - 0.3}, c.campo, c.formato)
            .tamanho(pontos)
            .alinhado(c.alinhamento)
            .emBrancoSeZero(c.brancoSeZero);
    }
}

void AnexoTCE::totais(Banda& banda, const std::vector<Coluna>& colunas, const QString& prefixo, int nivel,
                      bool antecipada, bool negrito, double topo)
{
    for (const Coluna& c : colunas) {
        // Only money columns get sums; the item name is the prefix plus the field, which keeps
        // sums of different levels apart.
        if (!c.valor)
            continue;
        banda.soma(prefixo + c.campo, {c.x + kFolga, topo, c.util() - 2 * kFolga, 4}, c.campo, nivel, antecipada)
            .formatado(kMoeda)
            .tamanho(7)
            .negrito(negrito)
            .alinhado(Alinhamento::Direita)
            .emBrancoSeZero(c.brancoSeZero);
    }
}

void AnexoTCE::resumo(Banda& banda, const std::vector<Coluna>& colunas, const QString& rotulo, double xRotulo,
                      bool negrito)
{
    // The height is fixed at 6, and the sums sit at y = 1 inside the green strip from 0.5 to 5.5,
    // at level −1 and not anticipated.
    banda.altura = 6;
    banda.faixa(QStringLiteral("ppFaixaResumo"), {0, 0.5, kLargura, 5}, kVerde);
    banda.rotulo(QStringLiteral("lblTotalGeral"), {xRotulo, 1, 60, 4}, rotulo).tamanho(7).negrito(negrito);
    totais(banda, colunas, QStringLiteral("totGeral_"), -1, false, negrito, 1);
}
