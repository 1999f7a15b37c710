// The timber joist floor: parallel joists on two supports with timber sheathing, under a uniform
// permanent load, a uniform variable load and a point load. Five load combinations with the
// EN 1995-1-1 checks of bending (6.1.6), shear (6.1.7) and bearing (6.1.5), the deflections of
// 2.2.3 and the floor vibration of 7.3.3; the input pages, the report and the choice of the joist
// size from the size table.
#pragma once

#include <cstddef>
#include <cstdint>

#include "GenericDialogPageContainer.h"
#include "Hout_Dialog.h"
#include "kr_export.h"

class CKrgPagina;
class KrConHostPart;

#pragma pack(push, 4)
// The host's record (a stored format of 1,528 bytes). Combinations 0..4: 0 and 1 permanent with
// the distributed variable load to (6.10a) and (6.10b), 2 and 3 with the point load, 4 permanent
// alone; deflection cases 0 permanent, 1 distributed variable load, 2 point load.
struct STR_HOUT_BALKLAAG {
    int32_t SterkteKlasseBalk;
    int32_t KlimaatKlasse;  // 0, 1, 2 for I, II, III
    int32_t Overspanning;   // [mm]
    int32_t VloerBreedte;   // [mm]
    int32_t HartOpHart;     // [mm]
    int32_t OplegLengte;    // [mm]
    int32_t Referentieperiode;  // [years]
    int32_t FrequentieGrens;    // [Hz], for the design pass
    int32_t BalkBreedte;        // [mm]
    int32_t BalkHoogte;         // [mm]
    int32_t BeschotDikte;       // [mm]; below 1 no sheathing
    int32_t PuntlastVlak;       // 0 50 x 50, 1 100 x 100, 2 500 x 500 mm
    int32_t MaatgevendBuiging, MaatgevendAfschuiving, MaatgevendDruk90;  // -1 none
    int32_t MaatgevendEinddoorbuiging;
    int32_t CombinatieActief[5];
    int32_t Gereserveerd1;
    double EigenGewicht;      // [kN/m2]
    double Scheidingswanden;  // [kN/m2], variable
    double ExtraBelasting;    // [kN/m2], permanent
    double EIBeschot;         // [N m2/m]
    double PuntlastQk;        // [kN]
    double AlphaR;
    double Prep;     // [kN/m2]
    double Psi0Bgt;  // psi of the serviceability combinations
    double FactorenOud[3];
    double DoorbuigingBijkomend, DoorbuigingEind;  // [mm]
    double Gereserveerd2;
    double KhBuiging;
    double Kmod[5];
    double SigmaMd[5];
    double TauD[5];
    double SigmaC90Verdeeld[5];
    double SigmaC90Puntlast[5];
    double UCBuiging[5];
    double UCAfschuiving[5];
    double UCDruk90[5];
    double Fmd[5];
    double Fvd[5];
    double Fc90dVerdeeld[5];
    double Fc90dPuntlast[5];
    double GrensBijkomend, GrensEind;  // fractions of the span
    double KhTrek;
    double KhEen;
    int32_t CodeBuiging[5];
    int32_t CodeAfschuiving[5];
    int32_t CodeDruk90[5];
    int32_t Uitvoerkeuze;
    int32_t Ontwerpen;  // bit 1 vary the width, bit 2 the height
    int32_t SterkteKlasseBeschot;
    double Iy, Iz;  // [mm4]
    double Ed;      // [N/mm2]
    double PsiKrp;
    double EdPsiKrp;
    double Gereserveerd3;
    double Ft;
    double Gereserveerd4;
    double WGEnkel;
    double WNul;  // always 0.0
    double PsiBgtGeval[3];
    uint8_t Gereserveerd5[120];
    double WInst[3];
    double WFreq[3];
    double WFreqKopie[3];
    double WKar[3];
    double WEind[3];
    double WBijkomend[3];
    double WEindKopie[3];
    int32_t MaatgevendBijkomend;
    int32_t FactorSet;  // 1..3 RC1..RC3, 4 own factors
    double GammaG_a, GammaQ_a, GammaG_b, GammaQ_b;
    float Kc90Verdeeld, Kc90Puntlast;
    double Gereserveerd6;
    double DoorbA[3], DoorbB[3], DoorbC[3], DoorbD[3], DoorbE[3];
    double Psi0, Psi2;
    int32_t KruipOptie;
    int32_t Gereserveerd7;
    double BEffectief[5];
    int32_t EigenGewichtAuto;
    int32_t Gereserveerd8;
    double Kdef;
    double GammaM;
    int32_t DuurklasseVerdeeld, DuurklassePuntlast;
    double F1;  // [Hz]
    double TrillingUitvoer2;
    double UCDoorbuigingEenheidslast;
    double SnelheidGrens;
    double Snelheid;
    double UCSnelheid;
    double TrillingUitvoer3;
    double TrillingUitvoer1;
    int32_t TrillingControle;
    int32_t Gereserveerd9;
};
#pragma pack(pop)
static_assert(sizeof(STR_HOUT_BALKLAAG) == 1528);
static_assert(offsetof(STR_HOUT_BALKLAAG, PuntlastVlak) == 44);
static_assert(offsetof(STR_HOUT_BALKLAAG, CombinatieActief) == 64);
static_assert(offsetof(STR_HOUT_BALKLAAG, EigenGewicht) == 88);
static_assert(offsetof(STR_HOUT_BALKLAAG, FactorenOud) == 152);
static_assert(offsetof(STR_HOUT_BALKLAAG, DoorbuigingBijkomend) == 176);
static_assert(offsetof(STR_HOUT_BALKLAAG, KhBuiging) == 200);
static_assert(offsetof(STR_HOUT_BALKLAAG, Kmod) == 208);
static_assert(offsetof(STR_HOUT_BALKLAAG, UCBuiging) == 408);
static_assert(offsetof(STR_HOUT_BALKLAAG, Fc90dPuntlast) == 648);
static_assert(offsetof(STR_HOUT_BALKLAAG, GrensBijkomend) == 688);
static_assert(offsetof(STR_HOUT_BALKLAAG, KhEen) == 712);
static_assert(offsetof(STR_HOUT_BALKLAAG, CodeBuiging) == 720);
static_assert(offsetof(STR_HOUT_BALKLAAG, Uitvoerkeuze) == 780);
static_assert(offsetof(STR_HOUT_BALKLAAG, Ontwerpen) == 784);
static_assert(offsetof(STR_HOUT_BALKLAAG, SterkteKlasseBeschot) == 788);
static_assert(offsetof(STR_HOUT_BALKLAAG, Iy) == 792);
static_assert(offsetof(STR_HOUT_BALKLAAG, Ft) == 840);
static_assert(offsetof(STR_HOUT_BALKLAAG, WGEnkel) == 856);
static_assert(offsetof(STR_HOUT_BALKLAAG, PsiBgtGeval) == 872);
static_assert(offsetof(STR_HOUT_BALKLAAG, WInst) == 1016);
static_assert(offsetof(STR_HOUT_BALKLAAG, WKar) == 1088);
static_assert(offsetof(STR_HOUT_BALKLAAG, WEindKopie) == 1160);
static_assert(offsetof(STR_HOUT_BALKLAAG, MaatgevendBijkomend) == 1184);
static_assert(offsetof(STR_HOUT_BALKLAAG, FactorSet) == 1188);
static_assert(offsetof(STR_HOUT_BALKLAAG, GammaG_a) == 1192);
static_assert(offsetof(STR_HOUT_BALKLAAG, Kc90Verdeeld) == 1224);
static_assert(offsetof(STR_HOUT_BALKLAAG, DoorbA) == 1240);
static_assert(offsetof(STR_HOUT_BALKLAAG, DoorbE) == 1336);
static_assert(offsetof(STR_HOUT_BALKLAAG, Psi0) == 1360);
static_assert(offsetof(STR_HOUT_BALKLAAG, KruipOptie) == 1376);
static_assert(offsetof(STR_HOUT_BALKLAAG, BEffectief) == 1384);
static_assert(offsetof(STR_HOUT_BALKLAAG, EigenGewichtAuto) == 1424);
static_assert(offsetof(STR_HOUT_BALKLAAG, Kdef) == 1432);
static_assert(offsetof(STR_HOUT_BALKLAAG, DuurklasseVerdeeld) == 1448);
static_assert(offsetof(STR_HOUT_BALKLAAG, F1) == 1456);
static_assert(offsetof(STR_HOUT_BALKLAAG, UCSnelheid) == 1496);
static_assert(offsetof(STR_HOUT_BALKLAAG, TrillingUitvoer1) == 1512);
static_assert(offsetof(STR_HOUT_BALKLAAG, TrillingControle) == 1520);

