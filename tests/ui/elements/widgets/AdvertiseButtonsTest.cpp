// The advert button behaviour and the systems that keep advert buttons in step with the advert:
// each kind's look, its captions, its element and the wiring of its clicks, and the watcher that
// applies each change of readiness to every advert button and widget.

#include "ui/elements/widgets/AdvertiseButtonBehaviour.h"

#include "WidgetPanel.h"
#include "economy/store/keys/TradeImplementation/IRewardedAdvertise.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"
#include "services/localization/LocalizedBehaviours.h"
#include "ui/elements/widgets/AdvertiseSystems.h"
#include "ui/elements/widgets/AdvertiseWidgets.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/framework/styles/StyledButtonBehaviour.h"
#include "ui/framework/styles/UiButtonBehaviour.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Advertising::EShowResult;
using Ecs::Duderos::AdvertiseButtonBehaviour;
using Ecs::Duderos::CreateAdButtonSystem;
using Ecs::Duderos::CreateAdButtonWidgetsSystem;
using Platform::Engine::SceneObject;
using Ui::EAdvertiseButton;
using Ui::Styles::EUiButtonType;

// The four style colours are all different, so a caption's colour tells which style was applied to
// it. Keep them distinct when editing, or a wrong style could pass the checks.
const Platform::Color Orange{1.0f, 0.6f, 0.0f, 1.0f};
const Platform::Color BlackOrange{0.9f, 0.5f, 0.1f, 1.0f};
const Platform::Color SolidGray{0.5f, 0.5f, 0.5f, 1.0f};
const Platform::Color BlackGray{0.2f, 0.2f, 0.2f, 1.0f};
// This colour belongs to no style in the fixture, so a caption that still has it was never
// restyled.
const Platform::Color Untouched{1.0f, 1.0f, 1.0f, 1.0f};

template <typename T>
Platform::Engine::Ref<T> RefTo(T& behaviour) {
    // The reference is obtained through the behaviour's owner, so the behaviour must already be
    // attached to an object.
    return behaviour.Owner().GetBehaviourRefTo(behaviour);
}

// Writes the key it is given into its label, so a test reads the caption's key.
class KeyWriter final : public Zelk::Localization::ILocalizedBehaviour {
public:
    // The label is held as a reference that can come up empty, not as a pointer, so a writer can
    // outlive its label.
    explicit KeyWriter(Platform::Ui::Label& label) : _label(RefTo(label)) {}
    void Refresh() override {}
    // The first argument is dropped here and in the two-argument SetKey below. Both end in the
    // one-argument SetKey, the single place where the label is written.
    void Set(std::string, std::string key) override { SetKey(key); }
    void SetKey(std::string_view, std::string_view key) override { SetKey(key); }
    void SetKey(std::string_view domainKey) override {
        // The key is written whole and untranslated, so a caption reads for example
        // "Ui.Share.AdNotReady". A label that is gone is skipped.
        if (Platform::Ui::Label* label = _label.Get()) label->Text(std::string(domainKey));
    }

private:
    Platform::Engine::Ref<Platform::Ui::Label> _label;
};

// Stands in for the real localization factory. It ignores both strings and hands every
// localization component a KeyWriter of its own.
class KeyWriters final : public Zelk::Localization::ILocalizedBehaviourFactory {
public:
    std::shared_ptr<Zelk::Localization::ILocalizedBehaviour>
    Create(Zelk::Localization::LocalizationBehaviour& component, std::string, std::string) override {
        // The label is looked up on the component's own object and dereferenced unchecked, so a
        // Label has to sit beside each LocalizationBehaviour before this runs.
        return std::make_shared<KeyWriter>(*component.Owner().GetBehaviourRef<Platform::Ui::Label>());
    }
};

// The advert service: readiness as the test sets it, and each shown advert's callback kept until
// the test finishes it.
struct ScriptedAdvertise final : TradeImplementation::IRewardedAdvertise {
    bool IsReady() const override { return ready; }
    void Show(ShowCallback callback) override {
        // Each call counts, with or without a callback, so the tests can tell that a click showed
        // an advert even when no result reaches anyone.
        ++shown;
        // Only one callback is kept. A second Show before Finish replaces the first, which then
        // never runs.
        pending = std::move(callback);
    }
    void Finish(EShowResult result) {
        // The callback is moved out and the slot cleared before the call, so a callback that shows
        // another advert can store a new one without Finish wiping it. With nothing pending,
        // Finish does nothing.
        ShowCallback callback = std::move(pending);
        pending = nullptr;
        if (callback) callback(result);
    }
    bool ready = false;
    int shown = 0;
    ShowCallback pending;
};

