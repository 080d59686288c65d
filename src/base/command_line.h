#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace CLI {
class App;
class Option;
} // namespace CLI

namespace tussel {

/// A program's arguments and what it does with them. Gives every program --help, and turns a bad argument or an
/// escaping exception into one line on standard error and a non-zero status.
class CommandLine {
public:
    class Argument {
    public:
        explicit Argument(CLI::Option* option) : m_option(option) {}

        Argument Required();
        Argument OneOf(const std::vector<std::string>& choices);
        Argument Between(std::int64_t lowest, std::int64_t highest);

    private:
        CLI::Option* m_option;
    };

    CommandLine(const std::string& name, const std::string& description);

    /// A name without leading dashes is a positional argument. `value` holds the default and must outlive Run.
    Argument Option(const std::string& name, std::string& value, const std::string& help);
    Argument Option(const std::string& name, int& value, const std::string& help);
    void Flag(const std::string& name, bool& value, const std::string& help);

    /// A program that has subcommands needs exactly one.
    CommandLine Subcommand(const std::string& name, const std::string& description);
    /// What this command does; returns the exit status.
    void Action(std::function<int()> action);

    int Run(int argc, const char* const* argv);

private:
    struct Program;
    CommandLine(std::shared_ptr<Program> program, CLI::App* command);

    std::shared_ptr<Program> m_program;
    CLI::App* m_command;
};

} // namespace tussel
