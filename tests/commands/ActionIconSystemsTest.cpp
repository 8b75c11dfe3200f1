// The action icons: their place on screen, the outline marks of the verbs, the command result on
// the view, the pictures of icon ids, the change listeners, and the radio station's badge.

#include "commands/icons/ActionIconSystems.h"
#include "commands/icons/RadioActionSystems.h"

#include "camera/CameraModel.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/camera/Camera.h"
#include "platform/engine/SceneHost.h"
#include "platform/engine/Time.h"
#include "platform/math/Quaternion.h"
#include "platform/ui/RectTransform.h"
#include "progression/quests/QuestContextProvider.h"
#include "support/services/analytics/NullStatistics.h"
#include "ui/hud/keys/IIconView.h"
#include "ui/icons/IIconDatabase.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Ecs::Structures::EActionVisibility;
using Ecs::Structures::EOwnerType;
using Plan::EActionType;
using Platform::Vector2;
using Platform::Vector3;

// Runs a reactive system once, as the frame loop does.
template <typename TEntity>
void RunOnce(Platform::Ecs::ReactiveSystem<TEntity>& system) {
    // What changed since the system's previous run is handled here, so a test makes its changes
    // first and runs the system after.
    system.Execute();
}

// Keeps the calls in order as words, so comparing the whole list also catches a call too many or
// one in the wrong place.
class RecordingView final : public Platform::Engine::ABehaviour, public Ui::Hud::IIconView {
public:
    void OnActive(bool isVisible) override { calls.push_back(isVisible ? "shown" : "hidden"); }
    void SetCommand(bool success) override { calls.push_back(success ? "success" : "failure"); }
    void UpdateVisibility() override { calls.push_back("update"); }
    std::vector<std::string> calls;
};

// A view that lets go of its icon when told to hide, taking its action out of the icons' group.
class UnlinkingView final : public Platform::Engine::ABehaviour, public Ui::Hud::IIconView {
public:
    void OnActive(bool isVisible) override {
        // The view is made before its action, so the pointer is null until the test links the two.
        // Removing the icon component here happens while the position system is still inside
        // CameraUpdate.
        if (!isVisible && action != nullptr) action->RemoveIconBehaviour();
    }
    void SetCommand(bool) override {}
    void UpdateVisibility() override {}
    ActionsEntity* action = nullptr;
};

// Knows a single picture by name; item lookups find nothing. Find asks Has, so the two can't
// disagree about which names exist.
class Icons final : public Ui::IIconDatabase {
public:
    Ui::IconSprite Find(const ::Zelk::Storekeeper::ItemId&) const override { return nullptr; }
    Ui::IconSprite Find(const ::Trade::TradeItemId&) const override { return nullptr; }
    Ui::IconSprite Find(const std::string& name) const override { return Has(name) ? done : nullptr; }
    bool Has(const ::Zelk::Storekeeper::ItemId&) const override { return false; }
    bool Has(const ::Trade::TradeItemId&) const override { return false; }
    bool Has(const std::string& name) const override { return name == "ActionIcon.QuestDone"; }
    // Find hands out this same sprite, so tests can compare pointers. The components are read
    // through lock(), which makes this member the owner that keeps the picture alive during the
    // test.
    Ui::IconSprite done = std::make_shared<Platform::Ui::Sprite>("ActionIcon.QuestDone", 1.0f, 1.0f);
};

// One object serves the three listener interfaces, and the prefix tells which of them was called.
// The entity's name is read on each call, so an entity linked to it must have been given a name.
struct Listener final : Ecs::Actions::Events::IOnIconChangedListener,
                        Ecs::Actions::Events::IOnHideBackgroundIconChangedListener,
                        Ecs::Actions::Events::IOnNoBackgroundIconChangedListener {
    void OnIconChanged(ActionsEntity& entity) override { calls.push_back("icon " + entity.name().Value); }
    void OnHideBackgroundChanged(ActionsEntity& entity) override {
        calls.push_back("background " + entity.name().Value);
    }
    void OnNoBackgroundIconChanged(ActionsEntity& entity) override { calls.push_back("badge " + entity.name().Value); }
    std::vector<std::string> calls;
};

