// The host-owned concrete records (STR_BETON_INVOER): one fixed binary layout per module number,
// stored raw in the project files. Lengths mm, strengths N/mm2, forces kN, moments kNm.
#pragma once

#include <cstddef>
#include <cstdint>

#include "plat_krbet_meldingen.h"
#include "plat_krdlg.h"

// Module numbers (the first integer of every record).
constexpr int32_t BETON_BUIGING_ONTWERP = 0;
// Value 0 is a module too, so a zero-filled record reads as bending design. The numbers are saved
// in project files, and renumbering one would make stored records pass for another module.
constexpr int32_t BETON_BUIGING_CONTROLE = 1;
constexpr int32_t BETON_DWARSKRACHT = 2;
constexpr int32_t BETON_TORSIE = 3;
constexpr int32_t BETON_PLATEN = 4;
constexpr int32_t BETON_PONS = 5;
// The list steps from 5 to 7, so a table indexed by module number needs ten slots, 0 to 9, with
// slot 6 unassigned here.
constexpr int32_t BETON_VERANKERING = 7;
constexpr int32_t BETON_BORDES = 8;
constexpr int32_t BETON_BALKON = 9;

#pragma pack(push, 4)

// Cross-section block embedded in the bending, shear and torsion records. Packing at 4 lets an
// 8-byte double start on any multiple of 4, so the offsets do not depend on the target's usual
// alignment of double. Reserve members fill leftover bytes by hand; removing one would shift the
// fields behind it.
struct STR_BETON_DOORSNEDE {
    // BetonReportMaterialen passes the first entry to KRBET_Create_Beton as h.
    double Afmeting[6];
    // The material is built from this number, while BetonPrintMaterialen prints the text in
    // BetonKwaliteit beside it, so the two have to be changed together.
    double BetonSterkte;
    char BetonKwaliteit[20];
    int32_t ElementType;      // 0 beam, 1 floor, 2 column, 3 wall (4 wide-slab floor)
    int16_t DoorsnedeVorm;
    int16_t Reserve;
    int32_t TypeSpanRekBeton;
};
// Six doubles end at 48, the strength at 56 and the text at 76; then 4 + 2 + 2 + 4 bytes make 88.
// Because records are stored raw, a failing assert means existing files would be misread, so the
// struct has to be put right and not the number.
static_assert(sizeof(STR_BETON_DOORSNEDE) == 88);
static_assert(offsetof(STR_BETON_DOORSNEDE, BetonSterkte) == 48 && offsetof(STR_BETON_DOORSNEDE, BetonKwaliteit) == 56);
static_assert(offsetof(STR_BETON_DOORSNEDE, ElementType) == 76 && offsetof(STR_BETON_DOORSNEDE, DoorsnedeVorm) == 80);
static_assert(offsetof(STR_BETON_DOORSNEDE, TypeSpanRekBeton) == 84);

// Data for one face. STR_BETON_WAPENING holds four of these in a row, so 8 bytes added here would
// move everything behind Zijden by 32 bytes in the bending, shear and torsion records.
struct STR_BETON_ZIJDE {
    int32_t Milieu;
    int32_t Afwerking;
    int32_t Verlaging_TGB;
    int32_t Reserve1;
    double Dekking;
    double MinDekking;
    double StortSleuf;
    double GeschatteDiameter;
    char Wapening[40];
    int32_t MilieuX0, MilieuXC, MilieuXD, MilieuXS, MilieuXF, MilieuXA;
    // The asserts fix this platform struct at 584 bytes, from 112 to 696. If its size changed, the
    // build would stop instead of silently shifting the fields behind it.
    STR_MINIMUMDEKKING MinDekkingGegevens;
    int32_t MinimumWapeningScheurbeheersing_7_3_2;
    // Takes bytes 700 to 703, so that the double after it starts at 704, a multiple of 8.
    int32_t Reserve2;
    double DiameterVerdeelWapening;
};
static_assert(sizeof(STR_BETON_ZIJDE) == 712);
static_assert(offsetof(STR_BETON_ZIJDE, Dekking) == 16 && offsetof(STR_BETON_ZIJDE, MinDekking) == 24);
static_assert(offsetof(STR_BETON_ZIJDE, StortSleuf) == 32 && offsetof(STR_BETON_ZIJDE, GeschatteDiameter) == 40);
static_assert(offsetof(STR_BETON_ZIJDE, Wapening) == 48 && offsetof(STR_BETON_ZIJDE, MilieuX0) == 88);
static_assert(offsetof(STR_BETON_ZIJDE, MilieuXA) == 108 && offsetof(STR_BETON_ZIJDE, MinDekkingGegevens) == 112);
static_assert(offsetof(STR_BETON_ZIJDE, MinimumWapeningScheurbeheersing_7_3_2) == 696);
static_assert(offsetof(STR_BETON_ZIJDE, DiameterVerdeelWapening) == 704);

