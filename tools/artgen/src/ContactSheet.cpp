// The review sheet: every box with its name, small ones also at 3x, the
// sprites also drawn the game's way (mask AND, sprite OR) over a backdrop.
#include "BoxTable.h"
#include "Pixel.h"
#include "Tools.h"

#include <QFont>

#include <algorithm>

namespace {

// Sheet background, caption text, and the plain backdrop colour that `composed` draws sprites
// over.
const QColor kSheet(58, 60, 72);
const QColor kLabel(236, 236, 210);
const QColor kBackdrop(70, 120, 190);
constexpr int kGap = 6;
// Items wrap to a new row before reaching this width minus one gap.
constexpr int kSheetWidth = 1680;

QFont labelFont() {
    QFont font("DejaVu Sans");
    font.setPixelSize(11);
    return font;
}

// Mask with AND, then sprite with OR, over a plain backdrop.
QImage composed(const QImage& sprite, const QImage& mask) {
    QImage out = art::opaque(sprite.width(), sprite.height(), kBackdrop);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            // This works like the game's blit. A black mask pixel clears the backdrop and lets the
            // sprite show alone, while a white mask pixel keeps the backdrop and the sprite is
            // ORed over it. The mask must be at least as large as the sprite.
            const QRgb p = (out.pixel(x, y) & mask.pixel(x, y)) | sprite.pixel(x, y);
            out.setPixel(x, y, p);
        }
    return out;
}

// Both sides are truncated and kept at least 1 px, so 0.5 of a 1 px wide image stays 1 px wide.
// Enlargements use nearest-neighbour so pixels stay sharp, and reductions are smoothed.
QImage scaledBy(const QImage& image, double factor) {
    const QSize size(std::max(1, static_cast<int>(image.width() * factor)),
                     std::max(1, static_cast<int>(image.height() * factor)));
    return image.scaled(size, Qt::IgnoreAspectRatio,
                        factor >= 1.0 ? Qt::FastTransformation : Qt::SmoothTransformation);
}

// One labelled cell: rows of images under a caption.
QImage cell(const QString& caption, const std::vector<std::vector<QImage>>& rows) {
    // A first pass measures the cell and a second pass draws it with the same 3 px spacing, so the
    // two loops must stay in step. For example, a row of two 29×38 frames needs 64 px of width and
    // adds 41 px of height.
    const QFontMetrics metrics(labelFont());
    int width = metrics.horizontalAdvance(caption);
    int height = metrics.height() + 2;
    for (const auto& row : rows) {
        int rowWidth = 0;
        int rowHeight = 0;
        for (const QImage& image : row) {
            rowWidth += image.width() + 3;
            rowHeight = std::max(rowHeight, image.height());
        }
        width = std::max(width, rowWidth);
        height += rowHeight + 3;
    }
    QImage out = art::opaque(width, height, kSheet);
    QPainter p(&out);
    p.setFont(labelFont());
    p.setPen(kLabel);
    p.drawText(0, metrics.ascent(), caption);
    // Images start just below the caption line, at the same offset the height measurement reserved
    // for it.
    int y = metrics.height() + 2;
    for (const auto& row : rows) {
        int x = 0;
        int rowHeight = 0;
        for (const QImage& image : row) {
            p.drawImage(x, y, image);
            x += image.width() + 3;
            rowHeight = std::max(rowHeight, image.height());
        }
        y += rowHeight + 3;
    }
    return out;
}

// Lays items out left to right in rows, with headings between sections. It only records positions,
// and `render` draws everything once the final height is known.
class Flow {
  public:
    void add(QImage item) {
        // A new row starts only when the current one already holds something. An item wider than
        // the sheet therefore sits alone on its row and runs past the edge instead of wrapping
        // forever.
        if (x_ > 0 && x_ + item.width() > kSheetWidth - kGap) {
            y_ += rowHeight_ + kGap * 2;
            x_ = 0;
            rowHeight_ = 0;
        }
        placed_.push_back({QPoint(kGap + x_, y_), item});
        // Items in a row are three gaps apart and rows are two gaps apart.
        x_ += item.width() + kGap * 3;
        rowHeight_ = std::max(rowHeight_, item.height());
    }
    void section(const QString& title) {
        // The open row is closed with a larger gap, except before the very first heading, where
        // nothing has been placed yet.
        if (x_ > 0 || !placed_.empty())
            y_ += rowHeight_ + kGap * 3;
        QFont font = labelFont();
        font.setPixelSize(16);
        font.setBold(true);
        // The heading is a full-width strip 22 px high with its text baseline at 17 px, and `y_`
        // moves past it plus one gap.
        QImage heading = art::opaque(kSheetWidth - 2 * kGap, 22, kSheet);
        {
            QPainter p(&heading);
            p.setFont(font);
            p.setPen(QColor(255, 210, 80));
            p.drawText(0, 17, title);
        }
        placed_.push_back({QPoint(kGap, y_), heading});
        y_ += 22 + kGap;
        x_ = 0;
        rowHeight_ = 0;
    }
    QImage render() const {
        // The height covers the row still open, because `y_` only advances when a row closes.
        QImage sheet = art::opaque(kSheetWidth, y_ + rowHeight_ + kGap * 2, kSheet);
        QPainter p(&sheet);
        for (const auto& [at, image] : placed_)
            p.drawImage(at, image);
        return sheet;
    }

