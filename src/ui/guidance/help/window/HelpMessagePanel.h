#pragma once

// The help message window's panel ("Root.HelpMessage.HelpMessagePanel"): its presenter, its model
// (what the kind shows, recording it as shown, and closing), its view and the builder that draws
// the presenter into the view's elements.

#include "economy/lootbox/open/DroneDeferredMessageHandler.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Dudero/DuderoFwd.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/ecs/EntityRef.h"
#include "platform/ecs/EntityRefList.h"
#include "platform/engine/SceneObject.h"
#include "ui/elements/APresenter.h"
#include "ui/events/EventPanelElements.h"
#include "ui/framework/properties/EventProperty.h"
#include "ui/framework/properties/MutableProperty.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"
#include "ui/guidance/help/HelpMessageWindow.h"
#include "ui/guidance/keys/EHelpMessageType.h"

#include <string>
#include <string_view>
#include <vector>

namespace Platform::Engine {
class AssetSystem;
}
namespace Platform::Tasks {
class MainThreadScheduler;
}
namespace Platform::Tween {
class TweenManager;
}
namespace Platform::Ui {
class RectTransform;
}
namespace Shared {
class SharedContextProvider;
}
namespace Tarvesk::Windows {
class IWindowOpener;
}
namespace Ui::HelpMessage::Configs {
class HelpMessagesSettingsConfig;
}
namespace Ui::Popup {
class HelpMessageWidgetPool;
}
namespace Zelk::Localization {
class ILocalization;
}

namespace Ui::HelpMessage {

// The panel's view model; the drone waits behind it while IsActive.
class HelpMessagePanelPresenter final : public Dudero::APresenter,
                                        public Ecs::Lootbox::IHelpMessageActivity,
                                        public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Ecs::Lootbox::IHelpMessageActivity, Platform::Di::IDisposable>;
    ~HelpMessagePanelPresenter() override;

    void Dispose() override { APresenter::Dispose(); }
    bool IsActive() const override { return APresenter::IsActive->Value(); }

    Dudero::MutableProperty<DuderoEntity*> PanelEntity{nullptr};
    // Where the line widgets go.
    Dudero::MutableProperty<Platform::Ui::RectTransform*> MessagesContainer{nullptr};
    Dudero::MutableProperty<Ecs::Shared::EHelpMessageType> MessageType{Ecs::Shared::EHelpMessageType::Raids};
    // An icon id.
    Dudero::MutableProperty<std::string> MainBackground;
    Dudero::MutableProperty<bool> MainBackgroundVisible{false};
    // Already localized.
    Dudero::MutableProperty<std::string> HeaderText;
    Dudero::EventProperty<void> OnContinue;
    // The message shown; none between openings.
    Dudero::MutableProperty<DeferredMessageEntity*> MessageEntity{nullptr};

protected:
    void OnDispose() override;
};

// What HelpMessagePanelModel keeps.
struct HelpMessagePanelModelNeeds {
    HelpMessagePanelPresenter& _presenter;
    Ui::Popup::HelpMessageWidgetPool& _pool;
    Tarvesk::Windows::IWindowOpener& _windows;
    const Configs::HelpMessagesSettingsConfig& _settings;
    const Zelk::Localization::ILocalization& _localization;
    ::Shared::SharedContextProvider& _shared;
};

class HelpMessagePanelModel final : private Platform::Di::Keeps<HelpMessagePanelModelNeeds> {
public:
    static constexpr const char* HeaderKey = "Ui.InfoMessages.Header";
    static constexpr const char* LinePrefix = "InfoMessage.";

    using Injection = Platform::Di::Interfaces<>;
    using Keeps::Keeps;

    // Takes the message and records its kind as shown, whatever the player does next.
    void OnOpen(DeferredMessageEntity* message);
    // The kind's header, picture and lines; a kind without settings throws.
    void OnShow();
    // Runs the message's callback once and completes it.
    void OnClose();
    void OnContinue();

    const std::vector<DuderoEntity*>& Messages() const { return _messages.Entities(); }

private:
    void ReturnMessages();

    // The line widgets of the last showing, retained until they go back to the pool.
    Platform::Ecs::EntityRefList<DuderoEntity> _messages{"HelpMessagePanelModel"};
};

// The background's width and the objects shown for one kind.
struct DataByHelpMessageType {
    Ecs::Shared::EHelpMessageType Type = Ecs::Shared::EHelpMessageType::Raids;
    float Width = 0.0f;
    std::vector<Platform::Engine::Ref<Platform::Engine::SceneObject>> ActiveObjects;
};

class HelpMessagePanelView final : public ::Ui::UiElementsView {
public:
    using UiElementsView::UiElementsView;

    // The matching entry sets the background's width; each entry's objects are shown only for its
    // kind, and only objects whose state differs are touched.
    void SetData(Ecs::Shared::EHelpMessageType type);

    Platform::Engine::Ref<Platform::Ui::RectTransform> MessagesContainer;
    Platform::Engine::Ref<Platform::Ui::RectTransform> Background;
    std::vector<DataByHelpMessageType> Data;
};

// What HelpMessagePanel keeps.
struct HelpMessagePanelNeeds {
    HelpMessagePanelPresenter& _presenter;
    HelpMessagePanelModel& _model;
};

class HelpMessagePanel final : public Tarvesk::Windows::APanelBuilder,
                               public IHelpMessageWindowContent,
                               public Platform::Di::IDisposable,
                               private Platform::Di::Keeps<HelpMessagePanelNeeds> {
public:
    static constexpr const char* LogTag = "[HelpMessagePanel]";

    using Injection = Platform::Di::Interfaces<IHelpMessageWindowContent, Platform::Di::IDisposable>;
    using Keeps::Keeps;
    ~HelpMessagePanel() override;

    void Dispose() override { _elements.Dispose(); }

    // The background, then this panel.
    void AddControllers(HelpMessageWindow::Panels& panels) override;
    void OnWindowOpen(DeferredMessageEntity* message) override { _model.OnOpen(message); }

protected:
    void BindViews(DuderoContext& context) override;
    void BindModels() override;
    void OnShowBegin() override;
    void OnHideBegin() override;

private:
    Ui::Events::PanelElements _elements;
};

inline constexpr std::string_view HelpMessagePanelAddress = "Ui/HelpMessagePanel";

// The layout: the background with a picture per kind, the header, the line container and the
// continue button.
HelpMessagePanelView& BuildHelpMessagePanelView(Platform::Engine::SceneObject& object,
                                                Platform::Tween::TweenManager& tweens,
                                                Platform::Tasks::MainThreadScheduler& scheduler);
void RegisterHelpMessageScreens(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                                Platform::Tasks::MainThreadScheduler& scheduler);

} // namespace Ui::HelpMessage
