// The quest-list button's view: the marks a quest's flags switch, the unavailable look, selection
// and main-line colours from the style, the additional-info row, a missing part named by its
// field, and the pool's buttons made from copies of the view template the container binds; the
// quest details' condition line and its complete mark.

#include "ui/hud/shared/QuestListButton.h"

#include "ecs/Contexts.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "platform/core/Exception.h"
#include "platform/di/Container.h"
#include "platform/di/SceneObjectBindings.h"
#include "services/localization/LocalizedBehaviours.h"
#include "support/engine/HeadlessEngine.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/hud/shared/QuestConditionLine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Platform::Engine::SceneObject;
using Ui::Hud::QuestListButton;
using Ui::Hud::QuestListButtonBehaviour;
using Ui::Styles::ETextType;

// Goes through the owner to get a reference to this very behaviour, which turns the plain
// reference AddBehaviour returns into the kind the view's fields hold.
template <typename T>
Platform::Engine::Ref<T> RefTo(T& behaviour) {
    return behaviour.Owner().GetBehaviourRefTo(behaviour);
}

// Remembers the last key each label was given.
class KeyWriter final : public Zelk::Localization::ILocalizedBehaviour {
public:
    void Refresh() override {}
    // The three setters all end in Key, so the tests don't depend on which one the view calls. The
    // domain is dropped here and in the next overload, while the last one stores its string as it
    // comes.
    void Set(std::string, std::string key) override { Key = std::move(key); }
    void SetKey(std::string_view, std::string_view key) override { Key = key; }
    void SetKey(std::string_view domainKey) override { Key = domainKey; }
    std::string Key;
};

class KeyWriters final : public Zelk::Localization::ILocalizedBehaviourFactory {
public:
    std::shared_ptr<Zelk::Localization::ILocalizedBehaviour> Create(Zelk::Localization::LocalizationBehaviour&,
                                                                    std::string, std::string) override {
        // The factory keeps a share of every writer it hands out, so a test can still read the
        // keys once the view owns its own share.
        made.push_back(std::make_shared<KeyWriter>());
        return made.back();
    }
    std::vector<std::shared_ptr<KeyWriter>> made;
};

// The seven colours all differ, so a colour found on a part tells which style entry it was taken
// from.
const Platform::Color OrangeColor{1.0f, 0.5f, 0.0f, 1.0f};
const Platform::Color GrayColor{0.72f, 0.72f, 0.72f, 1.0f};
const Platform::Color BlackColor{0.0f, 0.0f, 0.0f, 1.0f};
// Differs from BlackColor in alpha alone, so the background checks for selected and unselected
// also cover transparency.
const Platform::Color Black192Color{0.0f, 0.0f, 0.0f, 0.75f};
const Platform::Color BorderColor{0.58f, 0.58f, 0.58f, 1.0f};
const Platform::Color GreenColor{0.3f, 0.9f, 0.3f, 1.0f};
const Platform::Color RedColor{0.9f, 0.1f, 0.1f, 1.0f};

class QuestListButtonTest : public ::testing::Test {
protected:
    QuestListButtonTest() {
        // Holds just the text types these tests run into; the view has no colours of its own to
        // fall back on here.
        style.WindowStyle.LabelStyles = {{ETextType::Orange, OrangeColor},
                                         {ETextType::GrayB7B7B7, GrayColor},
                                         {ETextType::Black, BlackColor},
                                         {ETextType::Black192, Black192Color},
                                         {ETextType::GrayBorder949494, BorderColor},
                                         {ETextType::LightGreen, GreenColor},
                                         {ETextType::Red, RedColor}};
    }

