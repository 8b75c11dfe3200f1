#pragma once

// The arena's fight as a state machine over the Shared ArenaState component: one state object per
// value, stepped once a frame, and the helper the states and the arena's death screens share to put
// the player and the enemies where a fight's end wants them.

#include "ecs/ContextProviders.h"
#include "ecs/DeferredMessage/DeferredMessageFwd.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/Shared/SharedFwd.h"
#include "ecs/Structure/StructureFwd.h"
#include "ecs/Systems.h"
#include "ecs/Umpire/UmpireFwd.h"
#include "platform/di/Injection.h"
#include "platform/math/Vector3.h"
#include "ui/events/keys/Arena/EArenaState.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace Ui::Dead {
class HealProcessor;
}

namespace Ui::Arena {

using Ecs::Shared::EArenaState;

// One state of the arena's fight. Execute answers the state to be in after this frame: its own
// value to stay.
class IArenaState {
public:
    virtual ~IArenaState() = default;
    virtual EArenaState State() const = 0;
    virtual void Enter() = 0;
    virtual void Exit() = 0;
    virtual EArenaState Execute() = 0;
};

// Steps the state of the Shared ArenaState component. A state written from outside (the board's
// enter button, the exit confirmation, a load) gets its Enter and first Execute in the same step; a
// state that Execute decides gets its Enter now and its first Execute on the next frame.
class ArenaFsmSystem final : public Ecs::AExecuteSystem {
public:
    static constexpr std::size_t InitialCapacity = 5;

    // A later state object of one value replaces an earlier one.
    ArenaFsmSystem(const std::vector<IArenaState*>& states, ::Shared::SharedContextProvider& shared);
    void Execute() override;

    EArenaState Current() const { return _current; }

private:
    IArenaState& StateOf(EArenaState state);

    std::unordered_map<EArenaState, IArenaState*> _states;
    EArenaState _current = EArenaState::None;
    SharedContext& _shared;
};

// What ArenaFsmHelper keeps.
struct ArenaFsmHelperNeeds {
    StructureContext& _structures;
    GameContext& _game;
    UmpireContext& _umpire;
    DeferredMessageContext& _deferred;
    Dead::HealProcessor& _heal;
};

class ArenaFsmHelper final : private Platform::Di::Keeps<ArenaFsmHelperNeeds> {
public:
    static constexpr const char* LogTag = "[ArenaFsm]";
    static constexpr const char* ParametersHiddenKey = "Ui.Arena.ParametersHidden";
    // On the arena's walkable mesh, out of the player's sight: where the enemies' bodies are put away.
    static constexpr Platform::Vector3 HiddenPosition{8.877f, 0.0f, 2.262f};
    static constexpr float HealShare = 0.1f;
    static constexpr float ReviveShare = 0.5f;

    using Injection = Platform::Di::Interfaces<>;
    using Keeps::Keeps;

    // The player to the player's NpcPosition point; a dead player is healed to half there.
    void TeleportPlayer();
    // Then every need raised to at least a tenth, and alive.
    void TeleportAndHealPlayer();
    // Then every need set to half, and alive.
    void TeleportAndRevivePlayer();
    // Every participant's body put away; the living ones die.
    void KillAllParticipants();
    // The black cover over the screen, through the message queue.
    void BlackFade();

    // The enemies of the fight: the Game entities of exactly the arena participants' team.
    std::vector<GameEntity*> Participants() const;
    // The first player-owned structure of type NpcPosition; none while the scene lacks it.
    StructureEntity* PlayerNpcPosition() const;

    StructureContext& Structures() { return _structures; }
    GameContext& Game() { return _game; }
    UmpireContext& Umpire() { return _umpire; }
};

// A state's reach into the scene's named objects: a missing object skips its step with one warning
// per entry into the state.
class ArenaSceneLookup {
public:
    explicit ArenaSceneLookup(StructureContext& structures) : _structures(structures) {}

    // A new entry into the state: warn again about what is missing.
    void Reset() { _warned.clear(); }
    StructureEntity* Structure(const char* name, const char* state);
    void Missing(const std::string& what, const char* state);

private:
    StructureContext& _structures;
    std::vector<std::string> _warned;
};

} // namespace Ui::Arena
