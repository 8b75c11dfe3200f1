// The daily reward panel's layout: every element its panel draws into, the strip of day cells over
// a recycled horizontal list, and the four pack strip elements; and the day cell's own layout.

#include "core/time/Clock.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/engine/AssetSystem.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateParts.h"
#include "services/localization/LocalizedBehaviours.h"
#include "ui/elements/widgets/ButtonWidgets.h"
#include "ui/elements/widgets/IconWidgets.h"
#include "ui/elements/widgets/LocalizedWidgets.h"
#include "ui/elements/widgets/TextWidgets.h"
#include "ui/elements/widgets/VisibilityWidgets.h"
#include "ui/hud/daily/DailyRewardPanel.h"
#include "ui/hud/daily/DailyRewardTemplates.h"
#include "ui/hud/daily/DailyRewardWidgets.h"

#include <memory>
#include <string>
#include <utility>

namespace DailyRewards {

namespace {

using Platform::Engine::SceneObject;
using Platform::Ui::TemplateParts::Child;
using Platform::Ui::TemplateParts::ChildRect;
using Platform::Ui::TemplateParts::Part;
using Platform::Ui::TemplateParts::RefTo;

// The glow's degrees a frame.
constexpr float GlowDegreesPerFrame = 1.0f;
// The strip's own width: five cells.
constexpr float StripWidth = DailyRewardPanel::RewardElementSize * 5.0f;

// Adds a named child with its widget and lists it in the view's Elements. The object name has to
// equal the suffix the panel appends to its own name, such as "ClaimButton" for ".ClaimButton".
// Arguments are taken as lvalue references, so a temporary cannot be passed.
template <typename TWidget, typename... TArgs>
TWidget& Widget(DailyRewardPanelView& view, SceneObject& parent, const std::string& object, TArgs&... args) {
    SceneObject& child = ChildRect(parent, object).Owner();
    auto& widget = child.AddBehaviour<TWidget>(args...);
    view.Elements.push_back(RefTo<Dudero::AUiElementBehaviour>(widget));
    return widget;
}

// The platform button sits on the same object as its widget. The panel demands all three buttons
// when it binds, so renaming one here makes binding throw.
void Button(DailyRewardPanelView& view, SceneObject& parent, const std::string& object) {
    auto& widget = Widget<Dudero::ButtonWidget>(view, parent, object);
    widget.SetButton(widget.Owner().AddBehaviour<Platform::Ui::Button>());
}

void Text(DailyRewardPanelView& view, SceneObject& parent, const std::string& object) {
    auto& widget = Widget<Dudero::TextWidget>(view, parent, object);
    widget.SetLabel(widget.Owner().AddBehaviour<Platform::Ui::Label>());
}

// The four elements are named after the strip, one per index.
void PackStrip(DailyRewardPanelView& view, SceneObject& parent) {
    // The loop shares its count with DrawPackStrip, and the names run from "PackRewardElement.0"
    // to "PackRewardElement.3". Changing the name on one side only would leave the strip undrawn
    // without an error, since the panel skips elements it cannot find.
    for (std::int32_t i = 0; i < DailyRewardPanel::PackRewardElements; ++i) {
        auto& widget = Widget<PackRewardWidget>(view, parent, "PackRewardElement." + std::to_string(i));
        SceneObject& object = widget.Owner();
        // The inner parts are not listed in Elements: the panel addresses the whole element, and
        // the widget reaches its parts through these references.
        widget._complete = Child(object, "Complete").GetRef();
        SceneObject& day = Child(object, "Day");
        widget._day = day.GetRef();
        // The label is a child of Day, not of the element itself, so it belongs to whatever is
        // done to Day as a whole.
        widget._dayLabel = RefTo(Part<Platform::Ui::Label>(day, "DayLabel"));
        widget._itemIcon = RefTo(Part<Platform::Ui::Image>(object, "ItemIcon"));
    }
}

void Strip(DailyRewardPanelView& view, SceneObject& parent) {
    SceneObject& scrollObject = ChildRect(parent, "ScrollView").Owner();
    // Five cells of 282 make the strip 1410 wide. With 28 days that leaves 23 cells to scroll
    // through, the range from which the panel works out its normalized position.
    scrollObject.GetBehaviour<Platform::Ui::RectTransform>()->SizeDelta({StripWidth, 420.0f});
    SceneObject& content = Child(scrollObject, "DailyRewardsContainer");
    auto& contentRect = content.AddBehaviour<Platform::Ui::RectTransform>();
    // Anchored to the left edge over the full height, with the pivot on the left as well, so the
    // content grows to the right as it widens and its first cell stays at the start.
    contentRect.AnchorMin({0.0f, 0.0f});
    contentRect.AnchorMax({0.0f, 1.0f});
    contentRect.Pivot({0.0f, 0.5f});
    content.AddBehaviour<Platform::Ui::HorizontalLayoutGroup>();
    auto& scroll = scrollObject.AddBehaviour<Platform::Ui::ScrollRect>();
    scroll.Content(&contentRect);
    scroll.Vertical(false);
    scroll.Horizontal(true);
    auto& list = scrollObject.AddBehaviour<DailyRewardPooledScrollRectBehaviour>();
    list.ScrollRect(scroll);
    // The same cell width goes into the panel's scroll calculation. If the two differed, the strip
    // would stop at the wrong day.
    list.ElementSize(DailyRewardPanel::RewardElementSize);
    // The panel takes both references from the view: the list when it binds and scrolls, the
    // container when Activate hands it to the presenter.
    view.ScrollRect = RefTo(list);
    view.DailyRewardsContainer = RefTo(contentRect);
}

} // namespace

// The names used here are a contract with DailyRewardPanel. A missing button throws at binding,
// while a missing label, icon or container is merely never drawn.
DailyRewardPanelView& BuildDailyRewardPanelView(SceneObject& object, Platform::Tween::TweenManager& tweens,
                                                Platform::Tasks::MainThreadScheduler& scheduler,
                                                const Ecs::IClock& clock) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<DailyRewardPanelView>(tweens, scheduler);
    Button(view, object, "ClaimButton");
    Button(view, object, "TakeVipButton");
    Button(view, object, "CloseButton");
    SceneObject& timerContainer = ChildRect(object, "TimerContainer").Owner();
    // The panel only switches this container's visibility, showing it while the reward is claimed,
    // so it needs no label or image of its own.
    auto& container = timerContainer.AddBehaviour<Dudero::VisibleWidget>();
    view.Elements.push_back(RefTo<Dudero::AUiElementBehaviour>(container));
    auto& timer = Widget<Dudero::TimerWidget>(view, object, "Timer");
    timer.SetTimer(timer.Owner().AddBehaviour<Platform::Ui::Label>());
    timer.SetClock(clock);
    auto& icon = Widget<Ecs::Duderos::IconWidget>(view, object, "PackIcon");
    icon.SetIcon(icon.Owner().AddBehaviour<Platform::Ui::Image>());
    SceneObject& vip = ChildRect(object, "VipCoinsRewardContainer").Owner();
    // Shown only to a player with VIP, in turn with TakeVipButton.
    auto& vipContainer = vip.AddBehaviour<Dudero::VisibleWidget>();
    view.Elements.push_back(RefTo<Dudero::AUiElementBehaviour>(vipContainer));
    Text(view, object, "VipBonusLabel");
    // Unlike VipBonusLabel, this label gets a colour from the presenter as well as a text, hence
    // the colorizable widget.
    auto& coins = Widget<Ecs::Duderos::ColorizableTextWidget>(view, object, "CoinsLabel");
    coins.SetLabel(coins.Owner().AddBehaviour<Platform::Ui::Label>());
    PackStrip(view, object);
    Strip(view, object);
    return view;
}