// Gives the icon tests a camera with easily worked numbers and a factory for icons. The
// CameraModel member is built before the constructor body adds the scene and its camera.
struct IconScene : ::testing::Test {
    IconScene() {
        actions.InitializeEntityIndices();
        host.AddScene("Gameplay");
        // Ten units above the ground looking straight down, 90 degrees across a square view: a
        // ground point (x, 0, z) lies at viewport x = 0.5 + x / 20.
        auto& object = host.CreateObject("Camera");
        object.LocalPosition({0.0f, 10.0f, 0.0f});
        object.LocalRotation(Platform::Quaternion::AngleAxis(90.0f, Vector3::Right()));
        auto& lens = object.AddBehaviour<Platform::Cameras::Camera>();
        // At height 10 half the view is 10 * tan(45) = 10 units, so 20 units of ground fill it
        // from edge to edge. Changing the height or this angle changes every expected x in the
        // position test.
        lens.FieldOfView = 90.0f;
        // The pixel size differs on purpose from the 800 by 600 rectangle passed to CameraUpdate:
        // the centre is expected at 400, half the rectangle, and not at 500, half the camera's
        // pixels.
        lens.PixelWidth = 1000;
        lens.PixelHeight = 1000;
        lens.IsMain = true;
    }

    // Plain pointers into the context and the host, which own what they point to. They are good
    // until the action or the view's object is destroyed.
    struct Icon {
        ActionsEntity* action;
        RecordingView* view;
        Platform::Ui::RectTransform* rect;
    };

    // Makes an action linked to a recording view and a rectangle on one scene object. It gets no
    // anchor: a test adds ActionIconPosition or Position itself, and without either the icon is
    // not placed.
    Icon Make(const std::string& name) {
        auto& object = host.CreateObject(name);
        auto& view = object.AddBehaviour<RecordingView>();
        auto& rect = object.AddBehaviour<Platform::Ui::RectTransform>();
        ActionsEntity* action = actions.CreateEntity();
        action->AddName(name);
        // Both references come from the same object, so destroying that object takes away the view
        // and the rectangle together.
        action->AddIconBehaviour(object.GetBehaviourRef(view), object.GetBehaviourRefTo(rect));
        action->isVisibleActionIcon(true);
        // Zero sets no visibility flag, and with it an icon on screen is shown; the position test
        // puts Room here to have one hidden.
        action->AddActionVisibility(static_cast<EActionVisibility>(0));
        // No case expects an icon at this negative place, so finding it later proves that the
        // rectangle was not moved.
        rect.AnchoredPosition(Vector2(-7.0f, -8.0f));
        return {action, &view, &rect};
    }

    Platform::Engine::SceneHost host;
    Platform::Engine::EngineTime time;
    Behaviours::HeadlessInput input;
    // The model is built from host, time and input, so it must stay declared below them: members
    // are initialized in order of declaration.
    Behaviours::CameraModel camera{{host, time, input}};
    ActionsContext actions;
};

