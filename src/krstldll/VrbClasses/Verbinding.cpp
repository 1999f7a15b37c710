/*
 * Wraps one connection record in objects that manage its heap parts, and forwards a host's
 * requests to the KRVRB routines. CVerbindingStruct owns the record: it deep-copies it, frees its
 * heap parts and takes over a new input part. CVerbinding holds one such wrapper and passes its
 * record to the routines for creating, reading, writing, designing and querying. Init only zeroes
 * the record, so heap parts must be freed before it is called on a record in use. File results go
 * to the caller's project control, except for a timed backup, which reports only through its
 * return value.
 */
#include "Verbinding.h"

#include <cmath>
#include <cstring>
#include <strings.h>

#include "QnFolders.h"
#include "StlAlloc.h"
#include "TTAssert.h"
#include "VrbOntwerp.h"
#include "plat_krlib.h"
#include "plat_krprf.h"
#include "vrballoc.h"
#include "vrbappinfo.h"
#include "vrbconfiguraties.h"
#include "vrbfile_vrb_file.h"
#include "vrbinit.h"
#include "vrbstatus.h"
#include "vrbutil.h"

// The copy, wipe and free calls work on the record by this size, so the wrapper may hold nothing
// else: an extra data member or a virtual function would make it larger and stop the build here.
static_assert(sizeof(CVerbindingStruct) == VRB_SIZE_VERBINDING);

namespace {

// The heap parts an input part names.
struct HeapDelen {
    const void* sg;
    const void* dg;
    const void* krachten;
    const void* extra[8];
};

// Collects addresses only and takes no ownership. Entries 0 to 3 of extra come from pg and 4 to 7
// from pg4.
HeapDelen DelenVan(const STR_VERBINDING_INVOER& inv) {
    HeapDelen d{inv.ig.SG.get(), inv.ig.DG.get(), inv.KrachtenBC.pKra_BC.get(), {}};
    for (int i = 0; i < 4; ++i) {
        d.extra[i] = inv.pg[i].pExtra_PG.get();
        d.extra[4 + i] = inv.pg4[i].pExtra_PG.get();
    }
    return d;
}

// Compares addresses, not contents, and accepts a match in any slot: a part that moved from pg[0]
// to pg4[1] still counts as named.
bool Benoemd(const HeapDelen& d, const void* p) {
    if (p == d.sg || p == d.dg || p == d.krachten) return true;
    for (const void* e : d.extra)
        if (p == e) return true;
    return false;
}

}  // namespace

// ---- CVerbindingStruct -----------------------------------------------------------------------

CVerbindingStruct::CVerbindingStruct() { Init(); }

// Zeroes the record first so that the deep copy starts from a target without heap parts.
CVerbindingStruct::CVerbindingStruct(const CVerbindingStruct& ander) {
    Init();
    Copy(ander);
}

CVerbindingStruct& CVerbindingStruct::operator=(const CVerbindingStruct& ander) {
    Copy(ander);
    return *this;
}

CVerbindingStruct::~CVerbindingStruct() { FreeRekResult(); }

void CVerbindingStruct::Copy(const CVerbindingStruct& ander) {
    // Copying a record onto itself would make source and target the same memory, so it is skipped;
    // the assignment operator relies on this check too.
    if (&ander == this) return;
    // The source may complete its member-check arrays; its contents stay the same.
    KRVRB_Copy_Vrb_Structure(&m_vrb, VRB_SIZE_VERBINDING, const_cast<STR_VERBINDING*>(&ander.m_vrb),
                             VRB_SIZE_VERBINDING);
}

void CVerbindingStruct::Init() { Vrb_Wis(&m_vrb, sizeof m_vrb); }

void CVerbindingStruct::FreeRekResult() { KRVRB_FreeData(&m_vrb, VRB_SIZE_VERBINDING); }

