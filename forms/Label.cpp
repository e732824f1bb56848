/*
 * Holds the label helpers. A Label copies its design into both its live properties and design_,
 * and registers itself with its form so that resetToDesign can restore it. The free functions
 * derive a label's font, box and painted text from its properties alone.
 */
#include "forms/Label.h"

#include "forms/Form.h"
#include "platform/GameFont.h"

#include <QFontMetrics>
#include <QPainter>

Label::Label(Form& owner, LabelProps design) : LabelProps(design), design_(std::move(design)) {
    owner.registerLabel(*this);
}

double tagAsNumber(const QString& tag) {
    bool ok = false;
    const double value = tag.trimmed().toDouble(&ok);
    // An empty or non-numeric tag gives 0, and " 2.5 " trims to 2.5.
    return ok ? value : 0.0;
}

QFont labelFont(const LabelProps& label) {
    return gameFont(label.FontSize, label.Bold);
}

QRect labelBox(const LabelProps& label) {
    if (!label.AutoSize)
        return label.Box;
    const QFontMetrics metrics(labelFont(label));
    // The width is the caption's advance and the height is one line of the font, so the box never
    // wraps.
    return QRect(label.Box.topLeft(),
                 QSize(metrics.horizontalAdvance(label.Caption), metrics.height()));
}

void paintLabel(QPainter& painter, const LabelProps& label) {
    if (!label.Visible || label.Caption.isEmpty())
        return;
    painter.setFont(labelFont(label));
    painter.setPen(label.ForeColor);
    // A label sized to its text keeps it on one line.
    const int wrap = label.AutoSize ? 0 : Qt::TextWordWrap;
    // AlignTop is always added, so only the horizontal alignment comes from the label.
    painter.drawText(labelBox(label), int(label.Alignment | Qt::AlignTop) | wrap, label.Caption);
}
