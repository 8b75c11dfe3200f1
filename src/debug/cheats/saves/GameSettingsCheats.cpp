#include "debug/cheats/saves/GameSettingsCheats.h"

#include "debug/cheats/CheatDrawers.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneHost.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/Renderers.h"

#include <algorithm>
#include <vector>

namespace Ui::Cheats {

GameSettingsCheats::~GameSettingsCheats() = default;

void GameSettingsCheats::Create(CheatPanelDrawer& drawer) {
    drawer.BeginFolder("GameSettings", "Cheats.Folder", false);
    drawer.BeginHorizontalGroup("GameSettingsHorizontal");
    drawer.AddButton("UnlockFps", [this] { SetTargetFrameRate(Unlocked); });
    drawer.AddButton("30 fps", [this] { SetTargetFrameRate(30); });
    drawer.AddButton("15 fps", [this] { SetTargetFrameRate(15); });
    drawer.EndGroup();
    drawer.BeginHorizontalGroup("GameSettingsHorizontal2");
    drawer.AddButton("10 fps", [this] { SetTargetFrameRate(10); });
    drawer.AddButton("5 fps", [this] { SetTargetFrameRate(5); });
    drawer.AddButton("3 fps", [this] { SetTargetFrameRate(3); });
    drawer.EndGroup();
    drawer.BeginHorizontalGroup("light-shadows");
    drawer.BuildButton([this] { SwitchLight(); }).SetLabel("Switch\nlight").SetFontSize(28).Apply();
    drawer.BuildButton([this] { SwitchShadows(); }).SetLabel("Switch\nshadows").SetFontSize(28).Apply();
    drawer.EndGroup();
    drawer.EndFolder();
}

void GameSettingsCheats::SetTargetFrameRate(std::int32_t rate) { _application.TargetFrameRate(rate); }

void GameSettingsCheats::Record() {
    if (!_lights.empty()) return;
    // The loaded scenes and the one that outlives them all.
    std::vector<Platform::Engine::Scene*> scenes{&_host.PersistentScene()};
    for (Platform::Engine::Scene* scene : _host.Scenes())
        if (scene->IsLoaded()) scenes.push_back(scene);
    for (Platform::Engine::Scene* scene : scenes) {
        for (Platform::Engine::SceneObject* root : scene->RootObjects()) {
            for (Platform::Render::Light* light : root->GetBehavioursInChildren<Platform::Render::Light>(true)) {
                const bool known = std::any_of(_lights.begin(), _lights.end(),
                                               [light](const Recorded& entry) { return entry.light.Get() == light; });
                if (!known)
                    _lights.push_back({light->Owner().GetBehaviourRefTo(*light), light->IsEnabled(), light->Shadows});
            }
        }
    }
}

void GameSettingsCheats::SwitchLight() {
    Record();
    _lightEnabled = !_lightEnabled;
    for (const Recorded& entry : _lights)
        if (Platform::Render::Light* light = entry.light.Get()) light->IsEnabled(_lightEnabled && entry.enabled);
}

void GameSettingsCheats::SwitchShadows() {
    Record();
    _shadowEnabled = !_shadowEnabled;
    for (const Recorded& entry : _lights)
        if (Platform::Render::Light* light = entry.light.Get())
            light->Shadows = _shadowEnabled ? entry.shadows : Platform::Render::ELightShadows::None;
}

} // namespace Ui::Cheats
