/*
 * Table model that shows a Dataset's records as rows and a chosen list of its fields as columns.
 * recarrega rebuilds m_colunas, which maps each column to a field index, and every per-column
 * query goes through campoDaColuna. data formats each cell by role and field type. setData checks
 * typed text with valorDigitado, moves the dataset to the row with vaiPara and then writes the
 * value. Refusals and errors are reported through queued calls, so the notice appears after the
 * cell editor has closed. Adding and deleting rows reset the model around the dataset call.
 */
#include "platform/ui/DatasetModel.h"

#include "platform/app/Mensagem.h"
#include "platform/regional/Regional.h"
#include "platform/text/Win1252.h"
#include "platform/ui/ConfereDigitacao.h"

#include <QBrush>

#include <algorithm>
#include <limits>

DatasetModel::DatasetModel(Dataset& dataset, QObject* parent) : QAbstractTableModel(parent), m_dataset(dataset)
{
    recarrega();
}

// The query serves as the dataset and is also kept in m_consulta.
DatasetModel::DatasetModel(db::ConsultaSql& consulta, QObject* parent)
    : DatasetModel(static_cast<Dataset&>(consulta), parent)
{
    m_consulta = &consulta;
}

void DatasetModel::recarrega()
{
    beginResetModel();
    m_colunas.clear();
    const auto& campos = m_dataset.campos();
    // With an explicit order, unknown names are dropped, hidden fields still show, and a name
    // listed twice gives two columns.
    if (!m_ordemColunas.isEmpty()) {
        for (const QString& nome : m_ordemColunas) {
            if (const int c = m_dataset.indiceCampo(nome); c >= 0)
                m_colunas.push_back(c);
        }
    } else {
        for (std::size_t i = 0; i < campos.size(); ++i) {
            if (campos[i].visivel)
                m_colunas.push_back(static_cast<int>(i));
        }
    }
    // m_rotulos is not cleared here, so a label from an earlier reload stays unless a field with
    // the same uppercase name replaces it.
    for (const Campo& c : campos) {
        if (!c.rotulo.isEmpty())
            m_rotulos.insert(c.nome.toUpper(), c.rotulo);
    }
    endResetModel();
}

void DatasetModel::defineColunas(const QStringList& campos)
{
    m_ordemColunas = campos;
    recarrega();
}

void DatasetModel::atualizaLinhas()
{
    // dataChanged needs valid corner indexes, so an empty grid reloads fully instead.
    if (rowCount() == 0 || columnCount() == 0) {
        recarrega();
        return;
    }
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

int DatasetModel::campoDaColuna(int coluna) const
{
    return coluna >= 0 && coluna < static_cast<int>(m_colunas.size()) ? m_colunas[static_cast<std::size_t>(coluna)]
                                                                       : -1;
}

int DatasetModel::colunaDoCampo(const QString& nome) const
{
    // An unknown name gives -1, and m_colunas holds no negative index, so the loop then finds
    // nothing.
    const int c = m_dataset.indiceCampo(nome);
    for (std::size_t i = 0; i < m_colunas.size(); ++i) {
        if (m_colunas[i] == c)
            return static_cast<int>(i);
    }
    return -1;
}

const Campo* DatasetModel::campo(int coluna) const
{
    const int c = campoDaColuna(coluna);
    return c < 0 ? nullptr : &m_dataset.campos()[static_cast<std::size_t>(c)];
}

QString DatasetModel::nomeDaColuna(int coluna) const
{
    const Campo* c = campo(coluna);
    return c ? c->nome : QString();
}

bool DatasetModel::editavel(int coluna) const
{
    const int c = campoDaColuna(coluna);
    // A column is editable only when its field is not calculated and its name appears in
    // m_editaveis, ignoring case.
    return c >= 0 && !m_dataset.calculado(c) && m_editaveis.contains(nomeDaColuna(coluna), Qt::CaseInsensitive);
}

bool DatasetModel::marcacao(int coluna) const
{
    const Campo* c = campo(coluna);
    return c && m_marcacoes.contains(c->nome, Qt::CaseInsensitive);
}

bool DatasetModel::codigo(int coluna) const
{
    const Campo* c = campo(coluna);
    return c && m_codigos.contains(c->nome, Qt::CaseInsensitive);
}

QString DatasetModel::mascara(int coluna) const
{
    return m_mascaras.value(nomeDaColuna(coluna).toUpper());
}

QStringList DatasetModel::itens(int coluna) const
{
    return m_itens.value(nomeDaColuna(coluna).toUpper());
}

int DatasetModel::tamanho(int coluna) const
{
    const Campo* c = campo(coluna);
    return c && c->tipo == TipoCampo::Texto ? c->tamanho : 0;
}

void DatasetModel::defineCoresAlternadas(const QColor& impar, const QColor& par)
{
    m_corImpar = impar;
    m_corPar = par;
}

int DatasetModel::rowCount(const QModelIndex& parent) const
{
    // The model is flat, so any valid parent has no rows.
    return parent.isValid() ? 0 : m_dataset.quantidade();
}

int DatasetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_colunas.size());
}

