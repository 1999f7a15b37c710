// The timber parts of a project: section properties, section choice and maximum load (one
// block each), the purlin (seven blocks) and the joist floor and arbitrary member (field by
// field), with the layouts of older files and the upgrades of their strength classes and
// load-duration classes.
#include <algorithm>
#include <cstring>
#include <vector>

#include "CQnApplicationInfo.h"
#include "CQnRct.h"
#include "ConModules.h"
#include "ConRecords.h"
#include "ConVeld.h"
#include "RUzConBasisDoc.h"
#include "krmbx.h"
#include "plat_krhou.h"
#include "plat_krlib.h"

using namespace conveld;

extern "C" {
int HoutGording_InitdataDummy(void*, int);
int HoutBalklaag_InitdataDummy(void*, int);
int HoutWillekeurigeStaaf_InitdataDummy(void*, int);
int HoutGording_ConvertDataDummy(int, int, void*, void*);
int HoutBalklaag_ConvertDataDummy(int, int, void*, void*);
int HoutWillekeurigeStaaf_ConvertDataDummy(int, int, void*, void*);
void GetDefaultBelastingFactoren(int32_t, double*, double*, double*, double*, double*);
}

namespace {

CString HoutDatabasetekst(int n) { return ConTekst("KRCONDATABASE_MELDINGEN", n); }

CString HoutHerstel(int n) { return ConTekst("KRGEW_PROJECT_HERSTEL", n); }

// The application's own answer goes first; the library's flag counts only when there is no
// application info.
bool TestRun() {
    CQnApplicationInfo* info = QnGetAppInfo();
    return info ? info->IsTestRun() != 0 : KRLIB_GetQuarnTestAuto() != 0;
}

// The profile library's general setting 1 is not reachable from this library: the full list of
// glued-laminated classes (0) is taken.
int32_t ProfielSetting1() { return 0; }

// Converts the strength class at each given offset in place and marks the document once if at
// least one really changed. It expects classes in the EN numbering, so for the oldest files the
// ENV conversion has to run before it.
void GlulamUpgrade(uint8_t* p, std::initializer_list<int> velden) {
    bool gewijzigd = false;
    for (int off : velden) {
        const int32_t oud = I(p, off);
        const int32_t nieuw = KRHOUT_Conv_GLkwal_EN14080(oud, ProfielSetting1());
        if (nieuw != oud) gewijzigd = true;
        SI(p, off, nieuw);
    }
    if (gewijzigd)
        if (RUzConBasisDoc* doc = ConData_GetDoc()) doc->SetHoutKwaliteitGewijzigd(1);
}

// The timber code of the general services library's timber record set for the duration of the
// load-duration classes, when the library keeps that record (its code field, a short at byte 8).
class HoutNorm {
public:
    // A null record makes both the constructor and the destructor do nothing, so the class
    // calculations then run with whatever code the library uses itself.
    explicit HoutNorm(NORM_TYPE code) : record_(static_cast<uint8_t*>(KRLIB_GetNormFnPointer(5))) {
        if (record_) std::memcpy(record_ + 8, &code, 2);
    }
    // Runs on every way out of the scope, exceptions included. The value put back is the one
    // KRLIB_GetNormHout gives at that moment, not a copy kept by the constructor.
    ~HoutNorm() {
        if (!record_) return;
        const int16_t terug = KRLIB_GetNormHout();
        std::memcpy(record_ + 8, &terug, 2);
    }

private:
    uint8_t* record_;
};

// Both numbers index KRGEW_PROJECT_HERSTEL: the first is the message, the second the caption.
void HoutMelding(int tekst, int kop) {
    QnMessageBoxRegular(HoutHerstel(tekst).GetString(), HoutHerstel(kop).GetString(), 0);
}

// ---- purlin ----------------------------------------------------------------------------------

void GordingNaLezen(uint8_t* p) {
    // The seven stored blocks end at byte 936; everything from there to the end of the 10408 bytes
    // is not in the file and has to start at zero after a read.
    Nul(p, 936, 10408 - 936);
    // The 100 selection values fill bytes 288 to 687 and may only be 0 or 1; anything else read
    // from a file becomes 0.
    for (int k = 0; k < 100; ++k) {
        const int32_t v = I(p, 288 + 4 * k);
        if (v != 0 && v != 1) SI(p, 288 + 4 * k, 0);
    }
}

// Rebuilds the present record from the 2240-byte block of versions up to 4. The old block goes
// into a buffer of its own because the offsets differ throughout, and the record is cleared first
// so that fields without an old counterpart are zero.
void GordingOud4(CConData& r, CQnArchiveGew& ar, uint8_t* p) {
    std::vector<uint8_t> o(2240, 0);
    Blok(r, ar, "Str_Hout_Gording4_Old", o.data(), 0, 2240);
    Nul(p, 0, 10408);
    const uint8_t* O = o.data();
    // These values were stored as 32-bit integers and are doubles in the present record, so they
    // must be converted, not copied as bytes.
    auto dI = [&](int off) { return static_cast<double>(I(O, off)); };
    SI(p, 0, 21);
    SD(p, 8, dI(8));
    SD(p, 16, dI(12));
    // The strength classes are already brought to the EN numbering here, which is why the separate
    // ENV step in GordingBody is limited to version 6.
    SI(p, 24, KRHOUT_Conv_Ckwal_ENV_to_EN(I(O, 0)));
    SI(p, 28, 1);
    SI(p, 32, I(O, 4));
    SD(p, 40, dI(36));
    SI(p, 48, KRHOUT_Conv_Ckwal_ENV_to_EN(I(O, 996)));
    SI(p, 52, 1);
    SI(p, 56, I(O, 16));
    SD(p, 64, D(O, 104));
    SD(p, 72, dI(20));
    SD(p, 80, dI(28));
    SI(p, 88, I(O, 24));
    SD(p, 96, dI(32));
    SD(p, 104, D(O, 112));
    SD(p, 112, D(O, 120));
    SD(p, 120, D(O, 128));
    const double f = D(O, 248);
    // The old block has no class, so it is derived from the stored factor: 1.2 gives 1, 1.3 gives
    // 2 and 1.35 gives 3. The extra 0.0001 in the limits absorbs rounding in the stored value.
    const int32_t klasse = f <= 1.2001 ? 1 : f <= 1.3001 ? 2 : 3;
    SI(p, 152, klasse);
    SI(p, 156, I(O, 44));
    SD(p, 160, D(O, 232));
    SD(p, 168, D(O, 240));
    SD(p, 176, D(O, 248));
    double materiaal = 0.0, factoren[4] = {};
    // Only the first and the last of the four factors go into the record; the material factor is
    // needed just to satisfy the call.
    GetDefaultBelastingFactoren(klasse, &materiaal, &factoren[0], &factoren[1], &factoren[2], &factoren[3]);
    SD(p, 184, factoren[3]);
    SD(p, 192, factoren[0]);
    SI(p, 240, 11);
    SI(p, 244, 10);
    SI(p, 248, I(O, 988));
    SI(p, 252, I(O, 992));
    for (int off : {256, 264, 272, 280}) SD(p, off, 0.004);
    for (int i = 0; i < 7; ++i) SI(p, 288 + 4 * i, I(O, 76 + 4 * i));
    // Entry 7 repeats entry 3. The shift for versions below 10 in GordingBody later moves it to
    // entry 8, so the index here is still in the old numbering.
    SI(p, 288 + 28, I(p, 288 + 12));
    SD(p, 688, D(O, 144));
    SD(p, 696, D(O, 152));
    SD(p, 712, D(O, 160));
    SD(p, 728, D(O, 1008));
    SD(p, 736, D(O, 1016));
    SD(p, 744, D(O, 176));
    SI(p, 752, I(O, 1000));
    SI(p, 756, I(O, 1024));
    SD(p, 760, D(O, 200));
    SI(p, 768, I(O, 40));
    SD(p, 776, D(O, 216));
    SD(p, 784, D(O, 136));
    SD(p, 856, dI(48));
    SD(p, 864, dI(52));
    SD(p, 872, D(O, 224));
}

// Saving writes the seven blocks and returns before any upgrade. Reading picks the layout by
// version (9 and up, 6 to 8, 5, and 4 or lower), then runs the upgrades in order of version, each
// relying on the ones before it.
void GordingBody(CConData& r, CQnArchiveGew& ar, int versie, NORM_TYPE code) {
    uint8_t* p = static_cast<CConInvoerData&>(r).Invoer();
    const bool laden = ar.IsLoading();
    if (!laden || versie >= 9) {
        // The order of the blocks is the order in the file. Bytes 4 to 7 lie between the first two
        // blocks and are not stored; from byte 8 to 936 the blocks join up without a gap.
        Blok(r, ar, "Str_Hout_Inv_Alg", p, 0, 4);
        Blok(r, ar, "Str_Hout_Inv_Prof", p, 8, 32);
        Blok(r, ar, "Str_Hout_Inv_Plaat", p, 40, 16);
        Blok(r, ar, "Str_Hout_Inv_Geom", p, 56, 96);
        Blok(r, ar, "Str_Hout_Inv_BelFac", p, 152, 88);
        Blok(r, ar, "Str_Hout_Inv_RekenSel", p, 240, 448);
        Blok(r, ar, "Str_Hout_Inv_Bel", p, 688, 248);
        // The upgrades below would change the record in memory, so saving must not reach them.
        if (!laden) return;
        GordingNaLezen(p);
        if (versie < 48) p[144] = 0;
    } else if (versie >= 6) {
        Blok(r, ar, "Str_Hout_Inv_Alg", p, 0, 4);
        uint8_t prof[32] = {};
        Blok(r, ar, "Str_Hout_Inv_ProfOud", prof, 0, 32);
        Nul(p, 8, 32);
        // Only the first 28 of the 32 old bytes are taken over; the last four of the block, from
        // offset 36, stay zero.
        std::memcpy(p + 8, prof, 28);
        Blok(r, ar, "Str_Hout_Inv_Plaat", p, 40, 16);
        Blok(r, ar, "Str_Hout_Inv_Geom", p, 56, 96);
        if (versie >= 7) {
            Blok(r, ar, "Str_Hout_Inv_BelFac", p, 152, 88);
            Blok(r, ar, "Str_Hout_Inv_RekenSel", p, 240, 448);
            Blok(r, ar, "Str_Hout_Inv_Bel", p, 688, 248);
        } else {
            uint8_t fac[48] = {};
            Blok(r, ar, "Str_Hout_Inv_BelFacOud", fac, 0, 48);
            Nul(p, 152, 88);
            // The old factor block has 48 bytes against 88 now. Its first 8 and next 40 bytes keep
            // their places and the remaining 40 are zero until later steps fill some of them, such
            // as the value at 232.
            std::memcpy(p + 152, fac, 8);
            std::memcpy(p + 160, fac + 8, 40);
            Blok(r, ar, "Str_Hout_Inv_RekenSel", p, 240, 448);
            uint8_t bel[168] = {};
            Blok(r, ar, "Str_Hout_Inv_BelOud", bel, 0, 168);
            Nul(p, 688, 248);
            // Each row gives the new offset, the old offset and the number of bytes. The new block
            // has room that the old one lacks: bytes 808 to 847 and 896 to 935 stay zero, and the
            // load-duration classes at 900 to 932 are filled in further down.
            const int kaart[][3] = {{688, 0, 32},  {720, 32, 4},   {728, 40, 32},  {760, 72, 16},
                                    {776, 88, 16}, {792, 104, 8},  {800, 112, 8},  {848, 120, 8},
                                    {856, 128, 24}, {880, 152, 8}, {888, 160, 8}};
            for (const auto& k : kaart) std::memcpy(p + k[0], bel + k[1], static_cast<size_t>(k[2]));
            SI(p, 48, KRHOUT_Conv_Ckwal_ENV_to_EN(I(p, 48)));
            SI(p, 24, KRHOUT_Conv_Ckwal_ENV_to_EN(I(p, 24)));
        }
        GordingNaLezen(p);
    } else if (versie == 5) {
        // The data of version 5 is not read: the user gets a message and the part is emptied. The
        // upgrades below still run on the zeroed record.
        QnMessageBoxAfx(HoutDatabasetekst(3).GetString(), 0, 0);
        Nul(p, 0, 10408);
    } else {
        GordingOud4(r, ar, p);
        GordingNaLezen(p);
    }
    // Inserts a selection at index 5 by moving entries 4 to 9 up to 5 to 10; entry 4 keeps its
    // value. The loop has to go from high to low, or entry 4 would be copied over all the others.
    if (versie < 10)
        for (int k = 10; k >= 5; --k) SI(p, 288 + 4 * k, I(p, 288 + 4 * (k - 1)));
    // Must come before the load-duration step, which reads this value as its period.
    if (versie < 15) SI(p, 232, 50);
    if (versie < 19) GlulamUpgrade(p, {48, 24});
    // Files before version 27 hold no load-duration classes, so they are worked out from the
    // period at 232. This is done only for codes 2 and 4; with another code the fields stay as
    // read.
    if (versie < 27 && (code == 2 || code == 4)) {
        HoutNorm norm(code);
        const int32_t per = I(p, 232);
        SI(p, 904, KRHOUT_BepaalBelastingduurKlasse(3, 1, 4, 2, per, code));
        SI(p, 916, KRHOUT_BepaalBelastingduurKlasse(2, 1, 3, 2, per, code));
        // Some classes are shared: 912 follows 916, and 932 and 928 follow 908. The source has to
        // be filled before each copy.
        SI(p, 912, I(p, 916));
        SI(p, 924, KRHOUT_BepaalBelastingduurKlasse(2, 1, 3, 2, per, code));
        SI(p, 920, KRHOUT_BepaalBelastingduurKlasse(21, 1, 11, 2, per, code));
        SI(p, 900, KRHOUT_BepaalBelastingduurKlasse(22, 1, 12, 2, per, code));
        SI(p, 908, KRHOUT_BepaalBelastingduurKlasse(7, 1, 5, 2, per, code));
        SI(p, 932, I(p, 908));
        SI(p, 928, I(p, 932));
        if (!TestRun()) HoutMelding(4, 3);
    } else if (code == 2 || code == 4) {
        // A purlin saved while snow took the wind's action category holds the two classes swapped:
        // snow instantaneous (k_mod 1.10) and the three wind cases short-term. Such a part takes
        // the classes of its load kinds, as a new part does; any other stored choice is kept.
        HoutNorm norm(code);
        const int32_t per = I(p, 232);
        const int32_t sneeuw = KRHOUT_BepaalBelastingduurKlasse(22, 1, 12, 2, per, code);
        const int32_t wind = KRHOUT_BepaalBelastingduurKlasse(7, 1, 5, 2, per, code);
        // If both kinds give the same class there is nothing to swap, and without that first test
        // every such part would match and raise the message. All four stored values must fit the
        // swapped pattern, so a part with even one differing choice is left alone.
        if (sneeuw != wind && I(p, 900) == wind && I(p, 908) == sneeuw && I(p, 928) == sneeuw &&
            I(p, 932) == sneeuw) {
            SI(p, 900, sneeuw);
            for (int veld : {908, 928, 932}) SI(p, veld, wind);
            if (!TestRun()) HoutMelding(4, 3);
        }
    }
}

// ---- joist floor -----------------------------------------------------------------------------

void BalklaagStroom(CQnArchiveGew& ar, int versie, uint8_t* p) {
    // One routine both reads and writes, so the order of the calls is the file format. Adding a
    // field needs a version test like those for offsets 12 and 1520: saving writes it, and older
    // files get a fixed value instead.
    const bool laden = ar.IsLoading();
    UI(ar, p, 0);
    UI(ar, p, 4);
    UI(ar, p, 8);
    if (!laden || versie >= 44) UI(ar, p, 12);
    else SI(p, 12, 3000);
    for (int o = 16; o <= 60; o += 4) UI(ar, p, o);
    for (int o = 88; o <= 184; o += 8) UD(ar, p, o);
    UD(ar, p, 1456);
    UD(ar, p, 192);
    UD(ar, p, 200);
    for (int o = 688; o <= 712; o += 8) UD(ar, p, o);
    UI(ar, p, 780);
    UI(ar, p, 784);
    UI(ar, p, 788);
    for (int o = 792; o <= 864; o += 8) UD(ar, p, o);
    UI(ar, p, 1184);
    UI(ar, p, 1188);
    for (int o = 1192; o <= 1216; o += 8) UD(ar, p, o);
    UF(ar, p, 1224);
    UF(ar, p, 1228);
    UI(ar, p, 1232);
    UD(ar, p, 1360);
    UD(ar, p, 1368);
    UI(ar, p, 1376);
    UI(ar, p, 1424);
    UD(ar, p, 1432);
    UD(ar, p, 1440);
    UI(ar, p, 1448);
    UI(ar, p, 1452);
    if (!laden || versie >= 45) UI(ar, p, 1520);
    else SI(p, 1520, 1);
    // The arrays hold five values per row in memory, but the file goes through them span by span.
    // For s = 2 and i = 1 the first array gives 208 + 40 + 16 = 264, and all twelve rows of span 2
    // are handled before span 3 begins.
    for (int s = 0; s < 5; ++s) {
        UI(ar, p, 64 + 4 * s);
        for (int i = 0; i < 12; ++i) UD(ar, p, 208 + 40 * i + 8 * s);
        for (int i = 0; i < 3; ++i) UI(ar, p, 720 + 20 * i + 4 * s);
        for (int i = 0; i < 3; ++i) UD(ar, p, 896 + 40 * i + 8 * s);
        UD(ar, p, 1384 + 8 * s);
    }
    // These arrays have three columns and are stored column by column; the last two, at 872 and
    // 1016, follow in a loop of their own, which must stay separate to keep the file order.
    for (int c = 0; c < 3; ++c) {
        for (int i = 0; i < 6; ++i) UD(ar, p, 1040 + 24 * i + 8 * c);
        for (int i = 0; i < 5; ++i) UD(ar, p, 1240 + 24 * i + 8 * c);
    }
    for (int c = 0; c < 3; ++c) {
        UD(ar, p, 872 + 8 * c);
        UD(ar, p, 1016 + 8 * c);
    }
}

// The new offset comes first, then the old one. Source and destination must be separate buffers,
// as memcpy does not allow overlap.
void Kopie(uint8_t* p, int nieuw, const uint8_t* o, int oud, int n) { std::memcpy(p + nieuw, o + oud, static_cast<size_t>(n)); }

// Versions 10 to 42 stored one block of 1320 bytes with four spans per row, where the record now
// has five. Whole runs of fields are moved at once, and only the span arrays need moving value by
// value.
void BalklaagOud42(CConData& r, CQnArchiveGew& ar, uint8_t* p) {
    std::vector<uint8_t> b(1320, 0);
    Blok(r, ar, "Str_Hout_Balklaag", b.data(), 0, 1320);
    const uint8_t* o = b.data();
    Nul(p, 0, 1528);
    Kopie(p, 0, o, 0, 12);
    // The integer now at offset 12 did not exist yet, so the twelve integers after it move up by
    // four bytes; BalklaagBody fills the gap at the end.
    Kopie(p, 16, o, 12, 48);
    Kopie(p, 88, o, 80, 104);
    Kopie(p, 1456, o, 184, 8);
    Kopie(p, 192, o, 192, 16);
    Kopie(p, 688, o, 592, 32);
    Kopie(p, 780, o, 672, 12);
    Kopie(p, 792, o, 688, 80);
    Kopie(p, 1184, o, 1056, 8);
    Kopie(p, 1192, o, 1064, 32);
    Kopie(p, 1224, o, 1096, 12);
    Kopie(p, 1360, o, 1232, 20);
    Kopie(p, 1424, o, 1288, 4);
    Kopie(p, 1432, o, 1296, 16);
    Kopie(p, 1448, o, 1312, 8);
    for (int s = 0; s < 4; ++s) {
        Kopie(p, 64 + 4 * s, o, 60 + 4 * s, 4);
        // A row was 32 bytes wide and is now 40. Row 1, span 2 goes from 208 + 32 + 16 = 256 to
        // 208 + 40 + 16 = 264.
        for (int i = 0; i < 12; ++i) Kopie(p, 208 + 40 * i + 8 * s, o, 208 + 32 * i + 8 * s, 8);
        for (int i = 0; i < 3; ++i) Kopie(p, 720 + 20 * i + 4 * s, o, 624 + 16 * i + 4 * s, 4);
        for (int i = 0; i < 3; ++i) Kopie(p, 896 + 40 * i + 8 * s, o, 792 + 32 * i + 8 * s, 8);
        Kopie(p, 1384 + 8 * s, o, 1256 + 8 * s, 8);
    }
    Kopie(p, 1040, o, 912, 144);
    Kopie(p, 1240, o, 1112, 120);
    Kopie(p, 872, o, 768, 24);
    Kopie(p, 1016, o, 888, 24);
    // The fifth span has no old data. Its integer gets 1 and its value at 1416 is taken from span
    // 0; its places in the other arrays stay zero.
    SI(p, 80, 1);
    SD(p, 1416, D(p, 1384));
}

// Versions up to 9 stored 1080 bytes with three spans and ten rows in the large array, against
// five spans and twelve rows now.
void BalklaagOud9(CConData& r, CQnArchiveGew& ar, uint8_t* p, NORM_TYPE code) {
    std::vector<uint8_t> b(1080, 0);
    Blok(r, ar, "Str_Hout_Balklaag_Old", b.data(), 0, 1080);
    const uint8_t* o = b.data();
    Nul(p, 0, 1528);
    Kopie(p, 0, o, 0, 12);
    Kopie(p, 16, o, 12, 48);
    Kopie(p, 88, o, 72, 104);
    Kopie(p, 1456, o, 176, 8);
    Kopie(p, 192, o, 184, 16);
    Kopie(p, 688, o, 440, 32);
    Kopie(p, 780, o, 508, 12);
    Kopie(p, 792, o, 520, 80);
    Kopie(p, 1184, o, 864, 8);
    Kopie(p, 1192, o, 872, 32);
    // The old block has one float less here: the field at 1228 has no source and stays zero, so
    // the integer after it needs its own copy.
    Kopie(p, 1224, o, 904, 4);
    Kopie(p, 1232, o, 908, 4);
    Kopie(p, 1360, o, 1032, 20);
    Kopie(p, 872, o, 600, 24);
    Kopie(p, 1016, o, 696, 24);
    Kopie(p, 1040, o, 720, 144);
    Kopie(p, 1240, o, 912, 120);
    // Spans 0, 1 and 2 of the old three-span arrays go to spans 0, 1 and 3; rows 0-3 and 4-9 of
    // the old ten rows to rows 0-3 and 5-10.
    const int naar[3] = {0, 1, 3};
    for (int s = 0; s < 3; ++s) {
        const int t = naar[s];
        Kopie(p, 64 + 4 * t, o, 60 + 4 * s, 4);
        // Old row 4, span 2 lies at 200 + 96 + 16 = 312 and goes to row 5, span 3: 208 + 200 + 24
        // = 432. New rows 4 and 11 receive nothing and stay zero.
        for (int i = 0; i < 10; ++i) {
            const int rij = i < 4 ? i : i + 1;
            Kopie(p, 208 + 40 * rij + 8 * t, o, 200 + 24 * i + 8 * s, 8);
        }
        for (int i = 0; i < 3; ++i) Kopie(p, 720 + 20 * i + 4 * t, o, 472 + 12 * i + 4 * s, 4);
        for (int i = 0; i < 3; ++i) Kopie(p, 896 + 40 * i + 8 * t, o, 624 + 24 * i + 8 * s, 8);
        Kopie(p, 1384 + 8 * t, o, 1056 + 8 * s, 8);
    }
    // Span 2 is the one skipped by the mapping above. Its integer is 0 under code 1 and otherwise
    // equals that of span 0.
    SI(p, 72, code == 1 ? 0 : I(p, 64));
}

void BalklaagBody(CConData& r, CQnArchiveGew& ar, int versie, NORM_TYPE code) {
    uint8_t* p = static_cast<CConInvoerData&>(r).Invoer();
    const bool laden = ar.IsLoading();
    // Files of versions 43 to 45 hold no base fields for this part, so the title and the output
    // flags keep their defaults when such a file is read.
    if (!laden || versie >= 46 || versie <= 42) r.CConData::Serialize(ar);
    // The conversions below all concern versions up to 42. The field stream settles its two later
    // additions itself, so newer files and saving are finished here.
    if (!laden || versie >= 43) {
        BalklaagStroom(ar, versie, p);
        return;
    }
    if (versie >= 10) {
        BalklaagOud42(r, ar, p);
    } else {
        BalklaagOud9(r, ar, p, code);
        if (versie <= 6) {
            // First from ENV to EN numbering, then the glued-laminated upgrade below, which also
            // applies to these old files and takes the converted class as its input.
            SI(p, 0, KRHOUT_Conv_Ckwal_ENV_to_EN(I(p, 0)));
            SI(p, 788, KRHOUT_Conv_Ckwal_ENV_to_EN(I(p, 788)));
        }
    }
    if (versie < 19) GlulamUpgrade(p, {788, 0});
    if (versie < 27 && (code == 2 || code == 4)) {
        HoutNorm norm(code);
        // For this part the period is the integer at offset 24; the purlin keeps it at 232 and the
        // arbitrary member at 40.
        const int32_t per = I(p, 24);
        SI(p, 1448, KRHOUT_BepaalBelastingduurKlasse(2, 1, 3, 2, per, code));
        SI(p, 1452, KRHOUT_BepaalBelastingduurKlasse(3, 1, 4, 2, per, code));
        if (!TestRun()) HoutMelding(5, 3);
    }
    // The same values that BalklaagStroom gives to versions 43 and 44 for fields they lack; keep
    // the two places equal. They come last because the block conversions clear the whole record.
    SI(p, 12, 3000);
    // Shown in automated test runs too, as the vibration check changed for every old file.
    QnMessageBoxRegular(HoutHerstel(6).GetString(), HoutHerstel(7).GetString(), 0);
    SI(p, 1520, 1);
}

// ---- arbitrary member ------------------------------------------------------------------------

void StaafStroom(CQnArchiveGew& ar, uint8_t* p) {
    UI(ar, p, 0);
    UI(ar, p, 0);
    UI(ar, p, 4);
    UI(ar, p, 8);
    for (int o = 20; o <= 40; o += 4) UI(ar, p, o);
    for (int o = 48; o <= 232; o += 8) UD(ar, p, o);
    UI(ar, p, 240);
    UD(ar, p, 248);
    UD(ar, p, 256);
    for (int o : {296, 304, 312, 488, 496, 504, 632, 640, 664}) UD(ar, p, o);
    UI(ar, p, 672);
    UI(ar, p, 676);
    for (int o = 680; o <= 752; o += 8) UD(ar, p, o);
    UI(ar, p, 968);
    UI(ar, p, 972);
    UI(ar, p, 988);
    for (int o = 992; o <= 1016; o += 8) UD(ar, p, o);
    for (int o = 1232; o <= 1304; o += 8) UD(ar, p, o);
    for (int o = 1440; o <= 1472; o += 8) UD(ar, p, o);
    for (int o = 1752; o <= 1816; o += 4) UI(ar, p, o);
    for (int o = 1824; o <= 1880; o += 8) UD(ar, p, o);
    UI(ar, p, 1900);
    UD(ar, p, 1928);
    UD(ar, p, 1936);
    UI(ar, p, 1944);
    for (int j = 0; j < 2; ++j) {
        UI(ar, p, 12 + 4 * j);
        UD(ar, p, 264 + 8 * j);
        UD(ar, p, 280 + 8 * j);
    }
    // Arrays of three columns, stored column by column: for c = 1 the seven rows of the first
    // array are read from 328, 352 and on to 472. Integers, floats and doubles alternate in a
    // fixed order that the file shares.
    for (int c = 0; c < 3; ++c) {
        for (int i = 0; i < 7; ++i) UD(ar, p, 320 + 24 * i + 8 * c);
        for (int i = 0; i < 5; ++i) UD(ar, p, 512 + 24 * i + 8 * c);
        UI(ar, p, 648 + 4 * c);
        for (int i = 0; i < 3; ++i) UD(ar, p, 776 + 24 * i + 8 * c);
        UD(ar, p, 864 + 8 * c);
        UI(ar, p, 976 + 4 * c);
        for (int i = 0; i < 6; ++i) UD(ar, p, 1024 + 24 * i + 8 * c);
        UI(ar, p, 1168 + 4 * c);
        for (int i = 0; i < 2; ++i) UD(ar, p, 1184 + 24 * i + 8 * c);
        UI(ar, p, 1312 + 4 * c);
        UD(ar, p, 1328 + 8 * c);
        UI(ar, p, 1352 + 4 * c);
        for (int i = 0; i < 3; ++i) UD(ar, p, 1368 + 24 * i + 8 * c);
        for (int i = 0; i < 4; ++i) UD(ar, p, 1480 + 24 * i + 8 * c);
        UI(ar, p, 1576 + 4 * c);
        for (int i = 0; i < 2; ++i) UD(ar, p, 1592 + 24 * i + 8 * c);
        UI(ar, p, 1640 + 4 * c);
        for (int i = 0; i < 4; ++i) UD(ar, p, 1656 + 24 * i + 8 * c);
        UF(ar, p, 1888 + 4 * c);
        UD(ar, p, 1904 + 8 * c);
    }
    // This array has rows of two values, as in the old block, so it stays out of the three-column
    // loop and is copied whole by StaafOud.
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 5; ++i) UD(ar, p, 888 + 16 * i + 8 * j);
    for (int j = 0; j < 2; ++j) {
        UD(ar, p, 760 + 8 * j);
        UD(ar, p, 848 + 8 * j);
    }
}

