// Speech and loot lines over creatures: the quarter-second stagger, the free slots, the heights, the
// keys looked up, loot that waits for the HUD, the buttons that bounce and the reuse of finished
// lines; and the action log lines the builder queues for them.

#include "support/ui/hud/SpeechScene.h"

#include "ui/hud/ActionLogMessageBuilder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Ecs::Games::EMessageType;
using Ecs::Games::GameContextExtensions;
using Storekeeper::ConsumableParameter;
using Storekeeper::EConsumableParameter;

// The tests queue messages on a creature, run the system by hand, and read the elements it made or
// reused through Lines, for those over one creature, or OfTemplate, for those of one prefab.
// Nothing here plays the views, so a line keeps its slot until a test sets its recycle flag
// itself. Loot also needs an active "Root.Hud" element, which Hud or Element provides; without it
// the messages stay queued on the creature.
class Speech : public ::testing::Test, protected Support::WorldCanvas::SpeechScene {
protected:
    static void Say(GameEntity& creature, const std::string& text, float duration = 2.0f,
                    EMessageType type = EMessageType::Dialogue) {
        // The true marks the text as ready to show. A test that wants a key looked up calls Speak
        // itself with false.
        GameContextExtensions::Speak(creature, type, text, true, duration);
    }
    // With no target given, loot goes to the button of its message type; a creature's id as target
    // sends it to the pet icon instead.
    static void Loot(GameEntity& creature, const std::string& text, const std::string& item,
                     EMessageType type = EMessageType::FreeLoot, InstanceId target = InstanceId::None()) {
        GameContextExtensions::SpeakLoot(creature, type, text, item, target);
    }
    // A line over the creature already showing in that slot of that side.
    WorldCanvasEntity& Showing(const GameEntity& creature, int slot, bool loot = false) {
        // The element gets a prefab, an owner and an offset but no label, so code that walks Lines
        // must check hasLabel before reading one. Slot 2 on the loot side, for example, stands at
        // (150, 80).
        WorldCanvasEntity& line = *worldCanvas.CreateEntity();
        line.AddPrefab("SpeakMessage");
        line.AddOwner(creature.id().Value);
        line.AddUiOffset(Platform::Vector2(loot ? 150.0f : 0.0f, 40.0f * static_cast<float>(slot)));
        return line;
    }
};

TEST_F(Speech, ThreeLinesInOneFrameStandAQuarterSecondApartInSlotsZeroToTwo) {
    GameEntity& creature = Creature();
    // The durations 1, 2 and 3 follow the queue order, so the loop below can expect i + 1 and
    // would notice two lines swapped.
    Say(creature, "One", 1.0f);
    Say(creature, "Two", 2.0f);
    Say(creature, "Three", 3.0f, EMessageType::Scream);

    system.Execute();

    const auto lines = Lines(creature);
    ASSERT_EQ(lines.size(), 3u);
    const char* labels[] = {"[Dialogue]One[/Dialogue]", "[Dialogue]Two[/Dialogue]", "[Scream]Three[/Scream]"};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lines[i]->label().Value, labels[i]);
        // The stagger starts at zero: the lines wait 0, 0.25 and 0.5 s, and stand at heights 0, 40
        // and 80.
        EXPECT_FLOAT_EQ(lines[i]->delay().Value, 0.25f * static_cast<float>(i));
        EXPECT_FLOAT_EQ(lines[i]->uiOffset().Vector.x, 0.0f);
        EXPECT_FLOAT_EQ(lines[i]->uiOffset().Vector.y, 40.0f * static_cast<float>(i));
        EXPECT_FLOAT_EQ(lines[i]->offset().Vector.y, 2.5f);
        EXPECT_FLOAT_EQ(lines[i]->float_().Value, static_cast<float>(i + 1));
        EXPECT_TRUE(lines[i]->isVisible());
        EXPECT_EQ(lines[i]->context().Value, Ecs::WorldCanvas::EEcsContext::Game);
        EXPECT_EQ(lines[i]->layer().Value, Ecs::WorldCanvas::ELayer::Third);
        EXPECT_EQ(lines[i]->elementType().Value, Ecs::WorldCanvas::EWorldCanvasUiType::SpeakMessage);
    }
    // Consumed in place: the component stays, its list is empty, nothing shows twice.
    ASSERT_TRUE(creature.hasSpeak());
    EXPECT_TRUE(creature.speak().Messages.empty());
    // A second run with an empty queue must leave the count at three; lines made again from the
    // same messages would raise it to six.
    system.Execute();
    EXPECT_EQ(Lines(creature).size(), 3u);
}