// Joins the panel of the base fixture with one scripted service, the two systems that pick up
// newly built elements and the controller that follows changes. Tests choose which of these to
// run, and so can tell which one caused an effect.
struct AdvertButtons : Tests::WidgetPanel {
    AdvertButtons() {
        const Platform::Color clear{0.0f, 0.0f, 0.0f, 0.0f};
        // Only the last colour of each entry differs, and it is the one the caption takes. The
        // other two stay clear because no test here reads them.
        style.ButtonStyles = {{EUiButtonType::Orange, clear, clear, Orange},
                              {EUiButtonType::BlackOrange, clear, clear, BlackOrange},
                              {EUiButtonType::BlackGray, clear, clear, BlackGray},
                              {EUiButtonType::SolidGray, clear, clear, SolidGray}};
    }

    // An advert button as its template makes it: an engine button, a styled button whose caption is
    // localized, and the behaviour that takes them from its object.
    AdvertiseButtonBehaviour& Advert(const char* name, EAdvertiseButton type = EAdvertiseButton::Interactable) {
        SceneObject& object = NextBox(name);
        // The engine button and the styled button are attached before the advert behaviour,
        // because the OnValidate call at the end takes them from the object.
        object.AddBehaviour<Platform::Ui::Button>();
        auto& styled = object.AddBehaviour<Ui::Styles::UiButtonBehaviour>();
        styled._style = &style;
        SceneObject& caption = object.CreateChild("Caption");
        auto& label = caption.AddBehaviour<Platform::Ui::Label>();
        // A known starting colour separates the kinds that leave the caption alone, such as
        // Interactable, from those that restyle it, such as OrangeOrGray.
        label.SetColor(Untouched);
        styled._buttonText = RefTo(label);
        auto& localized = caption.AddBehaviour<Zelk::Localization::LocalizationBehaviour>();
        // Gives the component the factory above, so that keys set on it end up in the label as
        // plain text.
        localized.Construct(writers);
        styled._localizationBehaviour = RefTo(localized);
        auto& advert = object.AddBehaviour<AdvertiseButtonBehaviour>();
        advert._type = type;
        // Called by hand once the object is complete. ButtonOf dereferences the button without a
        // check and relies on this having run.
        advert.OnValidate();
        return advert;
    }

    static Platform::Ui::Button& ButtonOf(const AdvertiseButtonBehaviour& advert) { return *advert.Button; }
    // Reaches the label through the styled button, the same label that Advert linked, so colour
    // and text are read where a player would see them.
    static Platform::Ui::Label& CaptionOf(const AdvertiseButtonBehaviour& advert) {
        return *advert.UiButton()->ButtonText();
    }

    // The element systems of a frame, the advert systems first as the scene binds them earlier.
    void Frame() {
        // The controller is left out on purpose. A test that changes readiness after the first
        // frame runs the controller itself.
        widgetsSystem.Execute();
        buttonSystem.Execute();
        Systems();
    }

    Ui::Styles::StyleConfig style;
    KeyWriters writers;
    // Declared above the systems and the controller, which are constructed from it. Members are
    // initialised in declaration order, so moving it below them would hand them an object not yet
    // built.
    ScriptedAdvertise advertise;
    CreateAdButtonSystem buttonSystem{{dudero, advertise}};
    CreateAdButtonWidgetsSystem widgetsSystem{{dudero, advertise}};
    Ui::Controls::AdvertiseButtonsController controller{{dudero, advertise}};
};

