// The backpack offer panels' layouts: every element their panels draw into, each on its own object.

#include "core/time/Clock.h"
#include "economy/offers/backpack/BackpackOfferPanels.h"
#include "platform/engine/AssetSystem.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateParts.h"
#include "ui/elements/widgets/ButtonWidgets.h"
#include "ui/elements/widgets/IconWidgets.h"
#include "ui/elements/widgets/LocalizedWidgets.h"
#include "ui/elements/widgets/TextWidgets.h"
#include "ui/elements/widgets/VisibilityWidgets.h"

#include <memory>
#include <string>

namespace Ui::Offers {

namespace {

using Platform::Engine::SceneObject;
using Platform::Ui::TemplateParts::ChildRect;
using Platform::Ui::TemplateParts::RefTo;

// A widget on a new child object; its element is named after the child unless a dotted name is given.
template <typename TWidget>
TWidget& Widget(Tarvesk::Windows::PanelView& view, SceneObject& parent, const std::string& object,
                const std::string& element = {}) {
    // The child is created first because the widget, and whatever the callers add through its
    // owner, sits on that object.
    SceneObject& child = ChildRect(parent, object).Owner();
    auto& widget = child.AddBehaviour<TWidget>();
    if (!element.empty()) widget.SetName(element);
    // The view's element list gets a reference to each widget, so a widget made without this
    // helper would be missing from it.
    view.Elements.push_back(RefTo<Dudero::AUiElementBehaviour>(widget));
    return widget;
}

void Button(Tarvesk::Windows::PanelView& view, SceneObject& parent, const std::string& object,
            const std::string& element = {}) {
    auto& widget = Widget<Dudero::ButtonWidget>(view, parent, object, element);
    // The image and the button share the widget's object, and the widget is then told which button
    // it stands for.
    widget.Owner().AddBehaviour<Platform::Ui::Image>();
    widget.SetButton(widget.Owner().AddBehaviour<Platform::Ui::Button>());
}

void PriceButton(Tarvesk::Windows::PanelView& view, SceneObject& parent, const std::string& object,
                 const std::string& element = {}) {
    auto& widget = Widget<Dudero::LabelButtonWidget>(view, parent, object, element);
    widget.Owner().AddBehaviour<Platform::Ui::Image>();
    widget.SetButton(widget.Owner().AddBehaviour<Platform::Ui::Button>());
    // The price label sits on a child named Price, apart from the button's image. That child is
    // not added to the view's elements; it is reached through the widget.
    widget.SetLabel(ChildRect(widget.Owner(), "Price").Owner().AddBehaviour<Platform::Ui::Label>());
}

void Icon(Tarvesk::Windows::PanelView& view, SceneObject& parent, const std::string& object,
          const std::string& element = {}) {
    auto& widget = Widget<Ecs::Duderos::IconWidget>(view, parent, object, element);
    // The image is added to the widget's own object, so an icon needs no further child.
    widget.SetIcon(widget.Owner().AddBehaviour<Platform::Ui::Image>());
}

void Localized(Tarvesk::Windows::PanelView& view, SceneObject& parent, const std::string& object,
               const std::string& element = {}) {
    auto& widget = Widget<Ecs::Duderos::LocalizedWidget>(view, parent, object, element);
    widget.SetLabel(widget.Owner().AddBehaviour<Platform::Ui::Label>());
}

void Countdown(Tarvesk::Windows::PanelView& view, SceneObject& parent, const Ecs::IClock& clock) {
    auto& timer = Widget<Dudero::TimerWidget>(view, parent, "DiscountTimer");
    // The clock is passed by reference and belongs to the caller, who has to keep it alive while
    // panels are in use.
    timer.SetClock(clock);
    timer.SetTimer(timer.Owner().AddBehaviour<Platform::Ui::Label>());
}

// One offer's column of the two-backpacks panel: "Item{index}.*".
void OfferColumn(Tarvesk::Windows::PanelView& view, SceneObject& panel, std::int32_t index) {
    // The object names repeat in both columns, and the dotted element names keep them apart: for
    // index 1 the child BackpackName becomes the element Item1.BackpackName.
    const std::string item = "Item" + std::to_string(index);
    SceneObject& column = ChildRect(panel, item).Owner();
    Localized(view, column, "BackpackName", item + ".BackpackName");
    Icon(view, column, "BackpackIcon", item + ".BackpackIcon");
    // Each parameter is a plain text label, set up by hand because no helper above covers this
    // widget.
    for (const char* parameter : {"Parameter1", "Parameter2"}) {
        auto& text = Widget<Dudero::StringLabelWidget>(view, column, parameter, item + "." + parameter);
        text.SetLabel(text.Owner().AddBehaviour<Platform::Ui::Label>());
    }
    PriceButton(view, column, "PriceButton", item + ".PriceButton");
    // Only the second column has a discount price, in step with the two-backpacks model, which
    // takes its discount from the second offer.
    if (index == 1) PriceButton(view, column, "DiscountPrice", item + ".DiscountPrice");
    // The number of icons is fixed by the panel's constant, not by the offer, since the layout is
    // built before an offer is known.
    for (std::int32_t slot = 0; slot < TwoBackpacksOfferPanel::BonusSlots; ++slot) {
        const std::string bonus = "Bonus" + std::to_string(slot);
        Icon(view, column, bonus, item + "." + bonus);
    }
}

} // namespace

// Builds the one-backpack layout on the given object and returns its view. The rectangle comes
// first, then the view, because each widget below is entered in that view. Clock, tweens and
// scheduler are borrowed from the caller.
Tarvesk::Windows::PanelView& BuildBackpackOfferPanelView(SceneObject& object, Platform::Tween::TweenManager& tweens,
                                                         Platform::Tasks::MainThreadScheduler& scheduler,
                                                         const Ecs::IClock& clock) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<BackpackOfferPanelView>(tweens, scheduler);
    PriceButton(view, object, "Button");
    PriceButton(view, object, "DiscountButton");
    Button(view, object, "CloseButton");
    Widget<Dudero::VisibleWidget>(view, object, "BonusContainer");
    Icon(view, object, "BackpackIcon");
    Localized(view, object, "CaptionText");
    // Parameter1 is only a parent here and no element itself; its label is entered under the full
    // name Parameter1.Label.
    SceneObject& parameter = ChildRect(object, "Parameter1").Owner();
    Localized(view, parameter, "Label", "Parameter1.Label");
    Countdown(view, object, clock);
    return view;
}

