// The store column in the HUD: each bound button on its slot with its guidance, one button per
// group by the group rule, the location's setting, and what stops the passes.

#include "ui/hud/paid/HudPaidButtonsPanel.h"
#include "ecs/Contexts.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "platform/core/Exception.h"
#include "ui/hud/HudScene.h"
#include "ui/hud/HudWindow.h"
#include "ui/hud/paid/AHudPaidButton.h"
#include "ui/hud/paid/HudPaidButtonViews.h"
#include "ui/hud/paid/HudPaidPresenters.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using HudTests::HudScene;
using Ui::Hud::EHudPaidButton;

// What every stub button reads and writes: whether it would show, and what it was asked.
struct Board {
    // Read with operator[], which adds a missing kind as false, so a button shows only if the test
    // says so.
    std::map<EHudPaidButton, bool> shows;
    std::vector<std::string> calls;
};

struct StubNeeds {
    Board& _board;
};

// A button of one kind that shows as the board says.
template <EHudPaidButton Kind>
class Stub final : public Ui::Hud::AHudPaidButton, private Platform::Di::Keeps<StubNeeds> {
public:
    // The text given to the base is the button's guidance target; the guidance test finds it again
    // as the joint of the slot's element.
    explicit Stub(const StubNeeds& needs) : AHudPaidButton("Root.Test." + ToString(Kind)), Keeps(needs) {}

    EHudPaidButton Type() const override { return Kind; }
    void OnShow() override { _board.calls.push_back("OnShow " + ToString(Kind)); }
    void Refresh() override {
        _board.calls.push_back("Refresh " + ToString(Kind));
        // The call is recorded even when no view has been given. The visual then follows the board
        // in both directions, so a stub can also hide itself.
        if (Ui::Hud::HudPaidButtonPanelView* view = View()) view->SetActiveVisual(_board.shows[Kind]);
    }
    void Clear() override { _board.calls.push_back("Clear " + ToString(Kind)); }
    void OnClick() override { _board.calls.push_back("Click " + ToString(Kind)); }
};

const std::string Panel = "Root.Hud.HudPaidButtonsPanel.";

struct Column : ::testing::Test {
    // The gameplay scene's eight kinds, in its binding order; no mutant-attack button.
    static void BindEight(Platform::Di::Container& container, Board& board) {
        container.BindInstance(board);
        // Binding order is not the order of the passes: Subscription is bound before Shop, yet the
        // show test expects Shop to be asked first.
        container.Bind<Stub<EHudPaidButton::Subscription>>();
        container.Bind<Stub<EHudPaidButton::Shop>>();
        container.Bind<Stub<EHudPaidButton::PurchaseGift>>();
        container.Bind<Stub<EHudPaidButton::PlayTimeReward>>();
        container.Bind<Stub<EHudPaidButton::Offer>>();
        container.Bind<Stub<EHudPaidButton::ChestVip>>();
        container.Bind<Stub<EHudPaidButton::AdContainer>>();
        container.Bind<Stub<EHudPaidButton::BackpackOffer>>();
    }
    // Replaces the whole default list, so kinds not named are left out. It applies where the
    // player's location has no row of its own.
    void Allow(std::vector<EHudPaidButton> types) { hud.offerSettings.HudPaidSettings.DefaultSettings.Types = types; }
    // Opening the window already runs a show pass that asks the buttons. Its calls are dropped so
    // that a test sees only what comes later.
    void Open() {
        hud.Open<Ui::Hud::HudWindow>();
        board.calls.clear();
    }
    Ui::Hud::HudPaidButtonsPanel& PanelBuilder() { return hud.Get<Ui::Hud::HudPaidButtonsPanel>(); }
    bool Shown(EHudPaidButton type) { return hud.paidView->GetButton(type).IsActive(); }
    // Clears the record first and returns a copy, so the result holds this frame's calls alone and
    // survives the next call.
    std::vector<std::string> Tick() {
        board.calls.clear();
        PanelBuilder().Tick();
        return board.calls;
    }

