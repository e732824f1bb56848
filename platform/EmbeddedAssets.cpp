#include "platform/EmbeddedAssets.h"

#include <QResource>

// The packed resource file, placed in the program by the build.
extern "C" const unsigned char scv_assets_rcc[];

void registerEmbeddedAssets() {
    static const bool registered = QResource::registerResource(scv_assets_rcc);
    static_cast<void>(registered);
}
