/*
 * Runs the arena's fight as a set of polled states: Execute does a little work and returns the
 * state to be in next, its own value meaning stay. The usual path is WaitForPlayer, WaitForTimer,
 * then Battle and NextWave by turns until no wave is left, then Win and back to None; a dead
 * player leads from Battle to Dying. No Execute here leads from another state into WaitForPlayer,
 * Surrender, Lose or ExitOnDeath, so those are entered by other means. Battle and NextWave share
 * no fields: they meet through the game context's spawn list and the arena component's wave
 * number.
 */
#include "ui/events/ArenaStates.h"

#include "ai/npc/entities/NpcContextExtensions.h"
#include "ai/npc/entities/NpcContextProvider.h"
#include "creatures/GameContextExtensions.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Npc/NpcContext.h"
#include "ecs/Npc/NpcEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/core/Random.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/engine/Time.h"
#include "progression/arena/ArenaModel.h"
#include "ui/events/ArenaHud.h"
#include "ui/events/ArenaTimer.h"
#include "ui/framework/windows/keys/IWindowOpener.h"

#include <algorithm>

namespace Ui::Arena {

using Ecs::Npc::NpcContextExtensions::GetVariable;
using Ecs::Npc::NpcContextExtensions::SetBoolean;
using Ecs::Npc::NpcContextExtensions::ValueType;
using Ecs::Umpire::ETeam;

// None

NoneArenaState::NoneArenaState(const NoneArenaStateNeeds& needs, ::Shared::SharedContextProvider& shared)
    : Keeps(needs), _shared(shared.Context()) {}

// Counts the refresh period from entry: entered at 100.0, the first refresh comes on the first
// call after 105.0.
void NoneArenaState::Enter() { _timestamp = _time.RealtimeSinceStartup(); }

EArenaState NoneArenaState::Execute() {
    const double now = _time.RealtimeSinceStartup();
    if (now - _timestamp > RefreshPeriod) {
        // The board and the keeper's mark read the component's listeners.
        if (_shared.hasArena()) Ecs::Shared::SharedContextExtensions::RefreshArena(_shared);
        _timestamp = now;
    }
    if (StructureEntity* exit = GetEntityWithName(_structures, ArenaNames::ExitMesh)) {
        // Undoes the true that WaitForTimer's Exit wrote. The value is replaced only when it is
        // absent or true, so the component is not rewritten on every call.
        if (!exit->hasBoolean() || exit->boolean().Value) exit->ReplaceBoolean(false);
    }
    return EArenaState::None;
}

// WaitForPlayer

NpcEntity* WaitForPlayerArenaState::Smith() {
    // This is the smith's record, which holds the Encourage flag; the creature that speaks is a
    // GameEntity of the same name, looked up separately in Execute.
    NpcEntity* smith = GetEntityWithName(_records.Context(), ArenaNames::Smith);
    if (smith == nullptr) _lookup.Missing(std::string("NPC \"") + ArenaNames::Smith + "\"", "WaitForPlayer");
    return smith;
}

void WaitForPlayerArenaState::SetSignal(const char* name, double value) {
    if (StructureEntity* structure = _lookup.Structure(name, "WaitForPlayer")) structure->ReplaceSignal(value);
}

void WaitForPlayerArenaState::Enter() {
    _lookup.Reset();
    // Cleared on entry so that a signal left from an earlier visit does not send Execute straight
    // on to WaitForTimer. Both signals are set before the smith is looked up, so the gate works
    // even when his record is absent.
    SetSignal(ArenaNames::MainGateTrigger, 0.0);
    SetSignal(ArenaNames::MainGate, 1.0);
    _said = false;
    NpcEntity* smith = Smith();
    if (smith == nullptr) return;
    _said = GetVariable(*smith, ArenaNames::Encourage, ValueType::Bool).Boolean;
    // The flag stays set for this visit; a later one may hear the smith again.
    if (_said && _random.Value() > ForgetChance) SetBoolean(*smith, ArenaNames::Encourage, false);
}

EArenaState WaitForPlayerArenaState::Execute() {
    if (!_said) {
        StructureEntity* gate = _lookup.Structure(ArenaNames::GateTrigger, "WaitForPlayer");
        if (gate != nullptr && gate->hasSignal() && gate->signal().IsActive()) {
            // Set before the draw, so an active trigger gives one draw per visit, not one per
            // call.
            _said = true;
            // A draw of 0.1 makes the smith speak, 0.25 does not. The silent case leaves the
            // record's flag alone, so the next visit draws again, and the inner trigger is not
            // checked until the next call.
            if (_random.Value() >= SpeakChance) return EArenaState::WaitForPlayer;
            GameEntity* smith = GetEntityWithName(_game, ArenaNames::Smith);
            if (smith != nullptr) {
                Ecs::Games::GameContextExtensions::Speak(*smith, Ecs::Games::EMessageType::Dialogue,
                                                         ArenaNames::GoodLuck, false, SpeakDuration);
            } else {
                _lookup.Missing(std::string("creature \"") + ArenaNames::Smith + "\"", "WaitForPlayer");
            }
            if (NpcEntity* record = Smith()) SetBoolean(*record, ArenaNames::Encourage, true);
        }
    }
    StructureEntity* inner = _lookup.Structure(ArenaNames::MainGateTrigger, "WaitForPlayer");
    const bool passed = inner != nullptr && inner->hasSignal() && inner->signal().IsActive();
    return passed ? EArenaState::WaitForTimer : EArenaState::WaitForPlayer;
}

void WaitForPlayerArenaState::Exit() { SetSignal(ArenaNames::MainGate, 0.0); }

// WaitForTimer

void WaitForTimerArenaState::Enter() {
    _lookup.Reset();
    // Taken before the battle begins and the window opens, so time spent on those two counts
    // towards the countdown.
    _timestamp = _time.RealtimeSinceStartup();
    _model.BeginBattle();
    _windowOpener.OpenWindow<ArenaTimerWindow>(Tarvesk::Windows::EOpenWindowType::Default);
}

EArenaState WaitForTimerArenaState::Execute() {
    return _time.RealtimeSinceStartup() - _timestamp > Countdown ? EArenaState::Battle : EArenaState::WaitForTimer;
}

void WaitForTimerArenaState::Exit() {
    if (StructureEntity* exit = _lookup.Structure(ArenaNames::ExitMesh, "WaitForTimer")) exit->ReplaceBoolean(true);
}

// Battle

EArenaState BattleArenaState::Execute() {
    const GameEntity* player = _helper.Game().playerEntity();
    // Checked before the participants, so a player who falls together with the last enemy goes to
    // Dying, not to the next wave. An absent player does not count as dead.
    if (player != nullptr && player->isDead()) return EArenaState::Dying;
    const std::vector<GameEntity*> participants = _helper.Participants();
    if (participants.empty()) return EArenaState::NextWave;
    MakeThemAggressive(participants, player);
    const bool fighting = std::any_of(participants.begin(), participants.end(),
                                      [](const GameEntity* entity) { return !entity->isDead(); });
    return fighting ? EArenaState::Battle : EArenaState::NextWave;
}

void BattleArenaState::MakeThemAggressive(const std::vector<GameEntity*>& participants, const GameEntity* player) {
    const double now = _time.RealtimeSinceStartup();
    if (now - _timestamp < StirPeriod) return;
    // The draw is added to the stamp to vary the gap: stirred at 10.0 with a draw of 0.4, the next
    // stir comes at 11.4. The stamp moves before the player is checked, so a call without a usable
    // player also uses up the turn.
    _timestamp = now + static_cast<double>(_random.Value());
    if (player == nullptr || player->isDead() || !player->hasId()) return;
    for (GameEntity* participant : participants)
        if (!participant->isDead() && !participant->hasAngry()) participant->AddAngry(player->id().Value);
}

// NextWave

EArenaState NextWaveArenaState::Execute() {
    const double now = _time.RealtimeSinceStartup();
    // Too early for a wave, control goes back to Battle, which returns here while nobody is left
    // to fight. The stamp is not reset on entry, so it carries over between visits.
    if (now - _waveTimestamp < WavePeriod) return EArenaState::Battle;
    _waveTimestamp = now;
    return TryCreateWave() ? EArenaState::Battle : EArenaState::Win;
}

bool NextWaveArenaState::TryCreateWave() {
    using Ecs::Games::CreatureSpawn;
    std::vector<CreatureSpawn> list;
    // A copy: the new spawns are appended to it and the whole list is put back below, so earlier
    // entries are kept.
    if (_game.hasLocationCreatures()) list = _game.locationCreatures().List;
    const auto team = static_cast<std::uint32_t>(ETeam::ArenaParticipants);
    // An arena spawn with creatures still to come means the last wave is not fully in, so no new
    // one is added. Teams are tested as bits, so a spawn that also has other team bits counts.
    for (const CreatureSpawn& spawn : list)
        if (spawn.Available >= 1 && (static_cast<std::uint32_t>(spawn.Team) & team) != 0) return true;

    SharedEntity* arenaEntity = _shared.arenaEntity();
    if (arenaEntity == nullptr) return false;
    const ArenaBatch& batch = _model.GetCurrentBatch();
    // The index of the next wave to send, read after the batch look-up because that may change it.
    // With three waves, 0 to 2 each add one and 3 returns false, which Execute turns into Win.
    const std::int32_t wave = arenaEntity->arena().Wave;
    if (wave < 0 || static_cast<std::size_t>(wave) >= batch.Waves.size()) return false;

    for (const ArenaEntrance& entrance : batch.Waves[static_cast<std::size_t>(wave)].Entrances) {
        for (const ArenaEnemy& enemy : entrance.Enemies) {
            CreatureSpawn& spawn = list.emplace_back();
            spawn.Group = entrance.Name;
            spawn.Id = enemy.Npc;
            // This team bit is what the check at the top looks for on later calls.
            spawn.Team = ETeam::ArenaParticipants;
            // The upper bound is excluded; equal bounds give that count.
            spawn.Maximum = spawn.Available = _random.Range(enemy.Minimum, enemy.Maximum);
        }
    }
    _game.ReplaceLocationCreatures(list);
    // Read again: the batch look-up may have put a stale level back and replaced the component.
    _shared.arenaEntity()->arena().Wave = wave + 1;
    // The wave number was written into the component in place, so the listeners are told by this
    // call.
    Ecs::Shared::SharedContextExtensions::RefreshArena(_shared);
    return true;
}

// Win and Surrender

void AArenaEndingState::Begin() {
    // Derived states must call this from Enter: _state is still 2 after a finished ending, and
    // without the reset the next one would go straight to Finish.
    _pause = 1.0f;
    _state = 0;
    _timestamp = _time.RealtimeSinceStartup();
}

// Each step waits _pause seconds from the moment the previous step ran. For Win the cover comes at
// 1.0 + 2.5 = 3.5 seconds and Finish at 4.0; for Surrender at 1.25 and 1.75. Late calls push the
// later steps back.
EArenaState AArenaEndingState::Execute() {
    const double now = _time.RealtimeSinceStartup();
    if (now - _timestamp < static_cast<double>(_pause)) return State();
    _timestamp = now;
    switch (_state) {
    case 0:
        _pause = BannerPause();
        _state = 1;
        return State();
    case 1:
        _helper.BlackFade();
        _pause = 0.5f;
        _state = 2;
        return State();
    default:
        Finish();
        return EArenaState::None;
    }
}

void WinArenaState::Enter() {
    Begin();
    _hud.Win();
}

void WinArenaState::Finish() {
    _helper.TeleportAndHealPlayer();
    _hud.Disable();
    _model.RewardForWinning();
    _helper.KillAllParticipants();
}

void SurrenderArenaState::Enter() {
    Begin();
    _hud.Lose();
}

// Runs half a second or more after the fade. Unlike Win, it neither heals the player nor calls the
// model for a reward.
void SurrenderArenaState::Finish() {
    _helper.KillAllParticipants();
    _helper.TeleportPlayer();
    _hud.Disable();
}

// Dying

EArenaState DyingArenaState::Execute() {
    // The choice stays 0 until Revive or Death is called, and Enter clears it. After Revive the
    // player must be alive by Battle's next Execute, or Battle returns to Dying and the choice is
    // asked for anew.
    if (_selection > 0) return EArenaState::Battle;
    if (_selection < 0) return EArenaState::None;
    return EArenaState::Dying;
}

// Lose

EArenaState LoseArenaState::Execute() {
    // The whole loss happens in one call, without the timed steps of the other endings; the fade
    // is started before the participants and the player are touched.
    _helper.BlackFade();
    _helper.KillAllParticipants();
    _helper.TeleportAndRevivePlayer();
    _model.PunishForLose();
    _hud.Disable();
    return EArenaState::None;
}

// ExitOnDeath

EArenaState DeathOnLoadArenaState::Execute() {
    if (_helper.Umpire().playerEntity() == nullptr) return EArenaState::ExitOnDeath;
    // The loop returns on its first pass, so a single structure decides: it must have both
    // position and rotation. With no structure at all the state keeps waiting.
    for (StructureEntity* structure : GetEntitiesWithOwnerTeam(_helper.Structures(), ETeam::Player))
        return structure->hasPosition() && structure->hasRotation() ? EArenaState::None : EArenaState::ExitOnDeath;
    return EArenaState::ExitOnDeath;
}

void DeathOnLoadArenaState::Exit() {
    // The fake death flag is taken off before the revival. The player is looked up again, as Exit
    // does not rely on Execute having found one.
    if (UmpireEntity* player = _helper.Umpire().playerEntity()) player->isFakeDeath(false);
    _helper.TeleportAndRevivePlayer();
    _model.PunishForLose();
}

} // namespace Ui::Arena
