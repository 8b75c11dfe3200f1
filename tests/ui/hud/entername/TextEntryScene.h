/*
 * Drives text-entry windows by name: a helper finds an element by its dotted path, changes its
 * click flag or its input field, then runs frames so that the element systems and window
 * transitions catch up before it returns. The constructor prepares everything in a fixed order:
 * element systems, templates, bindings, the windows' initializer, then a first HUD window. Tests
 * then open the window they want through Opener() and run Frames() themselves. Top, Depth and
 * Shown run no frames and report the state that the last driven frames left.
 */
#pragma once

// Hand-wired: the name entry's and the full-screen text input's windows with their real panels and
// templates over the common panels' scene, the element systems a gameplay frame runs, and a play
// screen of the player-name panel to rename from.

#include "economy/store/OrganizerBackgroundPanel.h"
#include "ecs/ContextProviders.h"
#include "ecs/Contexts.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "platform/core/Exception.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateParts.h"
#include "support/ui/elements/ElementFrame.h"
#include "support/ui/framework/windows/CommonPanelScene.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/listeners/ListenerSystems.h"
#include "ui/elements/listeners/ResolverSystems.h"
#include "ui/elements/subscribers/SubscriberSystems.h"
#include "ui/elements/widgets/ButtonWidgets.h"
#include "ui/elements/widgets/TextWidgets.h"
#include "ui/framework/windows/WindowStartup.h"
#include "ui/framework/windows/WindowsController.h"
#include "ui/framework/windows/common/BackgroundPanels.h"
#include "ui/framework/windows/common/TopLabelPanel.h"
#include "ui/hud/entername/EnterNamePanel.h"
#include "ui/hud/entername/EnterNameWindows.h"
#include "ui/hud/input/InputFullscreenPanel.h"
#include "ui/hud/input/InputFullscreenWindow.h"
#include "ui/hud/panels/PlayerNamePanel.h"

#include <memory>
#include <string>
#include <vector>

