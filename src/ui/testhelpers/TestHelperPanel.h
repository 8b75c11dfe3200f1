#pragma once

// The developer panel that several windows carry as their last controllers: it holds the cheat
// panel's root, an information label, a text list and the character information. The shipped game
// shows none of it: the panel hides the cheat panel's root whenever it activates, and only a
// composition with cheats fills and shows its places.

#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollRect.h"
#include "ui/framework/properties/MutableProperty.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Platform::Engine {
class AssetSystem;
}
namespace Platform::Tasks {
class MainThreadScheduler;
}
namespace Platform::Tween {
class TweenManager;
}

namespace Ui::Hud {

class TestHelperPanelView final : public Ui::UiElementsView {
public:
    using UiElementsView::UiElementsView;

    Platform::Engine::Ref<Platform::Engine::SceneObject> Transform;
    Platform::Engine::Ref<Platform::Ui::Button> ShowButton;
    Platform::Engine::Ref<Platform::Ui::Label> StatsText;
    std::int32_t minHeight = 0;
    std::int32_t maxHeight = 0;
    // The cheat panel's root.
    Platform::Engine::Ref<Platform::Engine::SceneObject> ButtonParent;
    Platform::Engine::Ref<Platform::Engine::SceneObject> TextRoot;
    Platform::Engine::Ref<Platform::Ui::ScrollRect> TextScrollView;
    Platform::Engine::Ref<Platform::Engine::SceneObject> TextContainer;
    // The template of one line of the text list; it stays hidden itself.
    Platform::Engine::Ref<Platform::Ui::Label> TextPrefab;
    Platform::Engine::Ref<Platform::Engine::SceneObject> CharacterInfoRoot;
    Platform::Engine::Ref<Platform::Ui::Label> CharacterInfoText;
    Platform::Engine::Ref<Platform::Engine::SceneObject> Label;
    Platform::Engine::Ref<Platform::Ui::Label> LabelText;
};

} // namespace Ui::Hud

namespace Ui {

// Which information the test-helper label shows.
enum class ECheatLabelType : std::int32_t { None = 0, Tutorial = 1, GearScore = 2 };

// What the test-helper panel and the cheats exchange.
class TestHelperPanelPresenter final : public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    Dudero::MutableProperty<Platform::Engine::Ref<Platform::Engine::SceneObject>> ButtonParent;
    Dudero::MutableProperty<bool> LabelVisible{false};
    Dudero::MutableProperty<std::string> LabelText;
    Dudero::MutableProperty<ECheatLabelType> LabelType{ECheatLabelType::None};

    void Dispose() override {
        ButtonParent.Dispose();
        LabelVisible.Dispose();
        LabelText.Dispose();
        LabelType.Dispose();
    }
};

} // namespace Ui

namespace Ui::TestHelpers {

class TestHelperPanel final : public Tarvesk::Windows::APanelBuilder {
protected:
    // The cheat panel's root starts hidden; only its show button opens it.
    void Activate() override;
};

inline constexpr std::string_view TestHelperPanelAddress = "Ui/TestHelperPanel";

// A new last child of the debug views' layouts, its top-left corner at the position from the
// parent's top left (rows below have negative y), of that size.
Platform::Engine::SceneObject& PlaceTopLeft(Platform::Engine::SceneObject& parent, const char* name,
                                            Platform::Vector2 position, Platform::Vector2 size);

// The panel's layout: the show button, the stats line, the cheat panel's root, the text list with
// its line template, the character information and the label. Each place but the show button starts
// hidden.
void BuildTestHelperPanelView(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                              Platform::Tasks::MainThreadScheduler& scheduler);

void RegisterTestHelperPanels(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                              Platform::Tasks::MainThreadScheduler& scheduler);

} // namespace Ui::TestHelpers