// Starts at offset 96 in the bending, shear and torsion records alike, so steel and face data sit
// at the same place in all three.
struct STR_BETON_WAPENING {
    // KRBET_Create_BetonStaal gets this number unchanged, but the name lookup in
    // BetonPrintMaterialen gets it minus 1: a stored 3 is looked up as 2.
    int32_t StaalSoort;       // VBC_staalsoorten, 1-based
    int32_t Reserve1;
    double Beugeldiameter;
    double GrootsteKorrel;
    int32_t TypeSpanRekStaal;
    int32_t Reserve2;
    double StaalKwaliteit;
    double Eps_uk_Waarde;
    // Four faces of 712 bytes run from 48 to 2896. Face 2 starts at 48 + 2 * 712 = 1472 in this
    // block, which is 96 + 1472 = 1568 in the whole record.
    STR_BETON_ZIJDE Zijden[4];
    double WapeningsOppervlakte[4];
};
static_assert(sizeof(STR_BETON_WAPENING) == 2928);
static_assert(offsetof(STR_BETON_WAPENING, Beugeldiameter) == 8 && offsetof(STR_BETON_WAPENING, GrootsteKorrel) == 16);
static_assert(offsetof(STR_BETON_WAPENING, TypeSpanRekStaal) == 24 && offsetof(STR_BETON_WAPENING, StaalKwaliteit) == 32);
static_assert(offsetof(STR_BETON_WAPENING, Eps_uk_Waarde) == 40 && offsetof(STR_BETON_WAPENING, Zijden) == 48);
static_assert(offsetof(STR_BETON_WAPENING, WapeningsOppervlakte) == 2896);

struct STR_BETON_BELASTING_MN {
    // Forces in kN and moments in kNm alternate and all four are doubles, so a positional
    // initialiser with two values swapped still compiles.
    double NEd, MEd, NEser, MEser;
};
static_assert(sizeof(STR_BETON_BELASTING_MN) == 32);

// Sizes the load rows and the result rows alike, so both use the same row index. It is part of the
// stored layout: 16 rows would add 32 bytes of loads and 112 bytes of results, and the size
// asserts would fail.
constexpr int32_t BETON_MAX_BELASTINGEN = 15;

struct STR_BETON_BELASTING_BUIGING {
    int32_t BelastingOptie;
    // BelastingRijen always occupies 15 rows whatever this count says, so a loop over the loads
    // has to stop at the count and never go past BETON_MAX_BELASTINGEN.
    int32_t AantalBelastingen;
    STR_BETON_BELASTING_MN BelastingRijen[BETON_MAX_BELASTINGEN];
};
static_assert(sizeof(STR_BETON_BELASTING_BUIGING) == 488);

// The results of one face of one load row of the bending calculation (56 bytes).
struct STR_BUIG_ZIJDE_RESULTAAT {
    // Design mode: the area for the ultimate state [mm2]; check mode (where no area is
    // designed): NRd [kN], the largest centric compression of the section (6.1(5)), of a row
    // under compression (0 otherwise).
    union {
        // Both names share the same 8 bytes and nothing in this struct tells which one applies.
        // The reader has to take the mode from the record's module number, design or check; the
        // wrong name would give an area in mm2 as a force in kN.
        double AsUGT;
        double NRd;
    };
    // Design mode: the area after the serviceability step [mm2]; check mode: the design moment
    // checked on the face [kNm] (MEd, for a column not below NEd e0 of 6.1(4); 0 when the face's
    // direction is not loaded).
    union {
        // Shares its bytes in the same way. In check mode 0 is a normal value for a direction
        // without load, so a ratio that divides by it needs a test first.
        double AsBGT;
        double MEdToets;
    };
    double MRd;          // check mode [kNm]
    double MScheur;      // check mode: moment value of the crack check [kNm]
    float Scheurwijdte;  // check mode: wk of the crack check [mm], in the 4 bytes no step else writes
    // Room for four codes, at 36 to 51. AantalCodes follows directly at 52, so a fifth code would
    // overwrite the count.
    int32_t Codes[4];
    int32_t AantalCodes;
};
static_assert(sizeof(STR_BUIG_ZIJDE_RESULTAAT) == 56);
static_assert(offsetof(STR_BUIG_ZIJDE_RESULTAAT, Codes) == 36 && offsetof(STR_BUIG_ZIJDE_RESULTAAT, AantalCodes) == 52);

