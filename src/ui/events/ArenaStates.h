#pragma once

// The ten states of the arena's fight. Their timers read the real time since start-up, so a paused
// game does not hold them back; their draws come from the injected random source.

#include "ecs/ContextProviders.h"
#include "ecs/Npc/NpcFwd.h"
#include "ecs/Shared/SharedFwd.h"
#include "platform/di/Injection.h"
#include "ui/events/ArenaFsm.h"

#include <cstdint>

namespace Ecs::Npc {
class NpcContextProvider;
}
namespace Platform {
class IRandom;
}
namespace Platform::Engine {
class ITime;
}
namespace Tarvesk::Windows {
class IWindowOpener;
}

namespace Ui::Arena {

class ArenaHudPanelModel;
class ArenaModel;

// The scene's named objects the states use.
namespace ArenaNames {
inline constexpr const char* ExitMesh = "ArenaSpace.ExitMesh";
inline constexpr const char* MainGate = "Outdoor.MainGate";
inline constexpr const char* GateTrigger = "Outdoor.GateTrigger";
inline constexpr const char* MainGateTrigger = "ArenaSpace.MainGateTrigger";
inline constexpr const char* Smith = "Npc.Smith";
inline constexpr const char* Encourage = "Arena.Encourage";
inline constexpr const char* GoodLuck = "Ui.Arena.GoodLuck";
} // namespace ArenaNames

// What the timed states keep.
struct ArenaClockNeeds {
    const Platform::Engine::ITime& _time;
};

// What NoneArenaState keeps: the clock, as the other states, and the structures.
struct NoneArenaStateNeeds {
    const Platform::Engine::ITime& _time;
    StructureContext& _structures;
};

class NoneArenaState final : public IArenaState, private Platform::Di::Keeps<NoneArenaStateNeeds> {
public:
    static constexpr double RefreshPeriod = 5.0;
    using Injection = Platform::Di::Interfaces<IArenaState>;

    NoneArenaState(const NoneArenaStateNeeds& needs, ::Shared::SharedContextProvider& shared);

    EArenaState State() const override { return EArenaState::None; }
    void Enter() override;
    void Exit() override {}
    EArenaState Execute() override;

private:
    SharedContext& _shared;
    double _timestamp = 0.0;
};

// What WaitForPlayerArenaState keeps.
struct WaitForPlayerArenaStateNeeds {
    Platform::IRandom& _random;
    StructureContext& _structures;
    // The smith's record is the project's, not the scene's empty copy.
    Ecs::Npc::NpcContextProvider& _records;
    GameContext& _game;
};

class WaitForPlayerArenaState final : public IArenaState, private Platform::Di::Keeps<WaitForPlayerArenaStateNeeds> {
public:
    // The smith's flag is cleared again on an entry above this draw.
    static constexpr float ForgetChance = 0.98f;
    // The smith speaks on a draw below this one.
    static constexpr float SpeakChance = 0.25f;
    static constexpr float SpeakDuration = 2.0f;
    using Injection = Platform::Di::Interfaces<IArenaState>;

    explicit WaitForPlayerArenaState(const WaitForPlayerArenaStateNeeds& needs)
        : Keeps(needs), _lookup(needs._structures) {}
    EArenaState State() const override { return EArenaState::WaitForPlayer; }
    void Enter() override;
    void Exit() override;
    EArenaState Execute() override;

private:
    NpcEntity* Smith();
    void SetSignal(const char* name, double value);

    ArenaSceneLookup _lookup;
    bool _said = false;
};

// What WaitForTimerArenaState keeps.
struct WaitForTimerArenaStateNeeds {
    const Platform::Engine::ITime& _time;
    ArenaModel& _model;
    Tarvesk::Windows::IWindowOpener& _windowOpener;
    StructureContext& _structures;
};

class WaitForTimerArenaState final : public IArenaState, private Platform::Di::Keeps<WaitForTimerArenaStateNeeds> {
public:
    static constexpr double Countdown = 3.0;
    using Injection = Platform::Di::Interfaces<IArenaState>;

    explicit WaitForTimerArenaState(const WaitForTimerArenaStateNeeds& needs)
        : Keeps(needs), _lookup(needs._structures) {}
    EArenaState State() const override { return EArenaState::WaitForTimer; }
    void Enter() override;
    void Exit() override;
    EArenaState Execute() override;

private:
    ArenaSceneLookup _lookup;
    double _timestamp = 0.0;
};

// What BattleArenaState keeps.
struct BattleArenaStateNeeds {
    const Platform::Engine::ITime& _time;
    Platform::IRandom& _random;
    ArenaFsmHelper& _helper;
};

class BattleArenaState final : public IArenaState, private Platform::Di::Keeps<BattleArenaStateNeeds> {
public:
    static constexpr double StirPeriod = 1.0;
    using Injection = Platform::Di::Interfaces<IArenaState>;
    using Keeps::Keeps;

