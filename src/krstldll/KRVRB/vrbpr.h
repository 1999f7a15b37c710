// The connection report: the driver and its three sections, the page services every table uses,
// the report texts with their code words, the project block, the forces table, the message
// overview, the input tables and the appendices. Every text comes from the text library; a
// filled-in text is printed through "%s", never as a format.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kr_export.h"
#include "plat_krgrf.h"
#include "plat_mfc.h"
#include "vrbinstellingen.h"
#include "vrbstruct.h"

// ---- texts and code words -------------------------------------------------------------------

constexpr int VRB_MLD_LAATSTE = 376;  // message codes run from 0 to below this

// String `id` into the buffer with its code words replaced; 0 and an empty buffer for id <= 0 or
// a missing string, else the loaded length.
KR_CAPI int32_t LoadStringSpecial(HMODULE module, int32_t id, char* buffer, int32_t size);
KR_EXPORT CString LoadStringSpecialCString(HMODULE module, int32_t id);
// Fills the code-word buffers for the connection (the member words for types 1 to 6 only).
KR_CAPI void KRVRB_GetStaticTeksten(HMODULE module, const STR_VERBINDING* vrb);
int32_t Vrb_LoadStringKortNorm(HMODULE module, int32_t id, char* buffer, int32_t size, int32_t mode);
// Replaces the code word (any case) in the text buffer of `size` bytes, with the case of the code
// word; always 0.
KR_CAPI int32_t KRVRB_ReplaceTextKode(const char* code, const char* vervanging, char* tekst, int32_t size);
KR_EXPORT void KRVRB_ReplaceTextKodeCString(const char* code, const char* vervanging, CString& tekst);
void Vrb_ReplaceBufferCodes(char* tekst, int32_t size);
// Negative when the text holds no "@"; else the nine code words are replaced and 0 returned.
KR_EXPORT int32_t KRVRB_ReplaceCStringCodes(CString& tekst);
// The current text of code word k (0 @QNK@ to 8 @LIG_S@), for tests.
const char* Vrb_CodeWoordTekst(int k);

KR_EXPORT void KRVRB_GetTekst_Melding(HMODULE module, const STR_VRB_STATUS* s, CString& uit);
KR_EXPORT void KRVRB_GetTekst_Onderdeel(HMODULE module, const STR_VERBINDING* vrb, const STR_VRB_STATUS* s,
                                        CString& uit);
KR_EXPORT void KRVRB_GetTekst_SubOnderdeel(HMODULE module, int32_t code, int32_t dubbel, int32_t vervangen,
                                           CString& tekst, CString& masker);
KR_EXPORT void KRVRB_GetTekst_Formule(HMODULE module, const STR_VRB_STATUS* s, int32_t mode, CString& uit);
KR_EXPORT void KRVRB_GetTekst_ConsolePositie(HMODULE module, int32_t zijde, int32_t bovOnd, CString& uit);
KR_EXPORT void KRVRB_GetTekst_BovOnd(HMODULE module, int32_t code, int32_t soort, CString& uit);
KR_EXPORT int32_t KRVRB_GetTekst_PlaatsZijde(HMODULE module, int32_t code, CString& uit);
CString Vrb_GetTekst_Kriterium(HMODULE module, int32_t code);
CString Vrb_GetTekst_WarmKoud(int32_t code, const char* groep);
CString Vrb_GetTekst_Gewalst(int32_t code, const char* groep);
// counts: 376 integers; uit: "v%03d " per message code present, ascending.
KR_EXPORT void KRVRB_GetLijstUniekeMeldingNummers(const STR_VERBINDING* vrb, int32_t* counts, CString& uit);

// ---- driver and sections --------------------------------------------------------------------

KR_CAPI int32_t KRVRB_UitvoerVerbinding(int32_t teken1, int32_t teken2, const char* bestand, CKrgPagina* pagina,
                                        HMODULE module, HWND venster, const STR_ALGEMENE_INSTELLINGEN* alg,
                                        const STR_UITVOER_INSTELLINGEN* uitv, const STR_DXF_INFO* dxf,
                                        int32_t projectOptie, STR_VERBINDING* vrb, int32_t volledig,
                                        int32_t invoerModus, int32_t nieuwBladInvoer, int32_t nieuwBladBerekening,
                                        float figuurHoogte, const char* knoopTekst, void* stijlen, int32_t teken3);