struct STR_BUIG_RESULTATEN {
    // Two faces per load row, although STR_BETON_WAPENING has four Zijden, so face numbers 2 and 3
    // are no valid index here. Row 3, face 1 starts at (3 * 2 + 1) * 56 = 392.
    STR_BUIG_ZIJDE_RESULTAAT Rij[BETON_MAX_BELASTINGEN][2];
};
static_assert(sizeof(STR_BUIG_RESULTATEN) == 1680);

// Modules 0 and 1: bending with normal force (5,224 bytes).
struct Str_Beton_HoofdWap {
    int32_t TypeBetonBerekening;
    int32_t ScheurBerekeningsType;
    STR_BETON_DOORSNEDE Geometrie;
    STR_BETON_WAPENING WapeningGegevens;
    STR_BETON_BELASTING_BUIGING Belasting;
    int32_t KeuzeOntwerpen;
    int32_t Tussenresultaten;
    // Has to remain 16 bytes, 3520 to 3536, or the results behind it would move.
    KRBET_MELDINGEN KrkonbMeldingen;
    STR_BUIG_RESULTATEN BuigResultaten;
    int32_t ReferentiePeriode;
    // Brings the record to 5224, a multiple of 8: 5216 + 4 + 4.
    int32_t Reserve;
};
static_assert(sizeof(Str_Beton_HoofdWap) == 5224);
static_assert(offsetof(Str_Beton_HoofdWap, Geometrie) == 8 && offsetof(Str_Beton_HoofdWap, WapeningGegevens) == 96);
// Nested offsets count from the start of the whole record: 96 + 48 = 144 for the faces and, in the
// next assert, 3024 + 8 = 3032 for the load rows.
static_assert(offsetof(Str_Beton_HoofdWap, WapeningGegevens.Zijden) == 144);
static_assert(offsetof(Str_Beton_HoofdWap, Belasting) == 3024 && offsetof(Str_Beton_HoofdWap, Belasting.BelastingRijen) == 3032);
static_assert(offsetof(Str_Beton_HoofdWap, KeuzeOntwerpen) == 3512 && offsetof(Str_Beton_HoofdWap, Tussenresultaten) == 3516);
static_assert(offsetof(Str_Beton_HoofdWap, KrkonbMeldingen) == 3520 && offsetof(Str_Beton_HoofdWap, BuigResultaten) == 3536);
static_assert(offsetof(Str_Beton_HoofdWap, ReferentiePeriode) == 5216);

