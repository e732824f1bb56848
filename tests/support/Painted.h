#pragma once

#include "forms/Form.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>

// What a window shows: its client area as its paint leaves it, painted into an image that
// starts out magenta, so a pixel the paint leaves alone stands out.
inline QImage paintedClientArea(Form& form, QImage::Format format = QImage::Format_RGB32) {
    QImage shown(form.clientWidth(), form.clientHeight(), format);
    shown.fill(Qt::magenta);
    QPainter painter(&shown);
    form.paint(painter);
    return shown;
}

// Sizes a window's client area, as the player does by dragging its frame; false when the
// platform would not.
inline bool sizeClientArea(Form& form, QSize size) {
    QWidget* window = form.window();
    if (!window)
        return false;
    window->resize(size + window->size() - QSize(form.clientWidth(), form.clientHeight()));
    QApplication::processEvents();
    return form.clientWidth() == size.width() && form.clientHeight() == size.height();
}
