#pragma once

// A scene of the fixed-layout popups: the window stack over a main window with the three popup
// windows, their panels and every popup part, in the gameplay's or the map's binding order. The
// views are built as their assets build them, with the slots a test asks for; icons, texts, the
// style and the rewarded adverts are small fakes.

#include "economy/store/OrganizerBackgroundPanel.h"
#include "economy/store/keys/TradeImplementation/IRewardedAdvertise.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateParts.h"
#include "services/localization/ILocalization.h"
#include "support/ui/framework/popups/PopupMainWindow.h"
#include "support/ui/framework/popups/PopupScene.h"
#include "ui/elements/WindowOpenerFacade.h"
#include "ui/elements/widgets/AdvertiseButtonBehaviour.h"
#include "ui/framework/popups/PopupItemWindow.h"
#include "ui/framework/popups/generic/GenericPanels.h"
#include "ui/framework/popups/generic/GenericPopupTemplates.h"
#include "ui/framework/popups/generic/GenericWindows.h"
#include "ui/framework/popups/generic/PopupClosingParts.h"
#include "ui/framework/popups/generic/PopupParts.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/framework/styles/UiButtonBehaviour.h"
#include "ui/framework/windows/WindowStartup.h"
#include "ui/framework/windows/WindowsController.h"
#include "ui/framework/windows/common/BackgroundPanels.h"
#include "ui/guidance/keys/AConditionBehaviour.h"
#include "ui/icons/IIconDatabase.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace GenericPopupTests {

using Platform::Ui::TemplateParts::Child;
using Platform::Ui::TemplateParts::Part;
using PopupTests::RefTo;
using Ui::Windows::PopupDrawers::EPopupItemType;
namespace Parts = Ui::Windows::PopupDrawers;

// One sprite per name, made on first use; an empty name has none.
class FakeIcons final : public Ui::IIconDatabase {
public:
    Ui::IconSprite Find(const ::Zelk::Storekeeper::ItemId&) const override { return {}; }
    Ui::IconSprite Find(const ::Trade::TradeItemId& id) const override { return Find(id.Value()); }
    Ui::IconSprite Find(const std::string& name) const override {
        if (name.empty()) return {};
        auto& sprite = _sprites[name];
        if (!sprite) sprite = std::make_shared<const Platform::Ui::Sprite>(name, 10.0f, 10.0f);
        return sprite;
    }
    bool Has(const ::Zelk::Storekeeper::ItemId&) const override { return false; }
    bool Has(const ::Trade::TradeItemId&) const override { return true; }
    bool Has(const std::string& name) const override { return !name.empty(); }

private:
    mutable std::map<std::string, Ui::IconSprite> _sprites;
};

// Texts by key, as the text tables and their provider give them; a key without one is itself.
class FakeTexts final : public Zelk::Localization::ILocalization, public Zelk::Localization::IInnerLocalization {
public:
    using LocalizedText = Zelk::Localization::LocalizedText;
    LocalizedText Find(std::string_view domainKey) const override {
        const auto found = texts.find(std::string(domainKey));
        if (found == texts.end()) return LocalizedText::Missing(std::string(domainKey));
        return LocalizedText::Stored(found->second);
    }
    LocalizedText Find(std::string_view domain, std::string_view key) const override {
        return Find(std::string(domain) + "." + std::string(key));
    }
    bool Has(std::string_view domainKey) const override { return texts.contains(std::string(domainKey)); }
    std::string GetId(std::string_view domainKey) const override { return std::string(domainKey); }
    std::string GetId(std::string_view domain, std::string_view key) const override {
        return std::string(domain) + "." + std::string(key);
    }
    LocalizedText Get(std::string_view id) const override { return Find(id); }

    std::map<std::string, std::optional<std::string>> texts;
};

// Never ready unless a test says so; it shows nothing.
class FakeAdvertise final : public TradeImplementation::IRewardedAdvertise {
public:
    bool IsReady() const override { return ready; }
    void Show(ShowCallback) override { ++shows; }
    bool ready = false;
    int shows = 0;
};

