// The profile selection dialog: its entry, its definition (pages and bindings), the entry
// switching of the list, the detail pages with their enable rules and control reactions, the
// tree of sources and the section figure. The dialog's calculators (quantities, checks, rules)
// live beside it and share ProfDlg_Toestand().
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "KrGlobalArray.h"
#include "ProfielKeuzeRecord.h"
#include "VarTabDef.h"
#include "plat_krprf.h"
#include "plat_krprf_figuur.h"
#include "plat_win32.h"

class CKrgPagina;

// Controls of the dialog and its detail pages.
enum {
    IDC_PROFDLG_BOOM = 13000,
    IDC_PROFDLG_PICTOGRAM = 13013,
    IDC_PROFDLG_SLUITEN = 13014,
    IDC_PROFDLG_UITKLAPPEN = 13015,
    IDC_PROFDLG_MATNR = 13019,
    IDC_PROFDLG_DRUKLAAG = 13020,
    IDC_PROFDLG_H1 = 13022,
    IDC_PROFDLG_B1 = 13039,
    IDC_PROFDLG_B2 = 13041,
    IDC_PROFDLG_H2 = 13035,
    IDC_PROFDLG_A = 13027,
    IDC_PROFDLG_IY = 13028,
    IDC_PROFDLG_ELEMTYPE = 13059,
    IDC_PROFDLG_OMSCHRIJVING = 13060,
    IDC_PROFDLG_DRUKLAAGMAT = 13073,
    IDC_PROFDLG_EXCAUTO = 13716,
    IDC_PROFDLG_EIGENHM = 13742,
    IDC_PROFDLG_HM = 13743,
    IDC_PROFDLG_REFGEBRUIKT = 13744,
    IDC_PROFDLG_REFKEUZE = 13745,
    IDC_PROFDLG_WAPPERC = 13749,
    IDC_PROFDLG_HOOFDWAP = 13750,
    IDC_PROFDLG_DIAMHOOFD = 13751,
    IDC_PROFDLG_FLANKWAP = 13752,
    IDC_PROFDLG_DIAMFLANK = 13753,
    IDC_PROFDLG_DXF = 13935,
    IDC_PROFDLG_STDMAT = 13936,
    IDC_PROFDLG_VERBONDEN = 13939,
    IDC_PROFDLG_INVOEGEN = 13965,
    IDC_PROFDLG_TOEVOEGEN = 13966,
    IDC_PROFDLG_VERWIJDEREN = 13967,
    IDC_PROFDLG_NUMMER = 60001,
};

inline constexpr int32_t PROFDLG_ALLEEN_LEZEN = 0x100000;
inline constexpr int32_t PROFDLG_BETON_BITS = 0xE1;
inline constexpr int kProfDlgBindingen = 82;
inline constexpr int kProfDlgMaxDelen = 25;  // parts of a stacked profile in the parts buffer
inline constexpr int kProfDlgDeelGrootte = 56;

// One item of the tree (the array of 120-byte entries).
#pragma pack(push, 4)
struct ProfDlgBoomItem {
    int32_t niveau;  // 0 root, 1 group, 2 type or shape, 3 item under a type
    int32_t bron;    // 0 the profile list, 1 a source
    int32_t groep;   // material kind
    int32_t soort;   // kind or shape code
    char tekst[88];
    int32_t sorteer;
    int32_t beeld;
    int32_t sjabloon;  // detail-page template
    int32_t handle;    // 1-based position in the headless tree, 0 not inserted
};
#pragma pack(pop)
static_assert(sizeof(ProfDlgBoomItem) == 120);

// The headless tree's notification: the item (index into the item array) and the key.
struct ProfDlgBoomMelding {
    NMHDR hdr;
    int32_t item;
    int32_t toets;
    int32_t shift;
};
#define PROFDLG_TVN_KEYDOWN (-412)
#define PROFDLG_TVN_SELCHANGING (-401)
#define PROFDLG_VK_DELETE 0x2E
#define PROFDLG_VK_INSERT 0x2D
#define PROFDLG_VK_F3 0x72

