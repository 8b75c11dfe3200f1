// What sets and clears the organizer's marks (the window changes and new quests) and the power
// bar's upgrade arrow over the two flags it follows.

#include "ecs/ContextProviders.h"
#include "ecs/Contexts.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/hud/organizer/OrganizerSystems.h"
#include "ui/hud/organizer/OrganizersMarksController.h"
#include "ui/hud/panels/PowerBarPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Ecs::Shared::EHudOrganizerButton;

// Held and AllBut both walk this array, so their vectors come out in the same order and can be
// compared directly, without sorting. A kind left out here would be neither set nor noticed by the
// mark tests.
constexpr EHudOrganizerButton AllKinds[] = {EHudOrganizerButton::Inventory, EHudOrganizerButton::Blueprints,
                                            EHudOrganizerButton::Quests,    EHudOrganizerButton::Storage,
                                            EHudOrganizerButton::Shop,      EHudOrganizerButton::Mutations,
                                            EHudOrganizerButton::Directory, EHudOrganizerButton::Building};

class NamedWindow final : public Tarvesk::Windows::StandInWindow<> {
public:
    explicit NamedWindow(std::string name) : StandInWindow<>(std::move(name)) {}
};

struct Marks : ::testing::Test {
    // Reads the marks back in AllKinds order, so an equality check against an expected list also
    // fails on a mark that should not be there.
    std::vector<EHudOrganizerButton> Held() {
        std::vector<EHudOrganizerButton> held;
        for (const EHudOrganizerButton kind : AllKinds)
            if (Ecs::Shared::SharedContextExtensions::HasHudMark(shared, kind)) held.push_back(kind);
        return held;
    }
    // Builds the expected list for a window that clears one kind, in the same order Held uses.
    std::vector<EHudOrganizerButton> AllBut(EHudOrganizerButton cleared) {
        std::vector<EHudOrganizerButton> rest;
        for (const EHudOrganizerButton kind : AllKinds)
            if (kind != cleared) rest.push_back(kind);
        return rest;
    }
    // The counter goes up before use, so a test's first quest is "Quest.1" and the next "Quest.2".
    // Distinct ids let one test create several quests in the same context.
    QuestEntity& Quest() {
        QuestEntity& quest = *contexts.quest().CreateEntity();
        quest.AddQuestId(Ecs::Quests::QuestId("Quest." + std::to_string(++quests)));
        return quest;
    }

    ::Contexts contexts;
    // Members are constructed in declaration order: this reference needs contexts, the provider
    // needs the reference and the controller needs the provider. Moving one above what it uses
    // would bind it to an object not built yet.
    SharedContext& shared = contexts.shared();
    Shared::SharedContextProvider provider{shared};
    Ui::Organizers::OrganizersMarksController controller{provider};
    int quests = 0;
};

TEST_F(Marks, OpeningAScreenClearsOnlyItsOwnMark) {
    struct Case {
        std::string window;
        std::vector<EHudOrganizerButton> left;
    };
    const std::vector<EHudOrganizerButton> all(std::begin(AllKinds), std::end(AllKinds));
    // The window name is not simply the kind's name: "BuildingWindow" clears the Building mark
    // while "Building" clears nothing. The lower-case "inventory" pins that the comparison is
    // case-sensitive.
    const std::vector<Case> cases = {
        {"Inventory", AllBut(EHudOrganizerButton::Inventory)},
        {"Blueprints", AllBut(EHudOrganizerButton::Blueprints)},
        {"Quests", AllBut(EHudOrganizerButton::Quests)},
        {"BuildingWindow", AllBut(EHudOrganizerButton::Building)},
        {"Building", all},
        {"OnlyShop", all},
        {"PlayerMutation", all},
        {"inventory", all},
        {"", all},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        // The previous case may have cleared a mark, so all are set again. Without this the
        // Blueprints case would also lack the Inventory mark.
        for (const EHudOrganizerButton kind : AllKinds)
            Ecs::Shared::SharedContextExtensions::SetHudMark(shared, kind, true);
        NamedWindow window(c.window);
        controller.OnWindowChange(&window);
        EXPECT_EQ(Held(), c.left);
    }
    // A null window must change nothing. This leans on the last case of the loop leaving all marks
    // set; if a clearing case came last, the check below would miss one mark.
    controller.OnWindowChange(nullptr);
    EXPECT_EQ(Held(), all);
}

TEST_F(Marks, ANewQuestMarksTheQuestsAndAsksForItsNotice) {
    QuestEntity& quest = Quest();
    controller.OnQuestAdded(quest);
    // Comparing the whole list, not just the Quests mark, also proves that no other mark was set.
    EXPECT_EQ(Held(), std::vector<EHudOrganizerButton>{EHudOrganizerButton::Quests});
    EXPECT_TRUE(quest.isShowNotice());
}