// Being shown and being placed are two separate answers. An icon outside the margin is hidden and
// not moved, while one that is on screen but may not be seen is hidden and still moved.
TEST_F(IconScene, IconsStandAboveTheirAnchorsWhileOnScreenAndMayBeSeen) {
    Ecs::Structures::WorldIconRefreshPositionSystem system({actions, camera});
    struct Case {
        const char* name;
        Vector3 anchor;
        bool iconPosition; // else the action's own position
        bool visibleIcon;
        EActionVisibility visibility;
        const char* heard;
        bool placed;
        // Compared just when placed is true; the off-screen cases leave it at 0.
        float x;
    };
    // Worked through x / 20 + 0.5 and the width of 800: x = 11 gives 1.05, so 840, slightly off
    // the right edge yet still shown. x = 13 gives 1.15 and x = -13 gives -0.15, both hidden. The
    // margin therefore ends somewhere between 0.05 and 0.15 beyond the edge.
    const Case cases[] = {
        {"centre", {0.0f, 0.0f, 0.0f}, true, true, EActionVisibility(0), "shown", true, 400.0f},
        {"by its own position", {0.0f, 0.0f, 0.0f}, false, true, EActionVisibility(0), "shown", true, 400.0f},
        {"inside the margin", {11.0f, 0.0f, 0.0f}, true, true, EActionVisibility(0), "shown", true, 840.0f},
        {"past the margin", {13.0f, 0.0f, 0.0f}, true, true, EActionVisibility(0), "hidden", false, 0.0f},
        {"left past the margin", {-13.0f, 0.0f, 0.0f}, true, true, EActionVisibility(0), "hidden", false, 0.0f},
        {"in another room", {0.0f, 0.0f, 0.0f}, true, true, EActionVisibility::Room, "hidden", true, 400.0f},
        {"not an icon action", {0.0f, 0.0f, 0.0f}, true, false, EActionVisibility(0), "hidden", true, 400.0f},
    };
    for (const Case& c : cases) {
        Icon icon = Make(c.name);
        // The other position, (100, 0, 100), would lie at viewport x = 0.5 + 100 / 20 = 5.5, far
        // off screen. Had the system used it, the icon would be hidden and the case would fail.
        if (c.iconPosition) {
            icon.action->AddActionIconPosition(c.anchor);
            // The icon's own anchor wins over the object's place.
            icon.action->AddPosition(Vector3{100.0f, 0.0f, 100.0f});
        } else {
            icon.action->AddPosition(c.anchor);
        }
        icon.action->isVisibleActionIcon(c.visibleIcon);
        // Replace and not Add, because Make has already given the action this component.
        icon.action->ReplaceActionVisibility(c.visibility);
        system.CameraUpdate(Platform::Rect{0.0f, 0.0f, 800.0f, 600.0f});
        // The list must hold exactly one word: a single update tells the view once, whether it
        // shows or hides.
        EXPECT_EQ(icon.view->calls, std::vector<std::string>{c.heard}) << c.name;
        const Vector2 at = icon.rect->AnchoredPosition();
        if (c.placed) {
            EXPECT_NEAR(at.x, c.x, 1e-2f) << c.name;
            // The middle of a 600 high rectangle is 300, and the icon stands 25 above its anchor.
            // All the anchors have z = 0, so one expected y does for every placed case.
            EXPECT_NEAR(at.y, 300.0f + 25.0f, 1e-2f) << c.name;
        } else {
            EXPECT_EQ(at, Vector2(-7.0f, -8.0f)) << c.name << ": an icon off screen keeps its last place";
        }
        // Without this the actions of earlier cases would stay in the context and be updated again
        // along with the later ones.
        icon.action->Destroy();
    }
}

// Two ways an icon can be unusable: it has a view but no anchor, or an anchor but no live view.
// The update has to pass over both without failing.
TEST_F(IconScene, ActionsWithoutAnAnchorOrAViewAreLeftAlone) {
    Ecs::Structures::WorldIconRefreshPositionSystem system({actions, camera});
    Icon unplaced = Make("unplaced");
    Icon gone = Make("gone");
    gone.action->AddActionIconPosition(Vector3{});
    // The view's object goes; its rectangle goes with it.
    gone.view->Owner().Destroy();
    system.CameraUpdate(Platform::Rect{0.0f, 0.0f, 800.0f, 600.0f});
    EXPECT_TRUE(unplaced.view->calls.empty());
    EXPECT_EQ(unplaced.rect->AnchoredPosition(), Vector2(-7.0f, -8.0f));
}

