/*
 * Fills a settings record from the XML asset named after its type, and leaves the record untouched
 * when there is none.
 */
#include "zelnor/settings/SettingsAsset.h"

#include "engine/assets/Resources.h"

namespace Zelnor {

bool Internal::readSettings(const RecordType& type, void* settings) {
    const std::optional<XmlNode> node = service<Resources>().readXml("Settings/" + type.name);
    if (node)
        type.readXml(settings, *node, nullptr);
    return node.has_value();
}

} // namespace Zelnor
