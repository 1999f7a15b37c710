// The host's steel member check: reads a member from a small input file, fills the steel
// library's records the way a calculation module does, runs the input check and the member
// check through the library's exports and prints the governing unity check with the whole
// unity-check and message list and their code texts.
//
// Input file, one item a line ('#' starts a comment; every length in mm, forces in kN, moments in
// kNm; a number takes a decimal point or comma and is read whole or refused):
//   profiel = IPE300          staal = S235         lengte = 6000        code = 2 (or 4)
//                             (the name gives the fabrication: "CF" cold-formed, "I=" welded)
//   kniklengte = 6000 6000    (about y and z)
//   geschoord = nee ja        (braced about y and z: ja or nee; by default sway in the plane (y)
//                              and braced out of it (z))
//   kipsteunen = 2000;2000;2000   kipsteunen_onder = LST=1500   (restraint distances per flange:
//                              a list with k*d for k equal lengths, or LST= with a regular spacing;
//                              0 restrains the flange over its whole length)
//   kniklengte_torsie = 6000  (torsional buckling length; by default the member length)
//   ncr_t = 2500, ncr_tf = 800   (elastic torsional and flexural-torsional buckling forces [kN];
//                              optional: Ncr,T of a doubly symmetric section is computed)
//   oplegging = 1 1           (support kinds at start and end: 1 fork, 2 and 3 bottom-flange
//                              fixity at the end or continuous)
//   belasting_z = -20         (uniform load in z along the member [kN/m], downward negative; optional)
//   doorsnede = x N Vy Vz My Mz Mx     (one line per section; at least the two ends)
// A compressive N and a moment that compresses the top flange are negative.
#include "staal.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>
#include <filesystem>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

#include "DecimaalTeken.h"
#include "NA3.h"
#include "STLTOETS.h"
#include "StaalKipsteunSpacing.h"
#include "StaalStaaf.h"
#include "StlCapaciteit.h"
#include "StlKipBelasting.h"
#include "StlKipSteunen.h"
#include "StlAlloc.h"
#include "StlInvoerKontrole.h"
#include "StlProfMat.h"
#include "StlUnityCheck.h"
#include "plat_krlib.h"
#include "plat_krprf.h"
#include "plat_win32.h"
#include "invoer.h"
#include "rapportkader.h"
#include "uitvoer.h"

namespace {

// Texts of the host (strings/host_staal.tsv) and the collection of the steel messages.
enum Tekst : UINT {
    TXT_TITEL = 62101,
    TXT_STAAF = 62102,
    TXT_AFGEWEZEN = 62103,
    TXT_MAATGEVEND = 62104,
    TXT_LIJST = 62105,
    TXT_DOORSNEDE = 62106,
    TXT_HELE_STAAF = 62107,
    TXT_MELDING = 62108,
    TXT_VOLDOET = 62109,
    TXT_VOLDOET_NIET = 62110,
    TXT_BESTAND = 62111,
    TXT_REGEL = 62112,
    TXT_GEEN = 62114,
    TXT_NL = 62115,
    TXT_CEN = 62116,
    TXT_EXPORT = 62117,
    TXT_SLEUTEL = 62118,
    TXT_WAARDE = 62119,
    TXT_DOORSNEDE_WAARDEN = 62120,
    TXT_KIPSTEUNEN = 62121,
    TXT_GETAL = 62122,
    TXT_KIPSTEUN_TEKST = 62123,
    TXT_JA_NEE = 62124,
    TXT_AANNAMEN = 62125,
    TXT_KNIK_Y = 62126,
    TXT_KNIK_Z = 62127,
    TXT_GESCHOORD = 62128,
    TXT_ONGESCHOORD = 62129,
    TXT_TORSIE_BEREKEND = 62130,
    TXT_TORSIE_OPGEGEVEN = 62131,
    TXT_TORSIE_ONBEKEND = 62132,
    TXT_BUIGTORSIE_OPGEGEVEN = 62133,
    TXT_BUIGTORSIE_ONBEKEND = 62134,
    TXT_KIPSTEUNEN_INVOER = 62135,
    TXT_EENHEDEN = 62137,
    TXT_MOMENTCOEFFICIENTEN = 62138,
    TXT_TE_VEEL_DOORSNEDEN = 62139,  // strings/host_staal_grenzen.tsv
    TXT_LIJST_VOL = 62145,
    TXT_BUITEN_STAAF = 62140,
    TXT_VERLOOP = 62141,
    TXT_BELASTING_VERLOOP = 62159,
    TXT_INVOER_KRACHTEN = 62142,
    TXT_INVOER_KOLOMMEN = 62143,
    TXT_INVOER_REGEL = 62144,
    TXT_INVOER_BELASTING = 62146,
    TXT_PROFIEL_ONBEKEND = 62147,
    TXT_PROFIEL_TE_LANG = 62148,
    TXT_OPLEGGING = 62149,
    TXT_AFSCHUIFPLOOI_NIET = 62154,
    TXT_BUIGTORSIE_BEREKEND = 62155,
    TXT_NCR_TF_ZINLOOS = 62156,
    TXT_NCR_T_ZINLOOS = 62157,
    TXT_OPGEGEVEN_KORT = 62158,
    TXT_OPLEGGING_AANNAME = 62160,
    // the readers' (strings/host_lezers.tsv)
    TXT_NIET_IN_LIJST = 62905,
    TXT_AANTAL = 62906,
};
constexpr int16_t MLD_AFSCHUIFPLOOI = 101;  // shear buckling to be verified (EN 1993-1-5 5.1(2))
constexpr int MELDINGEN = 40015;

std::string Tekst(UINT id) {
    char buf[512] = {};
    LoadStringA(KRLIB_GetTxtLib(), id, buf, sizeof buf);
    return buf;
}

// Prints a CP1252 text of the language library as UTF-8, its sign pairs as the signs ("≤", "χ").
void Print(const std::string& cp1252) { std::fputs(win32::Cp1252TekensToUtf8(cp1252).c_str(), stdout); }

// The exports of the steel library the host calls.
struct Staalbibliotheek {
    HMODULE m = nullptr;
    decltype(&KRSTL_Init_Alg) Init_Alg = nullptr;
    decltype(&KRSTL_Init_Bg) Init_Bg = nullptr;
    decltype(&KRSTL_Init_Ig) Init_Ig = nullptr;
    decltype(&KRSTL_Init_Kr) Init_Kr = nullptr;
    decltype(&KRSTL_Init_Res) Init_Res = nullptr;
    decltype(&KRSTL_Init_Uc) Init_Uc = nullptr;
    decltype(&KRSTL_Init_Err) Init_Err = nullptr;
    decltype(&KRSTL_Init_Pg) Init_Pg = nullptr;
    decltype(&KRSTL_Malloc_Pg) Malloc_Pg = nullptr;
    decltype(&KRSTL_Malloc_Mg) Malloc_Mg = nullptr;
    decltype(&KRSTL_Malloc_Sg) Malloc_Sg = nullptr;
    decltype(&KRSTL_Malloc_Dg) Malloc_Dg = nullptr;
    decltype(&KRSTL_Malloc_Kr_D) Malloc_Kr_D = nullptr;
    decltype(&KRSTL_Malloc_Bel_D) Malloc_Bel_D = nullptr;
    decltype(&KRSTL_Malloc_Uc) Malloc_Uc = nullptr;
    decltype(&KRSTL_Bep_ProfGeg) Bep_ProfGeg = nullptr;
    decltype(&KRSTL_InvoerKontrole) InvoerKontrole = nullptr;
    decltype(&KRSTL_Toets_Sterkte_Stab) Toets_Sterkte_Stab = nullptr;
    decltype(&KRSTL_Bep_Maatg_Unity) Bep_Maatg_Unity = nullptr;
    decltype(&KRSTL_IsStaalWarning) IsStaalWarning = nullptr;
    decltype(&KRSTL_Free_Pg_till_Mg) Free_Pg_till_Mg = nullptr;
    decltype(&KRSTL_Free_Sg_till_Uc) Free_Sg_till_Uc = nullptr;
    decltype(&KRSTL_BepaalKipSteunAfst) BepaalKipSteunAfst = nullptr;
    decltype(&KRSTL_Bep_Kip_Equiv_qlast) Bep_Kip_Equiv_qlast = nullptr;
    decltype(&KRSTL_GetKipstMomUitKR_D) GetKipstMomUitKR_D = nullptr;
    decltype(&KRSTL_Bep_Kip_q_en_P_voor_delen) Bep_Kip_q_en_P_voor_delen = nullptr;
    decltype(&KRSTL_MGrensWaarde) MGrensWaarde = nullptr;
    decltype(&KRSTL_NGrensWaarde) NGrensWaarde = nullptr;

