#pragma once

#include "platform/di/Injection.h"

#include <vector>

namespace Platform::Engine {
class ABehaviour;
}

namespace Imra::SimpleUi {

// Told of every interface view the scene creates.
class IUiViewOnCreated {
public:
    virtual ~IUiViewOnCreated() = default;
    virtual void Process(Platform::Engine::ABehaviour& view) = 0;
};

class IUiViewFactory {
public:
    virtual ~IUiViewFactory() = default;
    virtual void Process(Platform::Engine::ABehaviour& view) = 0;
};

// What UiViewFactory keeps.
struct UiViewFactoryNeeds {
    std::vector<IUiViewOnCreated*> _list;
};

// Hands a created view to every view hook of its container, in binding order.
class UiViewFactory final : public IUiViewFactory, private Platform::Di::Keeps<UiViewFactoryNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IUiViewFactory>;

    explicit UiViewFactory(const UiViewFactoryNeeds& needs) : Keeps(needs) {}

    void Process(Platform::Engine::ABehaviour& view) override {
        for (IUiViewOnCreated* hook : _list) hook->Process(view);
    }
};

} // namespace Imra::SimpleUi
