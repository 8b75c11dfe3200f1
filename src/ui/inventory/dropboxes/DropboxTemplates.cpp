/*
 * Builds the drop box panel and its reward elements as scene objects in code, giving each named
 * child its behaviours and wiring them together. For the panel, the view is added first and the
 * helpers then append each widget to its Elements. For a reward element, the pieces are gathered
 * into one parts struct that the widget receives at the end. RegisterDropboxPanel makes the
 * panel's builder available to the asset system under the panel's address.
 */
#include "ui/inventory/dropboxes/DropboxTemplates.h"

#include "platform/engine/AssetSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateParts.h"
#include "ui/elements/widgets/ButtonWidgets.h"
#include "ui/elements/widgets/IconWidgets.h"
#include "ui/elements/widgets/LocalizedWidgets.h"
#include "ui/elements/widgets/RecipeLevelStarBehaviour.h"
#include "ui/elements/widgets/TextWidgets.h"
#include "ui/elements/widgets/VisibilityWidgets.h"
#include "ui/framework/tweeneditor/TweenAnimation.h"
#include "ui/framework/tweeneditor/TweenAnimationAssets.h"
#include "ui/framework/tweeneditor/TweenAnimationBehaviour.h"
#include "ui/inventory/dropboxes/DropboxHintTemplates.h"
#include "ui/inventory/dropboxes/DropboxHints.h"
#include "ui/inventory/dropboxes/DropboxPanel.h"
#include "ui/inventory/dropboxes/DropboxRewardElements.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Ui::Dropboxes {

namespace {

using Platform::Engine::SceneObject;
using Platform::Ui::Image;
using Platform::Ui::Label;
using Platform::Ui::TemplateParts::Child;
using Platform::Ui::TemplateParts::ChildRect;
using Platform::Ui::TemplateParts::Part;
using Platform::Ui::TemplateParts::RefTo;
using Zelk::TweenEditor::TweenAnimationBehaviour;

// The view lists a widget just when it is added here, so a new panel widget needs this call as
// well as its behaviour.
void AddElement(Tarvesk::Windows::PanelView& view, Dudero::AUiElementBehaviour& widget) {
    view.Elements.push_back(RefTo(widget));
}

// Pictures and texts only show: the buttons and the reward elements take the touches.
template <typename TGraphic>
TGraphic& ShowOnly(TGraphic& graphic) {
    graphic.RaycastTarget(false);
    return graphic;
}

// TText is the widget that drives the label and must offer SetLabel; the label sits on the same
// child and is made before the widget receives it.
template <typename TText>
void Text(Tarvesk::Windows::PanelView& view, SceneObject& object, std::string_view name) {
    SceneObject& child = Child(object, name);
    auto& widget = child.AddBehaviour<TText>();
    widget.SetLabel(ShowOnly(child.AddBehaviour<Label>()));
    AddElement(view, widget);
}

template <typename TButton>
void Button(Tarvesk::Windows::PanelView& view, SceneObject& object, std::string_view name) {
    SceneObject& child = Child(object, name);
    auto& widget = child.AddBehaviour<TButton>();
    widget.SetButton(child.AddBehaviour<Platform::Ui::Button>());
    // Does not go through ShowOnly, unlike the chest picture, because a button has to take
    // touches.
    child.AddBehaviour<Image>();
    AddElement(view, widget);
}

// Group and container are both asked of the panel object, by separate names. The group gets the
// visibility widget, listed in the view's Elements; the container gets the layout that places the
// reward elements, with gaps of 12, so five elements have four gaps, 48 in all.
void Row(Tarvesk::Windows::PanelView& view, SceneObject& object, std::string_view group, std::string_view container) {
    AddElement(view, Child(object, group).AddBehaviour<Dudero::VisibleWidget>());
    Platform::Ui::RectTransform& row = ChildRect(object, container);
    row.Owner().AddBehaviour<Platform::Ui::HorizontalLayoutGroup>().Spacing(12.0f);
}

// The behaviour sits on a child of its own, which keeps an element's animations apart, yet both
// links lead back to the element object, so the animation acts on the whole element and not on
// that child. The shared pointer keeps the asset alive as long as the behaviour holds it.
TweenAnimationBehaviour& Animation(SceneObject& object, std::string_view name, Platform::Tween::TweenManager& tweens,
                                   std::shared_ptr<const Zelk::TweenEditor::TweenAnimation> animation) {
    auto& behaviour = Child(object, name).AddBehaviour<TweenAnimationBehaviour>(tweens);
    behaviour._animation = std::move(animation);
    behaviour._links = {{"Group", object.GetRef()}, {"Root", object.GetRef()}};
    return behaviour;
}

} // namespace