// Takes over the input part without duplicating its heap parts: afterwards the caller's structure
// and the record hold the same pointers, and the record's destructor frees them. The caller must
// not free them as well. A copy of Get() with one number changed names the same parts, so nothing
// is freed and only the values change.
void CVerbindingStruct::Set(STR_VERBINDING_INVOER& invoer) {
    // Get() hands out the record's own input, so passing that reference back is a valid call with
    // nothing left to do.
    if (&invoer == &m_vrb.inv) return;
    // The record's own heap parts that the new input part does not name would be lost: free them.
    HeapDelen nieuw = DelenVan(invoer);
    STR_VERBINDING_INVOER& oud = m_vrb.inv;
    // The frees must come before the memcpy below, which overwrites the only pointers the record
    // has to its old parts.
    if (!Benoemd(nieuw, oud.ig.SG.get())) KRSTL_Free_Sg(&oud.ig.SG);
    if (!Benoemd(nieuw, oud.ig.DG.get())) KRSTL_Free_Dg(&oud.ig.DG);
    if (oud.KrachtenBC.pKra_BC.get() && !Benoemd(nieuw, oud.KrachtenBC.pKra_BC.get())) KRVRB_Free_KrachtenBC(&m_vrb);
    for (int i = 0; i < 4; ++i) {
        // Both profile arrays own extra data, so each of the four positions is handled twice.
        for (STR_PROFIEL_GEG* pg : {&oud.pg[i], &oud.pg4[i]})
            if (pg->pExtra_PG.get() && !Benoemd(nieuw, pg->pExtra_PG.get())) KRSTL_Free_Extra_PG(&pg->pExtra_PG);
    }
    // A plain byte copy, pointers included; this is what hands the heap parts over.
    std::memcpy(static_cast<void*>(&m_vrb.inv), &invoer, sizeof invoer);
}

STR_VERBINDING_INVOER& CVerbindingStruct::Get() { return m_vrb.inv; }
STR_VERBINDING* CVerbindingStruct::GetRekStruct() { return &m_vrb; }
const STR_VERBINDING* CVerbindingStruct::GetRekStructConst() const { return &m_vrb; }

// ---- CVerbinding -----------------------------------------------------------------------------

const CSerialClass CVerbinding::classCVerbinding = {{"CVerbinding", sizeof(CVerbinding), &CObject::classCObject},
                                                    VERSIONABLE_SCHEMA | CVerbinding::kSchema,
                                                    &CVerbinding::CreateObject};

namespace {
// Exists for its initialiser, which registers the class at program start so that archives can find
// it. Statics in one file are initialised in order of definition, so it has to stay below
// classCVerbinding.
const CSerialClass* const g_registratie = mfc::RegisterSerialClass(&CVerbinding::classCVerbinding);
}

// Makes the empty object that reading an archive fills; the caller owns it.
CObject* CVerbinding::CreateObject() { return new CVerbinding; }

const CRuntimeClass* CVerbinding::GetRuntimeClass() const { return &classCVerbinding; }

// The member's own constructor has already zeroed the record, so both calls find it without heap
// parts.
CVerbinding::CVerbinding() {
    Init();
    FreeRekResult();
}

// The base is built afresh rather than copied; only the connection record is taken over.
CVerbinding::CVerbinding(const CVerbinding& ander) : CObject() { Copy(ander); }

CVerbinding& CVerbinding::operator=(const CVerbinding& ander) {
    Copy(ander);
    return *this;
}

// The member's destructor frees the record a second time, so KRVRB_FreeData must leave it in a
// state that can be freed again.
CVerbinding::~CVerbinding() { FreeRekResult(); }

void CVerbinding::Copy(const CVerbinding& ander) {
    if (&ander == this) return;
    m_Verbinding.Copy(ander.m_Verbinding);
    // The copy above is deep, so this frees only the duplicates in this object and leaves the heap
    // parts of the source alone.
    m_Verbinding.FreeRekResult();
}

void CVerbinding::Init() { m_Verbinding.Init(); }
void CVerbinding::FreeRekResult() { m_Verbinding.FreeRekResult(); }

