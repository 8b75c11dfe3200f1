// The structure classes that only actions hold: placed in the Actions context with their labels,
// conversions and tests.

#include "ecs/Actions/ActionsContext.h"

#include "support/ecs/EventCounter.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Ecs::Structures::EActionPriority;
using Ecs::Structures::EActionVisibility;
using Ecs::Structures::EStructureOperate;

// Reads one component's display text through the untyped component table. The same index picks
// both the component and the name handed to ToString, so the two cannot drift apart. The result of
// GetComponent is dereferenced at once, so a test must add the component before asking for its
// text.
std::string Text(ActionsEntity& action, int index) {
    const auto& names = ActionsComponentsLookup::componentNames();
    return action.GetComponent(index)->ToString(names[static_cast<std::size_t>(index)]);
}

TEST(ActionsStructureClasses, LabelsAndConversions) {
    ActionsContext actions;
    ActionsEntity* action = actions.CreateEntity();
    // Two bits are joined into one value, 2 | 8 = 10, and the label below must then list two names
    // parted by a comma.
    action->AddActionVisibility(static_cast<EActionVisibility>(2 | 8));
    action->AddTool(::Storekeeper::Tools::EToolType::Picklock);
    action->isMarked(true);
    action->AddInteractedBy(InstanceId(12));
    action->AddOnScreen(EActionPriority::Secondary);
    action->AddTimeTick(4.5);
    action->AddDurabilityPrice(0.25f);

    EXPECT_EQ(Text(*action, ActionsComponentsLookup::ActionVisibility), "Radius, Inactive");
    EXPECT_EQ(Text(*action, ActionsComponentsLookup::Tool), "Tool.[Picklock]");
    // The flag's text is not the name of its index constant, Marked, so renaming one does not
    // rename the other.
    EXPECT_EQ(Text(*action, ActionsComponentsLookup::Marked), "MarkedEnemies");
    EXPECT_EQ(Text(*action, ActionsComponentsLookup::InteractedBy), "InteractedBy");
    EXPECT_EQ(static_cast<std::int32_t>(action->interactedBy()), 12);
    EXPECT_EQ(static_cast<EActionPriority>(action->onScreen()), EActionPriority::Secondary);
    EXPECT_DOUBLE_EQ(static_cast<double>(action->timeTick()), 4.5);
    EXPECT_FLOAT_EQ(static_cast<float>(action->durabilityPrice()), 0.25f);
    EXPECT_FALSE(action->actionVisibility().IsVisible());
    // With 10 stored the action was not visible; replacing it with 0, no bit set, makes it
    // visible.
    action->ReplaceActionVisibility(static_cast<EActionVisibility>(0));
    EXPECT_TRUE(action->actionVisibility().IsVisible());
}

TEST(ActionsStructureClasses, OperateAtTestsTheTargetsOperateBits) {
    ActionsContext actions;
    ActionsEntity* action = actions.CreateEntity();
    action->AddOperateAt(EStructureOperate::Closed, EStructureOperate::Broken);
    EXPECT_TRUE(action->operateAt().Test(EStructureOperate::Closed));
    EXPECT_FALSE(action->operateAt().Test(EStructureOperate::None));
    const auto closedAndBroken = static_cast<EStructureOperate>(static_cast<int>(EStructureOperate::Closed) |
                                                                static_cast<int>(EStructureOperate::Broken));
    // Sharing one bit is not enough: Closed alone passes, Closed with Broken fails, and Broken as
    // the second argument of AddOperateAt does not make up for it.
    EXPECT_FALSE(action->operateAt().Test(closedAndBroken));
}

TEST(ActionsStructureClasses, OneHighlightedActionAtATime) {
    ActionsContext actions;
    EXPECT_FALSE(actions.isHighlighted());
    // No entity exists yet, so raising the flag on the context makes the holder. Raising it again
    // must find that same holder, which is why the count stays at 1.
    actions.isHighlighted(true);
    ActionsEntity* holder = actions.highlightedEntity();
    ASSERT_NE(holder, nullptr);
    actions.isHighlighted(true);
    EXPECT_EQ(actions.highlightedEntity(), holder);
    EXPECT_EQ(static_cast<int>(actions.count()), 1);

    {
        // Writing the flag's current value signals nothing.
        Support::Ecs::EventCounter events(*holder);
        holder->isHighlighted(true);
        EXPECT_EQ(events.added + events.removed + events.replaced, 0);
    }
    actions.isHighlighted(false);
    EXPECT_EQ(actions.highlightedEntity(), nullptr);
}

} // namespace