    // A view with every part, as the shipped template lays it out.
    QuestListButtonBehaviour& MakeView(SceneObject& object) {
        // Works on an object made by the caller, so the same layout serves both View and the
        // template that the pool test binds.
        auto& view = object.AddBehaviour<QuestListButtonBehaviour>();
        view.Button = RefTo(object.AddBehaviour<Platform::Ui::Button>());
        // The view points at the fixture's style and doesn't copy it, so the style has to stay in
        // place while the view is used.
        view._styleConfig = &style;
        view._completeMark = object.CreateChild("CompleteMark").GetRef();
        view._unavailableMark = object.CreateChild("UnavailableMark").GetRef();
        view._noticeMark = object.CreateChild("NoticeMark").GetRef();
        view._select = object.CreateChild("Select").GetRef();
        view._trackMark = object.CreateChild("TrackMark").GetRef();
        view._background = RefTo(object.CreateChild("Background").AddBehaviour<Platform::Ui::Image>());
        view._backgroundUnavailable =
            RefTo(object.CreateChild("BackgroundUnavailable").AddBehaviour<Platform::Ui::Image>());
        view._border = RefTo(object.CreateChild("Border").AddBehaviour<Platform::Ui::Image>());
        view.Icon = RefTo(object.CreateChild("Icon").AddBehaviour<Platform::Ui::Image>());
        // The label and its localization sit on one object: the colour is set through the first,
        // the text key through the second.
        SceneObject& caption = object.CreateChild("Caption");
        view._captionLabel = RefTo(caption.AddBehaviour<Platform::Ui::Label>());
        view.Caption = RefTo(caption.AddBehaviour<Zelk::Localization::LocalizationBehaviour>());
        SceneObject& add = object.CreateChild("AddGroup");
        view._addGroup = add.GetRef();
        // The icon and both labels are children of the group, so hiding the group takes the whole
        // row off the screen even if their own switches stay on.
        view._addIcon = RefTo(add.CreateChild("AddIcon").AddBehaviour<Platform::Ui::Image>());
        SceneObject& label1 = add.CreateChild("AddLabel1");
        view._addLabel1 = RefTo(label1.AddBehaviour<Platform::Ui::Label>());
        view._label1Localization = RefTo(label1.AddBehaviour<Zelk::Localization::LocalizationBehaviour>());
        SceneObject& label2 = add.CreateChild("AddLabel2");
        view._addLabel2 = RefTo(label2.AddBehaviour<Platform::Ui::Label>());
        view._label2Localization = RefTo(label2.AddBehaviour<Zelk::Localization::LocalizationBehaviour>());
        // Only the two additional labels are given the writers; the caption isn't. The list
        // therefore ends up with two entries, the first label's at index 0 and the second's at
        // index 1.
        view._label1Localization.Get()->Construct(writers);
        view._label2Localization.Get()->Construct(writers);
        return view;
    }
    // The object's name matters: the failure message for a missing part quotes it.
    QuestListButtonBehaviour& View() { return MakeView(engine.host.CreateObject("QuestButton")); }

    QuestEntity& Quest() {
        QuestEntity& quest = *contexts.quest().CreateEntity();
        // The counter goes up before it is used, so the ids run Quest.1, Quest.2 and so on, and no
        // two quests of a test share one.
        quest.AddQuestId(Ecs::Quests::QuestId("Quest." + std::to_string(++quests)));
        return quest;
    }

    // Reads the part's own switch and not whether it is really visible, so a part below a hidden
    // parent can still count as shown.
    static bool Shown(const Platform::Engine::Ref<SceneObject>& part) { return part.Get()->ActiveSelf(); }
    // For references to a behaviour, which has no switch of its own, so the object it sits on is
    // asked.
    template <typename T>
    static bool Shown(const Platform::Engine::Ref<T>& part) {
        return part.Get()->Owner().ActiveSelf();
    }

    Support::Engine::HeadlessEngine engine;
    Ui::Styles::StyleConfig style;
    KeyWriters writers;
    ::Contexts contexts;
    int quests = 0;
};