// Builds a single day cell. Its parts are wired straight into the widget and appear in no Elements
// list, so the panel does not look them up by name; the rows reach the cells through the recycled
// list.
void BuildDailyRewardWidget(SceneObject& object, Platform::Engine::FrameLoop& loop,
                            const Ui::Styles::StyleConfig& style) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& widget = object.AddBehaviour<DailyRewardWidget>(DailyRewardWidgetNeeds{loop, style});
    widget._border = Child(object, "Border").GetRef();
    widget._glowBorder = RefTo(Part<Platform::Ui::Image>(object, "GlowBorder"));
    widget._currentDayStyle = RefTo(Part<Platform::Ui::Image>(object, "CurrentDayStyle"));
    widget._itemIcon = RefTo(Part<Platform::Ui::Image>(object, "ItemIcon"));
    widget._count = RefTo(Part<Platform::Ui::Label>(object, "Count"));
    widget._checker = RefTo(Part<Platform::Ui::Image>(object, "Checker"));
    widget._glowItem = Child(object, "GlowItem").GetRef();
    widget._currentDayLabel = RefTo(Part<Platform::Ui::Label>(object, "CurrentDayLabel"));
    auto& itemLabel = Part<Platform::Ui::Label>(object, "ItemLabel");
    widget._itemLabel = RefTo(itemLabel);
    // The localization behaviour is placed on the label's own object, so the widget holds two
    // references to one object: one for the label and one for its localization.
    widget._itemLocalization = RefTo(itemLabel.Owner().AddBehaviour<Zelk::Localization::LocalizationBehaviour>());
    // The step is per frame, not per second: a full turn takes 360 frames, which is six seconds at
    // 60 frames a second and twelve at 30.
    widget._rotateSpeed = GlowDegreesPerFrame;
}

// The template shares ownership of one clock, which therefore lives as long as the registered
// function and serves each panel built from it. The tween manager and the scheduler are captured
// by reference and must outlive the registration.
void RegisterDailyRewardPanel(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                              Platform::Tasks::MainThreadScheduler& scheduler, Platform::Engine::FrameLoop& loop) {
    auto clock = std::make_shared<Ecs::Clock>(Ecs::ClockNeeds{loop.Time()});
    assets.RegisterTemplate(std::string(DailyRewardPanelAddress), [&tweens, &scheduler, clock](SceneObject& object) {
        BuildDailyRewardPanelView(object, tweens, scheduler, *clock);
    });
}

} // namespace DailyRewards
