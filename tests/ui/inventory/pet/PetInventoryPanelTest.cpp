// The dog's window: the bag area's control state and what each state shows, the food display and
// its tick, the containers the presenter watches, a bought duty, and putting the dog's load into
// the chests.

#include "PetPurchaseWorld.h"

#include "ai/npc/entities/NpcContextProvider.h"
#include "ai/npc/keys/ENpcState.h"
#include "ai/npc/keys/NpcIdConstant.h"
#include "character/Character.h"
#include "core/collections/APooledList.h"
#include "core/time/Clock.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Npc/NpcContext.h"
#include "ecs/Npc/NpcEntity.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "items/entities/containers/StorekeeperContextExtension.h"
#include "items/entities/inventory/PlayerInventories.h"
#include "items/entities/transfer/TossToPlayerInventoryProcessor.h"
#include "items/entities/use/IItemUseFacade.h"
#include "items/storekeeper/ITakeAllContainer.h"
#include "persistence/saves/keys/ContainerCell.h"
#include "platform/core/ArgumentOutOfRange.h"
#include "platform/core/CompositeDisposable.h"
#include "platform/core/LogSink.h"
#include "platform/di/Container.h"
#include "platform/engine/SceneObject.h"
#include "support/engine/HeadlessEngine.h"
#include "support/items/ContainerWorld.h"
#include "support/ui/framework/windows/CommonPanelScene.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "support/ui/framework/windows/RecordingWindowOpener.h"
#include "support/ui/inventory/InventoryPanelWorld.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/UiHierarchyBuilder.h"
#include "ui/framework/popups/blocks/ButtonPopupBlock.h"
#include "ui/framework/popups/blocks/ClosePopupBlock.h"
#include "ui/framework/popups/blocks/IconPopupBlocks.h"
#include "ui/framework/popups/blocks/TextPopupBlock.h"
#include "ui/inventory/pet/PetInventoryPanel.h"
#include "ui/inventory/pet/PetInventoryPanelModel.h"
#include "ui/inventory/pet/PetInventoryPanelPresenter.h"
#include "ui/inventory/window/InventoryCells.h"
#include "ui/inventory/window/OrganizerPanels.h"
#include "ui/inventory/window/StationCells.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace PetInventoryPanelTest {

namespace {

using Ecs::Npc::ENpcState;
using Ecs::Storekeeper::EContainerType;
using Ecs::Storekeeper::StorekeeperContextExtension;
using Trade::EPurchaseResult;
using Ui::Pet::EPetBackpackControlsState;
namespace Popup = Ui::Popup;

// --- Control state and visibility ---

TEST(PetControlState, FirstMatchWinsAndEachStateShowsItsElements) {
    using S = EPetBackpackControlsState;
    struct Row {
        const char* name;
        bool hasBackpack, onDuty, empty, bagToPutOn, canEmpty;
        S state;
        std::vector<std::string> shown;
    };
    const std::vector<Row> rows{
        {"no bag, none to put on, on duty",
         false,
         true,
         true,
         false,
         true,
         S::NoBag,
         {".NeedBagMessage", ".NoBagMessageContainer"}},
        {"no bag, one in the inventory or a chest",
         false,
         false,
         true,
         true,
         true,
         S::BagInABag,
         {".NeedBagMessage", ".BagInABagMessageContainer"}},
        {"a bag, following or away from the base",
         true,
         true,
         false,
         false,
         false,
         S::HasBag,
         {".InventoryControlButtons"}},
        {"a bag at the base, staying, empty", true, false, true, false, false, S::Take, {".TakeButtonContainer"}},
        {"a bag at the base, staying, a load that fits",
         true,
         false,
         false,
         false,
         true,
         S::NeedToEmpty,
         {".PutAllToChestsButton", ".EmptyYourInventoryLabel"}},
        {"a bag at the base, staying, a load that does not fit",
         true,
         false,
         false,
         false,
         false,
         S::CantEmpty,
         {".EmptyYourInventoryLabel", ".CantEmptyInventoryLabel"}},
    };
    const std::vector<std::string> all{
        ".NeedBagMessage",       ".NoBagMessageContainer",   ".BagInABagMessageContainer", ".InventoryControlButtons",
        ".PutAllToChestsButton", ".EmptyYourInventoryLabel", ".CantEmptyInventoryLabel",   ".TakeButtonContainer"};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        int bagLookups = 0;
        int transferChecks = 0;
        const S state = Ui::Pet::ChooseControlState(
            row.hasBackpack, row.onDuty, row.empty,
            [&] {
                ++bagLookups;
                return row.bagToPutOn;
            },
            [&] {
                ++transferChecks;
                return row.canEmpty;
            });
        EXPECT_EQ(state, row.state);
        // The look-ups run only at their own step.
        EXPECT_EQ(bagLookups, row.hasBackpack ? 0 : 1);
        EXPECT_EQ(transferChecks, row.hasBackpack && !row.onDuty && !row.empty ? 1 : 0);
        std::vector<std::string> shown;
        for (const std::string& suffix : all)
            if (Ui::Pet::IsShownIn(suffix, state)) shown.push_back(suffix);
        EXPECT_EQ(shown, row.shown);
    }
}

