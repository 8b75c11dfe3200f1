#pragma once

// Which leave buttons the result screen may not offer.

#include "ecs/ProjectContextProviders.h"
#include "platform/di/Injection.h"
#include "progression/quests/QuestContextProvider.h"
#include "world/results/LocationResult.h"

namespace Saves {

using BlockerInterfaces = Platform::Di::Interfaces<ILocationResultButtonBlocker>;

// No way to the map while the story quest "Quest.4" is under way.
class GoToMapButtonBlocker final : public ILocationResultButtonBlocker {
public:
    using Injection = BlockerInterfaces;

    explicit GoToMapButtonBlocker(Ecs::Quests::QuestContextProvider& quests) : _quests(quests) {}

    bool IsBlock(ELocationResultButtonType type) override;

private:
    Ecs::Quests::QuestContextProvider& _quests;
};

// Staying is offered only in a raid.
class StayButtonBlocker final : public ILocationResultButtonBlocker {
public:
    using Injection = BlockerInterfaces;

    StayButtonBlocker(::Shared::SharedContextProvider& shared, ::Shared::MapContextProvider& map)
        : _shared(shared), _map(map) {}

    bool IsBlock(ELocationResultButtonType type) override;

private:
    ::Shared::SharedContextProvider& _shared;
    ::Shared::MapContextProvider& _map;
};

// A raid is left for the base, never for the map.
class RaidButtonBlocker final : public ILocationResultButtonBlocker {
public:
    using Injection = BlockerInterfaces;

    bool IsBlock(ELocationResultButtonType type) override { return type == ELocationResultButtonType::ToMap; }
};

} // namespace Saves
