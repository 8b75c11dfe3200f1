#pragma once

#include "ecs/Dudero/DuderoListeners.h"
#include "platform/engine/SceneObject.h"
#include "ui/elements/AUiElementBehaviour.h"
#include "ui/elements/ElementHandle.h"

#include <vector>

namespace Dudero {

// A part on a widget's object that adds its own components to the widget's element while the
// widget builds it; returns the element it was given, or null.
class AWidgetPart : public Platform::Engine::ABehaviour {
public:
    virtual DuderoEntity* BuildEntity(DuderoEntity& element) = 0;
};

// The base of the widgets: the element follows the object's own active switch through Visible,
// takes the parent's Active, and lets the parts add theirs. Concrete widgets call BuildHierarchy
// first, then add their values, listeners and subscriber lists.
//
// The element's listener components point at the widget without owning it, so a widget that goes
// while its element lives takes itself out of them first (in OnDestroy, which the engine calls
// before the object goes); it follows its element's destruction so it never touches it afterwards.
class AWidget : public AUiElementBehaviour, public Ecs::Duderos::IOnVisibleChangedListener {
public:
    AWidget() = default;
    AWidget(const AWidget&) = delete;
    AWidget& operator=(const AWidget&) = delete;

    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    // The object is active exactly when the element has Visible.
    void OnVisibleChanged(DuderoEntity& element) override;

    // Scene assets set these.
    void AddPart(AWidgetPart& part);
    void AddCompositeDisposable(bool value) { _addCompositeDisposable = value; }

    // The element this widget built last, while it lives.
    DuderoEntity* Element() const { return _element.Get(); }

protected:
    // Widgets that override it call this one too.
    void OnDestroy() override;

    std::vector<Platform::Engine::Ref<AWidgetPart>> _parts;
    // Shares the parent's set of subscriptions, which the panel that owns it disposes.
    bool _addCompositeDisposable = false;

private:
    ElementHandle _element;
};

// A popup block: each time its object is enabled it goes back to the popup's anchor.
class APopupWidget : public AWidget {
protected:
    void OnEnable() override;
};

} // namespace Dudero
