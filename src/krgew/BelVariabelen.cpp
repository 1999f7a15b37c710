// The weight-calculation model: its four named collections, the record reader and writer, the
// codes in use, and the evaluation of a record in the order of its tree.
#include <cctype>
#include <cmath>
#include <algorithm>
#include <cstring>
#include <string>

#include "BelModel.h"
#include "BelNaamTabel.h"
#include "CQnTmpStr.h"
#include "krmbx.h"
#include "lmfrm.h"
#include "plat_krlib.h"

namespace {

constexpr UINT TXT_GEHEUGEN = 63701;  // "Insufficient memory available"

// Compares a fixed field with a terminated name, case-sensitively. A null name matches nothing,
// and neither does a name of N or more characters: in an 8-character field only names up to 7 can
// match. Since a shorter name is compared including its terminator, "ab" does not match "abc".
template <size_t N>
bool Gelijk(const char (&field)[N], const char* naam) {
    return naam && std::strncmp(field, naam, N) == 0 && std::strlen(naam) < N;
}

// Returns the first match at or after start, or -1. A negative start counts as 0 and one past the
// end finds nothing, so duplicates can be walked by passing the last result plus one. The veld
// function must return a reference to the array, since Gelijk takes the field's length from its
// type.
template <class T, class F>
int Zoek(const std::vector<T>& v, const char* naam, int start, F veld) {
    for (int i = start < 0 ? 0 : start; i < static_cast<int>(v.size()); ++i)
        if (Gelijk(veld(v[static_cast<size_t>(i)]), naam)) return i;
    return -1;
}

// A wrong index throws instead of reading outside the vector. The reference returned is good only
// until an element is added to or removed from that vector.
template <class T>
T& Op(std::vector<T>& v, int i) {
    if (i < 0 || i >= static_cast<int>(v.size())) AfxThrowInvalidArgException();
    return v[static_cast<size_t>(i)];
}

// Everything behind the removed element moves down one place: after removing 2 out of five, the
// old 3 and 4 are 2 and 3. Tree elements refer to their data by kind and index, so the kind passed
// here (6 group, 7 part, 8 variable group, 9 load) must be the one the tree uses.
template <class T>
void VerwijderOp(std::vector<T>& v, int i, int soort) {
    if (i < 0 || i >= static_cast<int>(v.size())) AfxThrowInvalidArgException();
    v.erase(v.begin() + i);
    RenumberElements(soort, i);
}

std::string Tekst(UINT id) {
    char buf[512] = {};
    LoadStringA(KRLIB_GetTxtLib(), id, buf, sizeof buf);
    return buf;
}

}  // namespace

// ---- the model -------------------------------------------------------------------------------
CBelvar::~CBelvar() {
    m_BerVars.clear();
    m_Groepen.clear();
    m_Lasten.clear();
    m_Onderdelen.clear();
    for (auto& g : m_VarGroepen) g.Variabelen.clear();
    m_VarGroepen.clear();
}

int CBelvar::FindBelGroep(const char* naam, int start) const {
    return Zoek(m_Groepen, naam, start, [](const BEL_GROEP& g) -> const char(&)[36] { return g.Naam; });
}
BEL_GROEP& CBelvar::GetBelGroep(int i) { return Op(m_Groepen, i); }
// Adding does not look for an existing name, so duplicates are possible and a search then finds
// the first. The braces zero the whole structure, which matters because it is later copied to the
// record byte for byte.
int CBelvar::AddBelGroep(const char* naam) {
    BEL_GROEP g{};
    BelZetTekst(g.Naam, naam);
    m_Groepen.push_back(g);
    return static_cast<int>(m_Groepen.size()) - 1;
}
// Goes through the index, not a stored reference, because adding may relocate the vector. The
// caller should likewise not hold the result across another addition.
BEL_GROEP& CBelvar::FindOrAddBelGroep(const char* naam) {
    const int i = FindBelGroep(naam);
    return GetBelGroep(i >= 0 ? i : AddBelGroep(naam));
}
void CBelvar::RemoveBelGroepAt(int i) { VerwijderOp(m_Groepen, i, 6); }
// Removes the first match only and does nothing when the name is absent.
void CBelvar::DeleteBelGroep(const char* naam) {
    const int i = FindBelGroep(naam);
    if (i >= 0) RemoveBelGroepAt(i);
}

