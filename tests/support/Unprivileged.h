// Runs test code as a user without privileges, so that file permissions bind it even when the
// tests run as root, who ignores them.
#pragma once

#include <functional>
#include <string>

#include <sys/types.h>

// The user and group a root test process's child takes on ("nobody" on Debian).
inline constexpr uid_t UnprivilegedUser = 65534;
inline constexpr gid_t UnprivilegedGroup = 65534;

// Exit statuses RunUnprivileged's child uses for itself; an action reports with others.
inline constexpr int ChildCannotDropPrivileges = 125;
inline constexpr int ChildThrew = 126;

bool RunsAsRoot();

// When the tests run as root, makes the unprivileged user the owner of path (not following a
// link), so that the child below owns what the test means it to own. Does nothing otherwise.
// Throws std::runtime_error when that fails.
void GiveToUnprivilegedUser(const std::string& path);

// Runs action in a forked child and returns the child's exit status: the action's result, one
// of the statuses above, 128 + the signal's number when a signal ended it, or -1 when no child
// could be started. When the tests run as root, the child first drops to the unprivileged
// user and group. The child ends with _exit, so nothing of the parent (exit handlers, buffered
// output, the test framework's state) runs twice; the action must therefore not use the test
// framework's assertions, only tell what it found through its result (0 to 124).
int RunUnprivileged(const std::function<int()>& action);

// An exit status of RunUnprivileged in words, for a failure message.
std::string DescribeChildStatus(int status);
