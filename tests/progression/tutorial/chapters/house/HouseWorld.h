#pragma once

// The House chapter's world for its steps: the step families' world with the dog (its NPC id and
// its name), the shovel's placeholder under the centre room, and the services the steps are built
// with: statistics that keep their entries, an inventory counted by hand, a clock the test moves, the
// scene's signal bus hearing where the player leaves for, and a structure builder that finishes a
// shovel only when the test lets it.

#include "progression/tutorial/families/FamilyWorld.h"

#include "ai/npc/keys/NpcId.h"
#include "core/ids/InstanceId.h"
#include "items/entities/inventory/PlayerInventories.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/Time.h"
#include "platform/math/Vector3.h"
#include "platform/tasks/Task.h"
#include "support/services/analytics/EntryStatistics.h"
#include "world/structures/plan/StructureBuilder.h"

#include <coroutine>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class DeferredMessageContext;
class GameEntity;
class StructureEntity;

namespace Tests::TutorialHouse {

using Platform::Vector3;
using Tests::TutorialFamilies::EPathProcessResult;
using Tests::TutorialFamilies::ITutorialStep;

struct HouseWorld;

// Items counted by hand, by id.
class CountedInventory final : public Ecs::Storekeeper::IPlayerInventory {
public:
    Ecs::Storekeeper::AddResult Add(const Zelk::Storekeeper::ItemId& item, std::int32_t quantity) override;
    void Remove(const Zelk::Storekeeper::ItemId& item, std::int32_t quantity) override;
    std::int32_t Count(const Zelk::Storekeeper::ItemId& item) override;
    bool Has(const Zelk::Storekeeper::ItemId& item) override { return Count(item) > 0; }
    bool IsEnoughSpace(const Zelk::Storekeeper::ItemId&, std::int32_t) override { return true; }
    Zelk::Storekeeper::ItemInstanceId Find(const Zelk::Storekeeper::ItemId&) override {
        return Zelk::Storekeeper::ItemInstanceId::None();
    }

    std::map<std::string, std::int32_t> counts;
};

// Makes a structure named "{name}.{template}" under the parent when Finish is called, as the scene's
// builder does once the template's instance has loaded. A build never finished is dropped with the
// builder.
class HeldBuilder final : public Ecs::Structures::IStructureBuilder {
public:
    struct Request {
        InstanceId parentId;
        std::string name;
        std::string templateKey;
        Vector3 position;
    };

    explicit HeldBuilder(HouseWorld& world) : _world(world) {}
    ~HeldBuilder() override;
    HeldBuilder(const HeldBuilder&) = delete;
    HeldBuilder& operator=(const HeldBuilder&) = delete;

    StructureEntity& Initialize(InstanceId parentId, Ecs::Structures::IStructureBehaviour& behaviour,
                                const std::string& fullName) override;
    Platform::Tasks::Task<StructureEntity*> Instantiate(InstanceId parentId, std::string name, std::string templateKey,
                                                        Vector3 localPosition) override;
    // Lets the waiting build make its structure (saved with the location) and return it.
    void Finish();
    bool IsWaiting() const { return static_cast<bool>(_waiting); }

    std::vector<Request> requests;

private:
    struct Hold {
        HeldBuilder& builder;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> waiting) noexcept { builder._waiting = waiting; }
        void await_resume() const noexcept {}
    };

    HouseWorld& _world;
    std::coroutine_handle<> _waiting;
};

struct HouseWorld : Tests::TutorialFamilies::FamilyWorld {
    inline static const Ecs::Npc::NpcId DogId{"Dog"};
    inline static const std::string ShovelPlaceholderName = "HouseOne.GroundFloor.Center.TutorialShovel";
    static constexpr Vector3 DogAt{10.0f, 0.0f, 0.0f};
    static constexpr Vector3 ShovelAt{3.0f, 0.0f, 4.0f};

    // The dog at its place, the centre room and, under it, the shovel's placeholder; the real-time
    // clock at 100 s; the bus hearing OnGotoLocation.
    HouseWorld();

    // The structure of that name, made at the position the first time it is asked for.
    StructureEntity& Named(const std::string& name, const Vector3& position = {});
    void Seconds(double seconds) { time.AdvanceRealtime(seconds); }
    DeferredMessageContext& Deferred();

    GameEntity* dog = nullptr;
    StructureEntity* centre = nullptr;
    StructureEntity* placeholder = nullptr;

    Support::Analytics::EntryStatistics statistics;
    CountedInventory inventory;
    Platform::Engine::EngineTime time;
    Platform::Di::SignalBus signals{"HouseTutorial"};
    HeldBuilder builder{*this};
    // The locations OnGotoLocation was fired with.
    std::vector<std::string> wentTo;
};

} // namespace Tests::TutorialHouse
