// The timber purlin module: a rectangular purlin of one span on two supports in a roof, under
// roof build-up, snow, a point load on the sheathing, wind, imposed roof loads, water accumulation
// and an erection load; its loads, design forces, strength, stability and deflection checks, the
// design pass over the size table and its report.
#pragma once

#include <cstddef>
#include <cstdint>

#include "GenericDialogPageContainer.h"
#include "HoutMateriaal.h"
#include "Hout_Dialog.h"
#include "kr_export.h"
#include "plat_win32.h"

class CKrgPagina;
class KrConHostPart;

#pragma pack(push, 4)
// One wind block: only its first 64 bytes are used (the third block ends where the imposed roof
// load begins).
struct HoutGordingWindBlok {
    double Factor;       // load factor, 1.0
    double Factor2;      // second factor, 1.0
    double HartOpHart;   // spacing s [m]
    double Cpe;          // external pressure coefficient
    double Cpi;          // internal pressure coefficient
    double Stuwdruk;     // w = cprob^2 qp (blocks 0 and 1); block 2 keeps the typed Pw
    double CpNetto;      // net pressure coefficient
    double Cprob;        // probability factor (blocks 0 and 1)
};
struct HoutGordingWindVak {
    HoutGordingWindBlok Blok;
    char Rest[24];
};

struct HoutGordingBelastingGeval {
    int32_t Nummer;
    int32_t Type;
    double qLoodrecht;  // line load perpendicular to the roof [kN/m]
    double qVlak;       // line load in the roof plane [kN/m]
    double FLoodrecht;  // concentrated load perpendicular [kN]
    double FVlak;       // concentrated load in the roof plane [kN]
    double Extra;       // case 1: third snow output; case 5: psi0 of the roof-load table
    double ft;          // reference-period factor
    uint16_t Categorie;
    char Gat58[6];
    double Psi0, Psi1, Psi2;
};

struct HoutGordingToets {
    double kmod;
    char Gat8[24];
    double fmd;          // design bending strength of the governing formula
    double fvd;
    double fc90d;        // times kc,90 of the distributed loads after the bearing check
    double sigmamd;      // bending stress of the governing formula
    double taud;
    double sigc90d1;     // first part of the support reaction
    double ucBuiging;
    int32_t codeBuiging;
    int32_t Gat92;
    double ucAfschuiving;
    int32_t codeAfschuiving;
    int32_t Gat108;
    double ucDruk90;
    int32_t codeDruk90;
    int32_t Gat124;
    double fmzd, sigmamzd, fmyd, sigmamyd;
    double ucY, ucZ;     // the strong- and weak-axis formulas (divided by kcrit after a stability check)
    char Gat176[16];
    char LabelMaatgevend[7];
    char LabelY[7];
    char LabelZ[7];
    char Gat213[3];
    int32_t codeY, codeZ;
    double km;           // combination 0 only
    int32_t kmFormule;
    float kc90Verdeeld;
    int32_t Gat240;
    int32_t MontageCode3;
    double ucMontage;
    int32_t KipCode3;
    int32_t Gat260;
    double ucKip[2];
    double KipUc[2];       // the two unity checks of the stability check
    double MontageCodes[2];
    double KipCodes[2];
    double MontageX[2];
    double KipX[2];
    double kmod90;
    double kcr;
    double fc90dPunt;    // times kc,90 of the concentrated loads after the bearing check
    double sigc90d2;     // second part of the support reaction
    float kc90Punt;
    int32_t Gat396;
};

// Pairs: perpendicular to the roof, then in the roof plane.
struct HoutGordingBgt {
    double Comb1[2];
    double Comb2[2];
    double WEind[2];
    double WNetto[2];
    double WEindKopie[2];
    double Uit5[2], Uit4[2], Uit1[2], Uit3[2], Uit2[2];
};