// An array of rows of three columns taken from rows of two: columns 0 and 1.
void Kolommen(uint8_t* p, int nieuw, const uint8_t* o, int oud, int rijen, int elem) {
    // With 8-byte elements row 1 moves from oud + 16 to nieuw + 24. The third column is not
    // written, so the record must have been cleared beforehand.
    for (int i = 0; i < rijen; ++i) Kopie(p, nieuw + 3 * elem * i, o, oud + 2 * elem * i, 2 * elem);
}

// Reads the 1592-byte block of versions before 43. StaafBody has already opened the record group,
// so the block is read directly. Fields without columns are copied in runs; the arrays that grew
// from two to three columns go through Kolommen.
void StaafOud(CConData& r, CQnArchiveGew& ar, uint8_t* p) {
    std::vector<uint8_t> b(1592, 0);
    r.SerializeBinaryRecord(ar, b.data(), 1592);
    const uint8_t* o = b.data();
    Nul(p, 0, 1952);
    Kopie(p, 0, o, 0, 20);
    Kopie(p, 20, o, 20, 24);
    // One run of 216 bytes covers the doubles from 48, the integer at 240 with its padding, and
    // the doubles at 248 and 256.
    Kopie(p, 48, o, 48, 216);
    Kopie(p, 264, o, 264, 16);
    Kopie(p, 280, o, 280, 16);
    Kopie(p, 296, o, 296, 24);
    Kopie(p, 488, o, 432, 24);
    Kopie(p, 632, o, 536, 16);
    Kopie(p, 664, o, 560, 8);
    Kopie(p, 672, o, 568, 88);
    Kopie(p, 760, o, 656, 16);
    Kopie(p, 848, o, 720, 16);
    Kopie(p, 888, o, 752, 80);
    Kopie(p, 968, o, 832, 8);
    Kopie(p, 988, o, 848, 4);
    Kopie(p, 992, o, 856, 32);
    Kopie(p, 1232, o, 1024, 80);
    Kopie(p, 1440, o, 1184, 40);
    Kopie(p, 1752, o, 1400, 68);
    Kopie(p, 1824, o, 1472, 64);
    Kopie(p, 1900, o, 1544, 4);
    Kopie(p, 1928, o, 1568, 16);
    Kopie(p, 1944, o, 1584, 4);
    Kolommen(p, 320, o, 320, 7, 8);
    Kolommen(p, 512, o, 456, 5, 8);
    Kolommen(p, 648, o, 552, 1, 4);
    Kolommen(p, 776, o, 672, 3, 8);
    Kolommen(p, 864, o, 736, 1, 8);
    Kolommen(p, 976, o, 840, 1, 4);
    Kolommen(p, 1024, o, 888, 6, 8);
    Kolommen(p, 1168, o, 984, 1, 4);
    Kolommen(p, 1184, o, 992, 2, 8);
    Kolommen(p, 1312, o, 1104, 1, 4);
    Kolommen(p, 1328, o, 1112, 1, 8);
    Kolommen(p, 1352, o, 1128, 1, 4);
    Kolommen(p, 1368, o, 1136, 3, 8);
    Kolommen(p, 1480, o, 1224, 4, 8);
    Kolommen(p, 1576, o, 1288, 1, 4);
    Kolommen(p, 1592, o, 1296, 2, 8);
    Kolommen(p, 1640, o, 1328, 1, 4);
    Kolommen(p, 1656, o, 1336, 4, 8);
    Kolommen(p, 1888, o, 1536, 1, 4);
    Kolommen(p, 1904, o, 1552, 1, 8);
}

