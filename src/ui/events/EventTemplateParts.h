#pragma once

// What the event screens' layouts are made of: a widget on a new child object, its element named
// after the child, and a button there.

#include "platform/engine/SceneObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/TemplateParts.h"
#include "ui/elements/widgets/ButtonWidgets.h"
#include "ui/elements/widgets/LocalizedWidgets.h"
#include "ui/elements/widgets/RewardWidgets.h"
#include "ui/elements/widgets/VisibilityWidgets.h"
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

// Display-only parts take no touches: only the buttons do.
inline Platform::Ui::Image& Picture(Platform::Engine::SceneObject& object) {
    auto& image = object.AddBehaviour<Platform::Ui::Image>();
    image.RaycastTarget(false);
    return image;
}

inline Platform::Ui::Label& Text(Platform::Engine::SceneObject& object) {
    auto& label = object.AddBehaviour<Platform::Ui::Label>();
    label.RaycastTarget(false);
    return label;
}

inline void Localized(Tarvesk::Windows::PanelView& view, Platform::Engine::SceneObject& parent,
                      const std::string& object) {
    auto& widget = Widget<Ecs::Duderos::LocalizedWidget>(view, parent, object);
    widget.SetLabel(Text(widget.Owner()));
}

inline void Shown(Tarvesk::Windows::PanelView& view, Platform::Engine::SceneObject& parent, const std::string& object) {
    Widget<Dudero::VisibleBooleanWidget>(view, parent, object);
}

// The rewards row "RewardsContainer" of that many cells ("Reward_001" on), each a picture and an
// amount; the style colours them.
inline void Rewards(Tarvesk::Windows::PanelView& view, Platform::Engine::SceneObject& parent,
                    const Ui::Styles::StyleConfig& style, int cells) {
    auto& rewards = Widget<Dudero::RewardsWidget>(view, parent, "RewardsContainer");
    rewards.SetStyle(style);
    for (int i = 1; i <= cells; ++i) {
        Platform::Engine::SceneObject& cell =
            Platform::Ui::TemplateParts::ChildRect(rewards.Owner(), "Reward_00" + std::to_string(i)).Owner();
        auto& reward = cell.AddBehaviour<Dudero::RewardElementWidget>();
        reward.SetParts(Picture(cell), Text(Platform::Ui::TemplateParts::ChildRect(cell, "Amount").Owner()));
        rewards.AddReward(reward);
    }
}

} // namespace Ui::Events
