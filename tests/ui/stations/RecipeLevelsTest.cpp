// The recipe's level selector and its star rows: which buttons and stars a level count shows, what
// a click reports, how the picked level is marked, and that a destroyed selector leaves its buttons.

#include "ui/stations/RecipeLevels.h"

#include "platform/core/LogSink.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/elements/widgets/RecipeLevelStarBehaviour.h"
#include "ui/elements/widgets/WidgetPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace RecipeLevelsTest {
namespace {

using Platform::Engine::SceneObject;
using Platform::Ui::Image;
using Ui::Blueprints::RecipeLevelButtonBehaviour;
using Ui::Blueprints::RecipeLevelsBehaviour;
using Ui::Blueprints::RecipeLevelStarBehaviour;

// Builds level selectors and star rows out of bare scene objects and checks what they show. Raw
// pointers to the slots, images, buttons and marks are kept beside the behaviours, so a test can
// read or click the objects directly. A test calls BuildHierarchy to get the element, sets a level
// or an index on it and calls Systems before it reads the scene. Clicks go the other way, from the
// control to the element's index.
struct Row {
    RecipeLevelStarBehaviour* stars = nullptr;
    std::vector<SceneObject*> slots;
    std::vector<Image*> images;
};

struct Levels : Tests::WidgetPanel {
    SceneObject& Child(SceneObject& parent, const char* name) {
        SceneObject& object = parent.CreateChild(name);
        object.AddBehaviour<Platform::Ui::RectTransform>();
        return object;
    }

    // Each star image sits in a slot object of its own, and both are kept because they are
    // switched by different routes: a level applied by the systems switches the slots, while
    // SetActiveCount switches the objects that hold the images.
    Row StarRow(SceneObject& parent, const char* name, int count) {
        Row row;
        SceneObject& holder = Child(parent, name);
        row.stars = &holder.AddBehaviour<RecipeLevelStarBehaviour>();
        std::vector<Platform::Engine::Ref<Image>> images;
        for (int i = 0; i < count; ++i) {
            SceneObject& slot = Child(holder, "Slot");
            Image& star = Child(slot, "Star").AddBehaviour<Image>();
            row.slots.push_back(&slot);
            row.images.push_back(&star);
            images.push_back(star.Owner().GetBehaviourRefTo(star));
        }
        row.stars->SetStars(std::move(images));
        return row;
    }

    // A selector of three buttons, each with its row of three stars.
    RecipeLevelsBehaviour& Selector(std::size_t rows = 3) {
        SceneObject& object = NextBox("Levels");
        auto& selector = object.AddBehaviour<RecipeLevelsBehaviour>();
        // Beside the selector, so its buttons outlive it when it goes.
        SceneObject& holders = NextBox("Buttons");
        selector.SelectedStar = selected;
        selector.UnselectedStar = unselected;
        for (int i = 0; i < 3; ++i) {
            SceneObject& holder = Child(holders, "Button");
            auto& button = holder.AddBehaviour<RecipeLevelButtonBehaviour>();
            auto& control = holder.AddBehaviour<Platform::Ui::Button>();
            button.Button = control.Owner().GetBehaviourRefTo(control);
            SceneObject& on = Child(holder, "Selected");
            SceneObject& off = Child(holder, "Unselected");
            button.Selected = on.GetRef();
            button.Unselected = off.GetRef();
            marks.push_back(&on);
            unmarks.push_back(&off);
            buttons.push_back(&button);
            controls.push_back(&control);
            selector.Buttons.push_back(holder.GetBehaviourRefTo(button));
            // A smaller row count leaves the last buttons without stars: with rows at 2, Buttons
            // gets three entries and Stars two.
            if (static_cast<std::size_t>(i) < rows) {
                rowsMade.push_back(StarRow(holder, "Stars", 3));
                RecipeLevelStarBehaviour& row = *rowsMade.back().stars;
                selector.Stars.push_back(row.Owner().GetBehaviourRefTo(row));
            }
        }
        return selector;
    }