void StaafBody(CConData& r, CQnArchiveGew& ar, int versie, NORM_TYPE code) {
    uint8_t* p = static_cast<CConInvoerData&>(r).Invoer();
    const bool laden = ar.IsLoading();
    // The base fields come before the record group in every version, unlike in the joist floor.
    r.CConData::Serialize(ar);
    ar.BeginRecordGroup("Str_Hout_Staaf");
    if (!laden || versie >= 43) StaafStroom(ar, p);
    else StaafOud(r, ar, p);
    ar.EndRecordGroup("Str_Hout_Staaf");
    // The group is closed on both paths; only a record that was read goes on to the upgrades,
    // which change it in place.
    if (!laden) return;
    if (versie <= 6) SI(p, 0, KRHOUT_Conv_Ckwal_ENV_to_EN(I(p, 0)));
    if (versie < 19) GlulamUpgrade(p, {0});
    if (versie < 27 && (code == 2 || code == 4)) {
        HoutNorm norm(code);
        SI(p, 1944, KRHOUT_BepaalBelastingduurKlasse(2, 1, 3, 2, I(p, 40), code));
        if (!TestRun()) HoutMelding(8, 3);
    }
}

}  // namespace

CConHoutData::CConHoutData(int type, int module, int flags, int size) : CConInvoerCodeData(type, module, flags, size) {}

