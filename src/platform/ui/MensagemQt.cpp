/*
 * Shows messages in a QMessageBox and hooks that box into the message module through
 * instalaCaixasQt. caixa normalises line breaks, picks the icon, and adds buttons with Portuguese
 * labels chosen by the botoes bit mask. It then maps Qt's answer back to the module's button
 * constants.
 */
#include "platform/ui/MensagemQt.h"

#include "platform/app/Mensagem.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace mensagem {
namespace {

// Icone::Nenhum, and any value not listed, fall through to NoIcon.
QMessageBox::Icon iconeQt(Icone i)
{
    switch (i) {
    case Icone::Informacao:
        return QMessageBox::Information;
    case Icone::Aviso:
        return QMessageBox::Warning;
    case Icone::Erro:
        return QMessageBox::Critical;
    case Icone::Pergunta:
        return QMessageBox::Question;
    case Icone::Nenhum:
        break;
    }
    return QMessageBox::NoIcon;
}

int caixa(const QString& titulo, const QString& texto, Icone icone, int botoes)
{
    QString t = texto;
    // CRLF is replaced first so the lone-CR pass afterwards cannot turn one "\r\n" into two line
    // breaks.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\r', u'\n');
    QMessageBox box(iconeQt(icone), titulo, t, QMessageBox::NoButton, QApplication::activeWindow());
    // Plain text, so markup characters in a message are shown literally.
    box.setTextFormat(Qt::PlainText);
    struct Par { int nosso; QMessageBox::StandardButton qt; QString texto; };
    const Par pares[] = {{Sim, QMessageBox::Yes, QStringLiteral("&Sim")},
                         {Nao, QMessageBox::No, QStringLiteral("&Não")},
                         {Ok, QMessageBox::Ok, QStringLiteral("OK")},
                         {Cancelar, QMessageBox::Cancel, QStringLiteral("Cancelar")}};
    for (const Par& p : pares) {
        if (botoes & p.nosso)
            box.addButton(p.qt)->setText(p.texto);
    }
    const int escolhido = box.exec();
    for (const Par& p : pares) {
        if (escolhido == p.qt)
            return p.nosso;
    }
    // When exec returns a value that matches no pair, the answer falls back to Cancelar if it was
    // offered, else Nao, else Ok.
    return botoes & Cancelar ? Cancelar : (botoes & Nao ? Nao : Ok);
}

} // namespace

void instalaCaixasQt()
{
    instala(caixa);
}

} // namespace mensagem
