// The arbitrary steel member: one steel member of a chosen profile, loaded in two planes by axial
// forces, end moments, a uniform load, a point load, a leaning load and a torsional moment, each
// split into a permanent and a variable part. The member is solved in the frame kernel once per
// plane and checked per load combination by the steel member verification engine; the module can
// also try every profile of the chosen profile type and keep the best one.
//
// This header holds the host-owned 472-byte record, the module-wide state, the exports, the page
// container, the calculation driver with its single-pass mode for the lateral-torsional buckling
// module, and the entries through which the input pages and the report plug in.
#pragma once

#include <cstddef>
#include <cstdint>

#include "GenericDialogPageContainer.h"
#include "KrGlobalArray.h"
#include "RekOplosRun.h"
#include "kr_export.h"
#include "plat_win32.h"

class CKrgPagina;
class KrConHostPart;
struct STR_REK_MODEL;
struct StaalKrachtVerloop;

// ---- the record ------------------------------------------------------------------------------

#pragma pack(push, 4)
struct STR_STAAL_WILLEKEURIGESTAAF {
    int32_t gereserveerd0;           // carried through unread
    int32_t gereserveerd4;
    char profielNaam[48];            // a trailing direction letter: the profile turned a quarter turn
    int32_t optimaliseren;           // nonzero: try every profile of the type
    int32_t productieMethode;        // tubes and boxes: hot-finished or cold-formed
    int32_t gewalstGelast;           // 1 rolled
    float fy;                        // design yield stress [N/mm2]
    int32_t klasse;                  // cross-section class, from 1
    float lengte;                    // system length L [m]
    char kipsteunenBoven[48];        // lateral supports of the top flange
    char kipsteunenOnder[48];
    int32_t eindKeuze[2];            // y then z: 2 first button, else 1
    float kniklengte[2];             // y then z [m]
    int32_t mphi[2];                 // y then z: M-phi method used
    float mphiInvoer[4][2];          // four M-phi inputs, each y then z
    float mphiResultaat[2][2];       // two M-phi results, each y then z
    int32_t mphiOverschreven[2];     // y then z: 1 after the user edited a result
    float normaalPermanent;
    float normaalVeranderlijk;
    float aanpendelendPermanent[2];  // [plane]: 0 in plane, 1 out of plane
    float aanpendelendVeranderlijk[2];
    float momentLinksPermanent[2];
    float momentLinksVeranderlijk[2];
    float momentRechtsPermanent[2];
    float momentRechtsVeranderlijk[2];
    float qPermanent[2];
    float qVeranderlijk[2];
    float fPermanent[2];
    float fVeranderlijk[2];
    float fAfstand[2];               // distance of the point load from the left end
    float wringPermanent;
    float wringVeranderlijk;
    int32_t betrouwbaarheidsklasse;  // combo selection + 1; 4: the factors are typed
    float gammaG1;                   // first fundamental combination
    float gammaQ1;
    float gammaG2;                   // second fundamental combination
    float gammaQ2;
    float psi1;                      // combination factor of the variable load (first combination)
    float psiBruikbaarheid;          // variable load factor of the serviceability combination
    float aangrijpplaats;            // point of load application, -0.1 to 1.1
    float toelBijkomend;             // allowable additional deflection
    float toelEind;                  // allowable final deflection
    float zeeg;                      // pre-camber
    int16_t profielType;             // 0: none chosen
    int16_t gereserveerd406;
    float ucEerste;                  // results, cleared with the bytes up to 467 at every pass
    float ucTweede;
    float ucVerder;
    float doorbuiging[3];            // the governing deflection value, three times
    int32_t meldingNummer;           // unknown or unsuitable profile (75)
    int32_t meldingSoort;
    int32_t torsieNietGetoetst;      // result: 1 when the library left torsion or (flexural-)torsional buckling unchecked
    uint8_t gereserveerd444[24];
    int32_t staafSoort;              // 1: option kind 1 and the full report
};
#pragma pack(pop)

