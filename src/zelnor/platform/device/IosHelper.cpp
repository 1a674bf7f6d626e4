/*
 * Orders two version texts and shares a screenshot through the device service. CompareVersions()
 * takes both texts apart and lets the beta numbers decide between equal releases, and the release
 * numbers otherwise. shareScreenShot() supplies just the last step, the sharing of a finished
 * file, to the common routine that waits and captures.
 */
#include "zelnor/platform/device/IosHelper.h"

#include "engine/platform/services/Device.h"
#include "zelnor/platform/device/ScreenShotShare.h"
#include "zelnor/text/NumberParser.h"

namespace Zelnor::IosHelper {
namespace {

using enum VersionComparisonResult;

// "1.2-beta3" becomes release "1.2", beta 3 and numbers {1, 2}. `release` is a view into the text
// passed in, so a Version must not outlive that text.
struct Version {
    explicit Version(std::string_view text) {
        constexpr std::string_view betaMark = "-beta";
        const auto cut = text.find(betaMark);
        release = text.substr(0, cut);
        if (cut != text.npos)
            beta = parseInteger<int>(text.substr(cut + betaMark.size())).value_or(0);
        // A piece that does not parse counts as 0 instead of failing the comparison.
        for (const std::string_view piece : split(release, '.'))
            numbers.push_back(parseInteger<int>(piece).value_or(0));
    }

    std::string_view release;
    std::optional<int> beta;
    std::vector<int> numbers;
};

} // namespace

VersionComparisonResult CompareVersions(std::string_view versionA, std::string_view versionB) {
    Version a(versionA);
    Version b(versionB);
    // A beta comes before its finished release: "1.2-beta3" is Lesser than "1.2", and also than
    // "1.2-beta4".
    if (a.release == b.release && a.beta != b.beta)
        return a.beta && (!b.beta || *a.beta < *b.beta) ? Lesser : Greater;
    // Filling the shorter list with zeros makes "1.2" equal to "1.2.0". Pieces compare as numbers,
    // so "1.10" is Greater than "1.2".
    const std::size_t length = std::max(a.numbers.size(), b.numbers.size());
    a.numbers.resize(length);
    b.numbers.resize(length);
    if (a.numbers == b.numbers)
        return Equal;
    return a.numbers < b.numbers ? Lesser : Greater;
}

void shareScreenShot(Ref<Component> owner, const std::string& title, const std::string& description,
                     const std::string& filename, bool needCapture, std::function<void()> callback) {
    // Holds its own copy of the title, because it runs at the end of the frame, after this
    // function has returned.
    const auto share = [title](const std::string& fullPath) {
        service<Device>().share({.file = fullPath, .mimeType = "image/png", .subject = title});
    };
    Internal::shareScreenShot(owner, title, description, filename, needCapture, share, std::move(callback));
}

} // namespace Zelnor::IosHelper
