// The behaviours at the map's locations: the location's own behaviour with its marker, the
// selection ring's animations, and the change-listener systems that drive them.

#include "MarkerWorld.h"

#include "ecs/Map/MapMatcher.h"
#include "platform/engine/WorldPose.h"
#include "platform/render/Renderers.h"
#include "world/map/markers/MapListenerSystems.h"
#include "world/map/markers/MapLocationBehaviour.h"
#include "world/map/markers/MapPointSelectorBehaviour.h"

#include "support/engine/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Ecs::Maps::MapLocationBehaviour;
using Ecs::Maps::MapPointSelectorBehaviour;
using MarkerTests::MarkerWorld;

// Hears every change and writes down which.
class RecordingListener final : public Map::IOnColorMapChangedListener,
                                public Map::IOnPositionChangedListener,
                                public Map::IOnQuestLocationMapChangedListener,
                                public Map::IOnSelectedMapChangedListener,
                                public Map::IOnVisibleChangedListener {
public:
    void OnColorChanged(MapEntity&) override { calls.push_back("Color"); }
    void OnPositionChanged(MapEntity&) override { calls.push_back("Position"); }
    void OnQuestLocationChanged(MapEntity&) override { calls.push_back("QuestLocation"); }
    void OnSelectedChanged(MapEntity&) override { calls.push_back("Selected"); }
    void OnVisibleChanged(MapEntity&) override { calls.push_back("Visible"); }
    std::vector<std::string> calls;
};

// Execute runs the systems in a fixed order, and this, not the order of the changes, decides the
// order in which a listener that hears several changes writes them down.
struct ListenerSystems {
    explicit ListenerSystems(MapContext& map) : color(map), quest(map), selected(map), visible(map), position(map) {}
    void Execute() {
        color.Execute();
        quest.Execute();
        selected.Execute();
        visible.Execute();
        position.Execute();
    }
    Ecs::Maps::OnColorMapChangedSystem color;
    Ecs::Maps::OnQuestLocationMapChangedSystem quest;
    Ecs::Maps::OnSelectedMapChangedSystem selected;
    Ecs::Maps::OnVisibleChangedMapSystem visible;
    Ecs::Maps::OnPositionChangedMapSystem position;
};

TEST(MapListenerSystems, EachChangeReachesItsListenerOnce) {
    const struct {
        const char* name;
        std::function<void(MapEntity&)> change;
        std::vector<std::string> calls;
    } cases[] = {
        {"a colour added",
         [](MapEntity& e) {
             e.AddColor(Platform::Color{1, 0, 0, 1});
         },
         {"Color"}},
        {"a colour replaced",
         [](MapEntity& e) {
             e.ReplaceColor(Platform::Color{0, 1, 0, 1});
         },
         {"Color"}},
        {"a quest location set", [](MapEntity& e) { e.isQuestLocation(true); }, {"QuestLocation"}},
        {"selected", [](MapEntity& e) { e.isSelected(true); }, {"Selected"}},
        {"visible", [](MapEntity& e) { e.isVisible(true); }, {"Visible"}},
        {"a position added",
         [](MapEntity& e) {
             e.AddPosition({1, 2, 3});
         },
         {"Position"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MapContext map;
        ListenerSystems systems(map);
        RecordingListener listener;
        MapEntity& entity = *map.CreateEntity();
        // The first case makes the adding its change, so its entity must start without a colour.
        // The others start with one, which gives the replacing case something to replace.
        if (std::string(c.name) != "a colour added") entity.AddColor(Platform::Color{});
        entity.AddOnColorMapChangedListener(&listener);
        entity.AddOnPositionChangedListener(&listener);
        entity.AddOnQuestLocationMapChangedListener(&listener);
        entity.AddOnSelectedMapChangedListener(&listener);
        entity.AddOnVisibleChangedListener(&listener);
        // The set-up itself makes changes, such as the colour added above. Running the systems
        // once and clearing the list leaves c.change as the one source of what is recorded
        // afterwards.
        systems.Execute();
        listener.calls.clear();
        c.change(entity);
        systems.Execute();
        // The whole list is compared, so a second call fails as much as a missing one or a call
        // for another kind of change.
        EXPECT_EQ(listener.calls, c.calls);
    }
}

TEST(MapListenerSystems, ClearingAndRemovingCountAsChangesWhereTheyShould) {
    MapContext map;
    ListenerSystems systems(map);
    RecordingListener listener;
    MapEntity& entity = *map.CreateEntity();
    entity.isSelected(true);
    entity.isVisible(true);
    entity.isQuestLocation(true);
    entity.AddPosition({});
    entity.AddOnPositionChangedListener(&listener);
    entity.AddOnQuestLocationMapChangedListener(&listener);
    entity.AddOnSelectedMapChangedListener(&listener);
    entity.AddOnVisibleChangedListener(&listener);
    systems.Execute();
    listener.calls.clear();
    entity.isSelected(false);
    entity.isVisible(false);
    entity.isQuestLocation(false); // a quest location cleared is not heard
    entity.RemovePosition();
    systems.Execute();
    // Three calls for four changes, in the order of ListenerSystems::Execute: the quest system,
    // which runs ahead of these three, stays silent.
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"Selected", "Visible", "Position"}));

    // Without its listener component an entity's change goes unheard.
    MapEntity& bare = *map.CreateEntity();
    bare.isSelected(true);
    systems.Execute();
    EXPECT_EQ(listener.calls.size(), 3u);
}

