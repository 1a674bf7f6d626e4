#pragma once

#include "zelnor/ui/core/UIComponent.h"
#include "zelnor/ui/gauge/UIGauge.h"
#include "zelnor/value/LevelExp.h"

namespace Zelnor {

// A level and its experience bars. An animation fills the bar of each level it passes.
class UILevelExp : public UIComponent {
public:
    // One leg of an animation.
    struct Data {
        LevelExp levelExp;
        std::int64_t maxExp = 0;
    };

    static void describe(Fields<UILevelExp>& f);

    virtual void setLevel(int level);
    virtual std::string getLevelTextFormat(int level) const;
    void setExp(std::int64_t curExp, std::int64_t maxExp);
    void setExp(const LevelExp& levelExp, std::int64_t maxExp) { setExp(levelExp.exp, maxExp); }
    void setImmediately(const LevelExp& levelExp, std::int64_t maxExp);
    void setAnimation(const LevelExp& levelExp, std::int64_t maxExp, UICallback callback = {});
    void setAnimation(std::vector<Data> datas, UICallback callback = {});

    // From what is shown now to the target.
    std::vector<Data> makeDatas(const LevelExp& target, std::int64_t maxExp) const;
    Data getCurData() const;

private:
    Routine coAnimation(std::vector<Data> datas, UICallback callback);

    // To fill one whole bar.
    float m_aniTime = 0.5f;
    TextSelector m_levelText;
    std::vector<Ref<UIGauge>> m_exp;
    int m_level = 0;
    RoutineHandle m_coAnimation;
};

} // namespace Zelnor
