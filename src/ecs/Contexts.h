/*
 * Gives game code one object through which it reaches the contexts of an entity world: a getter
 * hands out a context by reference, and the setter of the same name points the root at another. A
 * container reads Injection to learn what the long constructor takes and passes in contexts it
 * made, while the parameterless constructor makes its own and holds them in _owned. Either way the
 * context pointers have to be in place before InitializeEntityIndices runs, because the indices
 * are built over those contexts. Declaration order matters beyond style, since allContexts and
 * Reset follow it.
 */
#pragma once

#include "ecs/NameContainer.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/ecs/Context.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Forward declarations are enough here, since the header only keeps pointers and passes
// references. Code that calls a member of a context, or converts one to IContext, needs the full
// class; the installer gets them through ecs/AllContexts.h.
class AbilityStateContext;
class AbilityStateComponentContext;
class ActionsContext;
class AttackContext;
class AuraContext;
class BuildingContext;
class DuderoContext;
class CombatContext;
class CommandContext;
class DeferredMessageContext;
class ExecutorContext;
class FsmContext;
class FsmStateContext;
class GameContext;
class IncidentContext;
class InputContext;
class ItemsContext;
class LootboxContext;
class MapContext;
class NpcContext;
class OffersContext;
class QuestContext;
class RadarContext;
class RaidContext;
class ScenarioFsmContext;
class ScenarioFsmStateContext;
class SceneContext;
class SharedContext;
class SoundContext;
class StorageContext;
class StorekeeperContext;
class StructureContext;
class TutorialContext;
class UmpireContext;
class WorldCanvasContext;