// The stirrup block of the shear and torsion records (224 bytes at 3,024).
struct STR_BETON_BEUGELS {
    double MinBeugelAfstand;
    int32_t AantalBeugelSneden;
    // KleinsteDiameterIndex scans this count plus ExtraAantal, capped at the ten slots: 8 + 3
    // gives 10, not 11.
    int32_t AantalBeugelDiameters;
    int32_t BeugelDiameters[10];
    // Runs parallel to BeugelDiameters; a nonzero flag makes the diameter at the same index count.
    // With diameters 6, 8, 10 and flags 0, 1, 1 the smallest is 8, at index 1.
    int32_t BeugelGeselecteerd[10];
    int32_t BerekeningsType;
    char Wapening[40];
    // GrootsteBeugelAfstand scans this count plus ExtraAantal, capped at six: 5 + 2 gives 6. The
    // sum decides which spacings count, since they have no selection flags.
    int32_t AantalBeugelAfstanden;
    int32_t BeugelAfstanden[6];
    char BeugelAfstandenTekst[40];
    float Theta;
    int32_t TypeInwendigeHefboomsArm;
    int32_t KeuzeOntwerpOfControle;
    // Added to the diameter count and to the spacing count, so raising it for one list also
    // lengthens the scan of the other.
    int32_t ExtraAantal;
};
static_assert(sizeof(STR_BETON_BEUGELS) == 224);
static_assert(offsetof(STR_BETON_BEUGELS, BeugelDiameters) == 16 && offsetof(STR_BETON_BEUGELS, BeugelGeselecteerd) == 56);
static_assert(offsetof(STR_BETON_BEUGELS, BerekeningsType) == 96 && offsetof(STR_BETON_BEUGELS, Wapening) == 100);
static_assert(offsetof(STR_BETON_BEUGELS, AantalBeugelAfstanden) == 140 && offsetof(STR_BETON_BEUGELS, BeugelAfstanden) == 144);
static_assert(offsetof(STR_BETON_BEUGELS, BeugelAfstandenTekst) == 168 && offsetof(STR_BETON_BEUGELS, Theta) == 208);
static_assert(offsetof(STR_BETON_BEUGELS, TypeInwendigeHefboomsArm) == 212 && offsetof(STR_BETON_BEUGELS, ExtraAantal) == 220);

// Module 2: shear (4,344 bytes).
struct Str_Beton_DwarsWap {
    int32_t TypeBetonBerekening;
    int32_t ScheurBerekeningsType;
    STR_BETON_DOORSNEDE Geometrie;
    STR_BETON_WAPENING WapeningGegevens;
    STR_BETON_BEUGELS Beugels;
    double BelastingWaarde1;   // 3248
    int32_t BelastingOptie;    // 3256
    // Fills 3260 to 3263, which puts BelastingWaarde2 on 3264.
    int32_t Reserve1;
    double BelastingWaarde2;   // 3264
    // The size is written as end minus start, 4336 - 3272 = 1064 bytes, which ties
    // Tussenresultaten to 4336. The bytes are untyped, so the asserts check where the block lies
    // but not how it is laid out inside.
    uint8_t Resultaten[4336 - 3272];
    int32_t Tussenresultaten;
    int32_t ReferentiePeriode;
};
static_assert(sizeof(Str_Beton_DwarsWap) == 4344);
static_assert(offsetof(Str_Beton_DwarsWap, Beugels) == 3024 && offsetof(Str_Beton_DwarsWap, BelastingWaarde1) == 3248);
static_assert(offsetof(Str_Beton_DwarsWap, BelastingOptie) == 3256 && offsetof(Str_Beton_DwarsWap, BelastingWaarde2) == 3264);
static_assert(offsetof(Str_Beton_DwarsWap, Resultaten) == 3272 && offsetof(Str_Beton_DwarsWap, Tussenresultaten) == 4336);
static_assert(offsetof(Str_Beton_DwarsWap, ReferentiePeriode) == 4340);

// Module 3: torsion (5,752 bytes).
struct Str_Beton_Torsiewap {
    int32_t TypeBetonBerekening;
    int32_t ScheurBerekeningsType;
    STR_BETON_DOORSNEDE Geometrie;
    STR_BETON_WAPENING WapeningGegevens;
    STR_BETON_BEUGELS Beugels;
    // Up to this offset the record has the same layout as Str_Beton_DwarsWap. From here on the two
    // differ, so code shared between shear and torsion can rely only on the part before it.
    double TorsieWaarden[10];  // 3248
    int32_t LijstIndex;        // 3328
    int32_t Reserve1;
    double LaatsteWaarde;      // 3336
    // 5744 - 3344 = 2400 bytes, against 1064 in the shear record; a buffer sized for one does not
    // suit the other.
    uint8_t Resultaten[5744 - 3344];
    int32_t Tussenresultaten;
    int32_t ReferentiePeriode;
};
static_assert(sizeof(Str_Beton_Torsiewap) == 5752);
static_assert(offsetof(Str_Beton_Torsiewap, TorsieWaarden) == 3248 && offsetof(Str_Beton_Torsiewap, LijstIndex) == 3328);
static_assert(offsetof(Str_Beton_Torsiewap, LaatsteWaarde) == 3336 && offsetof(Str_Beton_Torsiewap, Resultaten) == 3344);
static_assert(offsetof(Str_Beton_Torsiewap, Tussenresultaten) == 5744 && offsetof(Str_Beton_Torsiewap, ReferentiePeriode) == 5748);

