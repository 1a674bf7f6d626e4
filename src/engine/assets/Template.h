#pragma once

#include "engine/assets/Resources.h"
#include "engine/scene/Object.h"

namespace Engine {

// An object tree read from XML (docs/templates.md). Its prototype lies outside the world and none of its hooks run.
class Template {
public:
    static Asset<Template> load(const std::string& path);
    explicit Template(const XmlNode& root);

    const Object& prototype() const { return *m_prototype; }
    // A copy in the world. Under a parent it keeps its authored local pose.
    Ref<Object> instantiate(Ref<Object> parent = {}) const { return m_prototype->instantiate(parent); }

private:
    std::unique_ptr<Object> m_prototype;
};

} // namespace Engine
