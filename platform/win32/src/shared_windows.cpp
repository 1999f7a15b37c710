// Top-level windows that other processes of the user see: a shared window is a file in the
// shared-windows folder (its process, its number and its properties) and its process answers
// messages to it on a local socket. Another process finds it among the desktop's children and
// reaches it with SendMessageA; WM_COPYDATA carries its data by value, other messages their two
// parameters as numbers. The requests are answered on the thread that pumps messages.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

#include "plat_win32.h"

namespace fs = std::filesystem;

namespace win32 {
namespace {

struct Bericht {
    uint64_t nummer;  // the window's number in its process
    uint32_t msg;
    uint32_t grootte;  // bytes of copy data that follow
    uint64_t wParam;
    uint64_t lParam;  // for WM_COPYDATA its dwData
};

// A request read from its connection; the answer goes back on the same connection.
struct Verzoek {
    Bericht b{};
    std::vector<uint8_t> data;
    int fd = -1;
};

// A window of another process as this process sees it.
struct Ander {
    long pid = 0;
    uint64_t nummer = 0;
    std::map<std::string, uint64_t> props;
};

struct Gedeeld {
    std::mutex lock;
    std::condition_variable wacht;
    std::deque<std::shared_ptr<Verzoek>> verzoeken;
    std::map<uint64_t, HWND> eigen;  // number -> own window
    uint64_t volgende = 1;
    int luister = -1;
    std::string socket;
    std::map<std::string, std::unique_ptr<Ander>> anderen;  // "pid-nummer"
    std::vector<Ander*> volgorde;                            // as last listed
    ~Gedeeld() {
        for (auto& [n, h] : eigen) std::remove(BestandVan(n).c_str());
        if (!socket.empty()) ::unlink(socket.c_str());
    }
    static std::string BestandVan(uint64_t nummer) {
        return Map() + "/" + std::to_string(::getpid()) + "-" + std::to_string(nummer) + ".venster";
    }
    static std::string Map() {
        if (const char* v = std::getenv("KR_VENSTER_DIR"); v && *v == '/') return v;
        std::string basis = "/tmp";
        for (const char* var : {"KR_LOCK_DIR", "XDG_RUNTIME_DIR", "TMPDIR"})
            if (const char* v = std::getenv(var); v && *v == '/') {
                basis = v;
                break;
            }
        return basis + "/quarnel-" + std::to_string(::getuid()) + "-vensters";
    }
};

Gedeeld& G() {
    static Gedeeld g;
    return g;
}

std::string SocketVan(long pid) { return Gedeeld::Map() + "/" + std::to_string(pid) + ".sock"; }

bool LeesAlles(int fd, void* p, size_t n) {
    auto* b = static_cast<uint8_t*>(p);
    while (n) {
        const ssize_t r = ::read(fd, b, n);
        if (r <= 0) return false;
        b += r;
        n -= static_cast<size_t>(r);
    }
    return true;
}

bool SchrijfAlles(int fd, const void* p, size_t n) {
    const auto* b = static_cast<const uint8_t*>(p);
    while (n) {
        const ssize_t r = ::send(fd, b, n, MSG_NOSIGNAL);
        if (r <= 0) return false;
        b += r;
        n -= static_cast<size_t>(r);
    }
    return true;
}

constexpr uint32_t kMaxData = 1u << 20;

void Luister(int fd) {
    for (;;) {
        const int c = ::accept4(fd, nullptr, nullptr, SOCK_CLOEXEC);
        if (c < 0) {
            if (errno == EINTR) continue;
            return;
        }
        timeval tv{5, 0};
        ::setsockopt(c, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
        auto v = std::make_shared<Verzoek>();
        if (LeesAlles(c, &v->b, sizeof v->b) && v->b.grootte <= kMaxData) {
            v->data.resize(v->b.grootte);
            if (v->data.empty() || LeesAlles(c, v->data.data(), v->data.size())) {
                // The owner answers on the connection when it pumps its messages.
                v->fd = c;
                {
                    std::lock_guard<std::mutex> l(G().lock);
                    G().verzoeken.push_back(v);
                }
                G().wacht.notify_all();
                continue;
            }
        }
        ::close(c);
    }
}

bool StartLuisteren() {
    Gedeeld& g = G();
    if (g.luister >= 0) return true;
    std::error_code ec;
    fs::create_directories(Gedeeld::Map(), ec);
    ::chmod(Gedeeld::Map().c_str(), 0700);
    g.socket = SocketVan(::getpid());
    ::unlink(g.socket.c_str());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    if (g.socket.size() >= sizeof a.sun_path) {
        ::close(fd);
        return false;
    }
    std::memcpy(a.sun_path, g.socket.c_str(), g.socket.size());
    if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd, 8) != 0) {
        ::close(fd);
        return false;
    }
    g.luister = fd;
    std::thread(Luister, fd).detach();
    return true;
}

bool Leeft(long pid) { return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM); }