// An icon on screen that may not be seen is told to hide; one whose view unlinks it then is not
// placed, and the icons after it still are.
TEST_F(IconScene, AnIconThatUnlinksItselfWhenHiddenIsLeftAndTheRestArePlaced) {
    // The component is removed while the system is going through the icons, so this guards the
    // loop as well as the icon: the system may not go on using the rectangle of an icon that has
    // just been unlinked.
    Ecs::Structures::WorldIconRefreshPositionSystem system({actions, camera});
    auto& object = host.CreateObject("unlinking");
    auto& view = object.AddBehaviour<UnlinkingView>();
    auto& rect = object.AddBehaviour<Platform::Ui::RectTransform>();
    rect.AnchoredPosition(Vector2(-7.0f, -8.0f));
    ActionsEntity* hidden = actions.CreateEntity();
    hidden->AddIconBehaviour(object.GetBehaviourRef(view), object.GetBehaviourRefTo(rect));
    // The anchor is at the centre of the view, so the icon is not hidden for being off screen. It
    // is hidden because the action was never marked with isVisibleActionIcon, and had it stayed
    // linked it would have been placed.
    hidden->AddActionIconPosition(Vector3{});
    // Set before CameraUpdate, or the view would find a null action and the icon would stay
    // linked.
    view.action = hidden;
    // Created after the unlinking one, since the test is about the icons that still have to be
    // handled once one has dropped out.
    Icon shown = Make("shown");
    shown.action->AddActionIconPosition(Vector3{});

    system.CameraUpdate(Platform::Rect{0.0f, 0.0f, 800.0f, 600.0f});
    EXPECT_FALSE(hidden->hasIconBehaviour());
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(-7.0f, -8.0f));
    EXPECT_EQ(shown.view->calls, std::vector<std::string>{"shown"});
    EXPECT_NEAR(shown.rect->AnchoredPosition().x, 400.0f, 1e-2f);
}

// The view hears success or failure according to the value of the result, and a replaced result is
// reported again.
TEST_F(IconScene, AFinishedCommandReachesTheViewOfItsAction) {
    Ecs::Structures::CommandResultIconUiSystem system(actions);
    Icon icon = Make("Crate.Search");
    ActionsEntity* bare = actions.CreateEntity();
    // This action has a result but no view. The system must pass over it, and no call may come
    // from it.
    bare->AddCommandResult(true);
    icon.action->AddCommandResult(true);
    // Running between the two results lets each reach the view on its own, which is why both words
    // are expected below.
    RunOnce(system);
    icon.action->ReplaceCommandResult(false);
    RunOnce(system);
    EXPECT_EQ(icon.view->calls, (std::vector<std::string>{"success", "failure"}));
}

// Checks the marks twice: on entities, where the type and the owner are both known, and through
// the static HasBacklight, which is given the type alone and so cannot leave out creatures.
TEST(ActionBacklight, TheVerbsThatLightUpTheirObjectAreMarkedExceptOnCreatures) {
    ActionsContext actions;
    Ecs::Structures::ActionBacklightSystem system(actions);
    struct Case {
        EActionType type;
        EOwnerType owner;
        bool lit;
    };
    const Case cases[] = {
        {EActionType::DoorOpening, EOwnerType::Structure, true},
        {EActionType::StationOpen, EOwnerType::Structure, true},
        {EActionType::ChestOpen, EOwnerType::View, true},
        {EActionType::Turret, EOwnerType::Structure, true},
        {EActionType::Dialogue, EOwnerType::Game, false},
        {EActionType::Doorway, EOwnerType::Structure, false},
        {EActionType::SearchFloor, EOwnerType::Structure, false},
        {EActionType::Attack, EOwnerType::Game, false},
    };
    std::vector<ActionsEntity*> made;
    for (const Case& c : cases) {
        ActionsEntity* action = actions.CreateEntity();
        action->AddOwnerType(c.owner);
        action->AddAction(c.type);
        made.push_back(action);
    }
    RunOnce(system);
    // The actions were made in the order of the cases, so one index serves both lists.
    for (std::size_t i = 0; i < made.size(); ++i)
        EXPECT_EQ(made[i]->isBacklight(), cases[i].lit) << static_cast<int>(cases[i].type);
    // The whole list, by number.
    const std::vector<int> expected{1,  4,  5,  8,  10, 11, 12, 13, 14, 15, 18, 23, 24, 25, 26, 27, 28, 33, 36,
                                    37, 38, 39, 40, 41, 42, 49, 50, 51, 52, 53, 54, 55, 58, 65, 71, 83, 87};
    std::vector<int> lit;
    // Counting upwards yields the numbers already sorted, as the expected list is. These are the
    // enum's numeric values, so a verb inserted in the middle of EActionType shifts the ones after
    // it and breaks the list. A verb numbered above 92 is not looked at until the limit is raised.
    for (int type = 0; type <= 92; ++type)
        if (Ecs::Structures::ActionBacklightSystem::HasBacklight(EActionType(type))) lit.push_back(type);
    EXPECT_EQ(lit, expected);
}

