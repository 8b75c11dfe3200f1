#pragma once

// The daily reward window's day cell, its pack strip element and the mediator that hands day cells
// to the recycled strip.

#include "ecs/Dudero/DuderoFwd.h"
#include "ecs/Dudero/DuderoListeners.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/ecs/EntityRef.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/FrameStep.h"
#include "ui/elements/ABehaviourFactory.h"
#include "ui/elements/AWidget.h"
#include "ui/framework/pooledlist/IElementDrawer.h"
#include "ui/framework/pooledlist/IPooledScrollRectMediator.h"
#include "ui/hud/daily/DailyRewardRecords.h"

#include <cstdint>
#include <vector>

namespace Platform::Engine {
class FrameLoop;
}
namespace Platform::Ui {
class Image;
class Label;
} // namespace Platform::Ui
namespace Ui::Styles {
class StyleConfig;
}
namespace Zelk::Localization {
class LocalizationBehaviour;
}

namespace DailyRewards {

class DailyRewardPooledScrollRectBehaviour;
class DailyRewardPresenter;

// What DailyRewardWidget keeps.
struct DailyRewardWidgetNeeds {
    Platform::Engine::FrameLoop& _loop;
    const Ui::Styles::StyleConfig& _style;
};

// One day of the calendar strip. Its element has no name: the cells are recycled.
class DailyRewardWidget final : public Dudero::AWidget,
                                public Ecs::Duderos::IOnIconChangedListener,
                                public Zelk::PooledScrollList::IElementDrawer<DailyRewardItem>,
                                private Platform::Di::Keeps<DailyRewardWidgetNeeds> {
public:
    using Keeps::Keeps;

    class Factory final : public Dudero::ABehaviourFactory<DailyRewardWidget> {
    public:
        using Injection = Platform::Di::Interfaces<>;
        using ABehaviourFactory::ABehaviourFactory;
    };

    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::RewardElement; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnIconChanged(DuderoEntity& element) override;
    void Draw(const DailyRewardItem& item);

    std::int32_t GetSiblingIndex() const override { return static_cast<std::int32_t>(Owner().SiblingIndex()); }
    void SetSiblingIndex(std::int32_t index) override {
        Owner().SetSiblingIndex(index > 0 ? static_cast<std::size_t>(index) : 0U);
    }

    // Set by the cell's template.
    Platform::Engine::Ref<Platform::Engine::SceneObject> _border;
    Platform::Engine::Ref<Platform::Ui::Image> _glowBorder;
    Platform::Engine::Ref<Platform::Ui::Image> _currentDayStyle;
    Platform::Engine::Ref<Platform::Ui::Image> _itemIcon;
    Platform::Engine::Ref<Platform::Ui::Label> _count;
    Platform::Engine::Ref<Platform::Ui::Image> _checker;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _glowItem;
    Platform::Engine::Ref<Platform::Ui::Label> _currentDayLabel;
    Platform::Engine::Ref<Platform::Ui::Label> _itemLabel;
    Platform::Engine::Ref<Zelk::Localization::LocalizationBehaviour> _itemLocalization;
    // Degrees a frame.
    float _rotateSpeed = 0.0f;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Turn();

    Platform::Ui::FrameStep _step;
};

// One of the four highlighted days of the pack strip: its icon, its day caption and its claimed
// mark, drawn from its element.
class PackRewardWidget final : public Dudero::AWidget,
                               public Ecs::Duderos::IOnIconChangedListener,
                               public Ecs::Duderos::IOnLabelChangedListener,
                               public Ecs::Duderos::IOnBooleanChangedListener {
public:
    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::RewardElement; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnIconChanged(DuderoEntity& element) override;
    void OnLabelChanged(DuderoEntity& element) override;
    void OnBooleanChanged(DuderoEntity& element) override;

    // Set by the strip's template.
    Platform::Engine::Ref<Platform::Engine::SceneObject> _complete;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _day;
    Platform::Engine::Ref<Platform::Ui::Image> _itemIcon;
    Platform::Engine::Ref<Platform::Ui::Label> _dayLabel;
};

// What DailyRewardScrollRectMediator keeps.
struct DailyRewardScrollRectMediatorNeeds {
    DailyRewardWidget::Factory& _factory;
    DailyRewardPresenter& _presenter;
};

// Hands the strip its day cells: a returned cell waits in the pool and is drawn again when taken.
class DailyRewardScrollRectMediator final : public Zelk::PooledScrollList::IPooledScrollRectMediator<DailyRewardItem>,
                                            public Platform::Di::IDisposable,
                                            private Platform::Di::Keeps<DailyRewardScrollRectMediatorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;
    using Drawer = Zelk::PooledScrollList::IElementDrawer<DailyRewardItem>;
    using Keeps::Keeps;

    // The panel element the cells build their elements under, and the list that asks.
    void SetParent(DuderoContext& context, DuderoEntity& panel, DailyRewardPooledScrollRectBehaviour* list);
    void Dispose() override;

    std::vector<Drawer*>& ActiveElements() override { return _active; }
    std::int32_t Count() const override;
    void RedrawElement(Drawer& drawer, std::int32_t dataIndex) override;
    void UpdateActiveElement(Drawer&, std::int32_t) override {}
    Drawer* GetElement(std::int32_t dataIndex) override;
    void ReturnElement(std::int32_t listPosition, Drawer& drawer) override;

private:
    const DailyRewardItem* ItemAt(std::int32_t index) const;

    Platform::Engine::Ref<DailyRewardPooledScrollRectBehaviour> _list;
    std::vector<Drawer*> _active;
    std::vector<Platform::Engine::Ref<DailyRewardWidget>> _pool;
    DuderoContext* _context = nullptr;
    Platform::Ecs::EntityRef<DuderoEntity> _panel{"DailyRewardScrollRectMediator", Platform::Ecs::EOnDestroyed::LetGo};
};

} // namespace DailyRewards
