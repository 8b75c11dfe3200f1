#pragma once

// The mutation tree ("Root.PlayerMutation.Mutations"): every branch as a column of icon rows with
// lines to each mutation's parents, each icon marked by its state, and below them the description
// of the selected mutation. Its open state opens the upgrade screen; its locked state selects the
// first parent that still blocks. The tree is built the first time it shows and kept for the
// scene; later showings only set values.

#include "combat/keys/Umpire/BranchId.h"
#include "combat/keys/Umpire/MutationId.h"
#include "ecs/Dudero/DuderoFwd.h"
#include "ecs/Dudero/DuderoListeners.h"
#include "ecs/Umpire/UmpireFwd.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/ecs/EntityRef.h"
#include "platform/engine/SceneObject.h"
#include "ui/framework/properties/EventProperty.h"
#include "ui/framework/properties/MutableProperty.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"
#include "ui/mutations/MutationButtonBehaviour.h"
#include "ui/mutations/MutationDescriptionPanel.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Ecs::Umpire {
class IMutations;
class IMutationsBranches;
class MutationUpgradeProcessor;
struct MutationsBranchesEntry;
struct MutationsBranchesMutationEntry;
} // namespace Ecs::Umpire
namespace Platform::Di {
class Container;
}
namespace Tarvesk::Windows {
class IWindowOpener;
}
namespace Ui::Hud {
class TopLabelPanel;
}
namespace Ui::Styles {
class StyleConfig;
}
namespace Zelk::Localization {
class ILocalizedBehaviourFactory;
}

namespace Ui::Mutations {

class MutationSettingsDatabase;

// A branch of the branch table with its row.
using MutationBranchRow = std::pair<Ecs::Umpire::BranchId, const Ecs::Umpire::MutationsBranchesEntry*>;

class PlayerMutationPanelPresenter final : public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    // Makes a new branch view.
    std::function<MutationBranchBehaviour*()> OnCreateBranch;
    // One sample per number of parents: index 0 for one parent, 1 for two, and so on.
    std::vector<MutationLineSample> LineSimpleSample;
    // The selected mutation, kept between visits; empty for none.
    Dudero::MutableProperty<Ecs::Umpire::MutationId> CurrentMutation;

    void Dispose() override;
};

class MutationPresenter final : public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    Dudero::EventProperty<void> Changed;
    Dudero::MutableProperty<std::vector<MutationBranchRow>> Branches;

    void Dispose() override;
};

// The lines of the tree, each with its button's mutation and the mutation's parents.
class MutationLinesController final {
public:
    struct Line {
        Platform::Engine::Ref<MutationLineView> View;
        Ecs::Umpire::MutationId Mutation;
        std::vector<Ecs::Umpire::MutationId> Parents;
    };

    // A copy of the sample under the button's line point.
    MutationLineView& CreateLine(const MutationLineSample& sample, MutationButtonBehaviour& button,
                                 const Ecs::Umpire::MutationId& mutation, std::vector<Ecs::Umpire::MutationId> parents);
    // Each line of that mutation: GrayC3C3C3 while any of its parents is required, Orange once none is.
    void ColorLines(const std::vector<Ecs::Umpire::MutationId>& required, const Ecs::Umpire::MutationId& mutation,
                    const Ui::Styles::StyleConfig& style);

    const std::vector<Line>& Lines() const { return _lines; }

private:
    std::vector<Line> _lines;
};

// What MutationIconsPanel keeps, in its given order.
struct MutationIconsPanelNeeds {
    const Ecs::Umpire::IMutationsBranches& _branches;
    const Ecs::Umpire::IMutations& _mutations;
    MutationLinesController& _lines;
    MutationPresenter& _presenter;
    MutationButtonsPool& _pool;
    const Ui::Styles::StyleConfig& _style;
    const MutationSettingsDatabase& _settings;
    Ecs::Umpire::MutationUpgradeProcessor& _upgrade;
    UmpireContext& _umpire;
    DuderoContext& _dudero;
    Zelk::Localization::ILocalizedBehaviourFactory& _localizationFactory;
    PlayerMutationPanelPresenter& _panelPresenter;
};

class MutationIconsPanel final : public Platform::Di::IDisposable,
                                 private Platform::Di::Keeps<MutationIconsPanelNeeds> {
public:
    static constexpr const char* ElementName = "Icons";
    static constexpr const char* LogTag = "[MutationIconsPanel]";

    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;
    using Keeps::Keeps;
    ~MutationIconsPanel() override;

    // Once: the element "Icons" under parent; the branches are made at the first showing.
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity& parent);
    // The first time, every branch is made; every time, the buttons take their values and the
    // lines and the selection are drawn.
    void OnShow();
    void OnChange();
    void Refresh();
    // The first mutation of the first branch; throws when there is none.
    std::pair<Ecs::Umpire::BranchId, Ecs::Umpire::MutationId> GetDefaultMutation() const;
    void Dispose() override;

    // The button of that mutation of that branch, or none.
    DuderoEntity* FindButton(const Ecs::Umpire::BranchId& branch, const Ecs::Umpire::MutationId& mutation) const;
    const std::vector<std::pair<Ecs::Umpire::BranchId, Platform::Engine::Ref<MutationBranchBehaviour>>>&
    BranchViews() const {
        return _branchViews;
    }

