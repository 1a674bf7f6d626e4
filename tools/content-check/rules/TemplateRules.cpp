#include "content-check/Rule.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Rig.h"
#include "engine/assets/Template.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/server/GameLocalDataHelper.h"
#include "game/settings/AppSettings.h"
#include "game/table/system/StringTable.h"
#include "game/ui/common/widget/UITemplateAids.h"

namespace ContentCheck {
namespace {

const std::string helpersPath = "Scene/Helpers";

// Among what a template's hooks expect to find, and alone there.
void instantiateInAGame(const Template& source) {
    service<World>().destroyEverything();
    service<Resources>().require<Template>(helpersPath)->instantiate();
    const Crypto& pair = AESSettings::instance()->localData;
    GameLocalDataHelper::getInstance()->initialize(pair.iv, pair.key);
    source.instantiate();
    service<World>().destroyEverything();
}

// Unset for a field that is not one of the usual references.
std::optional<bool> isBound(const RecordType::Place& field) {
    std::optional<bool> bound;
    const auto look = [&](const auto* ref) {
        if (ref)
            bound = static_cast<bool>(*ref);
    };
    look(field.as<Ref<Object>>());
    look(field.as<Ref<Label>>());
    look(field.as<Ref<Image>>());
    look(field.as<Ref<Animator>>());
    return bound;
}

bool isGameUi(const Component& component) {
    return std::string_view(typeid(component).name()).starts_with("N4Game") &&
           component.fieldList().name.starts_with("UI");
}

class TemplateCheck {
public:
    void check(const std::string& path) {
        Resources& resources = service<Resources>();
        const XmlNode root = resources.readXml(path).value();
        if (root.name() == "Rig") {
            resources.require<Rig>(path);
            return;
        }
        const Asset<Template> source = resources.require<Template>(path);
        // Hooks do not run on what is authored hidden, so these two read the prototype.
        expectStringCodes(path + ".xml", source->prototype());
        noteFields(path + ".xml", source->prototype());
        // A scene's hooks start the game; the scenarios run those.
        if (!path.starts_with("Scene/"))
            instantiateInAGame(*source);
    }

    // One template may leave an optional field out. A field that they all leave out has been forgotten.
    void expectEveryFieldBound() const {
        for (const auto& [field, file] : m_unbound)
            expect(m_bound.contains(field), file, "no template binds {0}", field);
    }

private:
    static void expectStringCodes(const Place& place, const Object& top) {
        for (const auto& text : top.getAllInChildren<UIApplyDBString>(true))
            expect(tableOf<StringTable>().existCode(text->code()), place, "{0}: \"{1}\" is not in the string table",
                   text->object().name(), text->code());
    }

    void noteFields(const std::string& file, const Object& top) {
        for (const auto& component : top.getAllInChildren<Component>(true))
            if (isGameUi(*component))
                noteFields(file, *component);
    }

    void noteFields(const std::string& file, Component& component) {
        for (const RecordType::Field& field : component.fieldList().fields) {
            const std::string name = fmt::format("{}.{}", component.fieldList().name, field.name);
            if (const auto bound = isBound(component.findField(field.name)); bound == true)
                m_bound.insert(name);
            else if (bound == false)
                m_unbound.emplace(name, file);
        }
    }

    std::set<std::string> m_bound;
    std::map<std::string, std::string> m_unbound;
};

} // namespace

CONTENT_RULE(everyTemplateCanBeMade) {
    const std::vector<std::string> paths = service<Resources>().list("", ".xml");
    std::string sources;
    for (const std::string& path : paths)
        sources += service<Resources>().readText(path + ".xml").value();

    TemplateCheck templates;
    for (const std::string& path : paths) {
        // A piece of the kit may need something of its user, and is checked as a part of that.
        const bool isIncludedPiece =
            path.starts_with("UI/Kit/") && sources.find(fmt::format("use=\"{}\"", path)) != sources.npos;
        if (!path.starts_with("Settings/") && !isIncludedPiece)
            blame(path + ".xml", [&] { templates.check(path); });
    }
    templates.expectEveryFieldBound();
}

} // namespace ContentCheck
