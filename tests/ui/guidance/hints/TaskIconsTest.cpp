// The task icons and their labels, the condition row and task entry, and the timer label.

#include "HintsWorld.h"
#include "QuestHintsWorld.h"

#include "core/text/TimeFormatExtensions.h"
#include "platform/anim/AnimationClock.h"
#include "platform/anim/Animator.h"
#include "platform/ui/PointerEvents.h"
#include "services/localization/IBbCodeFormatter.h"
#include "ui/guidance/keys/LabelTimerBehaviour.h"
#include "ui/hud/shared/TaskEntries.h"
#include "ui/hud/shared/TaskIcon.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tests::Hints {
namespace {

using Ecs::Quests::EQuestType;
using Ecs::Quests::QuestId;
using Ui::Styles::ETextType;

// Checks the HUD's task icons and, further down, the rows, entries, buttons, panel and timer that
// show a quest. An icon is given a quest with SetTask, BuildHierarchy makes or finds its element
// under the root, and UpdateTaskIcon then writes the label that the tests read back from that
// element. Quests sit in one indexed context and elements in another, both made anew for each
// test. Texts come back as their keys, so the expected strings are keys and not translations.
// Tweens move only when a test runs frames on the engine loop.
class NoFormatter final : public Zelk::BbCode::IBbCodeFormatter {
public:
    std::string Parse(std::string_view value) override { return std::string(value); }
    std::string Localize(std::string_view key) override { return std::string(key); }
    // The two parts are joined with a dot, where KeyWriter puts a slash, so the two ways of
    // writing a two-part key can be told apart in a label.
    std::string Localize(std::string_view domain, std::string_view key) override {
        return std::string(domain) + "." + std::string(key);
    }
};

// Both worlds are bases, so the engine, the contexts, the tweens and the scheduler are built
// before the members below, whose initializers and Icon() use them.
class TaskIcons : public ::testing::Test, protected QuestHintsWorld, protected HintsWorld {
protected:
    // Each call makes a new scene object with its own view. The view is built first because the
    // icon takes it in its constructor. Of the two processors handed over, quest turns blueprint
    // quests down, which leaves those to tracking.
    Ui::Hud::TaskIcon& Icon() {
        Platform::Engine::SceneObject& object = engine.host.CreateObject("TaskIcon");
        Ui::Hud::TaskIconView& view = Ui::Hud::BuildTaskIconView(object);
        return object.AddBehaviour<Ui::Hud::TaskIcon>(
            Ui::Hud::TaskIconNeeds{icons, {&quest, &tracking}, dudero, tweens, scheduler}, view, &row);
    }
    // Text and colour are joined by one space, so an element with an empty label and no colour
    // reads " None".
    std::string Label(const DuderoEntity& element) const {
        return element.obsoleteLabel().Label + " " + Ui::Styles::ToString(element.obsoleteLabel().Color);
    }

