#include "startup/project/EngineBindingsInstaller.h"

#include "core/scene/SceneObjectExtensions.h"
#include "platform/analytics/ProductAnalyticsSdk.h"
#include "platform/engine/Input.h"
#include "platform/engine/UrlOpener.h"
#include "platform/tween/TweenManager.h"
#include "services/analytics/IAttribution.h"
#include "services/analytics/gdpr/GdprWebProvider.h"

namespace Ecs::Bootstrap {

void EngineBindingsInstaller::InstallBindings(Platform::Di::Container& container) {
    container.BindInstance(_services.application);
    container.BindInstance(_services.time);
    container.BindInstance(_services.host);
    container.BindInstance(_services.assets);
    container.BindInstance(_services.preferences);
    container.BindInstance(_services.scheduler);
    container.BindInstance(_services.random);
    container.BindInstance(_services.network);
    container.BindInstance(_services.mediation);
    container.BindInstance(_services.billing);
    container.BindInstance(_services.device);
    container.BindInstance(_services.tweens);
    container.Bind<Zelk::Extensions::SceneObjectExtensions>();
    container.BindInstance(_services.input).As<Behaviours::IInput>();
    container.Bind<Platform::Analytics::HeadlessProductAnalytics>().As<Platform::Analytics::IProductAnalyticsSdk>();
    container.Bind<Platform::Engine::HeadlessUrlOpener>().As<Platform::Engine::IUrlOpener>();
    container.Bind<Zelk::Analytics::RecordingAttribution>().As<Zelk::Analytics::IAttribution>();
    container.Bind<Zelk::Analytics::Gdpr::HeadlessGdprWebProvider>().As<Zelk::Analytics::Gdpr::IGdprWebProvider>();
}

} // namespace Ecs::Bootstrap
