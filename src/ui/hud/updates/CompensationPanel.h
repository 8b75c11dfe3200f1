#pragma once

// The compensation popup's panel: the header and two descriptions of the update's reason, its icon
// and the first item given with its quantity. Accepting only goes back: the items were given by the
// update itself.

#include "economy/store/keys/ItemRecord.h"
#include "platform/core/CompositeDisposable.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "ui/framework/properties/EventProperty.h"
#include "ui/framework/properties/MutableProperty.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"
#include "ui/icons/IIconDatabase.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform::Engine {
class AssetSystem;
class SceneObject;
} // namespace Platform::Engine
namespace Platform::Tasks {
class MainThreadScheduler;
}
namespace Platform::Tween {
class TweenManager;
}
namespace Tarvesk::Windows {
class IWindowOpener;
}

namespace Ui::Compensation {

// A picture and the quantity shown beside it.
using IconCount = std::pair<Ui::IconSprite, std::int32_t>;

class CompensationPresenter final : public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    ~CompensationPresenter() override { Dispose(); }

    Dudero::MutableProperty<Ui::IconSprite> Icon;
    Dudero::MutableProperty<IconCount> ItemIcon;
    Dudero::MutableProperty<std::string> Header;
    Dudero::MutableProperty<std::string> TopDescription;
    Dudero::MutableProperty<std::string> BottomDescription;
    Dudero::EventProperty<void> AcceptEvent;

    void Dispose() override;
};

// What CompensationPanelModel keeps.
struct CompensationPanelModelNeeds {
    DuderoContext& _dudero;
};

// Writes each value into its element under "Root.Compensation.Panel".
class CompensationPanelModel final : private Platform::Di::Keeps<CompensationPanelModelNeeds> {
public:
    using Keeps::Keeps;

    static constexpr std::string_view PanelElement = "Root.Compensation.Panel";

    void OnCaptionChanged(const std::string& key);
    // The descriptions show once they have a key.
    void OnTopDescriptionChanged(const std::string& key);
    void OnBottomDescriptionChanged(const std::string& key);
    // Each picture shows only while there is one.
    void OnIconChanged(const Ui::IconSprite& sprite);
    void OnItemChanged(const IconCount& item);
    void OnAccept() {}

private:
    DuderoEntity* Part(std::string_view name) const;
};

class CompensationPanelView : public Ui::UiElementsView {
public:
    using UiElementsView::UiElementsView;
};

// What CompensationPanel keeps.
struct CompensationPanelNeeds {
    CompensationPresenter& _presenter;
    CompensationPanelModel& _model;
    const Ui::IIconDatabase& _icons;
    Tarvesk::Windows::IWindowOpener& _windowOpener;
};

class CompensationPanel final : public Tarvesk::Windows::APanelBuilder,
                                public Platform::Di::IDisposable,
                                private Platform::Di::Keeps<CompensationPanelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;
    using Keeps::Keeps;
    ~CompensationPanel() override;

    // Its element is "Panel" under the window's.
    std::string PanelName() const override { return "Panel"; }
    // The first time the element, its widgets and the subscriptions; every time the values of the
    // current opening.
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void Dispose() override { _disposable.Dispose(); }

    // Keeps what the next showing draws.
    void Open(std::string key, std::string iconId, std::vector<Trade::ItemRecord> items);
    // The header and descriptions of the key, the icon of the id and the first item with its
    // quantity. Without items the item's picture is hidden, with one error.
    void Refresh(const std::string& key, const std::string& iconId, const std::vector<Trade::ItemRecord>& items);
    void OnAccept();

    // What the next showing draws.
    const std::string& Key() const { return _key; }
    const std::string& IconId() const { return _iconId; }
    const std::vector<Trade::ItemRecord>& Items() const { return _items; }

private:
    std::string _key;
    std::string _iconId;
    std::vector<Trade::ItemRecord> _items;
    Platform::CompositeDisposable _disposable;
};

inline constexpr std::string_view CompensationPanelAddress = "Ui/CompensationPanel";

// The popup's layout: the three texts, the icon, the item and the accept button.
void BuildCompensationPanelView(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                                Platform::Tasks::MainThreadScheduler& scheduler);

void RegisterCompensationPanel(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                               Platform::Tasks::MainThreadScheduler& scheduler);

} // namespace Ui::Compensation
