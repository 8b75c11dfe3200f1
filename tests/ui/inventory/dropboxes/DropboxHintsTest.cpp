// The drop box hints drawn from their shipped templates: which elements each drawer answers, the
// info hint's captions and chance lines by kind, and the item-info hint's texts and rows.

#include "DropboxWorld.h"

#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/UiHierarchyBuilder.h"
#include "ui/inventory/dropboxes/DropboxHintTemplates.h"
#include "ui/inventory/dropboxes/DropboxHints.h"
#include "ui/inventory/dropboxes/DropboxUiHelper.h"
#include "ui/inventory/dropboxes/IDropboxElementsFactory.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace DropboxTests {
namespace {

using Ecs::Duderos::EHintType;
using Ecs::Duderos::EUiType;
using Ui::Hints::DropboxHintDrawer;
using Ui::Hints::DropboxInfoDrawerView;
using Ui::Hints::DropboxItemInfoHintDrawer;
using Ui::ItemInformationPanel::Drawers::DropboxHintDrawerView;
using Strings = std::vector<std::string>;

// Logs what it is asked, naming each row; a built row gets one element per loot box.
class Rows final : public Ui::Dropboxes::IDropboxElementsFactory {
public:
    explicit Rows(DuderoContext& dudero) : _dudero(dudero) {}
    void CreateAllRewards(const DropboxEntry& entry, Ui::Dropboxes::DropboxRewardsEntry& guaranteed,
                          Ui::Dropboxes::DropboxRewardsEntry& possible, const std::string& parentName) override {
        // Rows are named by address, so a drawer that passed the two rows the wrong way round
        // would leave "possible guaranteed" in the log.
        log.push_back("create " + entry.Id.Value() + " " + Name(guaranteed) + " " + Name(possible) + " under " +
                      parentName);
        // Elements are appended without emptying the row first. If a drawer skipped ClearItems,
        // the old ones would stay and the size logged by the next clear would be too high.
        for (std::int32_t i = 0; i < entry.GuaranteedCount(); ++i)
            guaranteed.Entities.push_back(_dudero.CreateEntity());
        for (std::int32_t i = 0; i < entry.PossibleCount(); ++i) possible.Entities.push_back(_dudero.CreateEntity());
    }
    void ClearItems(Ui::Dropboxes::DropboxRewardsEntry& row) override {
        // The size is logged before the row is emptied, so a test can read how many elements the
        // previous drawing had left in it.
        log.push_back("clear " + Name(row) + " of " + std::to_string(row.Entities.size()));
        row.Clear();
    }

