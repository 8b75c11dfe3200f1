/*
 * Builds arena layouts in code: given a scene object for the board, the reward row or the
 * countdown, it adds the behaviours and child objects and hands the results to the view or widget
 * on the root. RegisterArenaScreens gives the asset system one closure per panel address, and a
 * closure builds its layout when it is called with an object. The helpers in the unnamed namespace
 * pair a widget with the image or label it draws through. BuildArenaRewardWidget is not among
 * those closures and needs neither the tween manager nor the scheduler.
 */
#include "ui/events/ArenaScreenTemplates.h"

#include "platform/engine/AssetSystem.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/TemplateParts.h"
#include "ui/elements/widgets/ButtonWidgets.h"
#include "ui/elements/widgets/IconWidgets.h"
#include "ui/elements/widgets/InputWidgets.h"
#include "ui/elements/widgets/LocalizedWidgets.h"
#include "ui/elements/widgets/TextWidgets.h"
#include "ui/elements/widgets/VisibilityWidgets.h"
#include "ui/events/ArenaPanel.h"
#include "ui/events/ArenaRewardWidget.h"
#include "ui/events/ArenaTimer.h"
#include "ui/events/EventTemplateParts.h"
#include "ui/hud/arena/ArenaHudPanel.h"

#include <string>

namespace Ui::Arena {

namespace {

using Platform::Engine::SceneObject;
using Platform::Ui::TemplateParts::ChildRect;
using Platform::Ui::TemplateParts::RefTo;

using Ui::Events::Button;
using Ui::Events::Widget;

// The image is added to the widget's own object, not to a child, and then handed over with
// SetIcon; without that call the widget would have no image from this code to draw into.
void Icon(Tarvesk::Windows::PanelView& view, SceneObject& parent, const std::string& object) {
    auto& widget = Widget<Ecs::Duderos::IconWidget>(view, parent, object);
    widget.SetIcon(widget.Owner().AddBehaviour<Platform::Ui::Image>());
}

// Localized and Text build the same thing, a label on the widget's own object; they differ only in
// the widget type that drives the label.
void Localized(Tarvesk::Windows::PanelView& view, SceneObject& parent, const std::string& object) {
    auto& widget = Widget<Ecs::Duderos::LocalizedWidget>(view, parent, object);
    widget.SetLabel(widget.Owner().AddBehaviour<Platform::Ui::Label>());
}

void Text(Tarvesk::Windows::PanelView& view, SceneObject& parent, const std::string& object) {
    auto& widget = Widget<Dudero::TextWidget>(view, parent, object);
    widget.SetLabel(widget.Owner().AddBehaviour<Platform::Ui::Label>());
}

void Plain(Tarvesk::Windows::PanelView& view, SceneObject& parent, const std::string& object) {
    Widget<Dudero::VisibleWidget>(view, parent, object);
}

// For parts that the caller holds itself: nothing is entered in a panel view here. The label
// belongs to the child object, so the reference is good only while that child lives.
Platform::Ui::Label& LabelOn(SceneObject& parent, const std::string& name) {
    return ChildRect(parent, name).Owner().AddBehaviour<Platform::Ui::Label>();
}

Platform::Ui::Image& ImageOn(SceneObject& parent, const std::string& name) {
    return ChildRect(parent, name).Owner().AddBehaviour<Platform::Ui::Image>();
}

} // namespace

void BuildArenaPanelView(SceneObject& object, Platform::Tween::TweenManager& tweens,
                         Platform::Tasks::MainThreadScheduler& scheduler) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    // Made before the elements, since each helper below takes the view as its first argument.
    auto& view = object.AddBehaviour<ArenaPanelView>(tweens, scheduler);
    Icon(view, object, "CharacterIcon");
    Localized(view, object, "CharacterMessage");
    Text(view, object, "ArenaTokens");
    Localized(view, object, "EnemyName");
    for (const char* label :
         {"TokensRewardCount", "WavesCount", "OpponentsCount", "Power", "Health", "Armor", "Weapon"})
        Text(view, object, label);
    Plain(view, object, "DangerCounter");
    Plain(view, object, "EnemiesPreview");
    // GetRewardButtonLabel is parented to the panel root like the others, so it is not a child of
    // GetRewardButton.
    for (const char* label : {"Level", "FinalLevel", "NeedPointsLabel", "GetRewardButtonLabel"})
        Localized(view, object, label);
    Button(view, object, "GetRewardButton");
    Button(view, object, "EnterButton");
    for (const char* part : {"BeforeBattle", "AfterBattle", "TopScrollGradient", "BottomScrollGradient"})
        Plain(view, object, part);
    Icon(view, object, "ScrollArrow");
    // The reward rows, in a vertical scroll view.
    SceneObject& scrollObject = ChildRect(object, "ItemsScroll").Owner();
    auto& scroll = scrollObject.AddBehaviour<Platform::Ui::ScrollRect>();
    // ItemsScroll carries the scroll rect and this child is what it moves, so a row has to go
    // under RewardsContainer, not under ItemsScroll, to scroll with the rest.
    Platform::Ui::RectTransform& content = ChildRect(scrollObject, "RewardsContainer");
    scroll.Content(&content);
    scroll.Horizontal(false);
    auto& scrollWidget = scrollObject.AddBehaviour<Dudero::ScrollWidget>();
    scrollWidget.SetScroll(scroll);
    // The scroll widget is added directly instead of through Widget, so its entry in the view's
    // elements is pushed by hand.
    view.Elements.push_back(RefTo<Dudero::AUiElementBehaviour>(scrollWidget));
    view.RewardsContainer = content.Owner().GetRef();
    view.EnemiesContainer = ChildRect(object, "EnemiesContainer").Owner().GetRef();
}