QVariant DatasetModel::data(const QModelIndex& index, int role) const
{
    const int campo = campoDaColuna(index.column());
    if (!index.isValid() || campo < 0 || index.row() >= m_dataset.quantidade())
        return {};
    const Campo& c = m_dataset.campos()[static_cast<std::size_t>(campo)];
    switch (role) {
    case Qt::TextAlignmentRole: {
        const bool numero = c.tipo == TipoCampo::Inteiro || c.tipo == TipoCampo::Decimal || c.tipo == TipoCampo::Real;
        return QVariant::fromValue(Qt::AlignVCenter | (numero ? Qt::AlignRight : Qt::AlignLeft));
    }
    case Qt::BackgroundRole: {
        if (m_regraCor) {
            // A color rule overrides the alternating colors. Row 0 counts as row 1, so it takes
            // m_corImpar.
            if (const auto cor = m_regraCor(index.row(), c.nome))
                return QBrush(*cor);
        }
        if (m_corImpar)
            return QBrush((index.row() + 1) % 2 == 1 ? *m_corImpar : *m_corPar);
        return {};
    }
    case Qt::ForegroundRole:
        // Black text is forced only when alternating colors have been set.
        return m_corImpar ? QVariant(QBrush(Qt::black)) : QVariant();
    case PapelCorSelecao:
        if (m_regraSelecao) {
            if (const auto cor = m_regraSelecao(index.row(), c.nome))
                return *cor;
        }
        return {};
    case Qt::CheckStateRole:
        if (!marcacao(index.column()))
            return {};
        // Only "S" is checked. Any other text, null included, is unchecked.
        return m_dataset.valor(index.row(), campo).texto() == u"S" ? Qt::Checked : Qt::Unchecked;
    case Qt::DisplayRole:
    case Qt::EditRole:
        break;
    default:
        return {};
    }
    // Check columns show the box and no text.
    if (marcacao(index.column()))
        return {};
    const Valor& v = m_dataset.valor(index.row(), campo);
    if (v.nulo())
        return QString();
    // Currency columns get two decimals. The edit text has no "R$ " prefix, so the editor opens on
    // the bare number.
    const bool moeda = m_moedas.contains(c.nome, Qt::CaseInsensitive);
    if (moeda && (c.tipo == TipoCampo::Decimal || c.tipo == TipoCampo::Real || c.tipo == TipoCampo::Inteiro)) {
        Decimal d;
        try {
            d = v.decimal();
        } catch (const std::overflow_error&) {
            return v.texto(); // grande demais para o formato da moeda: o número como está, nunca zero
        }
        const QString texto = regional::formataValor(d, 2);
        return role == Qt::EditRole ? texto : QStringLiteral("R$ ") + texto;
    }
    switch (c.tipo) {
    case TipoCampo::Decimal:
        return regional::formataValor(v.decimal(), c.escala);
    case TipoCampo::Data:
        return regional::formataData(v.data());
    default:
        return v.texto();
    }
}

QVariant DatasetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    const int campo = campoDaColuna(section);
    if (campo < 0)
        return {};
    // Titles in m_titulos replace header text by position, ahead of field labels.
    if (section < m_titulos.size())
        return m_titulos[section];
    const Campo& c = m_dataset.campos()[static_cast<std::size_t>(campo)];
    if (!c.rotulo.isEmpty())
        return c.rotulo;
    return m_rotulos.value(c.nome.toUpper(), c.nome);
}

Qt::ItemFlags DatasetModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (!index.isValid() || !editavel(index.column()))
        return f;
    // Check columns become user-checkable, not text-editable.
    return marcacao(index.column()) ? f | Qt::ItemIsUserCheckable : f | Qt::ItemIsEditable;
}

