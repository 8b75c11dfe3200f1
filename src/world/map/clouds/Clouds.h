#pragma once

// Clouds over the world map: a fixed number of sprites at random heights, depths, sizes and speeds
// drift in one direction facing the camera, and those that pass the border line go back to a pool,
// replaced by new ones from the spawn band.

#include "core/pools/APrefabPool.h"
#include "core/views/ParentProvider.h"
#include "ecs/Game/GameContext.h"
#include "platform/core/Random.h"
#include "platform/di/Container.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/render/Renderers.h"
#include "world/map/IOnMapInitializedListener.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform::Engine {
class ITime;
}

namespace Map::Configs {

// Content: "locations/clouds_settings.json", every value given. A range is [low, high], both ends
// included.
//   {"CloudsCount", "ScaleRange", "RotationRange" (degrees about the vertical), "SpawnXRange",
//    "HeightRange", "XRange", "ZRange", "MoveSpeedRange", "MoveDirection": [x, y, z], "BorderX"}
class CloudsSettings {
public:
    static constexpr std::string_view FileName = "clouds_settings.json";

    std::int32_t CloudsCount = 0;
    Platform::Vector2 ScaleRange;
    Platform::Vector2 RotationRange;
    Platform::Vector2 SpawnXRange;
    Platform::Vector2 HeightRange;
    Platform::Vector2 XRange;
    Platform::Vector2 ZRange;
    Platform::Vector2 MoveSpeedRange;
    Platform::Vector3 MoveDirection;
    float BorderX = 0.0f;

    // Throws Platform::DataException naming the file and the field on the first fault.
    static std::shared_ptr<CloudsSettings> Load(const std::filesystem::path& file);
    static std::shared_ptr<CloudsSettings> Parse(std::string_view text, const std::string& fileName);
};

} // namespace Map::Configs

namespace Map::Clouds {

// One cloud sprite; the pool hands it out again.
class CloudBehaviour final : public Platform::Engine::ABehaviour, public Zelk::IPoolablePrefab {
public:
    // A picture of _sprites, each as likely; none to choose from leaves the sprite as it is.
    void SetRandomSprite(Platform::IRandom& random);
    // Keeps the cloud's place in the world.
    void SetParent(Platform::Engine::SceneObject* parent) override;
    void Clear() override;

    Platform::Engine::Ref<Platform::Render::SpriteRenderer> _renderer;
    std::vector<std::string> _sprites;
};

// What CloudFactory keeps.
struct CloudFactoryNeeds {
    Platform::Di::Container& _container;
};

// A new copy of the cloud template, put under the parent with its world place kept.
class CloudFactory final : public Zelk::IPrefabFactory<CloudBehaviour>, private Platform::Di::Keeps<CloudFactoryNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Zelk::IPrefabFactory<CloudBehaviour>>;
    using Keeps::Keeps;
    CloudBehaviour& Create(Platform::Engine::SceneObject* parent) override;
};

// What CloudPool keeps.
struct CloudPoolNeeds {
    Platform::IRandom& _random;
};

class CloudPool final : public Zelk::APrefabPool<CloudBehaviour>, private Platform::Di::Keeps<CloudPoolNeeds> {
public:
    CloudPool(const CloudPoolNeeds& needs, Zelk::IPrefabFactory<CloudBehaviour>& factory)
        : APrefabPool(factory), Keeps(needs) {}

    // Shown with a new picture.
    CloudBehaviour& Get(Platform::Engine::SceneObject* parent);
    // Hidden and detached before it waits.
    void Return(CloudBehaviour& cloud);
};

// What MapCloudsController keeps.
struct MapCloudsControllerNeeds {
    CloudPool& _pool;
    const Configs::CloudsSettings& _settings;
    Ecs::Views::IParentProvider& _parents;
    GameContext& _game;
    Platform::IRandom& _random;
    Platform::Engine::ITime& _time;
};

class MapCloudsController final : public Ecs::Maps::IOnMapInitializedListener,
                                  public Platform::Di::ITickable,
                                  private Platform::Di::Keeps<MapCloudsControllerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Ecs::Maps::IOnMapInitializedListener, Platform::Di::ITickable>;
    using Keeps::Keeps;

    void OnMapInitialized() override;
    // Nothing while the map has no camera.
    void Tick() override;

    std::size_t CloudCount() const { return _clouds.size(); }

private:
    CloudBehaviour& SpawnCloud(float x);
    void MoveCloud(CloudBehaviour& cloud, float speed);
    static void RotateCloudTowardCamera(CloudBehaviour& cloud, const Platform::Engine::SceneObject& camera);
    void RemoveCloudsBehindBorder();
    void SpawnLackingClouds();
    float Random(const Platform::Vector2& range) { return _random.Range(range.x, range.y); }

    // Each live cloud with its speed, in the order they were made.
    std::vector<std::pair<CloudBehaviour*, float>> _clouds;
    std::vector<CloudBehaviour*> _removing;
};

} // namespace Map::Clouds
