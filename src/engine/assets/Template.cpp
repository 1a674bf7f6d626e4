/*
 * Makes a template by running a fresh reader over the root element; an absent file gives null
 * instead.
 */
#include "engine/assets/Template.h"

#include "engine/assets/TemplateReader.h"

namespace Engine {

Asset<Template> Template::load(const std::string& path) {
    const auto root = service<Resources>().readXml(path);
    return root ? std::make_shared<Template>(*root) : nullptr;
}

Template::Template(const XmlNode& root) : m_prototype(TemplateReader().read(root)) {}

} // namespace Engine
