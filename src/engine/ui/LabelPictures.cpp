#include "engine/ui/LabelPictures.h"

#include <algorithm>

namespace Engine {

const LabelPictures::Picture* LabelPictures::find(const Key& key) {
    const auto found = std::ranges::find(m_entries, key, &Entry::key);
    if (found == m_entries.end())
        return nullptr;
    std::rotate(m_entries.begin(), found, std::next(found));
    return &m_entries.front().picture;
}

void LabelPictures::add(Key key, Picture picture) {
    m_entries.push_front({std::move(key), std::move(picture)});
    if (m_entries.size() > kept)
        m_entries.pop_back();
}

} // namespace Engine
