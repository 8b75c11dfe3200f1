/*
 * Checks loaded content tables against one another, so that an id with no counterpart is reported
 * with the file, row and field that hold it. The checks are const methods of References that read
 * the loaded tables and plans in _content, together with id sets such as _itemIds and _questIds
 * that have to be filled beforehand. A check walks its table, builds a text locating the value,
 * then calls a Require method or throws Platform::DataException itself. Failure is an exception,
 * so a check stops at its first bad value. File-local helpers walk nested plan objects and read
 * optional fields from JSON.
 */
#include "composition/ContentReferences.h"

#include "ai/fsm/FsmBlueprintsDatabase.h"
#include "ai/npc/NpcDatabase.h"
#include "ai/npc/states/NpcStateSettings.h"
#include "ai/npc/trees/TreeTable.h"
#include "economy/offers/keys/Stash/StashDatabaseAsset.h"
#include "economy/offers/rewards/PlayTimeRewardsDatabase.h"
#include "economy/offers/stash/StashTableFile.h"
#include "economy/store/assets/ProductsDatabaseAsset.h"
#include "economy/store/keys/TradeKeys.h"
#include "items/configuration/InventoryDatabase.h"
#include "items/configuration/weapons/ImpulseDatabase.h"
#include "platform/core/Exception.h"
#include "platform/engine/Files.h"
#include "progression/arena/ArenaDatabaseAsset.h"
#include "progression/dialogues/language/talmis/SyntaxTree.h"
#include "progression/dialogues/runtime/DialogsDatabase.h"
#include "progression/dialogues/runtime/TalmisDialogueCompiler.h"
#include "progression/dialogues/scenario/ScenarioDatabase.h"
#include "progression/incidents/IncidentsDatabase.h"
#include "progression/quests/QuestsDatabase.h"
#include "progression/tutorial/TutorialData.h"
#include "progression/tutorial/keys/TutorialStepsData.h"
#include "services/databases/ContentTable.h"
#include "startup/scenes/LocationsDatabase.h"
#include "startup/scenes/SceneNames.h"
#include "world/building/placement/BuildingsDatabaseAsset.h"
#include "world/building/views/BuildingPrefabBehaviour.h"
#include "world/map/markers/LocationPreviewSettings.h"
#include "world/structures/actions/ActionsDatabase.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <set>
#include <span>
#include <string>
#include <unordered_map>