namespace {

/// Valor digitado que o campo não aceita; a mensagem já diz, em português, o campo e o que fazer.
class ValorRecusado : public std::runtime_error
{
public:
    explicit ValorRecusado(const QString& mensagem)
        : std::runtime_error(mensagem.toStdString()), texto(mensagem)
    {}
    QString texto;
};

/// A faixa de uma coluna inteira ou decimal da base (a de 64 bits quando o tamanho não é conhecido); a de
/// um código começa no zero.
std::pair<Decimal, Decimal> faixa(const Campo& c, bool codigo = false)
{
    // The size in bytes picks the limit. Example: 2 bytes gives -32768 to 32767, and a code column
    // gives 0 to 32767. Any other size uses the 64-bit limits.
    qint64 maior = std::numeric_limits<qint64>::max();
    if (c.bytes == 2)
        maior = std::numeric_limits<qint16>::max();
    else if (c.bytes == 4)
        maior = std::numeric_limits<qint32>::max();
    return {Decimal(codigo ? 0 : -maior - 1, c.escala), Decimal(maior, c.escala)};
}

/// Um número fora da faixa da coluna é recusado aqui, em português, e não pela base na gravação.
ValorRecusado foraDaFaixa(const Campo& c, const QString& titulo, const QString& texto, bool codigo = false)
{
    const auto [minimo, maximo] = faixa(c, codigo);
    const auto mostra = [&c](const Decimal& d) {
        // Bounds appear with the column's scale, or as plain integers when the scale is zero.
        return c.escala > 0 ? regional::formataValor(d, c.escala) : QString::number(d.inteiro());
    };
    return ValorRecusado(digitacao::mensagemFaixa(titulo, texto, mostra(minimo), mostra(maximo)));
}

bool soAlgarismos(const QString& texto, bool comSinal = true)
{
    const QString t = texto.trimmed();
    // A lone "-" is refused because something must follow the sign.
    const qsizetype inicio = comSinal && t.startsWith(u'-') ? 1 : 0;
    return t.size() > inicio &&
           std::all_of(t.begin() + inicio, t.end(), [](QChar ch) { return ch >= u'0' && ch <= u'9'; });
}

Valor valorDigitado(const Campo& c, const QString& titulo, const QString& texto, int algarismos, bool codigo)
{
    if (texto.isEmpty())
        return {};
    switch (c.tipo) {
    case TipoCampo::Inteiro: {
        // A code column refuses a sign or any other non-digit before any parsing.
        if (codigo && !texto.trimmed().isEmpty() && !soAlgarismos(texto, false))
            throw ValorRecusado(digitacao::mensagemCodigo(titulo, texto));
        bool ok = false;
        const qint64 n = texto.trimmed().toLongLong(&ok);
        // All digits but no qint64 means the number is beyond 64 bits, so it gets the range
        // message instead of the not-an-integer one.
        if (!ok && soAlgarismos(texto)) // além dos 64 bits
            throw foraDaFaixa(c, titulo, texto, codigo);
        if (!ok)
            throw ValorRecusado(digitacao::mensagemInteiro(titulo, texto));
        if (const auto [minimo, maximo] = faixa(c, codigo); n < minimo.inteiro() || n > maximo.inteiro())
            throw foraDaFaixa(c, titulo, texto, codigo);
        return n;
    }
    case TipoCampo::Decimal:
    case TipoCampo::Real: {
        QString t = texto.trimmed();
        // Stripping "R$" lets the user type back the displayed currency text.
        if (t.startsWith(QStringLiteral("R$")))
            t = t.mid(2).trimmed();
        if (const QString recusa = digitacao::recusaTextoValor(titulo, t, algarismos); !recusa.isEmpty())
            throw ValorRecusado(recusa);
        const auto d = regional::leValor(t);
        // In a Decimal column, text that leValor cannot read but that is all digits once the dots
        // are removed is reported as out of range.
        if (!d && c.tipo == TipoCampo::Decimal && soAlgarismos(QString(t).remove(u'.')))
            throw foraDaFaixa(c, titulo, texto);
        if (!d)
            throw ValorRecusado(digitacao::mensagemValor(titulo, texto));
        // A Real column returns a double with no range check.
        if (c.tipo == TipoCampo::Real)
            return d->paraDouble();
        if (const auto [minimo, maximo] = faixa(c); *d < minimo || *d > maximo)
            throw foraDaFaixa(c, titulo, texto);
        return *d;
    }
    case TipoCampo::Data:
        switch (digitacao::situacaoData(texto)) {
        case digitacao::SituacaoData::Vazia:
            return {};
        case digitacao::SituacaoData::Valida:
            return regional::leData(texto);
        default:
            throw ValorRecusado(digitacao::mensagemData(titulo, texto));
        }
    default: {
        // The composed form is checked for Windows-1252, but the text returned is the one typed.
        const QString fora = win1252::naoRepresentaveis(win1252::composto(texto));
        if (!fora.isEmpty())
            throw ValorRecusado(digitacao::mensagemCaractere(titulo, fora));
        return texto;
    }
    }
}

} // namespace

