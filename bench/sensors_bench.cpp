// One frame of the creatures' sight and wariness on the shipped City: its walkable mesh and its plan's
// colliders, 20, 100 and 200 creatures of two hostile sides and the player, each creature's hearing
// list filled as the hearing sense leaves it (the player and 20 noises). The frame runs vision, vision
// wariness, hearing wariness and the stealth reset. Counted per frame: reachability questions (one
// per sighting), the nearest-node queries behind them and sight line casts. Beside it, for scale, the bare nearest-node
// query and the bare line cast. The City's plan holds trigger colliders only, which sight ignores, so every line is
// clear: the cast's cost is the broad phase's.
// The hearing sense on the same City: every creature, the player and the 20 noises are loud, and each frame every
// listener rebuilds its hearing list (hostile creatures on its floor, noises it can walk to). Beside it, the bare
// walk over the same positions comparing squared distances, which is the least any listener pass must do.
#include "ai/navigation/NavGraphPathExtensions.h"
#include "ai/npc/perception/NpcVisionSystem.h"
#include "ai/npc/perception/WarinessSystems.h"
#include "ai/npc/sensors/NpcHearingSystem.h"
#include "core/time/Clock.h"
#include "ecs/Contexts.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Game/GameMatcher.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "items/entities/timers/Timers.h"
#include "platform/engine/SceneHost.h"
#include "platform/engine/SeededRandom.h"
#include "platform/engine/Time.h"
#include "platform/nav/ActiveNavigation.h"
#include "platform/nav/NavigationService.h"
#include "platform/physics/LayerTable.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/tasks/Scheduler.h"
#include "support/physics/FakePhysics.h"
#include "world/structures/plan/PlanContent.h"
#include "world/structures/spawn/SpawnPlanKinds.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace Nav = Platform::Nav;
using Ecs::Games::LastKnown;
using Ecs::Umpire::ETeam;
using Platform::Vector3;

const std::string Content = VARNHOLT_CONTENT_DIR;

