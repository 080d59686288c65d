#pragma once

#include "base/files.h"

#include <string>
#include <vector>

namespace tussel {

/// One line of a script: a verb and its words. A verb that opens a block, which `end` closes, also has a body.
struct DriveStep {
    /// "file:line", for messages.
    std::string Place;
    std::string Verb;
    std::vector<std::string> Words;
    std::vector<DriveStep> Body;
};

/// A script that cannot be read, or a step that failed. Begins with the step's place.
struct DriveError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Splits a script into steps. Words are parted by blanks or held together by double quotes, and # starts a comment.
/// `include FILE` stands for the steps of that file, found beside `file`.
std::vector<DriveStep> ParseDriveScript(std::string_view text, const Path& file);

} // namespace tussel