TEST_F(Speech, TwoPickupsAndALineBounceTheInventoryButtonOncePerIconAndStaggerTheLine) {
    // Loot is held back until the HUD is there, so without this call only the spoken line would
    // appear.
    Hud();
    GameEntity& creature = Creature();
    Loot(creature, "Wood +5", "Wood");
    Loot(creature, "Nails +2", "Nails");
    Say(creature, "Heavy");
    DuderoEntity& inventory = *GetEntityWithName(dudero, "Root.Hud.OrganizersPanel.Inventory");

    system.Execute();

    // Loot lines come before speech here, though the two kinds sit in separate queues on the
    // creature.
    const auto lines = Lines(creature);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]->label().Value, "[FreeLoot]Wood +5[/FreeLoot]");
    EXPECT_EQ(lines[1]->label().Value, "[FreeLoot]Nails +2[/FreeLoot]");
    for (int i = 0; i < 2; ++i) {
        EXPECT_FLOAT_EQ(lines[i]->delay().Value, 0.25f * static_cast<float>(i));
        EXPECT_FLOAT_EQ(lines[i]->uiOffset().Vector.x, 150.0f);
        EXPECT_FLOAT_EQ(lines[i]->uiOffset().Vector.y, 40.0f * static_cast<float>(i));
        // Loot stands 1.0 over the creature, lower than the 2.5 of plain speech.
        EXPECT_FLOAT_EQ(lines[i]->offset().Vector.y, 1.0f);
    }
    EXPECT_EQ(lines[2]->label().Value, "[Dialogue]Heavy[/Dialogue]");
    // The stagger runs on across both kinds: two loot lines before it make 2 * 0.25 = 0.5 s.
    EXPECT_FLOAT_EQ(lines[2]->delay().Value, 0.5f);
    EXPECT_FLOAT_EQ(lines[2]->uiOffset().Vector.y, 0.0f) << "the speech side has its own slots";

    const auto flying = OfTemplate("LootMessage");
    ASSERT_EQ(flying.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(flying[i]->duderoTarget().Dudero, "Root.Hud.OrganizersPanel.Inventory");
        // Each icon waits as long as its own text line, so the two set off together.
        EXPECT_FLOAT_EQ(flying[i]->delay().Value, 0.25f * static_cast<float>(i));
        EXPECT_FALSE(flying[i]->hasOwner()) << "the icon's tween moves it, not its owner";
    }
    EXPECT_EQ(flying[0]->icon().Sprite.lock(), icons.Find(Zelk::Storekeeper::ItemId("Wood")));
    EXPECT_EQ(flying[1]->icon().Sprite.lock(), icons.Find(Zelk::Storekeeper::ItemId("Nails")));
    // The last bounce asked for lands with the second icon.
    EXPECT_EQ(inventory.buttonAnimationId().Type, Ui::Styles::EButtonAnimationType::Spring);
    // One pickup gives a delay of 1.5 s, as the next test shows; two in the same frame give 2 *
    // 1.5 = 3.0 s on the same button.
    EXPECT_FLOAT_EQ(inventory.buttonAnimationId().Delay, 3.0f);
    EXPECT_FLOAT_EQ(inventory.buttonAnimationId().Duration, 0.5f);
}

TEST_F(Speech, OnePickupBouncesItsButtonAfterOneAndAHalfSecondsByItsKind) {
    const struct {
        const char* name;
        EMessageType type;
        bool pet;
        const char* button;
    } rows[] = {
        {"free loot", EMessageType::FreeLoot, false, "Root.Hud.OrganizersPanel.Inventory"},
        {"a reward", EMessageType::Reward, false, "Root.Hud.OrganizersPanel.Storage"},
        {"the pet's", EMessageType::FreeLoot, true, "Root.Hud.OpenPet.PetIcon"},
    };
    // Called once, ahead of the loop: the rows share one scene, and each has a button of its own,
    // so no bounce from an earlier row is left on the button being checked.
    Hud();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        GameEntity& creature = Creature();
        // For the pet's row the creature is its own target, which overrides the button its message
        // type would choose.
        Loot(creature, "Bone +1", "Bone", row.type, row.pet ? creature.id().Value : InstanceId::None());
        system.Execute();
        // Icons of earlier rows are never recycled and are still in this list, so the newest one
        // is taken from the back.
        const auto flying = OfTemplate("LootMessage");
        EXPECT_EQ(flying.back()->duderoTarget().Dudero, row.button);
        const DuderoEntity& button = *GetEntityWithName(dudero, row.button);
        // An assert rather than an expect, because the next line reads the component and needs it
        // to be there.
        ASSERT_TRUE(button.hasButtonAnimationId());
        EXPECT_FLOAT_EQ(button.buttonAnimationId().Delay, 1.5f);
    }
}

