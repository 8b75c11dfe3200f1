// The physics queries the game runs every frame, on our layer and, beside them, as bare calls of
// the collision library over the same scene: static boxes, 50 moving capsules, 300 trigger zones.

#include "support/physics/PhysicsWorlds.h"

#include <benchmark/benchmark.h>
#include <btBulletCollisionCommon.h>

#include <array>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

namespace {

using namespace Support::Physics;

constexpr int Capsules = 50;
constexpr int Zones = 300;
constexpr float Extent = 200.0f;

// Start positions shared by both scenes, so the two sides of a comparison query the same places.
// Boxes and zones are stored by their centre, capsules by the ground point under them.
struct Layout {
    std::vector<Vector3> boxes;
    std::vector<Vector3> zones;
    std::vector<Vector3> capsules;
};

// The fixed seed gives the same layout for the same box count, which is what makes an Ours run
// comparable with its Bare run. Boxes are drawn first, so 500 and 5000 boxes also put the zones
// and capsules in different places.
Layout MakeLayout(int boxes) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> place(-Extent * 0.5f, Extent * 0.5f);
    Layout layout;
    for (int i = 0; i < boxes; ++i) layout.boxes.push_back({place(random), 0.5f, place(random)});
    for (int i = 0; i < Zones; ++i) layout.zones.push_back({place(random), 1.0f, place(random)});
    for (int i = 0; i < Capsules; ++i) layout.capsules.push_back({place(random), 0.0f, place(random)});
    return layout;
}

// The offset is taken from the start position, not from the last frame, so nothing drifts: a mover
// circles its start at 2 m and is back after about 63 frames (2 pi / 0.1). Frame 0 already stands
// 2 m along z.
Vector3 Wobble(const Vector3& at, int frame) {
    return {at.x + std::sin(frame * 0.1f) * 2.0f, at.y, at.z + std::cos(frame * 0.1f) * 2.0f};
}

struct OurScene {
    explicit OurScene(int boxCount) : layout(MakeLayout(boxCount)) {
        for (std::size_t i = 0; i < layout.boxes.size(); ++i) t.Box("Box", layout.boxes[i], {1, 1, 1});
        for (std::size_t i = 0; i < layout.zones.size(); ++i) t.Zone("Zone", layout.zones[i], {3, 2, 3});
        for (std::size_t i = 0; i < layout.capsules.size(); ++i)
            movers.push_back(&t.Creature("Npc", layout.capsules[i]));
        // Runs once everything is placed and before any query; the query benchmarks never call
        // Move.
        t.Physics().SyncTransforms();
    }
    void Move(int frame) {
        for (std::size_t i = 0; i < movers.size(); ++i)
            movers[i]->Owner().LocalPosition(Wobble(layout.capsules[i], frame));
    }

    Layout layout;
    TestWorld t;
    // Colliders of the creatures in t, in the order of layout.capsules, so index i in Move names
    // the same creature in both.
    std::vector<Physics::CapsuleCollider*> movers;
};

// The same scene in a bare collision world, with the library's own callbacks.
struct BareScene {
    explicit BareScene(int boxCount)
        : layout(MakeLayout(boxCount)), dispatcher(&configuration), world(&dispatcher, &broadphase, &configuration),
          box(btVector3(0.5, 0.5, 0.5)), zone(btVector3(1.5, 1.0, 1.5)), capsule(0.35f, 1.1f) {
        // Bullet would otherwise refresh the bounds of all objects in its general update, active
        // or not. Here Move refreshes the bounds of the movers one by one.
        world.setForceUpdateAllAabbs(false);
        // Objects are held by pointer because the world and movers keep their addresses while the
        // vector grows. The shape and transform are set before the object is added, since adding
        // computes its bounds from them. One shape serves all objects of its kind.
        auto add = [&](btCollisionShape* shape, const Vector3& at) {
            objects.push_back(std::make_unique<btCollisionObject>());
            objects.back()->setCollisionShape(shape);
            objects.back()->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(at.x, at.y, at.z)));
            world.addCollisionObject(objects.back().get());
            return objects.back().get();
        };
        for (const Vector3& at : layout.boxes) add(&box, at);
        for (const Vector3& at : layout.zones) add(&zone, at);
        // Bullet's capsule height leaves out the round ends, so the whole is 1.1 + 2 * 0.35 = 1.8
        // high; its centre at 0.9 puts the lower end on the ground.
        for (const Vector3& at : layout.capsules) movers.push_back(add(&capsule, {at.x, 0.9f, at.z}));
    }
    void Move(int frame) {
        for (std::size_t i = 0; i < movers.size(); ++i) {
            const Vector3 at = Wobble(layout.capsules[i], frame);
            movers[i]->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(at.x, 0.9f, at.z)));
            // Setting the transform does not touch the broad phase; without this call queries
            // would still look for the capsule at its old bounds.
            world.updateSingleAabb(movers[i]);
        }
    }

    Layout layout;
    // The order matters: the dispatcher is built from the configuration, and the world from the
    // dispatcher, the broad phase and the configuration.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btCollisionWorld world;
    btBoxShape box;
    btBoxShape zone;
    btCapsuleShape capsule;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    std::vector<btCollisionObject*> movers;
};

