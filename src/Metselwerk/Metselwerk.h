// The masonry modules: the wall-stability module (buckling of a wall loaded at its top and over
// its height) and the concentrated-load module (a bearing on a wall), their host-owned records,
// exports, calculation, reports, figures and messages.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "kr_export.h"
#include "kren6.h"
#include "plat_win32.h"

class CKrgPagina;
class KrConHostPart;

#pragma pack(push, 4)
struct STR_METSELWERK_MATERIAAL {
    int32_t soort_steen;
    double fb;
    int32_t categorie_steen;
    int32_t klasse_gammaM;
    double perc_gaten;
    double K;
    double alfa;
    double beta;
    double rho;
    int32_t fxk_handmatig;
    double fxk1;
    double fxk2;
    int32_t soort_mortel;
    int32_t groep_mortel;
    int32_t soort_voeg;
    double fm;
};

struct STR_METSELWERK_BELASTING {
    double N;        // N at the top, downward positive
    double M_boven;  // Nmm
    double M_onder;  // Nmm
    double H;        // N
    double q;        // N/mm
    double psi0;
    double Q;        // N, stability-core load
    double e0;       // mm
};

struct STR_METSELWERK_KRACHTEN {
    double x, N, V, M, u5, u3, u2;
};

struct STR_METSELWERK_TOETS {
    double x, N_Ed, M_Ed, V_Ed, Q_d, rho2, rho_n, e, e_k, e_he, e_i, e_init, h_ef, Phi, N_Rd, V_Rd, M_Rd1, M_Rd2;
    double N_spanning, uc_N;
    int32_t tekst_N;
    double M1_spanning, uc_M1;
    int32_t tekst_M1;
    double M2_spanning, uc_M2;
    int32_t tekst_M2;
    double V_spanning, uc_V;
    int32_t tekst_V;
    double M_Ed_totaal, M_Ed_abs;
};

struct STR_METSELWERK_COMBINATIE {
    STR_METSELWERK_TOETS positie[3];  // bottom, mid-height, top
    double e_c;
    double ksi;
};

struct STR_METSELWERK_KNIKSTABILITEIT {
    STR_METSELWERK_MATERIAAL mat;
    Str_Metsel_Afm afm;
    STR_METSELWERK_BELASTING belasting[4];
    int32_t gevolgklasse;
    double gammaG_a, gammaG_b, gammaG_inf, gammaQ_a, gammaQ_b;
    int32_t eigengewicht_auto;
    int32_t gunstig_permanent;
    int32_t uitvoer_details;
    STR_METSELWERK_KRACHTEN krachten[6][3];
    double fk, gammaM, fd, N_Rdc, A_b, A_ef, beta_conc, l_efm;
    uint8_t reserve1[16];
    double phi_inf;
    uint8_t reserve2[40];
    double E;
    uint8_t reserve3[16];
    STR_METSELWERK_COMBINATIE toets[6];
    int32_t maatgevend_comb_NM, maatgevend_comb_V, maatgevend_pos_NM, maatgevend_pos_V;
    int32_t aantal_meldingen;
    STR_MET_MELDING meldingen[20];
};

struct STR_METSELWERK_OPLEGGING_COMB {
    double N_Ed, conc_spanning, uc_conc;
    int32_t tekst_conc;
    double e_mk, N_Rd, N_spanning, uc_N;
    int32_t tekst_N;
    int32_t reserve;
};

struct STR_METSELWERK_OPLEGGING {
    STR_METSELWERK_MATERIAAL mat;
    Str_Metsel_Afm afm;  // e_oplegging: the load eccentricity
    double N_oplegging[4];
    int32_t gevolgklasse;
    double gammaG_a, gammaG_b, gammaQ_a, gammaQ_b, psi0_3, psi0_4;
    double fk, gammaM, fd, N_Rdc, A_b, A_ef, beta_conc, l_efm, rho2, rho_n, phi_inf, h_ef, e_init, e_k, e_mk, E, Phi,
        N_Rd;
    STR_METSELWERK_OPLEGGING_COMB combinatie[4];
    double uc_max, spanning_max;
    int32_t tekst_max;
    int32_t maatgevend_comb;
    int32_t aantal_meldingen;
    STR_MET_MELDING meldingen[20];
};
#pragma pack(pop)

