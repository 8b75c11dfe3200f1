// The outcome fillers of a location and of the map, and the buy notice.

#include "PurchaseWorld.h"
#include "economy/store/purchase/BuyNotificatorController.h"
#include "economy/store/purchase/OutcomeFillers.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Storage/StorageEntity.h"
#include "items/entities/storage/GiveStrategies.h"
#include "items/entities/storage/IStorage.h"
#include "platform/di/SignalBus.h"
#include "support/items/FakeItems.h"
#include "ui/framework/popups/IPopupBuilder.h"
#include "ui/framework/popups/blocks/ButtonPopupBlock.h"
#include "ui/framework/popups/blocks/ClosePopupBlock.h"
#include "ui/framework/popups/blocks/IconPopupBlocks.h"
#include "ui/framework/popups/blocks/TextPopupBlock.h"
#include "ui/framework/popups/keys/PopupData.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/icons/IIconDatabase.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <set>

namespace OutcomeAndNoticeTest {
namespace {

using namespace PurchaseWorld;
using TradeImplementation::EBuyTargetStorage;
using Zelk::Storekeeper::ItemId;

// Scene puts this id on the player entity, and RoomGive writes the receiver into its records, so a
// gift to the player ends in "to #7".
constexpr std::int32_t PlayerId = 7;

// Gives while the inventory has room for that many more items.
class RoomGive final : public Storekeeper::PickingUp::IGiveStrategy {
public:
    // Asks without taking: room stays as it was, so a check followed by TryGive counts the
    // quantity once.
    bool CanGive(InstanceId, const ItemId&, std::int32_t quantity) override { return quantity <= room; }
    // Forwards to the overload below, so both forms draw on the same room and leave the same
    // record. The agent is dropped.
    bool TryGive(InstanceId receiver, const ItemId& item, std::int32_t quantity) override {
        InstanceId agent;
        return TryGive(receiver, item, quantity, agent);
    }
    bool TryGive(InstanceId receiver, const ItemId& item, std::int32_t quantity, InstanceId& agent) override {
        // All or nothing: a quantity above the room gives no part of it and leaves room, given and
        // agent untouched. With room 0 a single Axe is refused, as 1 > 0; with the default 100 it
        // passes and leaves 99.
        if (quantity > room) return false;
        room -= quantity;
        agent = receiver;
        given.push_back(item.Value() + " " + std::to_string(quantity) + " to #" +
                        std::to_string(static_cast<std::int32_t>(receiver)));
        return true;
    }
    std::int32_t room = 100;
    Strings given;
};

// KeptPopups must return an opener by reference, so this one exists to be returned; every call on
// it does nothing.
class NullOpener final : public Tarvesk::Windows::IWindowOpener {
public:
    void OpenWindow(const Ui::WindowTypeKey&, Tarvesk::Windows::EOpenWindowType) override {}
    void OpenWindow(const Ui::WindowTypeKey&, Tarvesk::Windows::WindowArgument,
                    Tarvesk::Windows::EOpenWindowType) override {}
    void RootWindow() override {}
    void BackWindow() override {}
};

// Keeps every flushed popup with how it was flushed.
class KeptPopups final : public Ui::Popup::IPopupBuilder {
public:
    // Starts a fresh popup and drops one that was not flushed. Data already flushed is a separate
    // object, so later popups don't change it.
    IPopupBuilder& Create() override {
        _current = std::make_shared<Ui::Popup::PopupData>();
        return *this;
    }
    // The shared pointer is stored first and the current one reset after, so the entry keeps the
    // data alive and Current() is null until the next Create. A Flush needs a Create before it, or
    // the entry would hold a null pointer that Block then follows.
    void Flush(bool showImmediate, bool isSingle) override {
        flushed.push_back({_current, showImmediate, isSingle});
        _current.reset();
    }
    Ui::Popup::PopupData* Current() const override { return _current.get(); }
    Tarvesk::Windows::IWindowOpener& WindowOpener() const override { return _opener; }

