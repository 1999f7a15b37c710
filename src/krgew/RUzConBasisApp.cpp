/*
 * Holds the application object that owns the project document, plus three independent helpers:
 * replacing foreign words in a text, copying a global array and fetching a window rectangle. The
 * constructor registers the object in g_app, and the document finds it there through Current() to
 * attach and detach itself. That makes the order of teardown in the destructor matter. The helpers
 * share no state with the application object.
 */
#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "KrGewFramework.h"
#include "KrGlobalArray.h"
#include "QnString.h"
#include "RUzConBasisDoc.h"
#include "plat_krlib.h"

namespace {
RUzConBasisApp* g_app = nullptr;

// Characters without case are ignored, but at least one capital is needed: "KG 12" gives true,
// "12" and "" give false.
bool AlleHoofdletters(const char* text) {
    bool letter = false;
    for (const char* p = text; *p; ++p) {
        if (std::islower(static_cast<unsigned char>(*p))) return false;
        letter = letter || std::isupper(static_cast<unsigned char>(*p));
    }
    return letter;
}
}  // namespace

RUzConBasisApp::RUzConBasisApp(int flag) : CQnWinApp(flag != 0) { g_app = this; }

RUzConBasisApp::~RUzConBasisApp() {
    if (doc_) {
        RUzConBasisDoc* doc = doc_;
        // Cleared before closing, so that nothing called from here on finds the dying document
        // through GetDoc(). The document's destructor then sees that it is no longer registered
        // and leaves the application alone.
        doc_ = nullptr;
        doc->OnCloseDocument();
        delete doc;
    }
    // A later instance may have taken over the registration, which must then stay.
    if (g_app == this) g_app = nullptr;
}

RUzConBasisApp* RUzConBasisApp::Current() { return g_app; }

void VertaalTekst(HINSTANCE module, char* text, int size, const char* list) {
    if (!text || size <= 0 || !list) return;
    const int taal = KRLIB_GetTaal();
    // The language picks the column of the word list that is its own: 0, 4 and 5 give column 0, 1
    // and 2. With another language the text stays as it is.
    const int kolom = taal == 0 ? 0 : taal == 4 ? 1 : taal == 5 ? 2 : -1;
    if (kolom < 0) return;
    const char* entries[100] = {};
    void* handle = nullptr;
    const int n = GetResTeksten(module, list, entries, 100, &handle);
    for (int e = 0; e < n; ++e) {
        if (!entries[e]) continue;
        std::vector<std::string> woorden;
        std::string entry(entries[e]);
        for (size_t b = 0; b <= entry.size() && woorden.size() < 5;) {
            size_t s = entry.find(';', b);
            if (s == std::string::npos) s = entry.size();
            // Empty fields are not stored, so later words move up a column: "a;;c" has c in column
            // 1.
            if (s > b) woorden.push_back(entry.substr(b, s - b));
            b = s + 1;
        }
        if (kolom >= static_cast<int>(woorden.size())) continue;
        const std::string& eigen = woorden[static_cast<size_t>(kolom)];
        for (size_t w = 0; w < woorden.size(); ++w) {
            if (static_cast<int>(w) == kolom) continue;
            if (QN_InStrNoCase(1, text, woorden[w].c_str()) == 0) continue;
            // The case pattern is taken before the replacement, because afterwards the original
            // letters are gone.
            const bool hoofd = AlleHoofdletters(text);
            const bool eerste = std::isupper(static_cast<unsigned char>(text[0])) != 0;
            QN_ReplaceFirstNoCase(text, size, woorden[w].c_str(), eigen.c_str());
            if (hoofd) {
                for (char* p = text; *p; ++p) *p = static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
            } else if (text[0]) {
                text[0] = static_cast<char>(eerste ? std::toupper(static_cast<unsigned char>(text[0]))
                                                   : std::tolower(static_cast<unsigned char>(text[0])));
            }
            // At most one word per entry is replaced; a later entry works on the text already
            // changed.
            break;
        }
    }
    if (handle) FreeResTeksten(handle);
    text[size - 1] = '\0';
}

int KrGlobalArray_Copy(KrGlobalArray* target, const KrGlobalArray* source) {
    if (!target || !source || target == source) return 0;
    // Shared storage is let go first, so that the resize below cannot touch the buffer of the
    // source.
    if (target->data == source->data) target->data = nullptr;
    if (target->block && target->block == source->block) {
        target->block = 0;
        target->data = nullptr;
    }
    target->count = 0;
    target->recordSize = source->recordSize;
    target->current = source->current;
    int n = source->count;
    // Data without a block is a fixed buffer that cannot grow, so the copy is cut: 10 records into
    // a capacity of 6 copies 6.
    if (target->data && !target->block) {
        n = std::min(n, target->capacity);
    } else {
        target->limit = source->limit;
        if (KrGlobalArray_Resize(target, source->capacity, 0) != 0) return 0;
    }
    if (n > 0 && source->data)
        std::memcpy(target->data, source->data, static_cast<size_t>(n) * static_cast<size_t>(source->recordSize));
    target->count = n;
    return 1;
}

void QnWnd_GetRect(RECT* rect, HWND wnd, int kind) {
    if (!rect) return;
    *rect = RECT{};
    if (!wnd) return;
    // A rectangle through ClientToScreen/ScreenToClient of its corners; a mirrored window gives
    // left beyond right, which is swapped back.
    auto omzetten = [wnd](RECT& r, BOOL(WINAPI * f)(HWND, POINT*)) {
        POINT a{r.left, r.top}, b{r.right, r.bottom};
        f(wnd, &a);
        f(wnd, &b);
        r = RECT{a.x, a.y, b.x, b.y};
        if (GetWindowLongA(wnd, GWL_EXSTYLE) & WS_EX_LAYOUTRTL) std::swap(r.left, r.right);
    };
    switch (kind) {
        case 1:
            GetClientRect(wnd, rect);
            omzetten(*rect, ClientToScreen);
            break;
        case 2: GetWindowRect(wnd, rect); break;
        case 3:
            GetWindowRect(wnd, rect);
            omzetten(*rect, ScreenToClient);
            break;
        case 4:
            // Without a child window the rectangle stays empty.
            if (HWND eerste = GetWindow(wnd, GW_CHILD)) GetWindowRect(eerste, rect);
            break;
        default: GetClientRect(wnd, rect); break;
    }
}
