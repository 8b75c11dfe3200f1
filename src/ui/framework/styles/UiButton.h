#pragma once

#include "core/pools/APrefabPool.h"
#include "platform/di/Injection.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Controls.h"
#include "ui/framework/styles/UiButtonBehaviour.h"

namespace Ui::Styles {

// A new copy of a button template, made by the scene from the template its interface asset names.
template <typename TView>
class IButtonTemplate {
public:
    virtual ~IButtonTemplate() = default;
    virtual TView& Instantiate() = 0;
};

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

// What UiButton::Factory keeps.
struct UiButtonFactoryNeeds {
    IButtonTemplate<UiButtonBehaviour>& _template;
};

class UiButton::Factory final : public Zelk::IPrefabFactory<UiButton>,
                                private Platform::Di::Keeps<UiButtonFactoryNeeds> {
public:
    using Keeps::Keeps;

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

// What UiButtonLocalized::Factory keeps.
struct UiButtonLocalizedFactoryNeeds {
    IButtonTemplate<UiButtonLocalizedBehaviour>& _template;
};

class UiButtonLocalized::Factory final : public Zelk::IPrefabFactory<UiButtonLocalized>,
                                         private Platform::Di::Keeps<UiButtonLocalizedFactoryNeeds> {
public:
    using Keeps::Keeps;

    UiButtonLocalized& Create(Platform::Engine::SceneObject* parent) override;
};

class UiButtonLocalized::Pool final : public Zelk::APrefabPool<UiButtonLocalized> {
public:
    explicit Pool(UiButtonLocalized::Factory& factory) : APrefabPool(factory) {}
};

} // namespace Ui::Styles
