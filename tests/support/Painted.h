#pragma once

#include "forms/Form.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <cmath>

// The screen pixels of `logical` pixels at a scale factor: the nearest whole number, halves up.
inline QSize devicePixels(QSize logical, double scale) {
    return QSize(static_cast<int>(std::floor(logical.width() * scale + 0.5)),
                 static_cast<int>(std::floor(logical.height() * scale + 0.5)));
}

// What a window shows: its client area as its paint leaves it, painted into an image that
// starts out magenta, so a pixel the paint leaves alone stands out. At a scale factor other
// than 1 the image has the screen's pixels, as the window's backing store has them, and is
// given back as those pixels.
inline QImage paintedClientArea(Form& form, QImage::Format format = QImage::Format_RGB32,
                                double scale = 1) {
    QImage shown(devicePixels(QSize(form.clientWidth(), form.clientHeight()), scale), format);
    shown.setDevicePixelRatio(scale);
    shown.fill(Qt::magenta);
    {
        QPainter painter(&shown);
        form.paint(painter);
    }
    shown.setDevicePixelRatio(1); // read back as the screen's pixels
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
