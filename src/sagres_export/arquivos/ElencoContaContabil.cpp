#include "sagres_export/arquivos/ElencoContaContabil.h"

#include "core/BaseDados.h"
#include "sagres_export/ExportacaoSagres.h"
#include "sagres_export/FuncoesTce.h"
#include "sagres_export/IVisaoExportacao.h"
#include "sagres_export/QuadroGerador.h"
#include "sagres_export/RegistroSagres.h"

namespace {

const QString kSql = QStringLiteral(
    "SELECT BALCO, TITCO, "
    "CASE D_C WHEN 'D' THEN '0' WHEN 'C' THEN '1' ELSE '2' END AS NATUREZA, "
    "ESCRITURACAO, TIPO, "
    "COALESCE(CAST(SUBSTRING(FUNCAO FROM 1 FOR 200) AS VARCHAR(200)), 'SEM FUNCAO DEFINIDA') AS FUNCAO, "
    "CASE WHEN GRUPO = 'O' THEN '1' WHEN GRUPO = 'C' THEN '4' "
    "WHEN GRUPO = 'P' AND IDENTIFICADOR_SUP_FINAN = 'F' THEN '2' ELSE '3' END AS SISTEMA "
    "FROM CONPLA_TCE ORDER BY 1");

// FUNCAO chega sem quebras de linha; o campo A a limpa e corta.
constexpr CampoSagres kRegistro[] = {
    sagres::zeros(),
    sagres::ABruto("ANO", 4),
    sagres::Z("BALCO", 25),
    sagres::ABruto("TITCO", 80),
    sagres::ABruto("BALCO", 9),
    sagres::A("FUNCAO", 120),
    sagres::ABruto("NATUREZA", 1),
    sagres::A("FUNCAO", 200),
    sagres::ABruto("ESCRITURACAO", 1),
    sagres::ABruto("SISTEMA", 1),
    sagres::ABruto("TIPO_CONTABIL", 1),
    sagres::zeros(),
};
static_assert(sagres::valido(kRegistro) && sagres::largura(kRegistro) == 454);

// A conta fixa do fim do arquivo, no mesmo leiaute, com os textos como estão.
constexpr CampoSagres kCaixaSagres[] = {
    sagres::zeros(),
    sagres::ABruto("ANO", 4),
    sagres::fixo("1111199000000000000000000"),
    sagres::ABruto("TITULO", 80),
    sagres::fixo("111110100"),
    sagres::ABruto("FUNCAO", 120),
    sagres::fixo("0"),
    sagres::ABruto("FUNCAO", 200),
    sagres::fixo("S"),
    sagres::fixo("3"),
    sagres::fixo("1"),
    sagres::zeros(),
};
static_assert(sagres::valido(kCaixaSagres) && sagres::largura(kCaixaSagres) == sagres::largura(kRegistro));

} // namespace

ElencoContaContabil::ElencoContaContabil()
    : GeradorArquivo(QStringLiteral("ElencoContaContabil.txt"), QStringLiteral("6. ELENCO CONTA CONTABIL"))
{}

QString ElencoContaContabil::campoTitulo(const QString& titco)
{
    const QString limpo = LimpaTexto(titco);
    return limpo.size() > 5 ? titco : limpo + QStringLiteral(" ------");
}

bool ElencoContaContabil::pula(const ExportacaoSagres& exportacao) const
{
    return !exportacao.entrada.chElenco && exportacao.FILTRA_DATA.trimmed().isEmpty();
}

void ElencoContaContabil::gera(QuadroGerador& q)
{
    ExportacaoSagres& exp = q.exportacao();
    Dataset linhas;
    {
        // A janela de espera fica na tela só enquanto a consulta abre, também quando ela falha.
        struct Aguarde
        {
            IVisaoExportacao& visao;
            explicit Aguarde(IVisaoExportacao& v) : visao(v) { visao.mostraAguarde(true); }
            ~Aguarde() { visao.mostraAguarde(false); }
        } aguarde(exp.visao());
        linhas = q.consulta(kSql);
    }
    for (linhas.primeiro(); !linhas.fim(); linhas.proximo()) {
        RegistroSagres r(kRegistro);
        r.defineDaLinha(linhas);
        r.define("ANO", exp.ano)
            .define("TITCO", campoTitulo(linhas.texto(QStringLiteral("TITCO"))))
            .define("FUNCAO", RemoveQuebraLinha(linhas.texto(QStringLiteral("FUNCAO"))))
            .define("TIPO_CONTABIL", Tdm::TipoContabil(linhas.texto(QStringLiteral("BALCO"))));
        q.escreve(r);
        q.avanca();
    }
    if (linhas.vazio())
        return;

    const QString funcao = QStringLiteral(
        "REGISTRA O SOMATORIO DE NUMERARIOS EM ESPECIE E OUTROS VALORES EM TESOURARIA - SAGRES");
    RegistroSagres caixa(kCaixaSagres);
    caixa.define("ANO", exp.ano).define("TITULO", QStringLiteral("CAIXA SAGRES")).define("FUNCAO", funcao);
    q.escreve(caixa);
}
