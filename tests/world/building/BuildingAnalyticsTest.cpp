// The reports of pieces placed and upgraded in the base, by the piece's type and where it came
// from, each structure's parameter named after its id's family.

#include "ecs/Building/BuildingContext.h"
#include "ecs/Building/BuildingEntity.h"
#include "platform/engine/SceneHost.h"
#include "support/services/analytics/EntryStatistics.h"
#include "support/services/analytics/RecordingAnalytics.h"
#include "world/building/keys/EBuildingSource.h"
#include "world/building/keys/EBuildingType.h"
#include "world/building/placement/BuildingAnalyticsCommands.h"
#include "world/stations/behaviours/IStationBehaviours.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace BuildingAnalyticsTest {

using Ecs::Building::EBuildingSource;
using Ecs::Building::EBuildingType;

class Station final : public Platform::Engine::ABehaviour, public Stations::IStationBehaviour {
public:
    const Stations::StationId& StationId() const override { return id; }
    bool IsBuilt() const override { return built; }
    Stations::StationId id{"Station.Workbench"};
    bool built = true;
};

// The piece's own view, the station model somewhere under it.
class View final : public Platform::Engine::ABehaviour {};

class BuildingAnalytics : public testing::Test {
protected:
    // Makes a new entity on each call, even for an id used before, so placing the same id twice
    // means two separate pieces. The context owns them, and the reference is only borrowed.
    BuildingEntity& Piece(const std::string& id, EBuildingType type, EBuildingSource source) {
        BuildingEntity& piece = *building.CreateEntity();
        piece.AddBuildingId(Ecs::Building::BuildingId(id));
        piece.AddBuildingType(type);
        piece.AddBuildingSource(source);
        return piece;
    }
    // Every build command in binding order, as the building feature runs them.
    void Place(BuildingEntity& piece) {
        // The upgrade command is not in this list; the test that needs it runs it by itself.
        Ecs::Building::IApplyBuildingCommand* commands[] = {&stationStatistics, &station, &structure, &furniture};
        // A piece that no command accepts passes through silently, as the Turret.Small case
        // expects.
        for (auto* command : commands)
            if (command->Accepts(piece)) command->Apply(piece);
    }

    BuildingContext building;
    // The two recorders stand before the commands because the commands are constructed with them,
    // and members are initialised in declaration order.
    Support::Analytics::RecordingAnalytics analytics;
    Support::Analytics::EntryStatistics statistics;
    Ecs::Analytics::BuildStationStatisticsCommand stationStatistics{statistics};
    Ecs::Analytics::BuildStationAnalyticsCommand station{analytics};
    Ecs::Analytics::BuildStructureAnalyticsCommand structure{analytics, statistics};
    Ecs::Analytics::BuildFurnitureAnalyticsCommand furniture{analytics};
    Ecs::Analytics::UpgradeStructureAnalyticsCommand upgrade{analytics};
};

TEST_F(BuildingAnalytics, APlacementReportsByTypeAndSourceAndNothingFromTheInventory) {
    struct Case {
        const char* id;
        EBuildingType type;
        EBuildingSource source;
        std::vector<std::string> events;
    };
    // The structure parameter is the id up to its first dot: Wall.Wood.1 reports under Wall, and
    // Fence, having no dot, under its whole name. Furniture reports DecorationsAll for each source
    // but the inventory, with DecorationsCoins added when paid and DecorationsCraft when made from
    // resources; Complete adds neither.
    const Case cases[] = {
        {"Wall.Wood.1",
         EBuildingType::Structure,
         EBuildingSource::Resources,
         {"Progress/Building Wall=1", "Progress/BuildingUpgrade Wall=Wall.Wood.1"}},
        {"Wall.Wood.1", EBuildingType::Structure, EBuildingSource::Inventory, {}},
        {"Fence",
         EBuildingType::Structure,
         EBuildingSource::Paid,
         {"Progress/Building Fence=1", "Progress/BuildingUpgrade Fence=Fence"}},
        {"Station.Forge",
         EBuildingType::Station,
         EBuildingSource::Resources,
         {"Progress/StationBuilding StationName=Station.Forge"}},
        {"Station.Forge", EBuildingType::Station, EBuildingSource::Inventory, {}},
        {"Chair.Old",
         EBuildingType::Furniture,
         EBuildingSource::Paid,
         {"Progress/DecorationsBuilding DecorationsAll=Chair.Old",
          "Progress/DecorationsBuilding DecorationsCoins=Chair.Old"}},
        {"Chair.Old",
         EBuildingType::Furniture,
         EBuildingSource::Resources,
         {"Progress/DecorationsBuilding DecorationsAll=Chair.Old",
          "Progress/DecorationsBuilding DecorationsCraft=Chair.Old"}},
        {"Chair.Old",
         EBuildingType::Furniture,
         EBuildingSource::Complete,
         {"Progress/DecorationsBuilding DecorationsAll=Chair.Old"}},
        {"Chair.Old", EBuildingType::Furniture, EBuildingSource::Inventory, {}},
        {"Turret.Small", EBuildingType::Defence, EBuildingSource::Paid, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " " + Ecs::Building::ToString(c.source));
        analytics.events.clear();
        // Structure counts live in the statistics, so they are emptied too, and each case starts
        // counting from 1.
        statistics.entries.clear();
        Place(Piece(c.id, c.type, c.source));
        // The lists are compared in order, so a structure's count has to come before its
        // BuildingUpgrade report.
        EXPECT_EQ(analytics.events, c.events);
    }
}

