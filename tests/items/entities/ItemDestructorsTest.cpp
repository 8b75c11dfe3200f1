// The destructors around the clean-up of destroyed items, run by the items cleaner in their binding
// order: the replacement after the removal, the fists and the withdrawn effects of a weapon in hand,
// and the destroy sound only while the main play window is current.

#include "items/entities/destruction/ItemDestructors.h"
#include "ItemLayerScene.h"
#include "character/entities/buffs/ClothBuffs.h"
#include "creatures/IWeaponChangeHelper.h"
#include "creatures/sound/ItemSounds.h"
#include "ecs/Contexts.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Sound/SoundContext.h"
#include "ecs/Umpire/UmpireValueTypes.h"
#include "items/entities/cells/ItemsCleanerSystem.h"
#include "items/entities/clothes/ClothBonusSetsChange.h"
#include "items/entities/storage/GiveStrategies.h"
#include "items/entities/tools/InstrumentsChange.h"
#include "platform/tasks/Task.h"
#include "support/items/ContainerWorld.h"
#include "support/sound/SoundRequests.h"
#include "support/sound/SoundRows.h"
#include "ui/framework/windows/keys/IWindow.h"
#include "ui/framework/windows/keys/WindowMarkers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ItemDestructorsTest {
namespace {

using namespace ItemLayer;
using Ecs::Umpire::BuffModification;
using Ecs::Umpire::EModification;

// Writes down each gift with whether the given cell was empty by then.
struct RecordingGive final : Storekeeper::PickingUp::IGiveStrategy {
    explicit RecordingGive(std::vector<std::string>& into) : log(into) {}
    bool CanGive(InstanceId, const Store::ItemId&, std::int32_t) override { return true; }
    bool TryGive(InstanceId receiver, const Store::ItemId& item, std::int32_t quantity) override {
        // A null watched cell also reads as before the removal, so a test that checks the order
        // has to set it first.
        log.push_back("give " + std::to_string(quantity) + " " + item.Value() + " to " + receiver.ToString() +
                      (watched != nullptr && watched->IsEmpty() ? " after the removal" : " before the removal"));
        return true;
    }
    bool TryGive(InstanceId receiver, const Store::ItemId& item, std::int32_t quantity, InstanceId& agent) override {
        // Names the receiver itself as the carrier and forwards, so one gift leaves one line
        // whichever overload is called.
        agent = receiver;
        return TryGive(receiver, item, quantity);
    }
    std::vector<std::string>& log;
    Store::ICell* watched = nullptr;
};

struct RecordingWeapons final : Ecs::Games::Weapons::IWeaponChangeHelper {
    RecordingWeapons(std::vector<std::string>& into, ItemsContext& context) : log(into), items(context) {}
    void SwitchToAny(GameEntity&) override { log.push_back("switch to any"); }
    bool Has(const GameEntity&, Ecs::Shared::EWeaponType) override { return false; }
    Zelk::Storekeeper::ItemId GetNextWeaponItem(const GameEntity&) override { return {}; }
    Zelk::Storekeeper::ItemId GetWeaponItem(const GameEntity&, Ecs::Shared::EWeaponType) override { return {}; }
    void SwitchToOther(GameEntity& agent, Ecs::Shared::EWeaponType type) override {
        // The item count is taken at the moment of the call; it tells whether the weapon's entity
        // still exists when the switch is asked for.
        log.push_back(agent.id().Value.ToString() + " switches to " + Ecs::Shared::ToString(type) + " with " +
                      std::to_string(items.GetEntities().size()) + " items");
    }
    std::vector<std::string>& log;
    ItemsContext& items;
};

// A window that does nothing when shown or hidden.
struct QuietWindow : Tarvesk::Windows::IWindow {
    const std::string& Name() const override { return name; }
    bool InProcessLoaded() const override { return false; }
    void Initialize() override {}
    void Dispose() override {}
    // Both coroutines end at once, so showing or hiding waits for nothing.
    Platform::Tasks::Task<> OnShow() override { co_return; }
    Platform::Tasks::Task<> OnHide() override { co_return; }
    void OnBack(bool, bool) override {}
    void OnFocusLost() override {}
    std::string name = "Quiet";
};
// Differs from InventoryWindow only by the marker base, so the window's type is the one thing that
// sets them apart in the sound test.
struct MainWindow final : QuietWindow, Tarvesk::Windows::IMainWindow {};
struct InventoryWindow final : QuietWindow {};

// Scene is a base, so its contexts and containers are ready before the members that refer to them.
// The members then go from recorders through listeners and destructors to the cleaner, which holds
// pointers to the destructors; a test flags an item as destroyed, calls Cleanup() and reads the
// log, the queue or the sound requests.
struct Destructors : ::testing::Test, Scene {
    Destructors() {
        // A creature with the player's id in the game context; the weapon destructor needs it to
        // turn the item's holder into the agent it passes to the switch.
        GameEntity& body = *game.CreateEntity();
        body.isPlayer(true);
        body.AddId(Player);
        // The queue is already made here, since member initialisers run before this body.
        umpire.playerEntity()->AddBuffModifications(queue);
        // Melee is the only family given a destroy sound; Axe stays without one.
        soundRows.Add(Ecs::Games::Weapons::EItemSoundType::Melee,
                      {{Ecs::Games::Weapons::EItemSoundName::Destroy, Audio::SoundId("KnifeBreaks")}});
    }

