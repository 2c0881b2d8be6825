/*
 * Drives the bid (licitação) register in `VEZOV_LICIT` for a view behind `IVisaoLicitacao`.
 * `cdsVIS` holds the list, optionally filtered by entity. `cdsLICITA` holds the single bid
 * identified by entity, number and modality, and `qrLista` supplies the entity choices. Typical
 * flow: `mostra` loads the entities in read mode, `filtraLista` refills the list, and
 * `carregaDaLista` opens the selected bid. `inclui` and `altera` switch to edit mode, then `salva`
 * validates, posts, writes through `licitacao::grava` and reloads. `podeDescartar` guards each
 * step that would drop unsaved edits, and every change of state is pushed to the view.
 */
#include "mapping/CadastroLicitacao.h"

#include "platform/app/Mensagem.h"
#include "core/Funcoes.h"
#include "core/TrataErros.h"

namespace {

// Selects rows without a number, which gives an empty shell that `inclui` opens before appending a
// new row.
const QString kSqlVazia = QStringLiteral("SELECT * FROM VEZOV_LICIT WHERE NUMERO IS NULL");
const QString kSqlLista = QStringLiteral("SELECT * FROM VEZOV_LICIT ORDER BY NUMERO");
const QString kSqlListaEntidade =
    QStringLiteral("SELECT * FROM VEZOV_LICIT WHERE EMPRESA = ? ORDER BY NUMERO");
// Parameters go in the order number, entity, modality, which `abreLicitacao` follows.
const QString kSqlLicitacao =
    QStringLiteral("SELECT * FROM VEZOV_LICIT A WHERE A.NUMERO = ? AND A.EMPRESA = ? AND A.MODALIDADE = ?");
// O código da entidade vem em coluna própria: códigos de qualquer tamanho entram no filtro.
const QString kSqlEntidades = QStringLiteral("SELECT EMPRESA, NOME FROM TABEMPRESA ORDER BY NOME");

// Key columns handed to `licitacao::gravacao`, so a write can locate each row by entity, number
// and modality.
const QStringList kChave{QStringLiteral("EMPRESA"), QStringLiteral("NUMERO"), QStringLiteral("MODALIDADE")};

// A chave da licitação do registro atual.
ChaveLicitacao chaveDe(const Dataset& dados)
{
    // `EMPRESA` is read as an integer and narrowed to `int`; the other two key parts are read as
    // text.
    return {.empresa = static_cast<int>(dados.campo(QStringLiteral("EMPRESA")).inteiro()),
            .numero = dados.texto(QStringLiteral("NUMERO")),
            .modalidade = dados.texto(QStringLiteral("MODALIDADE"))};
}

} // namespace

CadastroLicitacao::CadastroLicitacao(db::Conexao& conexao, IVisaoLicitacao& visao)
    : cdsLICITA(conexao), cdsVIS(conexao), qrLista(conexao, kSqlEntidades), m_conexao(conexao), m_visao(visao)
{
    licitacao::fechaConexao(m_conexao);
}

std::vector<ItemEntidade> CadastroLicitacao::itensEntidade()
{
    // The first item carries no entity, which is the value `filtraLista` treats as "no filter".
    std::vector<ItemEntidade> itens{{msglicitacao::kTodas, std::nullopt}};
    try {
        qrLista.abre();
        // Each entity becomes a label such as "12 - NAME", paired with its code 12.
        for (qrLista.primeiro(); !qrLista.fim(); qrLista.proximo()) {
            const int empresa = static_cast<int>(qrLista.campo(QStringLiteral("EMPRESA")).inteiro());
            itens.push_back(
                {QString::number(empresa) + QStringLiteral(" - ") + qrLista.texto(QStringLiteral("NOME")),
                 empresa});
        }
        // If a read fails, the items added before the failure are still returned.
        qrLista.fecha();
    } catch (const std::exception&) {
        // a janela abre mesmo assim, só com "TODAS"
    }
    return itens;
}

std::vector<ItemEntidade> CadastroLicitacao::mostra()
{
    std::vector<ItemEntidade> itens = itensEntidade();
    // Opening the window always starts in read mode.
    modo(false);
    return itens;
}

void CadastroLicitacao::modo(bool edicao)
{
    m_edicao = edicao;
    m_visao.defineModoEdicao(edicao);
}

