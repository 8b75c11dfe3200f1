/*
 * Ties the state of UI elements to what the screen draws. Each widget builds its element,
 * registers itself as a listener on it, and repaints its graphics when a component changes, so
 * other code writes components and does not touch the graphics. A colour row adds one more step: a
 * change of its ColorList or Index is passed on to the child swatches as Color or Selected, and
 * each swatch then paints itself. The parts must be set before BuildHierarchy, which builds only
 * the child widgets it holds at that moment.
 */
#include "ui/playercreation/PlayerCreationWidgets.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/Exception.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/math/Color.h"
#include "platform/ui/Image.h"
#include "services/logging/D.h"
#include "ui/elements/listeners/ListenerSystems.h"
#include "ui/elements/widgets/TextWidgets.h"
#include "ui/elements/widgets/WidgetParts.h"
#include "ui/framework/styles/UiColoredBehaviour.h"
#include "ui/framework/styles/keys/ETextType.h"

#include <cstddef>
#include <cstdint>

namespace Ui::PlayerCreation {

namespace PlayerCreationWidgets {

using Dudero::WidgetParts::RefTo;

constexpr Platform::Color White{1.0f, 1.0f, 1.0f, 1.0f};

Styles::ETextType StyleFor(bool chosen) {
    return chosen ? Styles::ETextType::Orange : Styles::ETextType::GrayBorder949494;
}

// Does nothing when the reference no longer leads to a live graphic.
void ShowStyle(const Platform::Engine::Ref<Styles::UiColoredBehaviour>& colored, bool chosen) {
    Styles::UiColoredBehaviour* live = colored.Get();
    if (live == nullptr) return;
    // A graphic authored without a style keeps its colour; the role is still recorded.
    if (live->Style() == nullptr) {
        live->Type = StyleFor(chosen);
        return;
    }
    live->Set(StyleFor(chosen));
}

} // namespace PlayerCreationWidgets

using namespace PlayerCreationWidgets;

// Own elements ------------------------------------------------------------------------------------

DuderoEntity* AOwnElementBehaviour::CreateElement(DuderoContext& context, DuderoEntity* parent) {
    // The call names the base class on purpose. BuildHierarchy is virtual and the derived versions
    // call CreateElement, so an unqualified call would come back here without end.
    DuderoEntity* element = AUiElementBehaviour::BuildHierarchy(context, parent);
    _element.Follow(*element);
    return element;
}

void AOwnElementBehaviour::CheckParentDisposables(const std::string& widget, const std::string& name,
                                                  const DuderoEntity* parent) {
    if (parent != nullptr && !parent->hasCompositeDisposable()) {
        throw Platform::Exception("[" + widget + "] '" + name + "' shares its parent's subscriptions, but '" +
                                      parent->name().Value + "' has none",
                                  "Give the parent element a CompositeDisposable");
    }
}

void AOwnElementBehaviour::ShareParentDisposables(DuderoEntity& element, const DuderoEntity& parent) {
    element.AddCompositeDisposable(parent.compositeDisposable().Reference, false);
}

// The cast to const void yields the address of the complete object. A widget's listener interfaces
// are separate bases that can lie at different addresses, so this one address identifies the
// widget whichever interface was registered. If the element went first, there is nothing to
// remove.
void AOwnElementBehaviour::OnDestroy() {
    if (DuderoEntity* element = _element.Get())
        Ecs::Duderos::RemoveListenersOf(*element, dynamic_cast<const void*>(this));
    _element.Reset();
}

// Selectors ---------------------------------------------------------------------------------------

DuderoEntity* SelectorBehaviour::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    CheckParentDisposables("SelectorBehaviour", Name(), parent);
    DuderoEntity* element = CreateElement(context, parent);
    // Must come before the buttons below are built, since they register on the element's
    // subscriptions.
    ShareParentDisposables(*element, *parent);
    element->AddIndex(0);
    element->AddOnVisibleChangedListener(this);
    // Starts from the object's authored state, so a selector authored inactive begins as not
    // visible.
    element->isVisible(Owner().ActiveSelf());
    if (Dudero::TextWidget* label = _label.Get()) label->BuildHierarchy(context, element);
    if (Dudero::ButtonWidget* increment = _incrementButton.Get()) increment->BuildHierarchy(context, element);
    if (Dudero::ButtonWidget* decrement = _decrementButton.Get()) decrement->BuildHierarchy(context, element);
    return element;
}

