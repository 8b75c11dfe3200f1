/*
 * Draws a mutation's description in one of three state views, with one listener per state bound to
 * one view. SetView has to come before Draw, because drawing without a bound view does nothing.
 * IsAccept and the drawing both work from StandingOf, which recomputes held level, maximum and
 * availability on each call, so no standing is cached between them. A Draw fills the parts common
 * to the views through DrawCommon, then its own texts, and shows the view's object last. Clear
 * only hides, so the same binding can be drawn again.
 */
#include "ui/mutations/MutationDescriptionListeners.h"

#include "character/rules/mutations/MutationTables.h"
#include "character/rules/mutations/MutationUpgradeProcessor.h"
#include "economy/store/keys/IInventory.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/core/Exception.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "services/localization/ILocalization.h"
#include "ui/elements/widgets/ButtonWidgets.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/mutations/MutationDescriptionViews.h"

#include <cmath>
#include <limits>

namespace Ui::Mutations {

using Ecs::Umpire::BranchId;
using Ecs::Umpire::MutationEntry;
using Ecs::Umpire::MutationId;
using Ui::Styles::ETextType;

namespace MutationDescriptionListenersText {

// |value| truncated towards zero, held in 32 bits (NaN reads as 0).
std::string Whole(float value) {
    // The work is done in double because float cannot hold the largest 32-bit integer exactly and
    // would round the limit up. The sign is dropped here, so -12.7 gives "12".
    const double magnitude = std::fabs(static_cast<double>(value));
    // NaN compares false with everything, so it would slip past the limit check below and reach
    // the integer cast, where the result is undefined.
    if (std::isnan(magnitude)) return "0";
    constexpr double high = static_cast<double>(std::numeric_limits<std::int32_t>::max());
    // Infinity and oversized values stop at the limit, since casting them is undefined too.
    if (magnitude >= high) return std::to_string(std::numeric_limits<std::int32_t>::max());
    return std::to_string(static_cast<std::int32_t>(magnitude));
}

// The first effect of the level, or none.
const Ecs::Umpire::MutationEffect* FirstEffect(const MutationEntry* level) {
    // The pointer leads into the level's own Effects, so it holds only while that entry lives and
    // its list is unchanged.
    return level != nullptr && !level->Effects.empty() ? &level->Effects.front() : nullptr;
}

void Write(const Platform::Engine::Ref<Platform::Ui::Label>& label, const std::string& text) {
    if (Platform::Ui::Label* live = label.Get()) live->Text(text);
}

template <typename T>
void Colour(const Platform::Engine::Ref<T>& graphic, const Ui::Styles::StyleConfig& style, ETextType type) {
    if (T* live = graphic.Get()) live->SetColor(style.GetColor(type));
}

// Switches the scene object that owns the part, not just the component, so whatever else sits on
// that object goes with it.
template <typename T>
void Show(const Platform::Engine::Ref<T>& part, bool shown) {
    if (T* live = part.Get()) ShowObject(&live->Owner(), shown);
}

} // namespace MutationDescriptionListenersText

using namespace MutationDescriptionListenersText;

// --- Effect texts ---

std::string MutationEffectTexts::Zero(const MutationEntry* level) {
    const Ecs::Umpire::MutationEffect* effect = FirstEffect(level);
    if (effect == nullptr) return {};
    std::string text;
    if (effect->Add() != 0.0f) text = "0";
    if (effect->Multiplier() != 0.0f) text = "0%";
    return text;
}

std::string MutationEffectTexts::Listener(const MutationEntry* level) {
    const Ecs::Umpire::MutationEffect* effect = FirstEffect(level);
    if (effect == nullptr) return {};
    std::string text;
    if (effect->Add() != 0.0f) text = Whole(effect->Add());
    // A multiplier is a fraction here: 0.25 gives "25%" and 1.5 gives "150%". This line runs after
    // the add's, which is how the multiplier's text replaces it.
    if (effect->Multiplier() != 0.0f) text = Whole(effect->Multiplier() * 100.0f) + "%";
    return text;
}

std::string MutationEffectTexts::Base(const MutationEntry* level) {
    const Ecs::Umpire::MutationEffect* effect = FirstEffect(level);
    if (effect == nullptr) return {};
    std::string text;
    const float add = effect->Add();
    // The split at 1 tells a share from a plain amount: 0.25 gives "25", without a percent sign,
    // and 5 gives "5".
    if (add != 0.0f) text = Whole(add < 1.0f ? add * 100.0f : add);
    const float multiplier = effect->Multiplier();
    // Unlike in Listener, a multiplier from 1 up is taken as already in percent: 15 gives "15%",
    // where Listener would give "1500%".
    if (multiplier != 0.0f) text = Whole(multiplier < 1.0f ? multiplier * 100.0f : multiplier) + "%";
    return text;
}

// --- The shared part ---

AMutationDescriptionListener::~AMutationDescriptionListener() { UnsetView(); }

void AMutationDescriptionListener::SetView(AMutationDescriptionBehaviour& view) {
    // Checked before UnsetView, so a view of the wrong kind throws and leaves the earlier binding
    // and its click as they were.
    if (!OwnKind(view))
        throw Platform::Exception("[MutationDescription] The description of state " + ToString(State()) +
                                      " is not of its listener's kind",
                                  "The screen's view must give each state its own kind of description");
    UnsetView();
    _view = view.Owner().GetBehaviourRefTo(view);
    Dudero::ButtonWidget* widget = view.Button.Get();
    Platform::Ui::Button* button = widget != nullptr ? widget->Owner().GetBehaviour<Platform::Ui::Button>() : nullptr;
    // A view without a button is still kept and drawn; it just has no click to listen to.
    if (button == nullptr) return;
    _button = button->Owner().GetBehaviourRefTo(*button);
    // The handler captures this, so it must be unsubscribed before the listener dies, which the
    // destructor does through UnsetView. The action is read at click time, so SetAction may come
    // before or after SetView.
    _click = button->OnClick().Subscribe([this] {
        // Copied: the action may end this screen and set another action meanwhile.
        const MutationAction action = _action;
        // Calling an empty std::function throws, so a missing action is skipped.
        if (action) action();
    });
}

// Unsubscribes while the button and token are still known, then forgets both. A second call finds
// no button and changes nothing. The action is kept, so it carries over to the next view.
void AMutationDescriptionListener::UnsetView() {
    if (Platform::Ui::Button* button = _button.Get()) button->OnClick().Unsubscribe(_click);
    _button = {};
    _click = 0;
    _view = {};
}

void AMutationDescriptionListener::Clear() {
    if (AMutationDescriptionBehaviour* view = View()) ShowObject(&view->Owner(), false);
}

AMutationDescriptionListener::Standing AMutationDescriptionListener::StandingOf(const BranchId& branch,
                                                                                const MutationId& mutation) const {
    Standing standing;
    // A mutation without a row keeps a maximum of 0.
    if (const Ecs::Umpire::MutationsEntry* row = _mutations.Get(mutation)) standing.Max = row->MaxLevel();
    const UmpireEntity* player = _umpire.playerEntity();
    // Without a player the maximum is still filled in, so a mutation with a maximum of 3 stands at
    // 0 of 3 and is taken as locked.
    if (player == nullptr) return standing;
    standing.Held = Ecs::Umpire::MutationUpgradeProcessor::HeldLevel(*player, mutation);
    standing.Available = _upgrade.CanBeUpgrade(*player, branch, mutation);
    return standing;
}

std::string AMutationDescriptionListener::LevelText(std::int32_t level) const {
    return std::to_string(level) + " " + _localization.Find(LevelWordKey).Str();
}

std::string AMutationDescriptionListener::MutationText(const MutationId& mutation, const char* key) const {
    return _localization.Find(mutation.Value(), key).Str();
}

const MutationEntry* AMutationDescriptionListener::Level(const MutationId& mutation, std::int32_t level) const {
    const Ecs::Umpire::MutationsEntry* row = _mutations.Has(mutation) ? _mutations.Get(mutation) : nullptr;
    return row != nullptr ? row->GetEntry(level) : nullptr;
}

// A null levelValue is what marks the locked look: the lock replaces the level label, and
// levelColor is ignored.
void AMutationDescriptionListener::DrawCommon(AMutationDescriptionBehaviour& view, const MutationId& mutation,
                                              const std::string* levelValue, ETextType levelColor,
                                              ETextType nameColor) {
    Write(view.Description, MutationText(mutation, "Effect"));
    if (levelValue != nullptr) {
        Write(view.LevelValue, *levelValue);
        Colour(view.LevelColor, _style, levelColor);
    }
    // Label and lock are both set on every draw, so neither depends on what was visible before.
    Show(view.LevelValue, levelValue != nullptr);
    ShowPart(view.LockIcon, levelValue == nullptr);
    Colour(view.MutationNameColor, _style, nameColor);
}

// --- Locked ---

bool MutationUnavailableListener::OwnKind(AMutationDescriptionBehaviour& view) const {
    return dynamic_cast<MutationUnavailableBehaviour*>(&view) != nullptr;
}

bool MutationUnavailableListener::IsAccept(const BranchId& branch, const MutationId& mutation) const {
    const Standing standing = StandingOf(branch, mutation);
    // Being unavailable is not enough, as a fully held mutation may have no next level to take;
    // the second test leaves that case to the full view.
    return !standing.Available && standing.Held != standing.Max;
}

void MutationUnavailableListener::Draw(const BranchId& branch, const MutationId& mutation) {
    auto* view = dynamic_cast<MutationUnavailableBehaviour*>(View());
    if (view == nullptr) return;
    DrawCommon(*view, mutation, nullptr, ETextType::GrayB7B7B7, ETextType::GrayB7B7B7);
    std::vector<MutationId> required;
    if (const UmpireEntity* player = _umpire.playerEntity()) required = _upgrade.RequiredNow(*player, branch, mutation);
    for (std::size_t i = 0; i < view->Mutations.size(); ++i) {
        // Each slot is hidden first, so names from an earlier mutation do not linger. With three
        // slots and two required parents, the first two show and the third stays hidden; parents
        // beyond the slots are not listed.
        Show(view->Mutations[i], false);
        if (i >= required.size()) continue;
        Show(view->Mutations[i], true);
        Write(view->Mutations[i], MutationText(required[i], "Name"));
    }
    // The locked view always tells the first level, whatever is held.
    Write(view->CurrentLevel, LevelText(0));
    Write(view->NextLevel, LevelText(1));
    const MutationEntry* first = Level(mutation, 1);
    // Both effects come from level 1: an add of 5 reads "0" now and "5" next. Without a level 1
    // both texts are empty.
    Write(view->CurrentEffect, MutationEffectTexts::Zero(first));
    Write(view->NextEffect, MutationEffectTexts::Base(first));
    ShowObject(&view->Owner(), true);
}

void MutationUnavailableListener::Clear() {
    AMutationDescriptionListener::Clear();
    // The base Clear hides the view but keeps it bound, so it can still be reached here.
    if (auto* view = dynamic_cast<MutationUnavailableBehaviour*>(View()))
        for (const auto& parent : view->Mutations) Show(parent, false);
}

// --- Fully held ---

bool MutationFullUpgradeListener::OwnKind(AMutationDescriptionBehaviour& view) const {
    return dynamic_cast<MutationFullUpgradeBehaviour*>(&view) != nullptr;
}

bool MutationFullUpgradeListener::IsAccept(const BranchId& branch, const MutationId& mutation) const {
    const Standing standing = StandingOf(branch, mutation);
    return standing.Held == standing.Max;
}

void MutationFullUpgradeListener::Draw(const BranchId& branch, const MutationId& mutation) {
    auto* view = dynamic_cast<MutationFullUpgradeBehaviour*>(View());
    if (view == nullptr) return;
    const Standing standing = StandingOf(branch, mutation);
    const std::string level = std::to_string(standing.Held) + "/" + std::to_string(standing.Max);
    DrawCommon(*view, mutation, &level, ETextType::Orange, ETextType::Orange);
    Write(view->MutationDescription, MutationText(mutation, "Description"));
    // The effect is that of the level held, which in this state equals the maximum.
    Write(view->UpgradeValue, MutationEffectTexts::Listener(Level(mutation, standing.Held)));
    ShowObject(&view->Owner(), true);
}

// --- Open ---

bool MutationAvailableListener::OwnKind(AMutationDescriptionBehaviour& view) const {
    return dynamic_cast<MutationAvailableBehaviour*>(&view) != nullptr;
}

bool MutationAvailableListener::IsAccept(const BranchId& branch, const MutationId& mutation) const {
    return StandingOf(branch, mutation).Available;
}

void MutationAvailableListener::Draw(const BranchId& branch, const MutationId& mutation) {
    auto* view = dynamic_cast<MutationAvailableBehaviour*>(View());
    if (view == nullptr) return;
    // One standing serves the whole drawing: at 1 held of 3 the view reads "1/3", shows levels 1
    // and 2, and takes the price and next effect from level 2.
    const Standing standing = StandingOf(branch, mutation);
    const std::string level = std::to_string(standing.Held) + "/" + std::to_string(standing.Max);
    DrawCommon(*view, mutation, &level, ETextType::GrayC3C3C3, ETextType::GrayB7B7B7);
    Write(view->MutationDescription, MutationText(mutation, "Description"));
    Write(view->CurrentLevel, LevelText(standing.Held));
    Write(view->NextLevel, LevelText(standing.Held + 1));
    const std::optional<std::int32_t> price = _upgrade.GetPrice(mutation, standing.Held + 1);
    // A level without a price clears the label, so an earlier mutation's price does not stay.
    Write(view->PriceLabel, price.has_value() ? std::to_string(*price) : std::string());
    view->SetState(_inventory.Count(_upgrade.MutationPoint()) >= 1);
    // With nothing held there is no current effect to read, so level 1 only decides the form of
    // the zero, "0" or "0%".
    Write(view->CurrentEffect, standing.Held == 0 ? MutationEffectTexts::Zero(Level(mutation, 1))
                                                  : MutationEffectTexts::Listener(Level(mutation, standing.Held)));
    Write(view->NextEffect, MutationEffectTexts::Listener(Level(mutation, standing.Held + 1)));
    ShowObject(&view->Owner(), true);
}

} // namespace Ui::Mutations
