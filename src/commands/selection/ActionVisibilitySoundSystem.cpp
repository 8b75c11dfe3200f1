/*
 * Plays the Visible sound of a structure when one of its actions becomes highlighted. The path
 * runs from the action's target id to the structure, from its sound type to a row of sounds, and
 * from the row to the clip. A gap anywhere on that path skips this action alone, and the rest of
 * the span is still handled.
 */
#include "commands/selection/ActionVisibilitySoundSystem.h"

#include "creatures/sound/SoundContextExtensions.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Sound/SoundContext.h"
#include "ecs/Structure/StructureEntity.h"

namespace Ecs::Structures {

void ActionVisibilitySoundSystem::OnHighlight(std::span<ActionsEntity* const> actions) {
    for (const ActionsEntity* action : actions) {
        // The span can also hold actions that have just lost the highlight, hence the test of the
        // flag.
        if (!action->isHighlighted() || !action->hasActionTarget()) continue;
        const StructureEntity* structure = GetEntityWithId(_structures, action->actionTarget().Id);
        if (structure == nullptr || !structure->hasActionSoundType()) continue;
        const Sound::ActionSounds::Entry* row = nullptr;
        // TryGet has to come first: row stays null until it succeeds, and the short circuit keeps
        // Has from being called on it.
        if (!_sounds.TryGet(structure->actionSoundType().Type, row) || !row->Has(Sound::EActionSoundName::Visible))
            continue;
        const ::Audio::SoundId& clip = row->Get(Sound::EActionSoundName::Visible);
        // A structure without a position is still heard, through the overload that takes no place.
        if (structure->hasPosition()) {
            Sound::SoundContextExtensions::Play(_sound.Context(), clip, Sound::ESoundType::Sound,
                                                structure->position().Vector, 0.0f);
        } else {
            Sound::SoundContextExtensions::Play(_sound.Context(), clip, Sound::ESoundType::Sound, 0.0f);
        }
    }
}

} // namespace Ecs::Structures
