// The arbitrary timber member: one straight member of rectangular section on two supports under
// distributed loads, a point load, a normal force and end moments (permanent and variable), solved
// in the frame kernel and checked to EN 1995-1-1 in three load combinations, with its input pages,
// design pass and report.
#pragma once

#include <cstddef>
#include <cstdint>

#include "GenericDialogPageContainer.h"
#include "Hout_Dialog.h"
#include "kr_export.h"

class CKrgPagina;
class KrConHostPart;
struct STR_REK_MODEL;

#pragma pack(push, 4)
// The host-owned record, stored whole in the project file (1,952 bytes). Lengths mm, loads kN/m,
// kN, kNm, stresses N/mm2; a downward load is negative, a compressive normal force positive.
// Index k of the per-combination results: 0 (6.10a), 1 (6.10b), 2 the permanent load alone.
struct STR_HOUT_WILLEKEURIGESTAAF {
    // A class code, not a list position. ConvertData rewrites it when the record goes to another
    // standard.
    int32_t SterkteKlasse;
    int32_t KlimaatKlasse;
    int32_t StabiliteitsVerband;  // 0, 1, 2: where the lateral bracing acts
    int32_t OpleggingLinks;       // 0 roller, 1 hinge, 2 fixed
    int32_t OpleggingRechts;
    int32_t Breedte;
    int32_t Hoogte;
    int32_t SysteemLengte;
    // Follows from the support codes and the system length; the input pages do not show it.
    int32_t KnikLengte;
    // At most 99999 and at least 200 on the page, the same range as the system length.
    int32_t OngesteundeLengte;
    int32_t Referentieperiode;
    // Eleven 4-byte integers end at 44; these four bytes put the first double at 48, the offset
    // asserted below.
    char Gereserveerd1[4];
    // A limit of 0.004 on a length of 4000 mm allows 16 mm.
    double GrensBijkomend;  // fraction of L
    double GrensEind;
    double QLastPermanent;
    double QLastVeranderlijk;
    // Set to 0.4 by Initdata and neither shown nor read by the load page; the Psi0 that the user
    // edits is a separate field near the end.
    double Psi0Bgt;
    double PuntlastPermanent;
    double PuntlastVeranderlijk;
    // Keeps bytes 104 to 239 in place, so the distance of the point load stays at 240.
    char Gereserveerd2[136];
    // Whole millimetres, held between 0 and the system length when the load page is read.
    int32_t AfstandPuntlast;
    char Gereserveerd3[4];
    double NormaalkrachtPermanent;
    double NormaalkrachtVeranderlijk;
    double MomentLinksPermanent;
    double MomentRechtsPermanent;
    double MomentLinksVeranderlijk;
    double MomentRechtsVeranderlijk;
    // The older triple: two permanent factors, then the variable one.
    double FactorenOud[3];
    double NormaalkrachtD[3];
    double DwarskrachtD[3];
    double MomentD[3];
    double SigmaNd[3];
    double SigmaMd[3];
    double TauD[3];
    char Gereserveerd4[24];
    double DoorbuigingBijkomend;
    double DoorbuigingEind;
    double KhBuiging;
    double Kmod[3];
    double Fmd[3];
    double Fvd[3];
    double Fc0d[3];
    double Ft0d[3];
    double KhTrek;
    double KhEen;
    char Gereserveerd5[24];
    // The host's choice of output, also copied to m_Uitvoerkeuze when the window opens.
    int32_t Uitvoerkeuze;
    int32_t Ontwerpen;
    double Iy;
    double Iz;
    double Ed;
    double PsiKrp;
    double EdPsiKrp;
    char Gereserveerd6[8];
    double Ft;
    char Gereserveerd7[8];
    double WGEnkel;
    double DoorbuigingNulwaarde;
    double PsiBgtGeval[2];
    char Gereserveerd8[72];
    double WInst[2];
    double WFreqKopie[2];
    char Gereserveerd9[8];
    double WFreq[2];
    double WKar[2];
    double WEindKopie[2];
    double WBijkomend[2];
    double WEind[2];
    int32_t MaatgevendEinddoorbuiging;
    int32_t MaatgevendBijkomend;
    int32_t CombinatieActief[3];
    // The selected entry of the reliability list is this number minus one. With 4, the gammas
    // below are kept instead of being looked up.
    int32_t FactorSet;  // 1 to 3 RC1 to RC3, 4 own factors
    // In this group G multiplies permanent load and Q variable load. Initdata and ConvertData use
    // one Q value for both the _a and the _b pair.
    double GammaG_a;
    double GammaQ_a;
    double GammaG_b;
    double GammaQ_b;
    double SigmaNTeken[3];
    double SigmaMy[3];
    double SigmaMz[3];
    double Ft0dToets[3];
    double Fmyd[3];
    double Fmzd[3];
    int32_t CodeTrek[3];
    // Three 4-byte codes leave the offset at 1180; this filler brings the doubles after it to
    // 1184. The same pattern follows the other code triples.
    char Gereserveerd10[4];
    double UCTrek[3];
    double Fc0dToets[3];
    double LambdaRelY;
    double LambdaRelZ;
    double LambdaY;
    double LambdaZ;
    double BetaC;
    double Ky;
    double Kz;
    double KcY;
    double KcZ;
    char Gereserveerd11[8];
    int32_t CodeDruk[3];
    char Gereserveerd12[4];
    double UCDruk[3];
    int32_t CodeAfschuiving[3];
    char Gereserveerd13[4];
    double UCAfschuiving[3];
    double KipLengteL[3];
    double LefY[3];
    char Gereserveerd14[16];
    double WelY;
    double WelZ;
    double It;
    double LambdaRelMy[3];
    double KipFactor4[3];
    double KcritY[3];
    double KipFactor6[3];
    int32_t CodeKip[3];
    char Gereserveerd15[4];
    double UCKip[3];
    double UCMaatgevend[3];
    int32_t CodeMaatgevend[3];
    char Gereserveerd16[4];
    double MomentDKopie[3];
    double Nul[3];
    double SigmaMyCrit[3];
    double KipFactor2[3];
    int32_t FormuleTekstenStabiliteit[12];
    int32_t FormuleTekstenSterkte[5];
    char Gereserveerd17[4];
    double DoorbA;
    double DoorbB;
    double PsiKrpKopie;
    double DoorbC;
    double DoorbD;
    double DoorbE;
    // Both psi factors lie between 0 and 1 on the load page, and ConvertData replaces them for
    // standards 4 and 2.
    double Psi0;
    double Psi2;
    // Three floats and the integer after them fill 16 bytes, so the next doubles start at 1904.
    float BelastingPositie[3];
    // Stored as 0 or 1 from the creep box. Initdata leaves it alone.
    int32_t KruipOptie;
    double BEffectief[3];
    double KmodVervormingen;
    double GammaM;
    // Codes 0 to 3, equal to the position in the list on the load page.
    int32_t BelastingduurKlasse;
    // Ends the record at 1952 bytes. Under 4-byte packing the compiler adds no tail of its own, so
    // without this filler the size would be 1948.
    char Gereserveerd18[4];
};
#pragma pack(pop)
// Size and offsets are fixed because stored projects hold the record as raw bytes. Inserting,
// removing or resizing a field shifts what follows and stops the build at one of these checks;
// swapping two neighbours of equal size can go unnoticed.
static_assert(sizeof(STR_HOUT_WILLEKEURIGESTAAF) == 1952);
static_assert(offsetof(STR_HOUT_WILLEKEURIGESTAAF, GrensBijkomend) == 48);
static_assert(offsetof(STR_HOUT_WILLEKEURIGESTAAF, AfstandPuntlast) == 240);
static_assert(offsetof(STR_HOUT_WILLEKEURIGESTAAF, NormaalkrachtPermanent) == 248);
static_assert(offsetof(STR_HOUT_WILLEKEURIGESTAAF, FactorenOud) == 296);
static_assert(offsetof(STR_HOUT_WILLEKEURIGESTAAF, DoorbuigingBijkomend) == 488);
static_assert(offsetof(STR_HOUT_WILLEKEURIGESTAAF, KhTrek) == 632);
static_assert(offsetof(STR_HOUT_WILLEKEURIGESTAAF, Uitvoerkeuze) == 672);
static_assert(offsetof(STR_HOUT_WILLEKEURIGESTAAF, Ft) == 728);
static_assert(offsetof(STR_HOUT_WILLEKEURIGESTAAF, WGEnkel) == 744);
static_assert(offsetof(STR_HOUT_WILLEKEURIGESTAAF, WInst) == 848);
static_assert(offsetof(STR_HOUT_WILLEKEURIGESTAAF, WFreq) == 888);
static_assert(offsetof(STR_HOUT_WILLEKEURIGESTAAF, WEind) == 952);
static_assert(offsetof(STR_HOUT_WILLEKEURIGESTAAF, CombinatieActief) == 976);
static_assert(offsetof(STR_HOUT_WILLEKEURIGESTAAF, FactorSet) == 988);
static_assert(offsetof(STR_HOUT_WILLEKEURIGESTAAF, SigmaNTeken) == 1024);
static_assert(offsetof(STR_HOUT_WILLEKEURIGESTAAF, CodeTrek) == 1168);
static_assert(offsetof(STR_HOUT_WILLEKEURIGESTAAF, UCTrek) == 1184);
static_assert(offsetof(STR_HOUT_WILLEKEURIGESTAAF, LambdaRelY) == 1232);
static_assert(offsetof(STR_HOUT_WILLEKEURIGESTAAF, CodeDruk) == 1312);
static_assert(offsetof(STR_HOUT_WILLEKEURIGESTAAF, UCDruk) == 1328);
static_assert(offsetof(STR_HOUT_WILLEKEURIGESTAAF, CodeAfschuiving) == 1352);
static_assert(offsetof(STR_HOUT_WILLEKEURIGESTAAF, KipLengteL) == 1392);
static_assert(offsetof(STR_HOUT_WILLEKEURIGESTAAF, WelY) == 1456);
static_assert(offsetof(STR_HOUT_WILLEKEURIGESTAAF, CodeKip) == 1576);
static_assert(offsetof(STR_HOUT_WILLEKEURIGESTAAF, UCKip) == 1592);
static_assert(offsetof(STR_HOUT_WILLEKEURIGESTAAF, CodeMaatgevend) == 1640);
static_assert(offsetof(STR_HOUT_WILLEKEURIGESTAAF, MomentDKopie) == 1656);
static_assert(offsetof(STR_HOUT_WILLEKEURIGESTAAF, FormuleTekstenStabiliteit) == 1752);
static_assert(offsetof(STR_HOUT_WILLEKEURIGESTAAF, FormuleTekstenSterkte) == 1800);
static_assert(offsetof(STR_HOUT_WILLEKEURIGESTAAF, DoorbA) == 1824);
static_assert(offsetof(STR_HOUT_WILLEKEURIGESTAAF, Psi0) == 1872);
static_assert(offsetof(STR_HOUT_WILLEKEURIGESTAAF, BelastingPositie) == 1888);
static_assert(offsetof(STR_HOUT_WILLEKEURIGESTAAF, KruipOptie) == 1900);
static_assert(offsetof(STR_HOUT_WILLEKEURIGESTAAF, BEffectief) == 1904);
static_assert(offsetof(STR_HOUT_WILLEKEURIGESTAAF, BelastingduurKlasse) == 1944);

