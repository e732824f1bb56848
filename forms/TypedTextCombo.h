#pragma once

class QComboBox;

// Makes a combo box take typed text as well as a listed name, and keep the text exactly as the
// player typed it: no completion from the list (Qt's would turn "enter" into "Enter" on
// Return or when the box loses the focus), and Return adds nothing to the list. Choosing a
// name from the list works as ever.
void makeTypedTextCombo(QComboBox& box);
