#pragma once

// The small reward elements of the drop box screens: one per item a drop box can give, built row by
// row from the loot boxes, recycled through a pool and drawn by a hint widget whose animations the
// roll drives through the element's values.

#include "economy/store/assets/RewardTables.h"
#include "ecs/Dudero/DuderoListeners.h"
#include "items/storekeeper/EGrade.h"
#include "items/storekeeper/EItemType.h"
#include "platform/di/Injection.h"
#include "platform/engine/SceneObject.h"
#include "ui/elements/ABehaviourFactory.h"
#include "ui/elements/ADuderoPool.h"
#include "ui/framework/tweeneditor/TweenAnimationBehaviour.h"
#include "ui/inventory/cells/CellWidgets.h"
#include "ui/inventory/dropboxes/IDropboxElementsFactory.h"
#include "ui/inventory/dropboxes/keys/DropboxEntry.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class DuderoContext;
class DuderoEntity;
namespace Imra::SimpleUi {
class ICanvasProvider;
}
namespace Platform::Ui {
class CanvasGroup;
class Image;
class Label;
} // namespace Platform::Ui
namespace Shared {
class SharedContextProvider;
}
namespace Trade {
class ILootBoxDatabase;
}
namespace Ui::Blueprints {
class RecipeLevelStarBehaviour;
}
namespace Zelk::Storekeeper {
class IItemsDatabase;
}

namespace Ui::Dropboxes {

class DropboxRewardsEntry;

// The parts of a reward widget, every one optional.
struct DropboxRewardWidgetParts {
    Platform::Ui::Image* Icon = nullptr;
    Platform::Ui::Label* Quantity = nullptr;
    Platform::Ui::Image* Grade = nullptr;
    Platform::Ui::CanvasGroup* Group = nullptr;
    Ui::Blueprints::RecipeLevelStarBehaviour* Stars = nullptr;
    Zelk::TweenEditor::TweenAnimationBehaviour* ShowAnimation = nullptr;
    Zelk::TweenEditor::TweenAnimationBehaviour* HideAnimation = nullptr;
    Zelk::TweenEditor::TweenAnimationBehaviour* PickAnimation = nullptr;
    Zelk::TweenEditor::TweenAnimationBehaviour* SelectAnimation = nullptr;
    Zelk::TweenEditor::TweenAnimationBehaviour* RewardedAnimation = nullptr;
};

// A reward element: its icon, quantity (above 1), grade frame and level stars; a tap asks for the
// hint of its kind. The roll's values play its authored animations, and a reset is their Clear.
class DropboxRewardWidget final : public Ui::InventoryUi::AHintWidget,
                                  public Ecs::Duderos::IOnIconChangedListener,
                                  public Ecs::Duderos::IOnIndexChangedListener,
                                  public Ecs::Duderos::IOnGradeChangedListener,
                                  public Ecs::Duderos::IOnBooleanChangedListener,
                                  public Ecs::Duderos::IOnFlagChangedListener,
                                  public Ecs::Duderos::IOnSelectedChangedListener,
                                  public Ecs::Duderos::IOnMarkChangedListener,
                                  public Ecs::Duderos::IOnLevelChangedListener {
public:
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void SetParts(const DropboxRewardWidgetParts& parts);

    void OnIconChanged(DuderoEntity& element) override;
    void OnIndexChanged(DuderoEntity& element) override;
    void OnGradeChanged(DuderoEntity& element) override;
    void OnBooleanChanged(DuderoEntity& element) override;
    void OnFlagChanged(DuderoEntity& element) override;
    void OnSelectedChanged(DuderoEntity& element) override;
    void OnMarkChanged(DuderoEntity& element) override;
    void OnLevelChanged(DuderoEntity& element) override;

private:
    Platform::Engine::Ref<Platform::Ui::Image> _icon;
    Platform::Engine::Ref<Platform::Ui::Label> _quantity;
    Platform::Engine::Ref<Platform::Ui::Image> _grade;
    Platform::Engine::Ref<Platform::Ui::CanvasGroup> _group;
    Platform::Engine::Ref<Ui::Blueprints::RecipeLevelStarBehaviour> _stars;
    Platform::Engine::Ref<Zelk::TweenEditor::TweenAnimationBehaviour> _showAnimation;
    Platform::Engine::Ref<Zelk::TweenEditor::TweenAnimationBehaviour> _hideAnimation;
    Platform::Engine::Ref<Zelk::TweenEditor::TweenAnimationBehaviour> _pickAnimation;
    Platform::Engine::Ref<Zelk::TweenEditor::TweenAnimationBehaviour> _selectAnimation;
    Platform::Engine::Ref<Zelk::TweenEditor::TweenAnimationBehaviour> _rewardedAnimation;
};

// Makes a reward widget from its template under the requested transform.
class DropboxRewardItemFactory final : public Dudero::ABehaviourFactory<DropboxRewardWidget> {
public:
    using ABehaviourFactory::ABehaviourFactory;
};

// Returned reward elements wait behind the screen under the main canvas, hidden.
class DropboxRewardItemPool : public Dudero::ADuderoPool<DropboxRewardWidget> {
public:
    DropboxRewardItemPool(DropboxRewardItemFactory& factory, DuderoContext& dudero,
                          const Imra::SimpleUi::ICanvasProvider& canvasProvider);

