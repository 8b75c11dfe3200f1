/*
 * Builds the store column's object tree in code and registers it as a template under the panel's
 * address. Each group becomes one anchored strip at the right edge, and each kind in it gets a
 * slot with a view, a visual, a button face and a label. The finished references are stored in the
 * view's groups, which the panel later walks, so the order written here is also the order of
 * priority.
 */
#include "ui/hud/paid/HudPaidButtonsPanelTemplate.h"

#include "platform/engine/AssetSystem.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateParts.h"
#include "ui/hud/paid/HudPaidButtonViews.h"

#include <initializer_list>
#include <string>

namespace Ui::Hud {

namespace {

using Platform::Engine::SceneObject;
using Platform::Ui::TemplateParts::AnchoredChild;
using Platform::Ui::TemplateParts::RefTo;

// Adds one slot under the group and returns its view. The view sits on the slot while only the
// child visual is toggled, so hiding a button leaves the view's own object active. Extra arguments
// go to the view's constructor, which is how the offer view receives the tween manager.
template <typename TView, typename... TArgs>
TView& Slot(SceneObject& group, EHudPaidButton type, TArgs&... args) {
    const std::string name = ToString(type);
    // The slots of a group lie on each other: the group shows one at a time.
    SceneObject& slot = AnchoredChild(group, name + "Slot", {0.0f, 0.0f}, {1.0f, 1.0f});
    auto& view = slot.AddBehaviour<TView>(args...);
    // Lookups and the location's allowed list go by this type, not by the object's name.
    view.Type = type;
    SceneObject& visual = AnchoredChild(slot, "Visual", {0.0f, 0.0f}, {1.0f, 1.0f});
    view.Visual = visual.GetRef();
    // The picture is the button's face, the part a touch lands on.
    SceneObject& button = AnchoredChild(visual, name, {0.0f, 0.0f}, {1.0f, 1.0f});
    button.AddBehaviour<Platform::Ui::Button>();
    // The element shares the object with the clickable button, which ClickButton relies on to find
    // it.
    view.Button = RefTo(button.AddBehaviour<UiButtonElement>());
    view.Image = RefTo(button.AddBehaviour<Platform::Ui::Image>());
    SceneObject& text = AnchoredChild(visual, "Text", {0.0f, 0.0f}, {1.0f, 0.3f});
    auto& label = text.AddBehaviour<Platform::Ui::Label>();
    // The label lies over the lower 30% of the face; without this it would take the touches meant
    // for the button.
    label.RaycastTarget(false);
    view.Text = RefTo(label);
    auto& colored = text.AddBehaviour<Ui::Styles::UiColoredBehaviour>();
    colored.Initialize();
    view.TextColoredBehaviour = RefTo(colored);
    return view;
}

} // namespace

HudPaidButtonsPanelView& BuildHudPaidButtonsPanel(SceneObject& object, Platform::Tween::TweenManager& tweens,
                                                  Platform::Tasks::MainThreadScheduler& scheduler) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<HudPaidButtonsPanelView>(tweens, scheduler);
    // Within a group the earlier kind wins: the offer shows only while the mutant attack does not.
    const std::initializer_list<std::initializer_list<EHudPaidButton>> groups = {
        {EHudPaidButton::Shop},
        {EHudPaidButton::Subscription},
        {EHudPaidButton::MutantAttack, EHudPaidButton::Offer},
        {EHudPaidButton::PlayTimeReward, EHudPaidButton::PurchaseGift},
        {EHudPaidButton::ChestVip},
        {EHudPaidButton::AdContainer},
        {EHudPaidButton::BackpackOffer},
    };
    std::int32_t index = 0;
    for (const auto& kinds : groups) {
        // A column at the right edge, top down.
        const float top = 0.92f - 0.09f * static_cast<float>(index);
        // Each strip is 0.08 high with a 0.01 gap below it: group 0 spans 0.84 to 0.92, group 1
        // spans 0.75 to 0.83, and group 6 ends at 0.30.
        SceneObject& group = AnchoredChild(object, "Group" + std::to_string(index), {0.9f, top - 0.08f}, {0.98f, top});
        ++index;
        auto& slots = view.Groups.emplace_back();
        for (EHudPaidButton type : kinds) {
            if (type == EHudPaidButton::Offer) {
                // The offer's clock pulses from white to red once its time is up.
                auto& offer = Slot<HudPaidImageButtonPanelView>(group, type, tweens);
                offer.TimerGradient = Platform::Tween::Gradient(
                    {{{1.0f, 1.0f, 1.0f, 1.0f}, 0.0f}, {{1.0f, 0.25f, 0.2f, 1.0f}, 1.0f}}, {});
                // Stored as the base view type the groups hold; the offer button casts it back to
                // reach the pulse.
                slots.push_back(Platform::Engine::Ref<HudPaidButtonPanelView>(RefTo(offer)));
            } else {
                slots.push_back(RefTo(Slot<HudPaidButtonPanelView>(group, type)));
            }
        }
    }
    return view;
}

void RegisterHudPaidButtonsPanel(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                                 Platform::Tasks::MainThreadScheduler& scheduler) {
    // The callback holds the tween manager and scheduler by reference, so both must outlive the
    // registered template.
    assets.RegisterTemplate(std::string(HudPaidButtonsPanelAddress), [&tweens, &scheduler](SceneObject& object) {
        BuildHudPaidButtonsPanel(object, tweens, scheduler);
    });
}

} // namespace Ui::Hud