KR_CAPI void KRVRB_UitvoerVerbindingInvoerGegevens(int32_t teken1, int32_t teken2, const char* bestand,
                                                   CKrgPagina* pagina, HMODULE module,
                                                   const STR_ALGEMENE_INSTELLINGEN* alg,
                                                   const STR_UITVOER_INSTELLINGEN* uitv, const STR_DXF_INFO* dxf,
                                                   int32_t projectOptie, const STR_VERBINDING* vrb, int32_t modus,
                                                   int32_t nieuwBlad, float figuurHoogte, const char* knoopTekst,
                                                   void* stijlen, int32_t teken3);
KR_CAPI int32_t KRVRB_UitvoerVerbindingBerekening(CKrgPagina* pagina, HMODULE module, HWND venster,
                                                  const STR_ALGEMENE_INSTELLINGEN* alg,
                                                  const STR_UITVOER_INSTELLINGEN* uitv, STR_VERBINDING* vrb,
                                                  int32_t volledig, int32_t nieuwBlad);
KR_CAPI int32_t KRVRB_UitvoerVerbindingBijlagen(CKrgPagina* pagina, HMODULE module,
                                                const STR_UITVOER_INSTELLINGEN* uitv, const STR_VERBINDING* vrb,
                                                int32_t volledig);

// ---- page services --------------------------------------------------------------------------

void Vrb_PrintBlokStart(CKrgPagina* p, const STR_VERBINDING* vrb, int32_t regels, float hoogte, int32_t id);
// While it lives, the rows of a report table that run on to a new sheet take their head along
// (the table whole when it is short, else its head again); the page's own setting after it.
class Vrb_KopMetRijen {
public:
    explicit Vrb_KopMetRijen(CKrgPagina* p) : p_(p), oud_(p ? krg_HerhaalTabelKop(p, 1) : 0) {}
    ~Vrb_KopMetRijen() {
        if (p_) krg_HerhaalTabelKop(p_, oud_);
    }
    Vrb_KopMetRijen(const Vrb_KopMetRijen&) = delete;
    Vrb_KopMetRijen& operator=(const Vrb_KopMetRijen&) = delete;

private:
    CKrgPagina* p_;
    int32_t oud_;
};
void Vrb_PrintBelastingKop(CKrgPagina* p, const STR_VERBINDING* vrb, CString tekst);
// The text group as one paragraph; the arguments fill the conversions of the joined text.
void Vrb_PrintTekstGroepArgs(CKrgPagina* p, int32_t groep, const KrgArg* args, int32_t n);
template <class... A>
void Vrb_PrintTekstGroep(CKrgPagina* p, int32_t groep, const A&... args) {
    const KrgArg a[] = {krg_detail::Arg(args)..., KrgArg{KrgArg::Int}};
    Vrb_PrintTekstGroepArgs(p, groep, a, static_cast<int32_t>(sizeof...(A)));
}
// Lines of at most 89 characters between two 1-based columns, at most 6 (the last ending in
// "..." when more text remains); the lines made, for tests.
int32_t Vrb_MaakKolomRegels(const char* tekst, int32_t kolomStart, int32_t kolomEinde, std::string* regels);
void Vrb_PrintKolomTekst(CKrgPagina* p, const char* tekst, int32_t kolomStart, int32_t kolomEinde);
void Vrb_PrintfNietLeeg(CKrgPagina* p, const char* formaat, const char* tekst);
int32_t Vrb_NormTekstId();
bool Vrb_IsVervolgStaaf(const STR_VERBINDING* vrb, int32_t i);
bool Vrb_IsAfgebroken(CKrgPagina* p);
void Vrb_WerkAfbrekenBij(CKrgPagina* p);  // ORs IsProcAborted into the abort flag

// ---- project block, forces, overview ------------------------------------------------------

// One entry of the list of applied standards (the layout of the standards table).
#pragma pack(push, 4)
struct STR_NORMLIJST_REGEL {
    int16_t Norm;
    int32_t Soort;
    int32_t SubSoort;
    int32_t Index;
    char Naam[70];
    char Uitgave[28];
    char Bijlage[44];
};
#pragma pack(pop)
static_assert(sizeof(STR_NORMLIJST_REGEL) == 160);
constexpr int VRB_MAX_NORMLIJST = 30;

int32_t Normenlijst_TelRijen(int16_t norm, int32_t soort, int32_t subSoort);
void Normenlijst_VoegToe(int16_t norm, int32_t soort, int32_t subSoort, int32_t max, STR_NORMLIJST_REGEL* lijst,
                         int32_t* aantal);
