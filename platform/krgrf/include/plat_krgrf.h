// Stand-in for the graphics library: the report page and drawing context. Every call made on a page
// is recorded in order (`CKrgPagina::acties`), and the page model lays the calls out on A4 pages
// (`CKrgPagina::Bladen`) that render to PDF, UTF-8 text and PNG; figures also render to DXF.
// Units: millimetres on paper, measured from the paper's top-left corner; figure calls take model
// units of the figure's world window (y upwards). Texts are CP1252 bytes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "plat_win32.h"

class CQnArchive;
class CKrgPagina;

typedef uint32_t KRG_HDC;  // device-context slot of the drawing-context record
typedef uint32_t KRG_HRGN; // region handle: 0 is no region

#pragma pack(push, 4)
// The drawing-context record as hosts allocate it (its size is checked by the hosts' version test).
struct KRG_thDC {
  KRG_HDC hDC;             // device context of a screen drawing, 0 on paper
  int32_t hUitvoer;        // output handle: 0 when the page is not printing
  int32_t soort;           // 2 paper, 10 XML (records go to the archive instead of the page)
  int32_t hArchief;        // non-zero while an archive is attached (the archive itself: CKrgPagina)
  float margeLinks;        // mm
  float margeRechts;
  float margeBoven;
  float margeOnder;
  float bladBreedte;       // paper size, mm (A4: 210 x 297)
  float bladHoogte;
  float bruikbareBreedte;  // paper less the margins
  float bruikbareHoogte;
  float printX;            // current print position, mm from the paper's top-left corner
  float printY;
  int32_t font;            // current font number
  float penBreedte;        // pen width of the figures, mm
  float schaal;            // model units per mm of the current figure
  uint8_t afgebroken;      // abort byte: the report stops at the next check
  uint8_t gestopt;         // stop byte: set by writers that ran out of memory
  uint8_t papier;          // non-zero when printing
  uint8_t inFiguur;        // non-zero between krg_FigStart and krg_FigEnd
  int32_t bladNummer;      // number of the current sheet (1 = first sheet of this report)
  float figX, figY, figB, figH;       // figure area on paper, mm
  float wereldX0, wereldY0;           // world point at the area's left, bottom edge
  float figSchaal;                    // model units per mm set by krg_Init_Fig
  int32_t scherm;                     // 1: a screen drawing (krg_InitthDC / krg_Init)
  uint32_t venster;                   // window slot of a screen drawing
  char koptekst[80];                  // heading text printed at the top of every sheet
  char tekst1[80];                    // the two texts of the host's drawing settings
  char tekst2[80];
  float klipXmin, klipYmin, klipXmax, klipYmax;  // clip window of the current figure, model units
  uint32_t vlaggen;                   // flags word of the drawing (bit 0: a drawing pass is running)
  char reserve[1276 - 372];
};
#pragma pack(pop)

// One recorded call on a page.
struct KrgPaginaActie {
  enum Soort : int32_t {
    MoveTo = 1, LineTo = 2, PrintVrij = 3, Regel = 4, SkipLine = 5, Onderstreep = 6, NieuwBlad = 7,
    Font = 8, Attrib = 9, FigStart = 10, FigEnd = 11, Cirkel = 12, Boog = 13, Ellips = 14, TekstUit = 15,
    Symbool = 16, Pen = 17, TabelCel = 18, TabelPrint = 19, Dib = 20, Geweigerd = 21, TabelGeg = 22,
    Blok = 23, Clip = 24, KopRoutine = 25, Veelhoek = 26
  };
  KrgPaginaActie(Soort s = MoveTo, float px = 0.0f, float py = 0.0f, int32_t n = 0) : soort(s), x(px), y(py), aantal(n) {}
  Soort soort;
  float x = 0.0f;     // pen or text position (MoveTo, LineTo, figure calls: model units)
  float y = 0.0f;
  int32_t aantal = 0; // empty lines (PrintVrij, SkipLine); kept lines; table row
  std::string tekst;  // printed text (CP1252), symbol name, refused template
  std::string attrib; // attribute mask in force
  int32_t font = 0;   // font in force
  int32_t blad = 0;   // sheet it landed on
  float waarde = 0.0f;// radius, angle, height: the call's own value
  int32_t kolom = 0;  // table column
};

