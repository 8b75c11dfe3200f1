#pragma once

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/Exception.h"
#include "platform/di/Injection.h"
#include "platform/engine/SceneObject.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/popups/generic/PopupPartInterfaces.h"
#include "ui/framework/popups/keys/PopupFillData.h"

#include <memory>
#include <string>
#include <type_traits>

namespace Ui::Windows::PopupDrawers {

// What the parts are bound under: each is a fresh instance for every panel that lists the parts.
using DrawerInterfaces = Platform::Di::Interfaces<IPopupImageDrawer>;

// What every popup part shares: the view it takes from its slot's object, its element (a
// Container named after the part, with the view's transform when it has one) and a redraw that
// does nothing once the view is gone.
template <typename TView, EPopupItemType TType>
class APopupPart : public IPopupImageDrawer {
public:
    EPopupItemType Type() const override { return TType; }

    // Fails when the slot's object is gone or carries no view of this part.
    void Initialize(const PopupItemElement& element) override {
        Platform::Engine::SceneObject* object = element.Panel.Get();
        TView* view = object != nullptr ? object->GetBehaviour<TView>() : nullptr;
        if (view == nullptr) {
            throw Platform::Exception("[" + std::string(ElementName()) + "] the slot's object has no view of this part",
                                      "Give the popup view's slot the part's view component");
        }
        _view = object->GetBehaviourRefTo(*view);
        OnInitialize(*view);
    }

    void Redraw(const PopupFillData& data) override {
        if (TView* view = _view.Get()) Draw(*view, data);
    }

    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override {
        if (parent == nullptr)
            throw Platform::Exception("[" + std::string(ElementName()) + "] the part has no parent element");
        TView* view = _view.Get();
        DuderoEntity* element = Ecs::Duderos::DuderoContextExtensions::Create(
            context, *parent, ElementName(), Ecs::Duderos::EUiType::Container, Dudero::UiElementRef(*this, _alive),
            view != nullptr ? &view->Owner() : nullptr);
        OnBuildHierarchy(context, *element);
        return element;
    }

    // The view, none before Initialize or once destroyed.
    TView* View() const { return _view.Get(); }

protected:
    APopupPart() = default;
    virtual const char* ElementName() const = 0;
    virtual void Draw(TView& view, const PopupFillData& data) = 0;
    virtual void OnInitialize(TView&) {}
    virtual void OnBuildHierarchy(DuderoContext&, DuderoEntity&) {}

private:
    Platform::Engine::Ref<TView> _view;
    // Lets the part's element tell that the part is gone.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

// Shows or hides what the reference points at; nothing when it is unset or gone.
template <typename T>
void Show(const Platform::Engine::Ref<T>& target, bool visible) {
    if (T* live = target.Get()) {
        if constexpr (std::is_same_v<T, Platform::Engine::SceneObject>)
            live->SetActive(visible);
        else
            live->Owner().SetActive(visible);
    }
}

} // namespace Ui::Windows::PopupDrawers
