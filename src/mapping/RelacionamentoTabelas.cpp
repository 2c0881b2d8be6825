/*
 * Drives one tab of the table relation window. The tab's SQL is built, the matching query is
 * opened and codes are filled or corrected. COD_TCE and EXP_TCE are then saved through
 * gravaMapeamento, keyed by FICHA, or by FICHA and CODRE_REF for deductions. dados() picks the
 * query, and listaDaAba with arquivoDaAba pick the tribunal list copy, which feeds validation, the
 * status panel and the colours. mostra and filtra always go through abreDados first, then may fill
 * default codes and save. The view is asked to redraw after each reopen or bulk change.
 */
#include "mapping/RelacionamentoTabelas.h"

#include "platform/app/Mensagem.h"
#include "core/Funcoes.h"
#include "core/TrataErros.h"
#include "mapping/GravacaoMapeamento.h"
#include "platform/db/ErroBanco.h"
#include "mapping/TabelaTce.h"

#include <QSet>

using tabelatce::semBrancosFinais;
using tabelatce::linhaDoCodigo;

namespace {

// Consultas das abas; "%1" recebe a condição de entidade (vazia ou com o código ligado).
const QString kSqlOrcamentaria = QStringLiteral(
    "SELECT RECDIS.COD_TCE, RECDIS.FICHA, RECDIS.CODRE, RECTAB.NOMRE, RECDIS.BALCO_TCE, "
    "CAST(NULL AS INTEGER) AS EMPRESA, RECDIS.EXP_TCE "
    "FROM RECDIS INNER JOIN RECTAB ON RECTAB.CODRE = RECDIS.CODRE "
    "WHERE RECDIS.EXTRA = 'N'%1 AND SUBSTRING(RECDIS.CODRE FROM 1 FOR 4) <> '9510' "
    "ORDER BY RECDIS.CODRE");

// The shown CODRE keeps characters 2 to 12 of the deduction code behind a leading '9'. Only
// deductions whose reference code starts with 9510 and whose RECTAB row is valid are listed. This
// query has no EXP_TCE column.
const QString kSqlDeducoes = QStringLiteral(
    "SELECT D.COD_TCE, CAST('9'||SUBSTRING(D.CODRE FROM 2 FOR 11) AS VARCHAR(15)) AS CODRE, D.FICHA, "
    "D.CODRE_REF, T.CODRE_ORIGEM, T.NOMRE "
    "FROM RECORC_DEDUCOES D INNER JOIN RECDIS ON RECDIS.FICHA = D.FICHA "
    "INNER JOIN RECTAB T ON T.CODRE = D.CODRE "
    "WHERE RECDIS.EXTRA = 'N'%1 AND SUBSTRING(D.CODRE_REF FROM 1 FOR 4) = '9510' AND T.VALIDO = 'S'");

// Two branches are joined by UNION, which drops duplicate rows. Accounts not starting with 3237
// use their own BALCO_TCE or fall back to the EXTRA row's value, while 3237 accounts get a fixed
// account. "%1" occurs twice, so a filtered open binds two parameters. ORDER BY 5 sorts on
// BALCO_TCE.
const QString kSqlReceitaExtra = QStringLiteral(
    "SELECT RECDIS.COD_TCE, RECDIS.FICHA, RECDIS.CODRE, RECTAB.NOMRE, "
    "COALESCE(RECDIS.BALCO_TCE, EXTRA.BALCO_TCE) AS BALCO_TCE, CAST(NULL AS INTEGER) AS EMPRESA, RECDIS.EXP_TCE "
    "FROM RECDIS INNER JOIN RECTAB ON RECTAB.CODRE = RECDIS.CODRE "
    "INNER JOIN EXTRA ON EXTRA.EXTRA = RECDIS.FICHA_EXTRA AND EXTRA.EMPRESA = RECDIS.EMPRESA "
    "WHERE RECDIS.EXTRA = 'S'%1 AND SUBSTRING(RECDIS.BALCO FROM 1 FOR 4) <> '3237' "
    "UNION "
    "SELECT RECDIS.COD_TCE, RECDIS.FICHA, RECDIS.CODRE, RECTAB.NOMRE, '451120100', "
    "CAST(NULL AS INTEGER), RECDIS.EXP_TCE "
    "FROM RECDIS INNER JOIN RECTAB ON RECTAB.CODRE = RECDIS.CODRE "
    "WHERE RECDIS.EXTRA = 'S'%1 AND SUBSTRING(RECDIS.BALCO FROM 1 FOR 4) = '3237' "
    "ORDER BY 5");

// The trailing space lets selectDespesa's result be followed directly by a JOIN or WHERE clause.
const QString kSelectDespesa = QStringLiteral(
    "SELECT DESDIS.COD_TCE, DESDIS.FICHA, DESDIS.CODLO, TABUNIDADE.NOME, {BALCO} AS BALCO_TCE, "
    "CAST(NULL AS INTEGER) AS EMPRESA, DESDIS.EXP_TCE "
    "FROM DESDIS INNER JOIN TABUNIDADE ON TABUNIDADE.CODLO = DESDIS.CODLO ");

QString selectDespesa(const QString& balco)
{
    // The placeholder is replaced in a copy, so kSelectDespesa can be reused for every branch.
    return QString(kSelectDespesa).replace(QStringLiteral("{BALCO}"), balco);
}

// There are four branches. The general one excludes 3237 and 3211 accounts. 3237 gets one fixed
// account, and 3211 is split by RPROC 'S' or 'N' into two others. "%1" appears four times, which
// matches marcas = 4 in abreDados.
const QString kSqlDespesaExtra =
    selectDespesa(QStringLiteral("COALESCE(DESDIS.BALCO_TCE, EXTRA.BALCO_TCE)")) +
    QStringLiteral("INNER JOIN EXTRA ON EXTRA.EXTRA = DESDIS.FICHA_EXTRA AND EXTRA.EMPRESA = DESDIS.EMPRESA "
                   "WHERE DESDIS.EXTRA = 'S'%1 AND SUBSTRING(DESDIS.BALCO FROM 1 FOR 4) <> '3237' "
                   "AND SUBSTRING(DESDIS.BALCO FROM 1 FOR 4) <> '3211' UNION ") +
    selectDespesa(QStringLiteral("'351120100'")) +
    QStringLiteral("WHERE DESDIS.EXTRA = 'S'%1 AND SUBSTRING(DESDIS.BALCO FROM 1 FOR 4) = '3237' UNION ") +
    selectDespesa(QStringLiteral("'532200000'")) +
    QStringLiteral("WHERE DESDIS.EXTRA = 'S'%1 AND SUBSTRING(DESDIS.BALCO FROM 1 FOR 4) = '3211' "
                   "AND DESDIS.RPROC = 'S' UNION ") +
    selectDespesa(QStringLiteral("'531200000'")) +
    QStringLiteral("WHERE DESDIS.EXTRA = 'S'%1 AND SUBSTRING(DESDIS.BALCO FROM 1 FOR 4) = '3211' "
                   "AND DESDIS.RPROC = 'N' ORDER BY 5");

// Counts only extraordinary ('S') receipt rows whose COD_TCE is null. It has a single "%1", so at
// most one parameter is bound.
const QString kContaReceita = QStringLiteral(
    "SELECT COUNT(*) AS TOT FROM RECDIS INNER JOIN RECTAB ON RECTAB.CODRE=RECDIS.CODRE WHERE RECDIS.EXTRA='S' "
    "%1 AND RECDIS.COD_TCE IS NULL");
const QString kContaDespesa = QStringLiteral(
    "SELECT COUNT(*) AS TOT FROM DESDIS INNER JOIN TABUNIDADE ON TABUNIDADE.CODLO=DESDIS.CODLO "
    "WHERE DESDIS.EXTRA='S' %1 AND DESDIS.COD_TCE IS NULL");

// The "?" is bound to the entity number, once for each occurrence of "%1" in the query.
const QString kCondicaoReceita = QStringLiteral(" AND RECDIS.EMPRESA = ?");
const QString kCondicaoDespesa = QStringLiteral(" AND DESDIS.EMPRESA = ?");

} // namespace