// What the page model draws, in mm on one sheet.
struct KrgItem {
  enum Soort : int32_t { Tekst = 1, Lijn, Polygoon, Cirkel, Boog, Ellips, Beeld, Blok };
  Soort soort = Tekst;
  float x = 0, y = 0, x2 = 0, y2 = 0;    // text: start of the baseline; line: ends; ellipse: box
  float r = 0, a0 = 0, a1 = 0;           // circle and arc (degrees, counter-clockwise)
  std::vector<std::vector<float>> ringen; // polygon rings: x0, y0, x1, y1, ...
  std::string tekst, attrib;             // CP1252 text, its per-character attribute mask
  int32_t font = 2;
  float grootte = 10.0f;                 // font size, pt
  float hoek = 0.0f;                     // text angle, degrees counter-clockwise
  uint32_t kleur = 0;                    // RGB as COLORREF
  float penBreedte = 0.25f;
  int32_t penStijl = 0;                  // 0 solid, 1 dash, 2 dot, 5 none
  bool gevuld = false;
  uint32_t vulKleur = 0;
  bool omtrek = true;
  int32_t figuur = -1;                   // figure it belongs to, -1 on the page
  std::string laag;                      // DXF layer
  std::string stijl;                     // DXF text style (font name), empty: the standard style
  bool clip = false;                     // clip rectangle (clipX..) applies
  float clipX = 0, clipY = 0, clipB = 0, clipH = 0;
  int32_t beeldB = 0, beeldH = 0;        // image pixels, RGB rows from the top
  std::vector<uint8_t> pixels;
  bool en = false;                       // image: combined with what lies below by AND
  float sx = 1, sy = 1;                  // block scale
  float anker = 0;                       // text: the x it is aligned to
  int32_t uitlijning = 0;                // text: 0 left, 1 centre, 2 right of the anchor
  int32_t tekstKolom = -1;               // text: character column in the text output (-1: from x)
};

struct KrgBlad {
  int32_t nummer = 0;                    // page number printed in the heading
  std::vector<KrgItem> items;
};

// A figure: its area and the map from model units to paper, for the DXF and PNG writers.
struct KrgFiguur {
  int32_t blad = 0;
  float x = 0, y = 0, b = 0, h = 0;      // area on paper, mm
  float wx0 = 0, wy0 = 0, schaal = 1;    // model point at the figure's top-left corner, model units per mm
  float minX = 0, minY = 0, maxX = 0, maxY = 0;  // extent of the drawn points, model units
  bool extent = false;
};

struct KrgInhoud {
  std::string tekst;
  int32_t sleutel = 0;
  int32_t blad = 0;
};

#pragma pack(push, 4)
struct KRG_PUNT {
  int32_t x, y;
};
#pragma pack(pop)

struct KrgPaginaModel;  // layout state (pages, tables, figures in progress)

// The report page: the context record, the call record and the laid-out sheets. The constructor
// gives the zeroed context that callers would otherwise clear themselves (the class owns its record).
class CKrgPagina : public KRG_thDC {
 public:
  CKrgPagina();
  ~CKrgPagina();
  CKrgPagina(const CKrgPagina&) = delete;
  CKrgPagina& operator=(const CKrgPagina&) = delete;

  std::vector<KrgPaginaActie> acties;
  float penX = 0.0f;
  float penY = 0.0f;
  uint32_t tekstKleur = 0xFFFFFFFFu;  // colour of figure texts; all bits set: the pen's colour
  // Closed outlines drawn in XOR mode on the screen (device units); drawing one again removes it.
  std::vector<std::vector<KRG_PUNT>> xorLijnen;
  int32_t vrijeRegels = 0;   // empty lines printed so far
  CQnArchive* archief = nullptr;  // the XML archive of a kind-10 page (native pointer, beside the record)
  HWND schermVenster = nullptr;   // the window of a screen drawing (krg_Init), which keeps it when the page goes

