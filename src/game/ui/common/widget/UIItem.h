#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiGroup.h"
#include "game/common/ItemEnums.h"

namespace Game {

using namespace Engine;

class ItemRow;

// An item in a slot: its icon and count, and for equipment the frame and letter of its grade.
class UIItem : public Component {
public:
    static void describe(Fields<UIItem>& f);

    // The show event fades it in.
    void initialize(int itemId, std::int64_t count, bool isNew = false, bool isShowEvent = false);
    void setItem(int itemId, std::int64_t count);
    void setBg(const ItemRow& row);
    // In the place of the base grade that setItem shows.
    void setGrade(eGrade grade);
    void setName(int itemId);
    void setCount(std::int64_t count);
    void setCount(std::string text);
    void setActiveCount(bool isActive);
    void setActiveNew(bool isActive);
    void setActiveGrade(bool isActive);
    // Fades out, and in again as the fragments that a duplicate has become.
    void changeToFragmentItem(int fragmentId, std::int64_t fragmentCount);

    void onDesc() { openItemDescWindow(); }
    void openItemDescWindow() const;

    int itemId() const { return m_itemId; }
    // The item that is shown now.
    int setItemId() const { return m_setItemId; }
    Ref<Image> bg() const { return m_bg; }
    Ref<Image> icon() const { return m_icon; }

protected:
    Routine coShow() { return coFade(0, 1); }

private:
    Routine coFade(float from, float to);
    Routine coChangeToFragmentItem(std::int64_t fragmentCount);

    Ref<Image> m_bg;
    Ref<Image> m_icon;
    Ref<Image> m_grade;
    // A template may leave these three out.
    Ref<Label> m_name;
    Ref<Label> m_count;
    Ref<Object> m_new;
    Ref<UiGroup> m_canvasGroup;
    float m_changeTime = 0.5f;
    int m_itemId = 0;
    int m_setItemId = 0;
    int m_fragmentId = 0;
};

} // namespace Game