    std::vector<std::string> log;
    std::shared_ptr<std::vector<BuffModification>> queue = std::make_shared<std::vector<BuffModification>>();
    RecordingGive give{log};
    RecordingWeapons weapons{log, world.items};
    Storekeeper::Tools::InstrumentsBuffsChange buffs{umpire};
    // The weapon and cloth destructors share this one object, which passes withdrawn buffs on to
    // the character's queue.
    Storekeeper::Tools::InstrumentsChangeModificators modificators{{&buffs}, world.storekeeper};
    Ecs::Storekeeper::ClothBonusSetsChange bonusSets{umpire};
    ::Contexts contexts;
    ::Shared::SoundContextProvider soundProvider{contexts};
    Ecs::Sound::SoundDatabaseAsset soundAsset;
    Ecs::Sound::ItemSounds sounds{{soundAsset}};
    Support::Sound::SoundRows<Ecs::Sound::ItemSounds> soundRows{sounds};

    Ecs::Storekeeper::ReplaceableItemDestructor replaceable{world.storekeeper, give};
    Ecs::Storekeeper::WeaponItemDestructor weapon{game, weapons, modificators};
    Ecs::Storekeeper::ClothItemDestructor cloth{bonusSets, modificators};
    Ecs::Storekeeper::ItemDestroySound destroySound{soundProvider, sounds};
    Ecs::Storekeeper::ItemsCleanerSystem cleaner{
        {world.items, world.cells, {&replaceable, &weapon, &cloth, &destroySound}, world.storekeeper}};
};

TEST_F(Destructors, AUsedUpDrinkLeavesOneReplacementToItsContainersOwnerAfterTheRemoval) {
    ItemsEntity& flask = Give("backpack", 2, "Flask");
    flask.AddReplaceable(Store::ItemId("Note"));
    // The replacement can need the very cell the flask leaves, so the gift has to come after it is
    // empty.
    give.watched = &Cell("backpack", 2);
    // This only flags the item; Cleanup() runs the destructors and empties the cell.
    flask.isDestroyed(true);
    cleaner.Cleanup();
    EXPECT_EQ(log, (std::vector<std::string>{"give 1 Note to " + Player.ToString() + " after the removal"}));

    // The fields are cleared after each item: the next item without a replacement gives nothing.
    log.clear();
    // The Wood goes through the same destructor objects, so a replacement or owner remembered from
    // the flask would show here as a second gift.
    Give("backpack", 3, "Wood").isDestroyed(true);
    cleaner.Cleanup();
    EXPECT_TRUE(log.empty());
}

TEST_F(Destructors, AContainerWithoutAnOwnerGivesNoReplacement) {
    StorekeeperEntity& loose = *world.factory.Create(2, Ecs::Storekeeper::EContainerType::Loot);
    // Entered by name so that Give can find it; no owner is set on it, and so there is nobody to
    // receive the Note.
    containers["loose"] = &loose;
    ItemsEntity& flask = Give("loose", 0, "Flask");
    flask.AddReplaceable(Store::ItemId("Note"));
    flask.isDestroyed(true);
    cleaner.Cleanup();
    EXPECT_TRUE(log.empty());
}

TEST_F(Destructors, AWeaponWornOutInHandAsksForTheFistsFirstAndItsEffectsLeave) {
    ItemsEntity& knife = Give("melee", 0, "Knife");
    std::shared_ptr<Ecs::Umpire::IBuff> buff = std::make_shared<Ecs::Umpire::HealthMaximumBuff>(5, 0);
    knife.ReplaceBuffs(std::make_shared<std::vector<std::shared_ptr<Ecs::Umpire::IBuff>>>(1, buff));
    // The Owner says that the buffs are applied; withdrawal goes by it.
    knife.AddOwner(Player);
    // Counted while the knife still exists. The switch must log this same number, and one fewer
    // must remain after the clean-up, so the fists come before the entity is removed.
    const std::size_t items = world.items.GetEntities().size();

    knife.isDestroyed(true);
    cleaner.Cleanup();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], Player.ToString() + " switches to Fists with " + std::to_string(items) + " items")
        << "before the entity goes";
    ASSERT_EQ(queue->size(), 1u);
    // The withdrawal carries the same buff pointer that was put on the knife, which tells the
    // character's side which effect to take off.
    EXPECT_EQ((*queue)[0].Kind, EModification::Remove);
    EXPECT_EQ((*queue)[0].Value, buff);
    EXPECT_EQ(world.items.GetEntities().size(), items - 1);
    EXPECT_TRUE(Cell("melee", 0).IsEmpty());
}

