// The fixed-layout popups' scene, wired once for every test that opens them: the bindings of its
// windows, panels and parts. Its views and the rest are in GenericPopupSceneViews.cpp.

#include "GenericPopupScene.h"

#include "PopupMainWindow.h"

#include "economy/store/OrganizerBackgroundPanel.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ui/elements/WindowOpenerFacade.h"
#include "ui/framework/popups/PopupItemWindow.h"
#include "ui/framework/popups/generic/GenericPanels.h"
#include "ui/framework/popups/generic/GenericPopupTemplates.h"
#include "ui/framework/popups/generic/GenericWindows.h"
#include "ui/framework/popups/generic/PopupClosingParts.h"
#include "ui/framework/popups/generic/PopupParts.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/framework/windows/WindowStartup.h"
#include "ui/framework/windows/WindowsController.h"
#include "ui/framework/windows/common/BackgroundPanels.h"

#include <utility>

namespace GenericPopupTests {

namespace {

// Only two text types get a label colour here, the header's Green and Gray. Gray is the colour in
// the type's own name: hex B7 is 11 * 16 + 7 = 183, hence 183/255 in each channel. The three
// button types share one set of colours, so colour alone does not tell them apart.
Ui::Styles::StyleConfig MakeStyle() {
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

// The fold over the comma operator runs left to right, so the container receives the bindings in
// the order of the template arguments. The two binding orders of the constructor rest on this.
template <typename... TParts>
void BindParts(Platform::Di::Container& container) {
    (container.Bind<TParts>().AsTransient(), ...);
}

} // namespace

// Holds by value what the header only declares, so a test that includes the header does not pull
// in the controller, the deferred context or the style.
struct GenericPopupScene::Impl {
    // The controller takes the scheduler of the scene, so the scene has to be built first; the
    // class declares it ahead of _impl for that reason.
    explicit Impl(Support::Windows::PanelScene& scene) : controller({scene.scheduler}) {}

