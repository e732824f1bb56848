#pragma once

#include <QColor>
#include <vector>

class Label;
class frmUpgrades;

// The shop's display tick, every 100 ms while the shop is loaded: it keeps the caption, the
// value labels, the shot prices and the disabled buttons current, and redraws the whole
// picture (texts, shot preview, bee portrait) from the shared state. It keeps nothing.
namespace ShopDisplay {

void tick(frmUpgrades& shop);

// Where the shot preview and the bee's portrait stand.
constexpr int previewX = 113, previewY = 138;
constexpr int portraitX = 43, portraitY = 115;

// The colour of every printed text.
inline const QColor textColour{0, 0, 255};

// The labels printed by a tick, in the order they are printed. The "Description" heading
// over the stat descriptions is not among them.
std::vector<const Label*> printedLabels(const frmUpgrades& shop);

} // namespace ShopDisplay
