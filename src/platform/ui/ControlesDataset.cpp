/*
 * Binds edit widgets in both directions to named fields of a dataset's current record. Each liga*
 * call appends a Ligacao (kind, guarded widget pointer, field name, fixed items) to m_ligacoes and
 * connects the widget's edit signal to grava through that entry's index, so entries may only be
 * appended, never removed or reordered. grava turns the widget's content into a Valor according to
 * the binding kind and the field type, and stores it only when it differs from the record. mostra
 * does the reverse and remembers what it showed. atualiza runs mostra over every binding with
 * m_atualizando set, so signals raised while the widgets are being filled do not write back.
 */
#include "platform/ui/ControlesDataset.h"

#include "platform/dataset/Dataset.h"
#include "platform/regional/Regional.h"
#include "platform/ui/ConfereDigitacao.h"
#include "platform/ui/EditaDataNula.h"
#include "platform/ui/EditaValor.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <stdexcept>

namespace {

// Tamanho de um campo de texto em caracteres; 0 para os outros tipos ou sem o campo.
int tamanhoDoTexto(const Dataset* dataset, const QString& nome)
{
    // A null dataset and an unknown field both end as 0, which callers read as "no size limit".
    const int c = dataset ? dataset->indiceCampo(nome) : -1;
    if (c < 0)
        return 0;
    const Campo& campo = dataset->campos()[static_cast<std::size_t>(c)];
    return campo.tipo == TipoCampo::Texto ? campo.tamanho : 0;
}

} // namespace

int itemDoValorGravado(const QStringList& itens, const QString& valor, int tamanho)
{
    // An empty stored value never selects an item, even when the list holds an empty string.
    if (valor.isEmpty())
        return -1;
    // An exact match wins over a truncated one.
    if (const qsizetype i = itens.indexOf(valor); i >= 0)
        return static_cast<int>(i);
    // The prefix search runs only for a sized text field. Example: items "Mensal" and "Bimestral",
    // tamanho 3, stored "Bim": there is no exact match, but "Bimestral" is longer than 3 and
    // starts with "Bim", so the result is 1.
    for (qsizetype i = 0; tamanho > 0 && i < itens.size(); ++i) {
        if (itens[i].size() > tamanho && itens[i].left(tamanho) == valor)
            return static_cast<int>(i);
    }
    return -1;
}

ControlesDataset::ControlesDataset(QObject* parent) : QObject(parent) {}

void ControlesDataset::defineDataset(Dataset* dataset)
{
    m_dataset = dataset;
    atualiza();
}

bool ControlesDataset::temRegistro() const
{
    return m_dataset && !m_dataset->vazio();
}

void ControlesDataset::ligaTexto(QLineEdit* edit, const QString& campo)
{
    edit->setProperty("campo", campo);
    // The lambda captures the index, not a reference to the entry, because push_back may
    // reallocate the vector and leave references to earlier entries dangling.
    m_ligacoes.push_back({Tipo::Texto, edit, campo, {}});
    const std::size_t i = m_ligacoes.size() - 1;
    digitacao::protegeTexto(edit);
    // textEdited fires only for user edits, so setText in mostra does not write back through this
    // connection.
    connect(edit, &QLineEdit::textEdited, this, [this, i] { grava(m_ligacoes[i]); });
}

void ControlesDataset::ligaMemo(QPlainTextEdit* memo, const QString& campo)
{
    memo->setProperty("campo", campo);
    digitacao::protegeTexto(memo);
    m_ligacoes.push_back({Tipo::Memo, memo, campo, {}});
    const std::size_t i = m_ligacoes.size() - 1;
    connect(memo, &QPlainTextEdit::textChanged, this, [this, i] { grava(m_ligacoes[i]); });
}

