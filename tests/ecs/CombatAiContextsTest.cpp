// The Fsm, FsmState, Combat, Attack and Command contexts: their final index order, the accessor
// interfaces they share with other contexts, one class per shared component, their entity indices
// and the Combat context's two unique particle holders.

#include "ecs/Attack/AttackContext.h"
#include "ecs/Attack/AttackMatcher.h"
#include "ecs/Combat/CombatContext.h"
#include "ecs/Command/CommandContext.h"
#include "ecs/ContextSchemaReport.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Fsm/FsmContext.h"
#include "ecs/FsmState/FsmStateContext.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Structure/StructureContext.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/engine/SceneHost.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace {

using Platform::Vector3;

// The expected component names of each context, where the position in a list is the component's
// index. An index means something only together with its own context: Destroyed is 28 in Combat,
// 11 in Attack and 3 in Command. Adding, removing or moving a component means changing the list
// here as well as the count in the test below. The names are those of the lookup, not the printed
// texts: CriticalMultiplier prints as "CriticalChanceMultiplier".
const std::map<std::string, std::vector<std::string>> kFinalOrders = {
    {"Fsm",
     {"CurrentState", "FsmAttacked", "FsmBlueprint", "FsmDebug", "FsmObserved", "FsmSeniorAttacked", "FsmStartTime",
      "FsmVariables", "HeadFsm", "PreviousState", "TransitionChangedAt", "TransitionTriggers", "Owner", "Id", "Parent",
      "Active"}},
    {"FsmState",
     {"CommandId", "FsmId", "FsmStateBlueprint", "FsmTransitionConditionsDebug", "FsmTransitions",
      "FsmTriggerTransitions", "StateCooldown", "StateId", "StateImplementation", "StateName", "TransitionChangedAt",
      "BehaviourTree", "Id", "Parent", "Active"}},
    {"Combat",
     {"CriticalChance",
      "CriticalMultiplier",
      "DamageType",
      "Lifesteal",
      "Power",
      "Aura",
      "Index",
      "ItemInstanceId",
      "Area",
      "AuraParameters",
      "Box",
      "Cone",
      "Curve",
      "DamageOverTime",
      "EffectSettings",
      "EffectType",
      "OnCompleteListener",
      "OnDamageListener",
      "FlashParticles",
      "IgnoredObject",
      "Impulse",
      "PrecalculatedMovement",
      "Projectile",
      "ReparentTransform",
      "ShellParticles",
      "SpeedMultiplier",
      "Velocity",
      "Destination",
      "Destroyed",
      "HostileTeams",
      "Prefab",
      "Owner",
      "PlayerProperty",
      "Target",
      "Complete",
      "Behaviour",
      "Duration",
      "Radius",
      "Timestamp",
      "Normal",
      "Position"}},
    {"Attack",
     {"Applicator", "Critical", "CriticalMultiplier", "DamageType", "Execution", "ExecutionMultiplier", "Lifesteal",
      "Missed", "Power", "Sneak", "Weapon", "Destroyed", "Target", "Blocked"}},
    {"Command",
     {"Boolean",
      "Animation",
      "AnimationLong",
      "Destroyed",
      "Action",
      "ActionSoundName",
      "AgentSoundName",
      "AnalyticsParameter",
      "AnimationClipLoop",
      "AnimationListener",
      "Batch",
      "Continue",
      "Flag",
      "IncrementTime",
      "Index",
      "InteractAction",
      "Interruptible",
      "Offspring",
      "OriginTarget",
      "Owner",
      "ParentInteractAction",
      "PerformedByTool",
      "PlayerGoToExit",
      "SoundTarget",
      "StateListener",
      "StateStatus",
      "StatisticKey",
      "Target",
      "Text",
      "Id",
      "Duration",
      "Signal",
      "Offset",
      "Position",
      "Rotation"}},
};

