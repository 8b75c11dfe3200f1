#pragma once

#include "ecs/Scene/SceneState.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/math/Vector3.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tasks/Task.h"
#include "startup/scenes/PlayerStartedPositionProvider.h"

#include <cstdint>
#include <optional>
#include <vector>

class ActionsContext;
class ActionsEntity;
class GameContext;
class GameEntity;

namespace Platform::Engine {
class IPreferences;
}

namespace Shared {
class SharedContextProvider;
}

namespace Zelk::Storekeeper {
class IEntityContainersFactory;
}

namespace Ecs::Obsolete {

// What GameInitializeSystem keeps.
struct GameInitializeSystemNeeds {
    GameContext& _game;
    ActionsContext& _actions;
    ::Shared::SharedContextProvider& _shared;
    Zelk::Storekeeper::IEntityContainersFactory& _containers;
    Games::PlayerStartedPositionProvider& _startPosition;
    Platform::Tasks::MainThreadScheduler& _scheduler;
    Platform::Engine::IPreferences& _preferences;
};

// Puts the entities a loaded gameplay scene starts from into its Game context: the gameplay camera,
// the player, the inventory camera and the holder of the player's virtual container. A spawn point
// a tester saved for the player in this location takes the place of the location's start point. At the base it
// also re-announces every action's visibility a few seconds later, once the scene's own features
// have started. Lives in the gameplay scene's container and hears its scene-state changes there.
class GameInitializeSystem final : public Zelk::Scenes::IOnSceneStateChangedListener,
                                   public Platform::Di::IDisposable,
                                   private Platform::Di::Keeps<GameInitializeSystemNeeds> {
public:
    static constexpr const char* CameraPrefab = "Camera";
    static constexpr const char* PlayerPrefab = "Player";
    static constexpr const char* InventoryCameraPrefab = "InventoryCamera";
    static constexpr std::int32_t VirtualContainerSize = 10;
    // Real time, so a paused or slowed game still re-announces.
    static constexpr std::int64_t ReannounceMilliseconds = 3000;

    using Injection = Platform::Di::Interfaces<Zelk::Scenes::IOnSceneStateChangedListener, Platform::Di::IDisposable>;

    explicit GameInitializeSystem(const GameInitializeSystemNeeds& needs);
    GameInitializeSystem(const GameInitializeSystem&) = delete;
    GameInitializeSystem& operator=(const GameInitializeSystem&) = delete;

    void OnSceneStateChanged(SceneEntity& scene, Zelk::Scenes::ESceneState state) override;
    // A pending re-announcement never reaches a scene that is going.
    void Dispose() override { _lifetime.Cancel(); }

    // The camera keeps to quarter turns: the angle rounded down to a multiple of 90 degrees.
    static float CameraAngle(float startAngle);
    // The spawn point saved for the player in the Shared player's current location; none without
    // its marker, a Shared player or a current location.
    std::optional<Games::StartPoint> SavedSpawnPoint() const;

private:
    void CreateCamera(const Platform::Vector3& position, float angle);
    void CreatePlayer(const Platform::Vector3& position, float angle);
    void CreateInventoryCamera();
    void CreateVirtualContainer();
    Platform::Tasks::Task<> ReannounceActionsLater();
    void ReannounceActionsAtBase();

    std::vector<ActionsEntity*> _buffer;
    Platform::Tasks::CancellationSource _lifetime; // last: cancels pending work before the rest goes
};

} // namespace Ecs::Obsolete
