#pragma once

// The six states of the death panel: what each shows, which buttons it offers and what each
// finished animation does, and the provider that picks the state for the situation.

#include "ecs/Game/GameFwd.h"
#include "ecs/ProjectContextProviders.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"
#include "ui/events/DeathPanelPresenter.h"
#include "ui/revive/GiveUpPunishment.h"
#include "ui/revive/IReviveProcessor.h"

#include <map>
#include <memory>
#include <vector>

namespace Platform::Tasks {
class MainThreadScheduler;
}

namespace Ui::Death {

class ArenaDeathModel;
class DeathPanelStateBuilder;
class MutantAttackModel;
class RegularDeathModel;

class IDeathPanelState {
public:
    virtual ~IDeathPanelState() = default;
    virtual EDeathPanelState State() const = 0;
    // Fills the panel through the builder.
    virtual void Open() = 0;
    // What the finished animation means in this state; an animation it has no meaning for throws.
    virtual void OnAnimationComplete(EDeathPanelAnimation animation) = 0;
};

// The base of the states: the revive buttons' callback, which plays the Revive animation once the
// revive is granted and does nothing when it is refused, and the failure of an animation a state
// has no meaning for.
class ADeathPanelState : public IDeathPanelState {
public:
    static constexpr const char* UnknownAnimationFormat = "Unknown state with id '{0}'!";

protected:
    [[noreturn]] static void Unknown(EDeathPanelAnimation animation);
    static void Play(DeathPanelPresenter& presenter, EDeathPanelAnimation animation) { presenter.Play.Fire(animation); }
    // The callback the revive's grant reports to; a report after the state is gone does nothing.
    ReviveResultDelegate OnTryComplete(DeathPanelPresenter& presenter);

private:
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

struct RegularDeathPanelStateNeeds {
    DeathPanelPresenter& _presenter;
    DeathPanelStateBuilder& _builder;
    RegularDeathModel& _model;
};

class RegularDeathPanelState final : public ADeathPanelState, private Platform::Di::Keeps<RegularDeathPanelStateNeeds> {
public:
    static constexpr const char* CaptionKey = "Ui.DeathPanel.Caption.YoureDead";
    static constexpr const char* LootLostKey = "Ui.DeathPanel.GiveUp.LootLost";
    static constexpr const char* NoLootKey = "Ui.DeathPanel.GiveUp.NoLoot";
    static constexpr const char* CellsBrokeKey = "Ui.DeathPanel.CellsBroke";
    static constexpr const char* ResourcesWillBeDestroyedKey = "Ui.DeathPanel.ResourcesWillBeDestroyed";
    static constexpr const char* ReviveMessageWithBackpackKey = "Ui.DeathPanel.ReviveMessageWithBackpack";
    static constexpr const char* ReviveMessageKey = "Ui.DeathPanel.ReviveMessage";

    using Injection = Platform::Di::Interfaces<IDeathPanelState>;

    using Keeps::Keeps;

    EDeathPanelState State() const override { return EDeathPanelState::Dead; }
    void Open() override;
    void OnAnimationComplete(EDeathPanelAnimation animation) override;
};

struct ArenaDeathPanelStateNeeds {
    DeathPanelPresenter& _presenter;
    DeathPanelStateBuilder& _builder;
    ArenaDeathModel& _model;
    Platform::Tasks::MainThreadScheduler& _scheduler;
};

// Adds its two buttons over whatever an earlier state of the panel showed. The wait between its
// give-up and the window's closing ends with the state, so a scene unloaded first is not touched.
class ArenaDeathPanelState final : public ADeathPanelState,
                                   public Platform::Di::IDisposable,
                                   private Platform::Di::Keeps<ArenaDeathPanelStateNeeds> {
public:
    static constexpr const char* CaptionKey = "Ui.DeathPanel.Caption.YoureDead";
    static constexpr const char* PointsKey = "Ui.DeathPanel.Arena.Points";
    static constexpr const char* PointsLostKey = "Ui.DeathPanel.Arena.PointsLost";
    static constexpr const char* WithPointsKey = "Ui.DeathPanel.GiveUp.OnArenaWithPoints";
    static constexpr const char* NoPointsKey = "Ui.DeathPanel.GiveUp.OnArenaNoPoints";
    static constexpr const char* BackToEllieKey = "Ui.DeathPanel.Button.BackToEllie";
    static constexpr std::int64_t CloseDelayMilliseconds = 1000;

    using Injection = Platform::Di::Interfaces<IDeathPanelState, Platform::Di::IDisposable>;

    using Keeps::Keeps;
    ~ArenaDeathPanelState() override { Dispose(); }

    EDeathPanelState State() const override { return EDeathPanelState::ArenaDead; }
    void Open() override;
    void OnAnimationComplete(EDeathPanelAnimation animation) override;
    void Dispose() override { _lifetime.Cancel(); }

private:
    Platform::Tasks::Task<> CloseAfterDelay();

    Platform::Tasks::CancellationSource _lifetime;
};

struct MutantsDeathPanelStateNeeds {
    DeathPanelPresenter& _presenter;
    DeathPanelStateBuilder& _builder;
    MutantAttackModel& _model;
};

// The four states of a lost mutant attack share their texts.
class AMutantsDeathPanelState : public ADeathPanelState, protected Platform::Di::Keeps<MutantsDeathPanelStateNeeds> {
public:
    static constexpr const char* CautionKey = "Ui.DeathPanel.Caption.Caution";
    static constexpr const char* MutantsKey = "Ui.DeathPanel.Caption.Mutants";
    static constexpr const char* ResourcesWillBeLostKey = "Ui.DeathPanel.MutantsAttacks.ResourcesWillBeLost";
    static constexpr const char* NoResourcesKey = "Ui.DeathPanel.MutantsAttacks.NoResources";
    static constexpr const char* CauseKey = "Ui.DeathPanel.MutantsAttacks.Cause";
    static constexpr const char* StationsWillBeLostKey = "Ui.DeathPanel.Base.StationsWillBeLost";
    static constexpr const char* ResourcesAreLostKey = "Ui.DeathPanel.MutantsAttacks.ResourcesAreLost";
    static constexpr const char* StationsAreLostKey = "Ui.DeathPanel.MutantsAttacks.StationsAreLost";
    static constexpr const char* SurrenderKey = "Ui.DeathPanel.MutantsAttacks.Surrender";
    static constexpr const char* OkKey = "Ui.DeathPanel.MutantsAttacks.Ok";
    static constexpr const char* StayKey = "Ui.DeathPanel.MutantsAttacks.Stay";

protected:
    explicit AMutantsDeathPanelState(const MutantsDeathPanelStateNeeds& needs) : Keeps(needs) {}

