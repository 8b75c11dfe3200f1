#pragma once

// Hand-wired: scene loading alone in a project container, without the rest of the project's rows.

// A project container holding scene loading over the headless engine, without the rest of the
// project: the engine's services, the entity world, the context providers, a recording splash (or
// the game's splash screen over a cover kept across scene loads) and the scene-loading services.
// Systems run once a frame, after waiting tasks resumed, as the project runner runs them.
//
// The scene loading is wired in the scene-world fixture library; a test includes this and the
// parts of scene loading it checks.

#include "ecs/Scene/SceneState.h"
#include "platform/di/Container.h"
#include "platform/di/Injection.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/Time.h"
#include "startup/scenes/SceneInterfaces.h"
#include "support/startup/StartupEngine.h"

#include <cstdint>
#include <string>
#include <vector>

class SceneContext;
class SceneEntity;
class SharedContext;

namespace Platform::Di {
class ITickable;
}

namespace Platform::Ecs {
class IExecuteSystem;
}

namespace Ecs::Scenes {
class AsyncSceneWithProgressLoader;
class SceneLoaderSystem;
} // namespace Ecs::Scenes

namespace Zelk {
class SplashScreenBehaviour;
}

namespace Support::Startup {

// Stands in for the splash screen: records the progress it is shown and the loaded calls.
class RecordingSplash final : public Zelk::Scenes::ISplashScreenProvider,
                              public Zelk::Scenes::ISplashScreen,
                              public Zelk::Scenes::ISceneProgressListener {
public:
    using Injection =
        Platform::Di::Interfaces<Zelk::Scenes::ISplashScreenProvider, Zelk::Scenes::ISceneProgressListener>;

    Zelk::Scenes::ISplashScreen& GetSplash() override { return *this; }
    void OnLoaded() override { ++Loaded; }
    // Throws once the value passes FailAbove (when that is set), as a view that is gone would.
    void OnProgress(float value) override;

    int Loaded = 0;
    std::vector<float> Progress;
    float FailAbove = -1.0f;
};

// Records every scene-state change it is told of: (frame, location, state).
class RecordingSceneStateListener final : public Zelk::Scenes::IOnSceneStateChangedListener {
public:
    struct Change {
        std::int64_t frame;
        std::string location;
        Zelk::Scenes::ESceneState state;
        bool operator==(const Change&) const = default;
    };

    RecordingSceneStateListener(const Platform::Engine::ITime& time, std::string name, std::vector<std::string>& calls);

    void OnSceneStateChanged(SceneEntity& scene, Zelk::Scenes::ESceneState state) override;

    std::vector<Change> Changes;

private:
    const Platform::Engine::ITime& _time;
    std::string _name;
    std::vector<std::string>& _calls;
};

// Runs the given systems in every frame's tick.
class SystemsKernel final : public Platform::Engine::IFrameKernel {
public:
    void FixedTick() override {}
    // A failure ends the frame's tick and is kept, as the container host keeps the run's failure.
    void Tick() override;
    void LateTick() override {}
    void GuiRender() override {}

    std::vector<Platform::Ecs::IExecuteSystem*> Systems;
    std::vector<Platform::Di::ITickable*> Tickables;
    std::vector<std::string> Failures;
};

// The cover as the game's start scene holds it, kept across scene loads.
Zelk::SplashScreenBehaviour& AddSplashCover(StartupEngine& engine);

struct SceneWorld {
    enum class ESplash { Recording, Game };

    explicit SceneWorld(ESplash kind = ESplash::Recording);
    ~SceneWorld();

    // A location with its manager and location scenes, each registered with the asset system.
    SceneEntity& AddLocation(const std::string& location, const std::string& scene, const std::string& manager);

    SceneContext& Scene();
    SharedContext& Shared();
    Ecs::Scenes::SceneLoaderSystem& Loader();
    Ecs::Scenes::AsyncSceneWithProgressLoader& SceneLoader();

    // Runs frames until the condition holds; false when it did not within the limit.
    template <typename F>
    bool RunUntil(F condition, int limit = 500) {
        for (int i = 0; i < limit; ++i) {
            if (condition()) return true;
            engine.loop.RunFrames(1);
        }
        return condition();
    }

    StartupEngine engine;
    RecordingSplash splash;
    Platform::Di::Container project{"Project"};
    SystemsKernel kernel;
};

} // namespace Support::Startup
