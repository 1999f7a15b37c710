// Model of the load library and of a project's loads: base materials, parts (layers) and
// composed loads in named groups, and the weight calculation (weight groups, parts, variable
// groups and weight loads) whose formulas the tree evaluates.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "plat_mfc.h"

// ---- records of the weight calculation ---------------------------------------------------
#pragma pack(push, 4)
struct BEL_TREE_ELEMENT {
    int32_t depth;
    int32_t kind;
    int32_t index;
    int32_t extra;
    int32_t record;
    int32_t position;
};
static_assert(sizeof(BEL_TREE_ELEMENT) == 24);

struct BEL_GROEP {
    char name[36];
    uint8_t own[4];
};
struct BEL_ONDERDEEL {
    char name[36];
    uint8_t own[4];
};
static_assert(sizeof(BEL_GROEP) == 40 && sizeof(BEL_ONDERDEEL) == 40);

struct tagBEL_VAR {
    char name[8];
    char description[36];
    char formula[36];
    double value;
    char missing[36];
    char filled[36];
    int32_t status;
    uint8_t own[36];
};
static_assert(sizeof(tagBEL_VAR) == 200 && offsetof(tagBEL_VAR, value) == 80 && offsetof(tagBEL_VAR, status) == 160);

inline constexpr int BEL_MAX_RIJEN = 13;
struct BEL_LASTRIJ {
    char formula[36];
    double value;
    char missing[36];
    char filled[36];
    int32_t status;
};
static_assert(sizeof(BEL_LASTRIJ) == 120);
struct BEL_LAST {
    char code[8];
    char description[36];
    double total;
    int32_t totalStatus;
    int32_t rowCount;
    BEL_LASTRIJ rows[BEL_MAX_RIJEN];
    int32_t loadType;
    int32_t unitChoice;
    char extraFormula1[36];
    double extraValue1;
    char extraFormula2[36];
    double extraValue2;
    uint8_t own[68];
};
static_assert(sizeof(BEL_LAST) == 1784 && offsetof(BEL_LAST, total) == 44 && offsetof(BEL_LAST, rows) == 60);
#pragma pack(pop)

// Copies a text into a fixed field, cut to the field and always terminated.
void BelZetTekst(char* field, size_t size, const char* text);
template <size_t N>
void BelZetTekst(char (&field)[N], const char* text) {
    BelZetTekst(field, N, text);
}

// ---- library entries ---------------------------------------------------------------------
class CBasisMateriaal {
public:
    CString m_strOmschrijving;
    CString m_strGroep;
    double m_dKNm3 = 24.0;
    int m_nGebruikt = 0;
};

class CBasisMateriaalGroep {
public:
    int GetAantalMaterialen() const { return static_cast<int>(m_materialen.size()); }
    CBasisMateriaal& GetMateriaal(int i) { return m_materialen.at(static_cast<size_t>(i)); }
    int VoegMateriaalToe(const char* omschrijving);
    void VerwijderMateriaal(int i);

    CString m_strNaam;
    std::vector<CBasisMateriaal> m_materialen;
};

class CDeelLast {
public:
    CString m_strOmschrijving;
    CString m_strGroep;
    CString m_strBasisMateriaal;
    CString m_strBasisMateriaalGroep;
    double m_dKNm2 = 0.0;
    double m_dKNm3 = 0.0;
    double m_dDikte = 0.0;
    int m_nGebruikt = 0;
    bool m_bInBibliotheek = false;
};

class CDeelLastGroep {
public:
    virtual ~CDeelLastGroep() = default;
    int GetAantalDelen() const { return static_cast<int>(m_delen.size()); }
    CDeelLast& GetDeel(int i) { return m_delen.at(static_cast<size_t>(i)); }
    const CDeelLast& GetDeel(int i) const { return m_delen.at(static_cast<size_t>(i)); }
    int VoegDeelToe(const char* omschrijving, bool inBibliotheek);
    void WisDelen() { m_delen.clear(); }

    bool m_bGewijzigd = false;
    CString m_strNaam;
    std::vector<CDeelLast> m_delen;
};

// A composed load: its name is the description, its parts the layers.
class CBelasting : public CDeelLastGroep {
public:
    const CString& GetOmschrijving() const { return m_strNaam; }
    void SetOmschrijving(const char* s) { m_strNaam = s; }
    // Image number, total and a copy of the parts of the other load.
    void NeemWaardenOver(const CBelasting& other);
    bool HeeftDeelZonderWaarde() const;
    bool IsGelijk(const CBelasting& other) const;
    // Thickness grid: a part's thickness, its kN/m2 as thickness x kN/m3, and the total again.
    void ZetDikte(int deel, double dikte);
    void HerberekenTotaal();

    CString m_strCode;
    CString m_strGroep;
    float m_fTotaal = 0.0f;
    int m_nGebruikt = 0;
    int m_nAfbeelding = 21;
};

