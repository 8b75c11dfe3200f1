#pragma once

// A base under attack in miniature: the contexts, the attack's incident with its quest and map
// point, the dog, the HUD organizer's entries, the chests, and the mutant attack's classes wired by
// hand as the base's container binds them.

#include "ai/npc/NpcDatabase.h"
#include "ai/npc/entities/NpcContextProvider.h"
#include "ai/npc/keys/NpcIdConstant.h"
#include "ecs/Contexts.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Incident/IncidentContext.h"
#include "ecs/Incident/IncidentEntity.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/Npc/NpcContext.h"
#include "ecs/Npc/NpcEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "items/storekeeper/CellModel.h"
#include "items/storekeeper/EContainerType.h"
#include "items/storekeeper/StackCellsManipulator.h"
#include "persistence/saves/ISaveBridge.h"
#include "platform/ecs/EntityIndex.h"
#include "progression/incidents/MutantAttack.h"
#include "progression/incidents/keys/IncidentSettingsEntries.h"
#include "progression/quests/QuestContextProvider.h"
#include "support/items/FakeItems.h"
#include "support/services/analytics/EntryStatistics.h"
#include "support/services/analytics/RecordingAnalytics.h"
#include "ui/events/mutants/ChestItemsCollector.h"
#include "ui/events/mutants/MutantAttackOutcomes.h"
#include "ui/events/mutants/MutantAttackPanelStrategy.h"
#include "ui/events/mutants/MutantAttackSpawnGroupsCleaner.h"
#include "ui/events/mutants/MutantAttackToggle.h"
#include "ui/hud/organizer/OrganizerHudPanel.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace MutantAttackTests {

using namespace Ecs::Incidents;
using Ecs::Umpire::ETeam;

// The attack's location, the second map point and a dog that is to help share this name; a dog
// placed under another name counts as being elsewhere.
inline constexpr const char* Base = "Location.Base";
// The incident, its settings row and both map points carry this id, and Attack finds the entity by
// it, so they have to agree.
inline constexpr const char* AttackId = "Incident.MutantAttack.Base";
inline constexpr const char* QuestName = "Quest.MutantAttack.Defend";

// Counts saves instead of writing them, with forced and plain ones apart so a test can tell which
// kind was asked for.
struct RecordingSaves final : ::Saves::ISaveBridge {
    // The conditional is there for its side effect: one call raises exactly one of the two
    // counters.
    void Save(bool force) override { force ? ++forced : ++plain; }
    int plain = 0;
    int forced = 0;
};

// The two ids match those in the settings row's Enemies, so each enemy of the attack has an entry
// to look up. Their teams differ, so code that depends on the team meets both cases.
inline Ecs::Npc::NpcDatabase::Tables Npcs() {
    Ecs::Npc::NpcDatabase::Tables tables;
    for (auto [id, team] : {std::pair{"Mutant.Runner", ETeam::Mutants}, std::pair{"Mutant.Brute", ETeam::Animals}}) {
        Ecs::Npc::NpcEntry entry;
        entry.Id = Ecs::Npc::NpcId(id);
        entry.Team = team;
        tables.List.push_back(std::move(entry));
    }
    return tables;
}

// What a queued mutant attack message says, or "" without one.
struct Message {
    std::string incident;
    EMutantAttackState state;
    EMutantAttackFailedDue due;
    // Compares all three fields, which lets tests compare whole vectors of messages.
    bool operator==(const Message&) const = default;
};

