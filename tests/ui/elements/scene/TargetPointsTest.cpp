// Target markers: one per attacker over its current target, kept in line as the target changes,
// sleeps and wakes; the pools that show and hide them and make them ahead as creatures join, so
// that fights allocate nothing; and the objects a creature gone for good gives back.

#include "ecs/Contexts.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Game/GameMatcher.h"
#include "ecs/WorldCanvas/WorldCanvasContext.h"
#include "ecs/WorldCanvas/WorldCanvasEntity.h"
#include "platform/core/ArgumentOutOfRange.h"
#include "platform/di/Container.h"
#include "platform/di/SceneObjectBindings.h"
#include "platform/engine/SceneHost.h"
#include "support/core/CountingScope.h"
#include "ui/elements/scene/TargetPointPools.h"
#include "ui/elements/scene/TargetPointSystems.h"
#include "ui/elements/widgets/WidgetPanel.h"
#include "ui/hud/worldcanvas/tweens/TweenBehaviour.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace TargetPointsTest {

using namespace Ecs::Duderos;
using Ecs::Games::ECharacterTargetPointType;
using Platform::Engine::SceneObject;

class Body final : public Platform::Engine::ABehaviour {};

// Hands out markers on objects of their own, writing down each call with the kind asked for.
class RecordingPools final : public ITargetPoolController {
public:
    explicit RecordingPools(Platform::Engine::SceneHost& host) : _host(host) {}

    TargetPointBehaviour& Get(SceneObject* parent, ECharacterTargetPointType type) override {
        SceneObject& object = _host.CreateObject("Marker");
        object.SetParent(parent);
        TargetPointBehaviour& point =
            type == ECharacterTargetPointType::PlayerTarget
                ? static_cast<TargetPointBehaviour&>(object.AddBehaviour<PlayerTargetPointBehaviour>())
                : object.AddBehaviour<NpcTargetPointBehaviour>();
        calls.push_back({"get", type, &point});
        return point;
    }
    void Return(TargetPointBehaviour& point, ECharacterTargetPointType type) override {
        point.Owner().SetParent(nullptr);
        calls.push_back({"return", type, &point});
    }
    void Prepare(ECharacterTargetPointType type, std::size_t attackers) override {
        prepared.push_back({type, attackers});
    }

    struct Call {
        std::string what;
        ECharacterTargetPointType type{};
        const TargetPointBehaviour* point = nullptr;
    };
    std::vector<Call> calls;
    std::vector<std::pair<ECharacterTargetPointType, std::size_t>> prepared;

private:
    Platform::Engine::SceneHost& _host;
};

struct TargetMarkers : ::testing::Test {
    TargetMarkers() { host.AddScene("Gameplay"); }

    GameEntity& Creature(std::int32_t id, bool withBody = true) {
        GameEntity& creature = *game.CreateEntity();
        creature.AddId(InstanceId(id));
        if (withBody) {
            SceneObject& object = host.CreateObject("Creature" + std::to_string(id));
            objects[id] = &object;
            creature.AddBehaviour(Ecs::Games::SceneBehaviourRef(object.GetBehaviourRefTo(object.AddBehaviour<Body>())));
        }
        return creature;
    }
    GameEntity& Attacker(ECharacterTargetPointType type = ECharacterTargetPointType::PlayerTarget,
                         std::int32_t id = 1) {
        GameEntity& attacker = Creature(id, false);
        attacker.AddTargetPoints({});
        attacker.AddTargetPointType(type);
        return attacker;
    }
    SceneObject& ObjectOf(const GameEntity& creature) {
        return *objects.at(static_cast<std::int32_t>(creature.id().Value));
    }
    static const TargetPointBehaviour* MarkerOver(const GameEntity& attacker, std::int32_t id) {
        const auto* point = attacker.targetPoints().Points.Find(InstanceId(id));
        return point == nullptr ? nullptr : point->Get();
    }
    // Where the attacker's marker over that creature stands; none without a marker.
    static const SceneObject* StandsOn(const GameEntity& attacker, std::int32_t id) {
        const TargetPointBehaviour* point = MarkerOver(attacker, id);
        return point == nullptr ? nullptr : point->Owner().Parent();
    }
    void Run() {
        visible.Execute();
        woken.Execute();
    }

