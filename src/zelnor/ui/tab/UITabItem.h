#pragma once

#include "zelnor/ui/button/UIInteractableButton.h"
#include "zelnor/ui/tab/UITabContent.h"

namespace Zelnor {

class UITab;

// One button of a tab bar, with its two looks and its content.
class UITabItem : public UIComponent {
public:
    struct ItemInfo {
        static void describe(Fields<ItemInfo>& f);

        Asset<Sprite> bg;
        Color bgColor;
        Asset<Sprite> icon;
        Color iconColor;
        Color textColor;
    };

    static void describe(Fields<UITabItem>& f);

    void Dispose() override;

    virtual void initialize(UITab& tab, const UITabData& data);
    virtual void select();
    virtual void unselect();
    virtual void setInfo(const ItemInfo& info);
    virtual void onClick();
    // These four go on to the content.
    virtual void resume(int selectTabItemId, const UITabData& data);
    virtual void refresh(const UITabData& data);
    virtual void refresh(const std::shared_ptr<LocalItem>& item);
    virtual void change(const std::shared_ptr<LocalItem>& oldItem, const std::shared_ptr<LocalItem>& newItem);

    int id() const { return m_id; }
    Ref<UITab> tab() const { return m_tab; }
    template <class T>
    Ref<T> getContent() const {
        return m_content ? m_content->object().get<T>() : nullptr;
    }

    void setText(std::string text) { m_text.setText(std::move(text)); }
    void setTextColor(Color color) { m_text.setColor(color); }
    void setInteractable(bool isInteractable);
    void setActiveContent(bool isActive);
    void setActiveSelectObjects(bool isActive);

protected:
    int m_id = 0;
    Ref<Image> m_bg;
    Ref<Image> m_icon;
    TextSelector m_text;
    Ref<UITabContent> m_content;
    Ref<UIInteractableButton> m_button;
    ItemInfo m_selectInfo;
    ItemInfo m_unselectInfo;
    std::vector<Ref<Object>> m_selectObjects;

private:
    Ref<UITab> m_tab;
};

} // namespace Zelnor
