/*
 * Builds the death panel's object tree and times its animations. The registered template runs
 * BuildDeathPanelView, which puts the view on the object and then adds the named children, each
 * entering itself in the view's element list. The director among them listens to its own element's
 * Index: a change starts a timed wait, and the end of the wait marks the element Changed. A play
 * counter shared by the listener and the waits decides which wait may still report.
 */
#include "ui/events/DeathScreenTemplates.h"

#include "ecs/Dudero/DuderoEntity.h"
#include "platform/engine/AssetSystem.h"
#include "platform/tasks/Scheduler.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateParts.h"
#include "ui/elements/widgets/ButtonWidgets.h"
#include "ui/elements/widgets/LocalizedWidgets.h"
#include "ui/elements/widgets/TextWidgets.h"
#include "ui/elements/widgets/VisibilityWidgets.h"
#include "ui/events/DeathPanel.h"
#include "ui/events/EventTemplateParts.h"
#include "ui/framework/windows/panels/APanelView.h"

#include <string>

namespace Ui::Death {

namespace {

using Platform::Engine::SceneObject;
using Platform::Ui::TemplateParts::ChildRect;
using Platform::Ui::TemplateParts::RefTo;

using Ui::Events::Button;
using Ui::Events::Widget;

void Localized(Tarvesk::Windows::PanelView& view, SceneObject& parent, const std::string& object) {
    auto& widget = Widget<Ecs::Duderos::LocalizedWidget>(view, parent, object);
    auto& label = widget.Owner().AddBehaviour<Platform::Ui::Label>();
    label.RaycastTarget(false);
    widget.SetLabel(label);
}

void Text(Tarvesk::Windows::PanelView& view, SceneObject& parent, const std::string& object) {
    auto& widget = Widget<Dudero::StringLabelWidget>(view, parent, object);
    auto& label = widget.Owner().AddBehaviour<Platform::Ui::Label>();
    label.RaycastTarget(false);
    widget.SetLabel(label);
}

Dudero::VisibleWidget& Plain(Tarvesk::Windows::PanelView& view, SceneObject& parent, const std::string& object) {
    return Widget<Dudero::VisibleWidget>(view, parent, object);
}

} // namespace

// The base call comes first because it returns the element that the listener is then added to.
DuderoEntity* DeathPanelDirectorWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = AWidget::BuildHierarchy(context, parent);
    element->AddOnIndexChangedListener(this);
    element->AddOnChangeSubscribers({});
    return element;
}

void DeathPanelDirectorWidget::OnIndexChanged(DuderoEntity&) {
    // Raising the count outdates every wait still running. With Index set at 0 ms and again at 150
    // ms, the first wait wakes at 400 ms holding 1 against a count of 2 and ends silently; the
    // second reports at about 550 ms.
    const std::uint64_t play = ++_play;
    // With no scheduler there is nothing to wait on, so the animation counts as finished at once
    // and whoever waits for Changed still hears of it.
    if (_scheduler == nullptr) {
        if (DuderoEntity* element = Element()) element->isChanged(true);
        return;
    }
    Finish(Owner().GetBehaviourRefTo(*this), *_scheduler, play);
}

// Static and given a Ref, so the wait holds no bare pointer to a widget that may be destroyed
// meanwhile. The scheduler is held by reference and must outlive the wait.
Platform::Tasks::Task<> DeathPanelDirectorWidget::Finish(Platform::Engine::Ref<DeathPanelDirectorWidget> self,
                                                         Platform::Tasks::MainThreadScheduler& scheduler,
                                                         std::uint64_t play) {
    co_await scheduler.WaitMilliseconds(AnimationMilliseconds);
    DeathPanelDirectorWidget* widget = self.Get();
    // The null test must stay first, since the count is read through the widget.
    if (widget == nullptr || widget->_play != play) co_return;
    if (DuderoEntity* element = widget->Element()) element->isChanged(true);
}

void BuildDeathPanelView(SceneObject& object, Platform::Tween::TweenManager& tweens,
                         Platform::Tasks::MainThreadScheduler& scheduler) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    // The view has to exist before any child is built, because each helper adds its widget to it.
    auto& view = object.AddBehaviour<Ui::UiElementsView>(tweens, scheduler);
    Plain(view, object, "DeathPanel");
    Plain(view, object, "SkullLeft");
    Plain(view, object, "SkullRight");
    Localized(view, object, "CaptionLabel");
    Localized(view, object, "PunishmentLabel");
    Plain(view, object, "IconsContainer");
    // Gives RewardCell_001 to RewardCell_006; the fixed "00" keeps three digits only up to 9.
    for (int cell = 1; cell <= 6; ++cell) Plain(view, object, "RewardCell_00" + std::to_string(cell));
    for (int line = 1; line <= 3; ++line) Text(view, object, "DescriptionLabel_00" + std::to_string(line));
    Button(view, object, "Coins");
    Text(view, object, "CoinsLabel");
    Text(view, object, "PriceLabel");
    for (const char* button : {"DefaultButton", "SubmitButton", "PriceButton", "AdsButton", "ReviveKitButton"})
        Button(view, object, button);
    auto& director = Widget<DeathPanelDirectorWidget>(view, object, "DeathPanelDirector");
    director.SetScheduler(scheduler);
    // Over the buttons while an animation plays, so no choice is made twice.
    Plain(view, object, "BlockInput").Owner().AddBehaviour<Platform::Ui::Image>();
}

void RegisterDeathScreens(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                          Platform::Tasks::MainThreadScheduler& scheduler) {
    // The lambda keeps references to the tweens and the scheduler, so both must live as long as
    // the template can be run.
    assets.RegisterTemplate(std::string(DeathPanelAddress), [&tweens, &scheduler](SceneObject& object) {
        BuildDeathPanelView(object, tweens, scheduler);
    });
}

} // namespace Ui::Death
