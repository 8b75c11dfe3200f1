// The actions database as content, the distance the action features compare, and the preset's
// weighted choice of each structure's action set.

#include "ContextsFixture.h"

#include "platform/core/ArgumentOutOfRange.h"
#include "platform/core/Exception.h"
#include "platform/engine/SeededRandom.h"
#include "world/structures/actions/ActionStructureBehaviour.h"
#include "world/structures/actions/ActionsDatabase.h"
#include "world/structures/actions/StructureActionsBuilder.h"

#include <filesystem>

namespace StructuresTest::ActionsTest {
namespace {

using namespace Ecs::Structures;
using Database = Plan::LocationContainersDatabase;

// Each verb has its row on one side only: SearchShelf among the structures' types and Dialogue
// among the games' types. The tests of missing rows depend on that. AnimationLong is left out so
// that its default can be checked.
constexpr const char* SmallDatabase = R"({
  "Actions": [{"Id": "Action.Search", "Actions": [{"Type": "SearchShelf", "Duration": 2, "Log": true,
               "Parameters": [{"Type": "Stamina", "Amount": 3}]}]}],
  "Types": [{"Id": "SearchShelf", "Icon": "Search", "Tool": "Picklock", "AnimationShort": 4,
             "OperateAt": ["Closed"], "OperateNotAt": ["Locked", "Used"]}],
  "GameActions": [{"Id": "Action.Talk", "Actions": [{"Type": "Dialogue"}]}],
  "GameTypes": [{"Id": "Dialogue", "Icon": "Dialogue", "AnimationShort": 11, "OperateAt": ["Idle"],
                 "OperateNotAt": ["Dead"]}],
  "ActionsSettings": {"DistanceType": "Use3D"}})";

TEST(ActionsDatabase, ReadsSetsTypesAndSettings) {
    const auto database = ActionsDatabase::Parse(SmallDatabase, "actions.json");
    const StructureAction& search = database->GetAction(ActionId("Action.Search"), EOwnerType::Structure);
    ASSERT_EQ(search.Actions.size(), 1u);
    EXPECT_EQ(search.Actions[0].Type, Plan::EActionType::SearchShelf);
    EXPECT_EQ(search.Actions[0].Duration, 2.0f);
    EXPECT_TRUE(search.Actions[0].Log);
    ASSERT_EQ(search.Actions[0].Parameters.size(), 1u);
    EXPECT_EQ(search.Actions[0].Parameters[0].Amount, 3.0f);
    const StructureActionType& type = database->GetActionType(Plan::EActionType::SearchShelf);
    EXPECT_EQ(type.Icon, EActionIcon::Search);
    EXPECT_EQ(type.OperateAt, EStructureOperate::Closed);
    // The names in the list are joined as bits: Locked and Used give 4 | 16 = 20, so a single
    // value can forbid several states.
    EXPECT_EQ(static_cast<int>(type.OperateNotAt), 4 | 16);
    EXPECT_EQ(static_cast<int>(type.AnimationShort), 4);
    EXPECT_EQ(static_cast<int>(type.AnimationLong), -1); // left out: none
    // The owner type picks the table to search. Here the set is found because it is asked for as a
    // game action; asked for as a structure's, the same id is an error, as the next test shows.
    EXPECT_EQ(database->GetAction(ActionId("Action.Talk"), EOwnerType::Game).Actions.size(), 1u);
    EXPECT_EQ(database->GetGameActionType(Plan::EActionType::Dialogue).OperateAt, Ecs::Games::EGameOperate::Idle);
    EXPECT_EQ(database->Settings._distanceType, EDistanceType::Use3D);
}

