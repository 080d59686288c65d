/*
 * Packs values into a run of bits, lowest bit first, and reads them back; the same Serialize call
 * does either, depending on the stream's direction. Writing gathers bits in a 64-bit word and
 * moves it to the buffer once full, while reading picks bits straight from the source bytes. The
 * position counts bits both ways, and the written length follows from it, because the buffer is
 * grown ahead of need. Values carry no tags, so they must be read in the order and widths in which
 * they were written.
 */
#include "lockstep/serialization/sim_bit_stream.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <cstring>

namespace tussel {
namespace {

static_assert(std::endian::native == std::endian::little, "words are copied to and from bytes as they lie in memory");

constexpr int WORD_BITS = 64;

std::uint64_t LowBits(std::uint64_t bits, int count) {
    // A shift by 64 would be undefined, so a full word skips the mask.
    return count == WORD_BITS ? bits : bits & ((std::uint64_t{1} << count) - 1);
}

} // namespace

Bytes SimBitStream::ToBytes() const& {
    RequireWriting();
    Bytes bytes;
    bytes.reserve((m_position + 7) / 8);
    bytes.assign(m_written.begin(), m_written.begin() + static_cast<std::ptrdiff_t>(WholeWordBytes()));
    AppendLastBytes(bytes);
    return bytes;
}

Bytes SimBitStream::ToBytes() && {
    RequireWriting();
    // Cuts off the room grown in advance, so that the last bytes follow the whole words directly.
    m_written.resize(WholeWordBytes());
    AppendLastBytes(m_written);
    return std::move(m_written);
}

std::size_t SimBitStream::WholeWordBytes() const {
    return m_position / WORD_BITS * sizeof m_word;
}

void SimBitStream::AppendLastBytes(Bytes& bytes) const {
    const auto* last = reinterpret_cast<const std::uint8_t*>(&m_word);
    // Only the bytes in use are added: after 70 bits, 8 bytes are in whole words and the 6 bits
    // left take one more.
    bytes.insert(bytes.end(), last, last + ((m_position % WORD_BITS) + 7) / 8);
}

void SimBitStream::WriteBits(std::uint64_t bits, int count) {
    RequireWriting();
    if (count == 0) {
        return;
    }
    // Stray higher bits would otherwise be merged into the values written next.
    bits = LowBits(bits, count);
    const int used = static_cast<int>(m_position % WORD_BITS);
    m_word |= bits << used;
    if (used + count >= WORD_BITS) {
        AppendWord(m_word);
        // With 60 bits used and 10 to write, 4 complete the word and the other 6 begin the next. A
        // word that was empty leaves nothing over, and shifting by 64 would be undefined.
        m_word = used == 0 ? 0 : bits >> (WORD_BITS - used);
    }
    // Moves on only now, because AppendWord finds its place from the old position.
    m_position += static_cast<std::size_t>(count);
}

void SimBitStream::AppendWord(std::uint64_t word) {
    const std::size_t end = WholeWordBytes();
    if (end + sizeof word > m_written.size()) {
        // All the room reserved at once, then twice as much, rather than a resize for each word.
        m_written.resize(std::max(m_written.capacity(), 2 * m_written.size() + sizeof word));
    }
    std::memcpy(m_written.data() + end, &word, sizeof word);
}

std::uint64_t SimBitStream::ReadBits(int count) {
    RequireReading();
    if (static_cast<std::size_t>(count) > BitsLeft()) {
        throw BitStreamError(fmt::format("read past the end of a stream of {} bytes", m_source.size()));
    }
    std::uint64_t bits = 0;
    // Each round takes what the current byte still offers: 10 bits from position 5 come as 3 and
    // then 7.
    for (int done = 0; done < count;) {
        const int skipped = static_cast<int>(m_position % 8);
        const int taken = std::min(8 - skipped, count - done);
        bits |= LowBits(m_source[m_position / 8] >> skipped, taken) << done;
        done += taken;
        m_position += static_cast<std::size_t>(taken);
    }
    return bits;
}

void SimBitStream::Serialize(Fixed& value) {
    if (m_reading) {
        value = Fixed::FromRaw(static_cast<std::int64_t>(ReadBits(WORD_BITS)));
    } else {
        WriteBits(static_cast<std::uint64_t>(value.Raw()), WORD_BITS);
    }
}

template <class Buffer> void SimBitStream::SerializeBuffer(Buffer& buffer, std::size_t limit) {
    const std::size_t length = SerializeCount(buffer.size(), limit);
    if (m_reading) {
        // Checked before the buffer grows, so that a few damaged bytes cannot ask for the largest buffer there is.
        if (length > BitsLeft() / 8) {
            throw BitStreamError(fmt::format("a length of {} bytes is more than the stream has left", length));
        }
        buffer.resize(length);
    }
    for (auto& byte : buffer) {
        Serialize(byte);
    }
}

void SimBitStream::Serialize(std::optional<std::string>& text) {
    bool absent = !text;
    Serialize(absent);
    if (m_reading) {
        // A present text starts out empty, which gives the buffer below something to fill.
        text = absent ? std::nullopt : std::optional(std::string());
    }
    if (text) {
        SerializeBuffer(*text, MAX_LENGTH);
    }
}

void SimBitStream::Serialize(std::string& text) {
    // Writes the same leading flag as an optional text, so either kind can read the other; an
    // absent one becomes empty.
    bool absent = false;
    Serialize(absent);
    if (absent) {
        text.clear();
    } else {
        SerializeBuffer(text, MAX_LENGTH);
    }
}

void SimBitStream::SerializeBytes(Bytes& bytes, std::size_t limit) {
    SerializeBuffer(bytes, limit);
}

std::size_t SimBitStream::SerializeCount(std::size_t count, std::size_t limit) {
    // The limit sets the width, so both sides must pass the same one. A limit of 100 takes 7 bits,
    // which can hold up to 127, hence the check that follows.
    Serialize(count, static_cast<int>(std::bit_width(limit)));
    if (count > limit) {
        throw BitStreamError(fmt::format("a count of {} is above its limit of {}", count, limit));
    }
    return count;
}

void SimBitStream::RequireReading() const {
    if (!m_reading) {
        throw std::logic_error("read from a stream that writes");
    }
}

void SimBitStream::RequireWriting() const {
    if (m_reading) {
        throw std::logic_error("write to a stream that reads");
    }
}

} // namespace tussel
