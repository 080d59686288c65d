/*
 * Turns script text into a tree of DriveSteps, line by line. A stack holds the blocks that are
 * still open: a plain step goes into the body of the top one, and `end` moves the top block into
 * the body of the one below. Included files are parsed by recursion and their steps spliced in.
 */
#include "engine/host/drive_script.h"

#include "base/text.h"

#include <fmt/core.h>

#include <algorithm>

namespace tussel {
namespace {

constexpr int DEEPEST_INCLUDE = 16;

// A # counts only where a word could begin, so a#b is one word. A quoted word may hold blanks and
// # alike.
std::vector<std::string> SplitWords(std::string_view line, const std::string& place) {
    std::vector<std::string> words;
    for (line = Trim(line); !line.empty() && !line.starts_with('#'); line = Trim(line)) {
        const bool quoted = line.starts_with('"');
        line.remove_prefix(quoted ? 1 : 0);
        const std::size_t end = line.find_first_of(quoted ? "\"" : " \t");
        if (quoted && end == std::string_view::npos) {
            throw DriveError(place + ": the quotation is not closed");
        }
        words.emplace_back(line.substr(0, end));
        line = end == std::string_view::npos ? "" : line.substr(end + 1);
    }
    return words;
}

bool OpensBlock(std::string_view verb) {
    return verb == "repeat" || verb == "until-text" || verb == "until-scene" || verb == "if-text";
}

std::vector<DriveStep> Parse(std::string_view text, const Path& file, int depth) {
    // The bottom entry is no real step; its body gathers the steps outside any block.
    std::vector<DriveStep> open(1);
    int lineNumber = 0;
    for (const std::string_view line : Split(text, '\n')) {
        const std::string place = fmt::format("{}:{}", file.string(), ++lineNumber);
        const auto words = SplitWords(line, place);
        if (words.empty()) {
            continue;
        }
        DriveStep step{place, words.front(), {words.begin() + 1, words.end()}};
        if (OpensBlock(step.Verb)) {
            open.push_back(std::move(step));
        } else if (step.Verb == "end" && open.size() > 1) {
            step = std::move(open.back());
            open.pop_back();
            open.back().Body.push_back(std::move(step));
        } else if (step.Verb == "include" && step.Words.size() == 1) {
            // Stops a script that includes itself, directly or in a ring, from recursing without
            // end.
            if (depth == DEEPEST_INCLUDE) {
                throw DriveError(place + ": the scripts include one another");
            }
            const Path included = file.parent_path() / step.Words.front();
            std::ranges::move(Parse(ReadFile(included), included, depth + 1), std::back_inserter(open.back().Body));
        } else {
            // An `end` with no open block lands here as well, and Driver then refuses it as an
            // unknown verb.
            open.back().Body.push_back(std::move(step));
        }
    }
    if (open.size() > 1) {
        throw DriveError(open.back().Place + ": the block has no end");
    }
    return std::move(open.front().Body);
}

} // namespace

std::vector<DriveStep> ParseDriveScript(std::string_view text, const Path& file) {
    return Parse(text, file, 0);
}

} // namespace tussel