// The heading is filled whatever code the defaults returned, and that code is passed back
// unchanged. The caller has to check it.
int32_t CVerbinding::NewVrb(NORM_TYPE norm, VBT_VERBTYPE type, VRM_BEVESTIGINGSMETHODE methode,
                            VBD_DOORGAANDPROFIEL doorgaand, CProgramControl& programma, STR_STANDAARD_INSTELLINGEN* std,
                            const STR_ONTWERPGEGEVENS* ontwerp) {
    STR_VERBINDING* vrb = Rec();
    int32_t resultaat = KRVRB_InitNieuweVerbinding(vrb, norm, type, methode, doorgaand, programma.m_strBoutBestand,
                                                   programma.m_bGekoppeld, std, ontwerp);
    STR_PROJECTGEGEVENS& prj = vrb->inv.prj;
    KRVRB_Init_Dimensie_en_Datum(&prj);
    // User settings are read only when the host does not manage the project data and the automatic
    // test setting is off; otherwise the heading stays as initialised.
    if (!Vrb_HostBeheertProjectgegevens() && !KRLIB_GetQuarnTestAuto()) {
        const char* bestand = QN_GetQnWinXml();
        struct Regel {
            const char* sleutel;
            // Index of the line in prj.Head that receives the value of the key.
            int regel;
        } regels[] = {{"ProjectNo", 4}, {"ProjectName", 0}, {"StructEng", 6}, {"Principal", 7}};
        for (const Regel& r : regels) {
            // The current line serves as the default, so a missing setting keeps the text. It goes
            // through a separate buffer because the same line is also the output, and it is
            // terminated by hand in case the text fills the whole array.
            char standaard[sizeof prj.Head[0]];
            std::memcpy(standaard, prj.Head[r.regel], sizeof standaard);
            standaard[sizeof standaard - 1] = '\0';
            QN_SettingGetString("UserInfo", r.sleutel, standaard, prj.Head[r.regel], sizeof prj.Head[r.regel], bestand,
                                nullptr);
        }
    }
    return resultaat;
}

namespace {

// The connection file routine for the record, with the project control's outputs.
int32_t IoVerbinding(int32_t mode, STR_VERBINDING* vrb, const CString& pad, CProgramControl& programma,
                     CProjectControl& project, STR_STANDAARD_INSTELLINGEN* std, const STR_ONTWERPGEGEVENS* ontwerp) {
    // Mode 0 reads and mode 1 writes. The read-only flag, file version and code reset go straight
    // into `project`; the result code is only returned, and each caller judges it in its own way.
    return KRVRB_IO_Verbinding(GetFocus(), KRLIB_GetTxtLib(), mode, vrb->inv.alg.Norm, pad, programma.m_strBoutBestand,
                               std, ontwerp, &project.m_bAlleenLezen, programma.m_bGekoppeld,
                               Vrb_HostBeheertProjectgegevens() ? 1 : 0, programma.m_eProjectSoort,
                               programma.m_strProjectBestand, vrb, &project.m_fVersie, &project.m_bNormGereset);
}

}  // namespace

void CVerbinding::LoadAsVrb(const CString& pad, CProgramControl& programma, CProjectControl& project,
                            STR_STANDAARD_INSTELLINGEN* std, const STR_ONTWERPGEGEVENS* ontwerp) {
    // Reading fills the same record, so the heap parts of the previous connection go first. They
    // are gone even when reading then fails.
    FreeRekResult();
    project.m_iResultaat = IoVerbinding(0, Rec(), pad, programma, project, std, ontwerp);
    // A positive code counts as success here, unlike in SaveAsVrb: code 2 gives 1 after reading
    // and 0 after writing.
    project.m_bGelukt = project.m_iResultaat >= 0 ? 1 : 0;
}

