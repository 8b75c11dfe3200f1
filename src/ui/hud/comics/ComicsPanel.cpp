/*
 * Plays the comics page by page and then hands over to the base location. OnShowBegin rewinds the
 * page number and countdown, Tick runs the countdown, and both the timer and the page button turn
 * pages through NextPage. After the last page, or on a skip, GoToGame marks the comics complete,
 * moves the current-location flag and fires the signal to go there. Once _isComplete is set, Tick,
 * NextPage and Skip do nothing more. Page views and skips are reported only in the first session.
 */
#include "ui/hud/comics/ComicsPanel.h"

#include "core/ui/UiReactiveExtension.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "platform/engine/AssetSystem.h"
#include "platform/engine/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateParts.h"
#include "services/analytics/IAnalytics.h"
#include "services/analytics/statistics/IStatistics.h"
#include "services/localization/ILocalization.h"
#include "startup/scenes/SceneNames.h"
#include "startup/scenes/ScenePreloadSystem.h"
#include "ui/framework/windows/common/PanelParts.h"
#include "ui/hud/shared/ComicsPageBehaviour.h"
#include "world/structures/signals/location/ExitCommands.h"

#include <algorithm>

namespace Ui::Comics {

namespace Detail = ::Ui::Hud::Detail;

namespace ComicsPanelParts {

// Asks first whether the signal is declared, so repeated shows do not declare it twice. The
// optional subscriber allows firing with nobody listening.
template <typename TSignal>
void Declare(Platform::Di::SignalBus& bus) {
    if (!bus.IsDeclared<TSignal>()) bus.DeclareSignal<TSignal>().OptionalSubscriber();
}

Plan::LocationId Base() { return Plan::LocationId(std::string(Ecs::Databases::LocationName::Base)); }

} // namespace ComicsPanelParts

ComicsPanel::~ComicsPanel() { Dispose(); }

DuderoEntity* ComicsPanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    // A second pass would subscribe both buttons again, so an element already built is returned as
    // it is.
    if (DuderoEntity* built = UiElement()) return built;
    ComicsPanelView& view = Detail::LoadedView<ComicsPanelView>(*this);
    namespace UiReactiveExtension = Zelk::Extensions::UiReactiveExtension;
    UiReactiveExtension::OnClickSubscribeDisposable(Detail::Part(view.Button, *this, "Button"), [this] {
        NextPage();
    }).AddTo(_disposable);
    UiReactiveExtension::OnClickSubscribeDisposable(Detail::Part(view.SkipButton, *this, "SkipButton"), [this] {
        Skip();
    }).AddTo(_disposable);
    DuderoEntity* element = CreateOwnElement(context, parent, &view.Owner());
    // The element starts out active only under an active parent; with no parent it starts
    // inactive.
    element->isActive(parent != nullptr && parent->isActive());
    Detail::AddButtonElement(context, *element, "Button", view.Button);
    Detail::AddButtonElement(context, *element, "SkipButton", view.SkipButton);
    return element;
}

void ComicsPanel::OnShowBegin() {
    ComicsPanelParts::Declare<Zelk::Scenes::OnPreloadSceneSignal>(_bus);
    // Preloading the base location is requested as the comics begin, so it can proceed while the
    // pages are being read.
    _bus.Fire(Zelk::Scenes::OnPreloadSceneSignal{ComicsPanelParts::Base()});
    _presenter.IsActive.Value(true);
    // Page -1 with no time left makes the next Tick call NextPage, which raises the number to 0
    // and shows the first page.
    _pageNumber = -1;
    _countdown = 0.0f;
    _statistics.IncrementValue(CounterKey, 1.0);
    // Read after the increment, so a count of 1 marks the very first show; read before it, that
    // show would not yet be counted.
    _firstSession = _statistics.GetEntry(CounterKey).Count == 1;
    if (const ComicsPanelView* view = GetView<ComicsPanelView>()) {
        // ChangePage only switches pages on and leaves the earlier ones showing, so a new run has
        // to hide them all here.
        for (const auto& page : view->PageBehaviours)
            if (Ui::Hud::ComicsPageBehaviour* live = page.Get()) live->Owner().SetActive(false);
    }
}

void ComicsPanel::OnHideBegin() { _presenter.IsActive.Value(false); }

void ComicsPanel::Tick() {
    if (!_presenter.IsActive.Value() || _isComplete) return;
    _countdown -= _time.DeltaTime();
    if (_countdown <= 0.0f) NextPage();
}

// Signed on purpose: NextPage subtracts 2, which would wrap around for an unsigned count of 0 or
// 1.
std::int32_t ComicsPanel::PageCount() const {
    const ComicsPanelView* view = GetView<ComicsPanelView>();
    return view != nullptr ? static_cast<std::int32_t>(view->PageBehaviours.size()) : 0;
}

