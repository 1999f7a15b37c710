// Model of the load library and of a project's loads: base materials, parts (layers) and
// composed loads in named groups, and the weight calculation (weight groups, parts, variable
// groups and weight loads) whose formulas the tree evaluates.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "BelGewichtBer.h"
#include "plat_mfc.h"

struct BelTreeItem;

// Copies a text into a fixed field, cut to the field and always terminated.
void BelZetTekst(char* field, size_t size, const char* text);
template <size_t N>
void BelZetTekst(char (&field)[N], const char* text) {
    BelZetTekst(field, N, text);
}

// ---- library entries ---------------------------------------------------------------------
class CBasisMateriaal {
public:
    virtual ~CBasisMateriaal() = default;
    const CString& GetOmschrijving() const { return m_strOmschrijving; }
    void SetOmschrijving(const char* s) { m_strOmschrijving = s; }
    const CString& GetGroep() const { return m_strGroep; }
    void SetGroep(const char* s) { m_strGroep = s; }
    float GetVolumeGewicht() const { return m_fVolumeGewicht; }
    void SetVolumeGewicht(float v) { m_fVolumeGewicht = v; }
    int GetGebruikt() const { return m_nGebruikt; }
    void SetGebruikt(int n) { m_nGebruikt = n; }

    CString m_strOmschrijving;
    CString m_strGroep;
    float m_fVolumeGewicht = 24.0f;
    int m_nGebruikt = 0;
};

class CBasisMateriaalGroep {
public:
    virtual ~CBasisMateriaalGroep() = default;
    const CString& GetNaam() const { return m_strNaam; }
    void SetNaam(const char* s) { m_strNaam = s; }
    int GetCount() const { return GetAantalMaterialen(); }
    CBasisMateriaal& GetAt(int i);
    int Find(const char* naam, int start = 0) const;
    int Add(const char* naam);
    void InsertAt(int i, const char* groep, const char* naam);
    void RemoveAt(int i);
    bool IsGewijzigd() const { return m_bGewijzigd; }
    void SetGewijzigd();

    bool m_bGewijzigd = false;
    int GetAantalMaterialen() const { return static_cast<int>(m_materialen.size()); }
    CBasisMateriaal& GetMateriaal(int i) { return m_materialen.at(static_cast<size_t>(i)); }
    int VoegMateriaalToe(const char* omschrijving);
    void VerwijderMateriaal(int i);

    CString m_strNaam;
    std::vector<CBasisMateriaal> m_materialen;
};

class CDeelLast {
public:
    virtual ~CDeelLast() = default;
    const CString& GetOmschrijving() const { return m_strOmschrijving; }
    void SetOmschrijving(const char* s) { m_strOmschrijving = s; }
    const CString& GetGroep() const { return m_strGroep; }
    void SetGroep(const char* s) { m_strGroep = s; }
    const CString& GetBasisMateriaal() const { return m_strBasisMateriaal; }
    void SetBasisMateriaal(const char* s) { m_strBasisMateriaal = s; }
    const CString& GetBasisGroep() const { return m_strBasisMateriaalGroep; }
    void SetBasisGroep(const char* s) { m_strBasisMateriaalGroep = s; }
    float GetBelasting() const { return m_fBelasting; }
    void SetBelasting(float v) { m_fBelasting = v; }
    float GetVolumeGewicht() const { return m_fVolumeGewicht; }
    void SetVolumeGewicht(float v) { m_fVolumeGewicht = v; }
    float GetDikte() const { return m_fDikte; }
    void SetDikte(float v) { m_fDikte = v; }
    int GetGebruikt() const { return m_nGebruikt; }
    void SetGebruikt(int n) { m_nGebruikt = n; }
    bool GetGevonden() const { return m_bInBibliotheek; }
    void SetGevonden(bool b) { m_bInBibliotheek = b; }
    // The layer's load: thickness times volumetric weight, in single precision.
    void Recalculate();
    bool operator==(const CDeelLast& other) const;