// Module 5, Eurocode form: punching with dowels (4,136 bytes).
struct Str_Beton_Pons_Deuvels {
    int32_t TypeBetonBerekening;
    int32_t Reserve0;
    double BetonSterkte;          // 8
    char BetonKwaliteit[20];      // 16
    int32_t GeometrieOptie1;      // 36
    int32_t GeometrieOptie2;      // 40
    int32_t Reserve1;
    // The first 36 bytes match STR_BETON_PONS, but the two options in front push C1 from 40 to 48,
    // and the distance grows further on: StaalKwaliteit goes from 272 to 320. A conversion
    // therefore has to copy field by field and not as one block.
    double C1;                    // 48
    double C2;                    // 56
    double RandAfstand1;          // 64
    double RandAfstand2;          // 72
    double GeometrieWaarde[3];    // 80, 88, 96
    double Dikte;                 // 104
    char Omschrijving[80];        // 112
    int32_t GeometrieOptie[4];    // 192 .. 204
    int32_t StaalSoort;           // 208
    int32_t Reserve2;
    double Ratio[2];              // 216, 224
    double RadialeAfstand;        // 232
    double TangentieleAfstand;    // 240
    double Hoek;                  // 248
    double MinOppervlak;          // 256
    // The number in the name is the byte offset, as in Optie272 and Waarde280, so such a field
    // cannot move without its name becoming untrue. Waarde288 is an array and its number marks the
    // first entry only.
    double Waarde264;             // 264
    int32_t Optie272;             // 272
    int32_t Reserve3;
    double Waarde280;             // 280
    double Waarde288[3];          // 288, 296, 304
    int32_t Optie312;             // 312
    int32_t Reserve4;
    double StaalKwaliteit;        // 320
    double Eps_uk_Waarde;         // 328
    // Four texts at 336, 356, 376 and 396. Beton_KopieerTekst with a capacity of 20 keeps at most
    // 19 characters, because the last byte is the terminator.
    char Wapening[4][20];         // 336
    double Oppervlakte[4];        // 416 .. 440
    double RatioLagen[2];         // 448, 456
    int32_t DeuvelOptie;          // 464
    int32_t Reserve5;
    double DeuvelWaarde;          // 472
    int32_t DeuvelOptie2[2];      // 480, 484
    // 3640 bytes fill the space from 488 to 4128; a change to this size would move
    // Tussenresultaten.
    uint8_t Resultaten[3640];     // 488
    int32_t Tussenresultaten;     // 4128
    int32_t Reserve6;
};
static_assert(sizeof(Str_Beton_Pons_Deuvels) == 4136);
static_assert(offsetof(Str_Beton_Pons_Deuvels, C1) == 48 && offsetof(Str_Beton_Pons_Deuvels, Dikte) == 104);
static_assert(offsetof(Str_Beton_Pons_Deuvels, Omschrijving) == 112 && offsetof(Str_Beton_Pons_Deuvels, GeometrieOptie) == 192);
static_assert(offsetof(Str_Beton_Pons_Deuvels, StaalSoort) == 208 && offsetof(Str_Beton_Pons_Deuvels, Ratio) == 216);
static_assert(offsetof(Str_Beton_Pons_Deuvels, MinOppervlak) == 256 && offsetof(Str_Beton_Pons_Deuvels, Optie272) == 272);
static_assert(offsetof(Str_Beton_Pons_Deuvels, Optie312) == 312 && offsetof(Str_Beton_Pons_Deuvels, StaalKwaliteit) == 320);
static_assert(offsetof(Str_Beton_Pons_Deuvels, Wapening) == 336 && offsetof(Str_Beton_Pons_Deuvels, Oppervlakte) == 416);
static_assert(offsetof(Str_Beton_Pons_Deuvels, RatioLagen) == 448 && offsetof(Str_Beton_Pons_Deuvels, DeuvelOptie) == 464);
static_assert(offsetof(Str_Beton_Pons_Deuvels, DeuvelWaarde) == 472 && offsetof(Str_Beton_Pons_Deuvels, DeuvelOptie2) == 480);
static_assert(offsetof(Str_Beton_Pons_Deuvels, Resultaten) == 488 && offsetof(Str_Beton_Pons_Deuvels, Tussenresultaten) == 4128);

