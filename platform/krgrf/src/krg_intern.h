// Inner state of the report page: layout state, fonts, and the process-wide tables.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "plat_guard.h"
#include "plat_krgrf.h"
#include "plat_krlib.h"

typedef struct _cairo cairo_t;

// Font of a font number: face, bold, size in pt.
struct KrgFont {
  const char* familie;
  bool vet;
  float grootte;
};

// One run of characters of equal attributes.
struct KrgRun {
  std::string utf8;
  bool vet = false;
  float factor = 1.0f;   // size factor (sub- and superscript)
  float dy = 0.0f;       // baseline shift in em, positive downwards
  bool onderstreept = false;
  bool mono = false;
};

struct KrgPen {
  int32_t stijl = 0;
  float breedte = 0.25f;
  uint32_t kleur = 0;
};

// A text held back until the figure is drawn (krg_HoudTekstenVast): its item at every place it may
// take, the leader to each place (none when empty), and the sheet and drawing area it belongs to.
struct KrgVrijeTekst {
  std::vector<KrgItem> plekken, leiders;
  float inzet = 0.0f;
  size_t blad = 0;
  float areaX = 0, areaY = 0, areaB = 0, areaH = 0;
};

// A table head (its title, column heads and unit line) and where it began: it stays with the first
// line printed below it. Ended by its rule (krg_PrintUnderLine) from the start of its block, or
// marked by the report (krg_TabelKopBegin, krg_TabelKopEinde).
struct KrgKop {
  enum Toestand : int32_t { Geen, Open, Klaar } toestand = Geen;  // open: its lines are being printed
  bool gemarkeerd = false;   // begun by krg_TabelKopBegin: a rule does not end it
  size_t blad = 0;           // sheet (index) it stands on
  size_t item = 0;           // its first item on that sheet
  size_t einde = 0;          // the sheet's items when it ended: a line after them is its first row
  size_t actie = 0, inhoud = 0;  // the record's calls and the contents entries from its start on
  float y = 0.0f;            // print position at its start
  float yEinde = 0.0f;       // print position after it, once it ended
};

struct KrgPaginaModel {
  std::vector<KrgBlad> bladen;
  std::vector<KrgFiguur> figuren;
  std::vector<KrgInhoud> inhoud;
  std::string attrib;               // sticky attribute mask
  // Column layout of krg_SetAttrib ("|12|30r"): tab stops in characters, r right-aligned there.
  std::vector<std::pair<int32_t, bool>> kolommen;
  int32_t laatsteRegel = -1;        // item of the last printed line on the current sheet
  float laatsteBasis = 0.0f;        // its baseline
  bool inKop = false;               // a head routine is running
  int32_t vastRegels = 0;           // lines to keep together (krg_NumberOfRegularLinesToKeepTogether)
  KrgKop kop;                       // the table head last printed
  // Rows may follow the head (krg_HerhaalTabelKop): from its end until a heading font, a contents
  // entry, a page break or krg_GeenTabelKop. Rows that run on to a new sheet take it along.
  bool kopHerhalen = false;
  bool tabelOpen = false;
  float vorigBladEinde = 0.0f;      // print position where the sheet before ended
  size_t vorigBladBegin = 0;        // its first item after its frame
  float nodigBijBlad = -1.0f;       // the room asked when the current sheet began (mm, -1: a line)
  KrgKop blok;                      // start of the current block: where a head its rule ends began
  size_t bladBegin = 0;             // first item after the current sheet's frame
  size_t inhoudBijRegel = 0;        // contents entries when the last line was printed: later ones
                                    // belong to what follows (a part heading's entry before its title)
  KrgPen pen, oudePen;
  bool kwast = false;
  uint32_t kwastKleur = 0;
  int32_t figuur = -1;              // open figure
  bool clip = false;
  float clipX = 0, clipY = 0, clipB = 0, clipH = 0;
  double asX = 0, asY = 0, asHoek = 0;  // graphics axes
  float figFont[2] = {0.0f, 0.0f};      // scaled sizes of figure fonts 0 and 1 (0: default)
  std::string dxfLaag = "0", txtLaag = "0", dxfFont;
  // The DXF properties a drawing gave its layers (krg_SetDxfLaagStijl): colour index, line weight
  // (mm) and pen style of the line type; the first given holds.
  struct LaagStijl {
    int32_t kleur = 7;
    float breedte = 0.25f;
    int32_t stijl = 0;
  };
  std::map<std::string, LaagStijl> laagStijlen;
  float dxfLijnTypeSchaal = 0.0f;       // line-type scale of the DXF (krg_SetDxfLijnTypeSchaal)
  float txtGrootte = 0.0f;              // DXF text size, model units (0: from the font)
  float areaX = 0, areaY = 0, areaB = 0, areaH = 0;  // drawing area of krg_Init_Fig, mm
  float xmin = 0, ymax = 0;             // world window corner at the area's top-left
  bool tekstenVast = false;             // texts of several places wait for the figure's geometry
  std::vector<KrgVrijeTekst> vastgehouden;
  // Report frame (krg_SetRapportKader): head rows of a left and a right text above a rule, a foot
  // line with the page label on the right; taken by every sheet begun after it is set.
  bool kader = false;
  std::vector<std::pair<std::string, std::string>> kopRegels;
  std::string voet;
  std::string pdfTitel, pdfAuteur, pdfOnderwerp;  // PDF document information (CP1252)
};

