/*
 * Gives the UI tests a running UI manager, a pool helper and a scene with layered canvases before
 * each test body starts. Tests add their own markup through show and read labels through textOf.
 */
#pragma once

#include "support/UiTest.h"
#include "zelnor/scene/UIScene.h"
#include "zelnor/ui/core/UIHelper.h"

namespace Zelnor {

// The UI manager, and a scene with canvases for the layers 1 and 0 and for message boxes.
struct FrameworkTest : Testing::UiTest {
    template <class T>
    Ref<T> show(std::string xml) {
        // The qualified name is needed because this template hides the base method. Passing true
        // also finds components on inactive objects.
        const Ref<T> shown = UiTest::show(std::move(xml))->getInChildren<T>(true);
        step();
        return shown;
    }
    std::string textOf(std::string_view name) { return named(name).get<Label>()->text; }

    // Members are built in this order: the helper has to exist before instance() is read and
    // before the scene is made.
    Ref<Object> m_helpers = make("<Object><UIHelper/><PoolHelper/></Object>");
    Ref<UIHelper> ui = UIHelper::instance();
    Ref<Object> m_scene = make(R"(<Object>
        <Object name="Medium" use="UI/Kit/Canvas" order="2"/>
        <Object name="Bottom" use="UI/Kit/Canvas" order="1"/>
        <Object name="Boxes" use="UI/Kit/Canvas" order="3"/>
        <UIScene><m_uiCanvasGroup>
          <m_canvases><UICanvas m_layer="1" m_canvas="Medium"/><UICanvas m_layer="0" m_canvas="Bottom"/></m_canvases>
          <m_msgBox m_layer="3" m_canvas="Boxes"/>
        </m_uiCanvasGroup></UIScene>
      </Object>)");
};

} // namespace Zelnor
