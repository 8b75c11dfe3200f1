#pragma once

#include "core/pools/APrefabPool.h"
#include "platform/di/Factory.h"
#include "platform/di/Injection.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Controls.h"
#include "ui/framework/styles/UiButtonBehaviour.h"

namespace Ui::Styles {

// A button that builders take from a pool. It sits on its view's object, so the pool's handle
// reads as gone once the scene destroys the button.
class UiButton final : public Platform::Engine::ABehaviour, public Zelk::IPoolablePrefab {
public:
    class Factory;
    class Pool;

    // Moves the view under the parent, keeping its local placement.
    UiButton(UiButtonBehaviour& view, Platform::Engine::SceneObject* parent);

    UiButtonBehaviour& View;

    Platform::Ui::Button* Button() const { return View.Button.Get(); }
    void Button(Platform::Engine::Ref<Platform::Ui::Button> button) { View.Button = std::move(button); }

    // Under the parent, keeping the local placement, and shown.
    void SetParent(Platform::Engine::SceneObject* parent) override;
    // Hidden while it waits in the pool.
    void Clear() override;
};

// Makes a button from a parent: a new copy of the button template its container binds (the view),
// and the button on the view's object. Shaped as the container's factories are, so its binding takes
// a parent.
class UiButton::Factory final : public Platform::Di::Factory<UiButton, Platform::Engine::SceneObject*>,
                                public Zelk::IPrefabFactory<UiButton> {
public:
    using FactoryBase::FactoryBase;

    UiButton& Create(Platform::Engine::SceneObject* parent) override;
};

class UiButton::Pool final : public Zelk::APrefabPool<UiButton> {
public:
    explicit Pool(UiButton::Factory& factory) : APrefabPool(factory) {}
};

// The same for buttons with a localized label.
class UiButtonLocalized final : public Platform::Engine::ABehaviour, public Zelk::IPoolablePrefab {
public:
    class Factory;
    class Pool;

    UiButtonLocalized(UiButtonLocalizedBehaviour& view, Platform::Engine::SceneObject* parent);

    UiButtonLocalizedBehaviour& _view;

    Platform::Ui::Button* Button() const { return _view.Button.Get(); }
    void Button(Platform::Engine::Ref<Platform::Ui::Button> button) { _view.Button = std::move(button); }

    void SetParent(Platform::Engine::SceneObject* parent) override;
    void Clear() override;
};

class UiButtonLocalized::Factory final
    : public Platform::Di::Factory<UiButtonLocalized, Platform::Engine::SceneObject*>,
      public Zelk::IPrefabFactory<UiButtonLocalized> {
public:
    using FactoryBase::FactoryBase;

    UiButtonLocalized& Create(Platform::Engine::SceneObject* parent) override;
};

class UiButtonLocalized::Pool final : public Zelk::APrefabPool<UiButtonLocalized> {
public:
    explicit Pool(UiButtonLocalized::Factory& factory) : APrefabPool(factory) {}
};

} // namespace Ui::Styles