// Each row gives the look without an advert, then the two caption colours. ShowOrHide hides the
// object, Interactable only blocks the button, and the three colour kinds switch the button
// component off while leaving Interactable true. BlackOrangeOrBlackGray, for example, goes from
// BlackGray to BlackOrange.
TEST_F(AdvertButtons, EachKindShowsReadinessItsOwnWayAndTheCaptionFollows) {
    const struct {
        const char* name;
        EAdvertiseButton type;
        bool shown;
        bool interactable;
        bool enabled;
        Platform::Color notReady;
        Platform::Color ready;
    } cases[] = {
        {"None", EAdvertiseButton::None, true, true, true, Untouched, Untouched},
        {"ShowOrHide", EAdvertiseButton::ShowOrHide, false, true, true, Untouched, Untouched},
        {"Interactable", EAdvertiseButton::Interactable, true, false, true, Untouched, Untouched},
        {"OrangeOrGray", EAdvertiseButton::OrangeOrGray, true, true, false, SolidGray, Orange},
        {"BlackOrangeOrGray", EAdvertiseButton::BlackOrangeOrGray, true, true, false, SolidGray, BlackOrange},
        {"BlackOrangeOrBlackGray", EAdvertiseButton::BlackOrangeOrBlackGray, true, true, false, BlackGray, BlackOrange},
    };
    // Every row gets a new object, so nothing that one kind switched off can leak into the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AdvertiseButtonBehaviour& advert = Advert(c.name, c.type);
        // The behaviour already reports not ready before any call. Setting false on top of that
        // must still leave the whole not-ready look, so an unchanged value may not be treated as
        // nothing to do.
        EXPECT_FALSE(advert.AdvertiseIsReady());
        advert.SetAvailable(false);
        EXPECT_EQ(advert.Owner().ActiveSelf(), c.shown);
        EXPECT_EQ(ButtonOf(advert).Interactable(), c.interactable);
        EXPECT_EQ(ButtonOf(advert).Enabled(), c.enabled);
        EXPECT_EQ(CaptionOf(advert).GetColor(), c.notReady);
        EXPECT_EQ(CaptionOf(advert).Text(), "Ui.Share.AdNotReady");

        // The same object is turned ready, so whatever the kind switched off has to come back: the
        // hidden object, the blocked button or the disabled component.
        advert.SetAvailable(true);
        EXPECT_TRUE(advert.AdvertiseIsReady());
        EXPECT_TRUE(advert.Owner().ActiveSelf());
        EXPECT_TRUE(ButtonOf(advert).Interactable());
        EXPECT_TRUE(ButtonOf(advert).Enabled());
        EXPECT_EQ(CaptionOf(advert).GetColor(), c.ready);
        EXPECT_EQ(CaptionOf(advert).Text(), "Ui.Buttons.Free");
    }
}

// A grey button ignores taps: its button component is off.
TEST_F(AdvertButtons, AGreyButtonIgnoresTaps) {
    AdvertiseButtonBehaviour& advert = Advert("Ad", EAdvertiseButton::OrangeOrGray);
    int direct = 0;
    // The action is set before the build and the frame, because a direct action is taken when the
    // click is wired.
    advert.SetDirectAction([&direct] { ++direct; });
    advert.BuildHierarchy(dudero, panel);
    Frame();
    // The service is not ready, so the frame left the button component off and the click reaches
    // nothing.
    ButtonOf(advert).Click();
    EXPECT_EQ(direct, 0);
    advertise.ready = true;
    // The controller alone turns the button on again. The second click then goes through the
    // wiring made in the first frame, with no new build, and the count goes from 0 to 1.
    controller.Execute();
    ButtonOf(advert).Click();
    EXPECT_EQ(direct, 1);
}

// The key and the label are separate: a new ready key is stored at once, but the label shows it
// only in the ready state. Here the label goes from AdNotReady to Revive when the advert becomes
// ready, then straight to Boost because it is ready already.
TEST_F(AdvertButtons, ANewReadyCaptionWaitsForTheNextReadyState) {
    AdvertiseButtonBehaviour& advert = Advert("Ad");
    advert.SetAvailable(false);
    advert.SetAvailableText("Ui.Buttons.Revive");
    EXPECT_EQ(advert.AvailableKey(), "Ui.Buttons.Revive");
    EXPECT_EQ(CaptionOf(advert).Text(), "Ui.Share.AdNotReady");
    advert.SetAvailable(true);
    EXPECT_EQ(CaptionOf(advert).Text(), "Ui.Buttons.Revive");
    // While ready it shows at once.
    advert.SetAvailableText("Ui.Buttons.Boost");
    EXPECT_EQ(CaptionOf(advert).Text(), "Ui.Buttons.Boost");
}