// The tree's image list of 22 x 22 images and the icon of button 13013. The window layer has no
// image lists: the record keeps what the item rules rely on (the strips and their image bases).
inline constexpr int kProfDlgBeeldStroken = 5;  // bitmaps 13117, 13118, 13119, 40056, 40057
struct ProfDlgBeeldenlijst {
    int32_t gemaakt;
    int32_t breedte, hoogte, beginGrootte, groei;
    int32_t aantal;                         // images in the list
    int32_t basis[kProfDlgBeeldStroken];    // index of the first image of each strip
    HANDLE pictogram;                       // icon 13115 (16 x 16), null when not found
    int32_t boomHeeftLijst;                 // the tree was given the list (page-1 start)
    int32_t knopPictogram;                  // button 13013 was given the icon (page-1 start)
    // Buttons 13965, 13966, 13967 (insert, append, delete) set up as image buttons at page-1
    // start. No image is named for them and the window layer draws no buttons: the record keeps
    // only that each one is an image button.
    int32_t beeldKnop[3];
};

// The dialog's own state beside ProfDlg_Toestand().
struct ProfDlgDialoog {
    ProfielKeuzeRecord bewaard;  // the working entry as it was loaded or committed
    uint8_t delen[kProfDlgMaxDelen * kProfDlgDeelGrootte];
    int32_t delenAantal;
    uint8_t bewaardeDelen[kProfDlgMaxDelen * kProfDlgDeelGrootte];
    int32_t bewaardeDelenAantal;
    uint8_t extra[90];
    uint8_t bewaardeExtra[90];
    KrGlobalArray* partners;
    KrGlobalArray* materiaalExtra;
    STR_PRFDBS_ZOEKFILTER filter;
    int32_t getoondNummer;
    char bijschrift[50];
    int32_t referentieGebruikt;
    int32_t referentieBeschikbaar;
    int32_t referentieKeuze;
    int32_t eigenHm;  // check box 13742
    int32_t richting;
    int32_t prodMethode;
    int32_t randligger, randType, prodKeuze;
    int32_t betonSchakelaars[2];
    double bu[2];
    int32_t extraWoorden[3];
    int32_t bezig;
    int32_t vernieuwen;  // refreshing: the page is being filled
    int32_t naamGetypt;
    std::vector<ProfDlgBoomItem> items;
    int32_t f3Start;
    int32_t eersteZichtbaar;  // item shown first in the tree (the F3 search scrolls to it)
    int32_t geselecteerd;     // the selected tree item (page-1 start and the entry switching), -1 none
    HWND venster;    // page 1 of the open dialog, through which the callbacks reach the dialog
    HWND open;       // the open profile dialog window (after-create until destroy)
    HWND modeless;   // the open modeless dialog
    int32_t sjabloon;  // template of the shown detail page, 0 none
    int32_t helpIds[2];
    int32_t breedBreedte, smalBreedte, rechterMarge;
    int32_t bewaardeEnable[kProfDlgBindingen];  // enable states before view-only mode
    int32_t enableBewaard;
    ProfDlgBeeldenlijst beelden;
};

ProfDlgDialoog& ProfDlg_Dialoog();
void ProfDlg_DialoogReset();

// ---- definition ----------------------------------------------------------------------------
QnVarBinding* ProfDlg_Bindingen();
QnVarTabDef* ProfDlg_TabDef();
QnVarPageDef* ProfDlg_Paginas();
bool ProfDlg_IsAlleenLezen();
bool ProfDlg_IsBetonModus();
// The detail template for a list entry (lijst) or a database type item of the group and kind.
int ProfDlg_Sjabloon(int groep, int soort, int vormType, bool lijst);
int ProfDlg_BeeldIndex(int groep, int soort, int vormType);
// Image base of strip k (0 to 4, bitmaps 13117, 13118, 13119, 40056, 40057 in that order).
int ProfDlg_BeeldBasis(int k);
// The image list with its five strips and the icon (ShowProfileDialog); destroyed when the window goes.
void ProfDlg_MaakBeelden();
void ProfDlg_VrijBeelden();

