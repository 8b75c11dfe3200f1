/*
 * Reads the colours of the mutation tree from a JSON document into two lists and looks entries up
 * by branch id or state. Read appends the rows as it is handed them, and the lookups scan from the
 * front, so the first of two duplicates wins. The lookup by level turns its arguments into a state
 * and then takes the same path as the lookup by state. The pointers returned lead into the lists,
 * so they hold only while the database lives and its lists do not change.
 */
#include "ui/mutations/MutationSettingsDatabase.h"

#include "core/strings/StringExtensions.h"
#include "services/databases/ContentFields.h"
#include "services/logging/D.h"
#include "ui/mutations/MutationButtonBehaviour.h"

#include <nlohmann/json.hpp>

namespace Ui::Mutations {

using Zelk::Extensions::StringExtensions::FormatFrom;

void MutationSettingsEntry::Apply(MutationButtonBehaviour& button) const {
    // All four arguments have the same type, so swapping two would still compile; keep them in the
    // order SetColors expects.
    button.SetColors(IconColor, BorderColor, LevelColor, LabelColor);
}

EMutationState MutationSettingsDatabase::SelectMutationState(bool isAvailable, std::int32_t level,
                                                             std::int32_t maxLevel) {
    // With a maximum of 5: open at level 0 gives Available, open at 2 gives Upgraded, closed at 2
    // gives Lock, and level 5 gives Full whether open or not. A maximum of 0 at level 0 is Full as
    // well.
    if (level != maxLevel && isAvailable) return level != 0 ? EMutationState::Upgraded : EMutationState::Available;
    return level == maxLevel ? EMutationState::Full : EMutationState::Lock;
}

const BranchSettingsEntry* MutationSettingsDatabase::GetBranchSettings(const Ecs::Umpire::BranchId& branch) const {
    for (const BranchSettingsEntry& entry : Branches)
        if (entry.Id == branch) return &entry;
    D::Error(LogTag, FormatFrom(MissingFormat, branch.Value()));
    return nullptr;
}

const MutationSettingsEntry* MutationSettingsDatabase::GetMutationSettings(EMutationState state) const {
    for (const MutationSettingsEntry& entry : Mutations)
        if (entry.State == state) return &entry;
    D::Error(LogTag, FormatFrom(MissingFormat, ToString(state)));
    return nullptr;
}

const MutationSettingsEntry* MutationSettingsDatabase::GetMutationSettings(bool isAvailable, std::int32_t level,
                                                                           std::int32_t maxLevel) const {
    return GetMutationSettings(SelectMutationState(isAvailable, level, maxLevel));
}

std::shared_ptr<MutationSettingsDatabase> MutationSettingsDatabase::Read(const nlohmann::json& document,
                                                                         const std::string& fileName) {
    Databases::Content::Fields fields(document, fileName);
    auto database = std::make_shared<MutationSettingsDatabase>();
    fields.Objects("Branches", [&database](Databases::Content::Fields& row) {
        // The row is filled in place in the list. If a field throws, the half-read entry goes with
        // the whole database, which has not been returned yet.
        BranchSettingsEntry& entry = database->Branches.emplace_back();
        std::string id;
        row.Required("Id", id);
        entry.Id = Ecs::Umpire::BranchId(id);
        row.RequiredEnum("BackgroundColor", entry.BackgroundColor, Ui::Styles::ETextTypeMembers, "text type");
    });
    fields.Objects("Mutations", [&database](Databases::Content::Fields& row) {
        MutationSettingsEntry& entry = database->Mutations.emplace_back();
        row.RequiredEnum("State", entry.State, EMutationStateMembers, "mutation state");
        row.RequiredEnum("IconColor", entry.IconColor, Ui::Styles::ETextTypeMembers, "text type");
        row.RequiredEnum("BorderColor", entry.BorderColor, Ui::Styles::ETextTypeMembers, "text type");
        row.RequiredEnum("LevelColor", entry.LevelColor, Ui::Styles::ETextTypeMembers, "text type");
        row.RequiredEnum("LabelColor", entry.LabelColor, Ui::Styles::ETextTypeMembers, "text type");
    });
    fields.Done();
    return database;
}

} // namespace Ui::Mutations
