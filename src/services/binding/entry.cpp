/*
 * Finds the library's native functions by name and prepares the library before their addresses are
 * kept. Entries form a linked list; resolving one builds its symbol, asks the current lookup for
 * the address, runs the set-up if it is still due, and stores the result. The lookup, module
 * handle and set-up state share one process-wide object behind a recursive mutex. Replacing the
 * lookup discards the set-up result and makes every listed entry forget its address.
 */
#include "services/binding/entry.h"

#include "base/files.h"
#include "base/scope_exit.h"
#include "services/binding/call.h"

#include <dlfcn.h>
#include <fmt/core.h>

#include <mutex>

namespace tussel::services {
namespace {

constexpr std::string_view PREFIX = "Qen_";

// Constant initialisation makes this null before any dynamic initialiser runs, so entries enlisted
// during static start-up are not lost.
constinit Entry* firstEntry = nullptr;

struct Library {
    // Recursive, since the set-up makes calls of its own.
    std::recursive_mutex Mutex;
    // The default takes the same mutex that Resolve already holds when calling it, which is
    // another reason for a recursive one.
    std::function<void*(const std::string&)> Lookup = FindModuleSymbol;
    void* Module = nullptr;
    bool SettingUp = false;
    // Empty until a set-up has run to its end.
    std::optional<SdkNumbers> Numbers;
};

Library& TheLibrary() {
    // Never destroyed: a proxy in a static still deletes its object through here at exit.
    static Library* library = new Library;
    return *library;
}

const char* CreateString(const char* text) {
    return Marshal<Text>::Give(Marshal<Text>::Lent(text));
}

SdkNumbers ReadSdkNumbers() {
    return {.Major = Stubs<"">::Static<"OrvaneSdkMajor_get", int>(),
            .Minor = Stubs<"">::Static<"OrvaneSdkMinor_get", int>(),
            .Revision = Stubs<"">::Static<"OrvaneSdkRevision_get", int>(),
            .Hotfix = Stubs<"">::Static<"OrvaneSdkHotfix_get", int>(),
            .Version = Stubs<"">::Static<"OrvaneSdkVersion_get", int>()};
}

} // namespace

// Example for a class Room: "Name_get" gives "Qen_Room_Name_get", "delete" gives "Qen_delete_Room"
// and "new_2" gives "Qen_new_Room_2". With an empty class, "OrvaneSdkMajor_get" gives
// "Qen_OrvaneSdkMajor_get". Functions of the library itself put the member first and have no
// prefix.
std::string Entry::Symbol() const {
    const std::string_view className = m_class;
    const std::string_view member = m_member;
    if (className == LIB_NAME.Chars) {
        return fmt::format("{}_{}", member, className);
    }
    if (className.empty()) {
        return fmt::format("{}{}", PREFIX, member);
    }
    // Without an underscore, find gives npos and the whole member counts as the verb.
    const std::string_view verb = member.substr(0, member.find('_'));
    if (verb == "new" || verb == "delete") {
        return fmt::format("{}{}_{}{}", PREFIX, verb, className, member.substr(verb.size()));
    }
    return fmt::format("{}{}_{}", PREFIX, className, member);
}

// Prepends, so All lists the newest entry first.
bool Entry::Enlist() {
    m_next = firstEntry;
    firstEntry = this;
    return true;
}

std::vector<Entry*> Entry::All() {
    std::vector<Entry*> all;
    for (Entry* entry = firstEntry; entry; entry = entry->m_next) {
        all.push_back(entry);
    }
    return all;
}

// A missing symbol throws before the set-up is tried. If the set-up throws, no address is stored,
// so a later call starts over.
void* Entry::Resolve() {
    Library& library = TheLibrary();
    const std::scoped_lock lock(library.Mutex);
    const std::string symbol = Symbol();
    void* address = library.Lookup(symbol);
    if (!address) {
        const std::string stub = symbol.substr(symbol.starts_with(PREFIX) ? PREFIX.size() : 0);
        throw NativeError(ErrorKind::NotSupported, fmt::format("Unable to find native function: '{}'", stub));
    }
    // The address is kept only after this, so a kept address also says that the library is set up.
    SetUpLibrary();
    // Release order makes the writes of the set-up visible to a thread that reads this address
    // with acquire order.
    m_address.store(address, std::memory_order_release);
    return address;
}

void* FindModuleSymbol(const std::string& symbol) {
    Library& library = TheLibrary();
    const std::scoped_lock lock(library.Mutex);
    if (!library.Module) {
        const Path file = InstallDirectory() / "lib" / fmt::format("lib{}.so", LIB_NAME.Chars);
        // RTLD_NOW makes unresolved functions fail here rather than at their first call. After a
        // failure Module stays null, so the next lookup tries to open the file again.
        library.Module = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    }
    return library.Module ? dlsym(library.Module, symbol.c_str()) : nullptr;
}

void SetSymbolLookup(std::function<void*(const std::string&)> lookup) {
    Library& library = TheLibrary();
    const std::scoped_lock lock(library.Mutex);
    library.Lookup = std::move(lookup);
    // Without this, SetUpLibrary would skip its work and return the numbers read through the
    // previous lookup.
    library.Numbers.reset();
    for (Entry* entry : Entry::All()) {
        entry->Forget();
    }
}

SdkNumbers SetUpLibrary() {
    Library& library = TheLibrary();
    const std::scoped_lock lock(library.Mutex);
    // SettingUp stops the recursion: calls made during the set-up can come back here on the same
    // thread, and they get default numbers instead of starting another round.
    if (!library.Numbers && !library.SettingUp) {
        library.SettingUp = true;
        // Clears the flag on an exception too, so that a failed set-up can be repeated.
        const ScopeExit done([&] { library.SettingUp = false; });
        RegisterErrorSetters();
        Stubs<LIB_NAME>::Static<"RegisterStringCallback">(&CreateString);
        library.Numbers = ReadSdkNumbers();
    }
    return library.Numbers.value_or(SdkNumbers{});
}

} // namespace tussel::services