void CVerbinding::SaveAsVrb(const CString& pad, CProgramControl& programma, CProjectControl& project,
                            STR_STANDAARD_INSTELLINGEN* std, const STR_ONTWERPGEGEVENS* ontwerp) {
    project.m_iResultaat = IoVerbinding(1, Rec(), pad, programma, project, std, ontwerp);
    // A write that stopped for missing bolt data (2) did not write the file: not saved.
    project.m_bGelukt = project.m_iResultaat == 0 ? 1 : 0;
    project.m_bOpgeslagen = project.m_bGelukt;
}

int32_t CVerbinding::SaveAsVrb_TimedBackup(const CString& pad, CProgramControl& programma,
                                           STR_STANDAARD_INSTELLINGEN* std, const STR_ONTWERPGEGEVENS* ontwerp) {
    // Local outputs, a project kind of -1 and no project file: the project control is untouched.
    CProgramControl backup = programma;
    backup.m_eProjectSoort = -1;
    backup.m_strProjectBestand = "";
    CProjectControl lokaal;
    // As a save: a backup stopped for missing bolt data was not written.
    return IoVerbinding(1, Rec(), pad, backup, lokaal, std, ontwerp) == 0 ? 1 : 0;
}

void CVerbinding::Serialize(CArchive& ar) {
    CQnArchive qa(ar);
    Serialize(qa);
}

void CVerbinding::Serialize(CQnArchive& ar) {
    // The base part is handled only when a CArchive lies behind the wrapper.
    if (CArchive* archief = ar.GetArchive()) CObject::Serialize(*archief);
    // Starting values for saving, where the version check returns at once and leaves both
    // unchanged.
    unsigned schema = kSchema;
    int ok = 1;
    Archive_CheckVersion(ar, schema, ok);
}

void CVerbinding::Archive_CheckVersion(CQnArchive& ar, unsigned& schema, int& ok) {
    CArchive* archief = ar.GetArchive();
    if (!ar.IsLoading() || !archief) return;
    // In MFC GetObjectSchema can be called once per object, as it resets the stored number. The
    // value is put back so that a later call still finds it.
    schema = mfc::GetObjectSchema(*archief);
    mfc::SetObjectSchema(*archief, schema);
    if (schema != kSchema) {
        TT_AssertFailed("Onbekend versienummer bij openen projectbestand", __FILE__, __LINE__, "TT_ASSERT");
        ok = 0;
    }
}

// p is 1-based and checked before p - 1 is used as an index; other values do nothing. The presence
// of both consoles on that side is passed along. A null `ontwerp` gives a weld factor of 0 and a
// null `type` gives 0 for SchotZelfdeHoek.
void CVerbinding::OntwerpKolomSchot(HWND venster, VRB_DOORGAANDZIJDE_VERB p, const char* bestand,
                                    STR_ONTWERPGEGEVENS* ontwerp, STR_ONTWERPTYPE* type) {
    if (p != BOV && p != OND) return;
    const STR_VERBINDING_INVOER& inv = Rec()->inv;
    KRVRB_Ontwerp_KolomSchot(venster, Rec(), p, inv.sch[p - 1].Keuze, inv.kon[p - 1][0].Keuze, inv.kon[p - 1][1].Keuze,
                             bestand, ontwerp ? ontwerp->Las_T_Faktor : 0.0f, type ? type->SchotZelfdeHoek : 0);
}

void CVerbinding::OntwerpAfdekplaat(HWND venster, const char* bestand, STR_ONTWERPGEGEVENS* ontwerp) {
    KRVRB_Ontwerp_Afdekplaat(venster, Rec(), Rec()->inv.afd.Keuze, bestand, ontwerp ? ontwerp->Las_T_Faktor : 0.0f);
}

void CVerbinding::OntwerpOpdikplaat(HWND venster, const char* bestand) {
    KRVRB_Ontwerp_Opdikplaat(venster, Rec(), Rec()->inv.opd.Keuze, bestand);
}

