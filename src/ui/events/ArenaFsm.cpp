/*
 * Steps the arena's fight through its state objects and gives them the means to move, heal and
 * kill those who take part. The shared ArenaState component holds the state others can read and
 * write, while the system's own _current remembers which state was last entered; a difference
 * between the two means somebody else changed the component. The helper works on the player and
 * the enemies across several contexts, and the scene lookup lets a state go on when a named object
 * is missing.
 */
#include "ui/events/ArenaFsm.h"

#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/core/Exception.h"
#include "platform/ecs/EntityIndex.h"
#include "services/logging/D.h"
#include "ui/hud/screens/BlackFade.h"
#include "ui/revive/HealProcessor.h"

#include <algorithm>
#include <string>

namespace Ui::Arena {

using Ecs::Structures::EStructureType;
using Ecs::Umpire::ETeam;

ArenaFsmSystem::ArenaFsmSystem(const std::vector<IArenaState*>& states, ::Shared::SharedContextProvider& shared)
    : _shared(shared.Context()) {
    _states.reserve(InitialCapacity);
    // Only the pointers are kept, so the state objects must outlive this system, and none may be
    // null because each is asked for its State here.
    for (IArenaState* state : states) _states[state->State()] = state;
}

IArenaState& ArenaFsmSystem::StateOf(EArenaState state) {
    const auto found = _states.find(state);
    if (found == _states.end())
        throw Platform::Exception(std::string(ArenaFsmHelper::LogTag) + " No state object for state " +
                                  std::to_string(static_cast<std::int32_t>(state)));
    return *found->second;
}

void ArenaFsmSystem::Execute() {
    // Without the component the step only sets up None and returns, so None's first Execute comes
    // a frame later. This needs a state object for None, or StateOf throws.
    if (!_shared.hasArenaState()) {
        _shared.SetArenaState(EArenaState::None);
        StateOf(EArenaState::None).Enter();
        _current = EArenaState::None;
        return;
    }
    const EArenaState state = _shared.arenaState().Value;
    if (state != _current) {
        // Written from outside since the last step.
        StateOf(_current).Exit();
        StateOf(state).Enter();
        _current = state;
    }
    const EArenaState next = StateOf(state).Execute();
    if (next == state) return;
    // During this Exit and Enter the component still holds the old state, and a value that either
    // writes to it is replaced by next at the end. Setting both _current and the component to next
    // makes them agree on the following frame, so the state is not entered a second time.
    StateOf(state).Exit();
    StateOf(next).Enter();
    _current = next;
    _shared.ReplaceArenaState(next);
}

std::vector<GameEntity*> ArenaFsmHelper::Participants() const {
    std::vector<GameEntity*> participants;
    // Copied into a list of its own, so callers can change the entities while looping without
    // disturbing the lookup's result.
    for (GameEntity* entity : GetEntitiesWithTeam(_game, ETeam::ArenaParticipants)) participants.push_back(entity);
    return participants;
}

StructureEntity* ArenaFsmHelper::PlayerNpcPosition() const {
    for (StructureEntity* structure : GetEntitiesWithOwnerTeam(_structures, ETeam::Player))
        if (structure->hasStructure() && structure->structure().Type == EStructureType::NpcPosition) return structure;
    return nullptr;
}

void ArenaFsmHelper::TeleportPlayer() {
    GameEntity* player = _game.playerEntity();
    if (player == nullptr) {
        D::Warning(LogTag, "No player to put back");
        return;
    }
    StructureEntity* point = PlayerNpcPosition();
    // A missing point cancels only the move. The healing at the end still happens, so a dead
    // player does not stay dead because the scene lacks the structure.
    if (point == nullptr || !point->hasPosition()) {
        D::Warning(LogTag, "No NpcPosition structure of the player: the player stays where they are");
    } else {
        player->ReplacePosition(point->position().Vector);
        if (point->hasRotation()) player->ReplaceRotation(point->rotation().Angle);
    }
    if (player->isDead()) _heal.HealPlayer(ReviveShare, true);
}

void ArenaFsmHelper::TeleportAndHealPlayer() {
    TeleportPlayer();
    // A player who was dead has already been healed with ReviveShare (0.5) by the call above, so
    // HealShare (0.1) matters mainly for one who came back alive.
    _heal.TryHealPlayer(HealShare, true);
}

void ArenaFsmHelper::TeleportAndRevivePlayer() {
    TeleportPlayer();
    _heal.HealPlayer(ReviveShare, true);
}

void ArenaFsmHelper::KillAllParticipants() {
    for (GameEntity* participant : Participants()) {
        // Moved before the checks below, so bodies already dead and participants without an Id are
        // put away too.
        participant->ReplacePosition(HiddenPosition);
        if (participant->isDead() || !participant->hasId()) continue;
        // Health and death are written to the Umpire entity that shares the participant's Id, not
        // to the Game entity whose isDead was just read.
        UmpireEntity* character = GetEntityWithId(_umpire, participant->id().Value);
        if (character == nullptr) continue;
        character->ReplaceHealth(0.0f);
        character->isDead(true);
    }
}

void ArenaFsmHelper::BlackFade() {
    // Not single: every fight's end fades on its own.
    ::Ui::EnqueueBlackFade(_deferred, ParametersHiddenKey);
}

StructureEntity* ArenaSceneLookup::Structure(const char* name, const char* state) {
    StructureEntity* structure = GetEntityWithName(_structures, name);
    // After the warning the null is still returned, so the caller has to test for it and skip its
    // step.
    if (structure == nullptr) Missing(std::string("structure \"") + name + "\"", state);
    return structure;
}

void ArenaSceneLookup::Missing(const std::string& what, const char* state) {
    // Repeats are recognised by what is missing, not by the state: asking for the same absent
    // structure on every frame warns once, and again only after Reset has emptied the list.
    if (std::find(_warned.begin(), _warned.end(), what) != _warned.end()) return;
    _warned.push_back(what);
    D::Warning(ArenaFsmHelper::LogTag,
               std::string(state) + ": the arena scene has no " + what + "; the step is skipped");
}

} // namespace Ui::Arena
