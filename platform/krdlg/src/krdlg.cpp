// The cover and environment-class library: exposure classes, the per-face minimum-cover record,
// the cover table of the reports, the lists of the input pages and the headless dialogs.
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <map>
#include <string>

#include "plat_guard.h"
#include "plat_krbet.h"
#include "plat_krdlg.h"
#include "plat_krgrf.h"
#include "plat_krlib.h"

namespace {

// Size stamps, in bytes, that ZetOp writes into a record. Geldig later compares the total and the
// bar stamps, so a record with another layout is refused instead of misread.
constexpr int32_t kGrootte = 584, kKop = 132, kStaaf = 148;

// Ties a detail field, through a member pointer, to the range of classes it covers. The detail is
// the number within the group counted from 1, and 0 when the class lies outside it.
struct Groep {
    int32_t STR_MILIEUGEGEVENS::*veld;
    int32_t eerste, laatste;
};
// The groups of Table 4.1 and their classes.
constexpr Groep kGroepen[] = {
    {&STR_MILIEUGEGEVENS::MilieuX0, MIL_X0, MIL_X0},   {&STR_MILIEUGEGEVENS::MilieuXC, MIL_XC1, MIL_XC4},
    {&STR_MILIEUGEGEVENS::MilieuXD, MIL_XD1, MIL_XD3}, {&STR_MILIEUGEGEVENS::MilieuXS, MIL_XS1, MIL_XS3},
    {&STR_MILIEUGEGEVENS::MilieuXF, MIL_XF1, MIL_XF4}, {&STR_MILIEUGEGEVENS::MilieuXA, MIL_XA1, MIL_XA3},
};

// Indexed by class minus MIL_X0, so the order must follow the enumerators. The class combo is
// filled in this order too.
const char* const kKlassen[] = {"X0",  "XC1", "XC2", "XC3", "XC4", "XD1", "XD2", "XD3", "XS1",
                                "XS2", "XS3", "XF1", "XF2", "XF3", "XF4", "XA1", "XA2", "XA3"};

// Guards the lookups in kKlassen and kVervang; MIL_GEEN or a damaged value must pass here before
// it is used as an index.
bool IsKlasse(int32_t m) { return m >= MIL_X0 && m <= MIL_XA3; }

// Keeps one module per language number for the whole process, so a change of language takes effect
// at the next call and switching back reuses the earlier module.
HMODULE Taal() {
    static std::map<int, HMODULE> modules;
    const int taal = KRLIB_GetTaal();
    if (auto it = modules.find(taal); it != modules.end()) return it->second;
    namespace fs = std::filesystem;
    const char* map = taal == 4 ? "de" : taal == 5 ? "en" : taal == 2 ? "fr" : "nl";
    const fs::path root = fs::path(krlib::ResourceRoot()) / "taal";
    std::error_code ec;
    // The error_code overload returns false for a missing folder instead of throwing; the Dutch
    // texts then take its place.
    const fs::path folder = fs::is_directory(root / map, ec) ? root / map : root / "nl";
    return modules[taal] = win32::CreateResourceModule("krdlg-taal", folder.string());
}

// Looks in the caller's module first and then in the module of the current language. The result is
// never null, so callers can build a std::string from it or pass it as a format.
const char* Tekst(HMODULE m, int nr) {
    const char* t = KRLIB_GetResTekst(m ? m : Taal(), "KRDLG_DEKKING", nr);
    if (!t && m) t = KRLIB_GetResTekst(Taal(), "KRDLG_DEKKING", nr);
    return t ? t : "";
}

// Here n is the full size of the target and must be at least 1, since n - 1 would wrap at 0. A
// null source leaves an empty text, and clearing first keeps old bytes out of stored records.
void Kopieer(const char* bron, char* doel, size_t n) {
    std::memset(doel, 0, n);
    if (bron) std::memcpy(doel, bron, strnlen(bron, n - 1));  // at most n - 1 characters, zero behind
}

// Writes only the stamps and leaves the other fields alone, so callers clear the record first.
void ZetOp(STR_MINIMUMDEKKING* d) {
    d->Grootte = kGrootte;
    d->GrootteKop = kKop;
    for (STR_MINDEKKING_STAAF& s : d->Staaf) s.Grootte = kStaaf;
}

bool Geldig(const STR_MINIMUMDEKKING* d) {
    if (!d || d->Grootte != kGrootte) return false;
    for (const STR_MINDEKKING_STAAF& s : d->Staaf)
        if (s.Grootte != kStaaf) return false;
    return true;
}

// The scripts and the record list are function-local statics, built at first use, so they do not
// depend on the initialisation order of other files.
std::vector<std::optional<STR_MILIEUGEGEVENS>>& MilieuScript() {
    static std::vector<std::optional<STR_MILIEUGEGEVENS>> s;
    return s;
}
std::vector<std::optional<krdlg::MinimumDekkingAntwoord>>& DekkingScript() {
    static std::vector<std::optional<krdlg::MinimumDekkingAntwoord>> s;
    return s;
}
std::vector<krdlg::DialoogRecord>& Records() {
    static std::vector<krdlg::DialoogRecord> r;
    return r;
}

// Takes answers from the front, in the order they were scripted. An exhausted script and an empty
// entry both give nullopt, which the dialogs treat as cancelled.
template <class T>
std::optional<T> Volgende(std::vector<std::optional<T>>& script) {
    if (script.empty()) return std::nullopt;
    std::optional<T> a = script.front();
    script.erase(script.begin());
    return a;
}

// Writes the lowest byte first whatever the byte order of the host: 258 becomes 2, 1, 0, 0. The
// unsigned copy keeps the shifts well defined for negative values.
void Schrijf32(uint8_t* p, int32_t v) {
    const uint32_t u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(u >> (8 * i));
}
int32_t Lees32(const uint8_t* p) {
    uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u |= uint32_t(p[i]) << (8 * i);
    return static_cast<int32_t>(u);
}

}  // namespace

