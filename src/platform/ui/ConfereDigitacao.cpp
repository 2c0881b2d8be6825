/*
 * Checks what the user types in edit fields and builds the warnings for rejected input. The text
 * and value validators and the memo guard refuse or hold input, find the field's name with
 * nomeDoCampo, and queue the warning with avisaDepois so the message box appears after the current
 * event. A per-window generation counter lets descartaAvisos silence warnings queued before that
 * window's typing was discarded. The protege functions attach the guards to the widgets.
 */
#include "platform/ui/ConfereDigitacao.h"

#include "platform/app/Mensagem.h"
#include "platform/regional/Regional.h"
#include "platform/text/Win1252.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextCursor>
#include <QValidator>

#include <algorithm>

namespace digitacao {

SituacaoData situacaoData(const QString& texto)
{
    // Counts digits only. "12/3_/2024" has 7 digits, so it is incomplete. "31/02/2024" has 8
    // digits and no underscore, so it is Inexistente when regional::leData gives an invalid date.
    int algarismos = 0;
    for (const QChar c : texto)
        algarismos += c.isDigit() ? 1 : 0;
    if (algarismos == 0)
        return SituacaoData::Vazia;
    if (algarismos < 8 || texto.contains(u'_'))
        return SituacaoData::Incompleta;
    return regional::leData(texto).isValid() ? SituacaoData::Valida : SituacaoData::Inexistente;
}

QString mensagemData(const QString& campo, const QString& texto)
{
    // Only incomplete and nonexistent dates produce text; an empty string means there is nothing
    // to report.
    switch (situacaoData(texto)) {
    case SituacaoData::Incompleta:
        return QStringLiteral("A data em \"%1\" está incompleta: %2.\rDigite dia, mês e ano (dd/mm/aaaa) ou "
                              "apague a data.")
            .arg(campo, texto.trimmed());
    case SituacaoData::Inexistente:
        return QStringLiteral(
                   "A data %2 em \"%1\" não existe.\rDigite uma data válida (dd/mm/aaaa) ou apague a data.")
            .arg(campo, texto.trimmed());
    default:
        return {};
    }
}

QString mensagemInteiro(const QString& campo, const QString& texto)
{
    return QStringLiteral("O valor \"%2\" em \"%1\" não é um número inteiro.\rDigite só algarismos.")
        .arg(campo, texto.trimmed());
}

QString mensagemValor(const QString& campo, const QString& texto)
{
    return QStringLiteral("O valor \"%2\" em \"%1\" não é um número.\rDigite o valor com vírgula antes dos "
                          "centavos, como 1.234,56.")
        .arg(campo, texto.trimmed());
}

QString mensagemCodigo(const QString& campo, const QString& texto)
{
    return QStringLiteral("\"%1\" é um código e leva só algarismos, sem sinal: \"%2\" não foi aceito.\rO "
                          "valor ficou como estava.")
        .arg(campo, texto.trimmed());
}

QString mensagemCaractere(const QString& campo, const QString& caracteres)
{
    QStringList lista;
    for (qsizetype i = 0; i < caracteres.size(); ++i) {
        // A surrogate pair is quoted as one character.
        const qsizetype n = caracteres[i].isHighSurrogate() && i + 1 < caracteres.size() ? 2 : 1;
        lista << u'"' + caracteres.mid(i, n) + u'"';
        i += n - 1;
    }
    // Singular or plural wording depending on how many characters were refused.
    if (lista.size() == 1)
        return QStringLiteral(
                   "O caractere %2 não pode ser gravado em \"%1\": a base de dados e os arquivos do "
                   "Tribunal não o representam.\rO texto ficou como estava.")
            .arg(campo, lista[0]);
    return QStringLiteral(
               "Os caracteres %2 não podem ser gravados em \"%1\": a base de dados e os arquivos do "
               "Tribunal não os representam.\rO texto ficou como estava.")
        .arg(campo, lista.join(QStringLiteral(", ")));
}

QString mensagemTamanho(const QString& campo, int maximo)
{
    return QStringLiteral("\"%1\" guarda no máximo %2 caracteres.\rO texto ficou como estava.")
        .arg(campo)
        .arg(maximo);
}

QString mensagemValorNegativo(const QString& campo)
{
    return QStringLiteral("\"%1\" não aceita valor negativo.\rDigite o valor sem o sinal de menos; o valor "
                          "ficou como estava.")
        .arg(campo);
}

QString mensagemAlgarismos(const QString& campo, int maximo)
{
    return QStringLiteral("\"%1\" guarda no máximo %2 algarismos antes da vírgula.\rDigite um valor menor; o "
                          "valor ficou como estava.")
        .arg(campo)
        .arg(maximo);
}

QString mensagemCasas(const QString& campo, int maximo)
{
    return QStringLiteral("\"%1\" guarda no máximo %2 casas depois da vírgula.\rO valor ficou como estava.")
        .arg(campo)
        .arg(maximo);
}

QString mensagemMilhar(const QString& campo, const QString& texto)
{
    return QStringLiteral(
               "\"%1\" não aceita \"%2\": o ponto só separa os milhares, em grupos de três "
               "algarismos.\rDigite o valor com vírgula antes dos centavos, como 1.500,25; o valor "
               "ficou como estava.")
        .arg(campo, texto.trimmed());
}

QString recusaTextoValor(const QString& campo, const QString& texto, int algarismos)
{
    QString t = texto.trimmed();
    // The sign is refused only for fields with a digit limit.
    if (algarismos > 0 && t.contains(u'-'))
        return mensagemValorNegativo(campo);
    // Dot placement is checked whenever regional::pontosDeMilhar rejects it, with or without a
    // limit; after that, a field without a limit accepts.
    if (!regional::pontosDeMilhar(t))
        return mensagemMilhar(campo, t);
    if (algarismos <= 0)
        return {};
    t.remove(u'.');
    const qsizetype virgula = t.indexOf(u',');
    const QString inteira = virgula < 0 ? t : t.left(virgula);
    qsizetype zeros = 0;
    // Leading zeros are skipped but one digit is always kept: "0001" counts 1 digit and "000"
    // counts 1.
    while (zeros < inteira.size() - 1 && inteira[zeros] == u'0')
        ++zeros;
    // Example with a limit of 5: "123.456,7" becomes "123456,7", whose 6 integer digits exceed 5.
    if (inteira.size() - zeros > algarismos)
        return mensagemAlgarismos(campo, algarismos);
    if (virgula >= 0 && t.size() - virgula - 1 > kCasasValorTribunal)
        return mensagemCasas(campo, kCasasValorTribunal);
    return {};
}

QString mensagemFaixa(const QString& campo, const QString& texto, const QString& minimo,
                      const QString& maximo)
{
    return QStringLiteral("O valor \"%2\" não cabe em \"%1\".\rDigite um número de %3 a %4.")
        .arg(campo, texto.trimmed(), minimo, maximo);
}

QString limpaRotulo(QString texto)
{
    // Example: "&Nome: " becomes "Nome"; the mnemonic ampersand, surrounding spaces and trailing
    // colons are removed.
    texto.remove(u'&');
    texto = texto.trimmed();
    while (texto.endsWith(u':'))
        texto.chop(1);
    return texto.trimmed();
}

namespace {

/// O layout que tem o controle como item (direto), a partir de `layout`.
QLayout* layoutDoControle(QLayout* layout, const QWidget* controle)
{
    if (!layout)
        return nullptr;
    // Depth-first through nested layouts; returns the layout holding the control directly.
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == controle)
            return layout;
        if (QLayout* achado = layoutDoControle(item->layout(), controle))
            return achado;
    }
    return nullptr;
}

