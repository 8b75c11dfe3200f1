#pragma once

// Hand-wired: the popup window alone, over a small recording widget pool.

// A scene of the popup window: the window stack over a main window, the opener, the deferred
// queue, a small widget pool that makes one element per block and writes what it does, and the
// popup panel's view built as its asset builds it (a transform, a canvas group, two containers).
//
// The scene is wired once in the popups' fixture library; this header names only what tests
// reach, so a test includes the scene and the parts it checks.

#include "ecs/Dudero/DuderoFwd.h"
#include "platform/di/Injection.h"
#include "platform/tasks/Task.h"
#include "platform/ui/TemplateParts.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "ui/framework/popups/IPopupWidgetPool.h"
#include "ui/framework/popups/keys/IPopupBlock.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <vector>

class DeferredMessageContext;

namespace Platform {
enum class ELogLevel : std::uint8_t;
}
namespace Platform::Engine {
class SceneObject;
template <typename T>
class Ref;
} // namespace Platform::Engine
namespace Tarvesk::Windows {
class WindowsController;
}
namespace Ui::Popup {
class PopupBuilder;
class PopupPanel;
class PopupPanelPresenter;
struct PopupData;
namespace View {
class PopupPanelView;
}
} // namespace Ui::Popup

namespace PopupTests {

using Platform::Ui::TemplateParts::RefTo;
using Ui::Popup::EPopupBlock;

// A block that writes its kind on its widget and counts its calls.
class TestBlock final : public Ui::Popup::IPopupBlock {
public:
    explicit TestBlock(EPopupBlock type) : _type(type) {}
    EPopupBlock Type() const override { return _type; }
    void Set(DuderoEntity& widget, Ui::Popup::APopupPositionBehaviour*) override;
    int sets = 0;

private:
    EPopupBlock _type;
};

// What TestPool keeps.
struct TestPoolNeeds {
    DuderoContext& _dudero;
};

// One element per block under the parent; a kind outside `kinds` has no pool and throws. Returned
// widgets are destroyed, as a pool that has too many would.
class TestPool final : public Ui::Popup::IPopupWidgetPool, private Platform::Di::Keeps<TestPoolNeeds> {
public:
    using Keeps::Keeps;

    DuderoEntity& Get(Ui::Popup::IPopupBlock& block, const std::string& name, const std::string& parentName) override;
    void Return(DuderoEntity& widget) override;

    std::set<EPopupBlock> kinds{EPopupBlock::Text, EPopupBlock::Icon, EPopupBlock::Button, EPopupBlock::CloseButton};
    std::vector<std::string> log;
};

// What a scene may build otherwise: the panel's containers under its body (by default two plain
// ones, "Top" and "Bottom") and the widget pool's binding (by default the recording TestPool).
struct PopupSceneOptions {
    std::function<void(Platform::Engine::SceneObject& body,
                       std::vector<Platform::Engine::Ref<Ui::Popup::APopupPositionBehaviour>>& containers)>
        places;
    std::function<void(Platform::Di::Container& container)> bindPool;
};

class PopupScene {
public:
    PopupScene();
    explicit PopupScene(const PopupSceneOptions& options);
    ~PopupScene();
    PopupScene(const PopupScene&) = delete;
    PopupScene& operator=(const PopupScene&) = delete;

    void Finish(Platform::Tasks::Task<> transition);
    // Opens the popup window with the data, as the builder's immediate path does, and runs it open.
    void Show(std::shared_ptr<Ui::Popup::PopupData> data);
    void Back();

    static std::shared_ptr<Ui::Popup::PopupData> Data(std::initializer_list<EPopupBlock> kinds);

    Ui::Popup::PopupBuilder& Builder();
    Ui::Popup::PopupPanel& Panel();
    Ui::Popup::PopupPanelPresenter& Presenter();
    std::string Top() const;
    std::vector<std::string> WidgetNames();
    std::vector<bool> ContainersActive() const;
    // The texts logged at that level, in order.
    std::vector<std::string> Logged(Platform::ELogLevel level) const;
    float Scale() const;
    float Alpha() const;

    Support::Windows::PanelScene scene{0.01};

private:
    struct Impl;
    // Declared before the parts below, which refer into it.
    std::unique_ptr<Impl> _impl;

public:
    Tarvesk::Windows::WindowsController& controller;
    DeferredMessageContext& deferred;
    TestPool pool{scene.dudero};
    Ui::Popup::View::PopupPanelView* view = nullptr;
};

} // namespace PopupTests
