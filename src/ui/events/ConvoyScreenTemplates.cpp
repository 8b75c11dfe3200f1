// The convoy screens' panel views as the interface asset ships them, built in code: the convoy
// window's panel and the convoy death window's panel.

#include "core/time/Clock.h"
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
#include "ui/elements/widgets/RewardWidgets.h"
#include "ui/elements/widgets/TextWidgets.h"
#include "ui/elements/widgets/VisibilityWidgets.h"
#include "ui/events/ConvoyDeadWindow.h"
#include "ui/events/ConvoyPanel.h"
#include "ui/events/ConvoyScreens.h"
#include "ui/events/EventTemplateParts.h"
#include "ui/framework/styles/StyleConfig.h"

#include <memory>
#include <string>
#include <utility>

namespace Ui::Convoy {

namespace {

using Platform::Engine::SceneObject;
using Platform::Ui::TemplateParts::ChildRect;

using Ui::Events::Button;
using Ui::Events::Localized;
using Ui::Events::Picture;
using Ui::Events::Shown;
using Ui::Events::Text;
using Ui::Events::Widget;

// The label is made on the widget's own object, so the name given here leads to both.
void Plain(Tarvesk::Windows::PanelView& view, SceneObject& parent, const std::string& object) {
    auto& widget = Widget<Dudero::TextWidget>(view, parent, object);
    widget.SetLabel(Text(widget.Owner()));
}

} // namespace

// The strings are the names under which the panel finds its elements, so a rename here has to be
// matched where the panel binds them.
ConvoyPanelView& BuildConvoyPanelView(SceneObject& object, Platform::Tween::TweenManager& tweens,
                                      Platform::Tasks::MainThreadScheduler& scheduler,
                                      const Ui::Styles::StyleConfig& style, const Ecs::IClock& clock) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<ConvoyPanelView>(tweens, scheduler);
    auto& icon = Widget<Ecs::Duderos::IconWidget>(view, object, "CharacterIcon");
    icon.SetIcon(Picture(icon.Owner()));
    Localized(view, object, "CharacterMessage");
    Plain(view, object, "CatchWho");
    Plain(view, object, "CatchCount");
    Plain(view, object, "MutantsCount");
    auto& timer = Widget<Dudero::TimerWidget>(view, object, "TimerPopup");
    timer.SetTimer(Text(timer.Owner()));
    // The clock is an interface passed by reference, so the caller has to keep it alive for as
    // long as the timer may read it.
    timer.SetClock(clock);
    // The number of cells is fixed at 4 when the view is built, whatever rewards the chosen task
    // has.
    Ui::Events::Rewards(view, object, style, ConvoyScreens::RewardCells);
    // A bare rectangle without a widget of its own: the model's task widgets are placed under it
    // later.
    view.SetTasksContainer(ChildRect(object, "TasksContainer").Owner());
    Button(view, object, "EventButton");
    // The label is an element apart from the button, so its text is written without touching the
    // click.
    Localized(view, object, "ButtonLabel");
    return view;
}

// The description and the two revive buttons each have a separate "Visible" element beside the one
// carrying the text or the click, so showing and filling them are separate writes. The die button
// has no such element.
ConvoyDeadPanelView& BuildConvoyDeadPanelView(SceneObject& object, Platform::Tween::TweenManager& tweens,
                                              Platform::Tasks::MainThreadScheduler& scheduler) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<ConvoyDeadPanelView>(tweens, scheduler);
    Shown(view, object, "DeathDescriptionVisible");
    Localized(view, object, "DeathDescription");
    Shown(view, object, "ReviveButtonVisible");
    // Put together by hand because it carries a count and an icon besides the click. Both are
    // children of the button's object and so move and hide with it.
    auto& revive = Widget<Dudero::TextCountButtonWidget>(view, object, "ReviveButton");
    revive.Owner().AddBehaviour<Platform::Ui::Image>();
    revive.SetButton(revive.Owner().AddBehaviour<Platform::Ui::Button>());
    revive.SetCountLabel(Text(ChildRect(revive.Owner(), "Count").Owner()));
    revive.SetIcon(Picture(ChildRect(revive.Owner(), "Icon").Owner()));
    Shown(view, object, "FreeReviveButtonVisible");
    Button(view, object, "FreeReviveButton");
    Button(view, object, "DieButton");
    return view;
}

// Nothing is built here: each template runs its function when it is given an object. The functions
// hold the tween manager and the scheduler by reference, so both must outlive the registered
// templates.
void RegisterConvoyScreens(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                           Platform::Tasks::MainThreadScheduler& scheduler, Platform::Engine::FrameLoop& loop,
                           std::shared_ptr<const Ui::Styles::StyleConfig> style) {
    // One clock serves every panel built from the template. The function's copy of the shared
    // pointer keeps it alive after this method returns; the frame loop whose time it is built on
    // has to live on as well.
    auto clock = std::make_shared<Ecs::Clock>(Ecs::ClockNeeds{loop.Time()});
    // The style is moved into the function, which then shares its ownership; the parameter is
    // empty from here on.
    assets.RegisterTemplate(std::string(ConvoyPanelAddress),
                            [&tweens, &scheduler, clock, style = std::move(style)](SceneObject& object) {
                                BuildConvoyPanelView(object, tweens, scheduler, *style, *clock);
                            });
    assets.RegisterTemplate(std::string(ConvoyDeadPanelAddress), [&tweens, &scheduler](SceneObject& object) {
        BuildConvoyDeadPanelView(object, tweens, scheduler);
    });
}

} // namespace Ui::Convoy
