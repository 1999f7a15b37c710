/*
 * Implements the editing side of the load model: layers add up to loads, loads sit in named
 * groups, and a collection holds those groups beside the weight calculation. Entries live in
 * vectors, are addressed by position and are looked up by exact text, the first match winning. A
 * changed layer thickness runs through the layer's load to the total, and a new total or a removal
 * of a coded load goes on to the host through BelBiebApp. Change flags also mark the output
 * results outdated. The shared tree table refers to loads and groups by position, so removing one
 * must be followed by renumbering.
 */
#include "BelModel.h"

#include <cmath>
#include <cstring>
#include <string>

#include "BelBiebApp.h"
#include "CQnTmpStr.h"
#include "krmbx.h"

// The whole field is cleared first, so the bytes after the text are zero as well as the
// terminator. An 8-byte field keeps at most 7 characters. The text must not lie inside the field
// itself, since it would be wiped before the copy. A null text leaves the field empty.
void BelZetTekst(char* field, size_t size, const char* text) {
    if (!field || size == 0) return;
    std::memset(field, 0, size);
    if (text) std::strncpy(field, text, size - 1);
}

// ---- entries -----------------------------------------------------------------------------
int CBasisMateriaalGroep::VoegMateriaalToe(const char* omschrijving) {
    CBasisMateriaal m;
    m.m_strOmschrijving = omschrijving;
    m.m_strGroep = m_strNaam;
    m_materialen.push_back(m);
    return GetAantalMaterialen() - 1;
}

// An index out of range is ignored here, whereas RemoveAt throws on it.
void CBasisMateriaalGroep::VerwijderMateriaal(int i) {
    if (i >= 0 && i < GetAantalMaterialen()) m_materialen.erase(m_materialen.begin() + i);
}

// The reference points into the vector, so it holds only until an entry is added or removed.
CBasisMateriaal& CBasisMateriaalGroep::GetAt(int i) {
    if (i < 0 || i >= GetCount()) AfxThrowInvalidArgException();
    return m_materialen[static_cast<size_t>(i)];
}

// A negative start counts as 0 and a start past the end gives -1. Passing the last hit plus one
// finds the next entry of the same name.
int CBasisMateriaalGroep::Find(const char* naam, int start) const {
    for (int i = start < 0 ? 0 : start; i < GetCount(); ++i)
        if (m_materialen[static_cast<size_t>(i)].m_strOmschrijving == naam) return i;
    return -1;
}

int CBasisMateriaalGroep::Add(const char* naam) {
    CBasisMateriaal m;
    m.m_strOmschrijving = naam;
    m_materialen.push_back(m);
    return GetCount() - 1;
}

void CBasisMateriaalGroep::InsertAt(int i, const char* groep, const char* naam) {
    if (i < 0) AfxThrowInvalidArgException();
    CBasisMateriaal m;
    m.m_strGroep = groep;
    m.m_strOmschrijving = naam;
    // A position past the end is filled up with default entries so that the new one lands exactly
    // at i: with 2 entries and i = 4, positions 2 and 3 become blanks and the new entry is number
    // 4.
    if (i >= GetCount()) {
        m_materialen.resize(static_cast<size_t>(i));
        m_materialen.push_back(m);
    } else {
        m_materialen.insert(m_materialen.begin() + i, m);
    }
}

void CBasisMateriaalGroep::RemoveAt(int i) {
    if (i < 0 || i >= GetCount()) AfxThrowInvalidArgException();
    m_materialen.erase(m_materialen.begin() + i);
}

// The flag latches: the results are reported outdated on the first change only, and later calls
// return at once until the flag is cleared.
void CBasisMateriaalGroep::SetGewijzigd() {
    if (m_bGewijzigd) return;
    m_bGewijzigd = true;
    KRGEWDLL_SetUitvoerResultatenVerouderd(1);
}

void CDeelLast::Recalculate() { m_fBelasting = m_fDikte * m_fVolumeGewicht; }

// Compares what determines the load, with exact float equality; description, group and usage count
// play no part.
bool CDeelLast::operator==(const CDeelLast& other) const {
    return m_strBasisMateriaal == other.m_strBasisMateriaal && m_fBelasting == other.m_fBelasting &&
           m_fVolumeGewicht == other.m_fVolumeGewicht && m_fDikte == other.m_fDikte;
}

CDeelLast& CDeelLastGroep::GetAt(int i) {
    if (i < 0 || i >= GetCount()) AfxThrowInvalidArgException();
    return m_delen[static_cast<size_t>(i)];
}

int CDeelLastGroep::Find(const char* naam, int start) const {
    for (int i = start < 0 ? 0 : start; i < GetCount(); ++i)
        if (m_delen[static_cast<size_t>(i)].m_strOmschrijving == naam) return i;
    return -1;
}