int CBelvar::FindBelOnderdeel(const char* naam, int start) const {
    return Zoek(m_Onderdelen, naam, start, [](const BEL_ONDERDEEL& g) -> const char(&)[36] { return g.Naam; });
}
BEL_ONDERDEEL& CBelvar::GetBelOnderdeel(int i) { return Op(m_Onderdelen, i); }
int CBelvar::AddBelOnderdeel(const char* naam) {
    BEL_ONDERDEEL o{};
    BelZetTekst(o.Naam, naam);
    m_Onderdelen.push_back(o);
    return static_cast<int>(m_Onderdelen.size()) - 1;
}
BEL_ONDERDEEL& CBelvar::FindOrAddBelOnderdeel(const char* naam) {
    const int i = FindBelOnderdeel(naam);
    return GetBelOnderdeel(i >= 0 ? i : AddBelOnderdeel(naam));
}
void CBelvar::RemoveBelOnderdeelAt(int i) { VerwijderOp(m_Onderdelen, i, 7); }
void CBelvar::DeleteBelOnderdeel(const char* naam) {
    const int i = FindBelOnderdeel(naam);
    if (i >= 0) RemoveBelOnderdeelAt(i);
}

int CBelvar::FindVarGroep(const char* naam, int start) const {
    return Zoek(m_VarGroepen, naam, start, [](const CVar& g) -> const char(&)[36] { return g.Naam; });
}
CVar& CBelvar::GetVarGroep(int i) { return Op(m_VarGroepen, i); }
int CBelvar::AddVarGroep(const char* naam) {
    CVar v;
    BelZetTekst(v.Naam, naam);
    m_VarGroepen.push_back(v);
    return static_cast<int>(m_VarGroepen.size()) - 1;
}
CVar& CBelvar::FindOrAddVarGroep(const char* naam) {
    const int i = FindVarGroep(naam);
    return GetVarGroep(i >= 0 ? i : AddVarGroep(naam));
}
void CBelvar::RemoveVarGroepAt(int i) { VerwijderOp(m_VarGroepen, i, 8); }
void CBelvar::DeleteVarGroep(const char* naam) {
    const int i = FindVarGroep(naam);
    if (i >= 0) RemoveVarGroepAt(i);
}

// Searches the load's model name, not its code; the code is compared in IsCodeInUse and
// DescribeCode.
int CBelvar::FindRekenLast(const char* naam, int start) const {
    return Zoek(m_Lasten, naam, start, [](const CLast& l) -> const char(&)[36] { return l.Naam; });
}
CLast& CBelvar::GetRekenLast(int i) { return Op(m_Lasten, i); }
int CBelvar::AddRekenLast(const char* naam) {
    CLast l;
    BelZetTekst(l.Naam, naam);
    // A short name that begins with a letter is the load's code, any other its description.
    if (naam && std::strlen(naam) < 8 && std::isalpha(static_cast<unsigned char>(naam[0])))
        BelZetTekst(l.Last.Kenmerk, naam);
    else
        BelZetTekst(l.Last.Omschrijving, naam);
    m_Lasten.push_back(l);
    return static_cast<int>(m_Lasten.size()) - 1;
}
// A load created here receives the name alone. The choice between code and description is made in
// AddRekenLast: there "g1" becomes the code, while "2e vloer" becomes the description because it
// starts with a digit.
CLast& CBelvar::FindOrAddRekenLast(const char* naam) {
    const int i = FindRekenLast(naam);
    if (i >= 0) return GetRekenLast(i);
    CLast l;
    BelZetTekst(l.Naam, naam);
    m_Lasten.push_back(l);
    return m_Lasten.back();
}
void CBelvar::RemoveRekenLastAt(int i) { VerwijderOp(m_Lasten, i, 9); }
void CBelvar::DeleteRekenLast(const char* naam) {
    const int i = FindRekenLast(naam);
    if (i >= 0) RemoveRekenLastAt(i);
}

// A code counts as used when it names a variable in any group or a load. Variables and loads share
// one set of names, as the evaluation enters both in the same table.
bool CBelvar::IsCodeInUse(const char* code) const {
    if (!code) return false;
    for (const auto& g : m_VarGroepen)
        for (const auto& v : g.Variabelen)
            if (Gelijk(v.Naam, code)) return true;
    for (const auto& l : m_Lasten)
        if (Gelijk(l.Last.Kenmerk, code)) return true;
    return false;
}