TEST_F(Destructors, AWeaponNobodyHoldsMakesNoSwitch) {
    // A knife in the backpack is neither in hand nor given an Owner, so both the switch and the
    // withdrawal are passed over.
    Give("backpack", 0, "Knife").isDestroyed(true);
    cleaner.Cleanup();
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(queue->empty());
}

TEST_F(Destructors, TheDestroySoundPlaysOnlyWhileTheMainWindowIsCurrent) {
    MainWindow main;
    InventoryWindow inventory;
    ItemsEntity& first = Give("backpack", 0, "Knife");
    first.ReplaceItemSoundType(Ecs::Games::Weapons::EItemSoundType::Melee);
    first.isDestroyed(true);
    cleaner.Cleanup();
    EXPECT_TRUE(Support::Sound::Requests(soundProvider.Context()).empty()) << "the flag starts false";

    destroySound.OnWindowChange(&main);
    ItemsEntity& second = Give("backpack", 0, "Knife");
    second.ReplaceItemSoundType(Ecs::Games::Weapons::EItemSoundType::Melee);
    second.isDestroyed(true);
    cleaner.Cleanup();
    ASSERT_EQ(Support::Sound::Requests(soundProvider.Context()).size(), 1u);
    EXPECT_EQ(Support::Sound::Requests(soundProvider.Context())[0].Clip, Audio::SoundId("KnifeBreaks"));
    EXPECT_EQ(Support::Sound::Requests(soundProvider.Context())[0].Type, Ecs::Sound::ESoundType::Sound);

    // From an open inventory window, and for a family without sounds, nothing plays.
    destroySound.OnWindowChange(&inventory);
    ItemsEntity& third = Give("backpack", 0, "Knife");
    third.ReplaceItemSoundType(Ecs::Games::Weapons::EItemSoundType::Melee);
    third.isDestroyed(true);
    cleaner.Cleanup();
    // Back on the main window, so the missing Axe row is the only reason left for the fourth
    // item's silence.
    destroySound.OnWindowChange(&main);
    ItemsEntity& fourth = Give("backpack", 0, "Knife");
    fourth.ReplaceItemSoundType(Ecs::Games::Weapons::EItemSoundType::Axe);
    fourth.isDestroyed(true);
    cleaner.Cleanup();
    // Requests stay in the context between clean-ups, so the one from the second knife is still
    // the total: the third and fourth added none.
    EXPECT_EQ(Support::Sound::Requests(soundProvider.Context()).size(), 1u);
}

} // namespace

} // namespace ItemDestructorsTest