// The block starts out zeroed, so only values other than zero are set. Those at 216 to 228 are
// repeated in SerializeBody for files before version 21, and the two places have to stay equal.
HoutBepalingProfielGrootHeden_Class::HoutBepalingProfielGrootHeden_Class() : CConHoutData(18, 29018, 1, 232) {
    uint8_t* p = Invoer();
    for (int off : {4, 8}) SF(p, off, 18.0f);
    for (int off : {12, 16, 20, 24}) SF(p, off, 0.004f);
    SF(p, 32, 10000.0f);
    SF(p, 36, 4.0f);
    SF(p, 48, -0.21f);
    SF(p, 60, 1.2f);
    SF(p, 64, -1.29f);
    SF(p, 76, 1.3f);
    SF(p, 80, 1.0f);
    SF(p, 84, 1.0f);
    SF(p, 212, 1.0f);
    SF(p, 216, 100.0f);
    SF(p, 220, 300.0f);
    SI(p, 224, 1);
    SI(p, 228, 1);
}
HoutProfielKeuze_Class::HoutProfielKeuze_Class() : CConHoutData(19, 29019, 1, 1008) {
    uint8_t* p = Invoer();
    SD(p, 880, 13600000.0);
    SD(p, 888, 6090000.0);
    SD(p, 896, 306000.0);
    SD(p, 904, 132000.0);
    SI(p, 912, 0);
}
HoutMaximaleBelasting_Class::HoutMaximaleBelasting_Class() : CConHoutData(20, 29020, 1, 472) {
    uint8_t* p = Invoer();
    SF(p, 0, 10000.0f);
    SF(p, 4, 18.0f);
    SF(p, 8, 0.004f);
    SF(p, 12, 3.0f);
    SF(p, 16, 5.0f);
    SF(p, 20, 0.25f);
    SI(p, 24, 71);
}
// The base constructor has allocated the block by the time the module fills it, so the size given
// here must cover the module's whole input record. GordingNaLezen clears up to the same 10408
// bytes.
HoutGording_Class::HoutGording_Class() : CConHoutData(21, 29021, 3, 10408) {
    HoutGording_InitdataDummy(Invoer(), ConData_GetReferentiePeriode());
}
HoutBalklaag_Class::HoutBalklaag_Class() : CConHoutData(22, 29022, 3, 1528) {
    HoutBalklaag_InitdataDummy(Invoer(), ConData_GetReferentiePeriode());
}
HoutWillekeurigeStaaf_Class::HoutWillekeurigeStaaf_Class() : CConHoutData(23, 29023, 3, 1952) {
    HoutWillekeurigeStaaf_InitdataDummy(Invoer(), ConData_GetReferentiePeriode());
}

