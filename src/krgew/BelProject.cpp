// The project file of the package host as the weight library sees it: choosing it, noticing
// outside changes by name and last-write time, reloading it and the index tree built from its
// weight-calculation parts.
#include <algorithm>
#include <cstring>

#include "BelBiebApp.h"
#include "BelBiebDialogen.h"
#include "BelToekennen.h"
#include "CFileDialogEx.h"
#include "KrConOverdracht.h"
#include "QnFile.h"
#include "plat_mfc.h"

namespace {

// The length is bounded by the field size, so a field filled to its last byte without a
// terminating zero is not read past its end.
CString Tekst(const char* veld, size_t n) { return CString(veld, static_cast<int>(strnlen(veld, n))); }

// Returns 0 when the file cannot be opened or its time cannot be read, so a caller cannot tell
// these two cases apart. The two halves of the time form one number: high part 1 and low part 2
// give 4294967298.
uint64_t LaatsteSchrijftijd(const char* pad) {
    // Only the attributes are asked for, and reading and writing stay shared, so that looking at
    // the time does not shut out another program that has the file open.
    HANDLE h = ::CreateFileA(pad, FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0,
                             nullptr);
    if (h == INVALID_HANDLE_VALUE) return 0;
    FILETIME t{};
    const BOOL ok = ::GetFileTime(h, nullptr, nullptr, &t);
    ::CloseHandle(h);
    return ok ? (static_cast<uint64_t>(t.dwHighDateTime) << 32) | t.dwLowDateTime : 0;
}

// Copies as much as fits and always ends doel with a zero once grootte is positive: with grootte
// 4, "abcdef" becomes "abc". The length is taken before the copy and memmove is used, so the two
// buffers may overlap.
void Kopieer(char* doel, int grootte, const char* bron) {
    if (grootte <= 0) return;
    const size_t n = std::min(std::strlen(bron), static_cast<size_t>(grootte - 1));
    std::memmove(doel, bron, n);
    doel[n] = 0;
}

// Element i of an array of the record; none when i lies outside its count.
template <class T>
T* Element(const BEL_ARRAY& a, int i) {
    T* p = BelElementen<T>(a);
    // With a count of 3 the indices 0 to 2 give an element, while -1 and 3 give null. Indices read
    // from a project file go through here before they are used.
    return p && i >= 0 && i < a.n ? p + i : nullptr;
}

}  // namespace

// Null stands for no document, an index out of range, an empty entry and a part of another type
// alike. The loops over the parts below simply skip such an entry.
CConGewichtsberekening* CAppBelastingBieb::GewichtOnderdeel(int i) {
    if (!m_pDoc || i < 0 || i >= m_pDoc->Onderdelen().GetSize()) return nullptr;
    CConData* d = m_pDoc->Onderdelen().GetAt(i);
    return d && d->TypeBerekening == 32 ? dynamic_cast<CConGewichtsberekening*>(d) : nullptr;
}