TEST_F(Speech, ThePetsLootFliesToThePetIconAndTheCanvasTargetFollowsThePet) {
    Hud();
    WorldCanvasEntity& target = *worldCanvas.CreateEntity();
    // The flag marks this element as the canvas target; it has no owner until the system gives it
    // one.
    target.isCanvasTarget(true);
    GameEntity& player = Creature();
    GameEntity& pet = Creature();
    // The player picks the item up, but the pet's id goes along as the target, so the text and the
    // icon part ways: the line stays over the player and the icon goes to the pet.
    Loot(player, "Bone +1", "Bone", EMessageType::FreeLoot, pet.id().Value);

    system.Execute();

    EXPECT_EQ(OfTemplate("LootMessage").back()->duderoTarget().Dudero, "Root.Hud.OpenPet.PetIcon");
    ASSERT_TRUE(target.hasOwner());
    EXPECT_EQ(target.owner().Id, pet.id().Value);
    EXPECT_EQ(Lines(player).size(), 1u) << "the line stands over whoever picked it up";
}

TEST_F(Speech, AMissingButtonBouncesNothingAndTheNextLineKeepsTheDelay) {
    // The HUD's root alone makes loot show, while the button paths beneath it find nothing.
    Element("Root.Hud");
    GameEntity& creature = Creature();
    Loot(creature, "Coin +1", "Coin", EMessageType::Reward);
    Loot(creature, "Coin +2", "Coin", EMessageType::Reward);
    Say(creature, "Rich");

    system.Execute();

    const auto lines = Lines(creature);
    ASSERT_EQ(lines.size(), 3u);
    // A loot line whose button is missing adds nothing to the stagger, so all three lines start at
    // 0 instead of at 0, 0.25 and 0.5 s.
    for (WorldCanvasEntity* line : lines) EXPECT_FLOAT_EQ(line->delay().Value, 0.0f);
    EXPECT_EQ(OfTemplate("LootMessage").size(), 2u) << "the text and the icon still show";
}

TEST_F(Speech, LootWaitsWhileTheHudIsMissingOrInactiveAndShowsOnTheFirstActiveFrame) {
    GameEntity& creature = Creature();
    Loot(creature, "Wood +5", "Wood");
    Say(creature, "Now");

    system.Execute();
    EXPECT_EQ(Lines(creature).size(), 1u) << "speech does not wait";
    // The loot message must still be in the queue: clearing it on a frame that cannot show it
    // would lose the pickup.
    ASSERT_EQ(creature.speakLoot().Messages.size(), 1u);

    // The element now exists but is inactive, which must hold loot back just as a missing one
    // does.
    DuderoEntity& hud = Element("Root.Hud", false);
    system.Execute();
    EXPECT_EQ(creature.speakLoot().Messages.size(), 1u) << "still kept while the HUD is inactive";

    hud.isActive(true);
    system.Execute();
    EXPECT_TRUE(creature.speakLoot().Messages.empty());
    const auto lines = Lines(creature);
    ASSERT_EQ(lines.size(), 2u);
    // The loot line is second because the spoken one was made two runs earlier.
    EXPECT_EQ(lines[1]->label().Value, "[FreeLoot]Wood +5[/FreeLoot]");
    EXPECT_FLOAT_EQ(lines[1]->uiOffset().Vector.x, 150.0f);
}