  private:
    int x_ = 0;
    int y_ = kGap;
    int rowHeight_ = 0;
    std::vector<std::pair<QPoint, QImage>> placed_;
};

// Draws a box the game's way onto a frame: copy for backdrops, mask AND
// then sprite OR for sprites.
class FrameBuilder {
  public:
    // Holds a reference to the set, so the `ArtSet` must outlive the builder. The frame starts
    // black.
    FrameBuilder(const ArtSet& set, int w, int h)
        : set_(set), frame_(art::opaque(w, h, Qt::black)) {}

    void copy(const std::string& box, int x, int y) {
        QPainter p(&frame_);
        p.drawImage(x, y, picture(box, 0));
    }
    void sprite(const std::string& box, const std::string& mask, int frame, int x, int y) {
        const QImage s = picture(box, frame);
        const QImage m = picture(mask, frame);
        // A sprite whose picture or mask is absent from the set is silently left out of the frame.
        if (s.isNull() || m.isNull())
            return;
        for (int j = 0; j < s.height(); ++j)
            for (int i = 0; i < s.width(); ++i) {
                // Clipping is done per pixel, so sprites may be placed partly outside the frame,
                // including at negative offsets.
                if (x + i < 0 || y + j < 0 || x + i >= frame_.width() || y + j >= frame_.height())
                    continue;
                const QRgb under = frame_.pixel(x + i, y + j);
                // Same AND-then-OR rule as `composed`, applied over whatever is already drawn.
                // Sprites drawn later therefore cover earlier ones.
                frame_.setPixel(x + i, y + j, (under & m.pixel(i, j)) | s.pixel(i, j));
            }
    }
    void text(const QString& line, int x, int y, QColor colour) {
        QPainter p(&frame_);
        QFont font("DejaVu Sans");
        font.setPixelSize(18);
        p.setFont(font);
        p.setPen(colour);
        p.drawText(x, y + 18, line);
    }
    QImage result() const { return frame_; }

  private:
    // The frame index is clamped to the last stored frame. Asking for frame 2 of a two-frame box
    // gives frame 1, so one mask frame serves every sprite frame.
    QImage picture(const std::string& box, int frame) const {
        const auto it = set_.boxes.find(box);
        if (it == set_.boxes.end() || it->second.empty())
            return {};
        return it->second[std::min<size_t>(frame, it->second.size() - 1)];
    }
    const ArtSet& set_;
    QImage frame_;
};

// A made-up moment of play, laid out as the game lays out its layers.
QImage sampleGameFrame(const ArtSet& set) {
    // Two 480 px tiles at x −242 and 238 meet exactly at x 238, so the tile seam falls inside the
    // frame.
    FrameBuilder f(set, 324, 359);
    for (int x : {-242, 238})
        f.copy("imgStars", x, -8);
    for (int x : {-242, 238})
        f.copy("imgEarth", x, 200);
    // The sprites are drawn after both backdrops, in listed order, with each sprite's mask named
    // explicitly.
    f.sprite("beerights", "beerightsmask", 0, 150, 96);
    f.sprite("imgpso", "imgpsom", 0, 180, 142);
    f.sprite("tankshot", "tankshotmask", 1, 101, 262);
    f.sprite("tankshot", "tankshotmask", 0, 218, 262);
    f.sprite("shot", "shotmask", 0, 30, 262);
    f.sprite("shot", "shotmask", 1, 290, 262);
    f.sprite("tank", "tankmask", 2, 0, 296);
    f.sprite("enemyright", "enemyrightmask", 0, 3, 60);
    f.sprite("enemyrightshot", "enemyrightshotmask", 0, 3, 170);
    f.sprite("enemyshot", "enemyshotmask", 0, 70, 174);
    f.sprite("enemyleft", "enemyleftmask", 1, 293, 120);
    f.sprite("enemyleftf", "enemyleftmask", 0, 293, 230);
    f.sprite("explode", "explodemask", 1, 293, 30);
    return f.result();
}