TEST_F(AdvertButtons, BuildingTwiceReusesOneElementAndOneWiring) {
    AdvertiseButtonBehaviour& advert = Advert("Ad");
    std::vector<EShowResult> results;
    advert.SetAdAction([&results](EShowResult result) { results.push_back(result); });
    // With no suffix the element's name is the parent's name plus "AdButton", and that name is how
    // a later build finds it.
    DuderoEntity* first = advert.BuildHierarchy(dudero, panel);
    Frame();
    EXPECT_EQ(first->name().Value, "Root.Panel.AdButton");
    EXPECT_EQ(first->uiType().Value, EUiType::AdButton);
    EXPECT_FALSE(ButtonOf(advert).Interactable());

    // The second build finds the element, binds it again and the system sees it anew.
    advertise.ready = true;
    // Readiness changed between the builds and the controller is not run, so the button can only
    // become interactable because the system handles the rebuilt element again.
    DuderoEntity* second = advert.BuildHierarchy(dudero, panel);
    Frame();
    EXPECT_EQ(second, first);
    EXPECT_TRUE(ButtonOf(advert).Interactable());
    // The second wiring has to replace the first. If both stayed, one click would show two adverts
    // instead of the one checked below.
    EXPECT_EQ(buttonSystem.WiredCount(), 1u);

    ButtonOf(advert).Click();
    EXPECT_EQ(advertise.shown, 1);
    advertise.Finish(EShowResult::Finished);
    EXPECT_EQ(results, (std::vector<EShowResult>{EShowResult::Finished}));
}

TEST_F(AdvertButtons, TwoButtonsUnderOneParentAreToldApartByTheirSuffixes) {
    AdvertiseButtonBehaviour& revive = Advert("Revive");
    AdvertiseButtonBehaviour& boost = Advert("Boost");
    // The suffix is added after a dot, giving "Root.Panel.AdButton.Revive". Without it both builds
    // would resolve to one element, and the later button would take it from the earlier.
    DuderoEntity* reviveElement = revive.BuildHierarchy(dudero, panel, "Revive");
    DuderoEntity* boostElement = boost.BuildHierarchy(dudero, panel, "Boost");
    EXPECT_EQ(reviveElement->name().Value, "Root.Panel.AdButton.Revive");
    EXPECT_EQ(boostElement->name().Value, "Root.Panel.AdButton.Boost");
    EXPECT_EQ(reviveElement->uiElement().Reference.Get(), &revive);
    EXPECT_EQ(boostElement->uiElement().Reference.Get(), &boost);
    // Building again with the same suffix finds the same element, so a suffix has to stay the same
    // between builds of one button.
    EXPECT_EQ(revive.BuildHierarchy(dudero, panel, "Revive"), reviveElement);
}

// A button taken over by another object: the element found by name now names the new one.
TEST_F(AdvertButtons, AnElementFoundByNameIsBoundToTheNewButton) {
    AdvertiseButtonBehaviour& old = Advert("Old");
    AdvertiseButtonBehaviour& fresh = Advert("Fresh");
    DuderoEntity* element = old.BuildHierarchy(dudero, panel);
    // No frame runs in this test, so the build itself does the rebinding.
    EXPECT_EQ(fresh.BuildHierarchy(dudero, panel), element);
    EXPECT_EQ(element->uiElement().Reference.Get(), &fresh);
    // The element holds two references to its button, the view and the rectangle, and both have to
    // move. If one stayed behind, the element would mix two objects.
    EXPECT_EQ(element->rectTransform().Reference.Get(), fresh.Owner().GetBehaviour<Platform::Ui::RectTransform>());
}

TEST_F(AdvertButtons, AnAdvertActionIsReadAtTheClickAndADirectOneAtTheWiring) {
    AdvertiseButtonBehaviour& advert = Advert("Ad");
    advertise.ready = true;
    std::vector<std::string> ran;
    advert.SetAdAction([&ran](EShowResult) { ran.push_back("first"); });
    advert.BuildHierarchy(dudero, panel);
    Frame();
    // Replaced after the frame has wired the click and before the click happens. Only "second"
    // runs, so the wiring does not keep a copy of the action it first saw.
    advert.SetAdAction([&ran](EShowResult) { ran.push_back("second"); });
    ButtonOf(advert).Click();
    advertise.Finish(EShowResult::Finished);
    EXPECT_EQ(ran, (std::vector<std::string>{"second"}));

    // A direct action set now clears the advert action but wires nothing until the next build:
    // the click still shows an advert, for nothing.
    advert.SetDirectAction([&ran] { ran.push_back("direct"); });
    // The click is still wired as an advert click, so the shown count goes from 1 to 2, and Finish
    // then finds no action to run.
    ButtonOf(advert).Click();
    EXPECT_EQ(advertise.shown, 2);
    advertise.Finish(EShowResult::Finished);
    EXPECT_EQ(ran, (std::vector<std::string>{"second"}));

    // The rebuild swaps the advert click for the direct one. The count stays at 2 and "direct"
    // runs once, so the old wiring is gone and not merely joined by the new.
    advert.BuildHierarchy(dudero, panel);
    Frame();
    ButtonOf(advert).Click();
    EXPECT_EQ(advertise.shown, 2);
    EXPECT_EQ(ran, (std::vector<std::string>{"second", "direct"}));
}