void BuildDropboxPanel(SceneObject& object, Platform::Tween::TweenManager& tweens,
                       Platform::Tasks::MainThreadScheduler& scheduler) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    // Must exist before the widgets below, since each of them is appended to this view's Elements.
    auto& view = object.AddBehaviour<DropboxPanelView>(tweens, scheduler);
    SceneObject& chest = Child(object, "ChestImage");
    auto& icon = chest.AddBehaviour<Ecs::Duderos::IconWidget>();
    icon.SetIcon(ShowOnly(chest.AddBehaviour<Image>()));
    AddElement(view, icon);
    Text<Ecs::Duderos::LocalizedWithColorWidget>(view, object, "ChestName");
    Text<Dudero::TextWidget>(view, object, "Description");
    Button<Dudero::InteractableButtonWidget>(view, object, "OpenButton");
    // The label is its own child of the panel, with its own entry in Elements, so its text is
    // driven apart from the button.
    Text<Dudero::TextWidget>(view, object, "OpenButtonLabel");
    Button<Dudero::ButtonWidget>(view, object, "TakeButton");
    Button<Dudero::InteractableButtonWidget>(view, object, "BuyButton");
    // The hint comes from its own builder, which is not given the view, so its widget is added to
    // Elements here by hand.
    DropboxHintWidget& hintWidget = BuildDropboxHintWidget(object);
    hintWidget.Owner().AddBehaviour<Image>();
    AddElement(view, hintWidget);
    Row(view, object, "GuaranteedReward", "GuaranteedRewardContainer");
    Row(view, object, "PossibleReward", "PossibleRewardContainer");
    Row(view, object, "CurrentReward", "CurrentRewardContainer");
}

// Needs the five DropboxReward animations by the names below. The parts are pointers to behaviours
// on this object and its children, so they are good for as long as the element itself is.
void BuildDropboxRewardWidget(SceneObject& object, Platform::Tween::TweenManager& tweens,
                              const Zelk::TweenEditor::TweenAnimationAssets& animations) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& group = object.AddBehaviour<Platform::Ui::CanvasGroup>();
    DropboxRewardWidgetParts parts;
    parts.Group = &group;
    parts.Grade = &ShowOnly(Part<Image>(object, "Grade"));
    // The icon catches the tap that asks for the item's hint.
    parts.Icon = &Part<Image>(object, "Icon");
    parts.Quantity = &ShowOnly(Part<Label>(object, "Quantity"));
    // Starts inactive, so an element shows no quantity until something turns the label on.
    parts.Quantity->Owner().SetActive(false);
    SceneObject& stars = Child(object, "Stars");
    std::vector<Platform::Engine::Ref<Image>> starImages;
    // Slots are named from Slot0 up to DropboxRewardStars - 1, and starImages keeps that order, so
    // position i in the star row is the image under slot i.
    for (int i = 0; i < DropboxRewardStars; ++i) {
        SceneObject& slot = Child(stars, "Slot" + std::to_string(i));
        starImages.push_back(RefTo(ShowOnly(Part<Image>(slot, "Star"))));
    }
    auto& row = stars.AddBehaviour<Ui::Blueprints::RecipeLevelStarBehaviour>();
    row.SetStars(std::move(starImages));
    parts.Stars = &row;
    // The content's assets, over the element's group ("Group") and its own transform ("Root").
    parts.ShowAnimation = &Animation(object, "ShowAnimation", tweens, animations.Get("DropboxReward.Show"));
    parts.HideAnimation = &Animation(object, "HideAnimation", tweens, animations.Get("DropboxReward.Hide"));
    parts.PickAnimation = &Animation(object, "PickAnimation", tweens, animations.Get("DropboxReward.Pick"));
    parts.SelectAnimation = &Animation(object, "SelectAnimation", tweens, animations.Get("DropboxReward.Select"));
    parts.RewardedAnimation = &Animation(object, "RewardedAnimation", tweens, animations.Get("DropboxReward.Rewarded"));
    // Comes last because the parts are handed over in one call, after each has been made.
    object.AddBehaviour<DropboxRewardWidget>().SetParts(parts);
}

// The stored builder captures tweens and scheduler by reference and uses them when a panel is
// built, so both must outlive the registration.
void RegisterDropboxPanel(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                          Platform::Tasks::MainThreadScheduler& scheduler) {
    assets.RegisterTemplate(std::string(DropboxPanelAddress), [&tweens, &scheduler](SceneObject& object) {
        BuildDropboxPanel(object, tweens, scheduler);
    });
}

} // namespace Ui::Dropboxes