QImage sampleTitleFrame(const ArtSet& set) {
    // Same tiling as the game frame: the BG1 tiles at −360 and 120 abut at x 120.
    FrameBuilder f(set, 517, 523);
    for (int x : {-360, 120})
        f.copy("imgBG1", x, 0);
    // BG2 tiles start every 91 px, so each row covers the lower part of the one above.
    for (int y : {250, 341, 432})
        for (int x : {-360, 120})
            f.copy("imgBG2", x, y);
    f.sprite("beeright", "beerightmask", 0, 248, 260);
    f.text("New Game", 216, 400, QColor(0, 255, 0));
    f.text("Load", 243, 432, QColor(255, 255, 0));
    f.text("High Scores", 213, 464, QColor(255, 255, 0));
    f.text("Quit", 245, 496, QColor(255, 255, 0));
    // Drawn last, so it lies over the backdrop and the top of the bee wherever its mask is black.
    f.sprite("imgscvl", "imgscvlm", 0, 0, 0);
    return f.result();
}

} // namespace

QImage contactSheet(const ArtSet& set) {
    Flow flow;
    // Returns a copy of the box's frames, or an empty list when the set lacks the box, so the
    // sections below simply skip missing art.
    auto frames = [&set](const std::string& box) {
        const auto it = set.boxes.find(box);
        return it == set.boxes.end() ? std::vector<QImage>{} : it->second;
    };

    flow.section("Sample frames: the game at 2x, the title menu at 1x");
    flow.add(cell("game", {{scaledBy(sampleGameFrame(set), 2)}}));
    flow.add(cell("title menu", {{sampleTitleFrame(set)}}));

    flow.section("Sprites (1x, 3x, and 3x as the game draws them) and masks (1x, 3x)");
    for (const BoxSpec& spec : spriteBoxes()) {
        // Boxes up to 40 px wide get the magnified treatment. Wider ones go to the next section
        // and backdrops to the last.
        if (spec.kind == BoxKind::Backdrop || spec.width > 40)
            continue;
        const std::vector<QImage> images = frames(spec.name);
        // Row 0 holds 1× frames and row 1 holds 3× frames. Sprites get a third row showing each
        // frame composed with its mask.
        std::vector<std::vector<QImage>> rows(spec.kind == BoxKind::Sprite ? 3 : 2);
        for (int k = 0; k < static_cast<int>(images.size()); ++k) {
            rows[0].push_back(images[k]);
            rows[1].push_back(scaledBy(images[k], 3));
            if (spec.kind == BoxKind::Sprite) {
                // The mask frame index is clamped like in `FrameBuilder::picture`, so a one-frame
                // mask is used for every sprite frame.
                const std::vector<QImage> masks = frames(spec.mask);
                if (!masks.empty())
                    rows[2].push_back(scaledBy(
                        composed(images[k], masks[std::min<size_t>(k, masks.size() - 1)]), 3));
            }
        }
        flow.add(cell(QString::fromStdString(spec.name), rows));
    }

    flow.section("Big sprites and masks (1x)");
    for (const BoxSpec& spec : spriteBoxes()) {
        // Each frame of a large box gets its own cell, with the sprite at 1× and its composed
        // version beside it.
        if (spec.kind == BoxKind::Backdrop || spec.width <= 40)
            continue;
        const std::vector<QImage> images = frames(spec.name);
        for (int k = 0; k < static_cast<int>(images.size()); ++k) {
            // A frame number is added to the caption only for boxes with more than one frame.
            const QString caption = QString::fromStdString(spec.name) +
                                    (images.size() > 1 ? QString(" [%1]").arg(k) : QString());
            std::vector<std::vector<QImage>> rows{{images[k]}};
            if (spec.kind == BoxKind::Sprite) {
                const std::vector<QImage> masks = frames(spec.mask);
                if (!masks.empty())
                    rows[0].push_back(
                        composed(images[k], masks[std::min<size_t>(k, masks.size() - 1)]));
            }
            flow.add(cell(caption, rows));
        }
    }

    flow.section("Backdrops (1/2) and window pictures (1/2, icon 1x)");
    // Every backdrop frame is shown as two copies side by side at half size.
    for (const BoxSpec& spec : spriteBoxes()) {
        if (spec.kind != BoxKind::Backdrop)
            continue;
        for (const QImage& image : frames(spec.name)) {
            // Two tiles side by side show the seam.
            QImage twice = art::opaque(image.width() * 2, image.height(), Qt::black);
            {
                QPainter p(&twice);
                p.drawImage(0, 0, image);
                p.drawImage(image.width(), 0, image);
            }
            flow.add(
                cell(QString::fromStdString(spec.name) + " (two tiles)", {{scaledBy(twice, 0.5)}}));
        }
    }
    // Window pictures appear in the order `set.windows` yields them. All are halved except "icon",
    // which is shown at 1×.
    for (const auto& [name, picture] : set.windows)
        flow.add(cell(QString::fromStdString(name),
                      {{name == "icon" ? picture : scaledBy(picture, 0.5)}}));
    // Must come after all `add` and `section` calls, since the sheet height is fixed from the last
    // row.
    return flow.render();
}
