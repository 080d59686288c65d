#pragma once

#include "engine/ui/art/sprite.h"

namespace tussel {

/// The pictures that a player can pick from. From content/catalog/avatars.json.
class AvatarCollection {
public:
    AvatarCollection();
    static const AvatarCollection& Current();

    const std::vector<Sprite>& GetAvatars() const { return m_avatars; }
    /// Counts from 0, one less than the backend does. The first picture, for an index outside the list.
    const Sprite& GetAvatar(int index) const;

private:
    std::vector<Sprite> m_avatars;
};

} // namespace tussel