    // An element named parent's name + "." + name in the container. Null when the parent element
    // or the container is missing.
    virtual DuderoEntity* Get(std::string_view name, std::string_view parentName,
                              Platform::Engine::SceneObject* container);
    void Return(DuderoEntity& element) override;
    void ReturnToPool(DuderoEntity& element);

private:
    Platform::Engine::Ref<Platform::Engine::SceneObject> _poolParent;
};

// What DropboxElementsFactory keeps.
struct DropboxElementsFactoryNeeds {
    DropboxRewardItemPool& _pool;
    const Zelk::Storekeeper::IItemsDatabase& _items;
    const Trade::ILootBoxDatabase& _lootBoxes;
    ::Shared::SharedContextProvider& _shared;
};

// A reward's level, grade and item kind; (0, None, Trash) for a trade item that is no item.
struct RewardGradeAndLevel {
    std::int32_t Level = 0;
    Zelk::Storekeeper::EGrade Grade = Zelk::Storekeeper::EGrade::None;
    Zelk::Storekeeper::EItemType Type = Zelk::Storekeeper::EItemType::Trash;
};

// Builds the rows of reward elements. Callers clear a row before they build it, so element n sits at
// row index n and carries n at the end of its name.
class DropboxElementsFactory final : public IDropboxElementsFactory,
                                     private Platform::Di::Keeps<DropboxElementsFactoryNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IDropboxElementsFactory>;
    static constexpr const char* Guaranteed = "Guaranteed";
    static constexpr const char* Possible = "Possible";
    static constexpr const char* Current = "Current";

    using Keeps::Keeps;

    void CreateAllRewards(const DropboxEntry& entry, DropboxRewardsEntry& guaranteed, DropboxRewardsEntry& possible,
                          const std::string& parentName) override;
    void CreateRewards(const std::vector<Ecs::Lootbox::LootBoxId>& ids, DropboxRewardsEntry& row,
                       const std::string& parentName, std::string_view prefix);
    // The pool that can't make the element (no parent element or container) throws, naming it.
    void CreateItem(const Trade::LootBoxItem& reward, std::vector<DuderoEntity*>& list,
                    Platform::Engine::SceneObject* container, const std::string& parentName, std::string_view prefix);
    void CreateCurrentRewards(const std::vector<Trade::LootBoxItem>& rewards, DropboxRewardsEntry& current,
                              const std::string& parentName);
    RewardGradeAndLevel GetGradeAndLevel(const Trade::LootBoxItem& reward) const;
    // Marks the guaranteed elements received this cycle; an unchanged mark is not written again.
    void BlockUsedGuaranteedRewards(const DropboxId& id, DropboxRewardsEntry& guaranteed);
    void ClearItems(DropboxRewardsEntry& row) override;
    void ReturnToPoolList(const std::vector<DuderoEntity*>& list);
};

} // namespace Ui::Dropboxes
