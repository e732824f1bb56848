#pragma once

#include "platform/StretchPlan.h"
#include "platform/Surface.h"

class QPainter;

// Shows a window's finished frame stretched over its client area, in one pass from the
// picture to the screen's own pixels: where the painter draws into an image (the window's
// backing store), the stretch is planned in that image's pixels, at whatever scale the screen
// has, and written there, only inside what the painter may paint; the painter never scales it
// again. Elsewhere it goes through an image of its own at the screen's scale. The tables of the
// stretch are worked out once for each size.
class FramePresenter {
  public:
    // Paints `picture` stretched over the rectangle (0, 0, width, height) of the painter;
    // black while there is no picture yet.
    void paint(QPainter& painter, const Surface& picture, int width, int height);

  private:
    const StretchPlan& planFor(const Surface& picture, QSize size);
    StretchPlan plan_;
    Surface stretched_;
};
