// The buttons: taps through the click subscribers, the interactable setting both ways, the styled,
// counted, captioned and action buttons, and the builds they refuse.

#include "ui/elements/widgets/ButtonWidgets.h"

#include "WidgetPanel.h"
#include "platform/anim/AnimationClock.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/anim/AnimationState.h"
#include "platform/core/Exception.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/framework/styles/StyledButtonBehaviour.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using Platform::Engine::SceneObject;
using Ui::Styles::EUiButtonType;

// Puts widgets next to real engine buttons and taps them through the driver. A tap marks the
// element at once, while the click subscribers are called only when Systems() runs.
struct Buttons : Tests::WidgetPanel {
    // A widget on a tappable box that also carries its engine button.
    template <typename TWidget, typename... Args>
    TWidget& Button(const char* name, Args&&... args) {
        SceneObject& object = NextBox(name);
        object.AddBehaviour<Platform::Ui::Button>();
        auto& widget = object.AddBehaviour<TWidget>(std::forward<Args>(args)...);
        // Here the widget picks up what its own object carries, so the engine button has to be
        // added before this call.
        widget.OnValidate();
        return widget;
    }

    // Works only for widgets whose own object carries the engine button, because the reference is
    // dereferenced without a check.
    static Platform::Ui::Button& EngineButton(const Dudero::AWidget& widget) {
        return *widget.Owner().GetBehaviourRef<Platform::Ui::Button>();
    }

    // Counts the click subscriber's calls on the element.
    int& CountClicks(DuderoEntity& element) {
        // The subscriber holds its own share of the counter, so a late call still writes to a
        // living int.
        auto count = std::make_shared<int>(0);
        _counts.push_back(count);
        Extensions::SubscribeOnClick(element, [count](DuderoEntity&) { ++*count; });
        return *count;
    }

private:
    // Keeps the counters alive for the whole test, so the references handed out by CountClicks
    // stay valid after a subscription ends. Growing the vector moves the pointers but not the
    // ints.
    std::vector<std::shared_ptr<int>> _counts;
};

TEST_F(Buttons, TapsBeforeARunReachTheClickSubscribersOnce) {
    auto& widget = Button<Dudero::ButtonWidget>("Play");
    DuderoEntity* element = widget.BuildHierarchy(dudero, panel);
    ASSERT_EQ(element, Extensions::Find(dudero, "Root.Panel.Play"));
    EXPECT_EQ(element->uiType().Value, EUiType::Button);
    EXPECT_TRUE(element->isInteractable()); // the authored setting
    int& clicks = CountClicks(*element);
    // Two taps before a run set the same flag twice, so the subscriber hears of one click.
    driver.Tap(widget.Owner());
    driver.Tap(widget.Owner());
    EXPECT_TRUE(element->isClicked());
    Systems();
    EXPECT_EQ(clicks, 1);
    // The run takes the flag off again. If it stayed set, the next tap would change nothing and go
    // unheard.
    EXPECT_FALSE(element->isClicked());
    driver.Tap(widget.Owner());
    Systems();
    EXPECT_EQ(clicks, 2);
}

TEST_F(Buttons, InteractableGatesTheTapsAndTheAuthoredSettingComesFirst) {
    auto& widget = Button<Dudero::ButtonWidget>("Craft");
    // Set before the build, because the build copies the engine button's setting to the element
    // and not the other way round.
    EngineButton(widget).Interactable(false);
    DuderoEntity* element = widget.BuildHierarchy(dudero, panel);
    EXPECT_FALSE(element->isInteractable());
    int& clicks = CountClicks(*element);
    driver.Tap(widget.Owner());
    Systems();
    EXPECT_EQ(clicks, 0);

    // From here the element leads: its flag reaches the engine button with the next run, and the
    // same tap that was ignored above now counts.
    element->isInteractable(true);
    Systems();
    EXPECT_TRUE(EngineButton(widget).Interactable());
    driver.Tap(widget.Owner());
    Systems();
    EXPECT_EQ(clicks, 1);

    element->isInteractable(false); // a removal reaches the button too
    Systems();
    EXPECT_FALSE(EngineButton(widget).Interactable());
    driver.Tap(widget.Owner());
    Systems();
    EXPECT_EQ(clicks, 1);
    // A shut button does not even mark the element, so no click is left waiting for the time it
    // opens again.
    EXPECT_FALSE(element->isClicked());
}

