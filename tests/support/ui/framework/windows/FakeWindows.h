/*
 * Each window turns the stack's calls into entries of the form name, dot, call, so OnShow on the
 * window named "Hud" is logged as "Hud.OnShow". One base class does the logging and runs shows and
 * hides as coroutines that a test can hold or, for a show, make fail through public flags. The
 * final windows add a fixed name and the marker interfaces they carry, and one of them also takes
 * open arguments. Windows given the same log append to it in call order, which is what makes their
 * entries comparable.
 */
#pragma once

// Windows that write every call the window stack makes into one shared log, so a test compares the
// exact order of calls across windows.

#include "platform/tasks/Scheduler.h"
#include "platform/tasks/Task.h"
#include "ui/framework/windows/keys/IOpenWindow.h"
#include "ui/framework/windows/keys/IWindow.h"
#include "ui/framework/windows/keys/WindowMarkers.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace Support::Windows {

using CallLog = std::vector<std::string>;

// Name and InProcessLoaded only answer and leave no entry in the log. The log and the scheduler
// are held by reference, so both must outlive the window.
class FakeWindow : public Tarvesk::Windows::IWindow {
public:
    FakeWindow(std::string name, CallLog& log, Platform::Tasks::MainThreadScheduler& scheduler)
        : _name(std::move(name)), _log(log), _scheduler(scheduler) {}

    const std::string& Name() const override { return _name; }
    bool InProcessLoaded() const override { return loading; }
    void Initialize() override { Write("Initialize"); }
    void Dispose() override { Write("Dispose"); }
    // The hold flag goes in by reference and the fail flag by value: clearing holdShow later ends
    // the wait, but failShow counts as it stood when OnShow was called.
    Platform::Tasks::Task<> OnShow() override { return Step("OnShow", holdShow, failShow); }
    Platform::Tasks::Task<> OnHide() override { return Step("OnHide", holdHide, false); }
    // Both flags are spelled out in the entry, for example "Shop.OnBack(true,false)" for a main
    // window that is not the current popup.
    void OnBack(bool isOpenedAsMain, bool isCurrentPopup) override {
        Write(std::string("OnBack(") + (isOpenedAsMain ? "true" : "false") + "," + (isCurrentPopup ? "true" : "false") +
              ")");
    }
    void OnFocusLost() override { Write("OnFocusLost"); }

    // While set, a show (or hide) waits; it ends in the first frame after it is cleared.
    bool holdShow = false;
    bool holdHide = false;
    bool failShow = false;
    bool loading = false;

protected:
    void Write(const std::string& call) { _log.push_back(_name + "." + call); }

private:
    // The entry is written before the wait, so a held or failing show is logged too. With both
    // flags set, the show waits first and throws afterwards. The call text is taken by value
    // because the coroutine may outlive the caller's string; hold refers to the window's own
    // field, so the window must live until the wait ends.
    Platform::Tasks::Task<> Step(std::string call, const bool& hold, bool fail) {
        Write(call);
        if (hold) co_await _scheduler.WaitUntil([&hold] { return !hold; });
        if (fail) throw std::runtime_error(_name + " failed to show");
    }

    std::string _name;
    CallLog& _log;
    Platform::Tasks::MainThreadScheduler& _scheduler;
};

// The heads-up display: the location's main window; creatures run and multi-touch is on under it.
class HudWindow final : public FakeWindow,
                        public Tarvesk::Windows::IMainWindow,
                        public Tarvesk::Windows::INoPauseWindow,
                        public Tarvesk::Windows::IMultitouchWindow {
public:
    HudWindow(CallLog& log, Platform::Tasks::MainThreadScheduler& scheduler) : FakeWindow("Hud", log, scheduler) {}
};

class InventoryWindow final : public FakeWindow {
public:
    InventoryWindow(CallLog& log, Platform::Tasks::MainThreadScheduler& scheduler)
        : FakeWindow("Inventory", log, scheduler) {}
};

class ShopWindow final : public FakeWindow {
public:
    ShopWindow(CallLog& log, Platform::Tasks::MainThreadScheduler& scheduler) : FakeWindow("Shop", log, scheduler) {}
};

class DeadWindow final : public FakeWindow, public Tarvesk::Windows::INoPauseWindow {
public:
    DeadWindow(CallLog& log, Platform::Tasks::MainThreadScheduler& scheduler) : FakeWindow("Dead", log, scheduler) {}
};

class PopupWindow final : public FakeWindow, public Tarvesk::Windows::IPopUp {
public:
    PopupWindow(CallLog& log, Platform::Tasks::MainThreadScheduler& scheduler) : FakeWindow("Popup", log, scheduler) {}
};

// Differs from PopupWindow only in its name, so entries of two popups stay distinguishable.
class NoticeWindow final : public FakeWindow, public Tarvesk::Windows::IPopUp {
public:
    NoticeWindow(CallLog& log, Platform::Tasks::MainThreadScheduler& scheduler)
        : FakeWindow("Notice", log, scheduler) {}
};

// Opens with a quest number or with a text; each Open writes which one ran.
class QuestsWindow final : public FakeWindow,
                           public Tarvesk::Windows::IOpenWindow<int>,
                           public Tarvesk::Windows::IOpenWindow<std::string> {
public:
    QuestsWindow(CallLog& log, Platform::Tasks::MainThreadScheduler& scheduler)
        : FakeWindow("Quests", log, scheduler) {}
    // The type word keeps the overloads apart: 7 gives "Quests.Open(int 7)", the text "7" gives
    // "Quests.Open(string 7)".
    void Open(const int& quest) override { Write("Open(int " + std::to_string(quest) + ")"); }
    void Open(const std::string& text) override { Write("Open(string " + text + ")"); }
};

} // namespace Support::Windows