TEST_F(Speech, ALineTakesTheLowestSlotNoShowingLineOfItsSideHolds) {
    // A slot is 40 high, so the expected height is the slot number times 40: with 0 and 2 taken
    // the line goes to slot 1, at 40. The row {1, 0} lists the slots out of order, so the search
    // may not rely on the order in which lines were made.
    const struct {
        const char* name;
        std::vector<int> speech, loot, recycled;
        float expected;
    } rows[] = {
        {"none", {}, {}, {}, 0.0f},
        {"0 and 2 showing", {0, 2}, {}, {}, 40.0f},
        {"0 and 1 showing", {1, 0}, {}, {}, 80.0f},
        {"a recycled line does not count", {}, {}, {0}, 0.0f},
        {"the loot side does not count", {}, {0, 1}, {}, 0.0f},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A new creature for each row keeps the lines of earlier rows, which are still showing,
        // out of this row's slots.
        GameEntity& creature = Creature();
        GameEntity& other = Creature();
        Showing(other, 0); // another creature's line holds nothing here
        for (int slot : row.speech) Showing(creature, slot);
        for (int slot : row.loot) Showing(creature, slot, true);
        // The finished line keeps its owner and its offset of slot 0, so nothing but the flag
        // tells it from a line still showing.
        for (int slot : row.recycled) Showing(creature, slot).isRecycle(true);
        Say(creature, "Next");
        system.Execute();
        // No slot has a negative height, so if the new line is not found, the check below fails
        // instead of passing on a leftover zero.
        float y = -1.0f;
        for (WorldCanvasEntity* line : Lines(creature)) {
            // The lines made by Showing have no label, hence the check before the read.
            if (line->hasLabel() && line->label().Value == "[Dialogue]Next[/Dialogue]") y = line->uiOffset().Vector.y;
        }
        EXPECT_FLOAT_EQ(y, row.expected);
    }
}

TEST_F(Speech, ALineStandsHigherOverACreatureThatShowsActionIcons) {
    GameEntity& plain = Creature();
    GameEntity& marked = Creature();
    // An action entity that names the creature as its target is what counts as showing icons;
    // nothing is set on the creature itself.
    actions.CreateEntity()->AddActionTarget(marked.id().Value);
    Say(plain, "Low");
    Say(marked, "High");

    system.Execute();

    EXPECT_FLOAT_EQ(Lines(plain)[0]->offset().Vector.y, 2.5f);
    // The marked creature's line stands 0.6 higher, 3.1 against 2.5. Both are handled in one run,
    // so the height has to be chosen for each creature.
    EXPECT_FLOAT_EQ(Lines(marked)[0]->offset().Vector.y, 3.1f);
}

TEST_F(Speech, AKeyIsLookedUpAndAMissingKeyShowsItself) {
    texts.texts["Speech.Hello"] = "Hello there";
    GameEntity& creature = Creature();
    GameContextExtensions::Speak(creature, EMessageType::Info, "Speech.Hello", false, 2.0f);
    GameContextExtensions::Speak(creature, EMessageType::Info, "Speech.Missing", false, 2.0f);
    // The same key as in the first message, now marked as ready text: it must come out as the key
    // although the table has an entry for it.
    GameContextExtensions::Speak(creature, EMessageType::Info, "Speech.Hello", true, 2.0f);

    system.Execute();

    const auto lines = Lines(creature);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]->label().Value, "[Info]Hello there[/Info]");
    EXPECT_EQ(lines[1]->label().Value, "[Info]Speech.Missing[/Info]");
    EXPECT_EQ(lines[2]->label().Value, "[Info]Speech.Hello[/Info]") << "a ready text is not looked up";
}

TEST_F(Speech, AFinishedLineIsTakenAgainOnlyByItsOwnTemplateAndANewOneMadeOnlyWhenNoneIsFree) {
    Hud();
    // Initialize makes the spare icon and leaves it flagged as free. The other tests skip this
    // call, so their icons are all made on demand.
    system.Initialize();
    ASSERT_EQ(OfTemplate("LootMessage").size(), 1u) << "one icon made in advance";
    EXPECT_TRUE(OfTemplate("LootMessage")[0]->isRecycle());
    EXPECT_TRUE(OfTemplate("SpeakMessage").empty());

    GameEntity& creature = Creature();
    Loot(creature, "Wood +5", "Wood");
    system.Execute();
    // Still one icon after a pickup, so the spare was taken; its cleared flag keeps the next
    // pickup from taking it as well.
    ASSERT_EQ(OfTemplate("LootMessage").size(), 1u) << "the icon made in advance was taken";
    EXPECT_FALSE(OfTemplate("LootMessage")[0]->isRecycle());
    ASSERT_EQ(OfTemplate("SpeakMessage").size(), 1u);

    // Both finish; a line comes: it takes the free text element, not the free icon.
    WorldCanvasEntity* line = OfTemplate("SpeakMessage")[0];
    line->isRecycle(true);
    OfTemplate("LootMessage")[0]->isRecycle(true);
    Say(creature, "Again");
    system.Execute();
    ASSERT_EQ(OfTemplate("SpeakMessage").size(), 1u);
    // The pointers are compared, so this is the very same element and not a new one that looks
    // alike.
    EXPECT_EQ(OfTemplate("SpeakMessage")[0], line);
    EXPECT_FALSE(line->isRecycle());
    EXPECT_EQ(line->label().Value, "[Dialogue]Again[/Dialogue]");
    // The element last held loot at x = 150, so a reused line must have its offset written anew.
    EXPECT_FLOAT_EQ(line->uiOffset().Vector.x, 0.0f) << "moved to the speech side";
    EXPECT_TRUE(OfTemplate("LootMessage")[0]->isRecycle());

    // While it shows, the next line needs a new element.
    Say(creature, "More");
    system.Execute();
    // The first line has not been recycled, so the count grows from one to two.
    EXPECT_EQ(OfTemplate("SpeakMessage").size(), 2u);
}