RelacionamentoTabelas::RelacionamentoTabelas(db::Conexao& conexao, AbaRelacionamento aba,
                                             IVisaoRelacionamento& visao)
    : QRRECDIS(conexao), QRDESDIS(conexao), QRDEDUS(conexao), m_conexao(conexao), m_aba(aba), m_visao(visao)
{
    for (db::ConsultaSql* ds : {&QRRECDIS, &QRDESDIS, &QRDEDUS}) {
        ds->recusaInsercao(true);
        ds->recusaExclusao(true);
    }
    // The orçamentária and receita extra tabs both write RECDIS through the default branch.
    switch (m_aba) {
    case AbaRelacionamento::Deducao:
        m_gravacao.tabela = QStringLiteral("RECORC_DEDUCOES");
        m_gravacao.chave = QStringList{QStringLiteral("FICHA"), QStringLiteral("CODRE_REF")};
        m_gravacao.campos = QStringList{QStringLiteral("COD_TCE")};
        break;
    case AbaRelacionamento::DespesaExtra:
        m_gravacao.tabela = QStringLiteral("DESDIS");
        m_gravacao.chave = QStringList{QStringLiteral("FICHA")};
        m_gravacao.campos = QStringList{QStringLiteral("COD_TCE"), QStringLiteral("EXP_TCE")};
        break;
    default:
        m_gravacao.tabela = QStringLiteral("RECDIS");
        m_gravacao.chave = QStringList{QStringLiteral("FICHA")};
        m_gravacao.campos = QStringList{QStringLiteral("COD_TCE"), QStringLiteral("EXP_TCE")};
    }
}

