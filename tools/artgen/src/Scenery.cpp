// The night sky gradient and the retro dither shared by the backdrops.
#include "Scenery.h"

#include "Pixel.h"

#include <algorithm>
#include <cmath>

namespace art {

QColor nightSky(double screenY) {
    // t goes from 0 at screen row -8 to 1 at row 242 and is squared, so the top stays dark longer;
    // row 117 gives t 0.5 and a blend weight of 0.25.
    const double t = std::clamp((screenY + 8.0) / 250.0, 0.0, 1.0);
    return mix(QColor(3, 3, 16), QColor(22, 30, 76), t * t);
}

void ditherPlot(QImage& image, int x, int y, QColor c, int levels) {
    static constexpr int kBayer[4][4] = {
        {0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    const double step = 255.0 / levels;
    // Bayer value 0 gives -15/32 and 15 gives +15/32, so neighbouring pixels round at different
    // thresholds.
    const double offset = (kBayer[y & 3][x & 3] + 0.5) / 16.0 - 0.5;
    auto q = [&](int v) {
        const double level = std::floor(v / step + 0.5 + offset);
        return std::clamp(static_cast<int>(level * step), 0, 255);
    };
    plot(image, x, y, QColor(q(c.red()), q(c.green()), q(c.blue())));
}

} // namespace art