namespace Ecs::Bootstrap::ContentChecks {

namespace {

// Every object of a plan, nested ones after their parent, with its row as the plan's reader names it.
void EachObject(const Structures::PlanObjectContent& object, const std::string& row,
                const std::function<void(const Structures::PlanObjectContent&, const std::string&)>& each) {
    // The parent is reported before the recursion, and an object with an empty Objects list ends
    // its branch.
    each(object, row);
    // The row text grows by one part for each level of nesting. The third child of an object
    // reported as R is reported as R followed by Indexed(".Objects", 2), so the text reads as the
    // path from the plan's root down to the object.
    for (std::size_t i = 0; i < object.Objects.size(); ++i)
        EachObject(object.Objects[i], row + Indexed(".Objects", i), each);
}

// Visits the outdoor objects first, then for each building its own objects followed by those of
// its floors. An exception thrown by the callback leaves the walk at once, which is how a failed
// check ends it. The row text handed over is a temporary, so a callback that wants to keep it has
// to copy it.
void EachObject(const Structures::PlanContent& plan,
                const std::function<void(const Structures::PlanObjectContent&, const std::string&)>& each) {
    // A plan has a single outdoor list, so this prefix carries no index, unlike the building
    // prefix below.
    for (std::size_t i = 0; i < plan.OutdoorObjects.size(); ++i)
        EachObject(plan.OutdoorObjects[i], "Outdoor" + Indexed(".Objects", i), each);
    for (std::size_t b = 0; b < plan.Buildings.size(); ++b) {
        // Built once per building and shared by the objects standing directly in it and those on
        // its floors.
        const std::string building = Indexed("Buildings", b);
        for (std::size_t i = 0; i < plan.Buildings[b].Objects.size(); ++i)
            EachObject(plan.Buildings[b].Objects[i], building + Indexed(".Objects", i), each);
        const auto& floors = plan.Buildings[b].Floors;
        // Both the floor index and the object index go into the text, so the first object of one
        // floor is not confused with the first object of another.
        for (std::size_t f = 0; f < floors.size(); ++f)
            for (std::size_t i = 0; i < floors[f].Objects.size(); ++i)
                EachObject(floors[f].Objects[i], building + Indexed(".Floors", f) + Indexed(".Objects", i), each);
    }
}

// A settings text's field that holds a text that is not empty; null otherwise.
const nlohmann::json* TextField(const nlohmann::json& settings, std::string_view key) {
    // The order of the tests matters: the iterator is compared with end() before it is read, and
    // is_string() comes before get_ref, which throws on a value of another type. A missing key, a
    // number and an empty text all give null, so callers treat them alike. The pointer leads into
    // the settings passed in and is valid only while they live.
    const auto found = settings.find(key);
    return found != settings.end() && found->is_string() && !found->get_ref<const std::string&>().empty() ? &*found
                                                                                                          : nullptr;
}

} // namespace

// Walks four tables, each behind its own null test, so a project without one of them still has the
// others checked. The location text is passed along with the id so that a failure can be traced to
// the field, and it ends with a colon and a space so that the message can follow directly.
void References::CheckNamedLocations() const {
    const auto require = [&](const std::string& where, const std::string& id) { RequireLocation(where, id); };
    if (_content.Project.Npcs != nullptr) {
        const auto& npcs = _content.Project.Npcs->Additional();
        const std::string file = File("npc/" + std::string(Ecs::Npc::NpcDatabase::FileName));
        for (std::size_t row = 0; row < npcs.size(); ++row) {
            const std::string location = npcs[row].StartLocation.ToString();
            // A start location is optional for these creatures, so an empty one is passed over.
            // The other lists in this method hand their values on without such a test, so an empty
            // entry there is checked like any other.
            if (!location.empty())
                require(file + ": field \"Additional[" + std::to_string(row) + "].StartLocation\" (id " +
                            Quoted(npcs[row].Id.ToString()) + "): ",
                        location);
        }
    }
    if (_content.Project.TutorialSteps != nullptr) {
        const auto& locations = _content.Project.TutorialSteps->LocationsToCompleteTutorial;
        const std::string file = File("tutorial/" + std::string(Ecs::Duderos::Tutorial::TutorialStepsData::FileName));
        for (std::size_t i = 0; i < locations.size(); ++i)
            require(file + ": field \"LocationsToCompleteTutorial[" + std::to_string(i) + "]\": ",
                    locations[i].ToString());
        // A scene's Name goes through the same location check as the ids above, so it has to be a
        // location id and not a free label.
        const auto& scenes = _content.Project.TutorialSteps->Scenes;
        for (std::size_t i = 0; i < scenes.size(); ++i)
            require(file + ": field \"Scenes[" + std::to_string(i) + "].Name\": ", scenes[i].Name);
    }
    if (_content.Project.Scenarios != nullptr) {
        const auto& scenarios = _content.Project.Scenarios->Scenarios;
        const std::string file = File("scenarios/" + std::string(Ecs::Scenario::ScenarioDatabase::FileName));
        // The text names the scenario's index and id as well as the position inside its Locations,
        // because one scenario can list several places and the index of the scenario alone would
        // not tell which is meant.
        for (std::size_t row = 0; row < scenarios.size(); ++row)
            for (std::size_t i = 0; i < scenarios[row].Locations.size(); ++i)
                require(file + ": field \"" + Indexed("Scenarios", row) + Indexed(".Locations", i) + "\" (id " +
                            Quoted(scenarios[row].Id.Value()) + "): ",
                        scenarios[row].Locations[i].ToString());
    }
    if (_content.Project.LocationPreviews != nullptr) {
        const auto& previews = _content.Project.LocationPreviews->PreviewData;
        const std::string file = File("locations/" + std::string(::Map::Configs::LocationPreviewSettings::FileName));
        for (std::size_t row = 0; row < previews.size(); ++row) {
            // The id serves both as the row's label in the message and as the value under test,
            // since a preview row is identified by the location it belongs to.
            const std::string id = previews[row].LocationId.ToString();
            require(::Databases::Content::Where(file, row, Quoted(id), "LocationId"), id);
        }
    }
}

// Inventory and Locations are dereferenced without a null test, so both have to be loaded before
// this runs, while the other tables are optional. Most ids here go to RequireItem. The items of a
// product are the exception: they are looked up in the product table's own list.
void References::CheckNamedItems() const {
    const ::Storekeeper::InventoryDatabase& inventory = *_content.Project.Inventory;
    const auto require = [&](const std::string& where, const std::string& item) { RequireItem(where, item); };
    if (_content.Project.PlayTimeRewards != nullptr) {
        // A play-time reward is an item or a trade item of the store (a currency goes to the trade
        // inventory): both are named by the same string.
        std::set<std::string, std::less<>> tradeItems;
        // Without a product table the set stays empty, and every play-time reward then goes on to
        // RequireItem.
        if (_content.Project.Products != nullptr)
            for (const auto& entry : _content.Project.Products->TradeItemEntries) tradeItems.insert(entry.Id.Value());
        const auto& lists = _content.Project.PlayTimeRewards->PlayTimeRewards;
        const std::string file = File("rewards/" + std::string(Ui::PlayTimeReward::PlayTimeRewardsDatabase::FileName));
        for (std::size_t row = 0; row < lists.size(); ++row)
            for (std::size_t i = 0; i < lists[row].Rewards.size(); ++i) {
                const std::string& item = lists[row].Rewards[i].ItemId.Value();
                // Has to come before the item check: a reward that only the store knows, such as a
                // currency, would otherwise be handed to RequireItem as though it were an
                // inventory item.
                if (tradeItems.contains(item)) continue;
                require(::Databases::Content::Where(file, row, Quoted(lists[row].ListId),
                                                    "Rewards[" + std::to_string(i) + "].ItemId"),
                        item);
            }
    }
    // What a product gives is a trade item of the store's own table: the store is built from it
    // when the project starts, and would stop the start there with no file or row to go by.
    if (_content.Project.Products != nullptr) {
        const auto& products = *_content.Project.Products;
        // Gathered again because the set above lives only inside the play-time rewards block,
        // which is skipped when that table is absent.
        std::set<std::string, std::less<>> tradeItems;
        for (const auto& entry : products.TradeItemEntries) tradeItems.insert(entry.Id.Value());
        const std::string file =
            File("store/" + std::string(TradeImplementation::Assets::ProductsDatabaseAsset::FileName));
        for (std::size_t row = 0; row < products.ProductEntries.size(); ++row) {
            const auto& product = products.ProductEntries[row];
            for (std::size_t i = 0; i < product.Items.size(); ++i) {
                const std::string& item = product.Items[i].Item.Value();
                if (tradeItems.contains(item)) continue;
                // There is no fallback to the inventory here. An id that exists only as an
                // inventory item passes as a play-time reward but fails as the content of a
                // product.
                throw Platform::DataException(
                    ::Databases::Content::Where(file + ", ProductEntries", row, Quoted(product.Id.Value()),
                                                "Items[" + std::to_string(i) + "].Item") +
                    "names the trade item " + Quoted(item) + ", which its \"TradeItemEntries\" do not list");
            }
        }
    }
    const auto& locations = _content.Project.Locations->Locations;
    // Tools sit three levels down, so the text carries the location's row and id, the preset index
    // and the tool index. The file part comes from the _locations member, which the duration check
    // uses for the same table.
    for (std::size_t row = 0; row < locations.size(); ++row)
        for (std::size_t p = 0; p < locations[row].Presets.size(); ++p)
            for (std::size_t t = 0; t < locations[row].Presets[p].Tools.size(); ++t)
                require(::Databases::Content::Where(_locations, row, Quoted(locations[row].Id.ToString()),
                                                    "Presets[" + std::to_string(p) + "].Tools[" + std::to_string(t) +
                                                        "].Id"),
                        locations[row].Presets[p].Tools[t].Id.Value());
    if (_content.Project.TutorialData != nullptr) {
        const auto& lists = _content.Project.TutorialData->SearchLists;
        const std::string data = File("tutorial/" + std::string(Ecs::Duderos::Tutorial::TutorialData::FileName));
        // Search lists are labelled by index alone, so inserting a list in the file shifts the
        // numbers reported for those after it.
        for (std::size_t i = 0; i < lists.size(); ++i)
            for (std::size_t j = 0; j < lists[i].Items.size(); ++j)
                require(data + ": field \"SearchLists[" + std::to_string(i) + "].Items[" + std::to_string(j) +
                            "].Item\": ",
                        lists[i].Items[j].Item.Value());
    }
    // Both the collection and each of its rows are held by pointer and dereferenced directly, so
    // neither may be null. The same holds for the boosters, consumables, weapons and blueprints
    // read by the other checks.
    const auto& sets = *inventory._bonusSets;
    const std::string file = File("items/" + std::string(::Storekeeper::InventoryDatabase::BonusSetsFile));
    for (std::size_t row = 0; row < sets.size(); ++row)
        for (std::size_t i = 0; i < sets[row]->Items.size(); ++i)
            require(::Databases::Content::Where(file, row, Quoted(sets[row]->Id.Value()),
                                                "Items[" + std::to_string(i) + "]"),
                    sets[row]->Items[i].Value());
}

// Gathers the time values of many tables and states for each field whether zero is acceptable.
// Boosters, effects of consumables and impulses pass false for zeroAllowed, and the remaining
// fields pass true. A new time field belongs here with the flag that suits how the game uses it.
void References::CheckDurations() const {
    // The value parameter is generic, so each field reaches RequireDuration in its own type
    // without first being converted to a common one.
    const auto check = [](const std::string& where, auto value, bool zeroAllowed) {
        RequireDuration(where, value, zeroAllowed);
    };
    const ::Storekeeper::InventoryDatabase& inventory = *_content.Project.Inventory;
    // Adds the items/ folder itself, so callers give the bare file name. It serves the item tables
    // and the impulses, and the tables kept in other folders build their texts separately.
    const auto where = [&](std::string_view file, std::size_t row, const std::string& id, std::string field) {
        return ::Databases::Content::Where(File("items/" + std::string(file)), row, Quoted(id), field);
    };
    using Items = ::Storekeeper::InventoryDatabase;
    const auto& boosters = *inventory._boosters;
    for (std::size_t row = 0; row < boosters.size(); ++row)
        check(where(Items::BoostersFile, row, boosters[row]->ParentId.Value(), "Duration"), boosters[row]->Duration,
              false);
    const auto& consumables = *inventory._consumables;
    for (std::size_t row = 0; row < consumables.size(); ++row) {
        const auto& consumable = *consumables[row];
        const std::string& id = consumable.ParentId.Value();
        // Zero is allowed for the consumable but not for its effects. A row with Duration 0 and
        // one effect of 5 is acceptable, while the same row with an effect of 0 is not.
        check(where(Items::ConsumablesFile, row, id, "Duration"), consumable.Duration, true);
        for (std::size_t i = 0; i < consumable.Effects.size(); ++i)
            check(where(Items::ConsumablesFile, row, id, "Effects[" + std::to_string(i) + "].Duration"),
                  consumable.Effects[i].Duration, false);
    }
    const auto& weapons = *inventory._weapons;
    for (std::size_t row = 0; row < weapons.size(); ++row) {
        const auto& weapon = *weapons[row];
        const std::string& id = weapon.ParentId.Value();
        check(where(Items::WeaponsFile, row, id, "AttackCooldown"), weapon.AttackCooldown, true);
        check(where(Items::WeaponsFile, row, id, "ReloadTime"), weapon.ReloadTime, true);
        check(where(Items::WeaponsFile, row, id, "Duration"), weapon.Duration, true);
    }
    if (_content.Project.Impulses != nullptr) {
        const auto& impulses = _content.Project.Impulses->Impulses;
        for (std::size_t row = 0; row < impulses.size(); ++row)
            check(where("impulses.json", row, impulses[row].Id.Value(), "Duration"), impulses[row].Impulse.Duration,
                  false);
    }
    const auto& locations = _content.Project.Locations->Locations;
    // Reset times belong to the presets, not to the location, so a location without presets has
    // nothing to check here.
    for (std::size_t row = 0; row < locations.size(); ++row)
        for (std::size_t p = 0; p < locations[row].Presets.size(); ++p)
            check(::Databases::Content::Where(_locations, row, Quoted(locations[row].Id.ToString()),
                                              "Presets[" + std::to_string(p) + "].ResetDuration"),
                  locations[row].Presets[p].ResetDuration, true);
    if (_content.Project.Npcs != nullptr) {
        // List() is the array of creatures with settings per level. Additional(), used for the
        // start locations, is a different array of the same file, so the row numbers of the two
        // checks do not correspond.
        const auto& npcs = _content.Project.Npcs->List();
        const std::string file = File("npc/" + std::string(Ecs::Npc::NpcDatabase::FileName));
        for (std::size_t row = 0; row < npcs.size(); ++row) {
            for (std::size_t level = 0; level < npcs[row].Settings.size(); ++level) {
                const auto& settings = *npcs[row].Settings[level];
                // Each name is kept next to the field it is read from, so the message cannot drift
                // away from the value under test. One more time value needs only one more pair
                // here, and a field left out of the array is not checked.
                const std::pair<std::string_view, float> times[] = {
                    {"AttackCooldown", settings.AttackCooldown},
                    {"VisionReactionTime", settings.VisionReactionTime},
                    {"VisionCooldown", settings.VisionCooldown},
                    {"HearingReactionTime", settings.HearingReactionTime},
                    {"HearingCooldown", settings.HearingCooldown},
                    {"IdleDuration", settings.IdleDuration}};
                for (const auto& [name, value] : times)
                    check(file + ": field \"List[" + std::to_string(row) + "].Settings[" + std::to_string(level) +
                              "]." + std::string(name) + "\" (id " + Quoted(npcs[row].Id.ToString()) + "): ",
                          value, true);
            }
        }
    }
    if (_content.Project.Actions != nullptr) {
        const std::string file = File("structures/" + std::string(Ecs::Structures::ActionsDatabase::FileName));
        // Serves two arrays that share a row type. The name is used only in the error text, where
        // it keeps row 3 of Actions apart from row 3 of GameActions.
        const auto sets = [&](const std::vector<Ecs::Structures::StructureAction>& list, std::string_view name) {
            for (std::size_t row = 0; row < list.size(); ++row)
                for (std::size_t i = 0; i < list[row].Actions.size(); ++i)
                    check(::Databases::Content::Where(file + ", " + std::string(name), row,
                                                      Quoted(list[row].Id.Value()),
                                                      "Actions[" + std::to_string(i) + "].Duration"),
                          list[row].Actions[i].Duration, true);
        };
        sets(_content.Project.Actions->Actions, "Actions");
        sets(_content.Project.Actions->GameActions, "GameActions");
    }
    // A dialogue opened after a wait: 0 opens it at once.
    if (_content.Project.Dialogues != nullptr) {
        const auto& entries = _content.Project.Dialogues->OpenDialogList;
        const std::string file = File(DialoguesFile) + ", OpenDialogList";
        for (std::size_t row = 0; row < entries.size(); ++row)
            check(::Databases::Content::Where(file, row, Quoted(entries[row].Name), "Delay"), entries[row].Delay, true);
    }
}

// Runs the same checks over three quest lists: rewards, conditions, blocked places, claimer and
// the links to other quests. It relies on _itemIds and _questIds being filled already, because
// with an empty _questIds the first quest that has a follow-up would be refused.
void References::CheckQuests() const {
    if (_content.Project.Quests == nullptr) return;
    // Experience is put in by hand, so a quest may give it as a reward even if the product table
    // does not list it or is absent.
    std::set<std::string, std::less<>> tradeItems{std::string(Trade::TradeItemIdKeys::ExperienceId)};
    if (_content.Project.Products != nullptr)
        for (const auto& entry : _content.Project.Products->TradeItemEntries) tradeItems.insert(entry.Id.Value());
    // Generic so that one body serves all three lists. Their containers may differ in type as long
    // as the elements bind to a const Quest reference. The name goes only into the file part of
    // the message.
    const auto table = [&](const auto& quests, std::string_view name) {
        const std::string file = File(QuestsFile) + ", " + std::string(name);
        for (std::size_t row = 0; row < quests.size(); ++row) {
            const Ecs::Quests::Quest& quest = quests[row];
            const auto where = [&](const std::string& field) {
                return ::Databases::Content::Where(file, row, Quoted(quest.Id.Value()), field);
            };
            for (std::size_t i = 0; i < quest.Rewards.size(); ++i) {
                const std::string& item = quest.Rewards[i].Item.Value();
                // Being known to either side is enough: the inventory ids are asked first, then
                // the trade items. Only a reward found in neither ends the check.
                if (_itemIds.contains(item) || tradeItems.contains(item)) continue;
                throw Platform::DataException(where(Indexed("Rewards", i) + ".Item") + "names the reward " +
                                              Quoted(item) + ", which neither " + File(ItemsFile) + " nor " +
                                              File(ProductsFile) + " lists");
            }
            // Conditions and RequiredConditions hold the same type, so the field name is passed in
            // to tell them apart in the message.
            const auto conditions = [&](const std::vector<Ecs::Quests::QuestCondition>& list, std::string_view field) {
                for (std::size_t i = 0; i < list.size(); ++i) {
                    const Ecs::Quests::QuestCondition& condition = list[i];
                    const std::string at = Indexed(field, i);
                    // Key is treated as an item id for these two condition types only. For any
                    // other type it is left alone, since applying the item check there would
                    // refuse quests whose key means something else.
                    if (condition.Type == Ecs::Quests::EQuestCondition::Inventory ||
                        condition.Type == Ecs::Quests::EQuestCondition::ConsumeFromInventory)
                        RequireItem(where(at + ".Key"), condition.Key);
                    // The place is checked only when the arrow is switched on and a place is
                    // given. A location left in a condition with HasArrow false has no effect on
                    // the result.
                    if (condition.HasArrow && !condition.ArrowLocation.ToString().empty())
                        RequireLocation(where(at + ".ArrowLocation"), condition.ArrowLocation.ToString());
                }
            };
            conditions(quest.Conditions, "Conditions");
            conditions(quest.RequiredConditions, "RequiredConditions");
            // Unlike an arrow's location, an entry of this list is not optional: an empty one is
            // passed to RequireLocation like any other.
            for (std::size_t i = 0; i < quest.BlockedLocations.size(); ++i)
                RequireLocation(where(Indexed("BlockedLocations", i)), quest.BlockedLocations[i].ToString());
            // An empty claimer means the quest names none, so there is no creature to look up.
            if (!quest.Claimer.empty()) RequireNpc(where("Claimer"), quest.Claimer);
            // A follow-up that is not there is never offered, and the chain stops.
            const auto requireQuest = [&](const std::string& at, const std::string& id) {
                // The search goes to the _questIds member and not to the list being walked, so the
                // check does not depend on the order in which quests are listed.
                if (_questIds.contains(id)) return;
                throw Platform::DataException(where(at) + "names the quest " + Quoted(id) + ", which " +
                                              File(QuestsFile) + " does not hold");
            };
            for (std::size_t i = 0; i < quest.Next.size(); ++i) requireQuest(Indexed("Next", i), quest.Next[i].Value());
            // An empty Previous marks a quest with nothing before it and is skipped. An empty
            // entry in Next gets no such exemption and is looked up as an id.
            if (!quest.Previous.Value().empty()) requireQuest("Previous", quest.Previous.Value());
        }
    };
    table(_content.Project.Quests->Quests, "Quests");
    table(_content.Project.Quests->RadioQuests, "RadioQuests");
    table(_content.Project.Quests->IncidentQuests, "IncidentQuests");
}

namespace {

// A convoy has its settings row; every task has its spawn row and a quest with conditions.
template <typename TWhere>
void CheckConvoy(const Ecs::Incidents::Incident& incident,
                 const std::shared_ptr<const Ecs::Incidents::EventEntry>& settings,
                 const Ecs::Quests::QuestsDatabase* quests, const TWhere& where) {
    // One cast covers two cases: it gives null when the incident has no settings at all and also
    // when the settings found are of another kind.
    const auto convoy = std::dynamic_pointer_cast<const Ecs::Incidents::ConvoyIncidentEntry>(settings);
    if (convoy == nullptr)
        throw Platform::DataException(where("Id") + "is a convoy without its row in ConvoyIncidents");
    // Taking a task spawns its mutants from its row and cages the kind its first condition names.
    for (std::size_t i = 0; i < incident.Quests.size(); ++i) {
        const Ecs::Quests::QuestId& task = incident.Quests[i].Id;
        // Rows are matched by task id and not by position, so SpawnData may be in any order and
        // may hold rows for tasks this incident does not list.
        const bool spawned = std::any_of(convoy->SpawnData.begin(), convoy->SpawnData.end(),
                                         [&](const Ecs::Incidents::SpawnData& row) { return row.Id == task; });
        if (!spawned)
            throw Platform::DataException(where(Indexed("Quests", i) + ".Id") + "names the task " +
                                          Quoted(task.Value()) + ", which has no SpawnData row in ConvoyIncidents");
        // A quest that cannot be found is passed over here, as is a missing quest table.
        // CheckIncidents has already compared every task id with _questIds before calling this, so
        // the only thing left to refuse is a quest that exists with an empty condition list.
        const Ecs::Quests::Quest* quest = quests != nullptr ? quests->Find(task) : nullptr;
        if (quest != nullptr && quest->Conditions.empty())
            throw Platform::DataException(where(Indexed("Quests", i) + ".Id") + "names the task " +
                                          Quoted(task.Value()) + ", whose quest has no conditions");
    }
}

} // namespace

// Checks each incident's places, the incidents that may follow, its tasks, and last the settings
// its type calls for. The order matters for convoys: task ids are verified before CheckConvoy
// runs, because it does not report a quest it fails to find.
void References::CheckIncidents() const {
    const auto* database = _content.Project.Incidents.get();
    if (database == nullptr) return;
    const std::string file = File(IncidentsFile) + ", Incidents";
    for (std::size_t row = 0; row < database->Incidents.size(); ++row) {
        const Ecs::Incidents::Incident& incident = database->Incidents[row];
        const auto where = [&](const std::string& field) {
            return ::Databases::Content::Where(file, row, Quoted(incident.Id.Value()), field);
        };
        // The start picks one of them at random: none leaves the incident nowhere to stand.
        if (incident.Locations.empty())
            throw Platform::DataException(where("Locations") + "lists no place for the incident");
        for (std::size_t i = 0; i < incident.Locations.size(); ++i)
            RequireLocation(where(Indexed("Locations", i) + ".LocationId"),
                            incident.Locations[i].LocationId.ToString());
        // The empty id ends a chain; any other must be a row.
        for (std::size_t i = 0; i < incident.NextIncidents.size(); ++i) {
            const std::string& next = incident.NextIncidents[i].Id.Value();
            // The lookup goes through the database itself, so an incident may be followed by one
            // that stands later in the table.
            if (next.empty() || database->Find(incident.NextIncidents[i].Id) != nullptr) continue;
            throw Platform::DataException(where(Indexed("NextIncidents", i) + ".Id") + "names the incident " +
                                          Quoted(next) + ", which " + File(IncidentsFile) + " does not hold");
        }
        for (std::size_t i = 0; i < incident.Quests.size(); ++i) {
            const std::string& quest = incident.Quests[i].Id.Value();
            // Applies to the tasks of every incident type, not just convoys. An empty task id is
            // not exempt, unlike an empty id in NextIncidents.
            if (_questIds.contains(quest)) continue;
            throw Platform::DataException(where(Indexed("Quests", i) + ".Id") + "names the quest " + Quoted(quest) +
                                          ", which " + File(QuestsFile) + " does not hold");
        }
        // The settings come back as a base pointer, and the derived type behind it shows which
        // kind of row was found. A nest whose id leads to a mutant attack row is refused just like
        // a nest with no row, since the cast gives null for both. Incident types other than the
        // three tested below need no settings as far as this check goes.
        const auto settings = database->FindIncidentSettings(incident.Id);
        if (incident.IncidentType == Ecs::Incidents::EIncidentType::Nest &&
            std::dynamic_pointer_cast<const Ecs::Incidents::NestIncidentEntry>(settings) == nullptr)
            throw Platform::DataException(where("Id") + "is a nest without its row in NestIncidentSettings");
        if (incident.IncidentType == Ecs::Incidents::EIncidentType::MutantAttack &&
            std::dynamic_pointer_cast<const Ecs::Incidents::MutantAttackEntry>(settings) == nullptr)
            throw Platform::DataException(where("Id") + "is a mutant attack without its row in MutantAttackIncidents");
        if (incident.IncidentType == Ecs::Incidents::EIncidentType::Escort)
            CheckConvoy(incident, settings, _content.Project.Quests.get(), where);
    }
}

// Ingredients, results and tools are all item ids and are checked level by level. Inventory is
// dereferenced without a null test, so it has to be loaded first.
void References::CheckBlueprints() const {
    const auto& blueprints = *_content.Project.Inventory->_blueprints;
    const std::string file = File("items/" + std::string(::Storekeeper::InventoryDatabase::BlueprintsFile));
    for (std::size_t row = 0; row < blueprints.size(); ++row) {
        const auto& blueprint = *blueprints[row];
        for (std::size_t l = 0; l < blueprint.Levels.size(); ++l) {
            const auto& level = blueprint.Levels[l];
            // Puts the level index in front of the field, so the loops below pass only the part
            // inside the level. Ingredients and results add .Item because they are records around
            // an id, while a tool is the bare id.
            const auto where = [&](const std::string& field) {
                return ::Databases::Content::Where(file, row, Quoted(blueprint.Id.Value()),
                                                   Indexed("Levels", l) + "." + field);
            };
            for (std::size_t i = 0; i < level.Ingredients.size(); ++i)
                RequireItem(where(Indexed("Ingredients", i) + ".Item"), level.Ingredients[i].Item.Value());
            for (std::size_t i = 0; i < level.Result.size(); ++i)
                RequireItem(where(Indexed("Result", i) + ".Item"), level.Result[i].Item.Value());
            for (std::size_t i = 0; i < level.Tools.size(); ++i)
                RequireItem(where(Indexed("Tools", i)), level.Tools[i].Value());
        }
    }
}

// Holds each building to three rules: its ingredients are items, its upgrade is a building of the
// same table, and a piece template with its id exists. Without a buildings table there is nothing
// to check.
void References::CheckBuildings() const {
    if (_content.Project.Buildings == nullptr) return;
    const auto& rows = _content.Project.Buildings->Buildings;
    const std::string file = File("building/" + std::string(Ecs::Building::BuildingsDatabaseAsset::FileName));
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const auto& entry = rows[row];
        const auto where = [&](const std::string& field) {
            return ::Databases::Content::Where(file + ", Buildings", row, Quoted(entry.Id.Value()), field);
        };
        for (std::size_t i = 0; i < entry.Ingredients.size(); ++i)
            RequireItem(where(Indexed("Ingredients", i) + ".Item"), entry.Ingredients[i].Item.Value());
        // A building whose Upgrade is none is the last of its line and is skipped. The lookup uses
        // the same table, so an upgrade may stand before or after the building that names it.
        if (!entry.Upgrade.IsNone() && _content.Project.Buildings->TryFind(entry.Upgrade) == nullptr)
            throw Platform::DataException(where("Upgrade") + "names the building " + Quoted(entry.Upgrade.Value()) +
                                          ", which the table does not list");
        // The factory refuses a piece without a template: the construction panel would offer one
        // that can never be placed.
        bool hasTemplate = false;
        // The prefab table is not optional in the way other tables are. If it is missing, the flag
        // stays false and the first building row is refused. Otherwise the flag stays true once
        // any prefab has matched.
        if (_content.Project.BuildingPrefabs != nullptr)
            for (const auto& prefab : _content.Project.BuildingPrefabs->Prefabs)
                hasTemplate = hasTemplate || prefab.Id == entry.Id;
        if (!hasTemplate) throw Platform::DataException(where("Id") + "has no piece template");
    }
}