void ControlesDataset::ligaLista(QComboBox* lista, const QString& campo, const QStringList& itens)
{
    lista->setProperty("campo", campo);
    lista->clear();
    lista->addItems(itens);
    // No item is selected until mostra shows the record.
    lista->setCurrentIndex(-1);
    m_ligacoes.push_back({Tipo::Lista, lista, campo, itens});
    const std::size_t i = m_ligacoes.size() - 1;
    // activated is raised only by a user choice, not by the setCurrentIndex in mostra.
    connect(lista, &QComboBox::activated, this, [this, i] { grava(m_ligacoes[i]); });
}

void ControlesDataset::ligaData(EditaDataNula* edit, const QString& campo)
{
    edit->setProperty("campo", campo);
    m_ligacoes.push_back({Tipo::Data, edit, campo, {}});
    const std::size_t i = m_ligacoes.size() - 1;
    // A data vai ao registro quando a edição termina, nunca a cada tecla (a própria edição recusa a
    // data incompleta ou inexistente).
    connect(edit, &EditaDataNula::dataConfirmada, this, [this, i] { grava(m_ligacoes[i]); });
}

void ControlesDataset::ligaValor(EditaValor* edit, const QString& campo)
{
    edit->setProperty("campo", campo);
    m_ligacoes.push_back({Tipo::Valor, edit, campo, {}});
    const std::size_t i = m_ligacoes.size() - 1;
    connect(edit, &QLineEdit::textEdited, this, [this, i] { grava(m_ligacoes[i]); });
}

void ControlesDataset::grava(const Ligacao& l)
{
    // m_atualizando stops the textChanged that setPlainText raises during atualiza from writing
    // back. A destroyed widget leaves the QPointer null.
    if (m_atualizando || !l.controle || !temRegistro())
        return;
    const int c = m_dataset->indiceCampo(l.campo);
    if (c < 0)
        return;
    const Campo& campo = m_dataset->campos()[static_cast<std::size_t>(c)];
    Valor valor;
    switch (l.tipo) {
    case Tipo::Texto: {
        auto* edit = static_cast<QLineEdit*>(l.controle.data());
        QString texto = edit->text();
        // With an input mask, displayText holds the blank characters. Example: "1_/__" is stored
        // as "1 /  ", while "__/__" has no letter or digit and becomes an empty text.
        if (!edit->inputMask().isEmpty()) {
            texto = edit->displayText();
            bool digitado = false;
            for (const QChar ch : texto)
                digitado = digitado || ch.isLetterOrNumber();
            texto.replace(u'_', u' ');
            if (!digitado)
                texto.clear();
        }
        // An integer field takes the trimmed text as a qint64. On failure the record is left as it
        // was and erroEdicao carries the message. A blank text stores a null value.
        if (campo.tipo == TipoCampo::Inteiro && !texto.trimmed().isEmpty()) {
            bool ok = false;
            const qint64 n = texto.trimmed().toLongLong(&ok);
            if (!ok) {
                emit erroEdicao(digitacao::mensagemInteiro(digitacao::nomeDoCampo(edit, l.campo), texto));
                return;
            }
            valor = n;
        } else if (campo.tipo == TipoCampo::Inteiro) {
            valor = Valor();
        } else {
            valor = texto;
        }
        break;
    }
    case Tipo::Memo:
        valor = static_cast<QPlainTextEdit*>(l.controle.data())->toPlainText();
        break;
    case Tipo::Lista:
        valor = static_cast<QComboBox*>(l.controle.data())->currentText();
        break;
    case Tipo::Data: {
        auto* edit = static_cast<EditaDataNula*>(l.controle.data());
        if (edit->vazia()) {
            valor = Valor();
        } else if (edit->data().isValid()) {
            valor = edit->data();
        } else {
            return; // a edição avisa
        }
        break;
    }
    case Tipo::Valor: {
        auto* edit = static_cast<EditaValor*>(l.controle.data());
        const auto v = edit->valor();
        // Input the edit does not accept writes back l.mostrado, the value last shown, so the
        // record returns to what it held before the typing.
        if (!edit->hasAcceptableInput())
            valor = l.mostrado; // fora do limite do campo: o registro volta ao que era, e a edição avisa
        else if (!v)
            valor = Valor();
        else if (campo.tipo == TipoCampo::Real)
            valor = v->paraDouble();
        else
            valor = *v;
        break;
    }
    }
    // An unchanged value does not reach defineValor.
    if (m_dataset->campo(l.campo) == valor)
        return;
    m_dataset->defineValor(l.campo, valor);
}

