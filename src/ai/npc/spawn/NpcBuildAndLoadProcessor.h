#pragma once

#include "ai/npc/CreatureSpawn.h"
#include "ai/npc/entities/NpcContextProvider.h"
#include "ecs/ContextProviders.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/Npc/NpcFwd.h"
#include "persistence/saves/location/cycle/LocationSaveCycle.h"
#include "platform/di/Injection.h"
#include "world/structures/containers/ContainerContent.h"

#include <cstdint>
#include <vector>

namespace Platform {
class IRandom;
}

namespace Ecs::Structures {
class ILocationContainerPresetProvider;
}

namespace Ecs::Npc {

// Adds the spawn orders of the named characters that belong in the current location.
class INpcLocationProcessor {
public:
    virtual ~INpcLocationProcessor() = default;
    virtual std::int32_t Order() const = 0;
    virtual void Load(std::vector<::Ecs::Games::CreatureSpawn>& orders) = 0;
};

// What NpcBuildAndLoadProcessor keeps.
struct NpcBuildAndLoadProcessorNeeds {
    GameContext& _game;
    ::Ecs::Structures::ILocationContainerPresetProvider& _presets;
    Platform::IRandom& _random;
    std::vector<INpcLocationProcessor*> _processors;
};

// Makes the location's spawn orders when it starts: on a first visit from the creature groups of
// its preset, otherwise from the counts its save kept; then the named characters' processors add
// theirs, and the list becomes the location's LocationCreatures.
class NpcBuildAndLoadProcessor final : public ::Ecs::Structures::ILocationFirstRunProcessor,
                                       public ::Saves::ILocationLoadProcessor,
                                       private Platform::Di::Keeps<NpcBuildAndLoadProcessorNeeds> {
public:
    // What an older location record holds instead of counts: rebuild as on a first visit.
    static constexpr const char* RestoredGroup = "Restored";

    using Injection =
        Platform::Di::Interfaces<::Ecs::Structures::ILocationFirstRunProcessor, ::Saves::ILocationLoadProcessor>;

    // The processors run by ascending Order; ties keep binding order.
    explicit NpcBuildAndLoadProcessor(const NpcBuildAndLoadProcessorNeeds& needs);

    void Build() override;
    void Load(const ::Saves::LocationSave& save) override;

private:
    void Finish(std::vector<::Ecs::Games::CreatureSpawn>& orders);
};

// What UniqueNpcLocationProcessor keeps.
struct UniqueNpcLocationProcessorNeeds {
    NpcContextProvider& _records;
    ::Shared::SharedContextProvider& _shared;
};

// The characters whose whereabouts are this location.
class UniqueNpcLocationProcessor final : public INpcLocationProcessor,
                                         private Platform::Di::Keeps<UniqueNpcLocationProcessorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<INpcLocationProcessor>;

    using Keeps::Keeps;

    std::int32_t Order() const override { return 0; }
    void Load(std::vector<::Ecs::Games::CreatureSpawn>& orders) override;
};

// What IncidentNpcLocationProcessor keeps.
struct IncidentNpcLocationProcessorNeeds {
    NpcContextProvider& _records;
    ::Shared::SharedContextProvider& _shared;
};

// The characters an incident running here brings, unless they live here anyway.
class IncidentNpcLocationProcessor final : public INpcLocationProcessor,
                                           private Platform::Di::Keeps<IncidentNpcLocationProcessorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<INpcLocationProcessor>;

    using Keeps::Keeps;

    std::int32_t Order() const override { return 100; }
    void Load(std::vector<::Ecs::Games::CreatureSpawn>& orders) override;
};

// What FollowerNpcLocationProcessor keeps.
struct FollowerNpcLocationProcessorNeeds {
    NpcContextProvider& _records;
    ::Shared::SharedContextProvider& _shared;
};

// The characters following the player: each comes once, next to the player, and its record then
// says it is here.
class FollowerNpcLocationProcessor final : public INpcLocationProcessor,
                                           private Platform::Di::Keeps<FollowerNpcLocationProcessorNeeds> {
public:
    static constexpr const char* FollowerPoint = "Follower";

    using Injection = Platform::Di::Interfaces<INpcLocationProcessor>;

    using Keeps::Keeps;

    std::int32_t Order() const override { return 500; }
    void Load(std::vector<::Ecs::Games::CreatureSpawn>& orders) override;

private:
    std::vector<NpcEntity*> _followers;
};

} // namespace Ecs::Npc
