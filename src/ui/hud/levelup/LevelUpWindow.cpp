/*
 * Builds the level-up popup and fills its row of icons. BuildHierarchy wires the two buttons and
 * creates the panel's element once, while OnShowBegin redraws the content through Refresh at each
 * showing, so nothing drawn is carried over in the panel itself. Refresh clears the row, then
 * hands out cells one by one, using the picture on a cell as the sign that it is taken. The
 * buttons lead out through the window opener.
 */
#include "ui/hud/levelup/LevelUpWindow.h"

#include "character/Character.h"
#include "core/ui/UiReactiveExtension.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/core/Exception.h"
#include "services/logging/D.h"
#include "ui/elements/AUiElementBehaviour.h"
#include "ui/framework/windows/common/BackgroundPanels.h"
#include "ui/framework/windows/common/PanelParts.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/hud/PlayerMutationWindow.h"
#include "ui/icons/IIconDatabase.h"
#include "world/stations/databases/BlueprintDatabase.h"

#include <string>
#include <utility>

namespace Ui::Hud {

namespace {

// The next icon without a picture; none when the row is full.
IconCountableViewBehaviour* NextFree(const LevelUpPanelView& view) {
    // Occupancy is read from the icons themselves, so a cell counts as taken only once it has a
    // picture. Icons whose object is gone are passed over.
    for (const auto& icon : view.Icons) {
        IconCountableViewBehaviour* live = icon.Get();
        if (live != nullptr && live->Image() == nullptr) return live;
    }
    return nullptr;
}

} // namespace

// The click handlers capture this, so their subscriptions must end no later than the panel does.
LevelUpPanel::~LevelUpPanel() { Dispose(); }

DuderoEntity* LevelUpPanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    // A second call hands back the element made by the first; going on would subscribe both
    // buttons again, and one tap would then act twice.
    if (DuderoEntity* built = UiElement()) return built;
    LevelUpPanelView& view = Detail::LoadedView<LevelUpPanelView>(*this);
    namespace UiReactiveExtension = Zelk::Extensions::UiReactiveExtension;
    UiReactiveExtension::OnClickSubscribeDisposable(Detail::Part(view.OkButton, *this, "OkButton"), [this] {
        OnMutations();
    }).AddTo(_disposable);
    UiReactiveExtension::OnClickSubscribeDisposable(Detail::Part(view.CloseButton, *this, "CloseButton"), [this] {
        OnClose();
    }).AddTo(_disposable);
    DuderoEntity* element = CreateOwnElement(context, parent);
    // The OK button's element shares the window's subscriptions.
    if (parent->hasCompositeDisposable())
        element->AddCompositeDisposable(parent->compositeDisposable().Reference, false);
    // The new element starts out as active as its parent, before the OK button's element is built
    // under it.
    element->isActive(parent->isActive());
    if (Dudero::AUiElementBehaviour* ok = view.OkButtonElement.Get()) ok->BuildHierarchy(context, element);
    return element;
}

void LevelUpPanel::OnShowBegin() { Refresh(Detail::LoadedView<LevelUpPanelView>(*this)); }

void LevelUpPanel::Refresh(LevelUpPanelView& view) const {
    for (const auto& icon : view.Icons) {
        IconCountableViewBehaviour* live = icon.Get();
        if (live == nullptr) continue;
        // The whole row is cleared before any early return below, so a missing character leaves no
        // rewards from an earlier showing, and NextFree starts again from the first cell.
        live->Hide();
        live->Count(-1);
    }
    UmpireEntity* player = _umpire.playerEntity();
    if (player == nullptr || !player->hasCharacter() || player->character().Reference == nullptr) return;
    const std::int32_t level = player->character().Reference->Level;
    if (Platform::Ui::Label* label = view.Level.Get()) label->Text(std::to_string(level));

    const ::Ecs::Umpire::LevelUpRewardsTypes::Entry* entry = _rewards.Get("Player");
    // Checked before the entry is used for the level's row; by now the level label is already
    // written.
    if (entry == nullptr) throw Platform::Exception("[LevelUpPanel] The level-up rewards have no \"Player\" entry");
    const ::Ecs::Umpire::LevelUpRewardEntry& rewards = entry->GetRewards(level);

    // Fills the next free icon; false, with one error for the level, once the row is full.
    bool full = false;
    // Once the row has run out, full stays set, so later calls return null without searching or
    // logging again. Callers must stop at null: with 6 live icons and 8 things to show, the first
    // 6 are drawn and the seventh request logs the error.
    auto next = [&]() -> IconCountableViewBehaviour* {
        if (full) return nullptr;
        IconCountableViewBehaviour* icon = NextFree(view);
        if (icon == nullptr) {
            full = true;
            D::Error("[LevelUpPanel] The icon row is too short for everything level " + std::to_string(level) +
                     " gives; the rest is left out");
        }
        return icon;
    };

    for (const ::Blueprints::BlueprintRef& blueprint : _blueprints.All()) {
        // Blueprints without levels or without a result are skipped first, because RequiredLevel
        // and DefaultResult below are read without further checks.
        if (blueprint == nullptr || blueprint->Levels.empty() || blueprint->GetEntryForStation().Result.empty())
            continue;
        // Only an exact match counts: at level 5 a blueprint requiring 4 or 6 is not shown.
        if (blueprint->RequiredLevel() != level) continue;
        bool drawn = false;
        for (const IBlueprintDrawings* drawings : _drawings)
            if (drawings != nullptr && drawings->TryGet(blueprint->Id)) drawn = true;
        // A blueprint found in at least one of the drawings lists is left out, even if its
        // required level matches.
        if (drawn) continue;
        IconCountableViewBehaviour* icon = next();
        if (icon == nullptr) return;
        IconCountableExtensions::SetCell(*icon, false, 0, _icons.Find(blueprint->DefaultResult().Item));
    }
    for (const ::Blueprints::Ingredient& item : rewards.Items) {
        IconCountableViewBehaviour* icon = next();
        if (icon == nullptr) return;
        IconCountableExtensions::SetCell(*icon, true, item.Quantity, _icons.Find(item.Item));
    }
    // Coins come last, so they are the first thing lost when the row is too short. Their cell is
    // requested even when the amount is zero.
    IconCountableViewBehaviour* coins = next();
    if (coins == nullptr) return;
    IconCountableExtensions::SetCell(*coins, true, rewards.Coins, _icons.Find(std::string(CoinsIcon)));
    if (Platform::Ui::Image* background = coins->Background().Get()) background->Owner().SetActive(false);
}

void LevelUpPanel::OnMutations() {
    _windowOpener.RootWindow();
    _windowOpener.OpenWindow<::Ui::PlayerMutationWindow>(Tarvesk::Windows::EOpenWindowType::Default);
}

void LevelUpPanel::OnClose() { _windowOpener.BackWindow(); }

void LevelUpWindow::AddControllers() {
    AddController<BackgroundPanel>();
    AddController<BackgroundBackPanel>();
    AddController<LevelUpPanel>();
}

} // namespace Ui::Hud
