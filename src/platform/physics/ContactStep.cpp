// The trigger contact step of the physics world: which trigger pairs started or stopped touching
// since the last fixed step, told to the contact receivers of both sides.

#include "platform/core/LogSink.h"
#include "platform/physics/BulletWorld.h"
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>

namespace Platform::Physics {

namespace {

bool PairLess(const ACollider* aFirst, const ACollider* aSecond, const ACollider* bFirst, const ACollider* bSecond) {
    if (aFirst->Id() != bFirst->Id()) return aFirst->Id() < bFirst->Id();
    return aSecond->Id() < bSecond->Id();
}

void Tell(Engine::SceneObject& object, ACollider& other, bool enter) {
    // Inactive and destroyed objects run no behaviours; the other side is still told.
    if (!object.ActiveInHierarchy()) return;
    for (IContactReceiver* receiver : object.GetBehaviours<IContactReceiver>()) {
        if (enter) {
            receiver->OnTriggerEnter(other);
        } else {
            receiver->OnTriggerExit(other);
        }
    }
}

} // namespace

void PhysicsWorld::StepContacts() {
    if (_stepping) {
        LogSink::Instance().Write(ELogLevel::Warning, "[PhysicsWorld] Contact step asked for while one is told");
        return;
    }
    SyncTransforms();
    _bullet->broadphase.calculateOverlappingPairs(&_bullet->dispatcher);

    _nextContacts.clear();
    btBroadphasePairArray& pairs = _bullet->world.getPairCache()->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) {
        const btBroadphasePair& pair = pairs[i];
        auto* first = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
        auto* second = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
        if (!Touching(*first, *second)) continue;
        auto* a = static_cast<ACollider*>(first->getUserPointer());
        auto* b = static_cast<ACollider*>(second->getUserPointer());
        if (b->Id() < a->Id()) std::swap(a, b);
        _nextContacts.push_back({a, b});
    }
    auto less = [](const ContactPair& x, const ContactPair& y) {
        return PairLess(x.first, x.second, y.first, y.second);
    };
    std::sort(_nextContacts.begin(), _nextContacts.end(), less);

    // Exits of every pair that stopped (also by a disabled, deactivated or destroyed side), then
    // enters, each in pair order.
    _events.clear();
    std::set_difference(_contacts.begin(), _contacts.end(), _nextContacts.begin(), _nextContacts.end(),
                        EventInserter{_events, false}, less);
    std::set_difference(_nextContacts.begin(), _nextContacts.end(), _contacts.begin(), _contacts.end(),
                        EventInserter{_events, true}, less);
    _contacts.swap(_nextContacts);
    _delivering.swap(_keepAlive);

    _stepping = true;
    struct Reset {
        PhysicsWorld& world;
        ~Reset() {
            world._stepping = false;
            world._delivering.clear();
        }
    } reset{*this};
    for (std::size_t i = 0; i < _events.size(); ++i) Deliver(_events[i]);
}

void PhysicsWorld::Deliver(const ContactEvent& event) {
    auto tellSide = [&](ACollider& self, ACollider& other) {
        Engine::SceneObject& object = self.Owner();
        Tell(object, other, event.enter);
        if (self._body != nullptr && &self._body->Owner() != &object) Tell(self._body->Owner(), other, event.enter);
    };
    tellSide(*event.pair.first, *event.pair.second);
    tellSide(*event.pair.second, *event.pair.first);
}

} // namespace Platform::Physics
