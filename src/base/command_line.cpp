/*
 * Declares options and subcommands on a CLI11 parser, then parses the arguments, which fills the
 * bound variables and calls the actions. A subcommand's CommandLine shares one Program with its
 * parent, so the parser and the status live as long as either does. Actions leave their exit
 * status in Program, and Run returns it.
 */
#include "base/command_line.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace tussel {

struct CommandLine::Program {
    Program(const std::string& name, const std::string& description) : Root(description, name) {}

    CLI::App Root;
    // Stays at success if no action runs.
    int Status = EXIT_SUCCESS;
};

CommandLine::Argument CommandLine::Argument::Required() {
    return Argument(m_option->required()->default_str(""));
}

CommandLine::Argument CommandLine::Argument::OneOf(const std::vector<std::string>& choices) {
    return Argument(m_option->check(CLI::IsMember(choices)));
}

CommandLine::Argument CommandLine::Argument::Between(std::int64_t lowest, std::int64_t highest) {
    return Argument(m_option->check(CLI::Range(lowest, highest)));
}

CommandLine::CommandLine(const std::string& name, const std::string& description)
    : m_program(std::make_shared<Program>(name, description)), m_command(&m_program->Root) {}

CommandLine::CommandLine(std::shared_ptr<Program> program, CLI::App* command)
    : m_program(std::move(program)), m_command(command) {}

CommandLine::Argument CommandLine::Option(const std::string& name, std::string& value, const std::string& help) {
    // The default shown in the help is read from the variable here, so it must be set before this
    // call.
    return Argument(m_command->add_option(name, value, help)->capture_default_str());
}

CommandLine::Argument CommandLine::Option(const std::string& name, int& value, const std::string& help) {
    return Argument(m_command->add_option(name, value, help)->capture_default_str());
}

void CommandLine::Flag(const std::string& name, bool& value, const std::string& help) {
    m_command->add_flag(name, value, help);
}

CommandLine CommandLine::Subcommand(const std::string& name, const std::string& description) {
    m_command->require_subcommand(1);
    return {m_program, m_command->add_subcommand(name, description)};
}

void CommandLine::Action(std::function<int()> action) {
    // Points into Program and not at this object, which may be a temporary from Subcommand. A
    // shared_ptr to Program would form a cycle, as Program owns the callback.
    m_command->final_callback([status = &m_program->Status, action = std::move(action)] { *status = action(); });
}

int CommandLine::Run(int argc, const char* const* argv) {
    try {
        m_program->Root.parse(argc, argv);
        return m_program->Status;
    } catch (const CLI::Success& help) {
        // A request for help arrives as an exception too: this prints the text and returns 0.
        // Success derives from std::exception, so it has to be caught ahead of it.
        return m_program->Root.exit(help);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", m_program->Root.get_name(), error.what());
        return EXIT_FAILURE;
    }
}

} // namespace tussel