namespace TextEntryTests {

using Platform::Engine::SceneObject;
using Platform::Ui::TemplateParts::Child;
using Platform::Ui::TemplateParts::RefTo;

// The play screen as far as a rename needs it: the player-name panel.
class NameHudWindow final : public Tarvesk::Windows::AWindow {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow>;
    // This name is what Top() reports while the window is uppermost. It is returned by reference,
    // so the string is kept as a member.
    const std::string& Name() const override { return _name; }

protected:
    void AddControllers() override { AddController<Ui::Hud::PlayerNamePanel>(); }

private:
    std::string _name = "NameHud";
};

class TextEntryScene {
public:
    // Templates are registered before the panels that name them are bound, and the windows are
    // resolved last, when the panels, presenters and models they draw on have their bindings.
    TextEntryScene() {
        auto& scene = common.scene;
        auto& tweens = scene.tweens;
        auto& scheduler = scene.scheduler;
        auto& assets = scene.engine.assets;
        // The element systems first: they hear every element made from here on.
        AddSystems(scene.dudero);
        contexts.shared().SetCharacterNames({});
        // The builders take the tween manager and the scheduler by reference from the scene and
        // not from locals of this constructor, so they can still run after it has returned.
        assets.RegisterTemplate("Ui/OrganizerBackgroundPanel", [&](SceneObject& object) {
            object.AddBehaviour<Platform::Ui::RectTransform>();
            object.AddBehaviour<Tarvesk::Windows::PanelView>(tweens, scheduler);
        });
        assets.RegisterTemplate("Ui/TopBorderPanel", [&](SceneObject& object) {
            object.AddBehaviour<Platform::Ui::RectTransform>();
            object.AddBehaviour<Ui::Hud::TopBorderPanelView>(tweens, scheduler);
        });
        assets.RegisterTemplate("Ui/PlayerNamePanel", [&](SceneObject& object) {
            object.AddBehaviour<Platform::Ui::RectTransform>();
            // The view needs more than the child objects: its Container must point at a child
            // rectangle, and both widgets must be listed in Elements.
            auto& view = object.AddBehaviour<Ui::Hud::PlayerNamePanelView>(tweens, scheduler);
            view.Container = RefTo(Platform::Ui::TemplateParts::ChildRect(object, "Container"));
            SceneObject& button = Child(object, "ChangeNameButton");
            auto& buttonWidget = button.AddBehaviour<Dudero::ButtonWidget>();
            // The widget is tied to a real Button on the same object. The label below is tied to
            // its TextWidget in the same way, which is what lets Shown() read a text from an
            // element's own object.
            buttonWidget.SetButton(button.AddBehaviour<Platform::Ui::Button>());
            view.Elements.push_back(RefTo<Dudero::AUiElementBehaviour>(buttonWidget));
            SceneObject& name = Child(object, "PlayerName");
            auto& nameWidget = name.AddBehaviour<Dudero::TextWidget>();
            nameWidget.SetLabel(name.AddBehaviour<Platform::Ui::Label>());
            view.Elements.push_back(RefTo<Dudero::AUiElementBehaviour>(nameWidget));
        });
        Ui::EnterName::RegisterEnterNamePanel(assets, tweens, scheduler);
        Ui::InputFullscreen::RegisterInputFullscreenPanel(assets, tweens, scheduler);

        auto& container = scene.container;
        // The container is given these two provider members themselves, so they have to exist
        // before it and last as long as it does.
        container.BindInstance(sharedProvider);
        container.BindInstance(soundProvider);
        // The address has to be the same string that the template was registered under above. The
        // two are matched by text, so a change to one needs the same change to the other.
        scene.BindPanel<Ui::Store::OrganizerBackgroundPanel>("Ui/OrganizerBackgroundPanel");
        scene.BindPanel<Ui::Hud::TopBorderPanel>("Ui/TopBorderPanel");
        container.Bind<Ui::EnterName::EnterNamePanelPresenter>();
        container.Bind<Ui::EnterName::EnterNamePanelModel>();
        scene.BindPanel<Ui::EnterName::EnterNamePanel>(std::string(Ui::EnterName::EnterNamePanelAddress));
        container.Bind<Ui::EnterName::EnterNameWindow>();
        container.Bind<Ui::EnterName::FirstTimeEnterNameWindow>();
        container.Bind<Ui::InputFullscreen::InputFullscreenPanelPresenter>();
        container.Bind<Ui::InputFullscreen::InputFullscreenPanelModel>();
        scene.BindPanel<Ui::InputFullscreen::InputFullscreenPanel>(
            std::string(Ui::InputFullscreen::InputFullscreenPanelAddress));
        container.Bind<Ui::InputFullscreen::InputFullscreenWindow>();
        container.Bind<Ui::Hud::PlayerNamePanelPresenter>();
        container.Bind<Ui::Hud::PlayerNamePanelModel>();
        scene.BindPanel<Ui::Hud::PlayerNamePanel>("Ui/PlayerNamePanel");
        container.Bind<NameHudWindow>();
        // Resolving builds the four windows here, so a binding missing from the lines above would
        // show up at this point. A new window needs both its Bind and an entry in this list.
        Tarvesk::Windows::WindowsInitializer(
            {common.controller,
             {&container.Resolve<Ui::EnterName::EnterNameWindow>(),
              &container.Resolve<Ui::EnterName::FirstTimeEnterNameWindow>(),
              &container.Resolve<Ui::InputFullscreen::InputFullscreenWindow>(), &container.Resolve<NameHudWindow>()},
             container,
             scene.dudero})
            .Initialize();
        // Puts a first window on the stack, so that a window a test opens has something beneath
        // it.
        common.Open<CommonPanels::HudWindow>();
    }

    template <typename T>
    T& Get() {
        return common.scene.container.Resolve<T>();
    }
    Tarvesk::Windows::IWindowOpener& Opener() { return common.Opener(); }
    void Finish(Platform::Tasks::Task<> transition) { common.Finish(std::move(transition)); }
    std::string Top() const { return common.Top(); }
    std::size_t Depth() const { return common.controller.Stack().size(); }

    // The element systems of a gameplay frame, then the frame itself; the window transitions run
    // on the frames.
    void Frames(int count = 20) {
        // Each round runs the systems first and the scene's frame second, so a change made just
        // before the call is seen by the systems before the first frame. Twenty rounds by default
        // leave room for changes that set off others and for the transitions.
        for (int i = 0; i < count; ++i) {
            for (const auto& system : _systems) system->Execute();
            common.scene.Frames(1);
        }
    }