void References::CheckLoot() const {
    if (_content.Project.Npcs == nullptr) return;
    const auto& loot = _content.Project.Npcs->Loot();
    const std::string file = File("npc/" + std::string(Ecs::Npc::NpcDatabase::FileName));
    for (std::size_t row = 0; row < loot.size(); ++row) {
        // Loot is stored apart from the creatures and tied to them by id alone, so a row whose id
        // matches no creature would never be used. The test depends on _npcIds being filled before
        // this runs.
        if (!_npcIds.contains(loot[row].Id.Value()))
            throw Platform::DataException(file + ": field \"" + Indexed("Loot", row) + ".Id\" (id " +
                                          Quoted(loot[row].Id.Value()) +
                                          "): the loot of a creature that the table's \"List\" does not hold");
        // The text spells out row, level and entry and adds the creature's id, since the same item
        // can appear at several levels of one creature and only the full path tells which entry is
        // wrong.
        for (std::size_t l = 0; l < loot[row].Levels.size(); ++l)
            for (std::size_t i = 0; i < loot[row].Levels[l].Loot.size(); ++i)
                RequireItem(file + ": field \"" + Indexed("Loot", row) + "." + Indexed("Levels", l) + "." +
                                Indexed("Loot", i) + ".ItemId\" (id " + Quoted(loot[row].Id.Value()) + "): ",
                            loot[row].Levels[l].Loot[i].ItemId.Value());
    }
}

