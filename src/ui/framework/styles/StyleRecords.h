#pragma once

#include "economy/offers/keys/EDailyRewardNodeType.h"
#include "economy/store/keys/EShopOfferType.h"
#include "items/storekeeper/BonusSetId.h"
#include "items/storekeeper/Clothes/EClothParameter.h"
#include "items/storekeeper/EGrade.h"
#include "platform/math/Color.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/ui/Image.h"
#include "ui/framework/styles/StyleEnums.h"
#include "ui/framework/styles/keys/ButtonAnimStyle.h"
#include "ui/framework/styles/keys/EButtonAnimationType.h"
#include "ui/framework/styles/keys/ETextType.h"
#include "ui/framework/styles/keys/EUiButtonType.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Ui::Styles {

namespace Interfaces {
class IStyledButton;
}
class UiColoredBehaviour;

namespace Lookup {

// The first record whose key equals key, in list order; null when none. Inline: the interface asks
// for colours while it draws.
template <class TRecord, class TKey, class Key>
const TRecord* FindFirst(const std::vector<TRecord>& records, TKey TRecord::*member, const Key& key) {
    for (const TRecord& record : records) {
        if (record.*member == key) return &record;
    }
    return nullptr;
}

// "Style with '{0}' was not found".
[[noreturn]] void NotFound(const std::string& key);
// "No style for [{0}]!".
[[noreturn]] void NoStyle(const std::string& key);

template <class TRecord, class TKey>
const TRecord& StyleWith(const std::vector<TRecord>& records, TKey TRecord::*member, TKey key) {
    if (const TRecord* found = FindFirst(records, member, key)) return *found;
    NotFound(ToString(key));
}

template <class TRecord, class TKey>
const TRecord& StyleFor(const std::vector<TRecord>& records, TKey TRecord::*member, TKey key) {
    if (const TRecord* found = FindFirst(records, member, key)) return *found;
    NoStyle(ToString(key));
}

} // namespace Lookup

// The colours of one button type.
struct ButtonStyle {
    EUiButtonType Type = EUiButtonType::Orange;
    Platform::Color Background;
    Platform::Color Border;
    Platform::Color Label;

    // Colours the button's graphics and shows its border only where the border can be seen.
    void Apply(Interfaces::IStyledButton& button) const;
};

// The ribbon colours and caption of one shop offer kind.
struct OfferStyle {
    Trade::EShopOfferType Type = Trade::EShopOfferType::None;
    Platform::Color LineColor;
    Platform::Color TextColor;
    std::string Caption;
};

// The colour of one text role.
struct LabelStyle {
    ETextType Type = ETextType::White;
    Platform::Color Color;

    void Apply(UiColoredBehaviour& behaviour) const;
};

// The colours of a window: its background, border and figure images, and its text roles.
struct WindowStyle {
    Platform::Color Background;
    Platform::Color Border;
    Platform::Color Vezura;
    std::vector<LabelStyle> LabelStyles;

    // The first label style of the type; throws when there is none.
    const LabelStyle& GetLabelStyle(ETextType type) const {
        return Lookup::StyleWith(LabelStyles, &LabelStyle::Type, type);
    }
};

// The icon and background colours of an aura, by the aura's id.
struct AuraStyle {
    std::string Name;
    std::int32_t Level = 0;
    Platform::Color IconColor;
    Platform::Color BackgroundColor;
};

struct ParameterStyle {
    EParameterStyle Type = EParameterStyle::None;
    Platform::Color Color;

    // The style whose colour shows a cloth parameter; throws Platform::ArgumentOutOfRangeException ("type") for a
    // parameter no style shows.
    static EParameterStyle GetStyle(::Storekeeper::Clothes::EClothParameter type);
};

// The look of a loot crate in one state.
struct LootCrateState {
    ELootCrateState Type = ELootCrateState::Empty;
    // The localization key of the state's caption.
    std::string Key;
    Platform::Color Color;
    bool IsClockIcon = false;
    bool IsCompleteIcon = false;
    EBurglarButtonShow ButtonShow{};
};

// The colour and picture of a loot crate of one grade.
struct LootCrateStyle {
    ::Zelk::Storekeeper::EGrade Type = ::Zelk::Storekeeper::EGrade::None;
    Platform::Color Color;
    // The crate picture's name.
    std::string Image;
};

// The look of one kind of daily reward node.
struct DailyRewardStyle {
    DailyRewards::EDailyRewardNodeType Type = DailyRewards::EDailyRewardNodeType::Claimed;
    bool ShowGlowBorder = false;
    bool ShowCount = false;
    bool ShowCheck = false;
    bool ShowGlowItem = false;
    float ItemAlpha = 1.0f;
    ETextType Color = ETextType::White;
};

struct GradeStyle {
    ::Zelk::Storekeeper::EGrade Type = ::Zelk::Storekeeper::EGrade::None;
    Platform::Color Color;
};

// The colour and icon of a bonus set.
struct SetStyle {
    ::Storekeeper::BonusSetId SetId;
    Platform::Color Color;
    Platform::Ui::SpriteRef Icon;
};

} // namespace Ui::Styles