// Builds the two-backpack layout in the same order. Columns 0 and 1 match the order of the offer
// ids, and one countdown serves the whole panel.
Tarvesk::Windows::PanelView& BuildTwoBackpacksOfferPanelView(SceneObject& object, Platform::Tween::TweenManager& tweens,
                                                             Platform::Tasks::MainThreadScheduler& scheduler,
                                                             const Ecs::IClock& clock) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<TwoBackpacksOfferPanelView>(tweens, scheduler);
    OfferColumn(view, object, 0);
    OfferColumn(view, object, 1);
    Button(view, object, "CloseButton");
    Countdown(view, object, clock);
    return view;
}

void RegisterBackpackOfferPanels(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                                 Platform::Tasks::MainThreadScheduler& scheduler, Platform::Engine::FrameLoop& loop) {
    // The countdowns count from the current UTC time of the loop's clock.
    auto clock = std::make_shared<Ecs::Clock>(Ecs::ClockNeeds{loop.Time()});
    // Both templates share one clock through the captured pointer, which keeps it alive as long as
    // either template is. Tweens and scheduler are captured by reference and must outlive the
    // registration.
    assets.RegisterTemplate(std::string(BackpackOfferPanelAddress), [&tweens, &scheduler, clock](SceneObject& object) {
        BuildBackpackOfferPanelView(object, tweens, scheduler, *clock);
    });
    // The view returned by the builder is not needed here, as it already belongs to the object it
    // was added to.
    assets.RegisterTemplate(std::string(TwoBackpacksOfferPanelAddress),
                            [&tweens, &scheduler, clock](SceneObject& object) {
                                BuildTwoBackpacksOfferPanelView(object, tweens, scheduler, *clock);
                            });
}

} // namespace Ui::Offers
