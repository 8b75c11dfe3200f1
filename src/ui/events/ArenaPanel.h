#pragma once

// The arena keeper's board ("Root.Arena.Panel"): draws the board presenter's values into the
// elements its view's widgets built, sends the buttons' clicks and the reward list's scrolling to the
// presenter, and redraws the board on every showing.

#include "ecs/Dudero/DuderoFwd.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Vector3.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Ui::Arena {

class ArenaPanelModel;
class ArenaPanelPresenter;

// The board's scene view: its widgets build the named elements; the reward rows are made under
// RewardsContainer.
class ArenaPanelView : public Ui::UiElementsView {
public:
    using UiElementsView::UiElementsView;

    Platform::Engine::Ref<Platform::Engine::SceneObject> RewardsContainer;
    Platform::Engine::Ref<Platform::Engine::SceneObject> EnemiesContainer;
};

// What ArenaPanel keeps.
struct ArenaPanelNeeds {
    ArenaPanelModel& _model;
    ArenaPanelPresenter& _presenter;
};

class ArenaPanel final : public Tarvesk::Windows::APanelBuilder,
                         public Platform::Di::IDisposable,
                         private Platform::Di::Keeps<ArenaPanelNeeds> {
public:
    static constexpr const char* LevelFormat = "Ui.Battle.Level.Format";
    static constexpr const char* GetRewardFormat = "Ui.Arena.Button.GetReward";
    static constexpr const char* ArrowUp = "UiIcons.ArrowUp";
    static constexpr const char* ArrowDown = "UiIcons.ArrowDown";
    // The reward list shows this many rewards a row.
    static constexpr std::int32_t RewardsPerRow = 5;

    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;
    using Keeps::Keeps;
    ~ArenaPanel() override;

    std::string PanelName() const override { return "Panel"; }
    // Built once; every later call redraws the board.
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void Dispose() override { _disposed = true; }

    void OnRewardToClaim(std::int32_t count);
    void OnLevel(std::int32_t level);
    void OnAfterBattle(bool afterBattle);
    void OnScroll(const Platform::Vector3& position);
    void OnClaimed(std::int32_t total);
    void OnRestarted(bool canStart);

protected:
    void BindViews(DuderoContext& context) override;
    void BindModels() override;
    void Activate() override;
    void OnHideBegin() override;

private:
    DuderoEntity* Child(std::string_view name) const;
    void Label(std::string_view name, std::int32_t value) const;

    std::string _name;
    DuderoContext* _dudero = nullptr;
    bool _disposed = false;
};

inline constexpr std::string_view ArenaPanelAddress = "Ui/ArenaPanel";

} // namespace Ui::Arena
