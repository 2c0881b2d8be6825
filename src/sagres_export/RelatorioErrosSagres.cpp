/*
 * Builds the printed error report for the export log. leCabecalho reads the entity header,
 * definicao lays out the page bands and the TIPO and ID groups over the log fields, and gera hands
 * that layout, the log and the text measurer to the report engine. The header must be read before
 * the definition is built, because the definition copies its texts into fixed labels.
 */
#include "sagres_export/RelatorioErrosSagres.h"

#include "platform/db/ConsultaSql.h"
#include "platform/report/MotorRelatorio.h"

using namespace relatorio;

namespace {
constexpr Cor kCorBarra = 0xD9D9D9;
} // namespace

RelatorioErrosSagres::Cabecalho RelatorioErrosSagres::leCabecalho(db::ConsultaSql& qrCliente, const QString& exercicio)
{
    // The query is opened and closed here, so the header fields come from the row current right
    // after opening. The returned struct holds its own QString values after the close.
    qrCliente.abre();
    Cabecalho c;
    c.titulo = qrCliente.texto(QStringLiteral("CLNT1"));
    c.endereco = qrCliente.texto(QStringLiteral("ENDERE"));
    c.cgc = qrCliente.texto(QStringLiteral("CGC"));
    c.exercicio = exercicio;
    qrCliente.fecha();
    return c;
}

Definicao RelatorioErrosSagres::definicao(const Cabecalho& cabecalho)
{
    Definicao def;
    def.nome = QStringLiteral("Relatório de Erros SAGRES");
    def.papel = Papel::A4;
    def.orientacao = Orientacao::Retrato;
    def.semDados = SemDados::PaginaEmBranco;
    // The usable width depends on paper and orientation, so it is read only after both are set.
    // Every full-width element and every right-hand remainder is sized from it.
    const double largura = def.larguraUtil();

    Banda& topo = def.cabecalhoPagina;
    topo.altura = 29;
    topo.rotulo(QStringLiteral("ppTitulo"), {0, 0, 150, 6}, cabecalho.titulo).tamanho(12).negrito();
    // The page number takes what is left to the right of the 150-wide title: a usable width of 190
    // gives it 40.
    topo.pagina(QStringLiteral("ppPagina"), {150, 0, largura - 150, 5}).tamanho(8).alinhado(Alinhamento::Direita);
    topo.rotulo(QStringLiteral("ppEndereco"), {0, 6, 150, 4.5}, cabecalho.endereco).tamanho(9);
    topo.rotulo(QStringLiteral("ppCGC"), {0, 10.5, 150, 4.5}, cabecalho.cgc).tamanho(9);
    topo.rotulo(QStringLiteral("ppExercicio"), {0, 15, 150, 4.5}, QStringLiteral("Exercício: ") + cabecalho.exercicio)
        .tamanho(9);
    topo.rotulo(QStringLiteral("ppRelatorio"), {0, 21, largura, 6}, QStringLiteral("RELATORIO DE ERROS EXPORTAÇÃO SAGRES"))
        .tamanho(11)
        .negrito();

    // Grupo por TIPO sem cabeçalho; dentro dele, por ID com a barra sombreada entre duas réguas.
    def.grupo(QStringLiteral("TIPO")).juntos = true;
    // Created after TIPO, this group's header band draws the shaded bar with both rules whenever
    // ID changes.
    Grupo& porId = def.grupo(QStringLiteral("ID"));
    porId.juntos = true;
    Banda& barra = porId.cabecalho;
    barra.altura = 8;
    barra.linha(QStringLiteral("ppLinhaSuperior"), {0, 0.5, largura, 0});
    barra.faixa(QStringLiteral("ppBarra"), {0, 1, largura, 5.5}, kCorBarra);
    barra.rotulo(QStringLiteral("ppLblTipo"), {1, 1.6, 10, 4.5}, QStringLiteral("Tipo:")).tamanho(8).negrito();
    barra.campo(QStringLiteral("ppTipo"), {12, 1.6, 100, 4.5}, QStringLiteral("TIPO")).tamanho(8);
    barra.rotulo(QStringLiteral("ppLblId"), {115, 1.6, 7, 4.5}, QStringLiteral("ID:")).tamanho(8).negrito();
    barra.campo(QStringLiteral("ppId"), {123, 1.6, largura - 123, 4.5}, QStringLiteral("ID")).tamanho(8);
    barra.linha(QStringLiteral("ppLinhaInferior"), {0, 7, largura, 0});

    Banda& achado = def.detalhe;
    achado.altura = 10;
    achado.rotulo(QStringLiteral("ppLblErro"), {1, 0.5, 15, 4}, QStringLiteral("Erro:")).tamanho(8).negrito();
    achado.campo(QStringLiteral("ppErro"), {17, 0.5, largura - 17, 4}, QStringLiteral("ERRO")).tamanho(8).memo();
    achado.rotulo(QStringLiteral("ppLblSolucao"), {1, 5, 15, 4}, QStringLiteral("Solução:")).tamanho(8).negrito();
    achado.campo(QStringLiteral("ppSolucao"), {17, 5, largura - 17, 4}, QStringLiteral("SOLUCAO")).tamanho(8).memo();

    def.rodapePagina.altura = 3;
    def.rodapePagina.linha(QStringLiteral("ppLinhaRodape"), {0, 1, largura, 0});
    return def;
}

Documento RelatorioErrosSagres::gera(const Dataset& log, const Cabecalho& cabecalho, const MedidorTexto& medidor)
{
    return relatorio::gera(definicao(cabecalho), log, medidor);
}
