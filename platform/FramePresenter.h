#pragma once

#include "platform/StretchPlan.h"
#include "platform/Surface.h"

class QPainter;

// Shows a window's finished frame stretched over its client area, in one pass from the
// picture to the pixels the window paints with: where the painter draws straight into an
// image (the window's backing store), the stretch writes there, only inside what the painter
// may paint; elsewhere it goes through an image of its own. The tables of the stretch are
// worked out once for each size of the window.
class FramePresenter {
  public:
    // Paints `picture` stretched over the rectangle (0, 0, width, height) of the painter;
    // black while there is no picture yet.
    void paint(QPainter& painter, const Surface& picture, int width, int height);

  private:
    const StretchPlan& planFor(const Surface& picture, int width, int height);
    StretchPlan plan_;
    Surface stretched_;
};