enum : int {
    // Template numbers; they must be registered before the container adds its pages.
    HOUT_WS_SJABLOON_ALGEMEEN = 24109,
    HOUT_WS_SJABLOON_BELASTING = 24100,
    // general page
    IDC_HOUT_WS_ONTWERP_B = 212,
    IDC_HOUT_WS_ONTWERP_H = 213,
    IDC_HOUT_WS_KLIMAATKLASSE = 218,
    IDC_HOUT_WS_VERBAND = 219,
    IDC_HOUT_WS_STERKTEKLASSE = 221,
    IDC_HOUT_WS_OPLEGGING_LINKS = 222,
    IDC_HOUT_WS_OPLEGGING_RECHTS = 223,
    IDC_HOUT_WS_KRUIP = 228,
    IDC_HOUT_WS_BREEDTE = 230,
    IDC_HOUT_WS_GRENS_BIJKOMEND = 231,
    IDC_HOUT_WS_GRENS_EIND = 232,
    IDC_HOUT_WS_HOOGTE = 238,
    IDC_HOUT_WS_LENGTE = 239,
    IDC_HOUT_WS_ONGESTEUND = 240,
    IDC_HOUT_WS_LABEL_BIJKOMEND = 1029,
    IDC_HOUT_WS_LABEL_EIND = 1030,
    IDC_HOUT_WS_GROEP = 1053,
    // load page
    IDC_HOUT_WS_FACTOR_EG = 234,
    IDC_HOUT_WS_FACTOR_EG_COMB = 235,
    IDC_HOUT_WS_FACTOR_VERBEL = 236,
    IDC_HOUT_WS_F_PERM = 241,
    IDC_HOUT_WS_AFSTAND = 242,
    IDC_HOUT_WS_ML_PERM = 243,
    IDC_HOUT_WS_MR_PERM = 244,
    IDC_HOUT_WS_N_PERM = 245,
    IDC_HOUT_WS_Q_PERM = 246,
    IDC_HOUT_WS_AFSTAND_TOON = 247,
    IDC_HOUT_WS_F_VER = 250,
    IDC_HOUT_WS_ML_VER = 252,
    IDC_HOUT_WS_MR_VER = 253,
    IDC_HOUT_WS_N_VER = 254,
    IDC_HOUT_WS_Q_VER = 255,
    IDC_HOUT_WS_DUURKLASSE = 1013,
    IDC_HOUT_WS_PSI0 = 1027,
    IDC_HOUT_WS_PSI2 = 1028,
    // The four gamma ids must stay consecutive and unmixed with others, because the load page
    // tests them as one range from this id to IDC_HOUT_WS_GAMMA_Q_B.
    IDC_HOUT_WS_GAMMA_G_A = 2011,
    IDC_HOUT_WS_GAMMA_Q_A = 2012,
    IDC_HOUT_WS_GAMMA_G_B = 2013,
    IDC_HOUT_WS_GAMMA_Q_B = 2014,
    IDC_HOUT_WS_BETROUWBAARHEID = 31791,
};