    Tarvesk::Windows::WindowsController controller;
    PopupTests::IndexedDeferred deferred;
    Ui::Styles::StyleConfig style = MakeStyle();
};

GenericPopupScene::GenericPopupScene(std::vector<EPopupItemType> slots, EBindingOrder order, EOpener opener)
    : GenericPopupScene(std::move(slots), order, opener, false) {}

// No slots are passed because BuildSlots is not used for the shipped addresses; generic,
// fullscreen and genericCloseButton therefore stay as they were initialised.
GenericPopupScene::GenericPopupScene(ShippedView) : GenericPopupScene({}, EBindingOrder::Map, EOpener::Real, true) {}

// Members are initialised in the order the class declares them: scene, then _impl, then the
// references into it. Moving controller, deferred or style above _impl in the class would bind
// them through a null pointer.
GenericPopupScene::GenericPopupScene(std::vector<EPopupItemType> slots, EBindingOrder order, EOpener opener,
                                     bool shipped)
    : _impl(std::make_unique<Impl>(scene)), controller(_impl->controller), deferred(_impl->deferred),
      style(_impl->style), _slots(std::move(slots)), _shipped(shipped) {
    RegisterTemplates();
    auto& container = scene.container;
    container.BindInstance<Tarvesk::Windows::IWindowsController>(controller);
    // The choice affects only what is asked through IWindowOpener. The scene's own Open goes to
    // the controller directly, so popups can still be opened with the recording opener, and its
    // calls then hold just the parts' requests.
    if (opener == EOpener::Real)
        container.Bind<Dudero::WindowOpenerFacade>();
    else
        container.BindInstance<Tarvesk::Windows::IWindowOpener>(recordingOpener);
    container.BindInstance<DeferredMessageContext>(deferred);
    container.BindInstance<Ui::IIconDatabase>(icons);
    // One object answers both localization interfaces, so a text put in texts once is found
    // through either.
    container.BindInstance<Zelk::Localization::ILocalization>(texts);
    container.BindInstance<Zelk::Localization::IInnerLocalization>(texts);
    container.BindInstance(style);
    container.BindInstance<TradeImplementation::IRewardedAdvertise>(advertise);
    container.BindInstance<Platform::Engine::ITime>(scene.engine.time);
    // Both branches bind the same thirteen parts and differ only in sequence. A part added to one
    // list belongs in the other too, or tests would compare different sets instead of different
    // orders.
    if (order == EBindingOrder::Gameplay)
        BindParts<Parts::TextPopupPart, Parts::TextBlockPopupPart, Parts::TaskListBlockPopupPart,
                  Parts::RewardBlockPopupPart, Parts::PhotoPopupPart, Parts::ImageBlockPopupPart, Parts::IconPopupPart,
                  Parts::HeaderPopupPart, Parts::DialogueBlockPopupPart, Parts::CloseButtonPopupPart,
                  Parts::TimeRemainPopupPart, Parts::ButtonsPopupPart, Parts::BackgroundPopupPart>(container);
    else
        BindParts<Parts::TimeRemainPopupPart, Parts::TextPopupPart, Parts::BackgroundPopupPart, Parts::ButtonsPopupPart,
                  Parts::CloseButtonPopupPart, Parts::DialogueBlockPopupPart, Parts::HeaderPopupPart,
                  Parts::IconPopupPart, Parts::ImageBlockPopupPart, Parts::PhotoPopupPart, Parts::RewardBlockPopupPart,
                  Parts::TaskListBlockPopupPart, Parts::TextBlockPopupPart>(container);
    container.Bind<Ui::Windows::PopupGenericPanelPresenter>();
    container.Bind<Ui::Windows::FullscreenGenericPanelPresenter>();
    scene.BindPanel<Ui::Hud::BackgroundPanel>("Ui/Background");
    scene.BindPanel<Ui::Hud::BackgroundBackPanel>("Ui/BackgroundBack");
    scene.BindPanel<Ui::Hud::TopBorderPanel>("Ui/TopBorder");
    scene.BindPanel<Ui::Store::OrganizerBackgroundPanel>("Ui/OrganizerBackground");
    // The shipped addresses lead to the views from RegisterGenericPopupPanels, the short ones to
    // the templates of RegisterTemplates that fill the slot views.
    scene.BindPanel<Ui::Windows::PopupGenericPanel>(_shipped ? std::string(Ui::Windows::PopupGenericPanelAddress)
                                                             : std::string("Ui/PopupGeneric"));
    scene.BindPanel<Ui::Windows::FullscreenGenericPanel>(
        _shipped ? std::string(Ui::Windows::FullscreenGenericPanelAddress) : std::string("Ui/FullscreenGeneric"));
    scene.BindPanel<Ui::Windows::PopUpPanel>("Ui/PopUp");
    container.Bind<PopupTests::MainWindow>();
    container.Bind<Ui::Windows::PopupItemWindow>();
    container.Bind<Ui::Windows::FullscreenGenericWindow>();
    container.Bind<Ui::Windows::PopUpWindow>();
    // The initializer gets the windows as a list resolved at this moment, so a window has to be
    // bound above this call to be in it.
    Tarvesk::Windows::WindowsInitializer(
        {controller, container.ResolveAll<Tarvesk::Windows::IWindow>(), container, scene.dudero})
        .Initialize();
    controller.SetMainWindow(Ui::WindowTypeKey::Of<PopupTests::MainWindow>());
    // Subscribed before the main window opens, so that its change is heard as well. A null window
    // is written as "none" and is still passed on to the fullscreen panel.
    controller.SubscribeWindowChange([this](Tarvesk::Windows::IWindow* window) {
        windowChanges.push_back(window != nullptr ? window->Name() : "none");
        Fullscreen().OnWindowChange(window);
    });
    // Every scene starts with the main window opened; if that transition faults, Finish throws out
    // of the constructor.
    Finish(controller.OnOpenWindow(Ui::WindowTypeKey::Of<PopupTests::MainWindow>(),
                                   Tarvesk::Windows::EOpenWindowType::Default, Tarvesk::Windows::WindowArgument()));
}

// Defined here because destroying the unique_ptr needs the complete Impl.
GenericPopupScene::~GenericPopupScene() = default;

} // namespace GenericPopupTests