// The orçamentária and receita extra tabs share QRRECDIS, since only one tab is served per
// instance.
db::ConsultaSql& RelacionamentoTabelas::dados()
{
    switch (m_aba) {
    case AbaRelacionamento::Deducao:
        return QRDEDUS;
    case AbaRelacionamento::DespesaExtra:
        return QRDESDIS;
    default:
        return QRRECDIS;
    }
}

// The orçamentária and deduction tabs both use cdsXML_RECDIS.
Dataset& RelacionamentoTabelas::listaDaAba()
{
    switch (m_aba) {
    case AbaRelacionamento::ReceitaExtra:
        return cdsXML_RECDIS_EXT;
    case AbaRelacionamento::DespesaExtra:
        return cdsXML_DESDIS;
    default:
        return cdsXML_RECDIS;
    }
}

QString RelacionamentoTabelas::arquivoDaAba() const
{
    switch (m_aba) {
    case AbaRelacionamento::Orcamentaria:
        return tabelatce::kReceitaOrc;
    case AbaRelacionamento::Deducao:
        return tabelatce::kReceitaOrc2010;
    case AbaRelacionamento::ReceitaExtra:
        return tabelatce::kReceitaExtra;
    case AbaRelacionamento::DespesaExtra:
        return tabelatce::kDespesaExtra;
    }
    // This is reached only for a value outside the four tabs, and it yields an empty file name.
    return {};
}

void RelacionamentoTabelas::carregaLista(Dataset& destino, const QString& arquivo)
{
    // With no file present, destino keeps its previous rows.
    if (tabelatce::existe(arquivo))
        tabelatce::carrega(destino, arquivo);
}

