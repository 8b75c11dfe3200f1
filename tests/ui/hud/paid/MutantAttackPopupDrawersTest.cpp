// The world map's popups of a started mutant attack: which of the two drawers takes an incident,
// their blocks in order, the march's time left from its path and the base's time left.

#include "ui/hud/paid/buttons/MutantAttackPopupDrawers.h"
#include "core/strategies/GenericStrategies.h"
#include "ecs/Incident/IncidentContext.h"
#include "ecs/Incident/IncidentEntity.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "platform/di/SignalBus.h"
#include "progression/incidents/keys/IncidentSettingsEntries.h"
#include "support/core/StillClock.h"
#include "support/services/localization/TextTable.h"
#include "support/ui/framework/popups/RecordingPopupBuilder.h"
#include "ui/framework/popups/blocks/ButtonPopupBlock.h"
#include "ui/framework/popups/blocks/ClosePopupBlock.h"
#include "ui/framework/popups/blocks/TextPopupBlock.h"
#include "ui/framework/popups/keys/PopupData.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/hud/paid/buttons/MutantAttackSkip.h"
#include "world/map/keys/EMapPointPathType.h"
#include "world/structures/signals/location/ExitCommands.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace MutantAttackPopupDrawersTest {
namespace {

using namespace Ecs::Incidents;
using namespace Ui::Popup;

// These two ids split the work between the drawers: a started attack at Base belongs to the base
// drawer, one at City to the path drawer.
constexpr const char* Base = "Location.Base";
constexpr const char* City = "Location.City";

// Both drawers share one popup builder and one clock, so their popups land in popups.flushed in
// the order they were opened. The constructor body runs after the members are built, so the header
// text and the red style reach popups only because the builder reads them when a popup is made,
// not when it is constructed.
struct MutantAttackPopups : ::testing::Test {
    MutantAttackPopups() {
        incidents.InitializeEntityIndices();
        scene.InitializeEntityIndices();
        row->Id = IncidentId("Incident.Mutants");
        // The fallback for the march time: an incident without a march path in the scene shows
        // these 900 seconds.
        row->MoveToBaseDuration = 900;
        // The header is looked up while the popup is built, so its block holds this text. The
        // other labels keep their keys, which is why the tests compare them with "Ui." names.
        texts.texts[MutantAttackPathPopupDrawer::Header] = "Mutants!";
        style.WindowStyle.LabelStyles.push_back({Ui::Styles::ETextType::Red, {1.0f, 0.0f, 0.0f, 1.0f}});
        // Writes down each location a popup button asks to travel to, which tells a button that
        // travels from one that merely closes.
        token = signals.Subscribe<Ui::Hud::OnGotoLocation>(
            [this](const Ui::Hud::OnGotoLocation& signal) { travels.push_back(signal.Location.ToString()); });
    }

    // Ids are numbered through made, so incidents of one test stay distinct. No timestamp is set
    // here: a test of the base popup adds its own before it opens the popup. The settings row is
    // shared, not copied, by the incidents made here.
    IncidentEntity& Incident(EIncidentType type, EIncidentState state, const std::string& location) {
        IncidentEntity& incident = *incidents.CreateEntity();
        incident.AddIncidentId(IncidentId("Incident." + std::to_string(++made)));
        incident.AddIncidentType(type);
        incident.AddIncidentState(EIncidentState::None, state);
        incident.AddLocation(Plan::LocationId(location));
        incident.AddIconId("Icon.Mutants");
        incident.AddIncidentSettings(row);
        return incident;
    }
    // A path entity carries a type, a departure and a duration but nothing that names an incident,
    // so the drawer can tell a march by the path type alone.
    void Path(Ecs::Maps::EMapPointPathType type, double departure, std::int32_t duration) {
        MapEntity& entity = *scene.CreateEntity();
        entity.AddMapPathType(type);
        entity.AddDepartureTimestamp(departure);
        entity.AddMapPathDuration(duration);
    }
    const PopupData& Popup(std::size_t index) { return *popups.flushed.at(index).data; }
    template <typename TBlock>
    const TBlock& Block(std::size_t popup, std::size_t index) {
        // A block of another kind throws with its index, and at() throws on a missing one, so a
        // changed block order ends the test with a message instead of a null dereference.
        const auto* block = dynamic_cast<const TBlock*>(Popup(popup).Blocks.at(index).get());
        if (block == nullptr) throw std::runtime_error("block " + std::to_string(index) + " is another kind");
        return *block;
    }

