// The popup builder: its lifecycle, the immediate and the deferred path, and the deferred queue's
// enqueuing helpers it uses.

#include "ui/framework/popups/PopupBuilder.h"
#include "core/ids/InstanceId.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "platform/ecs/EntityIndex.h"
#include "progression/quests/deferred/DeferredMessageExtensions.h"
#include "support/ui/framework/popups/PopupScene.h"
#include "ui/framework/popups/keys/PopupData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Ecs::DeferredMessage::EDeferredMessageType;
using PopupTests::PopupScene;
using PopupTests::TestBlock;
using Ui::Popup::EPopupBlock;
using Ui::Popup::PopupBuilder;

// Outcomes are read from two sides: Top() and WidgetNames() show what reached the screen, while
// PopupMessages() and Queue() show what was deferred. A test of one path can therefore also check
// that the other stayed untouched.
class PopupBuilderTest : public ::testing::Test, public PopupScene {
protected:
    // Stands for a block method: appends one block to the popup under construction.
    static void Add(PopupBuilder& builder, EPopupBlock kind) {
        // Current() is dereferenced unchecked, so this may run only between Create and Flush;
        // after a Flush, Current() is null.
        builder.Current()->Blocks.push_back(std::make_shared<TestBlock>(kind));
    }
    // Finds messages by type rather than through a queue list, so a popup waiting in the blocking
    // queue is counted too and Offer messages are left out.
    std::vector<DeferredMessageEntity*> PopupMessages() {
        return GetEntitiesWithType(deferred, EDeferredMessageType::Popup).ToVector();
    }
    // Without a queue the result is an empty list, so tests can compare it before anything was
    // enqueued. The blocking queue is not included.
    std::vector<InstanceId> Queue() { return deferred.hasQueue() ? deferred.queue().List : std::vector<InstanceId>{}; }
};

TEST_F(PopupBuilderTest, DataNamesItsBlocksInOrder) {
    EXPECT_EQ(Data({})->ToString(), "PopupBlocks is empty!");
    // Text appears twice on purpose: repeated blocks are neither merged nor reordered.
    EXPECT_EQ(Data({EPopupBlock::Icon, EPopupBlock::Text, EPopupBlock::Text, EPopupBlock::Button})->ToString(),
              "[Icon][Text][Text][Button]");
    // The reused buffer starts afresh each time.
    EXPECT_EQ(Data({EPopupBlock::IconUpgrade})->ToString(), "[IconUpgrade]");
}