    template <class F>
    bool Haal(F& f, const char* naam) {
        f = reinterpret_cast<F>(GetProcAddress(m, naam));
        if (!f) Print(Invoer_Tekst(TXT_EXPORT, "krstl", naam) + "\n");
        return f != nullptr;
    }
    bool Laad() {
        m = LoadLibraryA("krstl");
        if (!m) {
            Print(Invoer_Tekst(TXT_EXPORT, "krstl", "-") + "\n");
            return false;
        }
        bool ok = true;
#define KR_HAAL(naam) ok = Haal(naam, "KRSTL_" #naam) && ok
        KR_HAAL(Init_Alg);
        KR_HAAL(Init_Bg);
        KR_HAAL(Init_Ig);
        KR_HAAL(Init_Kr);
        KR_HAAL(Init_Res);
        KR_HAAL(Init_Uc);
        KR_HAAL(Init_Err);
        KR_HAAL(Init_Pg);
        KR_HAAL(Malloc_Pg);
        KR_HAAL(Malloc_Mg);
        KR_HAAL(Malloc_Sg);
        KR_HAAL(Malloc_Dg);
        KR_HAAL(Malloc_Kr_D);
        KR_HAAL(Malloc_Uc);
        KR_HAAL(Malloc_Bel_D);
        KR_HAAL(Bep_ProfGeg);
        KR_HAAL(InvoerKontrole);
        KR_HAAL(Toets_Sterkte_Stab);
        KR_HAAL(Bep_Maatg_Unity);
        KR_HAAL(IsStaalWarning);
        KR_HAAL(Free_Pg_till_Mg);
        KR_HAAL(Free_Sg_till_Uc);
        KR_HAAL(BepaalKipSteunAfst);
        KR_HAAL(Bep_Kip_Equiv_qlast);
        KR_HAAL(GetKipstMomUitKR_D);
        KR_HAAL(Bep_Kip_q_en_P_voor_delen);
        KR_HAAL(MGrensWaarde);
        KR_HAAL(NGrensWaarde);
#undef KR_HAAL
        return ok;
    }
    ~Staalbibliotheek() {
        if (m) FreeLibrary(m);
    }
};

struct Doorsnede {
    float x, N, Vy, Vz, My, Mz, Mx;  // mm, N, Nmm
};

struct Invoer {
    std::string profiel;
    std::string staal = "S235";
    float lengte = 0.0f;
    float knik[2] = {0.0f, 0.0f};
    bool geschoord[2] = {false, true};  // the library's defaults: sway in the plane, braced out of it
    float knikTorsie = 0.0f;            // mm; 0: the member length
    float ncrT = 0.0f, ncrTF = 0.0f;    // N; 0: not given
    std::string kipsteunen[2];          // as given, in mm
    std::string kipsteunenM[2];         // in the library's notation, in m
    int32_t oplegging[2] = {1, 1};
    int16_t code = 2;
    float qz = 0.0f;  // N/mm
    std::vector<Doorsnede> doorsneden;
    std::vector<std::string> standaard;  // the keys left out with the value taken (the default echo)
    int regelProfiel = 0, regelKipsteunen[2] = {0, 0};  // the lines of the keys a later refusal names
    int regelNcrT = 0, regelNcrTF = 0;
    float ncrBuig = 0.0f, ncrTorsie = 0.0f, z0 = 0.0f;  // the parts of a computed N_cr,TF (N, mm)
};

// The grade number (1 S235 .. 5 S460) and its nominal yield strength; 0 when unknown.
const struct {
    const char* naam;
    float fy;
} kStaalsoorten[] = {{"S235", 235.0f}, {"S275", 275.0f}, {"S355", 355.0f}, {"S420", 420.0f}, {"S460", 460.0f}};

// A grade of the list, case aside (s235 is S235); 0 for a name the list does not have.
int32_t Staalsoort(const std::string& naam, float& fy) {
    const auto& soorten = kStaalsoorten;
    for (int i = 0; i < 5; ++i)
        if (strcasecmp(naam.c_str(), soorten[i].naam) == 0) {
            fy = soorten[i].fy;
            return i + 1;
        }
    return 0;
}

std::string Trim(const std::string& s) {
    const size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

// A whole number, read whole.
template <class T>
bool Geheel(const std::string& tekst, T& waarde) {
    if (tekst.empty() || tekst.find_first_not_of("+-0123456789") != std::string::npos) return false;
    char* eind = nullptr;
    const long v = std::strtol(tekst.c_str(), &eind, 10);
    if (*eind != '\0' || v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) return false;
    waarde = static_cast<T>(v);
    return true;
}

// The blank-separated words of a value.
std::vector<std::string> Woorden(const std::string& waarde) {
    std::vector<std::string> w;
    std::istringstream in(waarde);
    for (std::string woord; in >> woord;) w.push_back(woord);
    return w;
}

// A restraint text in mm into the library's notation in m: "LST=s" (or "LST:s") with a regular
// spacing s, or a list of lengths d and repeats k*d separated by ';'. False when a length is not a
// number or the text does not fit the record.
bool KipsteunTekstInMeter(const std::string& mm, std::string& m) {
    const auto meter = [](const std::string& d, std::string& uit) {
        double v = 0.0;
        if (!Invoer_Getal(d, v) || v < 0.0) return false;
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.6g", v / 1000.0);
        uit += buf;
        return true;
    };
    m.clear();
    const std::string t = Trim(mm);
    if (t.empty()) return true;
    std::string kop = t.substr(0, 4);
    for (char& c : kop) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (kop == "LST=" || kop == "LST:") {
        m = t.substr(0, 4);
        if (!meter(Trim(t.substr(4)), m)) return false;
    } else {
        std::istringstream delen(t);
        std::string deel;
        bool eerste = true;
        while (std::getline(delen, deel, ';')) {
            deel = Trim(deel);
            if (!eerste) m += ';';
            eerste = false;
            const size_t ster = deel.find('*');
            if (ster != std::string::npos) {
                int aantal = 0;
                if (!Geheel(Trim(deel.substr(0, ster)), aantal) || aantal < 1) return false;
                m += std::to_string(aantal) + "*";
                deel = Trim(deel.substr(ster + 1));
            }
            if (!meter(deel, m)) return false;
        }
        if (!t.empty() && t.back() == ';') return false;
    }
    return m.size() < sizeof(STR_KRACHTEN::szKipsteunenBovenInvoer);
}

// The keys of the input file; the sections may be given more than once.
const std::vector<std::string> kSleutels = {"profiel",   "staal",           "lengte",     "code",
                                            "kniklengte", "geschoord",      "kniklengte_torsie",
                                            "ncr_t",      "ncr_tf",         "oplegging",  "kipsteunen",
                                            "kipsteunen_onder", "belasting_z", "doorsnede"};

// The forces along the member must agree with the given sections: between two sections the
// moment changes by the area of the shear diagram, which lies between the end shears times the
// distance when the shear keeps its sign, and within the larger end shear times the distance
// when it changes sign; one sign convention (dM/dx = V or -V) holds for the whole member. A
// tolerance of 2 % and 0.05 kNm covers rounded input. Returns the index of the section that ends
// the first interval that contradicts, or 0.
// Whether the part between sections a and b carries the uniform load qz (N/mm) and nothing
// else: its shear V_z changes by qz times its length (within 2 %).
bool AlleenGelijkmatigeLast(const Doorsnede& a, const Doorsnede& b, float qz) {
    if (qz == 0.0f || b.x - a.x <= 1e-3f) return false;
    const double dx = (static_cast<double>(b.x) - a.x) / 1000.0;  // m
    const double dV = (static_cast<double>(b.Vz) - a.Vz) / 1e3, qdx = static_cast<double>(qz) * dx;
    const double tol = 0.02 * std::max({std::fabs(dV), std::fabs(qdx), std::fabs(a.Vz) / 1e3, std::fabs(b.Vz) / 1e3}) + 0.05;
    return std::fabs(dV - qdx) <= tol;
}

size_t Tegenstrijdig(const std::vector<Doorsnede>& ds, float Doorsnede::*V, float Doorsnede::*M) {
    for (const int teken : {1, -1}) {
        size_t fout = 0;
        for (size_t i = 1; i < ds.size() && fout == 0; ++i) {
            const Doorsnede &a = ds[i - 1], &b = ds[i];
            const double dx = (static_cast<double>(b.x) - a.x) / 1000.0;  // m
            const double va = a.*V / 1e3, vb = b.*V / 1e3;                 // kN
            const double dM = teken * (static_cast<double>(b.*M) - a.*M) / 1e6;  // kNm
            const double hoog = std::max(std::fabs(va), std::fabs(vb)) * dx;
            const double tol = 0.02 * hoog + 0.05 + 0.005 * std::max(std::fabs(a.*M), std::fabs(b.*M)) / 1e6;
            bool goed = std::fabs(dM) <= hoog + tol;
            if (goed && va * vb > 0.0) {
                // The shear keeps its sign: so does the change of the moment, by at least the lower end shear.
                const double laag = std::min(std::fabs(va), std::fabs(vb)) * dx;
                goed = dM * (va > 0.0 ? 1.0 : -1.0) >= laag - tol;
            }
            if (!goed) fout = i;
        }
        if (fout == 0) return 0;
        if (teken == -1) return fout;
    }
    return 0;
}

bool LeesInvoer(const std::string& pad, Invoer& in) {
    std::vector<std::string> sleutels = kSleutels;
    for (const std::string& s : Staal_ExtraSleutels) sleutels.push_back(s);
    InvoerBestand bestand;
    if (!Invoer_Lees(pad, sleutels, {"doorsnede"}, bestand)) return false;
    Staal_Kader() = bestand.kader;
    int nr = 0;
    std::string sleutel, waarde;
    const auto fout = [&](UINT wat) {
        Invoer_Weiger(pad, nr, sleutel, Tekst(wat));
        return false;
    };
    // A refusal that names the value.
    const auto geenGetal = [&](UINT wat) {
        Invoer_Weiger(pad, nr, sleutel, Invoer_Tekst(wat, win32::Utf8ToCp1252(waarde).c_str()));
        return false;
    };
    const auto buiten = [&](const std::string& reden) {
        Invoer_Weiger(pad, nr, sleutel, reden);
        return false;
    };
    // The numbers of a key: exactly `n` of them, each read whole and plausible for its quantity.
    // 0: refused as no number (printed by the caller), 1 read, -1 refused as implausible (printed).
    const auto getallen = [&](float* v, size_t n, const Grootheid* soort) {
        const std::vector<std::string> w = Woorden(waarde);
        if (w.size() != n) return 0;
        for (size_t i = 0; i < n; ++i) {
            double d = 0.0;
            if (!Invoer_Getal(w[i], d)) return 0;
            std::string reden;
            if (!Invoer_Aannemelijk(d, soort[i], w[i], reden)) {
                buiten(reden);
                return -1;
            }
            v[i] = static_cast<float>(d);
        }
        return 1;
    };
    // A key of more than one number given another count is told the count it takes.
    const auto aantal = [&](size_t n) {
        Invoer_Weiger(pad, nr, sleutel, Invoer_Tekst(TXT_AANTAL, win32::Utf8ToCp1252(waarde).c_str(), static_cast<int>(n),
                                                     static_cast<int>(Woorden(waarde).size())));
        return false;
    };
    const auto lees = [&](float* v, size_t n, std::initializer_list<Grootheid> soorten) {
        const int r = getallen(v, n, soorten.begin());
        if (r == 0 && n > 1 && Woorden(waarde).size() != n) aantal(n);
        else if (r == 0) geenGetal(TXT_GETAL);
        return r == 1;
    };
    // A value that is none of a list's, refused with the list.
    const auto nietInLijst = [&](const std::string& lijst) {
        Invoer_Weiger(pad, nr, sleutel, Invoer_Tekst(TXT_NIET_IN_LIJST, win32::Utf8ToCp1252(waarde).c_str(), lijst.c_str()));
        return false;
    };
    std::vector<int> doorsnedeRegels;
    int lengteRegel = 0, belastingRegel = 0;
    for (const InvoerRegel& r : bestand.regels) {
        nr = r.nr;
        sleutel = r.sleutel;
        waarde = r.waarde;
        const std::vector<std::string> w = Woorden(waarde);
        if (sleutel == "profiel") {
            // The member record holds a name of 47 characters: a longer one names no profile.
            if (waarde.size() >= sizeof(STR_PROFIEL_GEG::naam))
                return buiten(Invoer_Tekst(TXT_PROFIEL_TE_LANG, static_cast<int>(sizeof(STR_PROFIEL_GEG::naam) - 1)));
            in.profiel = waarde;
            in.regelProfiel = nr;
        } else if (sleutel == "staal") {
            float fy = 0.0f;
            const int32_t soort = Staalsoort(waarde, fy);
            if (soort == 0) {
                std::string lijst;
                for (const auto& k : kStaalsoorten) lijst += std::string(lijst.empty() ? "" : ", ") + k.naam;
                return nietInLijst(lijst);
            }
            in.staal = kStaalsoorten[soort - 1].naam;
        } else if (sleutel == "lengte") {
            if (!lees(&in.lengte, 1, {Grootheid::LengteMm})) return false;
            lengteRegel = nr;
        } else if (sleutel == "code") {
            if (w.size() != 1 || !Geheel(w[0], in.code) || (in.code != 2 && in.code != 4)) return nietInLijst("2, 4");
        } else if (sleutel == "kniklengte") {
            if (!lees(in.knik, 2, {Grootheid::LengteMmOf0, Grootheid::LengteMmOf0})) return false;
        } else if (sleutel == "geschoord") {
            if (w.size() != 2) return geenGetal(TXT_JA_NEE);
            for (int a = 0; a < 2; ++a) {
                if (w[a] != "ja" && w[a] != "nee") return geenGetal(TXT_JA_NEE);
                in.geschoord[a] = w[a] == "ja";
            }
        } else if (sleutel == "kniklengte_torsie") {
            if (!lees(&in.knikTorsie, 1, {Grootheid::LengteMm})) return false;
        } else if (sleutel == "ncr_t" || sleutel == "ncr_tf") {
            float& ncr = sleutel == "ncr_t" ? in.ncrT : in.ncrTF;
            (sleutel == "ncr_t" ? in.regelNcrT : in.regelNcrTF) = nr;
            if (!lees(&ncr, 1, {Grootheid::KrachtKN})) return false;
            if (ncr <= 0.0f) return geenGetal(TXT_GETAL);
            ncr *= 1e3f;  // kN to N
        } else if (sleutel == "oplegging") {
            if (w.size() != 2) return aantal(2);
            if (!Geheel(w[0], in.oplegging[0]) || !Geheel(w[1], in.oplegging[1])) return geenGetal(TXT_GETAL);
            // The library knows the support kinds 1 (fork) to 3.
            for (int e = 0; e < 2; ++e)
                if (in.oplegging[e] < 1 || in.oplegging[e] > 3) return geenGetal(TXT_OPLEGGING);
        } else if (sleutel == "kipsteunen" || sleutel == "kipsteunen_onder") {
            const int z = sleutel == "kipsteunen" ? 0 : 1;
            in.kipsteunen[z] = waarde;
            in.regelKipsteunen[z] = nr;
            if (!KipsteunTekstInMeter(waarde, in.kipsteunenM[z])) return geenGetal(TXT_KIPSTEUN_TEKST);
        } else if (sleutel == "belasting_z") {
            if (!lees(&in.qz, 1, {Grootheid::LastKNm})) return false;  // kN/m = N/mm
            belastingRegel = nr;
        } else if (sleutel == "doorsnede") {
            float v[7];
            if (w.size() != 7) return fout(TXT_DOORSNEDE_WAARDEN);
            using G = Grootheid;
            if (!lees(v, 7, {G::PlaatsMm, G::KrachtKN, G::KrachtKN, G::KrachtKN, G::MomentKNm, G::MomentKNm, G::MomentKNm}))
                return false;
            in.doorsneden.push_back({v[0], v[1] * 1e3f, v[2] * 1e3f, v[3] * 1e3f, v[4] * 1e6f, v[5] * 1e6f, v[6] * 1e6f});
            doorsnedeRegels.push_back(nr);
        } else {
            const int extra = Staal_ExtraSleutel ? Staal_ExtraSleutel(sleutel, waarde) : 0;
            if (extra < 0) return geenGetal(TXT_GETAL);
            if (extra == 0) return fout(TXT_SLEUTEL);
        }
    }
    // The member cannot be checked without its profile, grade, length and forces (the lines read first).
    if (!Invoer_Vereist(bestand, {"profiel", "staal", "lengte", "doorsnede"})) return false;
    char lengte[32], knik[64];
    std::snprintf(lengte, sizeof lengte, "%g", static_cast<double>(in.lengte));
    std::snprintf(knik, sizeof knik, "%s %s", lengte, lengte);
    // A flange whose restraints are not given is held at the member's ends only: lateral-torsional
    // buckling over the whole length, not a flange held throughout (which `0` says).
    for (int z = 0; z < 2; ++z)
        if (in.kipsteunen[z].empty()) {
            in.kipsteunen[z] = lengte;
            KipsteunTekstInMeter(in.kipsteunen[z], in.kipsteunenM[z]);
        }
    in.standaard = Invoer_Standaardwaarden(bestand, {{"code", "2"},
                                                     {"kniklengte", knik},
                                                     {"geschoord", "nee ja"},
                                                     {"kniklengte_torsie", lengte},
                                                     {"oplegging", "1 1"},
                                                     {"kipsteunen", lengte},
                                                     {"kipsteunen_onder", lengte},
                                                     {"belasting_z", "0"}});
    Staal_Standaardwaarden() = in.standaard;
    // Inconsistent input: a section beyond the member, forces that contradict the sections.
    for (size_t i = 0; i < in.doorsneden.size(); ++i)
        if (in.doorsneden[i].x > in.lengte + 0.5f) {
            nr = doorsnedeRegels[i];
            sleutel = "doorsnede";
            Invoer_Weiger(pad, nr, sleutel,
                          Invoer_Tekst(TXT_BUITEN_STAAF, static_cast<double>(in.doorsneden[i].x), static_cast<double>(in.lengte),
                                  lengteRegel));
            return false;
        }
    std::vector<size_t> volgorde(in.doorsneden.size());
    for (size_t i = 0; i < volgorde.size(); ++i) volgorde[i] = i;
    std::stable_sort(volgorde.begin(), volgorde.end(),
                     [&](size_t a, size_t b) { return in.doorsneden[a].x < in.doorsneden[b].x; });
    std::vector<Doorsnede> gesorteerd;
    for (size_t i : volgorde) gesorteerd.push_back(in.doorsneden[i]);
    in.doorsneden = gesorteerd;
    const struct {
        float Doorsnede::*V;
        float Doorsnede::*M;
        const char* v;
        const char* m;
    } paren[] = {{&Doorsnede::Vz, &Doorsnede::My, "Vz", "My"}, {&Doorsnede::Vy, &Doorsnede::Mz, "Vy", "Mz"}};
    for (const auto& p : paren) {
        const size_t i = Tegenstrijdig(in.doorsneden, p.V, p.M);
        if (i == 0) continue;
        const Doorsnede &a = in.doorsneden[i - 1], &b = in.doorsneden[i];
        Invoer_Weiger(pad, doorsnedeRegels[volgorde[i]], "doorsnede",
                      Invoer_Tekst(TXT_VERLOOP, p.m, static_cast<double>(a.x), static_cast<double>(b.x),
                              static_cast<double>(b.*p.M - a.*p.M) / 1e6, p.v, static_cast<double>(a.*p.V) / 1e3,
                              static_cast<double>(b.*p.V) / 1e3, doorsnedeRegels[volgorde[i - 1]]));
        return false;
    }
    // A given uniform load changes the shear over every part between sections by q times its length
    // (a point load only the part it stands in): a q that no part of the sections shows contradicts
    // them (it would enter the critical moment beside moments that know no such load).
    if (belastingRegel != 0 && in.qz != 0.0f && in.doorsneden.size() >= 2) {
        bool past = false;
        size_t eerste = 0;
        for (size_t i = 1; i < in.doorsneden.size() && !past; ++i) {
            const Doorsnede &a = in.doorsneden[i - 1], &b = in.doorsneden[i];
            if (b.x - a.x <= 1e-3f) continue;
            if (eerste == 0) eerste = i;
            past = AlleenGelijkmatigeLast(a, b, in.qz);
        }
        if (!past && eerste != 0) {
            const Doorsnede &a = in.doorsneden[eerste - 1], &b = in.doorsneden[eerste];
            Invoer_Weiger(pad, belastingRegel, "belasting_z",
                          Invoer_Tekst(TXT_BELASTING_VERLOOP, static_cast<double>(in.qz), static_cast<double>(a.x),
                                       static_cast<double>(b.x), (static_cast<double>(b.Vz) - a.Vz) / 1e3,
                                       static_cast<double>(in.qz) * (b.x - a.x) / 1000.0));
            return false;
        }
    }
    return true;
}

// The forces at x, linear between the given sections (constant beyond them). Where the part
// between two sections carries the uniform load qz (N/mm) alone, M_y follows its parabola,
// M'' = -qz: the chord plus qz (x - x_a)(x_b - x) / 2.
Doorsnede Interpoleer(const std::vector<Doorsnede>& ds, float x, float qz) {
    if (ds.empty()) return {x, 0, 0, 0, 0, 0, 0};
    if (x <= ds.front().x) return {x, ds.front().N, ds.front().Vy, ds.front().Vz, ds.front().My, ds.front().Mz, ds.front().Mx};
    for (size_t i = 1; i < ds.size(); ++i) {
        const Doorsnede &a = ds[i - 1], &b = ds[i];
        if (x > b.x) continue;
        const float f = b.x - a.x > 1e-6f ? (x - a.x) / (b.x - a.x) : 1.0f;
        const auto l = [f](float p, float q) { return p + f * (q - p); };
        const float boog = AlleenGelijkmatigeLast(a, b, qz) ? 0.5f * qz * (x - a.x) * (b.x - x) : 0.0f;
        return {x, l(a.N, b.N), l(a.Vy, b.Vy), l(a.Vz, b.Vz), l(a.My, b.My) + boog, l(a.Mz, b.Mz), l(a.Mx, b.Mx)};
    }
    const Doorsnede& e = ds.back();
    return {x, e.N, e.Vy, e.Vz, e.My, e.Mz, e.Mx};
}

// The given section of largest magnitude of one force.
Doorsnede Grootste(const std::vector<Doorsnede>& ds, float Doorsnede::*kracht, float L, float qz) {
    Doorsnede best = Interpoleer(ds, L / 2, qz);
    for (const Doorsnede& d : ds)
        if (std::fabs(d.*kracht) > std::fabs(best.*kracht)) best = d;
    return best;
}

// The sections of the member: the seven standard sections (start, end, largest My, Mz and Mx,
// mid-span for y and z), then every given section that is not at one of their places.
std::vector<Doorsnede> Doorsneden(const Invoer& in) {
    const float L = in.lengte;
    const auto& ds = in.doorsneden;
    const float q = in.qz;
    std::vector<Doorsnede> uit = {Interpoleer(ds, 0.0f, q),          Interpoleer(ds, L, q),
                                  Grootste(ds, &Doorsnede::My, L, q), Grootste(ds, &Doorsnede::Mz, L, q),
                                  Grootste(ds, &Doorsnede::Mx, L, q), Interpoleer(ds, L / 2, q),
                                  Interpoleer(ds, L / 2, q)};
    // The places taken, in order: whether a section lies within 0.5 mm of one is looked up among
    // the places near it only, so that the sections cost in proportion to their count.
    std::multiset<float> plaatsen;
    for (const Doorsnede& s : uit) plaatsen.insert(s.x);
    for (const Doorsnede& d : ds) {
        bool dubbel = false;
        for (auto p = plaatsen.lower_bound(d.x - 2.0f); p != plaatsen.end() && *p <= d.x + 2.0f && !dubbel; ++p)
            dubbel = std::fabs(*p - d.x) < 0.5f;
        if (dubbel) continue;
        uit.push_back(d);
        plaatsen.insert(d.x);
    }
    return uit;
}

void Kopieer(char* doel, size_t n, const std::string& tekst) {
    std::memset(doel, 0, n);
    std::snprintf(doel, n, "%s", tekst.c_str());
}

// The assumptions of the check, printed with the result.
void PrintAannamen(const Invoer& in, const STR_STAAL& s, int torsie) {
    Print(Tekst(TXT_AANNAMEN) + "\n");
    for (int a = 0; a < 2; ++a)
        Print(Invoer_Tekst(a == 0 ? TXT_KNIK_Y : TXT_KNIK_Z, Tekst(in.geschoord[a] ? TXT_GESCHOORD : TXT_ONGESCHOORD).c_str(),
                      static_cast<double>(s.KR.lknik[a])) +
              "\n");
    const double lT = in.knikTorsie > 0.0f ? in.knikTorsie : in.lengte;
    if (torsie == 1)
        Print(Invoer_Tekst(in.ncrT > 0.0f ? TXT_TORSIE_OPGEGEVEN : TXT_TORSIE_BEREKEND, lT,
                      static_cast<double>(s.KR.f_e_theta) / 1e3) +
              "\n");
    else if (torsie == 2)
        Print(Invoer_Tekst(TXT_TORSIE_ONBEKEND, lT) + "\n");
    if (torsie == 3)
        Print(in.ncrTF > 0.0f    ? Invoer_Tekst(TXT_BUIGTORSIE_OPGEGEVEN, static_cast<double>(in.ncrTF) / 1e3)
              : s.KR.f_e_tk > 0.0f ? Invoer_Tekst(TXT_BUIGTORSIE_BEREKEND, static_cast<double>(s.KR.f_e_tk) / 1e3,
                                                  KRPRF_IsProfKenmerk_T_Vormig(s.PG[0].type) ? "z" : "y",
                                                  static_cast<double>(in.ncrBuig) / 1e3,
                                                  static_cast<double>(in.ncrTorsie) / 1e3,
                                                  in.ncrT > 0.0f ? Tekst(TXT_OPGEGEVEN_KORT).c_str() : "",
                                                  lT, static_cast<double>(in.z0))
                                 : Tekst(TXT_BUIGTORSIE_ONBEKEND));
    if (torsie == 3) Print("\n");
    Print(Invoer_Tekst(TXT_KIPSTEUNEN_INVOER, in.kipsteunen[0].c_str(), in.kipsteunen[1].c_str()) + "\n");
    Print(Tekst(TXT_EENHEDEN) + "\n\n");
}

// The number of a section as the report names it: its place along the member, 1 at the start,
// counting every place the check has a section at once (the library numbers the sections it adds,
// the ends and the largest moments, before the ones given).
int NummerLangs(const STR_STAAL& s, int16_t snede) {
    const int16_t n = s.IG.nDrsn;
    if (snede < 1 || snede > n) return snede;
    const long long x = std::llround(2.0 * static_cast<double>(s.IG.DG[snede - 1].xPos));
    std::set<long long> ervoor;
    for (int16_t i = 0; i < n; ++i) {
        const long long xi = std::llround(2.0 * static_cast<double>(s.IG.DG[i].xPos));
        if (xi < x) ervoor.insert(xi);
    }
    return static_cast<int>(ervoor.size()) + 1;
}

void PrintLijst(const Staalbibliotheek& lib, const STR_STAAL& s) {
    Print(Tekst(TXT_LIJST) + "\n");
    if (s.nuc == 0) Print("  " + Tekst(TXT_GEEN) + "\n");
    // The checks by place: the member-wide ones, then every place along the member once, from the
    // start. Sections at the same place (the standard sections of the largest moments and
    // mid-span often coincide) are one place of the list, and a check they share is listed once.
    struct Plaats {
        double x;        // mm; -1 the whole member
        int16_t snede;   // the lowest section number at the place; 0 the whole member
        std::vector<int16_t> regels;
    };
    std::vector<Plaats> plaatsen;
    std::unordered_map<long long, size_t> bijX;   // a look-up per entry, not a search of the list
    std::unordered_set<std::string> gezien;
    for (int16_t i = 0; i < s.nuc; ++i) {
        const STR_UNITY_CHECK& e = s.UC[i];
        if (lib.IsStaalWarning(e.eTypeMelding) != 0 && e.eMelding == 0) continue;  // a message the driver neutralised
        const double x = e.plaats > 0 ? static_cast<double>(s.IG.DG[e.plaats - 1].xPos) : -1.0;
        const long long k = std::llround(2.0 * x);
        char sleutel[160];
        std::snprintf(sleutel, sizeof sleutel, "%lld|%d|%d|%d|%d|%.4f", k, static_cast<int>(e.eTypeMelding),
                      static_cast<int>(e.eMelding), static_cast<int>(e.artikel), static_cast<int>(e.formule),
                      static_cast<double>(e.uc));
        if (!gezien.insert(sleutel).second) continue;
        const auto [p, nieuw] = bijX.try_emplace(k, plaatsen.size());
        if (nieuw) plaatsen.push_back({x, static_cast<int16_t>(std::max<int16_t>(e.plaats, 0)), {}});
        Plaats& pl = plaatsen[p->second];
        if (e.plaats > 0 && e.plaats < pl.snede) pl.snede = e.plaats;
        pl.regels.push_back(i);
    }
    std::stable_sort(plaatsen.begin(), plaatsen.end(), [](const Plaats& a, const Plaats& b) { return a.x < b.x; });
    int32_t vorigeNorm = -1;  // the standard is printed where it changes
    for (const Plaats& pl : plaatsen) {
        // The place is named once, above its checks; each check and its clauses are indented under it.
        Print("  " + (pl.snede > 0 ? Invoer_Tekst(TXT_DOORSNEDE, NummerLangs(s, pl.snede), pl.x) : Tekst(TXT_HELE_STAAF)) +
              "\n");
        for (const int16_t i : pl.regels) {
            const STR_UNITY_CHECK& e = s.UC[i];
            const bool melding = lib.IsStaalWarning(e.eTypeMelding) != 0;
            char kop[128];
            if (melding)
                std::snprintf(kop, sizeof kop, "    %s\n", Invoer_Tekst(TXT_MELDING, e.eMelding).c_str());
            else
                std::snprintf(kop, sizeof kop, "    uc %6.3f  %s\n", static_cast<double>(e.uc),
                              Tekst(e.uc <= 1.0f ? TXT_VOLDOET : TXT_VOLDOET_NIET).c_str());
            Print(kop);
            if (melding) {
                const char* t = KRLIB_GetResTekst(KRLIB_GetTxtLib(), MELDINGEN, e.eMelding);
                if (t) Print(std::string("      ") + t + "\n");
            }
            const bool nieuweNorm = e.norm != vorigeNorm;
            vorigeNorm = e.norm;
            for (int32_t code : {nieuweNorm ? e.norm : 0, e.artikel, e.formule})
                if (code > 0) {
                    const std::string t = Tekst(static_cast<UINT>(code));
                    if (!t.empty()) Print("      " + t + "\n");
                }
            // The job has no keys for the bearing: the web check above a support says what it took.
            if (!melding && (e.artikel == ART_NB_7_1 || e.artikel == ART_NB_7_1_BRAND)) {
                const int zijde = pl.snede == s.SA.begin ? 0 : 1;
                Print("      " + Invoer_Tekst(TXT_OPLEGGING_AANNAME, static_cast<double>(s.RES.b_ef[zijde])) + "\n");
            }
        }
    }
}

}  // namespace

void (*Staal_NaToets)(STR_STAAL* staal) = nullptr;
int (*Staal_ExtraSleutel)(const std::string& sleutel, const std::string& waarde) = nullptr;
std::vector<std::string> Staal_ExtraSleutels;
bool Staal_PrintOordeel = true;
bool Staal_PrintMaatgevend = true;

void Staal_ProductieUitNaam(const char* naam, int32_t* gewalst, int32_t* warmKoud) {
    if (gewalst) *gewalst = KRPRF_GetDefaultGewalstOfGelast(naam);
    if (warmKoud)
        *warmKoud = KRPRF_GetBuisKokerProdMethodeUitNaam(naam) == KRPRF_PRODMETH_KOUD ? KRPRF_PRODMETH_KOUD
                                                                                     : KRPRF_PRODMETH_WARM;
}

void Staal_NietGemaakt(const STR_STAAL* s, RapportOordeel& oordeel) {
    if (!s || oordeel.soort != RapportOordeel::Voldoet) return;
    for (int16_t i = 0; s->UC && i < s->nuc; ++i)
        if (KRSTL_IsStaalWarning(s->UC[i].eTypeMelding) != 0 && s->UC[i].eMelding == MLD_AFSCHUIFPLOOI) {
            oordeel.soort = RapportOordeel::NietGetoetst;
            oordeel.reden = Tekst(TXT_AFSCHUIFPLOOI_NIET);
            return;
        }
    // A torsional or flexural-torsional mode left unchecked (no N_cr,T or N_cr,TF), or torsion on a
    // class-4 section left unchecked, is no pass.
    for (int16_t i = 0; s->UC && i < s->nuc; ++i)
        if (KRSTL_IsStaalWarning(s->UC[i].eTypeMelding) != 0 && StaalStaaf_TorsieNietGetoetst(s->UC[i].eMelding)) {
            const char* t = KRLIB_GetResTekst(KRLIB_GetTxtLib(), MELDINGEN, s->UC[i].eMelding);
            oordeel.soort = RapportOordeel::NietGetoetst;
            oordeel.reden = t ? t : "";
            return;
        }
}

RapportGegevens& Staal_Kader() { return Rapport_Huidig(); }
std::vector<std::string>& Staal_Standaardwaarden() {
    static std::vector<std::string> regels;
    return regels;
}
RapportOordeel& Staal_Uitslag() {
    static RapportOordeel o;
    return o;
}

int Staal(const std::vector<std::string>& args) {
    Staal_Uitslag() = RapportOordeel{};
    Staal_Kader() = RapportGegevens{};
    Staal_Standaardwaarden().clear();
    for (const std::string& a : args)
        if (a.rfind("--", 0) == 0) {
            Uitvoer_OnbekendeOptie("staal", a, {"--pdf", "--txt"});
            return RC_FOUT;
        }
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: krcon-host staal <file>\n");
        return RC_FOUT;
    }
    Invoer in;
    if (!LeesInvoer(args[0], in)) return RC_FOUT;
    Staal_Kader().invoer = std::filesystem::path(args[0]).filename().string();
    Staal_Kader().titel = Tekst(TXT_TITEL);
    Staalbibliotheek lib;
    if (!lib.Laad()) return RC_FOUT;
    KRLIB_SetNormStaal(in.code);
    KRLIB_SetNormLast(in.code);