// Module 5, old-code form (3,960 bytes): conversion source only.
struct STR_BETON_PONS {
    int32_t TypeBetonBerekening;
    int32_t Reserve0;
    double BetonSterkte;          // 8
    char BetonKwaliteit[20];      // 16
    int32_t Reserve1;
    double C1;                    // 40
    double Waarde48;              // 48
    double C2;                    // 56
    double RandAfstand;           // 64
    double Waarde72;              // 72
    double Dikte;                 // 80
    char Omschrijving[80];        // 88
    int32_t Optie168, Optie172, Optie176, Optie180;  // 168 .. 180
    double Waarde184;             // 184
    int32_t Optie192, Optie196;   // 192, 196
    int32_t StaalSoort;           // 200
    int32_t Reserve2;
    double Ratio[2];              // 208, 216
    double Hoek;                  // 224
    double Waarde232[4];          // 232 .. 256
    int32_t Optie264;             // 264
    int32_t Reserve3;
    double StaalKwaliteit;        // 272
    double Eps_uk_Waarde;         // 280
    double Waarde288;             // 288
    double Waarde296;             // 296
    int32_t Optie304, Optie308;   // 304, 308
    // Everything from 312 on is kept as 3648 raw bytes, so the struct still spans a complete
    // stored record although only the fields above are named.
    uint8_t Rest[3960 - 312];
};
// Both punching forms belong to module 5, so the first integer cannot tell them apart, whereas
// their sizes do: 3960 bytes here against 4136 for the dowel form.
static_assert(sizeof(STR_BETON_PONS) == 3960);
static_assert(offsetof(STR_BETON_PONS, C1) == 40 && offsetof(STR_BETON_PONS, Dikte) == 80);
static_assert(offsetof(STR_BETON_PONS, Omschrijving) == 88 && offsetof(STR_BETON_PONS, Optie168) == 168);
static_assert(offsetof(STR_BETON_PONS, StaalSoort) == 200 && offsetof(STR_BETON_PONS, Ratio) == 208);
static_assert(offsetof(STR_BETON_PONS, Optie264) == 264 && offsetof(STR_BETON_PONS, StaalKwaliteit) == 272);
static_assert(offsetof(STR_BETON_PONS, Optie304) == 304 && offsetof(STR_BETON_PONS, Rest) == 312);

// Module 7: anchorage length (392 bytes).
struct Str_Beton_Verank_Input {
    int32_t TypeBetonBerekening;
    int32_t Reserve0;
    double BetonSterkte;          // 8
    char BetonKwaliteit[20];      // 16
    // Uses the four bytes left after the 20-character text, so Diameter reaches 40 without a
    // reserve field in between.
    int32_t StaalSoort;           // 36
    double Diameter;              // 40
    double Staalspanning;         // 48
    int32_t Oppervlak;            // 56
    int32_t Optie60, Optie64, Optie68;  // 60 .. 68
    double Waarde72, Dekking, FactorK;  // 72, 80, 88
    // A reserve of 8 bytes, unlike the 4-byte integers used elsewhere; as an int32_t it would pull
    // StaalKwaliteit back from 104 to 100.
    double Reserve1;              // 96
    double StaalKwaliteit;        // 104
    double Eps_uk_Waarde;         // 112
    int32_t Optie120;             // 120
    int32_t Reserve2;
    double Waarde128;             // 128
    int32_t Optie136, Optie140;   // 136, 140
    // Runs from 144 to 384 and is followed directly by Tussenresultaten.
    uint8_t Resultaten[240];      // 144
    int32_t Tussenresultaten;     // 384
    int32_t Reserve3;
};
static_assert(sizeof(Str_Beton_Verank_Input) == 392);
static_assert(offsetof(Str_Beton_Verank_Input, StaalSoort) == 36 && offsetof(Str_Beton_Verank_Input, Diameter) == 40);
static_assert(offsetof(Str_Beton_Verank_Input, Oppervlak) == 56 && offsetof(Str_Beton_Verank_Input, Waarde72) == 72);
static_assert(offsetof(Str_Beton_Verank_Input, StaalKwaliteit) == 104 && offsetof(Str_Beton_Verank_Input, Optie120) == 120);
static_assert(offsetof(Str_Beton_Verank_Input, Waarde128) == 128 && offsetof(Str_Beton_Verank_Input, Optie140) == 140);
static_assert(offsetof(Str_Beton_Verank_Input, Resultaten) == 144 && offsetof(Str_Beton_Verank_Input, Tussenresultaten) == 384);