enum : int {
    HOUT_BL_SJABLOON_ALGEMEEN = 24107,
    HOUT_BL_SJABLOON_BELASTING = 24101,
    // general page
    IDC_HOUT_BL_OVERSPANNING = 1046,
    IDC_HOUT_BL_VLOERBREEDTE = 237,
    IDC_HOUT_BL_OPLEGLENGTE = 1043,
    IDC_HOUT_BL_HOH = 1097,
    IDC_HOUT_BL_BREEDTE = 230,
    IDC_HOUT_BL_HOOGTE = 238,
    IDC_HOUT_BL_GRENS_BIJKOMEND = 231,
    IDC_HOUT_BL_GRENS_EIND = 232,
    IDC_HOUT_BL_BESCHOTDIKTE = 1047,
    IDC_HOUT_BL_EIBESCHOT = 256,
    IDC_HOUT_BL_KLASSE_BALK = 1008,
    IDC_HOUT_BL_KLASSE_BESCHOT = 1009,
    IDC_HOUT_BL_KLIMAATKLASSE = 1054,
    IDC_HOUT_BL_ONTWERP_B = 212,
    IDC_HOUT_BL_ONTWERP_H = 213,
    IDC_HOUT_BL_KRUIP = 228,
    IDC_HOUT_BL_TRILLING = 229,
    // load page
    IDC_HOUT_BL_DUUR_VERDEELD = 1013,
    IDC_HOUT_BL_DUUR_PUNTLAST = 1014,
    IDC_HOUT_BL_PUNTLASTVLAK = 1010,
    IDC_HOUT_BL_BETROUWBAARHEID = 31791,
    IDC_HOUT_BL_VERDEELD_AAN = 261,
    IDC_HOUT_BL_PUNTLAST_AAN = 262,
    IDC_HOUT_BL_GAMMA_G_A = 2011,  // to 2014: gammaG_a, gammaQ_a, gammaG_b, gammaQ_b
    IDC_HOUT_BL_PSI0 = 1027,
    IDC_HOUT_BL_PSI2 = 1028,
    IDC_HOUT_BL_EG_AUTO = 218,
    IDC_HOUT_BL_EIGENGEWICHT = 1077,
    IDC_HOUT_BL_SCHEIDINGSWANDEN = 1078,
    IDC_HOUT_BL_EXTRA = 1076,
    IDC_HOUT_BL_PUNTLAST = 1098,
    IDC_HOUT_BL_PREP = 247,
    IDC_HOUT_BL_EIGEN_FACTOREN = 40003,  // context-menu item
    HOUT_MENU_BELASTING = 181,           // the load page's context menu
};