void Vrb_VoegNormTekstToe(int16_t norm, int32_t soort, const char* tekst, int32_t max, STR_NORMLIJST_REGEL* lijst,
                          int32_t* aantal);
// Builds the list of applied standards of the connection (count returned).
int32_t Vrb_BouwToegepasteNormen(HMODULE module, const STR_VERBINDING* vrb, STR_NORMLIJST_REGEL* lijst);
void Vrb_PrintNormenLijst(CKrgPagina* p, HMODULE module, int16_t norm, STR_NORMLIJST_REGEL* lijst, int32_t aantal,
                          int32_t soort);
void Vrb_PrintToegepasteNormen(CKrgPagina* p, HMODULE module, int32_t soort, const STR_VERBINDING* vrb);
void Vrb_PrintProjectGegevens(CKrgPagina* p, HMODULE module, const STR_VERBINDING* vrb, int32_t optie,
                              const char* bestand);
void Vrb_PrintKrachtenTabel(CKrgPagina* p, HMODULE module, const STR_VERBINDING* vrb);
// The support-moment split of a coupled beam: f, M' and V'.
void Vrb_SplitsSteunpuntMoment(double M, double V, double Mst, double* f, double* Mv, double* Vv);

void Vrb_PrintMeldingenOverzicht(CKrgPagina* p, HWND venster, HMODULE module, const STR_ALGEMENE_INSTELLINGEN* alg,
                                 const STR_UITVOER_INSTELLINGEN* uitv, const STR_VERBINDING* vrb);
float Vrb_EenheidFactor(float waarde, int32_t subOnderdeel);
void Vrb_FormatWaardeEenheid(char* buffer, int32_t size, double waarde, int32_t groep, int32_t soort);
// The number-format kind of a message's values (category 0 errors, 1 warnings, 2 checks).
int32_t Vrb_WaardeSoort(const STR_VRB_STATUS& s, int32_t categorie);
// The printed bolt row of a message (empty when none).
std::string Vrb_MeldingRijTekst(const STR_VRB_STATUS& s, const STR_ALGEMENE_INSTELLINGEN* alg,
                                const STR_VERBINDING* vrb);

// ---- calculation section services ----------------------------------------------------------

void Vrb_ControleerDrsnKlassen(STR_VERBINDING* vrb);
int32_t Vrb_NeemAfbreekVerzoek(int32_t* verzoek);
int32_t Vrb_HeeftBoutrijen(const STR_VERBINDING* vrb, int32_t van, int32_t tot);
int32_t Vrb_BoutrijNummer(const STR_ALGEMENE_INSTELLINGEN* alg, const STR_VERBINDING* vrb, int32_t s, int32_t r);
int32_t Vrb_GroepEindrijNummer(const STR_ALGEMENE_INSTELLINGEN* alg, const STR_VERBINDING* vrb, int32_t s,
                               int32_t k, int32_t r, int32_t t);
int32_t Vrb_DwkOnderdeelTekstOffset(int32_t methode);

// ---- input section tables -------------------------------------------------------------------

// A dimension or value as given: a whole number without decimals, otherwise to at most maxDec
// decimals with the trailing zeros dropped, keeping at least minDec.
std::string Vrb_MaatTekst(double waarde, int32_t minDec = 0, int32_t maxDec = 2);
// A length that may be absent (not given, 0): "-" then, else the value as given.
std::string Vrb_MaatOfStreep(double waarde);

// The heading formats the input section loads for the result tables.
const char* Vrb_FmtKnoopZonderFouten();
const char* Vrb_FmtKnoopMetFouten();
const char* Vrb_FmtIteratie();
const char* Vrb_FmtCombinaties();

CString QnRct_GetTekstUitGroep(int32_t groep, int32_t n);
void Vrb_PrintLabelTekstUitGroep(CKrgPagina* p, const char* label, int32_t waarde, int32_t groep);
void Vrb_PrintBasisGegevens(CKrgPagina* p, HMODULE module, const STR_VERBINDING* vrb, const char* knoopTekst);
void Vrb_PrintLasafmetingenBuis(CKrgPagina* p, HMODULE module, const STR_VERBINDING* vrb);
bool Vrb_IsProfielMateriaalUniform(const STR_VERBINDING* vrb);
void Vrb_PrintProfielen(CKrgPagina* p, const STR_VERBINDING* vrb, bool uniform);
void Vrb_PrintMaterialen(CKrgPagina* p, HMODULE module, const STR_VERBINDING* vrb);
void Vrb_PrintProfielGegevens(CKrgPagina* p, bool gekoppeld, const STR_VERBINDING* vrb, bool uniform);
void Vrb_PrintProfielBlok(CKrgPagina* p, bool gekoppeld, const STR_PROFIEL_GEG* pg, const STR_INVOER_GEG* ig,
                          int32_t index, bool berekendeKlasse, int32_t verbType, bool uniform);
