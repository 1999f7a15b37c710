// Internal parts of the profile library: text helpers, the polygon engine, the section
// families, the name grammar and the database.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "plat_guard.h"
#include "plat_krlib.h"
#include "plat_krprf.h"

// Services of the general services library that this library uses; declared here so that the
// library includes nothing but the platform layer.
extern "C" {
void* KRLIB_calloc(const char* tag, size_t count, size_t size, const char* file, int line);
void KRLIB_Free(const char* tag, void* addressOfPointer, size_t size, const char* file, int line);
const char* GetResTekst(HMODULE module, const char* group, int n);
int KRLIB_GetTaal();
int QN_SettingGetCurrentFamilie();
}
namespace krlib {
std::string ResourceRoot();
}

namespace krprf {

// The failure path of the library's exports (PlatGuard).
inline constexpr krlib::ExportPad kFout{"KRPRF"};

constexpr double PI = 3.14159265358979323846;
constexpr double EPS = 1e-9;

// ---- texts --------------------------------------------------------------------------------
std::string Upper(std::string s);
std::string Trim(const std::string& s);
std::string_view Bijgesneden(std::string_view s);  // Trim without a copy
std::string ZonderSpaties(const std::string& s);
bool IEquals(const std::string& a, const std::string& b);
bool IStartsWith(const std::string& s, const std::string& prefix);
bool IsCijfer(char c);
// Copies s into a buffer of dim bytes; false (and a cut copy) when it does not fit.
bool Kopieer(char* dst, int32_t dim, const std::string& s);
// The numbers of a text in order: digits with an optional point or comma as decimal sign.
std::vector<double> Getallen(const std::string& s);
// A number with at most `decimalen` decimals, without trailing zeros.
std::string Getal(double v, int decimalen);
// Strength of a quality name: the first number in it ("S355" 355, "C30/37" 30).
double EersteGetal(const std::string& s);

// ---- polygon engine -----------------------------------------------------------------------
struct Pt {
    double y, z;
};
using Poly = std::vector<Pt>;
// A shape: outer parts counter-clockwise (y to the right, z upwards), openings clockwise.
struct Vorm {
    std::vector<Poly> delen;
};
// A corner of an outline with the radius that rounds it (0 sharp).
struct Hoek {
    double y, z, r;
};
// Rounds the corners of a closed counter-clockwise or clockwise outline; `precisie` segments per
// quarter circle.
Poly RondHoeken(const std::vector<Hoek>& hoeken, int precisie);
Poly Cirkel(double yc, double zc, double straal, int precisie, bool tegenKlok);
Poly Rechthoek(double y0, double z0, double y1, double z1);  // counter-clockwise
Poly Omgekeerd(Poly p);
void Verschuif(Vorm& v, double dy, double dz);
// The signed area of a closed outline (shoelace): positive counter-clockwise.
double Oppervlak(const Poly& p);

struct Eigenschappen {
    double A = 0, yc = 0, zc = 0;
    double Iy = 0, Iz = 0, Cyz = 0;  // about the centroid
    double ymin = 0, ymax = 0, zmin = 0, zmax = 0;
    double omtrek = 0;               // of the outer parts
    double yh = 0, zh = 0;           // area-halving lines
    double Wply = 0, Wplz = 0;
    double Sy = 0, Sz = 0;           // first moment of the part beyond the centroidal line
};
Eigenschappen Bereken(const Vorm& v);

// ---- values of one section ----------------------------------------------------------------
struct Doorsnede {
    KRPRF_TYPE type = PRF_GEEN;
    int32_t db = 0;
    int32_t record = -1;
    double h = 0, b = 0, d = 0, tw = 0, tf = 0, r = 0, r1 = 0, r2 = 0;
    double A = 0, Agem = 0, SGmean = 0;
    double ey = 0, ez = 0;        // centroid from the bottom and from the left
    double Iy = 0, Iz = 0, Cyz = 0, In = 0, Ip = 0, hoek = 0;
    double Wy = 0, Wz = 0, Wyn = 0, Wzn = 0;  // upper / right and lower / left fibres
    double Wply = 0, Wplz = 0, Sy = 0, Sz = 0;
    double It = 0, Wt = 0, Iw = 0;
    double Avy = 0, Avz = 0;
    double Averf = 0;
    double yh = 0, zh = 0;        // from the left and from the bottom
    double bo1 = 0, bo2 = 0, to = 0, ao = 0, bu1 = 0, bu2 = 0, tu = 0, au = 0, bpr = 0;
    double aT = 0, hsT = 0, snT = 0;
    KRMAT_TYPE mts = MAT_STAAL;
};
// Fills the geometric values of d from the shape (area, centroid, moments, moduli, halving
// lines, perimeter); answers the properties they come from (with the extents of the shape).
Eigenschappen VulUitVorm(Doorsnede& d, const Vorm& v);
void NaarWaarden(const Doorsnede& d, STR_PROFIELWAARDEN* w, bool gedraaid);
void NaarProfiel(const Doorsnede& d, STRUCTPROFIEL* p, bool gedraaid);

// Section families: one routine each. Precision of the outlines for the values.
constexpr int PRECISIE_WAARDEN = 48;
Vorm VormI(double h, double b, double tw, double tf, double r, int precisie);
Vorm VormITaps(double h, double b, double tw, double tf, double r1, double r2, double helling, int precisie);
Vorm VormU(double h, double b, double tw, double tf, double r1, double r2, double helling, int precisie);
Vorm VormL(double h, double b, double t, double r1, double r2, int precisie);
Vorm VormT(double b, double h, double tw, double tf, double r1, double r2, double r3, int precisie,
           double helling = 0);
Vorm VormBuis(double D, double t, int precisie);
Vorm VormKoker(double h, double b, double t, double ri, double ro, int precisie);
Vorm VormRechthoek(double b, double h);
Vorm VormRond(double d, int precisie);

double ItGewalst(double h, double b, double tw, double tf, double r, int formule);
double ItTJunctie(double tw, double tf, double r, bool gewalst);  // fillet term of one web-flange junction
double IwI(double h, double b, double tf);
double IwMonoI(double hs, double b1, double t1, double b2, double t2);

Doorsnede SectieI(double h, double b, double tw, double tf, double r);
Doorsnede SectieITaps(double h, double b, double tw, double tf, double r1, double r2, double helling);
Doorsnede SectieU(double h, double b, double tw, double tf, double r1, double r2, double helling);
Doorsnede SectieL(double h, double b, double t, double r1, double r2);
Doorsnede SectieT(double b, double h, double tw, double tf, double r1, double r2, double r3, double helling = 0);
Doorsnede SectieBuis(double D, double t);
Doorsnede SectieKoker(double h, double b, double t, double ri, double ro);
Doorsnede SectieRechthoek(double b, double h);
Doorsnede SectieRond(double d);

// Corner radii of hollow sections by production method (EN 10210-2 hot, EN 10219-2 cold).
void KokerStralen(int prodmeth, double t, double& ri, double& ro);

// ---- names --------------------------------------------------------------------------------
enum class Lezing { Naam, Type };  // nrProfVanNaam / BepaalProfielTypeUitNaam
// The direction mark of a name: its kind, and the name without it.
int32_t RichtingUitNaam(const std::string& naam, std::string* zonder);
KRPRF_TYPE KindUitVorm(const std::string& naam, Lezing lezing);
// The canonical form of a name (see KRPRF_ProfielNormalize); the direction mark stays.
std::string Normaliseer(const std::string& naam);
// Database key of a name: canonical, without direction, upper case, without blanks.
std::string Sleutel(const std::string& naam);
// Production method of a tube or box name (0 not a hollow section).
int32_t ProdMethodeUitNaam(const std::string& naam);

// ---- special profiles (prf_bijzonder.cpp) ----------------------------------------------------
struct IntLigNaam {
    KRPRF_TYPE type = PRF_GEEN;
    double d1 = 0, bu1 = 0, bu2 = 0, tu = 0;  // IFB: tee height; SFB: parent height; THQ: h
    double tw = 0, bo = 0, to = 0;            // THQ
    std::string ouder;                        // parent profile of IFB and SFB
    bool asymmetrisch = false;
};
bool LeesIntLig(const std::string& naam, IntLigNaam& uit);
struct RaatNaam {
    KRPRF_TYPE type = PRF_GEEN;
    std::string ouder;
    double a = 0, hs = 0, sn = 0;
    bool aGegeven = false, hsGegeven = false, snGegeven = false;
};
bool LeesRaat(const std::string& naam, RaatNaam& uit);
// Values of the parametric kinds; false when the name gives no valid section.
bool BerekenParametrisch(const std::string& canoniek, KRPRF_TYPE type, Doorsnede& d, Vorm* vorm, int precisie);
bool DividaredData(const std::string& naam, STRUCTPROFIELEXTRA_KP_DIVIDARED& data, int32_t& err);
Doorsnede SectieDividared(const STRUCTPROFIELEXTRA_KP_DIVIDARED& data, Vorm* vorm, int precisie);
Doorsnede SectieDeltabeam(const STRUCTPROFIELEXTRA_DELTABEAM& data, Vorm* vorm, int precisie);

// ---- database (prf_database.cpp) ------------------------------------------------------------
// Contour: a section imported from a drawing, its values from its outline.
enum class Familie { I, ITaps, U, L, T, TUitI, Buis, Koker, Strip, Deltabeam, Contour };
struct Profiel {
    std::string naam;
    KRPRF_TYPE type = PRF_GEEN;
    Familie familie = Familie::I;
    double m[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    int32_t record = 0;
    STRUCTPROFIELEXTRA_DELTABEAM delta;
    Vorm contour;                // Familie::Contour
    KRMAT_TYPE mts = MAT_STAAL;  // Familie::Contour: the material kind it was imported with
    mutable std::unique_ptr<Doorsnede> waarden;  // computed on first use
};
struct Materiaal {
    KRMAT_TYPE soort = MAT_GEEN;
    std::string soortNaam;
    std::string norm;
    std::string kwaliteit;
    bool standaard = false;
    int32_t versie = 0;
    bool oudGL = false;
    int32_t klasse = 0;
    int32_t prodmeth = 0;
    double sterkte = 0, trek = 0, E = 0, E2 = 0, G = 0, nu = 0, alpha = 0, gamma = 0, rho = 0;
    double waarde[16] = {};
};
struct DividaredSerie {
    double hv = 0, tu = 0, to = 0;
};
struct Database {
    bool geladen = false;
    bool fout = false;
    std::string foutTekst;
    bool geindexeerd = false;
    std::deque<Profiel> gelezen;  // the sections as read, until they are indexed (grown without moves)
    std::vector<Profiel> profielen;
    std::unordered_map<std::string, size_t> index;
    std::vector<Materiaal> materialen;
    std::vector<DividaredSerie> dividaredSeries;
    STRUCTPROFIELEXTRA_KP_DIVIDARED dividaredProduct{};  // constants of the product
    std::vector<float> dividaredStaven;
    int32_t versiePakket = 0;
};
// The database, read on first use, its names indexed.
const Database& Db();
// A database profile by name (canonical key), else a section imported for the process, or null.
const Profiel* Zoek(const std::string& naam);
// Keeps an imported section under its name for the process (replacing an earlier import).
void RegistreerImport(Profiel p);
bool IsGeimporteerd(const std::string& naam);
// Forgets the script and the record of the DXF import dialog.
void ResetDxfImport();
const Doorsnede& WaardenVan(const Profiel& p);
Vorm VormVan(const Profiel& p, int precisie);
// Values of a name: a database profile (eDBS 1 or 3) or a name with its own dimensions; the
// direction mark gives gedraaid. False for an unknown name.
bool WaardenVanNaam(const std::string& naam, int32_t eDBS, bool buffer, Doorsnede& d, bool& gedraaid);
// Lookups that need the database: opens it with the shipped data when it was never opened;
// false when it was closed.
bool DbBeschikbaar();
HMODULE TaalModule();

}  // namespace krprf
