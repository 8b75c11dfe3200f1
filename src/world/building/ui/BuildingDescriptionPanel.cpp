/*
 * Binds the presenter's properties to the named elements of the information panel, and sends its
 * clicks and events to the model. BindViews makes each property write to an element found by name;
 * that element's widget then updates its labels and objects. BindModels goes the other way, from
 * presenter events to model calls, and also shows or hides the view. Both record what they
 * subscribed, and Dispose undoes it. The template function at the end builds the objects, whose
 * names must match the suffixes used in BindViews.
 */
#include "world/building/ui/BuildingDescriptionPanel.h"

#include "core/debug/DebugSettings.h"
#include "core/text/RichTextExtensions.h"
#include "core/ui/UiReactiveExtension.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/tween/SceneTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateParts.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/widgets/ButtonWidgets.h"
#include "ui/elements/widgets/LocalizedWidgets.h"
#include "ui/elements/widgets/TextWidgets.h"
#include "ui/elements/widgets/VisibilityWidgets.h"
#include "ui/hud/keys/TouchEvent.h"
#include "world/building/ui/BuildingDescriptionModel.h"
#include "world/building/ui/BuildingModePresenters.h"

#include <memory>
#include <string>
#include <utility>

namespace Ecs::Building::Ui {

using Ecs::Duderos::DuderoContextExtensions;
namespace RichText = Zelk::Extensions::RichTextExtensions;

namespace {

// An empty reference is skipped, so a widget whose label was not wired simply shows less.
void Write(const Platform::Engine::Ref<Platform::Ui::Label>& label, const std::string& text) {
    if (Platform::Ui::Label* live = label.Get()) live->Text(text);
}

void Activate(const Platform::Engine::Ref<Platform::Engine::SceneObject>& object, bool active) {
    if (Platform::Engine::SceneObject* live = object.Get()) live->SetActive(active);
}

// True when object is target or one of its parents: moving it under target would make a loop.
bool IsSelfOrAncestor(const Platform::Engine::SceneObject& object, const Platform::Engine::SceneObject& target) {
    // The walk starts at target itself and climbs to the root, so an object counts as its own
    // ancestor here.
    for (const Platform::Engine::SceneObject* at = &target; at != nullptr; at = at->Parent())
        if (at == &object) return true;
    return false;
}

} // namespace

// --- Label widgets ---

DuderoEntity* BuildingDurabilityLabelBehaviour::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    // The base class has to make the element first, as the listeners are attached to it.
    DuderoEntity* element = AWidget::BuildHierarchy(context, parent);
    element->AddOnLocalizationValueChangedListener(this);
    element->AddOnIntRangeChangedListener(this);
    return element;
}

void BuildingDurabilityLabelBehaviour::OnLocalizationValueChanged(DuderoEntity& element) {
    Write(Label, element.localizationValue().Value);
}

void BuildingDurabilityLabelBehaviour::OnIntRangeChanged(DuderoEntity& element) {
    const auto& range = element.intRange();
    // The model sends -1 when there is nothing to compare: {-1, 100} hides the container and shows
    // 100, {100, 250} shows both. Zero is a real minimum and stays visible.
    Activate(MinimumContainer, range.Minimum >= 0);
    if (Platform::Ui::Label* minimum = Minimum.Get()) RichText::SetInt(*minimum, range.Minimum);
    if (Platform::Ui::Label* maximum = Maximum.Get()) RichText::SetInt(*maximum, range.Maximum);
}

DuderoEntity* BuildingPriceLabelBehaviour::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = AWidget::BuildHierarchy(context, parent);
    element->AddOnBooleanChangedListener(this);
    element->AddOnIndexChangedListener(this);
    element->isVisible(false);
    // The object and the mark are switched off directly as well, so the hidden start does not
    // depend on a change notice reaching this widget.
    Owner().SetActive(false);
    Activate(_or, false);
    return element;
}

void BuildingPriceLabelBehaviour::OnVisibleChanged(DuderoEntity& element) {
    AWidget::OnVisibleChanged(element);
    // The mark depends on visibility as well as on the flag, so a change of either has to work it
    // out again.
    ShowOr(element);
}

