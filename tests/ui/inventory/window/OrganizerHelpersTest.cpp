// The organizer windows' helpers: the size fitter of vertical stacks with its delayed fittings, and
// the listener that tells the inventory and the HUD's offer button that the player's bag changed.

#include "ui/inventory/window/OrganizerHelpers.h"

#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "items/configuration/clothes/ClothItem.h"
#include "platform/tasks/Scheduler.h"
#include "platform/ui/RectTransform.h"
#include "support/economy/offers/RecordingBackpackOfferOpener.h"
#include "support/engine/HeadlessEngine.h"
#include "ui/hud/paid/HudBackpackOfferButton.h"
#include "ui/hud/paid/HudPaidPresenters.h"
#include "ui/inventory/window/InventoryPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Platform::Engine::SceneObject;
using Platform::Ui::RectTransform;
using Ui::Organizers::RectSizeFitter;

// Asks the behaviour's owner for the reference, since the fitter's Rect, Parent, deltaTransform
// and Children hold references and not pointers.
template <typename T>
Platform::Engine::Ref<T> RefTo(T& behaviour) {
    return behaviour.Owner().GetBehaviourRefTo(behaviour);
}

// The heights used in these tests are whole numbers, which a float holds exactly, so the tests can
// compare them with plain equality.
float Height(const RectTransform& rect) { return rect.GetRect().height; }

// A stack of three children (30, 50 and 20 high) inside an outer frame with a 15-high footer.
class SizeFitter : public ::testing::Test {
protected:
    SizeFitter() {
        // The scheduler moves on only when it is updated; without this subscription the delayed
        // fittings would never come, however many frames run.
        engine.loop.OnUpdate().Subscribe([this] { scheduler.Update(); });
        SceneObject& frame = engine.host.CreateObject("Frame");
        outer = &frame.AddBehaviour<RectTransform>();
        stackObject = &frame.CreateChild("Stack");
        stack = &stackObject->AddBehaviour<RectTransform>();
        fitter = &stackObject->AddBehaviour<RectSizeFitter>(scheduler);
        fitter->Rect = RefTo(*stack);
        // The stack starts at -1, a height no sum of these children can give, so any fitting is
        // visible.
        Unfit();
        for (float height : {30.0f, 50.0f, 20.0f}) {
            auto& child = stackObject->CreateChild("Row").AddBehaviour<RectTransform>();
            child.SizeDelta({100.0f, height});
            children.push_back(&child);
            fitter->Children.push_back(RefTo(child));
        }
        // The footer is a child of the frame, not of the stack, so it counts only as an extra of
        // the parent.
        auto& footerRect = frame.CreateChild("Footer").AddBehaviour<RectTransform>();
        footerRect.SizeDelta({100.0f, 15.0f});
        footer = &footerRect;
    }
    // Optional, because a fitter without a parent sizes only its own stack. Delta is a fixed extra
    // height, and the footer adds its own height to it.
    void WithParent(std::int32_t delta, bool withFooter) {
        fitter->Parent = RefTo(*outer);
        fitter->Delta = delta;
        if (withFooter) fitter->deltaTransform = RefTo(*footer);
    }
    // Turns seconds into frames, rounded to the nearest: 0.13 s is 26 frames of 0.005 s. Adding
    // 0.5 keeps a quotient just under a whole number from losing a frame in the cast.
    void Seconds(double seconds) { engine.loop.RunFrames(static_cast<int>(seconds / Step + 0.5)); }
    // Marks the stack unfitted, so the next fitting shows.
    void Unfit() { stack->SetSizeWithCurrentAnchors(Platform::Ui::EAxis::Vertical, -1.0f); }

    static constexpr double Step = 0.005;
    Support::Engine::HeadlessEngine engine{Step};
    // Built from the engine's time, so it must be declared after the engine.
    Platform::Tasks::MainThreadScheduler scheduler{engine.time};
    RectTransform* outer = nullptr;
    SceneObject* stackObject = nullptr;
    RectTransform* stack = nullptr;
    RectTransform* footer = nullptr;
    RectSizeFitter* fitter = nullptr;
    std::vector<RectTransform*> children;
};

