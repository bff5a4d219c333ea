// Runs one test command in a private network namespace that has only
// loopback, in a fresh working directory, with a throw-away home and
// temporary folder, so that no test can reach a real network or a user's
// files, and tests that use the fixed device ports can run side by side.
//
// A shell doing this with mktemp, mkdir, unshare, ip and rm made
// eight program starts in front of every test, most of a short test's time;
// this is one small static program that makes the system calls itself.

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <ftw.h>
#include <net/if.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

pid_t g_child = 0;

void forward(int iSignal)
{
    if (g_child > 0)
        kill(g_child, iSignal);
}

bool fail(const char* pWhat)
{
    std::fprintf(stderr, "vek-isolate: %s: %s\n", pWhat, std::strerror(errno));
    return false;
}

bool writeFile(const char* pPath, const std::string& rText)
{
    const int fd = open(pPath, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return fail(pPath);
    const bool ok = write(fd, rText.data(), rText.size()) == ssize_t(rText.size());
    close(fd);
    return ok || fail(pPath);
}

// As root a plain network namespace; otherwise one inside a user namespace
// where the user is root, as `unshare -rn` makes it.
bool enterNamespace()
{
    const uid_t uid = geteuid();
    const gid_t gid = getegid();
    if (uid == 0)
        return unshare(CLONE_NEWNET) == 0 || fail("unshare");
    if (unshare(CLONE_NEWUSER | CLONE_NEWNET) != 0)
        return fail("unshare");
    return writeFile("/proc/self/setgroups", "deny") && writeFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1")
           && writeFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1");
}

// What `ip link set lo up` does; the kernel gives it 127.0.0.1/8 and ::1.
bool loopbackUp()
{
    const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return fail("socket");
    ifreq request{};
    std::strncpy(request.ifr_name, "lo", IFNAMSIZ - 1);
    bool ok = ioctl(fd, SIOCGIFFLAGS, &request) == 0;
    if (ok) {
        request.ifr_flags |= IFF_UP;
        ok = ioctl(fd, SIOCSIFFLAGS, &request) == 0;
    }
    if (!ok)
        fail("loopback up");
    close(fd);
    return ok;
}

int removeEntry(const char* pPath, const struct stat*, int, FTW*)
{
    remove(pPath);
    return 0;
}

void setDefault(const char* pName, const std::string& rValue, bool bEmptyIsUnset)
{
    const char* value = getenv(pName);
    if (!value || (bEmptyIsUnset && !*value))
        setenv(pName, rValue.c_str(), 1);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: vek-isolate <program> [arguments]\n");
        return 2;
    }
    // A program named by a relative path is found from here, not from the
    // working directory the test gets.
    std::string program = argv[1];
    if (program.find('/') != std::string::npos) {
        if (char* absolute = realpath(argv[1], nullptr)) {
            program = absolute;
            free(absolute);
        }
    }
    const char* tmp = getenv("TMPDIR");
    std::string work = std::string(tmp && *tmp ? tmp : "/tmp") + "/vek-test.XXXXXX";
    if (!mkdtemp(&work[0])) {
        fail("mkdtemp");
        return 1;
    }
    // Private folders, the runtime folder as it must be (0700).
    for (const char* folder : {"home", "config", "data", "cache", "runtime", "tmp", "cwd"})
        mkdir((work + '/' + folder).c_str(), 0700);

    setenv("HOME", (work + "/home").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (work + "/config").c_str(), 1);
    setenv("XDG_DATA_HOME", (work + "/data").c_str(), 1);
    setenv("XDG_CACHE_HOME", (work + "/cache").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (work + "/runtime").c_str(), 1);
    // Lock files and local servers of the test's own: nothing shared with
    // tests running beside it.
    setenv("TMPDIR", (work + "/tmp").c_str(), 1);
    // The configuration application's data folder, which its tests never
    // want to be a real one.
    setenv("TARN40_DATA_DIRECTORY", (work + "/data-folder").c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // The system's zone file named, so that it is read once and not at every
    // local time conversion (as the programs do for themselves).
    setDefault("TZ", ":/etc/localtime", false);
    // The programs' start-up splash without its pauses; the tests that time
    // it take the variable away.
    setDefault("VEK_SPLASH_STEP_MS", "0", false);
    // The device manager's host networks: loopback only, unless a test says
    // otherwise.
    setDefault("VEK_NETWORKS", "loopback,ethernet,127.0.0.1,127.255.255.255", false);
    setDefault("UBSAN_OPTIONS", "print_stacktrace=1:halt_on_error=1", true);
    setDefault("ASAN_OPTIONS", "detect_leaks=1", true);
    setDefault("LSAN_OPTIONS", "suppressions=" VEK_TESTS_DIR "/lsan.supp:print_suppressions=0", true);

    int code = 1;
    const bool ready = (chdir((work + "/cwd").c_str()) == 0 || fail("working directory")) && enterNamespace() && loopbackUp();
    if (ready) {
        struct sigaction action{};
        action.sa_handler = forward;
        for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT})
            sigaction(signal, &action, nullptr);
        g_child = fork();
        if (g_child == 0) {
            action.sa_handler = SIG_DFL;
            for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT})
                sigaction(signal, &action, nullptr);
            argv[1] = &program[0];
            execvp(argv[1], argv + 1);
            std::fprintf(stderr, "vek-isolate: %s: %s\n", argv[1], std::strerror(errno));
            _exit(127);
        }
        int status = 0;
        if (g_child < 0) {
            fail("fork");
        } else {
            while (waitpid(g_child, &status, 0) < 0 && errno == EINTR) {
            }
            // As a shell reports it: the exit code, or 128 and the signal.
            code = WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
        }
    }
    if (chdir("/") == 0)
        nftw(work.c_str(), removeEntry, 16, FTW_DEPTH | FTW_PHYS);
    return code;
}
