#pragma once

// The character creation screen's values and events. Other features listen to its events too (the
// first-session analytics to the opening and the confirm), so it sits below the screen.

#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/math/Color.h"
#include "platform/ui/Image.h"
#include "ui/elements/APresenter.h"
#include "ui/framework/properties/EventProperty.h"
#include "ui/framework/properties/MutableProperty.h"
#include "ui/hud/keys/TouchEvent.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Ui::PlayerCreation {

class CreateCharacterPanelPresenter final : public Dudero::APresenter, public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;
    using Event = std::shared_ptr<Dudero::EventProperty<void>>;

    void Dispose() override { APresenter::Dispose(); }

    // The events are shared with the buttons' elements that fire them on a click.
    Event OnHairStyleIncrement = std::make_shared<Dudero::EventProperty<void>>();
    Event OnHairStyleDecrement = std::make_shared<Dudero::EventProperty<void>>();
    Event OnBeardStyleIncrement = std::make_shared<Dudero::EventProperty<void>>();
    Event OnBeardStyleDecrement = std::make_shared<Dudero::EventProperty<void>>();
    Event OnRandom = std::make_shared<Dudero::EventProperty<void>>();
    // The player accepted the created character.
    Event OnAccept = std::make_shared<Dudero::EventProperty<void>>();
    Event OnGenderChangeToMale = std::make_shared<Dudero::EventProperty<void>>();
    Event OnGenderChangeToFemale = std::make_shared<Dudero::EventProperty<void>>();
    // False male, true female.
    Dudero::MutableProperty<bool> Gender;
    Dudero::MutableProperty<std::int32_t> HairStyle;
    Dudero::MutableProperty<std::int32_t> BeardStyle;
    Dudero::MutableProperty<std::int32_t> HairStyles;
    Dudero::MutableProperty<std::int32_t> BeardStyles;
    // Positions in SkinColors and HairColors; -1 for none.
    Dudero::MutableProperty<std::int32_t> SkinColor;
    Dudero::MutableProperty<std::int32_t> HairColor;
    // Setting it turns the view as the drag area does.
    Dudero::MutableProperty<Ui::Hud::TouchEvent> Touch;
    // Writes the current choice into the player's skin.
    Event Redraw = std::make_shared<Dudero::EventProperty<void>>();
    Dudero::MutableProperty<std::vector<Platform::Color>> SkinColors;
    Dudero::MutableProperty<std::vector<Platform::Color>> HairColors;
    Dudero::MutableProperty<bool> AllowGender;
    // True: the figure wears its clothes.
    Dudero::MutableProperty<bool> ClothesActive;
    Event OnClothesToggleActive = std::make_shared<Dudero::EventProperty<void>>();
    // The screen is being shown.
    Event OnOpen = std::make_shared<Dudero::EventProperty<void>>();
    Dudero::MutableProperty<bool> LogInVisible;
    Dudero::MutableProperty<std::shared_ptr<const Platform::Ui::Sprite>> LogInPlatformIcon;
    Dudero::MutableProperty<std::string> LogInPlatformName;
    Event LogIn = std::make_shared<Dudero::EventProperty<void>>();
    // Fills the sign-in row.
    Event Initialize = std::make_shared<Dudero::EventProperty<void>>();

protected:
    void OnDispose() override {
        OnHairStyleIncrement->Dispose();
        OnHairStyleDecrement->Dispose();
        OnBeardStyleIncrement->Dispose();
        OnBeardStyleDecrement->Dispose();
        OnRandom->Dispose();
        OnAccept->Dispose();
        OnGenderChangeToMale->Dispose();
        OnGenderChangeToFemale->Dispose();
        Gender.Dispose();
        HairStyle.Dispose();
        BeardStyle.Dispose();
        HairStyles.Dispose();
        BeardStyles.Dispose();
        SkinColor.Dispose();
        HairColor.Dispose();
        Touch.Dispose();
        Redraw->Dispose();
        SkinColors.Dispose();
        HairColors.Dispose();
        AllowGender.Dispose();
        ClothesActive.Dispose();
        OnClothesToggleActive->Dispose();
        OnOpen->Dispose();
        LogInVisible.Dispose();
        LogInPlatformIcon.Dispose();
        LogInPlatformName.Dispose();
        LogIn->Dispose();
        Initialize->Dispose();
    }
};

} // namespace Ui::PlayerCreation
