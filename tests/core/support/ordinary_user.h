#pragma once
// Runs a check as an ordinary user would meet it: root may write any file, so
// when the tests run as root the check runs in a child process that gave root up.
#include <sys/wait.h>
#include <unistd.h>

namespace quivela::test {

// The user id of "nobody" on Debian.
inline constexpr uid_t kNobody = 65534;

// What `action` returns (0..254), as an ordinary user; -1 when it could not run.
template <class Action>
int asOrdinaryUser(Action action)
{
    if (::geteuid() != 0) {
        return action();
    }
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) {
            ::_exit(255);
        }
        ::_exit(action());
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) == 255) {
        return -1;
    }
    return WEXITSTATUS(status);
}

} // namespace quivela::test