TEST_F(SizeFitter, AFittingSumsTheActiveChildrenAndSizesTheParentWithItsExtras) {
    struct Case {
        std::vector<bool> active;
        std::optional<std::int32_t> delta;
        bool footer;
        float stackHeight, outerHeight;
    };
    // The parent's height is children plus delta plus footer: 30 + 50 + 20 + 12 + 15 = 127. A
    // hidden child drops out, so 30 + 20 = 50. Without a parent the outer frame keeps its -1.
    for (const Case& c :
         {Case{{true, true, true}, std::nullopt, false, 100.0f, -1.0f},
          Case{{true, false, true}, 0, false, 50.0f, 50.0f}, Case{{true, true, true}, 12, true, 100.0f, 127.0f},
          // All hidden: the stack is 0 high, the parent only its extras.
          Case{{false, false, false}, 8, true, 0.0f, 23.0f}, Case{{false, false, false}, 8, false, 0.0f, 8.0f}}) {
        SCOPED_TRACE(::testing::PrintToString(c.active) + " delta " + (c.delta ? std::to_string(*c.delta) : "none"));
        // One fitter serves all the cases, so the outer height, the parent and the footer left by
        // the case before are cleared first.
        outer->SizeDelta({100.0f, -1.0f});
        fitter->Parent = {};
        fitter->deltaTransform = {};
        if (c.delta) WithParent(*c.delta, c.footer);
        for (std::size_t i = 0; i < children.size(); ++i) children[i]->Owner().SetActive(c.active[i]);
        fitter->Fit();
        EXPECT_EQ(Height(*stack), c.stackHeight);
        EXPECT_EQ(Height(*outer), c.outerHeight);
    }
}

// A child of an inactive parent still counts while it is active itself.
TEST_F(SizeFitter, OnlyTheChildsOwnActiveFlagCounts) {
    // Hiding the stack leaves each row's own flag set, so the sum is still 30 + 50 + 20.
    stackObject->SetActive(false);
    fitter->Fit();
    EXPECT_EQ(Height(*stack), 100.0f);
}

// A wait of 0.04 s and then 0.075 s before each fitting puts the fittings at about 0.115, 0.19 and
// 0.265 s. The checks at 0.1, 0.13, 0.21 and 0.29 s fall between them.
TEST_F(SizeFitter, ARefreshFitsThreeTimesAfterTheFirstWait) {
    fitter->Refresh();
    EXPECT_NE(Height(*stack), 100.0f) << "nothing is fitted at once";
    Seconds(0.1);
    EXPECT_NE(Height(*stack), 100.0f) << "0.04 s and less than one 0.075 s wait";
    Seconds(0.03);
    EXPECT_EQ(Height(*stack), 100.0f) << "the first fitting";
    for (int fitting = 2; fitting <= 3; ++fitting) {
        // Resets the height each time, so that 100 can come only from a new fitting and not from
        // the one before.
        Unfit();
        Seconds(0.08);
        EXPECT_EQ(Height(*stack), 100.0f) << "fitting " << fitting;
    }
    Unfit();
    Seconds(0.5);
    EXPECT_EQ(Height(*stack), -1.0f) << "three fittings only";
}

TEST_F(SizeFitter, TheFittingsWaitOnGameTime) {
    // At scale 0 the frames still run, 200 of them for the second below, but game time does not
    // advance.
    engine.time.TimeScale(0.0f);
    fitter->Refresh();
    Seconds(1.0);
    EXPECT_NE(Height(*stack), 100.0f) << "the game stands still";
    engine.time.TimeScale(1.0f);
    // Here 0.1 s is enough, though it is too short in the test above: the first 0.04 s already
    // passed while the game stood still, so only the 0.075 s of game time remain.
    Seconds(0.1);
    EXPECT_EQ(Height(*stack), 100.0f);
}

TEST_F(SizeFitter, AStackHiddenBeforeTheFirstWaitEndsOnlyRebuildsAtOnce) {
    fitter->Refresh();
    stackObject->SetActive(false);
    // The stack is hidden from the start until 0.05 s, so it is inactive when the 0.04 s wait
    // ends. Showing it afterwards does not bring the fittings back.
    Seconds(0.05);
    stackObject->SetActive(true);
    Seconds(0.5);
    EXPECT_NE(Height(*stack), 100.0f);
}

// Hidden at the turn of a later fitting, the stack is not fitted again, even once it shows again.
TEST_F(SizeFitter, AStackHiddenDuringTheFittingsIsNotFittedAgain) {
    fitter->Refresh();
    Seconds(0.13);
    ASSERT_EQ(Height(*stack), 100.0f);
    Unfit();
    stackObject->SetActive(false);
    // Hidden from 0.13 to 0.23 s, which covers the second fitting's turn at about 0.19 s.
    Seconds(0.1);
    stackObject->SetActive(true);
    Seconds(0.5);
    EXPECT_EQ(Height(*stack), -1.0f);
}

