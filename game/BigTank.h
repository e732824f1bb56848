#pragma once

class Surface;
class frmScorchvale;

// The big tank along the bottom: its hit points, damage stages and flash, and its volleys.
namespace BigTank {
void volleyFlight();
void wrapShotFrame();
void volleyStart(frmScorchvale& game);
void volleyEnd(frmScorchvale& game);
void flashCount();
void afterHit(frmScorchvale& game); // damage stage or destruction after a hit
void drawVolley(Surface& image);
void draw(frmScorchvale& game);
} // namespace BigTank