// The base call appends this widget's own name last, which is why back() is the prefix for the
// parts. It is copied because the calls below grow the vector and could leave a reference
// dangling. Label, increment, decrement is also the order in which BuildHierarchy builds them.
void SelectorBehaviour::BuildNames(std::vector<std::string>& names, const std::string& parentName) const {
    AUiElementBehaviour::BuildNames(names, parentName);
    const std::string own = names.back();
    if (const Dudero::TextWidget* label = _label.Get()) label->BuildNames(names, own);
    if (const Dudero::ButtonWidget* increment = _incrementButton.Get()) increment->BuildNames(names, own);
    if (const Dudero::ButtonWidget* decrement = _decrementButton.Get()) decrement->BuildNames(names, own);
}

void SelectorBehaviour::OnVisibleChanged(DuderoEntity& element) { Owner().SetActive(element.isVisible()); }

void SelectorBehaviour::SetParts(Dudero::TextWidget& label, Dudero::ButtonWidget& increment,
                                 Dudero::ButtonWidget& decrement) {
    _label = RefTo(label);
    _incrementButton = RefTo(increment);
    _decrementButton = RefTo(decrement);
}

// Holds no buttons, so unlike the selector it neither needs nor shares the parent's subscriptions.
DuderoEntity* EmptySelectorBehaviour::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = CreateElement(context, parent);
    element->AddOnVisibleChangedListener(this);
    element->isVisible(Owner().ActiveSelf());
    return element;
}

void EmptySelectorBehaviour::OnVisibleChanged(DuderoEntity& element) { Owner().SetActive(element.isVisible()); }

// Gender button -----------------------------------------------------------------------------------

DuderoEntity* GenderButtonBehaviour::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = ButtonWidget::BuildHierarchy(context, parent);
    element->AddOnBooleanChangedListener(this);
    element->AddBoolean(true);
    return element;
}

// Highlight and colour are handled separately, so a button whose highlight is gone still changes
// its style.
void GenderButtonBehaviour::OnBooleanChanged(DuderoEntity& element) {
    const bool chosen = element.boolean().Value;
    if (Platform::Engine::SceneObject* highlight = _highlight.Get()) highlight->SetActive(chosen);
    ShowStyle(_coloredBehaviour, chosen);
}

void GenderButtonBehaviour::SetParts(Platform::Engine::SceneObject& highlight,
                                     Ui::Styles::UiColoredBehaviour& colored) {
    _highlight = highlight.GetRef();
    _coloredBehaviour = RefTo(colored);
}

// Colour swatch -----------------------------------------------------------------------------------

DuderoEntity* ColorButtonBehaviour::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = ButtonWidget::BuildHierarchy(context, parent);
    element->isSelectable(true);
    element->AddOnSelectedChangedListener(this);
    element->AddOnColorChangedListener(this);
    element->AddColor(White);
    return element;
}

// Selection shows in two places, the frame's style and the mark; both are written on each change
// so that they cannot disagree.
void ColorButtonBehaviour::OnSelectedChanged(DuderoEntity& element) {
    const bool selected = element.isSelected();
    ShowStyle(_selectedImage, selected);
    if (Platform::Ui::Image* mark = _markImage.Get()) mark->Enabled(selected);
}

void ColorButtonBehaviour::OnColorChanged(DuderoEntity& element) {
    if (Platform::Ui::Image* image = _colorImage.Get()) image->SetColor(element.color().Value);
}

