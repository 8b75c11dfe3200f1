// The purchase overlay: shown on top while a purchase runs, hidden once its exit has played.

#include "economy/store/purchase/PurchaseOverlay.h"
#include "PurchaseWorld.h"
#include "economy/store/purchase/PurchaseHandlers.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/anim/AnimationClock.h"
#include "platform/anim/Animator.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/SceneHost.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "support/engine/HeadlessEngine.h"
#include "ui/elements/DuderoContextExtensions.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <vector>

namespace PurchaseOverlayTest {
namespace {

using namespace PurchaseWorld;

// The overlay over a scene object with its animator, as the interface asset builds it.
class OverlayTest : public ::testing::Test {
protected:
    // Builds the fixture in dependency order: entity indices come before the first entity, and the
    // widget exists before the system that takes a reference to it. The overlay object is switched
    // off only after all three behaviours are added, so each test starts from a hidden overlay.
    OverlayTest() {
        ui.InitializeEntityIndices();
        engine.host.AddScene("Ui");
        Ecs::Duderos::DuderoContextExtensions::Create(ui, "Root", Ecs::Duderos::EUiType::Root);
        canvas = &engine.host.CreateObject("Canvas");
        // The siblings on either side give the overlay a place to move from: it starts at index 1
        // of 0 to 2.
        canvas->CreateChild("Before");
        overlay = &canvas->CreateChild("PurchaseOverlay");
        canvas->CreateChild("After");
        overlay->AddBehaviour<Platform::Ui::RectTransform>();
        animator = &overlay->AddBehaviour<Platform::Anim::Animator>(
            animations, std::vector<Platform::Anim::AnimatorParameter>{
                            {"Visible", Platform::Anim::EAnimatorParameterType::Bool, 0.0f, 0, false}});
        widget = &overlay->AddBehaviour<TradeImplementation::PurchaseOverlayWidget>();
        overlay->SetActive(false);
        system.emplace(TradeImplementation::PurchaseOverlaySystemNeeds{ui, *widget});
        system->Initialize();
    }

    // Index among the canvas's three children, so 2 means last.
    std::size_t Place() const { return overlay->SiblingIndex(); }

    Support::Engine::HeadlessEngine engine;
    // Built from the engine's loop, so the engine has to be declared before it.
    Platform::Anim::AnimationClock animations{engine.loop};
    DuderoContext ui;
    Platform::Engine::SceneObject* canvas = nullptr;
    Platform::Engine::SceneObject* overlay = nullptr;
    Platform::Anim::Animator* animator = nullptr;
    TradeImplementation::PurchaseOverlayWidget* widget = nullptr;
    // Optional because it can only be made in the constructor body, once the widget exists.
    // Declared last, it is also destroyed first, before the context and engine.
    std::optional<TradeImplementation::PurchaseOverlaySystem> system;
};

TEST_F(OverlayTest, ShowsOnTopAndHidesOnceTheExitStateHasPlayed) {
    ASSERT_TRUE(ui.hasPurchaseOverlay());
    EXPECT_FALSE(ui.purchaseOverlay().IsVisible);
    // The listener only writes to the context; the object and its animator change when the system
    // executes.
    TradeImplementation::PurchaseListener listener(ui);

    listener.OnBeforePurchase(ProductId("A"));
    system->Execute();
    EXPECT_TRUE(overlay->ActiveSelf());
    EXPECT_TRUE(animator->GetBool("Visible"));
    // Moved from 1 to 2, past the sibling created after it.
    EXPECT_EQ(Place(), 2u);

    // Shown again after another object moved last: last again, nothing else changes.
    canvas->Child(0).SetAsLastSibling();
    // The first child went to the end, so the overlay slid from 2 down to 1.
    EXPECT_EQ(Place(), 1u);
    listener.OnBeforePurchase(ProductId("A"));
    system->Execute();
    EXPECT_EQ(Place(), 2u);
    EXPECT_TRUE(animator->GetBool("Visible"));

    listener.OnPurchase(ProductId("A"), EPurchaseResult::Success);
    system->Execute();
    EXPECT_FALSE(animator->GetBool("Visible"));
    // Ending the purchase only clears the animator's parameter. Switching the object off is left
    // to the widget's tick, otherwise the exit would never be seen.
    EXPECT_TRUE(overlay->ActiveSelf());
    // Still playing the exit, or in a transition: stays.
    animator->SetCurrentState(0, "Base Layer.Exit", 0.5f);
    widget->Tick();
    EXPECT_TRUE(overlay->ActiveSelf());
    // The exit has reached its end at 1.0, but the last argument marks a transition, and that
    // alone keeps the object active.
    animator->SetCurrentState(0, "Base Layer.Exit", 1.0f, true);
    widget->Tick();
    EXPECT_TRUE(overlay->ActiveSelf());
    animator->SetCurrentState(0, "Base Layer.Exit", 1.0f);
    widget->Tick();
    EXPECT_FALSE(overlay->ActiveSelf());
}

// The listener is driven here by real purchase signals through a handler on a scene bus whose
// parent is the project's bus, not by direct calls.
TEST_F(OverlayTest, APurchaseThatThrowsLeavesTheOverlayHidden) {
    Project world;
    Platform::Di::SignalBus bus{"Scene", &world.bus};
    TradeImplementation::PurchaseListener listener(ui);
    TradeImplementation::OnPurchaseEventHandler handler({bus, {&listener}});
    handler.Initialize();
    world.AddBroken("Broken");
    EXPECT_ANY_THROW(world.store.Buy(ProductId("Broken"), world.Record()));
    // Runs after the throw so that a visible flag left behind would reach the animator and fail
    // the checks below.
    system->Execute();
    EXPECT_FALSE(ui.purchaseOverlay().IsVisible);
    EXPECT_FALSE(animator->GetBool("Visible"));
    handler.Dispose();
    // After its scene ended the handler hears nothing.
    world.store.Buy(ProductId("Free.Kit"), world.Record());
    EXPECT_FALSE(ui.purchaseOverlay().IsVisible);
}

} // namespace

} // namespace PurchaseOverlayTest
