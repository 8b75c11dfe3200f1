// The shipped content of the first loop: the City a new player starts in, the base with what its
// shelf and workbench give, Dider's quests and script, the trip's price over the map and what a new
// player carries. Each is read the way the game reads it at start.

#include "composition/GameContent.h"
#include "economy/offers/refilling/RefillingItemDatabase.h"
#include "economy/store/assets/ProductsDatabaseAsset.h"
#include "items/configuration/InventoryDatabase.h"
#include "items/configuration/weapons/WeaponItem.h"
#include "items/storekeeper/EContainerType.h"
#include "persistence/saves/PlayerLoaderProcessor.h"
#include "platform/core/Exception.h"
#include "progression/dialogues/language/talmis/DialogueNode.h"
#include "progression/dialogues/language/talmis/SyntaxTree.h"
#include "progression/dialogues/runtime/CompiledDialogsDatabase.h"
#include "progression/dialogues/runtime/DialogsDatabase.h"
#include "progression/dialogues/runtime/TalmisDialogueCompiler.h"
#include "progression/quests/QuestsDatabase.h"
#include "startup/inventory/StartingInventory.h"
#include "startup/scenes/LocationsDatabase.h"
#include "support/engine/TempFolder.h"
#include "world/stations/databases/StationsDatabase.h"
#include "world/structures/actions/ActionsDatabase.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

using Ecs::Bootstrap::GameContent;
using Ecs::Structures::EStructureType;
using Ecs::Structures::PlanObjectContent;
namespace Talmis = Orvantis::Languages::Talmis;

// Checks fixed ids, counts and prices in the shipped content against the values the first loop
// relies on. The tests read one shared GameContent, loaded on the first call to Shipped() and
// handed out as const, so they can run in any order or alone. Small helpers find plan objects by
// name, parse a child's settings and count the replies in a dialogue block. Several tests lean on
// each other's numbers: the shelf's makings match the workbench's recipes, and the trip's cost is
// paid from the starting energy. A change to one table can therefore call for a change in more
// than one test.
constexpr std::string_view FirstScene = "Loading";

const GameContent& Shipped() {
    // A function-local static, so the load runs once, inside the first test that asks for it. If
    // Load throws, nothing is stored and the next test to call tries the load again, so one broken
    // asset can fail every test here with the same error.
    static const GameContent content = GameContent::Load(VARNHOLT_CONTENT_DIR, FirstScene, VARNHOLT_RESOURCES_DIR);
    return content;
}

// Takes the first object whose name matches exactly, or null when there is none, so callers assert
// on the pointer before they use it. The pointer leads into the vector passed in; the tests pass
// vectors of the static content, which stay alive for the whole run.
const PlanObjectContent* ObjectNamed(const std::vector<PlanObjectContent>& objects, std::string_view name) {
    for (const PlanObjectContent& object : objects)
        if (object.Name == name) return &object;
    return nullptr;
}

// Parses the settings of the first child of the given kind. Children and ChildSettings are read by
// the same slot index, so both must have an entry for each slot. An empty slot is skipped, and so
// is a child of the right kind with empty settings: the search goes on to the next slot.
nlohmann::json ChildOfKind(const PlanObjectContent& object, std::string_view kind) {
    for (std::size_t slot = 0; slot < object.Children.size(); ++slot) {
        if (object.Children[slot] && *object.Children[slot] == kind && !object.ChildSettings[slot].empty())
            return nlohmann::json::parse(object.ChildSettings[slot]);
    }
    // This becomes a JSON null, not a pointer. Calling value() on it throws a type error, so a
    // station without its child settings fails the test by exception, not by a compared id.
    return nullptr;
}

TEST(ShippedLoopContent, ANewPlayerStartsInTheCityWhoseSceneTheGameLoads) {
    // Compares the characters of the two C strings; EXPECT_EQ would compare their addresses.
    EXPECT_STREQ(Saves::PlayerLoaderProcessor::NewPlayerLocation, "Location.City");
    const Plan::LocationData* city = Shipped().Project.Locations->GetLocation("Location.City");
    ASSERT_NE(city, nullptr);
    // The scene's name links the three checks: the location id leads to "City", which is also the
    // key of the plan and the name of the folder and file of the navigation cache. Renaming the
    // scene means renaming all of these.
    EXPECT_EQ(city->Scene.ToString(), "City");
    EXPECT_TRUE(Shipped().Plans.contains("City"));
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(VARNHOLT_CONTENT_DIR) / "locations" / "City" /
                                                 "City.navcache.json"));
}