QString textoDoRotulo(const QWidget* w)
{
    const auto* rotulo = qobject_cast<const QLabel*>(w);
    return rotulo ? limpaRotulo(rotulo->text()) : QString();
}

/// O rótulo da linha do formulário, ou o da célula à esquerda (ou logo acima) numa grade.
QString rotuloNoLayout(const QWidget* controle)
{
    const QWidget* pai = controle->parentWidget();
    QLayout* layout = pai ? layoutDoControle(pai->layout(), controle) : nullptr;
    if (auto* form = qobject_cast<QFormLayout*>(layout)) {
        // In a form layout, the label of the control's row comes first.
        if (const QString t = textoDoRotulo(form->labelForField(const_cast<QWidget*>(controle)));
            !t.isEmpty())
            return t;
    }
    if (auto* grade = qobject_cast<QGridLayout*>(layout)) {
        int linha = 0, coluna = 0, linhas = 0, colunas = 0;
        grade->getItemPosition(grade->indexOf(controle), &linha, &coluna, &linhas, &colunas);
        // Scans left to the nearest cell holding a widget and stops there; if that widget is not a
        // QLabel the result is empty.
        for (int c = coluna - 1; c >= 0; --c) {
            if (QLayoutItem* item = grade->itemAtPosition(linha, c); item && item->widget())
                return textoDoRotulo(item->widget());
        }
        // O rótulo em cima do controle.
        if (QLayoutItem* item = linha > 0 ? grade->itemAtPosition(linha - 1, coluna) : nullptr;
            item && item->widget())
            return textoDoRotulo(item->widget());
    }
    return {};
}

} // namespace

