/*
 * Reads the cloud settings from JSON and runs the map's clouds from them. Load and Parse share one
 * reader, which checks the count, the order of each range and the size of the direction. The
 * controller first spreads clouds over XRange, then on each tick moves them, gathers those past
 * the border, hands these to the pool and spawns replacements from SpawnXRange. _clouds holds the
 * live clouds with their speeds, while _removing is filled and emptied within a single tick.
 */
#include "world/map/clouds/Clouds.h"

#include "ecs/Game/GameEntity.h"
#include "platform/camera/Camera.h"
#include "platform/engine/Time.h"
#include "platform/engine/WorldPose.h"
#include "platform/tween/Rotation.h"
#include "services/databases/ContentFields.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace Map::Configs {

namespace CloudsSettingsReader {

using Fields = ::Databases::Content::Fields;

Platform::Vector2 Range(Fields& fields, std::string_view name) {
    std::vector<float> values;
    fields.Required(name, values);
    // Refuse has to throw here: the lines below index both values without looking at the size
    // again.
    if (values.size() != 2) fields.Refuse(name, "expected [low, high]");
    // Equal ends pass, so [5, 5] pins a value.
    if (values[0] > values[1]) fields.Refuse(name, "the low end is above the high end");
    return {values[0], values[1]};
}

std::shared_ptr<CloudsSettings> Read(const nlohmann::json& document, const std::string& fileName) {
    auto settings = std::make_shared<CloudsSettings>();
    Fields fields(document, fileName);
    fields.Required("CloudsCount", settings->CloudsCount, [](const std::int32_t& count) -> Platform::Result<> {
        if (count < 0 || count > 1000) return Platform::Fail("expected 0..1000");
        return {};
    });
    settings->ScaleRange = Range(fields, "ScaleRange");
    settings->RotationRange = Range(fields, "RotationRange");
    settings->SpawnXRange = Range(fields, "SpawnXRange");
    settings->HeightRange = Range(fields, "HeightRange");
    settings->XRange = Range(fields, "XRange");
    settings->ZRange = Range(fields, "ZRange");
    settings->MoveSpeedRange = Range(fields, "MoveSpeedRange");
    std::vector<float> direction;
    fields.Required("MoveDirection", direction);
    if (direction.size() != 3) fields.Refuse("MoveDirection", "expected [x, y, z]");
    settings->MoveDirection = {direction[0], direction[1], direction[2]};
    fields.Required("BorderX", settings->BorderX);
    fields.Done();
    return settings;
}

} // namespace CloudsSettingsReader

std::shared_ptr<CloudsSettings> CloudsSettings::Load(const std::filesystem::path& file) {
    return CloudsSettingsReader::Read(::Databases::Content::ReadFile(file), file.generic_string());
}

std::shared_ptr<CloudsSettings> CloudsSettings::Parse(std::string_view text, const std::string& fileName) {
    return CloudsSettingsReader::Read(::Databases::Content::ParseText(text, fileName), fileName);
}

} // namespace Map::Configs