TEST(ActionsDatabase, MissingRowsThrowTheirMessages) {
    const auto database = ActionsDatabase::Parse(SmallDatabase, "actions.json");
    // Turns a call into the text of its error, so each case below is one comparison. A call that
    // doesn't throw gives "no error", which matches none of the expected texts and shows up
    // plainly in the failure.
    const auto message = [](auto call) {
        try {
            call();
        } catch (const Platform::Exception& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    // The id exists, but in the other table. The lookup must not fall back from one table to the
    // other, in either direction.
    EXPECT_EQ(message([&] { (void)database->GetAction(ActionId("Action.Talk"), EOwnerType::Structure); }),
              "Action with 'Action.Talk' was not found!");
    EXPECT_EQ(message([&] { (void)database->GetAction(ActionId("Action.Search"), EOwnerType::Game); }),
              "GameAction with 'Action.Search' was not found!");
    EXPECT_EQ(message([&] { (void)database->GetActionType(Plan::EActionType::KickDoor); }),
              "ActionType with 'KickDoor' was not found!");
    // A missing game type is reported with the same words as a missing structure type, unlike the
    // sets, where the message begins with GameAction.
    EXPECT_EQ(message([&] { (void)database->GetGameActionType(Plan::EActionType::SearchShelf); }),
              "ActionType with 'SearchShelf' was not found!");
}

TEST(ActionsDatabase, DamagedContentIsRefusedWithItsPlace) {
    struct Case {
        const char* text;
        // Only a part of the message, so the wording around it may change; what has to stay is the
        // piece that tells where or what the damage is.
        const char* expected;
    };
    const Case cases[] = {
        {R"({"Actions": [{"Id": "A", "Actions": [{"Type": "Flying"}]}]})", "unknown action kind \"Flying\""},
        {R"({"Types": [{"Id": "KickDoor", "OperateAt": ["Ajar"]}]})", "OperateAt[0]"},
        {R"({"Types": [{"Id": "KickDoor"}, {"Id": "KickDoor"}]})", "the kind has a row already"},
        {R"({"Actions": [{"Id": "A"}]})", "\"Actions\": missing"},
        {R"({"Actions": [{"Id": "A", "Actions": []}, {"Id": "A", "Actions": []}]})", "duplicate id"},
        {R"({"ActionsSettings": {"DistanceType": "Use4D"}})", "unknown distance kind"},
        {R"({"Action": []})", "unknown field"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.text);
        try {
            (void)ActionsDatabase::Parse(row.text, "actions.json");
            // Reached only when Parse has returned, so content that is wrongly accepted fails the
            // test instead of passing in silence.
            ADD_FAILURE() << "accepted";
        } catch (const Platform::DataException& error) {
            EXPECT_NE(std::string(error.what()).find(row.expected), std::string::npos) << error.what();
        }
    }
}

// The plan of a talk, a quest, a task, a heal, the pet and an incident's talk opens with the row's
// short animation: a row of such a kind without one is refused at load, naming the file and the row,
// instead of a plan that throws each time the player takes the action.
TEST(ActionsDatabase, AKindWhoseWorkOpensWithTheShortAnimationNeedsOne) {
    for (const char* table : {"Types", "GameTypes"}) {
        for (const char* kind : {"Dialogue", "Quest", "Task", "Heal", "Pet", "IncidentInProgress"}) {
            // Two ways of having no animation: the field left out, and -1 written out. Both must
            // be refused, so with two tables and six kinds this makes 2 * 6 * 2 = 24 texts.
            for (const char* animation : {"", ", \"AnimationShort\": -1"}) {
                // One result is {"Types": [{"Id": "KickDoor"}, {"Id": "Quest", "AnimationShort":
                // -1}]}. The valid row in front puts the bad one at index 1, so the expected [1]
                // proves that the message carries the real index and not a fixed 0.
                const std::string text = std::string(R"({")") + table + R"(": [{"Id": "KickDoor"}, {"Id": ")" + kind +
                                         "\"" + animation + "}]}";
                SCOPED_TRACE(text);
                try {
                    (void)ActionsDatabase::Parse(text, "actions.json");
                    ADD_FAILURE() << "accepted";
                } catch (const Platform::DataException& error) {
                    const std::string what = error.what();
                    EXPECT_NE(what.find("actions.json"), std::string::npos) << what;
                    EXPECT_NE(what.find(std::string(table) + "[1].AnimationShort"), std::string::npos) << what;
                    EXPECT_NE(what.find(kind), std::string::npos) << what;
                }
            }
        }
    }
    // Animation 0 is one; a kind whose work opens otherwise needs none.
    const auto database = ActionsDatabase::Parse(
        R"({"GameTypes": [{"Id": "Pet", "AnimationShort": 0}], "Types": [{"Id": "KickDoor"}]})", "actions.json");
    // Since 0 is a valid animation, the check at load has to compare with the value for none, -1,
    // and can't treat zero as missing.
    EXPECT_EQ(static_cast<int>(database->GetGameActionType(Plan::EActionType::Pet).AnimationShort), 0);
    EXPECT_EQ(static_cast<int>(database->GetActionType(Plan::EActionType::KickDoor).AnimationShort), -1);
}

TEST(ActionsDatabase, TheShippedTableLoadsAndEveryEntryHasItsTypeRow) {
    const auto database =
        ActionsDatabase::Load(std::filesystem::path(VARNHOLT_CONTENT_DIR) / "structures" / ActionsDatabase::FileName);
    // Without this an empty table would pass, because the loops below would have nothing to check.
    ASSERT_FALSE(database->Actions.empty());
    for (const StructureAction& set : database->Actions) {
        // An entry refers to its type row only by its kind, so a row that was forgotten would
        // otherwise show up only when something asks for it.
        for (const ActionEntry& entry : set.Actions) EXPECT_NO_THROW((void)database->GetActionType(entry.Type));
    }
    for (const StructureAction& set : database->GameActions) {
        for (const ActionEntry& entry : set.Actions) EXPECT_NO_THROW((void)database->GetGameActionType(entry.Type));
    }
}

TEST(ActionsSettings, SqrDistanceOnTheGroundOrInSpace) {
    struct Case {
        EDistanceType type;
        float expected;
    };
    // The points differ by 3, 10 and 4. On the ground the height is left out: 9 + 16 = 25. In
    // space it counts: 25 + 100 = 125. The results are squared, so a limit compared with them has
    // to be squared too.
    for (const Case& row : {Case{EDistanceType::Use2D, 25.0f}, Case{EDistanceType::Use3D, 125.0f}}) {
        ActionsSettings settings;
        settings._distanceType = row.type;
        EXPECT_EQ(settings.SqrDistance({0, 0, 0}, {3, 10, 4}), row.expected);
    }
    ActionsSettings bad;
    // A value outside the enum, such as a cast can produce. It must end in an error and not be
    // taken for one of the two kinds.
    bad._distanceType = static_cast<EDistanceType>(7);
    try {
        (void)bad.SqrDistance({}, {});
        ADD_FAILURE() << "accepted";
    } catch (const Platform::ArgumentOutOfRangeException& error) {
        EXPECT_EQ(error.ParamName(), "_compareType");
        // The text is matched letter by letter, with its unusual spelling and the two spaces
        // before Now, so a change to the message has to be made in both places.
        EXPECT_NE(std::string(error.what()).find("St corrent compare type!  Now:7"), std::string::npos);
    }
}

// The preset provider of one preset, or none.
class FixedPresets final : public ILocationContainerPresetProvider {
public:
    // The pointer is kept, not the preset, so the preset has to outlive the provider. Rows added
    // to it later are visible through the pointer; null stands for no preset at all.
    explicit FixedPresets(const Database::Preset* preset) : _preset(preset) {}
    const Database::Preset* GetLocationContainerPreset() override { return _preset; }

private:
    const Database::Preset* _preset;
};

Database::Action Choice(const std::string& id, float chance, bool locked = false,
                        Zelk::Storekeeper::EGrade grade = Zelk::Storekeeper::EGrade::None) {
    Database::Action action;
    action.Id = ActionId(id);
    action.Chance = chance;
    action.IsLocked = locked;
    action.Grade = grade;
    return action;
}

struct ActionsBuilder : ContextsFixture {
    StructureEntity& Chest() {
        StructureEntity& chest = Structure("Outdoor.Chest");
        // The set the chest brings along. A test reads afterwards whether it is still there, which
        // tells if the builder replaced it or left it alone.
        chest.AddActionId(ActionId("Action.Scene"));
        return chest;
    }
    void Row(std::vector<Database::Action> choices) {
        preset.Structures.push_back({"Outdoor.Chest", std::move(choices)});
    }
    StructureActionsBuilder& Builder() {
        // Initialize runs again on every call, so a test adds its rows first and then asks for the
        // builder. The loop over many builds keeps the reference and so initializes only once.
        builder.Initialize();
        return builder;
    }

    // The order of these members matters: the provider points at the preset, and the builder takes
    // the provider and the random source. The fixed seed gives the same draws on each run, so the
    // test of chances can't fail by luck now and then.
    Database::Preset preset;
    FixedPresets presets{&preset};
    Platform::Engine::SeededRandom random{1234};
    StructureActionsBuilder builder{presets, random};
};

TEST_F(ActionsBuilder, ChancesOfOneAndThreeTakeTheFirstAboutAQuarterOfTheTime) {
    Row({Choice("Action.A", 1.0f), Choice("Action.B", 3.0f, true)});
    StructureEntity& chest = Chest();
    auto& built = Builder();
    int first = 0;
    constexpr int Builds = 4000;
    for (int i = 0; i < Builds; ++i) {
        built.Build(chest);
        const bool isFirst = chest.actionId().Value == ActionId("Action.A");
        first += isFirst ? 1 : 0;
        // The same chest is built over and over, so choosing A after B has to take the lock off
        // again; a builder that only ever set the flag would fail here.
        EXPECT_EQ(chest.isLocked(), !isFirst); // each choice brings its own lock
    }
    // The expected share is 1 / (1 + 3) = 0.25. With 4000 builds the standard deviation is about
    // 0.007, so the tolerance of 0.03 is more than four of them and still catches equal shares of
    // 0.5.
    EXPECT_NEAR(static_cast<double>(first) / Builds, 0.25, 0.03);
}

TEST_F(ActionsBuilder, ChancesAllZeroTakeTheFirst) {
    Row({Choice("Action.A", 0.0f), Choice("Action.B", 0.0f)});
    StructureEntity& chest = Chest();
    // With a sum of zero there is no weight to draw by, and the first choice is the rule. The
    // repeats make it unlikely that a random pick between the two would pass.
    for (int i = 0; i < 20; ++i) {
        Builder().Build(chest);
        EXPECT_EQ(chest.actionId().Value, ActionId("Action.A"));
    }
}

TEST_F(ActionsBuilder, ABurglarChoiceGradesAndLocksButKeepsTheActionSet) {
    struct Case {
        Zelk::Storekeeper::EGrade grade;
        bool isLocked;
        bool expectLocked;
    };
    // Without a grade the chest ends up locked even though the choice says unlocked. With a grade
    // the choice's own flag decides. The set stays Action.Scene in all three cases, since
    // Action.Burglar isn't taken over as an action id.
    for (const Case& row :
         {Case{Zelk::Storekeeper::EGrade::None, false, true}, Case{Zelk::Storekeeper::EGrade::Rare, false, false},
          Case{Zelk::Storekeeper::EGrade::Rare, true, true}}) {
        // The rows of the round before have to go, or the chest would have several rows under one
        // name. The chest itself is destroyed at the end of the round for the same reason.
        preset.Structures.clear();
        Row({Choice("Action.Burglar", 1.0f, row.isLocked, row.grade)});
        StructureEntity& chest = Chest();
        Builder().Build(chest);
        EXPECT_EQ(chest.actionId().Value, ActionId("Action.Scene"));
        EXPECT_EQ(chest.grade().Value, row.grade);
        EXPECT_EQ(chest.isLocked(), row.expectLocked);
        chest.Destroy();
    }
}

TEST_F(ActionsBuilder, AStructureWithoutARowOrWithoutAPresetKeepsItsSet) {
    Row({Choice("Action.A", 1.0f)});
    StructureEntity& other = Structure("Outdoor.Other");
    other.AddActionId(ActionId("Action.Scene"));
    Builder().Build(other);
    EXPECT_EQ(other.actionId().Value, ActionId("Action.Scene"));
    EXPECT_FALSE(other.isLocked());

    // A provider may answer null. Building must then leave the structure as it is, just like a
    // structure whose name has no row.
    FixedPresets none(nullptr);
    StructureActionsBuilder withoutPreset(none, random);
    withoutPreset.Initialize();
    StructureEntity& chest = Chest();
    withoutPreset.Build(chest);
    EXPECT_EQ(chest.actionId().Value, ActionId("Action.Scene"));
}

TEST_F(ActionsBuilder, TheChoiceSetsBlockedWhenEmpty) {
    Database::Action choice = Choice("Action.A", 1.0f);
    choice.IsBlockedWhenEmpty = true;
    Row({choice});
    StructureEntity& chest = Chest();
    Builder().Build(chest);
    EXPECT_TRUE(chest.isBlockedWhenEmpty());
}

TEST_F(ActionsBuilder, ActionPlacementLinksOnlyWhatTheSceneSet) {
    struct Case {
        float radius;
        float rotation;
        float actionRadius;
        bool hasIcon;
    };
    // Zero means that the scene set nothing, so no component is added for it and later code can
    // ask with has. The first case leaves everything out, the second sets everything.
    for (const Case& row : {Case{0.0f, 0.0f, 0.0f, false}, Case{2.0f, 90.0f, 1.5f, true}}) {
        ActionStructureBehaviour behaviour;
        behaviour._actionId = ActionId("Action.Search");
        behaviour._radius = row.radius;
        behaviour._rotation = row.rotation;
        behaviour._actionRadius = row.actionRadius;
        behaviour._hasIconPosition = row.hasIcon;
        // Set opposite to the icon position, so each of the two flags is seen in both states and a
        // mix-up between them would be noticed.
        behaviour._isVisibleActionIcon = !row.hasIcon;
        StructureEntity& entity = Structure("Outdoor.Shelf");
        behaviour.Link(entity, structures);
        EXPECT_EQ(entity.actionId().Value, ActionId("Action.Search"));
        EXPECT_EQ(entity.hasRadius(), row.radius > 0.0f);
        EXPECT_EQ(entity.hasRotationOffset(), row.rotation > 0.0f);
        EXPECT_EQ(entity.hasActionRadius(), row.actionRadius > 0.0f);
        EXPECT_EQ(entity.hasActionIconOffset(), row.hasIcon);
        if (row.hasIcon) {
            // The behaviour's own default height; the test sets only the flag and never the
            // position.
            EXPECT_EQ(entity.actionIconOffset().Vector.y, 1.75f);
        }
        EXPECT_EQ(entity.pointOfView().Value, EPointOfView::Any);
        EXPECT_EQ(entity.isVisibleActionIcon(), !row.hasIcon);
        EXPECT_FALSE(entity.hasPointOfInterest());
        entity.Destroy();
    }
}

} // namespace
} // namespace StructuresTest::ActionsTest
