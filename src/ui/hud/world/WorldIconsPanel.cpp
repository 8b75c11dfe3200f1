/*
 * Turns queued action ids into icons on the HUD. Firing CreateActions hands the ids to the model,
 * which sets the action's icon id, loads a drawer where none exists yet and waits for it in a
 * coroutine. The loaded drawer joins the presenter's Instances and is linked to its action;
 * showing the panel later walks those same Instances. The container must be bound before icons are
 * requested, since it is read as each load starts.
 */
#include "ui/hud/world/WorldIconsPanel.h"

#include "core/text/EnumText.h"
#include "ecs/Actions/ActionsEntity.h"
#include "platform/core/Exception.h"
#include "platform/engine/AssetSystem.h"
#include "platform/ui/RectTransform.h"
#include "startup/pools/IPrefabProvider.h"
#include "startup/scenes/TaskAwaiter.h"
#include "ui/framework/windows/common/PanelParts.h"
#include "ui/hud/keys/IIconView.h"
#include "ui/hud/world/ActionIconDrawerBehaviour.h"
#include "world/structures/actions/ActionsDatabase.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace Ui::WorldIcons {

using Platform::Engine::SceneObject;

WorldIconsPanelModel::WorldIconsPanelModel(const WorldIconsPanelModelNeeds& needs) : Keeps(needs) {}

void WorldIconsPanelModel::OnShowIcons() {
    // An icon may change the list while it refreshes; walk the icons as they were.
    const std::vector<ActionBehaviourRef> instances = _presenter.Instances.Value();
    // A reference whose object is gone gives null, and the cast of null stays null, so dead icons
    // and behaviours without an icon view are skipped alike.
    for (const ActionBehaviourRef& instance : instances)
        if (auto* view = dynamic_cast<Ui::Hud::IIconView*>(instance.Get())) view->UpdateVisibility();
}

void WorldIconsPanelModel::OnCreateIcons(const ActionIds& ids) {
    if (!ids || _disposed) return;
    // Taken out first, so ids appended while the icons start wait for the next call; one action's
    // failure neither stops the others nor leaves the ids to be started twice.
    std::vector<InstanceId> queued;
    queued.swap(*ids);
    // Only the first failure is kept. With ids 7 and 8 queued and 7 throwing, 8 is still started,
    // then 7's exception reaches the caller after the loop.
    std::exception_ptr failure;
    for (const InstanceId& id : queued) {
        ActionsEntity* action = GetEntityWithId(_context, id);
        // CreateIconByType reads both components unchecked, so they are tested here. An id that
        // fails the test is dropped, not put back in the queue.
        if (action == nullptr || !action->hasOwnerType() || !action->hasAction()) continue;
        try {
            CreateIconByType(*action);
        } catch (...) {
            if (!failure) failure = std::current_exception();
        }
    }
    if (failure) std::rethrow_exception(failure);
}

void WorldIconsPanelModel::CreateIconByType(ActionsEntity& action) {
    using Ecs::Structures::EOwnerType;
    switch (action.ownerType().Type) {
    case EOwnerType::Structure:
        StartCreation(action, _actions.GetActionType(action.action().Type).Icon);
        break;
    case EOwnerType::Game:
        StartCreation(action, _actions.GetGameActionType(action.action().Type).Icon);
        break;
    default:
        // View actions have no icon of their own.
        break;
    }
}

void WorldIconsPanelModel::StartCreation(ActionsEntity& action, Ecs::Structures::EActionIcon icon) {
    // Runs ahead of the checks below, so an action that already has its icon, or has one loading,
    // still receives the new id.
    action.ReplaceIconId(std::string(IconFormat) +
                         Ecs::Keys::EnumText(static_cast<std::int64_t>(icon), Ecs::Structures::EActionIconMembers));
    if (action.hasIconBehaviour()) return;
    const InstanceId id = action.id().Value;
    // An icon already on its way serves the action: a second one is not made.
    if (InFlight(id)) return;
    std::erase_if(_creations, [](const Creation& creation) { return creation.task.IsDone(); });
    Platform::Ui::RectTransform* container = _presenter.Container.Value().Get();
    InstanceHandle handle = _assets.InstantiateAsync(_prefabs.Get(DrawerTemplate).Key,
                                                     container != nullptr ? &container->Owner() : nullptr, false);
    Creation& creation = _creations.emplace_back();
    creation.action = id;
    // The record and the coroutine each hold the handle: Dispose works through the record's copy
    // to release a load whose coroutine will not resume.
    creation.handle = handle;
    creation.task = CreateIcon(id, std::move(handle));
    creation.task.Own(_lifetime.Token());
}

