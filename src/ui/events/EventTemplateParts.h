#pragma once

// What the event screens' layouts are made of: a widget on a new child object, its element named
// after the child, and a button there.

#include "platform/engine/SceneObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/TemplateParts.h"
#include "ui/elements/widgets/ButtonWidgets.h"
#include "ui/framework/windows/panels/APanelView.h"

#include <string>

namespace Ui::Events {

template <typename TWidget>
TWidget& Widget(Tarvesk::Windows::PanelView& view, Platform::Engine::SceneObject& parent, const std::string& object) {
    Platform::Engine::SceneObject& child = Platform::Ui::TemplateParts::ChildRect(parent, object).Owner();
    auto& widget = child.AddBehaviour<TWidget>();
    view.Elements.push_back(Platform::Ui::TemplateParts::RefTo<Dudero::AUiElementBehaviour>(widget));
    return widget;
}

inline void Button(Tarvesk::Windows::PanelView& view, Platform::Engine::SceneObject& parent,
                   const std::string& object) {
    auto& widget = Widget<Dudero::ButtonWidget>(view, parent, object);
    widget.Owner().AddBehaviour<Platform::Ui::Image>();
    widget.SetButton(widget.Owner().AddBehaviour<Platform::Ui::Button>());
}

} // namespace Ui::Events