class CBelastingGroep {
public:
    int GetAantal() const { return static_cast<int>(m_lasten.size()); }
    CBelasting& GetLast(int i) { return m_lasten.at(static_cast<size_t>(i)); }
    int ZoekLast(const char* omschrijving, int start = 0) const;
    bool HasLoad(const char* omschrijving) const { return ZoekLast(omschrijving) >= 0; }
    int ZoekOfVoegLastToe(const char* omschrijving);
    int VoegLastToe(const char* omschrijving, const char* code, int afbeelding);
    // Removes the load of that description; false (after the message) when there is none.
    bool RemoveLoad(const char* omschrijving);
    void SetName(const char* naam) { m_strNaam = naam; }

    CString m_strNaam;
    std::vector<CBelasting> m_lasten;
};

// ---- the weight calculation --------------------------------------------------------------
class CVar {
public:
    void CopyFrom(const CVar& other) { *this = other; }
    char m_szNaam[36] = {};
    std::vector<tagBEL_VAR> m_variabelen;
};

class CLast {
public:
    void CopyFrom(const CLast& other) { *this = other; }
    char m_szNaam[36] = {};
    BEL_LAST m_last = {};
};

struct CBerVar {
    char name[8] = {};
    char description[36] = {};
    double value = 0.0;
    int32_t status = 0;
};

class CBelvar {
public:
    std::vector<BEL_GROEP> m_groepen;
    std::vector<BEL_ONDERDEEL> m_onderdelen;
    std::vector<CVar> m_variabeleGroepen;
    std::vector<CLast> m_lasten;
    std::vector<CBerVar> m_variabelen;
};

// ---- a collection of loads: the library or the project ---------------------------------
class CProjectBelastingen {
public:
    explicit CProjectBelastingen(bool project);
    virtual ~CProjectBelastingen() = default;

    virtual void SetGewijzigd(bool gewijzigd);
    bool IsGewijzigd() const { return m_bGewijzigd != 0; }
    bool IsProject() const { return m_bProject != 0; }
    const CString& GetNaam() const { return m_strNaam; }
    void SetNaam(const char* naam) { m_strNaam = naam; }

    int GetAantalGroepen() const { return static_cast<int>(m_groepen.size()); }
    CBelastingGroep& GetGroep(int i) { return m_groepen.at(static_cast<size_t>(i)); }
    int ZoekGroep(const char* naam, int start = 0) const;
    bool HasGroup(const char* naam) const { return ZoekGroep(naam) >= 0; }
    int VoegGroepToe(const char* naam);
    int ZoekOfVoegGroepToe(const char* naam);
    void RemoveGroup(const char* naam);

    CString NieuweSleutel() const;
    bool IsLoadCodeTaken(const char* code, const char* naam) const;

    bool HasWeightGroup(const char* naam) const;
    int AddWeightGroup(const char* naam);
    void RemoveWeightGroup(int i);
    BEL_GROEP& WeightGroupAt(int i) { return m_belvar.m_groepen.at(static_cast<size_t>(i)); }
    bool PartExists(const char* naam) const { return FindPart(naam) >= 0; }
    int FindPart(const char* naam) const;
    int AddPart(const char* naam);
    void RemovePart(int i);
    BEL_ONDERDEEL& PartAt(int i) { return m_belvar.m_onderdelen.at(static_cast<size_t>(i)); }
    int AddVariableGroup(const char* naam);
    void RemoveVariableGroup(int i);
    CVar& VariableGroupAt(int i) { return m_belvar.m_variabeleGroepen.at(static_cast<size_t>(i)); }
    bool HasWeightLoad(const char* naam) const;
    int AddWeightLoad(const char* naam);
    void RemoveWeightLoad(int i);
    CLast& WeightLoadAt(int i) { return m_belvar.m_lasten.at(static_cast<size_t>(i)); }

    CBelvar& GetBelvar() { return m_belvar; }

protected:
    CString m_strNaam;
    uint8_t m_bGewijzigd = 0;
    uint8_t m_bProject = 0;

public:
    CString m_strCodeBasis{"Q1"};
    CString m_strLastNaamBasis{"q1"};
    std::vector<CBelastingGroep> m_groepen;
    CBelvar m_belvar;
};

// The trailing number raised by one (Q9 -> Q10, x007 -> x8), or 2 appended (G -> G2).
void IncrementName(CString& naam);

// ---- the tree element table --------------------------------------------------------------
// One table for the trees of both dialogs and the assignment list.
std::vector<BEL_TREE_ELEMENT>& BelTreeElements();
// Appends an element; its position, or -1 when the table cannot grow.
int BelAppendTreeElement(const BEL_TREE_ELEMENT& element);
// Lowers the index of every element of the kind above the removed one.
void RenumberElements(int kind, int removed);