    // Declared before the scene because the scene's constructor binds it, and destroyed after it,
    // so stubs held by the scene can still record a call while it is torn down.
    Board board;
    HudScene hud{[this](Platform::Di::Container& container) { BindEight(container, board); }};
};

TEST_F(Column, EachButtonsElementIsNamedAfterItsKindAndGuidedAtFromTheFront) {
    hud.Prebuild();
    ASSERT_NE(hud.Find("Root.Hud.HudPaidButtonsPanel"), nullptr);
    for (EHudPaidButton type :
         {EHudPaidButton::Subscription, EHudPaidButton::Shop, EHudPaidButton::Offer, EHudPaidButton::BackpackOffer}) {
        SCOPED_TRACE(ToString(type));
        DuderoEntity* element = hud.Find(Panel + ToString(type));
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(element->quadrant().Value, Zelk::Extensions::EQuadrant::Forward);
        // A forward quadrant turned by -90 degrees, the same for each kind checked here; only the
        // joint differs between them.
        EXPECT_FLOAT_EQ(element->quadrant().Angle, -90.0f);
        EXPECT_EQ(element->joint().Value, "Root.Test." + ToString(type));
        EXPECT_EQ(element->pointerType().Value, Ecs::Duderos::EPointerType::Arrow);
    }
    // No button stands for the mutant attack, so its slot builds no element.
    EXPECT_EQ(hud.Find(Panel + "MutantAttack"), nullptr);
    EXPECT_EQ(PanelBuilder().Buttons().Count(), 8u);
}

// The shipped groups put the play-time reward before the purchase gift.
TEST_F(Column, AGroupShowsItsFirstAllowedButtonThatIsActiveAndHidesTheRest) {
    Allow({EHudPaidButton::PlayTimeReward, EHudPaidButton::PurchaseGift});
    struct Case {
        const char* name;
        bool playTime;
        bool gift;
        bool playTimeShown;
        bool giftShown;
        std::vector<std::string> refreshed;
    };
    Open();
    // A group is asked in order and stops at the first button that shows. With play-time showing,
    // the gift is not even refreshed, though the board would let it show, and must still end up
    // hidden. With play-time off, both are asked.
    for (const Case& c :
         {Case{"play-time rewards left", true, true, true, false, {"Refresh PlayTimeReward"}},
          Case{"all received, the gift waits",
               false,
               true,
               false,
               true,
               {"Refresh PlayTimeReward", "Refresh PurchaseGift"}},
          Case{"neither", false, false, false, false, {"Refresh PlayTimeReward", "Refresh PurchaseGift"}},
          Case{"back to play-time", true, false, true, false, {"Refresh PlayTimeReward"}}}) {
        SCOPED_TRACE(c.name);
        board.shows[EHudPaidButton::PlayTimeReward] = c.playTime;
        board.shows[EHudPaidButton::PurchaseGift] = c.gift;
        EXPECT_EQ(Tick(), c.refreshed);
        EXPECT_EQ(Shown(EHudPaidButton::PlayTimeReward), c.playTimeShown);
        EXPECT_EQ(Shown(EHudPaidButton::PurchaseGift), c.giftShown);
    }
}

TEST_F(Column, TheShowPassTellsEachConsideredButtonFirstAndTheFramesDoNot) {
    Allow({EHudPaidButton::Shop, EHudPaidButton::Subscription});
    // Shop shows and Subscription does not, yet both are asked: they stand in different groups, so
    // one showing does not end the search for the other.
    board.shows[EHudPaidButton::Shop] = true;
    // Opened directly, since the fixture's Open would throw away the very calls this test looks
    // at.
    hud.Open<Ui::Hud::HudWindow>();
    const std::vector<std::string> show{"OnShow Shop", "Refresh Shop", "OnShow Subscription", "Refresh Subscription"};
    // Only the first four calls are compared, so any further pass during the opening does not
    // disturb the check.
    EXPECT_EQ(std::vector<std::string>(board.calls.begin(), board.calls.begin() + 4), show);
    EXPECT_EQ(Tick(), (std::vector<std::string>{"Refresh Shop", "Refresh Subscription"}));
    EXPECT_TRUE(hud.Get<Ui::Hud::HudPaidButtonsPanelPresenter>().IsActive->Value());
}