namespace krdlg {
// Replaces the answers still waiting; it does not add to them.
void ScriptMilieuKlassenAntwoorden(std::vector<std::optional<STR_MILIEUGEGEVENS>> a) { MilieuScript() = std::move(a); }
void ScriptMinimumDekkingAntwoorden(std::vector<std::optional<MinimumDekkingAntwoord>> a) {
    DekkingScript() = std::move(a);
}
// Hands out the live list, so dialogs shown later appear in it and ResetDialogen empties it.
const std::vector<DialoogRecord>& RecordedDialogen() { return Records(); }
void ResetDialogen() {
    MilieuScript().clear();
    DekkingScript().clear();
    Records().clear();
}
}  // namespace krdlg

extern "C" {

float Rel_Info_KRDLG() { return 1.0f; }
int32_t KRDLG_MSVS_CheckVersie() { return 17; }
int32_t KRDLGDLL_Init(HWND, int16_t) { return 1; }
void KRDLGDLL_Exit() {}
void Init_of_Exit_KRDLGDLL(const char*, int) {}

// Derives all six details from Milieu alone: XD2 sets MilieuXD to 2 and the others to 0. A class
// outside every group leaves all details at 0.
void KRDLGDLL_MilieuData_InitXdetails(STR_MILIEUGEGEVENS* d) {
    if (!d) return;
    for (const Groep& g : kGroepen) {
        d->*g.veld = d->Milieu >= g.eerste && d->Milieu <= g.laatste ? d->Milieu - g.eerste + 1 : 0;
    }
}

// Sets the details of the given class and, in mode 1, replaces a frost or chemical class by the
// class that governs the cover. A null or invalid class returns 0 with nothing changed.
int32_t KRDLGDLL_BetonMilieuklasseConverter_Simpel(int32_t modus, int32_t* milieu, STR_MILIEUGEGEVENS* d) {
    if (!milieu || !IsKlasse(*milieu)) return 0;
    const int32_t oud = *milieu;
    if (d) {
        d->Milieu = oud;
        KRDLGDLL_MilieuData_InitXdetails(d);
    }
    // Relies on the XF and XA classes being numbered last; everything before XF1 stays as it is.
    if (modus != 1 || oud < MIL_XF1) return 1;
    // One entry for each class from XF1 to XF4 and then XA1 to XA3, in enumerator order. XF2 is
    // entry 1 and gives XD1; XA1 is entry 4 and gives XC3.
    static const int32_t kVervang[] = {MIL_XC4, MIL_XD1, MIL_XC4, MIL_XD3, MIL_XC3, MIL_XC4, MIL_XC4};
    const int32_t nieuw = kVervang[oud - MIL_XF1];
    *milieu = nieuw;
    // Only one detail is added here, because a new KRDLGDLL_MilieuData_InitXdetails call would
    // zero the original group. XF2 ends with MilieuXF 2, MilieuXD 1 and Milieu XD1.
    if (d) {
        // The class of the cover joins the group kept from the original class.
        for (const Groep& g : kGroepen)
            if (nieuw >= g.eerste && nieuw <= g.laatste) d->*g.veld = nieuw - g.eerste + 1;
        d->Milieu = nieuw;
    }
    return 1;
}

// Stores seven 32-bit values, 28 bytes, in the order of the pointer list and not that of the
// struct. Returns the bytes handled, or 0 when refused.
int32_t KRDLGDLL_Serialize_MilieuData(int32_t opslaan, uint8_t* buf, int32_t size, STR_MILIEUGEGEVENS* d) {
    if (!buf || !d || size < static_cast<int32_t>(sizeof *d)) return 0;
    int32_t* velden[] = {&d->MilieuX0, &d->MilieuXC, &d->MilieuXD, &d->MilieuXS, &d->MilieuXF, &d->MilieuXA, &d->Milieu};
    if (opslaan) {
        for (int i = 0; i < 7; ++i) Schrijf32(buf + 4 * i, *velden[i]);
        return 28;
    }
    // Reads into a local record first, so that a refusal further on leaves the caller's data
    // whole.
    STR_MILIEUGEGEVENS n{};
    int32_t* nieuw[] = {&n.MilieuX0, &n.MilieuXC, &n.MilieuXD, &n.MilieuXS, &n.MilieuXF, &n.MilieuXA, &n.Milieu};
    for (int i = 0; i < 7; ++i) *nieuw[i] = Lees32(buf + 4 * i);
    // A stored class outside Table 4.1 or a detail outside its group is refused; the data stays.
    if (n.Milieu != MIL_GEEN && !IsKlasse(n.Milieu)) return 0;
    // The first six pointers stand in the order of kGroepen, which gives each its upper limit:
    // MilieuXC may be 0 to 4, MilieuX0 0 or 1.
    for (int i = 0; i < 6; ++i)
        if (*nieuw[i] < 0 || *nieuw[i] > kGroepen[i].laatste - kGroepen[i].eerste + 1) return 0;
    *d = n;
    return 28;
}

// Copies the record as one block and returns its size. Unlike the exposure data, a refused record
// does not leave the target as it was: it is emptied and stamped.
int32_t EN_min_dekking_Serialize(int32_t opslaan, uint8_t* buf, int32_t size, STR_MINIMUMDEKKING* d) {
    if (!buf || !d || size < static_cast<int32_t>(sizeof *d)) return 0;
    if (opslaan) {
        std::memcpy(buf, d, sizeof *d);  // the packed layout is little-endian
        return static_cast<int32_t>(sizeof *d);
    }
    STR_MINIMUMDEKKING n{};
    std::memcpy(&n, buf, sizeof n);
    // A record that was never set up (all zero) reads back as it was stored.
    if (n.Grootte == 0) {
        // The target gets no stamps here, so Geldig refuses it until it is set up, although the
        // read itself counts as successful.
        std::memset(d, 0, sizeof *d);
        return static_cast<int32_t>(sizeof *d);
    }
    if (!Geldig(&n)) {
        std::memset(d, 0, sizeof *d);
        ZetOp(d);
        return 0;
    }
    *d = n;
    return static_cast<int32_t>(sizeof *d);
}

// Converts the old flat record to the one with a bar array: index 0 is the main bar, index 1 the
// stirrup, and index 2 stays zero apart from its stamp. Flags are brought to 0 or 1.
int32_t EN_min_dekking_inv_V1_2_inv_V2(const EN_min_dekking_inv_V1* o, STR_MINIMUMDEKKING* d) {
    if (!o || !d) return 0;
    std::memset(d, 0, sizeof *d);
    ZetOp(d);
    d->fck = o->fck;
    d->Milieu = o->Milieu;
    d->bVoorspanning = o->bVoorspanning ? 1 : 0;
    d->bKwaliteit = o->bKwaliteit ? 1 : 0;
    d->dg = o->dg;
    d->ReferentiePeriode = o->ReferentiePeriode;
    d->bPlaat = o->bPlaat ? 1 : 0;
    d->eLaagModus = o->eLaagModus == 2 ? 2 : 1;
    // The old text may fill its field without a closing zero; the extra byte supplies one before
    // Kopieer measures the length.
    char kwaliteit[sizeof o->szKwaliteit + 1] = {};
    std::memcpy(kwaliteit, o->szKwaliteit, sizeof o->szKwaliteit);
    Kopieer(kwaliteit, d->szKwaliteit, sizeof d->szKwaliteit);
    d->Staaf[0].Diameter = o->DiameterHoofd;
    d->Staaf[0].bEigenHechting = o->bEigenHechtingHoofd ? 1 : 0;
    // Without a bond value of its own a bar takes its diameter: a 16 bar gets c_hechting 16.
    d->Staaf[0].c_hechting = o->bEigenHechtingHoofd ? o->c_hechting_hoofd : o->DiameterHoofd;
    d->Staaf[1].Diameter = o->DiameterBeugel;
    d->Staaf[1].bEigenHechting = o->bEigenHechtingBeugel ? 1 : 0;
    d->Staaf[1].c_hechting = o->bEigenHechtingBeugel ? o->c_hechting_beugel : o->DiameterBeugel;
    return 1;
}

// Turns the stored record into the input of the cover calculation. The target is cleared before
// the check, so a refused record leaves zeroes and no stale input.
int32_t EN_min_dekking_inv_2_str(const STR_MINIMUMDEKKING* in, EN2_MINIMUMDEKKING* k) {
    if (!k) return 0;
    std::memset(k, 0, sizeof *k);
    if (!Geldig(in)) return 0;
    k->eMilieu = in->Milieu;
    // A period of zero or less falls back to 50.
    k->iLevensduur = in->ReferentiePeriode > 0 ? in->ReferentiePeriode : 50;
    k->bPlaat = in->bPlaat ? 1 : 0;
    k->bKwaliteit = in->bKwaliteit ? 1 : 0;
    k->eLaagModus = in->eLaagModus == 2 ? 2 : 1;
    k->bVoorspanning = in->bVoorspanning ? 1 : 0;
    k->fck = in->fck;
    k->dg = in->dg;
    char tekst[sizeof in->szKwaliteit + 1];
    std::memcpy(tekst, in->szKwaliteit, sizeof in->szKwaliteit);
    tekst[sizeof in->szKwaliteit] = '\0';
    Kopieer(tekst, k->szKwaliteit, sizeof k->szKwaliteit);
    for (int i = 0; i < 3; ++i) {
        k->Staaf[i].diam = in->Staaf[i].Diameter;
        k->Staaf[i].bEigen = in->Staaf[i].bEigenHechting ? 1 : 0;
        // Taken from the diameter again when the bar has no own value, so an outdated c_hechting
        // in the record cannot reach the calculation.
        k->Staaf[i].c_b = in->Staaf[i].bEigenHechting ? in->Staaf[i].c_hechting : in->Staaf[i].Diameter;
    }
    return 1;
}

// Brings only the results back; class, concrete and bar input in the record stay as they were. The
// record must already carry its stamps.
int32_t EN_min_dekking_str_2_inv(const EN2_MINIMUMDEKKING* k, STR_MINIMUMDEKKING* in) {
    if (!k || !Geldig(in)) return 0;
    in->eStructuurKlasse = k->eStructuurKlasse;
    in->cmin = k->cmin;
    in->cnom = k->cnom;
    for (int i = 0; i < 3; ++i) {
        STR_MINDEKKING_STAAF& s = in->Staaf[i];
        s.cmin_dur = k->Staaf[i].cmin_dur;
        s.cmin_b = k->Staaf[i].cmin_b;
        s.cmin = k->Staaf[i].cmin;
        s.cnom = k->Staaf[i].cnom;
        // Keeps the stored bond value in step with the diameter the calculation used.
        if (!s.bEigenHechting) s.c_hechting = s.Diameter;
    }
    return 1;
}

// Builds a fresh record from loose values and calculates it at once. The unnamed parameters have
// no effect.
int64_t InitMinimumDekkingBetgeg(STR_MINIMUMDEKKING* d, int32_t, int32_t milieu, double beugel, double dg,
                                 int32_t levensduur, int32_t plaat, int32_t, int32_t, double fck, const char* kwaliteit,
                                 double diam, int32_t, int32_t) {
    try {
        if (!d) return 0;
        std::memset(d, 0, sizeof *d);
        // The stamps must be in place before EN_min_dekking_inv_2_str runs, which refuses a record
        // without them.
        ZetOp(d);
        d->Milieu = milieu;
        d->fck = fck;
        d->dg = dg;
        d->ReferentiePeriode = levensduur;
        d->bPlaat = plaat ? 1 : 0;
        d->eLaagModus = plaat ? 1 : 2;
        Kopieer(kwaliteit, d->szKwaliteit, sizeof d->szKwaliteit);
        d->Staaf[0].Diameter = diam;
        d->Staaf[0].c_hechting = diam;
        d->Staaf[1].Diameter = beugel;
        d->Staaf[1].c_hechting = beugel;
        EN2_MINIMUMDEKKING k{};
        EN_min_dekking_inv_2_str(d, &k);
        if (KRBET_bepaal_min_dekking_str(&k) != KRBET_OK) {
            // A failed calculation returns 0 with 999 in the overall and bar minimums, while the
            // input stays filled in and cnom stays 0.
            d->cmin = 999.0;
            for (STR_MINDEKKING_STAAF& s : d->Staaf) s.cmin = 999.0;
            return 0;
        }
        EN_min_dekking_str_2_inv(&k, d);
        return 1;
    } catch (...) {
        platguard::Beeindig();  // a class-library exception pointer too, deleted
        return 0;
    }
}

// Prints the title and then a block of lines for each valid side. A null page or list, or a count
// below 1, prints nothing.
void EN_PrintDekking(CKrgPagina* p, HMODULE taal, int32_t, int16_t norm, const void*, const STR_MINIMUMDEKKING* zijden,
                     int32_t n, int32_t paar, int32_t) {
    try {
        if (!p || !zijden || n <= 0) return;
        auto regel = [&](const std::string& s) { krg_PrintLine(p, s.c_str(), static_cast<int32_t>(s.size())); };
        krg_SetAttrib(p, "B");
        regel(Tekst(taal, 0));
        krg_SetAttrib(p, "");
        // Norm numbers up to KRBET_NT_TGB get the title and one fixed line instead of the table.
        if (norm <= KRBET_NT_TGB) {
            regel(Tekst(taal, 9));
            return;
        }
        char buf[300];
        for (int32_t i = 0; i < n; ++i) {
            const STR_MINIMUMDEKKING& z = zijden[i];
            // A skipped side still uses up its number, because the numbering follows the index.
            if (!Geldig(&z)) continue;
            const int32_t m = z.Milieu;
            const char* klasse = IsKlasse(m) ? kKlassen[m - MIL_X0] : "-";
            // The formats come from the language module, so their conversions must match the
            // arguments here in type and order. The side number runs on over the pairs: with n 2,
            // pair 1 prints 3 and 4.
            std::snprintf(buf, sizeof buf, Tekst(taal, 1), paar * n + i + 1, klasse, z.eStructuurKlasse);
            regel(buf);
            const STR_MINDEKKING_STAAF& h = z.Staaf[0];
            // The third value is the margin between nominal and minimum cover: 30 and 25 print 5.
            std::snprintf(buf, sizeof buf, Tekst(taal, 2), h.cmin_b, h.cmin_dur, h.cnom - h.cmin);
            regel(buf);
            std::snprintf(buf, sizeof buf, Tekst(taal, 5), h.cmin, h.cnom);
            regel(buf);
            // A side without stirrups has diameter 0 and gets no stirrup line.
            if (z.Staaf[1].Diameter > 0) {
                const STR_MINDEKKING_STAAF& b = z.Staaf[1];
                std::snprintf(buf, sizeof buf, Tekst(taal, 3), b.Diameter, b.cmin, b.cnom);
                regel(buf);
            }
            std::snprintf(buf, sizeof buf, Tekst(taal, 4), z.cmin, z.cnom);
            regel(buf);
        }
    } catch (...) {
        platguard::Beeindig();  // a class-library exception pointer too, deleted
    }
}

int32_t KRDLGDLL_VulBetonstaalWapeningCombo(HWND combo, int16_t norm, int32_t eigen) try {
    if (!combo) return 0;
    // Emptied before the norm is checked, so a refused norm leaves an empty list and not that of
    // the previous norm.
    SendMessageA(combo, CB_RESETCONTENT, 0, 0);
    if (norm < KRBET_NT_EC_NL || norm > KRBET_NT_EC_CEN) return 0;
    int32_t n = 0;
    for (int32_t i = 0; i < BETONSTAAL_AANTAL; ++i) {
        // The loop stops at the own-steel entry unless the caller asks for it with KRBET_JA.
        if (i == BETONSTAAL_EIGEN && eigen != KRBET_JA) break;
        char naam[32];
        // Ends at the first number without a description, so the names are added without gaps, in
        // step with their steel numbers.
        if (!KRBET_BetonStaalOmschrijving(norm, i, naam, sizeof naam)) break;
        SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(naam));
        ++n;
    }
    return n;
} catch (...) {
    platguard::Beeindig();  // a class-library exception pointer too, deleted
    return 0;
}