    Platform::Engine::SceneHost host;
    std::map<std::int32_t, SceneObject*> objects;
    ::Contexts contexts;
    GameContext& game = contexts.game();
    RecordingPools pools{host};
    TargetPointsVisibleSetter setter{{game, pools}};
    VisibleAgentTargetPointsSystem visible{{game, setter}};
    SleepingRemovedVisibleTargetPointsSystem woken{{game, setter}};
};

TEST_F(TargetMarkers, ANewTargetTakesTheMarkerOverAndTheSameTargetKeepsIt) {
    GameEntity& attacker = Attacker();
    GameEntity& first = Creature(10);
    GameEntity& second = Creature(20);
    auto told = game.CreateCollector(GameMatcher::TargetPoints());

    attacker.AddAttackTarget(InstanceId(10));
    Run();
    ASSERT_EQ(pools.calls.size(), 1u);
    EXPECT_EQ(pools.calls[0].what, "get");
    EXPECT_EQ(pools.calls[0].type, ECharacterTargetPointType::PlayerTarget);
    const TargetPointBehaviour* old = MarkerOver(attacker, 10);
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(StandsOn(attacker, 10), &ObjectOf(first));
    EXPECT_EQ(told->count(), 1);

    attacker.ReplaceAttackTarget(InstanceId(20));
    Run();
    ASSERT_EQ(pools.calls.size(), 3u);
    EXPECT_EQ(pools.calls[1].what, "return");
    EXPECT_EQ(pools.calls[1].point, old);
    EXPECT_EQ(pools.calls[2].what, "get");
    EXPECT_EQ(attacker.targetPoints().Points.Count(), 1u);
    EXPECT_EQ(StandsOn(attacker, 20), &ObjectOf(second));

    // Aimed again at the same creature: the marker stays, nothing is taken or given back.
    attacker.ReplaceAttackTarget(InstanceId(20));
    Run();
    EXPECT_EQ(pools.calls.size(), 3u);
    EXPECT_EQ(attacker.targetPoints().Points.Count(), 1u);

    attacker.RemoveAttackTarget();
    Run();
    ASSERT_EQ(pools.calls.size(), 4u);
    EXPECT_EQ(pools.calls[3].what, "return");
    EXPECT_EQ(attacker.targetPoints().Points.Count(), 0u);
}

TEST_F(TargetMarkers, ASleepingTargetGetsItsMarkerWhenItWakesAndKeepsItWhenItSleepsAgain) {
    GameEntity& attacker = Attacker(ECharacterTargetPointType::NpcTarget);
    GameEntity& sleeper = Creature(10);
    sleeper.isSleeping(true);
    attacker.AddAttackTarget(InstanceId(10));
    Run();
    EXPECT_TRUE(pools.calls.empty());
    EXPECT_EQ(attacker.targetPoints().Points.Count(), 0u);

    sleeper.isSleeping(false);
    Run();
    ASSERT_EQ(pools.calls.size(), 1u);
    EXPECT_EQ(pools.calls[0].type, ECharacterTargetPointType::NpcTarget);
    ASSERT_NE(MarkerOver(attacker, 10), nullptr);

    sleeper.isSleeping(true);
    Run();
    setter.SetVisibleTargetPoints(attacker);
    EXPECT_EQ(pools.calls.size(), 1u);
    EXPECT_NE(MarkerOver(attacker, 10), nullptr);
}

