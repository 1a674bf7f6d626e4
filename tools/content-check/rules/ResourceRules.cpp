/*
 * Checks that the resource rows, the cells that refer to them and the pools that serve them fit
 * the assets that can be found. The shared step is kindOf, which turns a row into a path through
 * pathOf and probes what lies there. A lost asset is reported at its resource row only, while the
 * rule for referring cells lets it pass and speaks up for a wrong kind. The pool rule then looks
 * at names, counts and the resources that a battle needs at hand.
 */
#include "content-check/Cells.h"
#include "engine/audio/SoundClip.h"
#include "engine/render/Sprite.h"
#include "game/common/ResourceIds.h"
#include "game/table/system/ResourceTables.h"
#include "game/table/system/SoundTables.h"

namespace ContentCheck {
namespace {

NAMED_ENUM(Kind, Missing, Template, Sprite, Sound, Pattern);

// Columns whose cells are resource ids.
struct Reference {
    Kind kind;
    std::string_view required;
    // 0 stands for none.
    std::string_view optional;
};

// Sound.resourceId may be 0 because a sound can have a group instead; everySoundCanBeHeard catches
// the one that has neither.
constexpr Reference references[] = {
    {Kind::Sprite, "spriteId iconId alarmIconId thumbnailId", "bigSpriteId"},
    {Kind::Template, "modelId skeletonGraphicId", "effectId hitEffectId maskId"},
    {Kind::Sound, "SoundGroup.resourceId", "Sound.resourceId"},
};

// A pathId of 0 or less needs no Path row. Only a positive pathId whose row is lacking falls back
// to the bare file name, which keeps value() from being asked of a path that cannot be put
// together.
std::string pathOf(const ResourceRow& resource) {
    const bool hasPath = resource.pathId() <= 0 || find<PathRow>(resource.pathId());
    return hasPath ? GameTableHelper::instance().getResourcePath(resource.id()).value() : resource.filename();
}

Kind kindOf(const ResourceRow& resource) {
    Resources& resources = service<Resources>();
    const std::string path = pathOf(resource);
    // The first probe that succeeds decides, so a path with both a template source and a sprite
    // counts as a Template.
    if (resources.findSource(path + ".xml"))
        return Kind::Template;
    if (resources.find<SoundClip>(path))
        return Kind::Sound;
    if (resources.find<Sprite>(path))
        return Kind::Sprite;
    // MapDataPath passes as a Pattern although none of the probes found it. No entry of references
    // asks for a Pattern, so a cell there that names this row is reported as the wrong kind.
    return resource.id() == toInt(eResource::MapDataPath) ? Kind::Pattern : Kind::Missing;
}

// The battle takes these from their pools and uses them at once.
void expectAlwaysAtHand(const Place& place, int resourceId) {
    const auto resource = find<ResourceRow>(resourceId);
    const auto pool = resource ? find<PoolRow>(resource->poolId()) : nullptr;
    // An id without a Resource row passes here; for the modelId cells
    // resourceIdsNameAssetsOfTheRightKind reports it. The pool is tested for null before it is
    // read, and a maxCount of -1 means that there is no maximum.
    expect(!resource || (pool && !pool->isAync() && pool->maxCount() == -1), place,
           "resource {0} needs a synchronous pool without a maximum", resourceId);
}

} // namespace

CONTENT_RULE(everyResourceHasItsAsset) {
    for (const auto& resource : rows<ResourceRow>())
        blame(resource, [&] {
            expect(kindOf(*resource) != Kind::Missing, resource, "there is no asset {0}", pathOf(*resource));
        });
}

CONTENT_RULE(resourceIdsNameAssetsOfTheRightKind) {
    const auto expectKind = [](const Cell& cell, Kind kind) {
        const auto resource = find<ResourceRow>(cell.number());
        // expect hands its condition back, so this return keeps kindOf from a null row.
        if (!expect(resource != nullptr, cell.place, "{0} {1} is not a Resource row", cell.column, cell.text))
            return;
        const Kind found = kindOf(*resource);
        // Missing is let through because everyResourceHasItsAsset reports that row; otherwise one
        // lost asset would be repeated at each cell that names it.
        expect(found == kind || found == Kind::Missing, cell.place, "{0} {1} is a {2}, not a {3}", cell.column,
               cell.text, found, kind);
    };
    for (const auto& [kind, required, optional] : references) {
        for (const Cell& cell : cells(required))
            expectKind(cell, kind);
        for (const Cell& cell : cells(optional))
            if (cell.number() != 0)
                expectKind(cell, kind);
    }
}

CONTENT_RULE(poolsServeWhatIsAskedOfThem) {
    std::set<std::string> names;
    // Only the last part of the file name counts among pooled resources. Unit/Orc and Boss/Orc
    // both give Orc, so emplace refuses the second and that row takes the blame.
    for (const auto& resource : rows<ResourceRow>())
        if (resource->poolId() > 0)
            expect(names.emplace(split(resource->filename(), '/').back()).second, resource,
                   "another pool has this name");
    for (const auto& pool : rows<PoolRow>())
        expect(pool->initCount() >= 1 && pool->reallocateCount() >= 1, pool, "initCount or reallocateCount is below 1");

    for (const Cell& cell : cells("modelId"))
        expectAlwaysAtHand(cell.place, cell.number());
    for (const eResource unit : {eResource::Castle, eResource::Mine, eResource::Miner, eResource::Hero,
                                 eResource::Monster, eResource::Soldier, eResource::Tower, eResource::MonsterTower})
        if (const auto resource = find<ResourceRow>(unit))
            expectAlwaysAtHand(resource, resource->id());
}

CONTENT_RULE(everySoundCanBeHeard) {
    for (const auto& sound : rows<SoundRow>()) {
        expect(sound->getResourceId() != 0, sound, "has neither a clip nor a group with clips");
        // A single effect plays at the square of this.
        expect(0.1f <= sound->volume() && sound->volume() <= 1, sound, "volume is outside 0.1 to 1");
    }
}

} // namespace ContentCheck