Platform::Tasks::Task<> WorldIconsPanelModel::CreateIcon(InstanceId id, InstanceHandle handle) {
    while (handle.IsValid() && !handle.IsDone()) co_await Ecs::TaskAwaiter::WaitForFrames(_scheduler);
    if (!handle.IsValid()) co_return;
    if (!handle.Succeeded()) {
        throw Platform::Exception("[WorldIconsPanelModel] The icon of action " + id.ToString() +
                                  " did not load: " + handle.Error());
    }
    // Looked up afresh by id, because the entity may have been removed during the frames spent
    // waiting and a pointer kept across them could dangle.
    ActionsEntity* action = GetEntityWithId(_context, id);
    if (action == nullptr || !action->isEnabled()) {
        // The action died while its icon loaded.
        ReleaseInstance(handle);
        co_return;
    }
    SceneObject* instance = handle.Result().Get();
    // Destroyed with its container meanwhile.
    if (instance == nullptr) co_return;
    auto* drawer = instance->GetBehaviour<Ui::Hud::ActionIconDrawerBehaviour>();
    if (drawer == nullptr) {
        ReleaseInstance(handle);
        throw Platform::Exception("[WorldIconsPanelModel] The template \"" + std::string(DrawerTemplate) +
                                  "\" has no ActionIconDrawerBehaviour");
    }
    std::vector<ActionBehaviourRef> instances = _presenter.Instances.Value();
    instances.push_back(instance->GetBehaviourRef<Ecs::Games::IEcsActionBehaviour>());
    _presenter.Instances.Value(std::move(instances));
    if (action->hasName()) instance->Name(action->name().Value);
    // The drawer is in Instances before it is linked, and the action gets its icon behaviour last;
    // until then InFlight is what keeps StartCreation from making a second icon.
    drawer->Link(*action);
    action->ReplaceIconBehaviour(instance->GetBehaviourRef(*drawer),
                                 instance->GetBehaviourRef<Platform::Ui::RectTransform>());
}

// Finished creations do not count, so an action whose load failed can be started again by a later
// request.
bool WorldIconsPanelModel::InFlight(InstanceId id) const {
    return std::any_of(_creations.begin(), _creations.end(),
                       [id](const Creation& creation) { return creation.action == id && !creation.task.IsDone(); });
}

std::size_t WorldIconsPanelModel::CreationsInFlight() const {
    return static_cast<std::size_t>(std::count_if(_creations.begin(), _creations.end(),
                                                  [](const Creation& creation) { return !creation.task.IsDone(); }));
}

void WorldIconsPanelModel::ReleaseInstance(InstanceHandle& handle) {
    if (!handle.IsValid()) return;
    // The result is read while the handle is still held, and only a finished, successful load has
    // an object to destroy; otherwise the handle alone is released.
    if (handle.IsDone() && handle.Succeeded())
        if (SceneObject* instance = handle.Result().Get()) instance->Destroy();
    handle.Release();
}

void WorldIconsPanelModel::Dispose() {
    // Set first, so an OnCreateIcons call from here on returns with its ids left in the list.
    // Cancelling precedes the releases so that no coroutine resumes on a released handle.
    _disposed = true;
    _lifetime.Cancel();
    for (Creation& creation : _creations)
        if (!creation.task.IsDone()) ReleaseInstance(creation.handle);
    _creations.clear();
}

void WorldIconsPanel::BindViews(DuderoContext&) {
    WorldIconsPanelView& view = Ui::Hud::Detail::LoadedView<WorldIconsPanelView>(*this);
    _presenter.Container.Value(view.Owner().GetBehaviourRef<Platform::Ui::RectTransform>());
}

void WorldIconsPanel::BindModels() {
    _presenter.OnShowIcons.Subscribe(Dudero::Delegate<void()>::Bind<&WorldIconsPanelModel::OnShowIcons>(_model));
    _presenter.CreateActions.Subscribe(
        Dudero::Delegate<void(const ActionIds&)>::Bind<&WorldIconsPanelModel::OnCreateIcons>(_model), false);
}

void WorldIconsPanel::Activate() { _presenter.CreateActions.Fire(); }

void WorldIconsPanel::OnShowBegin() { _presenter.OnShowIcons.Fire(); }

} // namespace Ui::WorldIcons