    struct Flushed {
        std::shared_ptr<Ui::Popup::PopupData> data;
        bool immediate;
        bool single;
    };
    std::vector<Flushed> flushed;

    // Fails in two ways: a popup or index that isn't there throws from at(), while a block of
    // another type gives nullptr. Tests therefore check the pointer before reading it, and can
    // also use nullptr to prove that a kind of block is absent.
    template <class TBlock>
    const TBlock* Block(std::size_t popup, std::size_t index) const {
        return dynamic_cast<const TBlock*>(flushed.at(popup).data->Blocks.at(index).get());
    }

private:
    std::shared_ptr<Ui::Popup::PopupData> _current;
    // Mutable because WindowOpener() is const yet hands out a non-const reference.
    mutable NullOpener _opener;
};

// Has answers from one set of names for items, trade items and plain strings alike, so inserting a
// product's id is enough to give it an icon. Find returns null throughout; the tests compare icon
// ids, not sprites.
class NamedIcons final : public Ui::IIconDatabase {
public:
    Ui::IconSprite Find(const ItemId&) const override { return nullptr; }
    Ui::IconSprite Find(const Trade::TradeItemId&) const override { return nullptr; }
    Ui::IconSprite Find(const std::string&) const override { return nullptr; }
    bool Has(const ItemId& id) const override { return names.contains(id.Value()); }
    bool Has(const Trade::TradeItemId& id) const override { return names.contains(id.Value()); }
    bool Has(const std::string& name) const override { return names.contains(name); }
    std::set<std::string> names;
};

// One location or map with its own player, popups, notice and bus over a Project it refers to but
// doesn't own. Several scenes can follow each other over one Project, which is how a change of
// scene is played; the Project must outlive them.
struct Scene {
    explicit Scene(Project& project) : world(project) {
        // The player flag comes first, as the next line asks for the entity that carries it.
        game.isPlayer(true);
        game.playerEntity()->AddId(InstanceId(PlayerId));
    }

    // Counts from the end because the blocks in front vary: the stars may be missing, while
    // description, OK button and close control keep their distance to the last block. With fewer
    // than four blocks the unsigned subtraction wraps and at() throws; a block of another type
    // reads as "?".
    std::string Description(std::size_t popup) const {
        const auto* text =
            popups.Block<Ui::Popup::TextPopupBlock>(popup, popups.flushed.at(popup).data->Blocks.size() - 4);
        return text != nullptr ? text->Label.Text : "?";
    }

    Project& world;
    GameContext game;
    RoomGive give;
    KeptPopups popups;
    NamedIcons icons;
    // Members are built in the order written and destroyed in reverse, so the notice comes after
    // the icons and popups it is given and goes before them.
    TradeImplementation::BuyNotificatorController notice{world.catalogue.products, icons, popups, world.items};
    // Made with the project's bus behind it: the fillers are handed this bus, while purchases are
    // made through the project's store.
    Platform::Di::SignalBus bus{"Scene", &world.bus};
    CountingSaves saves;
};

class GameplayFillerTest : public ::testing::Test {
protected:
    GameplayFillerTest() { filler.Initialize(); }
    // Runs before the members are destroyed, so the filler is disposed while its bus, notice and
    // storage still exist.
    ~GameplayFillerTest() override { filler.Dispose(); }

    // Writes each mailbox entry as id, quantity and flags, such as "Axe 1 claimable". The order is
    // the storage's own, and tests compare it as well.
    Strings Mailed() {
        Strings entries;
        for (const StorageEntity* entry : world.storage.GetAll()) {
            // Destroyed entries are skipped, so one that the storage still lists doesn't count as
            // mail.
            if (entry->isDestroyed()) continue;
            entries.push_back(entry->itemId().Id.Value() + " " + std::to_string(entry->quantity().Value) +
                              (entry->isClaimable() ? " claimable" : "") + (entry->isNew() ? " new" : ""));
        }
        return entries;
    }
    void Buy(const char* id) { world.store.Buy(ProductId(id), world.Record()); }

