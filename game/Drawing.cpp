#include "game/Drawing.h"

#include "platform/Surface.h"
#include "sprites/frmPics.h"

#include <algorithm>
#include <cmath>

void drawSprite(Surface& target, int x, int y, int width, int height, const QString& mask,
                int maskFrame, const QString& picture, int pictureFrame) {
    auto& pics = frmPics::instance();
    target.blit(x, y, width, height, pics.pic(mask, maskFrame), 0, 0, RasterOp::And);
    target.blit(x, y, width, height, pics.pic(picture, pictureFrame), 0, 0, RasterOp::Or);
}

int roundHalfEven(double value) {
    // Far outside any window a position no longer matters; keep it inside int.
    constexpr double limit = 1e9;
    return static_cast<int>(std::nearbyint(std::clamp(value, -limit, limit)));
}
