/*
 * Answers Windows version questions from compile-time constants, so the machine it runs on has no
 * influence. Each numbered check asks for "at least this version", so several of them answer TRUE
 * together.
 */
#include "krlib_state.h"
#include "plat_krlib_os.h"

namespace {
// The version the stand-in reports: Windows 10 is 10.0.
constexpr int kMajor = 10, kMinor = 0, kBuild = 19045;
constexpr int kEersteBuildWindows11 = 22000;

// The minor number counts only when the majors are equal: 10.0 passes for 6.2 because 10 > 6,
// although 0 < 2.
BOOL MinstensVersie(int major, int minor) {
    return (kMajor > major || (kMajor == major && kMinor >= minor)) ? TRUE : FALSE;
}
}  // namespace

extern "C" BOOL bIsVista() { return PlatGuard(krlib::kFout, FALSE, [&]() -> BOOL { return MinstensVersie(6, 0); }); }
extern "C" BOOL bIsWindows7() { return PlatGuard(krlib::kFout, FALSE, [&]() -> BOOL { return MinstensVersie(6, 1); }); }
extern "C" BOOL bIsWindows8() { return PlatGuard(krlib::kFout, FALSE, [&]() -> BOOL { return MinstensVersie(6, 2); }); }
extern "C" BOOL bIsWindows10() { return PlatGuard(krlib::kFout, FALSE, [&]() -> BOOL { return MinstensVersie(10, 0); }); }
// The major and minor number cannot tell 11 from 10, so the build decides: 19045 is below 22000,
// hence FALSE.
extern "C" BOOL bIsWindows11() {
    return PlatGuard(krlib::kFout, FALSE,
                     [&]() -> BOOL { return MinstensVersie(10, 0) && kBuild >= kEersteBuildWindows11 ? TRUE : FALSE; });
}
extern "C" BOOL bIsWindowsServer() { return FALSE; }