struct STR_HOUT_GORDING {
    int32_t ModuleSoort;
    int32_t Gat4;
    double GordingBreedte, GordingHoogte;
    int32_t SterkteKlasse, FabricageMethode, KlimaatKlasse, KruipKeuze;
    double BeschotDikte;
    int32_t BeschotSterkteKlasse, BeschotFabricageMethode;
    int32_t Dakvorm;
    int32_t Gat60;
    double Dakhelling, Overspanning, HartOpHart;
    int32_t AantalTussensteunpunten;
    int32_t Gat92;
    double Opleglengte, GebouwLengte, GebouwBreedte, GebouwHoogte;
    double DoorbuigingEisParameter;
    char Gereserveerd136[8];
    int32_t KipVerhinderd;
    int32_t Gat148;
    int32_t Gevolgklasse;
    int32_t ReferentieperiodeInvoer;
    double FactorenOud[3];
    double GammaGGunstig, GammaWateraccumulatie, GammaG610a, GammaQ610a, GammaG610b, GammaQ610b;
    int32_t Referentieperiode;
    int32_t Gat236;
    int32_t AantalGevallen, AantalCombinaties, Uitvoerkeuze, Ontwerpen;
    double GrensFractie[4];
    int32_t GevalActief[10];
    int32_t GevalActief10;  // reserved; the report reads it as the switch of case 10
    char Gat332[356];
    double EigenGewicht, IsolatieGewicht, Nul704, ExtraGewicht;
    int32_t EigenGewichtAutomatisch;
    int32_t Gat724;
    double DakvormfactorC1, DakvormfactorC2, Een744;
    int32_t DakvormKeuze, DakvormOptie;
    double PuntlastQk;
    int32_t PuntlastVlak;
    int32_t Gat772;
    double WindbelastingPw, Gevelopening;
    char Gat792[16];
    int32_t Windgebied, Terreincategorie;
    double Qp;
    char Gat824[8];
    double SneeuwVormfactor;
    int32_t SneeuwVormfactorAutomatisch;
    char Gat844[12];
    double Dakopstand, Spuwerbreedte, AfvoeroppNoodafvoer;
    char Gat880[8];
    double Nul888;
    int32_t BelastingduurKlasse[10];
    // ---- results ----
    double Iy, Iz;
    char Gat952[8];
    double EigenGewichtKopie;
    char Gat968[24];
    double AlphaR, PuntlastVlakMaat, EIBeschot;
    int32_t WindBelast;  // -1 when wind is loaded
    char Gat1020[52];
    HoutGordingWindVak WindAB[2];
    HoutGordingWindBlok WindC;
    double DakQk, DakQkPunt, WaterDnd, WaterN, WaterQrep, WaterHw;
    char Gat1360[8];
    double RegenIntensiteit;
    char Gat1376[24];
    HoutGordingBelastingGeval Geval[11];
    char Gat2368[8];
    double KhTrek, KhEen;
    char Gat2392[8];
    double PsiKrp, KhBuigingY, KhBuigingZ, It;
    double Kip1Lef[2], Lc[2], Kip1[6];
    double Kip2Lef[2], LK;
    char Gat2536[8];
    double Kip2[6];
    int32_t KipFormules[4];
    double Kip3Lef[2];
    char Gat2624[16];
    double Kip3[6];
    double Kip4Lef[2], L4;
    char Gat2712[8];
    double Kip4[6];
    double GammaM;
    char Gat2776[1680];
    int32_t MaatgevendBuiging, MaatgevendAfschuiving, MaatgevendDruk90;
    int32_t Gat4468;
    HoutGordingToets Toets[10];
    double Ed, EdPsiKrp, WGKopie[2];
    double WEindMaatgevend, WEindMaatgevendZ, WNettoMaatgevend, WNettoMaatgevendZ;
    double WNettoGrens, WNettoGrensZ, WEindGrens, WEindGrensZ;
    int32_t MaatgevendEind, MaatgevendEindZ, MaatgevendNetto, MaatgevendNettoZ;
    double WInst[11][2];
    int32_t GevalToetsen[10];
    HoutGordingBgt Bgt[10];
    double Kdef;