TEST(ShippedLoopContent, TheBasePlanHoldsTheStartTheShelfTheStationsDidersPointAndTheExit) {
    // at() throws when there is no "Base" plan, which ends this test before any object is looked
    // up.
    const Ecs::Structures::PlanContent& plan = Shipped().Plans.at("Base");
    const auto& outdoor = plan.OutdoorObjects;

    const PlanObjectContent* start = ObjectNamed(outdoor, "PlayerStart");
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->Kind, EStructureType::StartingPosition);

    const PlanObjectContent* exit = ObjectNamed(outdoor, "ToMap");
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit->Kind, EStructureType::Exit);
    EXPECT_EQ(exit->Destination, "Location.MapWorld");
    EXPECT_TRUE(exit->Collider.has_value()) << "the player leaves by walking into it";

    const PlanObjectContent* dider = ObjectNamed(outdoor, "Dider");
    ASSERT_NE(dider, nullptr);
    EXPECT_EQ(dider->Kind, EStructureType::NpcPosition);
    // The settings are JSON kept as text, and parse() throws on empty or malformed text. The
    // defaults given to value() below are chosen to fail: a missing "Unique" reads as false and a
    // missing "Npc" as an empty string.
    const nlohmann::json settings = nlohmann::json::parse(dider->Settings);
    EXPECT_EQ(settings.value("Unique", false), true);
    EXPECT_EQ(settings.value("Npc", std::string()), "Dider");

    struct Station {
        const char* name;
        const char* id;
        const char* action;
    };
    // A table of one row; another station of the plan can be checked by adding its object name,
    // station id and action id. A failed ASSERT leaves the whole test, so rows after it and the
    // chest and shelf checks below would not run.
    for (const Station& s : {Station{"Workbench", "Station.Workbench", "Action.Station"}}) {
        SCOPED_TRACE(s.name);
        const PlanObjectContent* object = ObjectNamed(outdoor, s.name);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->Kind, EStructureType::Station);
        EXPECT_EQ(ChildOfKind(*object, "Station").value("Id", std::string()), s.id);
        ASSERT_TRUE(object->Action.has_value());
        EXPECT_EQ(object->Action->Id, s.action);
    }

    // The chest is no object of the plan: the base's preset lays it out as a building.
    EXPECT_EQ(ObjectNamed(outdoor, "Chest"), nullptr);
    // These three assertions must come before the lookup: it follows the pointer and then calls
    // front() and back(), which are undefined on an empty vector.
    ASSERT_NE(plan.BuildingPreset, nullptr);
    ASSERT_FALSE(plan.BuildingPreset->Presets.empty());
    ASSERT_FALSE(plan.BuildingPreset->Presets.front().VersionBuildings.empty());
    // Looks in the first preset only, and there in the last of its building versions. A chest
    // found only in an earlier version does not satisfy the test.
    const auto chest = plan.BuildingPreset->Presets.front().VersionBuildings.back()->FindBuilding("Station.Chest");
    EXPECT_EQ(chest.Id.Value(), "Station.Chest");
    EXPECT_FALSE(chest.IsPosition) << "a real piece, not a default place";

    // "Shelf.Base" is the structure's full name: the building "Shelf" and its object "Base".
    const auto building =
        std::find_if(plan.Buildings.begin(), plan.Buildings.end(), [](const auto& b) { return b.Name == "Shelf"; });
    ASSERT_NE(building, plan.Buildings.end());
    // The shelf is searched for among its building's own objects, not the outdoor ones, so moving
    // it out of "Shelf" fails here even if it keeps the name "Base".
    const PlanObjectContent* shelf = ObjectNamed(building->Objects, "Base");
    ASSERT_NE(shelf, nullptr);
    EXPECT_EQ(shelf->Kind, EStructureType::Container);
    ASSERT_TRUE(shelf->Action.has_value());
    EXPECT_EQ(shelf->Action->Id, "Action.Search");
}