TEST_F(Column, KindsTheLocationLeavesOutAndTheUnboundMutantAttackAreHidden) {
    // The mutant attack is allowed and has a slot before the offer, but no button.
    Allow({EHudPaidButton::MutantAttack, EHudPaidButton::Offer});
    board.shows[EHudPaidButton::Offer] = true;
    // Would show if asked. Only the missing entry in the allowed list keeps it hidden, and the
    // single recorded refresh proves it was not asked.
    board.shows[EHudPaidButton::Shop] = true;
    Open();
    EXPECT_EQ(Tick(), (std::vector<std::string>{"Refresh Offer"}));
    EXPECT_FALSE(Shown(EHudPaidButton::MutantAttack));
    EXPECT_TRUE(Shown(EHudPaidButton::Offer));
    EXPECT_FALSE(Shown(EHudPaidButton::Shop)) << "the location leaves it out";
    EXPECT_FALSE(Shown(EHudPaidButton::ChestVip));
}

TEST_F(Column, ALocationsOwnRowWinsOverTheDefault) {
    // The row is looked up by the location of the shared entity marked as the player; without it
    // there would be no location to match against the settings.
    SharedEntity& player = *hud.contexts.shared().CreateEntity();
    player.isPlayer(true);
    player.AddCurrentLocation(Plan::LocationId("Location.Base"));
    hud.offerSettings.HudPaidSettings.LocationSettings.push_back(
        {Plan::LocationId("Location.Base"), {EHudPaidButton::ChestVip}});
    // The default allows Shop and the row allows ChestVip, and both would show. Only ChestVip
    // being refreshed means the row replaces the default and is not merged with it.
    Allow({EHudPaidButton::Shop});
    board.shows[EHudPaidButton::Shop] = true;
    board.shows[EHudPaidButton::ChestVip] = true;
    Open();
    EXPECT_EQ(Tick(), (std::vector<std::string>{"Refresh ChestVip"}));
    EXPECT_FALSE(Shown(EHudPaidButton::Shop));
    EXPECT_TRUE(Shown(EHudPaidButton::ChestVip));
}

TEST_F(Column, NoPassRunsWhileTheHudIsHiddenAndDisposalClearsEachButton) {
    Allow({EHudPaidButton::Shop});
    board.shows[EHudPaidButton::Shop] = true;
    Open();
    // This value gates the frame's pass: once it is false, Tick returns without asking a single
    // button.
    hud.Get<Ui::Hud::HudPaidButtonsPanelPresenter>().IsActive->Value(false);
    EXPECT_TRUE(Tick().empty());

    // The Tick above left the record empty, so what follows comes from the disposal. All eight
    // bound buttons must be cleared, including the seven that the location never allowed.
    PanelBuilder().Dispose();
    std::vector<std::string> cleared;
    for (const std::string& call : board.calls)
        if (call.rfind("Clear ", 0) == 0) cleared.push_back(call);
    EXPECT_EQ(cleared.size(), 8u);
}

TEST(HudPaidButtonsPanelView, AKindWithoutASlotIsRefusedByName) {
    Ui::Hud::HudPaidButtonsPanelView* view = nullptr;
    HudScene hud;
    hud.Prebuild();
    view = hud.paidView;
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetButton(EHudPaidButton::Offer).Type, EHudPaidButton::Offer);
    // With the groups emptied there is no slot left for any kind, so the lookup below has to
    // throw.
    view->Groups.clear();
    try {
        (void)view->GetButton(EHudPaidButton::Vip);
        FAIL() << "no throw";
    } catch (const Platform::Exception& error) {
        // The message carries the kind's name, so a slot missing from a layout can be told from
        // the error alone.
        EXPECT_STREQ(error.what(), "No button for [Vip]!");
    }
}

} // namespace
