/*
 * Shows a quest as a pooled icon and ties it to an interface element. The factory puts a TaskIcon
 * on the view's own object; SetTask then takes the quest and grows the icon in, BuildHierarchy
 * finds or creates the element and keeps its id, and UpdateTaskIcon passes that id to the first
 * processor that accepts the quest's type, which labels the element. Return undoes the link and
 * hands the icon back to the pool. QuestId and ElementId are what these steps share, so SetTask
 * must run before BuildHierarchy, and BuildHierarchy before UpdateTaskIcon.
 */
#include "ui/hud/shared/TaskIcon.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Quest/QuestEntity.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/engine/WorldPose.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tasks/Task.h"
#include "platform/tween/SceneTweens.h"
#include "platform/ui/Layout.h"
#include "platform/ui/TemplateParts.h"
#include "services/localization/IBbCodeFormatter.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/styles/keys/ETextType.h"
#include "ui/icons/IIconDatabase.h"

namespace Ui::Hud {

namespace {

using Ecs::Duderos::DuderoContextExtensions;
using Ecs::Quests::EQuestType;
using Styles::ETextType;

// The label and style of the element, then the element takes touches.
void SetLabel(DuderoContext& dudero, const InstanceId& id, std::string key, ETextType style) {
    // The element is looked up by id on each call, since it may have been removed since the icon
    // stored the id; then there is nothing to label.
    DuderoEntity* element = GetEntityWithId(dudero, id);
    if (element == nullptr) return;
    element->ReplaceObsoleteLabel(std::move(key), style);
    element->isInteractable(true);
}

// The row's layout once the icon has grown in: unscaled time, so a paused game lays it out too.
Platform::Tasks::Task<> RebuildLater(Platform::Tasks::MainThreadScheduler& scheduler,
                                     Platform::Engine::Ref<Platform::Ui::RectTransform> parent) {
    // The product is cut to whole milliseconds, so the wait is never longer than GrowSeconds asks
    // for.
    co_await scheduler.WaitMilliseconds(static_cast<std::int64_t>(TaskIcon::GrowSeconds * 1000.0f),
                                        Platform::Tasks::ETimeKind::Real);
    // The parent may have been destroyed during the wait, so the reference is resolved here and
    // not before it.
    if (Platform::Ui::RectTransform* rect = parent.Get())
        Platform::Ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

} // namespace

// The order of the tests decides the label: a quest that is both ready and complete gets the
// return text, and completion wins over having been viewed. The return key ends in the quest's
// type, with Regular standing in when the quest has none. A viewed quest in progress gets an empty
// key and no style, which replaces the label it had before.
void QuestUpdateProcessor::UpdateTaskIcon(DuderoContext& dudero, const QuestEntity& quest, const InstanceId& element) {
    const EQuestType type = quest.hasQuestType() ? quest.questType().Type : EQuestType::Regular;
    if (quest.isReadyToComplete())
        SetLabel(dudero, element, std::string(ReturnTo) + "." + Ecs::Quests::ToString(type), ETextType::Orange);
    else if (quest.isComplete())
        SetLabel(dudero, element, CompleteQuest, ETextType::Orange);
    else if (quest.isViewed())
        SetLabel(dudero, element, std::string(), ETextType::None);
    else
        SetLabel(dudero, element, NewAndNotViewed, ETextType::Lightblue);
}

// The label is the quest's own name, taken from its localization key: a key Hunt gives Hunt.Name.
// Just completion changes the colour; being ready or viewed makes no difference here.
void TrackingUpdateProcessor::UpdateTaskIcon(DuderoContext& dudero, const QuestEntity& quest,
                                             const InstanceId& element) {
    const std::string key = quest.hasLocalization() ? quest.localization().Key : std::string();
    SetLabel(dudero, element, key + ".Name", quest.isComplete() ? ETextType::LightGreen : ETextType::GrayDBDBDB);
}

// The corner goes through the object's pose, while width and height stay the local ones, without
// the object's scale. Without a rectangle the result is empty.
Platform::Rect TaskIconView::ContentRect() const {
    const Platform::Ui::RectTransform* rect = Transform.Get();
    if (rect == nullptr) return {};
    const Platform::Rect local = rect->GetRect();
    const Platform::Vector3 corner =
        Platform::Engine::PoseOf(rect->Owner()).TransformPoint(Platform::Vector3{local.x, local.y, 0.0f});
    return {corner.x, corner.y, local.width, local.height};
}

// Keeps the current size as the one SetTask restores, so call it while the rectangle has its
// intended size, not in the middle of a resize.
void TaskIconView::Reset() {
    if (const Platform::Ui::RectTransform* rect = Transform.Get()) {
        const Platform::Rect local = rect->GetRect();
        OriginalSize = Platform::Vector2{local.width, local.height};
    }
}

// The callback is moved out and the member emptied before the call, so it runs once, and a
// callback that sets a new one or reuses the view does not have it wiped afterwards. The object is
// already off by then.
void TaskIconView::CompleteHide() {
    Owner().SetActive(false);
    std::function<void()> done = std::move(_onHidden);
    _onHidden = nullptr;
    if (done) done();
}

TaskIcon::TaskIcon(const TaskIconNeeds& needs, TaskIconView& view, Platform::Engine::SceneObject* parent)
    : Keeps(needs), _view(view.Owner().GetBehaviourRef<TaskIconView>()) {
    view.Owner().SetParent(parent);
}

// Both pictures follow the same condition: on for a quest that is complete or ready to complete,
// off otherwise.
void TaskIcon::UpdateMarks(const QuestEntity& quest) {
    TaskIconView* view = View();
    if (view == nullptr) return;
    const bool done = quest.isComplete() || quest.isReadyToComplete();
    if (Platform::Ui::Image* mark = view->Mark.Get()) mark->Owner().SetActive(done);
    if (Platform::Ui::Image* round = view->Round.Get()) round->Owner().SetActive(done);
}

void TaskIcon::SetTask(const QuestEntity& quest, const std::string& iconName) {
    // Done before the test on the id, so that a quest already shown still gets its marks updated
    // when it completes.
    UpdateMarks(quest);
    const Ecs::Quests::QuestId id = quest.hasQuestId() ? quest.questId().Value : Ecs::Quests::QuestId();
    // The same quest again must not restart the growing, so a new iconName for it is ignored too.
    // An icon back from the pool holds the empty id, so a quest without an id also stops here.
    if (QuestId == id) return;
    QuestId = id;
    QuestType = quest.hasQuestType() ? quest.questType().Type : EQuestType::Regular;
    TaskIconView* view = View();
    if (view == nullptr) return;
    if (Platform::Ui::Image* icon = view->Icon.Get())
        icon->SetSprite(_icons.Find(iconName.empty() ? DefaultIcon : iconName));
    Platform::Engine::SceneObject& object = view->Owner();
    // A reused icon still has its old place among its siblings; this puts it at the end of the
    // row.
    object.SetAsLastSibling();
    object.SetActive(true);
    if (Platform::Ui::RectTransform* rect = view->Transform.Get()) {
        // Size, scale and alpha are all set anew, because a reused view keeps whatever its last
        // use left. The scale starts at 0 so that the tween has something to grow from.
        rect->SetSizeWithCurrentAnchors(Platform::Ui::EAxis::Vertical, view->OriginalSize.y);
        rect->SetSizeWithCurrentAnchors(Platform::Ui::EAxis::Horizontal, view->OriginalSize.x);
    }
    object.LocalScale(Platform::Vector3{0.0f, 0.0f, 0.0f});
    if (Platform::Ui::CanvasGroup* group = view->Group.Get()) group->Alpha(1.0f);
    Platform::Tween::LocalScale(_tweens, object, Platform::Vector3{1.0f, 1.0f, 1.0f}, GrowSeconds);
    // The layout that has to follow the growth is the parent's, not the icon's own. With no parent
    // the reference stays empty and RebuildLater finds nothing to rebuild.
    Platform::Engine::SceneObject* parent = object.Parent();
    Platform::Engine::Ref<Platform::Ui::RectTransform> parentRect;
    if (parent != nullptr) parentRect = parent->GetBehaviourRef<Platform::Ui::RectTransform>();
    Platform::Tasks::Task<> rebuild = RebuildLater(_scheduler, std::move(parentRect));
}

// The first processor that accepts the type ends the search, so their order matters if two accept
// the same one. A type that none accepts leaves the label alone.
void TaskIcon::UpdateTaskIcon(DuderoContext& dudero, const QuestEntity& quest) {
    const EQuestType type = quest.hasQuestType() ? quest.questType().Type : EQuestType::Regular;
    for (ITaskUpdateProcessor* processor : _processors)
        if (processor->Accepts(type)) {
            processor->UpdateTaskIcon(dudero, quest, ElementId);
            return;
        }
}

void TaskIcon::SetSiblingIndex(int index) {
    // The test for a negative index has to come before the cast, which would turn -1 into a huge
    // position.
    if (TaskIconView* view = View(); view != nullptr && index >= 0)
        view->Owner().SetSiblingIndex(static_cast<std::size_t>(index));
}

// The element's name is built from the quest, so a quest with id Q7 gives Task.Q7 and a second
// call finds the same element instead of creating another. No parent or no view gives null and
// changes nothing.
DuderoEntity* TaskIcon::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    TaskIconView* view = View();
    if (parent == nullptr || view == nullptr) return nullptr;
    const std::string name = "Task." + QuestId.Value();
    Ecs::Duderos::UiElementRef self{Owner().GetBehaviourRef<TaskIcon>()};
    Platform::Ui::RectTransform* rect = view->Transform.Get();
    DuderoEntity* element = DuderoContextExtensions::Find(context, DuderoContextExtensions::ChildName(*parent, name));
    if (element == nullptr) {
        // The type is chosen at creation alone; an element found by name keeps the one it has.
        const auto type =
            QuestType == EQuestType::Blueprint ? Ecs::Duderos::EUiType::BlueprintTracking : Ecs::Duderos::EUiType::Task;
        element = DuderoContextExtensions::Create(context, *parent, name, type, self, rect);
        if (element == nullptr) return nullptr;
    }
    // A found element may still point to an icon that showed this quest earlier, so its references
    // are replaced on both paths.
    element->ReplaceUiElement(self);
    if (rect != nullptr) element->ReplaceRectTransform(view->Transform);
    view->SetUiElement(*element);
    if (element->hasId()) ElementId = element->id().Value;
    element->ReplaceQuestIdValue(QuestId);
    element->isShowHint(true);
    return element;
}

// Emptying QuestId lets SetTask accept the same quest again after reuse; otherwise it would take
// it as already shown and leave the icon off.
void TaskIcon::Return(Zelk::APrefabPool<TaskIcon>& pool) {
    if (DuderoEntity* element = GetEntityWithId(_dudero, ElementId); element != nullptr && element->hasQuestIdValue())
        element->RemoveQuestIdValue();
    QuestId = Ecs::Quests::QuestId();
    TaskIconView* view = View();
    if (view == nullptr) {
        pool.Return(*this);
        return;
    }
    // The callback holds the pool by reference, so the pool must still exist when it runs.
    // CompleteHide turns the object off first and then runs the callback that is waiting.
    view->Return([this, &pool] { pool.Return(*this); });
    view->CompleteHide();
}

void TaskIcon::SetParent(Platform::Engine::SceneObject* parent) {
    if (TaskIconView* view = View()) view->Owner().SetParent(parent);
}

void TaskIcon::Clear() {
    if (TaskIconView* view = View()) view->Clear();
}

Platform::Rect TaskIcon::ContentRect() const {
    const TaskIconView* view = View();
    return view != nullptr ? view->ContentRect() : Platform::Rect{};
}

// Builds the icon's object in code: the background and the button sit on the object itself, the
// three pictures on children.
TaskIconView& BuildTaskIconView(Platform::Engine::SceneObject& object) {
    using Platform::Ui::TemplateParts::ChildRect;
    using Platform::Ui::TemplateParts::RefTo;
    auto& rect = object.AddBehaviour<Platform::Ui::RectTransform>();
    rect.SizeDelta(Platform::Vector2{96.0f, 96.0f});
    auto& background = object.AddBehaviour<Platform::Ui::Image>();
    auto& view = object.AddBehaviour<TaskIconView>();
    view.Transform = RefTo(rect);
    view.Background = RefTo(background);
    view.Button = RefTo(object.AddBehaviour<Platform::Ui::Button>());
    view.Group = RefTo(object.AddBehaviour<Platform::Ui::CanvasGroup>());
    const auto picture = [&object](const char* name) {
        auto& image = ChildRect(object, name).Owner().AddBehaviour<Platform::Ui::Image>();
        // The pictures lie over the button, so they must not catch the touches meant for it.
        image.RaycastTarget(false);
        return RefTo(image);
    };
    view.Icon = picture("Icon");
    view.Round = picture("Round");
    view.Mark = picture("Mark");
    // Has to follow SizeDelta, since it records the size that SetTask will restore. The object
    // then stays off until SetTask turns it on.
    view.Reset();
    object.SetActive(false);
    return view;
}

// The processors keep the order in which the container gives them, and UpdateTaskIcon searches
// them in that order. The icon joins the view's own object, so turning that object off hides both.
TaskIcon& TaskIcon::Factory::Create(Platform::Engine::SceneObject* parent) {
    Platform::Di::Container& container = ProductContainer();
    TaskIconView& view = container.Resolve<TaskIconView>();
    std::vector<ITaskUpdateProcessor*> processors = container.ResolveAll<ITaskUpdateProcessor>();
    const TaskIconNeeds needs{container.Resolve<Ui::IIconDatabase>(), std::move(processors),
                              container.Resolve<DuderoContext>(), container.Resolve<Platform::Tween::TweenManager>(),
                              container.Resolve<Platform::Tasks::MainThreadScheduler>()};
    return view.Owner().AddBehaviour<TaskIcon>(needs, view, parent);
}

} // namespace Ui::Hud
