#include "forms/TypedTextCombo.h"

#include <QComboBox>

void makeTypedTextCombo(QComboBox& box) {
    box.setEditable(true);
    // Without a completer the box also matches a typed text to the list case-sensitively.
    box.setCompleter(nullptr);
    box.setInsertPolicy(QComboBox::NoInsert);
}