struct MutantAttackWorld {
    // The body runs after all members are built, so the toggle, handler and the rest are
    // constructed on contexts that hold no entities yet.
    MutantAttackWorld() {
        auto row = std::make_shared<MutantAttackEntry>();
        row->Id = IncidentId(AttackId);
        // Gate appears twice with the same enemy and Wall stands between the two, so code that
        // gathers enemies by spawn point meets a repeated point that is not adjacent.
        row->Enemies = {{Ecs::Npc::NpcId("Mutant.Runner"), 3, MutantAttackSpawnPointId("Gate")},
                        {Ecs::Npc::NpcId("Mutant.Brute"), 1, MutantAttackSpawnPointId("Wall")},
                        {Ecs::Npc::NpcId("Mutant.Runner"), 2, MutantAttackSpawnPointId("Gate")}};
        // The incident's settings below hold this same row, not a copy, so a test can reach it
        // without going through the entity.
        attackRow = row;
        IncidentEntity& attack = *contexts.incident().CreateEntity();
        attack.AddIncidentId(IncidentId(AttackId));
        attack.AddIncidentType(EIncidentType::MutantAttack);
        attack.AddIncidentSettings(row);
        attack.AddIncidentState(EIncidentState::Started, EIncidentState::InProgress);
        attack.AddIncidentResult(EIncidentResult::None);
        attack.AddIncidentResultType(EIncidentResultType::None);
        attack.AddLocation(Plan::LocationId(std::string(Base)));
        attack.AddQuest(Ecs::Quests::QuestId(QuestName));
        attack.isActive(true);
        attack.isCurrentIncident(true);

        // The quest gets neither the ready nor the complete flag, so it counts as open until a
        // test says otherwise.
        QuestEntity& quest = *contexts.quest().CreateEntity();
        quest.AddQuestId(Ecs::Quests::QuestId(QuestName));

        // Two points carry the same incident, with the city first, so whatever looks points up by
        // incident has to deal with more than one.
        for (const char* name : {"Location.City", Base}) {
            MapEntity& point = *contexts.map().CreateEntity();
            point.AddName(name);
            point.AddIncident(IncidentId(AttackId));
        }

        // Entries set with {} start out visible, which the checks for a hidden building entry rely
        // on.
        Ui::Hud::OrganizerButtonElements buttons;
        buttons.Set(Ecs::Shared::EHudOrganizerButton::Inventory, {});
        buttons.Set(Ecs::Shared::EHudOrganizerButton::Building, {});
        organizer.Buttons.SetValueWithoutNotify(std::move(buttons));
    }

    // The lookup is dereferenced unchecked: this works while an incident with AttackId exists.
    // Quest below has the same condition for QuestName.
    IncidentEntity& Attack() { return *GetEntityWithIncidentId(contexts.incident(), IncidentId(AttackId)); }
    QuestEntity& Quest() { return *GetEntityWithQuestId(contexts.quest(), Ecs::Quests::QuestId(QuestName)); }

    // Each call creates another dog entity. The state Other marks one that nothing has acted on
    // yet.
    NpcEntity& AddDog(const std::string& whereabouts) {
        NpcEntity& dog = *contexts.npc().CreateEntity();
        dog.AddNpcId(Ecs::Npc::NpcIdConstant::Dog());
        dog.AddWhereabouts(Plan::LocationId(whereabouts), "");
        dog.AddNpcState(Ecs::Npc::ENpcState::Other);
        return dog;
    }

    // A shared container of the type with one cell per stack ("Wood", 10 -> a cell of 10 Wood; a
    // quantity of 0 leaves the cell empty).
    StorekeeperEntity& AddContainer(Ecs::Storekeeper::EContainerType type,
                                    const std::vector<std::pair<std::string, std::int32_t>>& stacks) {
        StorekeeperEntity& container = *contexts.storekeeper().CreateEntity();
        // Ids are raised before use, so the first container is 1. Cells and item instances count
        // the same way, and the numbers run on across containers, which keeps them unique within
        // one world.
        const Zelk::Storekeeper::ContainerId id(++_containers);
        container.AddContainer(id);
        container.AddContainerType(type);
        auto cells = std::make_shared<Zelk::Storekeeper::CellList>();
        bool empty = true;
        for (const auto& [item, quantity] : stacks) {
            // The size before the push is the cell's position, so positions run 0, 1, 2 in the
            // order of the stacks.
            auto cell = std::make_shared<Zelk::Storekeeper::CellModel>(Zelk::Storekeeper::CellId(++_cells), id,
                                                                       static_cast<std::int32_t>(cells->size()));
            // With {"Wood", 10} and {"Stone", 0} the container gets two cells: position 0 holds 10
            // Wood, position 1 stays empty and uses up no instance id.
            if (quantity > 0) {
                cell->Set(Zelk::Storekeeper::ItemInstanceId(Zelk::Storekeeper::ItemId(item), ++_instances), quantity);
                empty = false;
            }
            cells->push_back(cell);
        }
        container.AddCells(cells);
        // True when no stack had a quantity above 0, which includes a container given no stacks at
        // all.
        container.isEmpty(empty);
        container.isSharedContainer(true);
        return container;
    }

