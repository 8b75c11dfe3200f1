#pragma once

namespace Imra::SimpleUi {

// One switch over the whole interface's touch input: while it is off the scene's input module
// processes nothing. The last writer wins; there is no nesting.
class IInputModule {
public:
    virtual ~IInputModule() = default;
    virtual bool IsEnabled() const = 0;
    virtual void IsEnabled(bool value) = 0;
};

} // namespace Imra::SimpleUi
