/*
 * Links each application link row of VINCODIGO to a funding source code from the tribunal's list
 * 01, stored in VINCODIGO_TCE. The constructor fixes what a save writes. mostra opens cdsFonte,
 * prepares its fields and then loads the list copy into cdsXML_FONTE. escolheCodigo edits the
 * current row from the selector's answer, and salva hands cdsFonte to gravaMapeamento.
 * m_listaExiste is shared by codigoRuim, textoStatus and the colour methods: while the list file
 * is absent, only empty codes count as bad.
 */
#include "mapping/RelacionamentoFonte.h"

#include "platform/app/Mensagem.h"
#include "core/Funcoes.h"
#include "mapping/GravacaoMapeamento.h"
#include "mapping/TabelaTce.h"

using tabelatce::semBrancosFinais;
using tabelatce::linhaDoCodigo;

namespace {

// CODIGO is a display column built from VINGRUPO, a space and VINCODIGO. The two key columns are
// also selected so that the save can locate each row.
const QString kSqlFonte = QStringLiteral(
    "SELECT V.VINGRUPO, V.VINCODIGO, (V.VINGRUPO||' '||V.VINCODIGO) AS CODIGO, V.VINCODIGONOME AS DESCRICAO, "
    "V.VINCODIGO_TCE FROM VINCODIGO V ORDER BY V.VINGRUPO, V.VINCODIGO");

} // namespace

RelacionamentoFonte::RelacionamentoFonte(db::Conexao& conexao) : cdsFonte(conexao, kSqlFonte), m_conexao(conexao)
{
    m_conexao.desconecta();
    // Rows can only be edited, so a save never adds or removes VINCODIGO rows.
    cdsFonte.recusaInsercao(true);
    cdsFonte.recusaExclusao(true);
    // Rows are matched by the pair VINGRUPO and VINCODIGO, and VINCODIGO_TCE is the only column
    // written.
    m_gravacao.tabela = QStringLiteral("VINCODIGO");
    m_gravacao.chave = QStringList{QStringLiteral("VINGRUPO"), QStringLiteral("VINCODIGO")};
    m_gravacao.campos = QStringList{QStringLiteral("VINCODIGO_TCE")};
}

void RelacionamentoFonte::carregaLista()
{
    // When the file is missing, cdsXML_FONTE keeps whatever it held before, but codes are no
    // longer checked against it.
    m_listaExiste = tabelatce::existe(tabelatce::kFonteRecurso);
    if (m_listaExiste)
        tabelatce::carrega(cdsXML_FONTE, tabelatce::kFonteRecurso);
}

void RelacionamentoFonte::mostra()
{
    cdsFonte.abre();
    for (const Campo& c : std::vector<Campo>(cdsFonte.campos()))
        cdsFonte.definicao(c.nome).obrigatorio = false;
    // O editor aceita no máximo o tamanho da coluna (4).
    cdsFonte.definicao(QStringLiteral("VINCODIGO_TCE")).tamanho = 4;
    cdsFonte.definicao(QStringLiteral("VINCODIGO_TCE")).rotulo = QStringLiteral(" SAGRES ");
    cdsFonte.definicao(QStringLiteral("CODIGO")).rotulo = QStringLiteral(" Código");
    cdsFonte.definicao(QStringLiteral("DESCRICAO")).rotulo = QStringLiteral(" Descrição");
    // The cursor goes to the first row before the list loads, so the status panel starts on that
    // row.
    cdsFonte.primeiro();
    carregaLista();
}

void RelacionamentoFonte::escolheCodigo(const Seletor& seletor)
{
    // Com a grade vazia o seletor abre do mesmo jeito (ele grava a lista 01 que falta); nada é escrito.
    const IVisaoRelacionamento::PedidoLista pedido{
        QStringLiteral("01"), msgfonte::kTituloLista,
        cdsFonte.texto(QStringLiteral("CODIGO")) + QStringLiteral(" - ") + cdsFonte.texto(QStringLiteral("DESCRICAO")),
        {}, false};
    const IVisaoRelacionamento::RespostaLista resposta = seletor(pedido);
    if (!resposta.ok)
        return;
    // O seletor grava a lista 01 com as linhas padrão quando ela falta.
    carregaLista();
    // A code is written only when the selector returned one and the grid has rows. Trailing blanks
    // are dropped, and the value stays local until salva.
    if (resposta.codigo && !cdsFonte.vazio()) {
        cdsFonte.edita();
        cdsFonte.defineValor(QStringLiteral("VINCODIGO_TCE"), semBrancosFinais(*resposta.codigo));
        cdsFonte.posta();
    }
}

bool RelacionamentoFonte::salva()
{
    // A refused save returns false without any message.
    if (!gravaMapeamento(m_conexao, cdsFonte, m_gravacao))
        return false;
    mensagem::mostra(msgrelacionamento::kAtencao, msgrelacionamento::kSalvo, mensagem::Icone::Informacao);
    return true;
}

void RelacionamentoFonte::cancela()
{
    // Pending edits are discarded before closing, so the next mostra reads the stored values.
    cdsFonte.descartaAlteracoes();
    cdsFonte.fecha();
}

bool RelacionamentoFonte::codigoRuim(const QString& codigo) const
{
    // A code made only of whitespace counts as empty and is flagged even when the list is absent.
    if (codigo.trimmed().isEmpty())
        return true;
    // Only the digits are compared, so "1 00" is looked up as "100".
    return m_listaExiste && linhaDoCodigo(cdsXML_FONTE, ApenasNumeros(codigo)) < 0;
}

std::optional<QString> RelacionamentoFonte::textoStatus() const
{
    // nullopt leaves the panel untouched. An empty string clears it when the code is not in the
    // list.
    if (!m_listaExiste)
        return std::nullopt;
    const int i = linhaDoCodigo(cdsXML_FONTE, ApenasNumeros(cdsFonte.texto(QStringLiteral("VINCODIGO_TCE"))));
    if (i < 0)
        return QString();
    return QString(17, u' ') +
           semBrancosFinais(cdsXML_FONTE.valor(i, cdsXML_FONTE.indiceCampo(QStringLiteral("DESCRICAO"))).texto());
}

std::optional<CorRgb> RelacionamentoFonte::corCelula(int linha, const QString& campo) const
{
    // Only the VINCODIGO_TCE column with a row index inside the grid can get a colour.
    if (campo.compare(QStringLiteral("VINCODIGO_TCE"), Qt::CaseInsensitive) != 0 || linha < 0 ||
        linha >= cdsFonte.quantidade())
        return std::nullopt;
    if (codigoRuim(cdsFonte.valor(linha, cdsFonte.indiceCampo(QStringLiteral("VINCODIGO_TCE"))).texto()))
        return CorRgb{255, 128, 128};
    return std::nullopt;
}

CorRgb RelacionamentoFonte::corSelecao() const
{
    // On an empty grid the selection colour is always orange.
    if (!cdsFonte.vazio() && codigoRuim(cdsFonte.texto(QStringLiteral("VINCODIGO_TCE"))))
        return CorRgb{255, 0, 0};
    return CorRgb{255, 182, 108};
}