// The warping constant as printed (cm6); on the reference output it is rounded to its step.
double Vrb_WelvingsConstante(double iw_mm6, int32_t uitvoerSoort);
// Size and marker texts of a weld (mode 1 the table form, 2 the drawing form).
void Vrb_FormatLas(const STR_LASGEGEVENS* las, int32_t mode, char* maat, int32_t maatGrootte, char* merk,
                   int32_t merkGrootte);
void Vrb_SetAttribFormaat(CKrgPagina* p, const char* formaat, const char* t1, const char* t2, const char* t3);
// Whether the plate table prints anything for the connection (the unknown-method warning on request).
bool Vrb_HeeftPlatenTabel(const STR_VERBINDING* vrb, bool waarschuw);
void Vrb_PrintPlaten(CKrgPagina* p, HMODULE module, const STR_VERBINDING* vrb);
// The printed positions of the bolt rows of a side, joined by ";".
std::string Vrb_BoutrijPosities(const STR_BOUTEN_PLAAT& btp, float plaatHoogte, int32_t orientatie);
void Vrb_PrintBoutrijen(CKrgPagina* p, HMODULE module, const STR_ALGEMENE_INSTELLINGEN* alg,
                        const STR_VERBINDING* vrb);
void Vrb_PrintBoutGegevens(CKrgPagina* p, HMODULE module, const STR_VERBINDING* vrb);
void Vrb_PrintBetonGegevens(CKrgPagina* p, const STR_VERBINDING* vrb);

// ---- appendices -----------------------------------------------------------------------------

KR_CAPI void KRVRB_VerklWoordenLijst_ID_lijst_Eurocode(const STR_UITVOER_INSTELLINGEN* uitv, int32_t voetplaat);
// The glossary items of the switches for the tables this connection prints.
void Vrb_VerklWoordenLijstVerbinding(const STR_UITVOER_INSTELLINGEN* uitv, const STR_VERBINDING* vrb);
KR_CAPI void KRVRB_ToegepasteArt_ID_lijst(const STR_UITVOER_INSTELLINGEN* uitv);
KR_CAPI void KRVRB_AfdVerklWL(CKrgPagina* p);
void Vrb_PrintVerklaringItem(CKrgPagina* p, HMODULE module, int16_t id, int16_t norm);
void Vrb_VerklaringCommando(CKrgPagina* p, const char* regel);

// ---- shared helpers of the report files ------------------------------------------------------