TEST(ShippedLoopContent, TheBaseShelfAlwaysHoldsTheMacheteAndRopeMakingsAndARepairKit) {
    const auto database = Shipped().Project.Locations->FindDatabase("Location.Base");
    ASSERT_NE(database, nullptr);
    const auto* preset = database->GetPreset("Base.Regular");
    ASSERT_NE(preset, nullptr);
    // The preset knows the shelf by its full name, building and object joined by a dot. Renaming
    // either part in the plan has to be repeated in the preset.
    const auto* shelf = preset->GetContainer("Shelf.Base");
    ASSERT_NE(shelf, nullptr);
    struct Row {
        std::string id;
        std::int32_t count;
    };
    std::vector<Row> rows;
    for (const auto& item : shelf->Items) {
        // Exactly that many every time: no chance and no range.
        EXPECT_EQ(item.Min, item.Max) << item.Id.Value();
        EXPECT_FLOAT_EQ(item.Probability, 1.0f) << item.Id.Value();
        // Keeping Min alone is enough, since the loop has just required Max to equal it.
        rows.push_back({item.Id.Value(), item.Min});
    }
    // Guards the indexing below and also fails on a fifth item. The rows are compared by position,
    // so reordering the shelf's items in the asset fails the test even when the counts are
    // unchanged.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].id, "Resource.ScrapMetal");
    // Two scrap metal and one duct tape are exactly one machete, and the two cloth below exactly
    // one rope, by the recipes in the workbench test. With less on the shelf, a player could not
    // make both from it alone.
    EXPECT_EQ(rows[0].count, 2);
    EXPECT_EQ(rows[1].id, "Resource.DuctTape");
    EXPECT_EQ(rows[1].count, 1);
    EXPECT_EQ(rows[2].id, "Resource.Cloth");
    EXPECT_EQ(rows[2].count, 2);
    // The kit the context menu's repair uses; the item table makes it a kit that repairs durability.
    EXPECT_EQ(rows[3].id, "RepairKit");
    EXPECT_EQ(rows[3].count, 1);
    ASSERT_NE(preset->GetStructure("Shelf.Base"), nullptr);
    // The same action id that the plan gives the shelf object, so plan and preset have to change
    // together. at(0) throws if the structure has no actions.
    EXPECT_EQ(preset->GetStructure("Shelf.Base")->Actions.at(0).Id.Value(), "Action.Search");
}

TEST(ShippedLoopContent, TheWorkbenchMakesAMacheteAndRope) {
    const auto& stations = Shipped().Project.Stations->GetStations();
    const auto workbench = std::find_if(stations.begin(), stations.end(), [](const auto& s) {
        return s->Id == Stations::StationId("Station.Workbench");
    });
    ASSERT_NE(workbench, stations.end());
    struct Ingredient {
        const char* item;
        std::int32_t quantity;
    };
    struct Case {
        const char* blueprint;
        std::vector<Ingredient> ingredients;
        double seconds;
        const char* result;
    };
    // Ingredients are listed in the blueprint's own order, as they are compared index by index.
    // The number is the duration in seconds.
    const Case cases[] = {
        {"Blueprint.Machete", {{"Resource.ScrapMetal", 2}, {"Resource.DuctTape", 1}}, 10.0, "Weapon.Machete"},
        {"Blueprint.Rope", {{"Resource.Cloth", 2}}, 5.0, "Resource.Rope"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.blueprint);
        const auto& blueprint = (*workbench)->GetBlueprint(::Blueprints::BlueprintId(c.blueprint));
        ASSERT_NE(blueprint, nullptr);
        const auto& entry = blueprint->GetEntryForStation();
        // Must stay an ASSERT: the loop below indexes the blueprint's list by the expected list's
        // size, and a shorter blueprint would be read past its end.
        ASSERT_EQ(entry.Ingredients.size(), c.ingredients.size());
        for (std::size_t i = 0; i < c.ingredients.size(); ++i) {
            EXPECT_EQ(entry.Ingredients[i].Item.Value(), c.ingredients[i].item);
            EXPECT_EQ(entry.Ingredients[i].Quantity, c.ingredients[i].quantity);
        }
        EXPECT_DOUBLE_EQ(entry.Duration, c.seconds);
        ASSERT_EQ(entry.Result.size(), 1u);
        EXPECT_EQ(entry.ResultItem().Value(), c.result);
        // Quantity and Max are both held to 1, which leaves the result no range to roll in.
        EXPECT_EQ(entry.Result[0].Quantity, 1);
        EXPECT_EQ(entry.Result[0].Max, 1) << "one machete, not a random count";
    }
    // The machete is a melee weapon that wears out.
    const auto& weapons = *Shipped().Project.Inventory->_weapons;
    // Weapons are matched by ParentId, the id that equals the blueprint's result, so the item made
    // at the workbench is the one whose durability is checked.
    const auto machete = std::find_if(weapons.begin(), weapons.end(),
                                      [](const auto& w) { return w->ParentId.Value() == "Weapon.Machete"; });
    ASSERT_NE(machete, weapons.end());
    EXPECT_EQ((*machete)->TypeId, Ecs::Shared::EWeaponType::Melee);
    EXPECT_GT((*machete)->Durability, 0);
    EXPECT_FALSE((*machete)->IsUnbreakable);
}