static_assert(sizeof(STR_STAAL_WILLEKEURIGESTAAF) == 472);
static_assert(offsetof(STR_STAAL_WILLEKEURIGESTAAF, gereserveerd4) == 4);
static_assert(offsetof(STR_STAAL_WILLEKEURIGESTAAF, profielNaam) == 8);
static_assert(offsetof(STR_STAAL_WILLEKEURIGESTAAF, optimaliseren) == 56);
static_assert(offsetof(STR_STAAL_WILLEKEURIGESTAAF, productieMethode) == 60);
static_assert(offsetof(STR_STAAL_WILLEKEURIGESTAAF, gewalstGelast) == 64);
static_assert(offsetof(STR_STAAL_WILLEKEURIGESTAAF, fy) == 68);
static_assert(offsetof(STR_STAAL_WILLEKEURIGESTAAF, klasse) == 72);
static_assert(offsetof(STR_STAAL_WILLEKEURIGESTAAF, lengte) == 76);
static_assert(offsetof(STR_STAAL_WILLEKEURIGESTAAF, kipsteunenBoven) == 80);
static_assert(offsetof(STR_STAAL_WILLEKEURIGESTAAF, kipsteunenOnder) == 128);
static_assert(offsetof(STR_STAAL_WILLEKEURIGESTAAF, eindKeuze) == 176);
static_assert(offsetof(STR_STAAL_WILLEKEURIGESTAAF, kniklengte) == 184);
static_assert(offsetof(STR_STAAL_WILLEKEURIGESTAAF, mphi) == 192);
static_assert(offsetof(STR_STAAL_WILLEKEURIGESTAAF, mphiInvoer) == 200);
static_assert(offsetof(STR_STAAL_WILLEKEURIGESTAAF, mphiInvoer[1]) == 208);
static_assert(offsetof(STR_STAAL_WILLEKEURIGESTAAF, mphiInvoer[2]) == 216);
static_assert(offsetof(STR_STAAL_WILLEKEURIGESTAAF, mphiInvoer[3]) == 224);
static_assert(offsetof(STR_STAAL_WILLEKEURIGESTAAF, mphiResultaat) == 232);
static_assert(offsetof(STR_STAAL_WILLEKEURIGESTAAF, mphiResultaat[1]) == 240);
static_assert(offsetof(STR_STAAL_WILLEKEURIGESTAAF, mphiOverschreven) == 248);
static_assert(offsetof(STR_STAAL_WILLEKEURIGESTAAF, normaalPermanent) == 256);
static_assert(offsetof(STR_STAAL_WILLEKEURIGESTAAF, normaalVeranderlijk) == 260);
static_assert(offsetof(STR_STAAL_WILLEKEURIGESTAAF, aanpendelendPermanent) == 264);
static_assert(offsetof(STR_STAAL_WILLEKEURIGESTAAF, aanpendelendVeranderlijk) == 272);
static_assert(offsetof(STR_STAAL_WILLEKEURIGESTAAF, momentLinksPermanent) == 280);
static_assert(offsetof(STR_STAAL_WILLEKEURIGESTAAF, momentLinksVeranderlijk) == 288);
static_assert(offsetof(STR_STAAL_WILLEKEURIGESTAAF, momentRechtsPermanent) == 296);
static_assert(offsetof(STR_STAAL_WILLEKEURIGESTAAF, momentRechtsVeranderlijk) == 304);
static_assert(offsetof(STR_STAAL_WILLEKEURIGESTAAF, qPermanent) == 312);
static_assert(offsetof(STR_STAAL_WILLEKEURIGESTAAF, qVeranderlijk) == 320);
static_assert(offsetof(STR_STAAL_WILLEKEURIGESTAAF, fPermanent) == 328);
static_assert(offsetof(STR_STAAL_WILLEKEURIGESTAAF, fVeranderlijk) == 336);
static_assert(offsetof(STR_STAAL_WILLEKEURIGESTAAF, fAfstand) == 344);
static_assert(offsetof(STR_STAAL_WILLEKEURIGESTAAF, wringPermanent) == 352);
static_assert(offsetof(STR_STAAL_WILLEKEURIGESTAAF, wringVeranderlijk) == 356);
static_assert(offsetof(STR_STAAL_WILLEKEURIGESTAAF, betrouwbaarheidsklasse) == 360);
static_assert(offsetof(STR_STAAL_WILLEKEURIGESTAAF, gammaG1) == 364);
static_assert(offsetof(STR_STAAL_WILLEKEURIGESTAAF, gammaQ1) == 368);
static_assert(offsetof(STR_STAAL_WILLEKEURIGESTAAF, gammaG2) == 372);
static_assert(offsetof(STR_STAAL_WILLEKEURIGESTAAF, gammaQ2) == 376);
static_assert(offsetof(STR_STAAL_WILLEKEURIGESTAAF, psi1) == 380);
static_assert(offsetof(STR_STAAL_WILLEKEURIGESTAAF, psiBruikbaarheid) == 384);
static_assert(offsetof(STR_STAAL_WILLEKEURIGESTAAF, aangrijpplaats) == 388);
static_assert(offsetof(STR_STAAL_WILLEKEURIGESTAAF, toelBijkomend) == 392);
static_assert(offsetof(STR_STAAL_WILLEKEURIGESTAAF, toelEind) == 396);
static_assert(offsetof(STR_STAAL_WILLEKEURIGESTAAF, zeeg) == 400);
static_assert(offsetof(STR_STAAL_WILLEKEURIGESTAAF, profielType) == 404);
static_assert(offsetof(STR_STAAL_WILLEKEURIGESTAAF, gereserveerd406) == 406);
static_assert(offsetof(STR_STAAL_WILLEKEURIGESTAAF, ucEerste) == 408);
static_assert(offsetof(STR_STAAL_WILLEKEURIGESTAAF, ucTweede) == 412);
static_assert(offsetof(STR_STAAL_WILLEKEURIGESTAAF, ucVerder) == 416);
static_assert(offsetof(STR_STAAL_WILLEKEURIGESTAAF, doorbuiging) == 420);
static_assert(offsetof(STR_STAAL_WILLEKEURIGESTAAF, meldingNummer) == 432);
static_assert(offsetof(STR_STAAL_WILLEKEURIGESTAAF, meldingSoort) == 436);
static_assert(offsetof(STR_STAAL_WILLEKEURIGESTAAF, torsieNietGetoetst) == 440);
static_assert(offsetof(STR_STAAL_WILLEKEURIGESTAAF, staafSoort) == 468);

