#pragma once

// How a death panel state fills the panel: the punishment and the revive of the moment, the
// buttons, the captions, the loss icons and the description lines.

#include "platform/di/Injection.h"
#include "ui/events/DeathPanelPresenter.h"
#include "ui/revive/IGiveUp.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Zelk::Localization {
class ILocalization;
}
namespace Ui::Revive {
class IReviveProcessor;
}

namespace Ui::Death {

using ButtonCallback = std::function<void()>;

class IDeathPanelStateBuilder {
public:
    virtual ~IDeathPanelStateBuilder() = default;

    // Collected anew and kept as the presenter's punishment.
    virtual Dead::GiveUpPunishment GetPunishment(EPunishmentType type) = 0;
    virtual ERevive GetRevive() = 0;
    // Hides all five buttons; their other values stay.
    virtual IDeathPanelStateBuilder& BeginButton() = 0;
    virtual IDeathPanelStateBuilder& AddDefaultButton(ButtonCallback onClick) = 0;
    // The revive button of that kind. Throws for a value outside the four kinds.
    virtual IDeathPanelStateBuilder& AddSecondButton(ERevive revive, ButtonCallback callback,
                                                     const Dead::GiveUpPunishment& punishment) = 0;
    virtual IDeathPanelStateBuilder& AddButton(EDeathPanelButton kind, std::string localizationKey,
                                               ButtonCallback onClick, std::int32_t price) = 0;
    virtual void FlushButtons() = 0;
    virtual void SetCaption(std::string key) = 0;
    virtual void SetSubCaption(std::string key) = 0;
    virtual void SetLoses(const Dead::GiveUpPunishment& punishment) = 0;
    virtual IDeathPanelStateBuilder& BeginDescriptions() = 0;
    virtual IDeathPanelStateBuilder& AddDescriptionKeyFormated(const std::string& key, const std::string& value) = 0;
    virtual IDeathPanelStateBuilder& AddDescriptionKey(const std::string& key) = 0;
    virtual void FlushDescriptions() = 0;
};

// What DeathPanelStateBuilder keeps. The punishment's provider comes with the give-up; a scene
// without one collects empty punishments.
struct DeathPanelStateBuilderNeeds {
    std::vector<IGiveUpPunishmentProvider*> _punishments;
    DeathPanelPresenter& _presenter;
    Revive::IReviveProcessor& _revive;
    Zelk::Localization::ILocalization& _localization;
};

class DeathPanelStateBuilder final : public IDeathPanelStateBuilder,
                                     private Platform::Di::Keeps<DeathPanelStateBuilderNeeds> {
public:
    static constexpr std::int32_t AvailableCells = 6;
    static constexpr const char* BackToBaseKey = "Ui.DeathPanel.Button.BackToBase";
    static constexpr const char* ReviveOnSpotKey = "Ui.DeathPanel.Button.ReviveOnSpot";
    static constexpr const char* UseReviveKitKey = "Ui.DeathPanel.Button.UseReviveKit";

    using Injection = Platform::Di::Interfaces<IDeathPanelStateBuilder>;
    using Keeps::Keeps;

    Dead::GiveUpPunishment GetPunishment(EPunishmentType type) override;
    ERevive GetRevive() override;
    IDeathPanelStateBuilder& BeginButton() override;
    IDeathPanelStateBuilder& AddDefaultButton(ButtonCallback onClick) override;
    IDeathPanelStateBuilder& AddSecondButton(ERevive revive, ButtonCallback callback,
                                             const Dead::GiveUpPunishment& punishment) override;
    IDeathPanelStateBuilder& AddButton(EDeathPanelButton kind, std::string localizationKey, ButtonCallback onClick,
                                       std::int32_t price) override;
    void FlushButtons() override;
    void SetCaption(std::string key) override;
    void SetSubCaption(std::string key) override;
    void SetLoses(const Dead::GiveUpPunishment& punishment) override;
    IDeathPanelStateBuilder& BeginDescriptions() override;
    IDeathPanelStateBuilder& AddDescriptionKeyFormated(const std::string& key, const std::string& value) override;
    IDeathPanelStateBuilder& AddDescriptionKey(const std::string& key) override;
    void FlushDescriptions() override;
    void SetSkullsVisible(bool visible);

    // The loss icons of a punishment: the broken backpack cells first, then the losses in order, at
    // most AvailableCells; the last icon counts what did not fit once seven or more losses are left.
    static void GenerateResourceLoses(const Dead::GiveUpPunishment& punishment,
                                      std::vector<DeathPanelPresenter::Punishment>& icons);

private:
    DeathPanelButton& Button(EDeathPanelButton kind);
};

// "F0" of a share: the percentage with no decimals.
std::string Percentage(float share);

} // namespace Ui::Death
