#pragma once

#include "engine/ui/art/sprite.h"

namespace tussel {

/// What the downloaded bundle brought: data only, and nothing that a match reads. Empty until one has been opened.
class ContentBundle {
public:
    static ContentBundle& Current();

    /// Replaces the content with that of a zip archive. False, and no change, if any of it cannot be read.
    bool Open(std::string_view archive);

    const std::vector<Sprite>& Splashes() const { return m_splashes; }

private:
    std::vector<Sprite> m_splashes;
};

} // namespace tussel
