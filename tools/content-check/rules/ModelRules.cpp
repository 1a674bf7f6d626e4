/*
 * Checks that the resources which tables name as models and effects can do what is asked of them:
 * play clips, raise events, carry HUDs, fire bullets and last long enough. The rules wrap a
 * resource id and the place that names it in a Pooled, which looks for the component in the
 * template's prototype and tests as false without it. The helpers run only after that test.
 * Findings about a resource go through Pooled::expect, which puts its path before the message.
 */
#include "content-check/Cells.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "engine/assets/Template.h"
#include "engine/picking/Collider.h"
#include "game/table/AllTables.h"
#include "zelnor/motion/bullet/BulletLauncher.h"
#include "zelnor/pool/PoolParticle.h"

namespace ContentCheck {
namespace {

// The component that a pool hands out for a resource, in its template's prototype.
class Pooled {
public:
    // Null, and reported, when the template has no such component. Other rules report a missing template.
    Pooled(Place place, int resourceId, std::string_view className) : m_place(std::move(place)) {
        // Must come before the path is read, because value() throws on an empty result.
        if (!find<ResourceRow>(resourceId))
            return;
        m_path = GameTableHelper::instance().getResourcePath(resourceId).value();
        blame(m_place, [&] { m_template = service<Resources>().find<Template>(m_path); });
        if (!m_template)
            return;
        // Fetched by its base class and then tested by name, so that one constructor serves
        // classes given only as strings. m_component is set on a match alone.
        const Ref<PoolObject> component = m_template->prototype().get<PoolObject>();
        if (expect(component && component->fieldList().isA(className), "has no {0}", className))
            m_component = component;
    }

    // Test this before calling object() or field(): both go through m_component without looking
    // whether it is set.
    explicit operator bool() const { return bool(m_component); }
    Object& object() const { return m_component->object(); }

    // The default when the class has no such field.
    template <class T>
    T field(std::string_view name) const {
        const T* value = m_component->findField(name).as<T>();
        return value ? *value : T();
    }