    float fy = 0.0f;
    const int32_t staalsoort = Staalsoort(in.staal, fy);
    const std::vector<Doorsnede> ds = Doorsneden(in);
    // The member record counts its sections in 16 bits: more are refused, never wrapped (32,800
    // sections would read as a member without loads).
    if (ds.size() > static_cast<size_t>(std::numeric_limits<int16_t>::max())) {
        Invoer_Weiger(args[0], 0, "doorsnede",
                      Invoer_Tekst(TXT_TE_VEEL_DOORSNEDEN, args[0].c_str(), static_cast<int>(ds.size()),
                                   static_cast<int>(std::numeric_limits<int16_t>::max())));
        return RC_FOUT;
    }
    const int16_t n = static_cast<int16_t>(ds.size());

    // Defaults and allocation, as a calculation module fills the records.
    STR_STAAL s;
    std::memset(static_cast<void*>(&s), 0, sizeof s);
    lib.Init_Alg(&s.SA);
    lib.Init_Bg(0, &s.BG);
    s.BG.tweede_orde_effekt = 1.0f;
    lib.Init_Ig(1, 1, 0, &s.IG);
    lib.Init_Kr(&s.SA, &s.KR, &s.BEL);
    lib.Init_Res(&s.RES);
    lib.Init_Uc(&s.nuc, &s.UC);
    lib.Init_Err(&s.ERR);
    lib.Malloc_Pg(1, &s.PG);
    lib.Malloc_Pg(1, &s.PG4);
    lib.Malloc_Mg(1, &s.MG);
    lib.Init_Pg(0, s.PG, s.PG4, &s.BG);
    s.IG.belcombtype = 1;  // the fundamental combination
    // The fabrication as the name gives it: a cold-formed hollow section takes the curves and the
    // fire reductions of cold-formed sections.
    int32_t gewalst = KRPRF_GEWALST, warmKoud = KRPRF_PRODMETH_WARM;
    Staal_ProductieUitNaam(in.profiel.c_str(), &gewalst, &warmKoud);
    const int32_t geladen = lib.Bep_ProfGeg(in.profiel.c_str(), 3, 1, gewalst, warmKoud, staalsoort, fy, 210000.0f,
                                            7.85e-5f, 0.3f, 0, 0, s.IG.eRekenModule, s.IG.belcombtype, nullptr, s.PG,
                                            s.PG4, s.MG);
    // The grade by its name, as a module's material record carries it (the report names it).
    if (geladen && !s.MG[0].naam[0]) Kopieer(s.MG[0].naam, sizeof s.MG[0].naam, in.staal);
    s.IG.nstvn = 1;
    s.IG.nDrsn = n;
    s.IG.lsys = in.lengte;
    for (int i = 0; i < 2; ++i) s.IG.opleg[i] = in.oplegging[i];
    lib.Malloc_Sg(1, &s.IG.SG);
    lib.Malloc_Dg(n, &s.IG.DG);
    lib.Malloc_Kr_D(n, &s.KR.KR_D);
    lib.Malloc_Bel_D(n, &s.BEL.BEL_D);
    // The list sized for the checks of every section at once (about ten each): grown in its own
    // steps of 20 entries, a long member would copy the whole list again every 20 checks.
    lib.Malloc_Uc(static_cast<int16_t>(std::min<int32_t>(10 * int32_t{n} + 100, std::numeric_limits<int16_t>::max())), &s.UC);
    STR_STAVEN_GEG& sg = s.IG.SG[0];
    sg.Lengte = in.lengte;
    sg.iStaaf = sg.iKnoop = 1;
    sg.iRiStaaf = 1;
    sg.iProf = sg.iProfMin = sg.iMat = sg.iMatMin = 1;
    sg.iStartSnede = 0;
    sg.iEindeSnede = static_cast<int16_t>(n - 1);
    for (int16_t i = 0; i < n; ++i) {
        STR_DOORSN_STAALSTAAF& D = s.IG.DG[i];
        D.xPos = ds[static_cast<size_t>(i)].x;
        D.iStaafVolgNr = 1;
        D.fMG_fyd = s.MG[0].fyd_kwaliteit;
        STR_STAALKRACHTEN_PER_DRSN& k = s.KR.KR_D[i];
        const Doorsnede& d = ds[static_cast<size_t>(i)];
        k.nsd = d.N;
        k.vsd[0] = d.Vy;
        k.vsd[1] = d.Vz;
        k.msd[0] = d.My;
        k.msd[1] = d.Mz;
        k.mwr = d.Mx;
        k.qsd[1] = in.qz;
    }
    for (int a = 0; a < 2; ++a) {
        s.KR.lschema[a] = in.lengte;
        s.KR.lknik[a] = in.knik[a] > 0.0f ? in.knik[a] : in.lengte;
        s.KR.opleg_type[a] = in.oplegging[a];
        // The web at a support whose bottom flange is held (NB 6.3.2.5) carries the reaction: the
        // shear of the member's end section, not 0 (which passed the check unloaded); over a
        // continuous support (3) the neighbouring span's share is taken as the member's own.
        s.KR.opleg_reaktie[a] = std::fabs(Interpoleer(in.doorsneden, a == 0 ? 0.0f : in.lengte, in.qz).Vz);
        s.KR.opleg_reaktie_naast[a] = in.oplegging[a] == 3 ? s.KR.opleg_reaktie[a] : 0.0f;
        s.IG.klassifikatie[a] = in.geschoord[a] ? 2 : 1;  // 2 braced, 1 sway
    }
    // Torsional buckling (rolled I-sections) from the section, or as given; flexural-torsional
    // buckling (channels, tees, angles) only as given: the host does not place the shear centre.
    int torsie = 0;
    if (geladen && KRPRF_IsProfKenmerk(s.PG[0].type, KRPRF_KENMERK_TORSIEKNIK)) {
        const float lT = in.knikTorsie > 0.0f ? in.knikTorsie : in.lengte;
        s.KR.f_e_theta = in.ncrT > 0.0f ? in.ncrT : StaalStaaf_NcrTorsie(s.PG[0], s.MG[0], lT);
        torsie = s.KR.f_e_theta > 0.0f ? 1 : 2;
    }
    // A tee or a channel: N_cr,TF of the monosymmetric section where it is not given (6.3.1.4).
    if (geladen && KRPRF_IsProfKenmerk(s.PG[0].type, KRPRF_KENMERK_BUIGTORSIEKNIK)) {
        const float lT = in.knikTorsie > 0.0f ? in.knikTorsie : in.lengte;
        s.KR.f_e_tk = in.ncrTF > 0.0f ? in.ncrTF
                                      : StaalStaaf_NcrBuigTorsie(s.PG[0], s.MG[0], s.KR.lknik[0], s.KR.lknik[1], lT,
                                                                 in.ncrT, &in.ncrBuig, &in.ncrTorsie, &in.z0);
        torsie = 3;
    }
    // A buckling force of a mode the section has not, or that no check takes, is refused by its key.
    const char* zinloos = nullptr;
    int zinloosRegel = 0;
    UINT zinloosTekst = 0;
    if (geladen && in.ncrTF > 0.0f && !KRPRF_IsProfKenmerk(s.PG[0].type, KRPRF_KENMERK_BUIGTORSIEKNIK)) {
        zinloos = "ncr_tf", zinloosRegel = in.regelNcrTF, zinloosTekst = TXT_NCR_TF_ZINLOOS;
    } else if (geladen && in.ncrT > 0.0f && !KRPRF_IsProfKenmerk(s.PG[0].type, KRPRF_KENMERK_TORSIEKNIK)) {
        double z0 = 0.0, zj = 0.0;
        if (!KRPRF_MonoSymmetrie(s.PG[0].naam, s.PG[0].tf, s.PG[0].tw, &z0, &zj))
            zinloos = "ncr_t", zinloosRegel = in.regelNcrT, zinloosTekst = TXT_NCR_T_ZINLOOS;
    }
    // A regular spacing is written out as the restraints it stands for (every s from the start):
    // the check takes restraints from the part lengths, and the notation alone would be dropped.
    bool spacingOnleesbaar = false;
    for (int z = 0; z < 2; ++z) {
        std::string lijst;
        const KipsteunSpacing k = StaalKipsteun_SpacingUitschrijven(in.kipsteunenM[z].c_str(), in.lengte / 1000.0, lijst);
        if (k == KipsteunSpacing::Uitgeschreven) in.kipsteunenM[z] = lijst;
        spacingOnleesbaar = spacingOnleesbaar || k == KipsteunSpacing::Onleesbaar;
    }
    Kopieer(s.KR.szKipsteunenBovenInvoer, sizeof s.KR.szKipsteunenBovenInvoer, in.kipsteunenM[0]);
    Kopieer(s.KR.szKipsteunenOnderInvoer, sizeof s.KR.szKipsteunenOnderInvoer, in.kipsteunenM[1]);
    // The lateral-torsional buckling input, as a module prepares it: the restraint texts of both
    // flanges read into parts, the equivalent span load of the moment line, and the moments and
    // loads of every part.
    int32_t kipFout = 0;
    int kipFlens = 0;  // the flange whose restraints are refused (0 top, 1 bottom)
    if (geladen) {
        STR_KRACHT_KIP_EN_KNIKKIP& kip = s.KR.kip_knikkip[0];
        const float L = in.lengte;
        int32_t melding = 0, ok[2] = {0, 0};
        lib.BepaalKipSteunAfst(&s.KR, s.KR.szKipsteunenBovenInvoer, s.KR.szKipsteunenOnderInvoer, L, 1, 1, 0, &melding,
                               ok, &kipFout);
        // A text that cannot be read, or whose parts do not fit the member, is refused.
        if (melding != 0) kipFout = melding;
        if (spacingOnleesbaar && kipFout == 0) kipFout = KIPSTEUN_FOUT_TE_VEEL;
        for (int z = 0; z < 2; ++z)
            if (!ok[z] && kipFout == 0) kipFout = -1;
        kipFlens = !ok[0] ? 0 : !ok[1] ? 1 : 0;
        int32_t nietEquivalent = 0, soort = -1;
        // The moment lines from the given sections in their order along the member (the member's
        // sections start with the seven standard ones, out of order).
        // (M_y at L/4 and 3L/4 on the parabola of belasting_z where the sections carry it.)
        const auto M = [&in](float x, float Doorsnede::*m) { return Interpoleer(in.doorsneden, x, in.qz).*m; };
        lib.Bep_Kip_Equiv_qlast(M(0.0f, &Doorsnede::My), M(L / 4, &Doorsnede::My), M(L / 2, &Doorsnede::My),
                                M(3 * L / 4, &Doorsnede::My), M(L, &Doorsnede::My), L / 2, L, 0, 0,
                                lib.MGrensWaarde(s.PG[0].w[0]), lib.NGrensWaarde(s.PG[0].a), -1, 0, &kip.qlast,
                                &kip.plast, &nietEquivalent, &soort);
        // The distributed load per profile direction of the moment lines, as the engine forms it: it
        // tells Table B.3 a uniform load from a concentrated one (C_my, C_mz).
        s.KR.q_bel[0] = kip.qlast;
        float Fz = 0.0f;
        int32_t nietZ = 0, soortZ = -1;
        lib.Bep_Kip_Equiv_qlast(M(0.0f, &Doorsnede::Mz), M(L / 4, &Doorsnede::Mz), M(L / 2, &Doorsnede::Mz),
                                M(3 * L / 4, &Doorsnede::Mz), M(L, &Doorsnede::Mz), L / 2, L, 0, 0,
                                lib.MGrensWaarde(s.PG[0].w[0]), lib.NGrensWaarde(s.PG[0].a), -1, 0, &s.KR.q_bel[1],
                                &Fz, &nietZ, &soortZ);
        int16_t grootste = 1;  // 1-based section of the largest |My|
        for (int16_t i = 0; i < n; ++i)
            if (std::fabs(ds[static_cast<size_t>(i)].My) > std::fabs(ds[static_cast<size_t>(grootste - 1)].My))
                grootste = static_cast<int16_t>(i + 1);
        for (int z = 0; z < 2; ++z)
            for (int d = 0; d < kip.aantal_delen[z]; ++d) lib.GetKipstMomUitKR_D(&s.IG, &s.KR, grootste, z, d, 0);
        lib.Bep_Kip_q_en_P_voor_delen(&s.IG, &s.KR, 1, 0);
    }