void BuildingPriceLabelBehaviour::OnBooleanChanged(DuderoEntity& element) { ShowOr(element); }

void BuildingPriceLabelBehaviour::OnIndexChanged(DuderoEntity& element) {
    if (Platform::Ui::Label* price = _price.Get()) RichText::SetInt(*price, element.index().Value);
}

void BuildingPriceLabelBehaviour::ShowOr(const DuderoEntity& element) {
    // A price may become visible before a flag was ever written; hasBoolean keeps the missing
    // value from being read.
    Activate(_or, element.isVisible() && element.hasBoolean() && element.boolean().Value);
}

DuderoEntity* BuildingIngredientListBehaviour::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = AWidget::BuildHierarchy(context, parent);
    element->AddOnGenericObjectChangedListener(this);
    element->AddOnElementsChangedListener(this);
    return element;
}

void BuildingIngredientListBehaviour::OnGenericObjectChanged(DuderoEntity& element) {
    // The type asked for must be the one BindViews wraps, a vector of RangeIngredient; a null
    // result is treated as an empty list.
    const auto list = element.genericObject().Value.As<std::vector<::Blueprints::RangeIngredient>>();
    // All rows go off first, so a shorter list leaves no row of the previous one showing.
    for (const auto& row : IngredientRows) Activate(row, false);
    const std::size_t count = list ? list->size() : 0;
    Activate(Caption, count > 0);
    for (std::size_t i = 0; i < count; ++i) {
        // With three cells to a row, four ingredients turn on row 0 for indexes 0 to 2 and row 1
        // for index 3. An index past the last row ends the loop.
        const std::size_t row = i / RowLength;
        if (row >= IngredientRows.size()) break;
        Activate(IngredientRows[row], true);
    }
}

void BuildingIngredientListBehaviour::OnElementsChangedChanged(DuderoEntity& element) {
    // The references are kept in the widget, and each cell is then moved under the row its index
    // falls in. An empty reference is skipped but still counts as a place.
    _ingredients = element.elements().List;
    for (std::size_t i = 0; i < _ingredients.size(); ++i) {
        const std::size_t row = i / RowLength;
        if (row >= IngredientRows.size()) break;
        Platform::Engine::SceneObject* cell = _ingredients[i].Get();
        Platform::Engine::SceneObject* target = IngredientRows[row].Get();
        // A cell without an object of its own (it shares the list's) stays where it is.
        if (cell == nullptr || target == nullptr || IsSelfOrAncestor(*cell, *target)) continue;
        cell->SetParent(target);
    }
}

// --- BuildingDescriptionPanelView ---

void BuildingDescriptionPanelView::ShowAnimation() {
    // The object is activated first, then fades and grows in together. Without a canvas group only
    // the scale is animated.
    SetActive(true);
    Platform::Engine::SceneObject& transform = Owner();
    Platform::Ui::CanvasGroup* group = Group.Get();
    // Tweens still running from an earlier show are stopped, or two of them would write the same
    // alpha or scale.
    if (group != nullptr) _animationTweens.KillTarget(group);
    _animationTweens.KillTarget(&transform);
    if (group != nullptr) {
        // The fade starts from zero on each call, even if the last one was cut short. Its target
        // is the group, which is what KillTarget above looks for next time.
        group->Alpha(0.0f);
        _animationTweens
            .To<float>([group] { return group->Alpha(); }, [group](const float& alpha) { group->Alpha(alpha); }, 1.0f,
                       AnimationSeconds)
            .SetEase(Platform::Tween::EEase::OutCirc)
            .SetTarget(group)
            .SetLink(Group);
    }
    // The scale is set back to its start before the tween brings it to 1.
    transform.LocalScale({StartScale, StartScale, StartScale});
    Platform::Tween::LocalScale(_animationTweens, transform, {1.0f, 1.0f, 1.0f}, AnimationSeconds)
        .SetEase(Platform::Tween::EEase::OutCirc);
}

// --- BuildingDescriptionPanel ---

BuildingDescriptionPanel::~BuildingDescriptionPanel() { Dispose(); }

