/*
 * Starts an action's sounds and noise through chains of lookups. The two sound states go from the
 * command to a structure or creature, from its sound type to a table row, and from there to a
 * clip; they play in Exit and skip a failed command. The noise state goes from the agent's active
 * weapon to the item, its tool entry and a noise entry, and acts in Enter without consulting the
 * command. A gap in a chain ends the method without failing the command.
 */
#include "commands/states/actions/SoundStates.h"

#include "commands/states/HumanStateRules.h"
#include "commands/states/actions/ActionStateSupport.h"
#include "creatures/GameContextExtensions.h"
#include "creatures/NoiseSourceEntry.h"
#include "creatures/sound/ActionSounds.h"
#include "creatures/sound/AgentSounds.h"
#include "creatures/sound/SoundContextExtensions.h"
#include "ecs/Actions/ActionsContext.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/core/Exception.h"
#include "services/logging/D.h"

#include <string>

namespace Ecs::Humans::States {

namespace {

using Rules = HumanStateRules;
using Support = ActionStateSupport;

// The sound states pass the command's Duration to Play as the delay; without one it is 0.
float DelayOf(const CommandEntity& command) { return command.hasDuration() ? command.duration().Value : 0.0f; }

// An empty id is no sound either.
bool IsSilent(const ::Audio::SoundId& clip) { return clip.Value().empty() || clip == ::Audio::SoundId::None(); }

} // namespace

// --- Structure sound ---

void SoundPlayHumanState::Exit(GameEntity&, CommandEntity& command) {
    if (Rules::IsFailed(command) || !command.hasActionSoundName()) return;
    const StructureEntity* structure = Support::StructureOf(_actions, _structures, command);
    if (structure == nullptr || !structure->hasActionSoundType()) return;
    const Sound::EActionSoundType type = structure->actionSoundType().Type;
    const Sound::ActionSounds::Entry* row = nullptr;
    // The row is filled in by TryGet and is not read when the lookup fails.
    if (!_sounds.TryGet(type, row)) return;
    const Sound::EActionSoundName name = command.actionSoundName().Value;
    // Has comes first because a row need not hold every name, and Get is called only for one it
    // holds.
    if (!row->Has(name) || IsSilent(row->Get(name))) return;
    // With a position the sound is placed at the structure; without one the overload that takes no
    // place is used, so the sound is still played.
    if (structure->hasPosition()) {
        Sound::SoundContextExtensions::Play(_sound.Context(), row->Get(name), Sound::ESoundType::Sound,
                                            structure->position().Vector, DelayOf(command));
    } else {
        Sound::SoundContextExtensions::Play(_sound.Context(), row->Get(name), Sound::ESoundType::Sound,
                                            DelayOf(command));
    }
}

// --- Creature voice ---

void SoundPlayAgentHumanState::Exit(GameEntity&, CommandEntity& command) {
    if (Rules::IsFailed(command) || !command.hasAgentSoundName()) return;
    // The voice belongs to the creature found through the command's action, not to the agent that
    // carries out the command.
    const GameEntity* creature = Support::CreatureOf(_actions, _game, command);
    if (creature == nullptr || !creature->hasAgentSoundType()) return;
    const Sound::EAgentSoundType type = creature->agentSoundType().Type;
    const Sound::AgentSounds::Entry* row = nullptr;
    if (!_sounds.TryGet(type, row)) return;
    const ::Audio::SoundId& clip = row->Get(command.agentSoundName().Value);
    // A row can hold an empty or None clip, which means this creature type has no sound for the
    // name.
    if (IsSilent(clip)) return;
    if (creature->hasPosition()) {
        Sound::SoundContextExtensions::Play(_sound.Context(), clip, Sound::ESoundType::Sound,
                                            creature->position().Vector, DelayOf(command));
    } else {
        Sound::SoundContextExtensions::Play(_sound.Context(), clip, Sound::ESoundType::Sound, DelayOf(command));
    }
}

// --- Tool noise ---

void CreateNoiseSourceHumanState::Enter(GameEntity& agent, CommandEntity&) {
    // The noise arises where the agent stands, so an agent without a position makes none, nor does
    // one with no active weapon.
    if (!agent.hasWeaponActive() || !agent.hasPosition()) return;
    const ItemsEntity* tool = GetEntityWithItemInstanceId(_items, agent.weaponActive().Id);
    // Has guards the Get below, whose result is dereferenced at once.
    if (tool == nullptr || !tool->hasItemId() || !_tools.Has(tool->itemId().Id)) return;
    const std::string& noise = _tools.Get(tool->itemId().Id)->NoiseSourceId;
    if (noise.empty()) return;
    // A tool naming a noise the table lacks is a content fault: logged, and the work goes on silently.
    const Games::NoiseSourceEntry* entry = nullptr;
    // Only a Platform::Exception is handled here; other exceptions pass on to the caller. The
    // handler returns, so the entry is set whenever the code below dereferences it.
    try {
        entry = &_noises.Get(Games::NoiseSourceId(noise));
    } catch (const Platform::Exception& error) {
        D::Error("[CreateNoiseSourceHumanState] " + std::string(error.what()) + " (" + tool->itemId().Id.ToString() +
                 ")");
        return;
    }
    // An agent without a team makes its noise under Any.
    const Umpire::ETeam team = agent.hasTeam() ? agent.team().Value : Umpire::ETeam::Any;
    Games::GameContextExtensions::CreateNoiseSource(_game, *entry, agent.position().Vector, team, Rules::Now(_time));
}

} // namespace Ecs::Humans::States
