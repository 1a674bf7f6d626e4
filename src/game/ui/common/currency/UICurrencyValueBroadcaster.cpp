/*
 * Keeps one counter for each currency and position and brings new totals to them. A gain at the
 * chosen position is shown as a throw of icons, while losses and the currency's other counters are
 * set directly. The throw is built from the game settings and run, and as its icons land they call
 * back to the counter, which then gets a freshly requested total. Counters must register before an
 * event can reach them and unregister when they are destroyed.
 */
#include "game/ui/common/currency/UICurrencyValueBroadcaster.h"

#include "game/helper/GameSoundHelper.h"
#include "game/server/GameLocalDataHelper.h"
#include "game/settings/GameSettings.h"
#include "game/table/GameTableHelper.h"
#include "game/table/lobby/ItemTables.h"
#include "game/ui/common/currency/UIGameGetThrowItemEvent.h"

namespace Game {

namespace {

// The position is a key of the map, so None would file a counter where no event is meant to find
// it.
void checkPosition(const UICurrencyValue& value) {
    Logx::assertTrue(value.position() != eUICurrencyPosition::None, "Invalid currency value id {0}", value.position());
}

// Fills in what both kinds of throw share. The caller adds the settings of its own kind and only
// then calls run().
template <class Event>
std::shared_ptr<Event> makeEvent(const GameSettings::GainItemEvent& settings, Ref<Object> start, Ref<Object> dest,
                                 int iconId, int count, Ref<Object> parent, std::function<void(int)> endCallback) {
    auto event = std::make_shared<Event>();
    event->speed = settings.speed;
    event->setRunDelay(settings.runDelay);
    event->isUnscaledTime = settings.isUnscaledTime;
    event->setStartObject(start);
    event->setDestObject(dest);
    event->iconId = iconId;
    event->setEventCount(count);
    event->setParent(parent);
    event->setOneEventEndCallback(std::move(endCallback));
    return event;
}

void onIconArrived(UICurrencyValue* value, int arrivedCount) {
    value->startValueEffect();
    // The effect plays on each call, but the amount and the sound follow only the call with a
    // count of 1, so counts of 2 or 3 do not repeat them.
    if (arrivedCount != 1)
        return;
    // The total may have changed again while the icons flew.
    GameLocalDataHelper::getInstance()->requestGetCurrency(value->currencyType(), [&](std::int64_t count) {
        value->setValue(count, true, true);
        GameSoundHelper::getInstance()->palyGetCurrency(value->currencyType());
    });
}

} // namespace

void UICurrencyValueBroadcaster::regist(UICurrencyValue& value) {
    checkPosition(value);
    // Indexing creates the entries that are missing. A new position starts with an empty
    // reference, which the test below lets this counter fill.
    Ref<UICurrencyValue>& held = m_currencies[value.currencyType()].values[value.position()];
    // A counter whose window has closed in this frame has given up its place.
    if (held && !held->object().isDoomed())
        Logx::warn("Already exist currency value id {0}", value.position());
    else
        held = value;
}

void UICurrencyValueBroadcaster::unregist(UICurrencyValue& value) {
    checkPosition(value);
    CurrencyValues* currency = find(value.currencyType());
    if (!currency)
        return;
    // Only the holder may clear the place. If counter A is doomed and B takes over its position in
    // the same frame, A's later call finds B held and leaves it there. A counter that was refused
    // at registration likewise removes nothing.
    if (const Ref<UICurrencyValue>* held = currency->values.find(value.position()); !held)
        Logx::warn("Not exist currency value id {0}", value.position());
    else if (held->get() == &value)
        currency->values.erase(value.position());
}

UICurrencyValueBroadcaster::CurrencyValues* UICurrencyValueBroadcaster::find(eCurrency currencyType) {
    CurrencyValues* currency = m_currencies.find(currencyType);
    if (!currency)
        Logx::warn("Not exist currency type {0}", currencyType);
    return currency;
}

void UICurrencyValueBroadcaster::startEvent(eCurrency currencyType, eUICurrencyPosition position, const LocalItem& item,
                                            Ref<Object> eventStartObject, bool /*isPlaySfx*/, bool isAnimation,
                                            Ref<Object> parent, int eventItemCount) {
    const CurrencyValues* currency = find(currencyType);
    if (!currency)
        return;
    // With a new total of 80, the counter at the position drops straight to 80 if it shows 100,
    // but goes on to the throw if it shows 50 or already 80. If no counter holds that position,
    // the others are still set and nothing flies.
    for (const auto& [valuePosition, value] : currency->values) {
        if (valuePosition != position)
            value->setValue(item.count(), true, false);
        else if (value->toLong() > item.count())
            value->setValue(item.count(), true, isAnimation);
        else
            runGetItemEvent(eventStartObject, value, item.id(), item.count(), parent, eventItemCount);
    }
}

// The count passed in is used only when there is no object to fly from. After a throw the amount
// comes from the request in onIconArrived() instead.
void UICurrencyValueBroadcaster::runGetItemEvent(Ref<Object> eventStartObject, Ref<UICurrencyValue> value, int itemId,
                                                 std::int64_t itemCount, Ref<Object> parent, int throwItemCount) {
    if (!eventStartObject)
        return value->setValue(itemCount, true, true);
    // Zero and negative counts both take the number of icons from the radial settings.
    if (throwItemCount <= 0)
        throwItemCount = GameSettings::instance()->radialGainItemEvent().eventCount;
    // The icons fly to the counter's own icon. Binding the counter as the first argument leaves a
    // function of the arrived count alone, which is the form ArriveCallback needs.
    runRadialThrowItemEvent(eventStartObject, value->icon()->object(), rowOf<ItemRow>(itemId)->spriteId(),
                            throwItemCount, parent, boundTo(value.get(), std::bind_front(onIconArrived, value.get())));
}

void UICurrencyValueBroadcaster::runRadialThrowItemEvent(Ref<Object> start, Ref<Object> dest, int iconId,
                                                         int throwItemCount, Ref<Object> parent,
                                                         ArriveCallback endCallback) {
    const auto& settings = GameSettings::instance()->radialGainItemEvent();
    const auto event = makeEvent<UIGameGetRadialThrowItemEvent>(settings, start, dest, iconId, throwItemCount, parent,
                                                                std::move(endCallback));
    // These are specific to the radial flight and must be in place before run(), since the mover
    // is built from the event's fields.
    event->radialLength = settings.radialLength;
    event->radialAxis = settings.radialAxis;
    event->radialSmoothTime = settings.radialSmoothTime;
    event->radialMoveEndWait = settings.radialMoveEndWait;
    event->run();
}

// Differs from the radial throw in its settings and in taking a second callback for the run delay.
// The throw count is passed on as it is, with no default for 0.
void UICurrencyValueBroadcaster::runBezierThrowItemEvent(Ref<Object> start, Ref<Object> dest, int iconId,
                                                         int throwItemCount, ArriveCallback endCallback,
                                                         UICallback runDelayCallback, Ref<Object> parent) {
    const auto& settings = GameSettings::instance()->bezierGainItemEvent();
    const auto event = makeEvent<UIGameGetBezierThrowItemEvent>(settings, start, dest, iconId, throwItemCount, parent,
                                                                std::move(endCallback));
    event->randAngle = settings.randAngle;
    event->centerCurveScale = settings.centerCurveScale;
    event->centerPositionRate = settings.centerPositionRate;
    event->setRunDelayCallback(std::move(runDelayCallback));
    event->run();
}

} // namespace Game