class HoutWillekeurigeStaaf_Dialog;

// The page for section, lengths, supports and deflection limits. It keeps no input of its own
// except the three check-box members; everything else goes directly between the controls and the
// container's record.
class HoutWillekeurigeStaafAlgemeen_Dialog : public Hout_Dialog {
public:
    HoutWillekeurigeStaafAlgemeen_Dialog();
    void ToonGegevens();
    // False means a value was refused and its message has been shown, so the caller need not
    // report it again.
    bool HaalGegevensOp();
    void OnOntwerpBreedte();
    void OnOntwerpHoogte();

    // Not owned. The container sets it before adding the page, and with null the show and read
    // methods do nothing.
    HoutWillekeurigeStaaf_Dialog* m_pContainer = nullptr;
    // The design wishes are not part of the record; NaOntwerp clears both.
    BOOL m_bOntwerpBreedte = FALSE;
    BOOL m_bOntwerpHoogte = FALSE;
    // Mirrors KruipOptie while the window is open.
    BOOL m_bKruip = FALSE;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
};

// The page for loads and factors. It reads the system length from the container's record, so its
// read depends on the general page having been read first.
class HoutWillekeurigeStaafBelasting_Dialog : public Hout_Dialog {
public:
    HoutWillekeurigeStaafBelasting_Dialog();
    void ToonGegevens();
    bool HaalGegevensOp();
    // Acts on the selected set, so the selection must be made before the call.
    void BepaalBelastingFactoren();
    // May throw CQnException for a refused distance; OnCommand catches it.
    void OnAfstandGewijzigd();