// --- Food ---

TEST(PetFood, TheDisplayOfARefillEntryAndAMaximumOfZeroGivesNoNaN) {
    struct Row {
        const char* name;
        RefillingItems::RefillingEntry entry;
        float progress;
        bool timer, full;
    };
    for (const Row& row :
         std::vector<Row>{{"refilling", {10, 40, 0.5f, 1, 4}, 0.25f, true, false},
                          {"full", {10, 0, 1.0f, 4, 4}, 1.0f, false, true},
                          {"a maximum of 0", {10, 0, 0.0f, 0, 0}, 0.0f, false, true},
                          {"a quantity over a maximum of 0", {10, 0, 0.0f, 3, 0}, 0.0f, true, false}}) {
        SCOPED_TRACE(row.name);
        const Ui::Pet::PetFoodValues food = Ui::Pet::FoodValuesOf(row.entry, 7);
        EXPECT_EQ(food.Progress, row.progress);
        EXPECT_EQ(food.Timer, row.entry.Remain);
        EXPECT_EQ(food.Quantity, 7);
        EXPECT_EQ(food.IsTimerVisible, row.timer);
        EXPECT_EQ(food.IsMaximum, row.full);
    }
}

// --- Presenter ---

TEST(PetPresenter, ContainerChangesGoToTheirEventsAndAnyOtherKindIsAProgrammingError) {
    Support::Items::EntityContainerWorld world;
    Ui::Pet::PetInventoryPanelPresenter presenter;
    std::vector<std::string> heard;
    const auto note = [&heard](const char* what) {
        return Dudero::Delegate<void(StorekeeperEntity* const&)>::Of(
            heard, [&heard, what](StorekeeperEntity* const& c) {
                heard.push_back(std::string(what) + (c != nullptr ? "" : " null"));
            });
    };
    presenter.OnSpineContainerChanged.Subscribe(note("spine"));
    presenter.OnWearablesContainerChanged.Subscribe(Dudero::Delegate<void(StorekeeperEntity* const&)>::Of(
        presenter, [&heard](StorekeeperEntity* const&) { heard.push_back("cloth"); }));
    presenter.OnBackpackContainerChanged.Subscribe(Dudero::Delegate<void(StorekeeperEntity* const&)>::Of(
        world, [&heard](StorekeeperEntity* const&) { heard.push_back("backpack"); }));
    presenter.OnContainerChanged(*world.factory.Create(1, EContainerType::Spine));
    presenter.OnContainerChanged(*world.factory.Create(2, EContainerType::PetCloth));
    presenter.OnContainerChanged(*world.factory.Create(3, EContainerType::Backpack));
    EXPECT_EQ(heard, (std::vector<std::string>{"spine", "cloth", "backpack"}));
    try {
        presenter.OnContainerChanged(*world.factory.Create(3, EContainerType::Pockets));
        FAIL() << "a pockets container was taken";
    } catch (const Platform::ArgumentOutOfRangeException& error) {
        EXPECT_EQ(error.ParamName(), "container");
    }
}