void CDeelLastGroep::InsertAt(int i, const char* groep, const char* naam, bool gevonden) {
    if (i < 0) AfxThrowInvalidArgException();
    CDeelLast d;
    d.m_strGroep = groep;
    d.m_strOmschrijving = naam;
    d.m_bInBibliotheek = gevonden;
    if (i >= GetCount()) {
        m_delen.resize(static_cast<size_t>(i));
        m_delen.push_back(d);
    } else {
        m_delen.insert(m_delen.begin() + i, d);
    }
    SetGewijzigd();
}

void CDeelLastGroep::RemoveAt(int i) {
    if (i < 0 || i >= GetCount()) AfxThrowInvalidArgException();
    m_delen.erase(m_delen.begin() + i);
}

void CDeelLastGroep::SetGewijzigd() {
    if (m_bGewijzigd) return;
    m_bGewijzigd = true;
    KRGEWDLL_SetUitvoerResultatenVerouderd(1);
}

int CDeelLastGroep::VoegDeelToe(const char* omschrijving, bool inBibliotheek) {
    CDeelLast d;
    d.m_strOmschrijving = omschrijving;
    d.m_bInBibliotheek = inBibliotheek;
    m_delen.push_back(d);
    // The report must come before the flag is set, because the flag tells whether this is the
    // first change.
    if (!m_bGewijzigd) KRGEWDLL_SetUitvoerResultatenVerouderd(1);
    m_bGewijzigd = true;
    return GetAantalDelen() - 1;
}

// Name, code and group stay those of this load. The total is copied rather than summed again, so
// the host receives no message from here.
void CBelasting::NeemWaardenOver(const CBelasting& other) {
    m_nAfbeelding = other.m_nAfbeelding;
    m_fTotaal = other.m_fTotaal;
    m_delen = other.m_delen;
}

bool CBelasting::HeeftDeelZonderWaarde() const {
    for (const auto& d : m_delen)
        if (d.m_fBelasting == 0.0) return true;
    return false;
}

// Layers are compared by position, so the same layers in another order count as different. Names,
// code and image number are left out.
bool CBelasting::IsGelijk(const CBelasting& other) const {
    if (m_fTotaal != other.m_fTotaal || m_delen.size() != other.m_delen.size()) return false;
    for (size_t i = 0; i < m_delen.size(); ++i) {
        const CDeelLast& a = m_delen[i];
        const CDeelLast& b = other.m_delen[i];
        if (a.m_strBasisMateriaal != b.m_strBasisMateriaal || a.m_fBelasting != b.m_fBelasting || a.m_fVolumeGewicht != b.m_fVolumeGewicht ||
            a.m_fDikte != b.m_fDikte)
            return false;
    }
    return true;
}

// The layer must be recalculated before the total, which adds up the stored layer loads. With 24
// kN/m3, a thickness of 0.2 m gives 4.8 kN/m2; a thickness of 0 makes the whole total 0. An
// invalid layer number throws from GetDeel.
void CBelasting::ZetDikte(int deel, double dikte) {
    CDeelLast& d = GetDeel(deel);
    d.m_fDikte = static_cast<float>(dikte);
    d.Recalculate();
    RecalculateTotal();
}

void CBelasting::RecalculateTotal() {
    float som = 0.0f;
    for (const auto& d : m_delen) {
        // An empty layer makes the total 0; a coded load that changes so is reported too, or
        // the host would keep the old total.
        if (d.m_fBelasting == 0.0f) {
            som = 0.0f;
            break;
        }
        som += d.m_fBelasting;
    }
    // An unchanged total ends here, so repeated calls send nothing. Otherwise the new total is
    // stored first, because the host report is given this load itself.
    if (som == m_fTotaal) return;
    m_fTotaal = som;
    if (!m_strCode.IsEmpty()) BelBiebApp().MeldLastGewijzigd(*this);
}

CBelasting& CBelastingGroep::GetAt(int i) {
    if (i < 0 || i >= GetAantal()) AfxThrowInvalidArgException();
    return m_lasten[static_cast<size_t>(i)];
}

int CBelastingGroep::ZoekLast(const char* omschrijving, int start) const {
    for (int i = start < 0 ? 0 : start; i < GetAantal(); ++i)
        if (m_lasten[static_cast<size_t>(i)].GetOmschrijving() == omschrijving) return i;
    return -1;
}

// A load added here has no code yet, so changes of its total are not reported until it gets one.
int CBelastingGroep::ZoekOfVoegLastToe(const char* omschrijving) {
    int i = ZoekLast(omschrijving);
    if (i >= 0) return i;
    CBelasting b;
    b.SetOmschrijving(omschrijving);
    b.m_strGroep = m_strNaam;
    m_lasten.push_back(b);
    return GetAantal() - 1;
}