// A condition row that keeps what it was given.
class TestCondition final : public Ui::Guidance::AConditionBehaviour {
public:
    void SetKey(const std::string& text) override { key = text; }
    void SetProgress(std::int32_t current, std::int32_t maximum) override { progress = {current, maximum}; }
    void SetProgress(std::int32_t current, std::int32_t maximum, const std::string& colour) override {
        SetProgress(current, maximum);
        color = colour;
    }
    void SetComplete(bool value) override { complete = value; }

    std::string key;
    std::pair<std::int32_t, std::int32_t> progress{-1, -1};
    std::string color;
    bool complete = false;
};

inline const Platform::Color Green{0.0f, 1.0f, 0.0f, 1.0f};
inline const Platform::Color Gray{183.0f / 255.0f, 183.0f / 255.0f, 183.0f / 255.0f, 1.0f};

inline Ui::Styles::StyleConfig MakeStyle() {
    Ui::Styles::StyleConfig style;
    for (auto type :
         {Ui::Styles::EUiButtonType::Orange, Ui::Styles::EUiButtonType::Transparent, Ui::Styles::EUiButtonType::Red}) {
        style.ButtonStyles.push_back(
            {type, Platform::Color{1, 1, 1, 1}, Platform::Color{0, 0, 0, 1}, Platform::Color{1, 1, 1, 1}});
    }
    style.WindowStyle.LabelStyles = {{Ui::Styles::ETextType::LightGreen, Green},
                                     {Ui::Styles::ETextType::GrayB7B7B7, Gray}};
    return style;
}

// What one panel's slots were built with; one set per generic panel view.
struct SlotViews {
    std::vector<Platform::Engine::SceneObject*> slots;
    Parts::ImageBlockPopupPartView* imageBlock = nullptr;
    Parts::TextBlockPopupPartView* textBlock = nullptr;
    Parts::IconPopupPartView* icon = nullptr;
    Parts::PhotoPopupPartView* photo = nullptr;
    std::vector<Parts::TextPopupPartView*> text;
    Parts::BackgroundPopupPartView* background = nullptr;
    Parts::ButtonsPopupPartView* buttons = nullptr;
    Parts::TimeRemainPopupPartView* timer = nullptr;
    Platform::Engine::SceneObject* timerTop = nullptr;
    Platform::Engine::SceneObject* timerBottom = nullptr;
    Parts::CloseButtonPopupPartView* close = nullptr;
    Parts::HeaderPopupPartView* header = nullptr;
    Parts::DialogueBlockPopupPartView* dialogue = nullptr;
    Parts::TaskListBlockPopupPartView* tasks = nullptr;
    std::vector<TestCondition*> conditions;
    Parts::RewardBlockPopupPartView* reward = nullptr;
};

enum class EBindingOrder { Gameplay, Map };

// Writes the changes it is asked for instead of making them, so the popup stays shown as it does
// while a transition waits for the gate.
class RecordingOpener final : public Tarvesk::Windows::IWindowOpener {
public:
    void OpenWindow(const Ui::WindowTypeKey& type, Tarvesk::Windows::EOpenWindowType) override {
        calls.push_back("Open " + type.Name());
    }
    void OpenWindow(const Ui::WindowTypeKey& type, Tarvesk::Windows::WindowArgument,
                    Tarvesk::Windows::EOpenWindowType) override {
        calls.push_back("Open " + type.Name() + " with argument");
    }
    void RootWindow() override { calls.push_back("Root"); }
    void BackWindow() override { calls.push_back("Back"); }
    std::vector<std::string> calls;
};

// The window changes the parts ask for: made by the window stack, or only written down.
enum class EOpener { Real, Recording };

inline std::vector<EPopupItemType> AllSlots() {
    std::vector<EPopupItemType> all;
    for (int i = 0; i <= 12; ++i) all.push_back(static_cast<EPopupItemType>(i));
    return all;
}