private:
    struct Standing {
        std::int32_t Held = 0;
        std::int32_t Max = 0;
        bool Available = false;
    };
    Standing StandingOf(const Ecs::Umpire::BranchId& branch, const Ecs::Umpire::MutationId& mutation) const;
    void CreateBranches(const std::vector<MutationBranchRow>& rows);
    void CreateBranch(const MutationBranchRow& row);
    void BuildIcon(const Ecs::Umpire::MutationsBranchesMutationEntry& mutation, const Ecs::Umpire::BranchId& branch,
                   Platform::Engine::SceneObject& row);
    void OnClick(DuderoEntity& button);
    void SetState(DuderoEntity& button, const Standing& standing);

    Platform::Ecs::EntityRef<DuderoEntity> _element{"MutationIconsPanel", Platform::Ecs::EOnDestroyed::LetGo};
    // The tree panel's element, which hears the clicked mutation.
    Platform::Ecs::EntityRef<DuderoEntity> _parent{"MutationIconsPanel.Parent", Platform::Ecs::EOnDestroyed::LetGo};
    bool _branchesCreated = false;
    bool _subscribed = false;
    std::vector<std::pair<Ecs::Umpire::BranchId, Platform::Engine::Ref<MutationBranchBehaviour>>> _branchViews;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

// The tree's view: the branch sample, the description, the line samples and where branches go.
class PlayerMutationPanelView final : public Tarvesk::Windows::PanelView {
public:
    using PanelView::PanelView;

    // Makes a copy of the branch sample under the given object.
    std::function<MutationBranchBehaviour&(Platform::Engine::SceneObject& parent)> BranchSample;
    Platform::Engine::Ref<MutationDescriptionBehaviour> Description;
    std::vector<MutationLineSample> LineSimpleSample;
    Platform::Engine::Ref<Platform::Engine::SceneObject> BranchRoot;
};

// What PlayerMutationPanel keeps.
struct PlayerMutationPanelNeeds {
    MutationIconsPanel& _iconsPanel;
    MutationDescriptionPanel& _description;
    Ecs::Umpire::MutationUpgradeProcessor& _upgrade;
    UmpireContext& _umpire;
    Tarvesk::Windows::IWindowOpener& _windowOpener;
    Ui::Hud::TopLabelPanel& _topLabel;
    PlayerMutationPanelPresenter& _presenter;
    DuderoContext& _dudero;
    // The upgrade screen sits above this area: it is opened by name.
    Platform::Di::Container& _container;
};

class PlayerMutationPanel final : public Tarvesk::Windows::APanelBuilder,
                                  public Ecs::Duderos::IOnMutationIdChangedListener,
                                  public Platform::Di::IDisposable,
                                  private Platform::Di::Keeps<PlayerMutationPanelNeeds> {
public:
    static constexpr const char* TopLabelIcon = "UiIcons.Mutations";
    static constexpr const char* TopLabelKey = "Ui.TopPanel.Mutation";
    static constexpr const char* UpgradeWindowName = "MutationUpgrade";

    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    explicit PlayerMutationPanel(const PlayerMutationPanelNeeds& needs);
    ~PlayerMutationPanel() override;

    std::string PanelName() const override { return "Mutations"; }
    void Dispose() override;

    // Selects that mutation of that branch and describes it.
    void OnSelect(const Ecs::Umpire::BranchId& branch, const Ecs::Umpire::MutationId& mutation);
    void Refresh();
    // A click on an icon set the element's mutation.
    void OnMutationIdChanged(DuderoEntity& element) override;

    const Ecs::Umpire::BranchId& SelectedBranch() const { return _selectedBranch; }
    const std::optional<Ecs::Umpire::MutationId>& RequiredMutation() const { return _requiredMutation; }
    const MutationActions& Actions() const { return _actions; }

protected:
    void BindViews(DuderoContext& context) override;
    void OnShowBegin() override;
    void OnHideBegin() override;

private:
    void OpenUpgrade();
    void ShowRequired();
    std::optional<Ecs::Umpire::MutationId> Current() const;

    MutationActions _actions;
    Ecs::Umpire::BranchId _selectedBranch;
    std::optional<Ecs::Umpire::MutationId> _requiredMutation;
    bool _disposed = false;
};

} // namespace Ui::Mutations