namespace vrbpr {
// Formats a text-library format with typed arguments; an empty text when they do not match.
std::string FormatArgs(const char* formaat, const KrgArg* args, int32_t n, size_t max = 1023);
template <class... A>
std::string Fmt(const char* formaat, const A&... args) {
    const KrgArg a[] = {krg_detail::Arg(args)..., KrgArg{KrgArg::Int}};
    return FormatArgs(formaat, a, static_cast<int32_t>(sizeof...(A)));
}
template <class... A>
std::string Fmt(const CString& formaat, const A&... args) {
    return Fmt(formaat.GetString(), args...);
}
// Prints a finished text as one line ("%s"); a cell wider than its column of the layout in force
// (or a line wider than the page) goes on over further lines in the same column.
void Regel(CKrgPagina* p, const std::string& tekst);
// Several texts printed as one row of lines (Regel each), all on one sheet.
void Regels(CKrgPagina* p, const std::vector<std::string>& teksten);
// The lines Regel prints for the text under the layout in force.
std::vector<std::string> Passend(const CKrgPagina* p, const std::string& tekst);
// Where the text ends on the line under the layout in force, mm from the margin.
float RegelEinde(const CKrgPagina* p, const std::string& tekst);
// The text right-aligned on the line printed last (the text given), or on a line of its own when
// it would run into it.
void Rechts(CKrgPagina* p, const std::string& vorigeRegel, const std::string& tekst);
std::string Cut(std::string s, size_t max);
std::string TrimRight(std::string s);
// Item n of a text group of the text library (empty when missing).
CString Groep(int32_t groep, int32_t n);
std::string Str(HMODULE module, int32_t id, size_t max = 999);         // plain string
std::string StrSpecial(HMODULE module, int32_t id, size_t max = 999);  // code words replaced
// The name of a member of the connection by its position (1 column, 2 right beam, 3 left beam,
// 4 upper column), code words replaced: the member of a base plate is its column.
std::string Vrb_ZijdeNaam(HMODULE module, const STR_VERBINDING* vrb, int32_t positie, size_t max = 79);
void Vrij(CKrgPagina* p, int32_t regels, int32_t kop, int32_t modus);
// Text n of a text group as a string; the attributes set to such a text, or reset.
std::string T(int32_t groep, int32_t n);
void Attr(CKrgPagina* p, const std::string& masker);
void Attr(CKrgPagina* p, const char* masker);
void Reset(CKrgPagina* p);
// The formula or article text of a text id with the standard's name removed (empty for id < 1).
std::string Frm(HMODULE module, int32_t id);
// Stored N and Nmm as printed kN and kNm (by value: record fields may lie 4-aligned).
inline double kN(double v) { return v / 1000.0; }
inline double kNm(double v) { return v / 1000000.0; }
// A unity check that counts as exceeded.
inline bool Overschreden(double uc) { return uc > 1.004999; }
// Prints the format of a text group with the arguments as one line ("%s").
template <class... A>
void Print(CKrgPagina* p, int32_t groep, int32_t n, const A&... args) {
    Regel(p, Fmt(Groep(groep, n), args...));
}
}  // namespace vrbpr

// ---- calculation section tables --------------------------------------------------------------

void Vrb_PrintBezwijkKrachten(CKrgPagina* p, HMODULE module, const STR_VERBINDING* vrb, int32_t s);
void Vrb_PrintConsoleComponent(CKrgPagina* p, HMODULE module, const STR_RES_BEZWMECH& c, int32_t g, int32_t groep,
                               const std::string& extra);
// The formula text of shear item i (0 to 4) of the component table.
int32_t Vrb_DwkItemFormuleTekst(int32_t i);
double Vrb_NEff(double n, double m1);
void Vrb_PrintTStukken(CKrgPagina* p, HMODULE module, const STR_ALGEMENE_INSTELLINGEN* alg, const STR_VERBINDING* vrb,
                       int32_t s);
void Vrb_PrintTStukKop(CKrgPagina* p, HMODULE module, const STR_VERBINDING* vrb, int32_t s, int32_t k, int32_t groep);
void Vrb_PrintLijfLasComponenten(CKrgPagina* p, HMODULE module, const STR_ALGEMENE_INSTELLINGEN* alg,
                                 const STR_VERBINDING* vrb, int32_t s);
void Vrb_PrintBoutrijKrachten(CKrgPagina* p, HMODULE module, const STR_ALGEMENE_INSTELLINGEN* alg,
                              const STR_VERBINDING* vrb, int32_t s);
void Vrb_PrintActueleBoutrijKrachten(CKrgPagina* p, HMODULE module, const STR_ALGEMENE_INSTELLINGEN* alg,
                                     const STR_VERBINDING* vrb, int32_t s);
// The consistency mark of a sum against the joint's value and resistance (1 % either way).
bool Vrb_SomAfwijkend(double som, double waarde, double weerstand);
void Vrb_PrintStijfheidZijde(CKrgPagina* p, HMODULE module, const STR_VERBINDING* vrb, int32_t staaf, int32_t s,
                             const STR_UITVOER_INSTELLINGEN* u);
void Vrb_PrintStijfheidComponenten(CKrgPagina* p, HMODULE module, const STR_VERBINDING* vrb, int32_t staaf, int32_t s,
                                   int32_t j);
void Vrb_PrintStijfheden(CKrgPagina* p, HMODULE module, const STR_VERBINDING* vrb, int32_t s);

void Vrb_PrintToetsVerbinding(CKrgPagina* p, HMODULE module, const STR_VERBINDING* vrb);
void Vrb_PrintToetsMomentZijde(CKrgPagina* p, HMODULE module, const STR_VERBINDING* vrb, int32_t pz);
void Vrb_BepNormaalkrachtVlaggen(const STR_VERBINDING* vrb, int32_t* normaal, int32_t* art44315);
void Vrb_PrintToetsMomentRegels(CKrgPagina* p, HMODULE module, const STR_VERBINDING* vrb, int32_t pz, int32_t groep,
                                int32_t d, int32_t art44315, int32_t laatste);