// Covers what the presets of a location place in it: items in containers and creatures in groups.
// Both live in the same per-location file, so the file text is built once per database.
void References::CheckContainers() const {
    const Plan::LocationsDatabase& locations = *_content.Project.Locations;
    for (const auto& database : locations._databases) {
        // Empty places in the list of databases are tolerated and skipped.
        if (database == nullptr) continue;
        const Plan::LocationData* location = locations.GetLocation(database->Id);
        // The scene name serves only to build the file text: a scene called X gives
        // locations/X/X.containers.json. If the database's id matches no location, the name is
        // empty and the contents are still checked, though the file shown in a message is then
        // incomplete.
        const std::string scene = location != nullptr ? location->Scene.ToString() : std::string();
        const std::string file = File("locations/" + scene + "/" + scene + ".containers.json");
        for (std::size_t p = 0; p < database->Presets.size(); ++p) {
            const auto& containers = database->Presets[p].Containers;
            for (std::size_t c = 0; c < containers.size(); ++c)
                for (std::size_t i = 0; i < containers[c].Items.size(); ++i)
                    RequireItem(file + ": field \"" + Indexed("Presets", p) + "." + Indexed("Containers", c) + "." +
                                    Indexed("Items", i) + ".Id\" (id " + Quoted(containers[c].Id) + "): ",
                                containers[c].Items[i].Id.Value());
            // Creature groups carry creature ids and not item ids, so they go to RequireNpc. The
            // group's own id is used only as a label in the message.
            const auto& groups = database->Presets[p].Creatures;
            for (std::size_t g = 0; g < groups.size(); ++g)
                for (std::size_t i = 0; i < groups[g].List.size(); ++i)
                    RequireNpc(file + ": field \"" + Indexed("Presets", p) + "." + Indexed("Creatures", g) + "." +
                                   Indexed("List", i) + ".Id\" (id " + Quoted(groups[g].Id) + "): ",
                               groups[g].List[i].Id.Value());
        }
    }
}

