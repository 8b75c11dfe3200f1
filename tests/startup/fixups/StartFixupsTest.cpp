// The start's fix-ups on a small project world: a player, the Scene entity, the map's points and
// the character table's "Player" rows.

#include "startup/fixups/StartFixups.h"

#include "character/CharacterDatabase.h"
#include "ecs/ContextProviders.h"
#include "ecs/Contexts.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "items/storekeeper/Item.h"
#include "items/storekeeper/ItemServices.h"
#include "items/use/backpack/BackpackDamage.h"
#include "platform/core/LogSink.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

namespace StartFixupsTest {
namespace {

using Ecs::Storekeeper::EContainerType;

// Treated as a raid because StartWorld gives this id a map point of type Raid. The id's spelling
// plays no part in the fixture.
constexpr const char* Raid = "Location.RaidCamp";

// A catalogue of two backpacks that differ in IsUnbreakable, so a test picks whether a backpack
// may break by its id. The knife that the inventories also hold is not listed here, so asking Get
// for it throws.
class Items final : public Zelk::Storekeeper::IItemsDatabase {
public:
    Items() {
        for (const auto& [id, unbreakable] : {std::pair{"Backpack.Cloth", false}, std::pair{"Backpack.Steel", true}}) {
            // The reference from emplace_back holds until the next element is added, so the item
            // is filled within the same pass of the loop.
            Zelk::Storekeeper::Item& item = _items.emplace_back();
            item.Id = Zelk::Storekeeper::ItemId(id);
            item.IsUnbreakable = unbreakable;
        }
    }
    // An unknown id throws instead of giving a default item, so a lookup outside the two backpacks
    // fails the test. The returned reference stays valid because nothing is added to the list
    // after construction.
    const Zelk::Storekeeper::Item& Get(const Zelk::Storekeeper::ItemId& id) const override {
        for (const auto& item : _items) {
            if (item.Id == id) return item;
        }
        throw std::logic_error("no item " + id.Value());
    }
    const std::vector<Zelk::Storekeeper::Item>& All() const override { return _items; }
    bool Has(const Zelk::Storekeeper::ItemId& id) const override {
        for (const auto& item : _items) {
            if (item.Id == id) return true;
        }
        return false;
    }

private:
    std::vector<Zelk::Storekeeper::Item> _items;
};

// Breaks one cell of the stored entry it is given, and remembers which entries it was given.
class BackpackDamage final : public Ecs::Storekeeper::IBackpackDamageProcessor {
public:
    // The two ItemsEntity overloads break nothing and leave no record, so a fix-up that went
    // through them would leave `broken` empty.
    std::int32_t GetCellsCountToBreak(const ItemsEntity*) override { return 0; }
    std::int32_t Broke(ItemsEntity*) override { return 0; }
    // The entry itself is left as it was. A break shows only in `broken` and in the returned count
    // of 1.
    std::int32_t Broke(Saves::ItemSaveEntry& entry) override {
        broken.push_back(entry.Id.Value());
        return 1;
    }
    std::vector<std::string> broken;
};

// Fills the id, a quantity of 1 and the container. Other fields keep their defaults, so a test
// that depends on one must set it itself.
Saves::ItemSaveEntry Entry(const char* id, EContainerType container) {
    Saves::ItemSaveEntry entry;
    entry.Id = Zelk::Storekeeper::ItemId(id);
    entry.Quantity = 1;
    entry.Container = container;
    return entry;
}

// Built afresh for each case, because the fix-ups change the player and the scene and the damage
// probe gathers ids. The members' order matters: the providers and the player are made from
// `contexts`, so it must be declared before them, and it is destroyed after them.
struct StartWorld {
    StartWorld() {
        player.isPlayer(true);
        player.AddCurrentLocation(Plan::LocationId("Location.Forest"));
        player.AddLocation(Plan::LocationId("Location.Forest"));
        // A position away from the origin on every axis, so a reset to (0, 0, 0) can be told from
        // no move.
        player.AddPosition(Platform::Vector3{4.0F, 1.0F, -7.0F});
        player.AddSaveCharacter(2, 0.0F, 0.0F, 0.0F, 0.0F, 0.0F, 0.0F, {});
        player.AddInventory(
            {Entry("Weapon.Knife", EContainerType::MeleeWeapon), Entry("Backpack.Cloth", EContainerType::Spine)});
        // Scenes and locations have separate ids: the scene is "Forest", the location
        // "Location.Forest". A move to the base has to change both.
        contexts.shared().ReplaceScene(Zelk::Scenes::SceneId("Forest"));
        Point(Raid, Ecs::Maps::EMapPointType::Raid);
        Point("Location.Forest", Ecs::Maps::EMapPointType::Location);
    }
    // A point holds just a name and a type. The city, the base and "Location.Nowhere" get no point
    // in this world, so a lookup by those names finds nothing.
    void Point(const char* id, Ecs::Maps::EMapPointType type) {
        MapEntity& point = *contexts.map().CreateEntity();
        point.AddName(id);
        point.AddMapPointType(type);
    }
    // Changes the current and the saved location together but leaves the scene and the position
    // alone. Even a player standing in the raid therefore starts in scene "Forest", which is what
    // the "not moved" cases expect to read back.
    void StandIn(const char* location) {
        player.ReplaceCurrentLocation(Plan::LocationId(location));
        player.ReplaceLocation(Plan::LocationId(location));
    }
    std::string Location() const { return player.currentLocation().Name.Value(); }
    std::string SavedLocation() const { return player.location().Name.Value(); }
    // Needs the Scene entity, so a test that destroys that entity must not call this afterwards.
    std::string Scene() { return contexts.shared().scene().Current.Value(); }
    // The tutorial counts as complete only when the index is INT_MAX; the callers also pass lower
    // numbers, such as 50, to make one that is still going on.
    void CompleteCityTutorial(int index) {
        SharedEntity& tutorial = *contexts.shared().CreateEntity();
        tutorial.AddName("Tutorial.Location.City");
        tutorial.AddTutorial(index, index, "", false);
    }

