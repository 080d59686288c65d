#pragma once

#include "engine/scene/scene_object.h"

namespace tussel {

/// Base of whatever a caller posts along with a custom event.
struct EventArgs {
    virtual ~EventArgs() = default;
};

struct AudioEventArgs : EventArgs {
    explicit AudioEventArgs(SceneObject* source) : SourceObject(source) {}

    WeakHandle<SceneObject> SourceObject;
    std::string MappedEventName;
};

} // namespace tussel
