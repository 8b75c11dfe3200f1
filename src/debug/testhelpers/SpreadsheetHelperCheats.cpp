/*
 * Collects what the current location holds into one delimited text, ready for a spreadsheet, and
 * writes it to the log at the press of a button. The text is built in six sections: containers
 * with their loot, items in total, items by type, holders, enemies and blockers. Their order
 * matters, since the container pass fills the item and holder counts that the next three sections
 * print. Ids the databases lack are warned about once per dump and their cells left blank.
 */
#include "debug/testhelpers/SpreadsheetHelperCheats.h"

#include "ai/npc/INpcLevelProvider.h"
#include "ai/npc/NpcDatabase.h"
#include "ai/npc/NpcEntry.h"
#include "economy/offers/spinner/HolderSlotsController.h"
#include "economy/store/assets/LootBoxDatabase.h"
#include "ecs/Actions/ActionsContext.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Actions/ActionsMatcher.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Game/GameMatcher.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Storekeeper/StorekeeperMatcher.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Structure/StructureTexts.h"
#include "items/storekeeper/EGrade.h"
#include "items/storekeeper/EItemType.h"
#include "items/storekeeper/ItemServices.h"
#include "items/storekeeper/Tools/EToolType.h"
#include "platform/core/LogSink.h"
#include "platform/ecs/EntityIndex.h"
#include "services/logging/D.h"
#include "world/structures/actions/ActionsDatabase.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Ui::TestHelpers {

using Ecs::Storekeeper::EContainerType;
using ::Storekeeper::EConsumableParameter;

namespace SpreadsheetHelperCheatsDump {

// The section headers spell their tabs out, so the delimiter has to be a tab too for the columns
// to line up.
constexpr char T = SpreadsheetHelperCheats::_csvDelimiter;
constexpr char N = '\n';

// Counts by key, enumerated in the order each key was first met.
template <typename TValue>
class Tally {
public:
    // A new key is given the next place, and its entry is appended at exactly that index. Keys a,
    // b, a get places 0 and 1, and the third lookup returns the first entry again. The reference
    // holds only until another new key is added, as the vector may then move. Even a plain lookup
    // adds a zero entry, which later shows up as a row.
    TValue& operator[](const std::string& key) {
        auto [found, added] = _places.try_emplace(key, _entries.size());
        if (added) _entries.emplace_back(key, TValue{});
        return _entries[found->second].second;
    }
    const std::vector<std::pair<std::string, TValue>>& Entries() const { return _entries; }

private:
    std::unordered_map<std::string, std::size_t> _places;
    std::vector<std::pair<std::string, TValue>> _entries;
};

// What the blockers' table keeps of one action kind.
struct Blocker {
    // Count is the number of actions of the kind, while Experience and Stamina are the amounts for
    // one action, multiplied by Count only when the row is written.
    std::int64_t Count = 0;
    std::optional<std::string> Tool;
    std::int64_t Experience = 0;
    std::int64_t Stamina = 0;
};

} // namespace SpreadsheetHelperCheatsDump

void SpreadsheetHelperCheats::Create(Cheats::CheatPanelDrawer& drawer) {
    drawer.AddButton(std::string(Button), [this] { OnCollectData(); });
}

// Decides which container kinds stay out of the dump. A kind not listed here is counted, including
// one added to the enum later, so a new kind that should stay out has to be added to the list.
bool SpreadsheetHelperCheats::Ignored(EContainerType type) {
    switch (type) {
    case EContainerType::None:
    case EContainerType::Fists:
    case EContainerType::MeleeWeapon:
    case EContainerType::RangedWeapon:
    case EContainerType::RangedAmmo:
    case EContainerType::Belt:
    case EContainerType::Spine:
    case EContainerType::Pockets:
    case EContainerType::Backpack:
    case EContainerType::Compound:
    case EContainerType::Cloth:
    case EContainerType::PlayerCorpse:
    case EContainerType::Station:
    case EContainerType::Stash:
    case EContainerType::Virtual:
    case EContainerType::PetCloth:
        return true;
    default:
        return false;
    }
}

// Adds up the entries of one type, as a type may occur more than once: Experience 10, Stamina 3
// and Experience 5 give 15 for Experience. With no match the sum is 0.
std::int64_t SpreadsheetHelperCheats::CountParameter(std::span<const ::Storekeeper::ConsumableParameter> parameters,
                                                     EConsumableParameter type) {
    std::int64_t sum = 0;
    for (const ::Storekeeper::ConsumableParameter& parameter : parameters)
        if (parameter.Type == type) sum += static_cast<std::int64_t>(parameter.Amount);
    return sum;
}

void SpreadsheetHelperCheats::Missing(const std::string& what) {
    // The insert succeeds only for text not seen before, so an unknown item found in ten
    // containers is warned about once.
    if (_missing.insert(what).second) D::Warning("[SpreadsheetHelperCheats]", what, "is unknown: its cells stay blank");
}

