#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

struct SharedFile {
    std::filesystem::path file;
    std::string mimeType;
    std::string subject;
    std::string text;
};

// The questions that a game asks of a phone, answered by the desktop: service<Device>(). The setters replace answers.
class Device {
public:
    enum class Gallery { External, Internal };

    // "Linux 6.1.0".
    std::string operatingSystem() const;
    void setOperatingSystem(std::string description) { m_operatingSystem = std::move(description); }

    // By the name of its desktop entry, such as "org.example.Viewer".
    bool isAppInstalled(const std::string& id) const;
    // The files of the player's picture folder or of the data folder, sorted. Throws when the folder is unreadable.
    std::vector<std::string> galleryFiles(Gallery gallery) const;
    void setPictureFolder(std::filesystem::path folder) { m_pictureFolder = std::move(folder); }

    // Opens the file in the desktop's viewer, from where the player can pass it on.
    void share(const SharedFile& shared);
    const std::optional<SharedFile>& lastShared() const { return m_lastShared; }

    // Answers in the next frame; the camera is not opened.
    void checkCameraPermission(std::function<void(bool isGranted)> answer) const;
    void setCameraDevice(std::filesystem::path device) { m_cameraDevice = std::move(device); }

private:
    std::optional<std::string> m_operatingSystem;
    std::optional<std::filesystem::path> m_pictureFolder;
    std::optional<SharedFile> m_lastShared;
    std::filesystem::path m_cameraDevice = "/dev/video0";
};

} // namespace Engine
