#pragma once

#include "base/bytes.h"
#include "base/fields.h"
#include "lockstep/math/fixed.h"

#include <stdexcept>
#include <string>

namespace tussel {

/// Bytes that end too soon or make no sense, or a value too large to write.
struct BitStreamError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Writes or reads values bit by bit, the low bit first, so that one routine describes a record in both directions.
/// Reading never goes past the end, whatever the bytes say.
///
/// A bool takes 1 bit; an integer, an enumeration or a Fixed its full width; an array its elements. A record is
/// whatever its `void Serialize(SimBitStream&)` does, or else its listed fields in order.
class SimBitStream {
public:
    /// Of a string or a byte array.
    static constexpr std::size_t MAX_LENGTH = 65'535;

    /// A stream that writes.
    SimBitStream() = default;
    /// A stream that reads the bytes, which must outlive it.
    explicit SimBitStream(ByteView bytes) : m_source(bytes), m_reading(true) {}

    /// Asks records for their compact form, in which inputs travel every tick.
    bool InputMode = false;

    bool IsReading() const { return m_reading; }
    /// In bits.
    std::size_t Position() const { return m_position; }
    std::size_t BitsLeft() const { return m_reading ? m_source.size() * 8 - m_position : 0; }
    /// What was written, the last byte filled up with zeros.
    Bytes ToBytes() const&;
    /// The same, without a copy.
    Bytes ToBytes() &&;
    /// Room for this many bytes, so that a long stream grows its buffer once.
    void Reserve(std::size_t bytes) { m_written.reserve(bytes); }
    /// Zero bits up to the next whole byte.
    void PadToByte() { WriteBits(0, static_cast<int>((8 - m_position % 8) % 8)); }

    template <class T> void Serialize(T& value);
    /// An integer or enumeration in fewer bits. It reads back without a sign.
    template <class Integer> void Serialize(Integer& value, int bitCount) {
        if (m_reading) {
            value = static_cast<Integer>(ReadBits(bitCount));
        } else {
            WriteBits(static_cast<std::uint64_t>(value), bitCount);
        }
    }
    void Serialize(bool& value) { Serialize(value, 1); }
    void Serialize(Fixed& value);
    /// One bit that is set for no string; else the length in 16 bits and the UTF-8 bytes.
    void Serialize(std::optional<std::string>& text);
    /// The same form. No string reads as an empty one.
    void Serialize(std::string& text);
    /// The length in 16 bits, then the bytes.
    void Serialize(Bytes& bytes) { SerializeBytes(bytes, MAX_LENGTH); }

    template <class... Values> void SerializeAll(Values&... values) { (Serialize(values), ...); }
    template <HasFields Record> void SerializeFields(Record& record) {
        ForEachField(record, [this](std::string_view, auto& field) { this->Serialize(field); });
    }
    /// A number from 0 to `limit`, in as few bits as the limit takes. Throws for a larger one, in either direction.
    std::size_t SerializeCount(std::size_t count, std::size_t limit);
    void SerializeBytes(Bytes& bytes, std::size_t limit);
    template <class T> void SerializeList(std::vector<T>& list, std::size_t limit) {
        list.resize(SerializeCount(list.size(), limit));
        for (T& element : list) {
            Serialize(element);
        }
    }

    /// Serialize changes nothing while the stream writes.
    template <class T> void Write(const T& value) {
        RequireWriting();
        Serialize(const_cast<T&>(value));
    }
    template <class T> T Read() {
        T value{};
        RequireReading();
        Serialize(value);
        return value;
    }

    /// From 0 to 64 bits.
    void WriteBits(std::uint64_t bits, int count);
    std::uint64_t ReadBits(int count);

private:
    void RequireReading() const;
    void RequireWriting() const;
    template <class Buffer> void SerializeBuffer(Buffer& buffer, std::size_t limit);
    void AppendWord(std::uint64_t word);
    std::size_t WholeWordBytes() const;
    void AppendLastBytes(Bytes& bytes) const;

    ByteView m_source;
    /// The whole words written so far, as bytes, then room for more.
    Bytes m_written;
    /// The bits written after them.
    std::uint64_t m_word = 0;
    std::size_t m_position = 0;
    bool m_reading = false;
};

template <class T> void SimBitStream::Serialize(T& value) {
    if constexpr (requires { value.Serialize(*this); }) {
        value.Serialize(*this);
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        Serialize(value, sizeof(T) * 8);
    } else if constexpr (HasFields<T>) {
        SerializeFields(value);
    } else {
        static_assert(
            !requires { value.push_back({}); }, "a list that can grow goes through SerializeList");
        for (auto& element : value) {
            Serialize(element);
        }
    }
}

template <class T> Bytes SerializeToBytes(const T& value) {
    SimBitStream stream;
    stream.Write(value);
    return std::move(stream).ToBytes();
}

/// Bytes after the value are ignored.
template <class T> T DeserializeFromBytes(ByteView bytes) {
    return SimBitStream(bytes).Read<T>();
}

} // namespace tussel