    NamedIcons icons;
    // Declared ahead of tracking, whose initializer names it; members are built in this order and
    // destroyed in reverse.
    NoFormatter formatter;
    Ui::Hud::QuestUpdateProcessor quest;
    Ui::Hud::TrackingUpdateProcessor tracking{{formatter}};
    Platform::Engine::SceneObject& row = engine.host.CreateObject("Row");
};

// The first state that holds decides; a quest both complete and ready shows the return key.
TEST_F(TaskIcons, TheLabelFollowsTheQuestsState) {
    struct Case {
        EQuestType type;
        bool ready, complete, viewed;
        const char* label;
    };
    // One element serves all the cases in turn, so each update also has to replace what the case
    // before it wrote. The fourth case, viewed and nothing else, must empty the label left by the
    // third.
    DuderoEntity& element = Element("Task.X", Ecs::Duderos::EUiType::Task);
    const InstanceId id = element.id().Value;
    // The return key ends in the quest's type, hence ReturnTo.Npc and ReturnTo.Daily. The third
    // case is complete but not ready and gets the plain completion key; the last has no flag set
    // and counts as new.
    for (const Case& c : {Case{EQuestType::Npc, true, true, true, "Ui.Tasks.ReturnTo.Npc Orange"},
                          Case{EQuestType::Daily, true, false, false, "Ui.Tasks.ReturnTo.Daily Orange"},
                          Case{EQuestType::Npc, false, true, true, "Ui.Tasks.CompleteQuest Orange"},
                          Case{EQuestType::Regular, false, false, true, " None"},
                          Case{EQuestType::Regular, false, false, false, "Ui.Tasks.NewAndNotViewed Lightblue"}}) {
        SCOPED_TRACE(c.label);
        // The labels all differ, so each case adds a quest with an id of its own to the indexed
        // context.
        QuestEntity& entity = Quest("Q" + std::string(c.label), c.type);
        entity.isReadyToComplete(c.ready);
        entity.isComplete(c.complete);
        entity.isViewed(c.viewed);
        // Cleared before every update, so the check below shows that this update switched it on
        // and not an earlier one.
        element.isInteractable(false);
        EXPECT_TRUE(quest.Accepts(c.type));
        quest.UpdateTaskIcon(dudero, entity, id);
        EXPECT_EQ(Label(element), c.label);
        EXPECT_TRUE(element.isInteractable());
    }
    EXPECT_FALSE(quest.Accepts(EQuestType::Blueprint));
}

TEST_F(TaskIcons, ABlueprintQuestIsLabelledByItsNameAndTheTrackingUpdater) {
    Ui::Hud::TaskIcon& icon = Icon();
    QuestEntity& axe = Quest("Axe", EQuestType::Blueprint);
    icon.SetTask(axe, "Axe");
    DuderoEntity& element = *icon.BuildHierarchy(dudero, root);
    EXPECT_EQ(element.uiType().Value, Ecs::Duderos::EUiType::BlueprintTracking);
    icon.UpdateTaskIcon(dudero, axe);
    // "Quest.Axe" is the localization key that Quest() gives the entity, and ".Name" is added to
    // it. Completing the quest changes only the colour, and the second UpdateTaskIcon call writes
    // it.
    EXPECT_EQ(Label(element), "Quest.Axe.Name GrayDBDBDB");
    axe.isComplete(true);
    icon.UpdateTaskIcon(dudero, axe);
    EXPECT_EQ(Label(element), "Quest.Axe.Name LightGreen");
}

TEST_F(TaskIcons, AnIconGrowsInOncePerQuestWithTheDefaultPictureForNoName) {
    Ui::Hud::TaskIcon& icon = Icon();
    QuestEntity& a = Quest("A");
    icon.SetTask(a, "");
    EXPECT_EQ(icons.asked, (std::vector<std::string>{"Task.Default"}));
    EXPECT_TRUE(icon.View()->Owner().ActiveSelf());
    // The scale is zero right after SetTask, as the growth is a tween and no frame has run yet;
    // three frames bring it to full size.
    EXPECT_EQ(icon.View()->Owner().LocalScale().x, 0.0f);
    engine.loop.RunFrames(3);
    EXPECT_EQ(icon.View()->Owner().LocalScale().x, 1.0f);
    a.isComplete(true);
    // The same quest again neither looks up a picture, though the name is now "Other", nor
    // restarts the growth. Its state is still read afresh: the mark and the round appear because
    // the quest has become complete.
    icon.SetTask(a, "Other");
    EXPECT_EQ(icons.asked.size(), 1u);
    EXPECT_EQ(icon.View()->Owner().LocalScale().x, 1.0f);
    EXPECT_TRUE(icon.View()->Mark.Get()->Owner().ActiveSelf());
    EXPECT_TRUE(icon.View()->Round.Get()->Owner().ActiveSelf());
    // A different quest does start over: its picture is looked up, and the mark goes because B is
    // not complete.
    icon.SetTask(Quest("B"), "B");
    EXPECT_EQ(icons.asked.back(), "B");
    EXPECT_FALSE(icon.View()->Mark.Get()->Owner().ActiveSelf());
}

TEST_F(TaskIcons, TheElementOutlivesTheIconAndIsReusedForTheSameQuest) {
    // The pool cannot be built without a factory. This one throws, so the test fails if the pool
    // ever tries to make an icon.
    struct Unused final : Zelk::IPrefabFactory<Ui::Hud::TaskIcon> {
        Ui::Hud::TaskIcon& Create(Platform::Engine::SceneObject*) override { throw std::logic_error("not made here"); }
    } factory;
    struct Pool final : Zelk::APrefabPool<Ui::Hud::TaskIcon> {
        explicit Pool(Zelk::IPrefabFactory<Ui::Hud::TaskIcon>& made) : APrefabPool(made) {}
    } pool{factory};
    Ui::Hud::TaskIcon& icon = Icon();
    icon.SetTask(Quest("A"), "A");
    DuderoEntity* element = icon.BuildHierarchy(dudero, root);
    ASSERT_NE(element, nullptr);
    // The name is built from the parent's name, "Task" and "A", which here is both the quest's id
    // and its picture name.
    EXPECT_EQ(element->name().Value, "Root.Task.A");
    EXPECT_EQ(element->uiType().Value, Ecs::Duderos::EUiType::Task);
    EXPECT_EQ(element->questIdValue().Id, QuestId("A"));
    EXPECT_TRUE(element->isShowHint());
    // Returning the icon hides its view, empties its quest id and takes the id off the element,
    // but leaves the element in the context. The pointer is therefore still good below.
    icon.Return(pool);
    EXPECT_FALSE(element->hasQuestIdValue());
    EXPECT_FALSE(icon.View()->Owner().ActiveSelf());
    EXPECT_EQ(pool.FreeCount(), 1u);
    EXPECT_TRUE(icon.QuestId.Value().empty());
    // The quest is looked up and not made again, since a second Quest("A") would put two entities
    // under one id in the index.
    icon.SetTask(*GetEntityWithQuestId(quests, QuestId("A")), "A");
    EXPECT_EQ(icon.BuildHierarchy(dudero, root), element);
    EXPECT_EQ(element->questIdValue().Id, QuestId("A"));
}

TEST_F(TaskIcons, HidingAnIconWhileAFingerIsDownSendsTheElementItsPointerUp) {
    Ui::Hud::TaskIcon& icon = Icon();
    icon.SetTask(Quest("A"), "A");
    DuderoEntity& element = *icon.BuildHierarchy(dudero, root);
    // The element's pointer-up data is read through lock(), so the event needs a shared owner that
    // lives until the check at the end.
    auto press = std::make_shared<Platform::Ui::PointerEventData>();
    icon.View()->OnPointerDown(*press);
    EXPECT_TRUE(element.hasPointerDown());
    EXPECT_FALSE(element.hasPointerUp());
    // Hiding ends the press by itself: the element gets a pointer up carrying the same event as
    // the press, and would otherwise stay pressed with no release.
    icon.View()->Hide();
    ASSERT_TRUE(element.hasPointerUp());
    EXPECT_EQ(element.pointerUp().Data.lock(), press);
    EXPECT_FALSE(icon.View()->IsPressed());
}

// --- Rows, entries and the timer label ---

class Rows : public ::testing::Test, protected QuestHintsWorld {};

TEST_F(Rows, AConditionRowWritesItsColouredProgressTickAndVisibility) {
    auto& view = View();
    // The cast is unchecked and relies on the template building its condition rows as this type.
    auto& row = static_cast<Ui::Hud::TaskConditionBehaviour&>(*view.Conditions[0].Get());
    // The colour wraps the progress alone; the slash and the demand stay outside the tag. Without
    // a colour no tag is written.
    row.SetProgress(4, 10, "63D32F");
    EXPECT_EQ(row.Progress.Get()->Text(), "<color=#63D32F>4</color>/10");
    row.SetProgress(3, 7);
    EXPECT_EQ(row.Progress.Get()->Text(), "3/7");
    row.SetComplete(true);
    EXPECT_TRUE(row.Check.Get()->ActiveSelf());
    row.SetVisible(true);
    EXPECT_TRUE(row.IsActive());
    row.SetVisible(false);
    EXPECT_FALSE(row.IsActive());
    // A row without a tick takes the mark quietly.
    row.Check = {};
    row.SetComplete(true);
}

TEST_F(Rows, ATaskEntryIsFiftyHighAndThirtyMorePerRowShown) {
    auto& view = View();
    auto& entry = engine.host.CreateObject("Entry").AddBehaviour<Ui::Hud::TaskEntryBehaviour>();
    auto& rect = entry.Owner().AddBehaviour<Platform::Ui::RectTransform>();
    entry.Transform = entry.Owner().GetBehaviourRef<Platform::Ui::RectTransform>();
    entry.Caption = entry.Owner().AddBehaviour<Platform::Ui::Label>().Owner().GetBehaviourRef<Platform::Ui::Label>();
    entry.Conditions = view.Conditions;
    // Switched off first, so the check after Fill shows that Fill turns the entry on.
    entry.Owner().SetActive(false);
    entry.Fill(QuestId("A"), "Meat");
    EXPECT_TRUE(entry.IsActive());
    EXPECT_EQ(entry.Id, QuestId("A"));
    EXPECT_EQ(entry.Caption.Get()->Text(), "Meat");
    for (int shown = 0; shown <= 3; ++shown) {
        // The entry holds references to the same rows as the view, so hiding them here changes its
        // height. With two shown, SetSize gives 50 + 2 * 30 = 110.
        for (int i = 0; i < 4; ++i) view.Conditions[i].Get()->SetVisible(i < shown);
        entry.SetSize();
        EXPECT_EQ(rect.GetRect().height, 50.0f + 30.0f * shown);
    }
}

TEST_F(Rows, AGraphicButtonDrivesItsAnimatorAndKeepsItsHiddenStateAcrossAReenable) {
    using Button = Ui::Hud::GraphicTaskButtonBehaviour;
    Platform::Anim::AnimationClock clock{engine.loop};
    Platform::Engine::SceneObject& object = engine.host.CreateObject("Graphic");
    auto& animator = object.AddBehaviour<Platform::Anim::Animator>(
        clock,
        std::vector<Platform::Anim::AnimatorParameter>{{"Active", Platform::Anim::EAnimatorParameterType::Bool},
                                                       {"Hidden", Platform::Anim::EAnimatorParameterType::Bool},
                                                       {"Tapped", Platform::Anim::EAnimatorParameterType::Trigger}});
    auto& button = object.AddBehaviour<Button>();
    button.Animator = object.GetBehaviourRef<Platform::Anim::Animator>();
    button.Button = object.GetBehaviourRefTo(object.AddBehaviour<Platform::Ui::Button>());
    button.Fill(QuestId("A"), "Meat");
    EXPECT_EQ(button.Caption(), "Meat");
    button.SetActive(true);
    button.Tap();
    button.SetHidden(true);
    EXPECT_TRUE(animator.GetBool(Button::Active));
    EXPECT_TRUE(animator.GetTrigger(Button::Tapped));
    // The animator's flag is changed behind the button's back. Switching the object off and on
    // must make the button write its own remembered hidden state again.
    animator.SetBool(Button::Hidden, false);
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_TRUE(animator.GetBool(Button::Hidden));
    int clicks = 0;
    EXPECT_NE(button.Subscribe([&clicks] { ++clicks; }), 0u);
    button.Button.Get()->OnClick().Fire();
    EXPECT_EQ(clicks, 1);
}

TEST_F(Rows, TheHudPanelGivesItsFirstFreeEntryAndNoneWhenAllAreInUse) {
    Platform::Engine::SceneObject& object = engine.host.CreateObject("QuestsHud");
    auto& panel = object.AddBehaviour<Ui::Hud::QuestsHudPanelView>(tweens, scheduler);
    std::vector<Ui::Hud::TaskEntryBehaviour*> entries;
    for (const char* name : {"First", "Second"}) {
        entries.push_back(&engine.host.CreateObject(name).AddBehaviour<Ui::Hud::TaskEntryBehaviour>());
        // The order in Texts is the order in which GetEmpty hands the entries out.
        panel.Texts.push_back(entries.back()->Owner().GetBehaviourRef<Ui::Hud::ATaskEntryBehaviour>());
    }
    // Switched off so that the ActiveSelf check below proves the panel is turned on again by the
    // calls in between.
    object.SetActive(false);
    // Clear switches the entries off, which makes them free; Fill switches one on and so takes it.
    panel.Clear();
    EXPECT_EQ(panel.GetEmpty(), entries[0]);
    EXPECT_TRUE(object.ActiveSelf());
    entries[0]->Fill(QuestId("A"), "A");
    EXPECT_EQ(panel.GetEmpty(), entries[1]);
    entries[1]->Fill(QuestId("B"), "B");
    // With both entries filled the answer is null, so a caller has to check it before use.
    EXPECT_EQ(panel.GetEmpty(), nullptr);
    panel.Clear();
    EXPECT_FALSE(entries[0]->IsActive());
    EXPECT_FALSE(entries[1]->IsActive());
}

// Time stands still until a test writes to now. Whole-second results drop the fraction, so 1000
// with an offset of 2.5 gives 1002.
class FixedClock final : public Ecs::IClock {
public:
    float Time() const override { return 0.0f; }
    std::int64_t Timestamp() const override { return static_cast<std::int64_t>(now); }
    double RealtimeTimestamp() const override { return now; }
    std::int64_t GetTimestampWithOffset(float duration) const override {
        return static_cast<std::int64_t>(now + duration);
    }
    std::int32_t GetTimeOffset(std::int64_t) const override { return 0; }
    double now = 1'000.0;
};

TEST_F(Rows, TheTimerLabelCountsDownToZeroAndKeepsItsFirstClock) {
    auto& view = View();
    Ui::Guidance::LabelTimerBehaviour& timer = *view.Timer.Get();
    FixedClock clock;
    FixedClock other;
    timer.Construct(clock);
    // A second Construct is ignored, and the timer goes on reading the first clock.
    timer.Construct(other);
    EXPECT_EQ(timer._clock, &clock);
    timer.SetVisible(true);
    const auto shown = [](std::int32_t seconds) {
        return Zelk::Extensions::TimeFormatExtensions::AsTimeString(seconds,
                                                                    Zelk::Extensions::ETimeFormat::FullDigital);
    };
    // The value is an end time and not a duration: 1065.5 - 1000 leaves 65.5 seconds, shown as 65.
    timer.SetValue(1'065.5);
    EXPECT_EQ(timer.Timer.Get()->Text(), shown(65));
    // The clock is now far past the end, at 1065.5 - 5000 = -3934.5 seconds, and the label stops
    // at zero instead of going negative.
    clock.now = 5'000.0;
    timer.Update();
    EXPECT_EQ(timer.Timer.Get()->Text(), shown(0));
}

} // namespace
} // namespace Tests::Hints
