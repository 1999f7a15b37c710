// A home of its own for a test: $HOME, the XDG folders, the registry store, the named locks and
// the user name point into a fresh temporary folder while the object lives, so that no test
// reads or writes the real home. The folder is removed at the end.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>

namespace krtest {

class TempHome {
public:
    explicit TempHome(const std::string& user = "jan") {
        char pattern[] = "/tmp/kr-home-XXXXXX";
        root_ = ::mkdtemp(pattern) ? pattern : "";
        Set("HOME", root_);
        Set("XDG_CONFIG_HOME", root_ + "/config");
        Set("XDG_DATA_HOME", root_ + "/data");
        Set("KR_REGISTRY", root_ + "/registry.txt");
        Set("KR_LOCK_DIR", root_);
        Set("USER", user);
        std::filesystem::create_directories(root_ + "/config");
        std::filesystem::create_directories(root_ + "/data");
    }
    ~TempHome() {
        for (auto& [name, value] : saved_) {
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
        std::error_code ec;
        if (!root_.empty()) std::filesystem::remove_all(root_, ec);
    }
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;

    const std::string& Root() const { return root_; }
    std::string Config() const { return root_ + "/config/"; }
    std::string Data() const { return root_ + "/data/"; }
    // Sets an environment variable for the life of the object.
    void Set(const std::string& name, const std::string& value) {
        if (!saved_.count(name)) {
            const char* old = std::getenv(name.c_str());
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        ::setenv(name.c_str(), value.c_str(), 1);
    }

private:
    std::string root_;
    std::map<std::string, std::optional<std::string>> saved_;
};

inline void WriteTextFile(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

inline std::string ReadTextFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace krtest

#include <spawn.h>
#include <sys/wait.h>

#include <vector>

extern char** environ;

namespace krtest {

// Runs the tests of the filter in a new process of this test program, with the current
// environment; answers the exit code (-1 when it could not run).
inline int RunInNewProcess(const std::string& gtestFilter) {
    std::string exe = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string filter = "--gtest_filter=" + gtestFilter;
    std::vector<char*> argv = {exe.data(), filter.data(), nullptr};
    pid_t pid = 0;
    if (::posix_spawn(&pid, exe.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

}  // namespace krtest
