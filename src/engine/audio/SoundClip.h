#pragma once

#include "engine/assets/Resources.h"

struct Mix_Chunk;

namespace Engine {

// A baked sound, by its path under the assets: "Sound/Effects/Click". Its samples are read when it is first heard and
// freed with it.
class SoundClip {
public:
    static Asset<SoundClip> load(const std::string& path);

    const std::string& path() const { return m_path; }
    // The last part of the path: "Click".
    std::string name() const { return m_file.stem(); }
    // In seconds.
    float length() const { return m_length; }

private:
    friend class Mixer;

    bool isStreamed() const { return m_file.extension() == ".ogg"; }

    std::string m_path;
    std::filesystem::path m_file;
    float m_length = 0;
    mutable std::shared_ptr<Mix_Chunk> m_samples;
};

} // namespace Engine
