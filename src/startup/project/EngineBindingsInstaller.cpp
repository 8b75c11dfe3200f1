/*
 * Fills the project container in one pass from two sources. BindInstance passes on objects that
 * already exist behind the references in _services, while Bind names a type for the container to
 * provide itself. Copying EngineServices copies references only, so the objects behind them must
 * outlive every use made through the container.
 */
#include "startup/project/EngineBindingsInstaller.h"

#include "core/scene/SceneObjectExtensions.h"
#include "platform/analytics/ProductAnalyticsSdk.h"
#include "platform/audio/AudioEngine.h"
#include "platform/engine/DebugRecorders.h"
#include "platform/engine/Input.h"
#include "platform/engine/SeededRandom.h"
#include "platform/engine/UrlOpener.h"
#include "platform/http/HttpClient.h"
#include "platform/render/Material.h"
#include "platform/services/AttributionSdk.h"
#include "platform/services/Clipboard.h"
#include "platform/services/EngineLogHook.h"
#include "platform/services/GameServices.h"
#include "platform/services/LocalTime.h"
#include "platform/services/Notifications.h"
#include "platform/services/ReviewPrompt.h"
#include "platform/tween/TweenManager.h"
#include "services/analytics/gdpr/GdprWebProvider.h"

namespace Ecs::Bootstrap {

void EngineBindingsInstaller::InstallBindings(Platform::Di::Container& container) {
    // The argument's static type is the one declared in EngineServices: application arrives here
    // as IApplication, whatever class stands behind it.
    container.BindInstance(_services.application);
    container.BindInstance(_services.time);
    container.BindInstance(_services.host);
    container.BindInstance(_services.assets);
    container.BindInstance(_services.preferences);
    container.BindInstance(_services.scheduler);
    container.BindInstance(_services.random);
    // Bound by type because EngineServices has no member for it; it is a separate binding from the
    // engine's random above.
    container.Bind<Platform::Engine::CosmeticRandom>();
    container.BindInstance(_services.audio);
    container.BindInstance(_services.network);
    container.BindInstance(_services.mediation);
    container.BindInstance(_services.billing);
    container.BindInstance(_services.device);
    container.BindInstance(_services.tweens);
    container.Bind<Zelk::Extensions::SceneObjectExtensions>();
    // The member is declared as the concrete HeadlessInput, so As is needed to offer it under
    // IInput.
    container.BindInstance(_services.input).As<Behaviours::IInput>();
    // As puts the class behind its interface, so code that asks for IProductAnalyticsSdk does not
    // depend on the headless class, and choosing another implementation changes this line alone.
    // The other headless bindings follow the same pattern.
    container.Bind<Platform::Analytics::HeadlessProductAnalytics>().As<Platform::Analytics::IProductAnalyticsSdk>();
    container.Bind<Platform::Engine::HeadlessUrlOpener>().As<Platform::Engine::IUrlOpener>();
    container.Bind<Platform::Engine::HeadlessDebugGui>().As<Platform::Engine::IDebugGui>();
    container.Bind<Platform::Engine::HeadlessDebugDraw>().As<Platform::Engine::IDebugDraw>();
    container.BindInstance(_services.localClock);
    container.BindInstance(_services.notifications);
    container.BindInstance(_services.logHook);
    container.Bind<Platform::Services::HeadlessGameServices>().As<Platform::Services::IGameServices>();
    container.Bind<Platform::Services::HeadlessReviewManager>().As<Platform::Services::IReviewManager>();
    container.Bind<Platform::Services::HeadlessClipboard>().As<Platform::Services::IClipboard>();
    container.Bind<Platform::Services::RecordingAttributionSdk>().As<Platform::Services::IAttributionSdk>();
    container.Bind<Platform::Services::CrashReportStore>().As<Platform::Services::ICrashReports>();
    container.BindInstance(_services.http);
    container.BindInstance(_services.shaderGlobals);
    container.BindInstance(_services.cameraImpulses);
    // Bound without As, so its users ask for the class itself.
    container.Bind<Zelk::Analytics::Gdpr::GdprWebProvider>();
}

} // namespace Ecs::Bootstrap
