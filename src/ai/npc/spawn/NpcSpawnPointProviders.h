#pragma once

#include "ai/npc/entities/NpcContextProvider.h"
#include "ai/npc/spawn/NpcSpawnInterfaces.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/Structure/StructureFwd.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "startup/splash/SplashState.h"

#include <cstdint>
#include <vector>

namespace Platform {
class IRandom;
}

namespace Ecs::Npc {

// What NpcSpawnPointFacade keeps.
struct NpcSpawnPointFacadeNeeds {
    std::vector<INpcSpawnPointProvider*> _providers;
};

// Asks the providers, in ascending Order, for the place of each spawn order.
class NpcSpawnPointFacade final : public INpcSpawnPointFacade, private Platform::Di::Keeps<NpcSpawnPointFacadeNeeds> {
public:
    using Injection = Platform::Di::Interfaces<INpcSpawnPointFacade>;

    // Sorted once here, stably, so providers of equal Order keep their binding order.
    explicit NpcSpawnPointFacade(const NpcSpawnPointFacadeNeeds& needs);

    void Prepare() override;
    // The first provider that accepts the order answers, also when it has no place: later ones are
    // not asked. None accepting gives the empty point.
    NpcSpawnPoint FindSpawnPoint(const ::Ecs::Games::CreatureSpawn& spawn) override;

    const std::vector<INpcSpawnPointProvider*>& Providers() const { return _providers; }
};

// What NpcDefaultSpawnPointProvider keeps.
struct NpcDefaultSpawnPointProviderNeeds {
    StructureContext& _structures;
    GameContext& _game;
    Platform::IRandom& _random;
};

// The free NPC positions for ordinary orders: points of the order's spawn group first, then any
// ungrouped one, never one reserved for a named character, occupied or blocked, and once the splash
// screen begins to hide never one the camera sees.
class NpcDefaultSpawnPointProvider final : public INpcSpawnPointProvider,
                                           public Ui::IOnSplashStateChangedListener,
                                           public Platform::Di::IDisposable,
                                           private Platform::Di::Keeps<NpcDefaultSpawnPointProviderNeeds> {
public:
    static constexpr std::int32_t ProviderOrder = 3000;
    // Edge of the box around a point that must be out of view.
    static constexpr float BoundsSize = 4.0f;

    using Injection =
        Platform::Di::Interfaces<INpcSpawnPointProvider, Ui::IOnSplashStateChangedListener, Platform::Di::IDisposable>;

    explicit NpcDefaultSpawnPointProvider(const NpcDefaultSpawnPointProviderNeeds& needs);

    std::int32_t Order() const override { return ProviderOrder; }
    void Prepare() override;
    bool Accepts(const ::Ecs::Games::CreatureSpawn& spawn) override { return !spawn.Unique; }
    NpcSpawnPoint GetPoint(const ::Ecs::Games::CreatureSpawn& spawn) override;
    void OnSplashStateChanged(Ui::ESplashState state) override;
    void Dispose() override;

    // A point without an owner team, or with none set, takes any order; otherwise every team bit of
    // the order must be among the point's.
    static bool IsOwnerTeamAccepted(const StructureEntity& point, const ::Ecs::Games::CreatureSpawn& spawn);

    bool CanIgnoreCamera() const { return _canIgnoreCamera; }
    const std::vector<StructureEntity*>& Points() const { return _points; }
    const std::vector<StructureEntity*>& GroupPoints() const { return _groupPoints; }

private:
    NpcSpawnPoint Take(StructureEntity& point, std::vector<StructureEntity*>& list);

    bool _canIgnoreCamera = true;
    std::vector<StructureEntity*> _points;
    std::vector<StructureEntity*> _groupPoints;
};

// What NpcUniqueSpawnPointProvider keeps.
struct NpcUniqueSpawnPointProviderNeeds {
    NpcContextProvider& _records;
    StructureContext& _structures;
    Platform::IRandom& _random;
};

// The points of named characters: followers at the player's starting position, the others at the
// point their record names, else at a free point reserved for their id.
class NpcUniqueSpawnPointProvider final : public INpcSpawnPointProvider,
                                          public Platform::Di::IDisposable,
                                          private Platform::Di::Keeps<NpcUniqueSpawnPointProviderNeeds> {
public:
    static constexpr std::int32_t ProviderOrder = 1000;

    using Injection = Platform::Di::Interfaces<INpcSpawnPointProvider, Platform::Di::IDisposable>;

    explicit NpcUniqueSpawnPointProvider(const NpcUniqueSpawnPointProviderNeeds& needs);

    std::int32_t Order() const override { return ProviderOrder; }
    // The free reserved points: NPC positions that hold an Npc and are not occupied.
    void Prepare() override;
    bool Accepts(const ::Ecs::Games::CreatureSpawn& spawn) override { return spawn.Unique; }
    NpcSpawnPoint GetPoint(const ::Ecs::Games::CreatureSpawn& spawn) override { return FindUnique(spawn); }
    // A character that is not a follower and has no record gets no point.
    NpcSpawnPoint FindUnique(const ::Ecs::Games::CreatureSpawn& spawn);
    void Dispose() override { _points.clear(); }

    const std::vector<StructureEntity*>& Points() const { return _points; }

private:
    NpcSpawnPoint TakeFree(StructureEntity& point);

    std::vector<StructureEntity*> _points;
};

// What NpcPetPointProvider keeps.
struct NpcPetPointProviderNeeds {
    NpcContextProvider& _records;
    StructureContext& _structures;
    NpcUniqueSpawnPointProvider& _unique;
    Platform::IRandom& _random;
};

// The dog's point, by the state its record is in: its own structure while it stays, the player's
// starting position while it follows, the named characters' choice while it is injured.
class NpcPetPointProvider final : public INpcSpawnPointProvider, private Platform::Di::Keeps<NpcPetPointProviderNeeds> {
public:
    static constexpr std::int32_t ProviderOrder = 500;
    static constexpr float StayRadius = 1.5f;
    static constexpr float FollowRadius = 3.0f;

    using Injection = Platform::Di::Interfaces<INpcSpawnPointProvider>;

    using Keeps::Keeps;

    std::int32_t Order() const override { return ProviderOrder; }
    void Prepare() override {}
    bool Accepts(const ::Ecs::Games::CreatureSpawn& spawn) override;
    // Without a record, or a record without a state, the dog gets no point.
    NpcSpawnPoint GetPoint(const ::Ecs::Games::CreatureSpawn& spawn) override;
};

} // namespace Ecs::Npc