TEST_F(Buttons, TheClickSubscriptionEndsWithTheParentsDisposables) {
    auto& widget = Button<Dudero::ButtonWidget>("Close");
    DuderoEntity* element = widget.BuildHierarchy(dudero, panel);
    int& clicks = CountClicks(*element);
    // Stands for the parent going away. The subscription made by the build is held in these
    // disposables, so the tap that follows reaches nobody.
    disposables->Dispose();
    driver.Tap(widget.Owner());
    Systems();
    EXPECT_EQ(clicks, 0);
}

TEST_F(Buttons, ABoolOrTheFlagDrivesTheButtonTheLaterWriteWins) {
    auto& widget = Button<Dudero::InteractableButtonWidget>("Buy");
    DuderoEntity* element = widget.BuildHierarchy(dudero, panel);
    EXPECT_TRUE(element->boolean().Value); // the authored setting
    Systems();                             // the start values reach the button
    // The Boolean and the flag are kept apart, and the button takes whichever was written last. In
    // the third step the Boolean turns true while the flag is still false, and the button opens
    // all the same.
    const struct {
        const char* write;
        bool value;
        bool interactable;
    } steps[] = {
        // A flag write that changes nothing calls nobody, so each step here changes its value
        // (a Boolean replace always calls).
        {"Boolean", false, false},    {"Interactable", false, false}, {"Boolean", true, true},
        {"Interactable", true, true}, {"Boolean", false, false},      {"Interactable", false, false},
        {"Boolean", true, true},
    };
    for (const auto& step : steps) {
        // Compared as a std::string, since comparing two const char pointers would compare
        // addresses and not the text.
        if (std::string(step.write) == "Boolean") {
            element->ReplaceBoolean(step.value);
        } else {
            element->isInteractable(step.value);
        }
        Systems();
        EXPECT_EQ(EngineButton(widget).Interactable(), step.interactable) << step.write << " " << step.value;
    }
}

TEST_F(Buttons, AColouredButtonIsOrangeAndLiveOrGreyAndShut) {
    Ui::Styles::StyleConfig style;
    const Platform::Color orange{1.0f, 0.5f, 0.0f, 1.0f};
    const Platform::Color grey{0.5f, 0.5f, 0.5f, 1.0f};
    // The last colour of each style is the one the label must take. The other two differ from it,
    // so a mix-up would show.
    style.ButtonStyles = {
        {EUiButtonType::Orange, {0.9f, 0.6f, 0.1f, 1.0f}, {0.2f, 0.1f, 0.0f, 1.0f}, orange},
        {EUiButtonType::SolidGray, {0.3f, 0.3f, 0.3f, 1.0f}, {0.0f, 0.0f, 0.0f, 0.0f}, grey},
    };
    auto& widget = Button<Dudero::ColoredButtonWidget>("Upgrade");
    auto& styled = widget.Owner().AddBehaviour<Ui::Styles::StyledButtonBehaviour>();
    auto& label = widget.Owner().CreateChild("Label").AddBehaviour<Platform::Ui::Label>();
    styled._buttonText = label.Owner().GetBehaviourRefTo(label);
    // Only the address is handed over, so the local style has to live as long as the button is
    // being restyled.
    styled._style = &style;
    widget.SetStyledButton(styled);
    DuderoEntity* element = widget.BuildHierarchy(dudero, panel);
    // The shut case comes first because the engine button starts out live, which makes both steps
    // a real change.
    const struct {
        bool value;
        EUiButtonType type;
        Platform::Color label;
    } cases[] = {{false, EUiButtonType::SolidGray, grey}, {true, EUiButtonType::Orange, orange}};
    for (const auto& c : cases) {
        element->ReplaceBoolean(c.value);
        Systems();
        // One Boolean write has to move four things within a single run: the element's flag, the
        // engine button, the style type and the label's colour.
        EXPECT_EQ(element->isInteractable(), c.value);
        EXPECT_EQ(EngineButton(widget).Interactable(), c.value);
        EXPECT_EQ(styled.Type(), c.type);
        EXPECT_EQ(label.GetColor(), c.label);
    }
}