    // A profile the library lacks and restraints that cannot be read are refused by their lines,
    // before anything of a report is printed.
    if (!geladen || kipFout != 0 || zinloos) {
        if (zinloos) {
            Invoer_Weiger(args[0], zinloosRegel, zinloos, Invoer_Tekst(zinloosTekst, win32::Utf8ToCp1252(in.profiel).c_str()));
        } else if (!geladen) {
            Invoer_Weiger(args[0], in.regelProfiel, "profiel", Invoer_Tekst(TXT_PROFIEL_ONBEKEND, win32::Utf8ToCp1252(in.profiel).c_str()));
        } else {
            const char* sleutel = kipFlens == 0 ? "kipsteunen" : "kipsteunen_onder";
            Invoer_Weiger(args[0], in.regelKipsteunen[kipFlens], sleutel,
                          Invoer_Tekst(TXT_KIPSTEUNEN, kipFout, in.kipsteunen[0].c_str(), in.kipsteunen[1].c_str()));
            const char* t = kipFout > 0 ? KRLIB_GetResTekst(KRLIB_GetTxtLib(), MELDINGEN, kipFout) : nullptr;
            if (t) std::fprintf(stderr, "  %s\n", win32::Cp1252TekensToUtf8(t).c_str());
        }
        lib.Free_Pg_till_Mg(&s);
        lib.Free_Sg_till_Uc(&s);
        return RC_FOUT;
    }
    Print(Tekst(TXT_TITEL) + "\n");
    Print(Invoer_Tekst(TXT_STAAF, in.profiel.c_str(), in.staal.c_str(), static_cast<double>(in.lengte),
                  Tekst(in.code == 2 ? TXT_NL : TXT_CEN).c_str()) +
          "\n\n");
    // The input forces as read (sorted by place).
    Print(Tekst(TXT_INVOER_KRACHTEN) + "\n" + Tekst(TXT_INVOER_KOLOMMEN) + "\n");
    for (const Doorsnede& d : in.doorsneden)
        Print(Invoer_Tekst(TXT_INVOER_REGEL, static_cast<double>(d.x), d.N / 1e3, d.Vy / 1e3, d.Vz / 1e3, d.My / 1e6, d.Mz / 1e6,
                      d.Mx / 1e6) +
              "\n");
    if (in.qz != 0.0f) Print(Invoer_Tekst(TXT_INVOER_BELASTING, static_cast<double>(in.qz)) + "\n");
    Print("\n");
    for (const std::string& regel : in.standaard) Print(regel + "\n");
    if (!in.standaard.empty()) Print("\n");
    // The torsional modes take part in compression only: for a member in tension or bending alone
    // a mode that could not be derived is no remark "niet getoetst" (what is given or derived is echoed).
    const bool gedrukt = std::any_of(in.doorsneden.begin(), in.doorsneden.end(), [](const Doorsnede& d) { return d.N < 0.0f; });
    const bool onbekend = torsie == 2 || (torsie == 3 && in.ncrTF <= 0.0f && s.KR.f_e_tk <= 0.0f);
    PrintAannamen(in, s, !gedrukt && onbekend ? 0 : torsie);
    int rc = 0;
    // The input check; only what it accepts is checked.
    const int32_t code = rc ? 0 : lib.InvoerKontrole(&s.SA, s.PG, s.PG4, s.MG, &s.IG, &s.KR);
    if (!rc && code != 0) {
        const char* t = KRLIB_GetResTekst(KRLIB_GetTxtLib(), MELDINGEN, code);
        Print(Invoer_Tekst(TXT_AFGEWEZEN, code, t ? t : "") + "\n");
        // The library refused to check the member: not checked.
        Staal_Uitslag().soort = RapportOordeel::NietGetoetst;
        Staal_Uitslag().reden = Invoer_Tekst(TXT_AFGEWEZEN, code, t ? t : "");
        rc = RC_NIET_GETOETST;
    } else if (!rc) {
        lib.Toets_Sterkte_Stab(&s.SA, &s.BG, s.PG, s.PG4, s.MG, &s.IG, &s.KR, &s.BEL, &s.RES, &s.nuc, &s.UC);
        float uc = 0.0f;
        int16_t index = 0;
        lib.Bep_Maatg_Unity(s.nuc, s.UC, &uc, &index);
        // The governing check and its place; whether the member passes is for the whole list
        // to say, with the checks that are reported as not made.
        const STR_UNITY_CHECK* e = index > 0 ? &s.UC[index - 1] : nullptr;
        const std::string plaats =
            e && e->plaats > 0
                ? Invoer_Tekst(TXT_DOORSNEDE, NummerLangs(s, e->plaats), static_cast<double>(s.IG.DG[e->plaats - 1].xPos))
                : Tekst(TXT_HELE_STAAF);
        if (Staal_PrintMaatgevend) Print(Invoer_Tekst(TXT_MAATGEVEND, static_cast<double>(uc), plaats.c_str()) + "\n");
        Staal_Uitslag() = Rapport_Uc(uc, plaats);
        if (index <= 0) Staal_Uitslag().soort = RapportOordeel::NietGetoetst;
        Staal_NietGemaakt(&s, Staal_Uitslag());
        // A full list takes no more checks: those of the later sections are missing, and a verdict
        // from part of the checks could pass a member that fails. Not checked.
        if (s.nuc >= std::numeric_limits<int16_t>::max()) {
            const std::string vol = Invoer_Tekst(TXT_LIJST_VOL, static_cast<int>(s.nuc));
            Print(vol + "\n");
            Staal_Uitslag().soort = RapportOordeel::NietGetoetst;
            Staal_Uitslag().reden = vol;
        }
        // The moment factors of Annex B, when the interaction of 6.3.3 was made.
        if (s.RES.Cm[0] != 0.0f || s.RES.Cm[1] != 0.0f || s.RES.Cm[2] != 0.0f)
            Print(Invoer_Tekst(TXT_MOMENTCOEFFICIENTEN, static_cast<double>(s.RES.Cm[0]), static_cast<double>(s.RES.Cm[1]),
                          static_cast<double>(s.RES.Cm[2])) +
                  "\n");
        Print("\n");
        PrintLijst(lib, s);
        if (Staal_NaToets) Staal_NaToets(&s);
    }
    lib.Free_Pg_till_Mg(&s);
    lib.Free_Sg_till_Uc(&s);
    if (rc == RC_FOUT) return rc;
    if (!Staal_PrintOordeel) return Staal_Uitslag().soort == RapportOordeel::VoldoetNiet ? RC_VOLDOET_NIET : rc;
    Print("\n");
    return Rapport_Oordeel(nullptr, Staal_Uitslag(), stdout);
}