TEST(ActionIconIds, IdsResolveToTheirPicturesAndAMissingIdToNoPicture) {
    ActionsContext actions;
    Icons icons;
    // The two systems each follow one id component and write one picture component: IconId leads
    // to Icon, NoBackgroundIconId to NoBackgroundIcon.
    Ecs::Structures::OnIconIdChangedActionsSystem iconIds({icons}, actions);
    Ecs::Structures::OnHideBackgroundIconIdChangedActionsSystem badgeIds({icons}, actions);
    ActionsEntity* action = actions.CreateEntity();
    action->AddIconId("ActionIcon.QuestDone");
    action->AddNoBackgroundIconId("ActionIcon.Missing");
    RunOnce(iconIds);
    RunOnce(badgeIds);
    // An ASSERT, as the next line reads the component and may not run without it.
    ASSERT_TRUE(action->hasIcon());
    EXPECT_EQ(action->icon().Sprite.lock(), icons.done);
    ASSERT_TRUE(action->hasNoBackgroundIcon()) << "a missing id still gives the component";
    // The component being there does not mean there is a picture, so whoever reads it has to check
    // the sprite for null.
    EXPECT_EQ(action->noBackgroundIcon().Sprite.lock(), nullptr);

    // The two ids trade places, which tests both directions: a known picture is replaced by none,
    // and none by a known picture.
    action->ReplaceIconId("ActionIcon.Missing");
    action->ReplaceNoBackgroundIconId("ActionIcon.QuestDone");
    RunOnce(iconIds);
    RunOnce(badgeIds);
    EXPECT_EQ(action->icon().Sprite.lock(), nullptr);
    EXPECT_EQ(action->noBackgroundIcon().Sprite.lock(), icons.done);

    // A removed id leaves the last picture in place.
    action->RemoveIconId();
    RunOnce(iconIds);
    // Only the component is checked. Its sprite is already null here, because the id removed just
    // now was the missing one.
    EXPECT_TRUE(action->hasIcon());
}

// Both actions go through the same changes and differ only in the listener components. The calls
// carry the entity's name, so one made for the wrong action would show up in the list.
TEST(ActionIconListeners, OnlyActionsWithALinkedViewAreTold) {
    ActionsContext actions;
    Ecs::Actions::OnIconChangedActionsSystem icon(actions);
    Ecs::Actions::OnHideBackgroundIconChangedSystem background(actions);
    Ecs::Actions::OnNoBackgroundIconChangedActionSystem badge(actions);
    // The order of these runs is the order of the expected calls: icon, background, badge.
    auto frame = [&] {
        RunOnce(icon);
        RunOnce(background);
        RunOnce(badge);
    };
    Listener listener;
    ActionsEntity* linked = actions.CreateEntity();
    linked->AddName("Linked");
    linked->AddOnIconChangedListener(&listener);
    linked->AddOnHideBackgroundIconChangedListener(&listener);
    linked->AddOnNoBackgroundIconChangedListener(&listener);
    ActionsEntity* unlinked = actions.CreateEntity();
    unlinked->AddName("Unlinked");
    for (ActionsEntity* action : {linked, unlinked}) {
        // The sprite is empty and the listener is told all the same: the component being added is
        // what counts, not its content.
        action->AddIcon(Ecs::Duderos::SpriteRef());
        action->isHideBackgroundIcon(true);
        action->AddNoBackgroundIcon(Ecs::Duderos::SpriteRef());
    }
    frame();
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"icon Linked", "background Linked", "badge Linked"}));

    // Clearing the flag and removing the pictures are changes too.
    listener.calls.clear();
    linked->isHideBackgroundIcon(false);
    // By the time the listener is called the entity has no Icon any more, so a listener must ask
    // hasIcon before it reads the picture.
    linked->RemoveIcon();
    linked->RemoveNoBackgroundIcon();
    frame();
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"icon Linked", "background Linked", "badge Linked"}));
}

