#pragma once

// The quest book's window ("Quests"): the quest type tabs, the list of the tab's quests and the
// selected quest's details, under the organizers' background, the top border and label, the
// currencies, the storage and the back buttons. Opened plainly or with a QuestId to show that quest.
//
// The HUD, the organizer header and the hints open it by its type, so the class is known here; its
// panels belong to the book's screens above this area, which add them through IQuestBookPanels.
// Its virtual members stay inline so that naming its type needs nothing of those screens.

#include "economy/store/IOrganizerWindow.h"
#include "platform/di/Injection.h"
#include "progression/quests/keys/QuestId.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/IOpenWindow.h"
#include "ui/guidance/quests/IQuestBookPanels.h"

#include <optional>
#include <string>
#include <vector>

namespace Ui::Guidance {

// What QuestsWindow keeps.
struct QuestsWindowNeeds {
    // The book's body; none in a scene without the book's screens.
    std::vector<IQuestBookPanels*> _panels;
};

class QuestsWindow final : public Tarvesk::Windows::AWindow,
                           public Tarvesk::Windows::IOpenWindow<Ecs::Quests::QuestId>,
                           public ::Ui::Organizers::IOrganizerWindow,
                           private Platform::Di::Keeps<QuestsWindowNeeds> {
public:
    using Injection =
        Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IOpenWindow<Ecs::Quests::QuestId>,
                                 ::Ui::Organizers::IOrganizerWindow>;

    QuestsWindow() = default;
    explicit QuestsWindow(const QuestsWindowNeeds& needs) : Keeps(needs) {}

    const std::string& Name() const override { return _name; }
    // Sets the quest to select and its tab before the panels are shown.
    void Open(const Ecs::Quests::QuestId& quest) override {
        OpenedQuest = quest;
        for (IQuestBookPanels* panels : _panels) panels->OnOpen(quest);
    }

    // The scene's one builder of that class, appended to the window's panels.
    template <typename TBuilder>
    TBuilder& AddPanel() {
        return AddController<TBuilder>();
    }

    // The quest the window was last opened on.
    std::optional<Ecs::Quests::QuestId> OpenedQuest;

protected:
    void AddControllers() override {
        for (IQuestBookPanels* panels : _panels) panels->AddPanels(*this);
    }
    // Titles the window.
    void Open() override {
        for (IQuestBookPanels* panels : _panels) panels->OnOpen();
    }

private:
    std::string _name = "Quests";
};

} // namespace Ui::Guidance