bool DatasetModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    const Campo* c = campo(index.column());
    if (!index.isValid() || !c || !editavel(index.column()) || index.row() >= m_dataset.quantidade())
        return false;
    Valor novo;
    try {
        // Toggling a check cell writes "S" or "N".
        if (role == Qt::CheckStateRole && marcacao(index.column()))
            novo = Valor(value.toInt() == Qt::Checked ? QStringLiteral("S") : QStringLiteral("N"));
        else if (role == Qt::EditRole && !marcacao(index.column()))
            novo = valorDigitado(
                *c, digitacao::limpaRotulo(headerData(index.column(), Qt::Horizontal).toString()),
                value.toString(), algarismos(index.column()), codigo(index.column()));
        else
            return false;
        // The record must be current before the value is written. When vaiPara fails, nothing is
        // written.
        if (!vaiPara(index.row()))
            return false;
        m_dataset.defineValor(c->nome, novo);
    } catch (const ValorRecusado& e) {
        // Nada vai ao registro: o aviso aparece depois que o editor fechou, e a grade volta à célula com o
        // texto recusado.
        const QString texto = value.toString();
        const int linha = index.row();
        const int coluna = index.column();
        // Each refusal increments m_recusasPendentes until its queued notice runs. The lambda
        // keeps the generation it started with, and a different m_geracaoAvisos when it runs drops
        // the notice.
        ++m_recusasPendentes;
        QMetaObject::invokeMethod(
            this,
            [this, aviso = e.texto, linha, coluna, texto, geracao = m_geracaoAvisos] {
                --m_recusasPendentes;
                // Cancelar ou sair descartou o que foi digitado: nem aviso nem volta à célula.
                if (geracao != m_geracaoAvisos)
                    return;
                // valorRecusado carries the row, the column and the refused text, so listeners can
                // reopen that cell with it.
                mensagem::mostra(digitacao::kTitulo, aviso, mensagem::Icone::Aviso);
                emit valorRecusado(linha, coluna, texto);
            },
            Qt::QueuedConnection);
        return false;
    } catch (const std::exception& e) {
        avisaErro(QString::fromStdString(e.what()));
        return false;
    }
    // The whole row is reported as changed, not just the edited cell.
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), columnCount() - 1));
    return true;
}

bool DatasetModel::vaiPara(int linha)
{
    if (linha < 0 || linha >= m_dataset.quantidade())
        return false;
    // registro() counts from 1, while rows count from 0.
    if (m_dataset.registro() == linha + 1)
        return true;
    // A linha nova deixada sem nada preenchido sai da grade em vez de ser gravada vazia.
    if (m_dataset.insercaoVazia()) {
        const int vazia = m_dataset.registro() - 1;
        beginRemoveRows({}, vazia, vazia);
        m_dataset.cancela();
        endRemoveRows();
        if (linha > vazia)
            --linha;
        if (m_dataset.registro() == linha + 1)
            return true;
    }
    try {
        m_dataset.vaiPara(linha + 1);
    } catch (const std::exception& e) {
        avisaErro(QString::fromStdString(e.what()));
        return false;
    }
    return true;
}

bool DatasetModel::acrescentaLinha()
{
    if (m_dataset.insercaoRecusada())
        return false;
    // A blank new row that is already pending is reused instead of adding another.
    if (m_dataset.insercaoVazia())
        return true; // a linha nova ainda vazia serve
    try {
        // beginResetModel comes before the dataset call, and the catch calls endResetModel as
        // well, so every begin has a matching end.
        beginResetModel();
        const bool ok = m_dataset.acrescenta();
        endResetModel();
        return ok;
    } catch (const std::exception& e) {
        endResetModel();
        avisaErro(QString::fromStdString(e.what()));
        return false;
    }
}

bool DatasetModel::excluiLinha(int linha)
{
    // Deletion acts on the current record, so the row is made current first.
    if (m_dataset.exclusaoRecusada() || !vaiPara(linha))
        return false;
    try {
        beginResetModel();
        m_dataset.exclui();
        endResetModel();
        return true;
    } catch (const std::exception& e) {
        endResetModel();
        avisaErro(QString::fromStdString(e.what()));
        return false;
    }
}

// The error signal is queued so that it is raised after the current event, such as closing the
// cell editor, has finished.
void DatasetModel::avisaErro(const QString& mensagem)
{
    // Na fila: a caixa aparece depois que o editor da célula fechou.
    QMetaObject::invokeMethod(this, [this, mensagem] { emit erroEdicao(mensagem); }, Qt::QueuedConnection);
}