// --- The model over a dog, a player and their containers ---

class FakeTakeAll final : public Zelk::Storekeeper::ITakeAllContainer {
public:
    void TakeFrom(Zelk::Storekeeper::ETossSide side) override { sides.push_back(side); }
    std::vector<Zelk::Storekeeper::ETossSide> sides;
};

// Moves nothing; the test says how many cells stay loaded and whether the move throws.
class FakeTransfer final : public Ecs::Storekeeper::IItemTransferProcessor {
public:
    Touched Transfer(Containers, Containers) override {
        if (throws) throw std::runtime_error("the transfer broke");
        ++transfers;
        return {};
    }
    Touched Transfer(Containers, std::span<const Zelk::Storekeeper::ContainerId>) override { return {}; }
    bool CanTransfer(Containers, Containers) override { return fits; }
    std::int32_t CountNotEmpty(Containers) override { return left; }

    bool throws = false;
    bool fits = true;
    std::int32_t left = 0;
    int transfers = 0;
};

class NoBags final : public Ecs::Storekeeper::IPlayerInventoryAndChest {
public:
    Ecs::Storekeeper::AddResult Add(const Zelk::Storekeeper::ItemId&, std::int32_t) override { return {}; }
    void Remove(const Zelk::Storekeeper::ItemId&, std::int32_t) override {}
    std::int32_t Count(const Zelk::Storekeeper::ItemId&) override { return 0; }
    bool Has(const Zelk::Storekeeper::ItemId&) override { return false; }
    bool IsEnoughSpace(const Zelk::Storekeeper::ItemId&, std::int32_t) override { return true; }
    Zelk::Storekeeper::ItemInstanceId Find(const Zelk::Storekeeper::ItemId&) override { return {}; }
    bool HasCloth(Ecs::Shared::ECloth) override { return false; }
    ItemsEntity* FindCloth(Ecs::Shared::ECloth) override { return nullptr; }
};

class NoItemUse final : public Ecs::Storekeeper::IItemUseFacade {
public:
    bool IsUsable(const ItemsEntity&) override { return false; }
    bool IsSplitable(const ItemsEntity&) override { return false; }
    bool IsDestructible(const ItemsEntity&) override { return false; }
    void OnUse(ItemsEntity&) override {}
    bool HasRecipe(const ItemsEntity&) override { return false; }
    void OpenRecipe(const ItemsEntity&) override {}
    void Split(ItemsEntity&) override {}
    void Destroy(ItemsEntity&) override {}
    bool IsEquippable(const ItemsEntity&) override { return false; }
    void Equip(ItemsEntity&) override { ++equipped; }
    bool CanUnequip() override { return false; }
    void Unequip(ItemsEntity&) override {}
    bool IsDismantable(const ItemsEntity&) override { return false; }
    bool NonSeparable(const ItemsEntity&) override { return false; }
    bool IsRepairable(const ItemsEntity&) override { return false; }
    bool IsEquipped(const ItemsEntity&) override { return false; }
    std::pair<bool, bool> IsPetItemAndPetOnSameLocation(const ItemsEntity&) override { return {false, false}; }
    void Dismantle(ItemsEntity&) override {}
    int equipped = 0;
};