  // Clears the record and the sheets; the context keeps its kind and settings.
  void Wis();
  const std::vector<KrgBlad>& Bladen() const;
  const std::vector<KrgFiguur>& Figuren() const;
  const std::vector<KrgInhoud>& Inhoud() const;
  KrgPaginaModel& Model();
  const KrgPaginaModel& Model() const;

 private:
  std::unique_ptr<KrgPaginaModel> model_;
};

#pragma pack(push, 4)
// Settings record of the output-settings dialog.
struct KRG_INSTELLINGEN {
  int32_t bladPrefixBron;     // 1 from the project, 2 from the XML document
  int32_t paginaNummering;    // 0 none, 1 page number, 2 page number of total
  int32_t eersteBladNummer;
  char bladPrefix[20];
  float marges[4];            // left, right, top, bottom, mm
  int32_t fontGrootte[3];     // body, heading, section title, pt
};

// Table descriptor: zero-filled by the caller; `aantalRijen` may be lowered before printing.
struct KRG_TABEL {
  int32_t aantalRijen;
  int32_t aantalKolommen;
  int32_t kopRijen;
  uint32_t handle;            // internal table, 0 when not defined
};

struct KRG_RECHTHOEK {
  int32_t left, top, right, bottom;
};

// Device-independent bitmap: an info block (header and palette) and a bits block, or one packed
// block (both handles equal).
struct KRG_DIB {
  HGLOBAL info;
  HGLOBAL bits;
  int32_t breedte, hoogte;    // pixels, set by krg_InitDIB
  uint32_t handle;            // decoded picture, 0 when not initialised
};

// Saved size of a scaled figure font.
struct KRG_FONTAFM {
  float grootte;
};
#pragma pack(pop)

static_assert(sizeof(KRG_thDC) == 1276, "drawing-context record size checked by the hosts");
static_assert(sizeof(KRG_TABEL) == 16);

// Head routine of krg_PrintVrij: called with the page and the head argument.
typedef void (*KrgKopRoutine)(CKrgPagina* pagina, void* argument);

// One argument of a typed format call.
struct KrgArg {
  enum Soort : int32_t { Int, Dbl, Str, Ptr } soort;
  long long i = 0;
  double d = 0.0;
  const char* s = nullptr;
};

