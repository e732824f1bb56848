#include "forms/Label.h"

#include "forms/Form.h"
#include "platform/Surface.h"

#include <QPainter>

Label::Label(Form& owner, LabelProps design) : LabelProps(design), design_(std::move(design)) {
    owner.registerLabel(*this);
}

double tagAsNumber(const QString& tag) {
    bool ok = false;
    const double value = tag.trimmed().toDouble(&ok);
    return ok ? value : 0.0;
}

void paintLabel(QPainter& painter, const LabelProps& label) {
    if (!label.Visible || label.Caption.isEmpty())
        return;
    QFont font(gameFontFamily());
    font.setPointSizeF(label.FontSize);
    font.setBold(label.Bold);
    painter.setFont(font);
    painter.setPen(label.ForeColor);
    painter.drawText(label.Box,
                     int(label.Alignment | Qt::AlignTop | Qt::TextWordWrap | Qt::TextDontClip),
                     label.Caption);
}
