/*
 * Offers a switchable debugger trace and packs version numbers into a single float, with which the
 * library reports its own release.
 */
#include "QnLibServices.h"

#include <cstdarg>
#include <cstdio>

#include "TTAssert.h"
#include "plat_win32.h"

namespace {
int g_traceSwitch = 0;
}

int DebugPrint(const char* format, ...) {
    // With the switch off nothing is formatted, so the arguments cost little more than the call.
    if (!g_traceSwitch || !format) return g_traceSwitch;
    char text[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    OutputDebugStringA(text);
    return g_traceSwitch;
}

void DebugPrint_SetSwitch(int on) { g_traceSwitch = on; }
int DebugPrint_GetSwitch() { return g_traceSwitch; }

float LibVersion(int major, int minor, int build, int mode) {
    const float base = static_cast<float>(major);
    switch (mode) {
        case 0:
            return base + static_cast<float>(minor) / 100.0f;
        case 1:
            // The larger divisor keeps a three-digit build behind the minor digits: 2, 39 with
            // build 5 gives 2.3905, with build 150 gives 2.39015.
            return base + static_cast<float>(minor) / 100.0f +
                   static_cast<float>(build) / (build < 100 ? 10000.0f : 1000000.0f);
        case 4:
            // Version 2, 39 with build 12 gives 2.40.
            return base + static_cast<float>(build < 10 ? minor : minor + 1) / 100.0f;
        default:
            return 0.0f;
    }
}

void Init_of_Exit_QNMFC(const char* caller, int init) { KRAPP_Init_of_Exit_SignOn(caller, "QNMFC", init); }
float Rel_Info_QNMFC() { return LibVersion(2, 39, 0, 0); }
int QNMFC_MSVS_CheckVersie() { return 17; }
