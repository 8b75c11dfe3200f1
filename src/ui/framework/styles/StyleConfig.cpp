/*
 * Finds the style record for a kind of thing and turns a missing one into an exception that names
 * the key. The getters share the Lookup templates, and the two families differ only in the text
 * thrown: StyleWith ends in NotFound, StyleFor in NoStyle. The references returned point into the
 * config's own vectors, so they hold only while the config lives and those lists stay unchanged.
 */
#include "ui/framework/styles/StyleConfig.h"

#include "platform/core/Exception.h"

#include <string>

namespace Ui::Styles {

using Lookup::FindFirst;
using Lookup::NotFound;
using Lookup::StyleFor;
using Lookup::StyleWith;

[[noreturn]] void Lookup::NotFound(const std::string& key) {
    throw Platform::Exception("Style with '" + key + "' was not found");
}

[[noreturn]] void Lookup::NoStyle(const std::string& key) { throw Platform::Exception("No style for [" + key + "]!"); }

const ButtonStyle& StyleConfig::GetButtonStyle(EUiButtonType type) const {
    return StyleWith(ButtonStyles, &ButtonStyle::Type, type);
}

const OfferStyle& StyleConfig::GetOfferStyle(Trade::EShopOfferType type) const {
    return StyleWith(OfferStyles, &OfferStyle::Type, type);
}

const AuraStyle& StyleConfig::GetAuraStyle(std::string_view name) const {
    // The key is a string_view while Name is a std::string, so this calls FindFirst, whose key
    // type is separate from the field's. Level takes no part in the match.
    if (const AuraStyle* found = FindFirst(Auras, &AuraStyle::Name, name)) return *found;
    NotFound(std::string(name));
}

const ParameterStyle& StyleConfig::GetParameterStyle(EParameterStyle type) const {
    return StyleWith(Parameters, &ParameterStyle::Type, type);
}

const ParameterStyle& StyleConfig::GetParameterStyle(std::string_view name) const {
    // Member names are unique, so the first entry of the named member is the first whose name matches.
    EParameterStyle type{};
    // Text that is no member name and a member without an entry both end in the same error, which
    // quotes the text as given.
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

} // namespace Ui::Styles
