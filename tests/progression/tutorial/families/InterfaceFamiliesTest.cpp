// The interface families one by one through test-only concrete steps: opening and using a
// structure, pointing at and pressing elements, closing panels, waiting for windows and signals.

#include "InterfaceFamilyWorld.h"

#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "progression/tutorial/DuderoUiElements.h"
#include "progression/tutorial/families/StepRow.h"
#include "world/structures/keys/EActionPriority.h"
#include "world/structures/keys/EActionVisibility.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace InterfaceFamiliesTest {
namespace {

using namespace Tests::TutorialFamilies;
using Ecs::Duderos::EPathProcessResult;
using Ecs::Duderos::Tutorial::DuderoUiElements;
using Ecs::Structures::EActionPriority;
using Ecs::Structures::EActionVisibility;

// Short names for the result columns of the tables below.
constexpr auto InProgress = EPathProcessResult::InProgress;
constexpr auto Success = EPathProcessResult::Success;
constexpr auto Failed = EPathProcessResult::Failed;

class InterfaceFamilies : public ::testing::Test, protected InterfaceFamilyWorld {
protected:
    // False for an element that does not exist as well as for one without the mark. A test that
    // expects false proves something only if it has built the element first.
    bool PointAt(const std::string& name) {
        const DuderoEntity* element = Ecs::Duderos::DuderoContextExtensions::Find(dudero, name);
        return element != nullptr && element->isPointAt();
    }
    // Returns the entity so that a test can take it off screen again and play the player walking
    // away.
    ActionsEntity& OnScreenAction(const std::string& name) {
        ActionsEntity& action = NamedAction(name);
        action.AddOnScreen(EActionPriority::Primary);
        return action;
    }
};

// --- a step's row ---

using Ecs::Duderos::Tutorial::ARowStep;
using Ecs::Duderos::Tutorial::StepRow;

// The rows are template arguments by reference, so they must have static storage; a row local to a
// test would not compile.
inline const StepRow CloseRow{3060, "CloseInventory", "Root.Blueprints.ClosePanel.CloseButton"};
// Leaves out the target, which is the case where the family's own behaviour has to show through.
inline const StepRow WaitRow{376, "WaitCraft"};
// The two empty braces skip the fields before the duration, so that 0.5 lands in it.
inline const StepRow PauseRow{40, "PauseABit", {}, {}, 0.5f};

// Takes the row as a template parameter, so index, id and target belong to the type, and two rows
// give two different step classes.
template <const StepRow& TRow>
class RowClosePanelStep final : public ARowStep<Ecs::Duderos::Tutorial::AClosePanelTutorialStep, TRow> {
public:
    using ARowStep<Ecs::Duderos::Tutorial::AClosePanelTutorialStep, TRow>::ARowStep;
    const std::string& OpenOrClosedPanel() const override { return panel; }
    std::string panel = "Root.Blueprints";
};

// A family with its own element, which a row without a target leaves in place.
class PointingFamily : public Ecs::Duderos::Tutorial::ITutorialStep {
public:
    void Enter() override {}
    void Exit() override {}
    EPathProcessResult Execute() override { return InProgress; }
    // A list that is not empty, so the test can tell the family's own answer from a row that
    // replaces it. The close panel family gives an empty list and could not show this.
    std::vector<std::string> PointsAt() const override { return {"Root.Hud.Quests"}; }
};

TEST_F(InterfaceFamilies, ARowGivesItsStepIndexIdTargetAndDuration) {
    RowClosePanelStep<CloseRow> close{dudero};
    EXPECT_EQ(close.Index(), 3060);
    EXPECT_EQ(close.Id(), "CloseInventory");
    // Fatal on purpose: the next line dereferences the pointer.
    ASSERT_NE(close.CloseButton(), nullptr);
    EXPECT_EQ(*close.CloseButton(), "Root.Blueprints.ClosePanel.CloseButton");
    EXPECT_EQ(close.PointsAt(), std::vector<std::string>{"Root.Blueprints.ClosePanel.CloseButton"});

    // No target: no close button, and the family's (empty) list of elements.
    RowClosePanelStep<WaitRow> wait{dudero};
    // A row without a target gives a null pointer, not a pointer to an empty name, so callers must
    // test it before use.
    EXPECT_EQ(wait.CloseButton(), nullptr);
    EXPECT_TRUE(wait.PointsAt().empty());

    const ARowStep<PointingFamily, WaitRow> pointing{};
    EXPECT_EQ(pointing.PointsAt(), std::vector<std::string>{"Root.Hud.Quests"});
    const ARowStep<PointingFamily, CloseRow> overridden{};
    EXPECT_EQ(overridden.PointsAt(), std::vector<std::string>{"Root.Blueprints.ClosePanel.CloseButton"});

    const ARowStep<Ecs::Duderos::Tutorial::APauseTutorialStep, PauseRow> pause{time};
    EXPECT_FLOAT_EQ(pause.Pause(), 0.5f);
}

// --- close panel ---

TEST_F(InterfaceFamilies, AClosePanelWaitsForItsPanelToOpenOrToClose) {
    // Each row is one Execute straight after Enter. An unbuilt panel fails in both directions: a
    // panel that does not exist does not count as closed.
    const struct {
        const char* name;
        bool isWaitOpen;
        bool built;
        bool active;
        EPathProcessResult result;
    } cases[] = {
        {"wait open, panel shown", true, true, true, Success},
        {"wait open, panel hidden", true, true, false, InProgress},
        {"wait closed, panel shown", false, true, true, InProgress},
        {"wait closed, panel hidden", false, true, false, Success},
        {"wait open, panel not built yet", true, false, false, Failed},
        {"wait closed, panel not built yet: fails on its first run", false, false, false, Failed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world per row, so that a panel built for one row cannot answer for the rows that
        // expect none.
        InterfaceFamilyWorld world;
        if (c.built) world.Element("Root.Dialogue", c.active);
        ClosePanelStep step{world.dudero};
        // Set before Enter, so the whole run of the step sees one direction.
        step.isWaitOpen = c.isWaitOpen;
        step.Enter();
        EXPECT_EQ(step.Execute(), c.result);
        step.Exit();
    }
}

TEST_F(InterfaceFamilies, AClosePanelIsClosePanelWaitingOpenUnlessTheStepSaysOtherwise) {
    DefaultClosePanelStep step{dudero};
    EXPECT_EQ(step.Id(), "ClosePanel");
    // Neither the id nor the direction is set here, so both values are the step class's defaults.
    EXPECT_TRUE(step.IsWaitOpen());
    DuderoEntity& craft = Element("Root.Craft", false);
    step.Enter();
    EXPECT_EQ(step.Execute(), InProgress);
    craft.isActive(true);
    EXPECT_EQ(step.Execute(), Success);
}

TEST_F(InterfaceFamilies, AClosePanelPutsThePathBackOnItsCloseButtonEachRun) {
    // The panel stays open while the step waits for it to close, so Execute keeps returning
    // InProgress and the loop can look at the path alone.
    Element("Root.Dialogue", true);
    ClosePanelStep step{dudero};
    step.isWaitOpen = false;
    step.Enter();
    const std::vector<std::string> button = {"Root.Dialogue.Panel.CloseButton"};
    EXPECT_EQ(UiPath(), button);
    // Three ways in which something else may have disturbed the path between two frames; all of
    // them must end with the button as the only entry.
    const struct {
        // Used only to name the row in a failure.
        const char* name;
        std::vector<std::string> moved; // empty with removed set
        // Separates a path that is empty from a path component that is gone, since both have an
        // empty list here.
        bool removed;
    } cases[] = {
        {"another element first", {"Root.Hud.Quests", "Root.Dialogue.Panel.CloseButton"}, false},
        {"an empty path", {}, false},
        {"no path", {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.removed)
            Ecs::Duderos::DuderoContextExtensions::ResetUiPath(dudero);
        else
            Ecs::Duderos::DuderoContextExtensions::ReplaceUiPath(dudero, c.moved);
        // The result does not change when the path is repaired; putting it back is a side effect
        // of waiting.
        EXPECT_EQ(step.Execute(), InProgress);
        EXPECT_EQ(UiPath(), button);
    }
    // A path that already starts at the button is left as it is.
    const std::vector<std::string> longer = {"Root.Dialogue.Panel.CloseButton", "Root.Hud"};
    Ecs::Duderos::DuderoContextExtensions::ReplaceUiPath(dudero, longer);
    step.Execute();
    // Only the first entry is compared. Button followed by Root.Hud starts right, so the second
    // entry survives; in the loop above the button came second and the path was rewritten.
    EXPECT_EQ(UiPath(), longer);
    step.Exit();
    // The component itself is gone after Exit, which says more than an empty path would.
    EXPECT_FALSE(dudero.hasUiPath());
}

TEST_F(InterfaceFamilies, AClosePanelWithoutACloseButtonLaysNoPath) {
    // A row without a target: no close button, and nothing to point at.
    InterfaceFamilyWorld world;
    DuderoEntity& dialogue = world.Element("Root.Dialogue", false);
    ClosePanelStep step{world.dudero};
    // Cleared before Enter, because Enter lays the path from this target.
    step.row.target.clear();
    EXPECT_EQ(step.CloseButton(), nullptr);
    step.Enter();
    EXPECT_FALSE(world.dudero.hasUiPath());
    EXPECT_EQ(step.Execute(), InProgress);
    // Checked again after Execute, since that call puts paths back and must not do so when there
    // is no button.
    EXPECT_FALSE(world.dudero.hasUiPath());
    dialogue.isActive(true);
    // The wait works without a button: the panel's state alone decides the result.
    EXPECT_EQ(step.Execute(), Success);
    step.Exit();
}

// --- open and use ---

TEST_F(InterfaceFamilies, AOpenPointsAtThePrimaryButtonAndAimsTheArrowAtItsAction) {
    // Must exist before Enter, because the arrow is aimed there; the next test shows the step
    // without it.
    OnScreenAction("Shelf_1#Open");
    OpenStep step{dudero, actions};
    step.Enter();
    // The path leads to the button on the HUD, while the arrow marks the action in the scene.
    EXPECT_EQ(UiPath(), std::vector<std::string>{DuderoUiElements::PrimaryAction});
    EXPECT_TRUE(ArrowOn());
    EXPECT_EQ(dudero.sceneArrowTarget().Target, "Shelf_1#Open");
    step.Exit();
    EXPECT_FALSE(dudero.hasUiPath());
    EXPECT_FALSE(ArrowOn());
}

TEST_F(InterfaceFamilies, AOpenWithoutItsActionSetsNoArrow) {
    OpenStep step{dudero, actions};
    step.Enter();
    EXPECT_FALSE(ArrowOn());
    // No window is open and no action is on screen, so there is nothing left to wait for.
    EXPECT_EQ(step.Execute(), Failed);
}

// The order of the tests inside Execute shows here: an accepted window gives Success, otherwise an
// action on screen means waiting, and neither means Failed.
TEST_F(InterfaceFamilies, AOpenLinkedToItsStructureIgnoresAWindowOpenForAnother) {
    ActionsEntity& action = OnScreenAction("Shelf_1#Open");
    // Open from the start but linked to Shelf_2, so a step that looked only at whether the window
    // is active would pass at once.
    DuderoEntity& crate = Element("Root.Crate", true);
    crate.AddLinkStructure(InstanceId(7), "Shelf_2");
    OpenStep step{dudero, actions};
    step.Enter();
    EXPECT_EQ(step.Execute(), InProgress); // still on screen
    action.RemoveOnScreen();
    EXPECT_EQ(step.Execute(), Failed); // the player walked away
    action.AddOnScreen(EActionPriority::Primary);
    // The action is still on screen, yet the result is now Success: the matching window outranks
    // it.
    crate.ReplaceLinkStructure(InstanceId(6), "Shelf_1");
    EXPECT_EQ(step.Execute(), Success);
    // A window without a link counts only for a step that does not ask for one.
    crate.RemoveLinkStructure();
    // With the link gone the step does not fail, because the action is still on screen.
    EXPECT_EQ(step.Execute(), InProgress);
    step.isLinkStructure = false;
    EXPECT_EQ(step.Execute(), Success);
    crate.isActive(false);
    // Even without asking for a link, the step needs the window to be active, not just built.
    EXPECT_EQ(step.Execute(), InProgress);
}

TEST_F(InterfaceFamilies, AUseStructureSucceedsOnItsSignalAndFailsWhenItsActionCannotBeUsed) {
    const struct {
        const char* name;
        bool structure;
        // A negative value means the component is not added, which differs from a signal of 0.
        double signal; // below 0: no signal
        bool action;
        bool onScreen;
        // Zero adds no visibility component. Other values are reasons why the action cannot be
        // used, and they count even while it is on screen.
        int visibility; // EActionVisibility bits
        EPathProcessResult result;
    } cases[] = {
        {"on screen, visible", true, 0.0, true, true, 0, InProgress},
        {"off screen", true, 0.0, true, false, 0, Failed},
        {"on screen but out of radius", true, 0.0, true, true, static_cast<int>(EActionVisibility::Radius), Failed},
        {"on screen but inactive", true, 0.5, true, true, static_cast<int>(EActionVisibility::Inactive), Failed},
        {"signalled, the action hidden", true, 1.0, true, true, static_cast<int>(EActionVisibility::Radius), Success},
        {"signalled within 1e-7", true, 1.0 - 1e-8, true, false, 0, Success},
        {"signalled, no action", true, 1.0, false, false, 0, Success},
        {"a signal short of on", true, 1.0 - 1e-6, true, true, 0, InProgress},
        {"no signal component", true, -1.0, true, true, 0, InProgress},
        {"no structure, no action", false, 0.0, false, false, 0, Failed},
    };
    // The signal is looked at before the action: with 1.0 the step succeeds although the action is
    // out of radius or missing. The tolerance is 1e-7, so 1 - 1e-8 counts as on, while 1 - 1e-6
    // leaves the decision to the action, here on screen and therefore InProgress.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InterfaceFamilyWorld world;
        if (c.structure) {
            StructureEntity& weapons = world.Structure("Weapons", {});
            if (c.signal >= 0.0) weapons.AddSignal(c.signal);
        }
        if (c.action) {
            ActionsEntity& take = world.NamedAction("Weapons#Take");
            if (c.onScreen) take.AddOnScreen(EActionPriority::Primary);
            if (c.visibility != 0) take.AddActionVisibility(static_cast<EActionVisibility>(c.visibility));
        }
        UseStep step{world.structures, world.actions, world.dudero};
        step.Enter();
        EXPECT_EQ(step.Execute(), c.result);
        step.Exit();
    }
}

TEST_F(InterfaceFamilies, AUseStructurePointsAtItsElementOnlyWhenItNamesOne) {
    // Built so that the check for no mark below is about a real element.
    Element("Root.Hud.ActionsHudPanel.PrimaryButton", true);
    OnScreenAction("Weapons#Take");
    UseStep step{structures, actions, dudero};
    step.Enter();
    EXPECT_FALSE(PointAt("Root.Hud.ActionsHudPanel.PrimaryButton"));
    // The arrow does not depend on the element's name: it is laid for the action in any case.
    EXPECT_TRUE(ArrowOn());
    step.Exit();
    EXPECT_FALSE(ArrowOn());
    // Changed between Exit and Enter, so that Enter marks and Exit clears the same element.
    step.element = "Root.Hud.ActionsHudPanel.PrimaryButton";
    step.Enter();
    EXPECT_TRUE(PointAt(step.element));
    step.Exit();
    EXPECT_FALSE(PointAt(step.element));
    EXPECT_FALSE(dudero.hasUiPath());
}

// --- select ---

TEST_F(InterfaceFamilies, ASelectUiElementWaitsWithoutAWindowAndFailsOnceItCloses) {
    SelectStep step{dudero};
    step.Enter();
    EXPECT_EQ(UiPath(), std::vector<std::string>{"Root.Map.Location.Base"});
    // A window not yet built means waiting, whereas one that was built and is hidden means
    // failure, as the next lines show.
    EXPECT_EQ(step.Execute(), InProgress); // the window is not built yet
    DuderoEntity& map = Element("Root.Map", true);
    EXPECT_EQ(step.Execute(), InProgress);
    map.isActive(false);
    EXPECT_EQ(step.Execute(), Failed);
    // The map is still hidden. Dropping the window from the step removes the reason to fail, so
    // the same world now gives InProgress.
    step.hasWindow = false;
    EXPECT_EQ(step.Execute(), InProgress);
    step.Exit();
    EXPECT_FALSE(dudero.hasUiPath());
}

TEST_F(InterfaceFamilies, ASelectUiElementMemberTestsItsSuccessFirst) {
    // Hidden from the start, so without a success of its own the step fails at once.
    DuderoEntity& map = Element("Root.Map", false);
    DuderoEntity& base = Element("Root.Map.Location.Base", true);
    SelectedTargetStep step{dudero};
    step.Enter();
    EXPECT_EQ(step.Execute(), Failed);
    base.isSelected(true);
    // Success although the window is still hidden: the member's own test runs before the window
    // test. ADuderoSelect does it the other way round.
    EXPECT_EQ(step.Execute(), Success);
    base.isSelected(false);
    map.isActive(true);
    EXPECT_EQ(step.Execute(), InProgress);
}

TEST_F(InterfaceFamilies, ADuderoSelectSucceedsWhileTheElementIsHeld) {
    DuderoEntity& hud = Element("Root.Hud", true);
    DuderoEntity& crouch = Element("Root.Hud.ActionsHudPanel.CrouchAction", true);
    DuderoSelectStep step{dudero};
    step.Enter();
    EXPECT_EQ(UiPath(), std::vector<std::string>{"Root.Hud.ActionsHudPanel.CrouchAction"});
    EXPECT_EQ(step.Execute(), InProgress);
    crouch.isSelected(true);
    EXPECT_EQ(step.Execute(), Success);
    hud.isActive(false);
    // The element is still selected at this point, so only the order of the tests explains the
    // failure.
    EXPECT_EQ(step.Execute(), Failed); // the window test comes first
    hud.isActive(true);
    // Set by the test, so that Exit has a mark to clear.
    crouch.isPointAt(true); // the path's pointer marked it
    step.Exit();
    EXPECT_FALSE(crouch.isPointAt());
    EXPECT_FALSE(dudero.hasUiPath());
}

TEST_F(InterfaceFamilies, ADuderoSelectFailsWithoutItsElementOrItsWindow) {
    for (const bool withWindow : {true, false}) {
        SCOPED_TRACE(withWindow ? "no element" : "no window");
        InterfaceFamilyWorld world;
        if (withWindow) world.Element("Root.Hud", true);
        // The element is already selected here, so if the missing window were ignored the result
        // would be Success instead of Failed.
        if (!withWindow) world.Element("Root.Hud.ActionsHudPanel.CrouchAction", true).isSelected(true);
        DuderoSelectStep step{world.dudero};
        step.Enter();
        EXPECT_EQ(step.Execute(), Failed);
        step.Exit(); // nothing to clear
    }
}

// --- windows ---

TEST_F(InterfaceFamilies, AWaitOpenWindowWaitsAtItsActionAndFailsOnceThePlayerLeavesIt) {
    Element(DuderoUiElements::PrimaryAction, true);
    WaitWindowStep step{dudero, actions};
    step.Enter();
    // The path names the awaited window, while the mark goes on the primary button that the player
    // has to press.
    EXPECT_EQ(UiPath(), std::vector<std::string>{"Root.Dialogue"});
    EXPECT_TRUE(PointAt(DuderoUiElements::PrimaryAction));
    EXPECT_EQ(step.Execute(), InProgress); // the action does not exist: wait
    ActionsEntity& quest = NamedAction("Dog#Quest");
    // The action now exists but is not highlighted, which reads as the player having left.
    // Creating it is what turns waiting into failure.
    EXPECT_EQ(step.Execute(), Failed); // out of its radius
    quest.isHighlighted(true);
    EXPECT_EQ(step.Execute(), InProgress);
    DuderoEntity& dialogue = Element("Root.Dialogue", false);
    EXPECT_EQ(step.Execute(), InProgress);
    dialogue.isActive(true);
    // Taken away together with the window's opening, to show that an open window wins over an
    // action out of reach.
    quest.isHighlighted(false);
    EXPECT_EQ(step.Execute(), Success);
    // Laid by the test, so that the check after Exit has an arrow to see removed.
    Ecs::Duderos::DuderoContextExtensions::StartArrow(dudero, quest);
    step.Exit();
    EXPECT_FALSE(PointAt(DuderoUiElements::PrimaryAction));
    EXPECT_FALSE(dudero.hasUiPath());
    EXPECT_FALSE(ArrowOn());
}

TEST_F(InterfaceFamilies, AWaitOpenWindowWithActionsWaitsWhileOneOfThemIsHighlighted) {
    // One highlighted action in the list is enough to wait. Unlike the single action above, names
    // that do not exist do not hold the step: a list of only missing actions fails, and so does an
    // empty one.
    const struct {
        const char* name;
        std::vector<std::string> actions;
        std::string highlighted; // empty: none
        EPathProcessResult result;
    } cases[] = {
        {"the second highlighted", {"Dog#Pet", "Dog#Quest"}, "Dog#Quest", InProgress},
        {"none highlighted", {"Dog#Pet", "Dog#Quest"}, "", Failed},
        {"a missing action counts as not highlighted", {"Dog#Feed", "Dog#Pet"}, "Dog#Pet", InProgress},
        {"only missing actions", {"Dog#Feed"}, "Dog#Pet", Failed},
        {"an empty list", {}, "Dog#Pet", Failed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InterfaceFamilyWorld world;
        // Both actions exist in all rows, even when the list leaves them out. In the last two rows
        // Dog#Pet is highlighted but not listed, so it must not count.
        ActionsEntity& pet = world.NamedAction("Dog#Pet");
        ActionsEntity& quest = world.NamedAction("Dog#Quest");
        if (!c.highlighted.empty()) (c.highlighted == "Dog#Pet" ? pet : quest).isHighlighted(true);
        WaitWindowWithActionsStep step{world.dudero, world.actions};
        step.actions = c.actions;
        step.Enter();
        EXPECT_EQ(step.Execute(), c.result);
        world.Element("Root.Pet.InventoryPanel", true);
        // Succeeds even in the rows that have just failed: Execute judges the world afresh and
        // keeps no earlier result.
        EXPECT_EQ(step.Execute(), Success);
        step.Exit();
    }
}

TEST_F(InterfaceFamilies, AWaitOpenWindowWithRadiusWaitsWhereverThePlayerGoes) {
    Element(DuderoUiElements::PrimaryAction, true);
    WaitWindowWithRadiusStep step{game, dudero, navigator};
    // Position is overloaded, with an argument to set it and without one to read it back.
    step.Position({4.0f, 0.0f, 4.0f});
    EXPECT_EQ(step.Position(), Platform::Vector3(4.0f, 0.0f, 4.0f));
    step.Enter();
    EXPECT_TRUE(PointAt(DuderoUiElements::PrimaryAction));
    MovePlayer({40.0f, 0.0f, 40.0f}); // far outside the radius: the step does not look
    EXPECT_EQ(step.Execute(), InProgress);
    Element("Root.Station", true);
    // The player is still far away, so the open window alone decides.
    EXPECT_EQ(step.Execute(), Success);
    step.Exit();
    EXPECT_FALSE(PointAt(DuderoUiElements::PrimaryAction));
    EXPECT_FALSE(dudero.hasUiPath());
}

TEST_F(InterfaceFamilies, AWaitOpenHudWaitsForTheHud) {
    WaitHudStep step{dudero};
    step.Enter();
    EXPECT_EQ(UiPath(), std::vector<std::string>{"Root.Hud"});
    EXPECT_EQ(step.Execute(), InProgress);
    // Built but inactive, which is still waiting; the step needs the HUD to be active.
    DuderoEntity& hud = Element("Root.Hud", false);
    EXPECT_EQ(step.Execute(), InProgress);
    hud.isActive(true);
    EXPECT_EQ(step.Execute(), Success);
    // Gives Exit an arrow to remove, although nothing in this step's own run has aimed one.
    Ecs::Duderos::DuderoContextExtensions::StartArrow(dudero, NamedAction("Dog#Quest"));
    step.Exit();
    EXPECT_FALSE(ArrowOn());
    EXPECT_FALSE(dudero.hasUiPath());
}

TEST_F(InterfaceFamilies, AWaitSignalFailsWithoutItsSignalAndSucceedsOnceItIsOn) {
    // A missing structure or signal fails at once here, unlike the use step, which goes on to ask
    // its action. The tolerance reaches above 1 as well: 1 + 5e-8 is within 1e-7 and passes, 1 -
    // 1e-6 is not and waits.
    const struct {
        const char* name;
        bool structure;
        double signal; // below 0: none
        EPathProcessResult result;
    } cases[] = {
        {"no structure", false, 0.0, Failed},
        {"no signal", true, -1.0, Failed},
        {"off", true, 0.0, InProgress},
        {"half way", true, 0.5, InProgress},
        {"short of on by 1e-6", true, 1.0 - 1e-6, InProgress},
        {"on within 1e-7", true, 1.0 + 5e-8, Success},
        {"on", true, 1.0, Success},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InterfaceFamilyWorld world;
        if (c.structure) {
            StructureEntity& generator = world.Structure("Outdoor.Generator", {});
            // Below 0 the structure is left without the component, so the row tests a missing
            // signal and not a negative one.
            if (c.signal >= 0.0) generator.AddSignal(c.signal);
        }
        WaitSignalStep step{world.structures};
        step.Enter();
        EXPECT_EQ(step.Execute(), c.result);
        step.Exit();
    }
}

} // namespace

} // namespace InterfaceFamiliesTest