const char* CBelvar::DescribeCode(const char* code) const {
    // The result points into this one string, shared by all models. The next call overwrites it,
    // so a caller that needs the text longer must copy it, and concurrent calls must be avoided.
    static std::string tekst;
    tekst.clear();
    for (const auto& g : m_VarGroepen)
        for (const auto& v : g.Variabelen)
            if (Gelijk(v.Naam, code)) {
                // The variable's name is found before any load's, so when both carry the code the
                // variable is described.
                tekst = std::string("Variabele:") + std::string(v.Omschrijving, strnlen(v.Omschrijving, 36));
                return tekst.c_str();
            }
    for (const auto& l : m_Lasten)
        if (Gelijk(l.Last.Kenmerk, code)) {
            tekst = std::string("Last: ") + std::string(l.Naam, strnlen(l.Naam, 36));
            return tekst.c_str();
        }
    return tekst.c_str();  // nothing uses the code: empty
}

// ---- record to model and back --------------------------------------------------------------
bool CBelvar::LeesRecord(const BEL_GEWICHTBER* r) {
    // The old content goes first, so a null record leaves an empty model and still counts as
    // success.
    m_Groepen.clear();
    m_Onderdelen.clear();
    m_VarGroepen.clear();
    m_Lasten.clear();
    if (!r) return true;
    if (const BEL_GROEP* g = BelElementen<BEL_GROEP>(r->Groep))
        m_Groepen.assign(g, g + (r->Groep.n > 0 ? r->Groep.n : 0));
    if (const BEL_ONDERDEEL* o = BelElementen<BEL_ONDERDEEL>(r->Onderdeel))
        m_Onderdelen.assign(o, o + (r->Onderdeel.n > 0 ? r->Onderdeel.n : 0));
    const BEL_VARGROEP* vg = BelElementen<BEL_VARGROEP>(r->VarGroep);
    const tagBEL_VAR* var = BelElementen<tagBEL_VAR>(r->Var);
    const int nVar = var ? r->Var.n : 0;
    // Position in the flat variable array, carried from group to group. Counts of 3 and 2 give the
    // first group entries 0 to 2 and the second 3 and 4. The division follows the counts and not
    // the Groep field of the variables.
    int positie = 0;
    for (int i = 0; vg && i < r->VarGroep.n; ++i) {
        CVar groep;
        BelZetTekst(groep.Naam, std::string(vg[i].Naam, strnlen(vg[i].Naam, 36)).c_str());
        // A group that claims more variables than the record holds gets those there are.
        for (int k = 0; k < vg[i].Aantal && positie < nVar; ++k) groep.Variabelen.push_back(var[positie++]);
        m_VarGroepen.push_back(groep);
    }
    const BEL_LAST* last = BelElementen<BEL_LAST>(r->Last);
    for (int i = 0; last && i < r->Last.n; ++i) {
        CLast l;
        l.Last = last[i];
        // The model name is derived, as the record has none for a load: the description if there
        // is one, otherwise the code. The copy below is bounded by the length of the chosen field,
        // 36 or 8, because a full field has no terminator.
        const char* naam = l.Last.Omschrijving[0] ? l.Last.Omschrijving : l.Last.Kenmerk;
        BelZetTekst(l.Naam, std::string(naam, strnlen(naam, l.Last.Omschrijving[0] ? 36 : 8)).c_str());
        m_Lasten.push_back(l);
    }
    return true;
}

// The array sized for max(n, 1) elements, zero-filled beyond what it held; false (after the
// message) when no block results.
bool BelSchrijfArray(BEL_ARRAY& a, int n, int size) {
    // At least one element is always asked for. A movable block of zero bytes would have no memory
    // to lock, so an empty array still has a valid address.
    const size_t bytes = static_cast<size_t>(n > 1 ? n : 1) * static_cast<size_t>(size);
    HGLOBAL h = 0;
    // The address must be fetched before the resize, as the block may move and the old address is
    // needed to find the slot to update.
    void* oud = a.p.get();
    if (a.h) {
        // The block is kept locked while it belongs to the record, so it is unlocked here to let
        // the resize move it. The lock is taken again on either outcome.
        GlobalUnlock(a.h);
        h = GlobalReAlloc(a.h, bytes, GMEM_ZEROINIT);
        if (!h) {
            // A failed resize leaves the old block in existence. It is locked again so that the
            // record still owns a valid address, and the count is set to 0 so that nobody reads
            // elements from it.
            a.p.handle = win32::AddressSlot(GlobalLock(a.h));
            a.n = 0;
        }
    } else {
        h = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes);
    }
    if (!h) {
        QnMessageBoxAfx(Tekst(TXT_GEHEUGEN).c_str(), MB_OK, 0);
        return false;
    }
    // On success n is left alone: the caller sets it after filling the elements. Pointers taken
    // from the array before this call may be stale and must be fetched again.
    a.h = h;
    void* nieuw = GlobalLock(h);
    a.p.handle = oud ? win32::MoveAddressSlot(oud, nieuw) : win32::AddressSlot(nieuw);
    return true;
}

