#include <cstdio>
#include <cstdlib>

#include "plat_win32.h"
#include "plat_win32_debug.h"

namespace win32 {
namespace {
// Never destroyed: a library's unload handler may still write to it while the process ends.
std::string& Sink() {
    static std::string* sink = new std::string;
    return *sink;
}
size_t& Calls() {
    static size_t calls = 0;
    return calls;
}
DWORD& LastError() {
    static DWORD code = 0;
    return code;
}
}  // namespace

const std::string& DebugOutput() { return Sink(); }
size_t DebugOutputCalls() { return Calls(); }
void ClearDebugOutput() {
    Sink().clear();
    Calls() = 0;
}

}  // namespace win32

void WINAPI OutputDebugStringA(LPCSTR text) {
    if (!text) return;
    ++win32::Calls();
    win32::Sink() += text;
    // KR_DEBUG_STDERR=1 mirrors the debugger output to standard error, in UTF-8.
    static const bool mirror = [] {
        const char* v = std::getenv("KR_DEBUG_STDERR");
        return v && *v == '1';
    }();
    if (mirror) std::fputs(win32::Cp1252ToUtf8(text).c_str(), stderr);
}

DWORD WINAPI GetLastError() { return win32::LastError(); }
void WINAPI SetLastError(DWORD code) { win32::LastError() = code; }