TEST_F(QuestListButtonTest, SetStateShowsTheMarksOfTheQuestsFlagsOnTheNormalBackground) {
    // Complete and ready to complete light the same mark. The last row sets three flags together
    // to show that the marks don't exclude each other.
    const struct {
        const char* name;
        void (*prepare)(QuestEntity&);
        bool complete, track, notice;
    } cases[] = {
        {"plain", [](QuestEntity&) {}, false, false, false},
        {"complete", [](QuestEntity& q) { q.isComplete(true); }, true, false, false},
        {"ready to complete", [](QuestEntity& q) { q.isReadyToComplete(true); }, true, false, false},
        {"tracked", [](QuestEntity& q) { q.isTracked(true); }, false, true, false},
        {"notice", [](QuestEntity& q) { q.isShowNotice(true); }, false, false, true},
        {"tracked with notice, complete",
         [](QuestEntity& q) {
             q.isTracked(true);
             q.isShowNotice(true);
             q.isComplete(true);
         },
         true, true, true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // A fresh view and a fresh quest for every row, so no flag or mark carries over from the
        // row before.
        QuestListButtonBehaviour& view = View();
        // From the unavailable look with the additional row shown, as a reused button may come.
        view.SetAddInfo(ETextType::Red, "a", ETextType::Red, "b", nullptr);
        // Puts the view into the state SetState has to undo in full: unavailable mark on,
        // backgrounds swapped, additional row open.
        view.SetUnavailable();
        QuestEntity& quest = Quest();
        row.prepare(quest);
        view.SetState(quest);
        EXPECT_EQ(Shown(view._completeMark), row.complete);
        EXPECT_EQ(Shown(view._trackMark), row.track);
        EXPECT_EQ(Shown(view._noticeMark), row.notice);
        // From here the results are the same for every row: whatever the flags are, SetState
        // returns to the normal background and closes the additional row.
        EXPECT_FALSE(Shown(view._unavailableMark));
        EXPECT_TRUE(Shown(view._background));
        EXPECT_FALSE(Shown(view._backgroundUnavailable));
        EXPECT_FALSE(Shown(view._addGroup));
    }
}

TEST_F(QuestListButtonTest, AnUnavailableQuestHidesItsMarksAndShowsTheUnavailableLook) {
    QuestListButtonBehaviour& view = View();
    QuestEntity& quest = Quest();
    quest.isTracked(true);
    quest.isShowNotice(true);
    quest.isComplete(true);
    // Switches the three marks on first. On a new view the checks below could pass without
    // SetUnavailable having hidden anything.
    view.SetState(quest);
    view.SetUnavailable();
    EXPECT_FALSE(Shown(view._completeMark));
    EXPECT_FALSE(Shown(view._trackMark));
    EXPECT_FALSE(Shown(view._noticeMark));
    EXPECT_TRUE(Shown(view._unavailableMark));
    EXPECT_FALSE(Shown(view._background));
    EXPECT_TRUE(Shown(view._backgroundUnavailable));

    // SetState also leads back out of the unavailable look and brings the marks back, so
    // HideNoticeMark has something to hide. It takes off that one mark, and the track mark stays.
    view.SetState(quest);
    view.HideNoticeMark();
    EXPECT_FALSE(Shown(view._noticeMark));
    EXPECT_TRUE(Shown(view._trackMark));
}

// Selection colours the background and the border, the main line colours the caption. The two use
// different parts, so neither has to know about the other.
TEST_F(QuestListButtonTest, SelectionAndTheMainLineTakeTheirColoursFromTheStyle) {
    QuestListButtonBehaviour& view = View();
    view.IsSelected(true);
    EXPECT_TRUE(view.IsSelected());
    EXPECT_EQ(view._background.Get()->GetColor(), BlackColor);
    EXPECT_EQ(view._border.Get()->GetColor(), OrangeColor);
    // Deselecting sets both colours again from the style. It doesn't restore remembered ones, so
    // the result is the same whatever the parts looked like before the selection.
    view.IsSelected(false);
    EXPECT_FALSE(view.IsSelected());
    EXPECT_FALSE(Shown(view._select));
    EXPECT_EQ(view._background.Get()->GetColor(), Black192Color);
    EXPECT_EQ(view._border.Get()->GetColor(), BorderColor);

    // With an argument IsMain sets the state and without one it reads it back, the same pairing as
    // IsSelected.
    view.IsMain(true);
    EXPECT_TRUE(view.IsMain());
    EXPECT_EQ(view._captionLabel.Get()->GetColor(), OrangeColor);
    view.IsMain(false);
    EXPECT_FALSE(view.IsMain());
    EXPECT_EQ(view._captionLabel.Get()->GetColor(), GrayColor);
}

TEST_F(QuestListButtonTest, TheAdditionalRowShowsBothLabelsAndTheIconOnlyWithASprite) {
    QuestListButtonBehaviour& view = View();
    const auto sprite = std::make_shared<Platform::Ui::Sprite>("icon_radio", 32.0f, 32.0f);
    view.SetAddInfo(ETextType::LightGreen, "Ui.Quest.Reward", ETextType::Red, "Ui.Quest.Locked", sprite);
    EXPECT_TRUE(Shown(view._addGroup));
    EXPECT_TRUE(Shown(view._addIcon));
    // Compares shared pointers, so the icon must show this very sprite and not an equal one.
    EXPECT_EQ(view._addIcon.Get()->GetSprite(), sprite);
    EXPECT_EQ(view._addLabel1.Get()->GetColor(), GreenColor);
    EXPECT_EQ(view._addLabel2.Get()->GetColor(), RedColor);
    // An ASSERT, because the lines below index into the vector and must not run if it is shorter.
    ASSERT_EQ(writers.made.size(), 2u);
    EXPECT_EQ(writers.made[0]->Key, "Ui.Quest.Reward");
    EXPECT_EQ(writers.made[1]->Key, "Ui.Quest.Locked");

    // With no sprite the icon is hidden but the row stays open for its labels. The earlier call
    // had turned the icon on, so this one must turn it off.
    view.SetAddInfo(ETextType::Red, "Ui.Quest.Other", ETextType::LightGreen, "Ui.Quest.More", nullptr);
    EXPECT_FALSE(Shown(view._addIcon));
    EXPECT_TRUE(Shown(view._addGroup));
    // Still the writer from the first call: a second SetAddInfo gives the existing label a new
    // key.
    EXPECT_EQ(writers.made[0]->Key, "Ui.Quest.Other");
}

TEST_F(QuestListButtonTest, AMissingPartFailsNamingTheButtonAndTheField) {
    // Each row takes away one field and then calls a method that needs it. The _addIcon row passes
    // no sprite, so the part is required even when there is nothing to show in it.
    const struct {
        const char* field;
        void (*clear)(QuestListButtonBehaviour&);
        void (*call)(QuestListButtonBehaviour&);
    } cases[] = {
        {"_select", [](QuestListButtonBehaviour& v) { v._select = {}; },
         [](QuestListButtonBehaviour& v) { v.IsSelected(true); }},
        {"_styleConfig", [](QuestListButtonBehaviour& v) { v._styleConfig = nullptr; },
         [](QuestListButtonBehaviour& v) { v.IsMain(true); }},
        {"_addIcon", [](QuestListButtonBehaviour& v) { v._addIcon = {}; },
         [](QuestListButtonBehaviour& v) { v.SetAddInfo(ETextType::Red, "a", ETextType::Red, "b", nullptr); }},
        {"_backgroundUnavailable", [](QuestListButtonBehaviour& v) { v._backgroundUnavailable = {}; },
         [](QuestListButtonBehaviour& v) { v.SetUnavailable(); }},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.field);
        QuestListButtonBehaviour& view = View();
        row.clear(view);
        // The exception is caught by hand because its text is checked too. ADD_FAILURE doesn't end
        // the test, so the remaining rows still run if one goes on without its part.
        try {
            row.call(view);
            ADD_FAILURE() << "went on without " << row.field;
        } catch (const Platform::Exception& error) {
            // For the first row this reads "[QuestListButtonBehaviour] 'QuestButton' has no
            // _select": the class, the scene object's name, then the field as spelled in the
            // class.
            EXPECT_EQ(error.Message(), std::string("[QuestListButtonBehaviour] 'QuestButton' has no ") + row.field);
        }
    }
}

