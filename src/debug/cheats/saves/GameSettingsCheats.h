#pragma once

// The engine's frame rate, and the scene lights and their shadows, from the panel.

#include "debug/cheats/CheatConfig.h"
#include "platform/di/Injection.h"
#include "platform/engine/SceneObject.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Platform::Engine {
class IApplication;
class SceneHost;
} // namespace Platform::Engine
namespace Platform::Render {
class Light;
enum class ELightShadows;
} // namespace Platform::Render

namespace Ui::Cheats {

// What GameSettingsCheats keeps.
struct GameSettingsCheatsNeeds {
    Platform::Engine::IApplication& _application;
    // The loaded scenes whose lights the switches turn.
    Platform::Engine::SceneHost& _host;
};

// The first switch records every light of the loaded scenes as it is then; each switch after that
// turns the recorded lights off or back to what was recorded, so a light that was off stays off.
// Lights made after the record are left alone.
class GameSettingsCheats final : public ICheat, private Platform::Di::Keeps<GameSettingsCheatsNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ICheat>;
    using Keeps::Keeps;
    ~GameSettingsCheats() override;

    static constexpr std::string_view Name = "Ui.Cheats.GameSettingsCheats";
    // "UnlockFps": the largest frame rate the engine takes, not 0 or -1, which it reads as a default.
    static constexpr std::int32_t Unlocked = 2147483647;

    std::string_view FullName() const override { return Name; }
    void Create(CheatPanelDrawer& drawer) override;

    void SetTargetFrameRate(std::int32_t rate);
    void SwitchLight();
    void SwitchShadows();

private:
    // Held by reference: a light destroyed since is passed over.
    struct Recorded {
        Platform::Engine::Ref<Platform::Render::Light> light;
        bool enabled = true;
        Platform::Render::ELightShadows shadows{};
    };
    void Record();

    std::vector<Recorded> _lights;
    bool _lightEnabled = true;
    bool _shadowEnabled = true;
};

} // namespace Ui::Cheats