void RelacionamentoTabelas::abreDados(int entidade)
{
    db::ConsultaSql& ds = dados();
    // An entity of 0 or less means consolidated, so "%1" is empty and no parameter is bound.
    const bool filtra = entidade > 0;
    QString sql;
    int marcas = 1;
    switch (m_aba) {
    case AbaRelacionamento::Orcamentaria:
        sql = kSqlOrcamentaria.arg(filtra ? kCondicaoReceita : QString());
        break;
    case AbaRelacionamento::Deducao:
        sql = kSqlDeducoes.arg(filtra ? kCondicaoReceita : QString());
        break;
    case AbaRelacionamento::ReceitaExtra:
        sql = kSqlReceitaExtra.arg(filtra ? kCondicaoReceita : QString());
        marcas = 2;
        break;
    case AbaRelacionamento::DespesaExtra:
        sql = kSqlDespesaExtra.arg(filtra ? kCondicaoDespesa : QString());
        marcas = 4;
        break;
    }
    ds.defineSql(sql);
    // Each "?" gets the same entity. For example, the despesa extra tab with entity 5 binds four
    // parameters, all equal to 5, while entity 0 binds none.
    ds.parametros().assign(filtra ? static_cast<std::size_t>(marcas) : 0u, Valor(entidade));
    ds.abre();

    // Definição dos campos como a janela os edita: só a chave é obrigatória; o código tem o tamanho
    // da coluna da grade.
    for (const Campo& c : std::vector<Campo>(ds.campos()))
        ds.definicao(c.nome).obrigatorio = m_gravacao.chave.contains(c.nome, Qt::CaseInsensitive);
    // The code column is 25 wide on the deduction tab and 18 wide on the others.
    ds.definicao(QStringLiteral("COD_TCE")).tamanho = m_aba == AbaRelacionamento::Deducao ? 25 : 18;
    if (m_aba != AbaRelacionamento::Deducao) {
        // BALCOEMP is the trimmed BALCO_TCE followed by EMPRESA padded to two digits, so an
        // empresa of 3 appends "03". A blank BALCO_TCE gives an empty key. The deduction query has
        // no BALCO_TCE, which is why that tab is not sorted.
        ds.adicionaCalculado({QStringLiteral("BALCOEMP"), TipoCampo::Texto, 30}, [](const Dataset& d, int linha) {
            const QString balco = d.valor(linha, d.indiceCampo(QStringLiteral("BALCO_TCE"))).texto().trimmed();
            if (balco.isEmpty())
                return Valor(QString());
            const qint64 empresa = d.valor(linha, d.indiceCampo(QStringLiteral("EMPRESA"))).inteiro();
            return Valor(balco + QStringLiteral("%1").arg(empresa, 2, 10, QChar(u'0')));
        });
        ds.ordena(QStringLiteral("BALCOEMP"));
    }
    ds.primeiro();
    // Refreshed on every open, so codigoRuim follows the file as it was at the latest open.
    m_listaExiste = tabelatce::existe(arquivoDaAba());
    m_visao.atualizaGrade();
}

void RelacionamentoTabelas::mostra()
{
    db::ConsultaSql& ds = dados();
    switch (m_aba) {
    case AbaRelacionamento::Orcamentaria: {
        m_visao.defineTitulo(QStringLiteral("Relacionamento da Receita Orçamentária"));
        carregaLista(cdsXML_RECDIS, tabelatce::kReceitaOrc);
        abreDados(0);
        // A null code first takes CODRE. Any code with a dot is then cut to its first 8 digits,
        // for example "1112.08.01" becomes "11120801". Because the code is read after the fill, a
        // CODRE with dots is corrected in the same pass. The view is notified once for each
        // corrected row.
        for (ds.primeiro(); !ds.fim(); ds.proximo()) {
            if (ds.campo(QStringLiteral("COD_TCE")).nulo()) {
                ds.defineValor(QStringLiteral("COD_TCE"), ds.campo(QStringLiteral("CODRE")));
                ds.posta();
            }
            const QString codigo = ds.texto(QStringLiteral("COD_TCE"));
            if (codigo.contains(u'.')) {
                ds.defineValor(QStringLiteral("COD_TCE"), ApenasNumeros(codigo).left(8));
                ds.posta();
                m_visao.mostraCorrigido();
            }
        }
        ds.primeiro();
        // The loop leaves the cursor past the end, so it is moved back to the first row before
        // saving. The save is followed by a reread of the whole tab.
        gravaERele(0);
        break;
    }
    case AbaRelacionamento::Deducao:
        m_visao.defineTitulo(QStringLiteral("Relacionamento das Receitas de Dedução"));
        carregaLista(cdsXML_RECDIS, tabelatce::kReceitaOrc2010);
        abreDados(0);
        break;
    case AbaRelacionamento::ReceitaExtra:
    case AbaRelacionamento::DespesaExtra:
        m_visao.defineTitulo(m_aba == AbaRelacionamento::ReceitaExtra
                                 ? QStringLiteral("Relacionamento da Receita Extra Orçamentária")
                                 : QStringLiteral("Relacionamento da Despesa Extra Orçamentária"));
        carregaLista(listaDaAba(), arquivoDaAba());
        abreDados(0);
        // When any extra row still has a null COD_TCE, the tab is reopened and saved, and salva
        // reports success.
        if (contaSemCodigo(0) > 0) {
            abreDados(0);
            salva();
        }
        break;
    }
}

