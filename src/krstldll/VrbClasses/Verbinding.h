// The connection object classes for object-oriented hosts: CVerbindingStruct holds exactly one
// connection record (a pointer to the object is a pointer to the record), CVerbinding is a
// serialisable object that owns one and adds new connections, the part designers and the
// questions a host asks about its connection.
#pragma once

#include <cstdint>

#include "CQnArchive.h"
#include "CQnRct.h"
#include "kr_export.h"
#include "plat_mfc_serial.h"
#include "vrbinstellingen.h"
#include "vrbstruct.h"

// What the host program tells the connection about itself.
class CProgramControl {
public:
    CString m_strBoutBestand;    // the bolt and plate data file
    int32_t m_bGekoppeld = 0;    // 1: the connection belongs to a frame model of the host
    int32_t m_eProjectSoort = 0; // how the project data are found
    CString m_strProjectBestand;  // the host's project file
};

// Results of the last file operation of a connection.
class CProjectControl {
public:
    int32_t m_iResultaat = 0;     // result code of the connection file routine
    int32_t m_bGelukt = 0;        // 1 when that code is 0 or more
    int32_t m_bAlleenLezen = 0;   // the file is read-only
    int32_t m_bNormGereset = 0;   // a design code of 1 or lower was set to 2
    float m_fVersie = 0.0f;       // file version
    int32_t m_bOpgeslagen = 0;    // after a save: 1 for success
};

// The host's property grid: a visitor of the connection's groups and properties.
class QnPropertyGridProperty;
typedef int32_t PropGroepId;
typedef int32_t PropId;
class QNPropertyData {
public:
    virtual void Groep(QnPropertyGridProperty* eigenschap, const CQnRct& teksten, PropGroepId id) = 0;
    virtual void Eigenschap(QnPropertyGridProperty* eigenschap, const CQnRct& teksten, PropId id) = 0;

protected:
    ~QNPropertyData() = default;
};

class KR_EXPORT CVerbindingStruct {
public:
    // An all-zero record without heap parts.
    CVerbindingStruct();
    CVerbindingStruct(const CVerbindingStruct& ander);
    CVerbindingStruct& operator=(const CVerbindingStruct& ander);
    ~CVerbindingStruct();

    // An independent deep copy of the other record.
    void Copy(const CVerbindingStruct& ander);
    // Zeroes the record; free the heap parts first when there are any.
    void Init();
    // Frees every heap part of the record.
    void FreeRekResult();
    // The input part over the record's own; the heap parts it names belong to the record.
    void Set(STR_VERBINDING_INVOER& invoer);
    STR_VERBINDING_INVOER& Get();
    STR_VERBINDING* GetRekStruct();
    const STR_VERBINDING* GetRekStructConst() const;

private:
    STR_VERBINDING m_vrb{};
};

class KR_EXPORT CVerbinding : public CObject {
public:
    static constexpr UINT kSchema = 1792;
    static const CSerialClass classCVerbinding;
    static CObject* CreateObject();

    CVerbinding();
    // The copy holds the other's input, coupling, settings, results and status list, but no
    // heap parts.
    CVerbinding(const CVerbinding& ander);
    CVerbinding& operator=(const CVerbinding& ander);
    const CRuntimeClass* GetRuntimeClass() const override;
    ~CVerbinding() override;
    void Serialize(CArchive& ar) override;

    void Copy(const CVerbinding& ander);
    void Init();
    void FreeRekResult();
    CVerbindingStruct& GetStruct() { return m_Verbinding; }
    const CVerbindingStruct& GetStructConst() const { return m_Verbinding; }

    // A new connection of the type, method and continuous member, with the project heading from
    // the user's settings unless the host holds the project data; the result of the defaults.
    int32_t NewVrb(NORM_TYPE norm, VBT_VERBTYPE type, VRM_BEVESTIGINGSMETHODE methode, VBD_DOORGAANDPROFIEL doorgaand,
                   CProgramControl& programma, STR_STANDAARD_INSTELLINGEN* std, const STR_ONTWERPGEGEVENS* ontwerp);

