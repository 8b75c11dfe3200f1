// The contexts root built over contexts a container made: each context in its own property.

#include "ecs/AllContexts.h"
#include "ecs/Contexts.h"

#include "platform/ecs/EntityIndex.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A container hands the root contexts it made; the root keeps each in its own property.
TEST(ContextsRoot, ConstructorForContainersKeepsEachContextInItsProperty) {
    // Owns all the contexts through their common base. It is declared before the root and so
    // destroyed after it, which keeps the references held by the root valid for its whole life.
    std::vector<std::unique_ptr<Platform::Ecs::IContext>> made;
    // The pointer argument only carries the type, so that T can be deduced; it is null and never
    // read. The cast down from IContext is sound because the object was created as T on the same
    // line. The returned reference points to the heap object and not into the vector, so it
    // survives when the vector grows and moves its pointers.
    auto make = [&]<typename T>(T*) -> T& { return static_cast<T&>(*made.emplace_back(std::make_unique<T>())); };
    GameContext& game = make((GameContext*)nullptr);
    InputContext& input = make((InputContext*)nullptr);
    UmpireContext& umpire = make((UmpireContext*)nullptr);
    AttackContext& attack = make((AttackContext*)nullptr);
    CommandContext& command = make((CommandContext*)nullptr);
    MapContext& map = make((MapContext*)nullptr);
    StorekeeperContext& storekeeper = make((StorekeeperContext*)nullptr);
    StructureContext& structure = make((StructureContext*)nullptr);
    ExecutorContext& executor = make((ExecutorContext*)nullptr);
    QuestContext& quest = make((QuestContext*)nullptr);
    ItemsContext& items = make((ItemsContext*)nullptr);
    ActionsContext& actions = make((ActionsContext*)nullptr);
    SharedContext& shared = make((SharedContext*)nullptr);
    DuderoContext& dudero = make((DuderoContext*)nullptr);
    NpcContext& npc = make((NpcContext*)nullptr);
    BuildingContext& building = make((BuildingContext*)nullptr);
    SoundContext& sound = make((SoundContext*)nullptr);
    OffersContext& offers = make((OffersContext*)nullptr);
    RadarContext& radar = make((RadarContext*)nullptr);
    TutorialContext& tutorial = make((TutorialContext*)nullptr);
    LootboxContext& lootbox = make((LootboxContext*)nullptr);
    AbilityStateContext& abilityState = make((AbilityStateContext*)nullptr);
    AbilityStateComponentContext& abilityStateComponent = make((AbilityStateComponentContext*)nullptr);
    WorldCanvasContext& worldCanvas = make((WorldCanvasContext*)nullptr);
    IncidentContext& incident = make((IncidentContext*)nullptr);
    RaidContext& raid = make((RaidContext*)nullptr);
    CombatContext& combat = make((CombatContext*)nullptr);
    AuraContext& aura = make((AuraContext*)nullptr);
    FsmContext& fsm = make((FsmContext*)nullptr);
    FsmStateContext& fsmState = make((FsmStateContext*)nullptr);
    SceneContext& scene = make((SceneContext*)nullptr);
    DeferredMessageContext& deferredMessage = make((DeferredMessageContext*)nullptr);
    ScenarioFsmContext& scenarioFsm = make((ScenarioFsmContext*)nullptr);
    ScenarioFsmStateContext& scenarioFsmState = make((ScenarioFsmStateContext*)nullptr);
    StorageContext& storage = make((StorageContext*)nullptr);

    // The contexts are passed by name one after the other, in the order in which they were made
    // above. A new context needs a line there and an argument here.
    Contexts root(Ecs::Bootstrap::NameContainer{"SceneEcsInstaller"}, game, input, umpire, attack, command, map,
                  storekeeper, structure, executor, quest, items, actions, shared, dudero, npc, building, sound, offers,
                  radar, tutorial, lootbox, abilityState, abilityStateComponent, worldCanvas, incident, raid, combat,
                  aura, fsm, fsmState, scene, deferredMessage, scenarioFsm, scenarioFsmState, storage);
    // Addresses are compared, not contents, since a copy or a newly made context would look just
    // as empty. The samples include the first and the last argument, and one of the two ability
    // state contexts, whose names are easily confused.
    EXPECT_EQ(&root.game(), &game);
    EXPECT_EQ(&root.shared(), &shared);
    EXPECT_EQ(&root.storage(), &storage);
    EXPECT_EQ(&root.abilityStateComponent(), &abilityStateComponent);
    // Its indices were built on the contexts it was given.
    EXPECT_EQ(shared.GetEntityIndex("Name").name(), "Name");

    // Two roots never share a context.
    Contexts other;
    // The second root is built without arguments and makes its own contexts; different addresses
    // show that nothing is held in common behind the scenes.
    EXPECT_NE(&other.shared(), &root.shared());
    EXPECT_NE(&other.scene(), &root.scene());
}

} // namespace