// The popups and stations subscribe to the button themselves and set no action.
TEST_F(AdvertButtons, AButtonWithoutActionsKeepsItsOwnListeners) {
    AdvertiseButtonBehaviour& advert = Advert("Ad");
    advertise.ready = true;
    int own = 0;
    // Subscribed before the build, so the test would notice if building or wiring cleared the
    // listeners already on the button.
    ButtonOf(advert).OnClick().Subscribe([&own] { ++own; });
    advert.BuildHierarchy(dudero, panel);
    Frame();
    EXPECT_TRUE(ButtonOf(advert).Interactable());
    ButtonOf(advert).Click();
    EXPECT_EQ(own, 1);
    EXPECT_EQ(advertise.shown, 0);
    // Readiness is still applied to a button without actions, but nothing is wired, so it adds
    // nothing to the count.
    EXPECT_EQ(buttonSystem.WiredCount(), 0u);
}

TEST_F(AdvertButtons, TheSceneEndingUnwiresEveryButtonStillThere) {
    AdvertiseButtonBehaviour& kept = Advert("Kept");
    AdvertiseButtonBehaviour& gone = Advert("Gone");
    int direct = 0;
    kept.SetDirectAction([&direct] { ++direct; });
    gone.SetDirectAction([&direct] { ++direct; });
    kept.BuildHierarchy(dudero, panel, "Kept");
    gone.BuildHierarchy(dudero, panel, "Gone");
    advertise.ready = true;
    Frame();
    EXPECT_EQ(buttonSystem.WiredCount(), 2u);
    Platform::Ui::Button& keptButton = ButtonOf(kept);
    // Destroyed while the system still counts its wiring, so Dispose has to get past a button that
    // is gone and still unwire the other.
    gone.Owner().Destroy();
    buttonSystem.Dispose();
    EXPECT_EQ(buttonSystem.WiredCount(), 0u);
    // The surviving button can still be clicked after Dispose. Its action must not run, because
    // what the action captured may not outlive the scene.
    keptButton.Click();
    EXPECT_EQ(direct, 0);
}

TEST_F(AdvertButtons, AnAdButtonElementOfAnotherViewIsSkipped) {
    SceneObject& object = NextBox("Other");
    auto& other = object.AddBehaviour<Ecs::Duderos::AdvertiseButtonWidget>();
    // Made by hand with the AdButton type but an AdvertiseButtonWidget as its view, so the
    // element's type alone does not show that the view is an AdvertiseButtonBehaviour.
    Extensions::Create(dudero, *panel, "AdButton", EUiType::AdButton,
                       Dudero::UiElementRef(Platform::Engine::Ref<Dudero::IUiElement>(RefTo(other))));
    AdvertiseButtonBehaviour& advert = Advert("Ad");
    // The suffix gives this button an element of its own, so it does not take over the hand-made
    // one by name.
    advert.BuildHierarchy(dudero, panel, "Real");
    advertise.ready = true;
    EXPECT_NO_THROW(Frame());
    EXPECT_TRUE(advert.AdvertiseIsReady());
}

TEST_F(AdvertButtons, ANewAdvertWidgetTakesTheRealReadinessAtTheNextRun) {
    SceneObject& object = NextBox("Widget");
    object.AddBehaviour<Platform::Ui::Button>();
    auto& widget = object.AddBehaviour<Ecs::Duderos::AdvertiseButtonWidget>();
    widget.OnValidate();
    auto& styled = object.AddBehaviour<Ui::Styles::StyledButtonBehaviour>();
    styled._style = &style;
    widget._uiButton = RefTo(styled);
    DuderoEntity* element = widget.BuildHierarchy(dudero, panel);
    // A widget is built as ready, whatever the service says. The first frame corrects the flag to
    // false, and the key for the missing advert follows in that same frame.
    EXPECT_TRUE(element->flag().Value);
    Frame();
    EXPECT_FALSE(element->flag().Value);
    EXPECT_EQ(element->localizationKey().Value, "Ui.Share.AdNotReady");
}