// --- The radio ---

class CountedStatistics final : public Support::Analytics::NullStatistics {
public:
    // The entry is built afresh on each call, so a test can raise count halfway and the next
    // question sees it. Other keys get an empty entry.
    Zelk::Statistics::StatisticsEntry GetEntry(const std::string& key) const override {
        return key == "Quest.Complete.Quest.8"
                   ? Zelk::Statistics::StatisticsEntry{static_cast<double>(count), count, 1.0}
                   : Zelk::Statistics::StatisticsEntry{};
    }
    int count = 0;
};

// Stores who is subscribed and sends nothing by itself; the test calls OnStatisticsChanged
// directly.
class RecordingHandler final : public Zelk::Statistics::IStatisticsHandler {
public:
    void Subscribe(Zelk::Statistics::IStatisticsChangedListener& listener) override { listeners.push_back(&listener); }
    void Unsubscribe(Zelk::Statistics::IStatisticsChangedListener& listener) override {
        // Erasing a listener that isn't in the list does nothing, so a repeated Unsubscribe is
        // harmless here.
        std::erase(listeners, &listener);
    }
    std::vector<Zelk::Statistics::IStatisticsChangedListener*> listeners;
};

// Two actions at the radio and one at a workbench, so a test sees both that the badge reaches all
// of the station's actions and that it goes no further.
struct Radio : ::testing::Test {
    Radio() {
        structures.InitializeEntityIndices();
        actions.InitializeEntityIndices();
        quests.InitializeEntityIndices();
        // The workbench is added before the radio, so a lookup that took the first station it met
        // would find the wrong one.
        AddStation(InstanceId(9), "Station.Workbench");
        AddStation(RadioId, "Station.Radio");
        for (const char* name : {"Radio.Open", "Radio.Repair"}) {
            ActionsEntity* action = actions.CreateEntity();
            action->AddName(name);
            // The target id is what ties an action to the station. These actions have no owner
            // type, and SetAction gives them the badge even so.
            action->AddActionTarget(RadioId);
            station.push_back(action);
        }
        elsewhere = actions.CreateEntity();
        elsewhere->AddActionTarget(InstanceId(9));
    }

    void AddStation(InstanceId id, const char* stationId) {
        StructureEntity* entity = structures.CreateEntity();
        entity->AddId(id);
        entity->AddStation(Stations::StationId(std::string(stationId)));
    }

    // The quest starts without a claimer and without the destroyed mark; tests that need them add
    // them afterwards.
    QuestEntity* Quest(Ecs::Quests::EQuestType type, bool complete) {
        QuestEntity* quest = quests.CreateEntity();
        quest->AddQuestType(type);
        quest->isComplete(complete);
        return quest;
    }

    // A slot is free when both flags are false. One with an instance is taken, and one that is
    // awaiting is not free either.
    static Ecs::Quests::RadioQueueState State(bool hasInstance, bool awaiting) {
        Ecs::Quests::RadioQueueState state;
        state.HasInstance = hasInstance;
        state.IsAwaiting = awaiting;
        return state;
    }

    // The badge of each station action: "" when it shows its background.
    std::vector<std::string> Badges() const {
        std::vector<std::string> badges;
        for (const ActionsEntity* action : station) {
            // The flag is asked before the id, because a cleared badge keeps its id. A "?" means
            // the background is hidden with no id to show; no test expects that, so it fails the
            // comparison.
            badges.push_back(!action->isHideBackgroundIcon()   ? ""
                             : action->hasNoBackgroundIconId() ? action->noBackgroundIconId().Id
                                                               : "?");
        }
        return badges;
    }

    static constexpr InstanceId RadioId{42};
    StructureContext structures;
    ActionsContext actions;
    QuestContext quests;
    Ecs::Quests::QuestContextProvider provider{Platform::Di::byHand, quests};
    CountedStatistics statistics;
    // Built from the contexts, the statistics and the provider, so it has to be declared after all
    // of them.
    Ecs::Structures::RadioActionSetter setter{{structures, actions, statistics}, provider};
    std::vector<ActionsEntity*> station;
    ActionsEntity* elsewhere = nullptr;
};

