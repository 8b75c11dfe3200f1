#pragma once

// The location-result buttons a chapter under way keeps shut.

#include "ecs/ContextProviders.h"
#include "platform/di/Injection.h"
#include "world/results/LocationResult.h"

namespace Ecs::Duderos::Tutorial {

// An active chapter that is not complete.
bool IsIncompleteChapterActive(SharedContext& shared);

// What TutorialGoToMapBlocker keeps.
struct TutorialGoToMapBlockerNeeds {
    ::Shared::SharedContextProvider& _shared;
};

// No way out of the location while its chapter runs.
class TutorialGoToMapBlocker final : public ::Saves::ILocationResultButtonBlocker,
                                     private Platform::Di::Keeps<TutorialGoToMapBlockerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<::Saves::ILocationResultButtonBlocker>;
    using Keeps::Keeps;

    bool IsBlock(::Saves::ELocationResultButtonType type) override;
};

// What ForestTutorialGoToMapButtonBlocker keeps.
struct ForestTutorialGoToMapButtonBlockerNeeds {
    ::Shared::SharedContextProvider& _shared;
};

// No way to the map from the Forest while its chapter runs; the other buttons stay.
class ForestTutorialGoToMapButtonBlocker final : public ::Saves::ILocationResultButtonBlocker,
                                                 private Platform::Di::Keeps<ForestTutorialGoToMapButtonBlockerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<::Saves::ILocationResultButtonBlocker>;
    using Keeps::Keeps;

    bool IsBlock(::Saves::ELocationResultButtonType type) override;
};

} // namespace Ecs::Duderos::Tutorial