// ---- entry ---------------------------------------------------------------------------------
int ShowProfileDialog(HWND parent, int initialPage, int options, int pakketFamilie, int modeless,
                      KrGlobalArray* materials, KrGlobalArray* profiles, KrGlobalArray* companions,
                      KrGlobalArray* materialExtra, STR_PRFDBS_ZOEKFILTER* searchFilter, int page1HelpId,
                      int page2HelpId);
void ProfDlg_OpDestroy(HWND host);

// ---- list editing --------------------------------------------------------------------------
int ProfDlg_SelecteerProfiel(HWND dialog, int index, int eerstBewaren, int bijwerken, int boomItem);
void ProfDlg_BewaarWerkProfiel(HWND dialog);
int ProfDlg_VoegProfielIn(HWND dialog, int positie);
void ProfDlg_VerwijderProfiel(HWND dialog, int index);
int ProfDlg_VerlaatControle(HWND dialog);
int ProfDlg_IsGewijzigd();
int ProfRec_IsGelijk(const ProfielKeuzeRecord* a, const ProfielKeuzeRecord* b);
int ProfDlg_VulReferentieLijst(HWND page);
int ProfDlg_SelecteerReferentie(HWND page);
void ProfDlg_NeemReferentie(HWND page);
void ProfDlg_SelecteerBoomItem(HWND dialog);
void ProfDlg_VernieuwBoomItem(int index, HWND dialog);
// 1 when the listing of entries that refer to entry `index` allows a change or deletion.
int ProfDlg_ReferentieCheck(HWND dialog, int index);
// The reinforcement consistency of the working entry: the concrete elements that take their
// reinforcement from it, or the entry it takes its own from, must be of its kind (and stacked
// profiles of its part count). 1 when consistent; otherwise the message is shown and 0.
int ProfDlg_WapeningConsistentie(HWND dialog);

// ---- names and reactions -------------------------------------------------------------------
// The working entry filled again from its name (the dialog's lists, options, filter and code).
void ProfDlg_HerbouwUitNaam();
// The same, the entry keeping its material: the fill from a name chooses no material in this
// library (no host model), so the callers settle the material after it.
void ProfDlg_HerbouwUitNaamMetEigenMateriaal();
// Control `id` of the window written again from its bound variable (nothing without the control).
void ProfDlg_Herschrijf(HWND venster, int id);
void ProfDlg_MaakRechthoekNaam();
void ProfDlg_MaakStripNaam(ProfielKeuzeRecord* entry);
void ProfDlg_DividaredTekenNaam(char* tekst, int grootte);
void ProfDlg_BepaalRekenBreedte();
// The anchor-rail and bar switches of the entry's Dividared block from the reinforcement part of
// its name; the profile library's count of parameters (0 none, 3 or 6, -1 a malformed part).
int ProfDlg_DividaredAantallenUitNaam(ProfielKeuzeRecord* entry);
// The edge-beam switches (13717, 13718/13719) and the bottom-plate widths Bu1, Bu2 of the dialog
// from the name of an integrated entry; other entries clear them.
void ProfDlg_RandliggerUitNaam(const ProfielKeuzeRecord* entry);
// Clamps Exc of the working entry; 1 when it had to be clamped (the message is shown).
int ProfDlg_ExcentriciteitGrens(HWND page);
int ProfDlg_DetailCommand(HWND page, int id, HWND control, int code);