    // Reads the connection file; the result code, success (code 0 or more), read-only flag,
    // code reset and version go to the project control.
    void LoadAsVrb(const CString& pad, CProgramControl& programma, CProjectControl& project,
                   STR_STANDAARD_INSTELLINGEN* std, const STR_ONTWERPGEGEVENS* ontwerp);
    // Writes the connection file; as LoadAsVrb, with the saved flag.
    void SaveAsVrb(const CString& pad, CProgramControl& programma, CProjectControl& project,
                   STR_STANDAARD_INSTELLINGEN* std, const STR_ONTWERPGEGEVENS* ontwerp);
    // A backup without project data; JA when it was written.
    int32_t SaveAsVrb_TimedBackup(const CString& pad, CProgramControl& programma, STR_STANDAARD_INSTELLINGEN* std,
                                  const STR_ONTWERPGEGEVENS* ontwerp);

    // The object's class and schema: the connection's data live in the connection file.
    void Serialize(CQnArchive& ar);
    // When loading: the stored schema; another than 1792 raises a soft assertion and clears ok.
    void Archive_CheckVersion(CQnArchive& ar, unsigned& schema, int& ok);

    // Part designers with the chosen part's presence flags.
    void OntwerpKolomSchot(HWND venster, VRB_DOORGAANDZIJDE_VERB p, const char* bestand, STR_ONTWERPGEGEVENS* ontwerp,
                           STR_ONTWERPTYPE* type);
    void OntwerpAfdekplaat(HWND venster, const char* bestand, STR_ONTWERPGEGEVENS* ontwerp);
    void OntwerpOpdikplaat(HWND venster, const char* bestand);
    void OntwerpOnderlegPlaat(HWND venster, VRB_PLTS_VERB_PROF z, const char* bestand);
    void OntwerpConsole(HWND venster, VRB_PLTS_VERB_PROF z, VRB_DOORGAANDZIJDE_VERB p, const char* bestand,
                        STR_ONTWERPGEGEVENS* ontwerp, STR_ONTWERPTYPE* type);
    void OntwerpLiggerschot(HWND venster, VRB_PLTS_VERB_PROF z, const char* bestand, STR_ONTWERPGEGEVENS* ontwerp);
    void OntwerpFlensplaat(HWND venster, VRB_PLTS_VERB_PROF z, const char* bestand, STR_ONTWERPGEGEVENS* ontwerp);

    // Beam side b (0-based position) becomes a copy of side a.
    void MaakSymmetrisch(VRB_PLTS_VERB_PROF_cp a, VRB_PLTS_VERB_PROF_cp b);
    // Swaps the beam sides with their forces.
    void WisselZijdeGegevensCenD();

    bool IsSymmetrisch() const;
    // Whether the frame program may treat the connection as symmetric.
    bool IsKdoSymmetrischToegestaan() const;
    bool IsVakwerk() const;
    bool IsError() const;
    bool IsWaarschuwing() const;
    KRPRF_TYPE getProfTypeStaaf(VRB_PLTS_VERB_PROF_cp i) const;
    // Tube joints: whether every other present brace has the profile kind of `profiel`; the names
    // of those that differ go into `melding`.
    bool ZijnAlleWandStavenGelijkTypeAanStaaf(VRB_PLTS_WANDSTAAF_c staaf, CString profiel, CString& melding) const;
    bool ZijnErConsoles() const;

    CVerbinding& operator()(QnPropertyGridProperty* eigenschap, const CQnRct& teksten, PropGroepId id,
                            QNPropertyData* data);
    CVerbinding& operator()(QnPropertyGridProperty* eigenschap, const CQnRct& teksten, PropId id,
                            QNPropertyData* data, int, void*, unsigned long);

private:
    STR_VERBINDING* Rec() { return m_Verbinding.GetRekStruct(); }
    const STR_VERBINDING* Rec() const { return m_Verbinding.GetRekStructConst(); }

    CVerbindingStruct m_Verbinding;
};

// Reads an object of class CVerbinding from the archive.
KR_EXPORT CArchive& operator>>(CArchive& ar, CVerbinding*& verbinding);