    std::shared_ptr<MutantAttackEntry> row = std::make_shared<MutantAttackEntry>();
    IncidentContext incidents;
    MapContext scene;
    CoreTests::StillClock clock;
    Ui::Styles::StyleConfig style;
    Testing::TextTable texts;
    PopupTests::RecordingPopupBuilder popups;
    Platform::Di::SignalBus signals{"Map"};
    Platform::Di::SignalToken token;
    std::vector<std::string> travels;
    // Members are built in declaration order, so the builder has to come after popups, style and
    // texts, and both drawers after the builder, clock, scene and signals they are given.
    MutantAttackPopupBuilder builder{{popups, style, texts}};
    MutantAttackPathPopupDrawer path{{clock, builder, scene}};
    MutantAttackBasePopupDrawer base{{builder, clock, signals}};
    int made = 0;
};

// Type, state and location decide together: changing any one of them can make a drawer refuse. No
// row has both flags true, which is what keeps one attack from opening two popups.
TEST_F(MutantAttackPopups, AtMostOneDrawerTakesAnIncidentAndOnlyAStartedAttack) {
    struct Case {
        EIncidentType type;
        EIncidentState state;
        const char* location;
        bool path;
        bool base;
    };
    const std::vector<Case> cases = {
        {EIncidentType::MutantAttack, EIncidentState::Started, City, true, false},
        {EIncidentType::MutantAttack, EIncidentState::Started, "", true, false},
        {EIncidentType::MutantAttack, EIncidentState::Started, Base, false, true},
        {EIncidentType::MutantAttack, EIncidentState::InProgress, City, false, false},
        {EIncidentType::MutantAttack, EIncidentState::InProgress, Base, false, false},
        {EIncidentType::MutantAttack, EIncidentState::Skipped, City, false, false},
        {EIncidentType::MutantAttack, EIncidentState::Cooldown, Base, false, false},
        {EIncidentType::MutantAttack, EIncidentState::None, City, false, false},
        {EIncidentType::Nest, EIncidentState::Started, City, false, false},
        {EIncidentType::Nest, EIncidentState::Started, Base, false, false},
        {EIncidentType::Escort, EIncidentState::Started, Base, false, false},
    };
    // Each case gets a fresh incident and asks both drawers about it. The trace prints type and
    // state as numbers, so a failing row can be found in the table.
    for (const Case& test : cases) {
        IncidentEntity& incident = Incident(test.type, test.state, test.location);
        SCOPED_TRACE(std::to_string(static_cast<int>(test.type)) + " " + std::to_string(static_cast<int>(test.state)) +
                     " " + test.location);
        EXPECT_EQ(path.Accept(incident), test.path);
        EXPECT_EQ(base.Accept(incident), test.base);
    }
}

TEST_F(MutantAttackPopups, TheMarchPopupShowsTheHeaderTheDescriptionTheTimeLeftAndOneButton) {
    IncidentEntity& attack = Incident(EIncidentType::MutantAttack, EIncidentState::Started, City);
    path.Apply(attack);
    ASSERT_EQ(popups.flushed.size(), 1u);
    EXPECT_FALSE(popups.flushed[0].showImmediate);
    EXPECT_FALSE(popups.flushed[0].isSingle) << "queued, and another may follow";
    // The block indices used below count along this list from zero: 2 is the header, 3 the
    // description, 4 the close block, 6 the timer and 7 the button.
    EXPECT_EQ(Popup(0).ToString(),
              "[IconBackground][ColorizableIcon][Text][Text][CloseButton][Background][Timer][Button]");
    EXPECT_EQ(Block<TextPopupBlock>(0, 2).Label.Text, "Mutants!");
    EXPECT_EQ(Block<TextPopupBlock>(0, 3).Label.Text, "Ui.Incident.MutantAttack.Description");
    // The close block is in the list even when its cross is hidden, so the list alone does not
    // tell whether the player sees one.
    EXPECT_FALSE(Block<ClosePopupBlock>(0, 4).ShowButton);
    const auto& timer = Block<TimerPopupBlock>(0, 6);
    EXPECT_EQ(timer.Position, ETimerBlockPosition::MiddleCenter);
    EXPECT_EQ(timer.Label.Text, "Ui.Incident.TimeRemaining");
    EXPECT_FALSE(timer.Label.IsValue);
    EXPECT_TRUE(timer.Text.IsEmpty());
    EXPECT_TRUE(timer.Text.IsValue) << "an empty plain description";
    EXPECT_FLOAT_EQ(timer.Time, 900.0f) << "no march path: the row's whole march";
    const auto& good = Block<ButtonPopupBlock>(0, 7);
    EXPECT_EQ(good.Type(), EPopupBlock::Button);
    EXPECT_EQ(good.Position, EButtonBlockPosition::Bottom);
    EXPECT_EQ(good.Label.Text, "Ui.Buttons.Good");
    for (const auto& action : good.Actions) action();
    EXPECT_TRUE(travels.empty()) << "it only closes";
}

// The paths are added one after another and stay in the scene, so each expectation also shows
// which of them the drawer picks.
TEST_F(MutantAttackPopups, TheMarchTimeComesFromTheLastMarchPathAndMayBeOverdue) {
    IncidentEntity& attack = Incident(EIncidentType::MutantAttack, EIncidentState::Started, City);
    const double now = static_cast<double>(clock.now);
    Path(Ecs::Maps::EMapPointPathType::Player, now, 5000);
    EXPECT_EQ(path.RemainingTime(attack), 900) << "the player's own path is not the march";
    // It left 100.5 seconds ago and takes 300, so 199.5 are left and the fraction is cut to 199.
    Path(Ecs::Maps::EMapPointPathType::MutantAttack, now - 100.5, 300);
    EXPECT_EQ(path.RemainingTime(attack), 199) << "departure + duration - now, toward zero";
    // 300 - 500 gives -200. The earlier march with 199 seconds left is still in the scene, so a
    // drawer that took the first or the longest path would fail here.
    Path(Ecs::Maps::EMapPointPathType::MutantAttack, now - 500.0, 300);
    EXPECT_EQ(path.RemainingTime(attack), -200) << "the last path counts, and no lower bound";
    path.Apply(attack);
    EXPECT_FLOAT_EQ(Block<TimerPopupBlock>(0, 6).Time, -200.0f);

    // Both sources must go before the time is 0. With the row left it would be 900, and with the
    // paths left still -200, as they are not tied to an incident.
    IncidentEntity& bare = Incident(EIncidentType::MutantAttack, EIncidentState::Started, City);
    bare.RemoveIncidentSettings();
    scene.DestroyAllEntities();
    EXPECT_EQ(path.RemainingTime(bare), 0) << "neither path nor row";
}

TEST_F(MutantAttackPopups, TheBasePopupShowsTheDefenceTimeTheCaptionAndTheWayToTheBase) {
    IncidentEntity& attack = Incident(EIncidentType::MutantAttack, EIncidentState::Started, Base);
    // For an attack at the base the timestamp is the moment the countdown ends. The 120.9 seconds
    // ahead are cut to 120, not rounded to 121.
    attack.AddTimestamp(static_cast<double>(clock.now) + 120.9);
    base.Apply(attack);
    ASSERT_EQ(popups.flushed.size(), 1u);
    EXPECT_FALSE(popups.flushed[0].showImmediate);
    EXPECT_FALSE(popups.flushed[0].isSingle);
    // Unlike the march popup it has no sticker and header in front, so the indices shift: the
    // close block is 1, the timer 3, the caption 4 and the button 5.
    EXPECT_EQ(Popup(0).ToString(), "[IconBackground][CloseButton][Background][Timer][Text][IconButton]");
    EXPECT_TRUE(Block<ClosePopupBlock>(0, 1).ShowButton);
    const auto& timer = Block<TimerPopupBlock>(0, 3);
    EXPECT_EQ(timer.Position, ETimerBlockPosition::MiddleBottom);
    EXPECT_EQ(timer.Text.Text, "Ui.Incident.MutantAttack.Base.DescriptionShort");
    EXPECT_EQ(timer.Label.Text, "Ui.Incident.MutantAttack.Timer.Caption");
    EXPECT_FLOAT_EQ(timer.Time, 120.0f);
    const auto& caption = Block<TextPopupBlock>(0, 4);
    EXPECT_EQ(caption.Position, ETextBlockPosition::MiddleCenterCaption);
    EXPECT_EQ(caption.Label.Text, "Ui.Incident.MutantAttack.Base.Attacked.Label");
    const auto& go = Block<ButtonPopupBlock>(0, 5);
    EXPECT_EQ(go.Position, EButtonBlockPosition::Bottom);
    EXPECT_EQ(go.Label.Text, "Ui.LocationResult.GoToBase");
    EXPECT_EQ(go.Icon, "UiIcons.Home");
    EXPECT_TRUE(go.ColorizeIcon) << "drawn in the button's colour";
    // Running the actions stands for a press. The signal is handled before the action returns, so
    // travels can be compared straight away.
    for (const auto& action : go.Actions) action();
    EXPECT_EQ(travels, (std::vector<std::string>{Base}));
}

// A timestamp 50 seconds past gives 0 here, where an overdue march gives a negative time. The
// moment itself is 0 too, and one second ahead is 1.
TEST_F(MutantAttackPopups, TheBaseTimeNeverGoesBelowZero) {
    IncidentEntity& attack = Incident(EIncidentType::MutantAttack, EIncidentState::Started, Base);
    attack.AddTimestamp(static_cast<double>(clock.now) - 50.0);
    EXPECT_EQ(base.RemainingTime(attack), 0);
    attack.ReplaceTimestamp(static_cast<double>(clock.now));
    EXPECT_EQ(base.RemainingTime(attack), 0);
    attack.ReplaceTimestamp(static_cast<double>(clock.now) + 1.0);
    EXPECT_EQ(base.RemainingTime(attack), 1);
}

TEST_F(MutantAttackPopups, TheStrategyOpensTheOneDrawerThatTakesTheAttack) {
    // The strategy gets plain pointers to the fixture's drawers, so they must outlive it.
    Ecs::IncidentDrawerStrategy strategy{std::vector<Ecs::IIncidentPopupDrawer*>{&path, &base}};
    IncidentEntity& attack = Incident(EIncidentType::MutantAttack, EIncidentState::Started, City);
    strategy.Execute(attack);
    attack.ReplaceLocation(Plan::LocationId(std::string(Base)));
    // The march popup above opened without a timestamp; the base popup needs one to count down to.
    attack.AddTimestamp(static_cast<double>(clock.now) + 60.0);
    strategy.Execute(attack);
    // Neither drawer accepts an attack in progress, so the third Execute opens nothing and the
    // count stays at 2.
    attack.ReplaceIncidentState(EIncidentState::Started, EIncidentState::InProgress);
    strategy.Execute(attack);
    ASSERT_EQ(popups.flushed.size(), 2u);
    EXPECT_EQ(Block<TextPopupBlock>(0, 2).Label.Text, "Mutants!") << "the march first";
    EXPECT_EQ(Popup(1).ToString(), "[IconBackground][CloseButton][Background][Timer][Text][IconButton]");
}

} // namespace

} // namespace MutantAttackPopupDrawersTest
