// Strength classes: the characteristic values, designations, lists and conversions between the
// Eurocode and the older Dutch code, and the material values that follow from the fabrication
// method (unit weight for loads, thermal expansion, lamination thickness).
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>

#include "hou_intern.h"
#include "plat_krlib.h"

namespace krhou {
namespace {

using F = Familie;

// Keeps the strength classes in one constant table and answers questions about them by code or by
// name. A code identifies one row, but a name such as C24 occurs under both code variants, so a
// search by name also needs the variant. Searches return pointers into the table, which stay valid
// and must not be freed; the exports turn them into codes, copied values or text. KRHOUT_GetData
// compares with the active variant, while the other exports that depend on a variant take it as an
// argument. The quality list is the one result the caller has to release.
constexpr const char* kEN338 = "NEN-EN 338:2016";
constexpr const char* kEN14080 = "NEN-EN 14080:2013";
constexpr const char* kEN338Oud = "NEN-EN 338:2003";
// Also serves as a marker: KRHOUT_Conv_GLkwal_EN14080 recognises the older glued-laminated rows by
// this text in their norm field.
constexpr const char* kEN1194 = "NEN-EN 1194:1999";

// Characteristic values in the columns of the standards: f_m, f_t,0, f_t,90, f_c,0, f_c,90, f_v
// [N/mm2]; E_0,mean, E_0,05, E_90,mean, G_mean [N/mm2]; rho_k [kg/m3].
// Eurocode classes: EN 338:2016 Table 1 (softwood) and Table 7 (hardwood), EN 14080:2013 Table 5
// (homogeneous, h) and Table 4 (combined, c). Older Dutch code: EN 338:2003 Table 1 and EN
// 1194:1999 Tables 1 and 2, coded 150 above their Eurocode namesakes.
constexpr Klasse kKlassen[] = {
    {1, "C14", F::Naaldhout, false, false, kEN338, 14, 7.2f, 0.4f, 16, 2.0f, 3.0f, 7000, 4700, 230, 440, 290},
    {2, "C16", F::Naaldhout, false, false, kEN338, 16, 8.5f, 0.4f, 17, 2.2f, 3.2f, 8000, 5400, 270, 500, 310},
    {3, "C18", F::Naaldhout, false, false, kEN338, 18, 10, 0.4f, 18, 2.2f, 3.4f, 9000, 6000, 300, 560, 320},
    {4, "D18", F::Loofhout, false, false, kEN338, 18, 11, 0.6f, 18, 4.8f, 3.5f, 9500, 8000, 630, 590, 475},
    {5, "C20", F::Naaldhout, false, false, kEN338, 20, 11.5f, 0.4f, 19, 2.3f, 3.6f, 9500, 6400, 320, 590, 330},
    {6, "GL20h", F::GelamineerdH, false, true, kEN14080, 20, 16, 0.5f, 20, 2.5f, 3.5f, 8400, 7000, 300, 650, 340},
    {7, "GL20c", F::GelamineerdC, false, true, kEN14080, 20, 15, 0.5f, 18.5f, 2.5f, 3.5f, 10400, 8600, 300, 650, 355},
    {8, "C22", F::Naaldhout, false, false, kEN338, 22, 13, 0.4f, 20, 2.4f, 3.8f, 10000, 6700, 330, 630, 340},
    {9, "GL22h", F::GelamineerdH, false, true, kEN14080, 22, 17.6f, 0.5f, 22, 2.5f, 3.5f, 10500, 8800, 300, 650, 370},
    {10, "GL22c", F::GelamineerdC, false, true, kEN14080, 22, 16, 0.5f, 20, 2.5f, 3.5f, 10400, 8600, 300, 650, 355},
    {11, "C24", F::Naaldhout, false, false, kEN338, 24, 14.5f, 0.4f, 21, 2.5f, 4.0f, 11000, 7400, 370, 690, 350},
    {12, "D24", F::Loofhout, false, false, kEN338, 24, 14, 0.6f, 21, 4.9f, 3.7f, 10000, 8400, 670, 620, 485},
    {13, "GL24h", F::GelamineerdH, false, false, kEN14080, 24, 19.2f, 0.5f, 24, 2.5f, 3.5f, 11500, 9600, 300, 650, 385},
    {14, "GL24c", F::GelamineerdC, false, false, kEN14080, 24, 17, 0.5f, 21.5f, 2.5f, 3.5f, 11000, 9100, 300, 650, 365},
    {15, "GL26h", F::GelamineerdH, false, true, kEN14080, 26, 20.8f, 0.5f, 26, 2.5f, 3.5f, 12100, 10100, 300, 650, 405},
    {16, "GL26c", F::GelamineerdC, false, true, kEN14080, 26, 19, 0.5f, 23.5f, 2.5f, 3.5f, 12000, 10000, 300, 650, 385},
    {17, "C27", F::Naaldhout, false, false, kEN338, 27, 16.5f, 0.4f, 22, 2.5f, 4.0f, 11500, 7700, 380, 720, 360},
    {18, "GL28h", F::GelamineerdH, false, false, kEN14080, 28, 22.3f, 0.5f, 28, 2.5f, 3.5f, 12600, 10500, 300, 650, 425},
    {19, "GL28c", F::GelamineerdC, false, false, kEN14080, 28, 19.5f, 0.5f, 24, 2.5f, 3.5f, 12500, 10400, 300, 650, 390},
    {20, "C30", F::Naaldhout, false, false, kEN338, 30, 19, 0.4f, 24, 2.7f, 4.0f, 12000, 8000, 400, 750, 380},
    {21, "D30", F::Loofhout, false, false, kEN338, 30, 18, 0.6f, 24, 5.3f, 3.9f, 11000, 9200, 730, 690, 530},
    {22, "GL30h", F::GelamineerdH, false, true, kEN14080, 30, 24, 0.5f, 30, 2.5f, 3.5f, 13600, 11300, 300, 650, 430},
    {23, "GL30c", F::GelamineerdC, false, true, kEN14080, 30, 19.5f, 0.5f, 24.5f, 2.5f, 3.5f, 13000, 10800, 300, 650, 390},
    {24, "GL32h", F::GelamineerdH, false, false, kEN14080, 32, 25.6f, 0.5f, 32, 2.5f, 3.5f, 14200, 11800, 300, 650, 440},
    {25, "GL32c", F::GelamineerdC, false, false, kEN14080, 32, 19.5f, 0.5f, 24.5f, 2.5f, 3.5f, 13500, 11200, 300, 650, 400},
    {26, "C35", F::Naaldhout, false, false, kEN338, 35, 22.5f, 0.4f, 25, 2.7f, 4.0f, 13000, 8700, 430, 810, 390},
    {27, "D35", F::Loofhout, false, false, kEN338, 35, 21, 0.6f, 25, 5.4f, 4.1f, 12000, 10100, 800, 750, 540},
    {28, "C40", F::Naaldhout, false, false, kEN338, 40, 26, 0.4f, 27, 2.8f, 4.0f, 14000, 9400, 470, 880, 400},
    {29, "D40", F::Loofhout, false, false, kEN338, 40, 24, 0.6f, 27, 5.5f, 4.2f, 13000, 10900, 860, 810, 550},
    {30, "C45", F::Naaldhout, false, false, kEN338, 45, 30, 0.4f, 29, 2.9f, 4.0f, 15000, 10100, 500, 940, 410},
    {31, "C50", F::Naaldhout, false, false, kEN338, 50, 33.5f, 0.4f, 30, 3.0f, 4.0f, 16000, 10700, 530, 1000, 430},
    {32, "D50", F::Loofhout, false, false, kEN338, 50, 30, 0.6f, 30, 6.2f, 4.5f, 14000, 11800, 930, 880, 620},
    {33, "D60", F::Loofhout, false, false, kEN338, 60, 36, 0.6f, 33, 10.5f, 4.8f, 17000, 14300, 1130, 1060, 700},
    {34, "D70", F::Loofhout, false, false, kEN338, 70, 42, 0.6f, 36, 12.0f, 5.0f, 20000, 16800, 1330, 1250, 900},

    {151, "C14", F::Naaldhout, true, false, kEN338Oud, 14, 8, 0.4f, 16, 2.0f, 1.7f, 7000, 4700, 230, 440, 290},
    {152, "C16", F::Naaldhout, true, false, kEN338Oud, 16, 10, 0.5f, 17, 2.2f, 1.8f, 8000, 5400, 270, 500, 310},
    {153, "C18", F::Naaldhout, true, false, kEN338Oud, 18, 11, 0.5f, 18, 2.2f, 2.0f, 9000, 6000, 300, 560, 320},
    {155, "C20", F::Naaldhout, true, false, kEN338Oud, 20, 12, 0.5f, 19, 2.3f, 2.2f, 9500, 6400, 320, 590, 330},
    {158, "C22", F::Naaldhout, true, false, kEN338Oud, 22, 13, 0.5f, 20, 2.4f, 2.4f, 10000, 6700, 330, 630, 340},
    {161, "C24", F::Naaldhout, true, false, kEN338Oud, 24, 14, 0.5f, 21, 2.5f, 2.5f, 11000, 7400, 370, 690, 350},
    {163, "GL24h", F::GelamineerdH, true, false, kEN1194, 24, 16.5f, 0.4f, 24, 2.7f, 2.7f, 11600, 9400, 390, 720, 380},
    {164, "GL24c", F::GelamineerdC, true, false, kEN1194, 24, 14, 0.35f, 21, 2.4f, 2.2f, 11600, 9400, 320, 590, 350},
    {167, "C27", F::Naaldhout, true, false, kEN338Oud, 27, 16, 0.6f, 22, 2.6f, 2.8f, 11500, 7700, 380, 720, 370},
    {168, "GL28h", F::GelamineerdH, true, false, kEN1194, 28, 19.5f, 0.45f, 26.5f, 3.0f, 3.2f, 12600, 10200, 420, 780, 410},
    {169, "GL28c", F::GelamineerdC, true, false, kEN1194, 28, 16.5f, 0.4f, 24, 2.7f, 2.7f, 12600, 10200, 390, 720, 380},
    {170, "C30", F::Naaldhout, true, false, kEN338Oud, 30, 18, 0.6f, 23, 2.7f, 3.0f, 12000, 8000, 400, 750, 380},
    {171, "D30", F::Loofhout, true, false, kEN338Oud, 30, 18, 0.6f, 23, 8.0f, 3.0f, 10000, 8000, 640, 600, 530},
    {174, "GL32h", F::GelamineerdH, true, false, kEN1194, 32, 22.5f, 0.5f, 29, 3.3f, 3.8f, 13700, 11100, 460, 850, 430},
    {175, "GL32c", F::GelamineerdC, true, false, kEN1194, 32, 19.5f, 0.45f, 26.5f, 3.0f, 3.2f, 13700, 11100, 420, 780, 410},
    {176, "C35", F::Naaldhout, true, false, kEN338Oud, 35, 21, 0.6f, 25, 2.8f, 3.4f, 13000, 8700, 430, 810, 400},
    {177, "D35", F::Loofhout, true, false, kEN338Oud, 35, 21, 0.6f, 25, 8.1f, 3.4f, 10000, 8700, 650, 650, 560},
    {178, "C40", F::Naaldhout, true, false, kEN338Oud, 40, 24, 0.6f, 26, 2.9f, 3.8f, 14000, 9400, 470, 880, 420},
    {179, "D40", F::Loofhout, true, false, kEN338Oud, 40, 24, 0.6f, 26, 8.3f, 3.8f, 11000, 9400, 750, 700, 590},
    {180, "C45", F::Naaldhout, true, false, kEN338Oud, 45, 27, 0.6f, 27, 3.1f, 3.8f, 15000, 10000, 500, 940, 440},
    {181, "C50", F::Naaldhout, true, false, kEN338Oud, 50, 30, 0.6f, 29, 3.2f, 3.8f, 16000, 10700, 530, 1000, 460},
    {182, "D50", F::Loofhout, true, false, kEN338Oud, 50, 30, 0.6f, 29, 9.3f, 4.6f, 14000, 11800, 930, 880, 650},
    {183, "D60", F::Loofhout, true, false, kEN338Oud, 60, 36, 0.6f, 32, 10.5f, 5.3f, 17000, 14300, 1130, 1060, 700},
    {184, "D70", F::Loofhout, true, false, kEN338Oud, 70, 42, 0.6f, 34, 13.5f, 6.0f, 20000, 16800, 1330, 1250, 900},
    {185, "GL36h", F::GelamineerdH, true, false, kEN1194, 36, 26, 0.6f, 31, 3.6f, 4.3f, 14700, 11900, 490, 910, 450},
    {186, "GL36c", F::GelamineerdC, true, false, kEN1194, 36, 22.5f, 0.5f, 29, 3.3f, 3.8f, 14700, 11900, 460, 850, 430},
};

// Just variant 1 selects the older rows; any other number, not only 2, selects the Eurocode rows.
bool HoortBij(const Klasse& k, int16_t norm) { return k.oudeNorm == IsOudeNorm(norm); }

// Makes names comparable by trimming white space at both ends and raising letters to upper case,
// so " gl24h " becomes "GL24H". Spaces inside the name stay, so "GL 24h" does not match.
std::string Genormaliseerd(const char* naam) {
    // std::string may not be built from a null pointer, so null is replaced first.
    std::string s = naam ? naam : "";
    // The character functions are undefined for negative values, which a plain char can hold;
    // hence the unsigned char here and in the toupper call.
    const auto blanco = [](unsigned char c) { return std::isspace(c) != 0; };
    while (!s.empty() && blanco(static_cast<unsigned char>(s.back()))) s.pop_back();
    size_t b = 0;
    while (b < s.size() && blanco(static_cast<unsigned char>(s[b]))) ++b;
    s.erase(0, b);
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The name must already have gone through Genormaliseerd. Table names are normalised here too,
// because GL24h and its like contain a lower-case letter. Names are unique within a variant, so
// the first match is the only one.
const Klasse* ZoekNaam(int16_t norm, const std::string& naam) {
    for (const Klasse& k : kKlassen)
        if (HoortBij(k, norm) && Genormaliseerd(k.naam) == naam) return &k;
    return nullptr;
}

}  // namespace

// Codes have gaps, 154 for example, so a code between two valid ones can still give null and
// callers must test for it.
const Klasse* ZoekKlasse(int32_t code) {
    for (const Klasse& k : kKlassen)
        if (k.code == code) return &k;
    return nullptr;
}

// The extern declaration in the header gives this constant external linkage; without it a const at
// namespace scope would be local to this source file.
const char* const kEN1194Norm = kEN1194;

// Passes 2 to search the Eurocode rows whatever variant is active.
const Klasse* ZoekNaamEurocode(const char* naam) { return ZoekNaam(2, Genormaliseerd(naam)); }

// Hands out the table itself, not a copy; n is derived from the array, so added rows are counted
// without further change.
const Klasse* AlleKlassen(int& n) {
    n = static_cast<int>(std::size(kKlassen));
    return kKlassen;
}

// Softwood and hardwood both count as sawn. The partial factor and kh depend on this same
// distinction.
int32_t Fabricage(const Klasse& k) {
    return k.familie == F::GelamineerdH || k.familie == F::GelamineerdC ? HOUT_GELAMINEERD : HOUT_GEZAAGD;
}

// Asks for the setting on every call and keeps no copy, so one operation that calls it twice
// relies on the setting staying the same in between.
int16_t Norm() { return KRLIB_GetNormHout(); }

}  // namespace krhou

using namespace krhou;

extern "C" {

// Returns 1 with the structure filled, or 0 with it untouched when the code is unknown or data is
// null.
int32_t KRHOUT_GetData(int32_t, int32_t nSterkteKlasse, int32_t nKlimaatKlasse, STR_HOUT_EIGENSCHAPPEN* data) {
    return PlatGuard(krhou::kFout, 0, [&]() -> int32_t {
    const Klasse* k = ZoekKlasse(nSterkteKlasse);
    if (!k || !data) return 0;
    // Describes the class, not the active variant: code 161 gives 1 here even while variant 2 is
    // active, and bEigenData is then 0.
    data->e2NormType = k->oudeNorm ? 1 : 2;
    data->bEigenData = HoortBij(*k, Norm()) ? 1 : 0;
    data->FabricageMethode = Fabricage(*k);
    data->SterkteKlasse = k->code;
    data->KlimaatKlasse = nKlimaatKlasse;
    data->RhoK = k->rhoK;
    data->E0mean = k->E0mean;
    data->E005 = k->E005;
    data->E90mean = k->E90mean;
    data->Gmean = k->Gmean;
    data->fmk = k->fmk;
    data->fc0k = k->fc0k;
    data->fc90k = k->fc90k;
    data->ft0k = k->ft0k;
    data->ft90k = k->ft90k;
    data->fvk = k->fvk;
    // strncpy below stops one byte before the end, so the terminator of a name that fills the
    // field comes from this clearing.
    std::memset(data->Aanduiding, 0, sizeof data->Aanduiding);
    std::strncpy(data->Aanduiding, k->naam, sizeof data->Aanduiding - 1);
    return 1;
    });
}

void KRHOUT_GetData_Intern_of_NIET(int16_t e2NormType, int32_t nSterkteKlasse, int32_t* result) {
    PlatGuardVoid(krhou::kFout, [&] {
    const Klasse* k = ZoekKlasse(nSterkteKlasse);
    // An unknown code and a class of the other variant both give 0; the caller can't tell them
    // apart here.
    Zet(result, k && HoortBij(*k, e2NormType) ? 1 : 0);
    });
}

// Returns -1 for an unknown code, so test the result before using it as a fabrication method.
int32_t KRHOUT_BepaalFabricageMethode(int32_t nSterkteKlasse, int32_t) {
    return PlatGuard(krhou::kFout, -1, [&]() -> int32_t {
    const Klasse* k = ZoekKlasse(nSterkteKlasse);
    return k ? Fabricage(*k) : -1;
    });
}

// FALSE covers softwood, glued laminated timber and unknown codes alike.
BOOL KRHOUT_IsLoofhout(int32_t nSterkteKlasse) {
    return PlatGuard(krhou::kFout, FALSE, [&]() -> BOOL {
    const Klasse* k = ZoekKlasse(nSterkteKlasse);
    return k && k->familie == Familie::Loofhout ? TRUE : FALSE;
    });
}

// Returns the number of characters written without the terminator. Text that doesn't fit is cut
// off: "GL24h" in a buffer of 4 becomes "GL2" and returns 3.
int32_t KRHOUT_GetAanduiding_SterkteKlasse(int32_t nSterkteKlasse, int32_t vorm, char* buffer, int32_t size) {
    return PlatGuard(krhou::kFout, 0, [&]() -> int32_t {
    if (!buffer || size <= 0) return 0;
    // Done before the lookup, so an unknown code leaves an empty text instead of the buffer's old
    // contents.
    buffer[0] = '\0';
    const Klasse* k = ZoekKlasse(nSterkteKlasse);
    if (!k) return 0;
    std::string tekst = k->naam;
    // Form 1 adds the standard, as in "C24 (NEN-EN 338:2016)"; other values give the bare name.
    if (vorm == 1) tekst += std::string(" (") + k->norm + ")";
    // The check above ensures size is at least 1, so size - 1 can't go negative and turn into a
    // huge size_t.
    const size_t n = std::min(tekst.size(), static_cast<size_t>(size - 1));
    std::memcpy(buffer, tekst.data(), n);
    buffer[n] = '\0';
    return static_cast<int32_t>(n);
    });
}

// The variant decides between namesakes: "C24" gives 161 for variant 1 and 11 for variant 2. No
// match gives 0, which is not a code in the table.
int32_t KRHOUT_BepaalSterkteKlasseUitNaam(int16_t e2NormType, const char* naam) {
    return PlatGuard(krhou::kFout, 0, [&]() -> int32_t {
    const Klasse* k = ZoekNaam(e2NormType, Genormaliseerd(naam));
    return k ? k->code : 0;
    });
}

// Tries the closest match first: the class itself if it already belongs to the target, then its
// namesake, then a class of the same family chosen by bending strength. An unknown code gives 0.
int32_t KRHOUT_ConversieSterkteKlasse(int32_t nSterkteKlasse, int32_t, int16_t naarNorm) {
    return PlatGuard(krhou::kFout, 0, [&]() -> int32_t {
    const Klasse* k = ZoekKlasse(nSterkteKlasse);
    if (!k) return 0;
    if (HoortBij(*k, naarNorm)) return k->code;
    // Goes by name instead of by the offset of 150 between codes, because not every class has a
    // counterpart: 185 (GL36h) has none at 35.
    if (const Klasse* naamgenoot = ZoekNaam(naarNorm, Genormaliseerd(k->naam))) return naamgenoot->code;
    // The strongest of the family that is not stronger in bending, else the weakest above it.
    const Klasse* nietSterker = nullptr;
    const Klasse* zwakste = nullptr;
    for (const Klasse& c : kKlassen) {
        if (!HoortBij(c, naarNorm) || c.familie != k->familie) continue;
        // GL36h towards the Eurocode ends at GL32h, code 24, the highest fmk in its family that
        // does not exceed 36.
        if (c.fmk <= k->fmk && (!nietSterker || c.fmk > nietSterker->fmk)) nietSterker = &c;
        // Tracked over the whole family but used only if nothing qualified above. D18 towards
        // variant 1 finds just stronger hardwoods, so the weakest, D30 with code 171, is taken.
        if (!zwakste || c.fmk < zwakste->fmk) zwakste = &c;
    }
    if (nietSterker) return nietSterker->code;
    return zwakste ? zwakste->code : 0;
    });
}

// Returns separately allocated names in table order, closed by a null pointer; the caller releases
// them with KRHOUT_FreeKwaliteitenLijst. If nothing qualifies, the list is not null but holds just
// the closing pointer. Null means that memory ran out or the call failed.
char** KRHOUT_GetKwaliteitenLijst_DataIntern(int16_t e2NormType, int32_t nFabricage, int32_t alleenEigen,
                                             int32_t lijstVariant) {
    return PlatGuard(krhou::kFout, nullptr, [&]() -> char** {
    // Counting and filling both use this test, so it must give the same answer in both passes;
    // otherwise the names could overrun the array.
    const auto neemOp = [&](const Klasse& k) {
        if (Fabricage(k) != nFabricage) return false;
        // List variant 1 leaves out the glued-laminated classes marked nieuw14080, such as GL30h.
        if (lijstVariant == 1 && k.nieuw14080) return false;
        if (HoortBij(k, e2NormType)) return true;
        // A class of the other variant joins only if its name is not already covered, which keeps
        // names from appearing twice. For variant 2 and glued laminated timber this adds GL36h and
        // GL36c. Such a borrowed name resolves to a code only under its own variant.
        return alleenEigen == 0 && !ZoekNaam(e2NormType, Genormaliseerd(k.naam));
    };
    size_t n = 0;
    for (const Klasse& k : kKlassen) n += neemOp(k) ? 1 : 0;
    // Plain C allocation: the list crosses the library boundary and nothing here throws.
    char** lijst = static_cast<char**>(std::calloc(n + 1, sizeof(char*)));
    if (!lijst) return nullptr;
    size_t i = 0;
    for (const Klasse& k : kKlassen) {
        if (!neemOp(k)) continue;
        const size_t lengte = std::strlen(k.naam);
        lijst[i] = static_cast<char*>(std::malloc(lengte + 1));
        if (!lijst[i]) {
            // calloc zeroed the array, so slot i and those after it are null and the release stops
            // right after the names copied so far.
            KRHOUT_FreeKwaliteitenLijst(lijst);
            return nullptr;
        }
        // The extra byte copies the terminator along with the name.
        std::memcpy(lijst[i], k.naam, lengte + 1);
        ++i;
    }
    return lijst;
    });
}

// Accepts null. Otherwise pass only a list from KRHOUT_GetKwaliteitenLijst_DataIntern, and pass it
// once: the loop relies on the closing null pointer, and free must match the allocation made in
// this library.
void KRHOUT_FreeKwaliteitenLijst(char** lijst) {
    PlatGuardVoid(krhou::kFout, [&] {
    if (!lijst) return;
    // The names go first, because the array that holds their addresses is gone after the next
    // call.
    for (char** p = lijst; *p; ++p) std::free(*p);
    std::free(lijst);
    });
}

// A percentage, not a fraction; KRHOUT_BepaalHoutSGkarBelast divides it by 100. The fabrication
// method makes no difference.
float KRHOUT_Get_EgVerhogingsPercentage(int32_t) noexcept { return 1.4f; }

// Raises the characteristic unit weight to a mean value and then adds a percentage. Sawn timber
// with gammaK 3.5 and no percentage given yields 3.5 * 1.2 * 1.014 = 4.26.
double KRHOUT_BepaalHoutSGkarBelast(int32_t nFabricage, float gammaK, float extraProcent) noexcept {
    const double gemiddeld = nFabricage == HOUT_GELAMINEERD ? 1.1 : 1.2;
    // Zero or a negative percentage means "use the standard 1.4", so a caller can't ask for no
    // addition by passing 0.
    const double procent = extraProcent > 0.0f ? extraProcent : KRHOUT_Get_EgVerhogingsPercentage(nFabricage);
    return static_cast<double>(gammaK) * gemiddeld * (1.0 + procent / 100.0);
}

// The value across the grain is eight times the one along it, so mixing up the flag has a large
// effect on restrained deformations.
float KRHOUT_BepaalUitzettingsCoefficient(BOOL bEvenwijdigAanVezelrichting) noexcept {
    return bEvenwijdigAanVezelrichting ? 0.000005f : 0.00004f;
}

float EN5_P11_Bepaal_UitzettingsCoefficient_NEN6760(BOOL bEvenwijdigAanVezelrichting) noexcept {
    return KRHOUT_BepaalUitzettingsCoefficient(bEvenwijdigAanVezelrichting);
}

float KRHOUT_BepaalMaxLamelDikte() noexcept { return 27.0f; }

float EN5_P11_Bepaal_MaxLamelDikte() noexcept { return KRHOUT_BepaalMaxLamelDikte(); }

// The classes of the ENV 1995-1-1 pre-standard (ENV 338:1995 list) by their old numbers 1 to 15.
int32_t KRHOUT_Conv_Ckwal_ENV_to_EN(int32_t nSterkteKlasse) {
    return PlatGuard(krhou::kFout, 0, [&]() -> int32_t {
    // The order is the numbering itself: old number n stands at position n - 1, so entries must
    // not be sorted or inserted. Number 10 is D30, which becomes code 21.
    static const char* const kEnv[] = {"C14", "C16", "C18", "C22", "C24", "C27", "C30", "C35",
                                       "C40", "D30", "D35", "D40", "D50", "D60", "D70"};
    // Numbers outside 1 to 15 come back unchanged. Old and new numbers overlap, so convert a value
    // once only: 4 becomes 8 (C22), and a second pass would make that 26 (C35).
    if (nSterkteKlasse < 1 || nSterkteKlasse > static_cast<int32_t>(std::size(kEnv))) return nSterkteKlasse;
    const krhou::Klasse* k = krhou::ZoekNaamEurocode(kEnv[nSterkteKlasse - 1]);
    return k ? k->code : nSterkteKlasse;
    });
}

// Replaces a glued-laminated class of the older code by its Eurocode namesake, 163 becoming 13 for
// GL24h. Whatever can't be converted comes back as it was, so an unchanged result is not an error
// signal.
int32_t KRHOUT_Conv_GLkwal_EN14080(int32_t nSterkteKlasse, int32_t lijstVariant) {
    return PlatGuard(krhou::kFout, 0, [&]() -> int32_t {
    const krhou::Klasse* k = krhou::ZoekKlasse(nSterkteKlasse);
    // Compares the text of the standard, so sawn classes of the older code pass through even
    // though they have namesakes too.
    if (!k || std::strcmp(k->norm, krhou::kEN1194Norm) != 0) return nSterkteKlasse;
    const krhou::Klasse* nieuw = krhou::ZoekNaamEurocode(k->naam);
    // GL36h has no namesake and keeps 185. The second condition avoids returning a class that list
    // variant 1 leaves out of the quality list.
    if (!nieuw || (lijstVariant == 1 && nieuw->nieuw14080)) return nSterkteKlasse;
    return nieuw->code;
    });
}

}  // extern "C"
