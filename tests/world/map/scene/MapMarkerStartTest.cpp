// The markers' part of the start: a pooled marker under the map's icon layer per location, and the
// marker's enter buttons wired to the location window with the button sound.

#include "world/map/scene/MapMarkerStart.h"
#include "ecs/Contexts.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Sound/SoundContext.h"
#include "platform/engine/SceneHost.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RectTransform.h"
#include "support/sound/SoundRequests.h"
#include "world/map/BuildingMapElement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Ecs::Maps::CreateLocationButtonSystem;
using Ecs::Maps::CreateUiLocationSystem;
using Ecs::Maps::EMapPointType;

// A marker's icon; its enter buttons are set by each test.
using MarkerIcon = Ecs::Maps::BuildingMapElementBehaviour;

// Hands out markers that link as the real ones do, as far as these systems look: the icon on the
// location.
class Pool final : public Ecs::Maps::ILocationMarkerPool {
public:
    explicit Pool(Platform::Engine::SceneHost& host) : _host(host) {}
    // Creates the marker as a child of the parent's object and puts its icon on the location
    // entity, which is how the button system later reaches the marker. Parent and icon are
    // recorded together, so the same index in both lists means the same marker.
    void SpawnLinked(Platform::Ui::RectTransform& parent, MapEntity& location) override {
        Platform::Engine::SceneObject& object = _host.CreateObject("Marker");
        object.SetParent(&parent.Owner());
        auto& icon = object.AddBehaviour<MarkerIcon>();
        location.AddIconBehaviour(object.GetBehaviourRefTo(icon), {});
        Parents.push_back(&parent);
        Icons.push_back(&icon);
    }
    // Plain pointers for the tests to look through; the objects behind them are created in the
    // host.
    std::vector<Platform::Ui::RectTransform*> Parents;
    std::vector<MarkerIcon*> Icons;

private:
    Platform::Engine::SceneHost& _host;
};

// Sets up the one thing the marker system needs before it can run: an entity in the Dudero context
// that carries the icon layer's name and its rectangle. Locations and buttons are added by each
// test. The pool creates its objects in the same host as the layer, so the host is declared ahead
// of it.
struct MarkerStart : ::testing::Test {
    MarkerStart() {
        map.InitializeEntityIndices();
        dudero.InitializeEntityIndices();
        Platform::Engine::SceneObject& layer = host.CreateObject("MapIcon");
        rect = &layer.AddBehaviour<Platform::Ui::RectTransform>();
        DuderoEntity& element = *dudero.CreateEntity();
        // The name is taken from the system's own constant, so the lookup and this entity cannot
        // drift apart.
        element.AddName(CreateUiLocationSystem::Parent);
        element.AddRectTransform(layer.GetBehaviourRefTo(*rect));
    }

    // Gives a location without an icon and without a refresh flag, so either one found later was
    // added by a system. The position is the same for all of them and the instance id counts up
    // from 1.
    MapEntity& Location(const std::string& id, EMapPointType type) {
        MapEntity& entity = *map.CreateEntity();
        entity.AddId(InstanceId(nextId++));
        entity.AddName(id);
        entity.AddPosition({1, 2, 3});
        entity.AddMapPointType(type);
        entity.AddLocation(Plan::LocationId(id));
        return entity;
    }

    // Each button gets an object of its own, through which the test later makes the reference that
    // goes into the marker's button list.
    Platform::Ui::Button& Button() {
        Platform::Engine::SceneObject& object = host.CreateObject("Enter");
        return object.AddBehaviour<Platform::Ui::Button>();
    }

    Platform::Engine::SceneHost host;
    MapContext map;
    DuderoContext dudero;
    ::Contexts contexts;
    ::Shared::SoundContextProvider soundProvider{contexts};
    Platform::Ui::RectTransform* rect = nullptr;
    Pool pool{host};
    std::int32_t nextId = 1;
};

TEST_F(MarkerStart, EveryLocationButNotItsPointsGetsAMarkerUnderTheIconLayer) {
    CreateUiLocationSystem system({pool, dudero}, map);
    MapEntity& forest = Location("Location.Forest", EMapPointType::Location);
    MapEntity& convoy = Location("Location.Convoy", EMapPointType::Point);
    MapEntity& road = Location("Location.Road", EMapPointType::Path);
    system.Execute();
    // One entry for three locations: the pool was asked once, and with the icon layer as parent.
    EXPECT_EQ(pool.Parents, std::vector<Platform::Ui::RectTransform*>{rect});
    EXPECT_TRUE(forest.hasIconBehaviour());
    // The action icon's position is filled from the location's own position.
    EXPECT_EQ(forest.actionIconPosition().Position, (Platform::Vector3{1, 2, 3}));
    EXPECT_TRUE(forest.isNeedRefresh());
    for (MapEntity* other : {&convoy, &road}) {
        EXPECT_FALSE(other->hasIconBehaviour());
        EXPECT_FALSE(other->isNeedRefresh());
    }
}