// Adds the classes in enumerator order and returns their count; the norm plays no part.
int32_t KRDLGDLL_VulMilieuklasseCombo(HWND combo, int16_t) try {
    if (!combo) return 0;
    SendMessageA(combo, CB_RESETCONTENT, 0, 0);
    for (const char* k : kKlassen) SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(k));
    return static_cast<int32_t>(std::size(kKlassen));
} catch (...) {
    platguard::Beeindig();  // a class-library exception pointer too, deleted
    return 0;
}

// Answers from the script instead of opening a window. Null data, no answer or an invalid class
// counts as cancelled and leaves the data unchanged.
int32_t ShowMilieuKlassenEx(STR_MILIEUGEGEVENS* data, HWND w, HINSTANCE, int32_t soort, STR_MINIMUMDEKKING*) {
    try {
        krdlg::DialoogRecord r{w, soort, 0, false};
        const auto a = Volgende(MilieuScript());
        if (data && a && IsKlasse(a->Milieu)) {
            *data = *a;
            r.gekozen = true;
        }
        // Cancelled dialogs are recorded too, with gekozen false.
        Records().push_back(r);
        return r.gekozen ? 1 : 0;
    } catch (...) {
        platguard::Beeindig();  // a class-library exception pointer too, deleted
        return 0;
    }
}