// Module 8: stair landing (1,744 bytes).
struct STR_BETON_BORDESPLAAT {
    int32_t TypeBetonBerekening;
    int32_t Reserve0;
    int32_t GeometrieOptie[3];    // 8, 12, 16
    // Three options end at 20; these four bytes bring the doubles of Geometrie to 24.
    int32_t Reserve1;
    double Geometrie[14];         // 24 .. 128
    double BetonSterkte;          // 136
    double SG_Beton;              // 144
    char BetonKwaliteit[20];      // 152
    int32_t StaalSoort;           // 172
    double Dekking;               // 176
    double MinDekking;            // 184
    // The asserts hold this platform struct to 28 bytes, 192 to 220. Afwerking then takes four
    // more, which puts GrootsteKorrel on 224.
    STR_MILIEUGEGEVENS MilieuGegevens;  // 192
    int32_t Afwerking;            // 220
    double GrootsteKorrel;        // 224
    double KruipFactor;           // 232
    double DiameterVerdeelWapening;  // 240
    // First of eight texts of 20 bytes, each starting at 248 + 20 * i. The last, i = 7, starts at
    // 388 and ends at 408, where LaagHoofdwapening begins; inserting or reordering a text would
    // shift or swap stored strings.
    char WapeningBoomBoven[20];   // 248
    char WapeningBoomOnder[20];
    char WapeningEindfase[20];
    char WapeningNeus[20];
    char WapeningStrook[20];
    char WapeningTransport[20];
    char WapeningTrapEindfase[20];
    char WapeningTrapTransport[20];
    int32_t LaagHoofdwapening;    // 408
    int32_t TypeSpanRekStaal;     // 412
    double StaalKwaliteit;        // 416
    double Eps_uk_Waarde;         // 424
    // Again 584 bytes, as in STR_BETON_ZIJDE: 432 + 584 = 1016.
    STR_MINIMUMDEKKING MinDekkingGegevens;  // 432
    int32_t TypeSpanRekBeton;     // 1016
    int32_t Reserve2;
    double Belasting[10];         // 1024 .. 1096
    uint8_t Resultaten[1736 - 1104];
    // Last 8 bytes of the record; the result block before them takes 1736 - 1104 = 632 bytes.
    int32_t Conversie[2];         // 1736, 1740
};
static_assert(sizeof(STR_BETON_BORDESPLAAT) == 1744);
static_assert(offsetof(STR_BETON_BORDESPLAAT, Geometrie) == 24 && offsetof(STR_BETON_BORDESPLAAT, BetonSterkte) == 136);
static_assert(offsetof(STR_BETON_BORDESPLAAT, BetonKwaliteit) == 152 && offsetof(STR_BETON_BORDESPLAAT, StaalSoort) == 172);
static_assert(offsetof(STR_BETON_BORDESPLAAT, MilieuGegevens) == 192 && offsetof(STR_BETON_BORDESPLAAT, Afwerking) == 220);
static_assert(offsetof(STR_BETON_BORDESPLAAT, DiameterVerdeelWapening) == 240);
static_assert(offsetof(STR_BETON_BORDESPLAAT, WapeningBoomBoven) == 248 && offsetof(STR_BETON_BORDESPLAAT, WapeningTrapTransport) == 388);
static_assert(offsetof(STR_BETON_BORDESPLAAT, LaagHoofdwapening) == 408 && offsetof(STR_BETON_BORDESPLAAT, StaalKwaliteit) == 416);
static_assert(offsetof(STR_BETON_BORDESPLAAT, MinDekkingGegevens) == 432 && offsetof(STR_BETON_BORDESPLAAT, TypeSpanRekBeton) == 1016);
static_assert(offsetof(STR_BETON_BORDESPLAAT, Belasting) == 1024 && offsetof(STR_BETON_BORDESPLAAT, Conversie) == 1736);

