/*
 * Makes the folder with mkdtemp, which writes the unique ending into `pattern` itself, and ignores
 * removal errors, as a throwing destructor would end the process.
 */
#include "support/temp_dir.h"

#include <cstdlib>

namespace tussel::test {

TempDir::TempDir() {
    std::string pattern = std::filesystem::temp_directory_path() / "tussel-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        throw FileError("Cannot make a temporary folder.");
    }
    m_root = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(m_root, ignored);
}

} // namespace tussel::test