TEST_F(BuildingAnalytics, TheStructureCountGrowsPerIdAndAnUpgradeReportsTheNewId) {
    Place(Piece("Wall.Wood.1", EBuildingType::Structure, EBuildingSource::Resources));
    Place(Piece("Wall.Wood.1", EBuildingType::Structure, EBuildingSource::Resources));
    Place(Piece("Wall.Stone.1", EBuildingType::Structure, EBuildingSource::Resources));
    // Each placement writes two events, so indexes 0, 2 and 4 hold the counts. The second
    // Wall.Wood.1 makes 2, while Wall.Stone.1 starts again at 1: the count goes by full id,
    // although both report under Wall.
    EXPECT_EQ(analytics.events[2], "Progress/Building Wall=2");
    EXPECT_EQ(analytics.events[4], "Progress/Building Wall=1");

    // Cleared so that only the upgrade's reports are compared below.
    analytics.events.clear();
    BuildingEntity& raised = Piece("Wall.Stone.2", EBuildingType::Structure, EBuildingSource::Resources);
    BuildingEntity& kept = Piece("Wall.Stone.2", EBuildingType::Structure, EBuildingSource::Inventory);
    // Both pieces carry the same new id and differ only in source. The single expected line shows
    // that the inventory one reports nothing, and that an upgrade writes no count.
    for (BuildingEntity* piece : {&raised, &kept})
        if (upgrade.Accepts(*piece)) upgrade.Apply(*piece);
    EXPECT_EQ(analytics.events, (std::vector<std::string>{"Progress/BuildingUpgrade Wall=Wall.Stone.2"}));
}

TEST_F(BuildingAnalytics, AStationCountsBuiltFromAnySourceWhenItsBehaviourSaysSo) {
    Platform::Engine::SceneHost host;
    Platform::Engine::Scene& scene = host.AddScene("Main");
    Platform::Engine::SceneObject& root = scene.CreateObject("Forge");
    Platform::Engine::SceneObject& model = scene.CreateObject("Model");
    // The station behaviour sits on a child, while the entity gets the view on the root, so the
    // command has to search below the view to find it.
    model.SetParent(&root);
    Station& behaviour = model.AddBehaviour<Station>();

    BuildingEntity& fromInventory = Piece("Station.Workbench", EBuildingType::Station, EBuildingSource::Inventory);
    fromInventory.AddBehaviour(root.GetBehaviourRef(root.AddBehaviour<View>()));
    Place(fromInventory);
    EXPECT_TRUE(analytics.events.empty()) << "no building report from the inventory";
    EXPECT_EQ(statistics.GetEntry("Station.Built").Count, 1);
    // Besides the total there is an entry per station: the prefix "Station.Built." followed by the
    // station's id.
    EXPECT_EQ(statistics.GetEntry("Station.Built.Station.Workbench").Count, 1);

    // Placing the same piece again while its behaviour says it is not built must leave the total
    // at 1.
    behaviour.built = false;
    Place(fromInventory);
    // This piece has no behaviour component, so the command must cope with its absence and count
    // nothing, even though the source is Paid.
    BuildingEntity& bare = Piece("Station.Forge", EBuildingType::Station, EBuildingSource::Paid);
    Place(bare); // no view at all
    EXPECT_EQ(statistics.GetEntry("Station.Built").Count, 1);
}

} // namespace BuildingAnalyticsTest
