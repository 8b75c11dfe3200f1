#pragma once

// The mutation tree's styles: a background colour per branch and the colours of a mutation's
// button in each state. A branch or state without an entry is logged; its button keeps the colours
// it had.

#include "combat/keys/Umpire/BranchId.h"
#include "ui/framework/styles/keys/ETextType.h"
#include "ui/mutations/EMutationState.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Ui::Mutations {

class MutationButtonBehaviour;

struct BranchSettingsEntry {
    Ecs::Umpire::BranchId Id;
    Ui::Styles::ETextType BackgroundColor = Ui::Styles::ETextType::White;
};

struct MutationSettingsEntry {
    EMutationState State = EMutationState::Lock;
    Ui::Styles::ETextType IconColor = Ui::Styles::ETextType::White;
    Ui::Styles::ETextType BorderColor = Ui::Styles::ETextType::White;
    Ui::Styles::ETextType LevelColor = Ui::Styles::ETextType::White;
    Ui::Styles::ETextType LabelColor = Ui::Styles::ETextType::White;

    void Apply(MutationButtonBehaviour& button) const;
};

class MutationSettingsDatabase {
public:
    static constexpr const char* FileName = "mutation_settings.json";
    static constexpr const char* LogTag = "[MutationSettingsDatabase]";
    static constexpr const char* MissingFormat = "Не найден стиль для [{0}]";

    std::vector<BranchSettingsEntry> Branches;
    std::vector<MutationSettingsEntry> Mutations;

    // Open and not fully held: Upgraded once a level is held, else Available; otherwise Full when
    // every level is held, else Lock.
    static EMutationState SelectMutationState(bool isAvailable, std::int32_t level, std::int32_t maxLevel);

    // The first entry of that id or state; none, after the logged error, when there is none.
    const BranchSettingsEntry* GetBranchSettings(const Ecs::Umpire::BranchId& branch) const;
    const MutationSettingsEntry* GetMutationSettings(EMutationState state) const;
    const MutationSettingsEntry* GetMutationSettings(bool isAvailable, std::int32_t level, std::int32_t maxLevel) const;

    // Throws Platform::DataException, naming the file and the row, for a malformed document.
    static std::shared_ptr<MutationSettingsDatabase> Read(const nlohmann::json& document, const std::string& fileName);
};

} // namespace Ui::Mutations
