#include "BelModel.h"

#include <cmath>
#include <cstring>

#include "BelBiebApp.h"
#include "CQnTmpStr.h"
#include "krmbx.h"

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

void CBasisMateriaalGroep::VerwijderMateriaal(int i) {
    if (i >= 0 && i < GetAantalMaterialen()) m_materialen.erase(m_materialen.begin() + i);
}

int CDeelLastGroep::VoegDeelToe(const char* omschrijving, bool inBibliotheek) {
    CDeelLast d;
    d.m_strOmschrijving = omschrijving;
    d.m_bInBibliotheek = inBibliotheek;
    m_delen.push_back(d);
    if (!m_bGewijzigd) KRGEWDLL_SetUitvoerResultatenVerouderd(1);
    m_bGewijzigd = true;
    return GetAantalDelen() - 1;
}

void CBelasting::NeemWaardenOver(const CBelasting& other) {
    m_nAfbeelding = other.m_nAfbeelding;
    m_fTotaal = other.m_fTotaal;
    m_delen = other.m_delen;
}

bool CBelasting::HeeftDeelZonderWaarde() const {
    for (const auto& d : m_delen)
        if (d.m_dKNm2 == 0.0) return true;
    return false;
}

bool CBelasting::IsGelijk(const CBelasting& other) const {
    if (m_fTotaal != other.m_fTotaal || m_delen.size() != other.m_delen.size()) return false;
    for (size_t i = 0; i < m_delen.size(); ++i) {
        const CDeelLast& a = m_delen[i];
        const CDeelLast& b = other.m_delen[i];
        if (a.m_strBasisMateriaal != b.m_strBasisMateriaal || a.m_dKNm2 != b.m_dKNm2 || a.m_dKNm3 != b.m_dKNm3 ||
            a.m_dDikte != b.m_dDikte)
            return false;
    }
    return true;
}

void CBelasting::ZetDikte(int deel, double dikte) {
    CDeelLast& d = GetDeel(deel);
    d.m_dDikte = dikte;
    d.m_dKNm2 = dikte * d.m_dKNm3;
    HerberekenTotaal();
}

void CBelasting::HerberekenTotaal() {
    double som = 0.0;
    for (const auto& d : m_delen) {
        if (d.m_dKNm2 == 0.0) {
            som = 0.0;
            break;
        }
        som += d.m_dKNm2;
    }
    m_fTotaal = static_cast<float>(som);
}

int CBelastingGroep::ZoekLast(const char* omschrijving, int start) const {
    for (int i = start < 0 ? 0 : start; i < GetAantal(); ++i)
        if (m_lasten[static_cast<size_t>(i)].GetOmschrijving() == omschrijving) return i;
    return -1;
}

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
    const CString code = m_lasten[static_cast<size_t>(i)].m_strCode;
    m_lasten.erase(m_lasten.begin() + i);
    RenumberElements(2, i);
    if (!code.IsEmpty()) BelBiebApp().MeldIndexVerwijderd(code);
    return true;
}

// ---- collections -------------------------------------------------------------------------
CProjectBelastingen::CProjectBelastingen(bool project)
    : m_strNaam(project ? "Project" : "Bibliotheek"), m_bProject(project ? 1 : 0) {}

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
    for (const auto& vg : m_belvar.m_variabeleGroepen)
        for (const auto& v : vg.m_variabelen)
            if (std::strncmp(v.name, naam, sizeof v.name) == 0) return true;
    for (const auto& l : m_belvar.m_lasten)
        if (std::strncmp(l.m_last.code, naam, sizeof l.m_last.code) == 0) return true;
    return false;
}

bool CProjectBelastingen::HasWeightGroup(const char* naam) const {
    for (const auto& g : m_belvar.m_groepen)
        if (std::strncmp(g.name, naam, sizeof g.name) == 0) return true;
    return false;
}

int CProjectBelastingen::AddWeightGroup(const char* naam) {
    BEL_GROEP g{};
    BelZetTekst(g.name, naam);
    m_belvar.m_groepen.push_back(g);
    return static_cast<int>(m_belvar.m_groepen.size()) - 1;
}

void CProjectBelastingen::RemoveWeightGroup(int i) {
    if (i < 0 || i >= static_cast<int>(m_belvar.m_groepen.size())) return;
    m_belvar.m_groepen.erase(m_belvar.m_groepen.begin() + i);
    RenumberElements(6, i);
}

int CProjectBelastingen::FindPart(const char* naam) const {
    for (size_t i = 0; i < m_belvar.m_onderdelen.size(); ++i)
        if (std::strncmp(m_belvar.m_onderdelen[i].name, naam, sizeof(BEL_ONDERDEEL::name)) == 0)
            return static_cast<int>(i);
    return -1;
}

int CProjectBelastingen::AddPart(const char* naam) {
    BEL_ONDERDEEL o{};
    BelZetTekst(o.name, naam);
    m_belvar.m_onderdelen.push_back(o);
    return static_cast<int>(m_belvar.m_onderdelen.size()) - 1;
}

void CProjectBelastingen::RemovePart(int i) {
    if (i < 0 || i >= static_cast<int>(m_belvar.m_onderdelen.size())) return;
    m_belvar.m_onderdelen.erase(m_belvar.m_onderdelen.begin() + i);
    RenumberElements(7, i);
}

int CProjectBelastingen::AddVariableGroup(const char* naam) {
    CVar v;
    BelZetTekst(v.m_szNaam, naam);
    m_belvar.m_variabeleGroepen.push_back(v);
    return static_cast<int>(m_belvar.m_variabeleGroepen.size()) - 1;
}

void CProjectBelastingen::RemoveVariableGroup(int i) {
    if (i < 0 || i >= static_cast<int>(m_belvar.m_variabeleGroepen.size())) return;
    m_belvar.m_variabeleGroepen.erase(m_belvar.m_variabeleGroepen.begin() + i);
    RenumberElements(8, i);
}

bool CProjectBelastingen::HasWeightLoad(const char* naam) const {
    for (const auto& l : m_belvar.m_lasten)
        if (std::strncmp(l.m_szNaam, naam, sizeof l.m_szNaam) == 0) return true;
    return false;
}

int CProjectBelastingen::AddWeightLoad(const char* naam) {
    CLast l;
    BelZetTekst(l.m_szNaam, naam);
    const size_t n = std::strlen(naam);
    if (n < 8 && std::isalpha(static_cast<unsigned char>(naam[0])))
        BelZetTekst(l.m_last.code, naam);
    else
        BelZetTekst(l.m_last.description, naam);
    m_belvar.m_lasten.push_back(l);
    return static_cast<int>(m_belvar.m_lasten.size()) - 1;
}

void CProjectBelastingen::RemoveWeightLoad(int i) {
    if (i < 0 || i >= static_cast<int>(m_belvar.m_lasten.size())) return;
    m_belvar.m_lasten.erase(m_belvar.m_lasten.begin() + i);
    RenumberElements(9, i);
}

void IncrementName(CString& naam) {
    int n = naam.GetLength();
    int begin = n;
    while (begin > 0 && naam[begin - 1] >= '0' && naam[begin - 1] <= '9') --begin;
    if (begin == n) {
        naam += '2';
        return;
    }
    // The digits as a number plus one; a run too long for a number is carried by hand.
    std::string digits = naam.Mid(begin).str();
    size_t first = digits.find_first_not_of('0');
    digits = first == std::string::npos ? "0" : digits.substr(first);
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

void RenumberElements(int kind, int removed) {
    for (auto& e : BelTreeElements())
        if (e.kind == kind && e.index > removed) --e.index;
}