// Refills two parallel lists: entry n of BelTreeElements and entry n of BelToekenGegevens describe
// the same node. The dialog keeps that one position per node and looks it up in both, so an
// element may only be added through voeg.
void CAppBelastingBieb::BuildIndexTree() {
    auto& boom = BelTreeElements();
    auto& gegevens = BelToekenGegevens();
    boom.clear();
    gegevens.clear();
    auto voeg = [&](BEL_TREE_ELEMENT e, const CString& tekst, const BEL_INDEXGEG* index, const BEL_LAST* last) {
        boom.push_back(e);
        BelToekenGegeven g;
        g.tekst = tekst;
        // The records are copied by bytes, so the list does not point into the document and stays
        // usable when the document is loaded anew. The index copy takes the size of the target, so
        // a BEL_INDEXGEG has to begin with that same layout.
        if (index) std::memcpy(&g.index, index, sizeof g.index);
        if (last) std::memcpy(&g.last, last, sizeof g.last);
        gegevens.push_back(g);
    };
    for (int i = 0; m_pDoc && i < m_pDoc->Onderdelen().GetSize(); ++i) {
        CConGewichtsberekening* part = GewichtOnderdeel(i);
        if (!part) continue;
        const BEL_GEWICHTBER& r = part->Gewicht;
        voeg({0, 0, 0, 0, i, 0}, Tekst(part->Omschrijving, sizeof part->Omschrijving), nullptr, nullptr);
        if (r.Index.n > 0 && BelElementen<BEL_INDEXGEG>(r.Index) && m_bKdo) {
            voeg({1, 5, 0, 0, i, 0}, KrgewTekst(73001), nullptr, nullptr);
            CString vorige;
            for (int j = 0; j < r.Index.n; ++j) {
                const BEL_INDEXGEG* rec = Element<BEL_INDEXGEG>(r.Index, j);
                const CString groep = Tekst(rec->Groep, sizeof rec->Groep);
                // Only the previous record is compared, so the groups A, A, B, A give three
                // headings, the last one a second A. Records at the start with an empty Groep get
                // no heading, because vorige starts empty as well.
                if (groep != vorige) {
                    voeg({2, 1, j, 0, i, j}, groep, rec, nullptr);
                    vorige = groep;
                }
                voeg({3, 2, j, 0, i, j}, Tekst(rec->Naam, sizeof rec->Naam), rec, nullptr);
            }
        }
        for (int k = 0; k < r.Tree.n; ++k) {
            const BEL_TREE_ELEMENT* e = Element<BEL_TREE_ELEMENT>(r.Tree, k);
            if (!e) break;
            // The copy gets its part and its position in that part's tree, which is how
            // FindEarlierLoad finds the place again. The element in the document stays as it was
            // loaded.
            BEL_TREE_ELEMENT kopie = *e;
            if (kopie.Soort != 6 && kopie.Soort != 7 && kopie.Soort != 9) continue;
            kopie.Berekening = i;
            kopie.Positie = k;
            CString tekst;
            const BEL_LAST* last = nullptr;
            // An Index from the file that its array cannot hold names nothing.
            if (kopie.Soort == 6) {
                if (auto* g = Element<BEL_GROEP>(r.Groep, kopie.Index)) tekst = Tekst(g->Naam, sizeof g->Naam);
            } else if (kopie.Soort == 7) {
                if (auto* o = Element<BEL_ONDERDEEL>(r.Onderdeel, kopie.Index)) tekst = Tekst(o->Naam, sizeof o->Naam);
            } else if ((last = Element<BEL_LAST>(r.Last, kopie.Index)) != nullptr) {
                tekst = Tekst(last->Omschrijving, sizeof last->Omschrijving);
            }
            voeg(kopie, tekst, nullptr, last);
        }
    }
}

void CAppBelastingBieb::RenumberTreeElements(int kind, int index) { RenumberElements(kind, index); }

// The text is emptied first, so it never keeps an older value when the answer is false. False
// covers a part that is no weight calculation, an element that is no load and a load index out of
// range.
bool CAppBelastingBieb::GetLoadKenmerk(const BEL_TREE_ELEMENT& element, CString& tekst) {
    tekst.Empty();
    CConGewichtsberekening* part = GewichtOnderdeel(element.Berekening);
    if (!part || element.Soort != 9) return false;
    const BEL_LAST* last = Element<BEL_LAST>(part->Gewicht.Last, element.Index);
    if (!last) return false;  // an Index from the file beyond the loads
    tekst = Tekst(last->Kenmerk, sizeof last->Kenmerk);
    return true;
}

