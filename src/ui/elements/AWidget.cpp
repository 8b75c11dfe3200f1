#include "ui/elements/AWidget.h"

#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/Exception.h"
#include "platform/math/Vector2.h"
#include "platform/ui/RectTransform.h"
#include "ui/elements/listeners/ListenerSystems.h"

#include <memory>
#include <utility>

namespace Dudero {

// Lives in the element's destroy subscription: it goes with the subscription, also when the
// context frees its entities without destroying them one by one, and tells the widget then.
struct AWidget::ElementLink {
    AWidget* widget;
    ~ElementLink() {
        if (widget != nullptr) {
            widget->_element = nullptr;
            widget->_link = nullptr;
        }
    }
};

AWidget::~AWidget() { Unfollow(); }

void AWidget::Follow(DuderoEntity& element) {
    Unfollow();
    auto link = std::make_shared<ElementLink>(ElementLink{this});
    _link = link.get();
    _element = &element;
    _destroyedToken = element.OnDestroyEntity().Subscribe([link](Platform::Ecs::Entity*) {
        if (AWidget* widget = link->widget) widget->Unfollow();
    });
}

void AWidget::Unfollow() {
    if (_link == nullptr) return;
    _link->widget = nullptr;
    DuderoEntity* element = std::exchange(_element, nullptr);
    _link = nullptr;
    element->OnDestroyEntity().Unsubscribe(std::exchange(_destroyedToken, 0));
}

void AWidget::OnDestroy() {
    if (_element != nullptr) Ecs::Duderos::RemoveListenersOf(*_element, dynamic_cast<const void*>(this));
    Unfollow();
}

DuderoEntity* AWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    // Checked before the element exists, so a refused build leaves no element holding the name.
    if (_addCompositeDisposable && parent != nullptr && !parent->hasCompositeDisposable()) {
        throw Platform::Exception("[AWidget] '" + Name() + "' shares its parent's subscriptions, but '" +
                                      parent->name().Value + "' has none",
                                  "Give the parent element a CompositeDisposable, or clear the widget's flag");
    }
    DuderoEntity* element = AUiElementBehaviour::BuildHierarchy(context, parent);
    if (_addCompositeDisposable) element->AddCompositeDisposable(parent->compositeDisposable().Reference, false);
    Follow(*element);
    element->AddOnVisibleChangedListener(this);
    element->isVisible(Owner().ActiveSelf());
    OnVisibleChanged(*element);
    for (const Platform::Engine::Ref<AWidgetPart>& part : _parts) {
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
