#pragma once

#include "platform/core/Exception.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/pools/WidgetPools.h"
#include "ui/framework/popups/pools/IPopupWidgetSubPool.h"

#include <string>

namespace Ui::Popup {

// A popup sub-pool of widgets T: idle widgets wait inactive under the main canvas, with no click
// subscribers and no block type, keeping every other value they had.
template <class T>
class APopupWidgetPool : public Ecs::Duderos::Pools::ACanvasParkedPool<T>, public IPopupWidgetSubPool {
public:
    APopupWidgetPool(EPopupBlock type, Dudero::IBehaviourFactory<T>& factory, DuderoContext& butler,
                     const Imra::SimpleUi::ICanvasProvider& canvasProvider)
        : Ecs::Duderos::Pools::ACanvasParkedPool<T>(factory, butler, canvasProvider), _type(type) {}

    void Return(DuderoEntity& value) override {
        if (value.hasRectTransform()) {
            if (Platform::Ui::RectTransform* rect = value.rectTransform().Reference.Get()) {
                rect->Owner().SetActive(false);
            }
        }
        this->Park(value);
        if (value.hasPopupBlockType()) value.RemovePopupBlockType();
        Dudero::ADuderoPool<T>::Return(value);
    }

    EPopupBlock Type() const override { return _type; }

    // Throws when no element is named parentName.
    DuderoEntity& Get(const std::string& name, const std::string& parentName,
                      Platform::Engine::SceneObject& parent) override {
        DuderoEntity* parentElement = Ecs::Duderos::DuderoContextExtensions::Find(this->_dudero, parentName);
        if (parentElement == nullptr) {
            throw Platform::Exception("[APopupWidgetPool] No element named '" + parentName + "' to take a " +
                                      ToString(_type) + " widget under");
        }
        return *Dudero::ADuderoPool<T>::Get(parent, *parentElement, name);
    }

private:
    EPopupBlock _type;
};

} // namespace Ui::Popup
