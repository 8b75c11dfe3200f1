/*
 * Fills the location result screen when it shows and handles its clicks.
 * LocationResultRankSubPanel reads the results, writes them to the lines and feeds the calculator;
 * RankIconSubPanel takes the rank from that calculator, so the rank sub-panel's OnShow has to run
 * first. LocationIconSubPanel likewise has to hide the icons before RankIconSubPanel or
 * RaidIconSubPanel activates one. Button clicks end in GoTo, Stay or FlipScroll, and GoTo runs the
 * return reports, one of which asks the rank sub-panel for the loot share.
 */
#include "world/map/ui/results/LocationResultSubPanels.h"

#include "core/ui/UiReactiveExtension.h"
#include "ecs/Raid/RaidContext.h"
#include "ecs/Raid/RaidEntity.h"
#include "platform/core/Exception.h"
#include "platform/di/SignalBus.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ScrollRect.h"
#include "services/analytics/IAnalytics.h"
#include "services/analytics/statistics/IStatistics.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/framework/styles/UiButtonBehaviour.h"
#include "ui/framework/styles/UiColoredBehaviour.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/guidance/hints/elements/HintElements.h"
#include "ui/icons/IIconDatabase.h"
#include "world/map/ui/results/LocationResultPanelView.h"
#include "world/results/LocationRankCalculator.h"
#include "world/results/LocationResultProvider.h"
#include "world/structures/signals/location/ExitCommands.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace Ui::LocationResult {

using ::Saves::ELocationResultButtonType;
using ::Saves::ELocationResultParameterType;
using ::Saves::ELocationResultValue;
using ::Saves::ILocationResult;

// Picks out the ForceValue results once, so that RefreshRank can apply them after the ordinary
// lines.
LocationResultRankSubPanel::LocationResultRankSubPanel(const LocationResultRankSubPanelNeeds& needs) : Keeps(needs) {
    for (ILocationResult* result : _results)
        if (result != nullptr && result->Type() == ELocationResultParameterType::ForceValue)
            _forceValueResults.push_back(result);
}

void LocationResultRankSubPanel::Initialize(LocationResultPanelView& view) {
    // Without this guard a second build would append the same kinds to _lines again, and
    // RefreshRank would rank them twice.
    if (_initialized) return;
    _initialized = true;
    // Lines are hidden first because GetEmptyParameterDrawer takes an active line for one in use.
    for (const auto& ref : view.ResultParameters)
        if (LocationParameterAnimatedBehaviour* line = ref.Get()) line->Hide();
    for (ELocationResultParameterType type : _provider.GetResultList()) {
        LocationParameterAnimatedBehaviour* line = view.GetEmptyParameterDrawer();
        // More kinds than lines: the rest go unshown.
        if (line == nullptr) break;
        // Activating the line claims it; otherwise the next pass would be given the same one.
        line->Owner().SetActive(true);
        _lines.emplace_back(type, line);
    }
}

void LocationResultRankSubPanel::OnShow(LocationResultPanelView&) { RefreshRank(); }

// RefreshRank starts adding ranks without clearing, so this showing's ranks are dropped here
// before the next one adds its own.
void LocationResultRankSubPanel::OnHide() { _calculator.Clear(); }

// _lines holds plain pointers to the view's lines, so those lines have to live until this call.
void LocationResultRankSubPanel::Dispose() {
    _calculator.Clear();
    _lines.clear();
}

ILocationResult& LocationResultRankSubPanel::ProviderOf(ELocationResultParameterType type) const {
    for (ILocationResult* result : _results)
        if (result != nullptr && result->Type() == type) return *result;
    throw Platform::Exception(std::string("No provider for ") + ::Saves::ToString(type));
}