class HoutBalklaag_Dialog;

class HoutBalklaagAlgemeen_Dialog : public Hout_Dialog {
public:
    HoutBalklaagAlgemeen_Dialog();
    void ZetGegevens();
    bool HaalGegevens();

    HoutBalklaag_Dialog* m_pContainer = nullptr;
    BOOL m_bOntwerpBreedte = FALSE, m_bOntwerpHoogte = FALSE, m_bKruip = FALSE, m_bTrilling = FALSE;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
};

class HoutBalklaagBelasting_Dialog : public Hout_Dialog {
public:
    HoutBalklaagBelasting_Dialog();
    void ZetGegevens();
    bool HaalGegevens();
    void ZetFactorenBetrouwbaarheidsklasse();
    void BerekenEigenGewicht();

    HoutBalklaag_Dialog* m_pContainer = nullptr;
    BOOL m_bEigenGewichtAuto = FALSE;
    bool m_bEigenFactoren = false;  // the context-menu toggle

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    BOOL OnWndMsg(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    // The right mouse button released at a point of the page (client coordinates).
    void OnRButtonUp(UINT flags, POINT punt);
};

class HoutBalklaag_Dialog : public GenericDialogPageContainer {
public:
    using Record = STR_HOUT_BALKLAAG;
    HoutBalklaag_Dialog();
    ~HoutBalklaag_Dialog() override;
    // The open window's container (the application object's pointer), or null.
    static HoutBalklaag_Dialog*& Open();