// Both quests are found before either is examined, because the first names the second in Next. The
// expected amounts are the rewards a new player gets in turn: 50 coins and 20 experience, then 10
// coins, 60 coins in all.
TEST(ShippedLoopContent, DidersQuestsAreTheMeatThenTheRope) {
    const Ecs::Quests::QuestsDatabase& quests = *Shipped().Project.Quests;
    const Ecs::Quests::Quest* meat = quests.Find(Ecs::Quests::QuestId(std::string("Quest.Dider.Meat")));
    const Ecs::Quests::Quest* rope = quests.Find(Ecs::Quests::QuestId(std::string("Quest.Dider.Rope")));
    ASSERT_NE(meat, nullptr);
    ASSERT_NE(rope, nullptr);

    EXPECT_EQ(meat->Type, Ecs::Quests::EQuestType::Npc);
    EXPECT_EQ(meat->Claimer, "Dider");
    EXPECT_TRUE(meat->IsDialogueReward);
    ASSERT_EQ(meat->Conditions.size(), 1u);
    const auto& bring = meat->Conditions[0];
    EXPECT_EQ(bring.Type, Ecs::Quests::EQuestCondition::ConsumeFromInventory);
    EXPECT_EQ(bring.Key, "Food.RawMeat");
    EXPECT_DOUBLE_EQ(bring.Demand, 1.0);
    EXPECT_TRUE(bring.IsBaseStep);
    EXPECT_TRUE(bring.HasArrow);
    EXPECT_EQ(bring.ArrowLocation.ToString(), "Location.City");
    ASSERT_EQ(meat->Rewards.size(), 2u);
    EXPECT_EQ(meat->Rewards[0].Item.Value(), "Currency.Coins");
    EXPECT_EQ(meat->Rewards[0].Quantity, 50);
    EXPECT_EQ(meat->Rewards[1].Item.Value(), "Experience");
    EXPECT_EQ(meat->Rewards[1].Quantity, 20);
    // Exactly one follower is allowed, so adding a second quest after the meat fails here even if
    // the rope stays first.
    ASSERT_EQ(meat->Next.size(), 1u);
    EXPECT_EQ(meat->Next[0].Value(), "Quest.Dider.Rope");

    // Dider's own quest, so it goes on screen, where its condition points at the quest book's button.
    EXPECT_EQ(rope->Type, Ecs::Quests::EQuestType::Npc);
    EXPECT_EQ(rope->Claimer, "Dider");
    ASSERT_EQ(rope->Conditions.size(), 1u);
    ASSERT_EQ(rope->Conditions[0].UiTargets.size(), 1u);
    EXPECT_EQ(rope->Conditions[0].UiTargets[0].Value(), "Root.Hud.OrganizersPanel.Quests");
    // The rope's condition is of a different type from the meat's ConsumeFromInventory; swapping
    // either for the other fails the test.
    EXPECT_EQ(rope->Conditions[0].Type, Ecs::Quests::EQuestCondition::Inventory);
    EXPECT_EQ(rope->Conditions[0].Key, "Resource.Rope");
    EXPECT_DOUBLE_EQ(rope->Conditions[0].Demand, 1.0);
    ASSERT_EQ(rope->Rewards.size(), 1u);
    EXPECT_EQ(rope->Rewards[0].Item.Value(), "Currency.Coins");
    EXPECT_EQ(rope->Rewards[0].Quantity, 10);
}

