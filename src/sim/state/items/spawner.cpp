#include "sim/state/frame.h"

namespace tussel {

void Spawner::TakeDamage(Frame& frame) {
    frame.Events().HitSpawner(Fields.Id);
}

} // namespace tussel