void ControlesDataset::mostra(Ligacao& l)
{
    if (!l.controle)
        return;
    const bool registro = temRegistro();
    const Valor valor = registro ? m_dataset->campo(l.campo) : Valor();
    l.mostrado = valor;
    switch (l.tipo) {
    case Tipo::Texto: {
        auto* edit = static_cast<QLineEdit*>(l.controle.data());
        const int c = m_dataset ? m_dataset->indiceCampo(l.campo) : -1;
        // The length limit is set only for a text field with a positive size and no mask, because
        // a mask fixes the length by itself.
        if (c >= 0 && m_dataset->campos()[static_cast<std::size_t>(c)].tipo == TipoCampo::Texto &&
            m_dataset->campos()[static_cast<std::size_t>(c)].tamanho > 0 && edit->inputMask().isEmpty())
            edit->setMaxLength(m_dataset->campos()[static_cast<std::size_t>(c)].tamanho);
        edit->setText(valor.texto());
        break;
    }
    case Tipo::Memo: {
        auto* memo = static_cast<QPlainTextEdit*>(l.controle.data());
        // Como o edit de texto, o memo fica limitado ao tamanho do campo (a guarda do texto recusa o
        // excesso).
        const int c = m_dataset ? m_dataset->indiceCampo(l.campo) : -1;
        // A Texto field gives the memo its size in kTamanhoMaximo, which protegeTexto reads. Other
        // field types leave whatever value the property already had.
        if (c >= 0 && m_dataset->campos()[static_cast<std::size_t>(c)].tipo == TipoCampo::Texto)
            memo->setProperty(digitacao::kTamanhoMaximo,
                              m_dataset->campos()[static_cast<std::size_t>(c)].tamanho);
        // setPlainText replaces the whole document and raises textChanged even when the text is
        // the same, so it is called only when the text differs.
        if (memo->toPlainText() != valor.texto())
            memo->setPlainText(valor.texto());
        break;
    }
    case Tipo::Lista: {
        auto* lista = static_cast<QComboBox*>(l.controle.data());
        // The list is rebuilt on every call so that an extra item added for an earlier record does
        // not linger.
        lista->clear();
        lista->addItems(l.itens);
        const QString texto = valor.texto();
        int i = itemDoValorGravado(l.itens, texto, tamanhoDoTexto(m_dataset, l.campo));
        // Example: items "A" and "B" and a stored "C": there is no match, so "C" is appended as a
        // third item and selected at index 2. A null or empty value leaves index -1.
        if (i < 0 && !texto.isEmpty()) { // valor gravado fora da lista: continua visível
            lista->addItem(texto);
            i = lista->count() - 1;
        }
        lista->setCurrentIndex(i);
        break;
    }
    case Tipo::Data:
        static_cast<EditaDataNula*>(l.controle.data())->defineData(valor.data());
        break;
    case Tipo::Valor: {
        auto* edit = static_cast<EditaValor*>(l.controle.data());
        try {
            // A decimal too large for Decimal throws overflow_error. The catch then shows the
            // stored text instead of a wrong number.
            edit->defineValor(valor.nulo() ? std::nullopt : std::optional<Decimal>(valor.decimal()));
        } catch (const std::overflow_error&) {
            edit->setText(valor.texto()); // grande demais para um Decimal: o número como está, nunca zero
        }
        break;
    }
    }
}

void ControlesDataset::atualiza()
{
    // The flag stays set for the whole pass, so no grava call runs until every widget shows the
    // new record.
    m_atualizando = true;
    for (Ligacao& l : m_ligacoes)
        mostra(l);
    m_atualizando = false;
}