extern "C" {

// ---- context, settings, fonts -------------------------------------------------------------
int32_t krg_thDCsize(void);
int32_t krg_InitthDC(CKrgPagina* dc, const char* tekst1, const char* tekst2, int32_t a, int32_t b, int32_t soort,
                     int32_t c, int32_t d);
int32_t krg_Init(CKrgPagina* dc, HWND venster, KRG_HDC hdc, int32_t optie);
// The last screen drawing made on a window through krg_Init (a paint routine's page, kept when
// it goes), null when there is none: what a window shows, for the host's renderers and tests.
CKrgPagina* krg_SchermTekening(HWND venster);
int32_t krg_Init_Page(CKrgPagina* dc);  // fills bruikbareBreedte / bruikbareHoogte, returns 1
void krg_SetFlag(int32_t vlag);
int32_t krg_GetFlag(void);
void krg_Init_Instellingen(KRG_INSTELLINGEN* instellingen);
// Host side: takes over margins, first page number, numbering and prefix; 0 when a value is out of range.
int32_t krg_SetInstellingen(const KRG_INSTELLINGEN* instellingen);
int32_t krg_GetGebruikVanBladPrefixUitXmlOfProject(void);
void krg_SetGebruikVanBladPrefixUitXmlOfProject(int32_t bron);
int32_t krg_GetPaginaNummeringInstelling(void);
void krg_SetPaginaNummeringInstelling(int32_t nummering);
int32_t krg_GetBladPrefix(const char* tekst, char* buffer20, int32_t bewaar);
void krg_RecreateFonts(int32_t s1a, int32_t s1b, int32_t s2a, int32_t s2b, int32_t s3a, int32_t s3b, int32_t f1,
                       int32_t f2);
void krg_DestroyDefaultFonts(void);
void krg_DestroyTabelFont(void);
void krg_FreeFontList(void) noexcept;
int32_t krg_GetTabelFont(char* naam64, int32_t* grootte);
uint32_t krg_CreateOrGetHfontTabel(HWND venster);
uint32_t krg_GetFontHandle(int32_t font);
void krg_Free_LokaleGriekseFonts(uint32_t* handles, int32_t aantal);
int32_t krg_ChangeFont(HWND venster, int32_t control, const char* naam, int32_t optie);
int32_t krg_SetWindowTextAttrib(HWND venster, int32_t control, const char* tekst, const char* attrib, int32_t modus);
const char* krg_MakeRtfText(const char* attrib, const char* tekst, int32_t modus);

// ---- report text ---------------------------------------------------------------------------
void krg_Sel_font(CKrgPagina* pagina, int32_t font);
void krg_SetAttrib(CKrgPagina* pagina, const char* masker);
void krg_PrintLine(CKrgPagina* pagina, const char* tekst, int32_t lengte);
void krg_PrintSkipLine(CKrgPagina* pagina, int32_t aantal);
void krg_PrintUnderLine(CKrgPagina* pagina);
void krg_PrintAt(CKrgPagina* pagina, float kolom, const char* tekst, int32_t lengte);
void krg_PrintRight(CKrgPagina* pagina, const char* tekst, int32_t lengte);
void krg_PrintRightAt(CKrgPagina* pagina, float rechts, const char* tekst, int32_t lengte);
// Keeps the next lines together: keep = {lines, heading lines}; returns 1 when a new sheet started.
int32_t krg_PrintVrij(CKrgPagina* pagina, const int32_t* keep, int32_t modus, float extra, KrgKopRoutine kop,
                      void* kopArgument, int32_t eersteKeer);
void krg_NumberOfRegularLinesToKeepTogether(CKrgPagina* pagina, int32_t aantal);
// The room left on the current sheet above its foot, and the height of a line of a font (mm).
float krg_RuimteOver(CKrgPagina* pagina);
float krg_RegelHoogte(int32_t font);
void krg_SkipToNextPage(CKrgPagina* pagina, float fractie);
// Table heads: a head never stands at a sheet's foot without its first row. A head ends at its rule
// (krg_PrintUnderLine), from the start of its block (the last keep request, blank line or heading
// font); a head the page cannot see so (column heads below the rule, a title without one) is marked
// from its first line (Begin) to after its last (Einde). A head and its first row that do not fit
// go to the next sheet together. krg_GeenTabelKop: the lines just printed with their rule close
// what stands above them (a verdict), they are no head.
void krg_TabelKopBegin(CKrgPagina* pagina);
void krg_TabelKopEinde(CKrgPagina* pagina);
void krg_GeenTabelKop(CKrgPagina* pagina);
// With aan 1, the rows of a table that run on to a new sheet take their head along: a table of at
// most a third of a sheet moves to the new sheet whole, a longer one gets its head again at the
// top. A table's rows are its lines from its head on, until a heading font, a contents entry, a
// page break or krg_GeenTabelKop. Returns the setting before.
int32_t krg_HerhaalTabelKop(CKrgPagina* pagina, int32_t aan);
// The lines a text takes when printed now in the font, with the column layout and attributes in
// force: 1, or more when it wraps at the printable width.
int32_t krg_AantalRegels(CKrgPagina* pagina, int32_t font, const char* tekst);
void krg_SetTabelGeg1(CKrgPagina* pagina, const char* tekst, int32_t sleutel);
// Formats one line from already typed arguments (the krg_Printf template below fills them).
int32_t krg_PrintfArgs(CKrgPagina* pagina, int32_t omloop, const char* formaat, const KrgArg* args, int32_t n);
int32_t krg_AantalGeweigerdeFormaten(void);
// A text wrapped into character columns: the first line holds at most kolomEinde characters,
// further lines start with kolomStart blanks; lines break after one of the break characters.
int32_t krg_PrintfAutoWrapKolom(CKrgPagina* pagina, const char* tekst, int32_t optie, const char* breekTekens,
                                int32_t kolomStart, int32_t kolomEinde);  // refused templates since the start of the process

// ---- tables ----------------------------------------------------------------------------------
int32_t krg_TableDefine(int32_t rijen, int32_t kolommen, int32_t kopRijen, KRG_TABEL* tabel, int32_t raster);
int32_t krg_TableDefineCol(KRG_TABEL* tabel, int32_t kolom, int32_t breedte, int32_t uitlijning, int32_t optie);
int32_t krg_TableDefineCells(KRG_TABEL* tabel);
int32_t krg_TableDefineHeader(KRG_TABEL* tabel, int32_t kop, const char* t1, const char* t2, const char* t3,
                              int32_t aantal);
int32_t krg_TableDefineSubHeader(KRG_TABEL* tabel, int32_t kop, const char* t1, const char* t2);
int32_t krg_TableFillCol(KRG_TABEL* tabel, int32_t kolom, int32_t vanafRij, const char* tekst);
int32_t krg_TableCell_Text(KRG_TABEL* tabel, int32_t rij, int32_t kolom, const char* formaat, const char* attrib,
                           const char* tekst);
int32_t krg_TableCell_Double(KRG_TABEL* tabel, int32_t rij, int32_t kolom, const char* formaat, const char* attrib,
                             double waarde);
int32_t krg_TableCellSpan(KRG_TABEL* tabel, int32_t rij, int32_t kolom, int32_t rijen);
int32_t krg_TablePrint(KRG_TABEL* tabel, CKrgPagina* pagina, int32_t positie, int32_t a, int32_t b);
void krg_TableFree(KRG_TABEL* tabel);

// ---- figures ---------------------------------------------------------------------------------
int32_t krg_FigStart(CKrgPagina* pagina, float hoogte);
int32_t krg_Init_Fig(CKrgPagina* pagina, float x0, float y0, float breedte, float hoogte, int32_t r,
                     float xmin, float ymin, float xmax, float ymax, int32_t aspect, int32_t scherm);
void krg_Set_Schaal(CKrgPagina* pagina, float schaal);
int32_t krg_FigEnd(CKrgPagina* pagina);  // 0 when the report must stop
int32_t krg_X(CKrgPagina* pagina, float x);  // device units: 0.1 mm from the paper's left edge
int32_t krg_Y(CKrgPagina* pagina, float y);  // 0.1 mm from the paper's top edge
// Device position of a model point (through the axes), unrounded: 0.1 mm from the paper's edges.
float krg_Xf(CKrgPagina* pagina, float x, float y);
float krg_Yf(CKrgPagina* pagina, float x, float y);
void krg_AddPointMinMax(CKrgPagina* pagina, float x, float y);
void krg_Init_Ass(CKrgPagina* pagina, float x, float y, float hoek);
void krg_Move_Ass(CKrgPagina* pagina, float dx, float dy, float hoek);
void krg_MoveTo(CKrgPagina* pagina, float x, float y);
void krg_LineTo(CKrgPagina* pagina, float x, float y);
void krg_Cir(CKrgPagina* pagina, float x, float y, float r);
void krg_ArcCen(CKrgPagina* pagina, float x, float y, float r, float begin, float eind);
void krg_Ellipse(CKrgPagina* pagina, float x1, float y1, float x2, float y2);
// Alignment code: units horizontal (0 left, 1 centre, 2 right), tens vertical (0 baseline, 1 middle,
// 2 top, 3 bottom).
void krg_TextOut(CKrgPagina* pagina, float x, float y, float hoek, int32_t uitlijning, const char* tekst,
                 int32_t lengte);
// The box (four corners x, y on paper, mm, clockwise from the top-left of the text) of a recorded
// text: from 0.2 em below its baseline to 0.75 em above, over its measured width.
void krg_TekstItemKader(const KrgItem* tekst, float* kader);
// The box krg_TextOut would give this text now, in the font, axes and alignment in force.
void krg_TekstKader(CKrgPagina* pagina, float x, float y, float hoek, int32_t uitlijning, const char* tekst,
                    float* kader);
// 1 when the box, shrunk by `inzet` mm towards its centre, lies inside the open figure and its
// drawing area (krg_Init_Fig) and meets nothing drawn in it so far (texts by their box, lines,
// polygon edges, circles); else 0.
int32_t krg_KaderVrij(CKrgPagina* pagina, const float* kader, float inzet);
// A place a text may take: its anchor and alignment code (as krg_TextOut), and the start of its
// leader (model units), which runs to the anchor.
struct KRG_TEKSTPLEK {
  float x, y;
  int32_t uitlijning;
  float lx, ly;
};
// A text at the first of n places whose box (shrunk by `inzet`) lies in the figure and meets
// nothing it holds (a text by its box grown by 0.7 mm) and, with `leider` set, whose leader crosses
// no text; when none is free, at the first place in the drawing area of krg_Init_Fig, then the first
// in the figure, else the first. The leader is drawn in the pen in force. A text of one place is written at once; one of several places waits
// while texts are held (krg_HoudTekstenVast) and is placed when they are let go, against all the
// figure holds by then. Returns the index of the place taken, -1 while held, 0 for bad arguments.
int32_t krg_VrijeTekst(CKrgPagina* pagina, const KRG_TEKSTPLEK* plekken, int32_t n, float hoek, const char* tekst,
                       int32_t leider, float inzet);
// 1: texts of several places wait; 0: the waiting ones are placed in the order they came (also
// krg_FigEnd places them).
void krg_HoudTekstenVast(CKrgPagina* pagina, int32_t vast);
void krg_SelectPen(CKrgPagina* pagina, int32_t stijl, float breedte, COLORREF kleur, int32_t optie);
void krg_SelectOldPen(CKrgPagina* pagina);
void krg_SelectBrush(CKrgPagina* pagina, COLORREF kleur);  // the brush the symbols and fills use
// The pen and brush in force, so that a caller can select them back: style, width (mm) and colour;
// the brush colour, 0xFFFFFFFF when no brush is selected. Zeroes for a null context.
void krg_GetPen(const CKrgPagina* pagina, int32_t* stijl, float* breedte, COLORREF* kleur);
COLORREF krg_GetBrush(const CKrgPagina* pagina);
int32_t krg_PolyPolyFill(CKrgPagina* pagina, const char* vorm, float x, float y, float hoek, float schaal);
// A polygon of n unit points (x, y pairs) placed like a symbol: rotated by the angle, scaled, at
// (x, y); filled with the brush when asked, else its outline. Recorded as Veelhoek (aantal: n).
int32_t krg_PolyFillPunten(CKrgPagina* pagina, const float* punten, int32_t n, float x, float y, float hoek,
                           float schaal, int32_t vullen);
// Rings of model points (x0, y0, x1, y1, ...; `ringPunten` points each) filled together in the
// brush colour (alternate filling), without an outline. Recorded with the point count.
int32_t krg_VulVeelhoeken(CKrgPagina* pagina, const float* xy, const int32_t* ringPunten, int32_t ringen);
void krg_ClipRgnSet(CKrgPagina* pagina, float x0, float y0, float breedte, float hoogte);
void krg_ClipRgnEnd(CKrgPagina* pagina);
void krg_Text_Afm(CKrgPagina* pagina, const char* tekst, int32_t lengte, float hoek, float* breedte, float* hoogte);
void krg_TextAfmetingVanStandaardTekst(CKrgPagina* pagina, float* breedte, float* hoogte);
int32_t krg_Wyz_Font_Afm(CKrgPagina* pagina, int32_t font, float factor, float* bewaard, KRG_FONTAFM* record);
int32_t krg_Restore_Font_Afm(CKrgPagina* pagina, int32_t font, float bewaard, KRG_FONTAFM* record);
void krg_DestroySchuinFont(CKrgPagina* pagina);
void krg_SetDxfLayer(CKrgPagina* pagina, const char* laag);
// The layer the next DXF lines and blocks go on ("0" before any is set), into naam (at most
// grootte - 1 bytes and a 0); returns its length.
int32_t krg_GetDxfLayer(CKrgPagina* pagina, char* naam, int32_t grootte);
// The DXF properties of a layer: its colour (colour index 1 to 255), line weight (mm, written as
// the nearest standard weight) and line type as a pen style (0 continuous, 1 dash: HIDDEN, 2 dot:
// DOT, 3 dash-dot: CENTER, 4 dash-dot-dot: DIVIDE). The first call for a layer holds; a layer
// without one takes the pen most of its lines are drawn with, in colour 7.
void krg_SetDxfLaagStijl(CKrgPagina* pagina, const char* laag, int32_t kleur, float breedte, int32_t stijl);
// The line-type scale of the DXF: the scale the drawing is plotted at (model units per mm on
// paper), so that the dashes are as long on paper as their patterns. 0 (the start): a quarter of
// the figure's own scale.
void krg_SetDxfLijnTypeSchaal(CKrgPagina* pagina, float schaal);
void krg_SetDxfFont(CKrgPagina* pagina, const char* naam, int32_t optie);
void krg_SetTxtLayer(CKrgPagina* pagina, const char* laag);
void krg_SetTxtSize(CKrgPagina* pagina, float grootte);
void krg_DxfInsBlock(CKrgPagina* pagina, const char* naam, float x, float y, float sx, float sy, float hoek);

// ---- regions (device units) ---------------------------------------------------------------
KRG_HRGN krg_CreatePolygonRgn(const KRG_PUNT* punten, int32_t aantal, int32_t vulModus);
int32_t krg_PtInRegion(KRG_HRGN regio, int32_t x, int32_t y);
int32_t krg_GetRgnBox(KRG_HRGN regio, KRG_RECHTHOEK* box);
int32_t krg_GetRgnCoord(KRG_HRGN regio, KRG_PUNT* punten, int32_t capaciteit, int32_t extra);
int32_t krg_DeleteObjectRegion(KRG_HRGN regio);
// A closed dotted outline through device points in XOR mode: the same outline twice leaves the
// screen as it was.
void krg_XorLijnen(CKrgPagina* pagina, const KRG_PUNT* punten, int32_t aantal, COLORREF kleur);

// ---- pictures ----------------------------------------------------------------------------------
int32_t krg_InitDIB_structure(KRG_DIB* dib, HINSTANCE bibliotheek, HGLOBAL info, HGLOBAL bits);
int32_t krg_InitDIB(KRG_DIB* dib, HWND venster);
int32_t krg_DibInfo(const KRG_DIB* dib, int32_t* breedte, int32_t* hoogte);
int32_t krg_DrawDIB(CKrgPagina* pagina, KRG_DIB* dib, float x, float y, float breedte, float hoogte);
int32_t krg_PrintDIB(CKrgPagina* pagina, KRG_DIB* dib, float x, float y, float breedte, float hoogte);
// As krg_DrawDIB, the picture combined with what lies below by AND (raster operation SRCAND): its
// white leaves the drawing as it is, its black covers it.
int32_t krg_DrawDIBEn(CKrgPagina* pagina, KRG_DIB* dib, float x, float y, float breedte, float hoogte);
int32_t krg_AppPaint(CKrgPagina* pagina, KRG_DIB* dib);
void krg_FreeDib(KRG_DIB* dib);

// ---- host side: open a report, write it out -----------------------------------------------
// Makes the page a printing A4 report with the heading text; returns 1.
int32_t krg_StartRapport(CKrgPagina* pagina, const char* koptekst);
// The report frame: on every sheet begun after the call, `regels` head rows (a left and a right
// text each, CP1252; null is empty) above a rule in place of the one-line heading, and a foot
// line below a rule with the foot text on the left and the page label on the right. 0 regels
// and no foot text take the frame off again. Returns 1.
int32_t krg_SetRapportKader(CKrgPagina* pagina, const char* const* links, const char* const* rechts, int32_t regels,
                            const char* voet);
// The document information of the PDF (title, author, subject; CP1252). Returns 1.
int32_t krg_SetPdfInfo(CKrgPagina* pagina, const char* titel, const char* auteur, const char* onderwerp);
// The sheets, figures, contents entries and record of `deel`, a report begun on a page of its
// own, behind those of `doel` as if printed there after a new sheet (numbered on); `doel` goes on
// in the layout state where `deel` stopped (position, font, attributes, frame) and keeps its
// heading text and document information; `deel` is left empty. A `deel` without sheets leaves
// both as they are. Returns 1, 0 for a missing or the same page.
int32_t krg_VoegRapportToe(CKrgPagina* doel, CKrgPagina* deel);
int32_t krg_SchrijfPdf(CKrgPagina* pagina, const char* pad);
int32_t krg_SchrijfTekst(CKrgPagina* pagina, const char* pad);
int32_t krg_SchrijfPng(CKrgPagina* pagina, int32_t blad, const char* pad, float dpi);
int32_t krg_SchrijfFiguurPng(CKrgPagina* pagina, int32_t figuur, const char* pad, float dpi);
// The same, of the part of the figure that its drawing takes, with a margin of `marge` mm round
// it: the drawing centred in the image and none of it cut off.
int32_t krg_SchrijfFiguurPngPassend(CKrgPagina* pagina, int32_t figuur, const char* pad, float dpi, float marge);
// One figure, or with figuur -1 every figure of the page, each through its own map.
int32_t krg_SchrijfDxf(CKrgPagina* pagina, int32_t figuur, const char* pad);
// Width in mm of a text in a font (and attribute mask), from the metrics of the rendering font.
float krg_TekstBreedteMm(int32_t font, float grootte, const char* tekst, const char* attrib);
void krg_ResetVoorTests(void);

}  // extern "C"