// Compares three statements of the same schema: the report's rows, the lookups' name lists and the
// expectations written in this file. A change made in only one of them fails here.
TEST(CombatAiContexts, ReportShowsTheFiveContextsCompleteInTheirFinalOrder) {
    // Written by hand rather than taken from the lists above, so a name lost from both a list and
    // its lookup is still noticed.
    const std::map<std::string, int> counts = {
        {"Fsm", 16}, {"FsmState", 15}, {"Combat", 41}, {"Attack", 14}, {"Command", 35}};
    for (const auto& [name, count] : counts) {
        SCOPED_TRACE(name);
        // Stays null when the report has no row of that name; otherwise it points into the report
        // itself, so nothing is copied.
        const ContextSchemaRow* found = nullptr;
        for (const auto& row : kContextSchemaReport) {
            // The string_view makes this a comparison of characters, even where one side is a
            // plain character pointer.
            if (row.name == std::string_view(name)) found = &row;
        }
        // An ASSERT and not an EXPECT, because the lines below dereference the row and the test
        // has to stop when it is absent.
        ASSERT_NE(found, nullptr);
        EXPECT_TRUE(found->final);
        EXPECT_EQ(found->declared, count);
        EXPECT_EQ(found->expected, count);
        // The map is const, so at() is needed instead of the subscript operator, which would
        // insert a missing key.
        EXPECT_EQ(static_cast<int>(kFinalOrders.at(name).size()), count);
    }
    // Whole vectors are compared, so a swap of two names fails even though the count stays the
    // same.
    EXPECT_EQ(FsmComponentsLookup::componentNames(), kFinalOrders.at("Fsm"));
    EXPECT_EQ(FsmStateComponentsLookup::componentNames(), kFinalOrders.at("FsmState"));
    EXPECT_EQ(CombatComponentsLookup::componentNames(), kFinalOrders.at("Combat"));
    EXPECT_EQ(AttackComponentsLookup::componentNames(), kFinalOrders.at("Attack"));
    EXPECT_EQ(CommandComponentsLookup::componentNames(), kFinalOrders.at("Command"));
    EXPECT_EQ(FsmComponentsLookup::TotalComponents, 16);
    EXPECT_EQ(CombatComponentsLookup::TotalComponents, 41);
    EXPECT_EQ(CommandContext().contextInfo().name, "Command");
    EXPECT_EQ(std::string(FsmStateAttribute::name), "FsmState");
    EXPECT_EQ(std::string(CombatAttribute::name), "Combat");
}

// Counts how many of the listed interfaces are bases of the entity. The fold starts from 0, so an
// empty list is valid and gives 0; for FsmEntity and its 14 interfaces it adds fourteen ones. The
// result is a compile-time constant, but since it is checked with EXPECT_EQ, a missing base shows
// up as a failed test and not as a build error.
template <typename TEntity, typename... TInterfaces>
constexpr int CountImplemented() {
    return (0 + ... + (std::is_base_of_v<TInterfaces, TEntity> ? 1 : 0));
}