    // The mutant-attack punishment, the caption and the loss caption and icons.
    Dead::GiveUpPunishment Fill(const char* caption);
    // What the base lost: the "Mutants" caption and the two lines of what is lost.
    void FillLost();
    // The Default button with that key, playing that animation.
    void DefaultButton(const char* key, EDeathPanelAnimation animation);
};

class MutantsKilledPlayerDeathPanelState final : public AMutantsDeathPanelState {
public:
    using Injection = Platform::Di::Interfaces<IDeathPanelState>;
    explicit MutantsKilledPlayerDeathPanelState(const MutantsDeathPanelStateNeeds& needs)
        : AMutantsDeathPanelState(needs) {}

    EDeathPanelState State() const override { return EDeathPanelState::MutantsKilledPlayer; }
    void Open() override;
    void OnAnimationComplete(EDeathPanelAnimation animation) override;
};

class MutantsKilledPlayerAndTimeOutDeathPanelState final : public AMutantsDeathPanelState {
public:
    using Injection = Platform::Di::Interfaces<IDeathPanelState>;
    explicit MutantsKilledPlayerAndTimeOutDeathPanelState(const MutantsDeathPanelStateNeeds& needs)
        : AMutantsDeathPanelState(needs) {}

    EDeathPanelState State() const override { return EDeathPanelState::MutantsKilledPlayerAndTimeOut; }
    void Open() override;
    void OnAnimationComplete(EDeathPanelAnimation animation) override;
};

// The loss is taken as the panel opens, before any choice.
class MutantsBrokeBaseDeathPanelState final : public AMutantsDeathPanelState {
public:
    using Injection = Platform::Di::Interfaces<IDeathPanelState>;
    explicit MutantsBrokeBaseDeathPanelState(const MutantsDeathPanelStateNeeds& needs)
        : AMutantsDeathPanelState(needs) {}

    EDeathPanelState State() const override { return EDeathPanelState::MutantsBrokeBase; }
    void Open() override;
    void OnAnimationComplete(EDeathPanelAnimation animation) override;
};

class MutantsRetreatDeathPanelState final : public AMutantsDeathPanelState {
public:
    using Injection = Platform::Di::Interfaces<IDeathPanelState>;
    explicit MutantsRetreatDeathPanelState(const MutantsDeathPanelStateNeeds& needs) : AMutantsDeathPanelState(needs) {}

    EDeathPanelState State() const override { return EDeathPanelState::MutantsRetreat; }
    void Open() override;
    void OnAnimationComplete(EDeathPanelAnimation animation) override;
};

// What DeathPanelStateProvider keeps.
struct DeathPanelStateProviderNeeds {
    DeathPanelPresenter& _presenter;
    GameContext& _game;
    std::vector<IDeathPanelState*> _states;
    ::Shared::SharedContextProvider& _shared;
};

class DeathPanelStateProvider final : private Platform::Di::Keeps<DeathPanelStateProviderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<>;

    // A later state of the same value replaces an earlier one.
    explicit DeathPanelStateProvider(const DeathPanelStateProviderNeeds& needs);

    // The state for the arena's state, the window's message and whether the player is dead.
    EDeathPanelState CalculateState();
    // Throws for a state no bound panel state has.
    IDeathPanelState& GetState(EDeathPanelState state);

private:
    std::map<EDeathPanelState, IDeathPanelState*> _byState;
};

} // namespace Ui::Death