void LocationResultRankSubPanel::RefreshRank() {
    for (const auto& [type, line] : _lines) {
        ILocationResult& result = ProviderOf(type);
        line->SetName(std::string("Ui.LocationResult.") + ::Saves::ToString(type));
        // The share a result ranks by is the one its reading leaves, so it is read before it is
        // ranked: ranking first would rank the previous showing's share (none, the first time).
        switch (result.ValueType()) {
        case ELocationResultValue::Percent:
            // A share of 0.375 becomes 37.5, and the line's ceiling makes the count end at 38%.
            line->SetValue(result.GetValue() * 100.0f, "%");
            break;
        case ELocationResultValue::Number:
            line->SetValue(result.GetValue(), "");
            break;
        case ELocationResultValue::String:
            line->SetString(result.GetKey());
            break;
        case ELocationResultValue::Key:
            line->SetKey(result.GetKey());
            break;
        default:
            // Read for the share it leaves, as above; no value is shown.
            (void)result.GetValue();
            break;
        }
        _calculator.AddRank(result.Type(), result.Percent());
    }
    for (ILocationResult* force : _forceValueResults) {
        // The negated test skips NaN along with 0 and negative values. Each forcing result that
        // passes clears the ranks before it, so with values 1, 0 and 2 the third alone stays in
        // the calculator.
        if (!(force->GetValue() > 0.0f)) continue;
        _calculator.Clear();
        _calculator.AddRank(force->Type(), force->Percent());
    }
}

float LocationResultRankSubPanel::GetParameter(ELocationResultParameterType type) const {
    return ProviderOf(type).GetValue();
}

// Built from the lines, so kinds left out for want of a free line are missing here too.
std::vector<ELocationResultParameterType> LocationResultRankSubPanel::ShownTypes() const {
    std::vector<ELocationResultParameterType> types;
    types.reserve(_lines.size());
    for (const auto& line : _lines) types.push_back(line.first);
    return types;
}

void LocationIconSubPanel::OnShow(LocationResultPanelView& view) {
    LocationIconSubPanelView* icons = view.LocationIcon.Get();
    if (icons == nullptr) return;
    for (const auto& icon : icons->Icons)
        if (LocationIconBehaviour* live = icon.Get()) live->Owner().SetActive(false);
}

namespace {

void PaintIconLabel(LocationResultPanelView& view, const ::Ui::Styles::StyleConfig& style,
                    ::Ui::Styles::ETextType type) {
    if (::Ui::Styles::UiColoredBehaviour* color = view.IconColor.Get()) {
        color->Type = type;
        color->Set(style);
    }
}

} // namespace

// A rank of 3 looks up the picture "Rank3". The label's key and colour are written even when no
// icon matches.
void RankIconSubPanel::OnShow(LocationResultPanelView& view) {
    const std::int32_t rank = _rank.Calculator().GetResultRank();
    LocationIconSubPanelView* icons = view.LocationIcon.Get();
    if (LocationIconBehaviour* icon = icons != nullptr ? icons->GetBehaviour(ELocationResultType::Regular) : nullptr) {
        icon->Owner().SetActive(true);
        icon->Set(_icons.Find("Rank" + std::to_string(rank)), _style.GetColor(::Ui::Styles::ETextType::Red));
    }
    view.SetIconLabelKey("Ui.LocationResult.Rank");
    PaintIconLabel(view, _style, ::Ui::Styles::ETextType::Red);
}

void RaidIconSubPanel::OnShow(LocationResultPanelView& view) {
    const RaidEntity* camp = _raids.Context().currentEntity();
    // Without a current camp the label keeps its earlier key and colour.
    if (camp == nullptr) return;
    const std::string iconId = camp->hasIconId() ? camp->iconId().Value : std::string();
    LocationIconSubPanelView* icons = view.LocationIcon.Get();
    if (LocationIconBehaviour* icon = icons != nullptr ? icons->GetBehaviour(ELocationResultType::Raid) : nullptr) {
        icon->Owner().SetActive(true);
        // An icon id of "Mill" looks up "Location.Mill.Icon".
        icon->Set(_icons.Find("Location." + iconId + ".Icon"), Platform::Color{1.0f, 1.0f, 1.0f, 1.0f});
    }
    view.SetIconLabelKey(camp->hasHostName() ? camp->hostName().Value.Value() : std::string());
    PaintIconLabel(view, _style, ::Ui::Styles::ETextType::Orange);
}

LocationResultButtonsProvider::LocationResultButtonsProvider(const LocationResultButtonsProviderNeeds& needs)
    : Keeps(needs) {
    // The signal may already be declared on this bus by someone else, so it is declared only when
    // absent.
    if (!_signals.IsDeclared<::Ui::Hud::OnGotoLocation>())
        _signals.DeclareSignal<::Ui::Hud::OnGotoLocation>().OptionalSubscriber();
}

// The click handlers capture this object, so they are dropped here even if Dispose was not called.
LocationResultButtonsProvider::~LocationResultButtonsProvider() { _disposable.Dispose(); }