// Each expected number equals the length of the list passed in, so one interface missing from an
// entity lowers the sum by one. The failure tells how many are missing but not which. When an
// interface is added to a list, its number has to grow with it.
TEST(CombatAiContexts, EachEntityImplementsTheInterfacesOfItsSharedComponents) {
    namespace V = Ecs::Views;
    namespace F = Ecs::Fsm;
    namespace A = Ecs::Attack;
    namespace S = Ecs::Structures;
    namespace G = Ecs::Games;
    namespace H = Ecs::Handlers;
    // Covers 14 of the 16 Fsm components; FsmAttacked and FsmSeniorAttacked have no interface in
    // this list.
    constexpr int fsm =
        CountImplemented<FsmEntity, V::IActiveEntity, F::ICurrentStateEntity, F::IFsmBlueprintEntity,
                         F::IFsmDebugEntity, F::IFsmObservedEntity, F::IFsmStartTimeEntity, F::IFsmVariablesEntity,
                         F::IHeadFsmEntity, Ecs::IIdEntity, H::IOwnerEntity, S::IParentEntity, F::IPreviousStateEntity,
                         F::ITransitionChangedAtEntity, F::ITransitionTriggersEntity>();
    EXPECT_EQ(fsm, 14);
    // Ten of the fifteen FsmState components. TransitionChangedAt, Id, Parent and Active use the
    // same interfaces as in the Fsm list above.
    constexpr int fsmState = CountImplemented<FsmStateEntity, V::IActiveEntity, G::IBehaviourTreeEntity,
                                              F::IFsmIdEntity, F::IFsmTransitionConditionsDebugEntity, Ecs::IIdEntity,
                                              S::IParentEntity, F::IStateCooldownEntity, F::IStateIdEntity,
                                              F::IStateNameEntity, F::ITransitionChangedAtEntity>();
    EXPECT_EQ(fsmState, 10);
    // The Index interface asked for here is the one from the Duderos namespace. The Command list
    // below leaves it out, because the Index of Command is a class of its own.
    constexpr int combat =
        CountImplemented<CombatEntity, Ecs::Auras::IAuraEntity, S::IBehaviourEntity, Ecs::Quests::ICompleteEntity,
                         A::ICriticalMultiplierEntity, A::IDamageTypeEntity, G::IDestinationEntity, G::IDestroyedEntity,
                         S::IDurationEntity, G::IHostileTeamsEntity, Ecs::Duderos::IIndexEntity,
                         Ecs::Duderos::IItemInstanceIdEntity, A::ILifestealEntity, H::IOwnerEntity,
                         H::IPlayerPropertyEntity, V::IPositionEntity, A::IPowerEntity, G::IPrefabEntity,
                         S::IRadiusEntity, H::ITargetEntity, S::ITimestampEntity>();
    EXPECT_EQ(combat, 20);
    // Eight of the fourteen Attack components. Five of these interfaces, such as IPowerEntity and
    // ITargetEntity, are also in the Combat list, so code written against them takes a hit or an
    // effect alike.
    constexpr int attack = CountImplemented<AttackEntity, A::IApplicatorEntity, S::IBlockedEntity,
                                            A::ICriticalMultiplierEntity, A::IDamageTypeEntity, G::IDestroyedEntity,
                                            A::ILifestealEntity, A::IPowerEntity, H::ITargetEntity>();
    EXPECT_EQ(attack, 8);
    constexpr int command =
        CountImplemented<CommandEntity, G::IAnimationEntity, G::IAnimationLongEntity, Ecs::Duderos::IBooleanEntity,
                         G::IDestroyedEntity, S::IDurationEntity, Ecs::IIdEntity, H::IInterruptibleEntity,
                         V::IOffsetEntity, H::IOwnerEntity, V::IPositionEntity, V::IRotationEntity, S::ISignalEntity,
                         H::ITargetEntity>();
    EXPECT_EQ(command, 13);
}

// Knows only the accessor interface and no context, so the same function can read an effect and a
// door. The vector is returned by value and stays valid whatever happens to the entity.
Vector3 ReadPosition(Ecs::Views::IPositionEntity& entity) { return entity.position().Vector; }