void BuildArenaRewardWidget(SceneObject& object) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& widget = object.AddBehaviour<ArenaRewardWidget>();
    widget.SetName("ArenaReward");
    object.AddBehaviour<Platform::Ui::Image>();
    widget.SetButton(object.AddBehaviour<Platform::Ui::Button>());
    // Border, Icon and Mark are handed over as images, Background and Lock as whole scene objects.
    // These are raw pointers to the row's children and what sits on them, so they must not be used
    // once those children are gone.
    ArenaRewardWidget::Parts parts;
    parts.BorderImage = &ImageOn(object, "Border");
    parts.Background = &ChildRect(object, "Background").Owner();
    parts.Icon = &ImageOn(object, "Icon");
    parts.Mark = &ImageOn(object, "Mark");
    parts.LockImage = &ChildRect(object, "Lock").Owner();
    parts.LevelLabel = &LabelOn(object, "Level");
    parts.NameLabel = &LabelOn(object, "Name");
    parts.QuantityLabel = &LabelOn(object, "Quantity");
    widget.SetParts(parts);
}

void BuildArenaTimerPanelView(SceneObject& object, Platform::Tween::TweenManager& tweens,
                              Platform::Tasks::MainThreadScheduler& scheduler) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<ArenaTimerPanelView>(tweens, scheduler);
    // The countdown has two labels; the third part is passed as null.
    view.SetParts(LabelOn(object, "CurrentSecond"), LabelOn(object, "NextSecond"), nullptr);
}

// The closures capture tweens and scheduler by reference and can run long after this function has
// returned, so both objects must outlive the registered templates.
void RegisterArenaScreens(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                          Platform::Tasks::MainThreadScheduler& scheduler) {
    assets.RegisterTemplate(std::string(ArenaPanelAddress), [&tweens, &scheduler](SceneObject& object) {
        BuildArenaPanelView(object, tweens, scheduler);
    });
    assets.RegisterTemplate(std::string(ArenaTimerPanelAddress), [&tweens, &scheduler](SceneObject& object) {
        BuildArenaTimerPanelView(object, tweens, scheduler);
    });
    assets.RegisterTemplate(std::string(ArenaHudPanelAddress), [&tweens, &scheduler](SceneObject& object) {
        BuildArenaHudPanelView(object, tweens, scheduler);
    });
}

} // namespace Ui::Arena
