#pragma once

#include <QString>

class Surface;
class frmScorchvale;

// The bee's one shot: launch, flight, the hit on the big tank and its drawing.
namespace PlayerShot {
void launch(); // from the fire step, when no shot flies
void returnHome();
void flight();                        // end tests, then one step of flight
void hitBigTank(frmScorchvale& game); // the shot passes below the big tank's top
void draw(Surface& image);

// The shot's picture and mask for a gun and a shot type; false when either is unknown.
struct Picture {
    QString picture, mask;
    bool sizeFromWidth; // the Ninja gun's stronger shots take their width, the rest height
};
bool pictureFor(const QString& gun, const QString& type, Picture& out);
} // namespace PlayerShot
