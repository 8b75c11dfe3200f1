/*
 * Draws the incident banner from its presenter and builds the scene objects of its layout.
 * BindViews remembers the panel's element name and context and subscribes one Draw method to each
 * drawn property. A Draw method finds its element by name at that moment and replaces the
 * element's components. A shared token, dropped on Dispose, cuts the listeners off without the
 * presenter being involved.
 */
#include "ui/hud/incident/IncidentHudPanel.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/Exception.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateParts.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/widgets/IconWidgets.h"
#include "ui/elements/widgets/LocalizedWidgets.h"
#include "ui/elements/widgets/VisibilityWidgets.h"

namespace Ui::IncidentHud {

using Dudero::Delegate;
using Ecs::Duderos::DuderoContextExtensions;

// Disposal has to start here: by the time the base destructor runs, a virtual call no longer
// reaches this class's OnDispose.
IncidentHudPanelPresenter::~IncidentHudPanelPresenter() { Dispose(); }

// Covers the properties declared in this class; IsActive belongs to APresenter and is not handled
// here.
void IncidentHudPanelPresenter::OnDispose() {
    State.Dispose();
    Icon.Dispose();
    Header.Dispose();
    Description.Dispose();
    NpcDescription.Dispose();
}

IncidentHudPanel::~IncidentHudPanel() { Dispose(); }

// Dropping the only strong reference expires the token in every listener, and the flag stops
// Child, BindViews and Activate. The presenter is not touched, so it may already be gone. A second
// call changes nothing, which lets the destructor repeat it.
void IncidentHudPanel::Dispose() {
    _disposed = true;
    _alive.reset();
}

template <typename T, void (IncidentHudPanel::*Draw)(const T&)>
Delegate<void(const T&)> IncidentHudPanel::Listener() {
    // The token is tested before the panel pointer is used, since the delegate can outlive the
    // panel. The test does not keep the panel alive during the call, so firing and disposing must
    // happen on the same thread.
    return Delegate<void(const T&)>::Of(*this, [this, alive = std::weak_ptr<int>(_alive)](const T& value) {
        if (!alive.expired()) (this->*Draw)(value);
    });
}

DuderoEntity* IncidentHudPanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    if (DuderoEntity* built = UiElement()) {
        Activate();
        return built;
    }
    return APanelBuilder::BuildHierarchy(context, parent);
}

// Joins the panel's name and the part's suffix: "Root.Hud.Incident" and ".Image" give
// "Root.Hud.Incident.Image". The container is not part of the name, although the layout nests the
// icon in it. Returns null before binding and after disposal, which the Draw methods treat as
// nothing to draw.
DuderoEntity* IncidentHudPanel::Child(std::string_view name) const {
    if (_name.empty() || _disposed || _dudero == nullptr) return nullptr;
    return DuderoContextExtensions::Find(*_dudero, _name + std::string(name));
}

void IncidentHudPanel::BindViews(DuderoContext& context) {
    DuderoEntity* panel = UiElement();
    if (panel == nullptr) throw Platform::Exception("[IncidentHudPanel] Views bound before the panel's element exists");
    // Name and context are taken anew on every call, while _bound keeps the subscriptions to one
    // set; a second set would draw each change twice.
    _name = panel->name().Value;
    _dudero = &context;
    if (_bound || _disposed) return;
    _bound = true;
    // With false, subscribing draws nothing; the current IsActive is sent separately by Activate.
    _presenter.Icon.Subscribe(Listener<std::string, &IncidentHudPanel::DrawIcon>(), false);
    _presenter.Header.Subscribe(Listener<IncidentHudText, &IncidentHudPanel::DrawHeader>(), false);
    _presenter.Description.Subscribe(Listener<std::string, &IncidentHudPanel::DrawDescription>(), false);
    _presenter.NpcDescription.Subscribe(Listener<IncidentHudText, &IncidentHudPanel::DrawNpcDescription>(), false);
    _presenter.IsActive->Subscribe(Listener<bool, &IncidentHudPanel::DrawActive>(), false);
}