    Project world;
    Scene scene{world};
    TradeImplementation::OutcomeGameplayFiller filler{scene.bus,  scene.game,   world.storage,
                                                      scene.give, scene.notice, scene.saves};
};

TEST_F(GameplayFillerTest, FreeCoinsArriveAsCoins) {
    Buy("Free.Coins");
    EXPECT_EQ(world.inventory.Count("Currency.Coins"), 100);
    // The free currency must not remain under its own id beside the coins it became.
    EXPECT_FALSE(world.inventory.Has(Trade::TradeItemId("Currency.FreeCoins")));
    EXPECT_EQ(world.gains.calls, Strings{"Add AllCoinsBuy Currency.Coins 100"});
    // Only currency and nothing new in the mailbox: the goods are the player's, read as inventory.
    EXPECT_TRUE(Mailed().empty());
    EXPECT_EQ(scene.notice.Message(), "Ui.Messages.BuyComplete.Description.Inventory");
    EXPECT_EQ(scene.saves.merged, 1);
}

// The kit holds an Axe and a booster. The Axe leaves the mailbox for the player, while the booster
// stays there without the claimable flag, and the message still names the inventory alone.
TEST_F(GameplayFillerTest, WithRoomTheItemIsGivenAndTheBoosterStays) {
    Buy("Free.Kit");
    EXPECT_EQ(scene.give.given, Strings{"Axe 1 to #7"});
    EXPECT_EQ(Mailed(), Strings{"Booster.Xp 1"});
    EXPECT_EQ(scene.notice.Message(), "Ui.Messages.BuyComplete.Description.Inventory");
}

TEST_F(GameplayFillerTest, WithAFullInventoryBothStayInTheMailbox) {
    // Set before the purchase, because the handing over is tried during it.
    scene.give.room = 0;
    Buy("Free.Kit");
    EXPECT_TRUE(scene.give.given.empty());
    // Tried once: no longer new, and left for the player to claim.
    EXPECT_EQ(Mailed(), (Strings{"Booster.Xp 1", "Axe 1 claimable"}));
    EXPECT_EQ(scene.notice.Message(), "Ui.Messages.BuyComplete.Description.Mailbox");
}

TEST_F(GameplayFillerTest, NoPlayerNoHandingOver) {
    // Destroyed after the filler was initialized, so the filler has to look at the player when the
    // purchase comes. Without one it gives nothing, sets no message and asks for no save.
    scene.game.playerEntity()->Destroy();
    Buy("Free.Kit");
    EXPECT_TRUE(scene.give.given.empty());
    EXPECT_FALSE(scene.notice.Message().has_value());
    EXPECT_EQ(scene.saves.merged, 0);
}

// First argument is the inventory half, second the mailbox half; all four combinations are listed.
TEST_F(GameplayFillerTest, TheTargetOfBothHalves) {
    using F = TradeImplementation::OutcomeGameplayFiller;
    EXPECT_EQ(F::GetTargetStorage(true, true), EBuyTargetStorage::InventoryAndMailbox);
    EXPECT_EQ(F::GetTargetStorage(true, false), EBuyTargetStorage::Inventory);
    EXPECT_EQ(F::GetTargetStorage(false, true), EBuyTargetStorage::Mailbox);
    EXPECT_EQ(F::GetTargetStorage(false, false), EBuyTargetStorage::None);
}

TEST(MapFillerTest, TheMapKeepsEverythingAndTheNextLocationHandsItOver) {
    Project world;
    Scene map(world);
    TradeImplementation::OutcomeMapFiller mapFiller{map.bus, map.notice, map.saves};
    mapFiller.Initialize();
    world.store.Buy(ProductId("Free.Kit"), world.Record());
    EXPECT_EQ(map.notice.Message(), "Ui.Messages.BuyComplete.Description.Mailbox");
    EXPECT_EQ(map.saves.merged, 1);
    // The map's filler is disposed before the location is made, so just one filler is at work at a
    // time.
    mapFiller.Dispose();

    // A new scene with an empty notice and full room, over the same Project. What links it to the
    // purchase is the project's storage, where the kit still lies.
    Scene location(world);
    TradeImplementation::OutcomeGameplayFiller filler{location.bus,  location.game,   world.storage,
                                                      location.give, location.notice, location.saves};
    filler.Initialize();
    // The request half is set by hand, since this notice never heard of the purchase.
    // OnLocationLoaded then hands over the Axe and supplies the message half, which brings up the
    // popup.
    location.notice.SetRequest(ProductId("Free.Kit"));
    filler.OnLocationLoaded();
    EXPECT_EQ(location.give.given, Strings{"Axe 1 to #7"});
    EXPECT_EQ(location.notice.Message(), "Ui.Messages.BuyComplete.Description.Inventory");
    // The crate icon names no product: its own icon, alone.
    ASSERT_EQ(location.popups.flushed.size(), 1u);
    const auto* icon = location.popups.Block<Ui::Popup::IconPopupBlock>(0, 0);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->IconId, "Crate.Icon");
    filler.Dispose();
}

// No filler here: the tests set both halves of the notice themselves.
class NoticeTest : public ::testing::Test {
protected:
    Project world;
    Scene scene{world};
};

TEST_F(NoticeTest, ShowsOnlyOnceBothHalvesAreSetInEitherOrder) {
    scene.notice.SetMessage("Free.Booster", EBuyTargetStorage::Mailbox);
    EXPECT_TRUE(scene.popups.flushed.empty());
    // IsWait speaks of a request without its message, so a message alone leaves it false.
    EXPECT_FALSE(scene.notice.IsWait());
    scene.notice.SetRequest(ProductId("Free.Booster"));
    ASSERT_EQ(scene.popups.flushed.size(), 1u);
    EXPECT_EQ(scene.Description(0), "Ui.Messages.BuyComplete.Description.Mailbox");
    // Queued to wait until the player is free, not single.
    EXPECT_FALSE(scene.popups.flushed[0].immediate);
    EXPECT_FALSE(scene.popups.flushed[0].single);
    // While both halves stay, every further half shows another.
    scene.notice.SetMessage("Free.Booster", EBuyTargetStorage::InventoryAndMailbox);
    EXPECT_EQ(scene.popups.flushed.size(), 2u);
    EXPECT_EQ(scene.Description(1), "Ui.Messages.BuyComplete.Description.InventoryAndMailbox");

    // The OK button clears both halves.
    const auto* ok =
        scene.popups.Block<Ui::Popup::ButtonPopupBlock>(1, scene.popups.flushed[1].data->Blocks.size() - 3);
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->Label.Text, "Ui.Buttons.Ok");
    // Runs the button's actions directly, as a press would.
    for (const auto& action : ok->Actions) action();
    EXPECT_FALSE(scene.notice.IsWait());
    EXPECT_FALSE(scene.notice.Message().has_value());

