#include "zelnor/platform/device/AndroidHelper.h"

#include "engine/platform/services/Device.h"
#include "zelnor/common/Logx.h"
#include "zelnor/platform/device/ScreenShotShare.h"
#include "zelnor/text/NumberParser.h"

namespace Zelnor::AndroidHelper {
namespace {

bool isImage(const std::filesystem::path& file) {
    std::string extension = file.extension();
    for (char& letter : extension)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return extension == ".png" || extension == ".jpg" || extension == ".jpeg";
}

} // namespace

int getApiLevel() {
    const std::string system = service<Device>().operatingSystem();
    const auto dash = system.find('-');
    return dash == system.npos ? 0 : parseInteger<int>(system.substr(dash + 1, 3)).value_or(0);
}

bool isOreoOver() {
    return getApiLevel() > 25;
}

bool isAppInstalled(const std::string& packageName) {
    Logx::assertTrue(!packageName.empty(), "packageName is null or empty");
    return service<Device>().isAppInstalled(packageName);
}

std::vector<std::string> getAllGalleryImagePaths(int limit) {
    std::vector<std::string> paths;
    try {
        for (const auto gallery : {Device::Gallery::External, Device::Gallery::Internal}) {
            for (const std::string& file : service<Device>().galleryFiles(gallery)) {
                if (isImage(file))
                    paths.push_back("file:///" + file);
                if (limit > 0 && std::ssize(paths) == limit)
                    return paths;
            }
        }
    } catch (const std::exception& error) {
        Logx::error(error.what());
    }
    return paths;
}

void shareScreenShot(Ref<Component> owner, const std::string& title, const std::string& description,
                     const std::string& filename, bool needCapture, std::function<void()> callback) {
    const auto share = [=](const std::string& fullPath) { callAndroidFileProvider(fullPath, title, description); };
    Internal::shareScreenShot(owner, title, description, filename, needCapture, share, std::move(callback));
}

void callAndroidFileProvider(const std::string& fullPath, const std::string& title, const std::string& description) {
    service<Device>().share({.file = fullPath, .mimeType = "image/png", .subject = title, .text = description});
}

} // namespace Zelnor::AndroidHelper
