/*
 * Shows a level and its experience, either at once or by running the bars through a list of legs.
 * makeDatas builds the list from what is shown now to the target, setAnimation hands it to
 * coAnimation, and a hidden object jumps to the last leg. Because the start is read back from the
 * first bar, an animation that replaces another goes on from where that one stood.
 */
#include "zelnor/ui/gauge/UILevelExp.h"

#include "zelnor/common/Logx.h"
#include "zelnor/time/TimeHelper.h"

namespace Zelnor {

REGISTER_COMPONENT(UILevelExp);

void UILevelExp::describe(Fields<UILevelExp>& f) {
    f("m_aniTime", &UILevelExp::m_aniTime)("m_levelText", &UILevelExp::m_levelText)("m_exp", &UILevelExp::m_exp);
}

void UILevelExp::setLevel(int level) {
    m_level = level;
    m_levelText.setText(getLevelTextFormat(level));
}

std::string UILevelExp::getLevelTextFormat(int level) const {
    return formatText("Lv {0}", level);
}

void UILevelExp::setExp(std::int64_t curExp, std::int64_t maxExp) {
    for (const Ref<UIGauge>& gauge : m_exp)
        gauge->setValue(static_cast<float>(curExp), static_cast<float>(maxExp));
}

void UILevelExp::setImmediately(const LevelExp& levelExp, std::int64_t maxExp) {
    setLevel(levelExp.level);
    setExp(levelExp, maxExp);
}

UILevelExp::Data UILevelExp::getCurData() const {
    if (m_exp.empty())
        return {{m_level, 0}, 0};
    return {{m_level, static_cast<std::int64_t>(m_exp[0]->curValue())},
            static_cast<std::int64_t>(m_exp[0]->maxValue())};
}

std::vector<UILevelExp::Data> UILevelExp::makeDatas(const LevelExp& target, std::int64_t maxExp) const {
    constexpr int fullBar = 100;
    std::vector<Data> datas{getCurData()};
    // From level 3 to 6 the list is the current leg, 4 and 5 as 100 of 100, and the target. The
    // real maximum of a level in between is not needed, as its bar just runs from empty to full.
    for (int level = m_level + 1; level < target.level; ++level)
        datas.push_back({{level, fullBar}, fullBar});
    datas.push_back({target, maxExp});
    return datas;
}

void UILevelExp::setAnimation(const LevelExp& levelExp, std::int64_t maxExp, UICallback callback) {
    setAnimation(makeDatas(levelExp, maxExp), std::move(callback));
}

void UILevelExp::setAnimation(std::vector<Data> datas, UICallback callback) {
    if (datas.empty())
        return Logx::error("Data is empty");
    m_coAnimation.stop();
    if (object().isActive()) {
        m_coAnimation = startRoutine(coAnimation(std::move(datas), std::move(callback)));
        return;
    }
    setImmediately(datas.back().levelExp, datas.back().maxExp);
    callIfSet(callback);
}

// The list is taken by value so that it lives as long as the routine, which keeps references into
// it across frames.
Routine UILevelExp::coAnimation(std::vector<Data> datas, UICallback callback) {
    const Data& last = datas.back();
    auto exp = static_cast<float>(datas.front().levelExp.exp);
    for (const Data& leg : datas) {
        setLevel(leg.levelExp.level);
        const bool isPassed = leg.levelExp.level < last.levelExp.level;
        const auto target = static_cast<float>(isPassed ? leg.maxExp : leg.levelExp.exp);
        const float speed = static_cast<float>(leg.maxExp) / m_aniTime;
        // A maximum of 0 gives no speed and would never reach a target above the start, so such a
        // leg ends at once.
        while (speed > 0 && (exp += TimeHelper::deltaTime() * speed) < target) {
            setExp(static_cast<std::int64_t>(exp), leg.maxExp);
            co_await nextFrame();
        }
        exp = isPassed ? 0 : target;
    }
    // The loop stops short of the target, so the exact end is set here.
    setExp(last.levelExp, last.maxExp);
    callIfSet(callback);
}

} // namespace Zelnor