// Each new button is a copy of the view template, as the scene's template binding makes one for
// every request; a returned one goes last under the parent it is handed to next.
TEST_F(QuestListButtonTest, ThePoolsButtonsAreCopiesOfTheBoundTemplateAndAreReused) {
    Platform::Di::Container container{"QuestList"};
    container.BindInstance(engine.host);
    int made = 0;
    auto binding = container.Bind<QuestListButtonBehaviour>();
    // The callback runs once for every object made and builds the full set of parts on it, so
    // `made` counts how many views the pool has really asked for.
    Platform::Di::FromComponentInNewTemplate(binding, [this, &made](SceneObject& object) {
        ++made;
        MakeView(object);
    });
    // Transient gives a new view for each request. With a shared one, two pooled buttons would end
    // up with the same view.
    binding.AsTransient();
    container.Build();
    QuestListButton::Factory factory{container};
    QuestListButton::Pool pool(factory);
    SceneObject& list = engine.host.CreateObject("List");
    SceneObject& other = engine.host.CreateObject("Other");
    // Puts a child under `other` beforehand, so that being added last (index 1) can be told from
    // being added first (index 0).
    other.CreateChild("First");

    QuestListButton& first = pool.Get(&list);
    first.Id = Ecs::Quests::QuestId("Quest.Radio.1");
    EXPECT_EQ(made, 1);
    // An ASSERT, since the next lines dereference the view.
    ASSERT_NE(first.View(), nullptr);
    EXPECT_EQ(first.View()->Owner().Parent(), &list);
    EXPECT_EQ(first.Button(), first.View()->Button.Get());
    ASSERT_NE(first.Button(), nullptr);

    pool.Return(first);
    // The returned button is handed out again before a new one is made, so `made` stays at 1, and
    // it moves from `list` to the parent given now.
    QuestListButton& again = pool.Get(&other);
    EXPECT_EQ(&again, &first);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(again.Owner().Parent(), &other);
    EXPECT_EQ(again.Owner().SiblingIndex(), 1u);

    // The only pooled button is in use again at this point, so the pool has to make a second one.
    QuestListButton& second = pool.Get(&list);
    EXPECT_NE(&second, &first);
    EXPECT_EQ(made, 2);
    // The overload with an argument replaces the button's reference; given an empty one, the
    // getter returns null instead of failing.
    again.Button({});
    EXPECT_EQ(again.Button(), nullptr);
}

} // namespace

namespace {

// A condition line's mark is its whole state: read back as set, and a template without it names it.
TEST(QuestConditionLineTest, IsCompleteShowsAndReadsTheCompleteMark) {
    Support::Engine::HeadlessEngine engine;
    SceneObject& object = engine.host.CreateObject("Condition");
    auto& line = object.AddBehaviour<Ui::Hud::QuestConditionLineBehaviour>();
    // The line has no mark yet, so there is nowhere to put the state, and setting it throws.
    EXPECT_THROW(line.IsComplete(true), Platform::Exception);
    SceneObject& mark = object.CreateChild("CompleteMark");
    line.CompleteMark = mark.GetRef();
    // Goes on, off and on again, so both changes are seen and the result can't simply be the
    // mark's starting state.
    for (const bool complete : {true, false, true}) {
        line.IsComplete(complete);
        EXPECT_EQ(mark.ActiveSelf(), complete);
        EXPECT_EQ(line.IsComplete(), complete);
    }
    // Switches the mark without going through the line. A line that kept its own flag would still
    // answer true here.
    mark.SetActive(false);
    EXPECT_FALSE(line.IsComplete()) << "read from the mark, not remembered";
}

} // namespace
