// The mutant attack panel's view as the interface asset ships it, built in code.

#include "core/time/Clock.h"
#include "platform/engine/AssetSystem.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateParts.h"
#include "ui/elements/widgets/IconWidgets.h"
#include "ui/elements/widgets/LocalizedWidgets.h"
#include "ui/elements/widgets/RewardWidgets.h"
#include "ui/elements/widgets/TextWidgets.h"
#include "ui/elements/widgets/VisibilityWidgets.h"
#include "ui/events/EventTemplateParts.h"
#include "ui/events/MutantAttackPanel.h"
#include "ui/framework/styles/StyleConfig.h"

#include <string>
#include <utility>

namespace Ui::MutantAttack {

namespace {

using Platform::Engine::SceneObject;
using Platform::Ui::TemplateParts::ChildRect;
using Platform::Ui::TemplateParts::Part;

using Ui::Events::Button;
using Ui::Events::Localized;
using Ui::Events::Picture;
using Ui::Events::Shown;
using Ui::Events::Text;
using Ui::Events::Widget;

// Puts the icon widget on the named part and takes its picture from the widget's own object, so
// picture and widget share one scene object.
void Icon(MutantAttackPanelView& view, SceneObject& parent, const std::string& object) {
    auto& widget = Widget<Ecs::Duderos::IconWidget>(view, parent, object);
    widget.SetIcon(Picture(widget.Owner()));
}

// Builds the attackers' row: one preview widget with a fixed number of slots under it. The names
// are a fixed prefix plus the slot's number counted from 1, so the first slot is Mutant_001 and
// the fourth Mutant_004.
void Mutants(MutantAttackPanelView& view, SceneObject& parent) {
    auto& preview = Widget<Dudero::ItemsArrayWidget>(view, parent, "MutantsPreview");
    for (int i = 1; i <= MutantAttackPanel::MutantSlots; ++i) {
        SceneObject& slot = ChildRect(preview.Owner(), "Mutant_00" + std::to_string(i)).Owner();
        // The slot's widget goes straight onto the slot and is handed to the preview, not to the
        // view; the order of the AddWidget calls is the order of the slots.
        auto& widget = slot.AddBehaviour<Ecs::Duderos::IconPopupColorizableWidget>();
        widget.SetIcon(Picture(slot));
        widget.AddCount(Text(ChildRect(slot, "Count").Owner()));
        preview.AddWidget(widget);
    }
}

} // namespace

// Builds the whole panel on an object that the caller supplies and returns the view added to it.
// Parts are found by their names, so a name changed here must also change wherever it is looked
// up. A text or picture and its visibility are separate parts: StationsDestroyedIcon takes the
// sprite, while StationsDestroyedIconVisible takes the flag.
MutantAttackPanelView& BuildMutantAttackPanelView(SceneObject& object, Platform::Tween::TweenManager& tweens,
                                                  Platform::Tasks::MainThreadScheduler& scheduler,
                                                  const Ui::Styles::StyleConfig& style, const Ecs::IClock& clock) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<MutantAttackPanelView>(tweens, scheduler);
    Shown(view, object, "MainBackgroundVisible");
    Icon(view, object, "MainBackground");
    Shown(view, object, "DefenseBackgroundVisible");
    Shown(view, object, "AttackFailedVisible");
    Localized(view, object, "MainHeader");
    Shown(view, object, "TimerVisibleWidget");
    // The timer writes to a text on its own object and counts by the clock passed in; its
    // visibility belongs to the separate TimerVisibleWidget part above.
    auto& timer = Widget<Dudero::TimerWidget>(view, object, "TimerWidget");
    timer.SetTimer(Text(timer.Owner()));
    timer.SetClock(clock);
    Localized(view, object, "MutantsInfoLabel");
    Mutants(view, object);
    Localized(view, object, "StationsDestroyedLabel");
    Shown(view, object, "StationsDestroyedLabelVisible");
    Shown(view, object, "StationsNotDestroyedLabel");
    Icon(view, object, "StationsDestroyedIcon");
    Shown(view, object, "StationsDestroyedIconVisible");
    Ui::Events::Rewards(view, object, style, MutantAttackPanel::RewardCells);
    Button(view, object, "EventButton");
    Localized(view, object, "EventButtonLabel");
    return view;
}

// Registers the builder under the panel's address. Nothing is built here: each time the template
// runs, it fills the scene object it is given.
void RegisterMutantAttackScreens(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                                 Platform::Tasks::MainThreadScheduler& scheduler, Platform::Engine::FrameLoop& loop,
                                 std::shared_ptr<const Ui::Styles::StyleConfig> style) {
    // Made once, outside the template, so that all panels built from it read the same clock.
    auto clock = std::make_shared<Ecs::Clock>(Ecs::ClockNeeds{loop.Time()});
    // The template shares ownership of the clock and the style, which therefore live as long as it
    // does. The tween manager and the scheduler are captured by reference and must outlive the
    // registration.
    assets.RegisterTemplate(std::string(MutantAttackPanelAddress),
                            [&tweens, &scheduler, clock, style = std::move(style)](SceneObject& object) {
                                BuildMutantAttackPanelView(object, tweens, scheduler, *style, *clock);
                            });
}

} // namespace Ui::MutantAttack