// The marker is linked to the entity here, but the behaviour is not, so each test decides when
// Link happens and what the entity looks like at that time.
class LocationBehaviour : public ::testing::Test {
protected:
    LocationBehaviour() {
        marker.Link(entity);
        entity.AddPosition({5.0f, 0.0f, 7.0f});
        entity.AddActionIconPosition({});
        systems.Execute();
    }

    // Members are initialised in this order and destroyed in reverse. The world must stay first,
    // since the others are made from it and systems works on its scene.
    MarkerWorld world;
    MarkerWorld::View& view = world.MakeView();
    Ecs::Maps::BuildingMapElement& marker = world.MakeMarker(view);
    MapEntity& entity = world.SceneEntity("Location.Forest");
    Platform::Engine::SceneObject& place = world.host.CreateObject("Forest");
    MapLocationBehaviour& behaviour = place.AddBehaviour<MapLocationBehaviour>();
    ListenerSystems systems{world.scene};
};

TEST_F(LocationBehaviour, ALocationIsVisibleAndAPointIsNot) {
    behaviour.Link(entity);
    // No system has run since Link, so what is checked here, and for the point below, is done by
    // Link itself. That is also why the point gets its type before it is linked.
    EXPECT_TRUE(entity.isVisible());
    EXPECT_TRUE(place.ActiveSelf());
    EXPECT_EQ(entity.onVisibleChangedListener().Reference, &behaviour);
    EXPECT_EQ(entity.onPositionChangedListener().Reference, &behaviour);

    MapEntity& point = world.SceneEntity("Point.Camp");
    point.ReplaceMapPointType(Ecs::Maps::EMapPointType::Point);
    Platform::Engine::SceneObject& camp = world.host.CreateObject("Camp");
    camp.AddBehaviour<MapLocationBehaviour>().Link(point);
    EXPECT_FALSE(point.isVisible());
    EXPECT_FALSE(camp.ActiveSelf());
}

// Records the entities it was linked to, with the order of all the children's links.
class RecordingChild final : public Ecs::Maps::AMapChildBehaviour {
public:
    // Keeps a reference to the caller's list, which must still exist whenever Link is called.
    RecordingChild(std::vector<std::string>& order, std::string name) : _order(order), _name(std::move(name)) {}
    void Link(MapEntity& entity) override {
        _order.push_back(_name);
        linked = &entity;
    }
    MapEntity* linked = nullptr;

private:
    std::vector<std::string>& _order;
    std::string _name;
};

TEST_F(LocationBehaviour, ItsChildrenAreLinkedAfterItInListOrder) {
    std::vector<std::string> order;
    // Created in the opposite order to the list below, so that linking by order of creation would
    // give second, first and fail.
    auto& second = place.CreateChild("Second").AddBehaviour<RecordingChild>(order, "second");
    auto& first = place.CreateChild("First").AddBehaviour<RecordingChild>(order, "first");
    Platform::Engine::SceneObject& gone = place.CreateChild("Gone");
    auto& destroyed = gone.AddBehaviour<RecordingChild>(order, "gone");
    behaviour._children = {first.Owner().GetBehaviourRefTo<Ecs::Maps::AMapChildBehaviour>(first),
                           gone.GetBehaviourRefTo<Ecs::Maps::AMapChildBehaviour>(destroyed),
                           second.Owner().GetBehaviourRefTo<Ecs::Maps::AMapChildBehaviour>(second)};
    // Destroyed after it was listed, so the list still refers to it from its middle. Linking has
    // to pass over it and still reach the entry behind it.
    gone.Destroy();
    Ecs::Maps::IMapLocationMarker& asMarker = behaviour;
    asMarker.Link(entity);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"})) << "a child destroyed since is skipped";
    EXPECT_EQ(first.linked, &entity);
    EXPECT_EQ(entity.onVisibleChangedListener().Reference, &behaviour) << "the location itself first";
}