    ::Contexts contexts;
    ::Shared::SharedContextProvider shared{contexts.shared()};
    ::Shared::MapContextProvider map{Platform::Di::byHand, contexts.map()};
    // Created while the members are initialised, so it is ready when the constructor body adds its
    // components. The reference is into `contexts` and must not outlive it.
    SharedEntity& player = *contexts.shared().CreateEntity();
    // Held by pointer so that a test can swap in another table. The maximum health rises with the
    // level, 100, 120 and 150, so the health after a heal shows which row was read.
    std::unique_ptr<Ecs::Umpire::CharacterDatabase> characters = Ecs::Umpire::CharacterDatabase::Parse(
        R"({"Characters": [{"Id": "Player", "Character": [
            {"Level": 1, "HealthMaximum": 100}, {"Level": 2, "HealthMaximum": 120}, {"Level": 3, "HealthMaximum": 150}]}]})",
        "characters.json");
    Items items;
    BackpackDamage damage;
};

// The processor gets the shared context and no map, so a raid is moved like any other place
// outside the city and the base.
TEST(ReturnPlayerToBaseAfterRestore, MovesAPlayerAwayFromTheCityAndTheBaseToTheBasesOrigin) {
    const struct {
        const char* location;
        bool moved;
    } cases[] = {{"Location.Forest", true}, {Raid, true}, {"Location.City", false}, {"Location.Base", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.location);
        StartWorld world;
        world.StandIn(c.location);
        Ecs::ReturnPlayerToBaseServerSaveLoadProcessor{{world.shared}}.Load();
        EXPECT_EQ(world.Location(), c.moved ? "Location.Base" : c.location);
        EXPECT_EQ(world.SavedLocation(), c.moved ? "Location.Base" : c.location);
        EXPECT_EQ(world.Scene(), c.moved ? "Base" : "Forest");
        const Platform::Vector3 at = world.player.position().Vector;
        // Compares "is at the origin" with `moved`, so one line covers both outcomes. An unmoved
        // player is still at (4, 1, -7), which gives false on both sides, and a reset of only some
        // axes fails a moved case.
        EXPECT_EQ(at.x == 0.0F && at.y == 0.0F && at.z == 0.0F, c.moved);
    }
}