class StillClock final : public Ecs::IClock {
public:
    float Time() const override { return 0.0f; }
    std::int64_t Timestamp() const override { return 1'700'000'000; }
    double RealtimeTimestamp() const override { return 1'700'000'000.0; }
    std::int64_t GetTimestampWithOffset(float duration) const override {
        return Timestamp() + static_cast<std::int64_t>(duration);
    }
    std::int32_t GetTimeOffset(std::int64_t) const override { return 0; }
};

struct City {
    explicit City(int creatures)
        : world(Platform::Physics::LoadLayerTableFile(Content + "/physics/layers.json")), scene(host.AddScene("City")),
          service(std::make_unique<Nav::NavigationService>(host, world.Layers())), counting(&world), scheduler(time),
          timers(clock, contexts.umpire(), shared), vision({game, time, active, counting, world.Layers()}),
          visionWariness({game, contexts.umpire(), time}), hearingWariness({game, contexts.umpire(), time}),
          reset({game, contexts.umpire(), timers}) {
        if (!service->LoadCacheFile(Content + "/locations/City/City.navcache.json")) std::abort();
        service->Step();
        active.Service(service.get());
        const auto path = Ecs::Structures::PlanPath(Content, "City");
        plan = Ecs::Structures::PlanContent::Load(path, world.Layers(), {&Ecs::Structures::SpawnPlanKinds::Instance()});
        plan.Build(
            scene.CreateObject("City"), world, scheduler, [] { return nullptr; }, path.string());

        GameEntity& player = Creature(1, {2, 0, 2}, 90.0f, ETeam::Player, {ETeam::Mutants, ETeam::Bravo});
        player.isPlayer(true);
        player.AddLoudness(1.0f, 1.0f);
        Sheet(1, 0.0f);
        std::vector<LastKnown> heard{LastKnown(InstanceId(1), 1.0f, 0.0f, player.position().Vector)};
        for (int i = 0; i < 20; ++i) {
            GameEntity& noise = *game.CreateEntity();
            noise.AddId(InstanceId(100 + i));
            noise.AddNoiseSource(0.0f);
            noise.AddPosition(RandomSpot());
            noise.AddLoudness(1.0f, 1.5f);
            heard.emplace_back(InstanceId(100 + i), 0.5f, 0.0f, noise.position().Vector);
        }
        // Of the few a creature hears, the three nearest stay in its list.
        heard.resize(3);
        for (int i = 0; i < creatures; ++i) {
            const bool bravo = i % 2 == 1;
            GameEntity& creature = Creature(1000 + i, RandomSpot(), static_cast<float>(random.Range(0, 360)),
                                            bravo ? ETeam::Bravo : ETeam::Mutants,
                                            bravo ? std::vector<ETeam>{ETeam::Player, ETeam::Mutants}
                                                  : std::vector<ETeam>{ETeam::Player, ETeam::Bravo});
            creature.AddVision(100.0f, 10.0f, 0.8f, 3.0f);
            creature.AddVisionList({});
            creature.visionList().List.reserve(3);
            creature.AddVisionWariness(0.0f, {});
            creature.AddHearing(10.0f, Ecs::Games::EHearing::Linear, 0.5f, 2.0f);
            creature.AddHearingList(heard);
            creature.AddHearingWariness(0.0f, {});
            creature.AddLoudness(0.5f, 1.0f);
            if (i % 3 == 0) Sheet(1000 + i, 0.0f);
        }
        // Warm-up: lists, maps and buffers at their working sizes.
        for (int i = 0; i < 120; ++i) Frame();
    }
    ~City() { active.Service(nullptr); }

    void HearingFrame() {
        time.BeginFrame(1.0 / 30.0);
        hearing.Execute();
    }

    Vector3 RandomSpot() {
        // The City's walkable L: 12 x 4 m along x, then 4 x 12 m up along z.
        if (random.Range(0, 2) == 0) return {random.Range(0.5f, 11.5f), 0.0f, random.Range(0.5f, 3.5f)};
        return {random.Range(8.5f, 11.5f), 0.0f, random.Range(4.0f, 15.5f)};
    }
    GameEntity& Creature(int id, const Vector3& position, float yaw, ETeam team, std::vector<ETeam> hostile) {
        GameEntity& entity = *game.CreateEntity();
        entity.AddId(InstanceId(id));
        entity.AddPosition(position);
        entity.AddRotation(yaw);
        entity.AddTeam(team);
        entity.AddHostileTeams(std::move(hostile));
        entity.AddVisibility(1.0f);
        return entity;
    }
    void Sheet(int id, float stealth) {
        UmpireEntity& sheet = *contexts.umpire().CreateEntity();
        sheet.AddId(InstanceId(id));
        auto buffed = std::make_shared<Ecs::Umpire::BuffedCharacter>();
        buffed->EnemyDetectionTimeMultiplier = Ecs::Umpire::Operation(0.0f);
        sheet.AddBuffedCharacter(buffed);
        auto character = std::make_shared<Ecs::Umpire::Character>();
        character->Stealth = stealth;
        sheet.AddCharacter(character);
    }
    void Frame() {
        time.BeginFrame(1.0 / 30.0);
        vision.Execute();
        visionWariness.Execute();
        hearingWariness.Execute();
        reset.Execute();
    }

    Platform::Physics::PhysicsWorld world;
    Platform::Engine::SceneHost host;
    Platform::Engine::Scene& scene;
    std::unique_ptr<Nav::NavigationService> service;
    Support::Physics::FakePhysics counting;
    Nav::ActiveNavigation active;
    Extensions::NavGraphPathExtensions navigation{active};
    Platform::Engine::EngineTime time;
    Platform::Tasks::MainThreadScheduler scheduler;
    Platform::Engine::SeededRandom random{2024};
    ::Contexts contexts;
    GameContext& game = contexts.game();
    Shared::SharedContextProvider shared{contexts.shared()};
    StillClock clock;
    ::Storekeeper::Timers timers;
    Ecs::Structures::PlanContent plan;
    Ecs::Npc::NpcVisionSystem vision;
    Ecs::Npc::NpcVisionWarinessSystem visionWariness;
    Ecs::Npc::NpcHearingWarinessSystem hearingWariness;
    Ecs::Npc::ResetWarinessStealthBuffSystem reset;
    Ecs::Npc::HearingGameCommand hearingCommand{{game, contexts.umpire(), navigation, active, time}};
    Ecs::Npc::NpcHearingStrategy hearingStrategy{{&hearingCommand}};
    Ecs::Npc::NpcHearingSystem hearing{{game, hearingStrategy}};
};

// range(0): the number of creatures.
void BM_SensorFrame(benchmark::State& state) {
    City city(static_cast<int>(state.range(0)));
    const std::uint64_t nearestBefore = city.service->Counters().nearestQueries;
    city.counting.ResetCounts();
    for (auto _ : state) city.Frame();
    const double frames = static_cast<double>(state.iterations());
    // The scene stands still, so every frame sees what the last one saw.
    std::uint64_t sightings = 0;
    for (GameEntity* seer : city.game.GetGroup(GameMatcher::VisionList())) sightings += seer->visionList().List.size();
    // Each sighting asks whether the seer can walk to it; the nearest nodes behind those answers are
    // looked up once per creature and frame.
    state.counters["reach/frame"] = static_cast<double>(sightings);
    state.counters["nearest/frame"] =
        static_cast<double>(city.service->Counters().nearestQueries - nearestBefore) / frames;
    state.counters["lines/frame"] =
        static_cast<double>(city.counting.Count(Support::Physics::EQueryKind::Line)) / frames;
}
BENCHMARK(BM_SensorFrame)->Arg(20)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);

// The reference: one nearest-node query on the City mesh, and one sight line cast across the City.
void BM_BareNearestNode(benchmark::State& state) {
    City city(0);
    for (auto _ : state) benchmark::DoNotOptimize(city.service->GetNearest({6, 0, 2}, Nav::NNConstraint::None()));
}
BENCHMARK(BM_BareNearestNode)->Unit(benchmark::kMicrosecond);

void BM_BareLinecast(benchmark::State& state) {
    City city(0);
    for (auto _ : state) benchmark::DoNotOptimize(city.world.Linecast({1, 1.6f, 2}, {10, 1.6f, 12}));
}
BENCHMARK(BM_BareLinecast)->Unit(benchmark::kMicrosecond);

// range(0): the number of creatures.
void BM_HearingFrame(benchmark::State& state) {
    City city(static_cast<int>(state.range(0)));
    for (int i = 0; i < 30; ++i) city.HearingFrame();
    const std::uint64_t nearestBefore = city.service->Counters().nearestQueries;
    for (auto _ : state) city.HearingFrame();
    const double frames = static_cast<double>(state.iterations());
    std::uint64_t heard = 0;
    for (GameEntity* listener : city.game.GetGroup(GameMatcher::HearingList()))
        heard += listener->hearingList().List.size();
    state.counters["heard/frame"] = static_cast<double>(heard);
    state.counters["nearest/frame"] =
        static_cast<double>(city.service->Counters().nearestQueries - nearestBefore) / frames;
}
BENCHMARK(BM_HearingFrame)->Arg(20)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);

// The reference: every listener against every loud position, squared distances only.
void BM_BareHearingWalk(benchmark::State& state) {
    const int creatures = static_cast<int>(state.range(0));
    City city(creatures);
    std::vector<Vector3> loud;
    for (GameEntity* entity : city.game.GetGroup(GameMatcher::Loudness())) loud.push_back(entity->position().Vector);
    const std::vector<Vector3> listeners(loud.begin(), loud.begin() + creatures);
    for (auto _ : state) {
        int inRange = 0;
        for (const Vector3& at : listeners) {
            for (const Vector3& other : loud) {
                const float dx = other.x - at.x;
                const float dy = other.y - at.y;
                const float dz = other.z - at.z;
                inRange += dx * dx + dy * dy + dz * dz <= 101.0f ? 1 : 0;
            }
        }
        benchmark::DoNotOptimize(inRange);
    }
}
BENCHMARK(BM_BareHearingWalk)->Arg(20)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);

} // namespace
