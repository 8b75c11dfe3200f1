// Operate flags: the helpers that change them, the mirrors of the plain state flags, and the
// availability of actions that follows them.

#include "ContextsFixture.h"

#include "ecs/Game/GameMatcher.h"
#include "ecs/Structure/StructureMatcher.h"
#include "platform/engine/DebugRecorders.h"
#include "world/structures/actions/ActionsContextExtensions.h"
#include "world/structures/actions/RecalculateActionPositionOnOffsetChangedSystem.h"
#include "world/structures/operate/OperateBehaviours.h"
#include "world/structures/operate/OperateSystems.h"
#include "world/structures/plan/StructureContextExtension.h"

namespace StructuresTest::OperateTest {
namespace {

using namespace Ecs::Structures;
using Op = EStructureOperate;

// The tests change an entity's flags or bits, run the systems by hand through Frame and read back
// the bits on the target and the Inactive bit on the actions that name it by id. A change travels
// in two steps, from a plain flag into the bits and from the bits to the action. The operator
// joins bits through int and hands back an Op, so that sums can be compared with a stored value.
constexpr Op operator|(Op a, Op b) { return static_cast<Op>(static_cast<int>(a) | static_cast<int>(b)); }

struct Operate : ContextsFixture {
    OperateSystem operate{{actions}, structures};
    OperateGameSystem operateGame{{actions}, game};
    LockedSystem locked{structures};
    BlockedSystem blocked{structures};
    BuildSystem build{structures};