// The result bytes a calculation pass clears.
inline constexpr size_t kWillekeurigeStaafResultaatBegin = 408;
inline constexpr size_t kWillekeurigeStaafResultaatEinde = 468;

// ---- the page container ----------------------------------------------------------------------

class StaalWillekeurigeStaaf_Main_Class : public GenericDialogPageContainer {
public:
    enum : int { kSjabloon = 1254, kGeometrieSjabloon = 22229, kBelastingSjabloon = 22230 };
    explicit StaalWillekeurigeStaaf_Main_Class(CWnd* ouder);
    ~StaalWillekeurigeStaaf_Main_Class() override;

    HWND m_meldingRegel = nullptr;  // the host window's message line, or null
    CWnd* m_pKind = nullptr;
    CWnd* m_pStatic = nullptr;
    CDialog* m_pGeometrie = nullptr;  // structure page "Constructie"
    CDialog* m_pBelasting = nullptr;  // load page "Belastingen"

protected:
    BOOL OnInitDialog() override;
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
    void PostNcDestroy() override;
};

// ---- module state ----------------------------------------------------------------------------

struct StaalWillekeurigeStaafToestand {
    STR_STAAL_WILLEKEURIGESTAAF werk{};                      // the working copy the pages edit
    StaalWillekeurigeStaaf_Main_Class* container = nullptr;
    HWND containerVenster = nullptr;
    HWND ouder = nullptr;                                    // the host's parent window
    HWND meldingRegel = nullptr;                             // its message line, or null
    HMODULE tekstInstantie = nullptr;
    int32_t valideren = 1;                                   // validate a control on losing the focus
    int32_t belastingenGewijzigd = 0;                        // loads-changed flag of the load page
};
StaalWillekeurigeStaafToestand& StaalWillekeurigeStaaf_Toestand();

