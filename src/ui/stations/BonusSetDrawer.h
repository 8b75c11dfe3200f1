#pragma once

#include "ecs/Dudero/DuderoFwd.h"
#include "ecs/Dudero/DuderoListeners.h"
#include "items/storekeeper/BonusSetId.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/engine/SceneObject.h"
#include "ui/elements/AWidget.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Ecs::Storekeeper {
class BonusSetModel;
}
namespace Platform::Ui {
class Image;
class Label;
} // namespace Platform::Ui
namespace Zelk::Localization {
class LocalizationBehaviour;
}

namespace Stations::Ui {

// What BonusSetDrawer keeps.
struct BonusSetDrawerNeeds {
    DuderoContext& _dudero;
    ::Ecs::Storekeeper::BonusSetModel& _model;
};

// The craft panel's bonus-set block: a header in the set's colours and one row per tier.
class BonusSetDrawer final : public Platform::Di::IDisposable, private Platform::Di::Keeps<BonusSetDrawerNeeds> {
public:
    static constexpr const char* CraftPanelName = "Root.Blueprints.BlueprintCraftPanel";
    static constexpr std::int32_t ParametersCount = 2;

    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;
    using Keeps::Keeps;

    // The block hidden, then the set drawn; no set draws nothing. A set without a style throws; a
    // tier past the second is left out with one logged error naming the set.
    void Draw(const std::optional<::Storekeeper::BonusSetId>& tag);
    void Reset();
    void Dispose() override;

private:
    void Find();
    DuderoEntity* Header();
    DuderoEntity* Parameter(std::size_t index);

    // Kept by name: the panel's elements may go between two drawings.
    std::vector<std::string> _parameters;
    std::string _header;
};

// One tier of a bonus set: its icon, "N:" for the items it needs, and its effect, in the set's colour.
class BonusSetBuffWidget final : public Dudero::AWidget,
                                 public Ecs::Duderos::IOnIconChangedListener,
                                 public Ecs::Duderos::IOnColorChangedListener,
                                 public Ecs::Duderos::IOnLevelChangedListener,
                                 public Ecs::Duderos::IOnStringChangedListener {
public:
    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Parameter; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnIconChanged(DuderoEntity& element) override;
    void OnColorChanged(DuderoEntity& element) override;
    void OnLevelChanged(DuderoEntity& element) override;
    void OnStringChanged(DuderoEntity& element) override;

    Platform::Engine::Ref<Platform::Ui::Image> _icon;
    Platform::Engine::Ref<Platform::Ui::Label> _level;
    Platform::Engine::Ref<Platform::Ui::Label> _label;
};

// The text fields of a stat line in the hints' item views: a localized name and a value.
class BlueprintItemLocalizedStatBehaviour final : public Platform::Engine::ABehaviour {
public:
    Platform::Engine::Ref<Zelk::Localization::LocalizationBehaviour> Name;
    Platform::Engine::Ref<Platform::Ui::Label> Value;
};

// The count of a stat line in the hints' item views.
class BlueprintItemStatBehaviour final : public Platform::Engine::ABehaviour {
public:
    Platform::Engine::Ref<Platform::Ui::Label> StatCount;
};

} // namespace Stations::Ui
