/*
 * Answers questions about cross-section shapes and steel names from constant tables and from
 * switches on the shape number. The two dimension functions group the shapes differently, because
 * one computes the net size and the other tests whether the parts fit. Applicability is looked up
 * in two steps, the family giving a column and the shape with its material giving a row, after
 * which the kind of calculation can lower the result. Nothing here keeps state between calls.
 */
#include "VormTypes.h"

#include <algorithm>
#include <strings.h>

#include "CodeFuncties.h"
#include "plat_krprf.h"

namespace {

struct Staalsoort {
    const char* naam;
    int methode;
};
// Names are compared whole, so a suffix needs its own row: "S355" gives 1, while "S355JRC" and
// "s355jr" give 2. The second value is a PRODMETH_BUISKOKER number.
const Staalsoort kStaalsoorten[] = {
    {"S240GP", 1},    {"S270GP", 1},    {"S320GP", 1},    {"S355GP", 1},    {"S390GP", 1},     {"S430GP", 1},
    {"S235JRC", 2},   {"S275JRC", 2},   {"S355JRC", 2},   {"835/1030", 1},  {"900/1030WR", 1}, {"S235", 1},
    {"S275", 1},      {"S355", 1},      {"S420", 1},      {"S460", 1},      {"Y1030HP", 1},    {"Y1100HP", 1},
    {"Y1230HP", 1},   {"Y1030HR", 1},   {"Y1100HR", 1},   {"1080/1230", 1}, {"Y1230HR", 1},    {"S235JR", 2},
    {"S355JR", 2},    {"S390JR", 2},    {"S420JR", 2},    {"S235JR+AR", 2}, {"S275JR+AR", 2},  {"S355JR+AR", 2},
    {"S320GD", 2},
};

// The package families with a column in the applicability table, in column order.
const int32_t kFamilies[] = {2, 1, 4, 5, 22, 23, 21, 6, 7, 19, 16, 3};
constexpr int kKolommen = 12;

struct Toepasbaarheid {
    int16_t vorm;
    int16_t materiaal;  // 0: any material
    int8_t status[kKolommen];
};
// The search takes the first row that fits, so within a shape the rows for a named material must
// stand before the row with material 0, which fits them all.
const Toepasbaarheid kVast[] = {
    {0, 2, {2, 2, 2, 2, 2, 2, 2, 1, 0, 0, 0, 0}},  {0, 3, {2, 2, 1, 2, 0, 0, 0, 1, 0, 0, 0, 0}},
    {0, 1, {1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},  {0, 0, {1, 1, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0}},
    {26, 2, {2, 2, 1, 0, 2, 0, 0, 1, 0, 0, 0, 0}}, {26, 3, {2, 2, 1, 0, 2, 0, 0, 1, 0, 0, 0, 0}},
    {26, 1, {2, 2, 1, 0, 2, 0, 0, 0, 0, 0, 0, 0}}, {26, 0, {1, 1, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0}},
    {27, 2, {0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}, {27, 0, {1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {28, 2, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}, {28, 0, {1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {29, 2, {0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0}}, {29, 0, {1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
};
// Every shape 1 to 25 has these two rows.
const Toepasbaarheid kUitsparing[] = {
    {1, 2, {2, 2, 2, 2, 2, 2, 2, 0, 0, 0, 0, 0}},
    {1, 0, {1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
};

// Shapes 1 to 25 share one pair of rows, so the shape number stored in those rows is not compared.
// Other shapes must match on their own number; a null result means that the shape has no row.
const Toepasbaarheid* ZoekRij(int16_t vorm, int16_t materiaal) {
    auto past = [&](const Toepasbaarheid& r) { return r.materiaal == materiaal || r.materiaal == 0; };
    if (vorm >= 1 && vorm <= 25) {
        for (const auto& r : kUitsparing)
            if (past(r)) return &r;
        return nullptr;
    }
    for (const auto& r : kVast)
        if (r.vorm == vorm && past(r)) return &r;
    return nullptr;
}

}  // namespace

int GetWarmOfKoudUitMateriaalNaam(const char* naam) {
    if (!naam) return PRODMETH_BUISKOKER_WARM;
    for (const auto& s : kStaalsoorten)
        if (strcasecmp(s.naam, naam) == 0) return s.methode;
    return PRODMETH_BUISKOKER_WARM;
}

// Shapes without a case give 0 for both results. Either output pointer may be null when the caller
// needs only one dimension.
void PrfB_BepDwkAfm(int16_t vorm, double B, double H, double b1, double h1, double b2, double h2, double* bnetto,
                    double* hnetto) {
    double bn = 0.0, hn = 0.0;
    switch (vorm) {
        case 0: case 97: case 98:
            bn = B, hn = H;
            break;
        case 1: case 2: case 3: case 4: case 11: case 12: case 13: case 14:
            bn = B - b1, hn = H;
            break;
        case 5: case 6: case 10: case 16: case 20: case 21: case 22: case 23:
            bn = B - b1 - b2, hn = H;
            break;
        case 7: case 8: case 17:
            // The recesses are not added up here; only the wider one counts. With B = 400, b1 =
            // 100 and b2 = 150 the net width is 250.
            bn = B - std::max(b1, b2), hn = H;
            break;
        case 9: case 25:
            bn = B - 2 * std::max(b1, b2), hn = H;
            break;
        case 15:
            bn = b1 + b2, hn = H;
            break;
        case 18: case 19:
            // When the two parts together span the width, the height is reduced instead of the
            // width. B = 300, b1 = 200, b2 = 150, H = 500 and h1 = h2 = 100 give 300 by 300. With
            // b1 = b2 = 100 the result is 100 by 500.
            if (b1 + b2 >= B && H > h1 + h2)
                bn = B, hn = H - h1 - h2;
            else
                bn = B - b1 - b2, hn = H;
            break;
        case 24:
            bn = B - 2 * (b1 + b2), hn = H;
            break;
        case 26:
            bn = 0.7 * B, hn = 0.7 * H;
            break;
        default:
            break;
    }
    if (bnetto) *bnetto = bn;
    if (hnetto) *hnetto = hn;
}

int BetonDrsn_AfmetingFout(int32_t familie, int16_t vorm, double B, double H, double b1, double h1, double b2,
                           double h2, double d5) {
    int fout = 0;
    // A later failure overwrites an earlier one, so the order of the tests decides which message
    // the user sees. For shape 5 with b1 + b2 >= B and also h1 >= H, 13 is set first and 12 is
    // returned.
    auto test = [&](bool faalt, int nummer) {
        if (faalt) fout = nummer;
    };
    switch (vorm) {
        case 1: case 2: case 3: case 4: case 11: case 12: case 13: case 14:
            test(b1 >= B, 11);
            test(h1 >= H, 12);
            break;
        case 5: case 6: case 16: case 20: case 21:
            test(b1 + b2 >= B, 13);
            test(h1 >= H, 12);
            test(h2 >= H, 14);
            break;
        case 7: case 8: case 17:
            test(h1 + h2 >= H, 15);
            test(b1 >= B, 11);
            test(b2 >= B, 16);
            break;
        case 9: case 25:
            test(h1 + h2 >= H, 15);
            test(2 * b1 >= B, 17);
            test(2 * b2 >= B, 18);
            break;
        case 10:
            test(b1 + b2 >= B, 13);
            test(2 * h1 >= H, 19);
            test(2 * h2 >= H, 20);
            break;
        case 15:
            test(b1 + b2 >= B, 13);
            test(h1 + h2 >= H, 15);
            break;
        case 18: case 19:
            if (B > b1 + b2) {
                test(h1 >= H, 12);
                test(h2 >= H, 14);
            } else {
                test(h1 + h2 >= H, 15);
            }
            break;
        case 22: case 23:
            test(b1 + b2 >= B, 13);
            test(h1 >= H, 12);
            break;
        case 24:
            test(2 * (b1 + b2) >= B, 21);
            test(h1 >= H, 12);
            break;
        case 26:
            test(H < 50, 3);
            break;
        default:
            break;
    }
    // Runs after the shape's own tests and therefore takes precedence over their message. With H =
    // 200, a d5 of 180 already fails, because equality counts as too large.
    if (familie == 22) test(d5 + 20 >= H, 23);
    return fout;
}

int KRKDOLIB_BepaalVormTypeMogelijkheden(int32_t familie, int16_t vorm, int16_t materiaal, int32_t berekening) {
    const int32_t* kolom = std::find(std::begin(kFamilies), std::end(kFamilies), familie);
    if (kolom == std::end(kFamilies) || vorm < 0 || vorm > 29) return VORMTYPE_NIET;
    const Toepasbaarheid* rij = ZoekRij(vorm, materiaal);
    if (!rij) return VORMTYPE_NIET;
    int status = rij->status[kolom - std::begin(kFamilies)];
    // A full status holds only when the calculation suits the material; otherwise it drops to
    // limited, not to forbidden. Family 2 with shape 0 and material 2 reads 2 from the table and
    // returns 1 unless BerType_IsBetonModus accepts the calculation. Statuses 0 and 1 pass
    // unchanged.
    if (status == VORMTYPE_VOLLEDIG) {
        bool past = false;
        switch (materiaal) {
            case 1: past = BerType_IsBit1(berekening); break;
            case 2: past = BerType_IsBetonModus(berekening); break;
            case 3: past = BerType_IsBit4(berekening); break;
            default: past = false; break;
        }
        if (!past) status = VORMTYPE_BEPERKT;
    }
    return status;
}

int GetProfielDatabaseVersie() {
    int32_t versie = 0;
    KRPRF_GetAlgemeen(KRPRF_DBS_PAKKET, &versie);
    return versie;
}