class GenericPopupScene {
public:
    explicit GenericPopupScene(std::vector<EPopupItemType> slots = AllSlots(),
                               EBindingOrder order = EBindingOrder::Gameplay, EOpener opener = EOpener::Real)
        : GenericPopupScene(std::move(slots), order, opener, false) {}
    // The popups' views are the ones the game ships; the slot views are not kept.
    struct ShippedView {};
    explicit GenericPopupScene(ShippedView) : GenericPopupScene({}, EBindingOrder::Map, EOpener::Real, true) {}

private:
    GenericPopupScene(std::vector<EPopupItemType> slots, EBindingOrder order, EOpener opener, bool shipped)
        : _slots(std::move(slots)), _shipped(shipped) {
        RegisterTemplates();
        auto& container = scene.container;
        container.BindInstance<Tarvesk::Windows::IWindowsController>(controller);
        if (opener == EOpener::Real)
            container.Bind<Dudero::WindowOpenerFacade>();
        else
            container.BindInstance<Tarvesk::Windows::IWindowOpener>(recordingOpener);
        container.BindInstance<DeferredMessageContext>(deferred);
        container.BindInstance<Ui::IIconDatabase>(icons);
        container.BindInstance<Zelk::Localization::ILocalization>(texts);
        container.BindInstance<Zelk::Localization::IInnerLocalization>(texts);
        container.BindInstance(style);
        container.BindInstance<TradeImplementation::IRewardedAdvertise>(advertise);
        container.BindInstance<Platform::Engine::ITime>(scene.engine.time);
        if (order == EBindingOrder::Gameplay)
            BindParts<Parts::TextPopupPart, Parts::TextBlockPopupPart, Parts::TaskListBlockPopupPart,
                      Parts::RewardBlockPopupPart, Parts::PhotoPopupPart, Parts::ImageBlockPopupPart,
                      Parts::IconPopupPart, Parts::HeaderPopupPart, Parts::DialogueBlockPopupPart,
                      Parts::CloseButtonPopupPart, Parts::TimeRemainPopupPart, Parts::ButtonsPopupPart,
                      Parts::BackgroundPopupPart>();
        else
            BindParts<Parts::TimeRemainPopupPart, Parts::TextPopupPart, Parts::BackgroundPopupPart,
                      Parts::ButtonsPopupPart, Parts::CloseButtonPopupPart, Parts::DialogueBlockPopupPart,
                      Parts::HeaderPopupPart, Parts::IconPopupPart, Parts::ImageBlockPopupPart, Parts::PhotoPopupPart,
                      Parts::RewardBlockPopupPart, Parts::TaskListBlockPopupPart, Parts::TextBlockPopupPart>();
        container.Bind<Ui::Windows::PopupGenericPanelPresenter>();
        container.Bind<Ui::Windows::FullscreenGenericPanelPresenter>();
        scene.BindPanel<Ui::Hud::BackgroundPanel>("Ui/Background");
        scene.BindPanel<Ui::Hud::BackgroundBackPanel>("Ui/BackgroundBack");
        scene.BindPanel<Ui::Hud::TopBorderPanel>("Ui/TopBorder");
        scene.BindPanel<Ui::Store::OrganizerBackgroundPanel>("Ui/OrganizerBackground");
        scene.BindPanel<Ui::Windows::PopupGenericPanel>(_shipped ? std::string(Ui::Windows::PopupGenericPanelAddress)
                                                                 : std::string("Ui/PopupGeneric"));
        scene.BindPanel<Ui::Windows::FullscreenGenericPanel>(
            _shipped ? std::string(Ui::Windows::FullscreenGenericPanelAddress) : std::string("Ui/FullscreenGeneric"));
        scene.BindPanel<Ui::Windows::PopUpPanel>("Ui/PopUp");
        container.Bind<PopupTests::MainWindow>();
        container.Bind<Ui::Windows::PopupItemWindow>();
        container.Bind<Ui::Windows::FullscreenGenericWindow>();
        container.Bind<Ui::Windows::PopUpWindow>();
        Tarvesk::Windows::WindowsInitializer(controller, container.ResolveAll<Tarvesk::Windows::IWindow>(), container,
                                             scene.dudero)
            .Initialize();
        controller.SetMainWindow(Ui::WindowTypeKey::Of<PopupTests::MainWindow>());
        controller.SubscribeWindowChange([this](Tarvesk::Windows::IWindow* window) {
            windowChanges.push_back(window != nullptr ? window->Name() : "none");
            Fullscreen().OnWindowChange(window);
        });
        Finish(controller.OnOpenWindow(Ui::WindowTypeKey::Of<PopupTests::MainWindow>(),
                                       Tarvesk::Windows::EOpenWindowType::Default, Tarvesk::Windows::WindowArgument()));
    }

public:
    void Finish(Platform::Tasks::Task<> transition) {
        scene.Run(transition);
        if (transition.IsFaulted())
            throw std::runtime_error(Platform::Tasks::DescribeException(transition.Exception()));
    }
    template <typename TWindow>
    void Open(std::shared_ptr<Ui::Windows::PopupFillData> data) {
        Finish(controller.OnOpenWindow(Ui::WindowTypeKey::Of<TWindow>(), Tarvesk::Windows::EOpenWindowType::Default,
                                       Tarvesk::Windows::WindowArgument::Of(std::move(data))));
    }
    void ShowPopup(std::shared_ptr<Ui::Windows::PopupFillData> data) {
        Open<Ui::Windows::PopupItemWindow>(std::move(data));
    }
    // Runs frames until no transition is left, at most the limit.
    void Settle(int frames = 30) { scene.Frames(frames); }

