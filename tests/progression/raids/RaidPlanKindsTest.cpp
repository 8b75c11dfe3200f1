// The raid chest as a location's plan gives it: a station that links as its station first, then
// starts locked; a misplaced chest child stops the plan as it is read, naming the object.

#include "progression/raids/RaidPlanKinds.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/core/Exception.h"
#include "platform/engine/SceneHost.h"
#include "platform/physics/LayerTable.h"
#include "support/engine/HeadlessEngine.h"
#include "world/stations/plan/StationPlanKinds.h"
#include "world/structures/plan/PlanContent.h"
#include "world/structures/plan/StructureBehaviours.h"
#include "world/structures/plan/StructureContextExtension.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Ecs::Raids::RaidPlanKinds;
using Ecs::Structures::PlanContent;

// Wraps the given objects in an outdoor section and parses them with the station kinds and the
// raid kinds together, since a raid chest needs both. The argument is the inside of a JSON array,
// without its brackets. The file name is passed along so that a fault can name it.
PlanContent Read(const std::string& objects) {
    return PlanContent::Parse(R"({"Outdoor": {"Objects": [)" + objects + "]}}", "RaidCamp.plan.json",
                              Platform::Physics::LayerTable{},
                              {&Stations::StationPlanKinds::Instance(), &RaidPlanKinds::Instance()});
}

TEST(RaidPlanKinds, AMisplacedChestChildStopsThePlanNamingTheObject) {
    struct Case {
        const char* objects;
        const char* fault;
    };
    // Four rules in turn: the parent must be a Station, the chest follows the Station child, it
    // appears once, and it has no settings. In the second case both children are present, so their
    // order alone is at fault.
    const Case cases[] = {
        {R"({"Kind": "Container", "Name": "Crate", "Children": ["RaidChest"]})",
         "a \"RaidChest\" child belongs on an object of the kind Station"},
        {R"({"Kind": "Station", "Name": "Chest", "Children": ["RaidChest", {"Kind": "Station", "Id": "S"}]})",
         "comes after the object's \"Station\" child"},
        {R"({"Kind": "Station", "Name": "Chest", "Children": [{"Kind": "Station", "Id": "S"}, "RaidChest",
                                                              "RaidChest"]})",
         "names its \"RaidChest\" child once"},
        {R"({"Kind": "Station", "Name": "Chest",
             "Children": [{"Kind": "Station", "Id": "S"}, {"Kind": "RaidChest", "Vip": true}]})",
         "a \"RaidChest\" child takes no settings"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.objects);
        try {
            (void)Read(c.objects);
            // ADD_FAILURE records the miss and lets the loop go on to the next case; FAIL would
            // leave the test at once.
            ADD_FAILURE() << "read without a fault";
        } catch (const Platform::DataException& error) {
            const std::string text = error.what();
            EXPECT_NE(text.find("RaidCamp.plan.json"), std::string::npos) << text;
            EXPECT_NE(text.find("Chest"), std::string::npos) << text;
            EXPECT_NE(text.find(c.fault), std::string::npos) << text;
        }
    }
}

TEST(RaidPlanKinds, TheChestLinksAsItsStationThenStartsLocked) {
    // The child may be written as a bare name or as an object holding just its Kind. Both have to
    // give the same locked station.
    for (const char* child : {R"("RaidChest")", R"({"Kind": "RaidChest"})"}) {
        SCOPED_TRACE(child);
        const PlanContent plan = Read(std::string(R"({"Kind": "Station", "Name": "Chest", "Children": [)") +
                                      R"({"Kind": "Station", "Id": "Station.RaidChest", "Slots": 1}, )" + child + "]}");
        Support::Engine::HeadlessEngine engine;
        Platform::Engine::Scene& scene = engine.host.AddScene("RaidCamp");
        auto& object = scene.CreateObject("Chest");
        std::vector<Ecs::Structures::StructureChildRef> children;
        const auto& content = plan.OutdoorObjects.at(0);
        // The numbers 0 and 1 are positions in the object's Children list. Pushing the results in
        // that order makes the station link before the chest.
        children.push_back(Stations::StationPlanKinds::Instance().AddChild(object, content, 0, {}));
        children.push_back(RaidPlanKinds::Instance().AddChild(object, content, 1, {}));
        auto& structure = object.AddBehaviour<Ecs::Structures::StructureBehaviour>(
            Ecs::Structures::EStructureType::Station, std::move(children), true);

        StructureContext structures;
        // This context stands alone, outside Contexts, so its indices are set up by hand before
        // the first entity is created.
        structures.InitializeEntityIndices();
        // Create takes the outdoor entity together with the behaviour, so its name, id and type
        // are filled in first.
        StructureEntity& outdoor = *structures.CreateEntity();
        outdoor.AddName("Outdoor");
        outdoor.AddId(InstanceId(1));
        outdoor.AddStructure(Ecs::Structures::EStructureType::Outdoor);
        StructureEntity& chest =
            Ecs::Structures::StructureContextExtension::Create(structures, structure, outdoor, "Outdoor.Chest");
        // An assertion that stops the test, because station() is read on the next line.
        ASSERT_TRUE(chest.hasStation());
        EXPECT_EQ(chest.station().Id, Stations::StationId("Station.RaidChest"));
        EXPECT_EQ(chest.slots().Value, 1);
        // The id and the slot come from the Station child; the lock is what the RaidChest child
        // adds.
        EXPECT_TRUE(chest.isLocked());
        // The scene is unloaded and its destroyed objects collected while the engine still exists;
        // the next spelling starts with a new engine.
        engine.host.UnloadSceneImmediate(scene);
        engine.host.CollectDestroyed();
    }
}

} // namespace
