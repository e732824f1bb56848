/*
 * Puts Fusion behind a proxy and overrides two queries. The arrow and the edit field of a combo
 * box get a fixed-width button, and the menu bar's Alt-key navigation hint is turned off.
 */
#include "forms/GameStyle.h"

#include <QApplication>
#include <QStyleFactory>
#include <QStyleOption>

GameStyle::GameStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

QRect GameStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                SubControl part, const QWidget* widget) const {
    const QRect base = QProxyStyle::subControlRect(control, option, part, widget);
    if (control != CC_ComboBox || (part != SC_ComboBoxArrow && part != SC_ComboBoxEditField))
        return base;
    // The button keeps one pixel of the frame on its right; the text field runs up to it.
    const QRect box = option->rect;
    // For a box at x 0 that is 81 px wide, right() is 80, so the arrow covers 64 to 79 and pixel
    // 80 stays frame.
    const QRect arrow(box.right() - ComboArrowWidth, box.top(), ComboArrowWidth, box.height());
    if (part == SC_ComboBoxArrow)
        return arrow;
    QRect field = base;
    // In that example, the field ends at pixel 63.
    field.setRight(arrow.left() - 1);
    return field;
}

int GameStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                         QStyleHintReturn* returnData) const {
    // A value of 0 turns the hint off, so Alt does not move the keyboard into the menu bar.
    if (hint == SH_MenuBar_AltKeyNavigation)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void installGameStyle() {
    QApplication::setStyle(new GameStyle); // the application owns its style
}
