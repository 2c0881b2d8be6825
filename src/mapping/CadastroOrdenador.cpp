/*
 * Handles the ordenador screen. The edit buffer belongs to the data module and abreBuffer reopens
 * it for one CPF and unit key, while cdsLista shows every row with the unit name attached. Edits
 * are posted to the buffer and written by grava, which applies the pending changes on the module
 * connection and sends failures to TrataErro; salva then reopens the list. excluiTodos and
 * saiUnidade share the module's qrAux query. copiaParaTodas reuses the buffer once per budget unit
 * and writes each unit on its own.
 */
#include "mapping/CadastroOrdenador.h"

#include "core/BaseDados.h"
#include "core/Funcoes.h"
#include "core/TrataErros.h"
#include "mapping/GravacaoMapeamento.h"
#include "mapping/PesquisaUnidadeOrc.h"
#include "platform/app/Mensagem.h"
#include "platform/db/Concorrencia.h"
#include "platform/regional/Regional.h"

#include <exception>

namespace {

// Two positional parameters, CPF then unit, both cast to text. The LEFT JOIN keeps an ordenador
// whose unit is not in TABUNIDADE; its DESCRICAO comes back null.
const QString kSqlBuffer = QStringLiteral(
    "SELECT O.CODIGO, O.UNIDADE, O.NOME, T.NOME AS DESCRICAO, O.DTPRESTACAO FROM VORER_ORDENADOR O "
    "LEFT JOIN TABUNIDADE T ON T.CODLO = O.UNIDADE "
    "WHERE O.CODIGO = CAST(? AS VARCHAR(255)) AND O.UNIDADE = CAST(? AS VARCHAR(255))");

// No WHERE and no ORDER BY, so the list holds every ordenador of every unit, in the order the base
// returns them.
const QString kSqlLista = QStringLiteral(
    "SELECT O.CODIGO, O.NOME, O.UNIDADE, T.NOME AS DESCRICAO, O.DTPRESTACAO FROM VORER_ORDENADOR O "
    "LEFT JOIN TABUNIDADE T ON T.CODLO = O.UNIDADE");

// Takes no parameters and removes every row of the table, whatever the unit.
const QString kSqlExcluiTodos = QStringLiteral("DELETE FROM VORER_ORDENADOR");

// Units of poder '99' never match. CODLO and NOME feed the UNIDADE and DESCRICAO fields of the
// buffer.
const QString kSqlUnidade = QStringLiteral(
    "SELECT CODLO, NOME FROM TABUNIDADE WHERE PODER <> '99' AND CODLO = CAST(? AS VARCHAR(255))");

} // namespace

// The list refuses insertion and deletion, so rows change only through the buffer and are then
// seen by reopening the list.
CadastroOrdenador::CadastroOrdenador(Tdm& modulo) : cdsLista(modulo.Conexao, kSqlLista), m_modulo(modulo)
{
    cdsLista.recusaInsercao(true);
    cdsLista.recusaExclusao(true);
}

// The dataset belongs to the module, not to this class, so other code using the module sees the
// same buffer state.
db::ConsultaSql& CadastroOrdenador::buffer()
{
    return m_modulo.cdsORDENADOR;
}

// DESCRICAO is left out of campos because it comes from the join. CODIGO and UNIDADE together
// locate the row to update or delete.
db::GravacaoTabela CadastroOrdenador::gravacao()
{
    db::GravacaoTabela g;
    g.tabela = QStringLiteral("VORER_ORDENADOR");
    g.chave = QStringList{QStringLiteral("CODIGO"), QStringLiteral("UNIDADE")};
    g.campos = QStringList{QStringLiteral("CODIGO"), QStringLiteral("UNIDADE"), QStringLiteral("NOME"),
                           QStringLiteral("DTPRESTACAO")};
    return g;
}

// The buffer is closed before the SQL and parameters change, and the required flags are set after
// abre, when the field list exists; the loop walks a copy of that list.
void CadastroOrdenador::abreBuffer(const QString& cpf, const QString& unidade)
{
    db::ConsultaSql& b = buffer();
    b.fecha();
    b.defineSql(kSqlBuffer);
    b.parametros() = {Valor(cpf), Valor(unidade)};
    b.abre();
    // A chave é obrigatória; o nome da unidade só se mostra.
    for (const Campo& c : std::vector<Campo>(b.campos()))
        b.definicao(c.nome).obrigatorio = gravacao().chave.contains(c.nome, Qt::CaseInsensitive);
    // Os nomes da chave como a janela os mostra, para a mensagem do campo obrigatório.
    b.definicao(QStringLiteral("CODIGO")).rotulo = QStringLiteral("CPF do Ordenador");
    b.definicao(QStringLiteral("UNIDADE")).rotulo = QStringLiteral("Unidade Orçamentária");
}

