// A station placed by a location's plan: its "Station" child names the station row, and a wrong
// child stops the plan as it is read, naming the object.

#include "world/stations/StationFlowFixture.h"

#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/core/Exception.h"
#include "platform/engine/SceneHost.h"
#include "platform/physics/LayerTable.h"
#include "world/stations/behaviours/StationBehaviours.h"
#include "world/stations/plan/StationPlanKinds.h"
#include "world/structures/plan/PlanContent.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Ecs::Structures::EStructureType;
using Ecs::Structures::PlanContent;
using Stations::StationPlanKinds;

// Wraps the objects in a minimal plan, so the caller passes the list's elements without brackets,
// separated by commas if there are several. The station kinds are the one set of kinds handed to
// the parser, and the layer table is empty. The name "Base.plan.json" matters too: the fault test
// looks for it in the error text.
PlanContent Read(const std::string& objects) {
    return PlanContent::Parse(R"({"Outdoor": {"Objects": [)" + objects + "]}}", "Base.plan.json",
                              Platform::Physics::LayerTable{}, {&StationPlanKinds::Instance()});
}

TEST(StationPlanKinds, AFaultyStationChildStopsThePlanNamingTheObject) {
    struct Case {
        const char* objects;
        const char* fault;
    };
    // Each row pairs a plan that must not be read with a piece of the message it must give. The
    // two "Slots" rows split the rule: 0 is whole but below the range of 1 to 100, while 2.5 lies
    // inside the range and is not whole.
    const Case cases[] = {
        {R"({"Kind": "Station", "Name": "Bench"})", "a Station object has a \"Station\" child"},
        {R"({"Kind": "Station", "Name": "Bench", "Children": ["Station"]})", "a \"Station\" child names its station"},
        {R"({"Kind": "Station", "Name": "Bench", "Children": [{"Kind": "Station"}]})", "names no \"Id\""},
        {R"({"Kind": "Station", "Name": "Bench", "Children": [{"Kind": "Station", "Id": ""}]})", "is not a station id"},
        {R"({"Kind": "Station", "Name": "Bench", "Children": [{"Kind": "Station", "Id": "S", "Slots": 0}]})",
         "\"Slots\" is not a whole number from 1 to 100"},
        {R"({"Kind": "Station", "Name": "Bench", "Children": [{"Kind": "Station", "Id": "S", "Slots": 2.5}]})",
         "\"Slots\" is not a whole number"},
        {R"({"Kind": "Station", "Name": "Bench", "Children": [{"Kind": "Station", "Id": "S", "IsReadyToUse": 1}]})",
         "\"IsReadyToUse\" is not true or false"},
        {R"({"Kind": "Station", "Name": "Bench", "Children": [{"Kind": "Station", "Id": "S", "Level": 2}]})",
         "unknown key \"Level\""},
        {R"({"Kind": "Station", "Name": "Bench", "Children": [{"Kind": "Station", "Id": "S"},
                                                              {"Kind": "Station", "Id": "T"}]})",
         "a station names its station once"},
        {R"({"Kind": "Container", "Name": "Crate", "Children": [{"Kind": "Station", "Id": "S"}]})",
         "belongs on an object of the kind Station"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.objects);
        // The failure line is reached only when Read returns, so a plan that is wrongly accepted
        // shows up under its own trace. An exception of another type is not caught here and ends
        // the whole test as failed.
        try {
            (void)Read(c.objects);
            ADD_FAILURE() << "read without a fault";
        } catch (const Platform::DataException& error) {
            const std::string text = error.what();
            EXPECT_NE(text.find("Base.plan.json"), std::string::npos) << text;
            EXPECT_NE(text.find(c.fault), std::string::npos) << text;
        }
    }
}

// Lends the next test the flow fixture's scene. It needs a suite name of its own, because
// GoogleTest does not let TEST and TEST_F share one suite.
class StationPlanChild : public StationTests::FlowFixture {};

TEST_F(StationPlanChild, TheChildGivesTheObjectItsStationWithTheSlotsAndReadiness) {
    struct Case {
        const char* child;
        std::int32_t slots;
        bool ready;
    };
    // The first row leaves both keys out and so pins what a bare child gives: 4 slots and a
    // station that is ready. The second row sets both, to values that differ from those.
    for (const Case& c :
         {Case{R"({"Kind": "Station", "Id": "Station.Workbench"})", 4, true},
          Case{R"({"Kind": "Station", "Id": "Station.Workbench", "Slots": 1, "IsReadyToUse": false})", 1, false}}) {
        SCOPED_TRACE(c.child);
        const PlanContent plan =
            Read(std::string(R"({"Kind": "Station", "Name": "Bench", "Children": [)") + c.child + "]}");
        const auto& bench = plan.OutdoorObjects.at(0);
        ASSERT_EQ(bench.Kind, EStructureType::Station);
        auto& object = scene.CreateObject("Bench");
        const auto child = StationPlanKinds::Instance().AddChild(object, bench, 0, {});
        EXPECT_NE(child.Get(), nullptr);
        // The behaviour is looked up on the object itself, not on what AddChild returned: the
        // child entry configures the object it hangs on.
        const auto* station = object.GetBehaviour<Stations::StationStructureBehaviour>();
        ASSERT_NE(station, nullptr);
        EXPECT_EQ(station->StationId(), Stations::StationId("Station.Workbench"));
        EXPECT_EQ(station->_slots, c.slots);
        EXPECT_EQ(station->IsBuilt(), c.ready);
    }
}

} // namespace