int CBelastingGroep::VoegLastToe(const char* omschrijving, const char* code, int afbeelding) {
    CBelasting b;
    b.SetOmschrijving(omschrijving);
    b.m_strCode = code;
    b.m_strGroep = m_strNaam;
    b.m_nAfbeelding = afbeelding;
    m_lasten.push_back(b);
    return GetAantal() - 1;
}

bool CBelastingGroep::RemoveLoad(const char* omschrijving) {
    int i = ZoekLast(omschrijving);
    if (i < 0) {
        QnMessageBoxRegular(CQnTmpStr(KrgewTekst(57), omschrijving).GetString(), "", MB_OK);
        return false;
    }
    // A coded load is reported deleted (code 4) while it still exists.
    if (!m_lasten[static_cast<size_t>(i)].m_strCode.IsEmpty()) BelBiebApp().MeldLastVerwijderd(m_lasten[static_cast<size_t>(i)]);
    m_lasten.erase(m_lasten.begin() + i);
    // Positions after i have moved down by one in the vector, so the tree elements of kind 2 must
    // follow.
    RenumberElements(2, i);
    return true;
}

// ---- collections -------------------------------------------------------------------------
CProjectBelastingen::CProjectBelastingen(bool project)
    : m_strNaam(project ? "Project" : "Bibliotheek"), m_bProject(project ? 1 : 0) {}

// Clearing the flag, or changing the library, stays silent. For a project every call with true
// reports again, without the latch the groups use; SendMessage returns only after the host window
// has handled the message.
void CProjectBelastingen::SetGewijzigd(bool gewijzigd) {
    m_bGewijzigd = gewijzigd ? 1 : 0;
    if (!gewijzigd || !IsProject()) return;
    KRGEWDLL_SetUitvoerResultatenVerouderd(1);
    HWND host = BelBiebApp().m_hHost;
    if (host) ::SendMessageA(host, 1031, 0, 0);
}

int CProjectBelastingen::ZoekGroep(const char* naam, int start) const {
    for (int i = start < 0 ? 0 : start; i < GetAantalGroepen(); ++i)
        if (m_groepen[static_cast<size_t>(i)].m_strNaam == naam) return i;
    return -1;
}

int CProjectBelastingen::VoegGroepToe(const char* naam) {
    CBelastingGroep g;
    g.m_strNaam = naam;
    m_groepen.push_back(g);
    return GetAantalGroepen() - 1;
}

int CProjectBelastingen::ZoekOfVoegGroepToe(const char* naam) {
    int i = ZoekGroep(naam);
    return i >= 0 ? i : VoegGroepToe(naam);
}

void CProjectBelastingen::RemoveGroup(const char* naam) {
    int i = ZoekGroep(naam);
    if (i < 0) return;
    m_groepen.erase(m_groepen.begin() + i);
    RenumberElements(1, i);
}

int CProjectBelastingen::GetLoadCount() const {
    int n = 0;
    for (const auto& g : m_groepen) n += g.GetAantal();
    return n;
}

CBelastingGroep& CProjectBelastingen::GetGroup(int i) {
    if (i < 0 || i >= GetAantalGroepen()) AfxThrowInvalidArgException();
    return m_groepen[static_cast<size_t>(i)];
}

// The result lies in one static string that the next call overwrites, so a caller must copy it to
// keep it. Loads are searched before the variables.
const char* CProjectBelastingen::DescribeCode(const char* code) const {
    static std::string tekst;
    for (const auto& g : m_groepen)
        for (const auto& l : g.m_lasten)
            if (code && l.m_strCode == code) {
                tekst = KrgewTekst(57).str() + l.GetOmschrijving().str();
                return tekst.c_str();
            }
    tekst = Variabelen.DescribeCode(code);
    return tekst.c_str();
}

void CProjectBelastingen::CheckParts() {
    CBibliotheek& bieb = BelBiebApp().m_bibliotheek;
    for (auto& g : m_groepen)
        for (auto& l : g.m_lasten)
            for (auto& d : l.m_delen) {
                // A layer with a base material counts as found without any lookup; only the others
                // are searched by description in the library's part group of their own group name.
                if (!d.m_strBasisMateriaal.IsEmpty()) {
                    d.m_bInBibliotheek = true;
                    continue;
                }
                d.m_bInBibliotheek = false;
                const int i = bieb.ZoekOnderdeelGroep(d.m_strGroep);
                if (i >= 0 && bieb.GetOnderdeelGroep(i).Find(d.m_strOmschrijving) >= 0) d.m_bInBibliotheek = true;
            }
}