    HoutGordingWindBlok& Wind(int i) { return i < 2 ? WindAB[i].Blok : WindC; }
    const HoutGordingWindBlok& Wind(int i) const { return i < 2 ? WindAB[i].Blok : WindC; }
};
#pragma pack(pop)
static_assert(sizeof(HoutGordingWindVak) == 88);
static_assert(sizeof(HoutGordingBelastingGeval) == 88);
static_assert(offsetof(HoutGordingBelastingGeval, Categorie) == 56);
static_assert(offsetof(HoutGordingBelastingGeval, Psi0) == 64);
static_assert(sizeof(HoutGordingToets) == 400);
static_assert(offsetof(HoutGordingToets, fmd) == 32);
static_assert(offsetof(HoutGordingToets, ucBuiging) == 80);
static_assert(offsetof(HoutGordingToets, ucAfschuiving) == 96);
static_assert(offsetof(HoutGordingToets, ucDruk90) == 112);
static_assert(offsetof(HoutGordingToets, fmzd) == 128);
static_assert(offsetof(HoutGordingToets, ucY) == 160);
static_assert(offsetof(HoutGordingToets, LabelMaatgevend) == 192);
static_assert(offsetof(HoutGordingToets, LabelY) == 199);
static_assert(offsetof(HoutGordingToets, LabelZ) == 206);
static_assert(offsetof(HoutGordingToets, codeY) == 216);
static_assert(offsetof(HoutGordingToets, km) == 224);
static_assert(offsetof(HoutGordingToets, kc90Verdeeld) == 236);
static_assert(offsetof(HoutGordingToets, MontageCode3) == 244);
static_assert(offsetof(HoutGordingToets, ucMontage) == 248);
static_assert(offsetof(HoutGordingToets, KipCode3) == 256);
static_assert(offsetof(HoutGordingToets, ucKip) == 264);
static_assert(offsetof(HoutGordingToets, KipUc) == 280);
static_assert(offsetof(HoutGordingToets, MontageCodes) == 296);
static_assert(offsetof(HoutGordingToets, KipCodes) == 312);
static_assert(offsetof(HoutGordingToets, MontageX) == 328);
static_assert(offsetof(HoutGordingToets, KipX) == 344);
static_assert(offsetof(HoutGordingToets, kmod90) == 360);
static_assert(offsetof(HoutGordingToets, fc90dPunt) == 376);
static_assert(offsetof(HoutGordingToets, kc90Punt) == 392);
static_assert(sizeof(HoutGordingBgt) == 160);
static_assert(offsetof(HoutGordingBgt, Uit2) == 144);
static_assert(sizeof(STR_HOUT_GORDING) == 10408);
static_assert(offsetof(STR_HOUT_GORDING, GordingBreedte) == 8);
static_assert(offsetof(STR_HOUT_GORDING, SterkteKlasse) == 24);
static_assert(offsetof(STR_HOUT_GORDING, BeschotDikte) == 40);
static_assert(offsetof(STR_HOUT_GORDING, Dakvorm) == 56);
static_assert(offsetof(STR_HOUT_GORDING, Dakhelling) == 64);
static_assert(offsetof(STR_HOUT_GORDING, AantalTussensteunpunten) == 88);
static_assert(offsetof(STR_HOUT_GORDING, Opleglengte) == 96);
static_assert(offsetof(STR_HOUT_GORDING, DoorbuigingEisParameter) == 128);
static_assert(offsetof(STR_HOUT_GORDING, KipVerhinderd) == 144);
static_assert(offsetof(STR_HOUT_GORDING, Gevolgklasse) == 152);
static_assert(offsetof(STR_HOUT_GORDING, FactorenOud) == 160);
static_assert(offsetof(STR_HOUT_GORDING, GammaGGunstig) == 184);
static_assert(offsetof(STR_HOUT_GORDING, GammaQ610b) == 224);
static_assert(offsetof(STR_HOUT_GORDING, Referentieperiode) == 232);
static_assert(offsetof(STR_HOUT_GORDING, AantalGevallen) == 240);
static_assert(offsetof(STR_HOUT_GORDING, Uitvoerkeuze) == 248);
static_assert(offsetof(STR_HOUT_GORDING, GrensFractie) == 256);
static_assert(offsetof(STR_HOUT_GORDING, GevalActief) == 288);
static_assert(offsetof(STR_HOUT_GORDING, GevalActief10) == 328);
static_assert(offsetof(STR_HOUT_GORDING, EigenGewicht) == 688);
static_assert(offsetof(STR_HOUT_GORDING, EigenGewichtAutomatisch) == 720);
static_assert(offsetof(STR_HOUT_GORDING, DakvormfactorC1) == 728);
static_assert(offsetof(STR_HOUT_GORDING, DakvormKeuze) == 752);
static_assert(offsetof(STR_HOUT_GORDING, PuntlastQk) == 760);
static_assert(offsetof(STR_HOUT_GORDING, PuntlastVlak) == 768);
static_assert(offsetof(STR_HOUT_GORDING, WindbelastingPw) == 776);
static_assert(offsetof(STR_HOUT_GORDING, Windgebied) == 808);
static_assert(offsetof(STR_HOUT_GORDING, Qp) == 816);
static_assert(offsetof(STR_HOUT_GORDING, SneeuwVormfactor) == 832);
static_assert(offsetof(STR_HOUT_GORDING, SneeuwVormfactorAutomatisch) == 840);
static_assert(offsetof(STR_HOUT_GORDING, Dakopstand) == 856);
static_assert(offsetof(STR_HOUT_GORDING, Nul888) == 888);
static_assert(offsetof(STR_HOUT_GORDING, BelastingduurKlasse) == 896);
static_assert(offsetof(STR_HOUT_GORDING, Iy) == 936);
static_assert(offsetof(STR_HOUT_GORDING, EigenGewichtKopie) == 960);
static_assert(offsetof(STR_HOUT_GORDING, AlphaR) == 992);
static_assert(offsetof(STR_HOUT_GORDING, WindBelast) == 1016);
static_assert(offsetof(STR_HOUT_GORDING, WindAB) == 1072);
static_assert(offsetof(STR_HOUT_GORDING, WindC) == 1248);
static_assert(offsetof(STR_HOUT_GORDING, DakQk) == 1312);
static_assert(offsetof(STR_HOUT_GORDING, WaterHw) == 1352);
static_assert(offsetof(STR_HOUT_GORDING, RegenIntensiteit) == 1368);
static_assert(offsetof(STR_HOUT_GORDING, Geval) == 1400);
static_assert(offsetof(STR_HOUT_GORDING, KhTrek) == 2376);
static_assert(offsetof(STR_HOUT_GORDING, PsiKrp) == 2400);
static_assert(offsetof(STR_HOUT_GORDING, It) == 2424);
static_assert(offsetof(STR_HOUT_GORDING, Kip1Lef) == 2432);
static_assert(offsetof(STR_HOUT_GORDING, Lc) == 2448);
static_assert(offsetof(STR_HOUT_GORDING, Kip1) == 2464);
static_assert(offsetof(STR_HOUT_GORDING, Kip2Lef) == 2512);
static_assert(offsetof(STR_HOUT_GORDING, LK) == 2528);
static_assert(offsetof(STR_HOUT_GORDING, Kip2) == 2544);
static_assert(offsetof(STR_HOUT_GORDING, KipFormules) == 2592);
static_assert(offsetof(STR_HOUT_GORDING, Kip3Lef) == 2608);
static_assert(offsetof(STR_HOUT_GORDING, Kip3) == 2640);
static_assert(offsetof(STR_HOUT_GORDING, Kip4Lef) == 2688);
static_assert(offsetof(STR_HOUT_GORDING, L4) == 2704);
static_assert(offsetof(STR_HOUT_GORDING, Kip4) == 2720);

