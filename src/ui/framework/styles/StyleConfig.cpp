#include "ui/framework/styles/StyleConfig.h"

#include "platform/core/Exception.h"

#include <string>

namespace Ui::Styles {

namespace {

// The first entry whose key equals key, in list order.
template <class TRecord, class TKey, class Key>
const TRecord* FindFirst(const std::vector<TRecord>& records, TKey TRecord::*member, const Key& key) {
    for (const TRecord& record : records) {
        if (record.*member == key) return &record;
    }
    return nullptr;
}

[[noreturn]] void NotFound(const std::string& key) {
    throw Platform::Exception("Style with '" + key + "' was not found");
}

[[noreturn]] void NoStyle(const std::string& key) { throw Platform::Exception("No style for [" + key + "]!"); }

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

} // namespace

const LabelStyle& WindowStyle::GetLabelStyle(ETextType type) const {
    return StyleWith(LabelStyles, &LabelStyle::Type, type);
}

const ButtonStyle& StyleConfig::GetButtonStyle(EUiButtonType type) const {
    return StyleWith(ButtonStyles, &ButtonStyle::Type, type);
}

const OfferStyle& StyleConfig::GetOfferStyle(Trade::EShopOfferType type) const {
    return StyleWith(OfferStyles, &OfferStyle::Type, type);
}

const AuraStyle& StyleConfig::GetAuraStyle(std::string_view name) const {
    if (const AuraStyle* found = FindFirst(Auras, &AuraStyle::Name, name)) return *found;
    NotFound(std::string(name));
}

const ParameterStyle& StyleConfig::GetParameterStyle(EParameterStyle type) const {
    return StyleWith(Parameters, &ParameterStyle::Type, type);
}

const ParameterStyle& StyleConfig::GetParameterStyle(std::string_view name) const {
    // Member names are unique, so the first entry of the named member is the first whose name matches.
    EParameterStyle type{};
    if (TryParse(name, type)) {
        if (const ParameterStyle* found = FindFirst(Parameters, &ParameterStyle::Type, type)) return *found;
    }
    NotFound(std::string(name));
}

const LootCrateStyle& StyleConfig::GetLootCrateStyle(::Zelk::Storekeeper::EGrade grade) const {
    return StyleFor(LootCrateStyles, &LootCrateStyle::Type, grade);
}

const LootCrateState& StyleConfig::GetLootCrateState(ELootCrateState state) const {
    return StyleFor(LootCrateStates, &LootCrateState::Type, state);
}

const DailyRewardStyle& StyleConfig::GetDailyRewardStyle(DailyRewards::EDailyRewardNodeType type) const {
    return StyleFor(DailyRewardStyles, &DailyRewardStyle::Type, type);
}

const GradeStyle& StyleConfig::GetGradeStyle(::Zelk::Storekeeper::EGrade grade) const {
    return StyleFor(GradeStyles, &GradeStyle::Type, grade);
}

const ButtonAnimStyle& StyleConfig::GetButtonAnim(EButtonAnimationType type) const {
    return StyleFor(ButtonAnims, &ButtonAnimStyle::Type, type);
}

const Platform::Color& StyleConfig::GetColor(ETextType type) const { return WindowStyle.GetLabelStyle(type).Color; }

} // namespace Ui::Styles