// The replies directly in one block: a node's body or one branch of a condition.
std::size_t CountReplies(const Talmis::Statements& block, std::vector<std::size_t>& counts) {
    std::size_t replies = 0;
    for (const auto& statement : block) {
        switch (statement->Kind()) {
        case Talmis::Statement::EKind::Reply:
            ++replies;
            break;
        case Talmis::Statement::EKind::If: {
            const auto* branch = statement.get();
            // An "else if" is an If held in the ElseBranch of the one before, so the chain is
            // walked in a loop and each arm gets its own count. The loop ends on null when there
            // is no final else, or on the else's block, which is counted after it.
            while (branch != nullptr && branch->Kind() == Talmis::Statement::EKind::If) {
                const auto& condition = static_cast<const Talmis::Statement::If&>(*branch);
                if (condition.ThenBranch && condition.ThenBranch->Kind() == Talmis::Statement::EKind::Block)
                    counts.push_back(CountReplies(
                        static_cast<const Talmis::Statement::Block&>(*condition.ThenBranch).Statements, counts));
                branch = condition.ElseBranch.get();
            }
            if (branch != nullptr && branch->Kind() == Talmis::Statement::EKind::Block)
                counts.push_back(
                    CountReplies(static_cast<const Talmis::Statement::Block&>(*branch).Statements, counts));
            break;
        }
        default:
            break;
        }
    }
    return replies;
}

TEST(ShippedLoopContent, DidersScriptCompilesWithItsNodesAndNoNodeOffersASingleReply) {
    // A local copy, declared with the compiler before the compiled database, so both outlive it.
    Dialogs::DialogsDatabase database = *Shipped().Project.Dialogues;
    Dialogs::TalmisDialogueCompiler compiler;
    Dialogs::CompiledFromBytesDialogsDatabase compiled(compiler, database);
    const auto script = compiled.Get("Dider");
    ASSERT_NE(script, nullptr);

    std::vector<std::string> nodes;
    for (const auto& statement : script->Statements) {
        // Only nodes are gathered; other top-level statements in the script are passed over. Order
        // is kept, which the check of the first node depends on.
        if (statement->Kind() != Talmis::Statement::EKind::Node) continue;
        const auto& node = static_cast<const Talmis::Statement::Node&>(*statement);
        nodes.push_back(node.Name->Value);
        std::vector<std::size_t> counts;
        counts.push_back(CountReplies(node.Body, counts));
        // Only a count of exactly one fails. Zero passes, so a node or branch without replies is
        // accepted.
        for (std::size_t count : counts) EXPECT_NE(count, 1u) << node.Name->Value << " offers a single reply";
    }
    ASSERT_FALSE(nodes.empty());
    EXPECT_EQ(nodes.front(), "Start") << "a talk with Dider opens at his first node";
    // "Work" offers the meat quest to a player who has handed in the tutorial's quests.
    for (const char* name : {"Work", "Accept", "Reward", "Thanks", "PrewarmDialogue"})
        EXPECT_NE(std::find(nodes.begin(), nodes.end(), name), nodes.end()) << name;

    // The dialog is keyed by the quest's id and points into the script just compiled. Its node,
    // "Reward", is among the names required above, so renaming the node means changing the script
    // and this entry together.
    const Dialogs::OpenDialogEntry& reward = database.GetDialog("Quest.Dider.Meat");
    EXPECT_EQ(reward.Script, "Dider");
    EXPECT_EQ(reward.Node, "Reward");
    EXPECT_FLOAT_EQ(reward.Delay, 0.0f);
}