static_assert(sizeof(STR_METSELWERK_MATERIAAL) == 100);
static_assert(offsetof(STR_METSELWERK_MATERIAAL, fb) == 4);
static_assert(offsetof(STR_METSELWERK_MATERIAAL, perc_gaten) == 20);
static_assert(offsetof(STR_METSELWERK_MATERIAAL, rho) == 52);
static_assert(offsetof(STR_METSELWERK_MATERIAAL, fxk_handmatig) == 60);
static_assert(offsetof(STR_METSELWERK_MATERIAAL, soort_mortel) == 80);
static_assert(offsetof(STR_METSELWERK_MATERIAAL, fm) == 92);
static_assert(sizeof(STR_METSELWERK_BELASTING) == 64);
static_assert(sizeof(STR_METSELWERK_KRACHTEN) == 56);
static_assert(sizeof(STR_METSELWERK_TOETS) == 240);
static_assert(offsetof(STR_METSELWERK_TOETS, N_spanning) == 144);
static_assert(offsetof(STR_METSELWERK_TOETS, tekst_N) == 160);
static_assert(offsetof(STR_METSELWERK_TOETS, tekst_M1) == 180);
static_assert(offsetof(STR_METSELWERK_TOETS, tekst_M2) == 200);
static_assert(offsetof(STR_METSELWERK_TOETS, tekst_V) == 220);
static_assert(offsetof(STR_METSELWERK_TOETS, M_Ed_abs) == 232);
static_assert(sizeof(STR_METSELWERK_COMBINATIE) == 736);
static_assert(sizeof(STR_METSELWERK_KNIKSTABILITEIT) == 6264);
static_assert(offsetof(STR_METSELWERK_KNIKSTABILITEIT, afm) == 100);
static_assert(offsetof(STR_METSELWERK_KNIKSTABILITEIT, belasting) == 196);
static_assert(offsetof(STR_METSELWERK_KNIKSTABILITEIT, gevolgklasse) == 452);
static_assert(offsetof(STR_METSELWERK_KNIKSTABILITEIT, gammaQ_b) == 488);
static_assert(offsetof(STR_METSELWERK_KNIKSTABILITEIT, uitvoer_details) == 504);
static_assert(offsetof(STR_METSELWERK_KNIKSTABILITEIT, krachten) == 508);
static_assert(offsetof(STR_METSELWERK_KNIKSTABILITEIT, fk) == 1516);
static_assert(offsetof(STR_METSELWERK_KNIKSTABILITEIT, l_efm) == 1572);
static_assert(offsetof(STR_METSELWERK_KNIKSTABILITEIT, phi_inf) == 1596);
static_assert(offsetof(STR_METSELWERK_KNIKSTABILITEIT, E) == 1644);
static_assert(offsetof(STR_METSELWERK_KNIKSTABILITEIT, toets) == 1668);
static_assert(offsetof(STR_METSELWERK_KNIKSTABILITEIT, maatgevend_comb_NM) == 6084);
static_assert(offsetof(STR_METSELWERK_KNIKSTABILITEIT, aantal_meldingen) == 6100);
static_assert(offsetof(STR_METSELWERK_KNIKSTABILITEIT, meldingen) == 6104);
static_assert(sizeof(STR_METSELWERK_OPLEGGING_COMB) == 68);
static_assert(sizeof(STR_METSELWERK_OPLEGGING) == 884);
static_assert(offsetof(STR_METSELWERK_OPLEGGING, N_oplegging) == 196);
static_assert(offsetof(STR_METSELWERK_OPLEGGING, gevolgklasse) == 228);
static_assert(offsetof(STR_METSELWERK_OPLEGGING, psi0_4) == 272);
static_assert(offsetof(STR_METSELWERK_OPLEGGING, fk) == 280);
static_assert(offsetof(STR_METSELWERK_OPLEGGING, N_Rd) == 416);
static_assert(offsetof(STR_METSELWERK_OPLEGGING, combinatie) == 424);
static_assert(offsetof(STR_METSELWERK_OPLEGGING, uc_max) == 696);
static_assert(offsetof(STR_METSELWERK_OPLEGGING, tekst_max) == 712);
static_assert(offsetof(STR_METSELWERK_OPLEGGING, meldingen) == 724);

