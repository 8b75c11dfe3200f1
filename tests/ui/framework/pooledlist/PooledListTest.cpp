// Pooled scroll lists: what a single line and a grid show for a count, a view and a position, how
// a scroll moves and redraws the shown run, the spacers, rebuilds and the refused set-ups.

#include "PooledListFixture.h"
#include "platform/core/ArgumentOutOfRange.h"
#include "platform/core/LogSink.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace PooledListTest {
namespace {

using namespace Tests::PooledList;

// Drives pooled scroll lists through a scroll view and compares what the data source was asked for
// with what the content object holds. A fixture builds the view, the layout group and the list;
// Initialize has to come last, because it already draws the first run. A test then scrolls and
// reads the number of culled elements, the shown indices, the sibling order and the spacers. The
// mediator records gets, returns, redraws and updates, so tests clear a record before the step
// they measure. The last fixture sets lists up wrongly and expects a logged error instead of
// elements.
struct LineList : ScrollView {
    // A line of count items of 100 (spacing 10 included) seen through a view of viewSize.
    Line& Make(std::int32_t count, float viewSize, bool vertical) {
        View(vertical ? 200.0f : viewSize, vertical ? viewSize : 200.0f, vertical);
        Platform::Ui::AHorizontalOrVerticalLayoutGroup* group = nullptr;
        if (vertical)
            group = &contentObject->AddBehaviour<Platform::Ui::VerticalLayoutGroup>();
        else
            group = &contentObject->AddBehaviour<Platform::Ui::HorizontalLayoutGroup>();
        group->Spacing(10.0f);
        // The paddings are left, right, top and bottom, so a vertical list gains 20 + 30 = 50 and
        // a horizontal one 5 + 5 = 10. The sums differ, so a list that added the wrong axis would
        // fail the size check.
        group->Padding({5, 5, 20, 30});
        auto& list = viewObject->AddBehaviour<Line>();
        list.ScrollRect(*scroll);
        list.ElementSize(100.0f);
        list.Initialize(Data(count));
        return list;
    }

