#pragma once

// The death window's panel ("Root.DeadWindow.DeathPanel"): draws the presenter's values into the
// elements its view's widgets built, sends the clicks and the director's finished animations to the
// presenter, and opens the model as it begins to show.

#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Dudero/DuderoFwd.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/ecs/EntityRef.h"
#include "progression/incidents/DeadWindow.h"
#include "ui/events/DeathPanelPresenter.h"
#include "ui/framework/windows/panels/APanelBuilder.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Ui::Death {

class DeathPanelModel;

// What DeathPanel keeps.
struct DeathPanelNeeds {
    DeathPanelPresenter& _presenter;
    DeathPanelModel& _model;
};

class DeathPanel final : public Tarvesk::Windows::APanelBuilder,
                         public IDeadWindowContent,
                         public Platform::Di::IDisposable,
                         private Platform::Di::Keeps<DeathPanelNeeds> {
public:
    static constexpr const char* LogTag = "[DeathPanel]";
    static constexpr const char* ButtonFormat = "{0}.{1}Button";
    static constexpr const char* RewardCellFormat = ".RewardCell_00{0}";
    static constexpr const char* DescriptionFormat = ".DescriptionLabel_00{0}";
    static constexpr std::size_t CellCount = 6;
    static constexpr std::size_t DescriptionCount = 3;

    using Injection = Platform::Di::Interfaces<IDeadWindowContent, Platform::Di::IDisposable>;
    using Keeps::Keeps;
    ~DeathPanel() override;

    std::string PanelName() const override { return "DeathPanel"; }
    void Dispose() override;

    void AddControllers(DeadWindow::Panels& panels) override { panels.Add<DeathPanel>(); }
    void OnWindowOpen(DeferredMessageEntity* message) override { Open(message); }

    // The message that opened the window, kept in the presenter.
    void Open(DeferredMessageEntity* message);
    // The next show only reads the coins again.
    void Back();
    void UnsubscribeButtons();

    void OnButtons(const std::shared_ptr<DeathPanelButtons>& buttons);
    void OnPunishments(const std::shared_ptr<std::vector<DeathPanelPresenter::Punishment>>& icons);
    void OnDescriptions(const std::shared_ptr<std::vector<std::string>>& lines);

protected:
    void BindViews(DuderoContext& context) override;
    void BindModels() override;
    void OnShowBegin() override;
    void OnHideBegin() override;

private:
    DuderoEntity* Child(std::string_view suffix) const;
    DuderoEntity& Required(std::string_view suffix) const;
    // "{0}.{1}Button" with the panel's name.
    DuderoEntity* ButtonElement(EDeathPanelButton kind) const;
    void BindValues();
    void MakeButtons();

    std::string _name;
    DuderoContext* _dudero = nullptr;
    bool _disposed = false;
    // Held while the presenter names it, so the message stays valid until the window closes; let go
    // once it is destroyed (its context emptied at a scene change), as the panel outlives it.
    Platform::Ecs::EntityRef<DeferredMessageEntity> _message{"DeathPanel", Platform::Ecs::EOnDestroyed::LetGo};
};

inline constexpr std::string_view DeathPanelAddress = "Ui/DeathPanel";

} // namespace Ui::Death
