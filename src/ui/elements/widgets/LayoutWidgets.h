#pragma once

#include "ecs/Dudero/DuderoListeners.h"
#include "platform/engine/SceneObject.h"
#include "platform/tasks/Task.h"
#include "ui/elements/AWidget.h"

#include <vector>

namespace Platform::Tasks {
class MainThreadScheduler;
}
namespace Platform::Ui {
class RectTransform;
}

// The widgets that help the interface lay itself out: one publishes its rectangle, one asks for a
// layout pass shortly after its element becomes active, one spreads elements along its width.
namespace Dudero {

using RectRef = Platform::Engine::Ref<Platform::Ui::RectTransform>;

// Its element always holds RectTransform: its own rectangle, or an empty reference on an object that
// is not an interface rectangle, so code that looks it up finds the component either way.
class RectTransformWidget final : public AWidget {
public:
    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Widget; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
};

// Each activation of its element (and the build, when the element starts active) marks the
// containers for a layout rebuild two rendered frames later, once the content it showed settled.
// Activations are not merged: each has its own rebuild.
class RebuildLayoutWidget final : public AWidget, public Ecs::Duderos::IOnActiveChangedListener {
public:
    explicit RebuildLayoutWidget(Platform::Tasks::MainThreadScheduler& scheduler) : _scheduler(scheduler) {}

    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Layout; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnActiveChanged(DuderoEntity& element) override;

    void AddContainer(Platform::Ui::RectTransform& container);

private:
    static Platform::Tasks::Task<> RebuildLater(Platform::Engine::Ref<RebuildLayoutWidget> self,
                                                Platform::Tasks::MainThreadScheduler& scheduler);

    Platform::Tasks::MainThreadScheduler& _scheduler;
    std::vector<RectRef> Containers;
};

// A list of elements placed at the right ends of equal slots across the container, measured from
// its centre: x = W / n * (i + 1) - W / 2, y = 0, each keeping its depth.
class ElementEvenPlaceWidget final : public AWidget, public Ecs::Duderos::IOnGenericObjectChangedListener {
public:
    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Widget; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    // Anything but a list of elements is an invalid cast; an element without a rectangle is refused.
    void OnGenericObjectChanged(DuderoEntity& element) override;

    void SetContainer(Platform::Ui::RectTransform& container);

private:
    RectRef _container;
    std::vector<DuderoEntity*> _entities;
};

} // namespace Dudero