// Adds one built advert widget to the fixture, so each test can check that the controller serves
// widgets as well as buttons. Its flag is true from the build until a frame or a test changes it.
struct AdvertWatcher : AdvertButtons {
    AdvertWatcher() {
        SceneObject& object = NextBox("Widget");
        object.AddBehaviour<Platform::Ui::Button>();
        auto& widget = object.AddBehaviour<Ecs::Duderos::AdvertiseButtonWidget>();
        widget.OnValidate();
        auto& styled = object.AddBehaviour<Ui::Styles::StyledButtonBehaviour>();
        styled._style = &style;
        widget._uiButton = RefTo(styled);
        advertElement = widget.BuildHierarchy(dudero, panel);
    }

    DuderoEntity* advertElement = nullptr;
};

TEST_F(AdvertWatcher, NothingIsTouchedUntilAnAdvertIsFirstReady) {
    AdvertiseButtonBehaviour& advert = Advert("Ad");
    advert.BuildHierarchy(dudero, panel);
    // Taken out of step on purpose: the watcher has not seen readiness change yet.
    advert.SetAvailable(true);
    advertElement->ReplaceFlag(true);
    // The service is still not ready. A controller that wrote the present state on each run would
    // pull both values down to false here, while one that reacts to changes leaves them alone.
    controller.Execute();
    EXPECT_TRUE(advert.AdvertiseIsReady());
    EXPECT_TRUE(advertElement->flag().Value);
}

TEST_F(AdvertWatcher, EachChangeOfReadinessReachesEveryButtonAndWidgetInTheSameRun) {
    AdvertiseButtonBehaviour& first = Advert("First", EAdvertiseButton::ShowOrHide);
    AdvertiseButtonBehaviour& second = Advert("Second");
    first.BuildHierarchy(dudero, panel, "First");
    second.BuildHierarchy(dudero, panel, "Second");
    // This frame brings both buttons and the widget to not ready, so the checks after the
    // controller run see a real change.
    Frame();
    EXPECT_FALSE(first.Owner().ActiveSelf());
    EXPECT_FALSE(advertElement->flag().Value);

    advertise.ready = true;
    // Only the controller runs between the change and the checks. The ShowOrHide button is
    // inactive at this point and must still be reached, or it could never come back.
    controller.Execute();
    EXPECT_TRUE(first.Owner().ActiveSelf());
    EXPECT_TRUE(ButtonOf(second).Interactable());
    EXPECT_TRUE(advertElement->flag().Value);

    // The way back is checked too. For the widget it is the flag that changes here, and its look
    // follows when the element systems run.
    advertise.ready = false;
    controller.Execute();
    EXPECT_FALSE(first.Owner().ActiveSelf());
    EXPECT_FALSE(ButtonOf(second).Interactable());
    EXPECT_FALSE(advertElement->flag().Value);
}

// An AdButton element whose view is not an advert button, or whose button is gone, is passed over;
// the others still follow.
TEST_F(AdvertWatcher, AnElementOfAnotherViewOrAGoneButtonIsPassedOver) {
    SceneObject& object = NextBox("Other");
    auto& other = object.AddBehaviour<Ecs::Duderos::AdvertiseButtonWidget>();
    Extensions::Create(dudero, *panel, "AdButton.Other", EUiType::AdButton,
                       Dudero::UiElementRef(Platform::Engine::Ref<Dudero::IUiElement>(RefTo(other))));
    AdvertiseButtonBehaviour& gone = Advert("Gone");
    gone.BuildHierarchy(dudero, panel, "Gone");
    // The element stays behind with a reference to a button that no longer exists.
    gone.Owner().Destroy();
    AdvertiseButtonBehaviour& live = Advert("Live");
    live.BuildHierarchy(dudero, panel, "Live");

    advertise.ready = true;
    // No frame has run, so the live button can become ready only through this controller run.
    EXPECT_NO_THROW(controller.Execute());
    EXPECT_TRUE(live.AdvertiseIsReady());
    EXPECT_TRUE(advertElement->flag().Value);
}

// The advert widgets whose captions are localized texts of their own -----------------------------

struct LocalizedAdvertWidgets : AdvertButtons {
    // A localized text on its own child, showing the key it was given.
    Platform::Engine::Ref<Zelk::Localization::LocalizationBehaviour> Caption(SceneObject& object, const char* name) {
        SceneObject& child = object.CreateChild(name);
        // The label goes on before the localization component is constructed, since the factory
        // looks for it on the same object.
        child.AddBehaviour<Platform::Ui::Label>();
        auto& localized = child.AddBehaviour<Zelk::Localization::LocalizationBehaviour>();
        localized.Construct(writers);
        return RefTo(localized);
    }
    static const std::string& KeyOf(const Platform::Engine::Ref<Zelk::Localization::LocalizationBehaviour>& text) {
        return text->Owner().GetBehaviourRef<Platform::Ui::Label>()->Text();
    }
    Ui::Styles::StyledButtonBehaviour& Styled(SceneObject& object) {
        auto& made = object.AddBehaviour<Ui::Styles::StyledButtonBehaviour>();
        made._style = &style;
        return made;
    }