    Ui::Windows::PopupGenericPanel& Generic() { return scene.container.Resolve<Ui::Windows::PopupGenericPanel>(); }
    Ui::Windows::FullscreenGenericPanel& Fullscreen() {
        return scene.container.Resolve<Ui::Windows::FullscreenGenericPanel>();
    }
    Ui::Windows::PopUpPanel& PopUp() { return scene.container.Resolve<Ui::Windows::PopUpPanel>(); }
    Ui::Windows::PopupGenericPanelPresenter& GenericPresenter() {
        return scene.container.Resolve<Ui::Windows::PopupGenericPanelPresenter>();
    }
    std::string Top() const { return controller.Stack().empty() ? std::string() : controller.Stack().back()->Name(); }
    std::size_t Depth() const { return controller.Stack().size(); }
    DuderoEntity* Element(const std::string& name) {
        return Ecs::Duderos::DuderoContextExtensions::Find(scene.dudero, name);
    }
    // The popup's frame: what its panel does each frame, as the container's kernel would call it.
    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            scene.Frames(1);
            Generic().Tick();
        }
    }
    static void Click(Platform::Ui::Button* button) {
        if (button == nullptr) throw std::runtime_error("no such button");
        button->Click();
    }

    // A quarter second a frame: the timer counts whole seconds down in exact steps.
    Support::Windows::PanelScene scene{0.25};
    Tarvesk::Windows::WindowsController controller{scene.scheduler};
    RecordingOpener recordingOpener;
    PopupTests::IndexedDeferred deferred;
    FakeIcons icons;
    FakeTexts texts;
    Ui::Styles::StyleConfig style = MakeStyle();
    FakeAdvertise advertise;
    SlotViews generic;
    SlotViews fullscreen;
    Ui::Windows::PopUpPanelView* popUpView = nullptr;
    Platform::Ui::Button* genericCloseButton = nullptr;
    std::vector<std::string> windowChanges;

