#pragma once

// What fills a quest's hint body: the condition rows and the header of a task or a tracked
// blueprint quest, the button under them, and the sub-processors that add to every body (the
// timer of an incident).

#include "ecs/Quest/QuestFwd.h"
#include "ecs/Structure/StructureFwd.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Controls.h"
#include "progression/quests/keys/QuestId.h"
#include "ui/framework/styles/keys/ETextType.h"
#include "world/stations/model/Blueprint.h"

#include <functional>
#include <utility>
#include <vector>

namespace Blueprints {
class IBlueprintDatabase;
}
namespace Tarvesk::Windows {
class IWindowOpener;
}
namespace Ui {
class IIconDatabase;
}
namespace Ui::Guidance {
class IQuestBookOpener;
}

namespace Ui::Hints {

class HintDrawerView;

class IHintDrawerProcessor {
public:
    virtual ~IHintDrawerProcessor() = default;
    virtual void UpdateDrawer(const Ecs::Quests::QuestId& quest, HintDrawerView& view, Styles::ETextType style) = 0;
};

// Adds its part to every quest body, after the rows.
class IDrawerSubProcessor {
public:
    virtual ~IDrawerSubProcessor() = default;
    virtual void UpdateDrawer(const Ecs::Quests::QuestId& quest, HintDrawerView& view, Styles::ETextType style) = 0;
};

// The click listeners a drawer put on buttons: putting one drops every earlier listener of that
// button, and disposing removes those still in place.
class ClickSubscriptions {
public:
    ClickSubscriptions() = default;
    ClickSubscriptions(const ClickSubscriptions&) = delete;
    ClickSubscriptions& operator=(const ClickSubscriptions&) = delete;
    ~ClickSubscriptions() { Dispose(); }

    void Replace(Platform::Ui::Button& button, std::function<void()> onClick);
    void Dispose();
    std::size_t Count() const { return _subscriptions.size(); }

private:
    std::vector<std::pair<Platform::Engine::Ref<Platform::Ui::Button>, std::uint64_t>> _subscriptions;
};

// The colours of a condition's progress: met and not yet met.
inline constexpr const char* ConditionMetColor = "63D32F";
inline constexpr const char* ConditionOpenColor = "CC3D1D";

// Hides every row from the index on.
void HideConditions(HintDrawerView& view, std::size_t from);

// What AHintDrawerProcessor keeps.
struct AHintDrawerProcessorNeeds {
    QuestContext& _quests;
    std::vector<IDrawerSubProcessor*> _subProcessors;
};

// The rows of the quest's conditions that are neither hidden nor gone, one per row while rows
// last, none at all once the quest is ready to complete; the rest hidden; then the sub-processors
// and the scene's own part.
class AHintDrawerProcessor : public IHintDrawerProcessor, protected Platform::Di::Keeps<AHintDrawerProcessorNeeds> {
public:
    explicit AHintDrawerProcessor(const AHintDrawerProcessorNeeds& needs) : Keeps(needs) {}

    void UpdateDrawer(const Ecs::Quests::QuestId& quest, HintDrawerView& view, Styles::ETextType style) override;

protected:
    virtual void SetView(HintDrawerView& view, const Ecs::Quests::QuestId& quest, Styles::ETextType style);
    // The header, description, claimer, ready mark and colour, then the view shown and laid out.
    void SetTexts(HintDrawerView& view, const QuestEntity& quest, Styles::ETextType style);
};

// What GameHintDrawerProcessor keeps.
struct GameHintDrawerProcessorNeeds {
    Ui::Guidance::IQuestBookOpener& _questBook;
};

// The play scenes' quest body: its button opens the quest book on the quest.
class GameHintDrawerProcessor final : public AHintDrawerProcessor,
                                      public Platform::Di::IDisposable,
                                      private Platform::Di::Keeps<GameHintDrawerProcessorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IHintDrawerProcessor, Platform::Di::IDisposable>;

    GameHintDrawerProcessor(const GameHintDrawerProcessorNeeds& needs, const AHintDrawerProcessorNeeds& drawer)
        : AHintDrawerProcessor(drawer), Keeps<GameHintDrawerProcessorNeeds>(needs) {}

    ~GameHintDrawerProcessor() override { Dispose(); }

    void Dispose() override { _click.Dispose(); }

protected:
    void SetView(HintDrawerView& view, const Ecs::Quests::QuestId& quest, Styles::ETextType style) override;

private:
    ClickSubscriptions _click;
};

// The map's quest body: its button stays as it is.
class MapHintDrawerProcessor final : public AHintDrawerProcessor {
public:
    using Injection = Platform::Di::Interfaces<IHintDrawerProcessor>;
    explicit MapHintDrawerProcessor(const AHintDrawerProcessorNeeds& needs) : AHintDrawerProcessor(needs) {}

protected:
    void SetView(HintDrawerView& view, const Ecs::Quests::QuestId& quest, Styles::ETextType style) override;
};

// What BlueprintHintDrawerProcessor keeps.
struct BlueprintHintDrawerProcessorNeeds {
    QuestContext& _quests;
    Tarvesk::Windows::IWindowOpener& _windows;
    const Ui::IIconDatabase& _icons;
    std::vector<IDrawerSubProcessor*> _subProcessors;
    const ::Blueprints::IBlueprintDatabase& _blueprints;
    StructureContext& _structures;
};

// A tracked blueprint quest's body: every shown condition with its value against its demand and
// the icon of its key, whether the quest is ready or not.
class BlueprintHintDrawerProcessor final : public Platform::Di::IDisposable,
                                           private Platform::Di::Keeps<BlueprintHintDrawerProcessorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;
    using Keeps::Keeps;
    ~BlueprintHintDrawerProcessor() override { Dispose(); }

    void UpdateDrawer(const Ecs::Quests::QuestId& quest, HintDrawerView& view, Styles::ETextType style);
    void Dispose() override { _click.Dispose(); }

    // The click: looks the quest's blueprint up, in its station's list when the quest names a
    // station, else in the blueprint table. Where that leads is not settled, so it ends there; a
    // station or blueprint that does not exist is no fault.
    ::Blueprints::BlueprintRef FindBlueprint(const Ecs::Quests::QuestId& quest) const;

private:
    ClickSubscriptions _click;
};

// What TimerDrawerSubProcessor keeps.
struct TimerDrawerSubProcessorNeeds {
    QuestContext& _quests;
};

// An incident with an end time shows it counting down; every other quest hides the timer.
class TimerDrawerSubProcessor final : public IDrawerSubProcessor,
                                      private Platform::Di::Keeps<TimerDrawerSubProcessorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IDrawerSubProcessor>;
    using Keeps::Keeps;

    static constexpr const char* TimeToCompletion = "Ui.Tasks.TimeToCompletion";

    void UpdateDrawer(const Ecs::Quests::QuestId& quest, HintDrawerView& view, Styles::ETextType style) override;
};

} // namespace Ui::Hints