void RelacionamentoTabelas::filtra(std::optional<int> entidade)
{
    // With no entity chosen, only a message is shown and the tab keeps its current rows.
    if (!entidade) {
        mensagem::mostra(msgrelacionamento::kTituloEntidade, msgrelacionamento::kSelecioneEntidade,
                         mensagem::Icone::Informacao);
        return;
    }
    db::ConsultaSql& ds = dados();
    switch (m_aba) {
    case AbaRelacionamento::Orcamentaria:
        abreDados(*entidade);
        // This fills null codes from CODRE like mostra does, but does not cut codes containing
        // dots.
        for (ds.primeiro(); !ds.fim(); ds.proximo()) {
            if (ds.campo(QStringLiteral("COD_TCE")).nulo()) {
                ds.defineValor(QStringLiteral("COD_TCE"), ds.campo(QStringLiteral("CODRE")));
                ds.posta();
            }
        }
        ds.primeiro();
        gravaERele(*entidade);
        break;
    case AbaRelacionamento::Deducao:
        m_visao.defineTitulo(QStringLiteral("Relacionamento das Receitas de Deduções"));
        // On filtering, the deduction tab loads the kReceitaOrc file into cdsXML_RECDIS, not the
        // file that mostra uses.
        carregaLista(cdsXML_RECDIS, tabelatce::kReceitaOrc);
        abreDados(*entidade);
        break;
    case AbaRelacionamento::ReceitaExtra:
    case AbaRelacionamento::DespesaExtra:
        abreDados(*entidade);
        if (contaSemCodigo(*entidade) > 0) {
            abreDados(*entidade);
            salva();
        }
        break;
    }
}

int RelacionamentoTabelas::contaSemCodigo(int entidade) const
{
    const bool despesa = m_aba == AbaRelacionamento::DespesaExtra;
    const bool filtra = entidade > 0;
    const QString sql = (despesa ? kContaDespesa : kContaReceita)
                            .arg(filtra ? (despesa ? kCondicaoDespesa : kCondicaoReceita) : QString());
    std::vector<Valor> parametros;
    if (filtra)
        parametros.emplace_back(entidade);
    // Returns the TOT column of the count query's result.
    return static_cast<int>(m_conexao.consulta(sql, parametros).campo(QStringLiteral("TOT")).inteiro());
}

