/*
 * Keeps one list of warnings for the whole process in a function-local static and hands new
 * entries to a view callback that may be unset. Both ways of adding search for an equal entry
 * first, then check the limit, then append and notify. Reading goes by index, and a detail format
 * is filled in only when its full text is asked for. Entries hold the group and detail names as
 * bare pointers, so those strings must outlive the list.
 */
#include "WarningList.h"

#include <cstdio>
#include <vector>

#include "QnWinServices.h"
#include "plat_krlib.h"

namespace {

std::vector<WarningEntry>& Lijst() {
    static std::vector<WarningEntry> lijst;
    return lijst;
}

WarningListToon gToon = nullptr;

constexpr size_t kLimiet = 9999;  // the largest number of warnings the list holds

// Room for one more warning; at the limit the list cannot grow: the out-of-memory stop.
bool Reserveer() {
    if (Lijst().size() < kLimiet) return true;
    OutOfMemoryAbort();
    return false;
}

// The pointer leads into the vector's storage, so a view must not keep it past the next addition
// or reset.
void Toon(const WarningEntry* e) {
    if (gToon) gToon(e);
}

}  // namespace

void WarningList_SetToon(WarningListToon toon) { gToon = toon; }

int WarningList_Add(void*, const char* groep, int nummer, const char* detail, int n, const char* const* args) {
    // the count as given is compared: a warning of more than six arguments keeps six and is never
    // equal to a listed one
    const int gegeven = n;
    if (n < 0) n = 0;
    if (n > 6) n = 6;
    std::vector<WarningEntry>& l = Lijst();
    for (size_t i = 0; i < l.size(); ++i) {
        const WarningEntry& e = l[i];
        if (e.groep != groep || e.nummer != nummer || e.detail != detail || e.nArgumenten != gegeven) continue;
        bool gelijk = true;
        // Here the given count equals a stored count of 0 to 6, so nothing was clamped and both
        // sides have n arguments.
        for (int a = 0; a < n && gelijk; ++a) gelijk = e.argumenten[a].CompareNoCase(args[a] ? args[a] : "") == 0;
        if (gelijk) return static_cast<int>(i);
    }
    if (!Reserveer()) return -1;
    WarningEntry e;
    e.groep = groep;
    e.nummer = nummer;
    e.detail = detail;
    e.nArgumenten = n;
    for (int a = 0; a < n; ++a) e.argumenten[a] = args[a] ? args[a] : "";
    l.push_back(e);
    Toon(&l.back());
    return static_cast<int>(l.size()) - 1;
}

void WarningList_AddText(void*, const CString& tekst, const CString& detail) {
    // Filled in before the search, so text "x" with an empty detail equals "x" with detail "x".
    const CString d = detail.IsEmpty() ? tekst : detail;
    for (const WarningEntry& e : Lijst())
        if (!e.groep && e.tekst == tekst && e.detailTekst == d) {
            Toon(nullptr);
            return;
        }
    if (!Reserveer()) return;
    WarningEntry e;
    e.groep = nullptr;
    e.nummer = 0;
    e.tekst = tekst;
    // A null detail makes WarningList_FullText answer detailTekst instead of loading a format.
    e.detail = nullptr;
    e.nArgumenten = 0;
    e.detailTekst = d;
    Lijst().push_back(e);
    Toon(&Lijst().back());
}

int WarningList_Count() { return static_cast<int>(Lijst().size()); }

const WarningEntry* WarningList_Entry(int i) {
    if (i < 0 || i >= WarningList_Count()) return nullptr;
    return &Lijst()[static_cast<size_t>(i)];
}

CString WarningList_FullText(int i) {
    const WarningEntry* e = WarningList_Entry(i);
    if (!e) return CString();
    if (!e->detail) return e->detailTekst;
    HGLOBAL h = 0;
    const char* format = LoadResTekst(KRLIB_GetTxtLib(), e->detail, &h);
    if (!format) return CString();
    const char* a[6];
    // The call below passes six strings whatever the count, so unused places get an empty text.
    // Output past 1023 characters is cut.
    for (int k = 0; k < 6; ++k) a[k] = k < e->nArgumenten ? e->argumenten[k].GetString() : "";
    char buf[1024];
    std::snprintf(buf, sizeof buf, format, a[0], a[1], a[2], a[3], a[4], a[5]);
    return CString(buf);
}

void WarningList_Reset() { Lijst().clear(); }
