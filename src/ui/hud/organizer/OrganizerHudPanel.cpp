/*
 * Carries taps from the organizer's elements to the bound buttons, and sets of marks from the
 * Shared context to the mark elements, with the presenter between the two sides. The model fills
 * the presenter's entries when it is made, so it must exist before the panel binds its views. A
 * tap goes through the presenter to the model, which calls the button. A new set of marks goes to
 * the model, which sends rebuilt entries back for the panel to show. The panel's handlers and
 * those it adds for the model check one shared flag before acting.
 */
#include "ui/hud/organizer/OrganizerHudPanel.h"

#include "ecs/ContextProviders.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "platform/core/Exception.h"
#include "ui/elements/DuderoButtonAnimator.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/styles/keys/EButtonAnimationType.h"

#include <utility>

namespace Ui::Hud {

using Ecs::Shared::EHudOrganizerButton;
using Ecs::Shared::HudOrganizerButtonSet;

OrganizerHudPanelModel::OrganizerHudPanelModel(const OrganizerHudPanelModelNeeds& needs) : Keeps(needs) {
    OrganizerButtonElements elements;
    for (IOrganizerButton* button : _buttons) {
        // Insert reports false for a kind already in the map, so a second button of that kind
        // stops construction instead of leaving one of the two without taps.
        if (!elements.Insert(button->Type(), OrganizerButtonElement{false, true, button})) {
            throw Platform::Exception("[OrganizerHudPanelModel] Two organizer _buttons of the kind [" +
                                      ToString(button->Type()) + "]");
        }
    }
    _presenter.Buttons.Value(std::move(elements));
}

void OrganizerHudPanelModel::OnClick(EHudOrganizerButton type) {
    const OrganizerButtonElement* element = _presenter.Buttons.Value().Find(type);
    if (element == nullptr || element->Button == nullptr) {
        throw Platform::Exception("[OrganizerHudPanelModel] No organizer button of the kind [" + ToString(type) + "]");
    }
    element->Button->OnClick();
}

void OrganizerHudPanelModel::OnMarks(const HudOrganizerButtonSet& marks) {
    // The entries are rebuilt and sent as a new value. Each copy keeps its button and visibility,
    // so taps still find their target. With entries Inventory and Quests and the set {Quests},
    // Inventory ends unmarked and Quests marked, in the same order.
    OrganizerButtonElements elements;
    for (const auto& [type, element] : _presenter.Buttons.Value().Entries()) {
        OrganizerButtonElement marked = element;
        marked.Mark = marks.Contains(type);
        elements.Insert(type, marked);
    }
    _presenter.Buttons.Value(std::move(elements));
}

OrganizerHudPanel::OrganizerHudPanel(const OrganizerHudPanelNeeds& needs, ::Shared::SharedContextProvider& shared)
    : Keeps(needs), _shared(shared.Context()) {
    // The action captures the flag and not the panel, so running it touches nothing of the panel
    // itself.
    _disposable.Add([live = _live] { *live = false; });
}

// Covers a panel destroyed without Dispose: handlers still held by the presenter or the elements
// then see false and return before using the dead panel.
OrganizerHudPanel::~OrganizerHudPanel() { *_live = false; }

// Elements are looked up by full name: with _name "Hud", the child "InventoryMark" is sought as
// "Hud.InventoryMark". Before BindViews there is no context and the answer is null.
DuderoEntity* OrganizerHudPanel::Child(const std::string& child) const {
    if (_context == nullptr) return nullptr;
    return Ecs::Duderos::DuderoContextExtensions::Find(*_context, _name + "." + child);
}

void OrganizerHudPanel::BindViews(DuderoContext& context) {
    // The context and the name must be set before the loop below, since Child reads both.
    _context = &context;
    _name = UiElement() != nullptr ? UiElement()->name().Value : std::string();

    for (const auto& [type, element] : _presenter.Buttons.Value().Entries()) {
        DuderoEntity* button = Child(ToString(type));
        // A template whose widget takes no clicks has nothing to subscribe to.
        if (button == nullptr || !button->hasOnClickedSubscribers()) continue;
        // A plain local, because a lambda cannot capture a structured binding before C++20.
        const EHudOrganizerButton kind = type;
        Ecs::Duderos::DuderoContextExtensions::SubscribeOnClick(*button, [this, live = _live, kind](DuderoEntity&) {
            if (*live) _presenter.OnClick.Fire(kind);
        });
        // A handler of its own that reads the flag again: if the button's action has ended the
        // panel, no spring is asked for.
        Ecs::Duderos::DuderoContextExtensions::SubscribeOnClick(*button, [this, live = _live](DuderoEntity& clicked) {
            if (*live) _presenter.OnAnimate.Fire(&clicked);
        });
    }
    _presenter.Buttons.Subscribe(Dudero::Delegate<void(const OrganizerButtonElements&)>::Of(
                                     *this,
                                     [this, live = _live](const OrganizerButtonElements& buttons) {
                                         if (*live) OnButtons(buttons);
                                     }),
                                 false);
    _presenter.OnAnimate.Subscribe(
        Dudero::Delegate<void(DuderoEntity* const&)>::Of(*this, [this, live = _live](DuderoEntity* const& element) {
            if (*live && element != nullptr)
                _animator.AddAnimationById(*element, Ui::Styles::EButtonAnimationType::Spring, 0.0f, 0.5f);
        }));
}

void OrganizerHudPanel::BindModels() {
    OrganizerHudPanelModel& model = _model;
    // This is a reference to the member, but capturing it by value in the lambdas copies the
    // shared_ptr, so each handler holds the flag itself. The model is captured by reference and is
    // only reached while the flag is true.
    const std::shared_ptr<bool>& live = _live;
    _presenter.OnClick.Subscribe(
        Dudero::Delegate<void(const EHudOrganizerButton&)>::Of(model, [live, &model](const EHudOrganizerButton& type) {
            if (*live) model.OnClick(type);
        }));
    _presenter.Marks.Subscribe(
        Dudero::Delegate<void(const HudOrganizerButtonSet&)>::Of(model,
                                                                 [live, &model](const HudOrganizerButtonSet& marks) {
                                                                     if (*live) model.OnMarks(marks);
                                                                 }),
        false);
}

// Needs the subscription made in BindModels: the fired marks reach OnMarks, whose rebuilt entries
// then reach OnButtons.
void OrganizerHudPanel::Activate() { _presenter.Marks.Fire(); }

void OrganizerHudPanel::OnShowBegin() {
    APanelBuilder::OnShowBegin();
    _presenter.Buttons.Fire();
}

void OrganizerHudPanel::OnButtons(const OrganizerButtonElements& buttons) {
    // Kinds without an entry keep what their template gives them.
    for (const auto& [type, element] : buttons.Entries()) {
        const std::string name = ToString(type);
        // Mark and button are looked up separately, and a missing one is skipped, so a template
        // may have a button without a mark.
        if (DuderoEntity* mark = Child(name + "Mark")) mark->isVisible(element.Mark);
        if (DuderoEntity* button = Child(name)) button->isVisible(element.Visible);
    }
}

void OrganizerHudPanel::OnLocationLoaded() {
    // Without the marks component an empty set is sent, which unmarks the entries instead of
    // keeping those of the previous location.
    _presenter.Marks.Value(_shared.hasHudMarks() ? _shared.hudMarks().HashSet : HudOrganizerButtonSet{});
}

} // namespace Ui::Hud
