#pragma once

#include "platform/engine/SceneObject.h"

#include <utility>

// Panels made from a template object that a container drawer attaches under one of its places
// and detaches again.

namespace Tarvesk::Windows {

// The template object's side.
class IPanelPrefab {
public:
    virtual ~IPanelPrefab() = default;

    virtual void Attach(Platform::Engine::SceneObject& parent) = 0;
    virtual void Detach() = 0;
    virtual void Unlisten() = 0;
};

// The logic's side.
class IPrefabPanel {
public:
    virtual ~IPrefabPanel() = default;

    virtual void Attach(Platform::Engine::SceneObject& parent) = 0;
    virtual void Detach() = 0;
    virtual void Subscribe() = 0;
    virtual void Unsubscribe() = 0;
};

// Forwards to its template object for as long as that object exists.
class APanel : public IPrefabPanel {
public:
    explicit APanel(Platform::Engine::Ref<IPanelPrefab> view) : _view(std::move(view)) {}

    void Attach(Platform::Engine::SceneObject& parent) override {
        if (IPanelPrefab* view = _view.Get()) view->Attach(parent);
    }
    void Detach() override {
        if (IPanelPrefab* view = _view.Get()) view->Detach();
    }
    void Unsubscribe() override {
        if (IPanelPrefab* view = _view.Get()) view->Unlisten();
    }

protected:
    Platform::Engine::Ref<IPanelPrefab> _view;
};

class APanelPrefab : public Platform::Engine::ABehaviour, public IPanelPrefab {
public:
    // Under the parent, keeping its local placement, and active.
    void Attach(Platform::Engine::SceneObject& parent) override {
        Owner().SetParent(&parent);
        Owner().SetActive(true);
    }
    void Detach() override {
        if (!Owner().IsDestroyed()) Owner().SetActive(false);
    }
};

} // namespace Tarvesk::Windows