// Counts up from the base code until neither a load nor the weight calculation uses it: with Q1
// and Q2 taken it gives Q3. The base is not moved and nothing is reserved, so a second call gives
// the same code until the first is in use.
CString CProjectBelastingen::NieuweSleutel() const {
    CString code = m_strCodeBasis;
    while (IsLoadCodeTaken(code, code)) IncrementName(code);
    return code;
}

bool CProjectBelastingen::IsLoadCodeTaken(const char* code, const char* naam) const {
    for (const auto& g : m_groepen)
        for (const auto& l : g.m_lasten)
            if (l.m_strCode == code) return true;
    if (!naam || !*naam) return false;
    return Variabelen.IsCodeInUse(naam);
}

bool CProjectBelastingen::HasWeightGroup(const char* naam) const { return Variabelen.ContainsBelGroep(naam); }
int CProjectBelastingen::AddWeightGroup(const char* naam) { return Variabelen.AddBelGroep(naam); }
// This and the removals below ignore an index out of range, so the model's own removal is reached
// only with a valid position.
void CProjectBelastingen::RemoveWeightGroup(int i) {
    if (i >= 0 && i < static_cast<int>(Variabelen.m_Groepen.size())) Variabelen.RemoveBelGroepAt(i);
}
int CProjectBelastingen::FindPart(const char* naam) const { return Variabelen.FindBelOnderdeel(naam); }
int CProjectBelastingen::AddPart(const char* naam) { return Variabelen.AddBelOnderdeel(naam); }
void CProjectBelastingen::RemovePart(int i) {
    if (i >= 0 && i < static_cast<int>(Variabelen.m_Onderdelen.size())) Variabelen.RemoveBelOnderdeelAt(i);
}
int CProjectBelastingen::AddVariableGroup(const char* naam) { return Variabelen.AddVarGroep(naam); }
void CProjectBelastingen::RemoveVariableGroup(int i) {
    if (i >= 0 && i < static_cast<int>(Variabelen.m_VarGroepen.size())) Variabelen.RemoveVarGroepAt(i);
}
bool CProjectBelastingen::HasWeightLoad(const char* naam) const { return Variabelen.ContainsRekenLast(naam); }
int CProjectBelastingen::AddWeightLoad(const char* naam) { return Variabelen.AddRekenLast(naam); }
void CProjectBelastingen::RemoveWeightLoad(int i) {
    if (i >= 0 && i < static_cast<int>(Variabelen.m_Lasten.size())) Variabelen.RemoveRekenLastAt(i);
}

void IncrementName(CString& naam) {
    int n = naam.GetLength();
    int begin = n;
    while (begin > 0 && naam[begin - 1] >= '0' && naam[begin - 1] <= '9') --begin;
    // Only digits at the very end count, so Q1A has none and becomes Q1A2.
    if (begin == n) {
        naam += '2';
        return;
    }
    // The digits as a number plus one; a run too long for a number is carried by hand.
    std::string digits = naam.Mid(begin).str();
    // Leading zeros are dropped, so 007 is raised as 7 to 8; a run of only zeros is kept as a
    // single 0 and becomes 1.
    size_t first = digits.find_first_not_of('0');
    digits = first == std::string::npos ? "0" : digits.substr(first);
    // Trailing nines turn to 0 from the right, then the digit before them goes up: 129 becomes
    // 120, then 130. When all were nines, i ends at -1 and a 1 is put in front: 99 becomes 00,
    // then 100.
    int i = static_cast<int>(digits.size()) - 1;
    while (i >= 0 && digits[static_cast<size_t>(i)] == '9') digits[static_cast<size_t>(i--)] = '0';
    if (i < 0)
        digits.insert(digits.begin(), '1');
    else
        ++digits[static_cast<size_t>(i)];
    naam = naam.Left(begin) + CString(digits);
}

// ---- tree elements -----------------------------------------------------------------------
std::vector<BEL_TREE_ELEMENT>& BelTreeElements() {
    static std::vector<BEL_TREE_ELEMENT> table;
    return table;
}

// Positions are handed out as int, hence the size limit. Growing may move the table, so pointers
// to its elements do not survive an append.
int BelAppendTreeElement(const BEL_TREE_ELEMENT& element) {
    auto& t = BelTreeElements();
    if (t.size() >= static_cast<size_t>(INT32_MAX)) return -1;
    try {
        t.push_back(element);
    } catch (const std::bad_alloc&) {
        return -1;
    }
    return static_cast<int>(t.size()) - 1;
}

// Elements with the removed index itself are left as they are, and none is deleted here. Removing
// 2 turns the indexes 1, 2, 3, 4 into 1, 2, 2, 3.
void RenumberElements(int kind, int removed) {
    for (auto& e : BelTreeElements())
        if (e.Soort == kind && e.Index > removed) --e.Index;
}
