// The hint and condition widgets: the help message's line, the hint base's pointer records and the
// click it keeps from its parents, the condition row's parts, and the list that fills the rows.

#include "ui/elements/widgets/HintWidgets.h"

#include "WidgetPanel.h"
#include "platform/core/Exception.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/popups/keys/ConditionEntry.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace HintWidgetsTest {

using Dudero::ConditionEntry;
using Platform::Engine::SceneObject;
using Platform::Ui::Image;
using Platform::Ui::Label;

// Builds condition rows and the container that fills them from a list. The scene owns the widgets
// and their parts, and rows keeps pointers to them in the order the container received them, so
// entry i of a list belongs to rows[i].
struct Conditions : Tests::WidgetPanel {
    SceneObject& Child(SceneObject& parent, const std::string& name) {
        SceneObject& object = parent.CreateChild(name);
        object.AddBehaviour<Platform::Ui::RectTransform>();
        return object;
    }

    struct Row {
        Dudero::ConditionWidget* widget = nullptr;
        Label* label = nullptr;
        Label* progress = nullptr;
        SceneObject* check = nullptr;
        Image* icon = nullptr;
        // Meaningful only once the row was built, since MakeRow creates the widget without
        // building it.
        DuderoEntity* Entity() const { return widget->Element(); }
    };

    Row MakeRow(SceneObject& parent, const std::string& name) {
        SceneObject& object = Child(parent, name);
        Row row;
        // Each part gets an object of its own, so the check mark or the icon can be switched off
        // without hiding the rest of the row.
        row.label = &Child(object, "Label").AddBehaviour<Label>();
        row.progress = &Child(object, "Progress").AddBehaviour<Label>();
        row.check = &Child(object, "Check");
        row.icon = &Child(object, "Icon").AddBehaviour<Image>();
        row.widget = &object.AddBehaviour<Dudero::ConditionWidget>();
        row.widget->SetParts(*row.label, *row.progress, *row.check, *row.icon);
        return row;
    }

    // A container with the given number of rows, built under the panel.
    DuderoEntity* Container(int count) {
        SceneObject& object = Child(*canvasObject, "Tasks");
        auto& widget = object.AddBehaviour<Dudero::ConditionContainerWidget>();
        for (int i = 0; i < count; ++i) {
            rows.push_back(MakeRow(object, "Condition" + std::to_string(i)));
            // The container gets the widget in the scene and not the Row, so it does not matter
            // that rows may move its entries as it grows.
            widget.AddCondition(*rows.back().widget);
        }
        // Building the container builds its rows as well. The tests read their elements afterwards
        // without building them one by one.
        return widget.BuildHierarchy(dudero, panel);
    }

    static Ecs::Duderos::AnyObject List(std::vector<ConditionEntry> entries) {
        // The widget asks for exactly this vector type, so a list wrapped as any other type is not
        // taken for conditions.
        return Ecs::Duderos::AnyObject::Of(std::make_shared<std::vector<ConditionEntry>>(std::move(entries)));
    }

    std::vector<Row> rows;
};