    // Throws with the name instead of returning null, so a mistyped path fails the test with a
    // readable message and callers can use the reference at once.
    DuderoEntity& Element(const std::string& name) {
        DuderoEntity* element = Ecs::Duderos::DuderoContextExtensions::Find(common.scene.dudero, name);
        if (element == nullptr) throw Platform::Exception("no element " + name);
        return *element;
    }
    // The element's own object, as its widget made it.
    SceneObject& ObjectOf(const std::string& name) {
        // Two different failures are told apart: an unknown name throws in Element(), and a known
        // element whose rectangle is absent or gone throws here.
        DuderoEntity& element = Element(name);
        Platform::Ui::RectTransform* rect =
            element.hasRectTransform() ? element.rectTransform().Reference.Get() : nullptr;
        if (rect == nullptr) throw Platform::Exception(name + " has no object");
        return rect->Owner();
    }
    // What the element's own object shows: its label's text.
    std::string Shown(const std::string& name) {
        const Platform::Ui::Label* label = ObjectOf(name).GetBehaviour<Platform::Ui::Label>();
        // An object without a label gives a marker text instead of an exception, so a comparison
        // fails and prints it.
        return label != nullptr ? label->Text() : std::string("<no label>");
    }
    Platform::Ui::InputField& Field(const std::string& name) {
        Platform::Ui::InputField* field = ObjectOf(name).GetBehaviour<Platform::Ui::InputField>();
        if (field == nullptr) throw Platform::Exception(name + " has no text field");
        return *field;
    }
    // A tap on the element's button, as the button itself reports it.
    void Click(const std::string& name) {
        // Sets the click flag on the element, and the frames then let the clicked subscribers'
        // system pass it on. Without them the click would still be waiting when the test looks.
        Element(name).isClicked(true);
        Frames();
    }
    // The player's edit of the field, as the field reports each change.
    void Edit(const std::string& name, const std::string& text) {
        // Replaces the whole text in one step, with no focus, backspaces or Enter. Type() is the
        // one to use when those matter.
        Field(name).Text(text);
        Frames();
    }
    // Typed as a keyboard would: the field focused, its text erased, the text, then Enter.
    void Type(const std::string& name, const std::string& text) {
        Platform::Ui::InputField& field = Field(name);
        field.OnSelect();
        // One backspace goes in for each byte of the present text. With "Box" in the field and
        // "Crate" to type, the input is three backspaces, "Crate" and a line break.
        field.OnTextInput(std::string(field.Text().size(), '\b') + text + "\n");
        Frames();
    }

    // Declared before the scene, which refers to them until it ends.
    ::Contexts contexts;
    Shared::SharedContextProvider sharedProvider{contexts.shared()};
    Shared::SoundContextProvider soundProvider{contexts};
    // With no texts to offer, a localization key is shown as it is, so a test can compare a label
    // with its key.
    Support::Elements::NoTexts texts;
    Support::Elements::NoIcons icons;
    Ui::Styles::StyleConfig styles;
    CommonPanels::CommonPanelScene common;

private:
    void AddSystems(DuderoContext& dudero) {
        using namespace Ecs::Duderos;
        // Systems run in the order in which they are added: the localization system comes first,
        // then the subscribers, then the listeners.
        Add(std::make_unique<OnLocalizationKeyChangedDuderoSystem>(OnLocalizationKeyChangedDuderoSystemNeeds{texts},
                                                                   dudero));
        Add(std::make_unique<OnChangeSubscribersDuderoSystem>(dudero));
        Add(std::make_unique<OnClickedSubscribersDuderoSystem>(dudero));
        Add(std::make_unique<OnBooleanSubscribersDuderoSystem>(dudero));
        Add(std::make_unique<OnTextInputSubscribersDuderoSystem>(dudero));
// Expanded once for each kind in the list below, adding one listener system per kind. The class
// name is pasted together from Kind; the other three parameters are there to match the list's
// shape and are not used.
#define TEXT_ENTRY_ADD_LISTENER_SYSTEM(Kind, Operation, Watched, Trigger)                                              \
    Add(std::make_unique<On##Kind##ChangedDuderoSystem>(dudero));
        VARNHOLT_DUDERO_LISTENER_KINDS(TEXT_ENTRY_ADD_LISTENER_SYSTEM)
#undef TEXT_ENTRY_ADD_LISTENER_SYSTEM
    }
    // Takes ownership; the systems live until this object ends.
    void Add(std::unique_ptr<Platform::Ecs::IExecuteSystem> system) { _systems.push_back(std::move(system)); }

    // Declared after the scene and so destroyed before it, because the systems are built over the
    // scene's element context.
    std::vector<std::unique_ptr<Platform::Ecs::IExecuteSystem>> _systems;
};

} // namespace TextEntryTests