// --- The action log lines ---

class ActionLogs : public Speech {
protected:
    // Thirst and Bone have no entry here, and tests below depend on that: their keys appear in the
    // expected texts. Adding either one would break those tests.
    ActionLogs() {
        texts.texts["EConsumableParameter.Stamina"] = "Stamina";
        texts.texts["EConsumableParameter.Experience"] = "Experience";
        texts.texts["EConsumableParameter.Hunger"] = "Hunger";
        texts.texts["Wood.Name"] = "Wood";
        texts.texts["Nails.Name"] = "Nails";
    }
    // The action's parameter components take a shared list, so the rows' plain vectors are wrapped
    // here.
    static std::shared_ptr<std::vector<ConsumableParameter>> Parameters(std::vector<ConsumableParameter> list) {
        return std::make_shared<std::vector<ConsumableParameter>>(std::move(list));
    }
    // Turns the queued lines into pairs that can be compared in one step, and checks on the way
    // that each is marked as ready text and lasts 2 s. An agent with no speech component gives an
    // empty list.
    static std::vector<std::pair<EMessageType, std::string>> Said(const GameEntity& agent) {
        std::vector<std::pair<EMessageType, std::string>> said;
        if (agent.hasSpeak()) {
            for (const auto& message : agent.speak().Messages) {
                EXPECT_TRUE(message.Localized);
                EXPECT_FLOAT_EQ(message.Duration, 2.0f);
                said.emplace_back(message.Type, message.Value);
            }
        }
        return said;
    }

    // Built on the scene's texts, which belong to a base class and so exist before this member
    // does.
    Ui::Hud::ActionLogMessageBuilder builder{{texts}};
};