TEST_F(Marks, AQuestThatArrivesTrackedOrDoneOrWithoutAnIdMarksNothing) {
    struct Case {
        const char* name;
        void (*prepare)(QuestEntity&);
    };
    // Each entry spoils one condition on a quest that would otherwise be marked. The lambdas
    // capture nothing, which is what lets them convert to plain function pointers.
    const Case cases[] = {
        {"tracked", [](QuestEntity& q) { q.isTracked(true); }},
        {"complete", [](QuestEntity& q) { q.isComplete(true); }},
        {"ready to complete", [](QuestEntity& q) { q.isReadyToComplete(true); }},
        {"without an id", [](QuestEntity& q) { q.RemoveQuestId(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QuestEntity& quest = Quest();
        c.prepare(quest);
        controller.OnQuestAdded(quest);
        // Having no marks at all counts as a pass, and the short circuit then skips the lookup.
        // Marks are not reset between cases, so one set wrongly would fail the later cases too.
        EXPECT_FALSE(shared.hasHudMarks() &&
                     Ecs::Shared::SharedContextExtensions::HasHudMark(shared, EHudOrganizerButton::Quests));
        EXPECT_FALSE(quest.isShowNotice());
    }
}

struct OrganizerArrow : ::testing::Test {
    UmpireEntity& Player() {
        UmpireEntity& player = *contexts.umpire().CreateEntity();
        player.isPlayer(true);
        return player;
    }
    // Stands for one frame with the coins system first. Changes a test makes between two calls are
    // what the second call reacts to.
    void Run() {
        onCoins.Execute();
        onGear.Execute();
    }
    bool Lit() const { return presenter.UpgradeArrowActive.Value(); }

    ::Contexts contexts;
    ItemsContext& items = contexts.items();
    Ui::Hud::PowerBarPanelPresenter presenter;
    // Both systems write to the same presenter, so the one that runs last could overwrite the
    // other's answer. That is why each has to weigh both flags and not only the one it follows.
    Ui::Hud::UpgradeArrowActiveChangedSystem onCoins{{items, presenter}, contexts.umpire()};
    Ui::Hud::UpgradeArrowActiveOnContainersChangedSystem onGear{{items, contexts.umpire(), presenter}};
};

TEST_F(OrganizerArrow, TheArrowLightsWhileEitherFlagHolds) {
    struct Case {
        bool coins;
        bool gear;
        bool lit;
    };
    for (const Case& c :
         {Case{true, false, true}, Case{false, true, true}, Case{true, true, true}, Case{false, false, false}}) {
        SCOPED_TRACE(std::string("coins ") + (c.coins ? "on" : "off") + ", gear " + (c.gear ? "on" : "off"));
        ::Contexts fresh;
        // Contexts, presenter and systems are new for each case, so neither a flag nor a lit arrow
        // carries over from the case before.
        Ui::Hud::PowerBarPanelPresenter arrow;
        Ui::Hud::UpgradeArrowActiveChangedSystem coins{{fresh.items(), arrow}, fresh.umpire()};
        Ui::Hud::UpgradeArrowActiveOnContainersChangedSystem gear{{fresh.items(), fresh.umpire(), arrow}};
        UmpireEntity& player = *fresh.umpire().CreateEntity();
        player.isPlayer(true);
        // Each flag set and cleared once, so both systems run; what stays set decides.
        player.isEnoughCoinsForMutations(true);
        fresh.items().isCanUpgradeEquipped(true);
        coins.Execute();
        gear.Execute();
        // The arrow must be seen lit first; otherwise the case with both flags off would also pass
        // with an arrow that never lights.
        ASSERT_TRUE(arrow.UpgradeArrowActive.Value());
        // The flags are cleared one at a time with a system run after each. With both off, the
        // coins go first and the gear still holds the arrow; only the second step turns it off.
        // With both on, nothing changes and the arrow must stay lit.
        if (!c.coins) player.isEnoughCoinsForMutations(false);
        coins.Execute();
        if (!c.gear) fresh.items().isCanUpgradeEquipped(false);
        gear.Execute();
        EXPECT_EQ(arrow.UpgradeArrowActive.Value(), c.lit);
    }
}

TEST_F(OrganizerArrow, ClearingTheCoinsKeepsTheArrowWhileTheGearCanBeUpgraded) {
    UmpireEntity& player = Player();
    Run();
    EXPECT_FALSE(Lit());
    player.isEnoughCoinsForMutations(true);
    Run();
    EXPECT_TRUE(Lit());
    items.isCanUpgradeEquipped(true);
    Run();
    // Here it is the coins system that has something to react to, and it must still find the gear
    // flag set before deciding.
    player.isEnoughCoinsForMutations(false);
    Run();
    EXPECT_TRUE(Lit());
    items.isCanUpgradeEquipped(false);
    Run();
    EXPECT_FALSE(Lit());
}

TEST_F(OrganizerArrow, OnlyThePlayersCoinsAndOnlyWithAPlayerTurnTheArrow) {
    // An entity with enough coins but without the player flag. Together with the gear flag below,
    // it shows that neither flag counts until a player exists.
    UmpireEntity& creature = *contexts.umpire().CreateEntity();
    creature.isEnoughCoinsForMutations(true);
    items.isCanUpgradeEquipped(true);
    Run();
    EXPECT_FALSE(Lit()) << "no player yet: neither system writes";
    Player();
    // The flag is already on and the earlier run has passed, so it is turned off and on again to
    // give the gear system a new change to react to.
    items.isCanUpgradeEquipped(false);
    items.isCanUpgradeEquipped(true);
    Run();
    // The new player has no coins flag, so the gear alone lights the arrow.
    EXPECT_TRUE(Lit());
}

} // namespace