    // The fixture points these at the presenter's two rows. While they are null a row is named
    // "other", since a row's address is never null.
    Ui::Dropboxes::DropboxRewardsEntry* guaranteedRow = nullptr;
    Ui::Dropboxes::DropboxRewardsEntry* possibleRow = nullptr;
    Strings log;

private:
    // Compares addresses, not contents: two empty rows would otherwise look alike.
    std::string Name(const Ui::Dropboxes::DropboxRewardsEntry& row) const {
        return &row == guaranteedRow ? "guaranteed" : &row == possibleRow ? "possible" : "other";
    }
    DuderoContext& _dudero;
};

// Binds both hint panels into a scene's container, loads them and builds them under one window.
// Each test then puts a box in the table and asks a drawer for its hint. The table and the
// presenter's rows are shared between drawers and tests, so a test sets up the one and inspects
// the other.
class DropboxHints : public ::testing::Test {
protected:
    DropboxHints() {
        // Name, description and chance lines have texts here, the other captions none. The tests
        // expect those captions to show as their bare keys, so a text added for one of them would
        // change what the caption tests must expect.
        texts.texts = {{"Dropbox.Test.Name", "Test box"},
                       {"Dropbox.Test.Description", "Holds things"},
                       {"Ui.Lootboxes.Hint.UncommonChance", "Uncommon {0}%"},
                       {"Ui.Lootboxes.Hint.RareChance", "Rare {0}%"},
                       {"Ui.Lootboxes.Hint.EpicChance", "Epic {0}%"},
                       {"Ui.Lootboxes.Hint.LegendaryChance", "Legendary {0}%"},
                       {"Ui.Lootboxes.Hint.GuaranteedCount.RareChance", "Rare {0}% every {1}"},
                       {"Ui.Lootboxes.Hint.GuaranteedCount.EpicChance", "Epic {0}% every {1}"}};
        // Epic and Uncommon have no roll count here. The test of a missing roll count relies on
        // that: an Epic row added here would let its hint be drawn.
        world.settings.RollsByGrade = {{EGrade::Rare, 10}, {EGrade::Legendary, 50}};
        // The log compares against these addresses, so the presenter has to keep the same two row
        // objects for the whole test; a replaced row would be logged as "other".
        rows.guaranteedRow = presenter.GuaranteedRewardsEntry.Value().get();
        rows.possibleRow = presenter.PossibleRewardsEntry.Value().get();
        // Registration comes before the panels are loaded further down, as each panel is bound to
        // the address of its drawer.
        Ui::Dropboxes::RegisterDropboxHintDrawers(scene.engine.assets, scene.tweens, scene.scheduler);
        Platform::Di::Container& container = scene.container;
        // The bindings come before the Resolve calls below. Where a template argument is given,
        // the instance is bound as that interface and not as its concrete test type.
        container.BindInstance<Zelk::Localization::ILocalization>(texts);
        container.BindInstance<Trade::IDropboxDatabase>(dropboxes);
        container.BindInstance(world.settings);
        container.BindInstance(helper);
        container.BindInstance<Ui::Dropboxes::IDropboxElementsFactory>(rows);
        container.BindInstance(presenter);
        scene.BindPanel<DropboxHintDrawer>(std::string(Ui::Dropboxes::DropboxHintDrawerAddress));
        scene.BindPanel<DropboxItemInfoHintDrawer>(std::string(Ui::Dropboxes::DropboxItemInfoHintDrawerAddress));
        // The window's name becomes part of the names of the elements built under it: "Root.Hints"
        // is the prefix that later tests expect.
        window = Ecs::Duderos::DuderoContextExtensions::Create(scene.dudero, *scene.hierarchy.Root(), "Hints",
                                                               EUiType::Window);
        window->AddCompositeDisposable(std::make_shared<Platform::CompositeDisposable>(), true);
        info = &container.Resolve<DropboxHintDrawer>();
        contents = &container.Resolve<DropboxItemInfoHintDrawer>();
        // The casts give both entries one type, without which the braced list could not be
        // deduced.
        for (Tarvesk::Windows::APanelBuilder* panel : {static_cast<Tarvesk::Windows::APanelBuilder*>(info),
                                                       static_cast<Tarvesk::Windows::APanelBuilder*>(contents)}) {
            // The load task is run first, so that the hierarchy is built from a loaded panel.
            scene.Run(panel->LoadPanel());
            panel->BuildHierarchy(scene.dudero, window);
        }
    }
    // The scene is ended in the destructor's body, while rows, presenter and world are still
    // alive; members are destroyed after the body has run, the last declared first.
    ~DropboxHints() override { scene.EndScene(); }

    // A drop box of the kind in the table under its test id, in place of the one before.
    void Add(EDropboxType type, std::vector<std::pair<const char*, float>> possible,
             std::vector<const char*> guaranteed = {}) {
        // World::Entry takes no id: its entries come with this one. The earlier row is removed
        // first, so a test can call Add in a loop and each drawing sees the latest box.
        const DropboxId id("Dropbox.Test");
        if (dropboxes.Has(id)) dropboxes.Remove(id);
        dropboxes.Add(DropboxId("Dropbox.Test"), World::Entry(type, std::move(possible), std::move(guaranteed)));
    }

