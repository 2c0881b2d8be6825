/*
 * Keeps an in-memory table of typed rows with a cursor and a change log. Rows loaded through
 * adicionaLinha start as Original; edita, insere, posta, cancela and exclui move them to Inserida
 * or Modificada, or into m_excluidas, each keyed by an id from m_proximoId. alteracoes() exports
 * that log, and marcaAplicada, confirmaAplicadas and desmarcaAplicadas track which entries the
 * database accepted through commit or rollback. Calculated fields sit beside data fields, and
 * valor() produces their values from m_calculos on every read. Cursor moves, inserts, sorts and
 * searches post any edit in progress first.
 */
#include "platform/dataset/Dataset.h"

#include "platform/text/Win1252.h"

#include <algorithm>

namespace {
// Returned by reference from campo() when there are no rows, so it has to outlive every caller's
// use.
const Valor kNulo;

// Hora ou data e hora: nem número nem data, comparadas inteiras.
bool horario(const Valor& v)
{
    return std::holds_alternative<QTime>(v.dado()) || std::holds_alternative<QDateTime>(v.dado());
}

bool textoIgual(const QString& campo, const QString& procurado, const OpcoesLocaliza& o)
{
    const auto caixa = o.semCaixa ? Qt::CaseInsensitive : Qt::CaseSensitive;
    // With parcial, "jos" matches "JOSÉ SILVA" when semCaixa is set; without parcial, the whole
    // text must match.
    return o.parcial ? campo.startsWith(procurado, caixa) : campo.compare(procurado, caixa) == 0;
}
} // namespace

void Dataset::defineCampos(std::vector<Campo> campos)
{
    m_campos = std::move(campos);
    // One empty calculation per field drops any earlier calculated fields; on duplicate names
    // try_emplace keeps the first index, as the free exigeCampo does.
    m_calculos.assign(m_campos.size(), nullptr);
    m_indice.clear();
    for (std::size_t i = 0; i < m_campos.size(); ++i)
        m_indice.try_emplace(m_campos[i].nome.toUpper(), static_cast<int>(i));
    // Old rows and the change log no longer fit the new fields, so they are dropped.
    limpa();
}

void Dataset::adicionaCalculado(Campo campo, CalculoCampo calculo)
{
    // If the name already exists, try_emplace keeps the older field, so lookups by name still find
    // it and not this one.
    m_indice.try_emplace(campo.nome.toUpper(), static_cast<int>(m_campos.size()));
    m_campos.push_back(std::move(campo));
    m_calculos.resize(m_campos.size());
    m_calculos.back() = std::move(calculo);
    // Every stored vector is widened so column indices stay aligned with m_campos; an empty
    // originais marks a row without originals and stays empty.
    for (auto& linha : m_linhas) {
        linha.valores.resize(m_campos.size());
        if (!linha.originais.empty())
            linha.originais.resize(m_campos.size());
    }
    for (auto& e : m_excluidas)
        e.originais.resize(m_campos.size());
    // The snapshot is widened too, so cancela restores a full-width row.
    if (editando())
        m_copia.resize(m_campos.size());
}

bool Dataset::calculado(int coluna) const
{
    const auto c = static_cast<std::size_t>(coluna);
    // Negative or out-of-range columns answer false instead of throwing.
    return coluna >= 0 && c < m_calculos.size() && m_calculos[c] != nullptr;
}

int Dataset::indiceCampo(const QString& nome) const
{
    const auto i = m_indice.find(nome.toUpper());
    return i == m_indice.end() ? -1 : i->second;
}

namespace {

[[noreturn]] void campoNaoEncontrado(const QString& nome)
{
    throw ErroDataset(("Field '" + nome + "' not found").toStdString());
}

} // namespace

