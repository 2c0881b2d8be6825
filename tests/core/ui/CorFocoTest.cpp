/*
 * Tests CorFoco, an application-wide focus filter installed once. It paints a focused input's Base
 * color green and restores the previous color on focus out. Focus events are sent by hand, so no
 * window needs to be shown.
 */
#include "platform/ui/CorFoco.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

const QColor kVerdeDinheiro(192, 220, 192);

// Sends a synthetic FocusIn or FocusOut straight to the widget so the installed filter reacts.
void foco(QWidget* w, bool entra)
{
    QFocusEvent evento(entra ? QEvent::FocusIn : QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(w, &evento);
}

QColor fundo(const QWidget* w)
{
    return w->palette().color(QPalette::Base);
}

} // namespace

TEST(CorFoco, CampoComFocoFicaVerdeEVoltaACorDeAntes)
{
    CorFoco::instala();
    CorFoco::instala(); // a segunda chamada não instala outro filtro
    QWidget janela;
    auto* edit = new QLineEdit(&janela);
    auto* lista = new QComboBox(&janela);
    lista->setEditable(true);
    auto* tag99 = new QLineEdit(&janela);
    tag99->setProperty("tag", 99);
    auto* botao = new QPushButton(&janela);

    // A custom gray Base is set first, so a restored color can be told apart from the default
    // palette.
    QPalette cinza = edit->palette();
    cinza.setColor(QPalette::Base, QColor(232, 232, 232));
    edit->setPalette(cinza);

    foco(edit, true);
    EXPECT_EQ(fundo(edit), kVerdeDinheiro);
    foco(edit, false);
    EXPECT_EQ(fundo(edit), QColor(232, 232, 232)) << "volta à cor que tinha";

    // O foco na linha de edição interna pinta a lista inteira.
    const QColor antesLista = fundo(lista);
    foco(lista->lineEdit(), true);
    EXPECT_EQ(fundo(lista), kVerdeDinheiro);
    foco(lista->lineEdit(), false);
    EXPECT_EQ(fundo(lista), antesLista);

    const QColor antesTag = fundo(tag99);
    foco(tag99, true);
    EXPECT_EQ(fundo(tag99), antesTag) << "tag 99 fica de fora";
    const QColor antesBotao = botao->palette().color(QPalette::Button);
    // Buttons are left out as well, so their Button color does not change.
    foco(botao, true);
    EXPECT_EQ(botao->palette().color(QPalette::Button), antesBotao);
}
