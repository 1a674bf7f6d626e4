/*
 * Turns pictures, colours and texts into one another: captures and downloads become textures,
 * textures and colour lists become sprites, and labels are measured to fit their text. The two
 * coroutines take their text and callback by value, since they go on after the caller has
 * returned. Both catch exceptions from the picture work and still call the callback, with a null
 * texture if none could be made.
 */
#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "engine/platform/WebRequest.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "zelnor/common/Callback.h"
#include "zelnor/graphic/GraphicHelper.h"
#include "zelnor/platform/device/AndroidHelper.h"
#include "zelnor/system/FileHelper.h"

#include <charconv>

namespace Zelnor::GraphicHelper {

namespace {

Asset<Sprite> spriteOfWhole(Asset<Texture> texture, Vec2 pivot) {
    // Read before the texture is moved into the sprite, as the pointer is empty afterwards.
    const Rect area{Vec2(0), texture->size()};
    return std::make_shared<Sprite>(Sprite{.texture = std::move(texture), .area = area, .pivot = pivot});
}

} // namespace

void setGrayScaleMaterial(Image& image, float value) {
    setGrayScaleValue(image, std::clamp(value, 0.f, 1.f));
}

void setGrayScaleValue(Image& image, float value) {
    image.grey = value;
}

std::string getScreenShotFullPath(std::string_view filename) {
    return FileHelper::makePersistentDataPath(filename);
}

Routine coCaptureScreenShot(std::string fullPathFileName, std::function<void(Asset<Texture>)> callback) {
    Logx::assertTrue(!fullPathFileName.empty(), "fullPathFileName is null or empty");
    // Waits until the frame has been drawn, so that the capture shows all of it.
    co_await endOfFrame();
    Asset<Texture> texture;
    try {
        const Bitmap screen = service<SceneRenderer>().capture();
        // Made before the file is written, so if only the writing fails, the callback still gets
        // the picture.
        texture = std::make_shared<Texture>(screen);
        writeFile(fullPathFileName, screen.encodePng());
        Logx::trace("Screenshot to: {0}", fullPathFileName);
    } catch (const std::exception& error) {
        Logx::exception(error);
    }
    // Outside the try block, so an exception from the callback is not logged as a failed capture.
    callIfSet(callback, texture);
}

void shareScreenShot(Ref<Component> owner, const std::string& title, const std::string& description,
                     const std::string& filename, bool needCapture, std::function<void()> callback) {
    AndroidHelper::shareScreenShot(owner, title, description, filename, needCapture, std::move(callback));
}

void saveTextureInProject(const Texture& texture, std::string_view filename) {
    FileHelper::writeStream(FileHelper::makeProjectPath(filename), texture.pixels().encodePng());
}

Routine coDownloadTexture(std::string imageUrl, std::function<void(Asset<Texture>, const std::string&)> callback) {
    if (imageUrl.empty()) {
        callIfSet(callback, nullptr, "imageUrl is empty");
        co_return;
    }
    const WebRequest request(imageUrl);
    // Looks once a frame, so the game keeps running during the download.
    while (!request.isDone())
        co_await nextFrame();

    Asset<Texture> texture;
    std::string error = request.error();
    try {
        if (error.empty())
            texture = std::make_shared<Texture>(Bitmap::decode(request.body()));
    } catch (const std::exception& notAPicture) {
        // The request succeeded, but its body could not be decoded. The reason becomes the error,
        // so the callback is not left with neither texture nor error.
        error = notAPicture.what();
    }
    if (!texture)
        Logx::error("Failed download profile, error : {0}", error);
    callIfSet(callback, texture, error);
}

Color hexToColor(std::string_view hex) {
    std::uint32_t n = 0;
    // Reading stops at the first character that is not a hexadecimal digit, and n stays 0 if that
    // is the very first. A leading # therefore gives black.
    std::from_chars(hex.data(), hex.data() + hex.size(), n, 16);
    // The shift binds before the mask. FF8000 gives 255, 128 and 0, and so about 1, 0.5 and 0.
    const auto channel = [n](int shift) { return static_cast<float>(n >> shift & 255) / 255; };
    return {channel(16), channel(8), channel(0)};
}

std::string colorToHex(Color color) {
    // The clamp keeps each channel to two digits. Fractions are cut off, so 0.5 becomes 127,
    // written 7F.
    const auto byte = [](float channel) { return static_cast<int>(std::clamp(channel, 0.f, 1.f) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

Color randColor() {
    Random& random = service<Random>();
    return {random.value(), random.value(), random.value()};
}

Asset<Sprite> texture2DToSprite(Asset<Texture> texture) {
    // The pivot is the centre, unlike that of colorToSprite.
    return texture ? spriteOfWhole(std::move(texture), Vec2(0.5f)) : nullptr;
}

Asset<Sprite> colorToSprite(int width, int height, std::span<const Color> colors) {
    // Checked first, as the loop reads width times height colours. Any beyond that are ignored.
    if (std::ssize(colors) < static_cast<std::ptrdiff_t>(width) * height)
        fail("{} colours do not fill {} x {} pixels", colors.size(), width, height);
    Bitmap bitmap(width, height);
    for (int i = 0; i < width * height; ++i)
        bitmap.set(i % width, height - 1 - i / width, colors[i]);
    return spriteOfWhole(std::make_shared<Texture>(std::move(bitmap)), Vec2(0));
}

void setSortingOrder(Drawable& textMesh, int order) {
    textMesh.order = order;
}

void setTextMeshAutoSize(Label& textMesh, std::string text) {
    // Must be measured before the text is replaced. Going from a width of 100 to 125 multiplies
    // the scale by 0.8. A shorter text later does not enlarge the label again.
    const float oldWidth = textMesh.preferredSize().x;
    textMesh.text = std::move(text);
    if (const float newWidth = textMesh.preferredSize().x; newWidth > oldWidth)
        textMesh.object().setLocalScale(textMesh.object().localScale() * (oldWidth / newWidth));
}

Vec2 getTextPreferredSize(Label& text, std::string str, Vec2 margin) {
    const Vec2 room = text.object().rect().size();
    // Lends the text to the label for measuring; the second swap puts the label's own back.
    std::swap(text.text, str);
    // The width is that of the text left free, the height that at the label's width.
    const Vec2 wanted(text.preferredSize().x, text.preferredSize(room.x).y);
    std::swap(text.text, str);
    // The margin is added after the limit, so the result can exceed the label: 260 x 40 wanted in
    // 200 x 50 with a margin of 10 gives 210 x 50.
    return glm::min(wanted, room) + margin;
}

} // namespace Zelnor::GraphicHelper