// A double output argument for a field of a packed record, whose doubles may lie at 4 mod 8: the
// callee writes an aligned local, copied into the field at the end of the full expression.
class MetselwerkUit {
public:
    explicit MetselwerkUit(void* veld) : veld_(veld) { std::memcpy(&w_, veld_, sizeof w_); }
    ~MetselwerkUit() { std::memcpy(veld_, &w_, sizeof w_); }
    MetselwerkUit(const MetselwerkUit&) = delete;
    MetselwerkUit& operator=(const MetselwerkUit&) = delete;
    operator double*() { return &w_; }

private:
    void* veld_;
    double w_;
};

// The older-code records: byte blocks, filled and read at the offsets the conversion uses.
constexpr size_t kKnikstabiliteitTgbGrootte = 5908;
constexpr size_t kOpleggingTgbGrootte = 660;

// Text groups and numbers of the language library.
enum MetselwerkTekstGroep : int {
    MTW_GROEP_MELDINGEN = 14013,
    MTW_GROEP_ZIJDEN = 14019,
    MTW_GROEP_FIGUUR = 17005,
    MTW_GROEP_GEVALLEN = 17003,
    MTW_GROEP_COMBINATIES = 17013,
    MTW_GROEP_RAPPORT_WAND = 17012,
    MTW_GROEP_RAPPORT_OPLEGGING = 17011,
};
enum MetselwerkToetsTekst : int {
    MTW_TEKST_DRUK = 35201,
    MTW_TEKST_GECONCENTREERD = 35202,
    MTW_TEKST_AFSCHUIVING = 35203,
    MTW_TEKST_BUIGING = 35204,
    MTW_TEKST_EXCENTRICITEIT_NB = 35205,  // the annex's minimum eccentricity, printed under the tables
};

// Dialog templates and controls.
enum : int {
    MTW_SJABLOON_CONTAINER = 1254,
    MTW_SJABLOON_WAND_BELASTING = 21213,
    MTW_SJABLOON_OPL_BELASTING = 21214,
    MTW_SJABLOON_OPL_MATERIAAL = 21217,
    MTW_SJABLOON_OPL_GEOMETRIE = 21218,
    MTW_SJABLOON_WAND_GEOMETRIE = 21219,
    MTW_SJABLOON_WAND_MATERIAAL = 21220,
    MTW_SJABLOON_OPL_FIGUUR = 21221,
    MTW_SJABLOON_WAND_FIGUUR = 21222,
};

// The calculation of the wall (frame stage in the export, then the checks): 1 done.
int MetselwerkKnikstabiliteit_Toetsing(STR_METSELWERK_KNIKSTABILITEIT* r);
int MetselwerkOplegging_Toetsing(STR_METSELWERK_OPLEGGING* r);
// γM under the active masonry code variant; 0 under a variant the modules do not know.
double Metselwerk_GammaM(const STR_METSELWERK_MATERIAAL& m);
// The initial shear strength f_vk0: under the Dutch annex f_xk1, else EN 1996-1-1 Table 3.4 by
// unit, mortar and mortar group (gevonden 0 when the table has none).
double Metselwerk_Fvk0(const STR_METSELWERK_MATERIAAL& m, int* gevonden);
// Whether the combinations with the favourable permanent load 0.9 G (cases 4 to 6) are checked:
// when asked, and always where a lateral load acts (EN 1996-1-1 6.3.1(4), EN 1990 6.4.3.2).
bool Metselwerk_ZesCombinaties(const STR_METSELWERK_KNIKSTABILITEIT& r);
// Severity of a masonry message code: 9 for 1 to 39, 5 for 40 to 69, 0 from 70 up.
int Metselwerk_Ernst(int code);
void Metselwerk_Melding(STR_MET_MELDING* lijst, int32_t* aantal, int code, int ernst);