void CadastroOrdenador::abreLista()
{
    cdsLista.abre();
}

// Reads the key of the list's current row. An inactive or empty list leaves the buffer untouched.
void CadastroOrdenador::carregaDaLista()
{
    if (!cdsLista.ativo() || cdsLista.vazio())
        return;
    abreBuffer(cdsLista.texto(QStringLiteral("CODIGO")), cdsLista.texto(QStringLiteral("UNIDADE")));
}

// An empty key followed by acrescenta starts a blank row. Nothing reaches the base until salva.
void CadastroOrdenador::insere()
{
    abreBuffer(QString(), QString());
    buffer().acrescenta();
}

// Returns false without touching the buffer when it is closed or has no row.
bool CadastroOrdenador::altera()
{
    db::ConsultaSql& b = buffer();
    if (!b.ativo() || b.vazio())
        return false;
    b.edita();
    return true;
}

// The deletion is written at once through salva, whose result is not passed on. True means a row
// was there, not that it was removed; a refused deletion is put back by salva.
bool CadastroOrdenador::exclui()
{
    db::ConsultaSql& b = buffer();
    if (!b.ativo() || b.vazio())
        return false;
    b.exclui();
    salva();
    return true;
}

void CadastroOrdenador::excluiTodos()
{
    const int resposta = mensagem::mostra(msgordenador::kVorer, msgordenador::kExcluirTodos,
                                          mensagem::Icone::Pergunta, mensagem::Sim | mensagem::Nao);
    // Any answer other than Sim leaves the table as it is.
    if (resposta != mensagem::Sim)
        return;
    m_modulo.qrAux.defineSql(kSqlExcluiTodos);
    // qrAux is shared with saiUnidade, so leftover parameters are cleared before running the
    // DELETE.
    m_modulo.qrAux.parametros().clear();
    try {
        m_modulo.qrAux.executa();
    } catch (const db::ErroBanco& e) {
        // Um ordenador travado ou alterado por outro usuário: o comando é desfeito inteiro, nada é
        // excluído, e a recusa é a das gravações, não o impasse do Firebird que encerraria o programa.
        if (db::concorrencia(e) == db::Concorrencia::Nenhuma)
            throw;
        // Returns before abreList so the list keeps showing the rows that were not deleted.
        TrataErro(db::textoDoErro(e));
        return;
    }
    abreLista();
    mensagem::mostra(msgordenador::kAtencao, msgordenador::kSucesso, mensagem::Icone::Informacao);
}

// An empty result means nothing was written and the error has already been shown. A vector, even
// an empty one, means the write finished and lists the refusals.
std::optional<std::vector<db::Recusa>> CadastroOrdenador::grava(db::SeRecusar regra)
{
    try {
        return db::gravaAlteracoes(m_modulo.Conexao, buffer(), gravacao(), regra);
    } catch (const std::exception& e) {
        TrataErro(textoDoErro(e));
        return std::nullopt;
    }
}

bool CadastroOrdenador::salva()
{
    db::ConsultaSql& b = buffer();
    try {
        // A failed post returns false before any write is tried.
        b.posta();
    } catch (const std::exception& e) {
        TrataErro(textoDoErro(e));
        return false;
    }
    // GravaAceitas commits what the base accepted even when other changes were refused.
    const auto recusas = grava(db::SeRecusar::GravaAceitas);
    if (!recusas)
        return false;
    // Exclusão recusada volta ao buffer; inclusão ou alteração recusada fica pendente.
    for (const db::Recusa& r : *recusas) {
        if (r.alteracao.tipo == TipoAlteracao::Exclusao)
            b.desfazAlteracao(r.alteracao.id);
    }
    // Each refusal gets its own message, duplicates included.
    for (const db::Recusa& r : *recusas)
        TrataErro(r.mensagem);
    try {
        abreLista();
    } catch (const std::exception& e) {
        TrataErro(textoDoErro(e));
        return false;
    }
    // Example: two changes accepted and one deletion refused. The two are committed, the deleted
    // row comes back, one message is shown and the result is false.
    return recusas->empty();
}

void CadastroOrdenador::cancela()
{
    db::ConsultaSql& b = buffer();
    // The open edit is cancelled first; after that, changes already posted but not written are
    // discarded.
    if (b.editando())
        b.cancela();
    if (b.pendentes() > 0)
        b.descartaAlteracoes();
}