// The top edge of a purlin that carries its load normal to the roof alone is free to buckle
// laterally: no sheathing holds it (6.3.3(5)) and buckling is not declared prevented.
inline bool HoutGording_BovenrandVrij(const STR_HOUT_GORDING& r) {
    return r.Dakvorm != 1 && !(r.KipVerhinderd & 0xFF) && !(r.BeschotDikte > 0.0);
}
static_assert(offsetof(STR_HOUT_GORDING, GammaM) == 2768);
static_assert(offsetof(STR_HOUT_GORDING, MaatgevendBuiging) == 4456);
static_assert(offsetof(STR_HOUT_GORDING, Toets) == 4472);
static_assert(offsetof(STR_HOUT_GORDING, Ed) == 8472);
static_assert(offsetof(STR_HOUT_GORDING, WGKopie) == 8488);
static_assert(offsetof(STR_HOUT_GORDING, WEindMaatgevend) == 8504);
static_assert(offsetof(STR_HOUT_GORDING, WNettoGrens) == 8536);
static_assert(offsetof(STR_HOUT_GORDING, WEindGrensZ) == 8560);
static_assert(offsetof(STR_HOUT_GORDING, MaatgevendEind) == 8568);
static_assert(offsetof(STR_HOUT_GORDING, WInst) == 8584);
static_assert(offsetof(STR_HOUT_GORDING, GevalToetsen) == 8760);
static_assert(offsetof(STR_HOUT_GORDING, Bgt) == 8800);
static_assert(offsetof(STR_HOUT_GORDING, Kdef) == 10400);

