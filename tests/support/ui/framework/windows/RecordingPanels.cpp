// The panel scene's recording view, panels and windows.

#include "RecordingPanels.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace Support::Windows {

namespace {

// Writes each recorded call as "name.call" into the scene's shared log, then hands it to the base
// class where the override has base work to run. Panels sign with PanelName, views and windows
// with the name they were given. The window hooks and the panel's bind, activate, show and hide
// hooks only log. The co_return after the throw below makes that function a coroutine, so the
// exception goes to the task's promise.
Platform::Tasks::Task<> Failing() {
    throw std::runtime_error("the hide animation broke");
    co_return;
}

} // namespace

RecordingView::RecordingView(Platform::Tween::TweenManager& tweens, Platform::Tasks::MainThreadScheduler& scheduler,
                             CallRecorder& log, std::string name)
    : PanelView(tweens, scheduler), _log(log), _name(std::move(name)) {}

// Not a coroutine itself, so the line is written at the call and not when the returned task is
// awaited.
Platform::Tasks::Task<> RecordingView::Show() {
    _log.Write(_name + ".Show");
    return PanelView::Show();
}

Platform::Tasks::Task<> RecordingView::Hide() {
    _log.Write(_name + ".Hide");
    // Checked after the write, so a failing hide still appears in the log. The base Hide is
    // skipped.
    if (failHide) return Failing();
    return PanelView::Hide();
}

void RecordingView::SetAsLastSibling() {
    _log.Write(_name + ".SetAsLastSibling");
    PanelView::SetAsLastSibling();
}

Platform::Tasks::Task<> RecordingPanel::LoadPanel() {
    Write("LoadPanel");
    return APanelBuilder::LoadPanel();
}

DuderoEntity* RecordingPanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    Write("BuildHierarchy");
    return APanelBuilder::BuildHierarchy(context, parent);
}

Platform::Tasks::Task<> RecordingPanel::Show() {
    Write("Show");
    return APanelBuilder::Show();
}

Platform::Tasks::Task<> RecordingPanel::Hide() {
    Write("Hide");
    return APanelBuilder::Hide();
}

void RecordingPanel::BindViews(DuderoContext&) { Write("BindViews"); }
void RecordingPanel::BindModels() { Write("BindModels"); }
void RecordingPanel::Activate() { Write("Activate"); }
void RecordingPanel::OnShowBegin() { Write("OnShowBegin"); }
void RecordingPanel::OnShow() { Write("OnShow"); }
void RecordingPanel::OnHideBegin() { Write("OnHideBegin"); }
void RecordingPanel::OnHide() { Write("OnHide"); }
void RecordingPanel::Write(const std::string& call) { _log.Write(PanelName() + "." + call); }

RecordingWindow::RecordingWindow(CallRecorder& log, std::string name) : _log(log), _name(std::move(name)) {}

const std::string& RecordingWindow::Name() const { return _name; }

Platform::Tasks::Task<> RecordingWindow::LoadAll() { return BuildPanels(); }

void RecordingWindow::AddControllers() {
    _log.Write(_name + ".AddControllers");
    // Calling an unset std::function would throw, so a window without adders simply gets no panels
    // from here.
    if (addControllers) addControllers(*this);
}

void RecordingWindow::Open() { _log.Write(_name + ".Open"); }
void RecordingWindow::BeforeHide() { _log.Write(_name + ".BeforeHide"); }
void RecordingWindow::Hide() { _log.Write(_name + ".Hide"); }

// For a window named "Shop", Back(true, false) writes "Shop.Back(true,false)", with no space after
// the comma.
void RecordingWindow::Back(bool isOpenedAsMain, bool isCurrentPopup) {
    _log.Write(_name + ".Back(" + (isOpenedAsMain ? "true" : "false") + "," + (isCurrentPopup ? "true" : "false") +
               ")");
}

const std::string& PrebuiltWindow::Name() const { return _name; }

// Unlike RecordingWindow, this writes no line, so expected logs must not list it.
void PrebuiltWindow::AddControllers() {
    if (addControllers) addControllers(*this);
}

void PrebuiltWindow::Open() { _log.Write(_name + ".Open"); }

} // namespace Support::Windows