void ComicsPanel::NextPage() {
    // A tap counts only once the remaining time is down to TapGuard, which keeps quick taps from
    // racing through the pages.
    if (_countdown > TapGuard || _isComplete) return;
    _countdown = PageDuration;
    // True on the last page: with four pages the limit is 2, so page 2 still moves on to 3, and
    // page 3 leads to the game. With no pages the limit is -2, and even the starting -1 goes
    // straight to the game.
    if (_pageNumber > PageCount() - 2) {
        GoToGame();
        return;
    }
    ChangePage();
}

void ComicsPanel::ChangePage() {
    ++_pageNumber;
    ComicsPanelView& view = Detail::LoadedView<ComicsPanelView>(*this);
    // NextPage has made sure that there is at least one page, so the index is never negative.
    const std::int32_t index = std::min(_pageNumber, PageCount() - 1);
    if (Ui::Hud::ComicsPageBehaviour* page = view.PageBehaviours[static_cast<std::size_t>(index)].Get()) {
        page->Owner().SetActive(true);
        page->Run();
        if (Platform::Ui::Label* text = view.PageText.Get()) text->Text(_localization.Find(page->Key()).Str());
    }
    if (_firstSession) SendFrame("FrameView");
}

void ComicsPanel::Skip() {
    // Once complete, by the timer or an earlier skip, the comics have handed over already.
    if (_blockInput || _isComplete) return;
    // Set before the handover, so another skip raised while the signal is being handled returns at
    // once.
    _blockInput = true;
    GoToGame();
    // GoToGame leaves the page number alone, so the event still names the page that was skipped,
    // counted from 0.
    if (_firstSession) SendFrame("FrameSkip");
}

void ComicsPanel::SendFrame(const char* parameter) const {
    _analytics.Create(EventName).SetParameter(parameter, "Frame" + std::to_string(_pageNumber)).Flush();
}

void ComicsPanel::GoToGame() {
    // Set first, so that nothing reached from the signal below can turn a page or hand over again.
    _isComplete = true;
    MapContext& map = _map.Context();
    // The old flag is cleared before the new one is set, which also works when the base already
    // was the current location.
    if (MapEntity* current = map.currentLocationEntity()) current->isCurrentLocation(false);
    if (MapEntity* base = ::GetEntityWithName(map, std::string(Ecs::Databases::LocationName::Base)))
        base->isCurrentLocation(true);
    _analytics.StoreValue(ChangeSceneKey, static_cast<float>(_time.RealtimeSinceStartup()), 2);
    ComicsPanelParts::Declare<Ui::Hud::OnGotoLocation>(_bus);
    // Fired last, when the map already names the base as current and the start time of the change
    // is stored.
    _bus.Fire(Ui::Hud::OnGotoLocation{ComicsPanelParts::Base()});
}

void ComicsWindow::AddControllers() { AddController<ComicsPanel>(); }

ComicsPanelView& BuildComicsPanel(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                                  Platform::Tasks::MainThreadScheduler& scheduler,
                                  const std::vector<std::string>& pageKeys) {
    using Platform::Ui::TemplateParts::Child;
    using Platform::Ui::TemplateParts::RefTo;
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<ComicsPanelView>(tweens, scheduler);
    view.Background = RefTo(Child(object, "Background").AddBehaviour<Platform::Ui::Image>());
    Platform::Engine::SceneObject& pages = Child(object, "Pages");
    // The order of the keys is the order of play. Object names count from 1 and page numbers from
    // 0, so the first key belongs to "Page1" and is shown as page 0.
    for (std::size_t i = 0; i < pageKeys.size(); ++i) {
        Platform::Engine::SceneObject& pageObject = Child(pages, "Page" + std::to_string(i + 1));
        auto& page = pageObject.AddBehaviour<Ui::Hud::ComicsPageBehaviour>();
        page.PageKey = pageKeys[i];
        pageObject.SetActive(false);
        view.PageBehaviours.push_back(RefTo(page));
    }
    view.PageText = RefTo(Child(object, "PageText").AddBehaviour<Platform::Ui::Label>());
    view.Button = RefTo(Child(object, "Button").AddBehaviour<Platform::Ui::Button>());
    view.SkipButton = RefTo(Child(object, "SkipButton").AddBehaviour<Platform::Ui::Button>());
    return view;
}

void RegisterComicsPanel(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                         Platform::Tasks::MainThreadScheduler& scheduler) {
    // The template keeps references to the tween manager and the scheduler, so both must outlive
    // every use of it.
    assets.RegisterTemplate(std::string(ComicsPanelAddress),
                            [&tweens, &scheduler](Platform::Engine::SceneObject& object) {
                                BuildComicsPanel(object, tweens, scheduler, ComicsPageKeys());
                            });
}

} // namespace Ui::Comics