    // The container's cells as "Wood:7 _ Stone:2".
    static std::string Describe(const StorekeeperEntity& container) {
        // The qualified name is needed: a plain Describe would find this member function instead
        // of the one that takes cells.
        return Support::Items::Describe(*container.cells().Array);
    }

    // Deferred messages of other kinds are skipped. The result holds its own strings, so it stays
    // usable after the message entities are destroyed.
    std::vector<Message> Messages() {
        std::vector<Message> messages;
        for (DeferredMessageEntity* message : contexts.deferredMessage().GetEntities())
            if (message->hasMutantAttack())
                messages.push_back({message->mutantAttack().IncidentId.Value(), message->mutantAttack().State,
                                    message->mutantAttack().FailedDue});
        return messages;
    }

    ::Contexts contexts;
    // Null while the members below are being built, as the constructor's body assigns it.
    std::shared_ptr<const MutantAttackEntry> attackRow;
    ::Shared::IncidentContextProvider incidents{contexts};
    ::Shared::MapContextProvider map{Platform::Di::byHand, contexts.map()};
    Ecs::Quests::QuestContextProvider quests{Platform::Di::byHand, contexts.quest()};
    Ecs::Npc::NpcContextProvider npc{contexts};
    Ui::Hud::OrganizerHudPanelPresenter organizer;
    // The cleaner and the defense both report here, so the counters add up the saves of the two.
    RecordingSaves saves;
    Ecs::Npc::NpcDatabase npcs{Npcs()};
    Support::Items::CountingItemsDatabase items{
        {Support::Items::Kind("Wood", 100), Support::Items::Kind("Stone", 100), Support::Items::Kind("Scrap", 100)}};
    Support::Items::CountingItemsFactory factory;
    Zelk::Storekeeper::StackCellsManipulator manipulator{{items, factory}};
    Support::Analytics::RecordingAnalytics sent;
    Support::Analytics::EntryStatistics counts;
    ::Ecs::Analytics::MutantAttackAnalytics analytics{counts, sent};
    // Works on the same organizer that tests read, so a change to an entry is visible there at
    // once.
    Ui::MutantAttack::MutantAttackToggle toggle{{contexts.structure(), contexts.actions(), contexts.game(), organizer},
                                                npc};
    MutantAttackSpawnGroupsCleaner cleaner{contexts.game(), contexts.umpire(), contexts.structure(), saves};
    // Takes the cleaner by address, so the cleaner has to be declared before it and is destroyed
    // after it.
    Ui::MutantAttack::ClearMutantAttackProcessor clear{{&cleaner}, map};
    Ui::MutantAttack::MutantAttackDefense defense{contexts.game(), npcs, saves};
    Ui::MutantAttack::MutantAttackWin win{clear};
    Ui::MutantAttack::MutantAttackLose lose{clear};
    Ui::MutantAttack::ChestItemsCollector chests{{manipulator}, contexts.storekeeper()};
    Ui::MutantAttack::MutantAttackPanelStrategy strategy{{analytics, defense, win, lose, toggle, chests}, incidents};
    Ui::MutantAttack::MutantAttackLocationLoadHandler handler{{contexts.deferredMessage(), toggle}, incidents, quests};

private:
    // The last number given out in each series. They belong to the world, so each test starts
    // counting afresh.
    std::int32_t _containers = 0;
    std::int32_t _cells = 0;
    std::int32_t _instances = 0;
};

} // namespace MutantAttackTests
