/*
 * Reads a rig's XML into a flat list of clips and a list of optional bones, with each clip kept as
 * the element it was written as. A loaded file goes through the same adding step as inline clips.
 */
#include "engine/animation/Rig.h"

namespace Engine {

Asset<Rig> Rig::load(const std::string& path) {
    const auto root = service<Resources>().readXml(path);
    if (!root)
        return nullptr;
    if (root->name() != "Rig")
        root->fail("a rig starts with <Rig>");
    const auto rig = std::make_shared<Rig>();
    rig->addClips(*root);
    return rig;
}

void Rig::addClips(const XmlNode& node) {
    node.allowOnly({"optional"});
    for (std::string& bone : parseValue<std::vector<std::string>>(node.find("optional").value_or("")))
        optionalBones.push_back(std::move(bone));
    for (const XmlNode& clip : node.children())
        addClip(clip);
}

void Rig::addClip(const XmlNode& clip) {
    if (clip.name() != "Clip")
        clip.fail(fmt::format("<{}> is not <Clip>", clip.name()));
    const std::string_view name = clip.require("name");
    // Replacing in place keeps the earlier clip's position: after idle and run, a second idle
    // still comes first.
    const auto earlier = std::ranges::find(clips, name, [](const XmlNode& other) { return other.require("name"); });
    if (earlier == clips.end())
        clips.push_back(clip);
    else
        *earlier = clip;
}

} // namespace Engine
