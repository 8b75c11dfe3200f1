#pragma once

// The play-time reward window ("PlayTimeReward"), opened from the HUD's play-time button with the
// overall state: a background, the back button and the reward panel, which it keeps.

#include "economy/offers/keys/PlayTimeReward/EPlayTimeRewardsState.h"
#include "platform/di/Injection.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/IOpenWindow.h"

#include <string>

namespace Ui::PlayTimeReward {
class PlayTimeRewardPanel;
}

namespace Ui {

class PlayTimeRewardWindow final : public Tarvesk::Windows::AWindow,
                                   public Tarvesk::Windows::IOpenWindow<PlayTimeReward::EPlayTimeRewardsState> {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow,
                                               Tarvesk::Windows::IOpenWindow<PlayTimeReward::EPlayTimeRewardsState>>;

    const std::string& Name() const override { return _name; }
    void Open(const PlayTimeReward::EPlayTimeRewardsState& state) override;

protected:
    void AddControllers() override;

private:
    std::string _name = "PlayTimeReward";
    PlayTimeReward::PlayTimeRewardPanel* _panel = nullptr;
};

} // namespace Ui
