#pragma once

// Least forms of the windows the HUD's panels open before those screens exist: the name entry,
// opened with its argument record, the combat-power window, the spinner's reward window and the
// play-time rewards' window, and the advert spinner's window. Each only keeps what it was opened
// with; their own screens replace them.

#include "economy/offers/keys/PlayTimeReward/EPlayTimeRewardsState.h"
#include "economy/store/assets/RewardTables.h"
#include "economy/store/keys/ProductId.h"
#include "platform/di/Injection.h"
#include "ui/framework/popups/keys/PopupFillEnums.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/IOpenWindow.h"
#include "world/structures/keys/Lootbox/LootBoxId.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Ui {

struct EnterNameResult {
    bool IsAccepted = false;
    std::string Value;
};

// Whose name is entered, the name it has now, what to call with the outcome and how the window
// closes on accepting.
struct ChangeNameData {
    std::string Target;
    std::string CurrentName;
    std::function<void(const EnterNameResult&)> Action;
    Organizers::ECloseType CloseType = Organizers::ECloseType::None;
};

class EnterNameWindow final : public Tarvesk::Windows::StandInWindow<>,
                              public Tarvesk::Windows::IOpenWindow<ChangeNameData> {
public:
    using Injection =
        Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IOpenWindow<ChangeNameData>>;

    EnterNameWindow() : Tarvesk::Windows::StandInWindow<>("EnterName") {}

    void Open(const ChangeNameData& data) override { Opened = data; }

    // The record of the last open.
    std::optional<ChangeNameData> Opened;
};

class CombatPowerWindow final : public Tarvesk::Windows::StandInWindow<> {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow>;

    CombatPowerWindow() : Tarvesk::Windows::StandInWindow<>("CombatPower") {}
};

// The product whose purchase turns the spinner, and the loot box it turns for.
struct SpinnerRewardData {
    Trade::ProductId ProductId;
    Ecs::Lootbox::LootBoxId LootBoxId;
};

// The spinner's reward window, until the spinner lands: it keeps what it was opened with.
class SpinnerRewardWindow final : public Tarvesk::Windows::StandInWindow<>,
                                  public Tarvesk::Windows::IOpenWindow<SpinnerRewardData> {
public:
    using Injection =
        Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IOpenWindow<SpinnerRewardData>>;

    SpinnerRewardWindow() : Tarvesk::Windows::StandInWindow<>("SpinnerReward") {}

    void Open(const SpinnerRewardData& data) override { Opened = data; }

    std::optional<SpinnerRewardData> Opened;
};

// The play-time rewards' window, until the play-time rewards land: it keeps the state it was
// opened with.
class PlayTimeRewardWindow final : public Tarvesk::Windows::StandInWindow<>,
                                   public Tarvesk::Windows::IOpenWindow<PlayTimeReward::EPlayTimeRewardsState> {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow,
                                               Tarvesk::Windows::IOpenWindow<PlayTimeReward::EPlayTimeRewardsState>>;

    PlayTimeRewardWindow() : Tarvesk::Windows::StandInWindow<>("PlayTimeReward") {}

    void Open(const PlayTimeReward::EPlayTimeRewardsState& state) override { Opened = state; }

    std::optional<PlayTimeReward::EPlayTimeRewardsState> Opened;
};

} // namespace Ui

namespace Ui::Offers {

// The advert spinner's window, until its screen lands: it keeps the loot box's items it was opened
// with.
class SpinnerWindow final : public Tarvesk::Windows::StandInWindow<>,
                            public Tarvesk::Windows::IOpenWindow<std::vector<Trade::LootBoxItem>> {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow,
                                               Tarvesk::Windows::IOpenWindow<std::vector<Trade::LootBoxItem>>>;

    SpinnerWindow() : Tarvesk::Windows::StandInWindow<>("SpinnerWindow") {}

    void Open(const std::vector<Trade::LootBoxItem>& items) override { Opened = items; }

    std::optional<std::vector<Trade::LootBoxItem>> Opened;
};

} // namespace Ui::Offers