// Checks sharing in two ways: first by reading two contexts' entities through one interface, then
// by comparing the component types that the lookups list at the matching indices.
TEST(CombatAiContexts, ASharedComponentIsOneClassInEveryContext) {
    CombatContext combat;
    StructureContext structure;
    // The two entities get different positions, so a read that reached the wrong entity would
    // show.
    CombatEntity* blast = combat.CreateEntity();
    StructureEntity* door = structure.CreateEntity();
    blast->AddPosition(Vector3(1.0f, 2.0f, 3.0f));
    door->AddPosition(Vector3(4.0f, 5.0f, 6.0f));
    EXPECT_EQ(ReadPosition(*blast), Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(ReadPosition(*door), Vector3(4.0f, 5.0f, 6.0f));

    const auto& combatTypes = CombatComponentsLookup::componentTypes();
    const auto& commandTypes = CommandComponentsLookup::componentTypes();
    // The entries are pointers and are dereferenced on both sides, so the types themselves are
    // compared and not the addresses of their descriptors. Each side uses the index constant of
    // its own lookup, because the same component has different positions in different contexts.
    EXPECT_EQ(*combatTypes[CombatComponentsLookup::Position],
              *StructureComponentsLookup::componentTypes()[StructureComponentsLookup::Position]);
    EXPECT_EQ(*combatTypes[CombatComponentsLookup::Destroyed],
              *GameComponentsLookup::componentTypes()[GameComponentsLookup::Destroyed]);
    EXPECT_EQ(*AttackComponentsLookup::componentTypes()[AttackComponentsLookup::Power],
              *combatTypes[CombatComponentsLookup::Power]);
    EXPECT_EQ(*FsmStateComponentsLookup::componentTypes()[FsmStateComponentsLookup::TransitionChangedAt],
              *FsmComponentsLookup::componentTypes()[FsmComponentsLookup::TransitionChangedAt]);
    // Index 0 of Command is the interface elements' Boolean; its Index is its own class, while the
    // Combat Index is the interface elements' one.
    EXPECT_EQ(*commandTypes[CommandComponentsLookup::Boolean],
              *DuderoComponentsLookup::componentTypes()[DuderoComponentsLookup::Boolean]);
    EXPECT_EQ(*combatTypes[CombatComponentsLookup::Index],
              *DuderoComponentsLookup::componentTypes()[DuderoComponentsLookup::Index]);
    // An equal name is no proof of a shared class: Index, Action and AnimationClipLoop exist in
    // Command and elsewhere under the same name but as different types. Code for one of them can't
    // be handed the other.
    EXPECT_NE(*commandTypes[CommandComponentsLookup::Index],
              *DuderoComponentsLookup::componentTypes()[DuderoComponentsLookup::Index]);
    EXPECT_NE(*commandTypes[CommandComponentsLookup::Action],
              *GameComponentsLookup::componentTypes()[GameComponentsLookup::Action]);
    EXPECT_NE(*commandTypes[CommandComponentsLookup::AnimationClipLoop],
              *GameComponentsLookup::componentTypes()[GameComponentsLookup::AnimationClipLoop]);
}

// Shows how the Add methods take their arguments. An item instance id is given as number and item
// id and put together inside, while a vector is passed as one value.
TEST(CombatAiContexts, CompositeValuesArePassedAsTheirPartsAndVectorsWhole) {
    CombatContext combat;
    AttackContext attack;
    CombatEntity* shot = combat.CreateEntity();
    shot->AddItemInstanceId(12, Zelk::Storekeeper::ItemId("Rifle"));
    shot->AddVelocity(Vector3(0.0f, 1.0f, 0.0f));
    // Both arguments are floats, so the compiler would accept them in either order. The checks
    // below fix that width comes first and length second.
    shot->AddBox(1.5f, 4.0f);
    // The period is the second argument; different numbers are used so that a mix-up of the two
    // would be seen.
    shot->AddDamageOverTime(6.0f, 0.5f);
    EXPECT_EQ(shot->itemInstanceId().Value, Zelk::Storekeeper::ItemInstanceId(12, Zelk::Storekeeper::ItemId("Rifle")));
    EXPECT_EQ(shot->velocity().Vector, Vector3(0.0f, 1.0f, 0.0f));
    EXPECT_EQ(shot->box().Width, 1.5f);
    EXPECT_EQ(shot->box().Length, 4.0f);
    EXPECT_EQ(shot->damageOverTime().Period, 0.5f);

    AttackEntity* hit = attack.CreateEntity();
    // The same two-part form as for the item instance id above, though the weapon keeps the result
    // in a field called Item. A negative number is accepted and kept: -1 comes back as -1.
    hit->AddWeapon(-1, Zelk::Storekeeper::ItemId("Bleeding"));
    EXPECT_EQ(hit->weapon().Item, Zelk::Storekeeper::ItemInstanceId(-1, Zelk::Storekeeper::ItemId("Bleeding")));
}

// Builds two brains of one owner, 10 and 11, with states 20 and 21 under brain 10 and state 22
// under brain 11. The parent of a state is thus the id of a brain in another context; the link is
// only a value, and following it takes a second lookup.
TEST(CombatAiContexts, BrainsAndStatesAreFoundThroughTheirIndices) {
    FsmContext brains;
    FsmStateContext states;
    // The lookups below go through these indices. They are set up before the first entity exists,
    // so each component added afterwards reaches them as a change.
    brains.InitializeEntityIndices();
    states.InitializeEntityIndices();
    FsmEntity* head = brains.CreateEntity();
    head->AddId(InstanceId(10));
    head->AddOwner(InstanceId(1));
    head->isHeadFsm(true);
    FsmEntity* nested = brains.CreateEntity();
    nested->AddId(InstanceId(11));
    nested->AddOwner(InstanceId(1));
    FsmStateEntity* idle = states.CreateEntity();
    idle->AddId(InstanceId(20));
    idle->AddParent(InstanceId(10));
    FsmStateEntity* pursue = states.CreateEntity();
    pursue->AddId(InstanceId(21));
    pursue->AddParent(InstanceId(10));
    FsmStateEntity* other = states.CreateEntity();
    other->AddId(InstanceId(22));
    other->AddParent(InstanceId(11));

    // An id leads to a single entity, while an owner or a parent leads to a collection, since
    // several entities may share that key.
    EXPECT_EQ(GetEntityWithId(brains, InstanceId(11)), nested);
    const auto& owned = GetEntitiesWithOwner(brains, InstanceId(1));
    EXPECT_EQ(owned.Count(), 2);
    int heads = 0;
    // Both brains have owner 1, so the owner alone doesn't tell which one is the head; the flag
    // has to be checked on each of them.
    for (FsmEntity* brain : owned) heads += brain->isHeadFsm() ? 1 : 0;
    EXPECT_EQ(heads, 1);
    const auto& ofHead = GetEntitiesWithParent(states, InstanceId(10));
    EXPECT_EQ(ofHead.Count(), 2);
    EXPECT_TRUE(ofHead.Contains(idle));
    EXPECT_TRUE(ofHead.Contains(pursue));
    EXPECT_FALSE(ofHead.Contains(other));
    EXPECT_EQ(GetEntityWithId(states, InstanceId(22)), other);
}

// Follows entities through several indices of one context at once, and through a key that changes
// after it was indexed.
TEST(CombatAiContexts, CombatAndCommandIndicesFollowTheirKeys) {
    CombatContext combat;
    CommandContext commands;
    combat.InitializeEntityIndices();
    commands.InitializeEntityIndices();
    CombatEntity* bleed = combat.CreateEntity();
    bleed->AddAura(Ecs::Umpire::AuraId("Aura.Bleeding"));
    bleed->AddOwner(InstanceId(3));
    EXPECT_TRUE(GetEntitiesWithAura(combat, Ecs::Umpire::AuraId("Aura.Bleeding")).Contains(bleed));
    EXPECT_TRUE(GetEntitiesWithOwner(combat, InstanceId(3)).Contains(bleed));
    // Owner and target are indexed apart: id 3 is known as an owner here, yet as a target it gives
    // an empty collection. An unknown key is therefore no error.
    EXPECT_EQ(GetEntitiesWithTarget(combat, InstanceId(3)).Count(), 0);

    CommandEntity* step = commands.CreateEntity();
    step->AddId(InstanceId(40));
    step->AddBatch(7);
    // No command with id 39 exists in this test. The index takes the value as it is and doesn't
    // ask for an entity behind it.
    step->AddOffspring(InstanceId(39));
    // Replacing the value has to move the entity from key 7 to key 8. If the old key weren't
    // cleared, the step would be found under both.
    step->ReplaceBatch(8);
    EXPECT_EQ(GetEntitiesWithBatch(commands, 7).Count(), 0);
    EXPECT_TRUE(GetEntitiesWithBatch(commands, 8).Contains(step));
    EXPECT_TRUE(GetEntitiesWithOffspring(commands, InstanceId(39)).Contains(step));
    EXPECT_EQ(GetEntityWithId(commands, InstanceId(40)), step);
}

// Supplies scene objects for the holder tests. The host is declared before the context and is
// therefore destroyed after it, so the objects still exist while the context and its handles go
// away.
class ParticleHolders : public ::testing::Test {
protected:
    // Returns a handle to a new object's behaviour. The host keeps the object, so the caller holds
    // only a reference to it.
    Ecs::Combat::ParticleSystemRef MakeParticles(const char* name) {
        Platform::Engine::SceneObject& object = host.CreateObject(name);
        object.AddBehaviour<Marker>();
        return object.GetBehaviourRef<Platform::Engine::ABehaviour>();
    }

    // An empty behaviour, there only so that the object has something a handle can refer to. It
    // may stand below its use because member function bodies are compiled as if the whole class
    // were already known.
    struct Marker : Platform::Engine::ABehaviour {};

    Platform::Engine::SceneHost host;
    CombatContext combat;
};

// Set is only for the first time: with a holder present it throws, and the checks after the catch
// prove that the old state survived.
TEST_F(ParticleHolders, SetFailsWhenTheHolderExistsAndChangesNothing) {
    Ecs::Combat::ParticleSystemRef flash = MakeParticles("FirearmFlashDefault");
    CombatEntity* holder = combat.SetFlashParticles(flash);
    ASSERT_TRUE(combat.hasFlashParticles());
    // A try block instead of EXPECT_THROW, because both the message and the hint of the exception
    // are compared.
    try {
        combat.SetFlashParticles(MakeParticles("Other"));
        // Reached only if no exception came. ADD_FAILURE marks the test as failed without leaving
        // it, so the checks below still run.
        ADD_FAILURE() << "the second set did not fail";
    } catch (const Platform::Exception& error) {
        EXPECT_EQ(
            std::string(error.what()),
            "Could not set FlashParticles!\nCombat already has an entity with Ecs.Combat.FlashParticlesComponent!");
        EXPECT_EQ(error.Hint(), "You should check if the context already has a flashParticlesEntity before setting it "
                                "or use context.ReplaceFlashParticles().");
    }
    // A count of 1 shows that the refused call left no half-made second entity behind.
    EXPECT_EQ(combat.count(), 1);
    EXPECT_EQ(combat.flashParticlesEntity(), holder);
    EXPECT_EQ(combat.flashParticles().Reference.Get(), flash.Get());
}

// Replace keeps the entity and changes only its component, so a pointer to the holder stays good
// across it. Remove ends the entity itself, so such a pointer must not be used afterwards.
TEST_F(ParticleHolders, ReplaceChangesTheHolderAndRemoveDestroysIt) {
    combat.SetShellParticles(MakeParticles("FirearmShellDefault"));
    CombatEntity* holder = combat.shellParticlesEntity();
    Ecs::Combat::ParticleSystemRef other = MakeParticles("Other");
    combat.ReplaceShellParticles(other);
    EXPECT_EQ(combat.shellParticlesEntity(), holder);
    EXPECT_EQ(combat.shellParticles().Reference.Get(), other.Get());
    EXPECT_EQ(combat.count(), 1);
    EXPECT_FALSE(combat.hasFlashParticles());

    combat.RemoveShellParticles();
    EXPECT_FALSE(combat.hasShellParticles());
    EXPECT_EQ(combat.count(), 0);
}

// The setters of flags can be repeated without harm, and the Try and Replace forms cope with a
// component that isn't there.
TEST(CombatAiContexts, FlagsAddOnceAndTryRemoveReportsAbsence) {
    AttackContext attack;
    AttackEntity* hit = attack.CreateEntity();
    hit->isBlocked(true);
    hit->isBlocked(true);
    EXPECT_TRUE(hit->isBlocked());
    // Setting the flag twice still leaves one component, so callers needn't ask first whether it
    // is set.
    EXPECT_EQ(hit->GetComponents().size(), 1u);
    hit->isMissed(false);
    EXPECT_FALSE(hit->isMissed());
    EXPECT_FALSE(hit->TryRemovePower());
    // Power was just reported absent, so Replace acts as an add here; the successful
    // TryRemovePower that follows proves it.
    hit->ReplacePower(5.0f);
    EXPECT_TRUE(hit->TryRemovePower());
    EXPECT_FALSE(hit->hasPower());
    // The matcher is made once and handed out again: two calls give the same address, so it may be
    // compared by identity.
    EXPECT_EQ(&AttackMatcher::Target(), &AttackMatcher::Target());
}

} // namespace