    EArenaState State() const override { return EArenaState::Battle; }
    void Enter() override {}
    void Exit() override {}
    EArenaState Execute() override;

private:
    void MakeThemAggressive(const std::vector<GameEntity*>& participants, const GameEntity* player);

    double _timestamp = 0.0;
};

// What NextWaveArenaState keeps.
struct NextWaveArenaStateNeeds {
    const Platform::Engine::ITime& _time;
    Platform::IRandom& _random;
    ArenaModel& _model;
    GameContext& _game;
};

class NextWaveArenaState final : public IArenaState, private Platform::Di::Keeps<NextWaveArenaStateNeeds> {
public:
    static constexpr double WavePeriod = 1.0;
    using Injection = Platform::Di::Interfaces<IArenaState>;

    NextWaveArenaState(const NextWaveArenaStateNeeds& needs, ::Shared::SharedContextProvider& shared)
        : Keeps(needs), _shared(shared.Context()) {}
    EArenaState State() const override { return EArenaState::NextWave; }
    void Enter() override {}
    void Exit() override {}
    EArenaState Execute() override;

    // False once the batch has no wave left; true while a wave still comes in or a new one was added.
    bool TryCreateWave();

private:
    SharedContext& _shared;
    // Negative, so that the first wave of a scene comes at once.
    double _waveTimestamp = -WavePeriod;
};

// What the two ending sequences keep.
struct ArenaEndingNeeds {
    const Platform::Engine::ITime& _time;
    ArenaFsmHelper& _helper;
    ArenaHudPanelModel& _hud;
    ArenaModel& _model;
};

// A fight's end in three timed steps: the banner, the black cover, the return to None.
class AArenaEndingState : public IArenaState, protected Platform::Di::Keeps<ArenaEndingNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IArenaState>;
    using Keeps::Keeps;

    EArenaState Execute() final;
    void Exit() final {}

protected:
    void Begin();
    // The pause before the cover.
    virtual float BannerPause() const = 0;
    virtual void Finish() = 0;

    double _timestamp = 0.0;
    float _pause = 1.0f;
    std::int32_t _state = 0;
};

class WinArenaState final : public AArenaEndingState {
public:
    using AArenaEndingState::AArenaEndingState;
    EArenaState State() const override { return EArenaState::Win; }
    void Enter() override;

private:
    float BannerPause() const override { return 2.5f; }
    void Finish() override;
};

class SurrenderArenaState final : public AArenaEndingState {
public:
    using AArenaEndingState::AArenaEndingState;
    EArenaState State() const override { return EArenaState::Surrender; }
    void Enter() override;

private:
    float BannerPause() const override { return 0.25f; }
    void Finish() override;
};

// Waits for the death window's choice.
class DyingArenaState final : public IArenaState {
public:
    using Injection = Platform::Di::Interfaces<IArenaState>;

    EArenaState State() const override { return EArenaState::Dying; }
    void Enter() override { _selection = 0; }
    void Exit() override {}
    EArenaState Execute() override;

    void Revive() { _selection = 1; }
    void Death() { _selection = -1; }

private:
    std::int32_t _selection = 0;
};

// What the two loss states keep.
struct ArenaLossNeeds {
    ArenaFsmHelper& _helper;
    ArenaHudPanelModel& _hud;
    ArenaModel& _model;
};

class LoseArenaState final : public IArenaState, private Platform::Di::Keeps<ArenaLossNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IArenaState>;
    using Keeps::Keeps;

    EArenaState State() const override { return EArenaState::Lose; }
    void Enter() override {}
    void Exit() override {}
    EArenaState Execute() override;
};

// A game loaded from a save written while the player was dying in the arena: once the player and the
// player's structures are back, the player is revived at the arena's point and punished as for a loss.
class DeathOnLoadArenaState final : public IArenaState, private Platform::Di::Keeps<ArenaLossNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IArenaState>;
    using Keeps::Keeps;

    EArenaState State() const override { return EArenaState::ExitOnDeath; }
    void Enter() override {}
    void Exit() override;
    EArenaState Execute() override;
};

} // namespace Ui::Arena
