#pragma once

// The radio window's presenters: the window's selection, the header label, the task list and one
// task button, the selected task's details, the card bar and one chest of it.

#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/engine/SceneObject.h"
#include "progression/quests/Quest.h"
#include "progression/quests/keys/QuestId.h"
#include "progression/quests/keys/RadioQuestQueueId.h"
#include "ui/elements/APresenter.h"
#include "ui/elements/widgets/RewardWidgets.h"
#include "ui/framework/popups/keys/ConditionEntry.h"
#include "ui/framework/properties/EventProperty.h"
#include "ui/framework/properties/MutableProperty.h"
#include "ui/guidance/keys/ERadioChestState.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Ui::Radio {

using Transform = Platform::Engine::Ref<Platform::Engine::SceneObject>;

// What the details show for the selected task; 5 is not used.
enum class ERadioPanelState : std::int32_t {
    Empty = 0,
    New = 1,
    InProgress = 2,
    Donate = 3,
    Complete = 4,
    View = 6,
};

enum class ERadioQuestBanner : std::int32_t {
    None = 0,
    New = 1,
    Complete = 2,
    InProgress = 3,
};

class RadioPanelPresenter final : public Dudero::APresenter, public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;
    ~RadioPanelPresenter() override;

    // The selected task; empty for none.
    Dudero::MutableProperty<::Ecs::Quests::QuestId> Selected;
    Dudero::MutableProperty<bool> BlockRefresh;
    Dudero::EventProperty<void> OnOpen;
    Dudero::EventProperty<void> OnHide;
    Dudero::EventProperty<void> OnResetAnalytics;

    void Dispose() override { APresenter::Dispose(); }

protected:
    void OnDispose() override;
};

class RadioHeaderPresenter final : public Dudero::APresenter, public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;
    ~RadioHeaderPresenter() override;

    Dudero::MutableProperty<std::int32_t> Completed;
    Dudero::MutableProperty<std::int32_t> Total;
    Dudero::MutableProperty<bool> Active;

    void Dispose() override { APresenter::Dispose(); }

protected:
    void OnDispose() override;
};

// One task button of the list.
class RadioQuestButtonPresenter final : public Dudero::APresenter {
public:
    ~RadioQuestButtonPresenter() override;

    Dudero::MutableProperty<::Ecs::Quests::QuestId> Id;
    Dudero::MutableProperty<std::string> Icon;
    Dudero::MutableProperty<bool> IsSelected;
    Dudero::MutableProperty<bool> IsVip;
    Dudero::MutableProperty<::Ecs::Quests::ERadioQuestType> Type;
    Dudero::MutableProperty<ERadioQuestBanner> Banner;
    Dudero::MutableProperty<std::int32_t> CardsQuantity;
    // Unix seconds; -1 for no timer.
    Dudero::MutableProperty<double> Timestamp{-1.0};
    Dudero::EventProperty<void> OnClicked;

protected:
    void OnDispose() override;
};

class RadioElementsPanelPresenter final : public Dudero::APresenter, public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;
    ~RadioElementsPanelPresenter() override;

    Dudero::MutableProperty<::Ecs::Quests::QuestId> Selected;
    // One per task button of the view, made once by the list's panel, which owns them.
    std::vector<RadioQuestButtonPresenter*> All;
    // The presenters the last refresh filled.
    std::vector<RadioQuestButtonPresenter*> Current;
    Dudero::MutableProperty<Transform> Parent;

    void Dispose() override { APresenter::Dispose(); }

protected:
    void OnDispose() override;
};

class RadioDescriptionPanelPresenter final : public Dudero::APresenter, public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;
    RadioDescriptionPanelPresenter();
    ~RadioDescriptionPanelPresenter() override;

    Dudero::MutableProperty<ERadioPanelState> State;
    Dudero::MutableProperty<std::string> HeaderLocalization;
    // Refilled in place; its listeners hear it on every fill.
    Dudero::MutableProperty<std::shared_ptr<std::vector<Dudero::ConditionEntry>>> Conditions;
    Dudero::MutableProperty<std::shared_ptr<std::vector<Dudero::RewardItem>>> Rewards;
    Dudero::MutableProperty<double> Timestamp;
    Dudero::MutableProperty<std::string> TimestampLocalization;
    Dudero::MutableProperty<bool> NoButtons;
    Dudero::MutableProperty<bool> IsVip;
    Dudero::MutableProperty<bool> IsDonateAvailable;
    Dudero::EventProperty<void> OnAccept;
    Dudero::EventProperty<void> OnGetReward;
    Dudero::EventProperty<void> OnDonateResources;
    Dudero::EventProperty<void> OnOpen;
    Dudero::EventProperty<void> OnStart;
    Dudero::EventProperty<void> OnUpdate;
    Dudero::EventProperty<void> OnInProgress;
    Dudero::MutableProperty<Transform> Parent;

    void Dispose() override { APresenter::Dispose(); }

protected:
    void OnDispose() override;
};

// One chest on the card bar.
class RadioChestPresenter final : public Dudero::APresenter {
public:
    ~RadioChestPresenter() override;

    Dudero::MutableProperty<::Ecs::Quests::RadioChestId> Id;
    Dudero::MutableProperty<std::string> Icon;
    Dudero::MutableProperty<ERadioChestState> State;
    Dudero::MutableProperty<std::int32_t> Price;
    // The click: each set notifies with the chest's id.
    Dudero::MutableProperty<::Ecs::Quests::RadioChestId> OnClick;

protected:
    void OnDispose() override;
};

class RadioProgressBarPresenter final : public Dudero::APresenter, public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;
    RadioProgressBarPresenter();
    ~RadioProgressBarPresenter() override;

    // The bar's chests in bar order; the bar's panel owns them.
    Dudero::MutableProperty<std::vector<RadioChestPresenter*>> Chests;
    Dudero::MutableProperty<std::int32_t> Cards;
    Dudero::MutableProperty<Transform> Parent;

    void Dispose() override { APresenter::Dispose(); }

protected:
    void OnDispose() override;
};

} // namespace Ui::Radio
