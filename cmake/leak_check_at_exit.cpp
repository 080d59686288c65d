// Linked into every program of the sanitizer build, and only there.
//
// The leak checker runs last at exit, and first lists the process's threads from /proc. That listing now and then
// crashes the checker itself ("Tracer caught signal 11", then "LeakSanitizer has encountered a fatal error"), which
// fails a program that has no leak. It happens most just after threads have ended, as the software renderer's and
// the sound library's do in their own exit handlers.
//
// So this handler, which runs after theirs and before the checker's, waits for the other threads to be gone, then
// has the check made in a forked copy of the process, where it sees the same memory. The copy exits as the process
// would have: with its status, or with the checker's report and code. Only when the checker itself crashed is the
// check made again, in a new copy. A leak, or any other report, is never retried.
#include <dirent.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace {

constexpr std::string_view CHECKER_CRASHED = "LeakSanitizer has encountered a fatal error";
constexpr int ATTEMPTS = 3;

int CountTasks() {
    DIR* tasks = opendir("/proc/self/task");
    if (tasks == nullptr) {
        return -1;
    }
    int count = 0;
    while (const dirent* entry = readdir(tasks)) {
        count += entry->d_name[0] != '.';
    }
    closedir(tasks);
    return count;
}

bool OnlyThisThreadIsLeft() {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 500ms;
    while (CountTasks() != 1) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

void WriteAll(int descriptor, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = write(descriptor, text.data(), text.size());
        if (written <= 0) {
            return;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

struct Attempt {
    int Status = 0;
    std::string Errors;
};

// What the copy wrote and how it ended. Nothing in the copy itself, which goes on to exit, and nothing when no copy
// could be made, when this process exits as usual.
std::optional<Attempt> ExitInACopy() {
    int errors[2];
    if (pipe(errors) != 0) {
        return std::nullopt;
    }
    const pid_t copy = fork();
    if (copy < 0) {
        close(errors[0]);
        close(errors[1]);
        return std::nullopt;
    }
    if (copy == 0) {
        dup2(errors[1], STDERR_FILENO);
        close(errors[0]);
        close(errors[1]);
        return std::nullopt;
    }
    close(errors[1]);
    Attempt attempt;
    char buffer[4096];
    for (ssize_t got; (got = read(errors[0], buffer, sizeof buffer)) != 0;) {
        if (got > 0) {
            attempt.Errors.append(buffer, static_cast<std::size_t>(got));
        } else if (errno != EINTR) {
            break;
        }
    }
    close(errors[0]);
    int status = 0;
    while (waitpid(copy, &status, 0) < 0) {
    }
    attempt.Status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return attempt;
}

void CheckForLeaksInACopy(int, void*) {
    if (!OnlyThisThreadIsLeft()) {
        return; // The copy would not see the other threads' stacks; the checker runs here as usual.
    }
    std::fflush(nullptr); // Or each copy would write what is still buffered.
    for (int i = 1; i <= ATTEMPTS; ++i) {
        const std::optional<Attempt> attempt = ExitInACopy();
        if (!attempt) {
            return;
        }
        const bool checkerCrashed = attempt->Errors.find(CHECKER_CRASHED) != std::string::npos;
        if (!checkerCrashed || i == ATTEMPTS) {
            WriteAll(STDERR_FILENO, attempt->Errors);
            _exit(attempt->Status);
        }
        WriteAll(STDERR_FILENO, "The leak checker crashed; checking again.\n");
    }
}

// Registered during static initialisation, before the libraries register their exit handlers, so it runs after all
// of theirs; the checker registers before everything and runs after this.
[[maybe_unused]] const int registered = on_exit(CheckForLeaksInACopy, nullptr);

} // namespace