// Feeds every object of every plan, nested ones included, to CheckPlanObject. The key of Plans is
// the scene name, from which the plan's path is derived for messages.
void References::CheckPlans() const {
    for (const auto& [scene, plan] : _content.Plans) {
        const std::string file = Structures::PlanPath(_content.Folder, scene).generic_string();
        EachObject(plan, [&](const Structures::PlanObjectContent& object, const std::string& row) {
            CheckPlanObject(file, object, row);
        });
    }
}

// Checks the ids one plan object can hold: its destination, the creature and stash in its
// settings, and the creatures in its child slots. It does not look at nested objects itself, since
// EachObject calls it for each of those separately.
void References::CheckPlanObject(const std::string& file, const Structures::PlanObjectContent& object,
                                 const std::string& row) const {
    const auto where = [&](const std::string& field) {
        return file + ": row " + row + " (" + Quoted(object.Name) + "), field " + Quoted(field) + ": ";
    };
    if (!object.Destination.empty()) RequireLocation(where("Destination"), object.Destination);
    if (!object.Settings.empty()) {
        // The settings are JSON kept as text. With exceptions turned off, text that does not parse
        // gives a discarded value that is not an object, so it is skipped here without an error,
        // as is valid JSON of another shape.
        const nlohmann::json settings = nlohmann::json::parse(object.Settings, nullptr, false);
        if (settings.is_object()) {
            if (const nlohmann::json* npc = TextField(settings, "Npc"))
                RequireNpc(where("Settings.Npc"), npc->get<std::string>());
            // A stash the table lacks has no slots to show: its panel would fail on every frame.
            if (const nlohmann::json* stash = TextField(settings, "Stash");
                stash != nullptr && _content.Project.Stashes != nullptr) {
                // Reached only when the object names a stash and the stash table is loaded.
                // Without the table there is nothing to compare with, so the name is accepted as
                // it is.
                const auto& stashes = _content.Project.Stashes->Stashes;
                const bool listed = std::any_of(stashes.begin(), stashes.end(), [&](const ::Stash::StashEntry& entry) {
                    return entry.Id.Value() == stash->get_ref<const std::string&>();
                });
                if (!listed)
                    throw Platform::DataException(
                        where("Settings.Stash") + "names the stash " + Quoted(stash->get<std::string>()) + ", which " +
                        File("offers/" + std::string(::Stash::StashTableFileName)) + " does not list");
            }
        }
    }
    // Empty slots are skipped but still counted, so the index in a message is the slot's real
    // position: with slots 0 and 1 empty, the first filled one is reported as slot 2.
    for (std::size_t slot = 0; slot < object.ChildSettings.size(); ++slot) {
        if (object.ChildSettings[slot].empty()) continue;
        const nlohmann::json child = nlohmann::json::parse(object.ChildSettings[slot], nullptr, false);
        // Kind decides which of the child's other fields hold a creature id, so a child without
        // one is passed over. The object test comes first because TextField is meant for a set of
        // named fields.
        const nlohmann::json* kind = child.is_object() ? TextField(child, "Kind") : nullptr;
        if (kind == nullptr) continue;
        const std::string field = Indexed("Children", slot);
        // Id is read as a creature only for this kind. For other kinds the field is not checked,
        // because it need not name a creature there.
        if (*kind == "Npc")
            if (const nlohmann::json* npc = TextField(child, "Id"))
                RequireNpc(where(field + ".Id"), npc->get<std::string>());
        // A kind was found, so the child is known to be an object and can be searched directly.
        // The result is compared with end() below before it is read, as a child of any kind may
        // lack this list.
        const auto list = child.find("NpcList");
        if (*kind == "SpawnNpcFromStructure" && list != child.end() && list->is_array())
            for (std::size_t i = 0; i < list->size(); ++i)
                RequireNpc(where(field + "." + Indexed("NpcList", i)), (*list)[i].get<std::string>());
    }
}