    CString m_strOmschrijving;
    CString m_strGroep;
    CString m_strBasisMateriaal;
    CString m_strBasisMateriaalGroep;
    float m_fBelasting = 0.0f;
    float m_fVolumeGewicht = 0.0f;
    float m_fDikte = 0.0f;
    int m_nGebruikt = 0;
    bool m_bInBibliotheek = true;  // `Gevonden`
};

class CDeelLastGroep {
public:
    virtual ~CDeelLastGroep() = default;
    int GetAantalDelen() const { return static_cast<int>(m_delen.size()); }
    CDeelLast& GetDeel(int i) { return m_delen.at(static_cast<size_t>(i)); }
    const CDeelLast& GetDeel(int i) const { return m_delen.at(static_cast<size_t>(i)); }
    int VoegDeelToe(const char* omschrijving, bool inBibliotheek);
    void WisDelen() { m_delen.clear(); }
    const CString& GetNaam() const { return m_strNaam; }
    void SetNaam(const char* s) { m_strNaam = s; }
    int GetCount() const { return GetAantalDelen(); }
    CDeelLast& GetAt(int i);
    int Find(const char* naam, int start = 0) const;
    int Add(const char* naam, bool gevonden) { return VoegDeelToe(naam, gevonden); }
    void InsertAt(int i, const char* groep, const char* naam, bool gevonden);
    void RemoveAt(int i);
    void RemoveAll() { m_delen.clear(); }
    bool IsGewijzigd() const { return m_bGewijzigd; }
    void SetGewijzigd();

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
    void HerberekenTotaal() { RecalculateTotal(); }
    // The single-precision sum of the parts, 0 as soon as a part is 0; a changed total of a
    // coded load is sent to the host (code 3).
    void RecalculateTotal();
    bool HasZeroPart() const { return HeeftDeelZonderWaarde(); }
    bool operator==(const CBelasting& other) const { return IsGelijk(other); }
    const CString& GetKenmerk() const { return m_strCode; }
    void SetKenmerk(const char* s) { m_strCode = s; }
    const CString& GetGroep() const { return m_strGroep; }
    void SetGroep(const char* s) { m_strGroep = s; }
    float GetBelasting() const { return m_fTotaal; }
    void SetBelasting(float v) { m_fTotaal = v; }
    int GetGebruikt() const { return m_nGebruikt; }
    void SetGebruikt(int n) { m_nGebruikt = n; }
    int GetAfbeelding() const { return m_nAfbeelding; }
    void SetAfbeelding(int n) { m_nAfbeelding = n; }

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
    const CString& GetNaam() const { return m_strNaam; }
    void SetNaam(const char* naam) { m_strNaam = naam; }
    int GetCount() const { return GetAantal(); }
    CBelasting& GetAt(int i);
    int Find(const char* naam, int start = 0) const { return ZoekLast(naam, start); }
    bool Contains(const char* naam) const { return HasLoad(naam); }
    CBelasting& FindOrAdd(const char* naam) { return GetLast(ZoekOfVoegLastToe(naam)); }
    int Add(const char* naam, const char* code, int afbeelding) { return VoegLastToe(naam, code, afbeelding); }
    void Delete(const char* naam) { RemoveLoad(naam); }

    CString m_strNaam;
    std::vector<CBelasting> m_lasten;
};

// ---- the weight calculation --------------------------------------------------------------
// A variable group.
class CVar {
public:
    virtual ~CVar() = default;
    void CopyFrom(const CVar& other) { *this = other; }
    char Naam[36] = {};
    std::vector<tagBEL_VAR> Variabelen;
};

// A calculation load of up to ten rows.
class CLast {
public:
    virtual ~CLast() = default;
    void CopyFrom(const CLast& other) { *this = other; }
    int Reserve = 0;
    char Naam[36] = {};
    BEL_LAST Last = {};
};

// A name known at a place in the tree.
struct CBerVar {
    char Naam[8] = {};
    char Omschrijving[36] = {};
    double Waarde = 0.0;
    int32_t Status = 0;
};

// The weight-calculation model: load groups, parts, variable groups and calculation loads.
class CBelvar {
public:
    virtual ~CBelvar();