Ander* AlsAnder(HWND wnd) {
    for (Ander* a : G().volgorde)
        if (reinterpret_cast<HWND>(a) == wnd) return a;
    return nullptr;
}

}  // namespace

bool ShareWindow(HWND wnd) {
    if (!IsWindow(wnd) || GetParent(wnd)) return false;
    Gedeeld& g = G();
    if (!StartLuisteren()) return false;
    uint64_t nummer = 0;
    for (auto& [n, h] : g.eigen)
        if (h == wnd) nummer = n;
    if (!nummer) {
        nummer = g.volgende++;
        g.eigen[nummer] = wnd;
    }
    std::ostringstream inhoud;
    for (const auto& [naam, waarde] : WindowProperties(wnd))
        inhoud << reinterpret_cast<uintptr_t>(waarde) << '\t' << naam << '\n';
    // Written whole under another name, then put in place: a reader never sees half a file.
    const std::string pad = Gedeeld::BestandVan(nummer);
    {
        std::ofstream f(pad + ".tmp", std::ios::trunc);
        f << inhoud.str();
        if (!f) return false;
    }
    return std::rename((pad + ".tmp").c_str(), pad.c_str()) == 0;
}

void UnshareWindow(HWND wnd) {
    Gedeeld& g = G();
    for (auto it = g.eigen.begin(); it != g.eigen.end(); ++it)
        if (it->second == wnd) {
            std::remove(Gedeeld::BestandVan(it->first).c_str());
            g.eigen.erase(it);
            return;
        }
}

int ServeSharedWindows(DWORD ms) {
    Gedeeld& g = G();
    std::deque<std::shared_ptr<Verzoek>> werk;
    {
        std::unique_lock<std::mutex> l(g.lock);
        if (g.verzoeken.empty() && ms)
            g.wacht.wait_for(l, std::chrono::milliseconds(ms), [&] { return !g.verzoeken.empty(); });
        werk.swap(g.verzoeken);
    }
    for (auto& v : werk) {
        int64_t r = 0;
        auto it = g.eigen.find(v->b.nummer);
        if (it != g.eigen.end() && IsWindow(it->second)) {
            if (v->b.msg == WM_COPYDATA) {
                COPYDATASTRUCT cd{static_cast<ULONG_PTR>(v->b.lParam), v->b.grootte,
                                  v->data.empty() ? nullptr : v->data.data()};
                r = SendMessageA(it->second, WM_COPYDATA, static_cast<WPARAM>(v->b.wParam), reinterpret_cast<LPARAM>(&cd));
            } else {
                r = SendMessageA(it->second, v->b.msg, static_cast<WPARAM>(v->b.wParam), static_cast<LPARAM>(v->b.lParam));
            }
        }
        // Answered before the owner goes on: it may end right after.
        SchrijfAlles(v->fd, &r, sizeof r);
        ::close(v->fd);
    }
    return static_cast<int>(werk.size());
}