    HoutWillekeurigeStaaf_Dialog* m_pContainer = nullptr;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
};

// The page container with the working record and the calculation; made without a window for
// every calculation of the host.
class HoutWillekeurigeStaaf_Dialog : public GenericDialogPageContainer {
public:
    using Record = STR_HOUT_WILLEKEURIGESTAAF;
    explicit HoutWillekeurigeStaaf_Dialog(CWnd* ouder = nullptr);
    ~HoutWillekeurigeStaaf_Dialog() override;

    // The open window's container, or null.
    static HoutWillekeurigeStaaf_Dialog*& Open();

    // Stops at the first page that refuses, so the later page is then not read.
    bool HaalGegevensOp();
    bool ControleerInvoer() { return HaalGegevensOp(); }
    // A question to the live control, false when there is no window.
    bool OntwerpBreedteGevinkt() const;
    bool OntwerpHoogteGevinkt() const;
    void Bereken();
    int BouwModel(STR_REK_MODEL** model, const int32_t opleggingen[2]);
    bool Voldoet() const;
    // The last calculation could not be made (the frame model or its solution failed).
    bool Mislukt() const { return m_bMislukt; }
    bool Ontwerp(bool breedte, bool hoogte);
    void NaOntwerp();
    static void Uitvoer(CKrgPagina* pagina, const char* kop, const Record* record, const int32_t* uitvoerkeuze);