TEST_F(Conditions, TheListShowsARowPerEntryAndHidesTheRestAndItselfWhenEmpty) {
    DuderoEntity* tasks = Container(4);
    EXPECT_EQ(tasks->uiType().Value, EUiType::Conditions);
    EXPECT_EQ(rows[2].Entity()->uiType().Value, EUiType::Condition);
    EXPECT_EQ(Extensions::Find(dudero, "Root.Panel.Tasks.Condition1"), rows[1].Entity());
    // The start list has room for a row each and hides the container at the first run.
    const auto start = tasks->genericObject().Value.As<std::vector<ConditionEntry>>();
    ASSERT_TRUE(start);
    EXPECT_TRUE(start->empty());
    EXPECT_GE(start->capacity(), 4u);
    Systems();
    EXPECT_FALSE(tasks->isVisible());

    const ConditionEntry stone{"Task.Stone", 3, 5, false, "Stone"};
    const ConditionEntry wood{"Task.Wood", 2, 2, true, ""};
    // The cases run one after another on the same container, so their order matters: the empty
    // list must hide rows that were shown, and the last list must bring the container and one row
    // back.
    const struct {
        const char* name;
        std::vector<ConditionEntry> list;
        bool shown;
        std::vector<bool> rows;
    } cases[] = {
        {"two entries", {stone, wood}, true, {true, true, false, false}},
        {"empty", {}, false, {false, false, false, false}},
        {"one entry", {wood}, true, {true, false, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tasks->ReplaceGenericObject(List(c.list));
        // The rows' own listeners that ran before the list's in this pass take their values next.
        Systems();
        Systems();
        EXPECT_EQ(tasks->isVisible(), c.shown);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const DuderoEntity& row = *rows[i].Entity();
            EXPECT_EQ(row.isVisible(), c.rows[i]) << i;
            // A hidden row may still carry the values of an earlier list, so only shown rows are
            // compared.
            if (!c.rows[i]) continue;
            const ConditionEntry& entry = c.list[i];
            EXPECT_EQ(row.localizationKey().Value, entry.Label);
            EXPECT_EQ(row.boolean().Value, entry.IsComplete);
            EXPECT_EQ(row.intRange().Minimum, entry.ProgressMinimum);
            EXPECT_EQ(row.intRange().Maximum, entry.ProgressMaximum);
            // The check mark follows the entry's IsComplete and not the numbers. For stone the
            // progress reads "3/5" and the mark is off.
            EXPECT_EQ(rows[i].check->ActiveSelf(), entry.IsComplete);
            EXPECT_EQ(rows[i].progress->Text(),
                      std::to_string(entry.ProgressMinimum) + "/" + std::to_string(entry.ProgressMaximum));
        }
    }
    // The last list's entry had no icon: the first row keeps the one the first list gave it.
    EXPECT_EQ(rows[0].Entity()->iconId().Value, "Stone");
    // Wood sat in the second row with an empty icon, and an empty icon writes no id at all.
    EXPECT_FALSE(rows[1].Entity()->hasIconId());
}

TEST_F(Conditions, AListLongerThanItsRowsFillsEveryRowThenIsReported) {
    DuderoEntity* tasks = Container(4);
    // Delivers the empty start list first, so the failure below can only come from the five
    // entries.
    Systems();
    std::vector<ConditionEntry> five;
    // One entry more than there are rows. Entries 0 to 3 fit, and entry 4 is the one the message
    // names, counted from 0.
    for (int i = 0; i < 5; ++i) five.push_back({"Task." + std::to_string(i), i, 5, false, ""});
    tasks->ReplaceGenericObject(List(five));
    try {
        Systems();
        ADD_FAILURE() << "no failure";
    } catch (const Platform::Exception& error) {
        EXPECT_NE(std::string(error.what()).find("entry 4 of 5 is out of range"), std::string::npos) << error.what();
    }
    // The rows are filled before the failure is raised, so the entries that fit are shown in spite
    // of the exception.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_TRUE(rows[i].Entity()->isVisible()) << i;
        EXPECT_EQ(rows[i].Entity()->localizationKey().Value, "Task." + std::to_string(i));
    }
}

TEST_F(Conditions, AValueThatIsNoListOfConditionsChangesNoRow) {
    DuderoEntity* tasks = Container(2);
    // A good list comes first, so there is something on show that the wrong value could spoil.
    tasks->ReplaceGenericObject(List({{"Task.Stone", 1, 5, false, ""}}));
    Systems();
    // A vector of another element type. The widget must notice this before it touches the
    // container or a row, so both keep what the good list gave them.
    tasks->ReplaceGenericObject(Ecs::Duderos::AnyObject::Of(std::make_shared<std::vector<int>>(3, 1)));
    try {
        Systems();
        ADD_FAILURE() << "no failure";
    } catch (const Platform::Exception& error) {
        EXPECT_NE(std::string(error.what()).find("[ConditionContainerWidget] 'Root.Panel.Tasks'"), std::string::npos)
            << error.what();
    }
    EXPECT_TRUE(tasks->isVisible());
    EXPECT_TRUE(rows[0].Entity()->isVisible());
    EXPECT_EQ(rows[0].Entity()->localizationKey().Value, "Task.Stone");
}

