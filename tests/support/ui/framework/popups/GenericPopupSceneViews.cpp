// The fixed-layout popups' scene: its view templates with the slots a test asks for, the fakes'
// bodies and what tests call on the scene.

#include "GenericPopupScene.h"

#include "ecs/Dudero/DuderoEntity.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateParts.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/popups/PopupItemWindow.h"
#include "ui/framework/popups/generic/GenericPanels.h"
#include "ui/framework/popups/generic/GenericPopupTemplates.h"
#include "ui/framework/popups/generic/PopupClosingParts.h"
#include "ui/framework/popups/generic/PopupParts.h"
#include "ui/framework/popups/keys/PopupFillData.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/framework/windows/WindowsController.h"
#include "ui/framework/windows/common/BackgroundPanels.h"

#include <stdexcept>

namespace GenericPopupTests {

using Platform::Ui::TemplateParts::Child;
using Platform::Ui::TemplateParts::Part;

// The same name gives the same sprite object on each call, so sprites can be compared by pointer.
// The cache is mutable because the interface's Find is const.
Ui::IconSprite FakeIcons::Find(const std::string& name) const {
    if (name.empty()) return {};
    // The subscript inserts an empty pointer for a new name, and the check below fills it once;
    // later calls skip the creation.
    auto& sprite = _sprites[name];
    if (!sprite) sprite = std::make_shared<const Platform::Ui::Sprite>(name, 10.0f, 10.0f);
    return sprite;
}

// A fault is kept inside the task and would otherwise go unnoticed, so it is turned into an
// exception at the call that started the transition.
void GenericPopupScene::Finish(Platform::Tasks::Task<> transition) {
    scene.Run(transition);
    if (transition.IsFaulted()) throw std::runtime_error(Platform::Tasks::DescribeException(transition.Exception()));
}

// Calls the controller rather than the bound window opener, so it works with either EOpener and
// leaves no entry in recordingOpener.calls.
void GenericPopupScene::Open(const Ui::WindowTypeKey& window, std::shared_ptr<Ui::Windows::PopupFillData> data) {
    Finish(controller.OnOpenWindow(window, Tarvesk::Windows::EOpenWindowType::Default,
                                   Tarvesk::Windows::WindowArgument::Of(std::move(data))));
}

void GenericPopupScene::ShowPopup(std::shared_ptr<Ui::Windows::PopupFillData> data) {
    Open<Ui::Windows::PopupItemWindow>(std::move(data));
}

// At a quarter second a frame, the default of 30 frames covers 7.5 seconds of scene time.
void GenericPopupScene::Settle(int frames) { scene.Frames(frames); }

Ui::Windows::PopupGenericPanel& GenericPopupScene::Generic() {
    return scene.container.Resolve<Ui::Windows::PopupGenericPanel>();
}
Ui::Windows::FullscreenGenericPanel& GenericPopupScene::Fullscreen() {
    return scene.container.Resolve<Ui::Windows::FullscreenGenericPanel>();
}
Ui::Windows::PopUpPanel& GenericPopupScene::PopUp() { return scene.container.Resolve<Ui::Windows::PopUpPanel>(); }
Ui::Windows::PopupGenericPanelPresenter& GenericPopupScene::GenericPresenter() {
    return scene.container.Resolve<Ui::Windows::PopupGenericPanelPresenter>();
}

// The last entry of the stack is the top window. An empty stack gives an empty string, since
// back() on an empty container is undefined.
std::string GenericPopupScene::Top() const {
    return controller.Stack().empty() ? std::string() : controller.Stack().back()->Name();
}
std::size_t GenericPopupScene::Depth() const { return controller.Stack().size(); }

// The result is a pointer and can be null when no element has that name, so the caller checks it
// before use.
DuderoEntity* GenericPopupScene::Element(const std::string& name) {
    return Ecs::Duderos::DuderoContextExtensions::Find(scene.dudero, name);
}

// The scene's frame runs before the panel's Tick, so the panel works with the time that frame has
// already advanced. Four frames of 0.25 make one second: Tick(4) takes a countdown one whole
// second further. Only the popup panel is ticked, not the fullscreen one.
void GenericPopupScene::Tick(int frames) {
    for (int i = 0; i < frames; ++i) {
        scene.Frames(1);
        Generic().Tick();
    }
}

// A view pointer that was never filled ends in a readable exception instead of a null dereference.
void GenericPopupScene::Click(Platform::Ui::Button* button) {
    if (button == nullptr) throw std::runtime_error("no such button");
    button->Click();
}

// Builds the slot's content and notes its view by type. The views are looked up on the returned
// object, which need not be the slot itself. For a type listed twice the later view replaces the
// earlier one in its single pointer, while texts and condition rows are appended.
Platform::Engine::SceneObject& GenericPopupScene::BuildSlot(Platform::Engine::SceneObject& slot, EPopupItemType type,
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
        // Kept as a list, so slots {Text, Text} leave two entries here, in slot order.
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
        // Relies on the built timer view having at least two entries in Types, the top one first
        // and the bottom one second.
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
        // Each row is added both to the view, which writes to it, and to views.conditions, where a
        // test reads what was written; there Row0 comes before Row1.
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

// Slots are made in the order of _slots, and views.slots and the view's References follow it. The
// child's name carries the number of the type: AllSlots gives Slot0 to Slot12.
template <typename TView>
void GenericPopupScene::BuildSlots(TView& view, SlotViews& views) {
    for (EPopupItemType type : _slots) {
        Platform::Engine::SceneObject& slot = Child(view.Owner(), "Slot" + std::to_string(static_cast<int>(type)));
        Platform::Engine::SceneObject& drawn = BuildSlot(slot, type, views);
        views.slots.push_back(&drawn);
        // The reference names the drawn object and not the slot around it, paired with the type it
        // was built for.
        view.References.push_back({type, drawn.GetRef()});
    }
}

// The lambdas only run when an asset is created from its template, so the view pointers they set
// are null until then. They capture this, which holds because the scene cannot be copied. A
// template built a second time appends to the lists again and overwrites the single pointers.
void GenericPopupScene::RegisterTemplates() {
    auto& assets = scene.engine.assets;
    scene.AddViewTemplate("Ui/Background", "Background");
    scene.AddViewTemplate("Ui/TopBorder", "TopBorder");
    scene.AddViewTemplate("Ui/OrganizerBackground", "OrganizerBackground");
    // Registered by hand, unlike the plain backgrounds above, because its view needs a button
    // wired to it.
    assets.RegisterTemplate("Ui/BackgroundBack", [this](Platform::Engine::SceneObject& object) {
        object.AddBehaviour<Platform::Ui::RectTransform>();
        auto& view = object.AddBehaviour<Ui::Hud::BackgroundBackPanelView>(scene.tweens, scene.scheduler);
        view.Button = RefTo(object.AddBehaviour<Platform::Ui::Button>());
    });
    // The shared pointer is made with an empty owner, so it points to the style without counting
    // or deleting it. The style belongs to _impl and has to outlive whatever keeps this pointer.
    Ui::Windows::RegisterGenericPopupPanels(
        assets, scene.tweens, scene.scheduler,
        std::shared_ptr<const Ui::Styles::StyleConfig>(std::shared_ptr<void>(), &style));
    // The panel's own close button is a separate child from the CloseButton slot; it is kept in
    // genericCloseButton, while the slot's view goes to generic.close.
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
    // The view is looked up after the build call, which is what puts it on the object.
    assets.RegisterTemplate("Ui/PopUp", [this](Platform::Engine::SceneObject& object) {
        Ui::Windows::BuildPopUpPanel(object, scene.tweens, scene.scheduler);
        popUpView = object.GetBehaviour<Ui::Windows::PopUpPanelView>();
    });
}

} // namespace GenericPopupTests
