// The raid panel's view as the interface asset ships it, built in code.

#include "platform/engine/AssetSystem.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateParts.h"
#include "services/localization/LocalizedBehaviours.h"
#include "ui/elements/widgets/ButtonWidgets.h"
#include "ui/elements/widgets/IconWidgets.h"
#include "ui/elements/widgets/LocalizedWidgets.h"
#include "ui/elements/widgets/TextWidgets.h"
#include "ui/elements/widgets/VisibilityWidgets.h"
#include "ui/framework/styles/StyleConfig.h"
#include "world/map/ui/raid/RaidPanel.h"

#include <memory>
#include <string>

namespace Ui::Raid {

namespace {

using Platform::Engine::SceneObject;
using Platform::Ui::TemplateParts::AnchoredChild;
using Platform::Ui::TemplateParts::Child;
using Platform::Ui::TemplateParts::Part;
using Platform::Ui::TemplateParts::RefTo;

// Adds the widget to the part and lists it in the view's Elements, in creation order. A widget
// added without this helper is absent from that list.
template <typename TWidget>
TWidget& Widget(RaidPanelView& view, SceneObject& part) {
    auto& widget = part.AddBehaviour<TWidget>();
    view.Elements.push_back(RefTo<Dudero::AUiElementBehaviour>(widget));
    return widget;
}

// Min and max are the corners of the button's area as fractions of its parent, from 0 to 1. The
// image, the button and its widget all sit on the one object that carries the name.
void Button(RaidPanelView& view, SceneObject& parent, std::string_view name, Platform::Vector2 min,
            Platform::Vector2 max) {
    SceneObject& button = AnchoredChild(parent, name, min, max);
    button.AddBehaviour<Platform::Ui::Image>();
    Widget<Dudero::ButtonWidget>(view, button).SetButton(button.AddBehaviour<Platform::Ui::Button>());
}

// Puts the label and the widget that writes it on the same object, so the given name finds both.
void Count(RaidPanelView& view, SceneObject& parent, std::string_view name) {
    auto& label = Part<Platform::Ui::Label>(parent, name);
    Widget<Dudero::CountWidget>(view, label.Owner()).SetCount(label);
}

// Returns the behaviour without listing it in the view; the camp widget that receives it is the
// one that writes it.
Zelk::Localization::LocalizationBehaviour& Localized(SceneObject& parent, std::string_view name) {
    auto& label = Part<Platform::Ui::Label>(parent, name);
    return label.Owner().AddBehaviour<Zelk::Localization::LocalizationBehaviour>();
}

void Camp(RaidPanelView& view, SceneObject& parent, std::int32_t index, const Ui::Styles::StyleConfig& style) {
    // Each camp takes an equal share of the width: with three camps, index 1 spans from about 0.33
    // to 0.67. Both operands are cast first, since integer division would give 0 for each index
    // below the count.
    const float left = static_cast<float>(index) / static_cast<float>(RaidPanel::Camps);
    const float right = static_cast<float>(index + 1) / static_cast<float>(RaidPanel::Camps);
    Button(view, parent, "CampButton.Camp" + std::to_string(index), {left, 0.55f}, {right, 1.0f});

    // Covers the same area as the camp's button but is a separate object, so the button and the
    // camp's information are two elements, both ending in the same index, such as Camp0.
    SceneObject& info =
        AnchoredChild(parent, "CampInformation.Camp" + std::to_string(index), {left, 0.55f}, {right, 1.0f});
    auto& group = info.AddBehaviour<Platform::Ui::CanvasGroup>();
    auto& image = Part<Platform::Ui::Image>(info, "Image");
    SceneObject& selector = Child(info, "Selector");
    // A new camp starts unselected and open: the selector and the completed part are off until the
    // widget is told otherwise.
    selector.SetActive(false);
    SceneObject& open = Child(info, "NotCompleted");
    SceneObject& done = Child(info, "Completed");
    done.SetActive(false);
    auto& raidName = Localized(open, "RaidName");
    auto& difficulty = Localized(open, "Difficulty");
    auto& colour = Part<Platform::Ui::Label>(open, "DifficultyColor");
    auto& fuel = Part<Platform::Ui::Label>(open, "FuelCount");
    // One listed widget drives the whole camp. Its labels, image and group are handed over as
    // references, so they need no entries in the view.
    auto& widget = Widget<RaidCampWidget>(view, info);
    widget.SetParts(selector, open, done, image, group);
    widget.SetLabels(raidName, difficulty, colour, fuel);
    // The widget keeps only the address of the style, so the style has to outlive it.
    widget.SetStyle(style);
}

} // namespace

// Builds the whole tree under the given object and returns the view, which is itself a behaviour
// on that object. Part names are what tells one element from another, so renaming one here means
// changing whatever looks it up by name.
RaidPanelView& BuildRaidPanelView(SceneObject& object, Platform::Tween::TweenManager& tweens,
                                  Platform::Tasks::MainThreadScheduler& scheduler,
                                  const Ui::Styles::StyleConfig& style) {
    auto& rect = object.AddBehaviour<Platform::Ui::RectTransform>();
    // Both anchors at the centre give the panel a fixed size of 1100 by 640, whatever the size of
    // its parent; the fractions used below are shares of that.
    rect.AnchorMin({0.5f, 0.5f});
    rect.AnchorMax({0.5f, 0.5f});
    rect.SizeDelta({1100.0f, 640.0f});
    object.AddBehaviour<Platform::Ui::Image>();
    // Has to exist before the first part is built, as the helpers append to its Elements.
    auto& view = object.AddBehaviour<RaidPanelView>(tweens, scheduler);

    // The camps along the top, the timer to the next raid over them.
    for (std::int32_t i = 0; i < RaidPanel::Camps; ++i) Camp(view, object, i, style);
    {
        auto& timer = Part<Platform::Ui::Label>(object, "TimerValue");
        Widget<Dudero::TimeWidget>(view, timer.Owner()).SetTime(timer);
    }

    // The tank on the left.
    SceneObject& tank = AnchoredChild(object, "Tank", {0.0f, 0.0f}, {0.3f, 0.5f});
    SceneObject& fill = AnchoredChild(tank, "ProgressBarFill", {0.0f, 0.0f}, {1.0f, 0.2f});
    // Here the widget sits on the fill while its label is a child, unlike the other counters, so
    // the element is found under the fill's name.
    Widget<Dudero::CountWidget>(view, fill).SetCount(Part<Platform::Ui::Label>(fill, "Share"));
    Count(view, tank, "FuelCount");

    // The selected camp on the right: its details while it is open, the search once it is done.
    SceneObject& details = AnchoredChild(object, "RightPanelDefaultState", {0.3f, 0.0f}, {1.0f, 0.5f});
    Widget<Dudero::VisibleWidget>(view, details);
    Count(view, details, "EnemyStrengthCountLabel");
    Count(view, details, "MutantsCampCountLabel");
    Count(view, details, "DangerCounter");
    {
        auto& host = Part<Platform::Ui::Label>(details, "HostNameLabel");
        Widget<Ecs::Duderos::LocalizedWidget>(view, host.Owner()).SetLabel(host);
    }
    // The names run from ToolIcon.0 to ToolIcon.2; the bound is the panel's own constant, which
    // keeps the built icons in step with it.
    for (std::int32_t i = 0; i < RaidPanel::ToolIcons; ++i) {
        auto& icon = Part<Platform::Ui::Image>(details, "ToolIcon." + std::to_string(i));
        Widget<Ecs::Duderos::IconWidget>(view, icon.Owner()).SetIcon(icon);
    }
    Widget<Dudero::VisibleWidget>(view, AnchoredChild(details, "RewardsPreview", {0.0f, 0.2f}, {1.0f, 0.4f}));
    Button(view, details, "AttackButton", {0.6f, 0.0f}, {1.0f, 0.18f});
    Count(view, details, "AttackButtonPrice");
    // Takes the same area as the attack button, so the two overlap and only one of them is meant
    // to be seen at a time.
    Button(view, details, "RefillButton", {0.6f, 0.0f}, {1.0f, 0.18f});
    {
        // This price gets a text widget, where the attack and search prices get count widgets, so
        // it is written as text.
        auto& price = Part<Platform::Ui::Label>(details, "RefillButtonPrice");
        Widget<Dudero::TextWidget>(view, price.Owner()).SetLabel(price);
    }

    // Fills the same area as the default state and starts inactive, so a new panel shows the
    // details first. Both carry a visibility widget through which they can be switched.
    SceneObject& search = AnchoredChild(object, "RightPanelSearchState", {0.3f, 0.0f}, {1.0f, 0.5f});
    search.SetActive(false);
    Widget<Dudero::VisibleWidget>(view, search);
    Button(view, search, "UpdateButton", {0.6f, 0.0f}, {1.0f, 0.18f});
    Count(view, search, "FindButtonPrice");
    return view;
}

void RegisterRaidPanel(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                       Platform::Tasks::MainThreadScheduler& scheduler,
                       std::shared_ptr<const Ui::Styles::StyleConfig> style) {
    // The callback holds its own share of the style, which keeps it alive for the camp widgets as
    // long as the template stays registered. The tween manager and scheduler are held by reference
    // and have to outlive the registration.
    assets.RegisterTemplate(std::string(RaidPanelAddress), [&tweens, &scheduler, style](SceneObject& object) {
        BuildRaidPanelView(object, tweens, scheduler, *style);
    });
}

} // namespace Ui::Raid
