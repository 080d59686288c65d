#pragma once

/// The entry points of the publisher library. Each is looked up on its first call, and is only ever reached after the
/// library has been set up.

#include <atomic>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tussel::services {

/// A text as a template argument.
template <std::size_t Size> struct Literal {
    constexpr Literal(const char (&text)[Size]) {
        for (std::size_t i = 0; i < Size; ++i) {
            Chars[i] = text[i];
        }
    }

    char Chars[Size]{};
};

inline constexpr Literal LIB_NAME = "QENSDK";

/// One function of the library, named by its class and its member:
///
///     "Ads", "Show"          Qen_Ads_Show
///     "Variant", "new_2"     Qen_new_Variant_2 (and likewise "delete")
///     "", "SdkVersion_get"   Qen_SdkVersion_get
///     LIB_NAME, "Register"   Register_QENSDK
class Entry {
public:
    constexpr Entry(const char* className, const char* member) : m_class(className), m_member(member) {}

    /// Throws for as long as the library lacks the function or its set-up fails.
    void* Address() {
        void* address = m_address.load(std::memory_order_acquire);
        return address ? address : Resolve();
    }
    std::string Symbol() const;

    /// Adds this to All(). Each entry does so once, before main.
    bool Enlist();
    /// Every entry that the program can call.
    static std::vector<Entry*> All();
    void Forget() { m_address = nullptr; }

private:
    void* Resolve();

    const char* m_class;
    const char* m_member;
    std::atomic<void*> m_address = nullptr;
    Entry* m_next = nullptr;
};

template <Literal Class, Literal Member> class EntryOf {
public:
    static Entry& Get() {
        static_cast<void>(m_enlisted);
        return m_entry;
    }

private:
    static constinit inline Entry m_entry{Class.Chars, Member.Chars};
    static inline const bool m_enlisted = m_entry.Enlist();
};

/// Looks in lib/libQENSDK.so beside the program. Null when the module or the symbol is missing.
void* FindModuleSymbol(const std::string& symbol);

/// For tests, while no call is running: forgets all addresses and the set-up, and asks `lookup` from now on.
void SetSymbolLookup(std::function<void*(const std::string&)> lookup);

struct SdkNumbers {
    int Major = 0;
    int Minor = 0;
    int Revision = 0;
    int Hotfix = 0;
    int Version = 0;
};

/// Unless that has already succeeded, gives the library its error setters and string creator and reads its version.
SdkNumbers SetUpLibrary();

} // namespace tussel::services