    int FindBelGroep(const char* naam, int start = 0) const;
    bool ContainsBelGroep(const char* naam) const { return FindBelGroep(naam) >= 0; }
    BEL_GROEP& GetBelGroep(int i);
    int AddBelGroep(const char* naam);
    BEL_GROEP& FindOrAddBelGroep(const char* naam);
    void RemoveBelGroepAt(int i);
    void DeleteBelGroep(const char* naam);

    int FindBelOnderdeel(const char* naam, int start = 0) const;
    bool ContainsBelOnderdeel(const char* naam) const { return FindBelOnderdeel(naam) >= 0; }
    BEL_ONDERDEEL& GetBelOnderdeel(int i);
    int AddBelOnderdeel(const char* naam);
    BEL_ONDERDEEL& FindOrAddBelOnderdeel(const char* naam);
    void RemoveBelOnderdeelAt(int i);
    void DeleteBelOnderdeel(const char* naam);

    int FindVarGroep(const char* naam, int start = 0) const;
    bool ContainsVarGroep(const char* naam) const { return FindVarGroep(naam) >= 0; }
    CVar& GetVarGroep(int i);
    int AddVarGroep(const char* naam);
    CVar& FindOrAddVarGroep(const char* naam);
    void RemoveVarGroepAt(int i);
    void DeleteVarGroep(const char* naam);

    int FindRekenLast(const char* naam, int start = 0) const;
    bool ContainsRekenLast(const char* naam) const { return FindRekenLast(naam) >= 0; }
    CLast& GetRekenLast(int i);
    int AddRekenLast(const char* naam);
    CLast& FindOrAddRekenLast(const char* naam);
    void RemoveRekenLastAt(int i);
    void DeleteRekenLast(const char* naam);

    // Record to model (always true) and model to record (false when an array cannot be made).
    bool LeesRecord(const BEL_GEWICHTBER* record);
    // The names known at the stop item of the weight dialog's tree (emptied first when asked);
    // true when the stop item was reached. Nothing is evaluated.
    bool Herbereken(BelTreeItem* stop, bool leegEerst);
    bool SchrijfRecord(BEL_GEWICHTBER* record) const;
    bool IsCodeInUse(const char* code) const;
    const char* DescribeCode(const char* code) const;

    std::vector<BEL_GROEP> m_Groepen;
    std::vector<BEL_ONDERDEEL> m_Onderdelen;
    std::vector<CVar> m_VarGroepen;
    std::vector<CLast> m_Lasten;
    std::vector<CBerVar> m_BerVars;
};

// The project loads into the record's index array, group after group, each with its own block
// of layers; the tree elements into its tree array. False (after the message) without memory.
bool BelSchrijfIndex(BEL_GEWICHTBER* record, const class CProjectBelastingen& project);
bool BelSchrijfBoom(BEL_GEWICHTBER* record, const BEL_TREE_ELEMENT* elementen, int aantal);
// The array sized for max(n, 1) elements; false (after the message) when no block results.
bool BelSchrijfArray(BEL_ARRAY& a, int n, int size);

