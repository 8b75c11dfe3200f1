#pragma once

// The reels' world: the headless scene host and clock, the scheduler and the tweens a reel and a
// row run on, the style the cells colour from, the project's sound requests, and the cell pool
// over a container whose template binding makes a new cell view for every request.

#include "creatures/sound/SoundContextExtensions.h"
#include "economy/offers/spinner/SlotMachineItem.h"
#include "economy/offers/spinner/SlotMachineProcessorView.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Sound/SoundContext.h"
#include "ecs/Sound/SoundMatcher.h"
#include "platform/di/Container.h"
#include "platform/di/SceneObjectBindings.h"
#include "platform/engine/SceneHost.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tween/TweenManager.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/icons/IIconDatabase.h"

#include <memory>
#include <string>

namespace SpinnerTests {

class NoIcons final : public Ui::IIconDatabase {
public:
    Ui::IconSprite Find(const ::Zelk::Storekeeper::ItemId&) const override { return nullptr; }
    Ui::IconSprite Find(const ::Trade::TradeItemId&) const override { return nullptr; }
    Ui::IconSprite Find(const std::string&) const override { return nullptr; }
    bool Has(const ::Zelk::Storekeeper::ItemId&) const override { return false; }
    bool Has(const ::Trade::TradeItemId&) const override { return false; }
    bool Has(const std::string&) const override { return false; }
};

inline const Platform::Color Gray{0.76f, 0.76f, 0.76f, 1.0f};
inline const Platform::Color Orange{1.0f, 0.5f, 0.0f, 1.0f};

struct ReelWorld {
    ReelWorld() {
        style.WindowStyle.LabelStyles = {{Ui::Styles::ETextType::GrayC3C3C3, Gray},
                                         {Ui::Styles::ETextType::Orange, Orange}};
        container.BindInstance(host);
        container.BindInstance<Ui::IIconDatabase>(icons);
        auto binding = container.Bind<Ui::Offers::SlotMachineItemBehaviour>();
        Platform::Di::FromComponentInNewTemplate(binding, [this](Platform::Engine::SceneObject& object) {
            ++made;
            Ui::Offers::BuildSlotMachineItemView(object, tweens, &style);
        });
        binding.AsTransient();
        container.Build();
    }

    // One rendered frame of that length: the routines, then the tweens.
    void Frame(float seconds) {
        time.BeginFrame(seconds);
        scheduler.Update();
        tweens.Step();
    }
    void Frames(int count, float seconds) {
        for (int i = 0; i < count; ++i) Frame(seconds);
    }

    // How often the clip was asked for.
    int Played(const char* clip) {
        int count = 0;
        for (SoundEntity* entity : sound.GetGroup(SoundMatcher::Clip()))
            count += entity->clip().Value == Audio::SoundId(clip) ? 1 : 0;
        return count;
    }

    Platform::Engine::SceneHost host;
    Platform::Engine::SceneObject& canvas = host.CreateObject("Canvas");
    Platform::Engine::EngineTime time;
    Platform::Tasks::MainThreadScheduler scheduler{time};
    Platform::Tween::TweenManager tweens{time};
    Ui::Styles::StyleConfig style;
    NoIcons icons;
    SoundContext sound;
    ::Shared::SoundContextProvider soundProvider{Platform::Di::byHand, sound};
    int made = 0;
    Platform::Di::Container container{"Spinner"};
    Ui::Offers::SlotMachineItem::Factory factory{container};
    Ui::Offers::SlotMachineItem::Pool pool{factory};
    Ui::Offers::SlotMachineProcessorView processorView{soundProvider, pool};
};

} // namespace SpinnerTests
