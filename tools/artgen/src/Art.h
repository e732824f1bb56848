#pragma once

#include "ArtSet.h"

#include <QImage>

// One entry per subject; each adds its boxes or window pictures to the set.
void addBees(ArtSet& set);
void addExplosion(ArtSet& set);
void addEnemyTanks(ArtSet& set);
void addBigTank(ArtSet& set);
void addEnemyShots(ArtSet& set); // the small tanks' shot and the volley shell
void addGunShots(ArtSet& set);   // the player's sixteen shots
void addSkies(ArtSet& set);      // star field and title sky
void addLands(ArtSet& set);      // Earth strip and title hill strip
void addLogo(ArtSet& set);
void addWindowPictures(ArtSet& set); // shop and credits box
void addPlatePictures(ArtSet& set);  // key configuration and load/save plates
void addIcon(ArtSet& set);

struct BeePose {
    int wingFrame = 0; // 0 wings raised, 1 wings lowered
    bool shooting = false;
};

// The bee facing left on a transparent canvas of 29 x 38 times `scale`
// (1 in the game; bigger for the icon and the credits picture).
QImage beeDrawing(const BeePose& pose, double scale = 1.0);