// The index wraps over the capsules, so a growing counter visits all 50 in turn: 50 gives capsule
// 0 again. The place is the start position, whatever Move has done since.
Vector3 Eye(const Layout& layout, int i) {
    const Vector3& at = layout.capsules[static_cast<std::size_t>(i) % layout.capsules.size()];
    return {at.x, 1.6f, at.z};
}

void Ours_SightLine(benchmark::State& state) {
    OurScene scene(static_cast<int>(state.range(0)));
    // The mask is built once, outside the loop, so looking up the layer names is not timed.
    const auto mask = scene.t.Physics().Layers().GetMask({"Default", "Buildings"});
    int i = 0;
    for (auto _ : state) {
        const Vector3 from = Eye(scene.layout, i++);
        benchmark::DoNotOptimize(scene.t.Physics().Linecast(from, from + Vector3{7, 0, 7},
                                                            {mask, Physics::EQueryTriggerInteraction::Ignore}));
    }
}

void Bare_SightLine(benchmark::State& state) {
    BareScene scene(static_cast<int>(state.range(0)));
    int i = 0;
    for (auto _ : state) {
        const Vector3 from = Eye(scene.layout, i++);
        const btVector3 a(from.x, from.y, from.z);
        const btVector3 b(from.x + 7, from.y, from.z + 7);
        // A new callback per ray is needed because the closest fraction shrinks with each hit and
        // would cut the next ray short. It stays 1 when nothing is hit.
        btCollisionWorld::ClosestRayResultCallback callback(a, b);
        scene.world.rayTest(a, b, callback);
        benchmark::DoNotOptimize(callback.m_closestHitFraction);
    }
}

void Ours_FieldOfViewFan(benchmark::State& state) {
    OurScene scene(static_cast<int>(state.range(0)));
    int i = 0;
    for (auto _ : state) {
        const Vector3 from = Eye(scene.layout, i++);
        for (int ray = 0; ray < 45; ++ray) {
            // Steps of 2 degrees from -45 (ray 0) to 43 (ray 44); none points straight ahead, as
            // rays 22 and 23 lie at -1 and 1. Angle 0 is +z, because the sine goes to x.
            const float angle = (-45.0f + 2.0f * ray) * Platform::Mathf::Deg2Rad;
            benchmark::DoNotOptimize(scene.t.Physics().Raycast(from, {std::sin(angle), 0, std::cos(angle)}, 10));
        }
    }
}

void Bare_FieldOfViewFan(benchmark::State& state) {
    BareScene scene(static_cast<int>(state.range(0)));
    int i = 0;
    for (auto _ : state) {
        const Vector3 from = Eye(scene.layout, i++);
        for (int ray = 0; ray < 45; ++ray) {
            const float angle = (-45.0f + 2.0f * ray) * Platform::Mathf::Deg2Rad;
            const btVector3 a(from.x, from.y, from.z);
            // Bullet takes two end points, so the unit direction is scaled by the 10 m that the
            // other fan passes as a distance.
            const btVector3 b = a + btVector3(std::sin(angle), 0, std::cos(angle)) * 10;
            btCollisionWorld::ClosestRayResultCallback callback(a, b);
            scene.world.rayTest(a, b, callback);
            benchmark::DoNotOptimize(callback.m_closestHitFraction);
        }
    }
}

