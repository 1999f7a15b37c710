// The concrete parts of a project: bending with normal force, shear, torsion, plates, module 6,
// anchorage length, punching (old code and Eurocode), stair landing and balcony slab, with the
// reinforcement and stirrup groups, their older layouts and the repairs after reading.
#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "CQnApplicationInfo.h"
#include "CQnException.h"
#include "CQnRct.h"
#include "CQnTmpStr.h"
#include "ConModules.h"
#include "ConRecords.h"
#include "ConVeld.h"
#include "RUzConBasisDoc.h"
#include "krmbx.h"
#include "plat_krdlg.h"
#include "plat_krlib.h"

using namespace conveld;

extern "C" {
// The converters take the two codes, then the source record, then the target record.
// Krkonb5_ConvertData_TGB_Eurocode_Dummy is the exception: ConvertData hands it the target first.
int Krkonb1_InitdataDummy(void*, int);
int Krkonb2_InitdataDummy(void*, int, const char*);
int Krkonb3_InitdataDummy(void*, int, const char*);
int Krkonb5Eurocode_InitdataDummy(void*, int);
int Krkonb7_InitdataDummy(void*, int);
int Krkonb8_InitdataDummy(void*, int);
int Krkonb9_InitdataDummy(void*, int);
int Krkonb1_ConvertDataDummy(int, int, void*, void*);
int Krkonb2_ConvertDataDummy(int, int, void*, void*);
int Krkonb3_ConvertDataDummy(int, int, void*, void*);
int Krkonb5_ConvertDataDummy(int, int, void*, void*);
int Krkonb5_ConvertData_TGB_Eurocode_Dummy(int, int, void*, void*);
int Krkonb7_ConvertDataDummy(int, int, void*, void*);
int Krkonb8_ConvertDataDummy(int, int, void*, void*);
int Krkonb9_ConvertDataDummy(int, int, void*, void*);
}

// Strength is the third value of a row and the strain limit the last, in percent. Readers divide
// the strain by 100 before storing it, so B500B gives 500 and 0.05.
const BetonstaalEigenschap BetonstaalEigenschappen[10] = {
    {0, "B400A", 400, 0, 2.5}, {1, "B400B", 400, 0, 5.0}, {2, "B400C", 400, 0, 7.5}, {3, "B500A", 500, 1, 2.5},
    {4, "B500B", 500, 0, 5.0}, {5, "B500C", 500, 0, 7.5}, {6, "B600A", 600, 0, 2.5}, {7, "B600B", 600, 0, 5.0},
    {8, "B600C", 600, 0, 7.5}, {9, "User", 0, 0, 0},
};

// Grade numbers in a record count from 1 while the rows count from 0: grade 5 gives row 4, B500B.
// Anything outside 1 to 10 gives null, which callers take as "keep the stored values".
const BetonstaalEigenschap* BetonstaalRij(int32_t staalSoort) {
    if (staalSoort < 1 || staalSoort > 10) return nullptr;
    return &BetonstaalEigenschappen[staalSoort - 1];
}

// A CException raised while the collection is opened or read is deleted here and turned into an
// empty string, so callers must be able to carry on without a text.
CString ConTekst(const char* collectie, int n) {
    try {
        CQnRct rct(collectie, QnRct_DefaultOptions());
        return rct.GetTekst(n);
    } catch (CException* e) {
        e->Delete();
    }
    return CString();
}

