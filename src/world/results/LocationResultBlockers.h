#pragma once

// Which leave buttons the result screen may not offer.

#include "ecs/ProjectContextProviders.h"
#include "platform/di/Injection.h"
#include "progression/quests/QuestContextProvider.h"
#include "world/results/LocationResult.h"

namespace Saves {

using BlockerInterfaces = Platform::Di::Interfaces<ILocationResultButtonBlocker>;

// What GoToMapButtonBlocker keeps.
struct GoToMapButtonBlockerNeeds {
    Ecs::Quests::QuestContextProvider& _quests;
};

// No way to the map while the story quest "Quest.4" is under way.
class GoToMapButtonBlocker final : public ILocationResultButtonBlocker,
                                   private Platform::Di::Keeps<GoToMapButtonBlockerNeeds> {
public:
    using Injection = BlockerInterfaces;

    using Keeps::Keeps;

    bool IsBlock(ELocationResultButtonType type) override;
};

// What StayButtonBlocker keeps.
struct StayButtonBlockerNeeds {
    ::Shared::SharedContextProvider& _shared;
    ::Shared::MapContextProvider& _map;
};

// Staying is offered only in a raid.
class StayButtonBlocker final : public ILocationResultButtonBlocker,
                                private Platform::Di::Keeps<StayButtonBlockerNeeds> {
public:
    using Injection = BlockerInterfaces;

    using Keeps::Keeps;

    bool IsBlock(ELocationResultButtonType type) override;
};

// A raid is left for the base, never for the map.
class RaidButtonBlocker final : public ILocationResultButtonBlocker {
public:
    using Injection = BlockerInterfaces;

    bool IsBlock(ELocationResultButtonType type) override { return type == ELocationResultButtonType::ToMap; }
};

} // namespace Saves