// The reports.
void MetselwerkKnikstabiliteit_PrintRapport(CKrgPagina* pagina, HMODULE tekst, const STR_METSELWERK_KNIKSTABILITEIT* r);
void MetselwerkOplegging_PrintRapport(CKrgPagina* pagina, HMODULE tekst, STR_METSELWERK_OPLEGGING* r);

// The messages.
int MeldingenFoutmelding(HWND eigenaar, HMODULE tekst, CKrgPagina* pagina, const char* titel, int groep, int aantal,
                         const STR_MET_MELDING* lijst);
int MeldingenLetOp(HMODULE tekst, CKrgPagina* pagina, int groep, int aantal, const STR_MET_MELDING* lijst);

// The painters of the figures.
void MetselwerkKnikstabiliteit_TekenFiguur(CKrgPagina* pagina, HMODULE tekst, const Str_Metsel_Afm* afm,
                                           const STR_METSELWERK_BELASTING* belasting, int eerste, int laatste);
void MetselwerkOplegging_TekenFiguur(CKrgPagina* pagina, HMODULE tekst, const Str_Metsel_Afm* afm);

// Tests: the page containers released and the state cleared.
void Metselwerk_ResetVoorTests();

extern "C" {
KR_CAPI int32_t MetselwerkKnikstabiliteit_Initdata_EN(STR_METSELWERK_KNIKSTABILITEIT* r, HMODULE tekst);
KR_CAPI int32_t MetselwerkKnikstabiliteit_Initdata_TGB(void* r, HMODULE tekst);
KR_CAPI int32_t MetselwerkKnikstabiliteit_ConvertData(int16_t richting, int16_t norm, STR_METSELWERK_KNIKSTABILITEIT* en,
                                                      void* tgb);
KR_CAPI HWND MetselwerkKnikstabiliteit_EN(KrConHostPart* deel, HMODULE tekst, STR_METSELWERK_KNIKSTABILITEIT* r);
KR_CAPI int32_t MetselwerkKnikstabiliteit_Getdata_EN(STR_METSELWERK_KNIKSTABILITEIT* r);
KR_CAPI int32_t MetselwerkKnikstabiliteit_Uitvoer_EN(CKrgPagina* pagina, HMODULE tekst, const char* titel,
                                                     STR_METSELWERK_KNIKSTABILITEIT* r);
KR_CAPI int32_t MetselwerkKnikstabiliteit_Rekenhart_EN(HMODULE tekst, STR_METSELWERK_KNIKSTABILITEIT* r);
KR_CAPI LRESULT MetselwerkKnikstabiliteit_UpdateDrawing(HWND venster);
// The host's dialog pattern over _EN: hostData the text library; *pagina the container, whose
// descendants hold the fields.
KR_CAPI HWND MetselwerkKnikstabiliteit_HostDialog(KrConHostPart* deel, void* hostData, void* r, HWND* pagina);

KR_CAPI int32_t MetselwerkOplegging_Initdata_EN(STR_METSELWERK_OPLEGGING* r, HMODULE tekst);
KR_CAPI int32_t MetselwerkOplegging_Initdata_TGB(void* r, HMODULE tekst);
KR_CAPI int32_t MetselwerkOplegging_ConvertData(int16_t richting, int16_t norm, STR_METSELWERK_OPLEGGING* en, void* tgb);
KR_CAPI HWND MetselwerkOplegging_EN(KrConHostPart* deel, HMODULE tekst, STR_METSELWERK_OPLEGGING* r);
KR_CAPI int32_t MetselwerkOplegging_Getdata_EN(STR_METSELWERK_OPLEGGING* r);
KR_CAPI int32_t MetselwerkOplegging_Uitvoer_EN(CKrgPagina* pagina, HMODULE tekst, const char* titel,
                                               STR_METSELWERK_OPLEGGING* r);
KR_CAPI LRESULT MetselwerkOplegging_UpdateDrawing(HWND venster);
KR_CAPI HWND MetselwerkOplegging_HostDialog(KrConHostPart* deel, void* hostData, void* r, HWND* pagina);
}
