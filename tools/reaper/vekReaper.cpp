// Runs a program and waits until it and every program it started have
// ended, also those started detached (in a session of their own, whose
// starter has gone): they are handed to this process, which becomes their
// parent when their starter ends, instead of to the system's first process.
//
//   vek-reaper <program> [arguments]
//
// So `tools/setup.sh run` keeps its simulators, and the display it runs on,
// while a configuration program that the device manager started is still
// open after the device manager has been closed. An interrupt, a terminate
// or a hang-up received is passed on to every child, those in sessions of
// their own too, which a Ctrl+C in the terminal does not reach. The exit
// code is the program's, or its end by a signal is repeated on this process.

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <dirent.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const int PassedOn[] = {SIGINT, SIGTERM, SIGHUP};

// Our children, adopted ones included, found by their parent's id.
std::vector<pid_t> children()
{
    std::vector<pid_t> found;
    const pid_t self = getpid();
    DIR* folder = opendir("/proc");
    if (!folder)
        return found;
    while (dirent* entry = readdir(folder)) {
        char* end = nullptr;
        const long id = std::strtol(entry->d_name, &end, 10);
        if (id <= 0 || *end)
            continue;
        std::FILE* file = std::fopen(("/proc/" + std::string(entry->d_name) + "/stat").c_str(), "re");
        if (!file)
            continue;
        char line[1024];
        const bool read = std::fgets(line, sizeof line, file) != nullptr;
        std::fclose(file);
        // "id (name) state parent ...": the name may hold anything, the
        // fields after its last parenthesis cannot.
        const char* close = read ? std::strrchr(line, ')') : nullptr;
        char state = 0;
        long parent = 0;
        if (close && std::sscanf(close + 1, " %c %ld", &state, &parent) == 2 && parent == self)
            found.push_back(pid_t(id));
    }
    closedir(folder);
    return found;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: vek-reaper <program> [arguments]\n");
        return 2;
    }
    if (prctl(PR_SET_CHILD_SUBREAPER, 1) != 0) {
        std::fprintf(stderr, "vek-reaper: cannot adopt the programs started detached: %s\n", std::strerror(errno));
        return 1;
    }
    // The signals are taken one at a time below, so none is lost between
    // two waits.
    sigset_t awaited;
    sigemptyset(&awaited);
    sigaddset(&awaited, SIGCHLD);
    for (int signal : PassedOn)
        sigaddset(&awaited, signal);
    sigset_t before;
    sigprocmask(SIG_BLOCK, &awaited, &before);

    const pid_t program = fork();
    if (program < 0) {
        std::fprintf(stderr, "vek-reaper: fork: %s\n", std::strerror(errno));
        return 1;
    }
    if (program == 0) {
        sigprocmask(SIG_SETMASK, &before, nullptr);
        execvp(argv[1], argv + 1);
        std::fprintf(stderr, "vek-reaper: %s: %s\n", argv[1], std::strerror(errno));
        _exit(127);
    }

    int programStatus = 0;
    bool programEnded = false;
    for (;;) {
        int status = 0;
        const pid_t ended = waitpid(-1, &status, WNOHANG);
        if (ended > 0) {
            if (ended == program) {
                programStatus = status;
                programEnded = true;
                const std::vector<pid_t> left = children();
                if (!left.empty()) {
                    std::string ids;
                    for (pid_t id : left)
                        ids += ' ' + std::to_string(id);
                    std::fprintf(stderr, "vek-reaper: %s has ended; waiting for the programs it started (process%s)\n",
                                 argv[1], ids.c_str());
                }
            }
            continue;
        }
        if (ended < 0 && errno == ECHILD)
            break;
        siginfo_t info{};
        if (sigwaitinfo(&awaited, &info) < 0)
            continue;
        if (info.si_signo != SIGCHLD) {
            for (pid_t child : children())
                kill(child, info.si_signo);
        }
    }

    if (programEnded && WIFSIGNALED(programStatus)) {
        const int signal = WTERMSIG(programStatus);
        std::signal(signal, SIG_DFL);
        sigprocmask(SIG_SETMASK, &before, nullptr);
        sigset_t only;
        sigemptyset(&only);
        sigaddset(&only, signal);
        sigprocmask(SIG_UNBLOCK, &only, nullptr);
        raise(signal);
        return 128 + signal;
    }
    return programEnded ? WEXITSTATUS(programStatus) : 1;
}