// Compares the slots of each stash with the loot boxes of the product table, so both tables are
// needed and the check is skipped if either is missing. It works in one direction only: a loot box
// that no stash uses is no error.
void References::CheckStashes() const {
    if (_content.Project.Stashes == nullptr || _content.Project.Products == nullptr) return;
    const auto& boxes = _content.Project.Products->LootBoxEntries;
    const std::string file = File("offers/" + std::string(::Stash::StashTableFileName)) + ": Stashes";
    const auto& stashes = _content.Project.Stashes->Stashes;
    for (std::size_t row = 0; row < stashes.size(); ++row) {
        for (std::size_t i = 0; i < stashes[row].Slots.size(); ++i) {
            const std::string& id = stashes[row].Slots[i].Id.Value();
            // The search is in LootBoxEntries and not in the trade items, so a slot that names a
            // trade item is refused unless a loot box has the same id.
            const bool listed = std::any_of(boxes.begin(), boxes.end(),
                                            [&id](const Trade::LootBoxEntry& box) { return box.Id.Value() == id; });
            if (listed) continue;
            throw Platform::DataException(
                ::Databases::Content::Where(file, row, Quoted(stashes[row].Id.Value()), Indexed("Slots", i)) +
                "names the loot box " + Quoted(id) + ", which " + File(ProductsFile) +
                " does not list in its \"LootBoxEntries\"");
        }
    }
}