// Module 9: balcony slab (2,064 bytes).
struct STR_BETON_BALKONPLAAT {
    int32_t TypeBetonBerekening;
    int32_t Reserve0;
    double Geometrie[7];          // 8 .. 56
    double BetonSterkte;          // 64
    double SG_Beton;              // 72
    char BetonKwaliteit[20];      // 80
    int32_t StaalSoort;           // 100
    // Cover, minimum cover, environment, finish and minimum-cover data come in pairs here, where
    // the landing record holds one of each. Code written for one record therefore cannot read the
    // other by offset.
    double Dekking[2];            // 104, 112
    double MinDekking[2];         // 120, 128
    STR_MILIEUGEGEVENS MilieuGegevens[2];  // 136, 164
    int32_t Afwerking[2];         // 192, 196
    double GrootsteKorrel;        // 200
    double KruipFactor;           // 208
    double DiameterVerdeelWapening;  // 216
    int32_t LaagHoofdwapening;    // 224
    int32_t ZijdeTransportWapening;  // 228
    char WapeningEindfase[20];    // 232
    char WapeningBalustrade[20];
    char WapeningGevel[20];
    char WapeningTransport[20];
    int32_t TypeSpanRekStaal;     // 312
    int32_t Reserve1;
    double StaalKwaliteit;        // 320
    double Eps_uk_Waarde;         // 328
    // Two blocks of 584 bytes, at 336 and 920, end at 1504.
    STR_MINIMUMDEKKING MinDekkingGegevens[2];  // 336, 920
    int32_t TypeSpanRekBeton;     // 1504
    int32_t Reserve2;
    double Belasting[12];         // 1512 .. 1600
    // 2056 - 1608 = 448 bytes, starting where the twelve doubles of Belasting end: 1512 + 96 =
    // 1608.
    uint8_t Resultaten[2056 - 1608];
    int32_t Conversie[2];         // 2056, 2060
};
static_assert(sizeof(STR_BETON_BALKONPLAAT) == 2064);
static_assert(offsetof(STR_BETON_BALKONPLAAT, BetonSterkte) == 64 && offsetof(STR_BETON_BALKONPLAAT, StaalSoort) == 100);
static_assert(offsetof(STR_BETON_BALKONPLAAT, MilieuGegevens) == 136 && offsetof(STR_BETON_BALKONPLAAT, Afwerking) == 192);
static_assert(offsetof(STR_BETON_BALKONPLAAT, GrootsteKorrel) == 200 && offsetof(STR_BETON_BALKONPLAAT, LaagHoofdwapening) == 224);
static_assert(offsetof(STR_BETON_BALKONPLAAT, WapeningEindfase) == 232 && offsetof(STR_BETON_BALKONPLAAT, WapeningTransport) == 292);
static_assert(offsetof(STR_BETON_BALKONPLAAT, TypeSpanRekStaal) == 312 && offsetof(STR_BETON_BALKONPLAAT, StaalKwaliteit) == 320);
static_assert(offsetof(STR_BETON_BALKONPLAAT, MinDekkingGegevens) == 336 && offsetof(STR_BETON_BALKONPLAAT, TypeSpanRekBeton) == 1504);
static_assert(offsetof(STR_BETON_BALKONPLAAT, Belasting) == 1512 && offsetof(STR_BETON_BALKONPLAAT, Conversie) == 2056);

#pragma pack(pop)

// Small queries on the records.
bool IsPlaat(const STR_BETON_DOORSNEDE& g);
// Looks at all ten slots, whatever counts are stored, and gives 0 when no flag is set.
double GrootsteDiameter(const STR_BETON_BEUGELS& b);
// Gives 0.0 when nothing is selected, so test the result before dividing by it.
double KleinsteDiameter(const STR_BETON_BEUGELS& b);
// Gives -1 when nothing is selected, so test it before using it as an index. The comparison is
// strict, so of equal diameters the first one wins.
int32_t KleinsteDiameterIndex(const STR_BETON_BEUGELS& b);
// Gives 0 when the counts add up to zero or no scanned spacing is positive.
double GrootsteBeugelAfstand(const STR_BETON_BEUGELS& b);

// Copies at most capacity - 1 characters and terminates.
void Beton_KopieerTekst(char* doel, size_t capaciteit, const char* bron);