private:
    template <typename... TParts>
    void BindParts() {
        (scene.container.Bind<TParts>().AsTransient(), ...);
    }

    // The slot as the shipped template builds it; the task list gets two condition rows of its own.
    Platform::Engine::SceneObject& BuildSlot(Platform::Engine::SceneObject& slot, EPopupItemType type,
                                             SlotViews& views) {
        Platform::Engine::SceneObject& drawn = Ui::Windows::BuildPopupSlot(slot, type, style);
        switch (type) {
        case EPopupItemType::ImageBlock:
            views.imageBlock = drawn.GetBehaviour<Parts::ImageBlockPopupPartView>();
            break;
        case EPopupItemType::TextBlock:
            views.textBlock = drawn.GetBehaviour<Parts::TextBlockPopupPartView>();
            break;
        case EPopupItemType::Icon:
            views.icon = drawn.GetBehaviour<Parts::IconPopupPartView>();
            break;
        case EPopupItemType::Photo:
            views.photo = drawn.GetBehaviour<Parts::PhotoPopupPartView>();
            break;
        case EPopupItemType::Text:
            views.text.push_back(drawn.GetBehaviour<Parts::TextPopupPartView>());
            break;
        case EPopupItemType::Background:
            views.background = drawn.GetBehaviour<Parts::BackgroundPopupPartView>();
            break;
        case EPopupItemType::Buttons:
            views.buttons = drawn.GetBehaviour<Parts::ButtonsPopupPartView>();
            break;
        case EPopupItemType::TimeRemain: {
            views.timer = drawn.GetBehaviour<Parts::TimeRemainPopupPartView>();
            views.timerTop = views.timer->Types[0].Transform.Get();
            views.timerBottom = views.timer->Types[1].Transform.Get();
            break;
        }
        case EPopupItemType::CloseButton:
            views.close = drawn.GetBehaviour<Parts::CloseButtonPopupPartView>();
            break;
        case EPopupItemType::Header:
            views.header = drawn.GetBehaviour<Parts::HeaderPopupPartView>();
            break;
        case EPopupItemType::Dialogue:
            views.dialogue = drawn.GetBehaviour<Parts::DialogueBlockPopupPartView>();
            break;
        case EPopupItemType::TaskList: {
            views.tasks = drawn.GetBehaviour<Parts::TaskListBlockPopupPartView>();
            for (const char* name : {"Row0", "Row1"}) {
                auto& row = Part<TestCondition>(*views.tasks->Container.Get(), name);
                views.tasks->Conditions.push_back(RefTo<Ui::Guidance::AConditionBehaviour>(row));
                views.conditions.push_back(&row);
            }
            break;
        }
        case EPopupItemType::Reward:
            views.reward = drawn.GetBehaviour<Parts::RewardBlockPopupPartView>();
            break;
        }
        return drawn;
    }

    template <typename TView>
    void BuildSlots(TView& view, SlotViews& views) {
        for (EPopupItemType type : _slots) {
            Platform::Engine::SceneObject& slot = Child(view.Owner(), "Slot" + std::to_string(static_cast<int>(type)));
            Platform::Engine::SceneObject& drawn = BuildSlot(slot, type, views);
            views.slots.push_back(&drawn);
            view.References.push_back({type, drawn.GetRef()});
        }
    }

    void RegisterTemplates() {
        auto& assets = scene.engine.assets;
        scene.AddViewTemplate("Ui/Background", "Background");
        scene.AddViewTemplate("Ui/TopBorder", "TopBorder");
        scene.AddViewTemplate("Ui/OrganizerBackground", "OrganizerBackground");
        assets.RegisterTemplate("Ui/BackgroundBack", [this](Platform::Engine::SceneObject& object) {
            object.AddBehaviour<Platform::Ui::RectTransform>();
            auto& view = object.AddBehaviour<Ui::Hud::BackgroundBackPanelView>(scene.tweens, scene.scheduler);
            view.Button = RefTo(object.AddBehaviour<Platform::Ui::Button>());
        });
        Ui::Windows::RegisterGenericPopupPanels(
            assets, scene.tweens, scene.scheduler,
            std::shared_ptr<const Ui::Styles::StyleConfig>(std::shared_ptr<void>(), &style));
        assets.RegisterTemplate("Ui/PopupGeneric", [this](Platform::Engine::SceneObject& object) {
            object.AddBehaviour<Platform::Ui::RectTransform>();
            auto& view = object.AddBehaviour<Ui::Windows::PopupGenericPanelView>(scene.tweens, scene.scheduler);
            genericCloseButton = &Part<Platform::Ui::Button>(object, "CloseButton");
            view.CloseButton = RefTo(*genericCloseButton);
            BuildSlots(view, generic);
        });
        assets.RegisterTemplate("Ui/FullscreenGeneric", [this](Platform::Engine::SceneObject& object) {
            object.AddBehaviour<Platform::Ui::RectTransform>();
            auto& view = object.AddBehaviour<Ui::Windows::FullscreenGenericPanelView>(scene.tweens, scene.scheduler);
            BuildSlots(view, fullscreen);
        });
        assets.RegisterTemplate("Ui/PopUp", [this](Platform::Engine::SceneObject& object) {
            Ui::Windows::BuildPopUpPanel(object, scene.tweens, scene.scheduler);
            popUpView = object.GetBehaviour<Ui::Windows::PopUpPanelView>();
        });
    }

    std::vector<EPopupItemType> _slots;
    bool _shipped = false;
};

} // namespace GenericPopupTests