TEST_F(ActionLogs, GainsComeBeforeCostsEachAsItsOwnLine) {
    using Said_ = std::vector<std::pair<EMessageType, std::string>>;
    // All gains share one line, joined by ", ", and all costs share another: three gains make one
    // message with two separators. A sign and the amount follow each name, as in "Stamina -2.5".
    const struct {
        const char* name;
        std::vector<ConsumableParameter> rewards, costs;
        Said_ said;
    } rows[] = {
        {"rewards only", {{EConsumableParameter::Experience, 5.0f}}, {}, {{EMessageType::Experience, "Experience +5"}}},
        {"costs only", {}, {{EConsumableParameter::Stamina, 2.5f}}, {{EMessageType::Damage, "Stamina -2.5"}}},
        {"both",
         {{EConsumableParameter::Experience, 10.0f}},
         {{EConsumableParameter::Stamina, 0.25f}},
         {{EMessageType::Experience, "Experience +10"}, {EMessageType::Damage, "Stamina -0.25"}}},
        {"three, two separators",
         {{EConsumableParameter::Experience, 1.0f},
          {EConsumableParameter::Hunger, 2.0f},
          {EConsumableParameter::Thirst, 3.5f}},
         {},
         {{EMessageType::Experience, "Experience +1, Hunger +2, EConsumableParameter.Thirst +3.5"}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The builder appends to whatever the agent is already saying, so each row needs an agent
        // with an empty queue.
        GameEntity& agent = Creature();
        ActionsEntity& action = *actions.CreateEntity();
        // An empty list adds no component at all, so the first two rows also cover an action that
        // lacks one of them.
        if (!row.rewards.empty()) action.AddRewardParameters(Parameters(row.rewards));
        if (!row.costs.empty()) action.AddConsumeParameters(Parameters(row.costs));
        builder.CreateConsumeLog(agent, action);
        EXPECT_EQ(Said(agent), row.said);
    }
}

TEST_F(ActionLogs, TheLinesJoinWhatTheCreatureWasAlreadySaying) {
    GameEntity& agent = Creature();
    Say(agent, "Done");
    ActionsEntity& action = *actions.CreateEntity();
    action.AddConsumeParameters(Parameters({{EConsumableParameter::Stamina, 1.0f}}));
    builder.CreateConsumeLog(agent, action);
    // The queue grows from one to two, with the cost behind "Done": the builder must append and
    // never replace the list.
    ASSERT_EQ(agent.speak().Messages.size(), 2u);
    EXPECT_EQ(agent.speak().Messages[0].Value, "Done");
    EXPECT_EQ(agent.speak().Messages[1].Value, "Stamina -1");
}

TEST_F(ActionLogs, AmountsAreInvariantDecimalsWithoutTrailingZeros) {
    // These values trip up common ways of printing a float: 0.1f is not exact in binary, fixed
    // printing leaves zeros behind 2.5, and the shortest form of std::to_chars would give 100000
    // as 1e+05.
    const struct {
        float amount;
        const char* text;
    } rows[] = {{2.5f, "2.5"}, {10.0f, "10"}, {0.1f, "0.1"}, {100000.0f, "100000"}, {0.0f, "0"}};
    for (const auto& row : rows) {
        // AppendAmount adds to the string it is given, so each row starts with an empty one.
        std::string text;
        Ui::Hud::ActionLogMessageBuilder::AppendAmount(text, row.amount);
        EXPECT_EQ(text, row.text) << row.amount;
    }
}

TEST_F(ActionLogs, PickedUpItemsAreLootLinesInOrderAndAnEmptyListAddsNothing) {
    Hud();
    GameEntity& agent = Creature();
    // An empty pickup must not even add the component, which the next check tells apart from
    // adding one with an empty list.
    builder.CreatePickupLog(agent, {});
    EXPECT_FALSE(agent.hasSpeakLoot());

    const std::vector<std::pair<Zelk::Storekeeper::ItemId, std::int32_t>> taken{
        {Zelk::Storekeeper::ItemId("Wood"), 5}, {Zelk::Storekeeper::ItemId("Nails"), 12}};
    builder.CreatePickupLog(agent, taken);
    ASSERT_TRUE(agent.hasSpeakLoot());
    const auto& queued = agent.speakLoot().Messages;
    ASSERT_EQ(queued.size(), 2u);
    EXPECT_EQ(queued[0].LocalizedValue, "Wood +5");
    EXPECT_EQ(queued[1].LocalizedValue, "Nails +12");
    // Every queued message must carry the free loot type and the OnlyRoot flag, not just the
    // first.
    for (const auto& message : queued) {
        EXPECT_EQ(message.Type, EMessageType::FreeLoot);
        EXPECT_TRUE(message.OnlyRoot);
    }

    // Runs the builder's output through the real system: two messages from one call are staggered
    // like two separate pickups, at 0 and 0.25 s.
    system.Execute();
    const auto lines = Lines(agent);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_FLOAT_EQ(lines[0]->delay().Value, 0.0f);
    EXPECT_FLOAT_EQ(lines[1]->delay().Value, 0.25f);
}

TEST_F(ActionLogs, ThePlayersLootFliesToTheInventoryACompanionsToThePet) {
    Hud();
    GameEntity& player = Creature();
    // This flag is the one difference between the two creatures, and it decides the target: none
    // for the player, the creature's own id for the dog.
    player.isPlayer(true);
    GameEntity& dog = Creature();
    builder.CreatePickupLog(player, Zelk::Storekeeper::ItemId("Wood"), 1, EMessageType::FreeLoot);
    builder.CreatePickupLog(dog, Zelk::Storekeeper::ItemId("Bone"), 2, EMessageType::FreeLoot);
    EXPECT_EQ(player.speakLoot().Messages[0].Target, InstanceId::None());
    EXPECT_EQ(dog.speakLoot().Messages[0].Target, dog.id().Value);
    EXPECT_EQ(dog.speakLoot().Messages[0].LocalizedValue, "Bone.Name +2") << "a missing name shows its key";

    system.Execute();
    // The icons come in the order the creatures were made, the player's first.
    const auto flying = OfTemplate("LootMessage");
    ASSERT_EQ(flying.size(), 2u);
    EXPECT_EQ(flying[0]->duderoTarget().Dudero, "Root.Hud.OrganizersPanel.Inventory");
    // The dog's id, set by the builder as the target, is what turns the flight from the inventory
    // to the pet icon.
    EXPECT_EQ(flying[1]->duderoTarget().Dudero, "Root.Hud.OpenPet.PetIcon");
}

} // namespace
