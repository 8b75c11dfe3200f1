#pragma once

// The tutorial's cheats: the tutor label, automatic play and ending the tutorial at once; and the
// test step runner held for the panel, drawing nothing.

#include "debug/cheats/CheatConfig.h"
#include "platform/di/Injection.h"

#include <string_view>
#include <vector>

namespace Ecs::Duderos::Tutorial {
class ITutorialStep;
}
namespace Shared {
class SharedContextProvider;
class TutorialContextProvider;
} // namespace Shared
namespace Ui::Hints {
class TutorialMessagePanelPresenter;
}
namespace Ui::TestHelpers {
class TestTutorialStep;
}
namespace Ui::TutorLabel {
class TutorLabelPresenter;
}
namespace Zelk::Statistics {
class IStatistics;
}

namespace Ui::Cheats {

// What CollectTutorialCheat keeps.
struct CollectTutorialCheatNeeds {
    TestHelpers::TestTutorialStep& _steps;
};

class CollectTutorialCheat final : public ICheat, private Platform::Di::Keeps<CollectTutorialCheatNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ICheat>;
    using Keeps::Keeps;

    static constexpr std::string_view Name = "Ui.Cheats.CollectTutorialCheat";

    std::string_view FullName() const override { return Name; }
    void Create(CheatPanelDrawer&) override {}
};

// What TutorialInfoCheat keeps.
struct TutorialInfoCheatNeeds {
    std::vector<::Ecs::Duderos::Tutorial::ITutorialStep*> _steps;
    ::Shared::SharedContextProvider& _shared;
    ::Shared::TutorialContextProvider& _tutorial;
    Hints::TutorialMessagePanelPresenter& _message;
    Zelk::Statistics::IStatistics& _statistics;
    TutorLabel::TutorLabelPresenter& _label;
};

class TutorialInfoCheat final : public ICheat, private Platform::Di::Keeps<TutorialInfoCheatNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ICheat>;
    using Keeps::Keeps;

    static constexpr std::string_view Name = "Ui.Cheats.TutorialInfoCheat";
    static constexpr std::string_view CompleteStep = "CompleteTutorial";

    std::string_view FullName() const override { return Name; }
    void Create(CheatPanelDrawer& drawer) override;

    void FlipLabel();
    // Turns automatic play on or off; a completed tutorial is left alone.
    void SetAutoPlay(bool isOn);
    // Ends the running tutorial now, exiting its current step when a bound step has its id.
    void Complete();
};

} // namespace Ui::Cheats