    // The spacer stays the first child of the content even while nothing is culled; it is then
    // taken out of the layout through IgnoreLayout, not removed.
    Platform::Ui::LayoutElement& Spacer() const {
        return *contentObject->Child(0).GetBehaviourRef<Platform::Ui::LayoutElement>();
    }
};

// The last reachable cull is the count less the elements in view less one: 20 - 3 - 1 = 16 for a
// view of 300. A position is a share of that, so 0.5 gives 8 and items 8 to 11 are shown. A view
// of 250 gives the same 16, because a part of an element counts as a visible one.
TEST_F(LineList, ShowsTheVisibleRunPlusOneWithTheSpacerBeforeIt) {
    struct Case {
        const char* name;
        std::int32_t count;
        float view;
        bool vertical;
        float position;
        std::int32_t culled;
        std::int32_t shown;
    };
    // Fewer than fit: culled 0 and no spacer room; the end: the last visible + 1 items.
    const Case cases[] = {
        {"fewer than fit", 3, 300.0f, true, 0.0f, 0, 3},
        {"fewer than fit, scrolled", 3, 300.0f, true, 1.0f, 0, 3},
        {"exactly the view", 3, 300.0f, true, 0.0f, 0, 3},
        {"start", 20, 300.0f, true, 0.0f, 0, 4},
        {"middle", 20, 300.0f, true, 0.5f, 8, 4},
        {"end", 20, 300.0f, true, 1.0f, 16, 4},
        {"part of an element in view", 20, 250.0f, true, 1.0f, 16, 4},
        {"horizontal end", 20, 300.0f, false, 1.0f, 16, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The view of the case before goes first, so that each case has its own scroll view,
        // content and spacer. In the first round there is none yet.
        if (viewObject != nullptr) viewObject->Destroy();
        Line& list = Make(c.count, c.view, c.vertical);
        ScrollTo(c.position);
        EXPECT_EQ(list.LastElementsCulledAbove(), c.culled);
        EXPECT_EQ(mediator->Shown(), Indices(c.culled, c.shown));
        const Platform::Ui::LayoutElement& spacer = Spacer();
        EXPECT_EQ(spacer.Owner().Name(), "SpaceElement");
        EXPECT_EQ(spacer.IgnoreLayout(), c.culled == 0);
        // The group adds one spacing of 10 between the spacer and the first shown element, so the
        // spacer is that much shorter than the culled room: 8 culled elements take 800, of which
        // the spacer covers 790. With nothing culled the room is 0, not -10.
        const float room = c.culled == 0 ? 0.0f : 100.0f * static_cast<float>(c.culled) - 10.0f;
        EXPECT_FLOAT_EQ(c.vertical ? spacer.MinHeight() : spacer.MinWidth(), room);
        // The content is every element's room less one spacing, plus the padding of the axis.
        const float padding = c.vertical ? 50.0f : 10.0f;
        const Platform::Rect rect = content->GetRect();
        // For 20 vertical elements this is 2000 - 10 + 50 = 2040.
        EXPECT_FLOAT_EQ(c.vertical ? rect.height : rect.width, 100.0f * static_cast<float>(c.count) - 10.0f + padding);
    }
}

// With 100 items and three in view the last cull is 100 - 3 - 1 = 96, so a position of n / 96
// stands for n culled elements. The added 0.001 is about a tenth of an element and keeps float
// rounding from landing just below the whole number.
TEST_F(LineList, AStepLargerThanTheRunRedrawsEachElementWithItsDataIndex) {
    Line& list = Make(100, 300.0f, true);
    ASSERT_EQ(mediator->Shown(), Indices(0, 4));
    // Forward by 10 over a run of 4: redraws at culled + i + n - step.
    mediator->redraws.clear();
    ScrollTo(10.0f / 96.0f + 0.001f);
    ASSERT_EQ(list.LastElementsCulledAbove(), 10);
    // With culled 10, n 4 and step 10 the first redraw is 10 + 0 + 4 - 10 = 4 and the last is 10 +
    // 9 + 4 - 10 = 13. The last four draws leave 10 to 13 shown.
    EXPECT_EQ(mediator->redraws, Indices(4, 10));
    EXPECT_EQ(mediator->Shown(), Indices(10, 4));
    // The layout group places children by their order, so the right data in the wrong sibling
    // order would still give a scrambled list.
    EXPECT_EQ(SiblingOrder(), Indices(10, 4));
    // Back by 8: redraws at culled + step - 1 - i.
    mediator->redraws.clear();
    ScrollTo(2.0f / 96.0f + 0.001f);
    ASSERT_EQ(list.LastElementsCulledAbove(), 2);
    // On the way back the indices fall: 2 + 8 - 1 - 0 = 9 comes first and 2 last.
    EXPECT_EQ(mediator->redraws, (std::vector<std::int32_t>{9, 8, 7, 6, 5, 4, 3, 2}));
    EXPECT_EQ(mediator->Shown(), Indices(2, 4));
    EXPECT_EQ(SiblingOrder(), Indices(2, 4));
    // One step each way moves one element.
    for (const auto& [position, culled] : {std::pair{3.0f, 3}, std::pair{2.0f, 2}}) {
        mediator->redraws.clear();
        ScrollTo(position / 96.0f + 0.001f);
        EXPECT_EQ(mediator->redraws.size(), 1u);
        EXPECT_EQ(mediator->Shown(), Indices(culled, 4));
        EXPECT_EQ(SiblingOrder(), Indices(culled, 4));
    }
    EXPECT_TRUE(mediator->returns.empty()) << "a scroll moves elements, it never rebuilds";
    EXPECT_EQ(mediator->Created(), 4u);
}

TEST_F(LineList, FullRefreshReturnsAndFetchesEveryElementAndUpdateReachesEach) {
    Line& list = Make(20, 300.0f, true);
    ScrollTo(0.5f);
    // Initialize has already fetched elements, so the record is emptied to count the refresh
    // alone.
    mediator->gets.clear();
    mediator->returns.clear();
    list.FullRefresh();
    // The returned elements are numbered by their place in the run, 0 to 3, while the fetched ones
    // carry their data indices, 8 to 11.
    EXPECT_EQ(mediator->returns, Indices(0, 4));
    EXPECT_EQ(mediator->gets, Indices(8, 4));
    list.UpdateActiveElements();
    EXPECT_EQ(mediator->updates, Indices(8, 4));
}

// The listeners are counted after the first Initialize, so an equal count later shows that the
// second one did not subscribe again. The list is left at its end in between, so the cull of 0
// must come from the second Initialize.
TEST_F(LineList, ASecondInitializeSubscribesOnceAndStartsAgainAtTheTop) {
    Line& list = Make(20, 300.0f, true);
    const std::size_t listeners = scroll->OnValueChanged().Count();
    ScrollTo(1.0f);
    list.Initialize(*mediator);
    EXPECT_EQ(scroll->OnValueChanged().Count(), listeners);
    EXPECT_EQ(list.LastElementsCulledAbove(), 0);
    EXPECT_EQ(mediator->Shown(), Indices(0, 4));
    EXPECT_EQ(Spacers(*contentObject, false), 1u);
}

TEST_F(LineList, OffsetByMovesTheViewAndRebuildsFromTheGivenCount) {
    Line& list = Make(20, 300.0f, true);
    mediator->returns.clear();
    list.OffsetBy(5, 0.0f); // 0 is the bottom of a vertical list
    // The bottom is the last cull, 20 - 3 - 1 = 16. A scroll alone returns nothing, so the returns
    // found below are the sign of a rebuild.
    EXPECT_EQ(list.LastElementsCulledAbove(), 16);
    EXPECT_EQ(mediator->Shown(), Indices(16, 4));
    EXPECT_FALSE(mediator->returns.empty());
}

TEST_F(LineList, AnUnknownReorientMethodIsRefusedByName) {
    Line& list = Make(20, 300.0f, true);
    try {
        // The cast gets a value past the compiler for which the list has no method. The list must
        // throw instead of quietly leaving the element where it is.
        list.ReorientElement(static_cast<Line::ReorientMethod>(2), 0, 1);
        FAIL() << "an unknown method was accepted";
    } catch (const Platform::ArgumentOutOfRangeException& error) {
        EXPECT_EQ(error.ParamName(), "reorientMethod");
    }
}

struct GridList : ScrollView {
    // count items in columns cells of 90 + 10 spacing, a view of viewRows rows.
    Grid& Make(std::int32_t count, std::int32_t columns, float viewRows) {
        View(400.0f, 100.0f * viewRows, true);
        auto& grid = contentObject->AddBehaviour<Platform::Ui::GridLayoutGroup>();
        grid.CellSize({90.0f, 90.0f});
        grid.Spacing({10.0f, 10.0f});
        grid.Constraint(Platform::Ui::EGridConstraint::FixedColumnCount);
        grid.ConstraintCount(columns);
        auto& list = viewObject->AddBehaviour<Grid>();
        list.ScrollRect(*scroll);
        list.Grid(grid);
        list.Initialize(Data(count));
        return list;
    }
};

// A grid keeps one row more than the view shows: 3 rows of 4 and one more make 16 cells. The last
// cull is the count less the view less that row, and it stops inside a row when the count does not
// fill its last one: 23 - 12 - 4 = 7. For 40 items it is 24, which is six rows, so a sixth of the
// way moves one row.
TEST_F(GridList, CullsWholeRowsUpToALastRunThatNeedNotStartARow) {
    struct Case {
        const char* name;
        std::int32_t count;
        std::int32_t columns;
        float position;
        std::int32_t culled;
        std::int32_t shown;
    };
    const Case cases[] = {
        {"fewer than fit", 9, 4, 1.0f, 0, 9},
        {"start", 23, 4, 0.0f, 0, 16},
        {"end: maxCulled 23 - 12 - 4", 23, 4, 1.0f, 7, 16},
        {"one row down", 40, 4, 1.0f / 6.0f + 0.001f, 4, 16},
        {"end of full rows", 40, 4, 1.0f, 24, 16},
        {"one column", 10, 1, 1.0f, 6, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (viewObject != nullptr) viewObject->Destroy();
        Grid& list = Make(c.count, c.columns, 3.0f);
        // Make sets no element size, so the 100 has to come from the grid group: a cell of 90 and
        // a spacing of 10.
        EXPECT_FLOAT_EQ(list.ElementSize(), 100.0f);
        ScrollTo(c.position);
        EXPECT_EQ(list.LastElementsCulledAbove(), c.culled);
        // A grid needs one spacer for each culled element, where a line stretches a single one.
        // With 7 culled the first shown element takes cell 7, the last of the second row, and so
        // keeps its column.
        EXPECT_EQ(Spacers(*contentObject, true), static_cast<std::size_t>(c.culled));
        EXPECT_EQ(list.Pool()->ActiveCount(), static_cast<std::size_t>(c.culled));
        EXPECT_EQ(mediator->Shown(), Indices(c.culled, c.shown));
        // The spacers come first, so the first shown element sits in cell culled.
        for (std::int32_t i = 0; i < c.culled; ++i) EXPECT_EQ(contentObject->Child(i).Name(), "SpaceElement");
    }
}

TEST_F(GridList, SpacersAreReusedOnTheWayBackAndForth) {
    Grid& list = Make(400, 4, 3.0f);
    // Half way is (400 - 12 - 4) / 2 = 192 culled, the deepest of these positions; 0.25 needs 96.
    // Going back hands spacers to the pool and going forward takes them out again, so 192 objects
    // do for the whole path.
    for (const float position : {0.5f, 0.0f, 0.5f, 0.25f, 0.5f}) ScrollTo(position);
    const std::size_t created = Spacers(*contentObject, false) + Spacers(*viewObject, false);
    const std::int32_t culled = list.LastElementsCulledAbove();
    EXPECT_EQ(created, static_cast<std::size_t>(culled)) << "never more spacers than the deepest scroll needed";
    ScrollTo(0.0f);
    EXPECT_EQ(Spacers(*contentObject, false), 0u);
    EXPECT_EQ(Spacers(*viewObject, false), created) << "idle spacers wait under the list's own object";
    EXPECT_EQ(list.Pool()->IdleCount(), created);
    ScrollTo(0.5f);
    // Spacers in use under the content and idle ones under the view add up to the earlier total,
    // so the second trip created none.
    EXPECT_EQ(Spacers(*contentObject, true) + Spacers(*viewObject, false), created);
    EXPECT_EQ(mediator->Shown(), Indices(culled, 16));
}

struct Construction : ScrollView {};

TEST_F(Construction, RefusesMissingGroupsAndSizesThatWouldDivideByNothing) {
    struct Case {
        const char* name;
        bool grid;
        bool group;
        float elementSize;
        const char* logged;
    };
    const Case cases[] = {
        {"line without a group", false, false, 100.0f, Zelk::PooledScrollList::MissingLineLayoutError},
        {"grid without a grid", true, false, 100.0f, Zelk::PooledScrollList::MissingGridLayoutError},
        {"line of size 0", false, true, 0.0f,
         "Pooled scroll list \"ScrollView\": element size 0.000000 is not positive"},
        {"line of negative size", false, true, -5.0f,
         "Pooled scroll list \"ScrollView\": element size -5.000000 is not positive"},
        {"grid of size 0", true, true, 0.0f,
         "Pooled scroll list \"ScrollView\": element size 0.000000 is not positive"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (viewObject != nullptr) viewObject->Destroy();
        View(200.0f, 300.0f, true);
        Mediator& data = Data(20);
        // The capture starts after the view and the data are set up, so the one expected error
        // belongs to the list.
        Platform::LogCapture log;
        if (c.grid) {
            auto& list = viewObject->AddBehaviour<Grid>();
            list.ScrollRect(*scroll);
            if (c.group) {
                auto& grid = contentObject->AddBehaviour<Platform::Ui::GridLayoutGroup>();
                list.Grid(grid);
            }
            // With the automatic size left on, the size could come from the grid group and hide
            // the 0 under test.
            list.AutoElementSize(false);
            list.ElementSize(c.elementSize);
            list.Initialize(data);
        } else {
            // Unlike a grid, a line is not handed its group, so the group has to be on the content
            // before Initialize looks for it.
            if (c.group) contentObject->AddBehaviour<Platform::Ui::VerticalLayoutGroup>();
            auto& list = viewObject->AddBehaviour<Line>();
            list.ScrollRect(*scroll);
            list.ElementSize(c.elementSize);
            list.Initialize(data);
            // A refresh after the refusal must add no second error and fetch nothing.
            list.FullRefresh();
        }
        // A wrong count ends the test here, because the next line reads the first log line. There,
        // rfind from position 0 checks that the line starts with the expected text and leaves the
        // rest of it open.
        ASSERT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
        EXPECT_EQ(log.Lines()[0].text.rfind(c.logged, 0), 0u) << log.Lines()[0].text;
        EXPECT_TRUE(data.gets.empty()) << "a refused list shows nothing";
        EXPECT_EQ(Spacers(*contentObject, false), 0u);
    }
}

} // namespace

} // namespace PooledListTest
