/*
 * Decides whether a statistic key is one the game can raise, either as an exact key or by fitting
 * a pattern such as "Crafted.{blueprint}". The constructor gathers the names each placeholder may
 * take, from the content and from constants in the code, and parses the patterns into shapes of
 * fixed text and named parts. IsRaised tries the exact keys first, then walks the shapes with
 * Matches, which gets the candidate names from NamesOf. A key given to AddKey counts only in calls
 * made after it.
 */
#include "composition/validation/RaisedStatistics.h"

#include "ai/npc/builders/PetNpcBuilders.h"
#include "combat/keys/EWeaponType.h"
#include "combat/reactions/KillStatisticsSystem.h"
#include "ecs/Structure/StructureTexts.h"
#include "platform/core/Assert.h"
#include "progression/incidents/ConvoyCages.h"
#include "progression/quests/QuestCompletionSystems.h"
#include "services/analytics/reporters/GameplaySceneAnalytics.h"

#include <cstdint>
#include <utility>

namespace Ecs::Bootstrap::Validation {

namespace {

// What KillStatisticsAndAnalyticsSystem counts under a holder for one kill.
std::vector<std::string> KillPatterns() {
    const std::string kill = "{holder}.Kill.";
    return {kill + "Enemy",
            kill + "{creature}",
            kill + "TargetType.{type}",
            kill + "By.{item}",
            kill + "{scene}.Enemy",
            kill + "{scene}.{creature}",
            kill + "TargetType.{scene}.{type}",
            kill + "By.{scene}.{item}",
            kill + "Type.{weaponType}",
            kill + "Type.{scene}.{weaponType}",
            kill + "ByCritical",
            kill + "ByCritical.{scene}",
            kill + "Execution",
            kill + "Execution.{scene}"};
}

} // namespace

RaisedStatistics::RaisedStatistics(const Content& content)
    : _creatures(content.Creatures), _holders(content.Creatures), _scenes(content.Scenes), _items(content.Items),
      _blueprints(content.Blueprints), _quests(content.Quests) {
    // A creature the player leads counts its kills under its own id too.
    _holders.emplace(::Ecs::Analytics::KillStatisticsAndAnalyticsSystem::PlayerHolder);
    for (std::string_view type : ::Ecs::Analytics::KillStatisticsAndAnalyticsSystem::CharacterTypeNames)
        _characterTypes.emplace(type);
    for (const auto type : {Shared::EWeaponType::None, Shared::EWeaponType::Melee, Shared::EWeaponType::Ranged,
                            Shared::EWeaponType::Fists})
        _weaponTypes.insert(Shared::ToString(type));
    // The action types by their names; a value without one prints as its number.
    for (std::int32_t value = 0; value < 256; ++value) {
        // Only values 0 to 255 are asked for, so an action numbered higher would not fit {action}.
        std::string name = Structures::Texts::ActionTypeText(static_cast<::Plan::EActionType>(value));
        if (name != std::to_string(value)) _actions.insert(std::move(name));
    }

    std::vector<std::string> patterns = KillPatterns();
    patterns.push_back(std::string(Incidents::CageNpcEnterSystem::CaptureStatistic) + "{creature}");
    patterns.push_back(std::string(Quests::QuestCompleteSystem::CompleteKey) + "{quest}");
    // The placeholder is passed where a scene's name would go, so the key's wording stays with the
    // reporter that raises it.
    patterns.push_back(Analytics::GameplaySceneAnalytics::VisitedKey("{scene}"));
    // A structure's action, counted bare and under the scene it was done in.
    patterns.emplace_back("Action.{action}");
    patterns.emplace_back("{scene}.Action.{action}");
    // The workbench's and the stations' crafts.
    patterns.emplace_back("Blueprint.Crafted");
    patterns.emplace_back("Blueprint.Crafted.{item}");
    patterns.emplace_back("Crafted.{blueprint}");
    // With no placeholder, this parses to a single text segment and fits only the identical key.
    patterns.emplace_back(Npc::InjuredDogNpcBuilder::HealingStatistic);
    for (const std::string& pattern : patterns) _shapes.push_back(Parse(pattern));
}

void RaisedStatistics::AddKey(std::string key) { _keys.insert(std::move(key)); }

bool RaisedStatistics::IsRaised(std::string_view key) const {
    if (_keys.contains(key)) return true;
    for (const Shape& shape : _shapes)
        if (Matches(key, shape, 0)) return true;
    return false;
}

RaisedStatistics::Shape RaisedStatistics::Parse(std::string_view pattern) {
    Shape shape;
    while (!pattern.empty()) {
        const std::size_t open = pattern.find('{');
        if (open != 0) {
            // Without a further '{', open is npos and substr takes all that remains; the loop must
            // then end before remove_prefix, which may not go past the end.
            // "{scene}.Action.{action}" becomes Scene, the text ".Action." and Action.
            shape.push_back({EPart::Text, std::string(pattern.substr(0, open))});
            if (open == std::string_view::npos) break;
            pattern.remove_prefix(open);
        }
        const std::size_t close = pattern.find('}');
        VARNHOLT_ASSERT(close != std::string_view::npos, "a shape's part is closed by '}'");
        const std::string_view name = pattern.substr(1, close - 1);
        static constexpr std::pair<std::string_view, EPart> parts[] = {
            {"creature", EPart::Creature},  {"holder", EPart::Holder},       {"scene", EPart::Scene},
            {"type", EPart::CharacterType}, {"item", EPart::Item},           {"weaponType", EPart::WeaponType},
            {"action", EPart::Action},      {"blueprint", EPart::Blueprint}, {"quest", EPart::Quest}};
        // Text doubles as "not found" here, since no entry of the table maps to it; a misspelt
        // placeholder therefore trips the assert below.
        EPart part = EPart::Text;
        for (const auto& [known, kind] : parts)
            if (known == name) part = kind;
        VARNHOLT_ASSERT(part != EPart::Text, "a shape names only the parts it knows");
        shape.push_back({part, {}});
        pattern.remove_prefix(close + 1);
    }
    return shape;
}

const RaisedStatistics::Names& RaisedStatistics::NamesOf(EPart part) const {
    switch (part) {
    case EPart::Creature:
        return _creatures;
    case EPart::Holder:
        return _holders;
    case EPart::Scene:
        return _scenes;
    case EPart::CharacterType:
        return _characterTypes;
    case EPart::Item:
        return _items;
    case EPart::WeaponType:
        return _weaponTypes;
    case EPart::Action:
        return _actions;
    case EPart::Blueprint:
        return _blueprints;
    case EPart::Quest:
    // Matches compares Text segments itself and never asks for their names; the case is here only
    // to complete the switch.
    case EPart::Text:
        break;
    }
    return _quests;
}

// Names hold dots ("Walker.Weak"), so each name that begins the rest is tried in turn.
bool RaisedStatistics::Matches(std::string_view rest, const Shape& shape, std::size_t segment) const {
    // The key must be used up together with the shape: "Blueprint.CraftedX" does not fit
    // "Blueprint.Crafted".
    if (segment == shape.size()) return rest.empty();
    const Segment& next = shape[segment];
    if (next.Part == EPart::Text)
        return rest.starts_with(next.Text) && Matches(rest.substr(next.Text.size()), shape, segment + 1);
    // For "Walker.Weak.Kill.Enemy", taking the name "Walker" leaves ".Weak.Kill.Enemy", which does
    // not begin with ".Kill.", so the loop goes on; "Walker.Weak" leaves ".Kill.Enemy", which
    // fits. An empty name is skipped, as it would let "Crafted." pass with no blueprint named.
    for (const std::string& name : NamesOf(next.Part))
        if (!name.empty() && rest.starts_with(name) && Matches(rest.substr(name.size()), shape, segment + 1))
            return true;
    return false;
}

} // namespace Ecs::Bootstrap::Validation