    // The other order.
    scene.notice.SetRequest(ProductId("Free.Booster"));
    // Waiting again proves the OK button removed the old message too; had it stayed, this request
    // would have shown a third popup at once.
    EXPECT_TRUE(scene.notice.IsWait());
    EXPECT_EQ(scene.popups.flushed.size(), 2u);
    scene.notice.SetMessage("Free.Booster", EBuyTargetStorage::Inventory);
    EXPECT_EQ(scene.popups.flushed.size(), 3u);
    // The hidden close control (also run by a tap on the background) clears as well.
    const auto* close =
        scene.popups.Block<Ui::Popup::ClosePopupBlock>(2, scene.popups.flushed[2].data->Blocks.size() - 2);
    ASSERT_NE(close, nullptr);
    EXPECT_FALSE(close->ShowButton);
    for (const auto& action : close->Actions) action();
    EXPECT_FALSE(scene.notice.IsWait());
}

// A product and the icon block its notice must show. productHasIcon puts the product's own id into
// the icon set, which then wins over the item: Free.Axes shows "Axe" without it and "Free.Axes"
// with it, at count 5 both times.
struct IconCase {
    const char* product;
    bool productHasIcon;
    const char* icon;
    std::int32_t count;
    Ui::Popup::EIconPopupLabelSize label;
    bool stars;
};