int32_t ShowMinimumDekking(STR_MINIMUMDEKKING* d, int32_t, int32_t, HWND w, HINSTANCE, int32_t help) {
    try {
        krdlg::DialoogRecord r{w, 0, help, false};
        // The answer is taken before the record is checked, so a call with an invalid record uses
        // one up as well.
        const auto a = Volgende(DekkingScript());
        if (a && Geldig(d)) {
            d->ReferentiePeriode = a->ReferentiePeriode;
            d->bKwaliteit = a->bKwaliteit;
            const double eigen[2] = {a->c_hechting_hoofd, a->c_hechting_beugel};
            for (int i = 0; i < 2; ++i) {
                // A positive answer becomes the bar's own bond value; zero or less returns it to
                // the diameter, so a 12 bar answered with 0 gets 12. The third bar is not touched.
                d->Staaf[i].bEigenHechting = eigen[i] > 0 ? 1 : 0;
                d->Staaf[i].c_hechting = eigen[i] > 0 ? eigen[i] : static_cast<double>(d->Staaf[i].Diameter);
            }
            // The results in the record belong to the old input, so the cover is calculated again
            // and written back before the dialog returns.
            EN2_MINIMUMDEKKING k{};
            EN_min_dekking_inv_2_str(d, &k);
            KRBET_bepaal_min_dekking_str(&k);
            EN_min_dekking_str_2_inv(&k, d);
            r.gekozen = true;
        }
        Records().push_back(r);
        return r.gekozen ? 1 : 0;
    } catch (...) {
        platguard::Beeindig();  // a class-library exception pointer too, deleted
        return 0;
    }
}

}  // extern "C"