    // The tests compare these shared pointers, not the pictures' contents, so the two sprites have
    // to be separate objects.
    std::shared_ptr<const Platform::Ui::Sprite> selected =
        std::make_shared<const Platform::Ui::Sprite>("Star.Selected", 8.0f, 8.0f);
    std::shared_ptr<const Platform::Ui::Sprite> unselected =
        std::make_shared<const Platform::Ui::Sprite>("Star.Unselected", 8.0f, 8.0f);
    std::vector<RecipeLevelButtonBehaviour*> buttons;
    std::vector<Platform::Ui::Button*> controls;
    // Each button's Selected and Unselected objects.
    std::vector<SceneObject*> marks;
    std::vector<SceneObject*> unmarks;
    std::vector<Row> rowsMade;
};

// Reads each object's own switch and not those of its parents, so stars under a hidden button
// still count as shown.
std::vector<bool> Shown(const std::vector<SceneObject*>& objects) {
    std::vector<bool> shown;
    for (const SceneObject* object : objects) shown.push_back(object->ActiveSelf());
    return shown;
}

TEST_F(Levels, ALevelCountShowsThatManyButtonsAndEachRowOneStarMoreThanTheLast) {
    RecipeLevelsBehaviour& selector = Selector();
    DuderoEntity* element = selector.BuildHierarchy(dudero, panel);
    element->AddLevel(2);
    Systems();
    EXPECT_TRUE(buttons[0]->Owner().ActiveSelf());
    EXPECT_TRUE(buttons[1]->Owner().ActiveSelf());
    EXPECT_FALSE(buttons[2]->Owner().ActiveSelf());
    // Row i shows i + 1 stars, whatever the level count is. The third row therefore has all three
    // on, although its button is hidden at level 2.
    EXPECT_EQ(Shown(rowsMade[0].slots), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(Shown(rowsMade[1].slots), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(Shown(rowsMade[2].slots), (std::vector<bool>{true, true, true}));
}

TEST_F(Levels, AClickWritesItsIndexAndReportsTheChange) {
    RecipeLevelsBehaviour& selector = Selector();
    DuderoEntity* element = selector.BuildHierarchy(dudero, panel);
    EXPECT_TRUE(element->hasOnChangeSubscribers());
    // No Systems call follows, so the index and the change mark must be written by the click
    // itself.
    controls[1]->Click();
    ASSERT_TRUE(element->hasIndex());
    EXPECT_EQ(element->index().Value, 1);
    EXPECT_TRUE(element->isChanged());
}

TEST_F(Levels, ThePickedLevelIsMarkedAndItsStarsTakeTheSelectedPicture) {
    RecipeLevelsBehaviour& selector = Selector();
    DuderoEntity* element = selector.BuildHierarchy(dudero, panel);
    // The index is set on the element without a click, so the marks have to follow the element and
    // not the button pressed.
    element->AddIndex(1);
    Systems();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(marks[i]->ActiveSelf(), i == 1);
        EXPECT_EQ(unmarks[i]->ActiveSelf(), i != 1);
        for (const Image* star : rowsMade[i].images) EXPECT_EQ(star->GetSprite(), i == 1 ? selected : unselected);
    }
}

TEST_F(Levels, FewerStarRowsThanButtonsAreLoggedAndNeverReadPastTheirEnd) {
    // The capture must be in place before the selector is built, as the one error is expected by
    // the time BuildHierarchy returns.
    Platform::LogCapture log;
    RecipeLevelsBehaviour& selector = Selector(2);
    DuderoEntity* element = selector.BuildHierarchy(dudero, panel);
    EXPECT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
    element->AddLevel(3);
    // Picks the button that has no star row. It must still be marked, and the rows that do exist
    // keep their counts, such as two stars in row 1.
    element->AddIndex(2);
    Systems();
    EXPECT_TRUE(marks[2]->ActiveSelf());
    EXPECT_EQ(Shown(rowsMade[1].slots), (std::vector<bool>{true, true, false}));
}

TEST_F(Levels, ADestroyedSelectorLeavesItsButtonsAndItsElement) {
    RecipeLevelsBehaviour& selector = Selector();
    DuderoEntity* element = selector.BuildHierarchy(dudero, panel);
    int clicks = 0;
    // A second listener beside the selector's own. If the selector dropped every listener as it
    // went, this count would stay at 0.
    controls[0]->OnClick().Subscribe([&] { ++clicks; });
    selector.Owner().Destroy();
    Systems();
    for (Platform::Ui::Button* control : controls) control->Click();
    EXPECT_EQ(clicks, 1) << "a listener of someone else stays";
    // All three buttons were clicked, so an index here would mean the destroyed selector still
    // heard one of them.
    EXPECT_FALSE(element->hasIndex());
}

TEST_F(Levels, AStarRowStartsAtLevelZeroAndFollowsItsLevel) {
    SceneObject& object = NextBox("Grade");
    Row row = StarRow(object, "Stars", 4);
    DuderoEntity* element = row.stars->BuildHierarchy(dudero, panel);
    ASSERT_TRUE(element->hasLevel());
    // BuildHierarchy adds the level itself, which is why the test goes on with ReplaceLevel and
    // not AddLevel.
    EXPECT_EQ(element->level().Value, 0);
    EXPECT_EQ(element->uiType().Value, Ecs::Duderos::EUiType::Parameter);
    element->ReplaceLevel(3);
    Systems();
    EXPECT_EQ(Shown(row.slots), (std::vector<bool>{true, true, true, false}));
}

TEST_F(Levels, AnInvertedRowLightsTheStarsFromTheCountOn) {
    SceneObject& object = NextBox("Grade");
    Row row = StarRow(object, "Stars", 5);
    // Set before SetActiveCount, which switches the stars at once without an element or the
    // systems. With five stars and a count of 2, stars 0 and 1 go dark and 2 to 4 are lit.
    row.stars->Inverted = true;
    row.stars->SetActiveCount(2);
    std::vector<SceneObject*> stars;
    for (Image* image : row.images) stars.push_back(&image->Owner());
    EXPECT_EQ(Shown(stars), (std::vector<bool>{false, false, true, true, true}));
}

} // namespace
} // namespace RecipeLevelsTest
