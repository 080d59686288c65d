#pragma once

#include "engine/scene/scene_object.h"

namespace tussel {

/// A component that is reached through T::Instance(). The instance is forgotten when it is destroyed.
template <class T, class Base = Component> class Singleton : public Base {
public:
    /// Null when there is none.
    static T* Instance() { return static_cast<T*>(Registered().Get()); }

protected:
    using Base::Base;

    /// The newest wins.
    void BecomeInstance() { Registered() = this; }

    /// The first wins: a later one destroys its own object and gets false.
    bool ClaimInstance() {
        if (Registered() && Registered().Get() != this && !Registered()->IsBeingDestroyed()) {
            this->Owner().Destroy();
            return false;
        }
        BecomeInstance();
        return true;
    }

    /// As ClaimInstance, and the winner's object is kept across scene loads.
    bool ClaimKeptInstance() {
        const bool claimed = ClaimInstance();
        if (claimed) {
            this->Owner().KeepAcrossScenes();
        }
        return claimed;
    }

private:
    static WeakHandle<Component>& Registered() {
        static WeakHandle<Component> instance;
        return instance;
    }
};

} // namespace tussel
