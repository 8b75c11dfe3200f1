/*
 * Wires the NPC builder chain inside Impl, whose members are initialised in declaration order, so
 * a part stands below whatever it refers to. NpcBuilderWorld holds references into Impl, which is
 * how tests reach the parts. Create goes through Builder, which makes the NpcBuilder on the first
 * request from Chain plus the extras and then keeps it. Extras must therefore be added before the
 * first Builder or Create call.
 */
#include "NpcBuilderWorldImpl.h"

#include "ai/fsm/FsmBlueprintReaders.h"
#include "ai/fsm/FsmBlueprintsDatabase.h"
#include "ai/fsm/FsmFactory.h"
#include "ai/fsm/FsmImplementationsDatabase.h"
#include "ai/fsm/FsmStateStrategy.h"
#include "ai/fsm/FsmStatesBuilder.h"
#include "ai/npc/NpcDatabase.h"
#include "ai/npc/builders/FsmNpcBuilder.h"
#include "ai/npc/builders/NpcBuilder.h"
#include "ai/npc/builders/NpcBuilders.h"
#include "ai/npc/builders/NpcWeaponBuilders.h"
#include "ai/npc/builders/PetNpcBuilders.h"
#include "ai/npc/entities/NpcContextProvider.h"
#include "ecs/Fsm/FsmContext.h"
#include "ecs/FsmState/FsmStateContext.h"
#include "ecs/Shared/SharedContext.h"
#include "items/entities/builders/ItemsContextFactory.h"
#include "items/entities/player/LoadInventoryHelper.h"
#include "platform/di/Container.h"
#include "support/ai/npc/builders/PetAnalyticsKit.h"
#include "support/core/ManualTime.h"
#include "support/core/SeededRandom.h"
#include "support/items/ContainerWorld.h"
#include "support/persistence/MemoryDataService.h"

#include <optional>

namespace NpcBuilderTests {

using Ecs::Fsm::EFsmState;

namespace {

// Carries nothing beyond its type; the Idle reader in Blueprints returns one for an Idle node.
class IdleSettings final : public Ecs::Fsm::FsmStateBlueprint {
public:
    EFsmState Type() const override { return EFsmState::Idle; }
};

// Keeps a row in two places: the map serves lookups by id, the vector keeps the order of adding.
// Adding an id twice would replace the map's row but leave both rows in All.
class Weapons final : public ::Storekeeper::Weapons::IWeaponDatabase {
public:
    using Row = ::Zelk::Storekeeper::RecordPtr<::Storekeeper::Weapons::WeaponItem>;
    // An unknown id makes at() throw std::out_of_range, so check Has first when the id may be
    // absent.
    const Row& Get(const ItemId& id) const override { return _rows.at(id.Value()); }
    const std::vector<Row>& All() const override { return _all; }
    bool Has(const ItemId& id) const override { return _rows.contains(id.Value()); }
    void Add(const std::string& id, Ecs::Shared::EWeaponType type) {
        auto row = std::make_shared<::Storekeeper::Weapons::WeaponItem>();
        row->ParentId = ItemId(id);
        row->TypeId = type;
        _rows[id] = row;
        _all.push_back(row);
    }

private:
    std::map<std::string, Row> _rows;
    std::vector<Row> _all;
};

class Texts final : public Zelk::Localization::ILocalization {
public:
    Zelk::Localization::LocalizedText Find(std::string_view domainKey) const override {
        const auto found = _texts.find(std::string(domainKey));
        // A key that was not Set comes back as Missing and carries the key itself, so a lookup
        // does not throw.
        if (found == _texts.end()) return Zelk::Localization::LocalizedText::Missing(std::string(domainKey));
        return Zelk::Localization::LocalizedText::Stored(found->second);
    }
    // Joins the parts with a dot: "Dog" and "DefaultName" read the text stored as
    // "Dog.DefaultName".
    Zelk::Localization::LocalizedText Find(std::string_view domain, std::string_view key) const override {
        return Find(std::string(domain) + "." + std::string(key));
    }
    void Set(const std::string& key, const std::string& text) { _texts[key] = text; }

private:
    std::map<std::string, std::optional<std::string>> _texts;
};

// Restores saved records as the game does: the kind's item in the record's cell.
class SavedItems final : public Ecs::Storekeeper::IStorekeeperItemsFactory {
public:
    // Keeps a reference, so the item entities must outlive this factory; Impl declares items above
    // savedItems for that.
    explicit SavedItems(Support::Items::FakeItemEntities& items) : _items(items) {}
    ItemsEntity& Create(const ItemId& id) override { return _items.Make(id); }

private:
    Support::Items::FakeItemEntities& _items;
};

const std::string MutantBlueprint = R"({"Root": 1, "States": [{"Kind": "Idle", "Id": 1, "Name": "Rest"}]})";

// Parses the one blueprint under "Mutant.Fsm", the machine name Entry gives its rows. The Lost row
// asks for "Nothing.Fsm" instead, which this database does not hold.
std::unique_ptr<Ecs::Fsm::FsmBlueprintsDatabase> Blueprints(Ecs::Fsm::FsmBlueprintReaders& readers) {
    Ecs::Fsm::RegisterFrameworkReaders(readers);
    // Reads no fields of the node, since IdleSettings has none to fill.
    readers.Node(EFsmState::Idle, [](Ecs::Fsm::FsmFieldsReading&) -> std::shared_ptr<Ecs::Fsm::FsmStateBlueprint> {
        return std::make_shared<IdleSettings>();
    });
    return Ecs::Fsm::FsmBlueprintsDatabase::Parse({{"Mutant.Fsm", MutantBlueprint}}, readers);
}

} // namespace

struct NpcBuilderWorld::Impl {
    Impl() {
        contexts.shared().SetCharacterNames({});
        // The implementations database was given this container during member initialisation,
        // while it was still unbound. The recorded idle state is bound here, before Build.
        container.BindInstance(idle);
        container.Build();

        weapons.Add("Weapon.Fists", Ecs::Shared::EWeaponType::Fists);
        weapons.Add("Weapon.Knife", Ecs::Shared::EWeaponType::Melee);
        weapons.Add("Weapon.Axe", Ecs::Shared::EWeaponType::Melee);
        weapons.Add("Weapon.Rifle", Ecs::Shared::EWeaponType::Ranged);
        texts.Set("Dog.DefaultName", "Rex");
        petAnalytics.At("Location.Forest");
        // A start time other than zero lets a timestamp taken from this clock be told apart from
        // the 0 that RecordingIdle stores when there is none.
        time.SetRealtimeSinceStartup(12.5);
    }