enum : int {
    HOUT_GORDING_MODULESOORT = 21,
    HOUT_GORDING_SJABLOON_ALGEMEEN = 24105,
    HOUT_GORDING_SJABLOON_BELASTING = 24102,
    HOUT_TABEL_GORDING = 15021,
    HOUT_GROEP_GORDING = 16026,
    // general page
    IDC_HG_KLASSE = 1008,
    IDC_HG_BESCHOTKLASSE = 1009,
    IDC_HG_KLIMAAT = 1054,
    IDC_HG_DAKVORM0 = 227,
    IDC_HG_DAKVORM1 = 225,
    IDC_HG_DAKVORM2 = 226,
    IDC_HG_BREEDTE = 230,
    IDC_HG_HOOGTE = 238,
    IDC_HG_ONTWERP_B = 212,
    IDC_HG_ONTWERP_H = 213,
    IDC_HG_REFPERIODE = 1045,
    IDC_HG_DAKHELLING = 1044,
    IDC_HG_EIBESCHOT = 256,
    IDC_HG_EMEAN = 1029,
    IDC_HG_HOH = 1097,
    IDC_HG_OPLEGLENGTE = 1043,
    IDC_HG_OVERSPANNING = 282,
    IDC_HG_TUSSENSTEUNPUNTEN = 283,
    IDC_HG_BESCHOTDIKTE = 1047,
    IDC_HG_KRUIP = 228,
    IDC_HG_KIPVERHINDERD = 229,
    // load page
    IDC_HGB_MENU_EIGEN = 40003,  // the item of its context menu
    HG_MENU_BELASTING = 181,     // its context menu
    IDC_HGB_KLASSE = 31791,
    IDC_HGB_G610A = 2011,
    IDC_HGB_Q610A = 2012,
    IDC_HGB_G610B = 2013,
    IDC_HGB_Q610B = 2014,
    IDC_HGB_EIGENGEWICHT = 1077,
    IDC_HGB_EG_AUTO = 218,
    IDC_HGB_ISOLATIE = 1078,
    IDC_HGB_EXTRA = 1076,
    IDC_HGB_SNEEUW = 263,
    IDC_HGB_MU = 101,
    IDC_HGB_MU_AUTO = 2000,
    IDC_HGB_C2 = 1003,
    IDC_HGB_C1 = 1004,
    IDC_HGB_C2WAARDE = 1107,
    IDC_HGB_C1WAARDE = 1108,
    IDC_HGB_C1OPTIE = 1005,
    IDC_HGB_PUNTLAST = 262,
    IDC_HGB_QK = 1098,
    IDC_HGB_VLAK = 1010,
    IDC_HGB_WIND = 265,
    IDC_HGB_WINDGEBIED = 1009,
    IDC_HGB_TERREIN = 1008,
    IDC_HGB_QP = 102,
    IDC_HGB_PW = 1104,
    IDC_HGB_GEVELOPENING = 1068,
    IDC_HGB_LENGTE = 269,
    IDC_HGB_BREEDTE = 267,
    IDC_HGB_HOOGTE = 268,
    IDC_HGB_WATER = 264,
    IDC_HGB_DAKOPSTAND = 1085,
    IDC_HGB_SPUWER = 1088,
    IDC_HGB_AFVOER = 1091,
    IDC_HGB_GAMMAWATER = 1092,
    IDC_HGB_DAKLAST = 215,
    IDC_HGB_MONTAGE = 214,
    IDC_HGB_DUUR_SNEEUW = 1016,
    IDC_HGB_DUUR_PUNT = 1014,
    IDC_HGB_DUUR_WIND = 1015,
    IDC_HGB_DUUR_DAK = 1013,
    IDC_HGB_DUUR_WATER = 1011,
    IDC_HGB_DUUR_MONTAGE = 1012,
    // labels of the dependent controls: the durations of snow, point load, roof load and erection
    IDC_HGB_TEKST_SNEEUW = 1031,
    IDC_HGB_TEKST_PUNT = 1037,
    IDC_HGB_TEKST_DAK = 1038,
    IDC_HGB_TEKST_MONTAGE = 1039,
};

