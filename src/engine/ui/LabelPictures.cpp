/*
 * Keeps finished label pictures in order of use: a find moves its hit to the front, and an add
 * drops the last entry once more than 64 are held.
 */
#include "engine/ui/LabelPictures.h"

#include "engine/text/Typesetter.h"

#include <algorithm>

namespace Engine {

bool LabelPictures::Inputs::update(const std::string& newText, const TextStyle& newStyle, Vec2 newBox) {
    const std::string& newLanguage = service<Typesetter>().language();
    if (box == newBox && style == newStyle && text == newText && language == newLanguage)
        return false;
    *this = {newText, newStyle, newBox, newLanguage};
    return true;
}

const LabelPictures::Picture* LabelPictures::find(const Key& key) {
    const auto found = std::ranges::find(m_entries, key, &Entry::key);
    if (found == m_entries.end())
        return nullptr;
    // The answer points at the front entry, so a later find can put another picture under the same
    // pointer.
    std::rotate(m_entries.begin(), found, std::next(found));
    return &m_entries.front().picture;
}

void LabelPictures::add(Key key, Picture picture) {
    m_entries.push_front({std::move(key), std::move(picture)});
    if (m_entries.size() > kept)
        m_entries.pop_back();
}

} // namespace Engine
