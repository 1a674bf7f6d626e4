#pragma once

#include "engine/core/Clock.h"
#include "zelnor/ui/core/UICallback.h"
#include "zelnor/ui/core/UIComponent.h"
#include "zelnor/ui/gauge/UIGaugeImage.h"
#include "zelnor/ui/text/TextSelector.h"

namespace Zelnor {

// What the count-downs share: a label with the time left, and a bar with the share left.
class UICoolTime : public UIComponent {
public:
    // The hours are those of the day, from 0 to 23.
    using Formatter = std::function<std::string(double totalSecond, int day, int hour, int minute, int second)>;

    static void describe(Fields<UICoolTime>& f);

    virtual std::string getFormat(double totalSecond, int day, int hour, int minute, int second) const;
    virtual void stop() { stopAllRoutines(); }
    virtual bool isCoolTime() const { return false; }
    virtual void clear();

    void setCoolTime(double second);
    void setCoolTimeText(std::string text) { m_coolTimeText.setText(std::move(text)); }
    void setTextColor(Color color) { m_coolTimeText.setColor(color); }
    void setCoolTimeGauge(double second, double totalSecond);
    void setZeroFillAmount();

    bool isCheckOnEnable() const { return m_isCheckOnEnable; }
    // As last shown.
    double currentSecond() const { return m_currentSecond; }
    const UICallback& endCallback() const { return m_endCallback; }
    void setEndCallback(UICallback callback) { m_endCallback = std::move(callback); }
    const Formatter& formatter() const { return m_formatter; }
    void setFormatter(Formatter formatter) { m_formatter = std::move(formatter); }

protected:
    // Stops, and takes the callbacks of the next count.
    void prepare(UICallback endCallback, Formatter formatter);
    void show(double second, double totalSecond);
    // Through a copy, as the callback may start another count.
    void notifyEnd() const { callIfSet(UICallback(m_endCallback)); }

private:
    TextSelector m_coolTimeText;
    Ref<UIGaugeImage> m_coolTimeGauge;
    // Starts again whenever it is shown.
    bool m_isCheckOnEnable = true;
    bool m_isInverse = false;
    double m_currentSecond = 0;
    UICallback m_endCallback;
    Formatter m_formatter;
};

// Counts down to a moment of the local clock.
class UICoolTimeDate : public UICoolTime {
public:
    static void describe(Fields<UICoolTimeDate>& f);

    void onEnabled() override;

    // A start time of 0 is now. An end that is past shows the default text and calls back at once.
    void start(Ticks coolTime, Ticks startTime = 0, UICallback endCallback = {}, Formatter formatter = {});
    bool isCoolTime() const override;
    // Does not stop a running count.
    void clear() override;
    void setDefaultText(std::string text) { m_defaultText = std::move(text); }

private:
    bool m_isOneSecondWait = true;
    Ticks m_coolTime = 0;
    Ticks m_startTime = 0;
    std::string m_defaultText;
};

// Counts down a duration. Shown again, it starts over.
class UICoolTimeDt : public UICoolTime {
public:
    void onEnabled() override;

    void start(float coolTime, UICallback endCallback = {}, Formatter formatter = {}, bool isUnscaledTime = false,
               float elapsedTime = 0);
    void stop() override;
    bool isCoolTime() const override { return m_isCoolTime; }
    void clear() override;

private:
    float m_coolTime = 0;
    bool m_isCoolTime = false;
};

} // namespace Zelnor