namespace {

constexpr double kEps = 2.220446049250313e-16;
constexpr double kPi = 3.141592653589793;

// Offsets in a side and in the minimum-cover record inside it.
constexpr int Z_MINDEKKING = 112, Z_MILIEU_DEKKING = 128, Z_LAAG = 176, Z_DIAMETER = 400, Z_VERDEEL = 704;
// The cover record fills a side from 112 up to 696, where the next field starts. Z_LAAG and
// Z_DIAMETER are therefore offsets 64 and 288 within the cover record, the same two that
// BalkonBody sets directly.
constexpr int kMinDekking = 584, kMilieu = 28;

// The four sides lie between byte 48 and the surfaces at 2896, which leaves 712 bytes for each.
// The index is not checked and must be 0 to 3.
uint8_t* Zijde(uint8_t* w, int i) { return w + 48 + kZijdeGrootte * i; }

// The texts of the container's repairs (collection "KRGEW_PROJECT_HERSTEL").
CString BetonHerstel(int n) { return ConTekst("KRGEW_PROJECT_HERSTEL", n); }

CString BetonDatabasetekst(int n) { return ConTekst("KRCONDATABASE_MELDINGEN", n); }

// The arguments pass through a variable list, so nothing checks them against the format: the
// placeholders must match in type and order.
CString Formatteer(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const CString text = CQnTmpStr::Format(format, args);
    va_end(args);
    return text;
}

// The minimum-cover record of a face through the cover library's own form, as one data block.
void SerializeMinDekking(CConData& rec, CQnArchiveGew& ar, uint8_t* at) {
    uint8_t buf[kMinDekking] = {};
    STR_MINIMUMDEKKING d{};
    if (ar.IsStoring()) {
        // The record is a plain byte area, so the structure is copied in and out with memcpy
        // instead of being reached through a cast pointer, which could break alignment and
        // aliasing rules.
        std::memcpy(&d, at, sizeof d);
        EN_min_dekking_Serialize(1, buf, sizeof buf, &d);
    }
    ar.BeginRecordGroup("EN_min_dekking_inv_V2");
    rec.SerializeBinaryRecord(ar, buf, sizeof buf);
    ar.EndRecordGroup("EN_min_dekking_inv_V2");
    if (ar.IsLoading()) {
        EN_min_dekking_Serialize(0, buf, sizeof buf, &d);
        std::memcpy(at, &d, sizeof d);
    }
}

// The exposure record of a face through the cover library's own form, as one data block.
void SerializeMilieu(CConData& rec, CQnArchiveGew& ar, uint8_t* at) {
    uint8_t buf[kMilieu] = {};
    STR_MILIEUGEGEVENS m{};
    // The present record is copied in for loading as well, so whatever the decoder leaves
    // untouched keeps the value it had.
    std::memcpy(&m, at, sizeof m);
    if (ar.IsStoring()) KRDLGDLL_Serialize_MilieuData(1, buf, sizeof buf, &m);
    ar.BeginRecordGroup("STR_MILIEUGEGEVENS");
    rec.SerializeBinaryRecord(ar, buf, sizeof buf);
    ar.EndRecordGroup("STR_MILIEUGEGEVENS");
    // A stored class the library refuses leaves the record as created.
    if (ar.IsLoading() && KRDLGDLL_Serialize_MilieuData(0, buf, sizeof buf, &m)) std::memcpy(at, &m, sizeof m);
}

// Works out the detail fields of an exposure record of which only the class number, at +24, came
// from the file. That number has to be in place before the call.
void MilieuDetails(uint8_t* at) {
    STR_MILIEUGEGEVENS m{};
    std::memcpy(&m, at, sizeof m);
    KRDLGDLL_MilieuData_InitXdetails(&m);
    std::memcpy(at, &m, sizeof m);
}

// Callers use the number left in milieu after the call. The work record only serves the library's
// signature and is dropped.
void ConverteerMilieu(int32_t* milieu) {
    STR_MILIEUGEGEVENS werk{};
    KRDLGDLL_BetonMilieuklasseConverter_Simpel(1, milieu, &werk);
}

// Lifts a cover record of the first layout to the second. The source must supply the whole old
// structure; in the 1520-byte block it runs from 112 to 356 of a side, 244 bytes.
void OudeMinDekking(const uint8_t* oud, uint8_t* nieuw) {
    EN_min_dekking_inv_V1 v1{};
    std::memcpy(&v1, oud, sizeof v1);
    STR_MINIMUMDEKKING v2{};
    EN_min_dekking_inv_V1_2_inv_V2(&v1, &v2);
    std::memcpy(nieuw, &v2, sizeof v2);
}

// The order of the calls is the order in the binary file and differs from the order in memory: the
// cover record at 112 goes last, after the fields at 696 and 704. Moving a call shifts every later
// value of an existing file.
void SerializeZijde(CConData& rec, CQnArchiveGew& ar, int versie, uint8_t* z) {
    KI(ar, "Milieu", z, 0);
    KI(ar, "Afwerking", z, 4);
    KI(ar, "Verlaging_TGB", z, 8);
    KD(ar, "Dekking", z, 16);
    KD(ar, "MinDekking", z, 24);
    KD(ar, "StortSleuf", z, 32);
    KD(ar, "GeschatteDiameter", z, 40);
    KT(ar, "Wapening", z, 48, 40);
    ar.BeginRecordGroup("MilieuXItems");
    KI(ar, "MilieuX0", z, 88);
    KI(ar, "MilieuXC", z, 92);
    KI(ar, "MilieuXD", z, 96);
    KI(ar, "MilieuXS", z, 100);
    KI(ar, "MilieuXF", z, 104);
    KI(ar, "MilieuXA", z, 108);
    ar.EndRecordGroup("MilieuXItems");
    KI(ar, "MinimumWapeningScheurbeheersing_7_3_2", z, 696);
    // Files before version 30 do not hold this diameter, so it becomes 0.0 here. The record bodies
    // then derive it from the stirrups once the whole group has been read.
    KDEx(ar, "DiameterVerdeelWapening", z, Z_VERDEEL, ar.IsStoring() || versie >= 30, 0.0);
    SerializeMinDekking(rec, ar, z + Z_MINDEKKING);
}

// Reads the layout of versions 13 to 15: 48 bytes of general fields, four sides of 360 and four
// surfaces, 48 + 1440 + 32 = 1520. A side was shorter then because it held the 244-byte cover
// record, so the sides are moved one by one and not as a whole.
void Wapening1520(CConData& rec, CQnArchiveGew& ar, uint8_t* w) {
    std::vector<uint8_t> b(1520, 0);
    rec.SerializeBinaryRecord(ar, b.data(), 1520);
    std::memcpy(w + 0, b.data() + 0, 4);
    std::memcpy(w + 8, b.data() + 8, 16);
    std::memcpy(w + 24, b.data() + 24, 4);
    std::memcpy(w + 32, b.data() + 32, 16);
    for (int i = 0; i < 4; ++i) {
        const uint8_t* o = b.data() + 48 + 360 * i;
        uint8_t* z = Zijde(w, i);
        std::memcpy(z, o, 12);
        std::memcpy(z + 16, o + 16, 32);
        Tekst(z + 48, o + 48, 40);
        std::memcpy(z + 88, o + 88, 24);
        OudeMinDekking(o + 112, z + Z_MINDEKKING);
        // The field behind the cover record moves from 356 to 696, because the newer cover record
        // is 340 bytes longer.
        std::memcpy(z + 696, o + 356, 4);
    }
    std::memcpy(w + 2896, b.data() + 1488, 32);
}

// Reads the layout before version 13: 24 general bytes, a pair of sides, more general fields at
// 248 and 256, four sides from 272 and the surfaces at 720. A side is 112 bytes and has no cover
// record, so the cover record in the new side largely keeps what it was created with.
void Wapening752(CConData& rec, CQnArchiveGew& ar, int versie, NORM_TYPE code, uint8_t* w) {
    std::vector<uint8_t> b(752, 0);
    rec.SerializeBinaryRecord(ar, b.data(), 752);
    std::memcpy(w + 0, b.data() + 0, 4);
    std::memcpy(w + 8, b.data() + 8, 16);
    std::memcpy(w + 24, b.data() + 248, 4);
    std::memcpy(w + 32, b.data() + 256, 16);
    uint8_t* paar = b.data() + 24;
    uint8_t* kwartet = b.data() + 272;
    // The classes are bounded in the old block, before copying, so that both the four sides and
    // the pair that may replace two of them pass on bounded values.
    for (int i = 0; i < 2; ++i) BetonBegrensMilieuXKlassen(paar + 112 * i);
    for (int i = 0; i < 4; ++i) BetonBegrensMilieuXKlassen(kwartet + 112 * i);
    for (int i = 0; i < 4; ++i) {
        const uint8_t* o = kwartet + 112 * i;
        uint8_t* z = Zijde(w, i);
        int32_t milieu = I(o, 0);
        // Only codes above 1 convert, and only class numbers from 1011 on, where the XF range
        // starts. Lower numbers are carried over as they are.
        if (code > 1 && milieu >= 1011) ConverteerMilieu(&milieu);
        SI(z, 0, milieu);
        // Only 1 survives as 1; any other stored value, 0 included, becomes 2.
        SI(z, 4, I(o, 4) == 1 ? 1 : 2);
        std::memcpy(z + 8, o + 8, 4);
        std::memcpy(z + 16, o + 16, 32);
        Tekst(z + 48, o + 48, 40);
        std::memcpy(z + 88, o + 88, 24);
    }
    std::memcpy(w + 2896, b.data() + 720, 32);
    // Before version 9 the pair holds the real data of the first two sides, so it overwrites what
    // the loop above took from the four. This has to come after that loop.
    if (versie < 9) {
        for (int i = 0; i < 2; ++i) {
            uint8_t* z = Zijde(w, i);
            std::memcpy(z, paar + 112 * i, 112);
            // The text of the old side stays within its field.
            Tekst(z + 48, paar + 112 * i + 48, 40);
            int32_t milieu = I(z, 0);
            if (code > 1 && milieu >= 1011) {
                ConverteerMilieu(&milieu);
                SI(z, 0, milieu);
                // The converted class also goes into the cover record, so that the side and its
                // cover record name the same class.
                SI(z, Z_MILIEU_DEKKING, milieu);
            }
        }
        // The last two sides get fixed starting values: class 1001, covers of 25 and an empty
        // text. Their class details at 88 to 111 still come from the block of four.
        for (int i = 2; i < 4; ++i) {
            uint8_t* z = Zijde(w, i);
            SI(z, 0, 1001);
            SI(z, 4, 1);
            SI(z, 8, 0);
            SD(z, 16, 25.0);
            SD(z, 24, 25.0);
            SD(z, 32, 0.0);
            SD(z, 40, 0.0);
            Nul(z, 48, 40);
        }
    }
}

}  // namespace

// ---- groups ----------------------------------------------------------------------------------

void SerializeBetonWapening(CConData& rec, CQnArchiveGew& ar, int versie, NORM_TYPE code, uint8_t* w) {
    if (!w) return;
    // Only loading meets the older layouts: below 13 the 752-byte block, 13 to 15 the 1520-byte
    // block, from 16 on the separate fields. Storing always takes the last form, so a project
    // moves to it when it is saved.
    if (ar.IsLoading() && versie < 13) return Wapening752(rec, ar, versie, code, w);
    if (ar.IsLoading() && versie < 16) return Wapening1520(rec, ar, w);
    KI(ar, "StaalSoort", w, 0);
    KD(ar, "Beugeldiameter", w, 8);
    KD(ar, "GrootsteKorrel", w, 16);
    KI(ar, "TypeSpanRekStaal", w, 24);
    KD(ar, "StaalKwaliteit", w, 32);
    KD(ar, "Eps_uk_Waarde", w, 40);
    ar.BeginBlock("Zijden", nullptr);
    for (int i = 0; i < 4; ++i) {
        SerializeZijde(rec, ar, versie, Zijde(w, i));
        // The surfaces sit together at 2896 in memory, but in the file each one follows its own
        // side.
        KD(ar, "WapeningsOppervlakte", w, 2896 + 8 * i);
    }
    ar.EndBlock("Zijden");
}

