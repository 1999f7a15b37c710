// The profile choice record and the material choice record: one section and one material of a
// member's lists (each list a KrGlobalArray of these records).
#pragma once

#include <cstddef>
#include <cstdint>

// Byte-packed: the steel engine, the modules and the profile dialog read the same layout.
#pragma pack(push, 1)
struct ProfielKeuzeRecord {
    uint16_t Soort;  // profile kind of the profile library; 0 none
    char TypeTekst[24];
    double Hoogte;
    double Breedte;
    double A;
    double It;
    double Iy;
    double Iz;
    double Reservegetal;
    double Vormfactor;
    double Maten[8];  // (B1, H1) .. (B4, H4)
    double tf;
    double tw;
    double r;
    double Zs;
    double Ys;
    int16_t Reservekort;
    int16_t MatNr;  // one-based number in the material list
    int16_t VormType;
    int16_t StafTypeTrekDruk;
    int16_t ElemType;
    double Reservegetal2;
    char Omschrijving[24];
    double HoogteDruklaag;
    int32_t DruklaagMatNr;
    double Wy;
    double FacIy;
    double FacWy;
    int16_t ExcAuto;
    double Exc;
    char Naam[48];
    double RandOffset;
    double Reservegetal3;
    double AGemiddeld;  // mean area used for the self weight
    double Reservegetal4;
    int32_t DiversKeuze;
    int32_t Referentie;
    int32_t ReferentieIndex;
    int32_t hmAuto;
    double hm;
    int32_t DelenAantal;
    int32_t DelenPtr;
    int32_t BetonMatNr;
    double Wapeningsstaal;
    double Dekking;
    double WapPerc;
    int32_t WapKeuze;
    int32_t AantalHoofdwap;
    double DiamHoofdwap;
    int32_t AantalFlankwap;
    double DiamFlankwap;
    float PlaatBreedte;
    int32_t Reservegetal5;
    double StrookBreedte;
    double StrookFactor;
    int32_t StrookVerhoogd;
    double Reservegetal6;
    int32_t Verbonden100;
    double BreedteKopie;
    double HoogteZonderDruklaag;
    double RekenBreedte;
    uint8_t Dividared[248];  // the profile library's Dividared block
    int32_t Reservegetal7;
    double Deltabeam[13];    // b, b1, b2, h, tb, tw, tt, EI, MRd_u, MRd_o, VRd, FyStaal, FckBeton
};
#pragma pack(pop)
// 64 fields without gaps: the layout the engine, the modules and the dialog share.
static_assert(sizeof(ProfielKeuzeRecord) == 870);
static_assert(offsetof(ProfielKeuzeRecord, MatNr) == 196 && offsetof(ProfielKeuzeRecord, Naam) == 282);
static_assert(offsetof(ProfielKeuzeRecord, DelenPtr) == 390 && offsetof(ProfielKeuzeRecord, PlaatBreedte) == 450);
static_assert(offsetof(ProfielKeuzeRecord, Dividared) == 514 && offsetof(ProfielKeuzeRecord, Deltabeam) == 766);

#pragma pack(push, 4)
struct MateriaalKeuzeRecord {
    char Naam[24];
    double Waarde2;  // value from offset 40 of the quality record
    double E;
    double Waarde4;
    double Waarde5;  // value from offset 44 of the quality record
    double SoortelijkGewicht;  // kN/m3
    uint8_t Vrij[34];
    int16_t MatSoort;  // 1 steel, 2 concrete, 3 timber, ...
    double KruipFactor;  // value from offset 32 of the quality record
    double Sterkte;      // N/mm2
    int16_t Groep;
    int32_t Res;
    double Massadichtheid;  // kg/m3
    double Waarde14;        // value from offset 56 of the quality record
    int32_t Waarde15;
    int32_t Waarde16;
    int32_t Aantal;
};
#pragma pack(pop)