// Each entrance of a wave is a spawn group of the arena's plan: the wave's creatures spawn at that
// group, so one the plan lacks spawns nothing and the wave never ends.
void References::CheckArenaEntrances() const {
    // The check needs the arena table, the locations, the arena's own location and the plan of its
    // scene. If one of them is missing it returns without an error, because there is no set of
    // groups to hold the entrances against.
    if (_content.Project.Arena == nullptr || _content.Project.Locations == nullptr) return;
    const Plan::LocationData* arena = _content.Project.Locations->GetLocation(Ecs::Databases::LocationName::Arena);
    if (arena == nullptr) return;
    // Plans are keyed by scene name and not by location id, so the lookup has to go through the
    // location's Scene.
    const auto plan = _content.Plans.find(arena->Scene.ToString());
    if (plan == _content.Plans.end()) return;
    std::set<std::string, std::less<>> groups;
    // Collects the group names of the whole plan before any wave is looked at. Objects at any
    // depth contribute, because EachObject also visits nested ones, and a name used by several
    // objects is kept once.
    EachObject(plan->second, [&groups](const Structures::PlanObjectContent& object, const std::string&) {
        for (const std::string& text : object.ChildSettings) {
            if (text.empty()) continue;
            const nlohmann::json child = nlohmann::json::parse(text, nullptr, false);
            const nlohmann::json* kind = child.is_object() ? TextField(child, "Kind") : nullptr;
            // Only children of this kind define an entrance. One without a Group text adds nothing
            // to the set, so an entrance cannot match it.
            if (kind == nullptr || *kind != "SpawnGroup") continue;
            if (const nlohmann::json* group = TextField(child, "Group")) groups.insert(group->get<std::string>());
        }
    });
    const std::string file = File("arena/" + std::string(Ui::Arena::ArenaDatabaseAsset::FileName)) + ": Batches";
    const auto& batches = _content.Project.Arena->Batches;
    for (std::size_t b = 0; b < batches.size(); ++b)
        for (std::size_t w = 0; w < batches[b].Waves.size(); ++w)
            for (std::size_t e = 0; e < batches[b].Waves[w].Entrances.size(); ++e) {
                const std::string& name = batches[b].Waves[w].Entrances[e].Name;
                // Names are compared exactly. If the plan has the groups North and South, an
                // entrance named North passes, while one named north or East ends the check.
                if (groups.contains(name)) continue;
                throw Platform::DataException(
                    ::Databases::Content::Where(file, b, Quoted(batches[b].Id.Value()),
                                                Indexed("Waves", w) + Indexed(".Entrances", e) + ".Name") +
                    "names the spawn group " + Quoted(name) + ", which the arena's plan " +
                    Structures::PlanPath(_content.Folder, plan->first).generic_string() + " does not have");
            }
}