// The dog at the base with its cloth, spine and bag containers (bagCells cells), the player, and
// the model over them; the scenes below add the panel built from its template.
struct PetWorld {
    explicit PetWorld(std::int32_t bagCells = 3) {
        shop.kit.At("Location.Base");
        Platform::Di::Container& container = panels.scene.container;
        container.BindInstance(containers.storekeeper);
        inventoryParts = std::make_unique<Support::Inventory::InventoryPanelWorld>(
            container, &containers.items, &shop.contexts.umpire(), &shop.kit.shared);
        container.BindInstance(containers.items);
        container.BindInstance(shop.contexts.umpire());
        container.BindInstance(shop.kit.shared);
        container.Bind<Ui::Organizers::InventoryCellsSettingsBuilder>();

        GameEntity& player = *shop.contexts.game().CreateEntity();
        player.AddId(InstanceId(1));
        player.isPlayer(true);
        Link(2, EContainerType::Pockets, InstanceId(1));
        Link(2, EContainerType::Backpack, InstanceId(1));

        dog = shop.contexts.npc().CreateEntity();
        dog->AddNpcId(Ecs::Npc::NpcIdConstant::Dog());
        dog->AddNpcState(ENpcState::Stay);
        dog->AddPetTakeCount(0);
        agent = shop.contexts.game().CreateEntity();
        agent->AddId(InstanceId(50));
        agent->AddNpc(Ecs::Npc::NpcIdConstant::Dog());
        character = shop.contexts.umpire().CreateEntity();
        character->AddId(InstanceId(50));
        sheet = std::make_shared<Ecs::Umpire::Character>();
        sheet->HealthMaximum = 80.0f;
        sheet->Attack = 12.9f;
        character->AddCharacter(sheet);
        character->AddHealth(20.0f);
        Link(2, EContainerType::PetCloth, InstanceId(50));
        Link(1, EContainerType::Spine, InstanceId(50));
        Link(bagCells, EContainerType::Backpack, InstanceId(50));
    }

    StorekeeperEntity& Link(std::int32_t size, EContainerType type, InstanceId owner) {
        return StorekeeperContextExtension::LinkTo(*containers.factory.Create(size, type), owner);
    }

    Ui::Pet::PetInventoryPanelModel& Model() {
        if (!model) {
            model = std::make_unique<Ui::Pet::PetInventoryPanelModel>(Ui::Pet::PetInventoryPanelModelNeeds{
                presenter, shop.kit.shared, shop.contexts.umpire(), shop.contexts.game(), npcs, containers.storekeeper,
                containers.items, windows, shop.kit.inventory, takeAll, shop.duty,
                panels.scene.container.Resolve<Ui::Organizers::InventoryCellFacade>(),
                panels.scene.container.Resolve<Ui::Organizers::InventoryCellsSettingsBuilder>(), toss,
                shop.kit.analytics, shop.popup, bags, shop.kit.texts, itemUse});
        }
        return *model;
    }

    // The refill table with a pet-food entry, or without one.
    void Food(std::int64_t timestamp, std::int32_t quantity, std::int32_t maximum, bool withEntry = true) {
        SharedEntity* refill = shop.contexts.shared().refillingEntity();
        if (refill == nullptr) refill = shop.contexts.shared().CreateEntity();
        RefillingItems::RefillingRecords records;
        if (withEntry)
            records.Set(Trade::TradeItemId(std::string("Currency.PetFood")), {timestamp, 30, 0.0f, quantity, maximum});
        refill->ReplaceRefilling(timestamp, records);
    }

    PetTests::PetPurchaseWorld shop;
    // The food timer's clock, kept by the panel's view.
    Ecs::Clock panelClock{{shop.kit.time}};
    Support::Items::EntityContainerWorld containers;
    CommonPanels::CommonPanelScene panels;
    std::unique_ptr<Support::Inventory::InventoryPanelWorld> inventoryParts;
    Ecs::Npc::NpcContextProvider npcs{shop.contexts};
    Support::Windows::RecordingWindowOpener windows;
    FakeTakeAll takeAll;
    FakeTransfer transfer;
    Ecs::Storekeeper::TossToPlayerInventoryProcessor toss{{containers.storekeeper, shop.contexts.game(), transfer}};
    NoBags bags;
    NoItemUse itemUse;
    Ui::Pet::PetInventoryPanelPresenter presenter;
    std::unique_ptr<Ui::Pet::PetInventoryPanelModel> model;
    NpcEntity* dog = nullptr;
    GameEntity* agent = nullptr;
    UmpireEntity* character = nullptr;
    std::shared_ptr<Ecs::Umpire::Character> sheet;
};