    // A hint element of the type, with an item id and a drop box id when given.
    DuderoEntity& Element(std::optional<EHintType> hint, std::optional<std::string> itemId = "Dropbox.Test",
                          std::optional<std::string> dropboxId = std::nullopt, EUiType type = EUiType::Hint) {
        DuderoEntity* element = scene.dudero.CreateEntity();
        element->AddUiType(type);
        // A missing optional leaves the component off the element altogether instead of adding an
        // empty one.
        if (hint) element->AddHintType(*hint);
        if (itemId) element->AddItemId(Zelk::Storekeeper::ItemId(*itemId));
        if (dropboxId) element->AddDropboxId(DropboxId(*dropboxId));
        return *element;
    }

    DropboxHintDrawerView& InfoView() const {
        auto* view = info->GetView<DropboxHintDrawerView>();
        // Throws because a fatal gtest assertion can't stand in a function that returns a value,
        // and going on would dereference null.
        if (view == nullptr) throw Platform::Exception("the panel has no view");
        return *view;
    }
    DropboxInfoDrawerView& ContentsView() const {
        auto* view = contents->GetView<DropboxInfoDrawerView>();
        if (view == nullptr) throw Platform::Exception("the panel has no view");
        return *view;
    }

    // The info hint drawn for the test box: each grade's line, "-" while its container is hidden.
    Strings Lines() {
        // Each call draws anew with a new element for "Dropbox.Test", so tests use Lines() both to
        // draw and to read the result.
        Platform::Ui::RectTransform* drawn = info->GetDrawer(Element(EHintType::DropboxInfo));
        EXPECT_EQ(drawn, InfoView().Transform.Get());
        Strings lines;
        const DropboxHintDrawerView& view = InfoView();
        // Containers and labels are parallel, one slot per grade in the order Uncommon, Rare,
        // Epic, Legendary. A label is read only while its container is active, so text left in a
        // hidden slot by an earlier drawing doesn't matter.
        for (std::size_t i = 0; i < view.ChanceLabelContainers.size(); ++i)
            lines.push_back(view.ChanceLabelContainers[i].Get()->ActiveSelf() ? view.ChanceLabels[i].Get()->Text()
                                                                              : "-");
        return lines;
    }
    // Draws nothing itself: it reads what the last drawing left, so it has to follow Lines() or
    // GetDrawer.
    Strings Captions() const {
        const DropboxHintDrawerView& view = InfoView();
        return {view.ItemName.Get()->Text(), view.GuaranteedOnOpen.Get()->Text(), view.PossibleOnOpen.Get()->Text(),
                view.ChancesLabel.Get()->Text()};
    }
    // Counts what was captured since the last capture.Clear(); a test that wants the errors of one
    // drawing clears the capture just before it.
    std::size_t Errors() const { return scene.capture.Count(Platform::ELogLevel::Error); }

