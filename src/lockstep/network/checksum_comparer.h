#pragma once

#include <cstdint>
#include <map>

namespace tussel {

/// Compares the checksums that peers report for the same tick. Remembers the newest ticks only, so that no peer can
/// make it grow without end.
class ChecksumComparer {
public:
    /// True the first time that a report differs from the first one for its tick.
    bool RevealsDesync(int tick, std::uint64_t checksum) {
        Report& first = m_reports.try_emplace(tick, Report{checksum}).first->second;
        const bool revealed = first.Checksum != checksum && !first.Disputed;
        first.Disputed = first.Disputed || revealed;
        if (m_reports.size() > TICKS_KEPT) {
            m_reports.erase(m_reports.begin());
        }
        return revealed;
    }

private:
    static constexpr std::size_t TICKS_KEPT = 1024;

    struct Report {
        std::uint64_t Checksum = 0;
        bool Disputed = false;
    };

    std::map<int, Report> m_reports;
};

} // namespace tussel