class PetModel : public ::testing::Test, protected PetWorld {};

TEST_F(PetModel, ARefreshAtTheBaseShowsAStayingDogWithoutABag) {
    Food(100, 2, 4);
    Model().OnOpen();
    Model().OnTick();
    EXPECT_FALSE(Model().IsRefreshDue());
    EXPECT_FALSE(presenter.IsOnDuty.Value());
    EXPECT_FALSE(presenter.HasBackpack.Value());
    EXPECT_TRUE(presenter.BackpackIsEmpty.Value());
    EXPECT_EQ(presenter.BackpackControlsState.Value(), EPetBackpackControlsState::NoBag);
    EXPECT_EQ(presenter.ParameterAttack.Value(), 12);
    EXPECT_EQ(presenter.ParameterHealth.Value(), 80);
    EXPECT_EQ(presenter.Wearables.Value().size(), 3u);
    // The bag is the other side of take-all while the window is open, and no longer once it hides.
    StorekeeperEntity& bag =
        StorekeeperContextExtension::GetContainer(containers.storekeeper, InstanceId(50), EContainerType::Backpack);
    EXPECT_TRUE(bag.isTossOther());
    Model().OnHide();
    EXPECT_FALSE(bag.isTossOther());
}

TEST_F(PetModel, TheDogsContainersAreWatchedOnceOverTwoRefreshes) {
    Model().Refresh();
    Model().OnTick();
    Model().Refresh();
    Model().OnTick();
    for (EContainerType type : {EContainerType::PetCloth, EContainerType::Spine, EContainerType::Backpack}) {
        StorekeeperEntity& watched =
            StorekeeperContextExtension::GetContainer(containers.storekeeper, InstanceId(50), type);
        ASSERT_TRUE(watched.hasContainerChangedSubscribers());
        EXPECT_EQ(watched.containerChangedSubscribers().Listeners->size(), 1u);
    }
}

TEST_F(PetModel, TheFoodIsRecomputedOnlyWhenTheRefillTimestampChanges) {
    Food(100, 3, 4);
    Model().OnTick();
    EXPECT_EQ(Model().ShownTimestamp(), 100);
    EXPECT_TRUE(presenter.IsFoodTimerVisible.Value());
    EXPECT_FALSE(presenter.IsFoodMaximum.Value());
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

TEST_F(PetModel, ARefillTableWithoutPetFoodKeepsTheFoodShownAndSaysSoOnce) {
    Food(100, 1, 4);
    Model().OnTick();
    Platform::LogCapture capture;
    Food(101, 0, 0, false);
    Model().OnTick();
    Food(102, 0, 0, false);
    Model().OnTick();
    EXPECT_EQ(presenter.FoodProgress.Value(), 0.25f);
    int errors = 0;
    for (const auto& line : capture.Lines())
        if (line.text.find("no \"Currency.PetFood\" entry") != std::string::npos) ++errors;
    EXPECT_EQ(errors, 1);
}

TEST_F(PetModel, ABoughtDutyHealsTheDogTakesItAlongAndGoesBackOneWindow) {
    Model().OnPurchaseComplete(*shop.products.Get(Trade::ProductIdKeys::PetDuty), EPurchaseResult::Success);
    EXPECT_EQ(character->health().Value, 80.0f);
    EXPECT_EQ(dog->npcState().Value, ENpcState::Follow);
    EXPECT_EQ(dog->petTakeCount().Value, 1);
    EXPECT_EQ(windows.backs, 1);
    EXPECT_TRUE(Model().IsRefreshDue());
    EXPECT_EQ(shop.kit.Count("PetAnalytics.Take"), 1);
}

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
        EXPECT_TRUE(Model().IsRefreshDue());
    }
    try {
        Model().OnPurchaseComplete(*shop.products.Get(Trade::ProductIdKeys::PetDuty), static_cast<EPurchaseResult>(7));
        FAIL() << "an unknown result was taken";
    } catch (const Platform::ArgumentOutOfRangeException& error) {
        EXPECT_EQ(error.ParamName(), "result");
    }
}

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
    shop.kit.texts.texts["Ui.Pet.003"] = "{0} cells still loaded";
    struct Row {
        const char* name;
        std::int32_t left;
        std::string label;
    };
    for (const Row& row :
         std::vector<Row>{{"all moved", 0, "Key Ui.Pet.002"}, {"two left", 2, "Value 2 cells still loaded"}}) {
        SCOPED_TRACE(row.name);
        transfer.left = row.left;
        Model().OnPutToChestsPressed();
        ASSERT_FALSE(shop.popup.flushed.empty());
        EXPECT_EQ(Blocks(*shop.popup.flushed.back().data),
                  (std::vector<std::string>{"Icon Npc.Dog", "Key Ui.Pet.001", row.label, "Close shown",
                                            "Button Ui.Buttons.Good"}));
        EXPECT_TRUE(shop.popup.flushed.back().showImmediate);
        EXPECT_FALSE(shop.popup.flushed.back().isSingle);
    }
}

