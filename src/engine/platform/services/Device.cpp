/*
 * Answers questions about the device from the Linux desktop: the kernel's name, desktop entries,
 * folders and the rights on the camera's device file. Replacements for the system's name, the
 * picture folder and the camera's path go before what the system says.
 */
#include "engine/platform/services/Device.h"

#include "engine/app/Application.h"
#include "engine/core/Error.h"
#include "engine/core/MainThread.h"
#include "engine/core/Owned.h"
#include "engine/core/Service.h"
#include "engine/core/Text.h"
#include "engine/platform/HostSystem.h"

#include <gio/gdesktopappinfo.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>

namespace Engine {

namespace fs = std::filesystem;

// The release is cut at its first dash, so "6.1.0-18-amd64" gives "Linux 6.1.0".
std::string Device::operatingSystem() const {
    utsname system{};
    uname(&system);
    return m_operatingSystem.value_or(fmt::format("{} {}", system.sysname, split(system.release, '-').front()));
}

bool Device::isAppInstalled(const std::string& id) const {
    return Owned<GDesktopAppInfo, g_object_unref>(g_desktop_app_info_new((id + ".desktop").c_str())) != nullptr;
}

std::vector<std::string> Device::galleryFiles(Gallery gallery) const {
    fs::path folder = Application::current().options().dataFolder;
    if (gallery == Gallery::External) {
        // GLib gives null when no picture folder is known; the path is then empty, does not exist
        // and yields an empty list.
        const char* pictures = g_get_user_special_dir(G_USER_DIRECTORY_PICTURES);
        folder = m_pictureFolder.value_or(pictures ? pictures : "");
    }
    std::vector<std::string> files;
    if (fs::exists(folder))
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            if (entry.is_regular_file())
                files.push_back(fs::absolute(entry.path()));
    // A directory is listed in no set order.
    std::ranges::sort(files);
    return files;
}

// Only the file reaches the viewer; the other fields are just kept for lastShared(). A file that
// gives no URL throws before lastShared() changes.
void Device::share(const SharedFile& shared) {
    const Owned<char, g_free> url(g_filename_to_uri(fs::absolute(shared.file).c_str(), nullptr, nullptr));
    if (!url)
        fail("cannot share {}", shared.file.string());
    m_lastShared = shared;
    service<HostSystem>().openUrl(url.get());
}

// A missing device counts as not granted. The rights are checked now, and only the answer waits.
void Device::checkCameraPermission(std::function<void(bool)> answer) const {
    const bool isGranted = access(m_cameraDevice.c_str(), R_OK | W_OK) == 0;
    service<MainThread>().post([answer = std::move(answer), isGranted] { answer(isGranted); });
}

} // namespace Engine