// Empty lines: a count below 1 prints nothing.
void krg_PrintVrij(CKrgPagina* pagina, int32_t aantal);

namespace krg_detail {
template <class T>
KrgArg Arg(const T& v) {
  using D = std::decay_t<T>;
  KrgArg a{KrgArg::Int};
  if constexpr (std::is_same_v<D, std::string>) {
    a.soort = KrgArg::Str;
    a.s = v.c_str();
  } else if constexpr (std::is_convertible_v<const D&, const char*> && !std::is_arithmetic_v<D>) {
    a.soort = KrgArg::Str;
    a.s = static_cast<const char*>(v);
  } else if constexpr (std::is_floating_point_v<D>) {
    a.soort = KrgArg::Dbl;
    a.d = static_cast<double>(v);
  } else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>) {
    a.i = static_cast<long long>(v);
  } else {
    static_assert(std::is_pointer_v<D>, "krg_Printf: unsupported argument type");
    a.soort = KrgArg::Ptr;
  }
  return a;
}
}  // namespace krg_detail

// One line with printf semantics. The arguments keep their types, so a template from the language
// library whose conversions do not match them is refused (soft assertion) instead of formatted.
// A typed template in place of a C variable argument list, which cannot see its arguments' types.
template <class... A>
int32_t krg_Printf(CKrgPagina* pagina, const char* formaat, const A&... args) {
  const KrgArg a[] = {krg_detail::Arg(args)..., KrgArg{KrgArg::Int}};
  return krg_PrintfArgs(pagina, 0, formaat, a, static_cast<int32_t>(sizeof...(A)));
}
// The same, wrapped at the right margin over as many lines as it needs.
template <class... A>
int32_t krg_PrintfAutoWrap(CKrgPagina* pagina, const char* formaat, const A&... args) {
  const KrgArg a[] = {krg_detail::Arg(args)..., KrgArg{KrgArg::Int}};
  return krg_PrintfArgs(pagina, 1, formaat, a, static_cast<int32_t>(sizeof...(A)));
}
// The form with wrapping columns: the format takes the one text; the lines break after one of the
// break characters, within kolomEinde characters, and further lines are indented to kolomStart.
bool krg_Formatteer(std::string& uit, const char* formaat, const KrgArg* args, int32_t n);
inline int32_t krg_PrintfAutoWrap(CKrgPagina* pagina, const char* formaat, const char* tekst, int32_t optie,
                                  const char* breekTekens, int32_t kolomStart, int32_t kolomEinde) {
  KrgArg a{KrgArg::Str};
  a.s = tekst ? tekst : "";
  std::string regel;
  if (!krg_Formatteer(regel, formaat, &a, 1)) return krg_PrintfArgs(pagina, 0, formaat, &a, 1);
  return krg_PrintfAutoWrapKolom(pagina, regel.c_str(), optie, breekTekens, kolomStart, kolomEinde);
}
// Formats into a text (the table cells and the figure labels use it): false on a mismatch.
bool krg_Formatteer(std::string& uit, const char* formaat, const KrgArg* args, int32_t n);
