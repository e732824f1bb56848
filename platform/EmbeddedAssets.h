#pragma once

// Makes the pictures and media built into the program readable under ":/". Call once at
// start, before anything reads them.
void registerEmbeddedAssets();