// The root of the entity world of one container: one instance of each of the 35 contexts, with
// their entity indices built when the root is constructed. Every container that runs game logic
// has its own root and its own contexts; the root refers to them, the container owns them.
class Contexts : public Platform::Ecs::IContexts, public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Injection<
        Platform::Di::Interfaces<Platform::Ecs::IContexts, Platform::Di::IDisposable>, const Ecs::Bootstrap::NameContainer&,
        GameContext&,
        InputContext&,
        UmpireContext&,
        AttackContext&,
        CommandContext&,
        MapContext&,
        StorekeeperContext&,
        StructureContext&,
        ExecutorContext&,
        QuestContext&,
        ItemsContext&,
        ActionsContext&,
        SharedContext&,
        DuderoContext&,
        NpcContext&,
        BuildingContext&,
        SoundContext&,
        OffersContext&,
        RadarContext&,
        TutorialContext&,
        LootboxContext&,
        AbilityStateContext&,
        AbilityStateComponentContext&,
        WorldCanvasContext&,
        IncidentContext&,
        RaidContext&,
        CombatContext&,
        AuraContext&,
        FsmContext&,
        FsmStateContext&,
        SceneContext&,
        DeferredMessageContext&,
        ScenarioFsmContext&,
        ScenarioFsmStateContext&,
        StorageContext&>;

    // The names of the entity indices, each equal to its own identifier.
    static constexpr std::string_view AbilityComponentId = "AbilityComponentId";
    // The view points at a string literal, which lives as long as the program, so it can be copied
    // and kept freely. A static constexpr data member is implicitly inline, so these constants
    // need no definition in a source file.
    static constexpr std::string_view AbilityId = "AbilityId";
    static constexpr std::string_view Action = "Action";
    static constexpr std::string_view ActionTarget = "ActionTarget";
    static constexpr std::string_view AdditionalValue = "AdditionalValue";
    static constexpr std::string_view Alias = "Alias";
    static constexpr std::string_view Applicator = "Applicator";
    static constexpr std::string_view AttackTarget = "AttackTarget";
    static constexpr std::string_view AudioSourceType = "AudioSourceType";
    static constexpr std::string_view Aura = "Aura";
    static constexpr std::string_view AuraState = "AuraState";
    static constexpr std::string_view Batch = "Batch";
    static constexpr std::string_view BlueprintId = "BlueprintId";
    static constexpr std::string_view BuildingConstruction = "BuildingConstruction";
    static constexpr std::string_view BuildingId = "BuildingId";
    static constexpr std::string_view BuildingType = "BuildingType";
    static constexpr std::string_view CellId = "CellId";
    static constexpr std::string_view CharacterType = "CharacterType";
    static constexpr std::string_view ConditionOwner = "ConditionOwner";
    static constexpr std::string_view ConsumeParameters = "ConsumeParameters";
    // Inside Contexts the unqualified name Container means this string, and Action, Name and Type
    // likewise mean theirs; a type of the same name has to be written with its namespace there.
    static constexpr std::string_view Container = "Container";
    static constexpr std::string_view ContainerId = "ContainerId";
    static constexpr std::string_view ElementType = "ElementType";
    static constexpr std::string_view Floor = "Floor";
    static constexpr std::string_view Id = "Id";
    static constexpr std::string_view Incident = "Incident";
    static constexpr std::string_view IncidentId = "IncidentId";
    static constexpr std::string_view IncidentResultType = "IncidentResultType";
    static constexpr std::string_view IncidentState = "IncidentState";
    static constexpr std::string_view IncidentWhereabouts = "IncidentWhereabouts";
    static constexpr std::string_view InstanceId = "InstanceId";
    static constexpr std::string_view ItemId = "ItemId";
    static constexpr std::string_view ItemInstanceId = "ItemInstanceId";
    static constexpr std::string_view ItemType = "ItemType";
    static constexpr std::string_view Key = "Key";
    static constexpr std::string_view Level = "Level";
    static constexpr std::string_view Location = "Location";
    static constexpr std::string_view MapPathType = "MapPathType";
    static constexpr std::string_view MapPointType = "MapPointType";
    static constexpr std::string_view ModificationParameters = "ModificationParameters";
    static constexpr std::string_view MutationId = "MutationId";
    static constexpr std::string_view Name = "Name";
    static constexpr std::string_view Npc = "Npc";
    static constexpr std::string_view NpcId = "NpcId";
    static constexpr std::string_view NpcState = "NpcState";
    static constexpr std::string_view OfferGroup = "OfferGroup";
    static constexpr std::string_view OfferId = "OfferId";
    static constexpr std::string_view OfferType = "OfferType";
    static constexpr std::string_view Offspring = "Offspring";
    static constexpr std::string_view Owner = "Owner";
    static constexpr std::string_view OwnerTeam = "OwnerTeam";
    static constexpr std::string_view OwnerType = "OwnerType";
    static constexpr std::string_view Parent = "Parent";
    static constexpr std::string_view PetLocation = "PetLocation";
    static constexpr std::string_view Placeholder = "Placeholder";
    static constexpr std::string_view PopupBlockType = "PopupBlockType";
    static constexpr std::string_view QuestClaimer = "QuestClaimer";
    static constexpr std::string_view QuestId = "QuestId";
    static constexpr std::string_view QuestIdValue = "QuestIdValue";
    static constexpr std::string_view QuestType = "QuestType";
    static constexpr std::string_view Raid = "Raid";
    static constexpr std::string_view ResourceName = "ResourceName";
    static constexpr std::string_view RewardParameters = "RewardParameters";
    static constexpr std::string_view ScenarioType = "ScenarioType";
    static constexpr std::string_view ShopCohort = "ShopCohort";
    static constexpr std::string_view SpawnGroup = "SpawnGroup";
    static constexpr std::string_view SpawnPoint = "SpawnPoint";
    static constexpr std::string_view StateExecution = "StateExecution";
    static constexpr std::string_view Station = "Station";
    static constexpr std::string_view StationId = "StationId";
    static constexpr std::string_view StorageType = "StorageType";
    static constexpr std::string_view Structure = "Structure";
    static constexpr std::string_view StructureTarget = "StructureTarget";
    static constexpr std::string_view Target = "Target";
    static constexpr std::string_view Team = "Team";
    static constexpr std::string_view TradeItemId = "TradeItemId";
    static constexpr std::string_view Type = "Type";
    static constexpr std::string_view UiType = "UiType";
    // Because the text repeats the identifier and a class cannot declare two data members of one
    // name, no two index names here can be equal. A constant whose text differed from its
    // identifier would lose that guarantee.
    static constexpr std::string_view Whereabouts = "Whereabouts";

    // For containers: keeps the name and the contexts the container made, then builds the indices
    // and runs the after-post-construction steps.
    Contexts(const Ecs::Bootstrap::NameContainer& name,
             GameContext& game,
             InputContext& input,
             UmpireContext& umpire,
             AttackContext& attack,
             CommandContext& command,
             MapContext& map,
             StorekeeperContext& storekeeper,
             StructureContext& structure,
             ExecutorContext& executor,
             QuestContext& quest,
             ItemsContext& items,
             ActionsContext& actions,
             SharedContext& shared,
             DuderoContext& dudero,
             NpcContext& npc,
             BuildingContext& building,
             SoundContext& sound,
             OffersContext& offers,
             RadarContext& radar,
             TutorialContext& tutorial,
             LootboxContext& lootbox,
             AbilityStateContext& abilityState,
             AbilityStateComponentContext& abilityStateComponent,
             WorldCanvasContext& worldCanvas,
             IncidentContext& incident,
             RaidContext& raid,
             CombatContext& combat,
             AuraContext& aura,
             FsmContext& fsm,
             FsmStateContext& fsmState,
             SceneContext& scene,
             DeferredMessageContext& deferredMessage,
             ScenarioFsmContext& scenarioFsm,
             ScenarioFsmStateContext& scenarioFsmState,
             StorageContext& storage);

    // Makes the 35 contexts itself, in declaration order, and builds the indices (no
    // after-post-construction steps).
    Contexts();

    // A copy would point at the same 35 contexts as its source, and _owned could not be copied at
    // all because unique_ptr is move-only. Declaring the copy operations also keeps the compiler
    // from supplying moves, so a root stays at one address until it is destroyed.
    Contexts(const Contexts&) = delete;
    Contexts& operator=(const Contexts&) = delete;
    // Destroying the root also destroys whatever _owned holds. A root that made its contexts
    // therefore ends them, and references taken from its getters dangle from then on. With an
    // injected root _owned is empty, and the contexts' lifetime stays with their container.
    ~Contexts() override;

    // A root for the whole process, made on first use. The game itself never uses it: every
    // container builds its own root and code reaches it by injection.
    static Contexts& sharedInstance();
    // Takes the root by value, so the caller has to move it in and is left with an empty pointer.
    // References obtained earlier from the getter stay bound to the object they named; they do not
    // switch to the new root.
    static void sharedInstance(std::unique_ptr<Contexts> root);

    // A new list of the 35 contexts, in declaration order.
    std::vector<Platform::Ecs::IContext*> allContexts() override;

    // Resets every context in declaration order; a context that still has retained destroyed
    // entities fails, and the ones after it are not reset.
    void Reset();

    // Does nothing: the container's runner resets the contexts when it goes.
    void Dispose() override {}

    // The post-construction step: builds every entity index.
    void InitializeEntityIndices();

    // This pair sets the pattern for the ones below. The getter dereferences its pointer without a
    // check, so the pointer has to be set before the first call. It is const yet returns a mutable
    // reference: a const Contexts fixes which context is used, not what is done to it.
    AbilityStateContext& abilityState() const { return *_abilityState; }
    // Stores the address and nothing more. The root takes no ownership, so the new context must
    // outlive its use here. No index is built for it by this call, and a context the root made
    // itself stays alive in _owned after being replaced. The reference parameter means a setter
    // cannot be used to clear the pointer.
    void abilityState(AbilityStateContext& context) { _abilityState = &context; }
    AbilityStateComponentContext& abilityStateComponent() const { return *_abilityStateComponent; }
    void abilityStateComponent(AbilityStateComponentContext& context) { _abilityStateComponent = &context; }
    ActionsContext& actions() const { return *_actions; }
    void actions(ActionsContext& context) { _actions = &context; }
    AttackContext& attack() const { return *_attack; }
    void attack(AttackContext& context) { _attack = &context; }
    AuraContext& aura() const { return *_aura; }
    void aura(AuraContext& context) { _aura = &context; }
    BuildingContext& building() const { return *_building; }
    void building(BuildingContext& context) { _building = &context; }
    // Seventh in declaration order, between building and combat rather than where its spelling
    // would put it. The forward declarations and the fields use the same place, and Reset
    // therefore handles it before combat.
    DuderoContext& dudero() const { return *_dudero; }
    void dudero(DuderoContext& context) { _dudero = &context; }
    CombatContext& combat() const { return *_combat; }
    void combat(CombatContext& context) { _combat = &context; }
    CommandContext& command() const { return *_command; }
    void command(CommandContext& context) { _command = &context; }
    DeferredMessageContext& deferredMessage() const { return *_deferredMessage; }
    void deferredMessage(DeferredMessageContext& context) { _deferredMessage = &context; }
    ExecutorContext& executor() const { return *_executor; }
    void executor(ExecutorContext& context) { _executor = &context; }
    FsmContext& fsm() const { return *_fsm; }
    void fsm(FsmContext& context) { _fsm = &context; }
    FsmStateContext& fsmState() const { return *_fsmState; }
    void fsmState(FsmStateContext& context) { _fsmState = &context; }
    // The position of a context depends on the list: game is fourteenth in declaration order, the
    // first context among the constructor's parameters and the fifth one bound by
    // ContextsInstaller. The Injection list and the constructor's parameters are the two that have
    // to agree, as they describe the same arguments.
    GameContext& game() const { return *_game; }
    void game(GameContext& context) { _game = &context; }
    IncidentContext& incident() const { return *_incident; }
    void incident(IncidentContext& context) { _incident = &context; }
    InputContext& input() const { return *_input; }
    void input(InputContext& context) { _input = &context; }
    ItemsContext& items() const { return *_items; }
    void items(ItemsContext& context) { _items = &context; }
    LootboxContext& lootbox() const { return *_lootbox; }
    void lootbox(LootboxContext& context) { _lootbox = &context; }
    MapContext& map() const { return *_map; }
    void map(MapContext& context) { _map = &context; }
    NpcContext& npc() const { return *_npc; }
    void npc(NpcContext& context) { _npc = &context; }
    OffersContext& offers() const { return *_offers; }
    void offers(OffersContext& context) { _offers = &context; }
    QuestContext& quest() const { return *_quest; }
    void quest(QuestContext& context) { _quest = &context; }
    RadarContext& radar() const { return *_radar; }
    void radar(RadarContext& context) { _radar = &context; }
    RaidContext& raid() const { return *_raid; }
    void raid(RaidContext& context) { _raid = &context; }
    ScenarioFsmContext& scenarioFsm() const { return *_scenarioFsm; }
    void scenarioFsm(ScenarioFsmContext& context) { _scenarioFsm = &context; }
    ScenarioFsmStateContext& scenarioFsmState() const { return *_scenarioFsmState; }
    void scenarioFsmState(ScenarioFsmStateContext& context) { _scenarioFsmState = &context; }
    SceneContext& scene() const { return *_scene; }
    void scene(SceneContext& context) { _scene = &context; }
    SharedContext& shared() const { return *_shared; }
    void shared(SharedContext& context) { _shared = &context; }
    SoundContext& sound() const { return *_sound; }
    void sound(SoundContext& context) { _sound = &context; }
    StorageContext& storage() const { return *_storage; }
    void storage(StorageContext& context) { _storage = &context; }
    StorekeeperContext& storekeeper() const { return *_storekeeper; }
    void storekeeper(StorekeeperContext& context) { _storekeeper = &context; }
    StructureContext& structure() const { return *_structure; }
    void structure(StructureContext& context) { _structure = &context; }
    TutorialContext& tutorial() const { return *_tutorial; }
    void tutorial(TutorialContext& context) { _tutorial = &context; }
    UmpireContext& umpire() const { return *_umpire; }
    void umpire(UmpireContext& context) { _umpire = &context; }
    // Last in declaration order, so Reset gets here only after the other 34 contexts have been
    // reset; a failure at an earlier one leaves this context as it was.
    WorldCanvasContext& worldCanvas() const { return *_worldCanvas; }
    void worldCanvas(WorldCanvasContext& context) { _worldCanvas = &context; }

