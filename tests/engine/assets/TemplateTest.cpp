/*
 * Builds objects from XML templates and checks includes, overrides, references, copies, error
 * messages and the life of loaded assets. The small components Hall and Bell supply the kinds of
 * field a template can fill: plain values, lists, object and component references, handlers and
 * assets. The fixture writes Kit/Hall, which the tests include, copy or load.
 */
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Handler.h"
#include "engine/scene/UiRect.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// Not a component: describing its fields is enough for it to be an element of a list in a
// template.
struct Seat {
    static void describe(Fields<Seat>& f) { f("guest", &Seat::guest)("size", &Seat::size); }
    Ref<Object> guest;
    int size = 1;
};

// Not registered itself; its field and method are reached through Hall, and a handler may name
// either type.
struct BaseHall : Component {
    static void describe(Fields<BaseHall>& f) { f("title", &BaseHall::title).method("onRing", &BaseHall::onRing); }
    void onRing(int times) { rings += times; }
    std::string title;
    int rings = 0;
};

struct Hall : BaseHall {
    static void describe(Fields<Hall>& f) { f("seats", &Hall::seats)("outside", &Hall::outside)("bell", &Hall::bell); }
    std::vector<Seat> seats;
    Ref<Object> outside;
    Ref<struct Bell> bell;
};

struct Bell : Component {
    static void describe(Fields<Bell>& f) { f("onPull", &Bell::onPull)("next", &Bell::next); }
    Handler onPull;
    Asset<Template> next;
};
REGISTER_COMPONENT(Hall);
REGISTER_COMPONENT(Bell);

// Deep enough to overflow the stack of a reader without a limit.
std::string nested(std::string_view open, std::string_view close) {
    std::string text;
    for (int i = 0; i < 5000; ++i)
        text += open;
    for (int i = 0; i < 5000; ++i)
        text += close;
    return text;
}

class TemplateTest : public EngineTest {
protected:
    // References go by a name found at any depth, such as Rope, or by a path, such as Porch/Bob.
    // The handler names the base type although the component is a Hall.
    TemplateTest() {
        writeAsset("Kit/Hall.xml", R"xml(<Object size="100 100">
            <Hall title="Plain" bell="Rope"><seats><Seat guest="Ann"/><Seat guest="Porch/Bob" size="2"/></seats></Hall>
            <Object name="Ann"/>
            <Object name="Porch"><Object name="Bob"/><Object name="Rope"><Bell onPull="BaseHall.onRing(1)"/></Object></Object>
        </Object>)xml");
    }
};

TEST_F(TemplateTest, AnIncludeIsOverriddenFieldByField) {
    // The title goes to the Hall that the include brought along, so there is still one component.
    // Index 0 puts Door before the included children. The edit replaces the handler, so one pull
    // rings 3 times and not 4.
    const auto object = make(R"xml(<Object name="Great" use="Kit/Hall" size="640 360" title="Great hall">
        <Edit path="Rope" onPull="Hall.onRing(3)"/>
        <Edit path="Ann" active="false"/>
        <Object name="Door" index="0"/></Object>)xml");
    const auto hall = object->get<Hall>();
    EXPECT_EQ(object->componentCount(), 1);
    EXPECT_EQ(object->rect().size(), Vec2(640, 360));
    EXPECT_EQ(object->child(0).name(), "Door");
    EXPECT_EQ(hall->title, "Great hall");
    EXPECT_FALSE(hall->seats.at(0).guest->isActive());
    EXPECT_EQ(hall->seats.at(1).guest->path(), "Great/Porch/Bob");
    hall->bell->onPull();
    EXPECT_EQ(hall->rings, 3);
}

TEST_F(TemplateTest, ACopyOfALiveObjectRemapsOnlyItsInnerReferences) {
    const auto original = service<Resources>().require<Template>("Kit/Hall")->instantiate()->get<Hall>();
    // Garden lies outside the copied object, so the copy keeps pointing at the same one. The bell
    // and the guests lie within it and must become the copy's own; otherwise pulling its bell
    // would ring the original.
    original->outside = Object::create("Garden");
    const auto copy = original->object().instantiate()->get<Hall>();
    copy->bell->onPull();
    EXPECT_EQ(original->rings, 0);
    EXPECT_EQ(copy->rings, 1);
    EXPECT_EQ(copy->outside, original->outside);
    EXPECT_EQ(copy->seats.at(1).guest, copy->object().find("Porch/Bob"));
}

// Each snippet comes with a fragment of its complaint. Those that name Bad refer to the very file
// they are written into, which makes the cycles.
TEST_F(TemplateTest, EveryMistakeNamesItsFileAndLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"<Object></Thing>", "mismatch"},
        {"<Gong/>", "no component \"Gong\""},
        {R"(<Hall colour="red"/>)", "no field \"colour\""},
        {R"(<Hall><seats><Seat size="big"/></seats></Hall>)", "not a whole number"},
        {R"(<Hall outside="Moat"/>)", "no object \"Moat\""},
        {R"(<Hall outside="A"/><Object name="A"/><Object name="A"/>)", "several objects"},
        {R"(<Hall bell="."/>)", "has no Bell"},
        {R"(<Bell onPull="Hall.onRing"/>)", "no Hall"},
        {R"(<Hall/><Bell onPull="Hall.onKnock"/>)", "no method \"onKnock\""},
        {R"x(<Hall/><Bell onPull="Hall.onRing(loudly)"/>)x", "not a whole number"},
        {R"(<SpriteRenderer sprite="Art/Nothing"/>)", "Art/Nothing"},
        {R"(<Object use="Kit/Nothing"/>)", "no template"},
        {R"(<Object use="Bad"/>)", "includes itself"},
        {R"(<Bell next="Bad"/>)", "refers to itself"},
        {R"(<Object anchor="sideways"/>)", "not an anchor"},
        {R"(<Object pos="1"/>)", "not 3 numbers"},
        {R"(<Edit path="Attic"/>)", "no object \"Attic\""},
        {nested("<Object>", "</Object>"), "nested more than"},
        {nested(R"(<Edit path=".">)", "</Edit>"), "nested more than"},
    };
    for (const auto& [line, complaint] : cases) {
        writeAsset("Bad.xml", "<Object>\n\n" + line + "\n</Object>");
        EXPECT_FALSE(service<Resources>().find<Template>("Bad")) << line;
        // Exactly one failure per mistake, and taking it leaves the list empty for the next round.
        EXPECT_THAT(takeFailures(), ElementsAre(AllOf(StartsWith("Bad.xml:3: "), HasSubstr(complaint))));
    }
}

TEST_F(TemplateTest, AssetsLoadLaterWhenAskedAndGoWhenUnused) {
    Resources& resources = service<Resources>();
    auto request = resources.findAsync<Template>("Kit/Hall");
    // An asset that does not exist also finishes its request, with an empty result, so nobody
    // waits for ever.
    const auto missing = resources.findAsync<Template>("Kit/Nothing");
    EXPECT_FALSE(request->isDone);
    step();
    EXPECT_TRUE(missing->isDone && !missing->asset);

    // Watches the template without keeping it alive. The first release must spare it, as the
    // request still holds it; once the request is gone, the second must free it.
    const std::weak_ptr<const Template> watched = request->asset;
    resources.releaseUnused();
    EXPECT_EQ(resources.require<Template>("Kit/Hall"), request->asset);
    request.reset();
    resources.releaseUnused();
    EXPECT_TRUE(watched.expired());
}

} // namespace
} // namespace Testing
