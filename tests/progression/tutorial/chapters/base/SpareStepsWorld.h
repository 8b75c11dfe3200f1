#pragma once

// The Base world of the steps no step list uses yet: a structure builder that finishes (or fails)
// a making when the test says so, the outdoor area the loot is made under and the three loot
// templates, the containers of the search, the edge of the home area and the plank.

#include "BaseWorld.h"

#include "core/ids/InstanceId.h"
#include "ecs/Actions/ActionsContext.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/tasks/Task.h"
#include "world/structures/keys/EActionPriority.h"
#include "world/structures/plan/StructureBuilder.h"

#include <coroutine>
#include <string>
#include <vector>

namespace Tests::TutorialBase {

struct SpareStepsWorld;

// Makes "{name}.{template}" under the parent once Finish is called, or fails the making on Fail;
// a making never finished goes with the builder.
class HeldLootBuilder final : public Ecs::Structures::IStructureBuilder {
public:
    struct Request {
        InstanceId parentId;
        std::string name;
        std::string templateKey;
        Vector3 position;
    };

    explicit HeldLootBuilder(SpareStepsWorld& world) : _world(world) {}
    ~HeldLootBuilder() override;
    HeldLootBuilder(const HeldLootBuilder&) = delete;
    HeldLootBuilder& operator=(const HeldLootBuilder&) = delete;

    StructureEntity& Initialize(InstanceId parentId, Ecs::Structures::IStructureBehaviour& behaviour,
                                const std::string& fullName) override;
    Platform::Tasks::Task<StructureEntity*> Instantiate(InstanceId parentId, std::string name, std::string templateKey,
                                                        Vector3 localPosition) override;
    void Finish() { Resume(false); }
    void Fail() { Resume(true); }
    bool IsWaiting() const { return static_cast<bool>(_waiting); }

    std::vector<Request> requests;

private:
    struct Hold {
        HeldLootBuilder& builder;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> waiting) noexcept { builder._waiting = waiting; }
        void await_resume() const noexcept {}
    };
    void Resume(bool fail);

    SpareStepsWorld& _world;
    std::coroutine_handle<> _waiting;
    bool _fail = false;
};

struct SpareStepsWorld : BaseWorld {
    static inline const std::string Hud = "Root.Hud";
    static inline const std::string Primary = "Root.Hud.ActionsHudPanel.PrimaryButton";
    static inline const std::string Plank = "Outdoor.Weapon_Plank_01";
    static inline const std::string PlankPickUp = "Outdoor.Weapon_Plank_01#PickUpFloor";
    static constexpr Vector3 LootAt{4.0f, 0.0f, 6.0f};
    static constexpr Vector3 PlankAt{-3.0f, 0.0f, 2.0f};

    // The outdoor area and the template of loot 1 at LootAt.
    SpareStepsWorld();

    static std::string Loot(int n) { return "Outdoor.Branch_0" + std::to_string(n) + ".FreeLootDynamicBranch"; }
    static std::string LootAction(int n) { return Loot(n) + "#PickUpFloor"; }
    // The loot's structure as its create step leaves it, and its pick-up action.
    StructureEntity& MadeLoot(int n, const Vector3& position = LootAt) { return Named(Loot(n), position); }
    ActionsEntity& LootPickUp(int n) {
        if (ActionsEntity* found = GetEntityWithName(actions, LootAction(n))) return *found;
        return Action(LootAction(n), MadeLoot(n));
    }
    static ActionsEntity& OnScreen(ActionsEntity& action) {
        action.ReplaceOnScreen(Ecs::Structures::EActionPriority{});
        return action;
    }
    bool Pointed(const std::string& element) {
        const DuderoEntity* found = GetEntityWithName(dudero, element);
        return found != nullptr && found->isPointAt();
    }

    StructureEntity* outdoor = nullptr;
    HeldLootBuilder builder{*this};
};

} // namespace Tests::TutorialBase
