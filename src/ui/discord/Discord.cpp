/*
 * Queues the Discord offer as a deferred message and runs the window with its join and close
 * buttons. DiscordOpener only enqueues the message and opens no window itself. The panel ties the
 * view's buttons to Join and Close when its hierarchy is built, and both end by going back through
 * the window opener. The template builder at the end assembles the view that carries these
 * buttons.
 */
#include "ui/discord/Discord.h"

#include "core/ui/UiReactiveExtension.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/engine/AssetSystem.h"
#include "platform/engine/UrlOpener.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateParts.h"
#include "progression/quests/deferred/DeferredMessageExtensions.h"
#include "services/analytics/statistics/IStatistics.h"
#include "services/logging/D.h"
#include "services/settings/GameSettings.h"
#include "ui/framework/windows/common/BackgroundPanels.h"
#include "ui/framework/windows/common/PanelParts.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/framework/windows/keys/OptionsLinks.h"

namespace Ui::Discord {

namespace Detail = ::Ui::Hud::Detail;

void DiscordOpener::OnMapInitialized() {
    // The setting governs only the offer made when the map is ready; a direct call to Open does
    // not look at it.
    if (_settings.IsShowDiscordOnMap()) Open();
}

void DiscordOpener::Open() {
    DeferredMessageEntity* message = nullptr;
    // Refused while one waits: that one is the offer.
    (void)Ecs::DeferredMessage::DeferredMessageExtensions::CreateAndEnqueue(
        _deferredMessage, Ecs::DeferredMessage::EDeferredMessageType::Discord, message, true);
}

DiscordWindowPanel::~DiscordWindowPanel() { Dispose(); }

DuderoEntity* DiscordWindowPanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    // Building again would subscribe the buttons a second time, and one click would then count two
    // joins and go back two windows.
    if (DuderoEntity* built = UiElement()) return built;
    DiscordWindowPanelView& view = Detail::LoadedView<DiscordWindowPanelView>(*this);
    namespace UiReactiveExtension = Zelk::Extensions::UiReactiveExtension;
    // The callback captures this, so its subscription goes into _disposable rather than being left
    // to the button.
    UiReactiveExtension::OnClickSubscribeDisposable(Detail::Part(view.JoinButton, *this, "JoinButton"), [this] {
        Join();
    }).AddTo(_disposable);
    UiReactiveExtension::OnClickSubscribeDisposable(Detail::Part(view.CloseButton, *this, "CloseButton"), [this] {
        Close();
    }).AddTo(_disposable);
    DuderoEntity* element = CreateOwnElement(context, parent, &view.Owner());
    // The element starts as active as its parent, and inactive when there is none.
    element->isActive(parent != nullptr && parent->isActive());
    Detail::AddButtonElement(context, *element, "JoinButton", view.JoinButton);
    Detail::AddButtonElement(context, *element, "CloseButton", view.CloseButton);
    return element;
}

void DiscordWindowPanel::Join() {
    // Counts the click, not the visit: it comes before the page is opened, so a failed opening is
    // counted as well.
    _statistics.IncrementValue(DiscordCounterKey, JoinValue);
    // A failure is only logged, and the window goes back either way.
    if (!_browser.OpenURL(_links.Discord))
        D::Error("[DiscordWindowPanel]", "The page could not be opened:", _links.Discord);
    _windowOpener.BackWindow();
}

// Declining leaves the statistics untouched.
void DiscordWindowPanel::Close() { _windowOpener.BackWindow(); }

void DiscordWindow::AddControllers() {
    AddController<Ui::Hud::BackgroundPanel>();
    AddController<DiscordWindowPanel>();
}

DiscordWindowPanelView& BuildDiscordWindowPanel(Platform::Engine::SceneObject& object,
                                                Platform::Tween::TweenManager& tweens,
                                                Platform::Tasks::MainThreadScheduler& scheduler) {
    using Platform::Ui::TemplateParts::Child;
    using Platform::Ui::TemplateParts::RefTo;
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<DiscordWindowPanelView>(tweens, scheduler);
    // BuildHierarchy subscribes to these two fields and makes an element for each, so a further
    // button needs its lines there as well as here.
    view.JoinButton = RefTo(Child(object, "JoinButton").AddBehaviour<Platform::Ui::Button>());
    view.CloseButton = RefTo(Child(object, "CloseButton").AddBehaviour<Platform::Ui::Button>());
    return view;
}

void RegisterDiscordWindowPanel(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                                Platform::Tasks::MainThreadScheduler& scheduler) {
    // The builder is handed over to run later and holds both services by reference, so they must
    // outlive its last use.
    assets.RegisterTemplate(std::string(DiscordWindowPanelAddress),
                            [&tweens, &scheduler](Platform::Engine::SceneObject& object) {
                                BuildDiscordWindowPanel(object, tweens, scheduler);
                            });
}

} // namespace Ui::Discord