TEST_F(Radio, TheBadgeFollowsTheRadioQuestsAndTheQueue) {
    using Ecs::Quests::EQuestType;
    // With a count of 0 SetAction would change nothing, and the cases that expect a badge would
    // fail.
    statistics.count = 1;
    struct Case {
        const char* name;
        bool doneRadioQuest;
        // Has an effect only together with doneRadioQuest, as otherwise there is no radio quest to
        // mark.
        bool destroyed;
        std::vector<Ecs::Quests::RadioQueueState> states;
        std::string badge;
    };
    // The order matters: the cases expecting no badge come after ones that set it, so they prove
    // that SetAction takes a badge away and not merely that it never gave one. With an empty queue
    // there is no slot that could be free.
    const std::vector<Case> cases = {
        {"a free slot", false, false, {State(true, false), State(false, false)}, "ActionIcon.QuestAvailable"},
        {"a done radio quest wins over a free slot", true, false, {State(false, false)}, "ActionIcon.QuestDone"},
        {"a handed-in radio quest counts no more", true, true, {State(false, false)}, "ActionIcon.QuestAvailable"},
        {"every slot taken or waiting", false, false, {State(true, false), State(false, true)}, ""},
        {"an empty queue", false, false, {}, ""},
    };
    for (const Case& c : cases) {
        // Done quests of other kinds never count.
        QuestEntity* daily = Quest(EQuestType::Daily, true);
        QuestEntity* radio = c.doneRadioQuest ? Quest(EQuestType::Radio, true) : nullptr;
        if (radio != nullptr) radio->isDestroyed(c.destroyed);
        // Replace also serves the first pass, when no radio state has been set yet.
        quests.ReplaceRadioState(false, c.states);
        setter.SetAction();
        EXPECT_EQ(Badges(), (std::vector<std::string>{c.badge, c.badge})) << c.name;
        EXPECT_FALSE(elsewhere->isHideBackgroundIcon()) << c.name;
        // The quests are shared by all the cases, so a done radio quest left behind would decide
        // the badge of the next one.
        daily->Destroy();
        if (radio != nullptr) radio->Destroy();
    }
}

TEST_F(Radio, ClearingTheBadgeLeavesItsIdInPlace) {
    statistics.count = 1;
    quests.SetRadioState(false, {State(false, false)});
    setter.SetAction();
    quests.ReplaceRadioState(false, {State(true, false)});
    setter.SetAction();
    // The flag alone says whether the badge is on; a reader that went by the id would still show
    // the old one.
    EXPECT_FALSE(station[0]->isHideBackgroundIcon());
    EXPECT_EQ(station[0]->noBackgroundIconId().Id, "ActionIcon.QuestAvailable");
}

TEST_F(Radio, NothingChangesBeforeTheRadioOpensOrWithoutAStation) {
    // A free slot that would earn a badge if the radio were open, so the count of 0 is what holds
    // it back.
    quests.SetRadioState(false, {State(false, false)});
    setter.SetAction();
    EXPECT_EQ(Badges(), (std::vector<std::string>{"", ""}));
    EXPECT_FALSE(station[0]->hasNoBackgroundIconId());

    StructureContext empty;
    empty.InitializeEntityIndices();
    // Shares the actions, which do target the radio's id, but looks for the station among
    // structures that are empty.
    Ecs::Structures::RadioActionSetter lonely{{empty, actions, statistics}, provider};
    // Opens the radio, so the missing station is the one reason left for nothing to change.
    statistics.count = 1;
    EXPECT_EQ(lonely.GetRadioStation(), nullptr);
    lonely.SetAction();
    EXPECT_EQ(Badges(), (std::vector<std::string>{"", ""}));
}