TEST_F(LocationBehaviour, AnInvisibleLocationHidesItselfAndItsMarker) {
    behaviour.Link(entity);
    systems.Execute();
    entity.isVisible(false);
    systems.Execute();
    EXPECT_FALSE(place.ActiveSelf());
    EXPECT_FALSE(view.Owner().ActiveSelf());
    // Visible again: the behaviour shows itself; the marker waits for its placement.
    entity.isVisible(true);
    systems.Execute();
    EXPECT_TRUE(place.ActiveSelf());
    EXPECT_FALSE(view.Owner().ActiveSelf());
}

TEST_F(LocationBehaviour, ThePositionMovesTheMarkerTheIconAnchorAndTheBehaviour) {
    behaviour.Link(entity);
    systems.Execute();
    entity.ReplacePosition({-2.0f, 1.0f, 9.0f});
    systems.Execute();
    const Platform::Vector3 moved{-2.0f, 1.0f, 9.0f};
    EXPECT_EQ(Platform::Engine::PoseOf(view.Owner()).position, moved);
    EXPECT_EQ(Platform::Engine::PoseOf(place).position, moved);
    EXPECT_EQ(entity.actionIconPosition().Position, moved);

    // A removed position leaves everything where it was.
    entity.RemovePosition();
    systems.Execute();
    EXPECT_EQ(Platform::Engine::PoseOf(view.Owner()).position, moved);
    EXPECT_EQ(Platform::Engine::PoseOf(place).position, moved);
    EXPECT_EQ(entity.actionIconPosition().Position, moved);
}

TEST_F(LocationBehaviour, ABehaviourThatGoesTakesItsListenersWithIt) {
    behaviour.Link(entity);
    place.Destroy();
    // The listeners leave the entity during Destroy itself, before CollectDestroyed. If they
    // stayed, the changes below would call a behaviour whose object is destroyed.
    EXPECT_FALSE(entity.hasOnVisibleChangedListener());
    EXPECT_FALSE(entity.hasOnPositionChangedListener());
    entity.isVisible(false);
    entity.ReplacePosition({1.0f, 1.0f, 1.0f});
    systems.Execute(); // nothing left to call
    world.host.CollectDestroyed();
}

// The ring: 2 s animations at 0.5 s a frame.
class Ring : public ::testing::Test {
protected:
    Ring() {
        // The ring was already added by its member initialiser. Its _original still equals this
        // scale once it is linked, so the size is taken later than when the behaviour is made.
        object.LocalScale(original);
        ring._sprite = object.GetBehaviourRefTo(object.AddBehaviour<Platform::Render::SpriteRenderer>());
        // Value 1 at time 0, value 2 at time 1. A pulse reads it at the share of its 2 s period:
        // 0.5 s is 0.25, which gives a factor of 1.25.
        ring._curve = Platform::Tween::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 2.0f);
    }

    bool SpriteEnabled() const { return ring._sprite->IsEnabled(); }
    void Frames(int count) { engine.loop.RunFrames(count); }

    // Must come before ring, which is built with its loop. One frame advances the growing by 0.5 /
    // 2 = 0.25 of its length.
    Support::Engine::HeadlessEngine engine{0.5};
    MarkerWorld world;
    MapEntity& entity = world.SceneEntity("Location.Forest");
    Platform::Engine::SceneObject& object = world.host.CreateObject("Ring");
    MapPointSelectorBehaviour& ring = object.AddBehaviour<MapPointSelectorBehaviour>(engine.loop);
    ListenerSystems systems{world.scene};
    const Platform::Vector3 original{2.0f, 2.0f, 2.0f};
};

