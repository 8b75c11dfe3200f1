/*
 * Declares the chest popup as three layers: a view that refers to the scene parts, a panel that
 * fills them and handles the buttons, and a window that chooses the form. RadioRewardWindow::Open
 * hands the chest to the panel, and a claim goes from the panel to RadioProgressBarModel. The
 * panel's remembered chest, price and index are set together and cleared together, so index -1
 * means there is nothing to claim.
 */
#pragma once

// The chest window ("RadioReward"), a popup over the radio window: a chest's rewards with a claim
// button when the day's cards reach its price, else with the missing count and an OK button.

#include "economy/store/keys/ProductRecord.h"
#include "platform/di/Injection.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Controls.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/IOpenWindow.h"
#include "ui/framework/windows/keys/WindowMarkers.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"
#include "ui/guidance/radio/RadioProgressBarModel.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Ui {
// Declared only by name, as this header does no more than refer to them; the source file includes
// their definitions.
class Image;
class Label;
} // namespace Platform::Ui
namespace Ui {
class IIconDatabase;
}
namespace Ui::Offers {
class SlotMachineItemBehaviour;
}
namespace Zelk::Localization {
class LocalizationBehaviour;
}

namespace Ui::Radio {

// BuildRadioChestRewardPanelView fills these references when the panel's object is built. A Ref
// gives null once its target is gone, so read it through Get and test the result.
class RadioChestRewardPanelView : public Tarvesk::Windows::PanelView {
public:
    using PanelView::PanelView;

    Platform::Engine::Ref<Zelk::Localization::LocalizationBehaviour> Caption;
    // Shown in the not-ready form, while Description2L is hidden; the ready form swaps them.
    Platform::Engine::Ref<Zelk::Localization::LocalizationBehaviour> Description1L;
    Platform::Engine::Ref<Zelk::Localization::LocalizationBehaviour> Description2L;
    // Holds Count and is visible only in the not-ready form.
    Platform::Engine::Ref<Platform::Engine::SceneObject> CountContainer;
    Platform::Engine::Ref<Platform::Ui::Label> Count;
    Platform::Engine::Ref<Platform::Ui::Button> ClaimButton;
    Platform::Engine::Ref<Platform::Ui::Button> OkButton;
    Platform::Engine::Ref<Platform::Ui::Button> CloseButton;
    Platform::Engine::Ref<Platform::Ui::Image> Icon;
    // Slot i shows reward i; slots past the last reward are hidden.
    std::vector<Platform::Engine::Ref<Ui::Offers::SlotMachineItemBehaviour>> Items;
};

// What RadioChestRewardPanel keeps.
struct RadioChestRewardPanelNeeds {
    // Both OnOk and Close leave the popup through its BackWindow.
    Tarvesk::Windows::IWindowOpener& _windows;
    const Ui::IIconDatabase& _icons;
    // Takes the claim, and its answer decides whether the popup closes.
    RadioProgressBarModel& _chests;
};

class RadioChestRewardPanel final : public Tarvesk::Windows::APanelBuilder,
                                    public Platform::Di::IDisposable,
                                    private Platform::Di::Keeps<RadioChestRewardPanelNeeds> {
public:
    // The grade replaces "{0}" before the text is used as a localization key.
    static constexpr const char* ReadyCaption = "Ui.Radio.Chest.{0}.Name";
    static constexpr const char* ReadyDescription = "Ui.Radio.Claim.Description";
    static constexpr const char* NotReadyCaption = "Ui.Radio.NotClaim.Caption";
    static constexpr const char* NotReadyDescription = "Ui.Radio.NotClaim.Description";
    // An icon name looked up in _icons, not a localization key.
    static constexpr const char* ChestIcon = "RadioChest.{0}";

    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;
    using Keeps::Keeps;
    ~RadioChestRewardPanel() override;

    // Subscribes the buttons on the first build; later calls return the element already built.
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void Dispose() override;

    // The chest's grade names its caption and icon.
    void OpenReady(const ::Ecs::Quests::RadioChest& chest, const std::string& grade, std::int32_t price,
                   std::int32_t index);
    // Shows cards against price as a count with its maximum, and forgets a chest remembered by an
    // earlier OpenReady.
    void OpenNotReady(const ::Ecs::Quests::RadioChest& chest, const std::string& grade, std::int32_t cards,
                      std::int32_t price);
    // Claims the remembered chest once, then closes; a second claim (index -1) does nothing.
    void OnClaim();
    void OnOk();
    void Close();

    // From zero upwards while a chest can be claimed, -1 when none is remembered.
    std::int32_t Index() const { return _index; }
    std::int32_t Price() const { return _price; }
    bool HasRewards() const { return _rewards.has_value(); }

private:
    void BuildItems(const std::vector<::Trade::ProductRecord>& rewards);
    void SetIcon(const std::string& grade);

    // A copy of the chest, present only between OpenReady and the claim or the next OpenNotReady.
    std::optional<::Ecs::Quests::RadioChest> _rewards;
    // Kept for Price() only: the claim passes the index and the chest.
    std::int32_t _price = 0;
    std::int32_t _index = -1;
    // Each token is stored beside its button, since unsubscribing needs both.
    std::vector<std::pair<Platform::Engine::Ref<Platform::Ui::Button>, Platform::Event<>::Token>> _clicks;
};

class RadioRewardWindow final : public Tarvesk::Windows::APrebuildWindow,
                                public Tarvesk::Windows::IPopUp,
                                public Tarvesk::Windows::IOpenWindow<RadioChestOpen> {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IPrebuildWindow,
                                               Tarvesk::Windows::IOpenWindow<RadioChestOpen>>;

    // Keeps a reference to the quest context, which must outlive the window.
    explicit RadioRewardWindow(::Ecs::Quests::QuestContextProvider& quests) : _quests(quests.Context()) {}

    const std::string& Name() const override { return _name; }
    // Fills the panel in the form the argument asks for.
    void Open(const RadioChestOpen& open) override;

    // Null until AddControllers has run.
    RadioChestRewardPanel* Panel() const { return _panel; }

    // The argument it was last opened with.
    RadioChestOpen Opened;

protected:
    void AddControllers() override;

private:
    // The chest's grade in today's entry; None when the entry has no such chest.
    std::string GradeOf(const ::Ecs::Quests::RadioChestId& chest) const;

    QuestContext& _quests;
    std::string _name = "RadioReward";
    // A plain pointer to the controller that AddController returned; the window does not delete
    // it.
    RadioChestRewardPanel* _panel = nullptr;
};

inline constexpr std::string_view RadioChestRewardPanelAddress = "Ui/RadioChestRewardPanel";

} // namespace Ui::Radio
