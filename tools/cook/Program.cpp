/*
 * Runs a program to its end and gathers its output and errors in one text, in the order they
 * arrive. Success means an exit status of 0.
 */
#include "Program.h"

#include <system_error>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Cook {

ProgramResult RunProgram(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    int ends[2];
    // Close-on-exec keeps both ends out of programs that other threads start meanwhile. The copies
    // made by dup2 lose the flag and so reach the child.
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "no pipe");
    const auto [readEnd, writeEnd] = ends;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, writeEnd, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, writeEnd, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this end stays open, the read loop below would never see the end of the output.
    close(writeEnd);

    ProgramResult result;
    char buffer[4096];
    // Reading comes before waiting, as a child that fills the pipe would otherwise block for ever.
    for (ssize_t count; (count = read(readEnd, buffer, sizeof buffer)) > 0;)
        result.output.append(buffer, count);
    close(readEnd);
    // Thrown only now, so that both ends are closed on this path too.
    if (error) throw std::system_error(error, std::generic_category(), "can't run " + arguments[0]);

    int status = 0;
    result.succeeded = waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return result;
}

}  // namespace Cook