void Ours_SphereCast5(benchmark::State& state) {
    OurScene scene(static_cast<int>(state.range(0)));
    // One buffer of five slots serves all iterations, so the benchmark itself allocates nothing
    // per cast.
    std::array<Physics::RaycastHit, 5> hits{};
    int i = 0;
    for (auto _ : state) {
        const Vector3 from = Eye(scene.layout, i++);
        benchmark::DoNotOptimize(scene.t.Physics().SphereCastAll(from, 0.3f, {1, 0, 0}, 10, hits));
    }
}

// Counts hits rather than finding the nearest. It leaves the base's closest fraction at 1, so a
// hit does not shorten the sweep and farther objects are still reported.
struct CountSweep final : btCollisionWorld::ConvexResultCallback {
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool) override {
        ++count;
        return result.m_hitFraction;
    }
    int count = 0;
};

void Bare_SphereCast5(benchmark::State& state) {
    BareScene scene(static_cast<int>(state.range(0)));
    btSphereShape sphere(0.3f);
    int i = 0;
    for (auto _ : state) {
        const Vector3 from = Eye(scene.layout, i++);
        const btVector3 a(from.x, from.y, from.z);
        CountSweep callback;
        // From the eye to 10 m along x, the same direction and distance as Ours_SphereCast5. The
        // count here has no limit of five.
        scene.world.convexSweepTest(&sphere, btTransform(btQuaternion::getIdentity(), a),
                                    btTransform(btQuaternion::getIdentity(), a + btVector3(10, 0, 0)), callback);
        benchmark::DoNotOptimize(callback.count);
    }
}

void Ours_OverlapBox8(benchmark::State& state) {
    OurScene scene(static_cast<int>(state.range(0)));
    std::array<Physics::ACollider*, 8> slots{};
    int i = 0;
    for (auto _ : state) {
        const Vector3 at = Eye(scene.layout, i++);
        benchmark::DoNotOptimize(scene.t.Physics().OverlapBox(at, {2, 1, 2}, Quaternion::Identity(), slots));
    }
}

struct CountContacts final : btCollisionWorld::ContactResultCallback {
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // Bullet can also report points that are close but still apart, with a positive distance;
        // those are left out. The count is of contact points, so one touching pair may add
        // several.
        if (point.getDistance() <= 0) ++count;
        return 0;
    }
    int count = 0;
};

void Bare_OverlapBox8(benchmark::State& state) {
    BareScene scene(static_cast<int>(state.range(0)));
    btBoxShape query(btVector3(2, 1, 2));
    // The query object is never added to the world: contactTest works from its shape and
    // transform, so moving it needs no bounds update.
    btCollisionObject object;
    object.setCollisionShape(&query);
    int i = 0;
    for (auto _ : state) {
        const Vector3 at = Eye(scene.layout, i++);
        object.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(at.x, at.y, at.z)));
        CountContacts callback;
        scene.world.contactTest(&object, callback);
        benchmark::DoNotOptimize(callback.count);
    }
}

// Each iteration moves all creatures first and then steps, so the step has changed positions to
// work on.
void Ours_ContactStep(benchmark::State& state) {
    OurScene scene(static_cast<int>(state.range(0)));
    int frame = 0;
    for (auto _ : state) {
        scene.Move(frame++);
        scene.t.Physics().StepContacts();
    }
}

void Bare_ContactStep(benchmark::State& state) {
    BareScene scene(static_cast<int>(state.range(0)));
    int frame = 0;
    for (auto _ : state) {
        scene.Move(frame++);
        // Each capsule against the world: the library's contact test per body.
        int touching = 0;
        // The capsules are in the world themselves. Bullet skips the tested object, but two
        // touching capsules are each tested in turn, so their contacts are counted from both
        // sides.
        for (btCollisionObject* mover : scene.movers) {
            CountContacts callback;
            scene.world.contactTest(mover, callback);
            touching += callback.count;
        }
        benchmark::DoNotOptimize(touching);
    }
}

