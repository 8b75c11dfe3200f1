#pragma once

// Hand-wired: the popup windows and parts alone, over small fakes for icons, texts, style and adverts.

// A scene of the fixed-layout popups: the window stack over a main window with the three popup
// windows, their panels and every popup part, in the gameplay's or the map's binding order. The
// views are built as their assets build them, with the slots a test asks for; icons, texts, the
// style and the rewarded adverts are small fakes.
//
// The scene is wired once in the popups' fixture library; this header names only what tests
// reach, so a test includes the scene and the parts it checks.

#include "economy/store/keys/TradeImplementation/IRewardedAdvertise.h"
#include "platform/math/Color.h"
#include "platform/tasks/Task.h"
#include "services/localization/ILocalization.h"
#include "support/ui/framework/popups/PopupScene.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "ui/framework/popups/generic/PopupPartInterfaces.h"
#include "ui/framework/windows/keys/EOpenWindowType.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/framework/windows/keys/WindowArgument.h"
#include "ui/framework/windows/keys/WindowTypeKey.h"
#include "ui/guidance/keys/AConditionBehaviour.h"
#include "ui/icons/IIconDatabase.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class DeferredMessageContext;

namespace Platform::Engine {
class SceneObject;
}
namespace Platform::Ui {
class Button;
}
namespace Tarvesk::Windows {
class WindowsController;
}
namespace Ui::Styles {
class StyleConfig;
}
namespace Ui::Windows {
class FullscreenGenericPanel;
class PopUpPanel;
class PopUpPanelView;
class PopupGenericPanel;
class PopupGenericPanelPresenter;
struct PopupFillData;
} // namespace Ui::Windows
namespace Ui::Windows::PopupDrawers {
class BackgroundPopupPartView;
class ButtonsPopupPartView;
class CloseButtonPopupPartView;
class DialogueBlockPopupPartView;
class HeaderPopupPartView;
class IconPopupPartView;
class ImageBlockPopupPartView;
class PhotoPopupPartView;
class RewardBlockPopupPartView;
class TaskListBlockPopupPartView;
class TextBlockPopupPartView;
class TextPopupPartView;
class TimeRemainPopupPartView;
} // namespace Ui::Windows::PopupDrawers

namespace GenericPopupTests {

using PopupTests::RefTo;
using Ui::Windows::PopupDrawers::EPopupItemType;
namespace Parts = Ui::Windows::PopupDrawers;

// One sprite per name, made on first use; an empty name has none.
class FakeIcons final : public Ui::IIconDatabase {
public:
    Ui::IconSprite Find(const ::Zelk::Storekeeper::ItemId&) const override { return {}; }
    Ui::IconSprite Find(const ::Trade::TradeItemId& id) const override { return Find(id.Value()); }
    Ui::IconSprite Find(const std::string& name) const override;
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
                               EBindingOrder order = EBindingOrder::Gameplay, EOpener opener = EOpener::Real);
    // The popups' views are the ones the game ships; the slot views are not kept.
    struct ShippedView {};
    explicit GenericPopupScene(ShippedView);
    ~GenericPopupScene();
    GenericPopupScene(const GenericPopupScene&) = delete;
    GenericPopupScene& operator=(const GenericPopupScene&) = delete;

private:
    GenericPopupScene(std::vector<EPopupItemType> slots, EBindingOrder order, EOpener opener, bool shipped);

public:
    void Finish(Platform::Tasks::Task<> transition);
    template <typename TWindow>
    void Open(std::shared_ptr<Ui::Windows::PopupFillData> data) {
        Open(Ui::WindowTypeKey::Of<TWindow>(), std::move(data));
    }
    void Open(const Ui::WindowTypeKey& window, std::shared_ptr<Ui::Windows::PopupFillData> data);
    void ShowPopup(std::shared_ptr<Ui::Windows::PopupFillData> data);
    // Runs frames until no transition is left, at most the limit.
    void Settle(int frames = 30);

    Ui::Windows::PopupGenericPanel& Generic();
    Ui::Windows::FullscreenGenericPanel& Fullscreen();
    Ui::Windows::PopUpPanel& PopUp();
    Ui::Windows::PopupGenericPanelPresenter& GenericPresenter();
    std::string Top() const;
    std::size_t Depth() const;
    DuderoEntity* Element(const std::string& name);
    // The popup's frame: what its panel does each frame, as the container's kernel would call it.
    void Tick(int frames = 1);
    static void Click(Platform::Ui::Button* button);

    // A quarter second a frame: the timer counts whole seconds down in exact steps.
    Support::Windows::PanelScene scene{0.25};

private:
    struct Impl;
    // Declared before the parts below, which refer into it.
    std::unique_ptr<Impl> _impl;

public:
    Tarvesk::Windows::WindowsController& controller;
    RecordingOpener recordingOpener;
    DeferredMessageContext& deferred;
    FakeIcons icons;
    FakeTexts texts;
    Ui::Styles::StyleConfig& style;
    FakeAdvertise advertise;
    SlotViews generic;
    SlotViews fullscreen;
    Ui::Windows::PopUpPanelView* popUpView = nullptr;
    Platform::Ui::Button* genericCloseButton = nullptr;
    std::vector<std::string> windowChanges;

private:
    // The slot as the shipped template builds it; the task list gets two condition rows of its own.
    Platform::Engine::SceneObject& BuildSlot(Platform::Engine::SceneObject& slot, EPopupItemType type,
                                             SlotViews& views);
    template <typename TView>
    void BuildSlots(TView& view, SlotViews& views);
    void RegisterTemplates();

    std::vector<EPopupItemType> _slots;
    bool _shipped = false;
};

} // namespace GenericPopupTests
