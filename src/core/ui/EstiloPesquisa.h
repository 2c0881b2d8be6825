#pragma once

#include <QScreen>
#include <QString>
#include <QWidget>

/// Cores das grades e árvores das pesquisas: linhas em dois tons claros alternados, texto preto e a
/// seleção num amarelo-palha.
namespace estilopesquisa {
inline const QString kGrade =
    QStringLiteral("QTableView { background: rgb(239, 239, 230); alternate-background-color: rgb(247, 247, "
                   "239); color: black;"
                   " selection-background-color: rgb(247, 222, 156); selection-color: black; }");
inline const QString kArvore =
    QStringLiteral("QTreeView { background: rgb(239, 239, 230); color: black;"
                   " selection-background-color: rgb(247, 222, 156); selection-color: black; }");

/// As pesquisas abrem no centro da tela, não sobre a janela que as chamou.
inline void centraNaTela(QWidget* janela)
{
    if (const QScreen* tela = janela->screen()) {
        QRect r = janela->frameGeometry();
        r.moveCenter(tela->geometry().center());
        janela->move(r.topLeft());
    }
}
} // namespace estilopesquisa