    // The buckling length of the support codes (a roller at both ends is taken as roller and
    // hinge: the right code is changed in the caller's copy); the previous value for other codes.
    static int32_t BepaalKnikLengte(int32_t links, int32_t& rechts, int32_t lengte, int32_t vorige);
    // The load type of EN 1995-1-1 Table 6.1 for the lateral-torsional check: 0 constant moment,
    // 1 distributed load, 2 point load at mid-span.
    static int32_t BepaalBelastingType(const Record& r);

    // Kept beside the working record, whose own Uitvoerkeuze came along in the same copy.
    int32_t m_Uitvoerkeuze = 0;
    // The packed type asks for an alignment of 4 only. With alignas(8) the doubles, which sit at
    // multiples of 8 such as 48 and 248, are properly aligned in this member.
    alignas(8) Record m_Record;
    // Both pages are owned by the container: made in OnInitDialog, released in OnDestroy, and null
    // for a container without a window.
    HoutWillekeurigeStaafAlgemeen_Dialog* m_pAlgemeen = nullptr;
    HoutWillekeurigeStaafBelasting_Dialog* m_pBelasting = nullptr;

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnDestroy() override;
    // Deletes the object, so a container that gets a window must have been made with new.
    void PostNcDestroy() override;

private:
    // The results of a calculation that could not be made: every unity check at 999.
    void NietBerekend();
    bool m_bMislukt = false;
};

// May be called again without effect once the general template is known.
void HoutWillekeurigeStaaf_RegistreerSjablonen();
void HoutWillekeurigeStaaf_Uitvoer(CKrgPagina* pagina, const char* kop, const STR_HOUT_WILLEKEURIGESTAAF* record,
                                   const int32_t* uitvoerkeuze);

extern "C" {
// The record is copied during the call and its pointer is not kept by the dialog.
KR_CAPI HWND HoutWillekeurigeStaaf_CreateDialog(KrConHostPart* deel, void* tekstBibliotheek,
                                                STR_HOUT_WILLEKEURIGESTAAF* record);
KR_CAPI int32_t HoutWillekeurigeStaaf_CheckInputAndGetData(STR_HOUT_WILLEKEURIGESTAAF* record);
KR_CAPI int32_t HoutWillekeurigeStaaf_CalculateAndOutput(CKrgPagina* pagina, void* tekstBibliotheek, const char* kop,
                                                         STR_HOUT_WILLEKEURIGESTAAF* record,
                                                         int32_t ontwerpToegestaan, int32_t referentiePeriode);
// The reference period is stored in the record and also decides the default load-duration class.
KR_CAPI int32_t HoutWillekeurigeStaaf_Initdata(STR_HOUT_WILLEKEURIGESTAAF* record, int32_t referentiePeriode);
// The source is left as it was, unless both pointers name the same record, which is allowed.
KR_CAPI int32_t HoutWillekeurigeStaaf_ConvertData(int32_t, int16_t norm, const STR_HOUT_WILLEKEURIGESTAAF* bron,
                                                  STR_HOUT_WILLEKEURIGESTAAF* doel);
}