// A crowd packed in a walled square, as at the City spawner: each frame the crowd moves, then 20 of
// its creatures cast their vision fans of wall rays (45 rays of 10 m, walls only) from inside it. The reference is the
// same fan in the library's single broad-phase tree with the walls picked out at the leaves by
// filter groups, which is how a layer mask worked over it.
constexpr int CrowdWalls = 24;
// Bodies start within 6 m of the centre (half of this) and the walls stand 9 m out (three
// quarters).
constexpr float Square = 12.0f;
// Indexes the first bodies directly, so a run needs at least this many; the smallest registered
// crowd is 50.
constexpr std::size_t FanLookers = 20;

struct CrowdLayout {
    std::vector<std::pair<Vector3, Vector3>> walls; // from, to
    std::vector<Vector3> bodies;
};

// The walls use no random numbers, so the crowd of 50 is the first 50 bodies of the crowd of 200.
CrowdLayout MakeCrowd(int bodies) {
    std::mt19937 random(5);
    std::uniform_real_distribution<float> inside(-Square * 0.5f, Square * 0.5f);
    CrowdLayout layout;
    for (int i = 0; i < CrowdWalls; ++i) {
        const float side = static_cast<float>(i % 4);
        // i % 4 picks the side and i / 4 the place along it: -12, -8, -4, 0, 4 or 8. Walls are 3 m
        // long, which leaves gaps of 1 m. For i = 5 the side is 1 and the wall runs from (-8, 9)
        // to (-5, 9) in x and z.
        const float along = -Square + (Square * 2.0f) * static_cast<float>(i / 4) / (CrowdWalls / 4.0f);
        const float out = Square * 0.75f;
        Vector3 from{along, 0, -out};
        Vector3 to{along + 3.0f, 0, -out};
        if (side == 1) from = {along, 0, out}, to = {along + 3.0f, 0, out};
        if (side == 2) from = {-out, 0, along}, to = {-out, 0, along + 3.0f};
        if (side == 3) from = {out, 0, along}, to = {out, 0, along + 3.0f};
        layout.walls.emplace_back(from, to);
    }
    for (int i = 0; i < bodies; ++i) layout.bodies.push_back({inside(random), 0.0f, inside(random)});
    return layout;
}

// A circle of 0.3 m around the start; adding the index to the phase keeps the bodies from moving
// in step.
Vector3 CrowdStep(const Vector3& at, int frame, std::size_t i) {
    const float phase = static_cast<float>(frame) * 0.05f + static_cast<float>(i);
    return {at.x + std::sin(phase) * 0.3f, at.y, at.z + std::cos(phase) * 0.3f};
}

Vector3 FanDirection(int ray) {
    const float angle = (-45.0f + 2.0f * static_cast<float>(ray)) * Platform::Mathf::Deg2Rad;
    return {std::sin(angle), 0, std::cos(angle)};
}

void Ours_WallFanInACrowd(benchmark::State& state) {
    const CrowdLayout layout = MakeCrowd(static_cast<int>(state.range(0)));
    TestWorld t;
    for (std::size_t i = 0; i < layout.walls.size(); ++i) t.Wall("Wall", layout.walls[i].first, layout.walls[i].second);
    std::vector<Physics::CapsuleCollider*> bodies;
    for (const Vector3& at : layout.bodies) bodies.push_back(&t.Creature("Npc", at));
    t.Physics().SyncTransforms();
    const Physics::QueryOptions walls{t.Physics().Layers().GetMask({"Buildings"})};
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (std::size_t i = 0; i < bodies.size(); ++i)
            bodies[i]->Owner().LocalPosition(CrowdStep(layout.bodies[i], frame, i));
        for (std::size_t looker = 0; looker < FanLookers; ++looker) {
            // The eye stays at the body's start position, so it is 0.3 m from where CrowdStep has
            // put the body.
            const Vector3& eye = layout.bodies[looker];
            const Vector3 from{eye.x, 1.6f, eye.z};
            for (int ray = 0; ray < 45; ++ray)
                benchmark::DoNotOptimize(t.Physics().Raycast(from, FanDirection(ray), 10, walls));
        }
    }
}

