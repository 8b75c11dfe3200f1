// The reward cell: its count of the index, worded by the localized format once Boolean is set, and
// the big "+" count of a flagged cell.

#include "ui/hud/shared/RewardCellWidget.h"

#include "platform/ui/Label.h"
#include "ui/elements/widgets/WidgetPanel.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class RewardCell : public Tests::WidgetPanel {
protected:
    RewardCell() {
        Platform::Engine::SceneObject& object = NextBox("Cell");
        widget = &object.AddBehaviour<Ui::Hud::RewardCellWidget>();
        count = &Text(object, "Count");
        bigCount = &Text(object, "BigCount");
        // The parts are set before BuildHierarchy, and the last one is left empty, as these tests
        // don't need it.
        widget->SetParts(object.GetBehaviourRef<Platform::Ui::Image>(), count->Owner().GetBehaviourRefTo(*count),
                         bigCount->Owner().GetBehaviourRefTo(*bigCount), {});
        // The tests drive the cell through this element alone: they change its components, run
        // Systems and read the labels.
        element = widget->BuildHierarchy(dudero, panel);
    }
    static Platform::Ui::Label& Text(Platform::Engine::SceneObject& parent, const char* name) {
        Platform::Engine::SceneObject& child = parent.CreateChild(name);
        child.AddBehaviour<Platform::Ui::RectTransform>();
        return child.AddBehaviour<Platform::Ui::Label>();
    }

    Ui::Hud::RewardCellWidget* widget = nullptr;
    Platform::Ui::Label* count = nullptr;
    Platform::Ui::Label* bigCount = nullptr;
    DuderoEntity* element = nullptr;
};

TEST_F(RewardCell, ItsElementCarriesTheCountKeyAndStartsUnworded) {
    EXPECT_EQ(element->name().Value, "Root.Panel.Cell");
    EXPECT_EQ(element->localizationKey().Value, "Ui.DeathPanel.CellsBrokeCount");
    EXPECT_FALSE(element->boolean().Value);
}

// The wording depends on both the format and Boolean: "{0} broken" changes nothing while Boolean
// is false, and once it is true the index 4 fills the placeholder to give "4 broken".
TEST_F(RewardCell, TheIndexIsTheCountUntilTheLocalizedFormatWordsIt) {
    element->ReplaceIndex(4);
    Systems();
    EXPECT_EQ(count->Text(), "4");
    element->ReplaceLocalizationValue("{0} broken");
    Systems();
    EXPECT_EQ(count->Text(), "4");
    element->ReplaceBoolean(true);
    Systems();
    EXPECT_EQ(count->Text(), "4 broken");
    // Worded now, a new index waits for the next wording.
    element->ReplaceIndex(5);
    Systems();
    EXPECT_EQ(count->Text(), "4 broken");
    // The new wording reads the index as it is now, so the 5 that was held back appears together
    // with the new format.
    element->ReplaceLocalizationValue("{0} lost");
    Systems();
    EXPECT_EQ(count->Text(), "5 lost");
}

// The flag decides which of the two labels is active, never both. The big one puts a plus before
// the index, so 3 becomes "+3".
TEST_F(RewardCell, AFlaggedCellShowsOnlyTheBigPlusCount) {
    element->ReplaceIndex(3);
    element->AddFlag(true);
    Systems();
    EXPECT_TRUE(bigCount->Owner().ActiveSelf());
    EXPECT_FALSE(count->Owner().ActiveSelf());
    EXPECT_EQ(bigCount->Text(), "+3");
    // Replaced with false and not removed: the component stays, and its value is what switches the
    // labels back.
    element->ReplaceFlag(false);
    Systems();
    EXPECT_FALSE(bigCount->Owner().ActiveSelf());
    EXPECT_TRUE(count->Owner().ActiveSelf());
}

} // namespace
