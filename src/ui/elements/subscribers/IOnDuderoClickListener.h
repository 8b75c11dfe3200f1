#pragma once

class DuderoEntity;

namespace Ecs::Duderos {

// Hears every click on any element, before the element's own subscribers (the click sound).
class IOnDuderoClickListener {
public:
    virtual void OnClick(DuderoEntity& element) = 0;

protected:
    ~IOnDuderoClickListener() = default;
};

} // namespace Ecs::Duderos
