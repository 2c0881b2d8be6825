/*
 * Fills the entity combo from the data module's entity dataset and reads the chosen entity back
 * from the code stored in each item.
 */
#include "core/ui/ComboEntidade.h"

#include "core/BaseDados.h"

ComboEntidade::ComboEntidade(QWidget* parent) : QComboBox(parent)
{
    setMaxVisibleItems(12);
}

void ComboEntidade::preenche()
{
    dm->CdsEntidade.abre();
    clear();
    addItem(msgentidade::kConsolidado, 0);
    Dataset& ent = dm->CdsEntidade;
    for (ent.primeiro(); !ent.fim(); ent.proximo()) {
        const qint64 codigo = ent.campo(QStringLiteral("EMPRESA")).inteiro();
        // Code 5 shows as "05 - NAME" while the item data keeps 5 itself, so codes of three digits
        // still filter correctly.
        addItem(QStringLiteral("%1 - %2").arg(codigo, 2, 10, QChar(u'0')).arg(ent.texto(QStringLiteral("NOME"))),
                static_cast<int>(codigo));
    }
    setCurrentIndex(0);
}

std::optional<int> ComboEntidade::entidade() const
{
    if (currentIndex() < 0 || currentText().isEmpty())
        return std::nullopt;
    return currentData().toInt();
}