QString nomeDoCampo(const QWidget* controle, const QString& padrao)
{
    // Lookup order: the "rotulo" property, a label in the window whose buddy is the control, the
    // layout label, an enclosing group box title up to the window, the "campo" property, then
    // padrao.
    if (!controle)
        return padrao;
    if (const QString r = limpaRotulo(controle->property("rotulo").toString()); !r.isEmpty())
        return r;
    for (const QLabel* rotulo : controle->window()->findChildren<QLabel*>()) {
        if (rotulo->buddy() == controle) {
            if (const QString t = limpaRotulo(rotulo->text()); !t.isEmpty())
                return t;
        }
    }
    if (const QString t = rotuloNoLayout(controle); !t.isEmpty())
        return t;
    for (const QWidget* w = controle->parentWidget(); w; w = w->parentWidget()) {
        if (const auto* quadro = qobject_cast<const QGroupBox*>(w)) {
            if (const QString t = limpaRotulo(quadro->title()); !t.isEmpty())
                return t;
        }
        if (w->isWindow())
            break;
    }
    if (const QString campo = controle->property("campo").toString(); !campo.isEmpty())
        return campo;
    return padrao;
}

namespace {

// A geração dos avisos fica na janela: descartar os de uma não cala os das outras.
constexpr char kGeracaoAvisos[] = "_geracaoAvisos";

quint64 geracaoAvisos(const QWidget* controle)
{
    // With no property set the generation reads as 0.
    return controle->window()->property(kGeracaoAvisos).toULongLong();
}

} // namespace

void descartaAvisos(QWidget* janela)
{
    if (QWidget* w = janela ? janela->window() : nullptr)
        w->setProperty(kGeracaoAvisos, geracaoAvisos(w) + 1);
}

void voltaParaCorrigir(QWidget* controle)
{
    controle->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(controle))
        edit->selectAll();
}

void avisaDepois(QWidget* controle, const QString& texto, bool selecionaTexto)
{
    // avisoPendente keeps a second warning for the same control from being queued while one is
    // waiting.
    if (!controle || controle->property("avisoPendente").toBool())
        return;
    controle->setProperty("avisoPendente", true);
    QPointer<QWidget> alvo(controle);
    // Queued, so the message box opens after the validator or signal that triggered it has
    // returned.
    QMetaObject::invokeMethod(
        controle,
        [alvo, texto, selecionaTexto, geracao = geracaoAvisos(controle)] {
            // The QPointer is null if the control was destroyed before the queued call ran.
            if (!alvo)
                return;
            alvo->setProperty("avisoPendente", false);
            // A janela fechou ou o que foi digitado nela já foi descartado: não há o que corrigir.
            if (!alvo->isVisible() || geracao != geracaoAvisos(alvo))
                return;
            mensagem::mostra(kTitulo, texto, mensagem::Icone::Aviso);
            // Checked again after the modal box, because the window may have closed or been
            // disabled while it was open.
            if (!alvo || !alvo->isVisible() || !alvo->isEnabled())
                return;
            if (selecionaTexto)
                voltaParaCorrigir(alvo);
            else
                alvo->setFocus(Qt::OtherFocusReason);
        },
        Qt::QueuedConnection);
}

namespace {

/// Validador de um edit: compõe o texto e recusa o que o Windows-1252 não representa.
class GuardaTexto : public QValidator
{
public:
    explicit GuardaTexto(QLineEdit* edit) : QValidator(edit), m_edit(edit) {}

    State validate(QString& texto, int& posicao) const override
    {
        const QString nfc = win1252::composto(texto);
        if (nfc != texto) {
            // The cursor is placed by the length of the composed prefix: "E" plus a combining
            // acute with the cursor at 2 becomes "É" with the cursor at 1.
            posicao = static_cast<int>(win1252::composto(texto.left(posicao)).size());
            texto = nfc;
        }
        const QString fora = win1252::naoRepresentaveis(texto);
        if (fora.isEmpty())
            return Acceptable;
        avisaDepois(m_edit, mensagemCaractere(nomeDoCampo(m_edit), fora));
        // Invalid makes the line edit refuse the change, so the previous text stays.
        return Invalid;
    }

private:
    QLineEdit* m_edit;
};

/// Guarda de um valor: só algarismos, pontos, uma vírgula e (sem limite do Tribunal) o sinal na frente.
/// O ponto fora do milhar e o valor que o campo do Tribunal não leva ficam em edição, sem ir ao registro,
/// até serem corrigidos (recusaTextoValor diz por quê).
class GuardaValor : public QValidator
{
public:
    GuardaValor(QLineEdit* edit, int algarismos) : QValidator(edit), m_algarismos(algarismos) {}

