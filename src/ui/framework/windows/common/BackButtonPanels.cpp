/*
 * Builds two back-button panels that save and then return to the previous window. BackButtonPanel
 * has one element that is created on the first BuildHierarchy call and afterwards moved under
 * whichever window asks for it; its clicks pass through the presenter to the model.
 * BackButtonSimplePanel wires its view's button straight to Close and stays where it was built. In
 * both, the view must be loaded before the first build.
 */
#include "ui/framework/windows/common/BackButtonPanels.h"

#include "core/ui/UiReactiveExtension.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "persistence/saves/ISaveBridge.h"
#include "platform/core/Exception.h"
#include "platform/ecs/EntityIndex.h"
#include "ui/elements/AUiElementBehaviour.h"
#include "ui/elements/DuderoContextExtensions.h"

#include <vector>

namespace Ui::Organizers {

using Ecs::Duderos::DuderoContextExtensions;

// The save is requested before the window changes, so it comes ahead of anything BackWindow sets
// off.
void BackButtonPanelModel::OnButton() {
    _saveBridge.Save(false);
    _windowOpener.BackWindow();
}

DuderoEntity* BackButtonPanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    // The parent's name is needed as well as the parent itself, because the element's name is
    // derived from it.
    if (parent == nullptr || !parent->hasName())
        throw Platform::Exception("[BackButtonPanel] the back button has no window element to stand under");
    _context = &context;
    DuderoEntity* element = UiElement();
    if (element == nullptr) {
        FirstBuild(context, *parent);
        return UiElement();
    }
    Move(context, *element, *parent);
    return element;
}

void BackButtonPanel::FirstBuild(DuderoContext& context, DuderoEntity& parent) {
    Tarvesk::Windows::IElementsPanelView* view = View();
    // Checked before the element is created, so a failure here leaves no half-built element behind
    // for the next call to find.
    if (view == nullptr) {
        throw Platform::Exception("[BackButtonPanel] has no loaded view",
                                  "Load the panel first, from its own view asset");
    }
    DuderoEntity* element = CreateOwnElement(context, &parent);
    // The element owns the panel's subscriptions: they end with it, or with the panel.
    element->AddCompositeDisposable(_disposable, true);
    // BindElements looks the button up by this name, so it has to be set before binding.
    _panel = element->name().Value;
    view->BuildHierarchy(*element);
    // Set before the widgets are built, since they copy their active state from this element.
    element->isActive(parent.isActive());
    for (const Platform::Engine::Ref<Dudero::AUiElementBehaviour>& widget : view->Widgets()) {
        if (Dudero::AUiElementBehaviour* live = widget.Get())
            live->BuildHierarchy(context, element)->isActive(element->isActive());
    }
    // Has to follow the widget loop: the button is looked up by name among entities that loop
    // builds. The model is bound last.
    BindElements(context);
    BindModel();
}

void BackButtonPanel::Move(DuderoContext& context, DuderoEntity& element, DuderoEntity& parent) {
    const std::string name = DuderoContextExtensions::ChildName(parent, ElementName);
    // An unchanged name means the panel already stands under this parent, so nothing is touched.
    if (element.name().Value == name) return;
    // Every widget keeps its own name after the panel's.
    const std::string old = element.name().Value + ".";
    // The children are gathered first, so no entity is renamed while the index result is being
    // walked.
    std::vector<DuderoEntity*> children;
    for (DuderoEntity* child : GetEntitiesWithParent(context, element.id().Value)) children.push_back(child);
    for (DuderoEntity* child : children) {
        const std::string& childName = child->name().Value;
        // Swaps only the leading panel name: moving "Shop.Back" to "Map.Back" turns
        // "Shop.Back.Button" into "Map.Back.Button". The dot in the prefix keeps a child called
        // "Shop.BackGlow" from matching. Parent links of the children stay valid because the
        // element keeps its id.
        if (childName.compare(0, old.size(), old) == 0) child->ReplaceName(name + "." + childName.substr(old.size()));
    }
    element.ReplaceName(name);
    element.ReplaceParent(parent.id().Value);
    _panel = name;
}

void BackButtonPanel::BindElements(DuderoContext& context) {
    if (DuderoEntity* button = DuderoContextExtensions::Find(context, _panel + "." + ButtonName)) {
        // The empty list is added only when there is none, so subscribers already on the button
        // are kept.
        if (!button->hasOnClickedSubscribers()) button->AddOnClickedSubscribers({});
        DuderoContextExtensions::SubscribeOnClick(*button, [this](DuderoEntity&) { _presenter.OnButton.Fire(); });
    }
    _presenter.IsButtonBlocked.Subscribe(
        Dudero::Delegate<void(const bool&)>::Of(*this, [this](const bool& blocked) { Block(blocked); }), false);
}

void BackButtonPanel::Block(bool blocked) {
    // The button is found under the panel's name now, wherever the panel has moved.
    DuderoEntity* element = UiElement();
    // Without an element or context there is nothing to block yet, so the change is dropped.
    if (element == nullptr || _context == nullptr) return;
    if (DuderoEntity* button = DuderoContextExtensions::Find(*_context, element->name().Value + "." + ButtonName))
        button->isInteractable(!blocked);
}

void BackButtonPanel::BindModel() {
    _presenter.OnButton.Subscribe(Dudero::Delegate<void()>::Of(*this, [this] { _model.OnButton(); }));
}

// The parent counts only on the first call; later calls return the existing element without moving
// it or subscribing again.
DuderoEntity* BackButtonSimplePanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    if (DuderoEntity* built = UiElement()) return built;
    BackButtonSimplePanelView* view = GetView<BackButtonSimplePanelView>();
    if (view == nullptr) {
        throw Platform::Exception("[BackButtonSimplePanel] has no loaded view of its class",
                                  "Load the panel first, from its own view asset");
    }
    // A view without a close button is accepted: the element is still created, just with no click
    // handler. The subscription is tied to the panel's own disposable.
    if (Platform::Ui::Button* button = view->CloseButton.Get())
        Zelk::Extensions::UiReactiveExtension::OnClickSubscribeDisposable(*button, [this] {
            Close();
        }).AddTo(_disposable);
    return CreateOwnElement(context, parent);
}

void BackButtonSimplePanel::Close() {
    _saveBridge.Save(false);
    _windowOpener.BackWindow();
}

} // namespace Ui::Organizers