void Bare_WallFanInACrowd(benchmark::State& state) {
    const CrowdLayout layout = MakeCrowd(static_cast<int>(state.range(0)));
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btCollisionWorld world(&dispatcher, &broadphase, &configuration);
    world.setForceUpdateAllAabbs(false);
    // Half sizes: a wall 0.2 m thick, 3 m high and 3 m long, with its length along z before
    // turning.
    btBoxShape wall(btVector3(0.1f, 1.5f, 1.5f));
    btCapsuleShape capsule(0.35f, 1.1f);
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    constexpr int WallGroup = 1 << 8;
    constexpr int CrowdGroup = 1 << 12;
    for (const auto& [from, to] : layout.walls) {
        objects.push_back(std::make_unique<btCollisionObject>());
        objects.back()->setCollisionShape(&wall);
        // Turns the length from z towards the wall's own direction: a wall along x has dx = 3 and
        // dz = 0, which gives a quarter turn, and one along z gives 0.
        const float yaw = std::atan2(to.x - from.x, to.z - from.z);
        objects.back()->setWorldTransform(btTransform(btQuaternion(btVector3(0, 1, 0), yaw),
                                                      btVector3((from.x + to.x) * 0.5f, 1.5f, (from.z + to.z) * 0.5f)));
        // Bullet checks the filter both ways. A mask of -1 has all bits set, so the object accepts
        // any ray and the ray's own mask decides.
        world.addCollisionObject(objects.back().get(), WallGroup, -1);
    }
    std::vector<btCollisionObject*> bodies;
    for (const Vector3& at : layout.bodies) {
        objects.push_back(std::make_unique<btCollisionObject>());
        objects.back()->setCollisionShape(&capsule);
        objects.back()->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(at.x, 0.9f, at.z)));
        world.addCollisionObject(objects.back().get(), CrowdGroup, -1);
        bodies.push_back(objects.back().get());
    }
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            const Vector3 at = CrowdStep(layout.bodies[i], frame, i);
            bodies[i]->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(at.x, 0.9f, at.z)));
            world.updateSingleAabb(bodies[i]);
        }
        for (std::size_t looker = 0; looker < FanLookers; ++looker) {
            const btVector3 a(layout.bodies[looker].x, 1.6f, layout.bodies[looker].z);
            for (int ray = 0; ray < 45; ++ray) {
                const Vector3 direction = FanDirection(ray);
                const btVector3 b = a + btVector3(direction.x, direction.y, direction.z) * 10;
                btCollisionWorld::ClosestRayResultCallback callback(a, b);
                // Leaves just the walls: the crowd's group shares no bit with this mask, so its
                // capsules are dropped before their shapes are tested.
                callback.m_collisionFilterMask = WallGroup;
                world.rayTest(a, b, callback);
                benchmark::DoNotOptimize(callback.m_closestHitFraction);
            }
        }
    }
}

} // namespace

// The argument is the number of static boxes; capsules and zones stay at 50 and 300.
BENCHMARK(Ours_SightLine)->Arg(500)->Arg(5000);
BENCHMARK(Bare_SightLine)->Arg(500)->Arg(5000);
BENCHMARK(Ours_FieldOfViewFan)->Arg(500)->Arg(5000);
BENCHMARK(Bare_FieldOfViewFan)->Arg(500)->Arg(5000);
BENCHMARK(Ours_SphereCast5)->Arg(500)->Arg(5000);
BENCHMARK(Bare_SphereCast5)->Arg(500)->Arg(5000);
BENCHMARK(Ours_OverlapBox8)->Arg(500)->Arg(5000);
BENCHMARK(Bare_OverlapBox8)->Arg(500)->Arg(5000);
BENCHMARK(Ours_ContactStep)->Arg(500)->Arg(5000);
BENCHMARK(Bare_ContactStep)->Arg(500)->Arg(5000);
// Here the argument is the size of the crowd; the 24 walls and 20 lookers stay the same, so the
// rays per frame do too: 20 * 45 = 900.
BENCHMARK(Ours_WallFanInACrowd)->Arg(50)->Arg(200)->Arg(400);
BENCHMARK(Bare_WallFanInACrowd)->Arg(50)->Arg(200)->Arg(400);