    // One frame in binding order: availability first, then the mirrors.
    void Frame() {
        // Swapping the two halves would let a bit written by a mirror reach the actions within the
        // same Frame, and the test of the next-frame delay below would fail.
        React(operateGame);
        React(operate);
        React(build);
        React(blocked);
        React(locked);
    }
};

// An action is available when its target holds all the bits in present and none of those in
// absent. With Closed needed and Locked forbidden, Closed | Locked fails on Locked, Closed alone
// passes, and None fails for want of Closed.
TEST_F(Operate, ActionsFollowTheirTargetsBits) {
    struct Case {
        const char* what;
        Op present;
        Op absent;
        Op flags;
        bool active;
    };
    const Case cases[] = {
        {"a locked closed door", Op::Closed, Op::Locked, Op::Closed | Op::Locked, false},
        {"unlocked, still closed", Op::Closed, Op::Locked, Op::Closed, true},
        {"opened", Op::Closed, Op::Locked, Op::None, false},
        {"no rules at all", Op::None, Op::None, Op::Used | Op::Broken, true},
        {"no rules, no bits", Op::None, Op::None, Op::None, true},
        {"two needed, one set", Op::Closed | Op::Locked, Op::None, Op::Closed, false},
    };
    StructureEntity& door = Structure("Outdoor.Door", EStructureType::Door);
    ActionsEntity& action = ActionOn(door.id().Value, Op::None, Op::None);
    // One door and one action serve the whole table, so a row starts from the state the row before
    // left. The fourth row must therefore bring back an action that the third made inactive.
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        action.ReplaceOperateAt(row.present, row.absent);
        door.ReplaceOperate(row.flags);
        Frame();
        EXPECT_EQ(IsInactive(action), !row.active);
        // Only the Inactive bit is the system's.
        EXPECT_NE(static_cast<int>(action.actionVisibility().Type) & static_cast<int>(EActionVisibility::Room), 0);
    }
}

TEST_F(Operate, AnActionWithoutRulesIsLeftAlone) {
    StructureEntity& chest = Structure("Outdoor.Chest");
    ActionsEntity& action = ActionOn(chest.id().Value, Op::None, Op::None);
    action.RemoveOperateAt();
    action.ReplaceActionVisibility(EActionVisibility::Inactive);
    chest.ReplaceOperate(Op::None);
    Frame();
    EXPECT_TRUE(IsInactive(action));
}

TEST_F(Operate, SetOperateOffOnAStructureWithoutBitsAddsThemAndStillAnnouncesAReplacement) {
    StructureEntity& chest = Structure("Outdoor.Chest");
    // The collector is made before the first call so that it sees the component being added. It
    // holds an entity once however often that changes, which is why it is cleared before the
    // second count.
    auto collector = structures.CreateCollector(StructureMatcher::Operate());
    StructureContextExtension::SetOperate(chest, false, Op::Used);
    ASSERT_TRUE(chest.hasOperate());
    EXPECT_EQ(chest.operate().Type, Op::None);
    EXPECT_EQ(collector->count(), 1);
    collector->ClearCollectedEntities();
    StructureContextExtension::SetOperate(chest, false, Op::Used); // nothing changes, still a replacement
    EXPECT_EQ(collector->count(), 1);
    StructureContextExtension::SetOperate(chest, true, Op::Closed | Op::Locked);
    StructureContextExtension::SetOperate(chest, false, Op::Locked);
    EXPECT_EQ(chest.operate().Type, Op::Closed);
}

TEST_F(Operate, SetVisualHideKeepsNeedAllToHide) {
    StructureEntity& chest = Structure("Outdoor.Chest");
    StructureContextExtension::SetVisualHide(chest, true, Op::Hidden);
    EXPECT_EQ(chest.visualHide().HideStates, Op::Hidden);
    EXPECT_FALSE(chest.visualHide().NeedAllToHide);
    // The flag is switched on by a plain replacement, then the helper runs twice: Hidden becomes
    // Hidden | Used, then Used. Rebuilding the component from the helper's arguments would lose
    // the flag.
    chest.ReplaceVisualHide(Op::Hidden, true);
    StructureContextExtension::SetVisualHide(chest, true, Op::Used);
    StructureContextExtension::SetVisualHide(chest, false, Op::Hidden);
    EXPECT_EQ(chest.visualHide().HideStates, Op::Used);
    EXPECT_TRUE(chest.visualHide().NeedAllToHide);
}

// Broken stands for two conditions, a raised isBroken or a missing isBuilt, so clearing one of
// them does not clear the bit while the other holds.
TEST_F(Operate, AnUnbuiltStationIsBrokenUntilBuilt) {
    StructureEntity& station = Structure("Outdoor.Workbench", EStructureType::Station);
    StructureContextExtension::ActualizeOperate(station);
    EXPECT_EQ(station.operate().Type, Op::Broken); // not built, though not flagged broken
    station.isBuilt(true);
    Frame();
    EXPECT_EQ(station.operate().Type, Op::Built);
    station.isBroken(true);
    StructureContextExtension::ActualizeOperate(station);
    EXPECT_EQ(station.operate().Type, Op::Built | Op::Broken);
    station.isBuilt(false);
    Frame();
    EXPECT_EQ(station.operate().Type, Op::Broken);
}

TEST_F(Operate, ActualizeOperateMirrorsFiveFlagsAndKeepsTheRest) {
    StructureEntity& chest = Structure("Outdoor.Chest");
    // The chest starts with a Hidden bit that its isHidden flag does not back, so the mirror must
    // take it away, while Closed, Used and Raid have to survive.
    chest.AddOperate(Op::Closed | Op::Used | Op::Raid | Op::Hidden);
    // No Built bit appears in the result: the helper does not write it, and no Frame runs here.
    chest.isBuilt(true);
    chest.isLocked(true);
    chest.isIncidentBlocked(true);
    StructureContextExtension::ActualizeOperate(chest);
    EXPECT_EQ(chest.operate().Type, Op::Closed | Op::Used | Op::Raid | Op::Locked | Op::Incident);
}

TEST_F(Operate, TheLockedMirrorNeedsBitsAlreadyTheBlockedOneDoesNot) {
    StructureEntity& plain = Structure("Outdoor.Plain");
    plain.isLocked(true);
    Frame();
    EXPECT_FALSE(plain.hasOperate()); // a structure without bits gets no Locked bit
    plain.isLocked(false);
    Frame();
    EXPECT_FALSE(plain.hasOperate()); // removed without bits: nothing changes
    plain.isBlocked(true);
    Frame();
    EXPECT_EQ(plain.operate().Type, Op::Blocked);

    StructureEntity& chest = Structure("Outdoor.Chest");
    LockedByDefaultAdditionalBehaviour lockedByDefault;
    OperateBehaviour closed(Op::Closed);
    // The Closed bit from this behaviour is what makes the Locked bit possible, since the locked
    // mirror passes over a structure without bits. The Frame then turns Closed into Closed |
    // Locked.
    closed.Link(chest, structures);
    lockedByDefault.Link(chest, structures);
    EXPECT_TRUE(chest.isLocked());
    Frame();
    EXPECT_EQ(chest.operate().Type, Op::Closed | Op::Locked);
}

TEST_F(Operate, AFlagMirroredIntoTheBitsReachesTheActionsTheNextFrame) {
    StructureEntity& chest = Structure("Outdoor.Chest");
    chest.AddOperate(Op::None);
    ActionsEntity& search = ActionOn(chest.id().Value, Op::None, Op::Locked);
    Frame();
    EXPECT_FALSE(IsInactive(search));
    chest.isLocked(true);
    Frame(); // the mirror runs after availability
    EXPECT_EQ(chest.operate().Type, Op::Locked);
    EXPECT_FALSE(IsInactive(search));
    // The Locked bit written at the end of the last Frame is the change the availability system
    // picks up now, and search forbids Locked.
    Frame();
    EXPECT_TRUE(IsInactive(search));
}

TEST_F(Operate, CreatureActionsFollowTheCreaturesBitsAndOneWithoutRulesIsLogged) {
    GameEntity& npc = *game.CreateEntity();
    npc.AddId(Gaming::InstanceIdGenerator::GetNext());
    ActionsEntity& talk = *actions.CreateEntity();
    talk.AddActionTarget(npc.id().Value);
    // talk needs Idle and must not meet Dead; bare gets no rules, which the creature system
    // reports as an error while leaving it visible.
    talk.AddOperateAtGame(Ecs::Games::EGameOperate::Idle, Ecs::Games::EGameOperate::Dead);
    talk.AddActionVisibility(EActionVisibility::Room);
    ActionsEntity& bare = *actions.CreateEntity();
    bare.AddActionTarget(npc.id().Value);
    bare.AddActionVisibility(EActionVisibility::Room);
    npc.AddOperate(Ecs::Games::EGameOperate::Idle);
    Frame();
    EXPECT_FALSE(IsInactive(talk));
    EXPECT_FALSE(IsInactive(bare));
    ASSERT_EQ(logs.Count(Platform::ELogLevel::Error), 1u);
    EXPECT_NE(logs.Lines().back().text.find("[OperateSystem]"), std::string::npos);
    EXPECT_NE(logs.Lines().back().text.find("DOES NOT HAVE OPERATE"), std::string::npos);
    npc.ReplaceOperate(static_cast<Ecs::Games::EGameOperate>(1 | 16));
    Frame();
    EXPECT_TRUE(IsInactive(talk));
    logs.Clear();

    // A creature flagged as a structure is not the creature system's.
    npc.isStructure(true);
    // Idle alone would make talk active again, so its staying inactive shows that the system
    // passed the creature by.
    npc.ReplaceOperate(Ecs::Games::EGameOperate::Idle);
    Frame();
    EXPECT_TRUE(IsInactive(talk));
    EXPECT_EQ(logs.Count(Platform::ELogLevel::Error), 0u);
}

// The system answers both the adding and the removing of the offset. The icon stands 2.5 above the
// creature plus the offset: 0 + 2.5 + 0.5 = 3 with it, 2.5 once it is gone. The action's own
// position takes neither height.
TEST_F(Operate, ACreaturesActionIconsFollowItsIconOffset) {
    RecalculateActionPositionOnOffsetChangedSystem system({actions}, game);
    GameEntity& npc = *game.CreateEntity();
    npc.AddId(Gaming::InstanceIdGenerator::GetNext());
    npc.AddPosition(Platform::Vector3{1, 0, 2});
    npc.AddRotation(0.0f);
    ActionsEntity& talk = *actions.CreateEntity();
    talk.AddActionTarget(npc.id().Value);
    npc.AddActionIconOffset(Platform::Vector3{0, 0.5f, 0});
    React(system);
    EXPECT_EQ(talk.position().Vector, (Platform::Vector3{1, 0, 2}));
    EXPECT_EQ(talk.actionIconPosition().Position, (Platform::Vector3{1, 3, 2}));
    npc.RemoveActionIconOffset();
    React(system);
    EXPECT_EQ(talk.actionIconPosition().Position, (Platform::Vector3{1, 2.5f, 2}));
}

TEST_F(Operate, TheDebugViewListsEveryStationWithItsBits) {
    Platform::Engine::DebugGuiRecorder gui;
    ShowAllOperateSystem view(structures, gui);
    StructureEntity& bench = Structure("Outdoor.Bench", EStructureType::Station);
    // The bits are given as Broken | Locked but listed as Locked, Broken, so the text follows the
    // view's own order and not that of the sum.
    bench.AddOperate(Op::Broken | Op::Locked);
    Structure("Outdoor.Bed", EStructureType::Station);
    Structure("Outdoor.Chest");
    view.GuiRender();
    std::vector<std::string> buttons;
    for (const auto& entry : gui.Entries()) {
        if (entry.item == Platform::Engine::EDebugGuiItem::Button) buttons.push_back(entry.text);
    }
    EXPECT_EQ(buttons, (std::vector<std::string>{"Outdoor.Bench", "Locked, Broken", "Outdoor.Bed"}));
}

} // namespace
} // namespace StructuresTest::OperateTest