TEST_F(Conditions, ARowShowsItsTextAndItsIconOnlyWithAPicture) {
    Row row = MakeRow(*canvasObject, "Condition");
    // The row is built directly under the panel, which shows that it works without a container.
    DuderoEntity* element = row.widget->BuildHierarchy(dudero, panel);
    const Platform::Ui::SpriteRef stone = std::make_shared<Platform::Ui::Sprite>("Stone", 32.0f, 32.0f);
    // This is the finished text that the label shows, whereas the container writes only the
    // localization key.
    element->ReplaceLocalizationValue("Mine stone");
    element->ReplaceIcon(stone);
    Systems();
    EXPECT_EQ(row.label->Text(), "Mine stone");
    EXPECT_EQ(row.icon->GetSprite(), stone);
    EXPECT_TRUE(row.icon->Owner().ActiveSelf());
    // An id the icon database lacks resolves to no picture: the image hides.
    element->ReplaceIcon(Platform::Ui::SpriteRef{});
    Systems();
    EXPECT_EQ(row.icon->GetSprite(), nullptr);
    // The icon's whole object is switched off, not only its sprite cleared, and the icon set above
    // had it switched on.
    EXPECT_FALSE(row.icon->Owner().ActiveSelf());
}

TEST_F(Conditions, TheHelpMessageClearsItsTextWhenBuilt) {
    SceneObject& object = Child(*canvasObject, "Help");
    Label& label = object.AddBehaviour<Label>();
    // Text left in the scene must not show. The build gives the element an empty line, and the
    // first run brings it to the label.
    label.Text("authored");
    auto& widget = object.AddBehaviour<Dudero::HelpMessageWidget>();
    widget.SetLabel(label);
    DuderoEntity* element = widget.BuildHierarchy(dudero, panel);
    EXPECT_EQ(element->uiType().Value, EUiType::HelpMessage);
    Systems();
    EXPECT_EQ(label.Text(), "");
    element->ReplaceLabel("Find the dog");
    Systems();
    EXPECT_EQ(label.Text(), "Find the dog");
}

// A concrete hint, as the inventory's cells are.
class ItemHint final : public Dudero::AHintWidget {};

TEST_F(Conditions, AHintRecordsDownAndUpAndKeepsTheClickFromItsParent) {
    SceneObject& parentBox = NextBox("Cell");
    auto& button = parentBox.AddBehaviour<Platform::Ui::Button>();
    int parentClicks = 0;
    button.OnClick().Subscribe([&parentClicks] { ++parentClicks; });
    // The hint lies inside the parent's box, so a press at its centre is over both, and only the
    // hint keeps the parent's button from hearing it.
    SceneObject& hintObject = Box(parentBox, "Hint", 50.0f, 50.0f, 100.0f, 100.0f);
    auto& hint = hintObject.AddBehaviour<ItemHint>();
    // Set before the build, which copies it to the element.
    hint.HintType = Ecs::Duderos::EHintType::DropboxInfo;
    // The canvases are refreshed before the first press, so the new boxes are in place when the
    // pointer looks for them.
    ui.RefreshCanvases();
    DuderoEntity* element = hint.BuildHierarchy(dudero, panel);
    EXPECT_EQ(element->uiType().Value, EUiType::Hint);
    EXPECT_EQ(element->hintType().Type, Ecs::Duderos::EHintType::DropboxInfo);
    // A fresh hint starts with an empty touch list, zero times and no pointer record, so what is
    // found later comes from the press.
    EXPECT_TRUE(element->touchEvents().List.empty());
    EXPECT_EQ(element->timestamp().Value, 0.0);
    EXPECT_EQ(element->float_().Value, 0.0f);
    EXPECT_FALSE(element->hasPointerDown());

    // Press and release are sent apart, so the test can see the down record while there is no up
    // record yet.
    driver.Press(driver.CentreOf(hintObject));
    ASSERT_TRUE(element->hasPointerDown());
    EXPECT_FALSE(element->hasPointerUp());
    // The record holds the pointer data weakly, so it has to be locked before use and gives null
    // once the data is gone.
    EXPECT_NE(element->pointerDown().Data.lock(), nullptr);
    driver.Release(driver.CentreOf(hintObject));
    ASSERT_TRUE(element->hasPointerUp());
    // A full press and release took place over the parent's button, and the hint kept it to
    // itself.
    EXPECT_EQ(parentClicks, 0);

    // Once its object went, the hint lets its element go and touches it no more. The behaviour is
    // read while the scene still holds it: the frame's end frees it.
    hintObject.Destroy();
    EXPECT_EQ(hint.Element(), nullptr);
    engine.loop.RunFrame();
}

} // namespace HintWidgetsTest
