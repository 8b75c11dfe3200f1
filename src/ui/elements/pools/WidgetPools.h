#pragma once

#include "ecs/Dudero/DuderoEntity.h"
#include "platform/di/Injection.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "ui/elements/ABehaviourFactory.h"
#include "ui/elements/ADuderoPool.h"
#include "ui/elements/widgets/ItemWidgets.h"
#include "ui/framework/simpleui/ICanvasProvider.h"

#include <string_view>

// The pools of repeated widgets of the repair and item-parameter lists. A returned element is
// parked under the scene's main canvas, keeping its entity, listeners and last values.
namespace Ecs::Duderos::Pools {

// A pool whose parked elements wait under the main canvas, taken when the pool is made.
template <typename T>
class ACanvasParkedPool : public Dudero::ADuderoPool<T> {
public:
    ACanvasParkedPool(Dudero::IBehaviourFactory<T>& factory, DuderoContext& dudero,
                      const Imra::SimpleUi::ICanvasProvider& canvases)
        : Dudero::ADuderoPool<T>(factory, dudero) {
        // A scene without its canvas yet parks elements where they are.
        if (Platform::Ui::Canvas* canvas = canvases.Canvas()) _poolParent = canvas->Owner().GetRef();
    }

    // An element named parent's name + "." + name under the container.
    DuderoEntity* Get(std::string_view name, DuderoEntity& parent, Platform::Engine::SceneObject& container) {
        return Dudero::ADuderoPool<T>::Get(container, parent, name);
    }

protected:
    // Clears the click subscribers (when it has a list) and moves the element under the canvas.
    void Park(DuderoEntity& element) const {
        if (element.hasOnClickedSubscribers()) element.onClickedSubscribers().List.clear();
        MoveUnderCanvas(element);
    }
    // Only moves the element under the canvas.
    void MoveUnderCanvas(DuderoEntity& element) const {
        Platform::Engine::SceneObject* parent = _poolParent.Get();
        if (parent == nullptr || !element.hasRectTransform()) return;
        if (Platform::Ui::RectTransform* rect = element.rectTransform().Reference.Get()) {
            rect->Owner().SetParent(parent);
        }
    }

private:
    Platform::Engine::Ref<Platform::Engine::SceneObject> _poolParent;
};

class RepairButtonPool final : public ACanvasParkedPool<Dudero::RepairButtonWidget> {
public:
    class RepairButtonFactory final : public Dudero::ABehaviourFactory<Dudero::RepairButtonWidget> {
    public:
        using ABehaviourFactory::ABehaviourFactory;
    };

    RepairButtonPool(RepairButtonFactory& factory, DuderoContext& dudero,
                     const Imra::SimpleUi::ICanvasProvider& canvases)
        : ACanvasParkedPool(factory, dudero, canvases) {}

    void Return(DuderoEntity& element) override;
};

class ItemParameterFactory final : public Dudero::ABehaviourFactory<Dudero::ItemParameterWidget> {
public:
    using ABehaviourFactory::ABehaviourFactory;
};

class ItemParameterPool final : public ACanvasParkedPool<Dudero::ItemParameterWidget> {
public:
    // What a parked row shows until it is filled again.
    static constexpr std::string_view ParkedValue = "???";

    ItemParameterPool(ItemParameterFactory& factory, DuderoContext& dudero,
                      const Imra::SimpleUi::ICanvasProvider& canvases)
        : ACanvasParkedPool(factory, dudero, canvases) {}

    void Return(DuderoEntity& element) override;
};

extern template class ACanvasParkedPool<Dudero::RepairButtonWidget>;
extern template class ACanvasParkedPool<Dudero::ItemParameterWidget>;

} // namespace Ecs::Duderos::Pools