void CVerbinding::OntwerpOnderlegPlaat(HWND venster, VRB_PLTS_VERB_PROF z, const char* bestand) {
    // Only the two beam sides have this plate; the check also keeps z - 2 within the array.
    if (z != LIGRE && z != LIGLI) return;
    KRVRB_Ontwerp_Onderlegplaat(venster, Rec(), z, Rec()->inv.olp[z - 2].Keuze, bestand);
}

void CVerbinding::OntwerpConsole(HWND venster, VRB_PLTS_VERB_PROF z, VRB_DOORGAANDZIJDE_VERB p, const char* bestand,
                                 STR_ONTWERPGEGEVENS* ontwerp, STR_ONTWERPTYPE* type) {
    // Both indexes into kon are checked, the side as p - 1 and the beam as z - 2. `ontwerp` and
    // `type` go on as received, null included.
    if ((z != LIGRE && z != LIGLI) || (p != BOV && p != OND)) return;
    KRVRB_Ontwerp_Console(venster, Rec(), ontwerp, type, z, p, Rec()->inv.kon[p - 1][z - 2].Keuze, 1, bestand);
}

void CVerbinding::OntwerpLiggerschot(HWND venster, VRB_PLTS_VERB_PROF z, const char* bestand,
                                     STR_ONTWERPGEGEVENS* ontwerp) {
    if (z != LIGRE && z != LIGLI) return;
    const STR_VERBINDING_INVOER& inv = Rec()->inv;
    // Passes the stiffener's own choice and those of the consoles at both p positions of the same
    // beam.
    KRVRB_Ontwerp_LiggerSchot(venster, Rec(), ontwerp, z, inv.lsch[z - 2].Keuze, inv.kon[0][z - 2].Keuze,
                              inv.kon[1][z - 2].Keuze, bestand);
}

void CVerbinding::OntwerpFlensplaat(HWND venster, VRB_PLTS_VERB_PROF z, const char* bestand,
                                    STR_ONTWERPGEGEVENS* ontwerp) {
    if (z != LIGRE && z != LIGLI) return;
    KRVRB_Ontwerp_Flensplaat(venster, Rec(), ontwerp, z, Rec()->inv.flplt[z - 2].Keuze, bestand);
}

void CVerbinding::MaakSymmetrisch(VRB_PLTS_VERB_PROF_cp a, VRB_PLTS_VERB_PROF_cp b) {
    // Positions are 0-based here and 1-based in the routine: position 1 is passed as 2.
    KRVRB_MaakZijdeGegevensSymmetrisch(Rec(), a + 1, b + 1);
}

void CVerbinding::WisselZijdeGegevensCenD() { KRVRB_WisselZijdeGegevens(Rec(), 1); }

bool CVerbinding::IsSymmetrisch() const { return KRVRB_IsSymmetrischeVerbinding(Rec()) != 0; }

// Compares only the two beams' angle, profile name and eIsZ, not their plates or bolts. Angles of
// 30.00 and 30.05 count as equal, and names are compared without regard to case, so HEA200 equals
// hea200.
bool CVerbinding::IsKdoSymmetrischToegestaan() const {
    const STR_VERBINDING_INVOER& inv = Rec()->inv;
    int32_t type = inv.alg.VerbType;
    if (type != 3 && type != 5 && type != 6) return false;
    const STR_PROFIEL_ALG& re = inv.pa[1];
    const STR_PROFIEL_ALG& li = inv.pa[2];
    bool gelijk = std::fabs(re.Hoek - li.Hoek) < 0.1f && strncasecmp(re.Profiel, li.Profiel, sizeof re.Profiel) == 0 &&
                  re.eIsZ == li.eIsZ;
    // Type 3 has one more condition: a shear connection is refused even when both beams are equal.
    if (type == 3) return gelijk && !KRVRB_IsDwarskrachtVerbinding(Rec());
    return gelijk;
}

bool CVerbinding::IsVakwerk() const { return KRVRB_IsTypeOfVerbindingType(Rec()->inv.alg.VerbType, 12, 0) != 0; }