TEST(ShippedLoopContent, ATripEitherWayCostsFiveEnergy) {
    const Plan::LocationsDatabase& locations = *Shipped().Project.Locations;
    for (const char* id : {"Location.City", "Location.Base"}) {
        ASSERT_NE(locations.GetLocation(id), nullptr) << id;
        // The cost belongs to the destination, so both ends are checked. At one energy a unit,
        // five units cost 5 energy; the starting 20 pays for four trips, or two there and back.
        EXPECT_EQ(locations.GetLocation(id)->TravelCost, 5) << id;
    }
    // The map's movement, as a player of the default cohort buys it, is one energy a unit of cost.
    const auto& products = *Shipped().Project.Products;
    const auto cohort = std::find_if(products.CohortSettingsEntries.begin(), products.CohortSettingsEntries.end(),
                                     [](const auto& e) { return e.Type == TradeImplementation::ECohortType::Default; });
    ASSERT_NE(cohort, products.CohortSettingsEntries.end());
    // The price is reached in steps: the cohort's "Energy" feature gives a type, the
    // "Map.Movement" alias gives the product ids for that type, and the id leads to the product.
    // Each step is asserted before the next reads from it.
    const auto sold = cohort->GetFeature("Energy").Type;
    const auto alias = std::find_if(products.ProductAliasEntries.begin(), products.ProductAliasEntries.end(),
                                    [](const auto& e) { return e.Id.Value() == "Map.Movement"; });
    ASSERT_NE(alias, products.ProductAliasEntries.end());
    const auto& ids = alias->GetProducts(sold);
    ASSERT_EQ(ids.size(), 1u);
    const auto product = std::find_if(products.ProductEntries.begin(), products.ProductEntries.end(),
                                      [&](const auto& p) { return p.Id == ids[0].Id; });
    ASSERT_NE(product, products.ProductEntries.end()) << ids[0].Id.Value();
    EXPECT_EQ(product->Price.Currency, Trade::ECurrencyType::Energy);
    EXPECT_EQ(product->Price.Price, 1);
    EXPECT_TRUE(product->Items.empty()) << "a trip buys nothing but the way";
}

// The player's set alone names melee weapons: the machete, in the melee weapon's cell, beside the
// crowbar in the pockets.
TEST(ShippedLoopContent, ANewPlayerCarriesTheMacheteAndTheCrowbarAndStartsWithTwentyEnergy) {
    using Ecs::Storekeeper::EContainerType;
    std::set<std::string> weapons;
    for (const auto& weapon : *Shipped().Project.Inventory->_weapons) {
        if (weapon->TypeId == Ecs::Shared::EWeaponType::Melee) weapons.insert(weapon->ParentId.Value());
    }
    // Without this, a machete missing from the weapon table or no longer melee would show up below
    // only as an empty list, which looks like a fault in the starting sets.
    ASSERT_TRUE(weapons.contains("Weapon.Machete"));
    std::vector<std::string> melee;
    bool crowbar = false;
    for (const auto& set : Shipped().Project.StartingInventory->All) {
        // Both the player's set and "Default" are searched, so a melee weapon added to "Default"
        // is noticed too; other sets are ignored.
        if (set.Id != Saves::PlayerLoaderProcessor::PlayerCharacter && set.Id != "Default") continue;
        for (const auto& container : set.All) {
            for (const auto& ingredient : container.Ingredients) {
                const std::string& item = ingredient.Item.Value();
                if (weapons.contains(item)) {
                    // The set's id goes into the entry, so the comparison below proves which set
                    // holds the machete as well as how many entries there are. One in "Default"
                    // would add "Default: Weapon.Machete" and fail.
                    melee.push_back(set.Id + ": " + item);
                    EXPECT_EQ(container.Container, EContainerType::MeleeWeapon) << item;
                    EXPECT_EQ(ingredient.Quantity, 1) << item;
                }
                // Once true it stays true, and it needs set, container and item to match together:
                // a crowbar in the "Default" set or outside the pockets does not count.
                crowbar = crowbar || (set.Id == Saves::PlayerLoaderProcessor::PlayerCharacter &&
                                      container.Container == EContainerType::Pockets && item == "Tool.Crowbar");
            }
        }
    }
    EXPECT_EQ(melee, (std::vector<std::string>{"Player: Weapon.Machete"}));
    EXPECT_TRUE(crowbar);
    const auto& energy = Shipped().Project.RefillingItems->Get(Trade::TradeItemId(std::string("Currency.Energy")));
    EXPECT_TRUE(energy.InitializeAtMaximum);
    EXPECT_EQ(energy.Maximum, 20);
}

} // namespace
