// Sound buttons of a new pooled object: each is wired to play its clip when clicked while its button
// is interactable, hidden ones too; the button keeps one callback and drops it when destroyed.

#include "creatures/sound/AudioButtonBehaviour.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Sound/SoundContext.h"
#include "platform/engine/SceneHost.h"
#include "platform/ui/Controls.h"
#include "platform/ui/PointerEvents.h"
#include "startup/pools/InitializeSoundButtonInPoolObjectSystem.h"
#include "support/sound/SoundRequests.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace SoundButtonTest {

using Platform::Engine::SceneObject;

// The view's own behaviour, which the hook is handed.
class ViewRoot final : public Platform::Engine::ABehaviour {};

struct SoundButtons : testing::Test {
    SoundButtons() { host.AddScene("Ui"); }

    // A button object under the parent that clicks with the clip.
    Audio::AudioButtonBehaviour& Button(SceneObject& parent, const char* name, const char* clip) {
        SceneObject& object = host.CreateObject(name);
        object.SetParent(&parent);
        object.AddBehaviour<Platform::Ui::Button>();
        return object.AddBehaviour<Audio::AudioButtonBehaviour>(Audio::SoundId(clip));
    }

    static void Click(Audio::AudioButtonBehaviour& button) {
        Platform::Ui::PointerEventData data;
        button.OnPointerClick(data);
    }

    std::vector<std::string> Heard() {
        std::vector<std::string> clips;
        for (const Support::Sound::Request& request : Support::Sound::Requests(sound)) {
            EXPECT_FALSE(request.Position);
            clips.push_back(request.Clip.Value());
        }
        return clips;
    }

    Platform::Engine::SceneHost host;
    SoundContext sound;
    ::Shared::SoundContextProvider soundProvider{Platform::Di::ByHand{}, sound};
    Zelk::InitializeSoundButtonInPoolObjectSystem hook{{soundProvider}};
    SceneObject& view = host.CreateObject("View");
    ViewRoot& root = view.AddBehaviour<ViewRoot>();
};

TEST_F(SoundButtons, AClickPlaysTheClipOnlyWhileTheButtonIsInteractableAndHiddenButtonsAreWiredToo) {
    Audio::AudioButtonBehaviour& open = Button(view, "Open", "SimpleBtn");
    Audio::AudioButtonBehaviour& locked = Button(view, "Locked", "Locked.Click");
    locked.Owner().GetBehaviour<Platform::Ui::Button>()->Interactable(false);
    Audio::AudioButtonBehaviour& hidden = Button(view, "Hidden", "Hidden.Click");
    hidden.Owner().SetActive(false);

    hook.Process(root);
    // Shown after the hook ran: it was wired while hidden.
    hidden.Owner().SetActive(true);
    Click(open);
    Click(locked);
    Click(hidden);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"SimpleBtn", "Hidden.Click"}));
}

TEST_F(SoundButtons, ASecondSubscriptionReplacesTheFirstAndADestroyedButtonCallsNothing) {
    Audio::AudioButtonBehaviour& button = Button(view, "Open", "SimpleBtn");
    int first = 0;
    int second = 0;
    button.Subscribe([&] { ++first; });
    button.Subscribe([&] { ++second; });
    Click(button);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);

    button.Owner().Destroy();
    Click(button);
    EXPECT_EQ(second, 1);
}

} // namespace SoundButtonTest