// Keeps ten diameter slots from 16 and ten selection flags from 56. The first nine are the list
// counted at 12; the tenth, at 52 and 92, stands apart from that count. Up to six spacings follow
// at 144, counted at 140.
void SerializeBetonBeugels(CConData& rec, CQnArchiveGew& ar, int versie, uint8_t* s) {
    if (!s) return;
    const bool laden = ar.IsLoading();
    if (laden && versie < 22) {
        std::vector<uint8_t> b(176, 0);
        // The old block fills only five of the ten slots. Clearing first keeps values from the
        // created record out of the other five.
        Nul(s, 16, 80);
        Nul(s, 144, 24);
        rec.SerializeBinaryRecord(ar, b.data(), 176);
        std::memcpy(s + 0, b.data() + 0, 8);
        std::memcpy(s + 8, b.data() + 8, 8);
        std::memcpy(s + 16, b.data() + 16, 20);
        // The flags follow directly after five diameters in the old block, at 36, but after ten in
        // the record, at 56. One copy across both arrays would put flags into diameter slots.
        std::memcpy(s + 56, b.data() + 36, 20);
        std::memcpy(s + 96, b.data() + 56, 4);
        Tekst(s + 100, b.data() + 60, 40);
        std::memcpy(s + 140, b.data() + 100, 4);
        std::memcpy(s + 144, b.data() + 104, 24);
        Tekst(s + 168, b.data() + 128, 40);
        std::memcpy(s + 208, b.data() + 168, 8);
        SI(s, 216, 0);
        // The counts of the old block are bounded by its five diameters and six spacings.
        SI(s, 12, std::clamp(I(s, 12), 0, 5));
        SI(s, 140, std::clamp(I(s, 140), 0, 6));
        return;
    }
    if (laden) {
        Nul(s, 16, 80);
        Nul(s, 144, 24);
        Nul(s, 168, 40);
    }
    KD(ar, "MinBeugelAfstand", s, 0);
    KI(ar, "AantalBeugelSneden", s, 8);
    // The counts are bounded by the nine list diameters and six spacings before anything is
    // read into the arrays (a larger count from a file would write past them).
    if (!laden) SI(s, 12, std::clamp(I(s, 12), 0, 9));
    KI(ar, "AantalBeugelDiameters", s, 12);
    const int n = I(s, 12);
    const int nLees = std::clamp(n, 0, 9);
    ar.BeginBlock("Beugels", nullptr);
    // The loop runs on the count from the file, so the read position stays right. A count of 12
    // fills nine slots, reads three pairs into scratch and ends as 9 in the record; a negative
    // count reads nothing and ends as 0.
    for (int i = 0; i < std::max(n, 0); ++i) {
        if (i < nLees) {
            KI(ar, "BeugelDiameter", s, 16 + 4 * i);
            KI(ar, "BeugelGeselecteerd", s, 56 + 4 * i);
        } else {
            // Entries beyond the array are read past and dropped.
            int scratch = 0;
            ar.SerializeInt("BeugelDiameter", scratch);
            ar.SerializeInt("BeugelGeselecteerd", scratch);
        }
    }
    ar.EndBlock("Beugels");
    if (laden) SI(s, 12, nLees);
    // The tenth slot is written without its flag. Loading derives the flag from the diameter:
    // above 0 it counts as selected. Versions 22 and 23 do not have the slot, so both fields
    // become 0 and no value is read.
    if (!laden) {
        KI(ar, "BeugelDiameter", s, 52);
    } else if (versie >= 24) {
        KI(ar, "BeugelDiameter", s, 52);
        SI(s, 92, I(s, 52) > 0 ? 1 : 0);
    } else {
        SI(s, 52, 0);
        SI(s, 92, 0);
    }
    KI(ar, "BerekeningsType", s, 96);
    KT(ar, "Wapening", s, 100, 40);
    if (!laden) SI(s, 140, std::clamp(I(s, 140), 0, 6));
    // This count belongs to the spacings, although it shares its key with the diameter count. In
    // the XML form the key is part of the file, so another name would no longer match stored
    // projects.
    KI(ar, "AantalBeugelDiameters", s, 140);
    const int m = I(s, 140);
    const int mLees = std::clamp(m, 0, 6);
    ar.BeginBlock("BeugelAfstanden", nullptr);
    for (int j = 0; j < std::max(m, 0); ++j) {
        if (j < mLees) {
            KI(ar, "BeugelAfstand", s, 144 + 4 * j);
        } else {
            int scratch = 0;
            ar.SerializeInt("BeugelAfstand", scratch);
        }
    }
    ar.EndBlock("BeugelAfstanden");
    // The bounded count is set only after the loop, which still needed the file's own count to
    // read past the surplus entries.
    if (laden) SI(s, 140, mLees);
    KT(ar, "BeugelAfstandenTekst", s, 168, 40);
    KF(ar, "Theta", s, 208);
    KI(ar, "TypeInwendigeHefboomsArm", s, 212);
    KIEx(ar, "KeuzeOntwerpOfControle", s, 216, !laden || versie >= 26, 0);
}

// Takes the minimum over the flagged list entries: with 8, 10 and 12 in the list and the last two
// flagged, the result is 10. With nothing flagged the start value 9999 remains and 0.0 is
// returned, which callers treat as no stirrup. The tenth slot does not take part.
double KleinsteGekozenBeugeldiameter(const uint8_t* s) {
    // Only the list entries the array holds count, whatever the stored count says.
    const int n = std::clamp(I(s, 12), 0, 9);
    double kleinste = 9999.0;
    for (int i = 0; i < n; ++i)
        if (I(s, 56 + 4 * i) != 0) kleinste = std::min(kleinste, static_cast<double>(I(s, 16 + 4 * i)));
    return kleinste >= 9998.0 ? 0.0 : kleinste;
}

// Sets all four sides alike: a diameter of 8 gives choice 2 with 8.0, a diameter of 0 gives choice
// 1 with 0.0. The previous choice per side is lost, so this belongs only to files that did not
// store one.
void BetonZetLaagkeuzeZijden(uint8_t* w, double d) {
    for (int i = 0; i < 4; ++i) {
        uint8_t* z = Zijde(w, i);
        SI(z, Z_LAAG, d > 0 ? 2 : 1);
        SD(z, Z_DIAMETER, d);
    }
}

