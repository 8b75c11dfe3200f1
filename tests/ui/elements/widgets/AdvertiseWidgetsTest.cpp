// The advert buttons: the caption key and the look that follow whether an advert is ready, by the
// button's kind, and the icon variant's count and colour.

#include "ui/elements/widgets/AdvertiseWidgets.h"

#include "WidgetPanel.h"
#include "platform/core/Exception.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/framework/styles/StyledButtonBehaviour.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Ecs::Duderos::AdvertiseButtonWidget;
using Ecs::Duderos::AdvertiseButtonWithIconWidget;
using Platform::Engine::SceneObject;
using Ui::EAdvertiseButton;
using Ui::Styles::EUiButtonType;

// Both orange styles share this colour and both grey ones share the next, so colour alone cannot
// tell BlackOrange from Orange. The tests read the style's type for that and use colours only for
// the icon.
const Platform::Color OrangeText{1.0f, 0.6f, 0.0f, 1.0f};
const Platform::Color GrayText{0.5f, 0.5f, 0.5f, 1.0f};

template <typename T>
Platform::Engine::Ref<T> RefTo(T& behaviour) {
    return behaviour.Owner().GetBehaviourRefTo(behaviour);
}

// There is no advert service in this fixture. Readiness is whatever a test writes to the element's
// flag, and the look follows at the next run of the element systems.
struct AdvertiseWidgets : Tests::WidgetPanel {
    AdvertiseWidgets() {
        const Platform::Color clear{0.0f, 0.0f, 0.0f, 0.0f};
        style.ButtonStyles = {{EUiButtonType::Orange, clear, clear, OrangeText},
                              {EUiButtonType::BlackOrange, clear, clear, OrangeText},
                              {EUiButtonType::BlackGray, clear, clear, GrayText},
                              {EUiButtonType::SolidGray, clear, clear, GrayText}};
    }

    template <typename TWidget>
    TWidget& Advert(const char* name, EAdvertiseButton type) {
        SceneObject& object = NextBox(name);
        // This pointer and the styled one always refer to the latest widget made, so a loop has to
        // finish checking one before making another.
        engineButton = &object.AddBehaviour<Platform::Ui::Button>();
        auto& widget = object.AddBehaviour<TWidget>();
        widget.OnValidate();
        widget._type = type;
        styled = &object.AddBehaviour<Ui::Styles::StyledButtonBehaviour>();
        // The caption label gives the style something to colour, and the icon variant takes its
        // own colour from that caption.
        styled->_buttonText = RefTo(object.CreateChild("Caption").AddBehaviour<Platform::Ui::Label>());
        styled->_style = &style;
        // Linked by hand, because the styled button is attached only after OnValidate has run.
        widget._uiButton = RefTo(*styled);
        return widget;
    }

    Ui::Styles::StyleConfig style;
    Platform::Ui::Button* engineButton = nullptr;
    Ui::Styles::StyledButtonBehaviour* styled = nullptr;
};

TEST_F(AdvertiseWidgets, ABuiltButtonIsReadyWithTheFreeCaption) {
    auto& widget = Advert<AdvertiseButtonWidget>("Ad", EAdvertiseButton::Interactable);
    widget._text = RefTo(widget.Owner().CreateChild("Text").AddBehaviour<Platform::Ui::Label>());
    DuderoEntity* element = widget.BuildHierarchy(dudero, panel);
    EXPECT_EQ(element->uiType().Value, EUiType::Button);
    EXPECT_TRUE(element->isAdvertiseElement());
    EXPECT_TRUE(element->flag().Value);
    EXPECT_EQ(element->string().Value, "Ui.Buttons.Free");
    // The build sets the flag and the string, but the localization key appears only once the
    // systems have run.
    Systems();
    EXPECT_EQ(element->localizationKey().Value, "Ui.Buttons.Free");
    EXPECT_TRUE(engineButton->Interactable());
    EXPECT_EQ(styled->Type(), EUiButtonType::Orange);

    // The key and the finished text are separate values on the element. Only the text, here
    // "Free!", is written to the widget's own label.
    element->ReplaceLocalizationValue("Free!");
    Systems();
    EXPECT_EQ(widget._text->Text(), "Free!");
}

