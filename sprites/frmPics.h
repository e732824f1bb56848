#pragma once

#include "forms/Form.h"
#include "platform/Surface.h"
#include "sprites/SpriteBoxes.h"

#include <QHash>
#include <vector>

// The sprite store: a window that is never shown and holds every picture the game draws.
// It loads on first use; after an unload the next use loads it again. A picture is decoded
// the first time it is asked for, so a window that draws a few of them does not wait for all.
class frmPics : public Form {
  public:
    frmPics();
    static frmPics& instance() { return FormRegistry::get<frmPics>(); }

    // The picture of a box (frame from 0) as a blit source, box-sized: the bitmap at its
    // top-left, and 4 px beyond its right and bottom edges that draw nothing (black on a
    // sprite or a background, white on a mask).
    const Surface& pic(const QString& box, int frame = 0);
    // The bitmap's size, which is what a box reports as its inner size.
    int ScaleWidth(const QString& box);
    int ScaleHeight(const QString& box);
    int frames(const QString& box);

  protected:
    void Form_Load() override;
    void Form_Unload() override;
    bool hasWindow() const override { return false; }

  private:
    struct Loaded {
        SpriteBox box;
        std::vector<Surface> frames; // a null surface until the frame is first asked for
    };
    Loaded& find(const QString& box);
    QHash<QString, Loaded> boxes_;
};
