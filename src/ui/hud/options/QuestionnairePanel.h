#pragma once

#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/IOpenWindow.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Shared {
class SharedContextProvider;
}

namespace Tarvesk::Windows {
class IWindowOpener;
}
namespace Trade {
class IInventory;
}
namespace TradeImplementation {
class IProductDatabase;
}
namespace Ui::Behaviours {
class UiRadioSelectorBehaviour;
}
namespace Ui::Hud {
class TopLabelUnlocalizedPanel;
}
namespace Ui::Popup {
class IPopupBuilder;
}
namespace Zelk::Analytics {
class IAnalytics;
class InventoryAnalytics;
} // namespace Zelk::Analytics
namespace Zelk::Localization {
class ILocalization;
class LocalizationBehaviour;
} // namespace Zelk::Localization

namespace Ui::Windows {

// The send button: it shows the reward's quantity.
struct QuestionnaireSendButton {
    Platform::Engine::Ref<Platform::Ui::Button> Button;
    Platform::Engine::Ref<Platform::Ui::Label> Count;
};

// The questionnaire's view: one caption and one radio selector per question, and the send button.
class QuestionnairePanelView : public Tarvesk::Windows::PanelView {
public:
    using PanelView::PanelView;

    std::vector<Platform::Engine::Ref<Zelk::Localization::LocalizationBehaviour>> QuestionCaptions;
    // A selector's selected index is -1 until the player chooses.
    std::vector<Platform::Engine::Ref<Behaviours::UiRadioSelectorBehaviour>> QuestionSelectors;
    QuestionnaireSendButton Send;
};

// What QuestionnairePanel keeps.
struct QuestionnairePanelNeeds {
    Zelk::Analytics::IAnalytics& _analytics;
    Zelk::Analytics::InventoryAnalytics& _coinAnalytics;
    Zelk::Localization::ILocalization& _localization;
    Tarvesk::Windows::IWindowOpener& _windowOpener;
    TradeImplementation::IProductDatabase& _products;
    // The game's one Shared context, through its provider: a context asked for by its own type
    // would be a new, empty one.
    ::Shared::SharedContextProvider& _shared;
    Trade::IInventory& _inventory;
    Ui::Popup::IPopupBuilder& _popupBuilder;
};

// The questions with their choices; once every question is answered the send button pays the
// questionnaire's reward product, once, and shows the reward popup.
class QuestionnairePanel final : public Tarvesk::Windows::APanelBuilder,
                                 public Platform::Di::IDisposable,
                                 private Platform::Di::Keeps<QuestionnairePanelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    using Keeps::Keeps;

    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void Dispose() override;

    void OnSelect(std::int32_t index);
    void RefreshLabel();
    void SendAnswers();
    void SelLabel(Hud::TopLabelUnlocalizedPanel& label) { _label = &label; }
    void Open(const std::string& source);

    // The label's text for that many answers of the total, upper-cased by character.
    std::string LabelText(std::int32_t answered, std::int32_t total) const;
    std::int32_t Answered() const;

protected:
    void BindViews(DuderoContext& context) override;
    void OnShowBegin() override;

private:
    QuestionnairePanelView& View() const;

    std::string _panelName;
    Hud::TopLabelUnlocalizedPanel* _label = nullptr;
    Platform::CompositeDisposable _subscriptions;
    // The selectors keep their choice callbacks; once disposed, a choice reaches nothing.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

// The questionnaire screen, opened with its source: the organizer background, the questions, the top
// border, the title (written by the questions) and the back button.
class QuestionnaireWindow final : public Tarvesk::Windows::AWindow, public Tarvesk::Windows::IOpenWindow<std::string> {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IOpenWindow<std::string>>;

    const std::string& Name() const override { return _name; }
    void Open(const std::string& source) override;

protected:
    void AddControllers() override;
    void Open() override;

private:
    std::string _name = "Questionnaire";
    QuestionnairePanel* _panel = nullptr;
};

} // namespace Ui::Windows