// Writes groups, parts, variable groups, variables and loads, in that order; tree and index are
// left alone. A failure halfway returns false with the earlier arrays already replaced, so the
// record must then not be taken for a consistent whole.
bool CBelvar::SchrijfRecord(BEL_GEWICHTBER* r) const {
    if (!r) return false;
    const int nGroep = static_cast<int>(m_Groepen.size());
    if (!BelSchrijfArray(r->Groep, nGroep, kBelGroepGrootte)) return false;
    // The block is sized with the record constant and filled by sizeof, so the two must agree. An
    // empty vector is skipped, as its data pointer may be null.
    if (nGroep) std::memcpy(r->Groep.p.get(), m_Groepen.data(), m_Groepen.size() * sizeof(BEL_GROEP));
    r->Groep.n = nGroep;

    const int nOnd = static_cast<int>(m_Onderdelen.size());
    if (!BelSchrijfArray(r->Onderdeel, nOnd, kBelOnderdeelGrootte)) return false;
    if (nOnd) std::memcpy(r->Onderdeel.p.get(), m_Onderdelen.data(), m_Onderdelen.size() * sizeof(BEL_ONDERDEEL));
    r->Onderdeel.n = nOnd;

    const int nVg = static_cast<int>(m_VarGroepen.size());
    if (!BelSchrijfArray(r->VarGroep, nVg, kBelVarGroepGrootte)) return false;
    BEL_VARGROEP* vg = BelElementen<BEL_VARGROEP>(r->VarGroep);
    // The variable array holds all groups end to end, so its size is known only after the counts
    // are summed.
    int som = 0;
    for (int i = 0; i < nVg; ++i) {
        const CVar& g = m_VarGroepen[static_cast<size_t>(i)];
        std::memcpy(vg[i].Naam, g.Naam, sizeof vg[i].Naam);
        vg[i].Aantal = static_cast<int32_t>(g.Variabelen.size());
        som += vg[i].Aantal;
    }
    r->VarGroep.n = nVg;

    if (!BelSchrijfArray(r->Var, som, kBelVarGrootte)) return false;
    tagBEL_VAR* var = BelElementen<tagBEL_VAR>(r->Var);
    int k = 0;
    for (int i = 0; i < nVg; ++i)
        for (const tagBEL_VAR& v : m_VarGroepen[static_cast<size_t>(i)].Variabelen) {
            var[k] = v;
            // The group number is renewed from the present order, as groups may have been added or
            // removed since the variable was read. For groups of 3 and 2 the five entries get 0,
            // 0, 0, 1, 1.
            var[k++].Groep = i;
        }
    r->Var.n = som;

    const int nLast = static_cast<int>(m_Lasten.size());
    if (!BelSchrijfArray(r->Last, nLast, kBelLastGrootte)) return false;
    BEL_LAST* last = BelElementen<BEL_LAST>(r->Last);
    for (int i = 0; i < nLast; ++i) last[i] = m_Lasten[static_cast<size_t>(i)].Last;
    r->Last.n = nLast;
    return true;
}