// ---- detail pages --------------------------------------------------------------------------
void ProfDlg_DetailInit(HWND page);
int ProfDlg_DetailDestroy(HWND page);
void ProfDlg_ZetBeschikbaarheid(HWND dialog, int boomItem);
void ProfDlg_ToonReferentieVelden(HWND page);
int ProfDlg_Vernieuw(HWND dialog);
void ProfDlg_VernieuwDoorsnedeWaarden(HWND page);
// Shows the detail page of the template (0: none); an equal template keeps the page.
void ProfDlg_ToonDetail(HWND dialog, int sjabloon);
HWND ProfDlg_DetailPagina();

// ---- tree and commands ---------------------------------------------------------------------
void ProfDlg_Bouwboom();
// Text, group, kind and template of list entry i (the working entry for the current index).
void ProfDlg_LijstItem(int index, ProfDlgBoomItem* item);
void ProfDlg_ItemsLijstBijwerken();
int ProfDlg_VindItem(const char* tekst);  // first item whose text equals (case-insensitive), -1 none
void ProfDlg_PasBronToe(HWND dialog, int item, int shift);
void ProfDlg_NaamIngetypt(HWND dialog);
// Command 13935: a section imported through the profile library's DXF import dialog becomes a
// tree item of its kind and the working entry; a cancelled dialog changes nothing.
void ProfDlg_DxfImport(HWND dialog);
int ProfDlg_BoomMelding(HWND dialog, const ProfDlgBoomMelding* melding);
// F3: the next tree item after the last one found whose text is the working entry's name (list
// entries by their names), wrapping to item 1; it is scrolled to the top of the tree and the index
// returned, -1 when none.
int ProfDlg_ZoekVolgende(HWND dialog);
void ProfDlg_Uitklappen(HWND dialog, int breed);
void ProfDlg_Pagina1Start(HWND page);
int ProfDlg_Pagina1Validatie(HWND page);
int ProfDlg_Pagina1Commando(HWND page, int id, HWND control, int code);
int ProfDlg_HostCommando(HWND host, int id, HWND control, int code, int* doorgaan);
int ProfDlg_HostMelding(HWND host, int tabId, NMHDR* header, int* doorgaan);
void ProfDlg_NaAanmaken(HWND host);
void ProfDlg_GaNaarNummer(HWND dialog, int nummer);

// ---- section figure ------------------------------------------------------------------------
// A screen figure on a page of the graphics library: pixels, y downwards, origin top left.
struct ProfDlgFiguur {
    CKrgPagina* pagina;
    int32_t breedte, hoogte;
};
int ProfDlg_KleurKlasse(int materiaalSoort);
void ProfDlg_MateriaalKleuren(const ProfielKeuzeRecord* entry, COLORREF* kleur, COLORREF* tweede);
void ProfDlg_BepaalTekenOorsprong(const STR_F_DSNO* punten, int aantal, double schaal, int breedte, int hoogte,
                                  POINT* oorsprong);
void ProfDlg_TekenDoorsnede(HWND dialog, const ProfDlgFiguur& fig, const ProfielKeuzeRecord* entry, double schaal);
// The web openings and the plate lines of a Dividared (kind 50) about the origin, scale in px/mm.
void ProfDlg_TekenDividaredDetails(const ProfielKeuzeRecord* entry, const ProfDlgFiguur& fig, POINT origin, double schaal);
// The stored picture of an entry without a drawable contour; its kind is set to the one the
// profile library gives for its name. 0 when there is no picture.
int ProfDlg_TekenBitmap(HWND venster, const ProfDlgFiguur& fig, ProfielKeuzeRecord* entry);
// Releases the loaded picture and forgets the name last drawn.
void ProfDlg_VrijPlaatje();
void ProfDlg_Figuur(HWND dialog, const ProfDlgFiguur& fig, ProfielKeuzeRecord* entry);
// Draws the entry into a new figure of `breedte` x `hoogte` pixels and writes it as PNG.
int ProfDlg_SchrijfFiguurPng(ProfielKeuzeRecord* entry, int breedte, int hoogte, const char* pad, CKrgPagina* pagina);

// The record filling from a profile name and the material choice for a profile.
#include "MatLijst.h"
#include "ProfVul.h"