// One message of priority 6 or higher is enough. IsWaarschuwing looks for 2 to 5 independently, so
// with priorities 4 and 6 in the list both return true; a list with nothing above 1 gives false
// for both.
bool CVerbinding::IsError() const {
    const STR_VERBINDING* vrb = Rec();
    for (int i = 0; i < Vrb_AantalStatus(vrb); ++i)
        if (vrb->stat[i].Prioriteit >= 6) return true;
    return false;
}

bool CVerbinding::IsWaarschuwing() const {
    const STR_VERBINDING* vrb = Rec();
    for (int i = 0; i < Vrb_AantalStatus(vrb); ++i)
        if (vrb->stat[i].Prioriteit > 1 && vrb->stat[i].Prioriteit < 6) return true;
    return false;
}

KRPRF_TYPE CVerbinding::getProfTypeStaaf(VRB_PLTS_VERB_PROF_cp i) const {
    // A position outside 0 to 3 gives PRF_GEEN instead of reading past the array.
    return i >= 0 && i < 4 ? Rec()->inv.pg[i].type : PRF_GEEN;
}

bool CVerbinding::ZijnAlleWandStavenGelijkTypeAanStaaf(VRB_PLTS_WANDSTAAF_c staaf, CString profiel,
                                                       CString& melding) const {
    const STR_VERBINDING_INVOER& inv = Rec()->inv;
    // For other connection types this returns before `melding` is emptied, so the caller's text
    // stays as it was.
    if (KRVRB_IsTypeOfVerbindingType(inv.alg.VerbType, 12, 0) == 0) return true;
    melding.Empty();
    KRPRF_TYPE soort = KRPRF_GetType(profiel, nullptr);
    bool gelijk = true;
    for (int positie = 2; positie <= 4; ++positie) {
        const STR_PROFIEL_ALG& pa = inv.pa[positie - 1];
        // Skips the brace being asked about, for instance staaf 0 at position 2, and braces that
        // are not present.
        if (positie == staaf + 2 || pa.Keuze != 1) continue;
        // Compares the profile kind only, so two sizes of the same kind count as equal. The loop
        // goes on after a difference in order to collect all names, separated by commas.
        if (KRPRF_GetType(pa.Profiel, nullptr) == soort) continue;
        if (!melding.IsEmpty()) melding += ", ";
        melding += pa.Profiel;
        gelijk = false;
    }
    return gelijk;
}

bool CVerbinding::ZijnErConsoles() const {
    const STR_VERBINDING_INVOER& inv = Rec()->inv;
    // Connection types outside this group give false, whatever kon still contains.
    if (KRVRB_IsTypeOfVerbindingType(inv.alg.VerbType, 11, 0) == 0) return false;
    for (const auto& positie : inv.kon)
        for (const STR_KONSOLE& k : positie)
            if (k.Keuze != 0) return true;
    return false;
}

// Without a visitor nothing happens. Returning the object lets calls be chained.
CVerbinding& CVerbinding::operator()(QnPropertyGridProperty* eigenschap, const CQnRct& teksten, PropGroepId id,
                                     QNPropertyData* data) {
    if (data) data->Groep(eigenschap, teksten, id);
    return *this;
}

// PropId and PropGroepId are the same integer type, so the three extra parameters are what
// separates this overload from the one above. Their values are ignored.
CVerbinding& CVerbinding::operator()(QnPropertyGridProperty* eigenschap, const CQnRct& teksten, PropId id,
                                     QNPropertyData* data, int, void*, unsigned long) {
    if (data) data->Eigenschap(eigenschap, teksten, id);
    return *this;
}

// Overwrites the pointer without freeing what it pointed to; the caller owns the object read. The
// cast relies on ReadObject being given classCVerbinding as the expected class.
CArchive& operator>>(CArchive& ar, CVerbinding*& verbinding) {
    verbinding = static_cast<CVerbinding*>(mfc::ReadObject(ar, &CVerbinding::classCVerbinding));
    return ar;
}