// The module's own texts (strings/hout_gording.tsv).
enum HoutGordingTekst : UINT {
    HOUT_TXT_HG_GEEN_SPUWER = 68101,    // water accumulation without an overflow width
    HOUT_TXT_HG_HOUTEN_GORDING = 68102, // "Houten gording"
    HOUT_TXT_HG_ALGEMEEN = 68103,       // page captions
    HOUT_TXT_HG_BELASTINGEN = 68104,
    HOUT_TXT_HG_VALIDATIE = 68110,      // 68110..68135: the range messages of the load page
    HOUT_TXT_HG_DAKVORM_FOUT = 68140,   // plausibility messages and their captions
    HOUT_TXT_HG_FOUT = 68141,
    HOUT_TXT_HG_FOUT2 = 68142,
    HOUT_TXT_HG_AFVOER = 68143,
    HOUT_TXT_HG_AFVOER_KOP = 68144,
    HOUT_TXT_HG_HOH = 68145,
    HOUT_TXT_HG_HOH_KOP = 68146,
    HOUT_TXT_HG_OVERSPANNING = 68147,
    HOUT_TXT_HG_OVERSPANNING_KOP = 68148,
    HOUT_TXT_HG_GEBOUWHOOGTE = 68149,
    HOUT_TXT_HG_GEBOUWHOOGTE_KOP = 68150,
    HOUT_TXT_HG_WATER_VRAAG = 68151,
    HOUT_TXT_HG_DAKHELLING = 68152,     // the pitch message of the report and of the page
    HOUT_TXT_HG_MELDING = 68153,
    HOUT_TXT_HG_COMBO = 68160,          // 68160..: combo-box entries
};

// The coefficients of a purlin continuous over K intermediate supports in the roof plane:
// moment, deflection of the self weight, deflection of the other loads, shear (distributed);
// moment, deflection (point load); moment, deflection (the imposed concentrated roof load).
struct HoutGordingCoefficienten {
    double Mg, Dg1, Dg2, Vg, Mp, Dp, E1, E4;
};
HoutGordingCoefficienten HoutGording_Coefficienten(int K);
// The amplification of the water load for the stiffness factor n: 1 below 1.0001, else n / (n - 1).
double HoutGording_WaterVergroting(double n);
// The characteristic snow load on the ground s_k [kN/m²] of the record's reference period.
double HoutGording_SneeuwOpGrond(const STR_HOUT_GORDING& r);
// The external pressure coefficients the wind cases take, for the purlin's loaded area A = span ×
// spacing (EN 1991-1-4 7.2.1: c_pe,1 up to 1 m², c_pe,10 from 10 m², log-linear between): over the
// roof's zones of the wind directions -90, 0, 90 and 180 degrees the largest pressure (at least 0),
// the largest suction of the directions across the ridge (±90°) and along it (0°/180°) (at most 0),
// each with the zone (WINDZONE_F ... WINDZONE_J, -1 for none) that gives it first.
struct HoutGordingCpe {
    double druk = 0.0, zuiging90 = 0.0, zuiging0 = 0.0;
    int32_t zoneDruk = -1, zone90 = -1, zone0 = -1;
    double richtingDruk = 0.0;
    double oppervlak = 0.0;  // the loaded area A [m²]
};
// The purlin's loaded area for the wind's c_pe: span × spacing [m²].
double HoutGording_BelastOppervlak(const STR_HOUT_GORDING& r);
HoutGordingCpe HoutGording_Cpe(const STR_HOUT_GORDING& r);
// The governing combination (kinds 1 to 3) or case (kinds 4 to 7) of a calculated record.
int BepaalMaatgevendeCombinatie(const STR_HOUT_GORDING* r, int soort, int aantal);

class HoutGordingAlgemeen_Dialog;
class HoutGordingBelasting_Dialog;

class HoutGording_Dialog : public GenericDialogPageContainer {
public:
    using Record = STR_HOUT_GORDING;
    HoutGording_Dialog();
    ~HoutGording_Dialog() override;
    static HoutGording_Dialog*& Open();

    bool ControleerInvoer();
    bool OntwerpBreedteGevinkt();
    bool OntwerpHoogteGevinkt();
    // The calculation; false when the input is refused (the message is shown).
    bool Bereken();
    bool Ontwerp(bool breedte, bool hoogte);
    void NaOntwerp();
    bool VoldoetAlles() const;
    static void Uitvoer(CKrgPagina* pagina, const char* kop, const Record* r, const int32_t* uitvoerkeuze);