TEST_F(Buttons, ACountShowsPlusForNoneAndEveryOtherNumber) {
    auto& widget = Button<Dudero::TextCountButtonWidget>("Ammo");
    auto& count = widget.Owner().CreateChild("Count").AddBehaviour<Platform::Ui::Label>();
    auto& icon = widget.Owner().CreateChild("Icon").AddBehaviour<Platform::Ui::Image>();
    widget.SetCountLabel(count);
    widget.SetIcon(icon);
    DuderoEntity* element = widget.BuildHierarchy(dudero, panel);
    EXPECT_EQ(element->uiType().Value, EUiType::Button);
    // Zero comes twice to show that the plus returns after a number. A negative level is printed
    // with its sign, and the largest 32-bit value comes out whole.
    const struct {
        std::int32_t level;
        const char* text;
    } cases[] = {{0, "+"}, {5, "5"}, {-2, "-2"}, {0, "+"}, {2147483647, "2147483647"}};
    for (const auto& c : cases) {
        element->ReplaceLevel(c.level);
        Systems();
        EXPECT_EQ(count.Text(), c.text) << c.level;
    }
    auto sprite = std::make_shared<const Platform::Ui::Sprite>("icon_ammo", 32.0f, 32.0f);
    element->AddIcon(sprite);
    Systems();
    EXPECT_EQ(icon.GetSprite(), sprite);
    // Taking the icon off counts as a change too, and the image must not keep the last sprite.
    element->RemoveIcon();
    Systems();
    EXPECT_EQ(icon.GetSprite(), nullptr);
}

TEST_F(Buttons, ACaptionStartsEmptyAndFollowsLabel) {
    auto& widget = Button<Dudero::LabelButtonWidget>("Take");
    // Added after the helper has already validated the widget, so the widget does not know this
    // label yet.
    auto& caption = widget.Owner().AddBehaviour<Platform::Ui::Label>();
    caption.Text("authored");
    widget.OnValidate(); // takes the text on its own object
    DuderoEntity* element = widget.BuildHierarchy(dudero, panel);
    Systems();
    // The widget starts with an empty Label of its own, and the first run writes it over the
    // authored text.
    EXPECT_EQ(caption.Text(), "");
    element->ReplaceLabel("Take all");
    Systems();
    EXPECT_EQ(caption.Text(), "Take all");
}

