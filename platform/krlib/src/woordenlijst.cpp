// The glossary list of the reports, the text splitter and the message box with a named text.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "krlib_state.h"
#include "plat_krlib.h"

namespace krlib {
namespace {
// Built at first use, so it does not depend on the initialisation order of other files' statics.
std::vector<int32_t>& Lijst() {
    static std::vector<int32_t> lijst;
    return lijst;
}
}  // namespace

void ResetWoordenlijst() { Lijst().clear(); }
}  // namespace krlib

extern "C" {

// With uniek nonzero an id already present is refused: adding 5 to {5, 8} answers 0 and leaves the
// list alone. With uniek 0 duplicates are kept. A failure also answers 0.
int32_t KRLIB_AddVerklarendeWoordenlijstItem(int32_t id, int32_t uniek) {
    try {
        auto& l = krlib::Lijst();
        if (uniek && std::find(l.begin(), l.end(), id) != l.end()) return 0;
        l.push_back(id);
        return 1;
    } catch (...) {
        platguard::Meld(krlib::kFout);
        return 0;
    }
}

int32_t KRLIB_GetVerklarendeWoordenlijstCount() { return PlatGuard(krlib::kFout, 0, [&]() -> int32_t { return static_cast<int32_t>(krlib::Lijst().size()); }); }

int32_t KRLIB_GetVerklarendeWoordenlijstItem(int32_t i) {
    return PlatGuard(krlib::kFout, 0, [&]() -> int32_t {
    const auto& l = krlib::Lijst();
    // The sign is tested before the cast, since a negative index would become a huge size_t.
    // Outside the list the answer is 0, the same as for a stored 0.
    return i >= 0 && static_cast<size_t>(i) < l.size() ? l[static_cast<size_t>(i)] : 0;
    });
}

void KRLIB_FreeVerklarendeWoordenlijstItems() { PlatGuardVoid(krlib::kFout, [&] { krlib::Lijst().clear(); }); }

// Splits in place: separators in tekst become terminators and stukken points into that buffer, so
// the pieces live as long as it does. Adjacent separators give empty pieces, and an empty text
// gives one empty piece. With "a;b;c", ";" and max 2 the pieces are "a" and "b", and the answer is
// 2.
int32_t KRLIB_SplitTxt(char* tekst, const char* scheiders, char** stukken, int32_t max) {
    return PlatGuard(krlib::kFout, 0, [&]() -> int32_t {
    if (!tekst || !stukken || max < 1) return 0;
    const char* s = scheiders ? scheiders : "";
    int32_t n = 0;
    char* begin = tekst;
    stukken[n++] = begin;
    for (char* c = tekst; *c; ++c) {
        if (!std::strchr(s, *c)) continue;
        *c = '\0';
        if (n >= max) break;  // the rest stays in the last piece's buffer, cut at this separator
        stukken[n++] = c + 1;
    }
    return n;
    });
}

// The first line of the named text is the title and the rest the message; without a line break the
// whole text is the title and the message is empty. A text that is not found answers 1 without
// showing a box.
int32_t KRLIB_ResMessageBox(HWND eigenaar, HMODULE tekstbib, const char* naam, UINT type) {
    try {
        HGLOBAL handle = 0;
        const char* tekst = LoadResTekst(tekstbib, naam, &handle);
        if (!tekst) return 1;
        const char* eind = std::strchr(tekst, '\n');
        std::string titel = eind ? std::string(tekst, eind) : std::string(tekst);
        // The split is at '\n', so a text with CRLF line ends leaves a '\r' on the title.
        if (!titel.empty() && titel.back() == '\r') titel.pop_back();
        const std::string bericht = eind ? std::string(eind + 1) : std::string();
        return QnMessageBoxRegular(eigenaar, bericht.c_str(), titel.c_str(), type);
    } catch (...) {
        platguard::Meld(krlib::kFout);
        return 1;
    }
}

}  // extern "C"
