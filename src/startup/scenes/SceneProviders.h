#pragma once

#include "ecs/ContextProviders.h"
#include "ecs/Shared/SharedFwd.h"
#include "platform/di/Injection.h"
#include "platform/engine/Preferences.h"
#include "startup/scenes/SceneInterfaces.h"

#include <string_view>

namespace Zelk::Scenes {

// The scene to start from: the one last loaded or saved, else the City.
class SavedSceneProvider final : public ISceneProvider {
public:
    using Injection = Platform::Di::Interfaces<ISceneProvider>;
    explicit SavedSceneProvider(::Shared::SharedContextProvider& shared) : _shared(shared.Context()) {}

    SceneId Scene() const override;

private:
    SharedContext& _shared;
};

// What FirstSceneProvider keeps.
struct FirstSceneProviderNeeds {
    Platform::Engine::IPreferences& _preferences;
};

// The same, except that without a current scene the preference "Editor.FirstScene" decides.
class FirstSceneProvider final : public ISceneProvider, private Platform::Di::Keeps<FirstSceneProviderNeeds> {
public:
    static constexpr std::string_view FirstSceneKey = "Editor.FirstScene";

    using Injection = Platform::Di::Interfaces<ISceneProvider>;
    FirstSceneProvider(const FirstSceneProviderNeeds& needs, ::Shared::SharedContextProvider& shared)
        : Keeps(needs), _shared(shared.Context()) {}

    SceneId Scene() const override;

private:
    SharedContext& _shared;
};

// What SceneProgressProvider keeps.
struct SceneProgressProviderNeeds {
    ISceneProgressListener& _listener;
};

// Hands the loading progress to the splash screen's view.
class SceneProgressProvider final : public ISceneProgress, private Platform::Di::Keeps<SceneProgressProviderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ISceneProgress>;
    using Keeps::Keeps;

    void OnProgress(float value) override { _listener.OnProgress(value); }
};

} // namespace Zelk::Scenes