TEST_F(PopupBuilderTest, ACreateOverAPopupLeftHalfBuiltLogsItAndStartsAfresh) {
    PopupBuilder& builder = Builder();
    EXPECT_EQ(&builder.Create(), &builder);
    Add(builder, EPopupBlock::Icon);
    Add(builder, EPopupBlock::Text);

    // No Flush came before this second Create, so the builder still holds Icon and Text. The error
    // has to name those two blocks, while the popup that replaces them starts with none.
    builder.Create();
    const auto errors = Logged(Platform::ELogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    const std::string expected = "[PopupBuilder] Attempt to reopen the popup! Building: [Icon][Text]";
    EXPECT_NE(errors[0].find(expected), std::string::npos) << errors[0];
    ASSERT_NE(builder.Current(), nullptr);
    EXPECT_TRUE(builder.Current()->Blocks.empty());

    Add(builder, EPopupBlock::Button);
    // The first argument selects the immediate path over the deferred one; the second is isSingle.
    builder.Flush(true, false);
    // Opening is checked only after some frames have run. Tests expecting no popup run the same
    // five, so that a wrongly opened one would have time to show.
    scene.Frames(5);
    EXPECT_EQ(Top(), "Popup");
    EXPECT_EQ(WidgetNames(), (std::vector<std::string>{"Root.Popup.PopupPanel.0"}));
}

TEST_F(PopupBuilderTest, AFailureBetweenCreateAndFlushLeavesTheNextPopupWorking) {
    PopupBuilder& builder = Builder();
    try {
        builder.Create();
        Add(builder, EPopupBlock::Text);
        // Leaves the builder as a failing feature would: Create has run, Flush has not, and the
        // Text block is still in place.
        throw std::runtime_error("the feature's block failed");
    } catch (const std::runtime_error&) {
    }
    builder.Create();
    Add(builder, EPopupBlock::Icon);
    builder.Flush(true, true);
    scene.Frames(5);
    EXPECT_EQ(Top(), "Popup");
    EXPECT_EQ(WidgetNames(), (std::vector<std::string>{"Root.Popup.PopupPanel.0"}));
    // A single Get shows that the abandoned popup never took a panel from the pool.
    EXPECT_EQ(pool.log, (std::vector<std::string>{"Get Root.Popup.PopupPanel.0"}));
}

TEST_F(PopupBuilderTest, FlushWhileIdleThrowsAndOpensNothing) {
    EXPECT_THROW(Builder().Flush(true, false), Platform::Exception);
    scene.Frames(5);
    EXPECT_EQ(Top(), "Main");
    EXPECT_TRUE(PopupMessages().empty());
}

TEST_F(PopupBuilderTest, AnImmediateFlushOpensAtOnceWhateverIsSingleSays) {
    // A pending popup message does not hold back the immediate path.
    DeferredMessageEntity* pending = nullptr;
    ASSERT_TRUE(Ecs::DeferredMessage::DeferredMessageExtensions::CreateAndEnqueue(deferred, EDeferredMessageType::Popup,
                                                                                  pending, false));
    PopupBuilder& builder = Builder();
    builder.Create();
    Add(builder, EPopupBlock::Text);
    // isSingle is true here because that is the harder case: on the deferred path, the pending
    // message would cause this popup to be dropped.
    builder.Flush(true, true);
    EXPECT_EQ(builder.Current(), nullptr);
    scene.Frames(5);
    EXPECT_EQ(Top(), "Popup");
    // Still one: the immediate popup added no message of its own and did not use up the pending
    // one.
    EXPECT_EQ(PopupMessages().size(), 1u);
}

TEST_F(PopupBuilderTest, ADeferredFlushQueuesAMessageHoldingThePopup) {
    PopupBuilder& builder = Builder();
    builder.Create();
    Add(builder, EPopupBlock::Icon);
    // Kept before the Flush, since Current() is null afterwards. The address is compared below to
    // show that the message holds this very object, not a copy.
    Ui::Popup::PopupData* built = builder.Current();
    builder.Flush(false, false);
    EXPECT_EQ(builder.Current(), nullptr);

    const auto messages = PopupMessages();
    ASSERT_EQ(messages.size(), 1u);
    ASSERT_TRUE(messages[0]->hasPopupData());
    EXPECT_EQ(messages[0]->popupData().Value.get(), built);
    EXPECT_FALSE(messages[0]->isSingle());
    EXPECT_EQ(Queue(), (std::vector<InstanceId>{messages[0]->id().Value}));
    scene.Frames(5);
    EXPECT_EQ(Top(), "Main");
}

TEST_F(PopupBuilderTest, ASinglePopupIsDroppedWhileAPopupMessageExists) {
    PopupBuilder& builder = Builder();
    builder.Create();
    Add(builder, EPopupBlock::Icon);
    builder.Flush(false, true);
    ASSERT_EQ(PopupMessages().size(), 1u);

    builder.Create();
    Add(builder, EPopupBlock::Text);
    builder.Flush(false, true);
    EXPECT_EQ(PopupMessages().size(), 1u);
    EXPECT_EQ(Queue().size(), 1u);
    // A dropped popup must still leave the builder; otherwise the next Create would log the reopen
    // error.
    EXPECT_EQ(builder.Current(), nullptr);
    // Idle again: the next popup starts without a word.
    builder.Create();
    EXPECT_TRUE(Logged(Platform::ELogLevel::Error).empty());
    // A popup that is not single queues beside it.
    builder.Flush(false, false);
    EXPECT_EQ(PopupMessages().size(), 2u);
}

TEST_F(PopupBuilderTest, MessagesGoToTheBackOfTheBlockingQueueWhileTheQueueIsBlocked) {
    DeferredMessageEntity* first = nullptr;
    // An Offer, so that PopupMessages() later finds only the builder's message.
    ASSERT_TRUE(Ecs::DeferredMessage::DeferredMessageExtensions::CreateAndEnqueue(deferred, EDeferredMessageType::Offer,
                                                                                  first, false));
    // The blocked state is set up by hand: the main and the blocking list both start as [first],
    // so whichever one grows shows where the new message went.
    deferred.queueEntity()->AddBlockingQueue(std::vector<InstanceId>{first->id().Value});
    deferred.queueEntity()->isBlocked(true);
    PopupBuilder& builder = Builder();
    builder.Create();
    builder.Flush(false, false);
    const auto messages = PopupMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(deferred.queueEntity()->blockingQueue().List,
              (std::vector<InstanceId>{first->id().Value, messages[0]->id().Value}));
    // The main list stays [first] while the blocking list has become [first, popup].
    EXPECT_EQ(Queue(), (std::vector<InstanceId>{first->id().Value}));

    DeferredMessageEntity* front = nullptr;
    // The counterpart that enqueues at the front also follows the blocked state: its id lands
    // ahead of first in the blocking list.
    ASSERT_TRUE(Ecs::DeferredMessage::DeferredMessageExtensions::CreateAndEnqueueFirst(
        deferred, EDeferredMessageType::Offer, front, false));
    EXPECT_EQ(deferred.queueEntity()->blockingQueue().List.front(), front->id().Value);
}

} // namespace