class NoticeIconTest : public NoticeTest, public ::testing::WithParamInterface<IconCase> {};

TEST_P(NoticeIconTest, CountLabelAndStarsFollowTheOutcome) {
    const IconCase& c = GetParam();
    if (c.productHasIcon) scene.icons.names.insert(c.product);
    Zelk::Storekeeper::Item axe = Support::Items::Kind("Axe", 1);
    // The kind is registered before the halves are set, because the second half builds the popup
    // and the notice reads the project's items.
    world.items.AddKind(axe);
    scene.notice.SetRequest(ProductId(c.product));
    scene.notice.SetMessage(c.product, EBuyTargetStorage::Inventory);
    ASSERT_EQ(scene.popups.flushed.size(), 1u);
    const auto* icon = scene.popups.Block<Ui::Popup::IconPopupBlock>(0, 0);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->IconId, c.icon);
    EXPECT_EQ(icon->Count, c.count);
    EXPECT_EQ(icon->LabelSize, c.label);
    // The "x" is there in every case, even where the label size is None.
    EXPECT_EQ(icon->Label, "x");
    EXPECT_EQ(icon->Style, Ui::Styles::ETextType::Lightblue);
    EXPECT_EQ(icon->IconSize, Ui::Popup::EIconPopupIconSize::x380);
    EXPECT_EQ(scene.popups.Block<Ui::Popup::StarsPopupBlock>(0, 1) != nullptr, c.stars);
    // The stars sit between icon and caption, so the caption is at index 2 with them and at 1
    // without.
    const auto* caption = scene.popups.Block<Ui::Popup::TextPopupBlock>(0, c.stars ? 2 : 1);
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->Label.Text, "Ui.Messages.BuyComplete.Caption");
}

// A count of 5 gets the Big label, while counts of 1 and 0 get None.
INSTANTIATE_TEST_SUITE_P(
    Cases, NoticeIconTest,
    ::testing::Values(IconCase{"Free.Axes", false, "Axe", 5, Ui::Popup::EIconPopupLabelSize::Big, true},
                      IconCase{"Free.Axes", true, "Free.Axes", 5, Ui::Popup::EIconPopupLabelSize::Big, true},
                      IconCase{"Ad.Axe", false, "Axe", 1, Ui::Popup::EIconPopupLabelSize::None, true},
                      IconCase{"Free.Three", false, "Axe", 1, Ui::Popup::EIconPopupLabelSize::None, true},
                      // Nothing to show but the product itself: no count, no stars.
                      IconCase{"Free.Nothing", false, "Free.Nothing", 0, Ui::Popup::EIconPopupLabelSize::None, false}));

// Filler and notice together: the filler supplies the message half and the purchase callback the
// request half. Whichever comes second shows the popup, so the test doesn't depend on their order.
TEST(BuyNoticeFlowTest, ABoosterBoughtInALocationQueuesTheMailboxNotice) {
    Project world;
    Scene scene(world);
    TradeImplementation::OutcomeGameplayFiller filler{scene.bus,  scene.game,   world.storage,
                                                      scene.give, scene.notice, scene.saves};
    filler.Initialize();
    world.store.Buy(ProductId("Free.Booster"), [&scene](const ProductId& id, EPurchaseResult result) {
        // A failed purchase sets no request, so no notice would come up for it.
        if (result == EPurchaseResult::Success) scene.notice.SetRequest(id);
    });
    ASSERT_EQ(scene.popups.flushed.size(), 1u);
    EXPECT_EQ(scene.Description(0), "Ui.Messages.BuyComplete.Description.Mailbox");
    filler.Dispose();
}

} // namespace

} // namespace OutcomeAndNoticeTest