// Evaluates the variables and calculation loads of a record in the order of its tree: the
// project loads are known first (their code, value, not valid when 0); a name defined inside an
// item's children is forgotten when the last child is done. False when the table cannot grow.
bool BelBerekenRecord(BEL_GEWICHTBER* record);
// The value of an evaluated formula or a sum of rows as it may be used: a value that overflowed
// (inf) or is no number becomes 0 with the evaluator's domain code in status, an error of its row.
double BelEindigeWaarde(double waarde, int32_t& status);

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
    BEL_GROEP& WeightGroupAt(int i) { return Variabelen.m_Groepen.at(static_cast<size_t>(i)); }
    bool PartExists(const char* naam) const { return FindPart(naam) >= 0; }
    int FindPart(const char* naam) const;
    int AddPart(const char* naam);
    void RemovePart(int i);
    BEL_ONDERDEEL& PartAt(int i) { return Variabelen.m_Onderdelen.at(static_cast<size_t>(i)); }
    int AddVariableGroup(const char* naam);
    void RemoveVariableGroup(int i);
    CVar& VariableGroupAt(int i) { return Variabelen.m_VarGroepen.at(static_cast<size_t>(i)); }
    bool HasWeightLoad(const char* naam) const;
    int AddWeightLoad(const char* naam);
    void RemoveWeightLoad(int i);
    CLast& WeightLoadAt(int i) { return Variabelen.m_Lasten.at(static_cast<size_t>(i)); }

    CBelvar& GetBelvar() { return Variabelen; }

    int GetGroupCount() const { return GetAantalGroepen(); }
    int GetLoadCount() const;
    CBelastingGroep& GetGroup(int i);
    int FindGroup(const char* naam, int start = 0) const { return ZoekGroep(naam, start); }
    bool ContainsGroup(const char* naam) const { return HasGroup(naam); }
    int AddGroup(const char* naam) { return VoegGroepToe(naam); }
    CBelastingGroep& FindOrAddGroup(const char* naam) { return GetGroep(ZoekOfVoegGroepToe(naam)); }
    // A name that no group has changes nothing.
    void DeleteGroup(const char* naam) { RemoveGroup(naam); }
    void RemoveAllGroups() { m_groepen.clear(); }
    const CString& GetLaatsteLastKenmerk() const { return m_strCodeBasis; }
    void SetLaatsteLastKenmerk(const char* s) { m_strCodeBasis = s; }
    const CString& GetLaatsteVariabeleKenmerk() const { return m_strLastNaamBasis; }
    void SetLaatsteVariabeleKenmerk(const char* s) { m_strLastNaamBasis = s; }
    CString NewLoadCode() const { return NieuweSleutel(); }
    bool IsCodeInUse(const char* lastCode, const char* varCode) const { return IsLoadCodeTaken(lastCode, varCode); }
    // Text 57 and the name of the first load with the code, else the model's description.
    const char* DescribeCode(const char* code) const;
    // Marks every part of every load found or not in the library's part groups.
    void CheckParts();

    bool ContainsBelGroep(const char* n) const { return Variabelen.ContainsBelGroep(n); }
    int AddBelGroep(const char* n) { return Variabelen.AddBelGroep(n); }
    void RemoveBelGroepAt(int i) { Variabelen.RemoveBelGroepAt(i); }
    int FindBelOnderdeel(const char* n, int start = 0) const { return Variabelen.FindBelOnderdeel(n, start); }
    bool ContainsBelOnderdeel(const char* n) const { return Variabelen.ContainsBelOnderdeel(n); }
    int AddBelOnderdeel(const char* n) { return Variabelen.AddBelOnderdeel(n); }
    void RemoveBelOnderdeelAt(int i) { Variabelen.RemoveBelOnderdeelAt(i); }
    int AddVarGroep(const char* n) { return Variabelen.AddVarGroep(n); }
    void RemoveVarGroepAt(int i) { Variabelen.RemoveVarGroepAt(i); }
    bool ContainsRekenLast(const char* n) const { return Variabelen.ContainsRekenLast(n); }
    int AddRekenLast(const char* n) { return Variabelen.AddRekenLast(n); }
    void RemoveRekenLastAt(int i) { Variabelen.RemoveRekenLastAt(i); }

protected:
    CString m_strNaam;
    uint8_t m_bGewijzigd = 0;
    uint8_t m_bProject = 0;

public:
    CString m_strCodeBasis{"Q1"};
    CString m_strLastNaamBasis{"q1"};
    std::vector<CBelastingGroep> m_groepen;
    CBelvar Variabelen;
};

// The trailing number raised by one (Q9 -> Q10, x007 -> x8), or 2 appended (G -> G2).
void IncrementName(CString& naam);
// A code raised the same way (Q1 -> Q2, Q9 -> Q10, Q07 -> Q8, Q -> Q2).
inline void IncrementCode(CString& code) { IncrementName(code); }

// ---- the tree element table --------------------------------------------------------------
// One table for the trees of both dialogs and the assignment list.
std::vector<BEL_TREE_ELEMENT>& BelTreeElements();
// Appends an element; its position, or -1 when the table cannot grow.
int BelAppendTreeElement(const BEL_TREE_ELEMENT& element);
// Lowers the index of every element of the kind above the removed one.
void RenumberElements(int kind, int removed);