TEST_F(PetModel, AThrowingTransferGivesItsContainerListBack) {
    Model().OnPutToChestsPressed();
    const std::size_t pooled = Ecs::Storekeeper::StorekeeperPooledList::PooledCount();
    transfer.throws = true;
    EXPECT_THROW(Model().OnPutToChestsPressed(), std::runtime_error);
    EXPECT_EQ(Ecs::Storekeeper::StorekeeperPooledList::PooledCount(), pooled);
    EXPECT_TRUE(shop.popup.flushed.size() == 1u);
}

TEST_F(PetModel, TakeAllAndPutAllGoThroughTheTakeAllService) {
    Model().OnTakeAllPressed();
    Model().OnPutAllPressed();
    EXPECT_EQ(takeAll.sides, (std::vector<Zelk::Storekeeper::ETossSide>{Zelk::Storekeeper::ETossSide::Self,
                                                                        Zelk::Storekeeper::ETossSide::Other}));
}

TEST_F(PetModel, FewerThanThreeWearablesIsAProgrammingError) {
    Ui::Organizers::OrganizerPanelPresenter organizer;
    Ecs::Clock clock{{shop.kit.time}};
    Ui::Pet::PetInventoryPanel panel{{presenter, Model(), panels.scene.dudero, organizer, clock}};
    const std::vector<Zelk::Storekeeper::CellId> two{Zelk::Storekeeper::CellId(1), Zelk::Storekeeper::CellId(2)};
    EXPECT_THROW(panel.OnWearables(two), Platform::Exception);
    // Three are taken, even by a panel with no element yet.
    EXPECT_NO_THROW(
        panel.OnWearables({Zelk::Storekeeper::CellId(1), Zelk::Storekeeper::CellId(2), Zelk::Storekeeper::CellId(3)}));
}

// --- The panel built from its template, over the model and its cell widgets ---

// The panel under a window element, its widgets made by the scene's cell pools.
struct PetPanelScene : PetWorld {
    explicit PetPanelScene(std::int32_t bagCells) : PetWorld(bagCells) {
        Support::Windows::PanelScene& scene = panels.scene;
        scene.engine.assets.RegisterTemplate(
            std::string(Ui::Pet::PetInventoryPanelAddress), [this](Platform::Engine::SceneObject& object) {
                Ui::Pet::BuildPetInventoryPanelView(object, panels.scene.tweens, panels.scene.scheduler,
                                                    panels.scene.engine.loop, panelClock);
            });
        // The cell widgets' templates are made in the scene's host.
        scene.container.BindInstance(scene.engine.host);
        scene.container.BindInstance(presenter);
        scene.container.BindInstance(Model());
        scene.container.BindInstance<Ecs::IClock>(panelClock);
        scene.BindPanel<Ui::Pet::PetInventoryPanel>(std::string(Ui::Pet::PetInventoryPanelAddress));
        window = Ecs::Duderos::DuderoContextExtensions::Create(scene.dudero, *scene.hierarchy.Root(), "Window",
                                                               Ecs::Duderos::EUiType::Window);
        window->AddCompositeDisposable(std::make_shared<Platform::CompositeDisposable>(), true);
        panel = &scene.container.Resolve<Ui::Pet::PetInventoryPanel>();
        scene.Run(panel->LoadPanel());
    }
    // The container goes first, while the presenter and the model it holds still exist.
    ~PetPanelScene() { panels.scene.EndScene(); }