    // The steps of the calculation, in their order.
    void ZetBasisGegevens(STR_HOUT_GORDING& r);
    void BepaalReferentieFactoren(STR_HOUT_GORDING& r);
    void PermanenteBelasting(STR_HOUT_GORDING& r);
    void SneeuwBelasting(STR_HOUT_GORDING& r);
    void PuntlastBelasting(STR_HOUT_GORDING& r);
    void WindBelasting(STR_HOUT_GORDING& r);
    void DakBelasting(STR_HOUT_GORDING& r);
    bool WaterAccumulatie(STR_HOUT_GORDING& r);
    void MontageBelasting(STR_HOUT_GORDING& r);
    void Kruip(STR_HOUT_GORDING& r);
    void BgtCombinaties(STR_HOUT_GORDING& r);
    void Doorbuigingen(STR_HOUT_GORDING& r);

    STR_HOUT_GORDING m_Record{};
    int32_t m_Uitvoerkeuze = 0;
    int m_nOptie = 0;
    HoutGordingAlgemeen_Dialog* m_pAlgemeen = nullptr;
    HoutGordingBelasting_Dialog* m_pBelasting = nullptr;

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void PostNcDestroy() override;
};

class HoutGordingAlgemeen_Dialog : public Hout_Dialog {
public:
    explicit HoutGordingAlgemeen_Dialog(HoutGording_Dialog* container);
    bool HaalGegevens();
    void ZetGegevens();
    void DakvormGewijzigd(bool laden);
    void BeschotHerberekenen();

    HoutGording_Dialog* m_pContainer;
    int m_nDakvorm = 1;  // radio index: 0 = 227 (shape 0), 1 = 225 (shape 1), 2 = 226 (shape 2)
    int m_nBreedte = 0, m_nHoogte = 0, m_nRefPeriode = 0, m_nHoh = 0, m_nOplegging = 0, m_nOverspanning = 0,
        m_nSteunpunten = 0, m_nBeschotDikte = 0;
    double m_dDakhelling = 0;
    int m_bOntwerpB = 0, m_bOntwerpH = 0, m_bKruip = 0, m_bKip = 0;
    int m_bMontage = 0;  // the erection switch, a copy of the load page's 214
    bool m_bLaden = false;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
};

class HoutGordingBelasting_Dialog : public Hout_Dialog {
public:
    explicit HoutGordingBelasting_Dialog(HoutGording_Dialog* container);
    bool HaalGegevens();
    void ZetGegevens();
    void VulTerreinLijst(int terrein);
    void BerekenQp();
    void KiesEigenWindgebied();
    void ZetFactorenGevolgklasse();
    void BerekenEigenGewicht();
    void Activeringen();

    HoutGording_Dialog* m_pContainer;
    bool m_bMenuVlag = false;  // toggled by the context menu's item
    CBCGPGroup m_Groepen[4];   // the frames 262 to 265 with their check boxes

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // A click on a frame's check box: the input changed, the frame's enabling rule, the read-back.
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    BOOL OnWndMsg(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    // The right mouse button pressed at a point of the page (client coordinates).
    void OnRButtonDown(UINT flags, POINT punt);
};

void HoutGording_Uitvoer(CKrgPagina* pagina, const char* kop, const STR_HOUT_GORDING* r, const int32_t* uitvoerkeuze);
void HoutGording_RegistreerSjablonen();

extern "C" {
KR_CAPI HWND HoutGording_CreateDialog(KrConHostPart* deel, void* tekstBibliotheek, STR_HOUT_GORDING* record);
KR_CAPI int32_t HoutGording_CheckInputAndGetData(STR_HOUT_GORDING* record);
KR_CAPI int32_t HoutGording_CalculateAndOutput(CKrgPagina* pagina, void* tekstBibliotheek, const char* kop,
                                               STR_HOUT_GORDING* record, int32_t ontwerpToegestaan,
                                               int32_t referentiePeriode);
KR_CAPI int32_t HoutGording_Initdata(STR_HOUT_GORDING* record, int32_t referentiePeriode);
KR_CAPI int32_t HoutGording_ConvertData(int32_t, int16_t naarNorm, const STR_HOUT_GORDING* bron,
                                        STR_HOUT_GORDING* doel);
}
