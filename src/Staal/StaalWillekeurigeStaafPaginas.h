// The arbitrary steel member's input pages: the structure page ("Constructie") with the profile,
// material, lengths, lateral supports, buckling lengths, a profile figure and one M-phi page per
// axis, and the load page ("Belastingen") with the loads per plane and load case, the load
// factors, the deflection limits and a load figure. All pages edit the module's working copy.
#pragma once

#include <cstdint>

#include "KrConValideer.h"
#include "plat_bcg.h"

class CBCGPTabWnd;
class CKrgPagina;
class StaalWillekeurigeStaaf_Main_Class;
struct STR_STAAL_WILLEKEURIGESTAAF;

enum : int {
    SWS_GEOMETRIE_SJABLOON = 22229,
    SWS_BELASTING_SJABLOON = 22230,
    SWS_MPHI_SJABLOON = 22232,
    // structure page
    SWS_OPTIMALISEREN = 1238,
    SWS_PROFIEL = 1239,
    SWS_PROFIELFIGUUR = 1241,
    SWS_STAALSOORT = 1242,
    SWS_KLASSE = 1243,
    SWS_PRODUCTIE = 1244,
    SWS_LABEL_LSYS = 1245,
    SWS_LENGTE = 1246,
    SWS_KIP_BOVEN = 1247,
    SWS_KIP_ONDER = 1248,
    SWS_Z_KEUZE2 = 1249,
    SWS_Z_KEUZE1 = 1250,
    SWS_Y_KEUZE2 = 1251,
    SWS_Y_KEUZE1 = 1252,
    SWS_LABEL_LKNIK_Z = 1253,
    SWS_LABEL_LKNIK_Y = 1254,
    SWS_KNIK_Z = 1255,
    SWS_KNIK_Y = 1256,
    SWS_MPHI_Z = 1257,
    SWS_SYMBOOL1 = 1258,
    SWS_SYMBOOL2 = 1259,
    SWS_MPHI_Y = 1260,
    SWS_TABS = 1261,
    SWS_GEDRAAID = 1263,
    SWS_AANGRIJP = 1309,
    SWS_PROFIELTYPE = 1316,
    // M-phi page
    SWS_MPHI_LABEL = 1264,
    SWS_MPHI_EERSTE = 1265,  // 1265 to 1270: four inputs and two results
    SWS_MPHI_LKNIK = 1271,
    // load page
    SWS_NORMAAL_PERM = 1271,  // 1271 to 1294: the loads, in the order of the record
    SWS_AFSTAND_IN = 1293,
    SWS_AFSTAND_UIT = 1294,
    SWS_AFSTAND_IN_TOON = 1295,
    SWS_WRING_PERM = 1296,
    SWS_WRING_VER = 1297,
    SWS_AFSTAND_UIT_TOON = 1301,
    SWS_TOEL_BIJKOMEND = 1310,
    SWS_TOEL_EIND = 1311,
    SWS_ZEEG = 1312,
    SWS_BELASTINGFIGUUR = 1314,
    SWS_PSI_BRUIKBAAR = 1315,
    SWS_PSI0 = 1026,
    SWS_GAMMA_G1 = 2011,
    SWS_GAMMA_Q1 = 2012,
    SWS_GAMMA_G2 = 2013,
    SWS_GAMMA_Q2 = 2014,
    SWS_BETROUWBAARHEID = 31791,
};

// Validation tables of the pages (the load table closed by an empty row; the maxima of its rows
// for the point-load distances take the length L each time the load page is filled).
inline constexpr int kSwsConstructieRijen = 6;
inline constexpr int kSwsBelastingRijen = 33;
extern const KRVALIDATE StaalWillekeurigeStaaf_ValidatieConstructie[kSwsConstructieRijen];
extern KRVALIDATE StaalWillekeurigeStaaf_ValidatieBelasting[kSwsBelastingRijen + 1];

// The page templates (made once).
void StaalWillekeurigeStaaf_RegistreerSjablonen();

// The figures: drawing hooks on a screen page of the control.
class StaalWillekeurigeStaafInvoerProfielFiguur : public CBCGPStatic {
public:
    // Draws the working profile and its axes on the page (the page is that of the control).
    void Teken(CKrgPagina* pagina, float breedte, float hoogte);
protected:
    void OnPaint() override;
};
class StaalWillekeurigeStaafInvoerBelastingFiguur : public CBCGPStatic {
public:
    void Teken(CKrgPagina* pagina, float breedte, float hoogte);
protected:
    void OnPaint() override;
};

class StaalWillekeurigeStaafMphi;

class StaalWillekeurigeStaafGeometrie : public CBCGPDialog {
public:
    explicit StaalWillekeurigeStaafGeometrie(StaalWillekeurigeStaaf_Main_Class* container);
    ~StaalWillekeurigeStaafGeometrie() override;
    void Vul();
    void ToonMphiRij(int as);
    void Inschakelen();
    StaalWillekeurigeStaaf_Main_Class* m_pContainer;
    StaalWillekeurigeStaafInvoerProfielFiguur m_figuur;
    CBCGPTabWnd* m_pTabs = nullptr;
    StaalWillekeurigeStaafMphi* m_pMphi[2] = {nullptr, nullptr};
    int m_bNaamGewijzigd = 0;  // the profile combo's text was edited

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void PostNcDestroy() override;
};

class StaalWillekeurigeStaafBelasting : public CBCGPDialog {
public:
    explicit StaalWillekeurigeStaafBelasting(StaalWillekeurigeStaaf_Main_Class* container);
    void Vul();
    StaalWillekeurigeStaaf_Main_Class* m_pContainer;
    StaalWillekeurigeStaafInvoerBelastingFiguur m_figuur;

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void PostNcDestroy() override;
};

class StaalWillekeurigeStaafMphi : public CBCGPDialog {
public:
    StaalWillekeurigeStaafMphi(StaalWillekeurigeStaafGeometrie* geometrie, CWnd* ouder);
    StaalWillekeurigeStaafGeometrie* m_pGeometrie;

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void PostNcDestroy() override;
};

// The full input check of both pages, reading everything back into the working copy; 1 passes.
int StaalWillekeurigeStaaf_ControleerInvoer();
// The lateral-support text of a control checked (and, with fill, replaced by L when it has no
// ";"); 1 accepted.
int StaalWillekeurigeStaaf_ControleerKipsteunen(HWND pagina, int control, char* tekst, int grootte,
                                                const char* partner, int vullen, HWND meldingRegel);
// The buckling length of axis i by the M-phi method into the working copy; 1 done or not used.
int StaalWillekeurigeStaaf_BepaalKniklengteMphi(int as);
// The profile-type name check: an empty, "Onbekend" or "Koker" name becomes the type of the
// current profile; an unknown or unsuitable profile gives "HEA" and 0.
int StaalWillekeurigeStaaf_ControleerTypeNaam(char* typeNaam, int grootte, const STR_STAAL_WILLEKEURIGESTAAF* record);
// The ranking value of a profile name (0 for an empty or unknown name).
double StaalWillekeurigeStaaf_RangWaarde(const char* naam);
// Load factors of the reliability class into the record's four factor fields.
void StaalWillekeurigeStaaf_BepaalFactoren(STR_STAAL_WILLEKEURIGESTAAF* record);
// The pages' entries of the module (made at load; tests make them again after a module reset).
void StaalWillekeurigeStaaf_KoppelPaginas();