    // Builds and shows the panel, then runs the refresh it asked for.
    void Open() {
        panel->BuildHierarchy(panels.scene.dudero, window);
        panels.scene.Run(panel->Show());
        Model().OnTick();
    }
    void Hide() { panels.scene.Run(panel->Hide()); }

    // A dog bag in the spine cell, its slots on the character sheet; locked cells still to buy.
    void WearBag(std::int32_t slots, std::int32_t locked = 0) {
        StorekeeperEntity& spine =
            StorekeeperContextExtension::GetContainer(containers.storekeeper, InstanceId(50), EContainerType::Spine);
        ItemsEntity& bag = containers.Put(spine, 0, "Cloth.Dog.Bag", 1);
        if (locked > 0)
            bag.AddCellSettings(std::make_shared<std::vector<Ecs::ContainerCell>>(
                std::vector<Ecs::ContainerCell>{{Ui::Organizers::EContainerCellType::Coins, locked}}));
        sheet->InventorySlots = static_cast<float>(slots);
    }
    void TakeBagOff() {
        StorekeeperContextExtension::GetContainer(containers.storekeeper, InstanceId(50), EContainerType::Spine)
            .cells()
            .Array->front()
            ->Reset();
        sheet->InventorySlots = 0.0f;
    }

    DuderoEntity* Element(const std::string& suffix) const {
        return Ecs::Duderos::DuderoContextExtensions::Find(panels.scene.dudero, "Root.Window.Panel" + suffix);
    }
    StorekeeperEntity& Bag() {
        return StorekeeperContextExtension::GetContainer(containers.storekeeper, InstanceId(50),
                                                         EContainerType::Backpack);
    }
    std::size_t Parked() { return panels.scene.container.Resolve<Ui::Organizers::CellsPool>().ParkedCount(); }

    DuderoEntity* window = nullptr;
    Ui::Pet::PetInventoryPanel* panel = nullptr;
};