TEST_F(Ring, ItGrowsInWhenSelectedAndShrinksAwayWhenNot) {
    ring.Link(entity);
    EXPECT_EQ(entity.onSelectedMapChangedListener().Reference, &ring);
    EXPECT_EQ(ring._original, original);
    // Linked unselected: it shrinks away from its own size.
    EXPECT_TRUE(ring.IsAnimating());
    EXPECT_EQ(object.LocalScale(), original);
    // Six frames are 3 s, longer than the 2 s animation, so it is over with time to spare.
    Frames(6);
    EXPECT_FALSE(ring.IsAnimating());
    EXPECT_FALSE(SpriteEnabled());

    entity.isSelected(true);
    systems.Execute();
    EXPECT_TRUE(SpriteEnabled());
    // The size is zero as soon as the listener has been called, before any frame. The first frame
    // then brings a quarter of the original 2, which is 0.5 on each axis.
    EXPECT_EQ(object.LocalScale(), Platform::Vector3{});
    Frames(1);
    EXPECT_EQ(object.LocalScale(), original * 0.25f);
    Frames(5);
    EXPECT_FALSE(ring.IsAnimating());
    EXPECT_TRUE(SpriteEnabled());

    // Shown and still: a second selection changes nothing.
    const Platform::Vector3 shown = object.LocalScale();
    // No new change is waiting for the system, so the handler is also called directly. With the
    // ring already shown it must not start growing from zero again.
    systems.selected.Execute();
    ring.OnSelectedChanged(entity);
    EXPECT_FALSE(ring.IsAnimating());
    EXPECT_EQ(object.LocalScale(), shown);
}

TEST_F(Ring, AChangeDuringTheAnimationDecidesItsEnd) {
    ring.Link(entity);
    Frames(6);
    entity.isSelected(true);
    systems.Execute();
    Frames(2);
    ASSERT_TRUE(ring.IsAnimating());
    // Deselected while it grows, without its listener hearing: the end reads the entity again.
    entity.isSelected(false);
    // The growing needs two more frames. The two after that are too few for a 2 s shrinking, so
    // the sprite is switched off at the end without one.
    Frames(4);
    EXPECT_FALSE(ring.IsAnimating());
    EXPECT_FALSE(SpriteEnabled());
}

TEST_F(Ring, AQuestLocationPulsesAndShowsWhateverSelectedSays) {
    ring.Link(entity);
    Frames(6);
    entity.isQuestLocation(true);
    systems.Execute();
    EXPECT_TRUE(SpriteEnabled());
    EXPECT_FALSE(entity.isSelected());
    // Period 2 s: the clock runs 0, 0.5, 1, 1.5, 2, then wraps to 0 rather than pass 2.
    std::vector<float> scales;
    for (int frame = 0; frame < 6; ++frame) {
        Frames(1);
        // Divided by the original 2, so the list holds the factors of the curve; the sizes
        // themselves run 2, 2.5, 3, 3.5, 4 and 2.
        scales.push_back(object.LocalScale().x / original.x);
    }
    // The first frame shows the start of the period, unlike the growing, whose first frame is
    // already a quarter on. Quarters are exact in floating point, so plain equality is enough.
    EXPECT_EQ(scales, (std::vector<float>{1.0f, 1.25f, 1.5f, 1.75f, 2.0f, 1.0f}));

    entity.ReplaceColor(Platform::Color{0x62 / 255.0f, 0xA3 / 255.0f, 0xDF / 255.0f, 1.0f});
    systems.Execute();
    EXPECT_EQ(ring._sprite->SpriteColor, entity.color().Value);
}

TEST_F(Ring, ItsAnimationEndsWithItsObject) {
    ring.Link(entity);
    Frames(6);
    entity.isSelected(true);
    systems.Execute();
    Frames(1);
    ASSERT_TRUE(ring.IsAnimating());
    object.SetActive(false);
    // No frame runs between switching the object off and these checks: the animation stops and
    // hides the sprite right there, though the entity is still selected.
    EXPECT_FALSE(ring.IsAnimating());
    EXPECT_FALSE(SpriteEnabled());
    const Platform::Vector3 stopped = object.LocalScale();
    object.SetActive(true);
    Frames(3);
    EXPECT_FALSE(ring.IsAnimating());
    EXPECT_EQ(object.LocalScale(), stopped) << "nothing resumed";

    // While its object is inactive, a selection only switches the object.
    object.SetActive(false);
    entity.isSelected(false);
    systems.Execute();
    EXPECT_FALSE(object.ActiveSelf());
    entity.isSelected(true);
    systems.Execute();
    EXPECT_TRUE(object.ActiveSelf());

    // Destroyed mid-animation: no frame reaches it, and its entity no longer points at it.
    ring.OnSelectedChanged(entity);
    entity.isSelected(false);
    systems.Execute();
    ASSERT_TRUE(ring.IsAnimating());
    object.Destroy();
    EXPECT_FALSE(entity.hasOnSelectedMapChangedListener());
    EXPECT_FALSE(entity.hasOnColorMapChangedListener());
    EXPECT_FALSE(entity.hasOnQuestLocationMapChangedListener());
    // Collected before the frames and the last selection, so a loop or a listener entry that still
    // held the ring would reach one that no longer exists.
    world.host.CollectDestroyed();
    Frames(4);
    entity.isSelected(true);
    systems.Execute();
}

} // namespace
