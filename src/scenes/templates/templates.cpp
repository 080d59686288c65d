#include "scenes/templates/templates.h"

namespace tussel {

void RegisterTemplates() {
    // Characters
    RegisterCharacterTemplates();

    // Weapons, hats and projectiles

    // Items and parts of arenas
}

} // namespace tussel