template <typename TValue, typename F>
void BuildingDescriptionPanel::Subscribe(Dudero::MutableProperty<TValue>& property, F write) {
    // The listener is kept in the undo function because the same delegate is needed to
    // unsubscribe. The property is captured by reference, so the presenter must still be alive
    // when Dispose runs.
    auto listener = Dudero::Delegate<void(const TValue&)>::Of(property, std::move(write));
    property.Subscribe(listener, false);
    _unsubscribes.push_back([&property, listener] { property.Unsubscribe(listener); });
}

DuderoEntity* BuildingDescriptionPanel::Element(std::string_view suffix) const {
    // The panel's name is empty until BindViews has run, and no lookup is possible before that.
    // For a panel named "Root.BuildingWindow.Information" the suffix ".Ingredients" gives the very
    // name the model uses for its ingredient cells.
    if (_panel.empty()) return nullptr;
    return DuderoContextExtensions::Find(_dudero, _panel + std::string(suffix));
}

void BuildingDescriptionPanel::BindViews(DuderoContext&) {
    DuderoEntity* panel = UiElement();
    // Without an element no property is bound at all, and _panel stays empty.
    if (panel == nullptr) return;
    _panel = panel->name().Value;
    panel->ReplaceBuildingId(BuildingId());
    // The click only fires the presenter's event; BindModels connects that to the model.
    if (DuderoEntity* recipes = Element(".Recipes"))
        DuderoContextExtensions::SubscribeOnClick(*recipes,
                                                  [this](DuderoEntity&) { _presenter.RecipesClicked.Fire(); });

    // Makes a listener that looks its element up on each change instead of holding a pointer, and
    // does nothing if it is missing. The suffix is kept as a view, so it must be a literal or
    // something else that outlives the subscription.
    const auto text = [this](std::string_view suffix, auto write) {
        return [this, suffix, write](const auto& value) {
            if (DuderoEntity* element = Element(suffix)) write(*element, value);
        };
    };
    Subscribe(_presenter.Caption,
              text(".Header", [](DuderoEntity& e, const std::string& v) { e.ReplaceLocalizationKey(v); }));
    Subscribe(_presenter.LockedLabel,
              text(".Locked", [](DuderoEntity& e, const std::string& v) { e.ReplaceString(v); }));
    // Range, caption and visibility come from three properties but land on the same element, each
    // in a component of its own.
    Subscribe(_presenter.Durability,
              text(".Durability", [](DuderoEntity& e, const BuildingIntRange& v) { e.ReplaceIntRange(v.Min, v.Max); }));
    Subscribe(_presenter.DurabilityLabel,
              text(".Durability", [](DuderoEntity& e, const std::string& v) { e.ReplaceLocalizationKey(v); }));
    Subscribe(_presenter.IsDurabilityVisible,
              text(".Durability", [](DuderoEntity& e, const bool& v) { e.isVisible(v); }));
    Subscribe(_presenter.IsMaximumLevel, text(".MaximumLevel", [](DuderoEntity& e, const bool& v) { e.isVisible(v); }));
    Subscribe(_presenter.Ingredients,
              text(".Ingredients", [](DuderoEntity& e, const std::vector<::Blueprints::RangeIngredient>& v) {
                  // The element gets a shared copy of the list, independent of the property's
                  // value. The type wrapped here has to match the one the ingredient list unpacks.
                  e.ReplaceGenericObject(
                      Ecs::Duderos::AnyObject::Of(std::make_shared<std::vector<::Blueprints::RangeIngredient>>(v)));
              }));
    // A piece held in the inventory is placed from it, so its costs are not shown.
    Subscribe(_presenter.HasBuildingInInventory,
              text(".NeedContainer", [](DuderoEntity& e, const bool& v) { e.isVisible(!v); }));
    // On this element visibility tells whether the button is offered, and the boolean below
    // whether the recipes are open.
    Subscribe(_presenter.HasRecipes, text(".Recipes", [](DuderoEntity& e, const bool& v) { e.isVisible(v); }));
    Subscribe(_presenter.RecipesVisible, text(".Recipes", [](DuderoEntity& e, const bool& v) { e.ReplaceBoolean(v); }));
    Subscribe(_presenter.Description, text(".Description", [](DuderoEntity& e, const std::string& v) {
                  e.ReplaceLocalizationKey(v);
                  e.isVisible(true);
              }));
    // The lock and the price each affect more than one element or component, so they have handlers
    // that read the value back from the presenter.
    Subscribe(_presenter.IsLocked, [this](const bool&) { OnDescription(); });
    Subscribe(_presenter.Price, [this](const BuildingPrice&) { OnPrice(); });
    Subscribe(_presenter.IngredientElements,
              text(".Ingredients",
                   [](DuderoEntity& e, const std::vector<Platform::Engine::Ref<Platform::Engine::SceneObject>>& v) {
                       e.ReplaceElements(v);
                   }));
}

