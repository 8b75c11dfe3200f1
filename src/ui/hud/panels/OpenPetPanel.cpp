/*
 * Shows or hides the pet button and opens the pet's window when it is clicked. Signals pass
 * through the presenter: a build fires OnRefresh, the model works out whether the dog follows and
 * stores PetIconVisible, and the panel's ShowVisible applies it to the button. A click takes the
 * same way through OnOpenPet to the model. Dispose undoes the presenter subscriptions made in
 * BindViews and BindModels.
 */
#include "ui/hud/panels/OpenPetPanel.h"

#include "ai/npc/entities/NpcContextProvider.h"
#include "ai/npc/keys/ENpcState.h"
#include "ai/npc/keys/NpcIdConstant.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Npc/NpcContext.h"
#include "ecs/Npc/NpcEntity.h"
#include "services/logging/D.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/windows/WindowLookup.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/hud/HudPanels.h"

namespace Ui::Hud {

bool OpenPetPanelModel::IsPetFollowing() const {
    // The dog is looked up anew at each call, so no entity pointer is kept between refreshes. A
    // dog without a state component counts as not following.
    const NpcEntity* dog = GetEntityWithNpcId(_npc.Context(), Ecs::Npc::NpcIdConstant::Dog());
    return dog != nullptr && dog->hasNpcState() && dog->npcState().Value == Ecs::Npc::ENpcState::Follow &&
           !dog->hasPetStateDuringMutantAttack();
}

void OpenPetPanelModel::OnRefresh() { _presenter.PetIconVisible.Value(IsPetFollowing()); }

void OpenPetPanelModel::OnOpenPet() {
    // A failed opening is only logged; the panel carries on and the button stays usable.
    if (!Tarvesk::Windows::OpenWindowNamed(_container, _windowOpener, PetWindowName,
                                           Tarvesk::Windows::EOpenWindowType::Default))
        D::Error("[OpenPetPanel]", "The scene has no window \"" + std::string(PetWindowName) + "\"");
}

// The presenter's delegates point at this panel, so they must be gone before it is. Dispose may
// already have run; the second call returns at once.
OpenPetPanel::~OpenPetPanel() { Dispose(); }

DuderoEntity* OpenPetPanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = APanelBuilder::BuildHierarchy(context, parent);
    _name = element->name().Value;
    // Fired after the base build so that the button exists when the new visibility arrives.
    _presenter.OnRefresh.Fire();
    return element;
}

void OpenPetPanel::BindViews(DuderoContext& context) {
    _context = &context;
    if (const DuderoEntity* element = UiElement()) _name = element->name().Value;
    // A template without this child gets no click handler, and the rest of the binding goes on.
    if (DuderoEntity* button = HudElements::Child(context, _name, "PetButton")) {
        Ecs::Duderos::DuderoContextExtensions::SubscribeOnClick(*button,
                                                                [this](DuderoEntity&) { _presenter.OnOpenPet.Fire(); });
    }
    _presenter.PetIcon.Subscribe(Dudero::Delegate<void(const std::string&)>::Bind<&OpenPetPanel::ShowIcon>(*this),
                                 false);
    _presenter.PetIconVisible.Subscribe(Dudero::Delegate<void(const bool&)>::Bind<&OpenPetPanel::ShowVisible>(*this),
                                        false);
    // Tells Dispose that there is something to undo; a panel that was never bound leaves the
    // presenter alone.
    _subscribed = true;
}

void OpenPetPanel::BindModels() {
    _presenter.OnRefresh.Subscribe(Dudero::Delegate<void()>::Bind<&OpenPetPanelModel::OnRefresh>(_model));
    _presenter.OnOpenPet.Subscribe(Dudero::Delegate<void()>::Bind<&OpenPetPanelModel::OnOpenPet>(_model));
}

void OpenPetPanel::ShowIcon(const std::string& icon) {
    // The context is null before BindViews and again after Dispose, so a late call does nothing.
    if (_context == nullptr) return;
    if (DuderoEntity* element = HudElements::Child(*_context, _name, "PetIcon")) element->ReplaceIconId(icon);
}

void OpenPetPanel::ShowVisible(const bool& visible) {
    if (_context == nullptr) return;
    // Switches the button child, not the panel's own element.
    if (DuderoEntity* button = HudElements::Child(*_context, _name, "PetButton")) button->isVisible(visible);
}

void OpenPetPanel::Dispose() {
    if (!_subscribed) return;
    // Cleared first, so a repeated call stops at the check above.
    _subscribed = false;
    // A presenter disposed first has let every listener go already.
    if (_presenter.PetIcon.ListenerCount() > 0)
        _presenter.PetIcon.Unsubscribe(
            Dudero::Delegate<void(const std::string&)>::Bind<&OpenPetPanel::ShowIcon>(*this));
    // Each delegate is rebuilt from the same method and object as at subscribing, which is how the
    // property finds the one to remove. Change both places together.
    if (_presenter.PetIconVisible.ListenerCount() > 0)
        _presenter.PetIconVisible.Unsubscribe(
            Dudero::Delegate<void(const bool&)>::Bind<&OpenPetPanel::ShowVisible>(*this));
    if (_presenter.OnRefresh.ListenerCount() > 0)
        _presenter.OnRefresh.Unsubscribe(Dudero::Delegate<void()>::Bind<&OpenPetPanelModel::OnRefresh>(_model));
    if (_presenter.OnOpenPet.ListenerCount() > 0)
        _presenter.OnOpenPet.Unsubscribe(Dudero::Delegate<void()>::Bind<&OpenPetPanelModel::OnOpenPet>(_model));
    _context = nullptr;
}

} // namespace Ui::Hud