void ColorButtonBehaviour::SetParts(Ui::Styles::UiColoredBehaviour& selected, Platform::Ui::Image& mark,
                                    Platform::Ui::Image& color) {
    _selectedImage = RefTo(selected);
    _markImage = RefTo(mark);
    _colorImage = RefTo(color);
}

// Colour row --------------------------------------------------------------------------------------

DuderoEntity* ColorButtonsBehaviour::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    // The row's element gets its subscriptions before any swatch is built under it. The context is
    // kept because the handlers later look up the swatches through it.
    CheckParentDisposables("ColorButtonsBehaviour", Name(), parent);
    _dudero = &context;
    DuderoEntity* element = CreateElement(context, parent);
    ShareParentDisposables(*element, *parent);
    element->AddOnColorListChangedListener(this);
    element->AddOnIndexChangedListener(this);
    element->AddIndex(0);
    std::vector<Platform::Color> colors;
    colors.reserve(_buttonBehaviours.size());
    element->AddColorList(colors);
    for (std::size_t i = 0; i < _buttonBehaviours.size(); ++i) {
        // Grown in place: the swatches are painted white by their own Color, not by a list change.
        element->colorList().List.push_back(White);
        ColorButtonBehaviour* button = _buttonBehaviours[i].Get();
        // An empty slot has already taken its place in the list, so later swatches keep their
        // positions. With three slots and the middle one empty, the list holds three whites and
        // the swatches carry Index 0 and 2.
        if (button == nullptr) continue;
        DuderoEntity* swatch = button->BuildHierarchy(context, element);
        swatch->AddIndex(static_cast<std::int32_t>(i));
    }
    return element;
}

// Matches by each child's Index and not by the order in which the lookup returns the children.
// With eight swatches and six colours, positions 0 to 5 are painted, 6 and 7 are left alone, and
// one warning is given after the loop.
void ColorButtonsBehaviour::OnColorListChanged(DuderoEntity& element) {
    // The context is null before BuildHierarchy and again after OnDestroy, so a change reported
    // then is ignored.
    if (_dudero == nullptr) return;
    const std::vector<Platform::Color>& colors = element.colorList().List;
    bool shortList = false;
    for (DuderoEntity* child : GetEntitiesWithParent(*_dudero, element.id().Value)) {
        if (!child->hasIndex()) continue;
        const std::int32_t index = child->index().Value;
        // A swatch the list does not reach keeps its colour rather than reading past the list.
        if (index < 0 || static_cast<std::size_t>(index) >= colors.size()) {
            shortList = true;
            continue;
        }
        child->ReplaceColor(colors[static_cast<std::size_t>(index)]);
    }
    if (shortList && !_toldShortList) {
        _toldShortList = true;
        D::Warning("[ColorButtonsBehaviour]", element.name().Value, "has more swatches than colours:", colors.size());
    }
}

// An Index that matches no swatch, such as -1, clears the mark from the whole row.
void ColorButtonsBehaviour::OnIndexChanged(DuderoEntity& element) {
    if (_dudero == nullptr) return;
    const std::int32_t chosen = element.index().Value;
    for (DuderoEntity* child : GetEntitiesWithParent(*_dudero, element.id().Value)) {
        if (!child->hasIndex()) continue;
        const bool selected = child->index().Value == chosen;
        // Only swatches whose state differs are written, so the others raise no change. Moving
        // from 2 to 5 writes two swatches: 2 is cleared and 5 is marked.
        if (child->isSelected() != selected) child->isSelected(selected);
    }
}

// The order of calls fixes each swatch's position, and a swatch added after BuildHierarchy gets no
// element from it.
void ColorButtonsBehaviour::AddButton(ColorButtonBehaviour& button) { _buttonBehaviours.push_back(RefTo(button)); }

void ColorButtonsBehaviour::OnDestroy() {
    // The base takes the row out of its element's listeners; clearing the context then makes both
    // handlers return at once.
    AOwnElementBehaviour::OnDestroy();
    _dudero = nullptr;
}

} // namespace Ui::PlayerCreation