// Each call adds another set of handlers, so it has to run once per view: after a second call one
// click would run GoTo twice. The scroll handler keeps a reference to the view, which must live
// until the subscriptions are disposed.
void LocationResultButtonsProvider::Initialize(LocationResultPanelView& view) {
    using Zelk::Extensions::UiReactiveExtension::OnClickSubscribeDisposable;
    const auto subscribe = [this](::Ui::Styles::UiButtonLocalizedBehaviour* styled, std::function<void()> onClick) {
        if (styled == nullptr) return;
        if (Platform::Ui::Button* button = styled->Button.Get())
            OnClickSubscribeDisposable(*button, std::move(onClick)).AddTo(_disposable);
    };
    subscribe(view.GoBaseButton.Get(), [this] { GoTo(BaseLocation); });
    subscribe(view.GoMapButton.Get(), [this] { GoTo(MapLocation); });
    subscribe(view.StayButton.Get(), [this] { Stay(); });
    if (Platform::Ui::Button* scroll = view.ScrollButton.Get())
        OnClickSubscribeDisposable(*scroll, [this, &view] { FlipScroll(view); }).AddTo(_disposable);
}

bool LocationResultButtonsProvider::IsBlocked(ELocationResultButtonType type) const {
    // One blocker is enough to block; with no blockers nothing is blocked.
    for (::Saves::ILocationResultButtonBlocker* blocker : _blockers)
        if (blocker != nullptr && blocker->IsBlock(type)) return true;
    return false;
}

void LocationResultButtonsProvider::OnShow(LocationResultPanelView& view) {
    const auto show = [](::Ui::Styles::UiButtonLocalizedBehaviour* styled, bool active) {
        if (styled == nullptr) return;
        if (::Ui::Hints::UiButtonElement* element = ElementOf(styled))
            element->SetActive(active);
        else
            styled->Owner().SetActive(active);
    };
    // Blockers are asked again at each showing. GoBaseButton is not touched here, so no blocker
    // hides the way to the base.
    show(view.GoMapButton.Get(), !IsBlocked(ELocationResultButtonType::ToMap));
    show(view.StayButton.Get(), !IsBlocked(ELocationResultButtonType::Stay));
}

void LocationResultButtonsProvider::GoTo(const char* location) {
    // Reports run before the signal, so the loot share is read before any subscriber reacts to the
    // departure.
    for (IReturnToBaseAnalytics* analytics : _analytics)
        if (analytics != nullptr) analytics->OnReturn();
    _signals.Fire(::Ui::Hud::OnGotoLocation{Plan::LocationId(std::string(location))});
}

void LocationResultButtonsProvider::Stay() { _opener.RootWindow(); }

void LocationResultButtonsProvider::FlipScroll(LocationResultPanelView& view) {
    Platform::Ui::ScrollRect* scroll = view.Scroll.Get();
    if (scroll == nullptr) return;
    // The scroll has no inertia here to turn off around the jump.
    const Platform::Vector2 position = scroll->NormalizedPosition();
    const float length = std::sqrt(position.x * position.x + position.y * position.y);
    // The test uses x as a part of the vector's length, not x itself. Position (0.2, 0) gives 1
    // and jumps to x 0, while (0.2, 1) gives about 0.196 and jumps to x 1. At (0, 0) the length
    // guard avoids dividing by zero, and the jump goes to x 1.
    const float x = length > 0.0f ? position.x / length : 0.0f;
    scroll->NormalizedPosition(x > 0.5f ? Platform::Vector2{0.0f, 0.0f} : Platform::Vector2{1.0f, 0.0f});
}

void RegularReturnToBaseAnalyticsProcessor::OnReturn() {
    const std::string scene = _analytics.GetValue("SceneName");
    const std::string counter = "$Scene" + scene + "ResultCount";
    _statistics.IncrementValue(counter, 1);
    // Read after the increment, so the count includes this return.
    const auto count = static_cast<std::int64_t>(_statistics.GetEntry(counter).Total);
    // The count serves as the parameter's name: a third return with a loot share of 0.375 sends
    // 37.5 under "3".
    _analytics.Create("Scene" + scene)
        .SubEvent("Reset")
        .SetParameter(std::to_string(count),
                      _rank.GetParameter(::Saves::ELocationResultParameterType::LootFound) * 100.0f, 2)
        .Flush();
}

} // namespace Ui::LocationResult
