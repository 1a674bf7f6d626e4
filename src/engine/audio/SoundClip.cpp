/*
 * Describes a sound from the first row of its baked index: word 0 names the file, number 1 is the
 * length. Paths outside "Sound/" give null.
 */
#include "engine/audio/SoundClip.h"

#include "engine/assets/BakedIndex.h"

namespace Engine {

Asset<SoundClip> SoundClip::load(const std::string& path) {
    if (!path.starts_with("Sound/"))
        return nullptr;
    const auto rows = BakedIndex::read(path);
    if (rows.empty())
        return nullptr;
    const auto clip = std::make_shared<SoundClip>();
    clip->m_path = path;
    clip->m_file = rows.front().fileBeside(rows.front().word(0));
    clip->m_length = rows.front().number(1);
    return clip;
}

} // namespace Engine