// Compares the layer choice of each side with the one the record requires, reports a difference
// and puts the required value in place. Choice 1 is required only for modules 0 and 1 with a
// stirrup diameter of 0; in every other case it is 2. With soort 1 nothing is checked.
void BetonControleerLaagkeuze(const char* naam, int module, int soort, uint8_t* w) {
    if (soort == 1) return;
    const double beugel = D(w, 8);
    for (int i = 0; i < 4; ++i) {
        uint8_t* z = Zijde(w, i);
        const int nodig = (module == 0 || module == 1) && beugel == 0.0 ? 1 : 2;
        const int huidig = I(z, Z_LAAG);
        if (huidig == nodig) continue;
        // The document is needed only for the report. Without one the choice is still corrected,
        // silently.
        if (RUzConBasisDoc* doc = ConData_GetDoc()) {
            CString tekst;
            if (module == 0 || module == 1) tekst = BetonHerstel(beugel == 0.0 ? 0 : 1);
            else if (module == 2 || module == 3) tekst = BetonHerstel(2);
            // The side names: text 12 of group 29001, split at ";" (empty pieces skipped).
            char namen[80] = {};
            if (const char* t = KRLIB_GetResTekst(KRLIB_GetTxtLib(), "#29001", 12)) std::snprintf(namen, sizeof namen, "%s", t);
            std::vector<std::string> delen;
            // Empty pieces do not take a number: "a;;b" gives two names, and side 1 is then called
            // b.
            for (const char* p = namen; *p && delen.size() < 10;) {
                const char* e = std::strchr(p, ';');
                const size_t len = e ? static_cast<size_t>(e - p) : std::strlen(p);
                if (len > 0) delen.emplace_back(p, len);
                if (!e) break;
                p = e + 1;
            }
            // A side without a name is named by nothing: no text is read past the names found.
            const char* zijdeNaam = static_cast<size_t>(i) < delen.size() ? delen[static_cast<size_t>(i)].c_str() : "";
            CString melding;
            // The resource text acts as the format, so its placeholders must take, in this order,
            // a string, an int, a string, an int and a double.
            if (!tekst.IsEmpty())
                melding = Formatteer(tekst.GetString(), naam ? naam : "", huidig, zijdeNaam, nodig, beugel);
            if (KRLIB_GetQuarnTestAuto()) doc->Meldingen().Add(melding.GetString());
            QnMessageBoxRegular(melding.GetString(), BetonHerstel(3).GetString(), 0);
        }
        SI(z, Z_LAAG, nodig);
    }
}

// Brings each class number of a side into the range of its own group and returns how many changed.
// The groups join without gaps: XC 1001 to 1004, XD to 1007, XS to 1010, XF to 1014, XA to 1017.
// An XC value of 1005 becomes 1004, and 990 becomes 1001.
int BetonBegrensMilieuXKlassen(uint8_t* z) {
    struct Grens {
        int off, onder, naarOnder, boven, naarBoven;  // value < onder -> naarOnder; value >= boven -> naarBoven
    };
    static const Grens grenzen[] = {
        {92, 1001, 1001, 1005, 1004},   // XC: <= 1000 -> 1001, >= 1005 -> 1004
        {96, 1005, 1005, 1008, 1007},   // XD
        {100, 1008, 1008, 1011, 1010},  // XS: > 1010 -> 1010
        {104, 1011, 1011, 1015, 1014},  // XF: <= 1010 -> 1011, > 1014 -> 1014
        {108, 1015, 1015, 1018, 1017},  // XA: <= 1014 -> 1015, >= 1018 -> 1017
    };
    int n = 0;
    for (const Grens& g : grenzen) {
        const int32_t v = I(z, g.off);
        // Zero means that no class of this group is chosen. Raising it to the lower bound would
        // add an exposure the project does not have.
        if (v == 0) continue;
        int32_t nieuw = v;
        if (v < g.onder) nieuw = g.naarOnder;
        else if (v >= g.boven) nieuw = g.naarBoven;
        if (nieuw != v) {
            SI(z, g.off, nieuw);
            ++n;
        }
    }
    return n;
}

// Derives two flags from k and three sizes. With a and b above 0, k = 0 gives 0 and 1 when c is
// above 0 too, and any other k gives 1 and 1. Where a size is missing both flags simply take k, so
// k = 0 with c = 0 gives 0 and 0.
void BetonPonsVlaggen(int32_t k, double a, double b, double c, int32_t* p, int32_t* q) {
    const bool kop = a > 0 && b > 0 && (k != 0 || c > 0);
    if (kop) {
        *p = k == 0 ? 0 : 1;
        *q = 1;
    } else {
        *p = k;
        *q = k;
    }
}

// ---- records ---------------------------------------------------------------------------------

namespace {

int Inst() { return 0; }

const char* BeugelDiameters() {
    // The text is static so that the returned pointer stays valid after the return. The next call
    // replaces it, so a caller must use it at once and not keep it. Without a document the list is
    // empty.
    static CString tekst;
    RUzConBasisDoc* doc = ConData_GetDoc();
    tekst = doc ? doc->Header().BeugelDiameters : CString();
    return tekst.GetString();
}

// The steel values of files before version 7. A grade number outside the table leaves the
// stored strength and strain as they are: the table is never read outside its ten rows.
void StaalHerstel(uint8_t* p) {
    SI(p, 120, 2);
    if (const BetonstaalEigenschap* rij = BetonstaalRij(I(p, 96))) {
        SD(p, 136, rij->eps_uk / 100.0);
        SD(p, 128, rij->fyk);
    }
    SI(p, 92, 3);
}

// The strut angle: 45 degrees unless cot(Theta) lies within 1 to 2.501.
void ThetaHerstel(uint8_t* p, int off) {
    const double theta = F(p, off);
    const double c = 1.0 / std::tan(theta * kPi / 180.0);
    const bool ok = (c > 1.0 || std::fabs(c - 1.0) < kEps) && (c < 2.501 || std::fabs(c - 2.501) < kEps);
    if (!ok) SF(p, off, 45.0f);
}

// The crack calculation type is a setting of the whole document, so the document's value replaces
// the one in the record. Without a document the record keeps its own.
void Scheur(uint8_t* p) {
    if (RUzConBasisDoc* doc = ConData_GetDoc()) SI(p, 4, doc->Header().ScheurBerekeningsType);
}

const char* HoofdNaam(int r0) {
    return r0 == 0 ? "Bepaling hoofdwapening" : r0 == 1 ? "Controle hoofdwapening" : "Betonmodule x";
}

}  // namespace

// The type number is the one SerializeBody and ConvertData switch on. The size is that of the
// input record, and the fixed offsets in the bodies rely on it, so the two must change together.
CConBetonData::CConBetonData(int type, int module, int flags, int size) : CConInvoerCodeData(type, module, flags, size) {}

// The library fills the record with starting values at construction. Fields that an older file
// lacks, or that its body does not read, keep these values after loading.
CConBetonHoofdWap::CConBetonHoofdWap() : CConBetonData(24, 29012, 1, 5224) {
    Krkonb1_InitdataDummy(Invoer(), Inst());
    SI(Invoer(), 0, 1);  // the factories' switch 1
}
CConBetonDwarskrWap::CConBetonDwarskrWap() : CConBetonData(25, 29014, 1, 4344) {
    Krkonb2_InitdataDummy(Invoer(), Inst(), BeugelDiameters());
}
CConBetonTorsieWap::CConBetonTorsieWap() : CConBetonData(26, 29013, 1, 5752) {
    Krkonb3_InitdataDummy(Invoer(), Inst(), BeugelDiameters());
}
CConBetonPlaatWap::CConBetonPlaatWap() : CConBetonData(27, 0, 1, 8) { SI(Invoer(), 0, 4); }
// Both punching records have type 28 but differ in layout and size. ponsTGB_ is what tells them
// apart when reading and converting, so it must be set before either happens.
CConBetonPonsTGB::CConBetonPonsTGB() : CConBetonData(28, 29015, 3, 3960) { ponsTGB_ = true; }
CConBetonPonsEurocode::CConBetonPonsEurocode() : CConBetonData(28, 29015, 3, 4136) {
    Krkonb5Eurocode_InitdataDummy(Invoer(), Inst());
}
CConBetonKruis::CConBetonKruis() : CConBetonData(29, 29016, 1, 448) {}
CConBetonVerankering::CConBetonVerankering() : CConBetonData(33, 29030, 1, 392) { Krkonb7_InitdataDummy(Invoer(), Inst()); }
CConBetonBordesPlaat::CConBetonBordesPlaat() : CConBetonData(34, 29031, 1, 1744) { Krkonb9_InitdataDummy(Invoer(), Inst()); }
CConBetonBalkonPlaat::CConBetonBalkonPlaat() : CConBetonData(35, 29032, 1, 2064) { Krkonb8_InitdataDummy(Invoer(), Inst()); }