// The part types differ in who handles the base fields: for 18 to 21 they are done here, while
// BalklaagBody and StaafBody do it themselves because the former depends on the version. The end
// marker follows the body for every type.
void CConHoutData::SerializeBody(CQnArchiveGew& ar, NORM_TYPE code) {
    const int versie = ConData_GetVersie();
    uint8_t* p = Invoer();
    switch (TypeBerekening) {
        case 18:
            CConData::Serialize(ar);
            Blok(*this, ar, "Str_Prf_Grooth", p, 0, 232);
            // Older files have no usable values in these four fields, so they get the
            // constructor's defaults after the block has overwritten them.
            if (ar.IsLoading() && versie < 21) {
                SF(p, 216, 100.0f);
                SF(p, 220, 300.0f);
                SI(p, 224, 1);
                SI(p, 228, 1);
            }
            break;
        case 19:
            CConData::Serialize(ar);
            Blok(*this, ar, "Str_HoutPrfKeuze", p, 0, 1008);
            break;
        case 20:
            CConData::Serialize(ar);
            Blok(*this, ar, "Str_Hout_QMax", p, 0, 472);
            break;
        case 21:
            CConData::Serialize(ar);
            GordingBody(*this, ar, versie, code);
            break;
        case 22: BalklaagBody(*this, ar, versie, code); break;
        case 23: StaafBody(*this, ar, versie, code); break;
        default: break;
    }
    SerializeEndMarker(ar, versie);
}

