#pragma once

#include <QColor>
#include <QRect>
#include <QString>

class QFont;

// A label of a window: its caption, colour, visibility and tag come back to their design
// values every time the window loads. Windows draw their visible labels themselves.
struct LabelProps {
    QString Name;
    QString Caption;
    QColor ForeColor = Qt::black;
    bool Visible = true;
    QString Tag;
    // The design box. A label sized to its text uses only its left and top: its box is its
    // caption's size.
    QRect Box;
    bool AutoSize = false;
    double FontSize = 8.25;
    bool Bold = false;
    // Text runs from the left or is centred; a caption longer than a fixed box wraps at its
    // blanks, and what still does not fit is cut off at the box.
    Qt::Alignment Alignment = Qt::AlignLeft;
};

class Form;

// A control's tag read as a number, 0 when it holds none.
double tagAsNumber(const QString& tag);

class Label : public LabelProps {
  public:
    Label(Form& owner, LabelProps design);
    Label(const Label&) = delete;
    Label& operator=(const Label&) = delete;
    void resetToDesign() { static_cast<LabelProps&>(*this) = design_; }
    // The tag read as a number, 0 when it holds none.
    double tagValue() const { return tagAsNumber(Tag); }

  private:
    LabelProps design_;
};

class QPainter;
// The label's font: the game's font at the label's size and weight.
QFont labelFont(const LabelProps& label);
// Where the label stands: its design box, or for a label sized to its text, its caption's
// box at its left and top.
QRect labelBox(const LabelProps& label);
// Paints a visible label's caption in its colour and font in its box.
void paintLabel(QPainter& painter, const LabelProps& label);