namespace {

// From version 4 on the record goes field by field: geometry from 8 to 96, reinforcement to 3024,
// load to 3512. Older files hold the 5224 bytes as one block. The repairs after that depend only
// on the file's version, so they run once and are not repeated on a project saved in the present
// form.
void HoofdWapBody(CConBetonData& r, CQnArchiveGew& ar, int versie, NORM_TYPE code) {
    uint8_t* p = r.Invoer();
    const bool laden = ar.IsLoading();
    if (!laden || versie >= 4) {
        KI(ar, "TypeBetonBerekening", p, 0);
        KI(ar, "KeuzeOntwerpen", p, 3512);
        KI(ar, "Tussenresultaten", p, 3516);
        KIEx(ar, "ReferentiePeriode", p, 5216, !laden || versie >= 15, 50);
        Blok(r, ar, "Geometrie", p, 8, 88);
        SerializeBetonWapening(r, ar, versie, code, p + 96);
        Blok(r, ar, "Belasting", p, 3024, 488);
        // The bytes from 3520 to 5216 are not stored. They are cleared in both directions, so
        // saving also empties them in memory.
        Nul(p, 3520, 1696);
        if (laden && I(p, 3028) >= 15) SI(p, 3028, 15);
    } else {
        Blok(r, ar, "Str_Beton_HoofdWap", p, 0, 5224);
    }
    if (laden && versie < 7) StaalHerstel(p);
    // Files before version 30 have no layer choice and no distribution diameter; both follow from
    // the stirrup diameter at 104. This must come before the check below, which would otherwise
    // report the created values as differences. For modules 0 and 1 the derived choice is exactly
    // the one the check requires.
    if (laden && versie < 30) {
        const double d = D(p, 104);
        if (I(p, 84) == 1) {
            SD(p + 96 + 48, Z_VERDEEL, d);
            SD(p + 96 + 48 + kZijdeGrootte, Z_VERDEEL, d);
        }
        BetonZetLaagkeuzeZijden(p + 96, d);
    }
    if (laden && I(p, 84) == 0) BetonControleerLaagkeuze(HoofdNaam(I(p, 0)), I(p, 0), I(p, 84), p + 96);
    Scheur(p);
}

// Shear (tussen 4336, size 4344) and torsion (5744, 5752) share their front.
void DwarsTorsieBody(CConBetonData& r, CQnArchiveGew& ar, int versie, NORM_TYPE code, bool torsie) {
    uint8_t* p = r.Invoer();
    const bool laden = ar.IsLoading();
    const int tussen = torsie ? 5744 : 4336, grootte = torsie ? 5752 : 4344;
    // Only the load block differs in length, 24 or 96 bytes, so the part that is cleared starts at
    // 3272 for shear and at 3344 for torsion, and runs up to tussen.
    const int belasting = torsie ? 96 : 24, resultaten = 3248 + belasting;
    const bool huidig = !laden || versie >= 4;
    if (huidig) {
        KI(ar, "TypeBetonBerekening", p, 0);
        KI(ar, "Tussenresultaten", p, tussen);
        KIEx(ar, "ReferentiePeriode", p, tussen + 4, !laden || versie >= 15, 50);
        Blok(r, ar, "Geometrie", p, 8, 88);
        SerializeBetonWapening(r, ar, versie, code, p + 96);
        SerializeBetonBeugels(r, ar, versie, p + 3024);
        Blok(r, ar, "Belasting", p, 3248, belasting);
        if (torsie && laden) {
            if (versie < 7) {
                SI(p, 3328, 1);
                SD(p, 3336, 0.4);
                StaalHerstel(p);
            }
            // An angle near 0 counts as not filled in and becomes 45 directly. Offset 3232 is the
            // Theta field of the stirrup group, 3024 + 208.
            if (versie < 9 || F(p, 3232) < 0.001f) SF(p, 3232, 45.0f);
            else ThetaHerstel(p, 3232);
            if (versie < 20) SI(p, 3236, 1);
        }
        Nul(p, resultaten, tussen - resultaten);
    } else {
        Blok(r, ar, torsie ? "Str_Beton_Torsiewap" : "Str_Beton_DwarsWap", p, 0, grootte);
    }
    // These repairs stand outside the branch above, so shear records read as one block from before
    // version 4 get them too.
    if (!torsie && laden) {
        if (versie < 7) StaalHerstel(p);
        if (versie < 9) SF(p, 3232, 45.0f);
        else ThetaHerstel(p, 3232);
        if (versie < 20) SI(p, 3236, 1);
    }
    if (laden && versie < 30) {
        if (!torsie) {
            if (I(p, 84) == 1) {
                // For shear the distribution diameter is the smallest selected stirrup, with the
                // diameter at 104 as fallback when none is selected. The layer choice follows 104
                // in both cases. Torsion below uses the smallest selected stirrup for both and has
                // no fallback.
                const double d = KleinsteGekozenBeugeldiameter(p + 3024);
                uint8_t* z0 = p + 96 + 48;
                uint8_t* z1 = z0 + kZijdeGrootte;
                SD(z0, Z_VERDEEL, d);
                SD(z1, Z_VERDEEL, d);
                if (D(z0, Z_VERDEEL) == 0.0) {
                    SD(z0, Z_VERDEEL, D(p, 104));
                    SD(z1, Z_VERDEEL, D(p, 104));
                }
            }
            BetonZetLaagkeuzeZijden(p + 96, D(p, 104));
        } else {
            const double d = KleinsteGekozenBeugeldiameter(p + 3024);
            if (I(p, 84) == 1) {
                SD(p + 96 + 48, Z_VERDEEL, d);
                SD(p + 96 + 48 + kZijdeGrootte, Z_VERDEEL, d);
            }
            BetonZetLaagkeuzeZijden(p + 96, d);
        }
    }
    if (laden && I(p, 84) == 0)
        BetonControleerLaagkeuze(torsie ? "TorsieWapening" : "Controle dwarskracht", I(p, 0), I(p, 84), p + 96);
}

void KruisBody(CConBetonData& r, CQnArchiveGew& ar, int versie) {
    uint8_t* p = r.Invoer();
    if (ar.IsStoring() || versie >= 4) {
        KI(ar, "TypeBetonBerekening", p, 0);
        KI(ar, "Tussenresultaten", p, 440);
        Blok(r, ar, "Geometrie", p, 8, 128);
        Blok(r, ar, "Belasting", p, 136, 120);
        Nul(p, 256, 184);
    } else {
        Blok(r, ar, "Str_Beton_Kruis", p, 0, 448);
        // The raw block of the old files is kept except for the first field of the load, which
        // gets the fixed value 4.
        SI(p, 136, 4);
    }
}

void VerankeringBody(CConBetonData& r, CQnArchiveGew& ar, int versie) {
    uint8_t* p = r.Invoer();
    KI(ar, "TypeBetonBerekening", p, 0);
    KI(ar, "Tussenresultaten", p, 384);
    Blok(r, ar, "Str_Beton_Verank_Input", p, 8, 136);
    // Before version 18 the number at 68 was stored 2 lower, so 0 becomes 2 and 1 becomes 3. The
    // shift depends on the file's version alone; running it again on a converted record would move
    // the number once more.
    if (ar.IsLoading() && versie < 18) {
        SI(p, 68, I(p, 68) + 2);
        SI(p, 140, 1);
    }
    Nul(p, 144, 240);
}

// The load conversion of a Eurocode punching record from files before version 49.
void PonsBelastingConversie(uint8_t* p) {
    // With 0.005 at 216, 200 at 104 and 100 at 96, t is 200 and s is 300. That gives 1000 at 416
    // and 1500 at 432, and the ratio 0.005 is copied to 448.
    const double t = D(p, 104), s = D(p, 104) + D(p, 96);
    SD(p, 416, D(p, 216) * 1000 * t);
    SD(p, 424, D(p, 224) * 1000 * t);
    if (std::fabs(s) > kEps) {
        SD(p, 448, D(p, 216));
        SD(p, 456, D(p, 224));
    } else {
        SD(p, 448, 0.0);
        SD(p, 456, 0.0);
    }
    SD(p, 432, D(p, 448) * 1000 * s);
    SD(p, 440, D(p, 456) * 1000 * s);
    const int teksten[4][2] = {{336, 416}, {356, 424}, {376, 432}, {396, 440}};
    for (const auto& t2 : teksten) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.0f", D(p, t2[1]));
        // The text keeps at most seven characters, which with the terminator stay well within the
        // 20 bytes of its field.
        buf[7] = '\0';
        Nul(p, t2[0], 20);
        std::memcpy(p + t2[0], buf, std::strlen(buf));
    }
    // The scaling to percent comes last, because the products above need the plain ratio: 0.005
    // ends as 0.5. Done earlier, the areas would come out a hundred times too large.
    for (int off : {216, 224, 448, 456}) SD(p, off, D(p, off) * 100);
}

