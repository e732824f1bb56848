#include "game/Backdrop.h"

#include "game/Drawing.h"
#include "game/frmScorchvale.h"
#include "sprites/frmPics.h"
#include "state/modSCV.h"

#include <vector>

namespace {
constexpr double tileBlitWidth = 484;

// One list of background tiles: each tile slides half a pixel left, and a new tile is
// appended 480 px to the right whenever one's left edge reaches 0. Tiles wholly left of the
// window never show again; they are dropped, so a long game costs no more per tick.
void scrollTiles(int16_t& count, std::vector<double>& x) {
    const int last = count - 1; // a tile added in this pass moves from the next tick on
    for (int i = 0; i <= last; ++i) {
        x[i] -= 0.5;
        if (x[i] + tileBlitWidth == tileBlitWidth) {
            ++count;
            x.resize(static_cast<size_t>(count) + 1, 0.0);
            x[count - 1] = 480;
        }
    }
    int gone = 0;
    while (gone < count && x[gone] + tileBlitWidth <= 0)
        ++gone;
    if (gone > 0) {
        x.erase(x.begin(), x.begin() + gone);
        count = static_cast<int16_t>(count - gone);
    }
}
} // namespace

void Backdrop::scroll(frmScorchvale& game) {
    scrollTiles(game.EarthTileCount, game.EarthTileX);
    scrollTiles(game.StarsTileCount, game.StarsTileX);
}

void Backdrop::clear(frmScorchvale& game) {
    game.image.clear(Qt::black);
}

void Backdrop::draw(frmScorchvale& game) {
    const auto& s = modSCV;
    auto& pics = frmPics::instance();
    const Surface& stars = pics.pic(QStringLiteral("imgStars"));
    const Surface& earth = pics.pic(QStringLiteral("imgEarth"));
    for (int i = 0; i < game.StarsTileCount; ++i)
        game.image.blit(roundHalfEven(game.StarsTileX[i]), -8, s.StarsWidth, s.StarsHeight, stars,
                        0, 0, RasterOp::Copy);
    for (int i = 0; i < game.EarthTileCount; ++i)
        game.image.blit(roundHalfEven(game.EarthTileX[i]), s.EarthY, s.EarthWidth, s.EarthHeight,
                        earth, 0, 0, RasterOp::Copy);
}

void Backdrop::present(frmScorchvale& game) {
    game.presentFrame();
}
