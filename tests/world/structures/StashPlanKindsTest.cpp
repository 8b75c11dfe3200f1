// The stash as a location's plan gives it: its stash id from the object's settings, its action as
// placed, and the faults that stop the plan.

#include "StructureFixture.h"

#include "platform/core/Exception.h"
#include "world/structures/containers/StashPlanKinds.h"
#include "world/structures/containers/Stashes.h"

#include <string>
#include <vector>

namespace StructuresTest {
namespace {

using StashPlan = StructureFixture;

// The list holds a pointer to the shared instance, so the caller has nothing to free.
PlanKindsList Kinds() { return {&StashPlanKinds::Instance()}; }

TEST_F(StashPlan, AStashObjectReadsAndMakesTheSlotsStashWithItsIdAndAction) {
    const PlanContent plan = PlanContent::Parse(R"({"Outdoor": {"Objects": [
      {"Kind": "StashSlots", "Name": "Stash", "Position": [2, 0, 2], "Settings": {"Stash": "Stash.Base"},
       "Action": {"Id": "Action.Stash", "Offset": [0, 0, 1], "ActionRadius": 1.5}}]}})",
                                                "Base.plan.json", world.Layers(), Kinds());
    ASSERT_EQ(plan.OutdoorObjects.size(), 1u);
    // Parsing only yields content. The same record is then handed to AddStructure, which puts the
    // behaviour on the scene object.
    const PlanObjectContent& stash0 = plan.OutdoorObjects[0];
    EXPECT_EQ(stash0.Kind, EStructureType::StashSlots);

    Platform::Engine::SceneObject& object = engine.host.CreateObject("Stash");
    std::vector<StructureChildRef> children;
    ASSERT_TRUE(StashPlanKinds::Instance().AddStructure(object, stash0, children, {}));
    auto* stash = object.GetBehaviour<StashSlotsBehaviour>();
    ASSERT_NE(stash, nullptr);
    EXPECT_EQ(stash->_stashId, Stash::StashId(std::string("Stash.Base")));
    EXPECT_EQ(stash->_actionId, ActionId(std::string("Action.Stash")));
    EXPECT_EQ(stash->_actionRadius, 1.5f);
    // Comes from the action's offset, whose z is 1, and not from the object's position, whose z is
    // 2.
    EXPECT_EQ(stash->_position.z, 1.0f);
}

TEST_F(StashPlan, OtherKindsAreLeftToThePlan) {
    Platform::Engine::SceneObject& object = engine.host.CreateObject("Shelf");
    // Filled in by hand, without parsing, to ask the kinds directly about something that is not a
    // stash. False from AddStructure means "not mine", while true from Check means "no objection",
    // so a foreign kind is left for others to make.
    PlanObjectContent shelf;
    shelf.Kind = EStructureType::Container;
    std::vector<StructureChildRef> children;
    EXPECT_FALSE(StashPlanKinds::Instance().AddStructure(object, shelf, children, {}));
    EXPECT_TRUE(StashPlanKinds::Instance().Check(shelf));
    EXPECT_FALSE(StashPlanKinds::Instance().MakesStructure(EStructureType::Container));
}

TEST_F(StashPlan, AStashWithoutAUsableIdStopsThePlan) {
    struct Case {
        const char* settings;
        const char* message;
    };
    // Each settings text is spliced in right after the name, hence the leading comma. The empty
    // one leaves the "Settings" key out altogether, which has a different message from settings
    // that are present but empty.
    const std::vector<Case> cases = {
        {"", "a StashSlots object names its stash"},
        {R"(, "Settings": {})", "a StashSlots object's \"Settings\" names no \"Stash\""},
        {R"(, "Settings": {"Stash": ""})", "a StashSlots object's \"Stash\" is not a stash id"},
        {R"(, "Settings": {"Stash": 4})", "a StashSlots object's \"Stash\" is not a stash id"},
        {R"(, "Settings": {"Stash": "S", "Slots": 3})", "a StashSlots object's \"Settings\" has the unknown key"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.settings);
        const std::string text =
            std::string(R"({"Outdoor": {"Objects": [{"Kind": "StashSlots", "Name": "S")") + row.settings + "}]}}";
        try {
            PlanContent::Parse(text, "Base.plan.json", world.Layers(), Kinds());
            // Reached only if parsing did not throw. It does not end the test, so the remaining
            // rows still run.
            ADD_FAILURE() << "read without a fault";
        } catch (const Platform::DataException& error) {
            // The message has to be contained, not equal, which leaves room for details around it.
            // Another type of exception is not caught here and fails the test.
            EXPECT_NE(std::string(error.what()).find(row.message), std::string::npos) << error.what();
        }
    }
}

} // namespace
} // namespace StructuresTest