// The old-code record of a Eurocode part (files before version 10) carried field by field.
void PonsOudNaarEurocode(CConBetonData& r, CQnArchiveGew& ar) {
    // A temporary old-code record receives the two old blocks, so their offsets stay those of that
    // layout. The type and the intermediate-results field were already read into the new record by
    // PonsBody.
    CConBetonPonsTGB oud;
    uint8_t* o = oud.Invoer();
    uint8_t* p = r.Invoer();
    Blok(r, ar, "Geometrie", o, 8, 192);
    Blok(r, ar, "Belasting", o, 200, 88);
    SD(p, 8, D(o, 8));
    Tekst(p + 16, o + 16, 20);
    SD(p, 48, D(o, 40));
    SD(p, 56, D(o, 56));
    // Turns a distance to the centre into one to the face, not below 0: 500 with a width of 300
    // gives 350, while 100 with the same width gives 0.
    const double rand = std::max(0.0, D(o, 64) - 0.5 * D(o, 40));
    SD(p, 64, rand);
    SD(p, 72, rand);
    SD(p, 88, D(o, 184));
    SD(p, 80, D(o, 184));
    // The value from 72 counts only when the size at 184 is really present; otherwise it becomes
    // 0, and the flags derived below then simply follow the number at 192.
    SD(p, 96, D(o, 184) > 0.001 ? D(o, 72) : 0.0);
    SD(p, 104, D(o, 80));
    Tekst(p + 112, o + 88, 80);
    SI(p, 192, I(o, 168));
    int32_t a = 0, b = 0;
    BetonPonsVlaggen(I(p, 192), D(p, 96), D(p, 80), D(p, 88), &a, &b);
    SI(p, 200, a);
    SI(p, 204, b);
    SI(p, 36, I(o, 172));
    SI(p, 40, I(o, 176));
    SI(p, 196, I(o, 180));
    SI(p, 208, I(o, 200));
    // Percent becomes a ratio here, since PonsBelastingConversie, which PonsBody runs afterwards
    // for these versions, calculates with ratios and multiplies by 100 again at its end.
    SD(p, 216, D(o, 208) / 100);
    SD(p, 224, D(o, 216) / 100);
    SD(p, 248, D(o, 224));
    SD(p, 264, D(o, 232));
    SD(p, 296, D(o, 240));
    SD(p, 288, D(o, 248));
    SI(p, 312, I(o, 264));
    SD(p, 320, D(o, 272));
    SD(p, 328, D(o, 280));
}

void PonsBody(CConBetonData& r, CQnArchiveGew& ar, int versie) {
    uint8_t* p = r.Invoer();
    const bool laden = ar.IsLoading();
    const bool tgb = r.PonsTGB();
    if (laden && versie <= 3) {
        // A punching part of a file of version 1 to 3 cannot be read: its block is read past.
        QnMessageBoxAfx(BetonDatabasetekst(4).GetString(), 0, 0);
        uint8_t scratch = 0;
        r.SerializeBinaryRecord(ar, &scratch, 1);
        return;
    }
    KI(ar, "TypeBetonBerekening", p, 0);
    // A Eurocode record has calculation type 5, whatever number the file holds.
    if (!tgb && laden && I(p, 0) != 5) SI(p, 0, 5);
    KI(ar, "Tussenresultaten", p, tgb ? 3952 : 4128);
    if (tgb) {
        Blok(r, ar, "Geometrie", p, 8, 192);
        Blok(r, ar, "Belasting", p, 200, 88);
        if (laden && versie < 7) {
            SI(p, 180, 3);
            SD(p, 184, 0.0);
            SI(p, 264, 2);
            SD(p, 272, 500.0);
            SD(p, 280, 0.05);
        }
        // The two flags are derived again after each load of an old-code record, so their stored
        // values do not count. In the Eurocode layout this happens only before version 39.
        if (laden) {
            int32_t a = 0, b = 0;
            BetonPonsVlaggen(I(p, 168), D(p, 72), D(p, 184), D(p, 184), &a, &b);
            SI(p, 192, a);
            SI(p, 196, b);
        }
    } else if (laden && versie < 10) {
        PonsOudNaarEurocode(r, ar);
    } else {
        Blok(r, ar, "Geometrie", p, 8, 200);
        if (laden && versie < 39) {
            int32_t a = 0, b = 0;
            BetonPonsVlaggen(I(p, 192), D(p, 96), D(p, 80), D(p, 88), &a, &b);
            SI(p, 200, a);
            SI(p, 204, b);
        }
        if (I(p, 192) == 1) SD(p, 56, D(p, 48));
        Blok(r, ar, "Belasting", p, 208, 256);
    }
    // This 24-byte block follows the load directly: 200 + 88 = 288 in the old layout, 208 + 256 =
    // 464 in the new one. Files before version 8 do not have it, so it is cleared and nothing is
    // read.
    const int deuvels = tgb ? 288 : 464;
    if (!laden || versie >= 8) Blok(r, ar, tgb ? "Str_Beton_Pons_Deuvels_Old" : "Str_Beton_Pons_Deuvels", p, deuvels, 24);
    else Nul(p, deuvels, 24);
    if (!tgb && laden && versie < 49) PonsBelastingConversie(p);
    if (tgb) Nul(p, 312, 3640);
    else Nul(p, 488, 3640);
}

// ---- landing and balcony ---------------------------------------------------------------------