// Linear scan with case-insensitive comparison; the first match wins, as it does in m_indice.
int exigeCampo(const std::vector<Campo>& campos, const QString& nome)
{
    for (std::size_t i = 0; i < campos.size(); ++i) {
        if (campos[i].nome.compare(nome, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    }
    campoNaoEncontrado(nome);
}

int Dataset::exigeCampo(const QString& nome) const
{
    const int i = indiceCampo(nome);
    if (i < 0)
        campoNaoEncontrado(nome);
    return i;
}

void Dataset::adicionaLinha(std::vector<Valor> valores)
{
    // Short rows are padded with nulls and long ones are cut; the row stays Original, outside the
    // change log.
    valores.resize(m_campos.size());
    Linha linha;
    linha.valores = std::move(valores);
    linha.id = m_proximoId++;
    m_linhas.push_back(std::move(linha));
    // The first row resets the cursor, clearing the m_fim that limpa left set.
    if (m_linhas.size() == 1)
        primeiro();
}

void Dataset::limpa()
{
    // m_proximoId is not reset, so ids handed out after a clear never repeat earlier ones.
    m_linhas.clear();
    m_excluidas.clear();
    m_copia.clear();
    m_estado = EstadoDataset::Navegacao;
    m_atual = 0;
    m_fim = true;
    m_inicio = true;
}

const Valor& Dataset::valor(int linha, int coluna) const
{
    if (linha < 0 || linha >= quantidade() || coluna < 0 || coluna >= static_cast<int>(m_campos.size()))
        throw ErroDataset("registro ou campo fora da faixa");
    const auto c = static_cast<std::size_t>(coluna);
    // A calculated value is written into the mutable m_calculado and returned by reference, so the
    // reference holds only until the next read of any calculated field.
    if (c < m_calculos.size() && m_calculos[c]) {
        m_calculado = m_calculos[c](*this, linha);
        return m_calculado;
    }
    return m_linhas[static_cast<std::size_t>(linha)].valores[c];
}

// Non-text values pass unchanged and empty text becomes null. Text is composed to NFC and then,
// for a Texto field with a size, cut: with tamanho 3, "ABCDE" becomes "ABC".
Valor Dataset::ajusta(int coluna, const Valor& valor) const
{
    const Campo& campo = m_campos[static_cast<std::size_t>(coluna)];
    const auto* texto = std::get_if<QString>(&valor.dado());
    if (!texto)
        return valor;
    if (texto->isEmpty())
        return {};
    // O texto fica na forma composta (NFC): "JOSÉ" digitado com acento combinante é o mesmo "JOSÉ" da base.
    const QString nfc = win1252::composto(*texto);
    if (campo.tipo == TipoCampo::Texto && campo.tamanho > 0 && nfc.size() > campo.tamanho)
        return Valor(nfc.left(campo.tamanho));
    // A new Valor is built only when composition changed the text; otherwise the caller's value
    // comes back as it was.
    if (nfc != *texto)
        return Valor(nfc);
    return valor;
}

void Dataset::defineValor(const QString& nome, const Valor& valor)
{
    // The name is resolved first, so an unknown field reports "not found" before the
    // calculated-field or empty-dataset errors.
    const int c = exigeCampo(nome);
    if (calculado(c))
        throw ErroDataset(("Field '" + nome + "' cannot be modified").toStdString());
    if (m_linhas.empty())
        throw ErroDataset("não há registro atual");
    // edita takes the snapshot before the write, so posta can compare against it and cancela can
    // restore it.
    edita();
    m_linhas[static_cast<std::size_t>(m_atual)].valores[static_cast<std::size_t>(c)] = ajusta(c, valor);
}

void Dataset::edita()
{
    // A second call keeps the first snapshot, so repeated defineValor calls compare against the
    // values from before the whole edit.
    if (editando())
        return;
    if (m_linhas.empty())
        throw ErroDataset("não há registro atual");
    m_copia = m_linhas[static_cast<std::size_t>(m_atual)].valores;
    m_estado = EstadoDataset::Edicao;
    m_fim = false;
}

bool Dataset::insereEm(int posicao)
{
    // postaSeEditando may throw from verificaObrigatorios, leaving the earlier edit open and no
    // row inserted.
    if (m_recusaInsercao)
        return false;
    postaSeEditando();
    Linha linha;
    linha.valores.resize(m_campos.size());
    linha.id = m_proximoId++;
    // The snapshot is cleared because cancela removes an inserted row rather than restoring it.
    linha.situacao = Situacao::Inserida;
    m_linhas.insert(m_linhas.begin() + posicao, std::move(linha));
    m_atual = posicao;
    m_inicio = false;
    m_fim = false;
    m_copia.clear();
    m_estado = EstadoDataset::Insercao;
    return true;
}

bool Dataset::insere()
{
    // On an empty dataset m_atual can be stale, so the position is forced to 0.
    return insereEm(m_linhas.empty() ? 0 : m_atual);
}

bool Dataset::acrescenta()
{
    return insereEm(quantidade());
}

void Dataset::posta()
{
    if (!editando())
        return;
    // verificaObrigatorios throws before any state changes, so a failed posta leaves the row still
    // in edit.
    verificaObrigatorios();
    Linha& linha = m_linhas[static_cast<std::size_t>(m_atual)];
    // An Original row that changed becomes Modificada, with the snapshot as its originals. A
    // Modificada row keeps its first originals; editing "ANA" to "BIA" and later back to "ANA"
    // makes the row Original again.
    if (m_estado == EstadoDataset::Edicao && linha.valores != m_copia && linha.situacao == Situacao::Original) {
        linha.situacao = Situacao::Modificada;
        linha.originais = m_copia;
    } else if (linha.situacao == Situacao::Modificada && linha.valores == linha.originais) {
        linha.situacao = Situacao::Original; // voltou ao que era: nada a gravar
        linha.originais.clear();
    }
    // Any change clears aplicada, so a row the database already accepted is sent again. After an
    // insertion the snapshot is empty, so any row with fields counts as changed.
    if (linha.valores != m_copia)
        linha.aplicada = false;
    m_copia.clear();
    m_estado = EstadoDataset::Navegacao;
}

void Dataset::cancela()
{
    if (m_estado == EstadoDataset::Edicao) {
        m_linhas[static_cast<std::size_t>(m_atual)].valores = m_copia;
    } else if (m_estado == EstadoDataset::Insercao) {
        // The inserted row is removed and the cursor is clamped to the new last row, or 0 when
        // none remain.
        m_linhas.erase(m_linhas.begin() + m_atual);
        if (m_atual >= quantidade())
            m_atual = std::max(0, quantidade() - 1);
        m_fim = m_linhas.empty();
        m_inicio = m_linhas.empty();
    }
    m_copia.clear();
    m_estado = EstadoDataset::Navegacao;
}

bool Dataset::insercaoVazia() const
{
    if (m_estado != EstadoDataset::Insercao)
        return false;
    const Linha& linha = m_linhas[static_cast<std::size_t>(m_atual)];
    for (std::size_t i = 0; i < linha.valores.size(); ++i) {
        // Calculated columns hold no stored value, so only data columns decide whether the user
        // filled anything.
        if (!calculado(static_cast<int>(i)) && !linha.valores[i].nulo())
            return false;
    }
    return true;
}

void Dataset::postaOuDescarta()
{
    if (insercaoVazia())
        cancela();
    else
        posta();
}

void Dataset::postaSeEditando()
{
    if (editando())
        posta();
}

void Dataset::exclui()
{
    if (m_linhas.empty())
        throw ErroDataset("não há registro atual");
    if (m_recusaExclusao)
        throw ErroDataset("o registro não pode ser excluído");
    // Deleting a row still being inserted only discards it; nothing enters the log.
    if (m_estado == EstadoDataset::Insercao) {
        cancela();
        return;
    }
    // Any edit is cancelled first, so the deleted row is recorded with the values it had before
    // the edit.
    cancela();
    Linha& linha = m_linhas[static_cast<std::size_t>(m_atual)];
    // An Inserida row never reached the database, so deleting it leaves no Excluida entry.
    if (linha.situacao != Situacao::Inserida) {
        Excluida e;
        e.id = linha.id;
        // The deletion keeps the values as read: the originals of a modified row, otherwise its
        // current values. The position is kept so an undo can put the row back.
        e.originais = linha.situacao == Situacao::Modificada ? linha.originais : linha.valores;
        e.posicao = m_atual;
        m_excluidas.push_back(std::move(e));
    }
    m_linhas.erase(m_linhas.begin() + m_atual);
    if (m_atual >= quantidade())
        m_atual = std::max(0, quantidade() - 1);
    m_fim = m_linhas.empty();
    m_inicio = m_linhas.empty();
}

int Dataset::pendentes() const
{
    // Counts deletions plus rows not Original, leaving out the row under insertion; an edited row
    // that has not been posted is still Original and is not counted.
    int n = static_cast<int>(m_excluidas.size());
    for (std::size_t i = 0; i < m_linhas.size(); ++i) {
        const bool emEdicao = editando() && static_cast<int>(i) == m_atual;
        if (m_linhas[i].situacao != Situacao::Original && !(emEdicao && m_estado == EstadoDataset::Insercao))
            ++n;
    }
    return n;
}

std::vector<Alteracao> Dataset::alteracoes() const
{
    std::vector<Alteracao> r;
    for (std::size_t i = 0; i < m_linhas.size(); ++i) {
        const Linha& l = m_linhas[i];
        // Accepted rows and the row under insertion are skipped; modifications and insertions come
        // in row order, then deletions in the order they happened.
        if (l.situacao == Situacao::Original || l.aplicada)
            continue;
        if (m_estado == EstadoDataset::Insercao && static_cast<int>(i) == m_atual)
            continue;
        Alteracao a;
        a.id = l.id;
        a.tipo = l.situacao == Situacao::Inserida ? TipoAlteracao::Insercao : TipoAlteracao::Modificacao;
        a.valores = l.valores;
        a.originais = l.originais;
        r.push_back(std::move(a));
    }
    for (const Excluida& e : m_excluidas) {
        if (e.aplicada)
            continue;
        r.push_back({e.id, TipoAlteracao::Exclusao, {}, e.originais});
    }
    return r;
}

void Dataset::descartaAlteracoes()
{
    // Iterating backwards keeps erasures from shifting indices not yet visited.
    cancela();
    for (std::size_t i = m_linhas.size(); i-- > 0;) {
        Linha& l = m_linhas[i];
        if (l.situacao == Situacao::Inserida) {
            m_linhas.erase(m_linhas.begin() + static_cast<std::ptrdiff_t>(i));
        } else if (l.situacao == Situacao::Modificada) {
            l.valores = l.originais;
            l.originais.clear();
            l.situacao = Situacao::Original;
            l.aplicada = false;
        }
    }
    // Deletions are restored newest first because each position was recorded after the earlier
    // deletions: delete B (1) then C (1) from A B C, and inserting C at 1, then B at 1, gives A B
    // C again. The clamp keeps positions valid after inserted rows are erased.
    for (auto e = m_excluidas.rbegin(); e != m_excluidas.rend(); ++e) {
        Linha l;
        l.valores = std::move(e->originais);
        l.id = e->id;
        const int pos = std::clamp(e->posicao, 0, quantidade());
        m_linhas.insert(m_linhas.begin() + pos, std::move(l));
    }
    m_excluidas.clear();
    primeiro();
}

void Dataset::desfazAlteracao(quint64 id)
{
    if (editando())
        cancela();
    for (std::size_t i = 0; i < m_linhas.size(); ++i) {
        Linha& l = m_linhas[i];
        // Ids are unique across rows and deletions, so the first match is the only one; a matching
        // Original row is left unchanged.
        if (l.id != id)
            continue;
        if (l.situacao == Situacao::Inserida) {
            m_linhas.erase(m_linhas.begin() + static_cast<std::ptrdiff_t>(i));
            if (m_atual >= quantidade())
                m_atual = std::max(0, quantidade() - 1);
            m_fim = m_linhas.empty();
        } else if (l.situacao == Situacao::Modificada) {
            l.valores = l.originais;
            l.originais.clear();
            l.situacao = Situacao::Original;
            l.aplicada = false;
        }
        return;
    }
    for (std::size_t i = 0; i < m_excluidas.size(); ++i) {
        if (m_excluidas[i].id != id)
            continue;
        Linha l;
        l.valores = std::move(m_excluidas[i].originais);
        l.id = id;
        const int pos = std::clamp(m_excluidas[i].posicao, 0, quantidade());
        m_linhas.insert(m_linhas.begin() + pos, std::move(l));
        m_excluidas.erase(m_excluidas.begin() + static_cast<std::ptrdiff_t>(i));
        // Restoring into an empty dataset puts the cursor on that row.
        if (m_linhas.size() == 1)
            primeiro();
        return;
    }
}

void Dataset::marcaAplicada(quint64 id)
{
    // The first match wins, and an unknown id or an Original row is ignored without an error.
    for (Linha& l : m_linhas) {
        if (l.id == id && l.situacao != Situacao::Original) {
            l.aplicada = true;
            return;
        }
    }
    for (Excluida& e : m_excluidas) {
        if (e.id == id) {
            e.aplicada = true;
            return;
        }
    }
}

// Accepted rows become Original and lose their originals; accepted deletions leave the log for
// good.
void Dataset::confirmaAplicadas()
{
    for (Linha& l : m_linhas) {
        if (!l.aplicada)
            continue;
        l.aplicada = false;
        l.situacao = Situacao::Original;
        l.originais.clear();
    }
    std::erase_if(m_excluidas, [](const Excluida& e) { return e.aplicada; });
}

void Dataset::desmarcaAplicadas()
{
    for (Linha& l : m_linhas)
        l.aplicada = false;
    for (Excluida& e : m_excluidas)
        e.aplicada = false;
}

namespace {
// Ordem de texto fixa (não a da máquina): sem acentos e sem caixa, depois o texto exato.
int comparaTextos(const QString& a, const QString& b)
{
    // NFD splits accented letters into a base letter and a combining mark, and dropping the marks
    // turns "José" into "Jose".
    auto base = [](const QString& s) {
        QString r;
        for (QChar c : s.normalized(QString::NormalizationForm_D)) {
            if (c.category() != QChar::Mark_NonSpacing)
                r += c;
        }
        return r;
    };
    const int r = base(a).compare(base(b), Qt::CaseInsensitive);
    // "jose" and "José" share a base, so the exact comparison breaks the tie and the order stays
    // total.
    return r != 0 ? r : a.compare(b);
}

int comparaValores(const Valor& a, const Valor& b)
{
    // Nulls sort before every other value.
    if (a.nulo() || b.nulo())
        return a.nulo() == b.nulo() ? 0 : (a.nulo() ? -1 : 1);
    const auto& da = a.dado();
    // The branch is chosen by a's type, and b is converted to match: texts compare as text, dates
    // through dataHora, and reals as double.
    if (std::holds_alternative<QString>(da))
        return comparaTextos(a.texto(), b.texto());
    if (std::holds_alternative<QDate>(da) || std::holds_alternative<QDateTime>(da)) {
        const QDateTime x = a.dataHora(), y = b.dataHora();
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    if (std::holds_alternative<double>(da)) {
        const double x = a.real(), y = b.real();
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    // Integers, booleans and the remaining types compare as Decimal.
    const auto o = a.decimal() <=> b.decimal();
    return o < 0 ? -1 : (o > 0 ? 1 : 0);
}
} // namespace

void Dataset::ordena(const QString& nome, bool descendente)
{
    // The field is resolved before posting, so an unknown name throws with nothing changed.
    const int c = exigeCampo(nome);
    postaSeEditando();
    std::vector<int> ordem(m_linhas.size());
    for (std::size_t i = 0; i < ordem.size(); ++i)
        ordem[i] = static_cast<int>(i);
    // An index permutation is sorted and the rows are moved once; stable_sort keeps equal keys in
    // their earlier order, and descending only flips the test, so nulls then come last.
    std::stable_sort(ordem.begin(), ordem.end(), [&](int x, int y) {
        const int r = comparaValores(valor(x, c), valor(y, c));
        return descendente ? r > 0 : r < 0;
    });
    std::vector<Linha> novas;
    novas.reserve(m_linhas.size());
    for (int i : ordem)
        novas.push_back(std::move(m_linhas[static_cast<std::size_t>(i)]));
    m_linhas = std::move(novas);
    m_campoOrdem = m_campos[static_cast<std::size_t>(c)].nome;
    m_ordemDescendente = descendente;
    primeiro();
}

void Dataset::primeiro()
{
    postaSeEditando();
    m_atual = 0;
    m_inicio = true;
    m_fim = m_linhas.empty();
}

void Dataset::ultimo()
{
    postaSeEditando();
    m_atual = m_linhas.empty() ? 0 : quantidade() - 1;
    m_fim = m_linhas.empty();
    m_inicio = m_linhas.empty();
}

// At the last row the cursor stays and m_fim is set, so fim() turns true after the last row has
// been visited.
void Dataset::proximo()
{
    postaSeEditando();
    m_inicio = false;
    if (m_atual + 1 < quantidade())
        ++m_atual;
    else
        m_fim = true;
}

void Dataset::anterior()
{
    postaSeEditando();
    m_fim = false;
    if (m_atual > 0)
        --m_atual;
    else
        m_inicio = true;
}

void Dataset::vaiPara(int registro)
{
    if (registro < 1 || registro > quantidade())
        throw ErroDataset("registro fora da faixa");
    // Posting happens only when moving to another row, so vaiPara to the current row keeps the
    // edit open.
    if (registro - 1 != m_atual)
        postaSeEditando();
    m_atual = registro - 1;
    m_inicio = false;
    m_fim = false;
}

const Valor& Dataset::campo(const QString& nome) const
{
    // The name is checked before the empty test, so an unknown field throws even when there are no
    // rows.
    const int i = exigeCampo(nome);
    if (m_linhas.empty())
        return kNulo;
    return valor(m_atual, i);
}

bool Dataset::localiza(const QStringList& nomes, const std::vector<Valor>& valores, OpcoesLocaliza opcoes)
{
    std::vector<int> indices;
    // Every name is resolved before posting, so an unknown field throws with no side effects.
    for (const QString& n : nomes)
        indices.push_back(exigeCampo(n));
    postaSeEditando();
    for (std::size_t linha = 0; linha < m_linhas.size(); ++linha) {
        bool igual = true;
        for (std::size_t k = 0; k < indices.size() && igual; ++k) {
            const Valor& v = valor(static_cast<int>(linha), indices[k]);
            // Missing values count as null, so those fields must be null in the row.
            const Valor procurado = k < valores.size() ? valores[k] : Valor();
            // Rules in order: nulls match only nulls; if either side is text, both compare as
            // text; then dates by date; times exactly, ten-thousandths included; then reals; and
            // otherwise Decimal.
            if (v.nulo() || procurado.nulo())
                igual = v.nulo() && procurado.nulo();
            else if (std::holds_alternative<QString>(v.dado()) || std::holds_alternative<QString>(procurado.dado()))
                igual = textoIgual(v.texto(), procurado.texto(), opcoes);
            else if (std::holds_alternative<QDate>(v.dado()) || std::holds_alternative<QDate>(procurado.dado()))
                igual = v.data() == procurado.data();
            else if (horario(v) || horario(procurado))
                igual = v == procurado; // com os décimos de milésimo do banco
            else if (std::holds_alternative<double>(v.dado()) || std::holds_alternative<double>(procurado.dado()))
                igual = v.real() == procurado.real();
            else
                igual = v.decimal() == procurado.decimal();
        }
        // The cursor moves only on a match.
        if (igual) {
            m_atual = static_cast<int>(linha);
            m_inicio = false;
            m_fim = false;
            return true;
        }
    }
    return false;
}

void Dataset::verificaObrigatorios() const
{
    if (m_linhas.empty())
        return;
    for (std::size_t i = 0; i < m_campos.size(); ++i) {
        if (!m_campos[i].obrigatorio)
            continue;
        // Calculated fields marked obligatory are checked too, through valor().
        const Valor& v = valor(m_atual, static_cast<int>(i));
        const auto* texto = std::get_if<QString>(&v.dado());
        if (v.nulo() || (texto && texto->isEmpty())) {
            const Campo& c = m_campos[i];
            const QString& titulo = c.rotulo.isEmpty() ? c.nome : c.rotulo;
            const QString mensagem = "Field '" + titulo + "' must have a value";
            throw ErroDataset((c.seVazio.isEmpty() ? mensagem : mensagem + u'\n' + c.seVazio).toStdString());
        }
    }
}

void Dataset::repartaTextosRepetidos()
{
    for (std::size_t i = 1; i < m_linhas.size(); ++i) {
        std::vector<Valor>& atual = m_linhas[i].valores;
        const std::vector<Valor>& anterior = m_linhas[i - 1].valores;
        for (std::size_t c = 0; c < std::min(atual.size(), anterior.size()); ++c) {
            const QString* a = std::get_if<QString>(&atual[c].dado());
            const QString* b = std::get_if<QString>(&anterior[c].dado());
            // Equal texts in different buffers make the row take the previous row's Valor, so Qt's
            // implicit sharing keeps a single copy. Pairs that already share a buffer skip the
            // text comparison, and only neighbouring rows are compared.
            if (a && b && a->constData() != b->constData() && *a == *b)
                atual[c] = anterior[c];
        }
    }
}
