// Clouds over the map: none for a count of 0, the pool's clouds reused when they pass the border,
// clouds moving away from it kept, and all of them standing while the map has no camera.

#include "world/map/clouds/Clouds.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "platform/camera/Camera.h"
#include "platform/engine/SceneHost.h"
#include "platform/engine/Time.h"
#include "platform/engine/WorldPose.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace CloudsTest {

using namespace Map::Clouds;

// Every range gives its low end, so each run places the clouds the same way.
class LowEnd final : public Platform::IRandom {
public:
    // Both Range overloads ignore the high end, so a test can work out a position by hand: an
    // XRange of {0, 1} gives 0 and a MoveSpeedRange of {2, 4} gives 2.
    int Range(int min, int) override { return min; }
    float Range(float min, float) override { return min; }
    float Value() override { return 0.0f; }
};

// Only the deltas carry time here: the clocks and the frame count stay at zero however many ticks
// a test runs, so code driven by them would see no time pass.
class Frame final : public Platform::Engine::ITime {
public:
    // Half a second at the low speed of 2 moves a cloud exactly 1 unit a tick, which keeps the
    // expected positions whole numbers.
    float DeltaTime() const override { return 0.5f; }
    float UnscaledDeltaTime() const override { return 0.5f; }
    float FixedDeltaTime() const override { return 0.02f; }
    float TimeScale() const override { return 1.0f; }
    void TimeScale(float) override {}
    std::int64_t FrameCount() const override { return 0; }
    double ScaledTimeSinceStart() const override { return 0.0; }
    double UnscaledTimeSinceStart() const override { return 0.0; }
    double RealtimeSinceStartup() const override { return 0.0; }
    std::int64_t UtcNowSeconds() const override { return 0; }
    std::int64_t UtcNowMilliseconds() const override { return 0; }
};

// Counts the clouds it makes, each a copy of the template with two pictures.
class CountingFactory final : public Zelk::IPrefabFactory<CloudBehaviour> {
public:
    explicit CountingFactory(Platform::Engine::SceneHost& host) : _host(host) {}
    CloudBehaviour& Create(Platform::Engine::SceneObject* parent) override {
        // The post-increment names the objects from Cloud0 and leaves made equal to the number
        // created so far.
        Platform::Engine::SceneObject& object = _host.CreateObject("Cloud" + std::to_string(made++));
        objects.push_back(&object);
        auto& renderer = object.AddBehaviour<Platform::Render::SpriteRenderer>();
        auto& cloud = object.AddBehaviour<CloudBehaviour>();
        // The link to the renderer is set by hand, since the cloud is assembled in code and no
        // prefab fills it in.
        cloud._renderer = object.GetBehaviourRefTo(renderer);
        cloud._sprites = {"A", "B"};
        cloud.SetParent(parent);
        return cloud;
    }
    int made = 0;
    // Holds each cloud ever made, including those no longer active; the pointers do not own the
    // objects.
    std::vector<Platform::Engine::SceneObject*> objects;

private:
    Platform::Engine::SceneHost& _host;
};

class NoParent final : public Ecs::Views::IParentProvider {
public:
    void SetParent(Platform::Engine::SceneObject&) override {}
};

struct Clouds : ::testing::Test {
    // The members, the controller among them, are already built when this body runs, so these
    // values and a test's later changes count only if they are set before the controller reads
    // them.
    Clouds() {
        settings.CloudsCount = 3;
        settings.ScaleRange = {2, 3};
        settings.RotationRange = {10, 20};
        settings.SpawnXRange = {-10, -5};
        settings.HeightRange = {5, 6};
        settings.XRange = {0, 1};
        settings.ZRange = {-1, 1};
        settings.MoveSpeedRange = {2, 4};
        settings.MoveDirection = {1, 0, 0};
        settings.BorderX = 50;
    }

    void WithCamera() {
        Platform::Engine::SceneObject& object = host.CreateObject("Camera");
        auto& camera = object.AddBehaviour<Platform::Cameras::Camera>();
        game.SetActualCamera(object.GetBehaviourRefTo(camera));
    }

    // Reads positions from the scene objects themselves, skipping inactive ones, so a cloud that
    // is switched off does not count.
    std::vector<float> Xs() const {
        std::vector<float> xs;
        for (Platform::Engine::SceneObject* object : factory.objects)
            if (object->ActiveSelf()) xs.push_back(Platform::Engine::PoseOf(*object).position.x);
        return xs;
    }

    // Declaration order matters: the factory keeps a reference to the host, the pool is built from
    // random and the factory, and the controller from nearly all of them. Destruction runs the
    // other way, so the controller goes first and the host last.
    Platform::Engine::SceneHost host;
    Map::Configs::CloudsSettings settings;
    LowEnd random;
    Frame time;
    CountingFactory factory{host};
    CloudPool pool{{random}, factory};
    NoParent parents;
    GameContext game;
    MapCloudsController controller{{pool, settings, parents, game, random, time}};
};

TEST_F(Clouds, ACountOfNoneMakesNoCloud) {
    settings.CloudsCount = 0;
    // With a camera present, the lack of clouds can come only from the count.
    WithCamera();
    controller.OnMapInitialized();
    controller.Tick();
    EXPECT_EQ(controller.CloudCount(), 0u);
    EXPECT_EQ(factory.made, 0);
}

TEST_F(Clouds, AfterTheFirstCloudsASpawnBandBeyondTheBorderOnlyReusesThem) {
    // Both bands lie past the border of 50, so a first cloud at 60 is due for reuse at once, and
    // so is one put back at 55.
    settings.XRange = {60, 60};
    settings.SpawnXRange = {55, 60};
    WithCamera();
    controller.OnMapInitialized();
    ASSERT_EQ(factory.made, 3);
    for (int tick = 0; tick < 4; ++tick) {
        controller.Tick();
        EXPECT_EQ(controller.CloudCount(), 3u);
    }
    EXPECT_EQ(factory.made, 3);
    // A reused cloud stands at the low end of the spawn band; one that had moved on after its
    // placing would be at 56.
    for (float x : Xs()) EXPECT_FLOAT_EQ(x, 55.0f);
}

TEST_F(Clouds, CloudsMovingAwayFromTheBorderAreKept) {
    settings.MoveDirection = {-1, 0, 0};
    WithCamera();
    controller.OnMapInitialized();
    for (int tick = 0; tick < 10; ++tick) controller.Tick();
    EXPECT_EQ(factory.made, 3);
    // Ten half-second frames at the low speed of 2 along -x.
    for (float x : Xs()) EXPECT_FLOAT_EQ(x, -10.0f);
}

TEST_F(Clouds, WithoutACameraTheCloudsStandStill) {
    controller.OnMapInitialized();
    controller.Tick();
    for (float x : Xs()) EXPECT_FLOAT_EQ(x, 0.0f);
    WithCamera();
    controller.Tick();
    // One tick's step from 0, so the tick spent without a camera is not made up later; that would
    // give 2.
    for (float x : Xs()) EXPECT_FLOAT_EQ(x, 1.0f);
}

} // namespace CloudsTest