void RelacionamentoTabelas::escolheCodigo()
{
    // Com a grade vazia o seletor abre do mesmo jeito (ele grava a lista que falta); nada é escrito.
    db::ConsultaSql& ds = dados();
    // The request carries the list number, title, status line, initial code and whether that code
    // is fixed. Only the deduction tab fixes its code ("917"). The orçamentária tab starts from
    // the first 4 characters of CODRE, and the extra tabs start with no code.
    IVisaoRelacionamento::PedidoLista pedido;
    switch (m_aba) {
    case AbaRelacionamento::Orcamentaria:
        pedido = {QStringLiteral("11"), QStringLiteral("Código da Receita Orçamentária"),
                  ds.texto(QStringLiteral("CODRE")) + QStringLiteral(" - ") + ds.texto(QStringLiteral("NOMRE")),
                  ds.texto(QStringLiteral("CODRE")).left(4), false};
        break;
    case AbaRelacionamento::Deducao:
        pedido = {QStringLiteral("15"), QStringLiteral("Códigos das Receitas de Dedução"),
                  ds.texto(QStringLiteral("CODRE_REF")) + QStringLiteral(" - ") + ds.texto(QStringLiteral("NOMRE")),
                  QStringLiteral("917"), true};
        break;
    case AbaRelacionamento::ReceitaExtra:
        pedido = {QStringLiteral("09"), QStringLiteral("Código da Receita Extra"),
                  ds.texto(QStringLiteral("CODRE")) + QStringLiteral(" - ") + ds.texto(QStringLiteral("NOMRE")), {},
                  false};
        break;
    case AbaRelacionamento::DespesaExtra:
        pedido = {QStringLiteral("10"), QStringLiteral("Código da Despesa Extra"),
                  ds.texto(QStringLiteral("CODLO")) + QStringLiteral(" - ") + ds.texto(QStringLiteral("NOME")), {},
                  false};
        break;
    }
    const IVisaoRelacionamento::RespostaLista resposta = m_visao.escolheNaLista(pedido);
    if (!resposta.ok)
        return;
    // Nothing is written when the selector returned no code or the grid is empty. Trailing blanks
    // are removed before the code is stored.
    if (resposta.codigo && !ds.vazio()) {
        ds.edita();
        ds.defineValor(QStringLiteral("COD_TCE"), semBrancosFinais(*resposta.codigo));
        ds.posta();
    }
    // Except on the deduction tab, the list and its flag are reloaded, because the selector may
    // have just written the file.
    if (m_aba != AbaRelacionamento::Deducao) {
        carregaLista(listaDaAba(), arquivoDaAba());
        m_listaExiste = tabelatce::existe(arquivoDaAba());
    }
    m_visao.atualizaGrade();
}

void RelacionamentoTabelas::marcaTodos(bool marca)
{
    db::ConsultaSql& ds = dados();
    // The deduction query has no EXP_TCE column, so on that tab this returns without touching any
    // row.
    if (ds.vazio() || ds.indiceCampo(QStringLiteral("EXP_TCE")) < 0)
        return;
    for (ds.primeiro(); !ds.fim(); ds.proximo()) {
        ds.edita();
        ds.defineValor(QStringLiteral("EXP_TCE"), marca ? QStringLiteral("S") : QStringLiteral("N"));
        ds.posta();
    }
    m_visao.atualizaGrade();
}

void RelacionamentoTabelas::marcaTodosEGrava(bool marca)
{
    marcaTodos(marca);
    // marcaTodos leaves the cursor past the last row, so it returns to the first row before
    // saving.
    dados().primeiro();
    salva();
    m_visao.atualizaGrade();
}

void RelacionamentoTabelas::classifica()
{
    // Runs only on the orçamentária tab and only when list 11's file exists. Otherwise it does
    // nothing.
    if (m_aba != AbaRelacionamento::Orcamentaria || !tabelatce::existe(tabelatce::kReceitaOrc))
        return;
    db::ConsultaSql& ds = dados();
    if (ds.vazio())
        return;
    const int codigo = cdsXML_RECDIS.indiceCampo(QStringLiteral("CODIGO"));
    for (ds.primeiro(); !ds.fim(); ds.proximo()) {
        // Rows that already have a code are kept as they are. Without a CODIGO column in the list,
        // every row is skipped.
        if (!ds.texto(QStringLiteral("COD_TCE")).trimmed().isEmpty() || codigo < 0)
            continue;
        // The prefix is the first 10 characters of CODRE without dots, so "1.1.1.2.08" gives
        // "111208". Among list codes starting with it, the smallest by string order wins, so
        // "11120800" is chosen over "11120801".
        const QString prefixo = ds.texto(QStringLiteral("CODRE")).left(10).remove(u'.');
        std::optional<QString> achado;
        for (int i = 0; i < cdsXML_RECDIS.quantidade(); ++i) {
            const QString c = semBrancosFinais(cdsXML_RECDIS.valor(i, codigo).texto());
            if (c.startsWith(prefixo) && (!achado || c < *achado))
                achado = c;
        }
        if (achado) {
            ds.defineValor(QStringLiteral("COD_TCE"), *achado);
            ds.posta();
        }
    }
    ds.primeiro();
    m_visao.atualizaGrade();
}