// The fittings never reach a stack that went: under the sanitizer, a read of it would fail.
TEST_F(SizeFitter, AStackDestroyedDuringTheFittingsEndsThem) {
    WithParent(5, true);
    fitter->Refresh();
    Seconds(0.13);
    ASSERT_EQ(Height(*stack), 100.0f);
    // Another fitting would make the outer frame 100 + 5 + 15 = 120 high, so -1 at the end shows
    // that none came after the stack was destroyed.
    outer->SizeDelta({100.0f, -1.0f});
    stackObject->Destroy();
    Seconds(0.5);
    EXPECT_EQ(Height(*outer), -1.0f);
    // The pending wait has ended as well; nothing of the fitter stays behind in the scheduler.
    EXPECT_EQ(scheduler.WaitingCount(), 0u);
}

// The player (id 7) with a bag of its own, the dog's bag and a jacket.
class BackpackListener : public ::testing::Test {
protected:
    BackpackListener() {
        GameEntity* player = game.CreateEntity();
        player->isPlayer(true);
        player->AddId(InstanceId(7));
        // Counts the notifications that reach the inventory; the offer button's side is counted by
        // the opener's CanOpenCalls.
        presenter.OnChangedBackpack.Subscribe(Dudero::Delegate<void()>::Of(presenter, [this] { ++backpackChanges; }));
    }
    // The presenter is disposed and the entities are destroyed here, while all the members are
    // still alive.
    ~BackpackListener() override {
        presenter.Dispose();
        items.DestroyAllEntities();
        game.DestroyAllEntities();
    }
    // An empty optional leaves the component off altogether, so an item without an owner or one
    // that is no cloth can be made too.
    ItemsEntity& Item(std::optional<InstanceId> owner, std::optional<Ecs::Shared::ECloth> kind) {
        ItemsEntity* item = items.CreateEntity();
        if (owner) item->AddOwner(*owner);
        if (kind) {
            auto row = std::make_shared<::Storekeeper::Clothes::ClothItem>();
            row->TypeId = *kind;
            item->AddCloth(row);
        }
        return *item;
    }

    GameContext game;
    ItemsContext items;
    Ui::Organizers::InventoryPresenter presenter;
    // The button re-evaluates by asking the offers whether one can open.
    Ui::Hud::HudBackpackOfferButtonPresenter offerPresenter;
    Support::Offers::RecordingBackpackOfferOpener offers;
    Ui::Hud::HudBackpackOfferButton offerButton{{offerPresenter, offers}};
    // Takes the presenter, the button and the game context, so it is declared after all three.
    Ui::Organizers::OnBackpackChangeListener listener{{presenter, offerButton, game}};
    int backpackChanges = 0;
};

TEST_F(BackpackListener, OnlyThePlayersOwnBagNotifies) {
    using Ecs::Shared::ECloth;
    struct Case {
        const char* name;
        std::optional<InstanceId> owner;
        std::optional<ECloth> kind;
        int changes;
    };
    // Both conditions must hold: the owner is the player's id, 7, and the cloth is of kind Bag.
    // Each of the other cases breaks at least one of them, and the last two include an item that
    // is no bag and one that is no cloth.
    for (const Case& c : {Case{"the player's bag", InstanceId(7), ECloth::Bag, 1},
                          Case{"the dog's bag", InstanceId(7), ECloth::PetBag, 0},
                          Case{"a bag of another", InstanceId(9), ECloth::Bag, 0},
                          Case{"a bag of nobody", std::nullopt, ECloth::Bag, 0},
                          Case{"the player's jacket", InstanceId(7), ECloth::Body, 0},
                          Case{"a weapon of the player", InstanceId(7), std::nullopt, 0}}) {
        SCOPED_TRACE(c.name);
        backpackChanges = 0;
        // The opener's counter runs on through the cases, so the difference is compared, while
        // backpackChanges is simply set back to 0.
        const std::int32_t before = offers.CanOpenCalls;
        listener.OnChange(Item(c.owner, c.kind));
        EXPECT_EQ(backpackChanges, c.changes);
        EXPECT_EQ(offers.CanOpenCalls - before, c.changes);
    }
}

TEST_F(BackpackListener, WithoutAPlayerNothingIsNotified) {
    // Removes the player entity, so the item's owner id 7 has no player to match.
    game.DestroyAllEntities();
    listener.OnChange(Item(InstanceId(7), Ecs::Shared::ECloth::Bag));
    EXPECT_EQ(backpackChanges, 0);
    // Compared with 0 directly, which also shows that building the button and the listener asks
    // the offers nothing.
    EXPECT_EQ(offers.CanOpenCalls, 0);
}

} // namespace