void CadastroLicitacao::abreLista()
{
    cdsVIS.abre();
    // A label is applied only when the field exists in the current result, so a filter that
    // returns fewer columns does not fail here.
    const struct
    {
        const char* campo;
        const char* rotulo;
    } rotulos[] = {{"NUMERO", "Licitação"},
                   {"MODALIDADE", "Modalidade"},
                   {"TIPO", "Tipo"},
                   {"DATAHOMO", "Data"},
                   {"VALOR", "Valor"}};
    for (const auto& r : rotulos) {
        if (cdsVIS.indiceCampo(QString::fromLatin1(r.campo)) >= 0)
            cdsVIS.definicao(QString::fromLatin1(r.campo)).rotulo = QString::fromUtf8(r.rotulo);
    }
    m_visao.atualizaLista();
}

void CadastroLicitacao::filtraLista(std::optional<int> empresa)
{
    if (empresa) {
        cdsVIS.defineSql(kSqlListaEntidade);
        // The entity goes in as the single parameter of the filtered SELECT. The unfiltered SELECT
        // clears the parameters so no stale value remains.
        cdsVIS.parametros() = {*empresa};
    } else {
        cdsVIS.defineSql(kSqlLista);
        cdsVIS.parametros().clear();
    }
    abreLista();
}

void CadastroLicitacao::abreLicitacao(const ChaveLicitacao& chave)
{
    cdsLICITA.fecha();
    cdsLICITA.defineSql(kSqlLicitacao);
    cdsLICITA.parametros() = {chave.numero, chave.empresa, chave.modalidade};
    cdsLICITA.abre();
    m_visao.atualizaCadastro();
}

bool CadastroLicitacao::temAlteracoes() const
{
    // With no bid open there is nothing to lose.
    if (!cdsLICITA.ativo() || cdsLICITA.vazio())
        return false;
    if (cdsLICITA.pendentes() > 0 || cdsLICITA.estado() == EstadoDataset::Edicao)
        return true;
    // A freshly appended row counts as changed only if some field is non-null. An untouched new
    // row therefore closes without asking.
    if (cdsLICITA.estado() == EstadoDataset::Insercao) {
        for (std::size_t c = 0; c < cdsLICITA.campos().size(); ++c) {
            // `registro()` is used 1-based here, hence the −1 to reach the current row.
            if (!cdsLICITA.valor(cdsLICITA.registro() - 1, static_cast<int>(c)).nulo())
                return true;
        }
    }
    return false;
}

bool CadastroLicitacao::podeDescartar()
{
    if (!temAlteracoes())
        return true;
    return mensagem::mostra(msglicitacao::kAtencao, msglicitacao::kDescartar, mensagem::Icone::Pergunta,
                            mensagem::Sim | mensagem::Nao) == mensagem::Sim;
}

void CadastroLicitacao::carregaDaLista()
{
    // Stops silently when the list is empty or the user keeps the current edits.
    if (!cdsVIS.ativo() || cdsVIS.vazio() || !podeDescartar())
        return;
    try {
        abreLicitacao(chaveDe(cdsVIS));
        m_visao.mostraAbaCadastro();
    } catch (const std::exception&) {
        m_visao.atualizaCadastro();
    }
}

void CadastroLicitacao::inclui()
{
    if (!podeDescartar())
        return;
    // Edit mode and the register tab are set before the empty shell is opened and the new row
    // appended.
    modo(true);
    m_visao.mostraAbaCadastro();
    cdsLICITA.fecha();
    cdsLICITA.defineSql(kSqlVazia);
    cdsLICITA.parametros().clear();
    cdsLICITA.abre();
    cdsLICITA.acrescenta();
    m_visao.atualizaCadastro();
    m_visao.focaControle(ControleLicitacao::Numero);
}

void CadastroLicitacao::altera()
{
    if (!cdsLICITA.ativo() || cdsLICITA.vazio())
        return;
    modo(true);
    m_visao.mostraAbaCadastro();
    cdsLICITA.edita();
    m_visao.atualizaCadastro();
    m_visao.focaControle(ControleLicitacao::Numero);
}

void CadastroLicitacao::exclui()
{
    if (!cdsLICITA.ativo() || cdsLICITA.vazio())
        return;
    if (mensagem::mostra(msglicitacao::kAviso, msglicitacao::kExcluir, mensagem::Icone::Pergunta,
                         mensagem::Sim | mensagem::Nao) != mensagem::Sim)
        return;
    // The delete is written at once; the record is then closed and the list reloaded unfiltered.
    cdsLICITA.exclui();
    licitacao::grava(m_conexao, cdsLICITA, licitacao::gravacao(QStringLiteral("VEZOV_LICIT"), kChave));
    modo(false);
    cdsLICITA.fecha();
    m_visao.atualizaCadastro();
    filtraLista(std::nullopt);
}