// Healing needs a health of 0 or less and a location whose map point is a raid. Breaking needs,
// beyond that, a breakable backpack on the spine. At level 2 a dead player goes from 0 to 120 with
// either backpack, but only "Backpack.Cloth" is recorded as broken.
TEST(RaidDeathPreload, HealsAPlayerWhoDiedInARaidAndBreaksTheirBreakableSpineBackpack) {
    const struct {
        const char* name;
        const char* location;
        float health;
        std::int32_t level;
        const char* backpack; // on the spine; nullptr: none there
        float healthAfter;
        bool broken;
    } cases[] = {
        {"dead in a raid", Raid, 0.0F, 2, "Backpack.Cloth", 120.0F, true},
        {"below zero counts as dead", Raid, -3.0F, 1, "Backpack.Cloth", 100.0F, true},
        {"alive in a raid", Raid, 5.0F, 2, "Backpack.Cloth", 5.0F, false},
        {"an unbreakable backpack", Raid, 0.0F, 2, "Backpack.Steel", 120.0F, false},
        {"no backpack on the spine", Raid, 0.0F, 3, nullptr, 150.0F, false},
        {"a level past the table reads its last row", Raid, 0.0F, 9, "Backpack.Cloth", 150.0F, true},
        {"dead, but not in a raid", "Location.Forest", 0.0F, 2, "Backpack.Cloth", 0.0F, false},
        {"a location the map does not know", "Location.Nowhere", 0.0F, 2, "Backpack.Cloth", 0.0F, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartWorld world;
        world.StandIn(c.location);
        world.player.saveCharacter().Health = c.health;
        world.player.saveCharacter().Level = c.level;
        // The knife is in every inventory, so the exact comparison of `broken` below also proves
        // that an entry outside the spine is not handed to the damage processor.
        std::vector<Saves::ItemSaveEntry> inventory{Entry("Weapon.Knife", EContainerType::MeleeWeapon)};
        if (c.backpack != nullptr) inventory.push_back(Entry(c.backpack, EContainerType::Spine));
        world.player.ReplaceInventory(inventory);

        Ecs::RaidDeathPreload{{world.shared, world.map, world.damage, *world.characters, world.items}}.Process();
        EXPECT_EQ(world.player.saveCharacter().Health, c.healthAfter);
        // The id becomes a string only when `broken` is true. The row with nullptr has it false,
        // so no std::string is built from a null pointer.
        EXPECT_EQ(world.damage.broken, c.broken ? std::vector<std::string>{c.backpack} : std::vector<std::string>{});
        // Only the preload after it moves the player.
        EXPECT_EQ(world.Location(), c.location);
    }
}

// The raid is recognised by its map point, so the forest, which has a point of another type, and a
// location without any point both leave the player and the scene unchanged.
TEST(ReplaceSceneAfterRaidPreload, StartsAPlayerSavedInARaidAtTheBase) {
    const struct {
        const char* location;
        bool moved;
    } cases[] = {{Raid, true}, {"Location.Forest", false}, {"Location.Nowhere", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.location);
        StartWorld world;
        world.StandIn(c.location);
        Ecs::ReplaceSceneAfterRaidPreload{{world.shared, world.map}}.Process();
        EXPECT_EQ(world.Location(), c.moved ? "Location.Base" : c.location);
        EXPECT_EQ(world.SavedLocation(), c.moved ? "Location.Base" : c.location);
        EXPECT_EQ(world.Scene(), c.moved ? "Base" : "Forest");
    }
}

// Two conditions must hold together: the player stands in the city, and the City tutorial's index
// is exactly INT_MAX. One less already counts as unfinished, and a missing tutorial entity counts
// as not complete.
TEST(ReplaceSceneAfterCompleteCityPreload, StartsAtTheBaseOnlyFromTheCityWithItsTutorialOver) {
    const struct {
        const char* name;
        const char* location;
        std::optional<int> tutorialIndex; // none: no City tutorial entity
        bool moved;
    } cases[] = {
        {"complete", "Location.City", INT_MAX, true},
        {"one step short", "Location.City", INT_MAX - 1, false},
        {"under way", "Location.City", 50, false},
        {"no tutorial entity", "Location.City", std::nullopt, false},
        {"complete, but in the forest", "Location.Forest", INT_MAX, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartWorld world;
        world.StandIn(c.location);
        if (c.tutorialIndex) world.CompleteCityTutorial(*c.tutorialIndex);
        // Starts after the world is set up, so the lines counted below come from the fix-up alone.
        Platform::LogCapture capture;
        Ecs::ReplaceSceneAfterCompleteCityPreload{{world.shared}}.Process();
        EXPECT_EQ(world.Location(), c.moved ? "Location.Base" : c.location);
        EXPECT_EQ(world.Scene(), c.moved ? "Base" : "Forest");
        // An assertion that stops the test, since the first line is read next. A start that moves
        // nobody must also log nothing.
        ASSERT_EQ(capture.Lines().size(), c.moved ? 1u : 0u);
        if (c.moved) {
            const std::string& line = capture.Lines()[0].text;
            EXPECT_EQ(capture.Lines()[0].level, Platform::ELogLevel::Log);
            // Searching backwards from position 0 can match only at the start, so this checks that
            // the line begins with the tag.
            EXPECT_EQ(line.rfind("[ReplaceSceneAfterCompleteCityPreload] ", 0), 0u) << line;
            // The Russian text says that the tutorial is finished but the player is in the city,
            // so they are being teleported to the base. A change to the message must be made here
            // too.
            EXPECT_NE(line.find("Тутор завершён, но мы в городе, телепортируем на базу"), std::string::npos) << line;
        }
    }
}

// A save without its player or Scene entity starts as it stands: each fix-up logs one error.
TEST(StartFixups, WithoutAPlayerOrASceneEntityNothingIsMovedAndOneErrorIsLogged) {
    for (const bool noPlayer : {true, false}) {
        SCOPED_TRACE(noPlayer ? "no player" : "no scene entity");
        StartWorld world;
        // The player is in the raid with health 0 and a breakable backpack on the spine, so with a
        // whole save the raid fix-ups would have moved, healed and broken something.
        world.StandIn(Raid);
        if (noPlayer) {
            // Clearing the flag keeps the entity and its components, so the location and the
            // health can still be read at the end.
            world.player.isPlayer(false);
        } else {
            world.contexts.shared().sceneEntity()->Destroy();
        }
        std::vector<std::string> errors;
        // Each fix-up gets its own capture, so the count of 1 holds for each of the four and is
        // not a sum over them.
        const auto run = [&](auto&& fixup) {
            Platform::LogCapture capture;
            fixup();
            EXPECT_EQ(capture.Count(Platform::ELogLevel::Error), 1u);
        };
        run([&] { Ecs::ReturnPlayerToBaseServerSaveLoadProcessor{{world.shared}}.Load(); });
        run([&] {
            // The heal depends on the Scene entity too, although this fix-up does not change the
            // location: without the entity the health stays 0.
            Ecs::RaidDeathPreload{{world.shared, world.map, world.damage, *world.characters, world.items}}.Process();
        });
        run([&] { Ecs::ReplaceSceneAfterRaidPreload{{world.shared, world.map}}.Process(); });
        // The player is in the raid here, not in the city, and an error is still expected. The
        // missing entity must be reported whatever the location is.
        run([&] { Ecs::ReplaceSceneAfterCompleteCityPreload{{world.shared}}.Process(); });
        EXPECT_EQ(world.Location(), Raid);
        EXPECT_EQ(world.player.saveCharacter().Health, 0.0F);
        EXPECT_TRUE(world.damage.broken.empty());
    }
}

// The player is dead in a raid and wears a breakable backpack, so the missing "Player" row is the
// one thing that holds the fix-up back. Nothing may be broken either, so a failed table lookup
// must not leave half of the work done.
TEST(RaidDeathPreload, WithoutThePlayerRowOfTheCharacterTableLogsOneErrorAndHealsNobody) {
    StartWorld world;
    world.StandIn(Raid);
    // The assignment destroys the old table, so the preload has to be built after it to refer to
    // the new one.
    world.characters = Ecs::Umpire::CharacterDatabase::Parse(
        R"({"Characters": [{"Id": "Wolf", "Character": [{"Level": 1, "HealthMaximum": 40}]}]})", "characters.json");
    Platform::LogCapture capture;
    Ecs::RaidDeathPreload{{world.shared, world.map, world.damage, *world.characters, world.items}}.Process();
    EXPECT_EQ(capture.Count(Platform::ELogLevel::Error), 1u);
    EXPECT_EQ(world.player.saveCharacter().Health, 0.0F);
    EXPECT_TRUE(world.damage.broken.empty());
}

} // namespace
} // namespace StartFixupsTest