// Where the input pages and the report plug in (null entries are skipped). The pages, the full
// input check and the report parts are made by the input and report code of the module.
struct StaalWillekeurigeStaafKoppeling {
    // Makes the structure page or the load page for the container (template 22229 or 22230); the
    // container owns the object and deletes it when it goes.
    CDialog* (*maakPagina)(StaalWillekeurigeStaaf_Main_Class* container, int sjabloon) = nullptr;
    // The full input check of both pages, reading everything back into the working copy; 1 passes.
    int (*controleerInvoer)() = nullptr;
    // The input report and the force figures of the checking pass.
    void (*uitvoerInvoer)(CKrgPagina* pagina, HMODULE tekst, STR_STAAL_WILLEKEURIGESTAAF* record,
                          int staafSoort) = nullptr;
    void (*uitvoerKrachten)(CKrgPagina* pagina, HMODULE tekst, STR_STAAL_WILLEKEURIGESTAAF* record, int staafSoort,
                            int nGevallen, int nCombinaties) = nullptr;
    // The profile-type name check of the input pages (empty, "Onbekend" or "Koker" replaced by
    // the current profile's type, "HEA" for an unknown or unsuitable profile; 0 then, else 1).
    int (*controleerTypeNaam)(char* typeNaam, int grootte, const STR_STAAL_WILLEKEURIGESTAAF* record) = nullptr;
};
StaalWillekeurigeStaafKoppeling& StaalWillekeurigeStaaf_Koppeling();

// ---- results for a calling module ------------------------------------------------------------

// What the single-pass calculation hands to a calling module (the lateral-torsional buckling
// module copies these into its own record; lengths in m, moments in kN m). The caller sets the
// three inputs before the run.
struct StaalWillekeurigeStaafAanroeper {
    KrGlobalArray* meldingen = nullptr;  // input: the caller's module message list
    int32_t klasse = 0;                  // input: the caller's cross-section class
    float fyd = 0.0f;                    // input: the caller's yield stress
    int32_t status = 0;                  // message number: 121, 75, 53 or 121 + LTB error
    int32_t statusSoort = 0;
    float C1 = 0, C2 = 0, C = 0, k_red = 0, chi_LT = 0;
    float uc = 0;                        // governing unity check of the whole list
    int32_t mtgKlasse = 0;               // governing cross-section class
    float mtgSpanning = 0;               // governing design stress
    int32_t mtg_zijde = 0;
    float l1 = 0, lkip = 0, lcr_grens = 0, Msd_kip_mtg = 0, Beta = 0, Aster = 0, Bster = 0;
    int32_t Tabel = 0;
    float Mcr = 0, lambda_LT_rel = 0;
    int32_t kromme_kip = -1;
    float S = 0, MbRd = 0;
    int32_t ierrkip = 0;
    int32_t VoorwaardeKip = 0;
};

// ---- exports ---------------------------------------------------------------------------------

extern "C" {
KR_CAPI HWND StaalWillekeurigeStaaf_CreateDialog(KrConHostPart* deel, HMODULE tekst,
                                                 const STR_STAAL_WILLEKEURIGESTAAF* invoer, HWND* venster);
KR_CAPI int32_t StaalWillekeurigeStaaf_CheckInputAndGetData(STR_STAAL_WILLEKEURIGESTAAF* uit);
KR_CAPI int32_t StaalWillekeurigeStaaf_CalculateAndOutput(CKrgPagina* pagina, HMODULE tekst, const char* titel,
                                                          STR_STAAL_WILLEKEURIGESTAAF* record);
KR_CAPI void StaalWillekeurigeStaaf_UpdateDrawing(HWND venster);
}

// ---- calculation driver, checks and optimisation ---------------------------------------------