std::optional<std::pair<ControleLicitacao, QString>> CadastroLicitacao::confere(const TextosLicitacao& t)
{
    using C = ControleLicitacao;
    // The number fails when `ApenasNumeros` of it has fewer than 9 characters. It is checked
    // before any other field.
    if (ApenasNumeros(t.numero).size() < 9)
        return std::pair{C::Numero, msglicitacao::kFormatoNumero};
    // O campo vazio vai na linha de baixo com o título que a janela mostra ao lado do controle.
    const struct
    {
        C controle;
        const char* titulo;
        bool vazio;
    } vazios[] = {
        {C::Modalidade, "Modalidade de Licitação", t.modalidade.trimmed().isEmpty()},
        {C::Tipo, "Tipo de Objeto", t.tipo.trimmed().isEmpty()},
        {C::Entidade, "Entidade", t.entidade.trimmed().isEmpty()},
        {C::Data, "Data de Homologação", t.dataVazia},
        {C::Valor, "Valor Licitado", !t.valor || t.valor->paraDouble() == 0.0},
        {C::Propostas, "Propostas", t.propostas.trimmed().isEmpty()},
        {C::Descricao, "Descrição do Objeto", t.descricao.trimmed().isEmpty()},
    };
    // The first empty field in table order wins. With both modality and value empty, only Modality
    // is reported and focused.
    for (const auto& v : vazios) {
        if (v.vazio)
            return std::pair{v.controle, msglicitacao::kPreencha + u'\n' + QString::fromUtf8(v.titulo)};
    }
    return std::nullopt;
}

bool CadastroLicitacao::salva(const TextosLicitacao& textos)
{
    // Validation comes first; a failure shows the message, focuses the control and leaves the
    // dataset in edit.
    if (const auto falha = confere(textos)) {
        mensagem::mostra(licitacao::kAtencao, falha->second, mensagem::Icone::Informacao);
        m_visao.focaControle(falha->first);
        return false;
    }
    if (!cdsLICITA.ativo() || cdsLICITA.vazio())
        return false;
    try {
        // A post error goes to `TrataErro` and returns false, keeping the row in edit so the user
        // can correct it.
        cdsLICITA.posta();
    } catch (const std::exception& e) {
        TrataErro(QString::fromStdString(e.what()));
        return false;
    }
    // The key is captured from the posted row before the write, so the record can be reopened by
    // that key.
    const ChaveLicitacao chave = chaveDe(cdsLICITA);
    const int recusas =
        licitacao::grava(m_conexao, cdsLICITA, licitacao::gravacao(QStringLiteral("VEZOV_LICIT"), kChave));
    // With no refusals the bid is reopened from the database; otherwise the view is refreshed on
    // the current data.
    if (recusas == 0)
        abreLicitacao(chave);
    else
        m_visao.atualizaCadastro();
    // The list is reset to every entity and read mode is restored even when rows were refused.
    filtraLista(std::nullopt);
    modo(false);
    return recusas == 0;
}

void CadastroLicitacao::cancela()
{
    // An unposted edit is cancelled first, then any posted but unwritten changes are dropped.
    if (cdsLICITA.editando())
        cdsLICITA.cancela();
    if (cdsLICITA.pendentes() > 0)
        cdsLICITA.descartaAlteracoes();
    modo(false);
    m_visao.atualizaCadastro();
}

void CadastroLicitacao::defineEntidade(int empresa)
{
    if (!cdsLICITA.ativo() || cdsLICITA.vazio())
        return;
    // Does nothing unless a bid is open; otherwise it writes the entity into `EMPRESA` and
    // refreshes the view.
    cdsLICITA.defineValor(QStringLiteral("EMPRESA"), empresa);
    m_visao.atualizaCadastro();
}

std::optional<ChaveLicitacao> CadastroLicitacao::chaveParaSubJanela()
{
    // Without an open bid, the user is told to select one and no key is returned.
    if (!cdsLICITA.ativo() || cdsLICITA.vazio()) {
        mensagem::mostra(licitacao::kAtencao, msglicitacao::kSelecione, mensagem::Icone::Informacao);
        return std::nullopt;
    }
    return chaveDe(cdsLICITA);
}