bool RelacionamentoTabelas::salva()
{
    // On refusal this returns false with no message, and the edits stay pending.
    if (!gravaMapeamento(m_conexao, dados(), m_gravacao))
        return false;
    avisaSalvo();
    return true;
}

void RelacionamentoTabelas::gravaERele(int entidade)
{
    // A releitura vem antes do aviso: enquanto ele está na tela, a grade já mostra os códigos com que a
    // próxima gravação compara. Relida depois, a grade mostraria durante o aviso o que havia antes de outro
    // usuário gravar, e o que se digitasse por cima apagaria o código dele sem que fosse visto.
    if (!gravaMapeamento(m_conexao, dados(), m_gravacao))
        return; // recusada: as edições ficam pendentes para outra tentativa
    abreDados(entidade);
    avisaSalvo();
}

void RelacionamentoTabelas::avisaSalvo()
{
    mensagem::mostra(msgrelacionamento::kAtencao, msgrelacionamento::kSalvo, mensagem::Icone::Informacao);
}

bool RelacionamentoTabelas::codigoValido(const QString& codigo) const
{
    // Only the digits are compared. An empty list copy makes every code invalid.
    return linhaDoCodigo(listaDaAba(), ApenasNumeros(codigo)) >= 0;
}

bool RelacionamentoTabelas::codigoRuim(int linha) const
{
    const Dataset& ds = dados();
    // Rows outside the grid are never bad. A blank code is always bad. Otherwise a code is bad
    // only when the list existed at the latest open and its digits are not found.
    if (linha < 0 || linha >= ds.quantidade())
        return false;
    const QString codigo = ds.valor(linha, ds.indiceCampo(QStringLiteral("COD_TCE"))).texto();
    if (codigo.trimmed().isEmpty())
        return true;
    return m_listaExiste && !codigoValido(codigo);
}

std::optional<QString> RelacionamentoTabelas::textoStatus() const
{
    // A grade avisa da célula atual já ao receber o modelo, antes de a aba abrir os seus dados.
    if (!dados().ativo() || !tabelatce::existe(arquivoDaAba()))
        return std::nullopt;
    const Dataset& lista = listaDaAba();
    const int i = linhaDoCodigo(lista, ApenasNumeros(dados().texto(QStringLiteral("COD_TCE"))));
    if (i < 0)
        return QString();
    // The panel shows 17 spaces, the list code, two spaces and the description, each with trailing
    // blanks removed.
    return QString(17, u' ') + semBrancosFinais(lista.valor(i, lista.indiceCampo(QStringLiteral("CODIGO"))).texto()) +
           QStringLiteral("  ") +
           semBrancosFinais(lista.valor(i, lista.indiceCampo(QStringLiteral("DESCRICAO"))).texto());
}

std::optional<CorRgb> RelacionamentoTabelas::corCelula(int linha, const QString& campo) const
{
    // Only the COD_TCE cell gets a colour. Light red marks an empty code or one missing from the
    // list.
    if (campo.compare(QStringLiteral("COD_TCE"), Qt::CaseInsensitive) == 0 && codigoRuim(linha))
        return CorRgb{255, 128, 128};
    return std::nullopt;
}

CorRgb RelacionamentoTabelas::corSelecao() const
{
    // registro() is treated as 1-based here, so it is shifted to the zero-based row that
    // codigoRuim expects. The result is red for a bad code and orange otherwise.
    return codigoRuim(dados().registro() - 1) ? CorRgb{255, 0, 0} : CorRgb{255, 182, 108};
}
