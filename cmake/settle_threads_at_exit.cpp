// Linked into every program of the sanitizer build, and only there.
//
// The leak checker runs last at exit and lists the process's threads from /proc. Threads that the software renderer
// and the sound library end in their own exit handlers are often still leaving the kernel's task list at that
// moment, and a listing that races with them can crash the checker itself. This handler runs after theirs and
// before the checker's, and gives those threads a moment to be gone.
#include <dirent.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

int CountTasks() {
    DIR* tasks = opendir("/proc/self/task");
    if (tasks == nullptr) {
        return 1;
    }
    int count = 0;
    while (const dirent* entry = readdir(tasks)) {
        count += entry->d_name[0] != '.';
    }
    closedir(tasks);
    return count;
}

void WaitForLeavingThreads() {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 500ms;
    while (CountTasks() > 1 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(2ms);
    }
}

// Registered during static initialisation, before any library registers its own exit handlers, so it runs after
// all of theirs; the checker registers before everything and runs after this.
[[maybe_unused]] const int registered = std::atexit(WaitForLeavingThreads);

} // namespace