bool BelSchrijfIndex(BEL_GEWICHTBER* r, const CProjectBelastingen& project) {
    if (!r) return false;
    // The layer blocks the records held before go first.
    BEL_INDEXGEG* oud = BelElementen<BEL_INDEXGEG>(r->Index);
    for (int i = 0; oud && i < r->Index.n; ++i)
        if (HGLOBAL h = oud[i].Onderdelen.Blok) {
            // The slot is released through the address, so this comes before the memory is freed.
            // Clearing the descriptor afterwards prevents a second release if the index is written
            // again after a failure.
            win32::ReleaseAddressSlot(oud[i].Onderdelen.Buffer.get());
            GlobalUnlock(h);
            GlobalFree(h);
            std::memset(&oud[i].Onderdelen, 0, sizeof oud[i].Onderdelen);
        }
    // From here the record claims no loads until they are rebuilt, so an early return does not
    // expose entries whose layers are gone.
    r->Index.n = 0;
    // Pointers into the project itself, flattened over its groups. The project must not change
    // while they are in use.
    std::vector<const CBelasting*> lasten;
    for (const auto& g : project.m_groepen)
        for (const auto& l : g.m_lasten) lasten.push_back(&l);
    const int n = static_cast<int>(lasten.size());
    if (!BelSchrijfArray(r->Index, n, kBelIndexGrootte)) return false;
    BEL_INDEXGEG* index = BelElementen<BEL_INDEXGEG>(r->Index);
    // The resize zeroes only what it adds, so entries of the previous index would otherwise
    // survive in fields not set below, such as the layer descriptor of a load without layers.
    std::memset(index, 0, static_cast<size_t>(n > 1 ? n : 1) * sizeof(BEL_INDEXGEG));
    for (int i = 0; i < n; ++i) {
        const CBelasting& l = *lasten[static_cast<size_t>(i)];
        BEL_INDEXGEG& g = index[i];
        BelZetTekst(g.Naam, l.GetOmschrijving());
        BelZetTekst(g.Groep, l.m_strGroep);
        BelZetTekst(g.Kenmerk, l.m_strCode);
        g.Belasting = l.m_fTotaal;
        g.Afbeelding = l.m_nAfbeelding;
        const int m = l.GetAantalDelen();
        if (m > 0) {
            HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, static_cast<size_t>(m) * sizeof(BEL_INDEXDEEL));
            if (!h) {
                QnMessageBoxAfx(Tekst(TXT_GEHEUGEN).c_str(), MB_OK, 0);
                return false;
            }
            auto* laag = static_cast<BEL_INDEXDEEL*>(GlobalLock(h));
            g.Onderdelen.Buffer.handle = win32::AddressSlot(laag);
            g.Onderdelen.Aantal = m;
            g.Onderdelen.Capaciteit = m;
            g.Onderdelen.ElementGrootte = kBelIndexDeel;
            // The block stays locked and belongs to the record from here on; the release loop at
            // the top frees it at the next write.
            g.Onderdelen.Blok = h;
            for (int k = 0; k < m; ++k) {
                const CDeelLast& d = l.GetDeel(k);
                BelZetTekst(laag[k].Omschrijving, d.m_strOmschrijving);
                BelZetTekst(laag[k].Groep, d.m_strGroep);
                BelZetTekst(laag[k].BasisMateriaal, d.m_strBasisMateriaal);
                BelZetTekst(laag[k].BasisGroep, d.m_strBasisMateriaalGroep);
                laag[k].Belasting = d.m_fBelasting;
                laag[k].VolumeGewicht = d.m_fVolumeGewicht;
                laag[k].Dikte = d.m_fDikte;
            }
        }
        // The count grows only after a load is complete. If the layers of the third load cannot be
        // allocated, n stays 2 and a reader meets finished entries only.
        r->Index.n = i + 1;
    }
    return true;
}

// Replaces the whole tree. The elements must not come from the record's own tree block, since the
// resize may move it before they are copied. With a count of 0 the pointer is not read and may be
// null.
bool BelSchrijfBoom(BEL_GEWICHTBER* r, const BEL_TREE_ELEMENT* elementen, int aantal) {
    if (!r || aantal < 0 || !BelSchrijfArray(r->Tree, aantal, kBelTreeGrootte)) return false;
    if (aantal > 0) std::memcpy(r->Tree.p.get(), elementen, static_cast<size_t>(aantal) * sizeof(BEL_TREE_ELEMENT));
    r->Tree.n = aantal;
    return true;
}

// ---- evaluation of a record ------------------------------------------------------------------

double BelEindigeWaarde(double waarde, int32_t& status) {
    // Infinity and NaN become 0 with the domain code. Only the code bits are replaced; other bits
    // of the status are kept.
    if (std::isfinite(waarde)) return waarde;
    status = (status & ~FRM_STATUS_CODE_MASK) | FRM_CODE_DOMAIN;
    return 0.0;
}

