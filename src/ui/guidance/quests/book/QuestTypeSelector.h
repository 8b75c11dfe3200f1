#pragma once

// The quest book's tabs ("Root.Quests.Panel"): one pooled tab button per tab under the panel's
// ".Container", "QuestTypeSelector" + its index, each showing its icon, its caption and a new mark
// while a quest of its type carries an unseen change; a tap selects its type in the book.

#include "core/ids/InstanceId.h"
#include "ecs/Dudero/DuderoFwd.h"
#include "ecs/Quest/QuestFwd.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/engine/SceneObject.h"
#include "progression/quests/IOnQuestChangedListener.h"
#include "ui/elements/ABehaviourFactory.h"
#include "ui/elements/ADuderoPool.h"
#include "ui/framework/properties/EventProperty.h"
#include "ui/framework/properties/MutableProperty.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"
#include "ui/guidance/quests/book/QuestTypeButton.h"
#include "ui/hud/shared/FilterButtonBehaviour.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Platform::Ui {
class RectTransform;
}

namespace Ui::Quests {

class QuestsListOrganizerPanel;

// A tab button: the filter tab as it is.
class QuestTypeButtonBehaviour final : public Hud::FilterButtonBehaviour {
public:
    using FilterButtonBehaviour::FilterButtonBehaviour;
};

// Makes a tab button from the tab template of the scene's container.
class QuestTypeSelectorFactory final : public Dudero::ABehaviourFactory<QuestTypeButtonBehaviour> {
public:
    using ABehaviourFactory::ABehaviourFactory;
};

class QuestTypeSelectorPool final : public Dudero::ADuderoPool<QuestTypeButtonBehaviour> {
public:
    QuestTypeSelectorPool(QuestTypeSelectorFactory& factory, DuderoContext& dudero) : ADuderoPool(factory, dudero) {}

    // Its taps and guidance pointer go before it waits for its next host.
    void Return(DuderoEntity& element) override;
};

class QuestTypeSelectorPresenter final : public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;
    using SelectCallback = std::function<void(Ecs::Quests::EQuestType)>;

    Dudero::EventProperty<> Initialize;
    Dudero::EventProperty<> OnHide;
    Dudero::EventProperty<> QuestSelected;
    Dudero::MutableProperty<std::vector<QuestTypeButton>> Buttons;
    // The selector's element name.
    Dudero::MutableProperty<std::string> PanelName;
    Dudero::MutableProperty<bool> IsActive;
    // Where the tab buttons stand.
    Dudero::MutableProperty<Platform::Engine::Ref<Platform::Ui::RectTransform>> Container;
    Dudero::MutableProperty<SelectCallback> Select;
    // The selected tab's index; -1 for none.
    Dudero::MutableProperty<std::int32_t> OnSelect{-1};

    void Dispose() override;
};

// What QuestTypeSelectorModel keeps.
struct QuestTypeSelectorModelNeeds {
    QuestTypeSelectorPool& _pool;
    QuestTypeSelectorPresenter& _presenter;
    QuestsListOrganizerPanel& _list;
    DuderoContext& _dudero;
};

class QuestTypeSelectorModel final : public Platform::Di::IDisposable,
                                     private Platform::Di::Keeps<QuestTypeSelectorModelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;
    static constexpr const char* ButtonPrefix = "QuestTypeSelector";
    static constexpr const char* KeyPrefix = "Ui.Tasks.";

    using Keeps::Keeps;

    void Initialize();
    // The old tabs go back; one tab per entry, in order.
    void OnCreateButtons(const std::vector<QuestTypeButton>& buttons);
    // An index past the tabs changes nothing.
    void OnSelect(std::int32_t index);
    // The selected tab's new mark again.
    void OnQuestSelected();
    // Every tab back to the pool.
    void OnHide();
    void Dispose() override { _buttons.clear(); }

    // The tabs' elements, in order; a tab destroyed meanwhile reads as none.
    std::vector<DuderoEntity*> Buttons() const;

private:
    struct Tab {
        InstanceId Element;
        Ecs::Quests::EQuestType QuestType;
    };
    void RefreshNewMark(const Tab& tab);

    std::vector<Tab> _buttons;
};

// The selector's view: its widgets are built under the selector element.
class QuestTypeSelectorPanelView final : public Ui::UiElementsView {
public:
    using UiElementsView::UiElementsView;
};

// What QuestTypeSelectorPanel keeps.
struct QuestTypeSelectorPanelNeeds {
    QuestTypeSelectorPresenter& _presenter;
    QuestTypeSelectorModel& _model;
};

class QuestTypeSelectorPanel final : public Tarvesk::Windows::APanelBuilder,
                                     private Platform::Di::Keeps<QuestTypeSelectorPanelNeeds> {
public:
    static constexpr const char* ElementName = "Panel";
    static constexpr const char* ContainerName = "Container";

    using Keeps::Keeps;

    std::string PanelName() const override { return ElementName; }
    // Built once; later calls hand the element back.
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;

    void OnShowBegin() override { _presenter.IsActive.Value(true); }
    void OnHideBegin() override { _presenter.IsActive.Value(false); }

protected:
    void BindViews(DuderoContext& context) override;
    void BindModels() override;
};

// What UpdateQuestTypeSelectorOnQuestSystem keeps.
struct UpdateQuestTypeSelectorOnQuestSystemNeeds {
    QuestTypeSelectorPresenter& _presenter;
};

// Recomputes the selected tab's new mark on every quest change while the selector is shown.
class UpdateQuestTypeSelectorOnQuestSystem final
    : public Ecs::Quests::IOnQuestChangedListener,
      private Platform::Di::Keeps<UpdateQuestTypeSelectorOnQuestSystemNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Ecs::Quests::IOnQuestChangedListener>;

    using Keeps::Keeps;

    void OnQuestChanged(QuestEntity& quest) override;
};

} // namespace Ui::Quests