TEST(PetPanelCells, TheBagsWidgetsShowTheScrollAboveTenAndGoBackWhenThePanelHides) {
    struct Row {
        const char* name;
        std::int32_t cells, locked;
        bool scroll;
    };
    // Locked cells' widgets count towards the ten.
    for (const Row& row : std::vector<Row>{{"three cells", 3, 0, false},
                                           {"ten cells", 10, 0, false},
                                           {"eleven cells", 11, 0, true},
                                           {"eight cells and two locked", 8, 2, false},
                                           {"nine cells and two locked", 9, 2, true}}) {
        SCOPED_TRACE(row.name);
        PetPanelScene pet(row.cells);
        pet.Food(100, 2, 4);
        pet.WearBag(row.cells, row.locked);
        pet.Open();

        const std::vector<InstanceId> widgets = pet.presenter.BackpackCells.Value();
        ASSERT_EQ(widgets.size(), static_cast<std::size_t>(row.cells + row.locked));
        ASSERT_NE(pet.Element(".BagScroll"), nullptr);
        EXPECT_EQ(pet.Element(".BagScroll")->isVisible(), row.scroll);
        EXPECT_TRUE(pet.Element(".BagContainer")->isVisible());
        EXPECT_FALSE(pet.Element(".NoBagMessageContainer")->isVisible());
        DuderoEntity* holder = pet.Element(".ItemsContainer");
        ASSERT_TRUE(holder != nullptr && holder->hasRectTransform());
        for (std::size_t i = 0; i < widgets.size(); ++i) {
            DuderoEntity* widget = GetEntityWithId(pet.panels.scene.dudero, widgets[i]);
            ASSERT_TRUE(widget != nullptr && widget->hasRectTransform());
            // Named after the panel, placed in the bag's scroll content.
            const bool locked = i >= static_cast<std::size_t>(row.cells);
            if (!locked) {
                EXPECT_EQ(widget->name().Value, "Root.Window.Panel.Backpack.Cell." + std::to_string(i));
            }
            EXPECT_EQ(widget->hasCellId(), !locked);
            EXPECT_EQ(widget->rectTransform().Reference.Get()->Owner().Parent(),
                      &holder->rectTransform().Reference.Get()->Owner());
            // Set by the panel on every widget; the cell refresh gives real cells their own icon back, so
            // it stays on the locked ones.
            ASSERT_TRUE(widget->hasIconId());
            EXPECT_EQ(widget->iconId().Value, Ui::Pet::PetInventoryPanel::LockIcon);
        }
        EXPECT_TRUE(pet.Bag().isTossOther());

        const std::size_t parked = pet.Parked();
        pet.Hide();
        EXPECT_TRUE(pet.presenter.BackpackCells.Value().empty());
        EXPECT_EQ(pet.Parked(), parked + static_cast<std::size_t>(row.cells));
        for (const InstanceId& id : widgets) {
            DuderoEntity* widget = GetEntityWithId(pet.panels.scene.dudero, id);
            ASSERT_NE(widget, nullptr);
            EXPECT_FALSE(widget->hasName()) << "parked in its pool";
        }
        EXPECT_FALSE(pet.Bag().isTossOther());

        // Shown again, the bag's widgets come back from the pool, not made anew.
        pet.Open();
        EXPECT_EQ(pet.presenter.BackpackCells.Value().size(), widgets.size());
        EXPECT_EQ(pet.Parked(), parked);
        EXPECT_EQ(pet.Element(".BagScroll")->isVisible(), row.scroll);
    }
}

TEST(PetPanelCells, ABagTakenOffKeepsItsWidgetsAndShowsTheNoBagMessage) {
    PetPanelScene pet(4);
    pet.Food(100, 2, 4);
    pet.WearBag(4);
    pet.Open();
    const std::vector<InstanceId> widgets = pet.presenter.BackpackCells.Value();
    ASSERT_EQ(widgets.size(), 4u);
    // Staying at the base with an empty bag: the dog can be taken along.
    EXPECT_EQ(pet.presenter.BackpackControlsState.Value(), EPetBackpackControlsState::Take);
    EXPECT_TRUE(pet.Element(".TakeButtonContainer")->isVisible());

    pet.TakeBagOff();
    pet.Model().Refresh();
    pet.Model().OnTick();
    EXPECT_EQ(pet.presenter.BackpackControlsState.Value(), EPetBackpackControlsState::NoBag);
    EXPECT_EQ(pet.presenter.BackpackCells.Value(), widgets);
    for (const InstanceId& id : widgets) {
        DuderoEntity* widget = GetEntityWithId(pet.panels.scene.dudero, id);
        ASSERT_NE(widget, nullptr);
        EXPECT_TRUE(widget->hasName()) << "still the bag's widget";
    }
    EXPECT_FALSE(pet.Element(".BagContainer")->isVisible());
    EXPECT_TRUE(pet.Element(".NeedBagMessage")->isVisible());
    EXPECT_TRUE(pet.Element(".NoBagMessageContainer")->isVisible());
    EXPECT_FALSE(pet.Element(".BagInABagMessageContainer")->isVisible());
    EXPECT_FALSE(pet.Element(".TakeButtonContainer")->isVisible());
}

} // namespace

} // namespace PetInventoryPanelTest