// The older minimum-cover record as an unnamed run (244 bytes); dubbel80: the double at +80
// is two ints (the balcony's old records).
void OudeMinDekkingRun(CQnArchiveGew& ar, uint8_t* v, bool dubbel80) {
    // The fields follow each other without padding, so doubles also stand at offsets such as 52
    // and 196. Together they cover all 244 bytes. The values have no name of their own, so only
    // the order of the calls ties them to their offsets.
    UI(ar, v, 0);
    UT(ar, v, 4, 48);
    UD(ar, v, 52);
    UI(ar, v, 60);
    UI(ar, v, 64);
    UI(ar, v, 68);
    UD(ar, v, 72);
    if (dubbel80) {
        UI(ar, v, 80);
        UI(ar, v, 84);
    } else {
        UD(ar, v, 80);
    }
    UD(ar, v, 88);
    for (int o = 96; o <= 116; o += 4) UI(ar, v, o);
    for (int o : {120, 128, 136}) UD(ar, v, o);
    for (int o = 144; o <= 156; o += 4) UI(ar, v, o);
    for (int o = 160; o <= 184; o += 8) UD(ar, v, o);
    UI(ar, v, 192);
    for (int o = 196; o <= 220; o += 8) UD(ar, v, o);
    UI(ar, v, 228);
    UD(ar, v, 232);
    UI(ar, v, 240);
}

// Before version 40 the file holds only the class number, which belongs at +24 of the exposure
// record; the details are then worked out from it. Later files hold the whole record.
void MilieuGroep(CConData& r, CQnArchiveGew& ar, int versie, uint8_t* m) {
    if (ar.IsStoring() || versie >= 40) {
        SerializeMilieu(r, ar, m);
    } else {
        KI(ar, "Milieu", m, 24);
        MilieuDetails(m);
    }
}

// Keeps the place of a field the record no longer has: storing writes 0, loading reads the value
// and drops it. Leaving the call out would shift all later values of the binary form.
void DropInt(CQnArchiveGew& ar, const char* key) {
    int v = 0;
    ar.SerializeInt(key, v);
}

void BordesGroep(CConData& r, CQnArchiveGew& ar, int versie, uint8_t* g) {
    KD(ar, "BetonKwaliteit", g, 0);
    KD(ar, "SG_Beton", g, 8);
    KT(ar, "BetonOmschrijving", g, 16, 20);
    KI(ar, "StaalSoort", g, 36);
    KD(ar, "Dekking", g, 40);
    KD(ar, "MinDekking", g, 48);
    MilieuGroep(r, ar, versie, g + 56);
    KI(ar, "Afwerking", g, 84);
    KD(ar, "GrootsteKorrel", g, 88);
    DropInt(ar, "Verlaging_TGB");
    KD(ar, "KruipFactor", g, 96);
    KD(ar, "DiameterVerdeelWapening", g, 104);
    static const char* const teksten[] = {"WapeningBoomBoven", "WapeningBoomOnder", "WapeningEindfase", "WapeningNeus",
                                          "WapeningStrook",    "WapeningTransport", "WapeningTrapEindfase",
                                          "WapeningTrapTransport"};
    // The eight texts lie 20 bytes apart from 112, so they end at 272, where the next field
    // begins. The order of the names therefore fixes the offsets.
    for (int i = 0; i < 8; ++i) KT(ar, teksten[i], g, 112 + 20 * i, 20);
    KI(ar, "LaagHoofdwapening", g, 272);
    KI(ar, "TypeSpanRekStaal", g, 276);
    KD(ar, "StaalKwaliteit", g, 280);
    KD(ar, "Eps_uk_Waarde", g, 288);
    KI(ar, "TypeSpanRekBeton", g, 880);
    SerializeMinDekking(r, ar, g + 296);
}

void BordesOud(CQnArchiveGew& ar, uint8_t* g) {
    UConst(ar, 520);
    UD(ar, g, 0);
    UD(ar, g, 8);
    UT(ar, g, 16, 20);
    UI(ar, g, 36);
    UD(ar, g, 40);
    UD(ar, g, 48);
    // Offset 80 is the class number of the exposure record at 56, so it must be read before the
    // details are worked out.
    UI(ar, g, 80);
    MilieuDetails(g + 56);
    UI(ar, g, 84);
    UD(ar, g, 88);
    UConst(ar, 0);
    UConst(ar, 0);
    UD(ar, g, 96);
    UD(ar, g, 104);
    for (int i = 0; i < 8; ++i) UT(ar, g, 112 + 20 * i, 20);
    UI(ar, g, 272);
    UI(ar, g, 276);
    UD(ar, g, 280);
    UD(ar, g, 288);
    // The old cover record is first read into a buffer of its own layout and then converted;
    // reading it straight into the group would put its fields at the wrong offsets.
    uint8_t v1[244] = {};
    OudeMinDekkingRun(ar, v1, false);
    OudeMinDekking(v1, g + 296);
    UI(ar, g, 880);
}

void BordesBody(CConBetonData& r, CQnArchiveGew& ar, int versie) {
    uint8_t* p = r.Invoer();
    const bool laden = ar.IsLoading();
    KI(ar, "TypeBetonBerekening", p, 0);
    KI(ar, "Tussenresultaten", p, 1736);
    KIEx(ar, "ReferentiePeriode", p, 1740, !laden || versie >= 15, 50);
    // The number equals the bytes of the run after it: four ints and fourteen doubles, 16 + 112.
    // The 80 further down matches ten doubles in the same way.
    UConst(ar, 128);
    UI(ar, p, 8);
    UI(ar, p, 12);
    UI(ar, p, 16);
    UConst(ar, 0);
    for (int o = 24; o <= 128; o += 8) UD(ar, p, o);
    if (!laden || versie >= 16) BordesGroep(r, ar, versie, p + 136);
    else BordesOud(ar, p + 136);
    UConst(ar, 80);
    for (int o = 1024; o <= 1096; o += 8) UD(ar, p, o);
    Nul(p, 1104, 632);
    if (laden) {
        // The grain size of the group, 136 + 88, is copied into the cover record at 432 + 32, so
        // after loading both hold the same value.
        SD(p, 464, D(p, 224));
        // Before version 15 the choice of stress-strain diagram for steel and concrete belonged to
        // the document, so the header's values replace what was read.
        if (versie < 15) {
            if (RUzConBasisDoc* doc = ConData_GetDoc()) {
                SI(p, 412, doc->Header().TypeSpanRekStaal);
                SI(p, 1016, doc->Header().TypeSpanRekBeton);
            }
        }
    }
}

void BalkonGroep(CConData& r, CQnArchiveGew& ar, int versie, uint8_t* g) {
    KD(ar, "BetonKwaliteit", g, 0);
    KD(ar, "SG_Beton", g, 8);
    KI(ar, "StaalSoort", g, 36);
    KD(ar, "GrootsteKorrel", g, 136);
    KD(ar, "KruipFactor", g, 144);
    KD(ar, "DiameterVerdeelWapening", g, 152);
    KI(ar, "LaagHoofdwapening", g, 160);
    KI(ar, "ZijdeTransportWapening", g, 164);
    KI(ar, "TypeSpanRekStaal", g, 248);
    KD(ar, "StaalKwaliteit", g, 256);
    KD(ar, "Eps_uk_Waarde", g, 264);
    KI(ar, "TypeSpanRekBeton", g, 1440);
    KT(ar, "BetonOmschrijving", g, 16, 20);
    KT(ar, "WapeningEindfase", g, 168, 20);
    KT(ar, "WapeningBalustrade", g, 188, 20);
    KT(ar, "WapeningGevel", g, 208, 20);
    KT(ar, "WapeningTransport", g, 228, 20);
    ar.BeginBlock("Zijden", nullptr);
    // Per side the covers lie 8 bytes apart, the exposure records 28 and the finish 4, while in
    // the file all values of one side stand together.
    for (int i = 0; i < 2; ++i) {
        KD(ar, "Dekking", g, 40 + 8 * i);
        KD(ar, "MinDekking", g, 56 + 8 * i);
        MilieuGroep(r, ar, versie, g + 72 + 28 * i);
        KI(ar, "Afwerking", g, 128 + 4 * i);
        DropInt(ar, "Verlaging_TGB");
    }
    ar.EndBlock("Zijden");
    ar.BeginBlock("Dekkingen", nullptr);
    for (int i = 0; i < 2; ++i) SerializeMinDekking(r, ar, g + 272 + kMinDekking * i);
    ar.EndBlock("Dekkingen");
}

