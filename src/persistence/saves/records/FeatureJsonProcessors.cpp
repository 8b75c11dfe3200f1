/*
 * Moves feature state between stored records and the Shared context, one load and one save step
 * per feature. JSON records go through ReadRecord, which falls back to a default when the text is
 * unreadable, and single values go through GetLong and SetLong. Most state sits on entities found
 * by name, so a load and its save must use the same name. Timestamps are doubles on the entities,
 * and those stored as 64-bit integers pass through WholeSeconds on the way out.
 */
#include "persistence/saves/records/FeatureJsonProcessors.h"

#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Shared/SharedMatcher.h"
#include "persistence/dataservice/IDataService.h"
#include "persistence/saves/RecordBackup.h"
#include "platform/core/Exception.h"
#include "services/logging/D.h"

#include <cmath>
#include <limits>
#include <string>
#include <utility>

namespace Saves {

// For example, 1700000000.9 gives 1700000000 and -1.5 gives -1. NaN is tested first because it
// fails both comparisons below and would reach the cast, where the conversion is undefined.
std::int64_t WholeSeconds(double timestamp) {
    if (std::isnan(timestamp)) return 0;
    // 2^63 is the first double beyond the range; every double below it truncates into the range.
    constexpr double Limit = 9223372036854775808.0;
    if (timestamp >= Limit) return std::numeric_limits<std::int64_t>::max();
    // The comparison is strict because -2^63 is itself a valid 64-bit value and converts exactly.
    if (timestamp < -Limit) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(timestamp);
}

namespace {

// The stored record, or `fallback` when the key holds none. A text that cannot be read is logged
// and kept under its key with ".bak", and the load goes on with `fallback`.
template <typename TRecord>
TRecord ReadRecord(Zelk::DataService::IDataService& dataService, const char* tag, TRecord fallback) {
    // Only DataException counts as an unreadable record; another exception type passes on to the
    // caller.
    try {
        return dataService.GetObject<TRecord>(TRecord::Key, fallback);
    } catch (const Platform::DataException& error) {
        D::Error(tag, std::string("Can't read the record [") + TRecord::Key + "]: " + error.what());
        KeepTextBackup(dataService, TRecord::Key);
        return fallback;
    }
}

// The Shared entity of that name, made with the name when there is none.
SharedEntity& Named(SharedContext& shared, const std::string& name) {
    // The name is what later lookups go by. An entity left without it would be missed by the save
    // step, and the next call here would make a second one.
    if (SharedEntity* found = GetEntityWithName(shared, name)) return *found;
    SharedEntity* created = shared.CreateEntity();
    created->AddName(name);
    return *created;
}

void SetTimestamp(SharedEntity& entity, double value) {
    if (entity.hasTimestamp())
        entity.ReplaceTimestamp(value);
    else
        entity.AddTimestamp(value);
}

// The timestamp of the named entity; nothing, with a warning, when there is no such entity.
const SharedEntity* NeededEntity(SharedContext& shared, const char* name, const char* tag) {
    // An entity without a timestamp is treated like a missing one, so callers may read timestamp()
    // after a null check alone.
    const SharedEntity* entity = GetEntityWithName(shared, name);
    if (entity == nullptr || !entity->hasTimestamp()) {
        D::Warning(tag, std::string("No Shared entity [") + name + "] with a timestamp: nothing is saved");
        return nullptr;
    }
    return entity;
}

} // namespace

void AdContainerLoadProcessor::Initialize() {
    const auto save = ReadRecord(_dataService, "[AdContainerLoadProcessor]", AdContainerSave{});
    SetTimestamp(Named(Shared(), AdContainerSave::Name), save.Timestamp);
}

// With no entity the record stays as it is. An entity that lacks a timestamp still causes a write,
// with the default value of AdContainerSave.
void AdContainerSaveProcessor::Save() {
    const SharedEntity* entity = GetEntityWithName(_shared, AdContainerSave::Name);
    if (entity == nullptr) return;
    AdContainerSave save;
    if (entity->hasTimestamp()) save.Timestamp = entity->timestamp().Value;
    _dataService.SetObject(AdContainerSave::Key, save);
}

void DailyRewardLoadProcessor::Initialize() {
    const auto save = ReadRecord(_dataService, "[DailyRewardLoadProcessor]", DailyRewardSaveData{});
    // Whole seconds up to 2^53 convert to double exactly, far beyond present Unix times.
    const auto timestamp = static_cast<double>(save.Timestamp);
    if (_shared.hasDailyReward())
        _shared.ReplaceDailyReward(timestamp, save.Day, save.Coins);
    else
        _shared.SetDailyReward(timestamp, save.Day, save.Coins);
}

void DailyRewardSaveProcessor::Save() {
    if (!_shared.hasDailyReward()) {
        D::Warning("[DailyRewardSaveProcessor]", "No daily reward entity: nothing is saved");
        return;
    }
    const auto& reward = _shared.dailyReward();
    _dataService.SetObject(DailyRewardSaveData::Key,
                           DailyRewardSaveData{WholeSeconds(reward.Timestamp), reward.Day, reward.Coins});
}

void HelpMessagesLoadProcessor::Initialize() {
    const auto save = ReadRecord(_dataService, "[HelpMessagesLoadProcessor]", HelpMessagesSave{});
    if (_shared.hasShownHelpMessages())
        _shared.ReplaceShownHelpMessages(save.ShownMessages);
    else
        _shared.SetShownHelpMessages(save.ShownMessages);
}

// Writes even when the context has no shown messages set; the record then gets the default list of
// HelpMessagesSave.
void HelpMessagesSaveProcessor::Save() {
    HelpMessagesSave save;
    if (_shared.hasShownHelpMessages()) save.ShownMessages = _shared.shownHelpMessages().List;
    _dataService.SetObject(HelpMessagesSave::Key, save);
}

// Entries are applied in list order, so if two share a name they land on the same entity and the
// later one wins. The last tutorial argument is not part of the record and starts as false after a
// load.
void TutorialLoaderProcessor::Initialize() {
    const auto save = ReadRecord(_dataService, "[TutorialLoaderProcessor]", TutorialSave{});
    for (const TutorialSave::Data& entry : save.List) {
        SharedEntity& tutorial = Named(_shared, entry.Name);
        if (tutorial.hasTutorial())
            tutorial.ReplaceTutorial(entry.Index, entry.HighestIndex, entry.Step, false);
        else
            tutorial.AddTutorial(entry.Index, entry.HighestIndex, entry.Step, false);
    }
}

void TutorialSaveProcessor::Save() {
    TutorialSave save;
    for (SharedEntity* entity : _shared.GetGroup(SharedMatcher::Tutorial())) {
        // A tutorial without a name could not be found again at the next start.
        if (!entity->hasName()) continue;
        const auto& tutorial = entity->tutorial();
        // The record takes HighestIndex before Index, while AddTutorial and ReplaceTutorial take
        // Index first. Both are integers, so a swap would compile and silently exchange the
        // progress values.
        save.List.push_back({entity->name().Value, tutorial.HighestIndex, tutorial.Index, tutorial.Step});
    }
    _dataService.SetObject(TutorialSave::Key, save);
}

void FreeContainerLoadProcessor::Initialize() {
    const SharedEntity* existing = GetEntityWithName(_shared, SingleValueKeys::FreeContainer);
    // Its timestamp is newer than the file's. One without a timestamp would leave the claim
    // processors nothing to read, so it gets the stored one.
    if (existing != nullptr && existing->hasTimestamp()) return;
    const std::int64_t until = _dataService.GetLong(SingleValueKeys::FreeContainer, 0);
    // Named returns the existing entity if it merely lacked a timestamp, so no second entity of
    // that name appears.
    SetTimestamp(Named(_shared, SingleValueKeys::FreeContainer), static_cast<double>(until));
}

void FreeContainerSaveProcessor::Save() {
    const SharedEntity* entity = NeededEntity(_shared, SingleValueKeys::FreeContainer, "[FreeContainerSaveProcessor]");
    if (entity == nullptr) return;
    _dataService.SetLong(SingleValueKeys::FreeContainer, WholeSeconds(entity->timestamp().Value));
}

// Unlike the free container's load, this one overwrites a timestamp already on the entity with the
// stored value.
void FreeReviveLoadProcessor::Initialize() {
    const std::int64_t until = _dataService.GetLong(SingleValueKeys::FreeRevive, 0);
    SetTimestamp(Named(_shared, SingleValueKeys::FreeRevive), static_cast<double>(until));
}

void FreeReviveSaveProcessor::Save() {
    const SharedEntity* entity = NeededEntity(_shared, SingleValueKeys::FreeRevive, "[FreeReviveSaveProcessor]");
    if (entity == nullptr) return;
    _dataService.SetLong(SingleValueKeys::FreeRevive, WholeSeconds(entity->timestamp().Value));
}

// A stored 0, or a missing key, makes no entity, so here the absence of the timer stands for no
// cooldown.
void FreeReviveBuffLoadProcessor::Initialize() {
    const std::int64_t end = _dataService.GetLong(SingleValueKeys::FreeReviveBuffCooldown, 0);
    if (end == 0) return;
    SetTimestamp(Named(Shared(), SingleValueKeys::FreeReviveBuffCooldown), static_cast<double>(end));
}

// The counterpart of the load: a missing timer or timestamp is written as 0. Skipping the write
// would leave an old cooldown in the store, and the next load would bring it back.
void FreeReviveBuffSaveProcessor::Save() {
    const SharedEntity* timer = GetEntityWithName(_shared, SingleValueKeys::FreeReviveBuffCooldown);
    const std::int64_t end = timer != nullptr && timer->hasTimestamp() ? WholeSeconds(timer->timestamp().Value) : 0;
    _dataService.SetLong(SingleValueKeys::FreeReviveBuffCooldown, end);
}

// Both parts are added only where absent, so running this again keeps subscriptions and buildings
// that are already filled in.
void SubscriptionProcessor::Initialize() {
    SharedEntity* entity = _shared.hasSubscriptions() ? _shared.subscriptionsEntity() : _shared.SetSubscriptions({});
    if (!entity->hasAdditionalBuildings()) entity->AddAdditionalBuildings({});
}

// The collector watches timestamps on Shared entities in general, which is why Filter has to
// narrow them down by name.
AdContainerSaveSystem::AdContainerSaveSystem(::Shared::SharedContextProvider& shared)
    : AReactiveSystem(shared.Context().CreateCollector(SharedMatcher::Timestamp())) {}

// The component checks come first because name() is read only once hasName() has confirmed it.
bool AdContainerSaveSystem::Filter(SharedEntity* entity) {
    return entity->hasTimestamp() && entity->hasName() && entity->name().Value == AdContainerSave::Name;
}

} // namespace Saves