// Looks for the first load, in order of parts and tree positions, that has the same Kenmerk as the
// given element and stands before it. Both outputs are optional and are written only on success.
// The item returned is a position in that part's stored tree, the same numbering that GetTreePath
// takes.
bool CAppBelastingBieb::FindEarlierLoad(const BEL_TREE_ELEMENT& element, int* part, int* item) {
    CString code;
    if (!GetLoadKenmerk(element, code)) return false;
    for (int i = 0; m_pDoc && i < m_pDoc->Onderdelen().GetSize(); ++i) {
        CConGewichtsberekening* p = GewichtOnderdeel(i);
        if (!p) continue;
        const BEL_GEWICHTBER& r = p->Gewicht;
        for (int j = 0; j < r.Tree.n; ++j) {
            // Earlier parts are searched whole and the element's own part only up to the element,
            // so a load never finds itself. For Berekening 2 and Positie 5 that is all of parts 0
            // and 1 and positions 0 to 4 of part 2.
            if (i >= element.Berekening && j >= element.Positie) return false;
            const BEL_TREE_ELEMENT* e = Element<BEL_TREE_ELEMENT>(r.Tree, j);
            if (!e) break;
            if (e->Soort != 9) continue;
            const BEL_LAST* last = Element<BEL_LAST>(r.Last, e->Index);
            if (last && Tekst(last->Kenmerk, sizeof last->Kenmerk) == code) {
                if (part) *part = i;
                if (item) *item = j;
                return true;
            }
        }
    }
    return false;
}

bool CAppBelastingBieb::GetTreePath(CString& tekst, int partIndex, int position) {
    tekst = "?\?!";
    if (!m_pDoc || partIndex < 0 || partIndex >= m_pDoc->Onderdelen().GetSize()) return false;
    CConGewichtsberekening* part = GewichtOnderdeel(partIndex);
    if (!part) return false;
    const BEL_GEWICHTBER& r = part->Gewicht;
    if (position < 0 || position >= r.Tree.n || !BelElementen<BEL_TREE_ELEMENT>(r.Tree)) return false;
    CString slot[5];
    slot[0] = Tekst(part->Omschrijving, sizeof part->Omschrijving);
    int niveau = 0;
    // The tree is a flat list with depths, so the ancestors are found by walking from the start
    // and letting each element overwrite the slot of its depth. With A at depth 1, B at depth 2
    // and C at depth 1, the path of C is the part's name and C: B is still in slot 2, but niveau
    // is back at 1.
    for (int k = 0; k <= position; ++k) {
        const BEL_TREE_ELEMENT* e = Element<BEL_TREE_ELEMENT>(r.Tree, k);
        // Five name slots: a deeper element has no place in the path.
        if (e->Niveau < 0 || e->Niveau > 4) {
            tekst = "?\?!";
            return false;
        }
        CString naam;
        switch (e->Soort) {
            case 0: break;
            case 1:
                if (auto* x = Element<BEL_INDEXGEG>(r.Index, e->Index)) naam = Tekst(x->Naam, sizeof x->Naam);
                break;
            case 2: naam = "?"; break;
            case 6:
                if (auto* x = Element<BEL_GROEP>(r.Groep, e->Index)) naam = Tekst(x->Naam, sizeof x->Naam);
                break;
            case 7:
                if (auto* x = Element<BEL_ONDERDEEL>(r.Onderdeel, e->Index)) naam = Tekst(x->Naam, sizeof x->Naam);
                break;
            case 8:
                if (auto* x = Element<BEL_VARGROEP>(r.VarGroep, e->Index)) naam = Tekst(x->Naam, sizeof x->Naam);
                break;
            case 9:
                if (auto* x = Element<BEL_LAST>(r.Last, e->Index)) naam = Tekst(x->Omschrijving, sizeof x->Omschrijving);
                break;
            default: naam = "???"; break;
        }
        // An element of kind 0 leaves its slot alone, which keeps the description of the part in
        // slot 0.
        if (e->Soort != 0) slot[e->Niveau] = naam;
        niveau = e->Niveau;
    }
    CString pad = slot[0];
    for (int n = 1; n <= niveau; ++n) pad += CString("/") + slot[n];
    tekst = pad;
    return true;
}