void BuildingDescriptionPanel::OnPrice() {
    DuderoEntity* price = Element(".Price");
    if (price == nullptr) return;
    const BuildingPrice& value = _presenter.Price.Value();
    // Amount and flag are written before visibility, so the price does not appear with the values
    // of the piece before. Both -1 and 0 keep it hidden.
    price->ReplaceIndex(value.Amount);
    price->ReplaceBoolean(value.HasIngredients);
    price->isVisible(value.Amount > 0);
}

void BuildingDescriptionPanel::OnDescription() {
    // Description and lock reason exclude each other: a locked piece shows only the reason.
    const bool locked = _presenter.IsLocked.Value();
    if (DuderoEntity* description = Element(".Description")) description->isVisible(!locked);
    if (DuderoEntity* label = Element(".Locked")) label->isVisible(locked);
}

void BuildingDescriptionPanel::BindModels() {
    // Each token is stored with its event, because both are needed to unsubscribe in Dispose.
    const auto bind = [this](Platform::Event<>& event, auto handler) {
        _events.emplace_back(&event, event.Subscribe(std::move(handler)));
    };
    bind(_presenter.RecipesClicked, [this] { _model.OnRecipesClicked(); });
    bind(_presenter.Animate, [this] {
        // The view is fetched when the event fires, and nothing plays if there is none.
        if (auto* view = GetView<BuildingDescriptionPanelView>()) view->ShowAnimation();
    });
    // Describes the cursor piece again with current counts; for an unchanged id this does not
    // replay the animation.
    bind(_presenter.Refresh, [this] { _model.Set(); });
    Subscribe(_presenter.IsVisible, [this](const bool& shown) { ShowView(shown); });
}

void BuildingDescriptionPanel::Activate() {
    if (auto* view = GetView<BuildingDescriptionPanelView>()) {
        if (Platform::Ui::Button* cheats = view->CheatsButton.Get()) {
            // The button is shown only with debugging enabled, and its click handler is attached
            // only then. The setting is read here, so a later change does not affect the button
            // until the panel activates again.
            cheats->Owner().SetActive(_debug.IsEnabled());
            if (_debug.IsEnabled())
                Zelk::Extensions::UiReactiveExtension::OnClickSubscribeDisposable(*cheats, [this] {
                    _model.OnCheats();
                }).AddTo(_disposable);
        }
    }
    ShowView(false);
    // Makes the ingredient cells and publishes them through the presenter, from where the list
    // widget sorts them into its rows.
    _model.InitializeIngredients();
}

void BuildingDescriptionPanel::OnShow() {
    // The window shows every panel it opens with; the description stays hidden until a piece is described.
    if (!_model.IsSet()) ShowView(false);
}

void BuildingDescriptionPanel::ShowView(bool shown) {
    if (auto* view = GetView<BuildingDescriptionPanelView>()) view->SetActive(shown);
}

void BuildingDescriptionPanel::Dispose() {
    // False when the event let the token go already: nothing left to undo.
    for (auto& [event, token] : _events) (void)event->Unsubscribe(token);
    _events.clear();
    for (auto& unsubscribe : _unsubscribes) unsubscribe();
    _unsubscribes.clear();
    _disposable.Dispose();
}

// --- Templates ---