TEST_F(TargetMarkers, NoMarkerWithoutASceneObjectToStandOnOrForAnAttackerThatShowsNone) {
    struct Case {
        const char* name;
        ECharacterTargetPointType type;
        bool body;
        bool bodyDestroyed;
        std::int32_t target; // 99 names nobody, else the case's own target
    };
    const Case cases[] = {
        {"a target without a Behaviour", ECharacterTargetPointType::PlayerTarget, false, false, 10},
        {"a target whose object is gone", ECharacterTargetPointType::PlayerTarget, true, true, 10},
        {"a target id that names nobody", ECharacterTargetPointType::PlayerTarget, true, false, 99},
        {"an attacker of type None", ECharacterTargetPointType::None, true, false, 10},
    };
    std::int32_t next = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameEntity& attacker = Attacker(c.type, next);
        GameEntity& target = Creature(next + 1, c.body);
        if (c.bodyDestroyed) ObjectOf(target).Destroy();
        attacker.AddAttackTarget(InstanceId(c.target == 99 ? 99 : next + 1));
        next += 10;
        Run();
        EXPECT_TRUE(pools.calls.empty());
        EXPECT_EQ(attacker.targetPoints().Points.Count(), 0u);
    }
}

// A marker destroyed with its target's object has nothing to give back: it leaves the points
// without a call, and the next target still gets one of its own.
TEST_F(TargetMarkers, AMarkerGoneWithItsTargetsObjectIsDroppedNotReturned) {
    GameEntity& attacker = Attacker();
    GameEntity& doomed = Creature(10);
    Creature(20);
    attacker.AddAttackTarget(InstanceId(10));
    Run();
    ASSERT_NE(MarkerOver(attacker, 10), nullptr);
    ObjectOf(doomed).Destroy();
    ASSERT_TRUE(attacker.targetPoints().Points.Contains(InstanceId(10)));
    EXPECT_EQ(MarkerOver(attacker, 10), nullptr);

    attacker.ReplaceAttackTarget(InstanceId(20));
    Run();
    ASSERT_EQ(pools.calls.size(), 2u);
    EXPECT_EQ(pools.calls[1].what, "get");
    EXPECT_FALSE(attacker.targetPoints().Points.Contains(InstanceId(10)));
    EXPECT_NE(MarkerOver(attacker, 20), nullptr);
}

// A creature that joins showing a kind has markers of that kind made ahead, as many as creatures now
// show it; one that stops showing it no longer counts.
TEST_F(TargetMarkers, ACreatureThatJoinsHasTheMarkersOfItsKindPreparedForEveryoneShowingIt) {
    using Prepared = std::vector<std::pair<ECharacterTargetPointType, std::size_t>>;
    constexpr auto Npc = ECharacterTargetPointType::NpcTarget;
    constexpr auto Player = ECharacterTargetPointType::PlayerTarget;
    GameEntity& first = Attacker(Npc, 1);
    Attacker(Player, 2);
    Attacker(Npc, 3);
    Attacker(ECharacterTargetPointType::None, 4);
    EXPECT_EQ(pools.prepared, (Prepared{{Npc, 1}, {Player, 1}, {Npc, 2}}));

    first.RemoveTargetPointType();
    Attacker(Npc, 5);
    EXPECT_EQ(pools.prepared.back(), (std::pair{Npc, std::size_t{2}}));
    EXPECT_TRUE(pools.calls.empty());
}

// The real pools over template copies: a marker handed out shows, one taken back hides and leaves
// its creature, and the last one taken back is the next handed out.
struct TargetPointPools : Tests::WidgetPanel {
    TargetPointPools() {
        container.BindInstance(engine.host);
        Template<PlayerTargetPointBehaviour>();
        Template<NpcTargetPointBehaviour>();
    }