TEST_F(Radio, TheFirstCompletionOfTheOpeningQuestBadgesTheRadioThroughTheListener) {
    quests.SetRadioState(false, {State(false, false)});
    RecordingHandler handler;
    {
        // The inner block ends the listener's life before that of the handler, which keeps a plain
        // pointer to it between Initialize and Dispose.
        Ecs::Structures::RadioAvailableUpdateActionsListener listener({handler, setter});
        listener.Initialize();
        ASSERT_EQ(handler.listeners.size(), 1u);
        // The key must match the opening quest's; that of a neighbouring quest is turned down.
        EXPECT_FALSE(listener.Accepts("Quest.Complete.Quest.7"));
        ASSERT_TRUE(listener.Accepts("Quest.Complete.Quest.8"));
        listener.OnStatisticsChanged("Quest.Complete.Quest.8", {});
        EXPECT_EQ(Badges(), (std::vector<std::string>{"", ""})) << "a count of 0 leaves the icons";
        // The statistics, which the setter is built with, and the entry passed below now agree on
        // 1, as they agreed on an empty value in the call before.
        statistics.count = 1;
        listener.OnStatisticsChanged("Quest.Complete.Quest.8", Zelk::Statistics::StatisticsEntry::Of(1.0));
        EXPECT_EQ(Badges(), (std::vector<std::string>{"ActionIcon.QuestAvailable", "ActionIcon.QuestAvailable"}));
        listener.Dispose();
        EXPECT_TRUE(handler.listeners.empty());
        // A second Dispose must do no harm.
        listener.Dispose();
    }
}

TEST_F(Radio, TheTriggersSetTheBadge) {
    using Ecs::Quests::EQuestType;
    // With the radio open from the start, a missing badge below comes from the queue or from a
    // trigger that did not fire.
    statistics.count = 1;
    Ecs::Structures::RadioQuestReadyToCompleteActionSystem ready({setter}, provider);
    Ecs::Structures::RadioQuestCompletedActionSystem completed({setter}, provider);
    Ecs::Structures::RadioStateUpdatedRadioActionsSystem updated({setter}, provider);
    Ecs::Structures::RadioActionAddedUpdateSystem added({setter}, actions);

    // The one slot is taken, so the run sets no badge and the steps below start from a bare
    // station.
    quests.SetRadioState(false, {State(true, false)});
    RunOnce(updated);
    EXPECT_EQ(Badges(), (std::vector<std::string>{"", ""}));

    // Complete without a claimer is no trigger; with one it is.
    QuestEntity* radio = Quest(EQuestType::Radio, true);
    // A done radio quest is already there, so any call of SetAction would give the QuestDone
    // badge. The badges staying empty proves that the system did not fire.
    RunOnce(ready);
    EXPECT_EQ(Badges(), (std::vector<std::string>{"", ""}));
    // The flag is taken off and set again so that the quest becomes complete once more, this time
    // with its claimer in place.
    radio->isComplete(false);
    radio->AddQuestClaimer("Npc.Radio");
    radio->isComplete(true);
    RunOnce(ready);
    EXPECT_EQ(Badges(), (std::vector<std::string>{"ActionIcon.QuestDone", "ActionIcon.QuestDone"}));

    // Handing it in leaves the queue, and a free slot there.
    quests.ReplaceRadioState(false, {State(false, false)});
    radio->isDestroyed(true);
    // The state-updated system is not run after the queue change, so the new badge can come only
    // from this one.
    RunOnce(completed);
    EXPECT_EQ(Badges(), (std::vector<std::string>{"ActionIcon.QuestAvailable", "ActionIcon.QuestAvailable"}));

    // A new structure action at the station takes the badge; one elsewhere or of a creature does not trigger.
    ActionsEntity* late = actions.CreateEntity();
    // It has the right target but a creature's owner type, which must not set off the system.
    late->AddOwnerType(EOwnerType::Game);
    late->AddActionTarget(RadioId);
    RunOnce(added);
    EXPECT_FALSE(late->isHideBackgroundIcon());
    late->ReplaceOwnerType(EOwnerType::Structure);
    // The id is the same as before; it is written again so that the target changes while the owner
    // type is already Structure.
    late->ReplaceActionTarget(RadioId);
    RunOnce(added);
    EXPECT_EQ(late->noBackgroundIconId().Id, "ActionIcon.QuestAvailable");
}

} // namespace
