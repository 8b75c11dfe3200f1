#pragma once

#include "commands/selection/HighlightIconUi.h"
#include "creatures/sound/ActionSounds.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Structure/StructureContext.h"
#include "platform/di/Injection.h"

#include <span>

namespace Ecs::Structures {

// What ActionVisibilitySoundSystem keeps.
struct ActionVisibilitySoundSystemNeeds {
    StructureContext& _structures;
    const Sound::IActionSounds& _sounds;
    ::Shared::SoundContextProvider& _sound;
};

// An object coming into highlight is heard at its place; losing the highlight is silent.
class ActionVisibilitySoundSystem final : public IHighlightedActionListener,
                                          private Platform::Di::Keeps<ActionVisibilitySoundSystemNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IHighlightedActionListener>;

    using Keeps::Keeps;

    void OnHighlight(std::span<ActionsEntity* const> actions) override;
};

} // namespace Ecs::Structures
