#pragma once

#include "platform/engine/SceneObject.h"
#include "platform/tasks/Task.h"

#include <vector>

class DuderoContext;
class DuderoEntity;

namespace Dudero {
class AUiElementBehaviour;
}

namespace Tarvesk::Windows {

// What a window asks of each of its panels.
class IPanel {
public:
    virtual ~IPanel() = default;

    virtual Platform::Tasks::Task<> Show() = 0;
    virtual Platform::Tasks::Task<> Hide() = 0;
    // Draws the panel above its siblings.
    virtual void SetAsLastSibling() = 0;
};

// A panel that loads its view once per scene and builds its elements once.
class IPanelBuilder : public IPanel {
public:
    virtual Platform::Tasks::Task<> LoadPanel() = 0;
    // The panel's element under parent: created the first time, handed out again after that.
    virtual DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) = 0;
};

// The scene-object half of a panel.
class IPanelView {
public:
    virtual ~IPanelView() = default;

    // This view as that class, or none.
    template <typename TView>
    TView* GetView() {
        return dynamic_cast<TView*>(this);
    }
    // An empty task when there is nothing to wait for.
    virtual Platform::Tasks::Task<> Show() = 0;
    virtual Platform::Tasks::Task<> Hide() = 0;
    // Whether the view's own object is active.
    virtual bool IsActive() const = 0;
    virtual void SetActive(bool active) = 0;
    // Moves the view under parent, keeping its local placement.
    virtual void SetParent(Platform::Engine::SceneObject& parent) = 0;
    virtual void SetAsLastSibling() = 0;
    virtual Platform::Engine::SceneObject& GetTransform() = 0;
};

// A view whose widgets get elements of their own under the panel's.
class IElementsPanelView : public virtual IPanelView {
public:
    // Read as gone once their objects are destroyed.
    virtual const std::vector<Platform::Engine::Ref<Dudero::AUiElementBehaviour>>& Widgets() const = 0;
    // Gives the panel's element the view's rectangle.
    virtual void BuildHierarchy(DuderoEntity& panelElement) = 0;
};

// Hands scene services to the components of a newly created panel object.
class IPanelObjectBuilder {
public:
    virtual ~IPanelObjectBuilder() = default;
    virtual void Build(Platform::Engine::SceneObject& panelObject) = 0;
};

} // namespace Tarvesk::Windows
