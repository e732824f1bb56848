#pragma once

#include <QProxyStyle>

// The look of the game's buttons and combo boxes, the same on every desktop: Qt's own
// cross-platform style, with the combo box's drop-down button as narrow as the classic one
// (16 px), so an 81 px box still shows a name as long as "DownArrow" whole. A menu bar never
// takes the keyboard for itself: after a menu closes with Escape, or after a tap of Alt, the keys
// stay the game's, which reads them on its ticks.
class GameStyle : public QProxyStyle {
  public:
    GameStyle();
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override;

    static constexpr int ComboArrowWidth = 16;
};

// Makes GameStyle the style of every window. Call once at start.
void installGameStyle();