    template <typename TWidget>
    TWidget& Localized(const char* name, EAdvertiseButton type) {
        SceneObject& object = NextBox(name);
        // This pointer and the styled one below follow the most recently made widget, so a test
        // that makes several must check each before making the next.
        engineButton = &object.AddBehaviour<Platform::Ui::Button>();
        auto& widget = object.AddBehaviour<TWidget>();
        widget.OnValidate();
        widget._type = type;
        styled = &Styled(object);
        // The styled button is attached after OnValidate, so the link to it is set by hand.
        widget._uiButton = RefTo(*styled);
        widget._text = Caption(object, "Text");
        return widget;
    }

    Platform::Ui::Button* engineButton = nullptr;
    Ui::Styles::StyledButtonBehaviour* styled = nullptr;
};

TEST_F(LocalizedAdvertWidgets, EachKindShowsReadinessAndItsOwnTextTakesTheKey) {
    const struct {
        const char* name;
        EAdvertiseButton type;
        EUiButtonType notReady;
        EUiButtonType ready;
        bool shown;
        bool interactable;
        bool enabled;
    } cases[] = {
        {"None", EAdvertiseButton::None, EUiButtonType::Orange, EUiButtonType::Orange, true, true, true},
        {"ShowOrHide", EAdvertiseButton::ShowOrHide, EUiButtonType::Orange, EUiButtonType::Orange, false, true, true},
        {"Interactable", EAdvertiseButton::Interactable, EUiButtonType::Orange, EUiButtonType::Orange, true, false,
         true},
        {"OrangeOrGray", EAdvertiseButton::OrangeOrGray, EUiButtonType::SolidGray, EUiButtonType::Orange, true, true,
         false},
        {"BlackOrangeOrGray", EAdvertiseButton::BlackOrangeOrGray, EUiButtonType::SolidGray, EUiButtonType::BlackOrange,
         true, true, false},
        {"BlackOrangeOrBlackGray", EAdvertiseButton::BlackOrangeOrBlackGray, EUiButtonType::BlackGray,
         EUiButtonType::BlackOrange, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& widget = Localized<Ecs::Duderos::AdvertiseLocalizedButtonWidget>(c.name, c.type);
        DuderoEntity* element = widget.BuildHierarchy(dudero, panel);
        EXPECT_TRUE(element->isAdvertiseElement());
        EXPECT_EQ(element->string().Value, "Ui.Buttons.Free");
        // The build's own frame first: its Visible shows the object.
        Systems();
        // The service is not ready, so the widget system lowers the flag and the element systems
        // then apply the look. OrangeOrGray, for example, turns SolidGray here and Orange below.
        Frame();
        EXPECT_FALSE(element->flag().Value);
        EXPECT_EQ(KeyOf(widget._text), "Ui.Share.AdNotReady");
        EXPECT_FALSE(element->hasLocalizationKey()) << "the key goes to the widget's own text";
        EXPECT_EQ(styled->Type(), c.notReady);
        EXPECT_EQ(widget.Owner().ActiveSelf(), c.shown);
        EXPECT_EQ(engineButton->Interactable(), c.interactable);
        EXPECT_EQ(engineButton->Enabled(), c.enabled);

        // The flag is set by hand while the service stays not ready, so the advert systems are
        // left out and only the element systems run.
        element->ReplaceFlag(true);
        Systems();
        EXPECT_EQ(KeyOf(widget._text), "Ui.Buttons.Free");
        EXPECT_EQ(styled->Type(), c.ready);
        EXPECT_TRUE(widget.Owner().ActiveSelf());
        EXPECT_TRUE(engineButton->Interactable());
        EXPECT_TRUE(engineButton->Enabled());
    }
}

TEST_F(LocalizedAdvertWidgets, AnEmptyStringRestoresTheFreeCaption) {
    auto& widget = Localized<Ecs::Duderos::AdvertiseLocalizedButtonWidget>("Ad", EAdvertiseButton::Interactable);
    DuderoEntity* element = widget.BuildHierarchy(dudero, panel);
    // No frame has run, so the flag still has the true of the build and the ready caption is the
    // one on show. The empty string then gives the free key and not a blank caption.
    element->ReplaceString("Ui.Buttons.Revive");
    Systems();
    EXPECT_EQ(KeyOf(widget._text), "Ui.Buttons.Revive");
    element->ReplaceString("");
    Systems();
    EXPECT_EQ(KeyOf(widget._text), "Ui.Buttons.Free");
}

TEST_F(LocalizedAdvertWidgets, TheIconVariantHidesANegativeCountAndShowsZero) {
    auto& widget =
        Localized<Ecs::Duderos::AdvertiseLocalizedButtonWithIconWidget>("AdIcon", EAdvertiseButton::OrangeOrGray);
    widget._countLabel = RefTo(widget.Owner().CreateChild("Count").AddBehaviour<Platform::Ui::Label>());
    DuderoEntity* element = widget.BuildHierarchy(dudero, panel);
    // Minus one is the last hidden count and zero the first shown, so the pair marks the boundary.
    element->ReplaceLevel(-1);
    Systems();
    EXPECT_FALSE(widget._countLabel->Owner().ActiveSelf());
    element->ReplaceLevel(0);
    Systems();
    EXPECT_TRUE(widget._countLabel->Owner().ActiveSelf());
    EXPECT_EQ(widget._countLabel->Text(), "0");
}

TEST_F(LocalizedAdvertWidgets, AWidgetWithChildrenStylesEachPartAndPassesALabelToAll) {
    SceneObject& object = NextBox("Childs");
    engineButton = &object.AddBehaviour<Platform::Ui::Button>();
    auto& widget = object.AddBehaviour<Ecs::Duderos::AdvertiseButtonWithChildsWidget>();
    widget.OnValidate();
    widget._type = EAdvertiseButton::OrangeOrGray;
    for (const char* name : {"Left", "Right"}) {
        SceneObject& part = object.CreateChild(name);
        Dudero::AdvertiseElement element;
        element._styledElement = RefTo(Styled(part));
        element._text = Caption(part, "Text");
        // The list takes a copy, so later checks must read the parts from the widget and not from
        // this local.
        widget._texts.push_back(element);
    }
    // A part without a caption only takes the style.
    widget._texts.push_back(Dudero::AdvertiseElement{RefTo(Styled(object.CreateChild("Bare"))), {}, "", ""});

    DuderoEntity* element = widget.BuildHierarchy(dudero, panel);
    EXPECT_TRUE(element->flag().Value);
    EXPECT_TRUE(element->isAdvertiseElement());
    EXPECT_EQ(element->label().Value, "");
    Frame();
    EXPECT_FALSE(engineButton->Enabled());
    for (const Dudero::AdvertiseElement& part : widget._texts)
        EXPECT_EQ(part._styledElement->Type(), EUiButtonType::SolidGray);
    EXPECT_EQ(KeyOf(widget._texts[0]._text), "Ui.Share.AdNotReady");

    element->ReplaceLabel("Ui.Buttons.Revive");
    Systems();
    // The label reaches the stored key of every part, even the bare one that has no text to show
    // it. The captions keep the not-ready key until the flag turns true.
    EXPECT_EQ(widget._texts[0]._availableKey, "Ui.Buttons.Revive");
    EXPECT_EQ(widget._texts[2]._availableKey, "Ui.Buttons.Revive");
    EXPECT_EQ(KeyOf(widget._texts[1]._text), "Ui.Share.AdNotReady");

    element->ReplaceFlag(true);
    Systems();
    EXPECT_TRUE(engineButton->Enabled());
    EXPECT_EQ(KeyOf(widget._texts[0]._text), "Ui.Buttons.Revive");
    EXPECT_EQ(KeyOf(widget._texts[1]._text), "Ui.Buttons.Revive");
    EXPECT_EQ(widget._texts[2]._styledElement->Type(), EUiButtonType::Orange);

    // An empty label changes nothing; an empty key given to a part restores the free caption.
    element->ReplaceLabel("");
    Systems();
    EXPECT_EQ(KeyOf(widget._texts[0]._text), "Ui.Buttons.Revive");
    // The part treats an empty key differently from the widget's empty label: the label is
    // ignored, so Revive stays, while the key falls back to Free.
    widget._texts[0].ReplaceAvailableKey("");
    EXPECT_EQ(widget._texts[0]._availableKey, "Ui.Buttons.Free");
}

} // namespace