// One calculation: pass 1 (out of plane) then pass 0 (in plane, checked per combination); with
// the single-pass flag pass 0 alone, one load case and one combination, and the results handed
// to the caller. 1 on success.
int StaalWillekeurigeStaaf_Bereken(HWND venster, HMODULE tekst, CKrgPagina* pagina, const char* titel,
                                   STR_STAAL_WILLEKEURIGESTAAF* record, int rapport, int eenGang,
                                   StaalWillekeurigeStaafAanroeper* aanroeper);
int StaalWillekeurigeStaaf_Toets(HWND venster, CKrgPagina* pagina, STR_STAAL_WILLEKEURIGESTAAF* record, int eerste,
                                 int laatste, int laagsteSoort, int hoogsteSoort, int nGevallen, int nCombinaties,
                                 int rapport, int eenGang, StaalWillekeurigeStaafAanroeper* aanroeper, int gang);
int StaalWillekeurigeStaaf_OptimaliseerProfiel(HWND venster, HMODULE tekst, CKrgPagina* pagina, const char* titel,
                                               STR_STAAL_WILLEKEURIGESTAAF* record);
// The selection rule of the optimisation: whether a candidate with the largest result r replaces
// the best so far (deviation *beste, its result *besteR); updates both when it does.
bool StaalWillekeurigeStaaf_KiesKandidaat(double r, double* beste, double* besteR);
// Frees the engine's record lists of the module (library unload).
void StaalWillekeurigeStaaf_Afsluiten();

// ---- frame model, kernel run and result tables -----------------------------------------------

// The model of one pass (0 in plane, 1 out of plane, the profile turned) in the model slot: 0
// complete, 3 on failure, 10002 when the slot holds no model, or the kernel's creation code.
int StaalWillekeurigeStaaf_BouwModel(HMODULE tekst, STR_REK_MODEL** slot, const STR_STAAL_WILLEKEURIGESTAAF* record,
                                     int gang);
// Solves the current model for one result set (load cases first, then the combinations) with the
// module's trace hooks and the caller's check hooks; 1 on success, else 0 after the message.
struct StaalWillekeurigeStaafHaken {
    RekStart start = nullptr;
    RekEinde einde = nullptr;
    RekGevalStap gevalStart = nullptr, gevalEinde = nullptr;
    RekSlagStap slagStart = nullptr, slagEinde = nullptr;
};
// The verification engine's six check hooks.
StaalWillekeurigeStaafHaken StaalWillekeurigeStaaf_ToetsHaken();
int StaalWillekeurigeStaaf_RunKernel(HWND venster, int ongebruikt, int set, const StaalWillekeurigeStaafHaken* haken,
                                     void* resultaat, int vlag);
int StaalWillekeurigeStaaf_AllocResultaten(int nCombinaties);
int StaalWillekeurigeStaaf_VulMomenten();
int StaalWillekeurigeStaaf_VulWringing(const STR_STAAL_WILLEKEURIGESTAAF* record);
int StaalWillekeurigeStaaf_VulAanpendelend(const STR_STAAL_WILLEKEURIGESTAAF* record, int vlak);
// The 40-byte row of a combination (index from 0); null outside the table.
StaalKrachtVerloop* StaalWillekeurigeStaaf_ResultaatRij(int combinatie);
// The design leaning load [N] of a combination (index from 0) and plane; 0 without a table.
double StaalWillekeurigeStaaf_ResultaatWaarde(int combinatie, int vlak);
void StaalWillekeurigeStaaf_VrijResultaten();

// The recompute of both axes' M-phi buckling lengths after a profile or length change: clears
// both override flags, then runs the per-axis calculation for axis 0 (y) and 1 (z). 1 when every
// axis calculation answered 1.
int StaalWillekeurigeStaaf_HerberekenKniklengtes(STR_STAAL_WILLEKEURIGESTAAF* r,
                                                  int (*perAs)(STR_STAAL_WILLEKEURIGESTAAF* r, int as));

// Tests: the module back to its state at load.
void StaalWillekeurigeStaaf_ResetVoorTests();
