#pragma once

/// Random bytes seldom make a document that a reader gets far into; a real one that the input damages does.

#include "base/bytes.h"

#include <string>

namespace tussel::test {

/// Each four bytes of `edits` overwrite one byte of `document`, at the place that the last three give, or, when the
/// first is above 250, cut it short there.
template <class Document> Document Damaged(Document document, ByteView edits) {
    constexpr std::uint8_t CUT = 250;
    for (; edits.size() >= 4 && !document.empty(); edits = edits.subspan(4)) {
        const std::size_t place = (edits[1] + edits[2] * 256u + edits[3] * 65536u) % document.size();
        if (edits[0] > CUT) {
            document.resize(place);
        } else {
            document[place] = static_cast<typename Document::value_type>(edits[0]);
        }
    }
    return document;
}

} // namespace tussel::test
