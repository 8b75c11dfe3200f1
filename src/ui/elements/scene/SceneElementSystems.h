#pragma once

#include "ecs/Dudero/DuderoFwd.h"
#include "ecs/Scene/SceneState.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Group.h"
#include "platform/ecs/ReactiveSystem.h"
#include "startup/scenes/keys/LocationId.h"
#include "ui/elements/subscribers/IOnDuderoClickListener.h"
#include "ui/hud/keys/ICameraUpdatedListener.h"

#include <vector>

class SoundContext;

namespace Behaviours {
class CameraModel;
}
namespace Shared {
class SoundContextProvider;
}

// The element systems that reach into the scene: elements floating over world points, the
// heads-up joint of the loaded location, and the click sound.
namespace Ecs::Duderos {

// What WorldPositionSystem keeps.
struct WorldPositionSystemNeeds {
    DuderoContext& _context;
    Behaviours::CameraModel& _camera;
};

// After each camera update, every active element with a WorldPosition is put over its world point:
// the camera's viewport point times the canvas size, whether or not the point is on screen.
// Inactive elements keep where they were.
class WorldPositionSystem final : public WorldCanvas::ICameraUpdatedListener,
                                  private Platform::Di::Keeps<WorldPositionSystemNeeds> {
public:
    using Injection = Platform::Di::Interfaces<WorldCanvas::ICameraUpdatedListener>;

    explicit WorldPositionSystem(const WorldPositionSystemNeeds& needs);

    void CameraUpdate(const Platform::Rect& canvas) override;

private:
    Platform::Ecs::Group<DuderoEntity>& _group;
    std::vector<DuderoEntity*> _buffer; // reused by every update
};

// Resolves the joint "Current.Hud" once: "Root.Map" when the last scene to reach Loaded is the
// world map, else "Root.Hud" (also before any scene loaded).
class DuderoJointTypeSelectSystem final
    : public ::Ecs::AReactiveSystem<DuderoEntity, Zelk::Scenes::IOnSceneStateChangedListener> {
public:
    static constexpr const char* CurrentHud = "Current.Hud";
    static constexpr const char* RootHud = "Root.Hud";
    static constexpr const char* RootMap = "Root.Map";

    explicit DuderoJointTypeSelectSystem(DuderoContext& context);

    void OnSceneStateChanged(SceneEntity& scene, Zelk::Scenes::ESceneState state) override;

protected:
    bool Filter(DuderoEntity* entity) override;
    void React(std::vector<DuderoEntity*>& entities) override;

private:
    Plan::LocationId _location;
};

// What SoundClickListener keeps.
struct SoundClickListenerNeeds {
    ::Shared::SoundContextProvider& _sound;
};

// A clicked element with a Sound asks for it once, as a plain sound with no delay; the rest are
// silent.
class SoundClickListener final : public IOnDuderoClickListener, private Platform::Di::Keeps<SoundClickListenerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IOnDuderoClickListener>;

    explicit SoundClickListener(const SoundClickListenerNeeds& needs);

    void OnClick(DuderoEntity& element) override;

private:
    SoundContext& _context;
};

} // namespace Ecs::Duderos
