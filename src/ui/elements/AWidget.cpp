/*
 * Ties a widget to the element it builds: the element's Visible flag switches the scene object,
 * and destroying the widget removes it from the element's listeners. Building runs in a fixed
 * order of element, subscriptions, visibility, parts and Active.
 */
#include "ui/elements/AWidget.h"

#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/Exception.h"
#include "platform/math/Vector2.h"
#include "platform/ui/RectTransform.h"
#include "ui/elements/listeners/ListenerSystems.h"

namespace Dudero {

void AWidget::OnDestroy() {
    // The cast gives the address of the whole object, which is the same whichever base interface a
    // listener was stored through.
    if (DuderoEntity* element = _element.Get())
        Ecs::Duderos::RemoveListenersOf(*element, dynamic_cast<const void*>(this));
    _element.Reset();
}

DuderoEntity* AWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    // Checked before the element exists, so a refused build leaves no element holding the name.
    if (_addCompositeDisposable && parent != nullptr && !parent->hasCompositeDisposable()) {
        throw Platform::Exception("[AWidget] '" + Name() + "' shares its parent's subscriptions, but '" +
                                      parent->name().Value + "' has none",
                                  "Give the parent element a CompositeDisposable, or clear the widget's flag");
    }
    DuderoEntity* element = AUiElementBehaviour::BuildHierarchy(context, parent);
    // The parent cannot be null here, as the base build throws without one.
    if (_addCompositeDisposable) element->AddCompositeDisposable(parent->compositeDisposable().Reference, false);
    _element.Follow(*element);
    element->AddOnVisibleChangedListener(this);
    // The element starts from the object's own switch; the direct call then runs the handler even
    // if setting the flag changed nothing.
    element->isVisible(Owner().ActiveSelf());
    OnVisibleChanged(*element);
    for (const Platform::Engine::Ref<AWidgetPart>& part : _parts) {
        // Parts destroyed since they were added are skipped.
        if (AWidgetPart* live = part.Get()) live->BuildEntity(*element);
    }
    element->isActive(parent->isActive());
    return element;
}

void AWidget::OnVisibleChanged(DuderoEntity& element) { Owner().SetActive(element.isVisible()); }

void AWidget::AddPart(AWidgetPart& part) { _parts.push_back(part.Owner().GetBehaviourRefTo(part)); }

void APopupWidget::OnEnable() {
    if (auto* rect = Owner().GetBehaviour<Platform::Ui::RectTransform>())
        rect->AnchoredPosition(Platform::Vector2(0.0f, 0.0f));
}

} // namespace Dudero