TEST_F(Buttons, AnActionButtonShowsProgressAndPlaysItsClipsByName) {
    Platform::Anim::AnimationClock animations(engine.loop);
    auto& widget = Button<Dudero::ActionButtonWidget>("Attack");
    auto& progress = widget.Owner().CreateChild("Progress").AddBehaviour<Platform::Ui::Image>();
    widget.SetProgress(progress);
    auto clip = [](const char* name) {
        return std::make_shared<const Platform::Anim::AnimationClip>(
            Platform::Anim::AnimationClipData{name, 1.0f, false, {}, {}});
    };
    const auto pulse = clip("Pulse");
    const auto shake = clip("Shake");
    const auto later = clip("PulseToo");
    // The player starts without clips. The ones it plays later come from the list given to the
    // widget.
    auto& player = widget.Owner().AddBehaviour<Platform::Anim::AnimationPlayer>(
        animations, std::vector<Platform::Anim::AnimationClipPtr>{}, false);
    // "Pulse" is listed twice with different clips, which makes it visible which entry a lookup by
    // name returns.
    widget.SetAnimations(player, {{"Pulse", pulse}, {"Shake", shake}, {"Pulse", later}});
    DuderoEntity* element = widget.BuildHierarchy(dudero, panel);
    // Flag and Boolean are held, so no other listener takes them.
    EXPECT_TRUE(element->hasOnFlagChangedListener());
    EXPECT_TRUE(element->hasOnBooleanChangedListener());
    element->AddFloat(0.4f);
    element->AddFlag(true);
    element->AddBoolean(false);
    Systems();
    EXPECT_FLOAT_EQ(progress.FillAmount(), 0.4f);

    EXPECT_EQ(widget.GetAnimation("Pulse"), pulse); // the first of that name
    // Names are matched by exact case, and an unknown one gives null instead of an exception.
    EXPECT_EQ(widget.GetAnimation("pulse"), nullptr);
    widget.StartAnimation("Shake");
    ASSERT_NE(player.CurrentState(), nullptr);
    EXPECT_EQ(player.CurrentState()->Clip(), shake);
    EXPECT_TRUE(player.CurrentState()->IsPlaying());
    // A name with no clip stops what played and plays nothing.
    widget.StartAnimation("Missing");
    // Either no state or a state that is not playing counts as stopped.
    const Platform::Anim::AnimationState* current = player.CurrentState();
    EXPECT_TRUE(current == nullptr || !current->IsPlaying());
}

TEST_F(Buttons, ABuildThatCannotSubscribeIsRefusedAndLeavesNoElement) {
    // This parent is created without disposables, unlike the fixture's panel, so a button below it
    // has nowhere to keep its click subscription.
    DuderoEntity* bare = Extensions::Create(dudero, *root, "Bare", EUiType::Panel);
    auto& noParentDisposables = Button<Dudero::ButtonWidget>("Orphan");
    // Built without the helper, so the object has no engine button for the widget to find.
    SceneObject& object = NextBox("NoButton");
    auto& noButton = object.AddBehaviour<Dudero::ButtonWidget>();
    const struct {
        Dudero::ButtonWidget* widget;
        DuderoEntity* parent;
        const char* name;
        const char* says;
    } cases[] = {
        {&noParentDisposables, bare, "Root.Bare.Orphan", "'Root.Bare' has no CompositeDisposable"},
        {&noButton, panel, "Root.Panel.NoButton", "has no _button"},
    };
    for (const auto& c : cases) {
        try {
            c.widget->BuildHierarchy(dudero, c.parent);
            ADD_FAILURE() << c.name << " was built";
        } catch (const Platform::Exception& error) {
            EXPECT_NE(std::string(error.what()).find(c.says), std::string::npos) << error.what();
        }
        // A refused build must not leave an element at the path, or a half-built button could be
        // found there later.
        EXPECT_EQ(Extensions::Find(dudero, c.name), nullptr);
    }
}

TEST_F(Buttons, ATapAfterTheWidgetWentSetsNothing) {
    // The engine button on its own object outlives the widget's.
    SceneObject& buttonObject = NextBox("Shared");
    auto& engineButton = buttonObject.AddBehaviour<Platform::Ui::Button>();
    SceneObject& widgetObject = NextBox("Gone");
    auto& widget = widgetObject.AddBehaviour<Dudero::ButtonWidget>();
    // The button lives on another object, so it has to be handed over by hand.
    widget.SetButton(engineButton);
    DuderoEntity* element = widget.BuildHierarchy(dudero, panel);
    int& clicks = CountClicks(*element);
    widgetObject.Destroy();
    // The tap comes straight after Destroy(), so the widget has to let go of the engine button by
    // then. The button itself still receives the tap.
    driver.Tap(buttonObject);
    Systems();
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(element->isClicked());
}

} // namespace
