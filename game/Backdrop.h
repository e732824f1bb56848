#pragma once

class frmScorchvale;

// The star field and the Earth strip, the clearing of the frame and its presentation.
namespace Backdrop {
void scroll(frmScorchvale& game); // both tile lists slide half a pixel left
void clear(frmScorchvale& game);
void draw(frmScorchvale& game);    // star tiles, then Earth tiles
void present(frmScorchvale& game); // the finished frame, stretched over the client area
} // namespace Backdrop
