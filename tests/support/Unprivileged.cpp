/*
 * RunUnprivileged forks; the child drops to the fixed user and group when running as root, runs
 * the action and leaves through _exit with its status. The parent waits, retrying on interruption,
 * and decodes the status. DescribeChildStatus turns those codes back into words.
 */
#include "tests/support/Unprivileged.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Groups first: once the user is dropped, the group can no longer be changed.
bool DropPrivileges() {
    // Clearing supplementary groups and then setting the group must both happen while still root;
    // the final euid/egid checks confirm the switch really took.
    return setgroups(0, nullptr) == 0 && setgid(UnprivilegedGroup) == 0 &&
           setuid(UnprivilegedUser) == 0 && geteuid() == UnprivilegedUser &&
           getegid() == UnprivilegedGroup;
}

int RunChild(const std::function<int()>& action) {
    // A process that is not root runs the action with its own rights.
    if (RunsAsRoot() && !DropPrivileges()) return ChildCannotDropPrivileges;
    try {
        return action();
    } catch (...) {
        // Any exception becomes status 126, so nothing unwinds through the forked copy of the
        // parent's test framework.
        return ChildThrew;
    }
}

}  // namespace

bool RunsAsRoot() { return geteuid() == 0; }

void GiveToUnprivilegedUser(const std::string& path) {
    if (!RunsAsRoot()) return;
    if (lchown(path.c_str(), UnprivilegedUser, UnprivilegedGroup) != 0)
        throw std::runtime_error("cannot give " + path + " away: " + std::strerror(errno));
}

int RunUnprivileged(const std::function<int()>& action) {
    const pid_t child = fork();
    if (child < 0) return -1;
    // Only the low 8 bits of an exit status survive, so the value is masked: a result of 300 would
    // arrive as 44.
    if (child == 0) _exit(RunChild(action) & 0xFF);
    int status = 0;
    // waitpid is retried when a signal interrupts it; any other error gives -1.
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR) return -1;
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    // A child ended by signal 9 gives 137.
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

std::string DescribeChildStatus(int status) {
    switch (status) {
    case -1: return "the child could not be started or waited for";
    case ChildCannotDropPrivileges: return "the child could not drop root's privileges";
    case ChildThrew: return "the child's action threw";
    default: break;
    }
    // 128 itself counts as a plain exit, and anything above it is read as a signal.
    if (status > 128) return "the child was ended by signal " + std::to_string(status - 128);
    return "the child exited with " + std::to_string(status);
}
