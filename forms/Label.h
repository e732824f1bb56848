#pragma once

#include <QColor>
#include <QRect>
#include <QString>

// A label of a window: its caption, colour, visibility and tag come back to their design
// values every time the window loads. Windows draw their visible labels themselves.
struct LabelProps {
    QString Caption;
    QColor ForeColor = Qt::black;
    bool Visible = true;
    QString Tag;
    QRect Box;
    double FontSize = 8.25;
    bool Bold = false;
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
// Paints a visible label's caption in its colour and font at its box.
void paintLabel(QPainter& painter, const LabelProps& label);
