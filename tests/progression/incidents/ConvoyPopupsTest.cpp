// The convoy's notices: in the location when a task fails, on the map when a convoy starts and when
// its time runs out there. The convoy's quest giver.

#include "ConvoyWorld.h"

#include "core/strategies/OperateFlags.h"
#include "platform/core/Exception.h"
#include "progression/incidents/ConvoyPopups.h"
#include "progression/incidents/ConvoySystems.h"
#include "progression/incidents/keys/NextIncidentCondition.h"
#include "services/localization/ILocalization.h"
#include "startup/scenes/SceneNames.h"
#include "ui/framework/popups/blocks/ButtonPopupBlock.h"
#include "ui/framework/popups/blocks/ClosePopupBlock.h"
#include "ui/framework/popups/blocks/IconPopupBlocks.h"
#include "ui/framework/popups/blocks/TextPopupBlock.h"
#include "world/structures/signals/location/ExitCommands.h"

#include <gtest/gtest.h>

namespace ConvoyTests::ConvoyPopupsTest {
namespace {

using namespace Ui::Popup;
using Ui::Windows::PopupText;

// A text for every key: the key in brackets.
class BracketTexts final : public Zelk::Localization::ILocalization {
public:
    // Each lookup overwrites the same member before building its result from it. The key Ui.A
    // gives [Ui.A], which lets a test tell a text that went through localization from a key passed
    // on as it is.
    Zelk::Localization::LocalizedText Find(std::string_view key) const override {
        _kept = "[" + std::string(key) + "]";
        return Zelk::Localization::LocalizedText::Stored(_kept);
    }
    Zelk::Localization::LocalizedText Find(std::string_view, std::string_view key) const override { return Find(key); }

private:
    mutable std::optional<std::string> _kept;
};

// A wrong layout ends the test with an exception: at() throws when the index is past the end, and
// the cast to a reference throws when the block there is of another kind.
const TextPopupBlock& Text(const PopupData& data, std::size_t index) {
    return dynamic_cast<const TextPopupBlock&>(*data.Blocks.at(index));
}

// The base ConvoyWorld is built before the popups member, so the providers, popup and signals
// handed to it already exist.
struct LocationNotice : ConvoyWorld {
    ConvoyLocationPopupProcessor popups{{provider, questProvider, popup, contexts.deferredMessage(), signals}};
};

TEST(ConvoyLocationPopupProcessorTest, EachKindHasItsDescriptionAndItsButtonsAction) {
    for (EConvoyPopupType type : {EConvoyPopupType::FailByTask, EConvoyPopupType::FailByTime}) {
        SCOPED_TRACE(static_cast<int>(type));
        LocationNotice world;
        std::vector<std::string> travels;
        [[maybe_unused]] const auto token = world.signals.Subscribe<Ui::Hud::OnGotoLocation>(
            [&](const Ui::Hud::OnGotoLocation& signal) { travels.push_back(signal.Location.ToString()); });
        world.popups.CreatePopup(type);
        ASSERT_EQ(world.popup.flushed.size(), 1u);
        EXPECT_FALSE(world.popup.flushed[0].showImmediate) << "queued";
        EXPECT_FALSE(world.popup.flushed[0].isSingle);
        const PopupData& data = *world.popup.flushed[0].data;
        // The checks below take blocks by position, so the whole sequence is asserted first.
        ASSERT_EQ(data.ToString(), "[IconBackground][Text][Text][Button][Background]");
        const auto& icon = dynamic_cast<const IconBackgroundPopupBlock&>(*data.Blocks[0]);
        EXPECT_EQ(icon.IconId, "Incident.Escort") << "no task running";
        EXPECT_EQ(icon.IconSize, EIconPopupIconSize::x280);
        EXPECT_EQ(icon.BackgroundSize, EIconPopupIconSize::x380);
        EXPECT_EQ(Text(data, 1).Position, ETextBlockPosition::MiddleCenterCaption);
        EXPECT_EQ(Text(data, 1).Label, (PopupText{"Ui.Incident.Hud.Fail.Header", false}));
        EXPECT_EQ(Text(data, 2).Position, ETextBlockPosition::BottomCenterRestricted);
        // A failed task and a run-out time share the layout and the header; they differ in the
        // description and in what the button does.
        const bool byTask = type == EConvoyPopupType::FailByTask;
        EXPECT_EQ(
            Text(data, 2).Label,
            (PopupText{byTask ? "Ui.Incident.Convoy.KilledQuestMutants" : "Ui.Incident.Hud.Fail.Description", false}));
        const auto& button = dynamic_cast<const ButtonPopupBlock&>(*data.Blocks[3]);
        EXPECT_EQ(button.Label, (PopupText{"Ui.Buttons.Good", false}));
        // The last action in the list is the one under test, and back() on an empty list is
        // undefined.
        ASSERT_FALSE(button.Actions.empty());
        button.Actions.back()();
        std::size_t messages = 0;
        for (DeferredMessageEntity* message : world.contexts.deferredMessage().GetEntities())
            if (message->hasType() && message->type().Value == Ecs::DeferredMessage::EDeferredMessageType::ConvoyFail)
                ++messages;
        // Each kind has one effect and not the other: a failed task asks for travel to the
        // convoy's location and leaves no ConvoyFail message, while running out of time leaves
        // exactly one message and asks for no travel.
        EXPECT_EQ(travels, byTask ? std::vector<std::string>{"Location.Convoy"} : std::vector<std::string>{});
        EXPECT_EQ(messages, byTask ? 0u : 1u);
    }
}

// The picture is looked up when the notice is created, through the task the incident holds at that
// moment. The notice therefore has to be made before a progress reset, which removes the quest
// from the incident; made afterwards, it gets the general escort icon. A notice already made keeps
// its picture when the task goes.
TEST(ConvoyLocationPopupProcessorTest, TheIconIsTheRunningTasksPictureWhileTheTaskIsThere) {
    LocationNotice world;
    world.Take(0, TaskA);
    world.Condition(TaskA, Wanted, 2, 0, 0).AddImage(std::string("Quest.Image.Walkers"));
    world.popups.CreatePopup(EConvoyPopupType::FailByTask);
    world.incident->RemoveQuest(); // the progress reset took the task away
    world.popups.CreatePopup(EConvoyPopupType::FailByTask);
    ASSERT_EQ(world.popup.flushed.size(), 2u);
    EXPECT_EQ(dynamic_cast<const IconBackgroundPopupBlock&>(*world.popup.flushed[0].data->Blocks[0]).IconId,
              "Quest.Image.Walkers");
    EXPECT_EQ(dynamic_cast<const IconBackgroundPopupBlock&>(*world.popup.flushed[1].data->Blocks[0]).IconId,
              "Incident.Escort");
}

TEST(ConvoyLocationPopupProcessorTest, AnotherKindIsAnArgumentErrorAndShowsNothing) {
    LocationNotice world;
    try {
        // The value 2 is neither of the two kinds. The call has to throw an error that names the
        // argument and must leave no half-built popup behind, or the builder would still be
        // building when the next notice comes.
        world.popups.CreatePopup(static_cast<EConvoyPopupType>(2));
        ADD_FAILURE() << "no error";
    } catch (const Platform::Exception& error) {
        EXPECT_NE(error.Message().find("'type'"), std::string::npos) << error.Message();
    }
    EXPECT_TRUE(world.popup.flushed.empty());
    EXPECT_FALSE(world.popup.IsBuilding());
}

TEST(ConvoyDefaultPopupDrawerTest, AStartedConvoyIsAnnouncedWithItsTimeLeft) {
    // The first number is the whole seconds left, the second the time shown. With 0.75 s added to
    // the timestamp, 600.75 is shown as 600, so the fraction is dropped, and -29.25 is shown as 0,
    // so an overdue convoy doesn't get a negative timer.
    const std::pair<std::int64_t, std::int32_t> cases[] = {{600, 600}, {-30, 0}};
    for (const auto& [left, shown] : cases) {
        SCOPED_TRACE(left);
        ConvoyWorld world;
        ConvoyDefaultPopupDrawer drawer{{world.popup, world.style, world.clock}};
        // Accept turns down a convoy already in progress; Started is the state that gets
        // announced, and Apply is called once Accept has agreed.
        EXPECT_FALSE(drawer.Accept(*world.incident)) << "in progress";
        world.incident->ReplaceIncidentState(EIncidentState::None, EIncidentState::Started);
        world.incident->ReplaceTimestamp(static_cast<double>(world.clock.now + left) + 0.75);
        ASSERT_TRUE(drawer.Accept(*world.incident));
        drawer.Apply(*world.incident);
        ASSERT_EQ(world.popup.flushed.size(), 1u);
        EXPECT_FALSE(world.popup.flushed[0].showImmediate);
        EXPECT_FALSE(world.popup.flushed[0].isSingle);
        const PopupData& data = *world.popup.flushed[0].data;
        ASSERT_EQ(data.ToString(),
                  "[IconBackground][ColorizableIcon][Text][Timer][Text][Button][CloseButton][Background]");
        const auto& icon = dynamic_cast<const IconBackgroundPopupBlock&>(*data.Blocks[0]);
        EXPECT_EQ(icon.IconId, "Icon.Incident.Convoy");
        EXPECT_EQ(icon.IconSize, EIconPopupIconSize::x380);
        EXPECT_EQ(icon.BackgroundSize, EIconPopupIconSize::x380);
        const auto& sticker = dynamic_cast<const NonSquareIconPopupBlock&>(*data.Blocks[1]);
        EXPECT_EQ(sticker.IconId, "UiIcons.Sticker");
        EXPECT_EQ(sticker.Color, (Platform::Color{1, 0, 0, 1}));
        EXPECT_EQ(Text(data, 2).Label, (PopupText{"Ui.Incident.Convoy.Name", false}));
        const auto& timer = dynamic_cast<const TimerPopupBlock&>(*data.Blocks[3]);
        EXPECT_EQ(timer.Position, ETimerBlockPosition::MiddleCenter);
        EXPECT_EQ(timer.Time, static_cast<float>(shown));
        EXPECT_EQ(timer.Label, (PopupText{"Ui.Incident.TimeRemaining", false}));
        EXPECT_EQ(timer.Text, (PopupText{"", true}));
        EXPECT_EQ(Text(data, 4).Position, ETextBlockPosition::BottomCenterRestricted);
        EXPECT_EQ(Text(data, 4).Label, (PopupText{"Ui.Incident.Convoy.Description", false}));
        EXPECT_FALSE(dynamic_cast<const ClosePopupBlock&>(*data.Blocks[6]).ShowButton);
    }
}

// Started an hour ago, a 600 s run, then the failure's cooldown: R = cooldown - 3000, never below 0.
TEST(ConvoyMapFailByTimePopupTest, TheMapNoticeCountsToTheNextConvoyAndNeverBelowZero) {
    // Taking 3600: the run began at now - 3600 and ended at now - 3000, and 3600 s of cooldown
    // from there end at now + 600, so 600 is shown. A cooldown of 3000 ends right now, and one of
    // 100 ended 2900 s ago, which is shown as 0.
    const std::pair<std::int32_t, std::int32_t> cases[] = {{3600, 600}, {3000, 0}, {100, 0}};
    for (const auto& [cooldown, remaining] : cases) {
        SCOPED_TRACE(cooldown);
        ConvoyWorld world;
        BracketTexts texts;
        ConvoyMapFailByTimePopupBuilder builder{{world.popup, world.style, world.clock, texts}};
        ConvoyMapFailByTimePopupSystem system{world.incidentProvider, builder};
        world.incident->AddStartTime(world.clock.now - 3600);
        world.incident->AddDuration(600.0f);
        NextIncidentCondition next;
        next.Cooldown = cooldown;
        world.incident->AddOnFailedIncident(next);
        // The same incident is run with two results, so the result type alone decides between
        // silence and the notice.
        world.incident->AddIncidentResultType(EIncidentResultType::FailedCondition);
        system.Execute();
        EXPECT_TRUE(world.popup.flushed.empty()) << "only a failure by time";
        world.incident->ReplaceIncidentResultType(EIncidentResultType::Time);
        system.Execute();
        ASSERT_EQ(world.popup.flushed.size(), 1u);
        EXPECT_FALSE(world.popup.flushed[0].showImmediate);
        EXPECT_FALSE(world.popup.flushed[0].isSingle);
        const PopupData& data = *world.popup.flushed[0].data;
        ASSERT_EQ(data.ToString(), "[Icon][ColorizableIcon][Text][Text][Timer][Button][Background]");
        const auto& icon = dynamic_cast<const IconPopupBlock&>(*data.Blocks[0]);
        EXPECT_EQ(icon.IconId, "Icon.Incident.Convoy");
        EXPECT_EQ(icon.LabelSize, EIconPopupLabelSize::Small);
        EXPECT_EQ(icon.IconSize, EIconPopupIconSize::x380);
        EXPECT_EQ(Text(data, 2).Label, (PopupText{"Ui.Incident.Convoy.Name", false}));
        EXPECT_EQ(Text(data, 3).Position, ETextBlockPosition::MiddleCenterCaption);
        EXPECT_EQ(Text(data, 3).Label, (PopupText{"Ui.Incident.Finish", false}));
        const auto& timer = dynamic_cast<const TimerPopupBlock&>(*data.Blocks[4]);
        EXPECT_EQ(timer.Position, ETimerBlockPosition::MiddleBottom);
        EXPECT_EQ(timer.Time, static_cast<float>(remaining));
        // The true flag goes with finished text: the brackets show that the builder had the key
        // looked up itself. Label keeps the bare key, with false.
        EXPECT_EQ(timer.Text, (PopupText{"[Ui.Incident.Hud.Fail.Description]", true}));
        EXPECT_EQ(timer.Label, (PopupText{"Ui.Incident.NextIncident.Description", false}));
    }
}

TEST(ConvoyMapFailByTimePopupTest, AFarStartAndALongCooldownDoNotWrap) {
    ConvoyWorld world;
    // The start plus the cooldown still fits 64 bits but is far past the 32-bit result, so the
    // seconds are capped at the largest std::int32_t, 2147483647. A plain narrowing cast would
    // keep just the low bits and could even give a negative number.
    world.incident->AddStartTime(std::numeric_limits<std::int64_t>::max() / 2);
    NextIncidentCondition next;
    next.Cooldown = std::numeric_limits<std::int32_t>::max();
    world.incident->AddOnFailedIncident(next);
    EXPECT_EQ(ConvoyMapFailByTimePopupBuilder::RemainingSeconds(*world.incident, world.clock.now),
              std::numeric_limits<std::int32_t>::max());
}

// True when the two values share at least one bit. The tests give a creature its Operate component
// before asking.
bool Has(const GameEntity& creature, Ecs::Games::EGameOperate flag) {
    return (static_cast<std::int32_t>(creature.operate().Type) & static_cast<std::int32_t>(flag)) != 0;
}

// Giver and stranger start with the same flags and differ in their ids, so the new flags must
// follow the character that belongs to the convoy. The system also writes that character's place
// into its npc record, here the point Scientist in Location.Convoy.
TEST(InitializeConvoyQuestGiverSystemTest, TheEscortsCharacterOffersTasksAtItsPost) {
    ConvoyWorld world;
    NpcEntity& record = *world.contexts.npc().CreateEntity();
    record.AddNpcId(NpcId(Giver));
    InitializeConvoyQuestGiverSystem system{world.game(), world.incidentProvider, world.npcProvider};
    GameEntity& giver = world.Creature(Giver);
    giver.AddOperate(Ecs::Games::EGameOperate::Idle);
    GameEntity& stranger = world.Creature(Other);
    stranger.AddOperate(Ecs::Games::EGameOperate::Idle);
    system.Execute();
    using Ecs::Games::EGameOperate;
    // Idle is in the list because the system has to add its three flags to those already set, not
    // replace them.
    for (EGameOperate flag :
         {EGameOperate::Idle, EGameOperate::Quest, EGameOperate::Incident, EGameOperate::IncidentInProgress})
        EXPECT_TRUE(Has(giver, flag)) << static_cast<int>(flag);
    EXPECT_FALSE(Has(stranger, EGameOperate::Quest));
    ASSERT_TRUE(record.hasWhereabouts());
    EXPECT_EQ(record.whereabouts().Name.ToString(), "Location.Convoy");
    EXPECT_EQ(record.whereabouts().Point, "Scientist");
}

TEST(InitializeConvoyQuestGiverSystemTest, AnotherIncidentsCharacterIsLeftAsItIs) {
    ConvoyWorld world;
    world.incident->ReplaceIncidentType(EIncidentType::Nest);
    InitializeConvoyQuestGiverSystem system{world.game(), world.incidentProvider, world.npcProvider};
    GameEntity& giver = world.Creature(Giver);
    giver.AddOperate(Ecs::Games::EGameOperate::Idle);
    system.Execute();
    // Comparing the whole value, not single bits, shows that a nest's character gains no flag at
    // all.
    EXPECT_EQ(giver.operate().Type, Ecs::Games::EGameOperate::Idle);
}

TEST(ScientistResetQuestActionSystemTest, AfterATaskInTheConvoyLocationTheGiverOffersTasksAgain) {
    // The giver starts without the Quest flag. It gets the flag once a quest with its id as
    // claimer has failed, provided that the player's current location is the convoy's; in
    // Location.City the same failed quest changes nothing.
    for (const char* location : {"Location.Convoy", "Location.City"}) {
        SCOPED_TRACE(location);
        ConvoyWorld world;
        SharedEntity& player = *world.contexts.shared().CreateEntity();
        player.isPlayer(true);
        player.AddCurrentLocation(Plan::LocationId(std::string(location)));
        // Built before the quest exists, so it must pick up a task that is claimed and failed
        // later.
        ScientistResetQuestActionSystem system{world.questProvider, world.game(), world.sharedProvider};
        GameEntity& giver = world.Creature(Giver);
        giver.AddOperate(Ecs::Games::EGameOperate::Idle);
        QuestEntity& quest = *world.quests().CreateEntity();
        quest.AddQuestId(QuestId(TaskA));
        quest.AddQuestClaimer(std::string(Giver));
        quest.isFail(true);
        system.Execute();
        EXPECT_EQ(Has(giver, Ecs::Games::EGameOperate::Quest), std::string(location) == "Location.Convoy");
    }
}

} // namespace
} // namespace ConvoyTests::ConvoyPopupsTest
