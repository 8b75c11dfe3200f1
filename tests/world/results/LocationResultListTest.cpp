// Which result lines a location shows: by its map point, overridden by an incident under way, and
// the locations that have no lines.

#include "ecs/Map/MapContext.h"
#include "ecs/Shared/SharedContext.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "world/results/LocationResultProvider.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace LocationResultListTest {
namespace {

using namespace Saves;
using Ecs::Incidents::EIncidentType;
using Ecs::Maps::EMapPointType;
using Type = ELocationResultParameterType;

// The tests drive a real LocationResultProvider over hand-filled map and shared contexts and
// compare its answer with the lists below, entry by entry, so the order of lines counts. The
// provider takes the player's current location, asks the incident stub about it and looks for its
// map point; an incident's type outranks the point's. Both are read again on each GetResultList
// call, which lets a test change the world between calls. What gives no list ends in an exception,
// not in an empty list.
const std::vector<Type> RegularLines{Type::EnemyKills, Type::Stealth, Type::LootFound, Type::LocationExplored};
const std::vector<Type> RaidLines{Type::HostKilled, Type::RaidEnemyKills, Type::DoorsOpened, Type::ChestsOpened};
const std::vector<Type> NestLines{Type::NestDestroyed, Type::EnemyKilledCount, Type::LootFound, Type::LocationExplored};
const std::vector<Type> ConvoyLines{Type::IncidentQuestProgress, Type::EnemyKills, Type::LootFound,
                                    Type::LocationExplored};

class Incidents final : public ILocationIncidents {
public:
    // Answers the same incident for whatever location is asked, so only the recorded names can
    // show which location the provider asked about.
    std::optional<ActiveIncident> FindActiveIncident(const std::string& location) const override {
        asked.push_back(location);
        return incident;
    }
    std::optional<ActiveIncident> incident;
    mutable std::vector<std::string> asked;
};

struct ResultList : ::testing::Test {
    static constexpr const char* Location = "Location.Farm";

    ResultList() {
        // Runs before Point makes the first map entity, so points are created with the index
        // already in place.
        map.InitializeEntityIndices();
        SharedEntity& player = *shared.CreateEntity();
        player.isPlayer(true);
        // The list follows the current location, not the one whose record is open.
        player.AddLocation(Plan::LocationId(std::string("Location.Other")));
        player.AddCurrentLocation(Plan::LocationId(std::string(Location)));
    }
    // Each call adds a further point, also for a location that has one; the returned reference
    // lets a test destroy it again.
    MapEntity& Point(EMapPointType type, const std::string& location = Location) {
        MapEntity& point = *map.CreateEntity();
        point.AddLocation(Plan::LocationId(location));
        point.AddMapPointType(type);
        return point;
    }

    // Members are constructed in this order, so the contexts exist before their providers, and
    // those before the result provider.
    MapContext map;
    SharedContext shared;
    ::Shared::SharedContextProvider sharedProvider{shared};
    ::Shared::MapContextProvider mapProvider{Platform::Di::byHand, map};
    Incidents incidents;
    LocationResultProvider provider{sharedProvider, mapProvider, incidents};
    Platform::LogCapture logs;
};

TEST_F(ResultList, MapPointTypeChoosesTheLines) {
    struct Case {
        EMapPointType point;
        std::vector<Type> lines;
    };
    const Case cases[] = {
        {EMapPointType::Location, RegularLines},
        {EMapPointType::Point, RegularLines},
        {EMapPointType::Path, RegularLines},
        {EMapPointType::Raid, RaidLines},
    };
    for (const Case& c : cases) {
        MapEntity& point = Point(c.point);
        EXPECT_EQ(provider.GetResultList(), c.lines) << static_cast<int>(c.point);
        // Without this the first case's point would stay the first one of the location and go on
        // deciding the later cases.
        point.Destroy();
    }
    // The player also carries Location.Other, so this fails if the provider asks about the wrong
    // one of the two.
    EXPECT_EQ(incidents.asked.front(), Location);
    EXPECT_EQ(logs.Count(Platform::ELogLevel::Error), 0u);
}

TEST_F(ResultList, TheFirstPointOfTheLocationCounts) {
    // This point is created first but lies elsewhere, so it must be skipped; of the two at the
    // farm the earlier, the raid, decides.
    Point(EMapPointType::Location, "Location.Elsewhere");
    Point(EMapPointType::Raid);
    Point(EMapPointType::Location);
    EXPECT_EQ(provider.GetResultList(), RaidLines);
}

TEST_F(ResultList, AnIncidentUnderWayChoosesInstead) {
    struct Case {
        EIncidentType incident;
        std::vector<Type> lines;
    };
    const Case cases[] = {
        {EIncidentType::Nest, NestLines},
        {EIncidentType::Escort, ConvoyLines},
        {EIncidentType::MutantAttack, RegularLines},
    };
    // Alone this point would give RaidLines, which no case expects, so each match shows that the
    // incident took precedence, even where it leads to the regular lines.
    Point(EMapPointType::Raid);
    for (const Case& c : cases) {
        incidents.incident = ActiveIncident{c.incident, std::nullopt};
        EXPECT_EQ(provider.GetResultList(), c.lines) << static_cast<int>(c.incident);
    }
    // A type without lines throws; it does not fall back to the raid point's list.
    incidents.incident = ActiveIncident{static_cast<EIncidentType>(7), std::nullopt};
    EXPECT_THROW(provider.GetResultList(), Platform::Exception);
}

TEST_F(ResultList, APointOfNoKindIsLoggedAndHasNoLines) {
    Point(EMapPointType::None);
    EXPECT_THROW(provider.GetResultList(), Platform::Exception);
    // Asserted, because the checks below read the last captured line and need one to be there.
    ASSERT_EQ(logs.Count(Platform::ELogLevel::Error), 1u);
    EXPECT_NE(logs.Lines().back().text.find("No results for type [None]"), std::string::npos)
        << logs.Lines().back().text;
    EXPECT_NE(logs.Lines().back().text.find("LocationResultProvider"), std::string::npos);
}

TEST_F(ResultList, ALocationWithoutItsMapEntityHasNoLines) {
    Point(EMapPointType::Location, "Location.Elsewhere");
    EXPECT_THROW(provider.GetResultList(), Platform::Exception);
}

TEST(ResultListByKind, TheBaseAndNoKindHaveNoLines) {
    // The cast value is 6, two bits at once; it is refused and not answered with the lines of
    // either bit.
    for (ELocationResultType type :
         {ELocationResultType::None, ELocationResultType::Base, static_cast<ELocationResultType>(2 | 4)})
        EXPECT_THROW(LocationResultProvider::GetResultList(type), Platform::Exception) << static_cast<int>(type);
    EXPECT_EQ(LocationResultProvider::GetResultList(ELocationResultType::Arena), RegularLines);
}

} // namespace

} // namespace LocationResultListTest