void BalkonOud(CQnArchiveGew& ar, uint8_t* g) {
    UConst(ar, 1448);
    UD(ar, g, 0);
    UD(ar, g, 8);
    UT(ar, g, 16, 20);
    UI(ar, g, 36);
    UD(ar, g, 40);
    UD(ar, g, 48);
    UD(ar, g, 56);
    UD(ar, g, 64);
    for (int i = 0; i < 2; ++i) {
        UI(ar, g, 96 + 28 * i);
        MilieuDetails(g + 72 + 28 * i);
    }
    UI(ar, g, 128);
    UI(ar, g, 132);
    UD(ar, g, 136);
    UD(ar, g, 144);
    UConst(ar, 0);
    UConst(ar, 0);
    // The old run has no distribution diameter, so the field is set without reading anything.
    SD(g, 152, 0.0);
    UI(ar, g, 160);
    UI(ar, g, 164);
    for (int o : {168, 188, 208, 228}) UT(ar, g, o, 20);
    UConst(ar, 0);
    UConst(ar, 0);
    UI(ar, g, 248);
    UI(ar, g, 1440);
    UD(ar, g, 256);
    UD(ar, g, 264);
    // The old cover records are read only to get past them. The balcony keeps the cover records it
    // was created with, which BalkonBody then adjusts.
    for (int i = 0; i < 2; ++i) {
        uint8_t scratch[244] = {};
        OudeMinDekkingRun(ar, scratch, true);
    }
}

void BalkonBody(CConBetonData& r, CQnArchiveGew& ar, int versie) {
    uint8_t* p = r.Invoer();
    const bool laden = ar.IsLoading();
    KI(ar, "TypeBetonBerekening", p, 0);
    KI(ar, "Tussenresultaten", p, 2056);
    KIEx(ar, "ReferentiePeriode", p, 2060, !laden || versie >= 15, 50);
    UConst(ar, 56);
    for (int o = 8; o <= 56; o += 8) UD(ar, p, o);
    uint8_t* g = p + 64;
    if (laden && versie < 32) {
        BalkonOud(ar, g);
        // BalkonOud leaves this diameter at 0, so both cover records get layer choice 1 and
        // diameter 0.0.
        const double d = D(g, 152);
        for (int i = 0; i < 2; ++i) {
            uint8_t* m = g + 272 + kMinDekking * i;
            SI(m, 64, d > 0 ? 2 : 1);
            SD(m, 288, d);
        }
    } else {
        BalkonGroep(r, ar, versie, g);
    }
    UConst(ar, 96);
    for (int o = 1512; o <= 1600; o += 8) UD(ar, p, o);
    Nul(p, 1608, 448);
    if (laden) {
        for (int i = 0; i < 2; ++i) SD(p, 368 + kMinDekking * i, D(p, 200));
        if (versie < 15) {
            if (RUzConBasisDoc* doc = ConData_GetDoc()) {
                SI(p, 312, doc->Header().TypeSpanRekStaal);
                SI(p, 1504, doc->Header().TypeSpanRekBeton);
            }
        }
    }
}

}  // namespace

// The common fields come first, then the body of the record's own type, then the end marker. The
// version is that of the project and steers the bodies; an unknown type leaves only the common
// fields and the marker.
void CConBetonData::SerializeBody(CQnArchiveGew& ar, NORM_TYPE code) {
    const int versie = ConData_GetVersie();
    CConData::Serialize(ar);
    uint8_t* p = Invoer();
    switch (TypeBerekening) {
        case 24: HoofdWapBody(*this, ar, versie, code); break;
        case 25: DwarsTorsieBody(*this, ar, versie, code, false); break;
        case 26: DwarsTorsieBody(*this, ar, versie, code, true); break;
        case 27: Blok(*this, ar, "Str_Beton_PlaatWap", p, 0, 8); break;
        case 28: PonsBody(*this, ar, versie); break;
        case 29: KruisBody(*this, ar, versie); break;
        case 33: VerankeringBody(*this, ar, versie); break;
        case 34: BordesBody(*this, ar, versie); break;
        case 35: BalkonBody(*this, ar, versie); break;
        default: break;
    }
    SerializeEndMarker(ar, versie);
}

// Returns 0 when there is no conversion: for type 29, for a target that is null or not a concrete
// record, and after an exception, which is also reported. Type 27 has only common fields to
// convert and leaves the result to the base class.
int CConBetonData::ConvertData(NORM_TYPE from, NORM_TYPE to, CConData* target) {
    auto* doel = dynamic_cast<CConBetonData*>(target);
    try {
        switch (TypeBerekening) {
            case 27: return CConData::ConvertData(from, to, target);
            case 29: return 0;
            default: break;
        }
        if (!doel) return 0;
        // A Eurocode punching record converts only to codes 2 and 4. For other codes the target
        // stays as it was created, and the result still counts as success.
        if (TypeBerekening == 28 && !ponsTGB_ && to != 2 && to != 4) return 1;
        // The common fields go first; the converter below then works on the input records alone.
        CConData::ConvertData(from, to, target);
        using Conv = int (*)(int, int, void*, void*);
        Conv conv = nullptr;
        switch (TypeBerekening) {
            case 24: conv = Krkonb1_ConvertDataDummy; break;
            case 25: conv = Krkonb2_ConvertDataDummy; break;
            case 26: conv = Krkonb3_ConvertDataDummy; break;
            case 28: conv = ponsTGB_ ? Krkonb5_ConvertData_TGB_Eurocode_Dummy : Krkonb5_ConvertDataDummy; break;
            case 33: conv = Krkonb7_ConvertDataDummy; break;
            case 34: conv = Krkonb9_ConvertDataDummy; break;
            case 35: conv = Krkonb8_ConvertDataDummy; break;
            default: return 1;
        }
        // The old-code punching placeholder takes the target's record first.
        if (TypeBerekening == 28 && ponsTGB_) conv(from, to, doel->Invoer(), Invoer());
        else conv(from, to, Invoer(), doel->Invoer());
        return 1;
    } catch (CException* e) {
        e->Delete();
        QnMessageBoxAfx(BetonDatabasetekst(5).GetString(), 0, 0);
        return 0;
    }
}

// For landing and balcony under codes above 1 the table decides the steel values after reading:
// grade 5 gives 500 and 0.05, whatever the file held. The offsets are those of the group fields,
// such as 136 + 36 = 172 for the landing's grade and 64 + 36 = 100 for the balcony's.
void ConData_NaLezen(CConData* record, int type, NORM_TYPE norm) {
    if ((type != 34 && type != 35) || norm <= 1) return;
    auto* r = dynamic_cast<CConBetonData*>(record);
    if (!r) return;
    uint8_t* p = r->Invoer();
    const int soort = type == 34 ? 172 : 100, fyk = type == 34 ? 416 : 320, eps = type == 34 ? 424 : 328;
    // A grade number outside the table keeps the stored values: the table is not read past its rows.
    if (const BetonstaalEigenschap* rij = BetonstaalRij(I(p, soort))) {
        SD(p, fyk, rij->fyk);
        SD(p, eps, rij->eps_uk / 100.0);
    }
}
