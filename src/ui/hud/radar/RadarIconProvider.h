#pragma once

#include "ecs/Radar/RadarFwd.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/engine/SceneObject.h"
#include "ui/framework/properties/MutableProperty.h"
#include "ui/hud/radar/RadarIconBehaviour.h"

#include <string_view>

namespace Ui::Hud::Radar {

// The radar panel's state: whether its view is ready, and its three containers of icons (back to
// front). One per scene.
class RadarPanelPresenter final : public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    Dudero::MutableProperty<bool> IsInitialized{false};
    Dudero::MutableProperty<Platform::Engine::SceneObject*> Background{nullptr};
    Dudero::MutableProperty<Platform::Engine::SceneObject*> Container{nullptr};
    Dudero::MutableProperty<Platform::Engine::SceneObject*> Foreground{nullptr};

    void Dispose() override {
        IsInitialized.Dispose();
        Background.Dispose();
        Container.Dispose();
        Foreground.Dispose();
    }
};

// Hands out and takes back the pooled pictures of the radar's icons.
class IRadarIconProvider {
public:
    virtual ~IRadarIconProvider() = default;
    virtual RadarIconBehaviour& Get(RadarEntity& icon) = 0;
    virtual void Release(RadarIconBehaviour& view) = 0;
};

// What RadarIconProvider keeps.
struct RadarIconProviderNeeds {
    RadarPanelPresenter& _presenter;
    RadarIconBehaviour::Pool& _pool;
};

// The container comes from the icon's layer: "Foreground" the front one, any other name the back
// one, none the middle one.
class RadarIconProvider final : public IRadarIconProvider, private Platform::Di::Keeps<RadarIconProviderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IRadarIconProvider>;
    static constexpr std::string_view ForegroundLayer = "Foreground";

    using Keeps::Keeps;

    RadarIconBehaviour& Get(RadarEntity& icon) override;
    void Release(RadarIconBehaviour& view) override { _pool.Return(view); }
    Platform::Engine::SceneObject* ContainerOf(const RadarEntity& icon) const;
};

} // namespace Ui::Hud::Radar
