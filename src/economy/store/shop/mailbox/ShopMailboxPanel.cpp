/*
 * Puts the Mail tab on screen and wires it up. The panel ties the presenter's properties to the
 * model and the list, and Activate hands the view to the presenter and the list to the mediator. A
 * new StorageEntries value then makes the list refresh fully, and it pulls its rows through the
 * mediator, which reads those same ids and borrows StorageButtons from the pool. A press travels
 * the other way, through ButtonClicked to the model. The template functions at the end build the
 * scene objects the view refers to.
 */
#include "economy/store/shop/mailbox/ShopMailboxPanel.h"

#include "economy/store/shop/mailbox/ShopMailboxModel.h"
#include "economy/store/shop/mailbox/ShopMailboxPanelPresenter.h"
#include "economy/store/shop/mailbox/StorageButton.h"
#include "ecs/Storage/StorageEntity.h"
#include "platform/core/Assert.h"
#include "platform/core/Exception.h"
#include "platform/engine/AssetSystem.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/TemplateParts.h"
#include "services/localization/LocalizedBehaviours.h"

#include <string>

namespace Ui::Store {

using Platform::Engine::SceneObject;

namespace {

// Each entry button's row in the list.
constexpr float EntryHeight = 180.0f;
// Used both as the layout's gap and as part of the list's element size; if the two differed, the
// list's reckoning would drift from where the rows are drawn.
constexpr float EntrySpacing = 10.0f;

// StorageButton has several bases, so the drawer's address need not be the button's own;
// static_cast makes that adjustment but checks nothing at run time.
StorageButton& ButtonOf(Zelk::PooledScrollList::IElementDrawer<StorageEntity>& drawer) {
    // Every drawer this mediator hands out is a StorageButton.
    return static_cast<StorageButton&>(drawer);
}

} // namespace

// --- the mediator ---

ShopMailboxScrollRectMediator::~ShopMailboxScrollRectMediator() { Dispose(); }

// Read from the presenter at each call, with no copy kept here, so Count and EntryAt cannot
// disagree about the list.
std::int32_t ShopMailboxScrollRectMediator::Count() const {
    return static_cast<std::int32_t>(_presenter.StorageEntries.Value().size());
}

// Valid indices run from 0 to Count() - 1; with three entries, 2 is the last and 3 trips the
// assertion. The id is returned by value, so it outlives a later replacement of the vector.
InstanceId ShopMailboxScrollRectMediator::EntryAt(std::int32_t index) const {
    const std::vector<InstanceId>& entries = _presenter.StorageEntries.Value();
    VARNHOLT_ASSERT(index >= 0 && static_cast<std::size_t>(index) < entries.size(),
                    "The mailbox list asked for an entry past its count");
    return entries[static_cast<std::size_t>(index)];
}

// Only the entry changes here. The press listener from GetElement stays on, which works because it
// asks the button for its current entry.
void ShopMailboxScrollRectMediator::RedrawElement(Drawer& drawer, std::int32_t index) {
    ButtonOf(drawer).Activate(EntryAt(index));
}

ShopMailboxScrollRectMediator::Drawer* ShopMailboxScrollRectMediator::GetElement(std::int32_t index) {
    StorageButton& button = _pool.Get(_presenter.EntryContainer.Value());
    // The row's place among its siblings is what the vertical layout orders by, so it has to match
    // the index in the list.
    button.SetSiblingIndex(index);
    button.Activate(EntryAt(index));
    StorageButton* pressed = &button;
    ShopMailboxPanelPresenter* presenter = &_presenter;
    // The entry is looked up at the press: the button may show another one by then, or none.
    button.Subscribe([pressed, presenter] {
        if (StorageEntity* entry = pressed->GetStorageEntity()) presenter->ButtonClicked.Value(entry);
    });
    return &button;
}

// Undoes GetElement before the pool may hand the button out again: off the container, then no
// entry and no press listener. A listener left on would still be there when the next GetElement
// subscribes its own.
void ShopMailboxScrollRectMediator::ReturnElement(std::int32_t, Drawer& drawer) {
    StorageButton& button = ButtonOf(drawer);
    button.SetParent(nullptr, 0);
    button.Deactivate();
    _pool.Return(button);
}

// Runs from the destructor too, and may run twice: the list reference is emptied, so a second call
// finds no list to release. Releasing the list keeps it from calling a mediator that is gone.
void ShopMailboxScrollRectMediator::Dispose() {
    if (ShopMailboxPooledScrollRectBehaviour* list = _list.Get()) list->Release();
    _list = {};
    _active.clear();
}

// --- the panel ---

ShopMailboxPanel::~ShopMailboxPanel() { _disposable.Dispose(); }

// Null before there is a view, when the view is of another type, or once the list itself is gone;
// callers skip their work then.
ShopMailboxPooledScrollRectBehaviour* ShopMailboxPanel::List() const {
    ShopMailboxPanelView* view = GetView<ShopMailboxPanelView>();
    return view != nullptr ? view->ScrollRect.Get() : nullptr;
}

void ShopMailboxPanel::BindViews(DuderoContext&) {
    // The delegate is held in a local and copied into the cleanup, because Unsubscribe has to be
    // given the same one that was subscribed.
    const auto parent = Dudero::Delegate<void(SceneObject* const&)>::Of(*this, [this](SceneObject* const& target) {
        Tarvesk::Windows::IElementsPanelView* view = View();
        if (target != nullptr && view != nullptr) view->SetParent(*target);
    });
    _presenter.Parent.Subscribe(parent, false);
    // The presenter may be disposed before the panel, and has then dropped its listeners already;
    // the cleanups here and in BindModels check for that first.
    _disposable.Add([this, parent] {
        if (!_presenter.IsDisposed()) _presenter.Parent.Unsubscribe(parent);
    });
}

void ShopMailboxPanel::BindModels() {
    const auto changed = Dudero::Delegate<void()>::Of(*this, [this] { _model.OnChanged(); });
    _presenter.CategoryChanged.Subscribe(changed);
    _disposable.Add([this, changed] {
        if (!_presenter.IsDisposed()) _presenter.CategoryChanged.Unsubscribe(changed);
    });
    // The ids passed in are ignored: the list gets them from the mediator, which reads the same
    // property.
    const auto entries =
        Dudero::Delegate<void(const std::vector<InstanceId>&)>::Of(*this, [this](const std::vector<InstanceId>&) {
            if (ShopMailboxPooledScrollRectBehaviour* list = List()) list->FullRefresh();
        });
    _presenter.StorageEntries.Subscribe(entries, false);
    _disposable.Add([this, entries] {
        if (!_presenter.IsDisposed()) _presenter.StorageEntries.Unsubscribe(entries);
    });
    const auto clicked = Dudero::Delegate<void(StorageEntity* const&)>::Of(
        *this, [this](StorageEntity* const& entry) { _model.OnButtonClicked(entry); });
    _presenter.ButtonClicked.Subscribe(clicked, false);
    _disposable.Add([this, clicked] {
        if (!_presenter.IsDisposed()) _presenter.ButtonClicked.Unsubscribe(clicked);
    });
}

void ShopMailboxPanel::Activate() {
    ShopMailboxPanelView* view = GetView<ShopMailboxPanelView>();
    if (view == nullptr || view->ScrollRect.Get() == nullptr) {
        throw Platform::Exception("[ShopMailboxPanel] The panel's view has no pooled list",
                                  "Load the panel from an asset whose view is a ShopMailboxPanelView");
    }
    ShopMailboxPooledScrollRectBehaviour& list = *view->ScrollRect.Get();
    // The container first: a list that already has entries asks for buttons at once.
    _presenter.EntryContainer.Value(view->EntryContainer.Get());
    _presenter.View.Value(view);
    // The mediator needs the list so that its Dispose can release it; set before Initialize, the
    // link exists as soon as the list holds the mediator.
    _mediator.List(list);
    list.Initialize(_mediator);
    // The shop panel may have set the parent before this view existed, when the handler from
    // BindViews had nothing to move. Firing the unchanged value again places the view now.
    if (_presenter.Parent.Value() != nullptr) _presenter.Parent.Fire();
}

void ShopMailboxPanel::OnHideBegin() {
    APanelBuilder::OnHideBegin();
    _model.OnHide();
}

void ShopMailboxPanel::Dispose() { _disposable.Dispose(); }

// --- the template ---

ShopMailboxPanelView& BuildShopMailboxPanel(SceneObject& object, Platform::Tween::TweenManager& tweens,
                                            Platform::Tasks::MainThreadScheduler& scheduler) {
    using Platform::Ui::TemplateParts::Child;
    using Platform::Ui::TemplateParts::Part;
    using Platform::Ui::TemplateParts::RefTo;
    auto& rect = object.AddBehaviour<Platform::Ui::RectTransform>();
    // Anchors at opposite corners tie the view's size to its parent's, whichever container it is
    // moved into.
    rect.AnchorMin({0.0f, 0.0f});
    rect.AnchorMax({1.0f, 1.0f});
    auto& view = object.AddBehaviour<ShopMailboxPanelView>(tweens, scheduler);

    SceneObject& full = Child(object, "NonEmpty");
    SceneObject& scrollObject = Child(full, "ScrollView");
    auto& viewRect = *scrollObject.GetBehaviour<Platform::Ui::RectTransform>();
    viewRect.SizeDelta({1400.0f, 760.0f});
    SceneObject& content = Child(scrollObject, "Container");
    auto& contentRect = *content.GetBehaviour<Platform::Ui::RectTransform>();
    // Anchored and pivoted at the top edge, so a change of the content's height extends it
    // downwards and the first row stays at the top.
    contentRect.AnchorMin({0.0f, 1.0f});
    contentRect.AnchorMax({1.0f, 1.0f});
    contentRect.Pivot({0.5f, 1.0f});
    contentRect.SizeDelta({0.0f, 760.0f});
    auto& column = content.AddBehaviour<Platform::Ui::VerticalLayoutGroup>();
    column.Spacing(EntrySpacing);
    auto& scroll = scrollObject.AddBehaviour<Platform::Ui::ScrollRect>();
    scroll.Content(&contentRect);
    scroll.Vertical(true);
    scroll.Horizontal(false);
    auto& list = scrollObject.AddBehaviour<ShopMailboxPooledScrollRectBehaviour>();
    list.ScrollRect(scroll);
    // The distance from one row's top to the next: 180 + 10 = 190, so the 760 high view shows four
    // rows at a time.
    list.ElementSize(EntryHeight + EntrySpacing);

    SceneObject& empty = Child(object, "Empty");
    Part<Platform::Ui::Label>(empty, "Label");
    // Hidden until the model's first Refresh decides between the two containers.
    empty.SetActive(false);

    auto& category = Part<Platform::Ui::Label>(object, "CategoryLabel");
    auto& categoryKey = category.Owner().AddBehaviour<Zelk::Localization::LocalizationBehaviour>();

    view.ScrollRect = RefTo(list);
    view.EntryContainer = content.GetRef();
    view.NonEmptyContainer = full.GetRef();
    view.EmptyContainer = empty.GetRef();
    // The label gets no key here; ShopMailboxModel::OnChanged sets it when the tab is selected.
    view.CategoryLabels.push_back(RefTo(categoryKey));
    return view;
}

void RegisterShopMailboxPanel(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                              Platform::Tasks::MainThreadScheduler& scheduler) {
    // The lambda holds both services by reference, so they must outlive the registered template.
    assets.RegisterTemplate(std::string(ShopMailboxPanelAddress), [&tweens, &scheduler](SceneObject& object) {
        BuildShopMailboxPanel(object, tweens, scheduler);
    });
}

} // namespace Ui::Store