    template <typename T>
    void Template() {
        auto binding = container.Bind<T>();
        Platform::Di::FromComponentInNewTemplate(binding, [this](SceneObject& object) {
            ++copies;
            auto& show = object.AddBehaviour<Ecs::WorldCanvas::TweenBehaviour>(engine.time);
            auto& hide = object.AddBehaviour<Ecs::WorldCanvas::TweenBehaviour>(engine.time);
            object.AddBehaviour<T>().SetParts(object.GetRef(), object.GetBehaviourRefTo(show),
                                              object.GetBehaviourRefTo(hide));
        });
        binding.AsTransient();
    }
    // Shown: the show tween runs and the hide tween rests.
    static bool Shown(const TargetPointBehaviour& point) {
        const auto tweens = point.Owner().GetBehaviours<Ecs::WorldCanvas::TweenBehaviour>();
        return !tweens.at(0)->IsComplete() && tweens.at(1)->IsComplete();
    }

    int copies = 0; // of either template
    Platform::Di::Container container{"TargetPoints"};
    PlayerTargetPointFactory playerFactory{{container}};
    NpcTargetPointFactory npcFactory{{container}};
    PlayerTargetPointPool playerPool{playerFactory};
    NpcTargetPointPool npcPool{npcFactory};
    TargetPoolController controller{playerPool, npcPool};
};

TEST_F(TargetPointPools, AnEmptyPoolMakesAShownMarkerAndTheLastReturnedIsReusedFirst) {
    SceneObject& creature = engine.host.CreateObject("Creature");
    TargetPointBehaviour& first = controller.Get(&creature, ECharacterTargetPointType::PlayerTarget);
    TargetPointBehaviour& second = controller.Get(&creature, ECharacterTargetPointType::PlayerTarget);
    ASSERT_NE(&first, &second);
    EXPECT_NE(dynamic_cast<PlayerTargetPointBehaviour*>(&first), nullptr);
    EXPECT_EQ(first.Owner().Parent(), &creature);
    EXPECT_TRUE(Shown(first));

    controller.Return(first, ECharacterTargetPointType::PlayerTarget);
    controller.Return(second, ECharacterTargetPointType::PlayerTarget);
    EXPECT_FALSE(Shown(first));
    EXPECT_EQ(first.Owner().Parent(), nullptr);
    EXPECT_EQ(playerPool.FreeCount(), 2u);

    SceneObject& other = engine.host.CreateObject("Other");
    TargetPointBehaviour& again = controller.Get(&other, ECharacterTargetPointType::PlayerTarget);
    EXPECT_EQ(&again, &second);
    EXPECT_EQ(again.Owner().Parent(), &other);
    EXPECT_TRUE(Shown(again));

    // The NPCs' kind comes from its own pool.
    TargetPointBehaviour& npc = controller.Get(&other, ECharacterTargetPointType::NpcTarget);
    EXPECT_NE(dynamic_cast<NpcTargetPointBehaviour*>(&npc), nullptr);
    EXPECT_EQ(playerPool.FreeCount(), 1u);
}

