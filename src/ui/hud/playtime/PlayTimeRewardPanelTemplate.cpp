// The play-time reward panel's layout: every element its panel draws into, each on its own object,
// and the two places that line up the reward cells and the time labels.

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/engine/AssetSystem.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateParts.h"
#include "ui/elements/widgets/ButtonWidgets.h"
#include "ui/elements/widgets/InputWidgets.h"
#include "ui/elements/widgets/LocalizedWidgets.h"
#include "ui/elements/widgets/RewardWidgets.h"
#include "ui/elements/widgets/TextWidgets.h"
#include "ui/elements/widgets/VisibilityWidgets.h"
#include "ui/framework/styles/StyledButtonTemplate.h"
#include "ui/hud/playtime/PlayTimeRewardPanel.h"

#include <memory>
#include <string>
#include <utility>

namespace Ui::PlayTimeReward {

namespace {

using Platform::Engine::SceneObject;
using Platform::Ui::TemplateParts::Child;
using Platform::Ui::TemplateParts::ChildRect;
using Platform::Ui::TemplateParts::Part;
using Platform::Ui::TemplateParts::RefTo;

// Lines up the elements it is given (a list in its GenericObject) under its own object, in list
// order; elements that are gone or have no rectangle are passed over.
class ElementsPlaceWidget final : public Dudero::AWidget, public Ecs::Duderos::IOnGenericObjectChangedListener {
public:
    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Container; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override {
        DuderoEntity* element = AWidget::BuildHierarchy(context, parent);
        // The base call creates the element, so the listener can be added only after it. The
        // element then refers to this widget by plain pointer.
        element->AddOnGenericObjectChangedListener(this);
        return element;
    }
    void OnGenericObjectChanged(DuderoEntity& element) override {
        const auto list = element.genericObject().Value.As<std::vector<DuderoEntity*>>();
        // An object of another type yields null here and leaves the present layout as it is.
        if (!list) return;
        std::int32_t sibling = 0;
        for (DuderoEntity* placed : *list) {
            if (placed == nullptr || !placed->isEnabled() || !placed->hasRectTransform()) continue;
            // The component may still be there after its rectangle is gone, so the reference is
            // resolved and tested separately.
            Platform::Ui::RectTransform* rect = placed->rectTransform().Reference.Get();
            if (rect == nullptr) continue;
            // The parent comes first because a sibling index counts within the current parent. The
            // counter advances only for placed elements: from a list of A, a missing one and B, A
            // gets 0 and B gets 1, with no gap. Objects under this one that are not in the list
            // are not removed.
            rect->Owner().SetParent(&Owner());
            rect->Owner().SetSiblingIndex(sibling++);
        }
    }
};

// Makes a child object with a rectangle, puts the widget on it and enters the widget in the view's
// Elements. The object names given to it match the suffixes the panel looks up, so renaming one
// here means changing PartSuffixes too. The arguments are taken as lvalue references, so services
// such as the frame loop are handed on, not copied.
template <typename TWidget, typename... TArgs>
TWidget& Widget(PlayTimeRewardPanelView& view, SceneObject& parent, const std::string& object, TArgs&... args) {
    SceneObject& child = ChildRect(parent, object).Owner();
    auto& widget = child.AddBehaviour<TWidget>(args...);
    view.Elements.push_back(RefTo<Dudero::AUiElementBehaviour>(widget));
    return widget;
}

void Localized(PlayTimeRewardPanelView& view, SceneObject& parent, const std::string& object) {
    auto& widget = Widget<Ecs::Duderos::LocalizedWidget>(view, parent, object);
    // The label sits on the same object as the widget that writes to it.
    widget.SetLabel(widget.Owner().AddBehaviour<Platform::Ui::Label>());
}

// Does by hand what Widget does for the others, because the styled button must be built on the
// object before the button widget can be given its Button. The name "EventButton" is the one the
// panel requires when it binds.
void EventButton(PlayTimeRewardPanelView& view, SceneObject& parent, const Ui::Styles::StyleConfig* style) {
    SceneObject& object = ChildRect(parent, "EventButton").Owner();
    auto& styled = Ui::Styles::BuildStyledButton(object, style);
    auto& widget = object.AddBehaviour<Dudero::ButtonWidget>();
    widget.SetButton(*styled.Button.Get());
    view.Elements.push_back(RefTo<Dudero::AUiElementBehaviour>(widget));
    // Through this reference the panel's ButtonType listener restyles the button.
    view.EventButtonBehaviour = RefTo(styled);
}

// One group object per state, in the states' order.
void StateGroups(PlayTimeRewardPanelView& view, SceneObject& parent) {
    auto& widget = Widget<Dudero::VisibleIndexGroupWidget>(view, parent, "VisibleGroupWidget");
    std::int32_t index = 0;
    for (const char* group : {"NoRewardsGroup", "HasRewardsGroup", "AllRewardsReceivedGroup"}) {
        Dudero::ObjectsByIndex entry;
        // NoRewardsGroup gets 0, HasRewardsGroup 1 and AllRewardsReceivedGroup 2. The panel writes
        // the state's number as the index to show, so reordering the names would show the wrong
        // group.
        entry.Index = index++;
        entry.Objects.push_back(Child(widget.Owner(), group).GetRef());
        widget.AddEntry(std::move(entry));
    }
}

void RewardItem(PlayTimeRewardPanelView& view, SceneObject& parent, Platform::Engine::FrameLoop& loop) {
    auto& widget = Widget<Dudero::RewardItemWidget>(view, parent, "RewardItem", loop);
    SceneObject& object = widget.Owner();
    // Order matters: the item, check mark and outline are all images, so swapping them would still
    // compile.
    widget.SetParts(Part<Platform::Ui::Image>(object, "Item"), Part<Platform::Ui::Label>(object, "Count"),
                    Part<Platform::Ui::Image>(object, "CheckMark"), Part<Platform::Ui::Image>(object, "Outline"));
}

} // namespace

PlayTimeRewardPanelView& BuildPlayTimeRewardPanelView(SceneObject& object, Platform::Tween::TweenManager& tweens,
                                                      Platform::Tasks::MainThreadScheduler& scheduler,
                                                      Platform::Engine::FrameLoop& loop,
                                                      const Ui::Styles::StyleConfig* style) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    // The view has to exist before any part is built, since each helper adds its widget to the
    // view's Elements.
    auto& view = object.AddBehaviour<PlayTimeRewardPanelView>(tweens, scheduler);
    EventButton(view, object, style);
    Localized(view, object, "RewardLabel");
    Localized(view, object, "ButtonLabel");
    StateGroups(view, object);
    auto& time = Widget<Dudero::TimeWidget>(view, object, "PlayTimeWidget");
    time.SetTime(time.Owner().AddBehaviour<Platform::Ui::Label>());
    RewardItem(view, object, loop);
    auto& delimiters = Widget<Dudero::CountWidget>(view, object, "ProgressBarDelimiters");
    delimiters.SetCount(delimiters.Owner().AddBehaviour<Platform::Ui::Label>());
    auto& bar = Widget<Dudero::SliderWidget>(view, object, "ProgressBar", loop);
    bar.SetSlider(bar.Owner().AddBehaviour<Platform::Ui::Slider>());
    // The same widget type serves twice: this place receives the presenter's RewardsList, the next
    // one its TimesList.
    Widget<ElementsPlaceWidget>(view, object, "RewardsPlaceWidget");
    Widget<ElementsPlaceWidget>(view, object, "TimesPlaceWidget");
    return view;
}

void RegisterPlayTimeRewardPanel(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                                 Platform::Tasks::MainThreadScheduler& scheduler, Platform::Engine::FrameLoop& loop,
                                 std::shared_ptr<const Ui::Styles::StyleConfig> style) {
    // The lambda may run long after this function has returned. It holds the tweens, scheduler and
    // loop by reference, so they must outlive the registered template, while the style is kept
    // alive by the captured shared pointer and passed on as a raw one.
    assets.RegisterTemplate(std::string(PlayTimeRewardPanelAddress),
                            [&tweens, &scheduler, &loop, style = std::move(style)](SceneObject& object) {
                                BuildPlayTimeRewardPanelView(object, tweens, scheduler, loop, style.get());
                            });
}

} // namespace Ui::PlayTimeReward