    ::Contexts contexts;
    GameContext& game = contexts.game();
    UmpireContext& umpire = contexts.umpire();
    Support::Items::EntityContainerWorld items;
    SavedItems savedItems{items.itemFactory};
    Support::Persistence::MemoryDataService store;
    Ecs::Umpire::Systems::LoadInventoryHelper inventory{savedItems, store};
    NpcContextProvider records{contexts};
    Shared::SharedContextProvider shared{contexts.shared()};
    CoreTests::ManualTime time;
    // The fixed seed makes the loot builder draw from the same sequence on every run.
    Support::Core::SeededRandom random{7};
    Weapons weapons;
    Texts texts;
    Statistics statistics;
    Ecs::Games::PetCompanionSettings petSettings{4.5f, Platform::Vector2{1.0f, -2.0f}};
    Support::Pets::PetAnalyticsKit petAnalytics{contexts.shared()};
    NpcDatabase database{DefaultTables()};
    FixedLevels levels;
    Prefabs prefabs;

    std::vector<EnterRecord> entered;
    // Writes into the vector above, which must be declared first because the state keeps a
    // reference to it.
    RecordingIdle idle{entered};
    Platform::Di::Container container{"Scene"};
    Ecs::Fsm::FsmImplementationsDatabase implementations{container};
    Ecs::Fsm::FsmStatesBuilder statesBuilder{contexts.fsm(), contexts.fsmState(), implementations};
    Ecs::Fsm::FsmFactory factory{statesBuilder};
    Ecs::Fsm::FsmStateStrategy strategy;
    Ecs::Fsm::FsmBlueprintReaders readers;
    std::unique_ptr<Ecs::Fsm::FsmBlueprintsDatabase> blueprints = Blueprints(readers);

    AddContainersNpcBuilder containers{items.factory};
    AdditionalDataNpcBuilder additional{database};
    LootNpcBuilder loot{database, random};
    FillCharacterNpcBuilder fillCharacter;
    PetNpcBuilder pet{
        game, items.factory, inventory, records, petSettings, petAnalytics.analytics, contexts.worldCanvas()};
    InjuredDogNpcBuilder injuredDog{shared, texts, statistics};
    NpcAddDefaultWeaponsNpcBuilder weaponsBuilder{{items.storekeeper, weapons, items.itemFactory}};
    TargetPointsBuilder targetPoints;
    HealthBarBuilder healthBar;
    // Impl owns this builder while fsmBuilder below is given the raw pointer, so it has to be made
    // before fsmBuilder and destroyed after it.
    std::unique_ptr<NpcAgentFsmBuilder> agentFsm =
        std::make_unique<NpcAgentFsmBuilder>(database, *blueprints, factory, time);
    FsmNpcBuilder fsmBuilder{{{agentFsm.get()}, contexts.fsmState(), strategy, time}};
    // Stays null until Builder is first called.
    std::unique_ptr<NpcBuilder> builder;
};

// The references can be bound from _impl because the class declares _impl ahead of them; moving it
// below them would read it before it is set.
NpcBuilderWorld::NpcBuilderWorld()
    : _impl(std::make_unique<Impl>()), contexts(_impl->contexts), game(_impl->game), umpire(_impl->umpire),
      items(_impl->items), time(_impl->time), weapons(_impl->weapons), statistics(_impl->statistics),
      petAnalytics(_impl->petAnalytics), database(_impl->database), levels(_impl->levels), prefabs(_impl->prefabs),
      entered(_impl->entered), strategy(_impl->strategy), additional(_impl->additional), loot(_impl->loot) {}

// Defined here because unique_ptr needs the complete Impl to destroy it, and the header only
// declares that type.
NpcBuilderWorld::~NpcBuilderWorld() = default;

// The pointers lead to members of Impl, so they are valid for as long as this world lives.
std::vector<INpcBuilder*> NpcBuilderWorld::Chain() {
    Impl& s = *_impl;
    return {&s.fsmBuilder,   &s.fillCharacter, &s.additional, &s.loot,       &s.pet,
            &s.targetPoints, &s.healthBar,     &s.injuredDog, &s.containers, &s.weaponsBuilder};
}

NpcBuilder& NpcBuilderWorld::Builder() {
    if (!_impl->builder) {
        std::vector<INpcBuilder*> chain = Chain();
        // The extras are copied into the chain once; one pushed after this point does not reach
        // the builder already made.
        for (INpcBuilder* extra : extras) chain.push_back(extra);
        _impl->builder = std::make_unique<NpcBuilder>(NpcBuilderNeeds{game, umpire, database, levels, prefabs, chain});
    }
    return *_impl->builder;
}

std::pair<GameEntity*, UmpireEntity*> NpcBuilderWorld::Create(const std::string& id, ETeam team,
                                                              Platform::Vector3 position, float angle) {
    return Builder().Create(position, angle, NpcId(id), team);
}

} // namespace NpcBuilderTests
