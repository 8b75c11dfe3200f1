#pragma once

// What the death panel's states do with the player's choice: revive on the spot or give up, the
// regular way, in the arena, or after a lost mutant attack on the base.

#include "ecs/ProjectContextProviders.h"
#include "platform/di/Injection.h"
#include "ui/events/mutants/MutantAttackPanelStrategy.h"
#include "ui/revive/IGiveUp.h"
#include "ui/revive/IReviveProcessor.h"

#include <vector>

namespace Platform::Di {
class SignalBus;
}
namespace Ui::Arena {
class ArenaFsmHelper;
class ArenaHudPanelModel;
class ArenaModel;
class DyingArenaState;
} // namespace Ui::Arena

namespace Ui::Death {

class DeathPanelPresenter;

class IDeathModel {
public:
    virtual ~IDeathModel() = default;
    // Grants the revive the state offers; onComplete hears whether it was granted.
    virtual void TryRevive(ReviveResultDelegate onComplete) = 0;
    virtual void GiveUp() = 0;
    // Carries out the granted revive.
    virtual void Revive() = 0;
};

// What RegularDeathModel keeps. The give-up's processor comes with the give-up: a scene without it
// logs the give-up as missing.
struct RegularDeathModelNeeds {
    DeathPanelPresenter& _presenter;
    Revive::IReviveProcessor& _revive;
    std::vector<IGiveUpProcessor*> _giveUp;
};

class RegularDeathModel final : public IDeathModel, private Platform::Di::Keeps<RegularDeathModelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<>;
    using Keeps::Keeps;

    void TryRevive(ReviveResultDelegate onComplete) override;
    void GiveUp() override;
    void Revive() override;
};

// What ArenaDeathModel keeps; the HUD's model is kept and not used.
struct ArenaDeathModelNeeds {
    DeathPanelPresenter& _presenter;
    Revive::IReviveProcessor& _revive;
    Arena::DyingArenaState& _dying;
    Arena::ArenaFsmHelper& _helper;
    Arena::ArenaHudPanelModel& _hud;
    Arena::ArenaModel& _arena;
};

class ArenaDeathModel final : public IDeathModel, private Platform::Di::Keeps<ArenaDeathModelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<>;
    using Keeps::Keeps;

    // Always a paid revive.
    void TryRevive(ReviveResultDelegate onComplete) override;
    // The fight ends: the participants go, the player is back on the spot and revived, the tokens
    // are taken and the arena leaves its dying state.
    void GiveUp() override;
    // The fight goes on.
    void Revive() override;
};

// What MutantAttackModel keeps.
struct MutantAttackModelNeeds {
    DeathPanelPresenter& _presenter;
    Revive::IReviveProcessor& _revive;
    MutantAttack::IMutantAttackPanelStrategy& _strategy;
    ::Shared::IncidentContextProvider& _incidents;
    Platform::Di::SignalBus& _signals;
};

// The death window's side of a mutant attack: its revive, its losses, and the defense and win the
// attack's own window starts.
class MutantAttackModel final : private Platform::Di::Keeps<MutantAttackModelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<>;

    explicit MutantAttackModel(const MutantAttackModelNeeds& needs);

    void TryRevive(ReviveResultDelegate onComplete);
    // Then the window closes.
    void Revive();
    // The base is lost as the panel opens: the chests' losses are taken at once.
    void BaseDestroyed();
    // The attack is lost by the death: the player revived for free and sent to the base.
    void OnGiveUp();
    // The attack is given up alive: the player is sent to the world map.
    void OnSurrender();
    void OnDefence(IncidentEntity& incident);
    void OnWin(IncidentEntity& incident);

private:
    // The incident the window's message names; none (with one error) when it is missing.
    IncidentEntity* Incident(const char* step);
    void Lose(Ecs::Incidents::EIncidentResultType type, const char* step);
    void GotoLocation(std::string_view location);
};

} // namespace Ui::Death