// Markers made ahead stand in for new copies: they go out only once no returned one is free, placed
// as a new copy would be, and a pool makes more only for markers that no longer exist.
TEST_F(TargetPointPools, MarkersMadeAheadAreHandedOutWhereNewCopiesWouldBeMade) {
    constexpr auto Npc = ECharacterTargetPointType::NpcTarget;
    controller.Prepare(Npc, 2);
    EXPECT_EQ(copies, 2);
    EXPECT_EQ(npcPool.ReadyCount(), 2u);
    EXPECT_EQ(npcPool.FreeCount(), 0u);
    EXPECT_EQ(playerPool.ReadyCount(), 0u);
    controller.Prepare(Npc, 1);
    controller.Prepare(Npc, 2);
    controller.Prepare(ECharacterTargetPointType::None, 5);
    EXPECT_EQ(copies, 2);

    SceneObject& creature = engine.host.CreateObject("Creature");
    creature.LocalPosition(Platform::Vector3(5.0f, 0.0f, 0.0f));
    TargetPointBehaviour& first = controller.Get(&creature, Npc);
    EXPECT_EQ(copies, 2);
    EXPECT_EQ(npcPool.ReadyCount(), 1u);
    EXPECT_NE(dynamic_cast<NpcTargetPointBehaviour*>(&first), nullptr);
    EXPECT_EQ(first.Owner().Parent(), &creature);
    EXPECT_EQ(first.Owner().LocalPosition(), Platform::Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_TRUE(Shown(first));

    // The one taken back goes out again before the one still waiting.
    controller.Return(first, Npc);
    SceneObject& doomed = engine.host.CreateObject("Doomed");
    EXPECT_EQ(&controller.Get(&doomed, Npc), &first);
    EXPECT_EQ(npcPool.ReadyCount(), 1u);
    TargetPointBehaviour& second = controller.Get(&doomed, Npc);
    EXPECT_NE(&second, &first);
    EXPECT_EQ(npcPool.ReadyCount(), 0u);
    EXPECT_EQ(copies, 2);
    // With none left, a new copy as before.
    TargetPointBehaviour& third = controller.Get(&creature, Npc);
    EXPECT_EQ(copies, 3);

    // Two went with their creature's object: two more make up the three asked for.
    doomed.Destroy();
    controller.Prepare(Npc, 3);
    EXPECT_EQ(copies, 5);
    EXPECT_EQ(npcPool.ReadyCount(), 2u);
    EXPECT_EQ(third.Owner().Parent(), &creature);
}

TEST_F(TargetPointPools, ATypeWithoutAPoolIsRefusedNamingTheParameterAndTheValue) {
    SceneObject& creature = engine.host.CreateObject("Creature");
    TargetPointBehaviour& point = controller.Get(&creature, ECharacterTargetPointType::PlayerTarget);
    for (const auto type : {ECharacterTargetPointType::None, static_cast<ECharacterTargetPointType>(7)}) {
        const std::string value = Ecs::Games::ToString(type);
        SCOPED_TRACE(value);
        for (const bool get : {true, false}) {
            try {
                if (get) {
                    (void)controller.Get(&creature, type);
                } else {
                    controller.Return(point, type);
                }
                ADD_FAILURE() << "no error";
            } catch (const Platform::ArgumentOutOfRangeException& error) {
                EXPECT_EQ(error.ParamName(), "type");
                EXPECT_NE(error.Message().find("Actual value was " + value + "."), std::string::npos)
                    << error.Message();
            }
        }
    }
    EXPECT_EQ(playerPool.FreeCount(), 0u);
    EXPECT_EQ(point.Owner().Parent(), &creature);
}

// The whole path over the real pools. Creatures that join have their markers made then, so that
// their first fight with targets to stand on (taking one, changing it, dropping it) copies no
// template and allocates nothing. The entity side is warmed first: a fight of the other kind over
// the same targets, and one of these creatures over targets without a scene object, which gets
// them no marker.
struct TargetPointFights : TargetPointPools {
    static constexpr int Count = 20;
    static constexpr std::int32_t FirstTarget = 1000;
    static constexpr std::int32_t FirstUnseen = 2000;

    TargetPointFights() {
        for (std::int32_t i = 0; i < Count; ++i) {
            GameEntity& target = *game.CreateEntity();
            target.AddId(InstanceId(FirstTarget + i));
            SceneObject& body = engine.host.CreateObject("Target");
            target.AddBehaviour(Ecs::Games::SceneBehaviourRef(body.GetBehaviourRefTo(body.AddBehaviour<Body>())));
            game.CreateEntity()->AddId(InstanceId(FirstUnseen + i));
        }
    }
    // As the creatures' builder makes them: room for the marker over the one target.
    std::vector<GameEntity*> Attackers(ECharacterTargetPointType type, std::int32_t firstId) {
        std::vector<GameEntity*> attackers;
        for (std::int32_t i = 0; i < Count; ++i) {
            GameEntity& attacker = *game.CreateEntity();
            attacker.AddId(InstanceId(firstId + i));
            attacker.AddTargetPoints({});
            attacker.targetPoints().Points.Reserve(1);
            attacker.AddTargetPointType(type);
            attackers.push_back(&attacker);
        }
        return attackers;
    }
    void Fight(const std::vector<GameEntity*>& attackers, std::int32_t targets = FirstTarget) {
        for (const std::int32_t shift : {0, 1}) {
            for (std::size_t i = 0; i < attackers.size(); ++i)
                attackers[i]->ReplaceAttackTarget(InstanceId(targets + (static_cast<std::int32_t>(i) + shift) % Count));
            visible.Execute();
        }
        for (GameEntity* attacker : attackers) attacker->RemoveAttackTarget();
        visible.Execute();
    }

    ::Contexts contexts;
    GameContext& game = contexts.game();
    TargetPointsVisibleSetter setter{{game, controller}};
    VisibleAgentTargetPointsSystem visible{{game, setter}};
};

TEST_F(TargetPointFights, TheFirstFightOfCreaturesThatJoinedMakesNoMarkerAndAllocatesNothing) {
    Fight(Attackers(ECharacterTargetPointType::PlayerTarget, 1));
    const std::vector<GameEntity*> npcs = Attackers(ECharacterTargetPointType::NpcTarget, 100);
    Fight(npcs, FirstUnseen);
    ASSERT_EQ(npcPool.ReadyCount(), static_cast<std::size_t>(Count));
    const int made = copies;
    std::size_t allocations = 0;
    {
        const Support::Counting::Scope counted;
        Fight(npcs);
        allocations = counted.Count();
    }
    EXPECT_EQ(allocations, 0u);
    EXPECT_EQ(copies, made);
    EXPECT_EQ(npcPool.ReadyCount(), 0u);
    EXPECT_EQ(npcPool.FreeCount(), static_cast<std::size_t>(Count));
}

class RecordingInstancePool final : public Ecs::IInstanceByIdPool {
public:
    void Return(std::int32_t instanceId) override { returned.push_back(instanceId); }
    std::vector<std::int32_t> returned;
};

// Hidden for good, a creature gives back its object and its health bar's icon (not other elements'),
// once: it lets go of the object, so nothing returns it a second time.
TEST_F(TargetMarkers, ACreatureHiddenForGoodReturnsItsObjectAndItsBarsIconOnce) {
    WorldCanvasContext& canvas = contexts.worldCanvas();
    RecordingInstancePool instances;
    ReturnPrefabInPoolAfterDeathSystem system({game, canvas, instances});
    GameEntity& corpse = Creature(10);
    corpse.AddPrefab("Mutant");
    const std::int32_t body = ObjectOf(corpse).InstanceId();
    const auto element = [&](Ecs::WorldCanvas::EWorldCanvasUiType type, std::int32_t owner) {
        SceneObject& icon = host.CreateObject("Icon");
        WorldCanvasEntity& entity = *canvas.CreateEntity();
        entity.AddOwner(InstanceId(owner));
        entity.AddElementType(type);
        entity.AddIconBehaviour(Ecs::Games::SceneBehaviourRef(icon.GetBehaviourRefTo(icon.AddBehaviour<Body>())), {});
        return icon.InstanceId();
    };
    const std::int32_t bar = element(Ecs::WorldCanvas::EWorldCanvasUiType::HealthBar, 10);
    element(Ecs::WorldCanvas::EWorldCanvasUiType::SpeakMessage, 10);
    element(Ecs::WorldCanvas::EWorldCanvasUiType::HealthBar, 11);
    // Hidden but not pooled: left alone.
    GameEntity& unpooled = Creature(11);
    unpooled.isHiddenForever(true);

    corpse.isHiddenForever(true);
    system.Execute();
    EXPECT_EQ(instances.returned, (std::vector<std::int32_t>{body, bar}));
    EXPECT_FALSE(corpse.hasBehaviour());

    corpse.isHiddenForever(false);
    corpse.isHiddenForever(true);
    system.Execute();
    EXPECT_EQ(instances.returned.size(), 2u);
}

} // namespace TargetPointsTest