    // The declaration order matters: the references below bind into world, and rows takes
    // scene.dudero, so each member comes after what it refers to.
    HelperWorld world;
    Testing::TextTable& texts = world.texts;
    Ui::Dropboxes::DropboxDatabase& dropboxes = world.dropboxes;
    Ui::Dropboxes::DropboxUiHelper& helper = world.helper;
    // Declared before scene and so destroyed after it, which keeps the two rows alive for as long
    // as the scene's panels exist.
    Ui::Hints::DropboxItemInfoHintDrawerPresenter presenter;
    Support::Windows::PanelScene scene;
    Rows rows{scene.dudero};
    DuderoEntity* window = nullptr;
    DropboxHintDrawer* info = nullptr;
    DropboxItemInfoHintDrawer* contents = nullptr;
};

// Two conditions are tested apart: the element must be a Hint, and its hint type must be the
// drawer's own. "a button" has a fitting hint type with the wrong UI type, "item" the reverse.
TEST_F(DropboxHints, EachDrawerAcceptsOnlyHintElementsOfItsHintType) {
    const struct {
        const char* name;
        EUiType type;
        std::optional<EHintType> hint;
        bool info;
        bool contents;
    } cases[] = {
        {"info", EUiType::Hint, EHintType::DropboxInfo, true, false},
        {"contents", EUiType::Hint, EHintType::DropboxItemInfo, false, true},
        {"item", EUiType::Hint, EHintType::ItemInfo, false, false},
        {"no hint type", EUiType::Hint, std::nullopt, false, false},
        {"a button", EUiType::Button, EHintType::DropboxInfo, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both ids are given in each case, so a refusal comes from the types and not from a
        // lacking id.
        const DuderoEntity& element = Element(c.hint, "Dropbox.Test", "Dropbox.Test", c.type);
        EXPECT_EQ(info->Accepts(element), c.info);
        EXPECT_EQ(contents->Accepts(element), c.contents);
    }
    // An entity with neither type component must be refused too, without an exception.
    EXPECT_FALSE(info->Accepts(*scene.dudero.CreateEntity()));
}

// A grade's line reads the chance that at least one of its possible loot boxes joins an opening,
// rounded half to even; a grade that can't miss or has no loot box shows no line, and a drawing
// hides the lines the one before showed.
TEST_F(DropboxHints, AGradesLineShowsTheChanceThatOneOfItsBoxesJoins) {
    // Two rare halves both miss with 0.5 * 0.5 = 0.25, which leaves 75%. An eighth is 12.5%, and
    // half to even makes that 12, not 13. A chance of 1.0 never misses, so its line is hidden, and
    // Common has no line in the view.
    const struct {
        const char* name;
        std::vector<std::pair<const char*, float>> possible;
        Strings lines;
    } cases[] = {
        {"two rare halves", {{"Loot.Rare", 0.5f}, {"Loot.Rare", 0.5f}}, {"-", "Rare 75%", "-", "-"}},
        {"an eighth of epic", {{"Loot.Epic", 0.125f}}, {"-", "-", "Epic 12%", "-"}},
        {"a certain rare", {{"Loot.Rare", 1.0f}}, {"-", "-", "-", "-"}},
        {"a common", {{"Loot.Common", 0.9f}}, {"-", "-", "-", "-"}},
        {"every grade",
         {{"Loot.Uncommon", 0.2f}, {"Loot.Rare", 0.3f}, {"Loot.Epic", 0.05f}, {"Loot.Legendary", 0.01f}},
         {"Uncommon 20%", "Rare 30%", "Epic 5%", "Legendary 1%"}},
    };
    // The order of the cases carries part of the test: the certain rare is drawn right after the
    // Epic line was shown, so an Epic line left standing would fail it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Add(EDropboxType::Random, c.possible);
        EXPECT_EQ(Lines(), c.lines);
    }
    EXPECT_EQ(Errors(), 0u);
}

// With Rare at 0.5 and ten rolls set for Rare, a GuaranteedCountRarity box turns "Rare {0}% every
// {1}" into "Rare 50% every 10". The other two kinds keep the plain text, though the same roll
// count is set.
TEST_F(DropboxHints, TheCaptionsFollowTheDropBoxsKind) {
    const struct {
        EDropboxType type;
        Strings captions;
        Strings lines;
    } cases[] = {
        {EDropboxType::Random,
         {"Test box", "Ui.Lootboxes.Hint.GuaranteedCount.CommonItem", "Ui.Lootboxes.Hint.Random.RareItemChance",
          "Ui.Lootboxes.Hint.GuaranteedCount.RarityChance"},
         {"-", "Rare 50%", "-", "-"}},
        {EDropboxType::GuaranteedReward,
         {"Test box", "Ui.Lootboxes.Hint.Guaranteed.RandomOnOpen", "Ui.Lootboxes.Hint.Guaranteed.Reopen",
          "Ui.Lootboxes.Hint.Random.RareItemChance"},
         {"-", "Rare 50%", "-", "-"}},
        // The roll count of the grade joins its chance.
        {EDropboxType::GuaranteedCountRarity,
         {"Test box", "Ui.Lootboxes.Hint.GuaranteedCount.CommonItem",
          "Ui.Lootboxes.Hint.GuaranteedCount.GuaranteedRareItems", "Ui.Lootboxes.Hint.GuaranteedCount.RarityChance"},
         {"-", "Rare 50% every 10", "-", "-"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Ui::Dropboxes::ToString(c.type));
        // Epic is guaranteed here and not possible, so its line stays hidden for each kind:
        // guaranteed boxes don't count towards a chance.
        Add(c.type, {{"Loot.Rare", 0.5f}}, {"Loot.Epic"});
        // Lines() does the drawing that Captions() then reads, so the two checks can't change
        // places.
        EXPECT_EQ(Lines(), c.lines);
        EXPECT_EQ(Captions(), c.captions);
    }
}

// A shown grade without a roll count stops the hint; a hidden one needs none.
TEST_F(DropboxHints, AGuaranteedCountBoxWithoutTheRollCountOfAShownGradeStops) {
    // Epic at 12.5% is shown and needs a roll count. Uncommon is certain and stays hidden, so it
    // needs none, though it lacks one as well.
    Add(EDropboxType::GuaranteedCountRarity, {{"Loot.Epic", 0.125f}, {"Loot.Uncommon", 1.0f}});
    try {
        info->GetDrawer(Element(EHintType::DropboxInfo));
        ADD_FAILURE() << "drawn";
    } catch (const Platform::Exception& error) {
        // The message is checked for its grade because Uncommon lacks a count too: an error naming
        // Uncommon would mean that hidden grades are looked up.
        EXPECT_NE(std::string(error.what()).find("Roll count not found for grade 'Epic'!"), std::string::npos)
            << error.what();
    }
    // No line is shown here, as Uncommon can't miss and Common has none, so no roll count is asked
    // for. It also shows that the drawer still draws after the exception.
    Add(EDropboxType::GuaranteedCountRarity, {{"Loot.Uncommon", 1.0f}, {"Loot.Common", 0.5f}});
    EXPECT_EQ(Lines(), (Strings{"-", "-", "-", "-"}));
}

TEST_F(DropboxHints, ADropBoxTheTableLacksShowsTheGuaranteedCaptionsAndNoLine) {
    // A known box is drawn first, so that there is a Rare line which the drawing of the missing
    // box has to hide.
    Add(EDropboxType::Random, {{"Loot.Rare", 0.5f}});
    EXPECT_EQ(Lines(), (Strings{"-", "Rare 50%", "-", "-"}));
    // Drops what was captured so far, so the error count below covers the drawing of the missing
    // box alone.
    scene.capture.Clear();
    Platform::Ui::RectTransform* drawn = info->GetDrawer(Element(EHintType::DropboxInfo, "Dropbox.Gone"));
    EXPECT_EQ(drawn, InfoView().Transform.Get());
    // The name key is the id with ".Name" added. It has no text in the table and so shows as the
    // key itself.
    EXPECT_EQ(Captions(), (Strings{"Dropbox.Gone.Name", "Ui.Lootboxes.Hint.Guaranteed.RandomOnOpen",
                                   "Ui.Lootboxes.Hint.Guaranteed.Reopen", "Ui.Lootboxes.Hint.Random.RareItemChance"}));
    for (const auto& container : InfoView().ChanceLabelContainers) EXPECT_FALSE(container.Get()->ActiveSelf());
    // The table's own report of the missing row, once.
    EXPECT_EQ(Errors(), 1u);
}

TEST_F(DropboxHints, AnElementWithoutItsIdGetsNoHint) {
    Add(EDropboxType::Random, {{"Loot.Rare", 0.5f}}, {"Loot.Epic"});
    // Each element carries the id that the other drawer reads: the info hint wants the item id,
    // the contents hint the drop box id. A drawer that read the wrong one would draw
    // "Dropbox.Test" and fail here.
    EXPECT_EQ(info->GetDrawer(Element(EHintType::DropboxInfo, std::nullopt, "Dropbox.Test")), nullptr);
    EXPECT_EQ(contents->GetDrawer(Element(EHintType::DropboxItemInfo, "Dropbox.Test")), nullptr);
    EXPECT_FALSE(InfoView().IsActive());
    EXPECT_FALSE(ContentsView().IsActive());
    // The refusal has to come before the rows are touched: neither a clear nor a create may be
    // logged.
    EXPECT_TRUE(rows.log.empty());
}

// The hint is shown over whatever else its canvas holds.
TEST_F(DropboxHints, TheDrawnHintIsShownLastAmongItsSiblings) {
    Add(EDropboxType::Random, {{"Loot.Rare", 0.5f}});
    Platform::Engine::SceneObject& view = InfoView().Owner();
    Platform::Engine::SceneObject* canvas = view.Parent();
    ASSERT_NE(canvas, nullptr);
    // The new child goes behind the hint's view, so the view isn't last until the drawing moves it
    // there.
    canvas->CreateChild("Later");
    // Called for its drawing; the returned lines don't matter here.
    Lines();
    EXPECT_TRUE(InfoView().IsActive());
    EXPECT_EQ(&canvas->Child(canvas->ChildCount() - 1), &view);
}

// A view with fewer lines than grades draws the lines it has and says so once.
TEST_F(DropboxHints, AViewOfTwoChanceLabelsDrawsTwoLinesAndReportsTheView) {
    DropboxHintDrawerView& view = InfoView();
    view.ChanceLabels.resize(2);
    // Both lists are cut to the same length because they are read by the same index. Two slots
    // leave Uncommon and Rare, so the box's Epic and Legendary have nowhere to go.
    view.ChanceLabelContainers.resize(2);
    Add(EDropboxType::Random, {{"Loot.Rare", 0.5f}, {"Loot.Epic", 0.125f}, {"Loot.Legendary", 0.5f}});
    scene.capture.Clear();
    EXPECT_EQ(Lines(), (Strings{"-", "Rare 50%"}));
    // Fatal on a mismatch, since the next line takes the last captured line and needs one to be
    // there.
    ASSERT_EQ(Errors(), 1u);
    const std::string& error = scene.capture.Lines().back().text;
    EXPECT_NE(error.find("'" + view.Owner().Name() + "'"), std::string::npos) << error;
    EXPECT_NE(error.find("2 chance labels"), std::string::npos) << error;
}

// The contents hint: the box's texts, its rows cleared and built again under the drawer's element,
// and the guaranteed objects shown only for a box with guaranteed loot boxes.
TEST_F(DropboxHints, TheContentsHintRebuildsTheBoxsRowsUnderItsPanel) {
    const struct {
        const char* name;
        std::vector<const char*> guaranteed;
        bool guaranteedShown;
    } cases[] = {{"with guaranteed", {"Loot.Epic", "Loot.Rare"}, true}, {"without", {}, false}};
    const std::string parent = "Root.Hints.DropboxItemInfoHintDrawer";
    // The presenter's rows start empty, so the first drawing clears 0 and 0. The second clears
    // what the first built: 2 guaranteed and 1 possible.
    std::size_t guaranteedBefore = 0;
    std::size_t possibleBefore = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Add(EDropboxType::GuaranteedReward, {{"Loot.Rare", 0.5f}}, c.guaranteed);
        rows.log.clear();
        Platform::Ui::RectTransform* drawn =
            contents->GetDrawer(Element(EHintType::DropboxItemInfo, std::nullopt, "Dropbox.Test"));
        EXPECT_EQ(drawn, ContentsView().Transform.Get());
        EXPECT_TRUE(ContentsView().IsActive());
        // Compares the whole log, which fixes the order as well: both rows are cleared before the
        // new elements are created.
        EXPECT_EQ(rows.log, (Strings{"clear guaranteed of " + std::to_string(guaranteedBefore),
                                     "clear possible of " + std::to_string(possibleBefore),
                                     "create Dropbox.Test guaranteed possible under " + parent}));
        guaranteedBefore = c.guaranteed.size();
        possibleBefore = 1;
        EXPECT_EQ(ContentsView().Header.Get()->Text(), "Test box");
        EXPECT_EQ(ContentsView().Description.Get()->Text(), "Holds things");
        // Without this check an empty list would let the loop below pass without testing an
        // object.
        ASSERT_FALSE(ContentsView().GuaranteedObjects.empty());
        for (const auto& object : ContentsView().GuaranteedObjects)
            EXPECT_EQ(object.Get()->ActiveSelf(), c.guaranteedShown);
    }
}

TEST_F(DropboxHints, TheContentsOfABoxTheTableLacksAreNoRows) {
    Add(EDropboxType::GuaranteedReward, {{"Loot.Rare", 0.5f}}, {"Loot.Epic"});
    // Fills both rows with one element each, so the next drawing has something to clear.
    contents->GetDrawer(Element(EHintType::DropboxItemInfo, std::nullopt, "Dropbox.Test"));
    rows.log.clear();
    EXPECT_NE(contents->GetDrawer(Element(EHintType::DropboxItemInfo, std::nullopt, "Dropbox.Gone")), nullptr);
    // The entry passed to the factory has no id, hence the two spaces after "create", while the
    // header below still uses the id that was asked for.
    EXPECT_EQ(rows.log, (Strings{"clear guaranteed of 1", "clear possible of 1",
                                 "create  guaranteed possible under Root.Hints.DropboxItemInfoHintDrawer"}));
    EXPECT_TRUE(presenter.GuaranteedRewardsEntry.Value()->Entities.empty());
    EXPECT_TRUE(presenter.PossibleRewardsEntry.Value()->Entities.empty());
    EXPECT_EQ(ContentsView().Header.Get()->Text(), "Dropbox.Gone.Name");
    for (const auto& object : ContentsView().GuaranteedObjects) EXPECT_FALSE(object.Get()->ActiveSelf());
}

// Built, the panel lays each row's elements out in its container.
TEST_F(DropboxHints, TheContentsPanelGivesItsRowsTheirContainers) {
    const DropboxInfoDrawerView& view = ContentsView();
    // Null is ruled out first; otherwise two missing containers would compare equal below and
    // pass. No hint has been drawn yet, so the containers come from building the panel.
    ASSERT_NE(view.GuaranteedRewardsContainer.Get(), nullptr);
    ASSERT_NE(view.PossibleRewardsContainer.Get(), nullptr);
    EXPECT_EQ(presenter.GuaranteedRewardsEntry.Value()->Container.Get(), view.GuaranteedRewardsContainer.Get());
    EXPECT_EQ(presenter.PossibleRewardsEntry.Value()->Container.Get(), view.PossibleRewardsContainer.Get());
}

// The drop box window's hint element asks for the info hint of its box.
TEST_F(DropboxHints, TheWindowsHintElementIsAnInfoHint) {
    Platform::Engine::SceneObject& parent = scene.engine.host.CreateObject("Panel");
    Ui::Dropboxes::DropboxHintWidget& widget = Ui::Dropboxes::BuildDropboxHintWidget(parent);
    // Built under the fixture's window, which gives the element its "Root.Hints" prefix.
    DuderoEntity* element = widget.BuildHierarchy(scene.dudero, window);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->name().Value, "Root.Hints.DropboxHint");
    EXPECT_TRUE(info->Accepts(*element));
    EXPECT_FALSE(contents->Accepts(*element));
}

} // namespace
} // namespace DropboxTests