void Vrb_PrintToetsConsolesnede(CKrgPagina* p, const STR_VERBINDING* vrb, HMODULE module);
void Vrb_PrintToetsVoetplaat(CKrgPagina* p, HMODULE module, const STR_VERBINDING* vrb, int32_t groep, int32_t d,
                             int32_t ankerSoort);
void Vrb_PrintToetsVerankering(CKrgPagina* p, HMODULE module, const STR_VERBINDING* vrb, int32_t groep, int32_t d,
                               int32_t s);
void Vrb_PrintToetsAnkers(CKrgPagina* p, HMODULE module, const STR_VERBINDING* vrb, int32_t groep);
// The unity check E / R of the anchor table: 999 with R 0 and E not 0, 0 with both 0.
double Vrb_AnkerUc(double E, double R);
void Vrb_PrintDwkBoutrijen(CKrgPagina* p, HMODULE module, const STR_VERBINDING* vrb, int32_t pz);
void Vrb_PrintToetsDwarskrachtZijde(CKrgPagina* p, HMODULE module, const STR_VERBINDING* vrb, int32_t pz);
// The table text of a shear check: parentheses dropped, a long text with a blank at 6 cut to 5.
std::string Vrb_DwkTabelTekst(const char* tekst);
void Vrb_PrintToetsProfielen(CKrgPagina* p, HMODULE module, const STR_VERBINDING* vrb);
// The entry test of the classification tables and the moment-rotation figure: a beam-to-column
// joint or base plate with a bolted or welded side.
bool Vrb_HeeftKlassificatie(const STR_VERBINDING* vrb);
void Vrb_PrintMomentKlassifikatie(CKrgPagina* p, HMODULE module, STR_VERBINDING* vrb);
void Vrb_PrintStijfheidsKlassifikatie(CKrgPagina* p, HMODULE module, STR_VERBINDING* vrb);
void Vrb_KnipPolylijn(float* X, float* Y, int32_t n, float xmax, float ymax);
// The pinned boundary of a beam joint in the relative axes of the moment-rotation figure:
// M/M_pl at the relative rotation phi E I_b / (L_b M_pl) (EN 1993-1-8 5.2.2.5(1), 0.5 E I_b / L_b).
float Vrb_ScharnierGrensM(float phi);
void Vrb_PrintMPhiDiagram(CKrgPagina* p, HMODULE module, int32_t modus, float pen, STR_VERBINDING* vrb, int32_t pz,
                          int32_t resultaten);

void Vrb_PrintDrukzone(CKrgPagina* p, HMODULE module, const STR_VERBINDING* vrb);
// The moment sign of the tension-zone table: -1, 0 or +1.
int32_t Vrb_TrekzoneMomentTeken(double M);
void Vrb_PrintTrekzone(CKrgPagina* p, const STR_VERBINDING* vrb);
void Vrb_PrintVerankeringslengte(CKrgPagina* p, const STR_VERBINDING* vrb);
void Vrb_PrintAnkerToetsen(CKrgPagina* p, const STR_VERBINDING* vrb);
// The limit edge distance of the concrete edge check: max(10 h_ef, 60 d_nom).
double Vrb_AnkerRandGrens(double hef, double dnom);

void Vrb_PrintBuisTussenresultaten(CKrgPagina* p, HMODULE module, const STR_ALGEMENE_INSTELLINGEN* alg,
                                   const STR_VERBINDING* vrb);
void Vrb_PrintWaardeRegel(CKrgPagina* p, int32_t groep, int32_t a, int32_t b, const char* formaat, double x);
void Vrb_PrintBuisAfschuiving(const STR_VERBINDING* vrb, CKrgPagina* p, int32_t n, int32_t groep);
void Vrb_PrintBuisBezwijkKrachten(CKrgPagina* p, HMODULE module, const STR_VERBINDING* vrb);
void Vrb_PrintVerbandTussenresultaten(CKrgPagina* p, const STR_VERBINDING* vrb);
void Vrb_PrintVerbandBezwijkKrachten(CKrgPagina* p, HMODULE module, const STR_VERBINDING* vrb);