private:
    // Belongs to the container constructor, which runs it once the indices exist, so a step may
    // rely on them. The order cannot be swapped without taking that away. A root from the
    // parameterless constructor skips these steps and must not be expected to have their effects.
    void RunAfterPostConstructorSteps();

    // Holds its own characters, so the root does not depend on how long the NameContainer passed
    // to the constructor lives. It is empty unless a constructor fills it.
    std::string _name;
    // The contexts sit on the heap behind unique_ptr, so growth of the vector moves the pointers
    // but not the contexts, and the addresses kept in the fields below stay valid. Clearing the
    // vector would leave those fields dangling. Deletion goes through IContext, which needs a
    // virtual destructor for that.
    std::vector<std::unique_ptr<Platform::Ecs::IContext>> _owned; // only when the root made its contexts
    // These 35 pointers do not own. Starting at nullptr gives them a defined value until a
    // constructor fills them, and all have to be filled before their getters are used. In a
    // self-made root they name the objects in _owned under their concrete types, which spares the
    // getters a cast.
    AbilityStateContext* _abilityState = nullptr;
    AbilityStateComponentContext* _abilityStateComponent = nullptr;
    ActionsContext* _actions = nullptr;
    AttackContext* _attack = nullptr;
    AuraContext* _aura = nullptr;
    BuildingContext* _building = nullptr;
    DuderoContext* _dudero = nullptr;
    CombatContext* _combat = nullptr;
    CommandContext* _command = nullptr;
    DeferredMessageContext* _deferredMessage = nullptr;
    ExecutorContext* _executor = nullptr;
    FsmContext* _fsm = nullptr;
    FsmStateContext* _fsmState = nullptr;
    GameContext* _game = nullptr;
    IncidentContext* _incident = nullptr;
    InputContext* _input = nullptr;
    ItemsContext* _items = nullptr;
    LootboxContext* _lootbox = nullptr;
    MapContext* _map = nullptr;
    NpcContext* _npc = nullptr;
    OffersContext* _offers = nullptr;
    QuestContext* _quest = nullptr;
    RadarContext* _radar = nullptr;
    RaidContext* _raid = nullptr;
    ScenarioFsmContext* _scenarioFsm = nullptr;
    ScenarioFsmStateContext* _scenarioFsmState = nullptr;
    SceneContext* _scene = nullptr;
    SharedContext* _shared = nullptr;
    SoundContext* _sound = nullptr;
    StorageContext* _storage = nullptr;
    StorekeeperContext* _storekeeper = nullptr;
    StructureContext* _structure = nullptr;
    TutorialContext* _tutorial = nullptr;
    UmpireContext* _umpire = nullptr;
    // Adding a context means extending several lists together: the forward declarations,
    // Injection, the constructor, the accessors, these fields, allContexts and the bindings in
    // ContextsInstaller. An injected context without a binding would leave the container nothing
    // to pass for that parameter.
    WorldCanvasContext* _worldCanvas = nullptr;
};