void SpreadsheetHelperCheats::OnCollectData() {
    // Built whole before anything is written, so a failure leaves no half table in the log.
    const std::string dump = BuildDump();
    Platform::LogSink::Instance().Write(Platform::ELogLevel::Log, dump);
}

// Reads the live entities and changes none of them. Loot that is not rolled yet is drawn with
// _random on each call, so two dumps of the same location can differ.
std::string SpreadsheetHelperCheats::BuildDump() {
    using namespace SpreadsheetHelperCheatsDump;
    // Emptied for each dump, so that every press reports its unknown ids afresh.
    _missing.clear();
    std::string text;
    text.reserve(1024);
    Tally<std::int64_t> itemTotals;
    Tally<std::int64_t> holders;

    // The grade of a known item; blank otherwise.
    const auto grade = [this](const Zelk::Storekeeper::ItemId& id) {
        if (_itemsDatabase.Has(id)) return Zelk::Storekeeper::ToString(_itemsDatabase.Get(id).Grade);
        Missing("Item " + id.Value());
        return std::string();
    };
    const auto row = [&](bool first, const Zelk::Storekeeper::ItemId& id, std::int32_t quantity) {
        // A container's first item continues the line that already holds its name, type and action
        // id; later items start with three delimiters to skip those columns.
        if (!first) text += {T, T, T};
        text += id.Value() + T + std::to_string(quantity) + T + grade(id) + N;
        // Summed here, so rolled loot and items already lying in containers both count towards the
        // totals.
        itemTotals[id.Value()] += quantity;
    };

    // 1. The containers and their loot.
    text += "Container\tType\tActionId\tItemId\tQuantity\tGrade\n";
    for (StorekeeperEntity* container : _storekeeper.GetGroup(StorekeeperMatcher::ContainerType()).GetEntities()) {
        if (Ignored(container->containerType().Value)) continue;
        const bool additionalLoot =
            container->hasAdvertiseType() &&
            container->advertiseType().Value == Ecs::Storekeeper::EAdvertiseType::AdditionalLoot;
        // An empty container is left out unless it advertises additional loot; in that case its
        // contents are still to be rolled from its slots below.
        if (container->isEmpty() && !additionalLoot) continue;
        text += (container->hasName() ? container->name().Value : std::string()) + T +
                Ecs::Storekeeper::ToString(container->containerType().Value) + T;
        // No owner component, an owner id without an entity and an owner without an action id all
        // end in the same way: a warning and a blank ActionId cell.
        StructureEntity* owner = container->hasOwner() ? GetEntityWithId(_structure, container->owner().Id) : nullptr;
        if (owner != nullptr && owner->hasActionId()) {
            text += owner->actionId().Value.Value();
            // Counts containers, not items: an owner with two listed containers adds 2, even when
            // neither yields an item row.
            holders[owner->actionId().Value.Value()] += 1;
        } else {
            Missing("The owner of container " + (container->hasName() ? container->name().Value : std::string()));
        }
        text += T;
        bool first = true;
        if (container->isEmpty()) {
            if (container->hasSlots())
                for (const Ecs::Lootbox::LootBoxId& id : *container->slots().List) {
                    // Each slot names a loot box and gives one row, for the one item drawn from
                    // that box. A slot whose box is unknown is passed over without a warning.
                    const Trade::LootBoxEntry* box = _lootBoxes.Get(id);
                    if (box == nullptr) continue;
                    const Trade::LootBoxItem& item = box->Items[static_cast<std::size_t>(
                        Ui::Offers::HolderSlotsController::GetRandomItem(box->Items, _random))];
                    row(first, Zelk::Storekeeper::ItemId(item.Item.Value()), item.Quantity);
                    first = false;
                }
        } else if (container->hasContainer()) {
            // A filled container is read through the items that refer to its container id. One
            // without an item id gives no row; one without a quantity is listed with 0.
            for (ItemsEntity* item : GetEntitiesWithContainerId(_items, container->container().Id)) {
                if (!item->hasItemId()) continue;
                row(first, item->itemId().Id, item->hasQuantity() ? item->quantity().Value : 0);
                first = false;
            }
        }
        // A container with nothing in it still ends its line, so the next one starts on its own.
        if (first) text += N;
    }

    // 2. The items in total, 3. by item type.
    text += "\n\nItemId\tQuantity\tType\tGrade\n";
    Tally<std::int64_t> typeTotals;
    for (const auto& [id, total] : itemTotals.Entries()) {
        const Zelk::Storekeeper::ItemId itemId(id);
        std::string type;
        // An item the database lacks still gets its row, with type and grade blank, but joins no
        // type total, so the type table can add up to less than the item table.
        if (_itemsDatabase.Has(itemId)) {
            type = Zelk::Storekeeper::ToString(_itemsDatabase.Get(itemId).Type);
            typeTotals[type] += total;
        }
        text += id + T + std::to_string(total) + T + type + T + grade(itemId) + T + N;
    }
    text += "\nItemType\tQuantity\n";
    for (const auto& [type, total] : typeTotals.Entries()) text += type + T + std::to_string(total) + N;

    // 4. The holders: what searching every container of a kind gives.
    text += "\nActionId\tQuantity\tExperience\tStamina\n";
    // These counts were gathered in the container pass, so an action whose containers were all
    // left out there has no row here.
    for (const auto& [id, count] : holders.Entries()) {
        text += id + T + std::to_string(count) + T;
        const auto& sets = _actionsDatabase.Actions;
        // The holder's action id is matched against the ids of the action sets by a linear search.
        const auto set =
            std::find_if(sets.begin(), sets.end(), [&id](const auto& entry) { return entry.Id.Value() == id; });
        if (set == sets.end()) {
            Missing("Action " + id);
            // Two delimiters and the count's own leave Experience and Stamina blank, and the row
            // keeps its four columns.
            text += {T, N};
            continue;
        }
        std::int64_t experience = 0;
        std::int64_t stamina = 0;
        // Only the first action of the set is counted; a set without actions gives zeros, not
        // blank cells.
        if (!set->Actions.empty()) {
            experience = CountParameter(set->Actions.front().Rewards, EConsumableParameter::Experience);
            stamina = CountParameter(set->Actions.front().Parameters, EConsumableParameter::Stamina);
        }
        // What one search gives times the containers of the kind: 4 containers at 15 experience
        // and 2 stamina print 60 and 8.
        text += std::to_string(count * experience) + T + std::to_string(count * stamina) + N;
    }

    // 5. The enemies: those standing and those still to spawn.
    text += "\nNpcId\tQuantity\tLevel\tExperience\n";
    Tally<std::int64_t> enemies;
    for (GameEntity* npc : _game.GetGroup(GameMatcher::Npc()).GetEntities()) enemies[npc->npc().Id.Value()] += 1;
    // Creatures still to spawn join the standing ones under the same id: 3 standing and 2
    // available give 5. Entries below 1 are skipped, as the lookup alone would add a row with 0.
    if (_game.hasLocationCreatures())
        for (const auto& spawn : _game.locationCreatures().List)
            if (spawn.Available >= 1) enemies[spawn.Id.Value()] += spawn.Available;
    for (const auto& [id, count] : enemies.Entries()) {
        text += id + T + std::to_string(count) + T;
        const Ecs::Npc::NpcId npcId(id);
        const Ecs::Npc::NpcEntry* entry = _npcDatabase.FindNpc(npcId);
        // An entry without settings is treated like an unknown id, before its level or parameters
        // are asked for.
        if (entry == nullptr || entry->Settings.empty()) {
            Missing("Npc " + id);
            text += {T, N};
            continue;
        }
        const std::int32_t level = _npcLevels.GetLevel(npcId);
        const auto& parameters = entry->GetParametersToLevel(level);
        // When there are no parameters for the level, the level is still printed and the
        // experience is 0.
        const std::int64_t experience = parameters ? parameters->Experience : 0;
        text += std::to_string(level) + T + std::to_string(count * experience) + N;
    }

    // 6. The blockers: every action in the location by its kind.
    text += "\nAction\tQuantity\tInstrument\tExperience\tStamina\n";
    Tally<Blocker> blockers;
    for (ActionsEntity* action : _actions.GetGroup(ActionsMatcher::Action()).GetEntities()) {
        // The reference points into the tally and stays valid through this pass of the loop,
        // because no other key is looked up before the next action.
        Blocker& blocker = blockers[Ecs::Structures::Texts::ActionTypeText(action->action().Type)];
        // A count of 0 marks the first action of the kind, which sets the amounts for the whole
        // kind; later ones only raise the count. Without such parameters on the first, the amounts
        // stay 0.
        if (blocker.Count == 0) {
            if (action->hasRewardParameters())
                blocker.Experience =
                    CountParameter(*action->rewardParameters().Array, EConsumableParameter::Experience);
            if (action->hasConsumeParameters())
                blocker.Stamina = CountParameter(*action->consumeParameters().Array, EConsumableParameter::Stamina);
        }
        ++blocker.Count;
        // Unlike the amounts, the tool comes from the first action that has one, which may be a
        // later action of the kind.
        if (!blocker.Tool && action->hasTool()) blocker.Tool = ::Storekeeper::Tools::ToString(action->tool().Type);
    }
    // A kind with no tool gets a single space in the Instrument cell. Three actions at 5
    // experience and 2 stamina print 15 and 6.
    for (const auto& [type, blocker] : blockers.Entries())
        text += type + T + std::to_string(blocker.Count) + T + blocker.Tool.value_or(" ") + T +
                std::to_string(blocker.Count * blocker.Experience) + T +
                std::to_string(blocker.Count * blocker.Stamina) + N;
    return text;
}

} // namespace Ui::TestHelpers
