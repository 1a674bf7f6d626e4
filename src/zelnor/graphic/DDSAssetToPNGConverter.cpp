#include "engine/core/Files.h"
#include "engine/scene/Object.h"
#include "zelnor/resource/ResourceHelper.h"
#include "zelnor/system/FileHelper.h"

namespace Zelnor {

// A developer's tool: when `export` is set, writes a sprite's picture into the data folder as a PNG.
class DDSAssetToPNGConverter : public Component {
public:
    static void describe(Fields<DDSAssetToPNGConverter>& f) {
        f("export", &DDSAssetToPNGConverter::isExport)("TEX1", &DDSAssetToPNGConverter::TEX1);
    }

    void onFrame() override {
        if (!std::exchange(isExport, false) || !TEX1)
            return;
        const std::string name = std::filesystem::path(TEX1->name).filename();
        writeFile(FileHelper::makeDataPath(name + ".png"),
                  ResourceHelper::loadTexture(TEX1->name)->pixels().encodePng());
        Log::info("done");
    }

    bool isExport = false;
    Asset<Sprite> TEX1;
};

REGISTER_COMPONENT(DDSAssetToPNGConverter);

} // namespace Zelnor