namespace krg {

// The failure path of the library's exports (PlatGuard).
inline constexpr krlib::ExportPad kFout{"KRGRF"};

KrgFont Font(int32_t font);
float RegelHoogte(int32_t font);  // mm
// Runs of a CP1252 text under an attribute mask (H Greek, C bold, F subscript, S superscript,
// U underline), for font `font`.
std::vector<KrgRun> Runs(int32_t font, const std::string& tekst, const std::string& attrib);
float Breedte(int32_t font, float grootte, const std::string& tekst, const std::string& attrib);  // mm
// Sets the context's font: the face of a family and weight (found once a process, see
// lettertypen.cpp) at a size in the context's units.
void KiesLettertype(cairo_t* cr, const char* familie, bool vet, double grootte);
// The file that keeps the faces found (tests; empty: none kept), and the faces of this process
// given up, so the next text looks them up again.
void LettertypenBestand(const std::string& naam);
void LettertypenVergeten();
std::string NaarUtf8(unsigned char c, bool grieks);
std::string Utf8(const std::string& cp1252);
// The sign byte that makes the next letter Greek or the next digit a super- or subscript.
// One printed sign of a text from byte i on: its UTF-8 in utf8, the bytes it takes returned.
size_t Teken(const std::string& tekst, size_t i, bool grieks, std::string& utf8);
// The printed signs of a text: the character columns it takes in the text output.
int32_t Tekens(const std::string& tekst);

KrgPaginaModel& M(CKrgPagina* p);
void Actie(CKrgPagina* p, KrgPaginaActie a);
void ZorgVoorBlad(CKrgPagina* p);
// A new sheet. A table head at the foot of the sheet before, without a line below it, goes along
// when it and `nodig` mm fit on the new sheet (it is not the sheet's first text): true when it went.
bool NieuwBlad(CKrgPagina* p, float nodig = -1.0f);
// The current print position as the start of a block (a keep request, a blank line, a heading).
void BlokBegin(CKrgPagina* p);
// Before the first line of a sheet that rows of an open table run on to: the table moves there
// whole when it is short and fits, else its head is printed again at the top.
void TabelDoorBlad(CKrgPagina* p, float nodig);
// At a head's rule: the start of its block at the foot of the sheet before goes along to the top
// of this one (krg_HerhaalTabelKop), when the head is short.
void KopBijElkaar(CKrgPagina* p);
float Onderkant(const CKrgPagina* p);
float BovenkantTekst(const CKrgPagina* p);
// Prints one line of text at x (mm from the left margin) with the given alignment.
void Regel(CKrgPagina* p, const std::string& tekst, float x, int32_t uitlijning, int32_t tekstKolom);
// A text item in the current font and attributes, aligned to the anchor (mm on paper) at baseline y.
KrgItem TekstItem(CKrgPagina* p, const std::string& tekst, float anker, int32_t uitlijning, float y);
// The text cut to its length (-1: whole).
std::string Deel(const char* tekst, int32_t lengte);
void Afronden(CKrgPagina* p);      // fills in the page labels of the headings
void SoftAssert(const char* wat, const char* formaat);
// An exception stops at the export: an allocation failure sets the page's stop byte; the export
// returns its failure value 0.
int32_t Uitzondering(CKrgPagina* p) noexcept;
std::string Tekst(unsigned id);    // language-library text, empty when missing
float TekenKarakterMm();           // width of one character column in the text output, mm

// A file the renderers write, opened new (or emptied): false from the first write that failed
// on; Sluit closes it and is true only when the file was opened and every write and the close
// succeeded.
class Bestand {
 public:
  explicit Bestand(const char* pad);
  ~Bestand();
  Bestand(const Bestand&) = delete;
  Bestand& operator=(const Bestand&) = delete;
  bool Schrijf(const void* data, size_t n);
  bool Sluit();

 private:
  int fd_ = -1;
  bool fout_ = false;
};
// The text as the whole file at `pad`, every write and the close checked.
bool SchrijfBestand(const char* pad, const std::string& inhoud);

// Figure coordinates.
void NaarPapier(CKrgPagina* p, float x, float y, float& px, float& py);
float SchaalMm(CKrgPagina* p);     // mm per model unit
void ItemFiguur(CKrgPagina* p, KrgItem& it);
void ResetFiguren();
void ResetTabellen();

}  // namespace krg