// Types 18 to 20 carry over only the base fields, and the target keeps its own input block. Types
// 21 to 23 also have their input converted by the calculation module.
int CConHoutData::ConvertData(NORM_TYPE from, NORM_TYPE to, CConData* target) {
    if (TypeBerekening < 21) return CConData::ConvertData(from, to, target);
    try {
        auto* doel = dynamic_cast<CConHoutData*>(target);
        // Checked before anything is written, so a target of another class is left as it was. Only
        // the class is tested: the caller must supply a target of the same part type, since the
        // conversion writes into its block.
        if (!doel) return 0;
        CConData::ConvertData(from, to, target);
        auto conv = TypeBerekening == 21 ? HoutGording_ConvertDataDummy
                    : TypeBerekening == 22 ? HoutBalklaag_ConvertDataDummy
                                           : HoutWillekeurigeStaaf_ConvertDataDummy;
        conv(from, to, Invoer(), doel->Invoer());
        return 1;
    } catch (CException* e) {
        e->Delete();
        QnMessageBoxAfx(HoutDatabasetekst(7).GetString(), 0, 0);
        return 0;
    }
}

// ---- factory ---------------------------------------------------------------------------------

CConData* CreateConDataModule(int type, NORM_TYPE norm) {
    // The design code matters for types 28, 30 and 31 only: code 1 gives the TGB class and every
    // other value the Eurocode class. A record cannot change class afterwards, so the code must be
    // known before it is created.
    switch (type) {
        case 18: return new HoutBepalingProfielGrootHeden_Class();
        case 19: return new HoutProfielKeuze_Class();
        case 20: return new HoutMaximaleBelasting_Class();
        case 21: return new HoutGording_Class();
        case 22: return new HoutBalklaag_Class();
        case 23: return new HoutWillekeurigeStaaf_Class();
        case 24: return new CConBetonHoofdWap();
        case 25: return new CConBetonDwarskrWap();
        case 26: return new CConBetonTorsieWap();
        case 27: return new CConBetonPlaatWap();
        // The cast gives both branches of the conditional a common type; the two classes are not
        // otherwise convertible to each other.
        case 28: return norm == 1 ? static_cast<CConData*>(new CConBetonPonsTGB()) : new CConBetonPonsEurocode();
        case 29: return new CConBetonKruis();
        case 30:
            return norm == 1 ? static_cast<CConData*>(new MetselwerkOplegging_TGB_Class())
                             : new MetselwerkOplegging_Eurocode_Class();
        case 31:
            return norm == 1 ? static_cast<CConData*>(new MetselwerkKnikstabiliteit_TGB_Class())
                             : new MetselwerkKnikstabiliteit_Eurocode_Class();
        case 33: return new CConBetonVerankering();
        case 34: return new CConBetonBordesPlaat();
        case 35: return new CConBetonBalkonPlaat();
        // CreateConData ends here for codes it does not know, such as 1 and 2, and the null tells
        // CreateConDataFromArchive to read nothing.
        default: return nullptr;
    }
}