    bool ControleerInvoer();
    void Bereken();
    bool Ontwerp(bool breedte, bool hoogte);
    bool VoldoetAlles() const;
    void BeschotStijfheid();
    bool OntwerpBreedteGevinkt() const;
    bool OntwerpHoogteGevinkt() const;
    void NaOntwerp();
    static void Uitvoer(CKrgPagina* pagina, const char* kop, const Record* r, const int32_t* uitvoerkeuze);

    alignas(8) STR_HOUT_BALKLAAG m_Record{};
    int32_t m_Uitvoerkeuze = 0;
    HoutBalklaagAlgemeen_Dialog* m_pAlgemeen = nullptr;
    HoutBalklaagBelasting_Dialog* m_pBelasting = nullptr;

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnDestroy() override;
    void PostNcDestroy() override;
};

// Whether the record can be calculated: span, bearing, spacing and section at least 1 mm and a
// joist class with a modulus; otherwise the message that names the field ("" when it can).
const char* HoutBalklaag_Onberekenbaar(const STR_HOUT_BALKLAAG* r);
// The bearing of a joist (EN 1995-1-1 6.1.5, figure 6.2): the clear distance l1 between the two
// bearings, span less twice the bearing length; the effective contact length, the bearing length
// with 30 mm on the span side but not more than l or l1/2 (the joist ends on its bearing: a = 0).
double HoutBalklaag_VrijeAfstandOpleggingen(const STR_HOUT_BALKLAAG& r);
double HoutBalklaag_EffectieveOpleglengte(const STR_HOUT_BALKLAAG& r);
// EN 1995-1-1 7.3.3(1): with the vibration checked, a floor whose fundamental frequency f1 is
// 8 Hz or less asks for a special investigation, which (7.3) and (7.4) do not replace: the floor is
// not shown to satisfy. The ratio is the lower bound over f1 (0 when f1 was not calculated).
bool HoutBalklaag_FrequentieTeLaag(const STR_HOUT_BALKLAAG& r);
double HoutBalklaag_FrequentieVerhouding(const STR_HOUT_BALKLAAG& r);
void HoutBalklaag_Uitvoer(CKrgPagina* pagina, const char* kop, const STR_HOUT_BALKLAAG* r,
                          const int32_t* uitvoerkeuze);
void HoutBalklaag_RegistreerSjablonen();
// The width of the report's figure: 2 L + 2000 with L the span, at least 4000.
float HoutBalklaag_FiguurBreedte(int32_t overspanning);

extern "C" {
KR_CAPI HWND HoutBalklaag_CreateDialog(KrConHostPart* deel, void* tekstBibliotheek, STR_HOUT_BALKLAAG* record);
KR_CAPI int32_t HoutBalklaag_CheckInputAndGetData(STR_HOUT_BALKLAAG* record);
KR_CAPI int32_t HoutBalklaag_CalculateAndOutput(CKrgPagina* pagina, void* tekstBibliotheek, const char* kop,
                                                STR_HOUT_BALKLAAG* record, int32_t ontwerpToegestaan,
                                                int32_t referentiePeriode);
KR_CAPI int32_t HoutBalklaag_Initdata(STR_HOUT_BALKLAAG* record, int32_t referentiePeriode);
KR_CAPI int32_t HoutBalklaag_ConvertData(int32_t, int16_t naarNorm, const STR_HOUT_BALKLAAG* bron,
                                         STR_HOUT_BALKLAAG* doel);
}