TEST_F(MarkerStart, WithoutTheIconLayerTheMarkersAreRefusedNamingIt) {
    ::GetEntityWithName(dudero, CreateUiLocationSystem::Parent)->Destroy();
    // The system is built without complaint although the layer is gone; the error comes from
    // Execute(), once there is a location to mark.
    CreateUiLocationSystem system({pool, dudero}, map);
    Location("Location.Forest", EMapPointType::Location);
    // Caught by hand instead of with a throw assertion, because the message matters too: it has to
    // name the missing layer.
    try {
        system.Execute();
        ADD_FAILURE() << "no error";
    } catch (const Platform::Exception& error) {
        EXPECT_NE(std::string(error.what()).find("Root.Map.MapIcon"), std::string::npos);
    }
}

TEST_F(MarkerStart, AnEnterButtonPlaysTheSoundAndFlagsTheLocationClicked) {
    CreateUiLocationSystem markers({pool, dudero}, map);
    Platform::Ui::Button& first = Button();
    Platform::Ui::Button& second = Button();
    {
        // Kept in an inner block so that the buttons outlive the system and can be pressed once
        // more after it is gone.
        CreateLocationButtonSystem buttons({map}, soundProvider);
        MapEntity& forest = Location("Location.Forest", EMapPointType::Location);
        markers.Execute();
        // The buttons must be in the list before the button system executes, since that is when
        // they are wired; the pool leaves the list empty.
        pool.Icons[0]->EnterButtons = {first.Owner().GetBehaviourRefTo(first),
                                       second.Owner().GetBehaviourRefTo(second)};
        // The marker system has already set this flag. Clearing it makes the check after Execute()
        // prove that the button system sets it as well.
        forest.isNeedRefresh(false);
        buttons.Execute();
        EXPECT_TRUE(forest.isNeedRefresh());
        EXPECT_FALSE(forest.isClicked());
        // Pressing the second button shows that the wiring goes past the first entry of the list.
        second.OnClick().Fire();
        EXPECT_TRUE(forest.isClicked());
        // Asserted, not just expected, because the next checks call back() on the list, which
        // needs at least one entry.
        ASSERT_EQ(Support::Sound::Requests(soundProvider.Context()).size(), 1u);
        EXPECT_EQ(Support::Sound::Requests(soundProvider.Context()).back().Clip,
                  ::Audio::SoundId(CreateLocationButtonSystem::ClickSound));
        EXPECT_EQ(Support::Sound::Requests(soundProvider.Context()).back().Type, Ecs::Sound::ESoundType::Sound);

        // A location gone since is left alone; the sound still plays.
        forest.Destroy();
        // The handler runs with its location destroyed: the request count goes from 1 to 2, and no
        // entity is left to flag.
        first.OnClick().Fire();
        EXPECT_EQ(Support::Sound::Requests(soundProvider.Context()).size(), 2u);
        buttons.Dispose();
    }
    // Wiring that survived the system would raise the count to 3.
    first.OnClick().Fire();
    EXPECT_EQ(Support::Sound::Requests(soundProvider.Context()).size(), 2u) << "the subscriptions went with the system";
}

TEST_F(MarkerStart, AnIconThatIsNoMarkerIsNotWired) {
    MapEntity& forest = Location("Location.Forest", EMapPointType::Location);
    Platform::Engine::SceneObject& object = host.CreateObject("Other");
    auto& other = object.AddBehaviour<Platform::Ui::RectTransform>();
    CreateLocationButtonSystem buttons({map}, soundProvider);
    // The icon here is a bare rectangle, not a marker element, so it has no enter buttons to wire.
    forest.AddIconBehaviour(object.GetBehaviourRefTo(other), {});
    buttons.Execute();
    // The marker system has not run in this test, so a raised flag could come only from the button
    // system treating this icon as a marker.
    EXPECT_FALSE(forest.isNeedRefresh());
}

} // namespace