    State validate(QString& texto, int&) const override
    {
        QString t = texto.trimmed();
        // The sign is stripped before the character check; whether it is allowed is decided by
        // recusaTextoValor.
        if (t.startsWith(u'-'))
            t.remove(0, 1);
        const qsizetype virgula = t.indexOf(u',');
        for (qsizetype i = 0; i < t.size(); ++i) {
            const QChar c = t[i];
            // Accepts digits, the first comma only, and dots only before the comma.
            const bool valido = (c >= u'0' && c <= u'9') || (c == u',' && i == virgula) ||
                                (c == u'.' && (virgula < 0 || i < virgula));
            if (!valido)
                return Invalid;
        }
        // Intermediate keeps the text being edited without making it acceptable; the field name is
        // empty because only whether a message exists matters.
        if (!recusaTextoValor(QString(), texto, m_algarismos).isEmpty())
            return Intermediate;
        return Acceptable;
    }

private:
    int m_algarismos;
};

/// A mesma guarda para um memo: o texto volta ao último aceito.
class GuardaMemo : public QObject
{
public:
    // m_aceito starts with the memo's current text, which is the value restored on refusal.
    explicit GuardaMemo(QPlainTextEdit* memo) : QObject(memo), m_memo(memo), m_aceito(memo->toPlainText())
    {
        connect(memo, &QPlainTextEdit::textChanged, this, &GuardaMemo::confere);
    }

private:
    void confere()
    {
        // Stops troca's setPlainText from running the check again.
        if (m_trocando)
            return;
        const QString texto = m_memo->toPlainText();
        const QString nfc = win1252::composto(texto);
        const int posicao = m_memo->textCursor().position();
        const auto recusa = [&](const QString& aviso) {
            // The cursor moves back by the number of added characters. Example: 10 accepted, 13
            // typed, cursor at 8: the cursor returns to 5.
            const auto acrescimo = std::max<qsizetype>(0, texto.size() - m_aceito.size());
            troca(m_aceito, static_cast<int>(std::clamp<qsizetype>(posicao - acrescimo, 0, m_aceito.size())));
            avisaDepois(m_memo, aviso);
        };
        if (const QString fora = win1252::naoRepresentaveis(nfc); !fora.isEmpty()) {
            recusa(mensagemCaractere(nomeDoCampo(m_memo), fora));
            return;
        }
        // O que passa do tamanho do campo não chega à base: é recusado aqui, à vista, e não cortado
        // em silêncio na gravação.
        const int maximo = m_memo->property(kTamanhoMaximo).toInt();
        // Refuses only when the text grows, so text already over the limit can still be shortened.
        if (maximo > 0 && nfc.size() > maximo && nfc.size() > m_aceito.size()) {
            recusa(mensagemTamanho(nomeDoCampo(m_memo), maximo));
            return;
        }
        // Replaces the typed text with its composed form, keeping the cursor after the same
        // characters.
        if (nfc != texto)
            troca(nfc, static_cast<int>(win1252::composto(texto.left(posicao)).size()));
        m_aceito = nfc;
    }

    void troca(const QString& texto, int posicao)
    {
        m_trocando = true;
        m_memo->setPlainText(texto);
        QTextCursor cursor = m_memo->textCursor();
        // The cursor is clamped to the new text's length.
        cursor.setPosition(std::min(posicao, static_cast<int>(texto.size())));
        m_memo->setTextCursor(cursor);
        m_trocando = false;
    }

    QPlainTextEdit* m_memo;
    QString m_aceito;
    bool m_trocando = false;
};

} // namespace

void protegeTexto(QLineEdit* edit)
{
    // An existing validator is kept; this guard is added only to an edit without one.
    if (edit && !edit->validator())
        edit->setValidator(new GuardaTexto(edit));
}

void protegeValor(QLineEdit* edit, int algarismos)
{
    if (!edit)
        return;
    edit->setProperty(kAlgarismosValor, algarismos);
    // Any previous validator is deleted and replaced, so calling again changes the limit.
    delete edit->validator();
    edit->setValidator(new GuardaValor(edit, algarismos));
}

void protegeTexto(QPlainTextEdit* memo)
{
    // The property flag keeps a memo to one guard; the guard is a child of the memo.
    if (!memo || memo->property("textoProtegido").toBool())
        return;
    memo->setProperty("textoProtegido", true);
    new GuardaMemo(memo);
}

} // namespace digitacao