// Works in two passes. The first loads every compiled script and records its scope name with the
// names of its nodes, and the second looks up each entry of OpenDialogList in that record. A
// script has to load even if no entry opens it. With no dialogues at all the method returns early,
// and the entries are then not checked either.
void References::CheckOpenDialogues() const {
    namespace Talmis = Orvantis::Languages::Talmis;
    if (_content.Project.Dialogues == nullptr || _content.Project.Dialogues->Dialogs.empty()) return;
    const Dialogs::DialogsDatabase& dialogues = *_content.Project.Dialogues;
    const std::string file = File(DialoguesFile);
    // Maps a script's scope name to the names of its nodes. Entries refer to a script by this
    // name, not by its position among the compiled scripts.
    std::map<std::string, std::set<std::string, std::less<>>, std::less<>> nodes;
    Dialogs::TalmisDialogueCompiler compiler;
    for (std::size_t i = 0; i < dialogues.Dialogs.size(); ++i) {
        const std::string where = file + ": field " + Quoted(Indexed("Scripts", i)) + ": ";
        std::shared_ptr<Dialogs::CompiledTalmisScript> script;
        try {
            // An exception from the loader says nothing about which script was being read, so it
            // is turned into one that adds the file and the script's index. A null result is a
            // separate way to fail and is tested after the block.
            script = compiler.Load(std::span<const std::uint8_t>(dialogues.Dialogs[i].Data));
        } catch (const std::exception& error) {
            throw Platform::DataException(where + "the compiled script does not load: " + error.what());
        }
        if (script == nullptr) throw Platform::DataException(where + "the compiled script does not load");
        const auto& statements = script->Statements;
        // The cast is valid only because the tests before it have run: the list is not empty, its
        // first statement is not null, and its Kind is Scope. Any other start gives null and is
        // refused below.
        const auto* scope =
            !statements.empty() && statements.front() && statements.front()->Kind() == Talmis::Statement::EKind::Scope
                ? static_cast<const Talmis::Statement::Scope*>(statements.front().get())
                : nullptr;
        if (scope == nullptr || scope->Name == nullptr)
            throw Platform::DataException(where + "the script does not begin with its scope");
        // Indexing creates the entry even when the script turns out to have no nodes, so the
        // second pass can tell a script that does not exist from one without nodes. Two scripts
        // with the same scope name share one set.
        auto& names = nodes[scope->Name->Value];
        for (const Talmis::StatementPtr& statement : statements) {
            // Only nodes in the script's own statement list are recorded. Statements nested inside
            // others are not searched.
            if (!statement || statement->Kind() != Talmis::Statement::EKind::Node) continue;
            const auto& node = static_cast<const Talmis::Statement::Node&>(*statement);
            if (node.Name != nullptr) names.insert(node.Name->Value);
        }
    }
    const auto& entries = dialogues.OpenDialogList;
    for (std::size_t row = 0; row < entries.size(); ++row) {
        const Dialogs::OpenDialogEntry& entry = entries[row];
        const auto where = [&](std::string_view field) {
            return ::Databases::Content::Where(file + ", OpenDialogList", row, Quoted(entry.Name), field);
        };
        const auto scope = nodes.find(entry.Script);
        if (scope == nodes.end())
            throw Platform::DataException(where("Script") + "names the script " + Quoted(entry.Script) +
                                          ", which no compiled script has as its scope");
        // An entry may leave its node empty, which is accepted as long as the script has at least
        // one named node. For a script with the nodes start and end, an empty name and start both
        // pass, while begin fails. For a script without nodes, both an empty name and any other
        // fail.
        if (entry.Node.empty() ? scope->second.empty() : !scope->second.contains(entry.Node))
            throw Platform::DataException(where("Node") + "names the node " + Quoted(entry.Node) +
                                          ", which the script " + Quoted(entry.Script) + " does not have");
    }
}

// Checks two things for each place on a map: that its id is a location, and that a place the
// player can travel to has a plan to be played from.
void References::CheckMaps() const {
    for (const auto& [mapScene, map] : _content.MapPlans) {
        const std::string file = Maps::MapPlanContent::Path(_content.Folder, mapScene).generic_string() + ", Locations";
        for (std::size_t row = 0; row < map.Locations.size(); ++row) {
            const std::string id = map.Locations[row].Id.ToString();
            const std::string where = ::Databases::Content::Where(file, row, Quoted(id), "Id");
            // Runs before the plan test, so an id that names no location is reported as such and
            // not as a missing plan.
            RequireLocation(where, id);
            // A place the map offers whose scene loads as a location is played from its plan: without
            // it the trip would fail only once taken.
            const Plan::LocationData* location = _content.Project.Locations->GetLocation(id);
            const std::string scene = location != nullptr ? location->Scene.ToString() : std::string();
            // A place needs no further check if any one of these holds: it has no location row, it
            // is not reachable, its scene does not load as a location, or its plan is present. The
            // null test has to stay first because the next one calls a method on the pointer.
            if (location == nullptr || !location->IsReachable() || !LoadsAsLocation(scene) ||
                _content.Plans.contains(scene))
                continue;
            throw Platform::DataException(
                where + "the location's scene " + Quoted(scene) +
                " has no plan: " + Structures::PlanPath(_content.Folder, scene).generic_string() + " is missing");
        }
    }
}

// Makes sure that each state machine state that uses an ability names a behaviour tree whose file
// exists. It tests only that the file is there and does not open it, so the tree's contents are
// not judged here.
void References::CheckAbilityTrees() const {
    if (_content.Project.FsmBlueprints == nullptr) return;
    for (const Ecs::Fsm::FsmBlueprintRef& blueprint : _content.Project.FsmBlueprints->All()) {
        for (const auto& state : blueprint->States) {
            // States of all kinds share one list, and only those of this type carry a Tree name.
            // The cast gives null for the others, which are skipped.
            const auto* ability = dynamic_cast<const Ecs::Fsm::UseAbilityStateSettings*>(state.get());
            if (ability == nullptr) continue;
            const std::string tree =
                File(std::string(Ecs::Npc::Ai::BehaviourTrees::TreeTable::Folder) + "/" + ability->Tree + ".json");
            // The name is tested before the disk is asked, so an empty one is refused whatever the
            // folder holds. A directory with the expected name does not count as the file.
            if (!ability->Tree.empty() && std::filesystem::is_regular_file(tree)) continue;
            throw Platform::DataException(
                File(std::string(Ecs::Fsm::FsmBlueprintsDatabase::Folder) + "/" + blueprint->Name + ".json") +
                ": state " + std::to_string(state->Id) + " (" + Quoted(state->Name) + ") names the ability tree " +
                Quoted(ability->Tree) + ", whose file " + tree + " is missing");
        }
    }
}

} // namespace Ecs::Bootstrap::ContentChecks