// Returns 1 when a project was loaded, -1 when choosing ended without a file, and 0 when the file
// is unchanged, could not be loaded or the arguments are unusable. Only after a 1 do the lists
// hold a newly built tree. The chosen name is written into the caller's path.
int CAppBelastingBieb::OpenProject(HWND parent, char* path, int size, bool force) {
    if (!path || size <= 0) return 0;
    // The dialog's file buffer is the caller's: never more than its size, at most 260.
    const int buffer = std::min(size, 260);
    if (!path[0]) {
        CNewGewBer keuze(parent ? CWnd::FromHandle(parent) : nullptr);
        if (m_bKdo) keuze.VoorFrameProgramma();
        if (m_bBelBieb2Convert) keuze.VoorConversie();
        if (keuze.DoModal() != IDOK) {
            BelTreeElements().clear();
            BelToekenGegevens().clear();
            m_szProjectPad[0] = 0;
            return -1;
        }
        if (keuze.m_nKeuze != 0) {
            const int32_t opties[2] = {keuze.m_nEerste, keuze.m_nTweede};
            if (!SendToHost(9, opties, sizeof opties, m_hToekennen)) return -1;
            HINSTANCE res = AfxGetResourceHandle();
            if (HandToKrCon(parent, res, res, m_strTaal, path, 0, m_nOverdrachtNummer) == 0) return -1;
        }
    }
    if (!path[0] || force) {
        char filter[260] = {};
        Kopieer(filter, sizeof filter, KrgewTekst(4));
        const CString titel = KrgewTekst(5);
        char map[260] = {}, naam[260] = {};
        QN_SplitPath(path, map, sizeof map, naam, sizeof naam);
        Kopieer(path, buffer, naam);
        const CString vorige(path);
        CFileDialogEx dlg(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_FILEMUSTEXIST, filter,
                          parent ? CWnd::FromHandle(parent) : nullptr);
        dlg.m_ofn.lpstrFile = path;
        dlg.m_ofn.nMaxFile = static_cast<DWORD>(buffer);
        // The folder goes in separately because path, which doubles as the dialog's edit buffer,
        // now holds only the file name.
        dlg.m_ofn.lpstrInitialDir = map[0] ? map : nullptr;
        dlg.m_ofn.lpstrTitle = titel;
        if (dlg.DoModal() != IDOK) {
            Kopieer(path, buffer, vorige);
            if (!path[0]) {
                BelTreeElements().clear();
                BelToekenGegevens().clear();
                m_szProjectPad[0] = 0;
                return -1;
            }
            if (!QN_FileExists(path)) {
                path[0] = 0;
                // With path emptied, the nested call begins again at the choice dialog, and its
                // result is the result of this call.
                const int r = OpenProject(parent, path, size, false);
                if (r == -1) Kopieer(path, buffer, vorige);
                return r;
            }
        }
        SendToHost(8, path, static_cast<DWORD>(std::strlen(path) + 1), m_hToekennen);
    }
    const uint64_t tijd = LaatsteSchrijftijd(path);
    // Name and time must both match for the load to be skipped. A file with the same name but a
    // newer time is loaded again.
    if (std::strcmp(path, m_szProjectPad) == 0 && tijd == m_nProjectTijd) return 0;
    m_nProjectTijd = tijd;
    BelTreeElements().clear();
    BelToekenGegevens().clear();
    bool geopend = false;
    try {
        // An MFC exception during loading counts as a failed load; it is deleted here because
        // whoever catches it by pointer has to release it.
        geopend = m_pDoc && m_pDoc->OnOpenDocument(CString(path));
    } catch (CException* e) {
        e->Delete();
    }
    if (!geopend) {
        // The tree is gone: forget the file, so that the next call loads it again instead of
        // answering "unchanged" over an empty tree.
        m_szProjectPad[0] = 0;
        m_nProjectTijd = 0;
        return 0;
    }
    // The tree is built before the path is stored, so m_szProjectPad names a file only once its
    // lists are filled.
    BuildIndexTree();
    SendToHost(7, nullptr, 0, m_hToekennen);
    Kopieer(m_szProjectPad, sizeof m_szProjectPad, path);
    return 1;
}

CToekennen* CAppBelastingBieb::Toekennen() {
    // The dialog's window may have gone with its parent: then it is no longer there.
    if (m_pToekennen && !::IsWindow(m_hToekennen)) {
        m_pToekennen = nullptr;
        m_hToekennen = nullptr;
    }
    return m_pToekennen;
}
