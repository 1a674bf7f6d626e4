/*
 * Counts down and shows the time left as text and as a bar. Both kinds of start go through
 * prepare, which ends the last count and stores the callbacks, and then run a routine whose
 * reports go to show and, when done, to notifyEnd. One kind stores a moment and can pick up where
 * the clock stands, the other stores a duration.
 */
#include "zelnor/ui/gauge/UICoolTime.h"

#include "zelnor/routine/CoroutineHelper.h"
#include "zelnor/time/TimeHelper.h"
#include "zelnor/value/MathHelper.h"

namespace Zelnor {

REGISTER_COMPONENT(UICoolTimeDate);
REGISTER_COMPONENT(UICoolTimeDt);

void UICoolTime::describe(Fields<UICoolTime>& f) {
    f("m_coolTimeText", &UICoolTime::m_coolTimeText)("m_coolTimeGauge", &UICoolTime::m_coolTimeGauge);
    f("m_isCheckOnEnable", &UICoolTime::m_isCheckOnEnable)("m_isInverse", &UICoolTime::m_isInverse);
}

std::string UICoolTime::getFormat(double /*totalSecond*/, int /*day*/, int hour, int minute, int second) const {
    return formatText("{0:00}:{1:00}:{2:00}", hour, minute, second);
}

void UICoolTime::clear() {
    stop();
    setZeroFillAmount();
}

// Drops the fraction before splitting, so 3725.8 seconds reads 01:02:05 without a formatter, while
// a formatter still gets 3725.8 as its total.
void UICoolTime::setCoolTime(double second) {
    m_currentSecond = second;
    int d, h, m, s;
    TimeHelper::secondToTime(MathHelper::truncateToInt(second), d, h, m, s);
    setCoolTimeText(m_formatter ? m_formatter(second, d, h, m, s) : getFormat(second, d, h, m, s));
}

// With 3 of 12 seconds left the bar gets 0.25, or 0.75 when inverse. A total of 0 or less counts
// as a share of 0 instead of dividing.
void UICoolTime::setCoolTimeGauge(double second, double totalSecond) {
    const auto share = static_cast<float>(totalSecond > 0 ? second / totalSecond : 0);
    if (m_coolTimeGauge)
        m_coolTimeGauge->setFillAmount(m_isInverse ? 1 - share : share);
}

void UICoolTime::setZeroFillAmount() {
    if (m_coolTimeGauge)
        m_coolTimeGauge->setFillAmount(0);
}

// The arguments are taken by value because onEnabled passes in the stored callbacks themselves,
// which are overwritten here.
void UICoolTime::prepare(UICallback endCallback, Formatter formatter) {
    stop();
    m_endCallback = std::move(endCallback);
    m_formatter = std::move(formatter);
}

void UICoolTime::show(double second, double totalSecond) {
    setCoolTime(second);
    setCoolTimeGauge(second, totalSecond);
}

void UICoolTimeDate::describe(Fields<UICoolTimeDate>& f) {
    f("m_isOneSecondWait", &UICoolTimeDate::m_isOneSecondWait)("m_defaultText", &UICoolTimeDate::m_defaultText);
}

void UICoolTimeDate::onEnabled() {
    if (isCheckOnEnable())
        start(m_coolTime, m_startTime, endCallback(), formatter());
}

void UICoolTimeDate::start(Ticks coolTime, Ticks startTime, UICallback endCallback, Formatter formatter) {
    prepare(std::move(endCallback), std::move(formatter));
    m_coolTime = coolTime;
    // The start is kept so that showing the object again 5 minutes into a count of 10 gives a
    // half-full bar and not a full one.
    m_startTime = startTime != 0 ? startTime : DateTime::now().ticks();
    if (!isCoolTime()) {
        setCoolTimeText(m_defaultText);
        setZeroFillAmount();
        return notifyEnd();
    }
    if (!object().isActive())
        return;
    const double totalSecond = static_cast<double>(m_coolTime - m_startTime) / ticksPerSecond;
    const auto report = [this, totalSecond](bool isDone, double second) {
        show(second, totalSecond);
        if (isDone)
            notifyEnd();
    };
    startRoutine(CoroutineHelper::coUpdateCoolTime(DateTime(m_coolTime), m_isOneSecondWait, report));
}

bool UICoolTimeDate::isCoolTime() const {
    return TimeHelper::isCoolTime(m_coolTime);
}

void UICoolTimeDate::clear() {
    setCoolTimeText(m_defaultText);
    m_coolTime = 0;
}

void UICoolTimeDt::onEnabled() {
    if (isCheckOnEnable())
        start(m_coolTime, endCallback(), formatter());
}

void UICoolTimeDt::start(float coolTime, UICallback endCallback, Formatter formatter, bool isUnscaledTime,
                         float elapsedTime) {
    prepare(std::move(endCallback), std::move(formatter));
    m_coolTime = coolTime;
    if (!object().isActive())
        return Logx::error("FaiUICoolTimeDt is inactive");
    // Must come after prepare, whose virtual stop lowers the flag.
    m_isCoolTime = true;
    const auto report = [this, coolTime](bool isDone, float second) {
        show(second, coolTime);
        // Set before notifyEnd, since the callback may start another count, whose raised flag
        // would otherwise be lost.
        m_isCoolTime = !isDone;
        if (isDone)
            notifyEnd();
    };
    startRoutine(CoroutineHelper::coUpdateCoolTimeDt(coolTime, report, isUnscaledTime, elapsedTime));
}

void UICoolTimeDt::stop() {
    UICoolTime::stop();
    m_isCoolTime = false;
}

void UICoolTimeDt::clear() {
    // Also lowers m_isCoolTime, as the base clears through the virtual stop.
    UICoolTime::clear();
    m_coolTime = 0;
}

} // namespace Zelnor