namespace {

// Adds the widget to the named child and registers it in the view's Elements. The reference
// returned lets the caller wire labels and buttons. The name is what BindViews appends to the
// panel's name after a dot, so the two have to change together.
template <typename TWidget>
TWidget& Widget(Platform::Engine::SceneObject& object, Tarvesk::Windows::PanelView& view, std::string_view name) {
    Platform::Engine::SceneObject& child = Platform::Ui::TemplateParts::Child(object, name);
    auto& widget = child.AddBehaviour<TWidget>();
    view.Elements.push_back(child.GetBehaviourRefTo<Dudero::AUiElementBehaviour>(widget));
    return widget;
}

// Puts a label on the named child and returns a reference for a widget to keep; the child is not
// registered as an element.
Platform::Engine::Ref<Platform::Ui::Label> LabelOn(Platform::Engine::SceneObject& object, std::string_view name) {
    Platform::Engine::SceneObject& child = Platform::Ui::TemplateParts::Child(object, name);
    return child.GetBehaviourRefTo(child.AddBehaviour<Platform::Ui::Label>());
}

} // namespace

void BuildBuildingDescriptionPanel(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                                   Platform::Tasks::MainThreadScheduler& scheduler) {
    using Platform::Ui::TemplateParts::Child;
    object.AddBehaviour<Platform::Ui::RectTransform>().SizeDelta({520.0f, 640.0f});
    auto& view = object.AddBehaviour<BuildingDescriptionPanelView>(tweens, scheduler);
    // The canvas group is what ShowAnimation fades.
    view.Group = object.GetBehaviourRefTo(object.AddBehaviour<Platform::Ui::CanvasGroup>());

    auto& header = Widget<Ecs::Duderos::LocalizedWidget>(object, view, "Header");
    header.SetLabel(header.Owner().AddBehaviour<Platform::Ui::Label>());
    auto& description = Widget<Ecs::Duderos::LocalizedWidget>(object, view, "Description");
    description.SetLabel(description.Owner().AddBehaviour<Platform::Ui::Label>());
    auto& locked = Widget<Dudero::StringLabelWidget>(object, view, "Locked");
    locked.SetLabel(locked.Owner().AddBehaviour<Platform::Ui::Label>());

    auto& durability = Widget<BuildingDurabilityLabelBehaviour>(object, view, "Durability");
    durability.Label = LabelOn(durability.Owner(), "Caption");
    Platform::Engine::SceneObject& minimum = Child(durability.Owner(), "MinimumContainer");
    durability.MinimumContainer = minimum.GetRef();
    // The minimum label sits inside its container, so hiding the container also hides the text
    // written to it.
    durability.Minimum = LabelOn(minimum, "Minimum");
    durability.Maximum = LabelOn(durability.Owner(), "Maximum");

    Widget<Dudero::VisibleWidget>(object, view, "MaximumLevel");
    Widget<Dudero::VisibleWidget>(object, view, "NeedContainer");
    auto& recipes = Widget<Dudero::ButtonWidget>(object, view, "Recipes");
    recipes.SetButton(recipes.Owner().AddBehaviour<Platform::Ui::Button>());

    auto& ingredients = Widget<BuildingIngredientListBehaviour>(object, view, "Ingredients");
    Platform::Engine::SceneObject& caption = Child(ingredients.Owner(), "Caption");
    caption.AddBehaviour<Platform::Ui::Label>();
    ingredients.Caption = caption.GetRef();
    // Six cells at most: two rows of three.
    for (int row = 0; row < 2; ++row) {
        Platform::Engine::SceneObject& line = Child(ingredients.Owner(), "Row" + std::to_string(row));
        line.SetActive(false);
        ingredients.IngredientRows.push_back(line.GetRef());
    }

    auto& price = Widget<BuildingPriceLabelBehaviour>(object, view, "Price");
    Platform::Engine::SceneObject& mark = Child(price.Owner(), "Or");
    mark.AddBehaviour<Platform::Ui::Label>();
    // The mark is a child of the price, yet it is switched separately because a price without
    // ingredients is shown without it.
    price._or = mark.GetRef();
    price._price = LabelOn(price.Owner(), "Amount");

    // This button is no element of the view: BindViews does not know it, and Activate reaches it
    // through the view's reference.
    Platform::Engine::SceneObject& cheats = Child(object, "CheatsButton");
    view.CheatsButton = cheats.GetBehaviourRefTo(cheats.AddBehaviour<Platform::Ui::Button>());
}

} // namespace Ecs::Building::Ui