// ---- the other side: windows of other processes ----------------------------------------------

HWND FirstSharedWindowOfOthers() {
    Gedeeld& g = G();
    g.volgorde.clear();
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(Gedeeld::Map(), ec)) {
        const std::string naam = e.path().filename().string();
        long pid = 0;
        unsigned long long nummer = 0;
        char rest[16] = {};
        if (std::sscanf(naam.c_str(), "%ld-%llu.%15s", &pid, &nummer, rest) != 3 || std::strcmp(rest, "venster") != 0)
            continue;
        if (pid == ::getpid()) continue;
        if (!Leeft(pid)) {
            // The process ended without taking its window away.
            fs::remove(e.path(), ec);
            continue;
        }
        std::unique_ptr<Ander>& a = g.anderen[naam];
        if (!a) a = std::make_unique<Ander>();
        a->pid = pid;
        a->nummer = nummer;
        a->props.clear();
        std::ifstream f(e.path());
        std::string regel;
        while (std::getline(f, regel)) {
            const size_t tab = regel.find('\t');
            if (tab == std::string::npos) continue;
            a->props[regel.substr(tab + 1)] = std::strtoull(regel.substr(0, tab).c_str(), nullptr, 10);
        }
        g.volgorde.push_back(a.get());
    }
    return g.volgorde.empty() ? nullptr : reinterpret_cast<HWND>(g.volgorde.front());
}

bool IsSharedWindowOfOthers(HWND wnd) {
    Ander* a = AlsAnder(wnd);
    return a && Leeft(a->pid) &&
           fs::exists(Gedeeld::Map() + "/" + std::to_string(a->pid) + "-" + std::to_string(a->nummer) + ".venster");
}

HWND NextSharedWindowOfOthers(HWND wnd) {
    auto& v = G().volgorde;
    for (size_t i = 0; i < v.size(); ++i)
        if (reinterpret_cast<HWND>(v[i]) == wnd) return i + 1 < v.size() ? reinterpret_cast<HWND>(v[i + 1]) : nullptr;
    return nullptr;
}

HANDLE SharedWindowProp(HWND wnd, LPCSTR name) {
    Ander* a = AlsAnder(wnd);
    if (!a || !name) return nullptr;
    auto it = a->props.find(name);
    return it == a->props.end() ? nullptr : reinterpret_cast<HANDLE>(static_cast<uintptr_t>(it->second));
}

LRESULT SendToSharedWindow(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    Ander* a = AlsAnder(wnd);
    if (!a || !Leeft(a->pid)) return 0;
    Bericht b{a->nummer, msg, 0, static_cast<uint64_t>(wParam), static_cast<uint64_t>(lParam)};
    const uint8_t* data = nullptr;
    if (msg == WM_COPYDATA) {
        const auto* cd = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
        if (!cd || cd->cbData > kMaxData || (cd->cbData && !cd->lpData)) return 0;
        b.lParam = cd->dwData;
        b.grootte = cd->cbData;
        data = static_cast<const uint8_t*>(cd->lpData);
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return 0;
    sockaddr_un s{};
    s.sun_family = AF_UNIX;
    const std::string pad = SocketVan(a->pid);
    if (pad.size() >= sizeof s.sun_path) {
        ::close(fd);
        return 0;
    }
    std::memcpy(s.sun_path, pad.c_str(), pad.size());
    int64_t r = 0;
    // A sent message waits for its answer; a window that does not answer within the time of a
    // hung window counts as refusing.
    timeval tv{30, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&s), sizeof s) == 0 && SchrijfAlles(fd, &b, sizeof b) &&
        (!b.grootte || SchrijfAlles(fd, data, b.grootte)) && LeesAlles(fd, &r, sizeof r)) {
        ::close(fd);
        return static_cast<LRESULT>(r);
    }
    ::close(fd);
    return 0;
}

}  // namespace win32