// Evaluates in a single pass over the tree, so a formula can use only names entered before it. A
// formula in error does not make the result false: its code goes into the row's own status. False
// means a null record or lack of memory, and in the latter case the rows done so far keep their
// new values.
bool BelBerekenRecord(BEL_GEWICHTBER* r) {
    if (!r) return false;
    try {
        BelNaamTabel bekend;  // made once for the whole calculation
        const BEL_INDEXGEG* index = BelElementen<BEL_INDEXGEG>(r->Index);
        for (int i = 0; index && i < r->Index.n; ++i) {
            const double w = static_cast<double>(index[i].Belasting);
            // Project loads go in first, at level 0, so formulas throughout the tree can refer to
            // them. A load of practically zero weight is entered with a code instead of as a plain
            // 0.
            bekend.Voeg(index[i].Kenmerk, strnlen(index[i].Kenmerk, 8), w, std::fabs(w) <= 1e-10 ? FRM_CODE_NOT_VALID : 0, 0);
        }
        const BEL_TREE_ELEMENT* tree = BelElementen<BEL_TREE_ELEMENT>(r->Tree);
        const BEL_VARGROEP* vg = BelElementen<BEL_VARGROEP>(r->VarGroep);
        tagBEL_VAR* var = BelElementen<tagBEL_VAR>(r->Var);
        BEL_LAST* last = BelElementen<BEL_LAST>(r->Last);
        // The first variable of every group, summed once. A damaged negative count claims no
        // variables, as the model reads it, so that no group starts before the first variable.
        std::vector<int64_t> eersten(static_cast<size_t>(vg && r->VarGroep.n > 0 ? r->VarGroep.n : 0) + 1, 0);
        // Counts of 3, -1 and 2 give starts 0, 3, 3 and a final 5. The sums are 64 bits wide, so
        // large damaged counts cannot overflow them.
        for (size_t g = 0; g + 1 < eersten.size(); ++g) eersten[g + 1] = eersten[g] + (vg[g].Aantal > 0 ? vg[g].Aantal : 0);
        for (int e = 0; tree && e < r->Tree.n; ++e) {
            const BEL_TREE_ELEMENT el = tree[e];
            // Names of a branch that ended are forgotten.
            bekend.VergeetDieper(el.Niveau);
            if (el.Soort == 8 && vg && el.Index >= 0 && el.Index < r->VarGroep.n) {
                // The start comes from the group's index, so the tree may visit the groups in any
                // order.
                const int64_t eerste = eersten[static_cast<size_t>(el.Index)];
                for (int k = 0; k < vg[el.Index].Aantal && eerste + k < r->Var.n && var; ++k) {
                    tagBEL_VAR& v = var[eerste + k];
                    int32_t status = 0;
                    v.Waarde = bekend.Reken(v.Formule, status, v.Melding, v.Ingevuld);
                    v.Status = status;
                    // Entered right after its own evaluation, so the next variable of the same
                    // group can already use it. The status goes along with the value.
                    bekend.Voeg(v.Naam, strnlen(v.Naam, 8), v.Waarde, status, el.Niveau);
                }
            } else if (el.Soort == 9 && last && el.Index >= 0 && el.Index < r->Last.n) {
                BEL_LAST& l = last[el.Index];
                l.Totaal = 0.0;
                l.StatusRegels = 0;
                // The same limits as in the report: a negative count gives no rows, and one above
                // BEL_MAX_REGELS stops at the rows the record has.
                const int rijen = l.Aantal < 0 ? 0 : l.Aantal > BEL_MAX_REGELS ? BEL_MAX_REGELS : l.Aantal;
                for (int k = 0; k < rijen; ++k) {
                    BEL_LASTREGEL& rij = l.Regels[k];
                    int32_t status = 0;
                    rij.Waarde = bekend.Reken(rij.Formule, status, rij.Melding, rij.Ingevuld);
                    rij.Status = status;
                    l.Totaal += rij.Waarde;
                    // The codes of the rows are combined: rows with status 0 and 4 give the load
                    // 4, so one row in error marks the total as well.
                    l.StatusRegels |= status;
                }
                // Finite rows whose sum overflows: the load is in error, not infinite.
                l.Totaal = BelEindigeWaarde(l.Totaal, l.StatusRegels);
                // The total becomes a name only after all rows, so a load's rows cannot refer to
                // their own sum; later elements can use it by the load's code.
                bekend.Voeg(l.Kenmerk, strnlen(l.Kenmerk, 8), l.Totaal, l.StatusRegels, el.Niveau);
            }
        }
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}
