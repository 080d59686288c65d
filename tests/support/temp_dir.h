#pragma once

#include "base/files.h"

namespace tussel::test {

/// A fresh folder that is removed, with all that is in it, at the end of its scope.
class TempDir {
public:
    TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir();

    const Path& Root() const { return m_root; }
    Path operator/(const Path& inside) const { return m_root / inside; }

private:
    Path m_root;
};

} // namespace tussel::test
