// The dog's window model: a refresh at the base, the containers it watches, the food display's tick,
// a bought duty, and putting the dog's load into the chests.

#include "PetWorld.h"

#include "ai/npc/keys/ENpcState.h"
#include "core/collections/APooledList.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Npc/NpcEntity.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "items/entities/containers/StorekeeperContextExtension.h"
#include "platform/core/ArgumentOutOfRange.h"
#include "platform/core/Exception.h"
#include "ui/framework/popups/blocks/ButtonPopupBlock.h"
#include "ui/framework/popups/blocks/ClosePopupBlock.h"
#include "ui/framework/popups/blocks/IconPopupBlocks.h"
#include "ui/framework/popups/blocks/TextPopupBlock.h"
#include "ui/inventory/pet/PetInventoryPanel.h"
#include "ui/inventory/window/OrganizerPanels.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace PetInventoryModelTest {

namespace {

using Ecs::Npc::ENpcState;
using Ecs::Storekeeper::EContainerType;
using Ecs::Storekeeper::StorekeeperContextExtension;
using PetTests::PetWorld;
using Trade::EPurchaseResult;
using Ui::Pet::EPetBackpackControlsState;
namespace Popup = Ui::Popup;

// gtest builds a new fixture for each test, so every test starts from a fresh world. Inheriting
// PetWorld as protected keeps its members within reach of the test bodies, which are classes
// derived from this one.
class PetModel : public ::testing::Test, protected PetWorld {};

TEST_F(PetModel, ARefreshAtTheBaseShowsAStayingDogWithoutABag) {
    // The arguments are the refill timestamp, the quantity and the maximum, so this is 2 of 4 at
    // timestamp 100.
    Food(100, 2, 4);
    Model().OnOpen();
    // The refresh is carried out by the tick, not by opening the window, so the presenter is read
    // only after it and no refresh is due any more.
    Model().OnTick();
    EXPECT_FALSE(Model().IsRefreshDue());
    EXPECT_FALSE(presenter.IsOnDuty.Value());
    EXPECT_FALSE(presenter.HasBackpack.Value());
    EXPECT_TRUE(presenter.BackpackIsEmpty.Value());
    // With no bag worn the state is NoBag, even though the bag container itself exists and counts
    // as empty.
    EXPECT_EQ(presenter.BackpackControlsState.Value(), EPetBackpackControlsState::NoBag);
    EXPECT_EQ(presenter.ParameterAttack.Value(), 12);
    EXPECT_EQ(presenter.ParameterHealth.Value(), 80);
    // Three is also the least number of wearables the panel accepts.
    EXPECT_EQ(presenter.Wearables.Value().size(), 3u);
    // The bag is the other side of take-all while the window is open, and no longer once it hides.
    StorekeeperEntity& bag =
        StorekeeperContextExtension::GetContainer(containers.storekeeper, InstanceId(50), EContainerType::Backpack);
    EXPECT_TRUE(bag.isTossOther());
    Model().OnHide();
    EXPECT_FALSE(bag.isTossOther());
}

// Every refresh looks up the same three containers. If each one subscribed again, a single change
// would be heard once per refresh made so far, so the listener count must still be 1 after the
// second.
TEST_F(PetModel, TheDogsContainersAreWatchedOnceOverTwoRefreshes) {
    Model().Refresh();
    Model().OnTick();
    Model().Refresh();
    Model().OnTick();
    for (EContainerType type : {EContainerType::PetCloth, EContainerType::Spine, EContainerType::Backpack}) {
        StorekeeperEntity& watched =
            StorekeeperContextExtension::GetContainer(containers.storekeeper, InstanceId(50), type);
        // Fatal, so that the subscriber list is read only when the container has one.
        ASSERT_TRUE(watched.hasContainerChangedSubscribers());
        EXPECT_EQ(watched.containerChangedSubscribers().Listeners->size(), 1u);
    }
}

// The timestamp works as the change marker: a tick compares it with the one last shown and leaves
// the display alone when they match, whatever the quantity says.
TEST_F(PetModel, TheFoodIsRecomputedOnlyWhenTheRefillTimestampChanges) {
    Food(100, 3, 4);
    Model().OnTick();
    EXPECT_EQ(Model().ShownTimestamp(), 100);
    EXPECT_TRUE(presenter.IsFoodTimerVisible.Value());
    EXPECT_FALSE(presenter.IsFoodMaximum.Value());
    // 3 of 4 is 0.75, which a float holds exactly, so plain equality is enough here and for the
    // other quarters.
    EXPECT_EQ(presenter.FoodProgress.Value(), 0.75f);

    // The same timestamp with other values recomputes nothing.
    Food(100, 4, 4);
    Model().OnTick();
    EXPECT_EQ(presenter.FoodProgress.Value(), 0.75f);
    EXPECT_TRUE(presenter.IsFoodTimerVisible.Value());

    // Reaching the maximum swaps the timer and the full label at the next change.
    Food(101, 4, 4);
    Model().OnTick();
    EXPECT_EQ(presenter.FoodProgress.Value(), 1.0f);
    EXPECT_FALSE(presenter.IsFoodTimerVisible.Value());
    EXPECT_TRUE(presenter.IsFoodMaximum.Value());
}

// The timestamp changes twice while the table has no pet food, so each of the two ticks has a
// reason to recompute. The display must keep 1 of 4, which is 0.25, and the second tick must not
// log the error again.
TEST_F(PetModel, ARefillTableWithoutPetFoodKeepsTheFoodShownAndSaysSoOnce) {
    Food(100, 1, 4);
    Model().OnTick();
    Platform::LogCapture capture;
    // The last argument leaves the pet food entry out of the table, so the zeros are not a
    // quantity to show.
    Food(101, 0, 0, false);
    Model().OnTick();
    Food(102, 0, 0, false);
    Model().OnTick();
    EXPECT_EQ(presenter.FoodProgress.Value(), 0.25f);
    // Only lines with this message are counted, so other log output does not disturb the result.
    int errors = 0;
    for (const auto& line : capture.Lines())
        if (line.text.find("no \"Currency.PetFood\" entry") != std::string::npos) ++errors;
    EXPECT_EQ(errors, 1);
}

// Success for the duty changes two separate things: the creature's health, from 20 to 80, and the
// dog's record, which goes from Stay to Follow and counts one more take. It then closes one window
// and leaves a refresh due.
TEST_F(PetModel, ABoughtDutyHealsTheDogTakesItAlongAndGoesBackOneWindow) {
    Model().OnPurchaseComplete(*shop.products.Get(Trade::ProductIdKeys::PetDuty), EPurchaseResult::Success);
    EXPECT_EQ(character->health().Value, 80.0f);
    EXPECT_EQ(dog->npcState().Value, ENpcState::Follow);
    EXPECT_EQ(dog->petTakeCount().Value, 1);
    EXPECT_EQ(windows.backs, 1);
    EXPECT_TRUE(Model().IsRefreshDue());
    EXPECT_EQ(shop.kit.Count("PetAnalytics.Take"), 1);
}

// The rows share one world, since none of them may change the dog or go back a window. The last
// row is the food offer's success: the result alone is not enough, the product has to be the duty.
TEST_F(PetModel, AFailedDutyOrBoughtFoodLeavesTheDogAndTheWindow) {
    struct Row {
        const char* name;
        const char* product;
        EPurchaseResult result;
    };
    for (const Row& row : std::vector<Row>{{"failure", "Product.Pet.Duty", EPurchaseResult::Failure},
                                           {"shortfall", "Product.Pet.Duty", EPurchaseResult::NotEnoughCurrency},
                                           {"food bought", "Product.Pet.Food", EPurchaseResult::Success}}) {
        SCOPED_TRACE(row.name);
        Model().OnPurchaseComplete(*shop.products.Get(Trade::ProductId(std::string(row.product))), row.result);
        EXPECT_EQ(character->health().Value, 20.0f);
        EXPECT_EQ(dog->npcState().Value, ENpcState::Stay);
        EXPECT_EQ(dog->petTakeCount().Value, 0);
        EXPECT_EQ(windows.backs, 0);
        // A refresh is due even when nothing was bought for the dog.
        EXPECT_TRUE(Model().IsRefreshDue());
    }
    // The value 7 lies outside the enum and must be refused. The try block is used instead of
    // EXPECT_THROW so that the name of the refused argument can be checked as well.
    try {
        Model().OnPurchaseComplete(*shop.products.Get(Trade::ProductIdKeys::PetDuty), static_cast<EPurchaseResult>(7));
        FAIL() << "an unknown result was taken";
    } catch (const Platform::ArgumentOutOfRangeException& error) {
        EXPECT_EQ(error.ParamName(), "result");
    }
}

// Healing needs the creature in the world, while following and the take count live on the dog's
// record. Without the creature the health stays at 20, but the paid duty still counts and the
// window still goes back.
TEST_F(PetModel, ADutyBoughtWhileTheDogsCreatureIsMissingStillTakesTheRecordAlong) {
    agent->RemoveNpc();
    Model().OnPurchaseComplete(*shop.products.Get(Trade::ProductIdKeys::PetDuty), EPurchaseResult::Success);
    EXPECT_EQ(character->health().Value, 20.0f);
    EXPECT_EQ(dog->npcState().Value, ENpcState::Follow);
    EXPECT_EQ(dog->petTakeCount().Value, 1);
    EXPECT_EQ(windows.backs, 1);
}

// One line per block of the put-to-chests popup.
std::vector<std::string> Blocks(const Popup::PopupData& data) {
    // Unlike a strict listing, this one skips kinds of block it does not know, so its line numbers
    // need not match the block indexes.
    std::vector<std::string> lines;
    for (const std::shared_ptr<Popup::IPopupBlock>& block : data.Blocks) {
        if (const auto* icon = dynamic_cast<const Popup::IconPopupBlock*>(block.get())) {
            lines.push_back("Icon " + icon->IconId);
        } else if (const auto* text = dynamic_cast<const Popup::TextPopupBlock*>(block.get())) {
            lines.push_back(std::string(text->Label.IsValue ? "Value " : "Key ") + text->Label.Text);
        } else if (const auto* close = dynamic_cast<const Popup::ClosePopupBlock*>(block.get())) {
            lines.push_back(std::string("Close ") + (close->ShowButton ? "shown" : "hidden"));
        } else if (const auto* button = dynamic_cast<const Popup::ButtonPopupBlock*>(block.get())) {
            lines.push_back("Button " + button->Label.Text);
        }
    }
    return lines;
}

TEST_F(PetModel, PuttingTheLoadIntoTheChestsTellsWhatStayedBehind) {
    // The text has a placeholder, so the model has to fill in the number itself and pass the
    // result as a finished value. The text for a complete move has no number and is passed as a
    // key.
    shop.kit.texts.texts["Ui.Pet.003"] = "{0} cells still loaded";
    struct Row {
        const char* name;
        std::int32_t left;
        std::string label;
    };
    // With 0 cells left the label is the key Ui.Pet.002. With 2 left, "{0} cells still loaded"
    // becomes the value "2 cells still loaded".
    for (const Row& row :
         std::vector<Row>{{"all moved", 0, "Key Ui.Pet.002"}, {"two left", 2, "Value 2 cells still loaded"}}) {
        SCOPED_TRACE(row.name);
        transfer.left = row.left;
        Model().OnPutToChestsPressed();
        // Fatal because the next check reads the last popup. Popups pile up over the rows, so the
        // last one is the one this press opened.
        ASSERT_FALSE(shop.popup.flushed.empty());
        EXPECT_EQ(Blocks(*shop.popup.flushed.back().data),
                  (std::vector<std::string>{"Icon Npc.Dog", "Key Ui.Pet.001", row.label, "Close shown",
                                            "Button Ui.Buttons.Good"}));
        EXPECT_TRUE(shop.popup.flushed.back().showImmediate);
        EXPECT_FALSE(shop.popup.flushed.back().isSingle);
    }
}

TEST_F(PetModel, AThrowingTransferGivesItsContainerListBack) {
    // The first press succeeds and leaves its list in the pool, which gives a settled count to
    // compare with.
    Model().OnPutToChestsPressed();
    const std::size_t pooled = Ecs::Storekeeper::StorekeeperPooledList::PooledCount();
    transfer.throws = true;
    EXPECT_THROW(Model().OnPutToChestsPressed(), std::runtime_error);
    // The throwing press borrows a list from the pool. If the exception skipped its return, the
    // pool would hold one fewer than before.
    EXPECT_EQ(Ecs::Storekeeper::StorekeeperPooledList::PooledCount(), pooled);
    // The one popup is from the first press. A transfer that throws must not show a result.
    EXPECT_TRUE(shop.popup.flushed.size() == 1u);
}

// Take-all works on the Self side and put-all on the Other side. Swapping them would move the
// items the wrong way, so the order of the recorded sides matters.
TEST_F(PetModel, TakeAllAndPutAllGoThroughTheTakeAllService) {
    Model().OnTakeAllPressed();
    Model().OnPutAllPressed();
    EXPECT_EQ(takeAll.sides, (std::vector<Zelk::Storekeeper::ETossSide>{Zelk::Storekeeper::ETossSide::Self,
                                                                        Zelk::Storekeeper::ETossSide::Other}));
}

TEST_F(PetModel, FewerThanThreeWearablesIsAProgrammingError) {
    Ui::Organizers::OrganizerPanelPresenter organizer;
    Ecs::Clock clock{{shop.kit.time}};
    // The panel is built without any element attached, so the calls below test the size check
    // alone.
    Ui::Pet::PetInventoryPanel panel{{presenter, Model(), panels.scene.dudero, organizer, clock}};
    const std::vector<Zelk::Storekeeper::CellId> two{Zelk::Storekeeper::CellId(1), Zelk::Storekeeper::CellId(2)};
    // Two cells are one short of the three required. The panel throws instead of filling only some
    // of its places.
    EXPECT_THROW(panel.OnWearables(two), Platform::Exception);
    // Three are taken, even by a panel with no element yet.
    EXPECT_NO_THROW(
        panel.OnWearables({Zelk::Storekeeper::CellId(1), Zelk::Storekeeper::CellId(2), Zelk::Storekeeper::CellId(3)}));
}

} // namespace

} // namespace PetInventoryModelTest
