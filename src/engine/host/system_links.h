#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tussel {

/// Hands web and mail addresses to the system. Until a host installs an opener they are only recorded.
class SystemLinks {
public:
    static SystemLinks& Current();

    /// Anything but an "https:", "http:" or "mailto:" address is refused, with a warning.
    void Open(const std::string& address);
    const std::vector<std::string>& Opened() const { return m_opened; }

    std::function<void(const std::string&)> Opener;

private:
    std::vector<std::string> m_opened;
};

} // namespace tussel