namespace Map::Clouds {

namespace CloudsDetail {

// Under the new parent (none: a root of its scene) at the same place in the world.
void Reparent(Platform::Engine::SceneObject& object, Platform::Engine::SceneObject* parent) {
    // Read before the parent changes, because the new parent would give the same local pose
    // another place in the world.
    const Platform::Engine::WorldPose world = Platform::Engine::PoseOf(object);
    object.SetParent(parent);
    Platform::Engine::PlaceInWorld(object, world);
}

} // namespace CloudsDetail

void CloudBehaviour::SetRandomSprite(Platform::IRandom& random) {
    Platform::Render::SpriteRenderer* renderer = _renderer.Get();
    if (renderer == nullptr || _sprites.empty()) return;
    // The size itself is passed as the upper end, so the index relies on the integer Range leaving
    // that end out: three sprites give 0, 1 or 2.
    renderer->Sprite = _sprites[static_cast<std::size_t>(random.Range(0, static_cast<int>(_sprites.size())))];
}

void CloudBehaviour::SetParent(Platform::Engine::SceneObject* parent) { CloudsDetail::Reparent(Owner(), parent); }

void CloudBehaviour::Clear() { CloudsDetail::Reparent(Owner(), nullptr); }

CloudBehaviour& CloudFactory::Create(Platform::Engine::SceneObject* parent) {
    CloudBehaviour& made = _container.Resolve<CloudBehaviour>();
    CloudsDetail::Reparent(made.Owner(), parent);
    return made;
}

CloudBehaviour& CloudPool::Get(Platform::Engine::SceneObject* parent) {
    CloudBehaviour& cloud = APrefabPool::Get(parent);
    cloud.Owner().SetActive(true);
    cloud.SetRandomSprite(_random);
    return cloud;
}

void CloudPool::Return(CloudBehaviour& cloud) {
    cloud.Owner().SetActive(false);
    APrefabPool::Return(cloud);
}

void MapCloudsController::OnMapInitialized() {
    // Adds the full count without looking at the clouds already there, so a second call would
    // double them.
    for (std::int32_t i = 0; i < _settings.CloudsCount; ++i) SpawnCloud(Random(_settings.XRange));
}

// Sets place, scale, turn and speed anew each time, since a cloud from the pool may still carry
// those of its last use.
CloudBehaviour& MapCloudsController::SpawnCloud(float x) {
    CloudBehaviour& cloud = _pool.Get(nullptr);
    Platform::Engine::SceneObject& object = cloud.Owner();
    _parents.SetParent(object);
    // Set after the parent is chosen and in world space, so the ranges mean world units wherever
    // the parent sits.
    Platform::Engine::SetWorldPosition(object, {x, Random(_settings.HeightRange), Random(_settings.ZRange)});
    object.LocalScale(Platform::Vector3{1.0f, 1.0f, 1.0f} * Random(_settings.ScaleRange));
    // Lasts until the first tick with a camera, which overwrites the cloud's world rotation.
    object.LocalRotation(
        Platform::Tween::FromEuler(Platform::Vector3{0.0f, 1.0f, 0.0f} * Random(_settings.RotationRange)));
    _clouds.emplace_back(&cloud, Random(_settings.MoveSpeedRange));
    return cloud;
}

void MapCloudsController::Tick() {
    if (!_game.hasActualCamera()) return;
    const Platform::Cameras::Camera* camera = _game.actualCamera().Reference.Get();
    if (camera == nullptr) return;
    for (const auto& [cloud, speed] : _clouds) {
        MoveCloud(*cloud, speed);
        RotateCloudTowardCamera(*cloud, camera->Owner());
        // Only gathered here, because erasing from _clouds inside this loop would invalidate its
        // iterators. The test is on x alone and takes in the border itself.
        if (Platform::Engine::PoseOf(cloud->Owner()).position.x >= _settings.BorderX) _removing.push_back(cloud);
    }
    // Removal goes first, so that the spawn step sees the shortfall and restores the count within
    // the same tick.
    RemoveCloudsBehindBorder();
    SpawnLackingClouds();
}

void MapCloudsController::MoveCloud(CloudBehaviour& cloud, float speed) {
    Platform::Engine::SceneObject& object = cloud.Owner();
    const Platform::Vector3 position = Platform::Engine::PoseOf(object).position;
    // MoveDirection is not normalised, so its length scales the speed: direction (2, 0, 0), speed
    // 3 and a 0.5 s frame move the cloud 3 units.
    Platform::Engine::SetWorldPosition(object, position + _settings.MoveDirection * (_time.DeltaTime() * speed));
}

void MapCloudsController::RotateCloudTowardCamera(CloudBehaviour& cloud, const Platform::Engine::SceneObject& camera) {
    const Platform::Quaternion view = Platform::Engine::PoseOf(camera).rotation;
    // Looking at its own place plus the camera's forward: parallel to the view.
    Platform::Engine::SetWorldRotation(cloud.Owner(), Platform::Tween::LookRotation(view * Platform::Vector3::Forward(),
                                                                                    view * Platform::Vector3::Up()));
}

void MapCloudsController::RemoveCloudsBehindBorder() {
    for (CloudBehaviour* cloud : _removing) {
        const auto found =
            std::find_if(_clouds.begin(), _clouds.end(), [cloud](const auto& entry) { return entry.first == cloud; });
        // Dropped from _clouds before it goes back, so the list never holds a cloud that waits in
        // the pool. The speed goes with the entry.
        if (found != _clouds.end()) _clouds.erase(found);
        _pool.Return(*cloud);
    }
    _removing.clear();
}

void MapCloudsController::SpawnLackingClouds() {
    // A negative count cast straight to size_t would become a huge number and the loop would go on
    // spawning.
    const auto wanted = static_cast<std::size_t>(std::max(_settings.CloudsCount, 0));
    while (_clouds.size() < wanted) SpawnCloud(Random(_settings.SpawnXRange));
}

} // namespace Map::Clouds
