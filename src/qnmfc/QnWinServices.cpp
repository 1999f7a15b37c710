#include "QnWinServices.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "plat_krlib.h"

namespace {

const char* const kAppData = "APPDATA";

char* CopyOf(const std::string& s) {
    char* copy = static_cast<char*>(std::malloc(s.size() + 1));
    if (copy) std::memcpy(copy, s.c_str(), s.size() + 1);
    return copy;
}

bool MayShow() { return KRLIB_AreQuestionsAllowed() || isMessageBoxOn(); }

}  // namespace

int MessageResText(HWND owner, HMODULE textModule, const char* textName, UINT type, ...) {
    HGLOBAL handle = 0;
    const char* text = LoadResTekst(textModule, textName, &handle);
    if (!text) return 1;
    const char* lineBreak = std::strchr(text, '\n');
    if (!lineBreak) return 1;
    std::string caption(text, lineBreak);
    if (!caption.empty() && caption.back() == '\r') caption.pop_back();
    char message[1024];
    va_list args;
    va_start(args, type);
    std::vsnprintf(message, sizeof message, lineBreak + 1, args);
    va_end(args);
    return ShowMessageBoxAndFree(owner, type, message, CopyOf(caption));
}

int ShowMessageBoxAndFree(HWND owner, UINT type, const char* text, char* captionCopy) {
    int answer = MayShow() ? KRLIB_Intern_BCG_MessageBox(owner, text, captionCopy, type) : MessageBoxDefaultAnswer(type);
    std::free(captionCopy);
    return answer;
}

int MessageBoxProduct(HWND owner, const char* text, const char* caption, UINT type) {
    if (!MayShow()) return MessageBoxDefaultAnswer(type);
    return KRLIB_Intern_BCG_MessageBox(owner, text, caption ? caption : KRLIB_GetProductName().GetString(), type);
}

int MessageBoxDefaultAnswer(UINT type) {
    switch (type & 0x0F) {
        case MB_ABORTRETRYIGNORE: return IDIGNORE;
        case MB_YESNOCANCEL:
        case MB_YESNO: return IDYES;
        case MB_RETRYCANCEL: return IDCANCEL;
        case MB_CANCELTRYCONTINUE: return IDCONTINUE;
        default: return IDOK;
    }
}

int IsMemoryAvailable(int bytes) {
    if (IsProcAborted()) return 0;
    // The request as a 32-bit process makes it: a negative count is a very large one.
    HGLOBAL probe = GlobalAlloc(GMEM_FIXED, static_cast<uint32_t>(bytes));
    if (probe) {
        GlobalFree(probe);
        if (!IsVirtualMemoryShort(bytes)) return 1;
    }
    return OutOfMemoryAbort();
}

int IsVirtualMemoryShort(int bytes) {
    MEMORYSTATUSEX status{};
    status.dwLength = sizeof status;
    if (!GlobalMemoryStatusEx(&status)) return 0;
    return static_cast<int64_t>(status.ullAvailVirtual) <= static_cast<int64_t>(bytes) ? 1 : 0;
}

int OutOfMemoryAbort() {
    QnMessageBoxRegular(nullptr,
                        "There is not enough internal memory available.\nCurrent program module will be "
                        "terminated.\nClose one or more other applications,\nor restart Windows.\n",
                        "Quarnel application warning", MB_OK);
    AbortNow();
    return 0;
}

void* AppDataProp_Get(HWND window) {
    void* data = GetPropA(window, kAppData);
    if (data) return data;
    char className[256] = {0};
    char windowText[512] = {0};
    std::string text = GetClassNameA(window, className, sizeof className) > 0 ? std::string(className) + ":" : "???:";
    GetWindowTextA(window, windowText, sizeof windowText);
    text += windowText;
    if (text.size() > 511) text.resize(511);
    QnMessageBoxRegular(window, text.c_str(), "Unable to load Window prop(APPDATA)", MB_OK | MB_ICONEXCLAMATION);
    return nullptr;
}

void AppDataProp_Set(HWND window, void* data) { SetPropA(window, kAppData, data); }
void AppDataProp_Remove(HWND window) { RemovePropA(window, kAppData); }