void IncidentHudPanel::Activate() {
    // Fires the current value even when it has not changed, which brings the container back in
    // line with the presenter. After disposal the presenter may be gone, so it is not reached.
    if (!_disposed) _presenter.IsActive->Fire();
}

// Every element is looked up when drawn, so no listener holds an element that is gone; one the
// layout lacks is skipped.
void IncidentHudPanel::DrawIcon(const std::string& icon) {
    if (DuderoEntity* element = Child(".Image")) element->ReplaceIconId(icon);
}

void IncidentHudPanel::DrawHeader(const IncidentHudText& header) {
    if (DuderoEntity* element = Child(".Caption")) {
        // The text is already finished, so it goes in as a value and not as a key to look up.
        element->ReplaceLocalizationValue(header.Text);
        element->ReplaceColor(header.Color);
    }
}

void IncidentHudPanel::DrawDescription(const std::string& description) {
    if (DuderoEntity* element = Child(".Description")) element->ReplaceLocalizationValue(description);
}

void IncidentHudPanel::DrawNpcDescription(const IncidentHudText& line) {
    if (DuderoEntity* element = Child(".NpcDescription")) {
        element->ReplaceLocalizationValue(line.Text);
        element->ReplaceColor(line.Color);
    }
}

void IncidentHudPanel::DrawActive(const bool& active) {
    // Only the container is switched. The icon and texts sit under it in the layout, so they hide
    // with it and can still be updated meanwhile.
    if (DuderoEntity* element = Child(".Container")) element->isVisible(active);
}

void BuildIncidentHudPanelView(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                               Platform::Tasks::MainThreadScheduler& scheduler) {
    using Platform::Engine::SceneObject;
    using Platform::Ui::TemplateParts::ChildRect;
    using Platform::Ui::TemplateParts::RefTo;
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<IncidentHudPanelView>(tweens, scheduler);
    // Registers a widget in the view's Elements and hands the same object back. The return type
    // collapses to a plain reference, so the setters below act on the registered widget, not on a
    // copy. A new widget has to pass through here to be listed.
    const auto widget = [&view](auto& made) -> decltype(made)& {
        view.Elements.push_back(RefTo<Dudero::AUiElementBehaviour>(made));
        return made;
    };
    // The banner only tells: touches go through it to the stick and the buttons below.
    const auto untouchable = [](auto& graphic) -> decltype(graphic)& {
        graphic.RaycastTarget(false);
        return graphic;
    };
    // Hidden as authored, so a new game's play screen starts without the banner.
    SceneObject& container =
        widget(ChildRect(object, "Container").Owner().AddBehaviour<Dudero::VisibleWidget>()).Owner();
    container.SetActive(false);
    auto& image = widget(ChildRect(container, "Image").Owner().AddBehaviour<Ecs::Duderos::IconWidget>());
    image.SetIcon(untouchable(image.Owner().AddBehaviour<Platform::Ui::Image>()));
    // The caption and the NPC line use the coloured widget because their Draw methods replace a
    // colour as well; the description gets text only.
    auto& caption =
        widget(ChildRect(container, "Caption").Owner().AddBehaviour<Ecs::Duderos::LocalizedWithColorWidget>());
    caption.SetLabel(untouchable(caption.Owner().AddBehaviour<Platform::Ui::Label>()));
    auto& description =
        widget(ChildRect(container, "Description").Owner().AddBehaviour<Ecs::Duderos::LocalizedWidget>());
    description.SetLabel(untouchable(description.Owner().AddBehaviour<Platform::Ui::Label>()));
    auto& npc =
        widget(ChildRect(container, "NpcDescription").Owner().AddBehaviour<Ecs::Duderos::LocalizedWithColorWidget>());
    npc.SetLabel(untouchable(npc.Owner().AddBehaviour<Platform::Ui::Label>()));
}

} // namespace Ui::IncidentHud