    template <class... Values>
    bool expect(bool condition, std::string_view format, const Values&... values) const {
        // The namespace is needed, since a plain expect would be looked up as this member.
        return ContentCheck::expect(condition, m_place, "{0} {1}", m_path, formatText(format, values...));
    }

private:
    Place m_place;
    std::string m_path;
    // Kept beside m_component, which was taken from this template's prototype.
    Asset<Template> m_template;
    Ref<PoolObject> m_component;
};

void expectClips(const Pooled& model, std::string_view names) {
    // Without a player every name in the list is reported as a missing clip.
    const auto player = model.object().getInChildren<ClipPlayer>(true);
    for (const std::string_view name : split(names, ' ')) {
        const Clip* clip = player ? player->findClip(name) : nullptr;
        // Only Attack and Skill clips have to raise an event, so the others are done once they are
        // found.
        if (!model.expect(clip != nullptr, "has no {0} clip", name) || (name != "Attack" && name != "Skill"))
            continue;
        // An animator's events are the names of methods.
        const auto isTheEvent = [&](const Clip::Event& event) {
            // For Attack, this takes an event called Attack, one that begins with
            // onAnimationAttack, or onAttackEvent. The last is taken for Skill too.
            return event.name == name || event.name.starts_with(fmt::format("onAnimation{}", name)) ||
                   event.name == "onAttackEvent";
        };
        // All three spellings count together: a clip with both Attack and onAttackEvent has two
        // events and fails.
        model.expect(std::ranges::count_if(clip->events, isTheEvent) == 1, "needs exactly one {0} event", name);
        model.expect(name != "Attack" || clip->length == 1, "has an Attack clip that does not last 1 s");
    }
}

void expectPlainHudAnchors(const Pooled& model) {
    const auto flipped = model.field<Ref<Object>>("m_flipTarget");
    for (const char* name : {"m_healthHudParent", "m_damageHudParent"}) {
        const auto anchor = model.field<Ref<Object>>(name);
        // An anchor inside the flipped object would be mirrored with it. A model without
        // m_flipTarget has only the scale to pass, and that is the anchor's own, not its parents'.
        model.expect(anchor && anchor->localScale() == Vec3(1) && !(flipped && anchor->isWithin(*flipped)),
                     "needs an unscaled, unflipped {0}", name);
    }
}

std::string_view bulletClassOf(const BulletLauncher& launcher) {
    // The first kind that fits wins, so a launcher class that also counts as another in the list
    // must stand before it. A launcher that fits none is taken to fire PistolBullet2D.
    constexpr std::pair<std::string_view, std::string_view> kinds[] = {{"GameBowBulletLauncher2D", "Arrow2D"},
                                                                       {"GameAxeBulletLauncher2D", "Axe2D"},
                                                                       {"ParabolaBulletLauncher", "ParabolaBullet2D"},
                                                                       {"TentacleBulletLauncher", "GameTentacle2D"}};
    for (const auto& [launcherClass, bulletClass] : kinds)
        if (launcher.fieldList().isA(launcherClass))
            return bulletClass;
    return "PistolBullet2D";
}

void expectCanFire(const Pooled& model, int bulletId, int modelIndex) {
    // A unit may have no bullet, as bulletId is an optional reference in ReferenceRules.cpp. Then
    // it needs no launcher either.
    const auto bullet = find<BulletRow>(bulletId);
    if (!bullet)
        return;
    const auto launcher = model.field<Ref<BulletLauncher>>("m_bulletLauncher");
    // The return matters: the lines below use the launcher and its fire point without another
    // test.
    if (!model.expect(launcher && launcher->firePoint(), "needs a launcher with a fire point for bullet {0}", bulletId))
        return;
    // For a direction of length 1, a y of 0.1 is a tilt of about 6 degrees above level.
    if (launcher.as<ParabolaBulletLauncher>())
        model.expect(launcher->firePoint()->forward().y > 0.1f, "lobs from a fire point that is not turned up");
    // The shot is placed at the bullet's row, so its findings are reported there and not on the
    // unit that fires it.
    if (const Pooled shot{bullet, bullet->getModelId(modelIndex), bulletClassOf(*launcher)})
        shot.expect(!shot.field<bool>("m_isFireDir"), "would be seen edge-on: m_isFireDir is on");
}

template <class R>
void expectFighters(std::string_view className, std::string_view clips) {
    for (const auto& unit : rows<R>()) {
        if (const Pooled model{unit, unit->modelId(), className}) {
            expectClips(model, clips);
            expectPlainHudAnchors(model);
            // Fighters use model 0 of their bullet, while towers pass the index from their
            // TowerModel row.
            expectCanFire(model, unit->bulletId(), 0);
        }
    }
}

void expectTimeToAim(const Pooled& model, int towerId) {
    // A model without this field gets 0, which leaves time at any speed. Otherwise the turn must
    // take less than one attack: at 2 attacks a second, 0.4 s gives 0.8 and passes, and 0.5 s
    // gives 1 and fails. The finding goes to the level's row, since the speed differs by level.
    const auto aimTime = model.field<float>("m_bowRotationTime");
    for (const auto& level : rows<TowerUpgradeRow>())
        if (level->towerId() == towerId)
            expect(level->stats().getFloatValue(eStat::AttackSpeed) * aimTime < 1, level,
                   "attackSpeed leaves the bow no time to aim");
}

// Returns how long the effect plays.
float expectParticles(const Pooled& effect) {
    // The longest emitter decides, not the sum: 0.5 s and 1.2 s give 1.2. An entry that is null or
    // sits on the effect's own object is reported and adds no time, and an empty list gives 0.
    float playTime = 0;
    for (const auto& emitter : effect.field<std::vector<Ref<ParticleEmitter>>>("m_particleSystems"))
        if (effect.expect(emitter && &emitter->object() != &effect.object(), "lists an emitter that is not a child"))
            playTime = std::max(playTime, emitter->playTime());
    return playTime;
}

} // namespace

CONTENT_RULE(fightersHaveTheirModels) {
    expectFighters<HeroRow>("HeroModel", "Idle Walk Attack Dead Skill");
    expectFighters<SoldierRow>("SoldierModel", "Idle Walk Attack Dead");
    expectFighters<MonsterRow>("MonsterModel", "Idle Walk Attack Dead");
    expectFighters<MonsterTowerRow>("MonsterTowerModel", "Idle Attack Birth");
    for (const auto& hero : rows<HeroRow>())
        if (const Pooled model{hero, hero->modelId(), "HeroModel"})
            model.expect(std::ranges::none_of(model.object().getAllInChildren<Component>(true),
                                              [](auto part) { return part->fieldList().isA("EntityClipAnimation"); }),
                         "has the clip kind of animation, which cannot cast a skill");
}

CONTENT_RULE(towersHaveTheirModels) {
    for (const auto& look : rows<TowerModelRow>()) {
        const auto tower = find<TowerRow>(look->towerId());
        // Built before the tower is tested, so a missing component is reported even when the tower
        // has no row.
        const Pooled model{look, look->modelId(), "OurTowerModel"};
        if (!tower || !model)
            continue;
        expectClips(model, "Idle Attack Birth");
        expectPlainHudAnchors(model);
        expectCanFire(model, tower->bulletId(), look->bulletModelIndex());
        expectTimeToAim(model, tower->id());
        model.expect(model.object().tag() == "Tower" && model.object().get<FlatCollider>(), "cannot be picked");
    }
}

CONTENT_RULE(castlesAndMinesHaveTheirModels) {
    for (const auto& castle : rows<CastleRow>()) {
        if (const Pooled model{castle, castle->modelId(), "CastleModel"}) {
            // Only a skeleton can queue Idle after Launch.
            model.expect(bool(model.object().getInChildren<Skeleton>(true)), "needs a skeleton");
            expectClips(model, "Idle Launch Explosion Escape");
            expectPlainHudAnchors(model);
        }
    }
    for (const auto& mine : rows<MineRow>())
        if (const Pooled model{mine, mine->modelId(), "MineModel"})
            model.expect(!model.field<std::vector<Ref<Object>>>("m_minerPositions").empty(), "has no place to dig");
    for (const auto& miner : rows<MinerRow>())
        if (const Pooled model{miner, miner->modelId(), "MinerModel"})
            expectClips(model, "Idle Work");
}

CONTENT_RULE(effectsCanBePlayed) {
    // Only the emitters are of interest here, so the play time is dropped.
    for (const Cell& cell : cells("Buff.effectId hitEffectId"))
        if (const Pooled effect{cell.place, cell.number(), "PoolParticle"})
            expectParticles(effect);
    for (const Cell& cell : cells("Skill.effectId")) {
        if (const Pooled effect{cell.place, cell.number(), "SkillEffect"}) {
            const bool isTimedByAClip = bool(effect.field<Ref<Animator>>("m_animator"));
            // expectParticles has to stand first: after the || it would be skipped for effects
            // with an animator, and their emitters would go unchecked. The comparison is strict,
            // so particles of 0.5 s with a delay of 0.5 s fail.
            effect.expect(expectParticles(effect) > effect.field<float>("m_damageDelay") || isTimedByAClip,
                          "is over before it deals its damage");
        }
    }
}

} // namespace ContentCheck