// The rows differ in what a missing advert changes: nothing, the object's visibility, whether the
// button is interactable, or the style together with the button component. BlackOrangeOrGray, for
// example, goes from SolidGray with its component off to BlackOrange with it on.
TEST_F(AdvertiseWidgets, EachKindShowsThatNoAdvertIsReadyItsOwnWay) {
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
        auto& widget = Advert<AdvertiseButtonWidget>(c.name, c.type);
        DuderoEntity* element = widget.BuildHierarchy(dudero, panel);
        // The build's own changes are applied first, so the flag change below is handled as a
        // separate step.
        Systems();
        element->ReplaceFlag(false);
        Systems();
        EXPECT_EQ(element->localizationKey().Value, "Ui.Share.AdNotReady");
        EXPECT_EQ(styled->Type(), c.notReady);
        EXPECT_EQ(widget.Owner().ActiveSelf(), c.shown);
        EXPECT_EQ(engineButton->Interactable(), c.interactable);
        EXPECT_EQ(engineButton->Enabled(), c.enabled);

        // Ready has to undo everything the kind did, including showing a hidden object again.
        element->ReplaceFlag(true);
        Systems();
        EXPECT_EQ(element->localizationKey().Value, "Ui.Buttons.Free");
        EXPECT_EQ(styled->Type(), c.ready);
        EXPECT_TRUE(widget.Owner().ActiveSelf());
        EXPECT_TRUE(engineButton->Interactable());
        EXPECT_TRUE(engineButton->Enabled());
    }
}

TEST_F(AdvertiseWidgets, AStringIsTheReadyCaptionAndAnEmptyOneTheFreeCaption) {
    auto& widget = Advert<AdvertiseButtonWidget>("Ad", EAdvertiseButton::Interactable);
    DuderoEntity* element = widget.BuildHierarchy(dudero, panel);
    element->ReplaceString("Ui.Buttons.Revive");
    Systems();
    EXPECT_EQ(element->localizationKey().Value, "Ui.Buttons.Revive");
    // An empty string does not blank the caption but brings back the default key.
    element->ReplaceString("");
    Systems();
    EXPECT_EQ(element->localizationKey().Value, "Ui.Buttons.Free");
    // Not ready: the unavailable caption, whatever the ready one is.
    element->ReplaceString("Ui.Buttons.Revive");
    // Both changes are handled in one run and the flag decides, so Revive is stored but not shown.
    element->ReplaceFlag(false);
    Systems();
    EXPECT_EQ(element->localizationKey().Value, "Ui.Share.AdNotReady");
}

TEST_F(AdvertiseWidgets, AButtonWithoutItsStyledButtonIsRefusedWhenItShowsReadiness) {
    auto& widget = Advert<AdvertiseButtonWidget>("Ad", EAdvertiseButton::Interactable);
    // Building does not need the styled button, so the missing link comes to light only when
    // readiness is applied. The method is called directly so that the exception reaches the check.
    widget._uiButton = {};
    DuderoEntity* element = widget.BuildHierarchy(dudero, panel);
    EXPECT_THROW(widget.SetAvailable(*element), Platform::Exception);
}

TEST_F(AdvertiseWidgets, TheIconVariantCountsAndColoursItsIconAsTheCaptionWhenAsked) {
    auto& widget = Advert<AdvertiseButtonWithIconWidget>("AdIcon", EAdvertiseButton::OrangeOrGray);
    widget._icon = RefTo(widget.Owner().CreateChild("Icon").AddBehaviour<Platform::Ui::Image>());
    widget._countLabel = RefTo(widget.Owner().CreateChild("Count").AddBehaviour<Platform::Ui::Label>());
    // Read from the image before the build, so the test does not depend on what an image's default
    // colour is.
    const Platform::Color untouched = widget._icon->GetColor();
    DuderoEntity* element = widget.BuildHierarchy(dudero, panel);
    // A negative count hides the label's object, while 3 shows it again with the text "3".
    element->ReplaceLevel(-1);
    Systems();
    EXPECT_FALSE(widget._countLabel->Owner().ActiveSelf());
    EXPECT_EQ(widget._icon->GetColor(), untouched) << "colouring is off";

    element->ReplaceLevel(3);
    // Turns the icon colouring on. It is not set again below, so the choice holds through later
    // changes of readiness.
    element->ReplaceBoolean(true);
    Systems();
    EXPECT_TRUE(widget._countLabel->Owner().ActiveSelf());
    EXPECT_EQ(widget._countLabel->Text(), "3");
    EXPECT_EQ(widget._icon->GetColor(), OrangeText);

    // The grey style of no advert recolours the caption, and the icon follows it.
    element->ReplaceFlag(false);
    Systems();
    EXPECT_EQ(widget._icon->GetColor(), GrayText);
}

} // namespace
