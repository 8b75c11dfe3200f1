/*
 * Builds the mutation tree's icons and lines and keeps them in step with the player's mutations
 * and the current selection. BindViews puts the branch maker and the line samples into the shared
 * PlayerMutationPanelPresenter, and MutationIconsPanel reads them when its first OnShow fires
 * Branches, so binding has to come before showing. A click writes the branch and mutation ids onto
 * the tree panel's element. The listener there runs OnSelect, which stores the selection, and then
 * Refresh, which updates the description, the buttons and the lines.
 */
#include "ui/mutations/PlayerMutationPanel.h"

#include "character/rules/mutations/MutationTables.h"
#include "character/rules/mutations/MutationUpgradeProcessor.h"
#include "core/strings/StringExtensions.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Dudero/DuderoMatcher.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/core/Exception.h"
#include "platform/ui/RectTransform.h"
#include "services/logging/D.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/listeners/ListenerSystems.h"
#include "ui/framework/properties/Delegate.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/framework/windows/WindowLookup.h"
#include "ui/framework/windows/common/TopLabelPanel.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/mutations/MutationDescriptionViews.h"
#include "ui/mutations/MutationSettingsDatabase.h"

#include <algorithm>

namespace Ui::Mutations {

using Dudero::Delegate;
using Ecs::Duderos::AnyObject;
using Ecs::Duderos::DuderoContextExtensions;
using Ecs::Umpire::BranchId;
using Ecs::Umpire::MutationId;
using Zelk::Extensions::StringExtensions::FormatFrom;

// --- Presenters ---

void PlayerMutationPanelPresenter::Dispose() {
    // With the function emptied, CreateBranch returns early instead of calling into a view.
    OnCreateBranch = nullptr;
    LineSimpleSample.clear();
    CurrentMutation.Dispose();
}

void MutationPresenter::Dispose() {
    Changed.Dispose();
    Branches.Dispose();
}

// --- Lines ---

MutationLineView& MutationLinesController::CreateLine(const MutationLineSample& sample, MutationButtonBehaviour& button,
                                                      const MutationId& mutation, std::vector<MutationId> parents) {
    // A button without a line point carries the line on its own object instead.
    Platform::Engine::SceneObject* point = button.LinePoint();
    MutationLineView& line = sample(point != nullptr ? *point : button.Owner());
    // Only a Ref to the view is kept, so a line destroyed with the scene reads as null in
    // ColorLines instead of dangling.
    _lines.push_back({line.Owner().GetBehaviourRefTo(line), mutation, std::move(parents)});
    return line;
}

// The required list comes from RequiredNow for the same mutation. With parents A and B, required
// {B} turns the line gray, and an empty list turns it orange.
void MutationLinesController::ColorLines(const std::vector<MutationId>& required, const MutationId& mutation,
                                         const Ui::Styles::StyleConfig& style) {
    for (const Line& line : _lines) {
        if (line.Mutation != mutation) continue;
        MutationLineView* view = line.View.Get();
        if (view == nullptr) continue;
        const bool blocked =
            std::any_of(line.Parents.begin(), line.Parents.end(), [&required](const MutationId& parent) {
                return std::find(required.begin(), required.end(), parent) != required.end();
            });
        view->SetColor(style.GetColor(blocked ? Ui::Styles::ETextType::GrayC3C3C3 : Ui::Styles::ETextType::Orange));
    }
}

// --- Icons panel ---

MutationIconsPanel::~MutationIconsPanel() { Dispose(); }

// Runs from the tree panel's Dispose and again from the destructor, so a second call must do no
// harm. Clearing the shared flag silences click handlers that are still attached to buttons.
void MutationIconsPanel::Dispose() {
    *_alive = false;
    // The presenter is shared, so its properties are disposed only if this panel subscribed to
    // them, and only once.
    if (_subscribed) {
        _presenter.Branches.Dispose();
        _presenter.Changed.Dispose();
    }
    _subscribed = false;
}

DuderoEntity* MutationIconsPanel::BuildHierarchy(DuderoContext& context, DuderoEntity& parent) {
    // While the element lives, a second call returns it and subscribes nothing again.
    if (DuderoEntity* built = _element.Get()) return built;
    DuderoEntity* element = DuderoContextExtensions::Create(context, parent, ElementName, Ecs::Duderos::EUiType::Panel);
    element->AddCompositeDisposable(std::make_shared<Platform::CompositeDisposable>(), true);
    _element.Reset(element);
    _parent.Reset(&parent);

    // The rows hold pointers into the branch table, not copies of its entries, so the table has to
    // outlive the presenter's value.
    std::vector<MutationBranchRow> rows;
    for (const auto& [id, row] : _branches.All()) rows.emplace_back(id, row);
    // The value is set before subscribing; the icons are made later, when OnShow fires the
    // property by hand.
    _presenter.Branches.Value(std::move(rows));
    _presenter.Branches.Subscribe(
        Delegate<void(const std::vector<MutationBranchRow>&)>::Of(
            *this, [this](const std::vector<MutationBranchRow>& all) { CreateBranches(all); }),
        false);
    _presenter.Changed.Subscribe(Delegate<void()>::Bind<&MutationIconsPanel::OnChange>(*this));
    _subscribed = true;
    return element;
}

void MutationIconsPanel::OnShow() {
    // The flag is set before firing, so the branches are made once and later showings reuse them.
    if (!_branchesCreated) {
        _branchesCreated = true;
        _presenter.Branches.Fire();
    }
    // Buttons take their values first, through OnChange; Refresh then handles only line colors and
    // selection. On the first showing both rely on the buttons and lines made just above.
    _presenter.Changed.Fire();
    Refresh();
}

// Missing data gives the defaults: an unknown mutation has Max 0, and without a player Held stays
// 0 and Available stays false.
MutationIconsPanel::Standing MutationIconsPanel::StandingOf(const BranchId& branch, const MutationId& mutation) const {
    Standing standing;
    if (const Ecs::Umpire::MutationsEntry* row = _mutations.Get(mutation)) standing.Max = row->MaxLevel();
    const UmpireEntity* player = _umpire.playerEntity();
    if (player == nullptr) return standing;
    standing.Held = Ecs::Umpire::MutationUpgradeProcessor::HeldLevel(*player, mutation);
    standing.Available = _upgrade.CanBeUpgrade(*player, branch, mutation);
    return standing;
}

void MutationIconsPanel::CreateBranches(const std::vector<MutationBranchRow>& rows) {
    for (const MutationBranchRow& row : rows) CreateBranch(row);
}

void MutationIconsPanel::CreateBranch(const MutationBranchRow& row) {
    // A branch without a row, or one shown while no branch maker is set, is skipped and gets no
    // entry in _branchViews.
    if (row.second == nullptr || !_panelPresenter.OnCreateBranch) return;
    MutationBranchBehaviour* view = _panelPresenter.OnCreateBranch();
    if (view == nullptr) return;
    view->InitializeLocalization(_localizationFactory);
    view->SetName(FormatFrom("{0}.Name", row.first.Value()));
    Platform::Engine::SceneObject* line = nullptr;
    std::int32_t tier = 0;
    // A new row starts whenever the tier differs from the previous entry's, so the content's order
    // matters: tiers 1, 1, 2 give two rows, while 1, 2, 1 would give three.
    for (const Ecs::Umpire::MutationsBranchesMutationEntry& mutation : row.second->Mutations) {
        // The first mutation always starts a row, whatever tier the content gives it.
        if (line == nullptr || mutation.Tier != tier) line = &view->CreateLine();
        tier = mutation.Tier;
        BuildIcon(mutation, row.first, *line);
    }
    _branchViews.emplace_back(row.first, view->Owner().GetBehaviourRefTo(*view));
}

void MutationIconsPanel::BuildIcon(const Ecs::Umpire::MutationsBranchesMutationEntry& mutation, const BranchId& branch,
                                   Platform::Engine::SceneObject& row) {
    DuderoEntity* icons = _element.Get();
    if (icons == nullptr) throw Platform::Exception(std::string(LogTag) + " Icons built before their element");
    // FindButton looks for the icons element's name followed by these same two parts, so the two
    // formats have to change together.
    DuderoEntity* button = _pool.Get(FormatFrom("{0}.{1}", branch.Value(), mutation.Id.Value()), *icons, row);
    const Ecs::Umpire::MutationsEntry* entry = _mutations.Get(mutation.Id);
    const Standing standing = StandingOf(branch, mutation.Id);
    // Index 1 marks a final-tier mutation; any other, including one without an entry, gets 0.
    button->ReplaceIndex(entry != nullptr && entry->IsFinalTier ? 1 : 0);
    button->ReplaceIconId(mutation.Id.Value());
    button->ReplaceBoolean(standing.Available);
    if (const BranchSettingsEntry* style = _settings.GetBranchSettings(branch))
        button->ReplaceColor(_style.GetColor(style->BackgroundColor));
    // The button receives its own copy of the settings entry, so it does not depend on the
    // database's storage.
    if (const MutationSettingsEntry* state =
            _settings.GetMutationSettings(standing.Available, standing.Held, standing.Max))
        button->ReplaceGenericObject(AnyObject::Of(std::make_shared<MutationSettingsEntry>(*state)));
    button->ReplaceIntRange(standing.Held, standing.Max);
    button->ReplaceLocalizationKey(FormatFrom("{0}.Name", mutation.Id.Value()));
    button->ReplaceMutationId(mutation.Id);
    button->ReplaceBranchId(branch);
    // The handler holds its own share of the flag, so it can still read it after this panel is
    // gone and then leaves the panel untouched.
    DuderoContextExtensions::SubscribeOnClick(*button, [this, alive = _alive](DuderoEntity& clicked) {
        if (*alive) OnClick(clicked);
    });

    // Everything the button needs is set by now, so the returns from here on cost only the line,
    // never the icon.
    if (mutation.Parents.empty()) return;
    const std::size_t samples = _panelPresenter.LineSimpleSample.size();
    if (mutation.Parents.size() > samples) {
        // One sample per number of parents: a mutation with more parents than samples gets no line.
        D::Error(LogTag, "No line sample for the " + std::to_string(mutation.Parents.size()) + " parents of \"" +
                             mutation.Id.Value() + "\" (" + std::to_string(samples) + " samples): it gets no line");
        return;
    }
    // The line needs the scene behaviour behind the button element, which is reached through its
    // rect transform. If any link of that chain is absent, no line is drawn.
    Platform::Ui::RectTransform* rect = button->hasRectTransform() ? button->rectTransform().Reference.Get() : nullptr;
    auto* behaviour = rect != nullptr ? rect->Owner().GetBehaviour<MutationButtonBehaviour>() : nullptr;
    if (behaviour == nullptr) return;
    std::vector<MutationId> parents;
    parents.reserve(mutation.Parents.size());
    for (const Ecs::Umpire::MutationParent& parent : mutation.Parents) parents.push_back(parent.Id);
    // The checks above keep this index in range: the list is not empty and not longer than the
    // samples. Two parents, for instance, use sample 1.
    _lines.CreateLine(_panelPresenter.LineSimpleSample[mutation.Parents.size() - 1], *behaviour, mutation.Id,
                      std::move(parents));
}

// Rebuilds the full name that the button is registered under. Before BuildHierarchy there is no
// icons element to take the prefix from, so the answer is none.
DuderoEntity* MutationIconsPanel::FindButton(const BranchId& branch, const MutationId& mutation) const {
    DuderoEntity* icons = _element.Get();
    if (icons == nullptr || !icons->hasName()) return nullptr;
    return DuderoContextExtensions::Find(
        _dudero, FormatFrom("{0}.{1}.{2}", icons->name().Value, branch.Value(), mutation.Value()));
}

void MutationIconsPanel::SetState(DuderoEntity& button, const Standing& standing) {
    // A fully upgraded mutation also counts as true: held 3 of 3 with Available false still sets
    // the boolean.
    button.ReplaceBoolean(standing.Available || standing.Held == standing.Max);
    if (const MutationSettingsEntry* state =
            _settings.GetMutationSettings(standing.Available, standing.Held, standing.Max))
        button.ReplaceGenericObject(AnyObject::Of(std::make_shared<MutationSettingsEntry>(*state)));
    button.ReplaceIntRange(standing.Held, standing.Max);
}

// Asks for each standing anew instead of tracking what changed, so it may run at any time;
// mutations without a button are skipped.
void MutationIconsPanel::OnChange() {
    for (const MutationBranchRow& row : _presenter.Branches.Value()) {
        if (row.second == nullptr) continue;
        for (const Ecs::Umpire::MutationsBranchesMutationEntry& mutation : row.second->Mutations)
            if (DuderoEntity* button = FindButton(row.first, mutation.Id))
                SetState(*button, StandingOf(row.first, mutation.Id));
    }
}

void MutationIconsPanel::Refresh() {
    const UmpireEntity* player = _umpire.playerEntity();
    for (const MutationBranchRow& row : _presenter.Branches.Value()) {
        if (row.second == nullptr) continue;
        for (const Ecs::Umpire::MutationsBranchesMutationEntry& mutation : row.second->Mutations) {
            // Without a player nothing counts as required, so the lines are drawn orange.
            const std::vector<MutationId> required =
                player != nullptr ? _upgrade.RequiredNow(*player, row.first, mutation.Id) : std::vector<MutationId>{};
            _lines.ColorLines(required, mutation.Id, _style);
        }
    }
    // An empty current id means no selection, and the check below keeps it from matching any
    // element.
    const MutationId& current = _panelPresenter.CurrentMutation.Value();
    for (DuderoEntity* element : _dudero.GetGroup(DuderoMatcher::MutationId()).GetEntities())
        element->isSelected(!current.Value().empty() && element->mutationId().Id == current);
}

void MutationIconsPanel::OnClick(DuderoEntity& button) {
    // Only elements that are selected are written to, which avoids needless changes on the rest.
    for (DuderoEntity* element : _dudero.GetGroup(DuderoMatcher::MutationId()).GetEntities())
        if (element->isSelected()) element->isSelected(false);
    button.isSelected(true);
    DuderoEntity* parent = _parent.Get();
    if (parent == nullptr || !button.hasMutationId() || !button.hasBranchId()) return;
    // The branch goes first because the tree panel listens for the mutation id and reads both ids
    // when it changes. In the other order it would pair the new mutation with the previous branch.
    parent->ReplaceBranchId(button.branchId().Id);
    parent->ReplaceMutationId(button.mutationId().Id);
}

// Only the first entry of the table is looked at: the loop either returns from it or breaks on it,
// and later branches are not tried.
std::pair<BranchId, MutationId> MutationIconsPanel::GetDefaultMutation() const {
    for (const auto& [id, row] : _branches.All()) {
        // A first branch without mutations has no default either.
        if (row == nullptr || row->Mutations.empty()) break;
        return {id, row->Mutations.front().Id};
    }
    throw Platform::Exception("No default mutation!");
}

// --- Tree panel ---

PlayerMutationPanel::PlayerMutationPanel(const PlayerMutationPanelNeeds& needs) : Keeps(needs) {
    // The description receives this map on each refresh. Full has an empty action, since a
    // finished mutation leads nowhere, and the other two capture this, which is why Dispose clears
    // the map.
    _actions = {
        {EMutationState::Available, [this] { OpenUpgrade(); }},
        {EMutationState::Full, MutationAction()},
        {EMutationState::Lock, [this] { ShowRequired(); }},
    };
}

PlayerMutationPanel::~PlayerMutationPanel() { Dispose(); }

void PlayerMutationPanel::Dispose() {
    // The destructor calls this again after an explicit Dispose; the flag makes the second call do
    // nothing and also stops OnMutationIdChanged.
    if (_disposed) return;
    _disposed = true;
    // The element may outlive the panel: it must not call a panel that is gone.
    if (DuderoEntity* element = UiElement(); element != nullptr && element->isEnabled())
        Ecs::Duderos::RemoveListenersOf(*element, this);
    _iconsPanel.Dispose();
    _actions.clear();
}

// Turns the presenter's empty id into no value, so callers need not know that convention.
std::optional<MutationId> PlayerMutationPanel::Current() const {
    const MutationId& current = _presenter.CurrentMutation.Value();
    if (current.Value().empty()) return std::nullopt;
    return current;
}

// Fills the presenter before the icons panel can need it. BuildHierarchy only prepares the element
// and subscriptions; the branches wait for the first Refresh.
void PlayerMutationPanel::BindViews(DuderoContext& context) {
    APanelBuilder::BindViews(context);
    auto* view = GetView<PlayerMutationPanelView>();
    DuderoEntity* element = UiElement();
    if (view == nullptr || element == nullptr)
        throw Platform::Exception("[PlayerMutationPanel] The panel's view is no tree view",
                                  "Its asset must carry a PlayerMutationPanelView");
    if (view->BranchSample) {
        // The presenter keeps this function, so it captures a Ref to the view and not a pointer.
        // Once the view is gone it returns null, and CreateBranch skips the branch.
        _presenter.OnCreateBranch = [view = view->Owner().GetBehaviourRefTo(*view)]() -> MutationBranchBehaviour* {
            PlayerMutationPanelView* live = view.Get();
            if (live == nullptr) return nullptr;
            Platform::Engine::SceneObject* root = live->BranchRoot.Get();
            // Without a branch root the copies go directly under the view's own object.
            return &live->BranchSample(root != nullptr ? *root : live->Owner());
        };
    }
    _presenter.LineSimpleSample = view->LineSimpleSample;
    // This is how clicks arrive: OnClick in the icons panel replaces the mutation id on this
    // element.
    element->AddOnMutationIdChangedListener(this);
    _iconsPanel.BuildHierarchy(context, *element);
}

// Updates the stored selection and the description only. Icons, lines and the selected mark follow
// in Refresh, which callers in this class run afterwards.
void PlayerMutationPanel::OnSelect(const BranchId& branch, const MutationId& mutation) {
    _presenter.CurrentMutation.Value(mutation);
    _selectedBranch = branch;
    // Cleared first, so a mutation that nothing blocks, or a missing player, leaves ShowRequired
    // without a target from the previous selection.
    _requiredMutation.reset();
    if (const UmpireEntity* player = _umpire.playerEntity()) {
        const std::vector<MutationId> required = _upgrade.RequiredNow(*player, branch, mutation);
        if (!required.empty()) _requiredMutation = required.front();
    }
    _description.Refresh(_selectedBranch, Current(), _actions);
}

// Shared by showing, clicking and jumping to a required mutation. It may run repeatedly, because
// the icons panel builds its branches only once.
void PlayerMutationPanel::Refresh() {
    auto* view = GetView<PlayerMutationPanelView>();
    if (MutationDescriptionBehaviour* description = view != nullptr ? view->Description.Get() : nullptr) {
        // OnHideBegin unsets the description, so the view is handed over again on every refresh,
        // before the content is filled in.
        _description.SetView(*description);
        _description.Refresh(_selectedBranch, Current(), _actions);
    }
    _topLabel.Set(TopLabelIcon, TopLabelKey);
    _iconsPanel.OnShow();
}

void PlayerMutationPanel::OnShowBegin() {
    APanelBuilder::OnShowBegin();
    Refresh();
}

void PlayerMutationPanel::OnHideBegin() {
    APanelBuilder::OnHideBegin();
    _description.Unset();
}

void PlayerMutationPanel::OnMutationIdChanged(DuderoEntity& element) {
    // Both ids are needed to select; an element that carries only one of them is ignored.
    if (_disposed || !element.hasMutationId() || !element.hasBranchId()) return;
    OnSelect(element.branchId().Id, element.mutationId().Id);
    Refresh();
}

// Does nothing when no mutation is selected or no window has that name. The branch and mutation
// travel together as the window's argument.
void PlayerMutationPanel::OpenUpgrade() {
    const std::optional<MutationId> current = Current();
    if (!current.has_value()) return;
    Tarvesk::Windows::IWindow* window = Tarvesk::Windows::FindWindowNamed(_container, UpgradeWindowName);
    if (window == nullptr) return;
    _windowOpener.OpenWindow(
        Ui::WindowTypeKey::OfObject(*window),
        Tarvesk::Windows::WindowArgument::Of<std::pair<BranchId, MutationId>>({_selectedBranch, *current}),
        Tarvesk::Windows::EOpenWindowType::Default);
}

// Moves the selection one step up the chain. If C needs B and B needs A, the first call selects B,
// and OnSelect then stores A for the next one.
void PlayerMutationPanel::ShowRequired() {
    if (!_requiredMutation.has_value()) return;
    // The copy is needed: OnSelect takes its argument by reference and resets _requiredMutation
    // before it has finished using that argument.
    const MutationId required = *_requiredMutation;
    OnSelect(_selectedBranch, required);
    Refresh();
}

} // namespace Ui::Mutations