void CadastroOrdenador::saiUnidade(const QString& texto)
{
    const QString codigo = Apara(texto);
    // Empty or blank text returns with no lookup and no warning.
    if (codigo.isEmpty())
        return;
    db::ConsultaSql& b = buffer();
    db::ConsultaSql& aux = m_modulo.qrAux;
    aux.defineSql(kSqlUnidade);
    aux.parametros() = {Valor(codigo)};
    aux.abre();
    const bool achou = !aux.vazio();
    const Valor unidade = achou ? aux.campo(QStringLiteral("CODLO")) : Valor();
    const Valor nome = achou ? aux.campo(QStringLiteral("NOME")) : Valor();
    // Both values are read before qrAux is closed.
    aux.fecha();
    // Outside edit mode nothing is set, but the warning below still appears. In edit mode an
    // unknown code such as "999" sets both fields to null.
    if (b.editando()) {
        b.defineValor(QStringLiteral("UNIDADE"), unidade);
        b.defineValor(QStringLiteral("DESCRICAO"), nome);
    }
    if (!achou)
        mensagem::mostra(msgordenador::kAtencao, msgordenador::kUnidadeNaoEncontrada, mensagem::Icone::Aviso);
}

void CadastroOrdenador::escolheUnidade(const std::optional<std::pair<QString, QString>>& unidade)
{
    db::ConsultaSql& b = buffer();
    if (!b.editando())
        return;
    // nullopt clears both the unit and its name.
    b.defineValor(QStringLiteral("UNIDADE"), unidade ? Valor(unidade->first) : Valor());
    b.defineValor(QStringLiteral("DESCRICAO"), unidade ? Valor(unidade->second) : Valor());
}

bool CadastroOrdenador::copiaParaTodas(const QString& cpf, const QString& nome, const QString& data)
{
    // The checks run in this order: CPF, name, date, then the question. Each failure warns and
    // returns false with nothing written.
    if (Apara(cpf).isEmpty()) {
        mensagem::mostra(msgordenador::kAtencao, msgordenador::kSemCpf, mensagem::Icone::Aviso);
        return false;
    }
    if (Apara(nome).isEmpty()) {
        mensagem::mostra(msgordenador::kAtencao, msgordenador::kSemNome, mensagem::Icone::Aviso);
        return false;
    }
    // A data de envio é lida como data; vazia, as linhas ficam sem data.
    QDate envio;
    if (!Apara(data).isEmpty()) {
        envio = regional::leData(Apara(data));
        if (!envio.isValid()) {
            mensagem::mostra(msgordenador::kAtencao, msgordenador::kDataInvalida, mensagem::Icone::Aviso);
            return false;
        }
    }
    const int resposta = mensagem::mostra(msgordenador::kVorer, msgordenador::kCopiar, mensagem::Icone::Pergunta,
                                          mensagem::Sim | mensagem::Nao);
    if (resposta != mensagem::Sim)
        return false;

    db::ConsultaSql& unidades = m_modulo.cdsAux;
    // Loads the units into the module's cdsAux with an empty search text.
    PesquisaUnidadeOrc::carrega(m_modulo, unidades, PesquisaUnidadeOrc::Opcao::Codigo, QString());
    if (unidades.vazio()) {
        mensagem::mostra(msgordenador::kAtencao, msgordenador::kSemUnidades, mensagem::Icone::Aviso);
        return false;
    }

    // Uma transação por unidade; a unidade que a base recusa (já tem este CPF) é pulada sem aviso.
    db::ConsultaSql& b = buffer();
    // Each unit reopens an empty buffer, so each grava writes only that unit's single insertion,
    // and DescartaRecusadas drops a refused one. Example: five units with the CPF already in unit
    // 2; units 1, 3, 4 and 5 are written.
    for (unidades.primeiro(); !unidades.fim(); unidades.proximo()) {
        try {
            abreBuffer(QString(), QString());
            b.acrescenta();
            b.defineValor(QStringLiteral("CODIGO"), cpf);
            b.defineValor(QStringLiteral("UNIDADE"), unidades.campo(QStringLiteral("CODLO")));
            b.defineValor(QStringLiteral("NOME"), nome);
            b.defineValor(QStringLiteral("DTPRESTACAO"), Valor(envio));
            b.posta();
        } catch (const std::exception& e) {
            TrataErro(textoDoErro(e));
            // True here still sends the window back to consult mode, even though the remaining
            // units were not copied.
            return true;
        }
        if (!grava(db::SeRecusar::DescartaRecusadas))
            return true; // as unidades já gravadas ficam
    }
    mensagem::mostra(msgordenador::kAtencao, msgordenador::kCopiados, mensagem::Icone::Informacao);
    // salva reopens the list. Its result is ignored and true is returned.
    salva();
    return true;
}
