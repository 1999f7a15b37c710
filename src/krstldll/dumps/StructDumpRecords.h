// Records the steel library declares for its structure dumps and that no other code of the
// library defines: the frame program's model and result records, the profile contours, the
// material and optimisation records and a few settings records. Fixed-width members in the
// order of their dump tables; every gap is a declared padding member.
#pragma once

#include <cstddef>
#include <cstdint>

#include "plat_addr32.h"
#include "StlBrandGelaagd.h"
#include "StlIsoData.h"

#pragma pack(push, 4)

// Packing of 4 holds from here to the end; it is set after the includes, so the records in those
// headers keep their own layout. It caps the alignment of doubles and 8-byte pointers at 4, so
// they may directly follow an int32_t. Texts and int16_t members still need filling up to a
// multiple of 4 before a wider member. An added member changes the size or the offsets, and the
// dump table then fails its compile-time coverage check until it has an entry for it.
struct STB_STR_ALGEMEEN {
    float Versie;
};

struct STB_AS_RICH {
    double RICH[3];
};

struct STB_VERP_RICH {
    double RICH[6];
};

// Laid out as STB_VERP_RICH but a type of its own: a table entry picks the dump function by type
// name, and that name appears in the begin line.
struct STB_KRA_RICH {
    double RICH[6];
};

struct STB_FNBUFF {
    char NEXTKEY[80];
};

struct STB_RELEASE {
    double NUMMER;
};

struct STB_PROJEKT {
    char NUMMER[8];
    char DIRECTORY[40];
    char OMSCHRIJVING[70];
    char DATUM[20];
    // The texts take 8 + 40 + 70 + 20 = 138 bytes; these two bring the int32_t to offset 140 and
    // the record to 144 bytes.
    char padding_1[2];
    int32_t AANTALBEREKENINGEN;
};

struct STB_BEREKENING {
    char PROGKODE[4];
    int32_t PROGRELINV;
    int32_t PROGRELREK;
    int32_t PROGRELTUS;
    int32_t PROGRELUIT;
    // The four texts from here on take 70 + 20 + 20 + 70 = 180 bytes, a multiple of 4, so
    // KONSTR_TYPE follows at 200 without padding. Changing one width can break that.
    char OMSCHRIJVING[70];
    char DIMENSIES[20];
    char DATUM[20];
    char KONSTRUKTEUR[70];
    int32_t KONSTR_TYPE;
    int32_t VEILIGH_KLASSE;
    int32_t REF_TIJD;
    int32_t STATINV;
    int32_t STATREK;
    int32_t STATTUS;
    int32_t STATUIT;
    int32_t DOORSTART_BER;
    int32_t BG_BOUWFASE;
    int32_t L_DISPL;
    int32_t STRESS_STIF;
    int32_t MAX_AANTAL_ITER;
    double STOP_KRIT;
    double EW_KONTR_NAUWK;
    double MAX_VERPL[3];
    double KOKO;
    int32_t GEN_BG_SPLIT;
    // Lies at offset 300, which packing of 4 permits. With 8-byte alignment four undeclared bytes
    // would come before it, and the table would no longer cover the record.
    double MIN_WAPFAKT;
    double MAX_WAPFAKT;
    int32_t ONTW_KONT_BER;
    int32_t BER_A_BENO;
    int32_t BER_MODEL;
};

struct STB_AANTAL {
    int32_t KNOPEN;
    int32_t OPLEGGINGEN;
    int32_t NLINKURVES;
    int32_t STFBALKNAMEN;
    int32_t STFAANSLGEG;
    int32_t STFDEELGEG;
    int32_t STFPROFGEG;
    // A plain int32_t that shares its name with the record type MATGEG declared further down.
    int32_t MATGEG;
    int32_t SPNREKDIAG;
    int32_t STFSUBMAT;
    int32_t STFEXCENT;
    int32_t VLKVELDNAMEN;
    int32_t VLKAANSLGEG;
    int32_t VLKSUBGEG;
    int32_t VLKPROFGEG;
    int32_t VLKEXCENT;
    int32_t BELGEVALLEN;
    int32_t KNPLASTEN;
    int32_t STFELEMLAST;
    int32_t STFTEMPLAST;
    int32_t VLKELEMLAST;
    int32_t VLKTEMPLAST;
    int32_t KOMB_OMSCHR;
    int32_t AS;
    int32_t MELDINGEN;
    int32_t KOMB_GEGEVENS;
};

struct STB_KNOOP {
    int32_t GEBRNR;
    // Starts at offset 4, so its doubles lie at 4, 12 and 20. Code that takes their address cannot
    // count on 8-byte alignment; the dump engine copies the bytes out instead.
    STB_AS_RICH KOO;
    int32_t MASKER;
    int32_t AS;
    int32_t OPLEGGING;
    int32_t BELAST;
    int32_t isExtraTbvRaveling;
};

struct STB_OPLEGGING {
    int32_t KNOOPNR;
    int32_t TYPE;
    int32_t RICH;
    // Follows the three integers at offset 12, which makes the record 36 bytes. Natural alignment
    // would give 40, and with it another stride for arrays.
    double WAARDE;
    int32_t AS;
    int32_t KURVENR;
    int32_t BGNR;
    int32_t VERVALT_BY_BRAND;
};

struct STB_NLINKURVE {
    int32_t KURVENR;
    int32_t VOLGNR;
    double VERVORMING;
    double KRACHT;
};

struct STB_STFBALKNAAM {
    // The dump reads a text up to the first zero and no further than its width, so all 40
    // characters may be in use without a terminator.
    char OMSCHRIJVING[40];
    int32_t AANTAL_STAVEN;
    int32_t AANTAL_VELDEN;
    int32_t stf_veld_pos;
    int32_t iveld;
    int32_t bBalkZonderSteunpunten;
    int32_t isVersterkteStrook;
};

struct STB_STFDEELGEG {
    int32_t STAAFNR;
    int32_t VOLGNR;
    double LENGTE;
    double EI;
    double EA;
    int32_t PROFNR;
    int32_t MATNR;
    int32_t PLAATNR;
    double BEDDING_Y;
    double BEDDING_Z;
    int32_t eBeddZijde;
    int32_t IsBeddingDeel1;
};

struct STB_SPAR {
    double BRE;
    double HOO;
};

struct STB_STFPROFGEG {
    int16_t TYPE;
    // Fills the int16_t up to 4 bytes, so the text starts at 4 and HOOGTE at 52. The table has to
    // cover these two bytes as well.
    int16_t i2ManualPadding;
    char OMSCHRIJVING[48];
    double HOOGTE;
    double BREEDTE;
    double OPPERVLAK;
    double TORSIETRGH;
    double BUIGTRGH_Y;
    double BUIGTRGH_Z;
    double DWKVERVF_Y;
    double DWKVERVF_Z;
    // An array of records, 4 * 16 = 64 bytes from offset 116. An SD_REC entry for it writes one
    // nested block per element, not one line per value.
    STB_SPAR SPAR[4];
    double FLENSDIKTE;
    double LIJFDIKTE;
    double AFRSTRAAL;
    double NEUTLIJNVERT;
    double NEUTLIJNHORZ;
    int32_t RECNR_PROFBIB;
    double GEMIDDELD_OPPERVLAK;
    double orgBUIGTRGH_Y;
};

struct STB_MATGEG {
    char OMSCHRIJVING[24];
    double POISSON;
    double E_MOD_X;
    double E_MOD_Y;
    double UITZETCOEF;
    double SG;
    double MAXTREKSP;
    double MAXDRUKSP;
    double BREUKREK;
    double BREUKSTUIK;
    int32_t SPANREKDIAG;
    int32_t IsHout;
};

struct STB_SPANREKDIAG {
    int32_t DIAGNR;
    int32_t VOLGNR;
    double VERVORMING;
    double SPANNING;
};

struct STB_STFSUBMAT {
    int32_t DEELSTFNR;
    double AFSTD_X;
    double AFSTD_Y;
    double HOOGTE;
    double BREEDTE;
    int32_t MATGEG;
};

struct STB_STFEXCENTR {
    int32_t STAAFNR;
    STB_AS_RICH KNP[2];
    int32_t LOKGLOB;
    int32_t AS;
};

struct STB_VLKVELDNAAM {
    int32_t AS;
    char OMSCHRIJVING[80];
};

struct STB_VLKAANSLGEG {
    int32_t VELDNR;
    int32_t VLAKNR;
    int32_t ELEMNR;
    int32_t HOOFDELEM_NR;
    int32_t BOUWLAAG;
    int32_t KNOOP[4];
    int32_t EXCENTR;
    int32_t BELAST;
    int32_t VERT_BEL_TYPE;
};

struct STB_VLKSUBGEG {
    char VLAKNAAM[24];
    int32_t MATTABEL;
    int32_t VLKPROFIEL;
    double BEDDING;
    int32_t WRINGPERC;
    int32_t ELEMTYPEPLAAT;
    int32_t ELEMTYPESCHIJF;
};

struct STB_VLKPROFGEG {
    char OMSCHRIJVING[24];
    double DIKTE[2];
    double POSNEUTL[2];
};

struct STB_VLKEXCENTR {
    int32_t ELEMNR;
    // Four elements, where STB_STFEXCENTR has two; the remaining members agree in type and order.
    // That makes 108 bytes here and 60 there.
    STB_AS_RICH KNP[4];
    int32_t LOKGLOB;
    int32_t AS;
};

struct STB_BELGEVAL {
    int32_t BGNR;
    int32_t OMHUL;
    int32_t BELAST;
    int32_t BELASTING_SOORT;
    // With 16 bytes of integers before it the text ends at 52, a multiple of 4, so FAKTOR needs no
    // padding.
    char OMSCHRIJVING[36];
    double FAKTOR;
    double FAKTOR_KRUIP;
    double EIGENGEWF[3];
    int32_t AANTALKNPLASTEN;
    int32_t AANTALSTFLASTEN;
    int32_t AANTALVLKLASTEN;
    int32_t AANTALTEMPLASTSTF;
    int32_t AANTALTEMPLASTVLK;
    int32_t AANTALOPGELVERPL;
    int32_t IsOmhullende;
};

struct STB_KNPLAST {
    int32_t BGNR;
    int32_t KNOOPNR;
    int32_t TYPE;
    double WAARDE;
    double PSI;
    int32_t AS;
};

struct STB_STFELEMLAST {
    int32_t BGNR;
    int32_t STAAFNR;
    int32_t TYPE;
    double AFS[2];
    double Q[2];
    double PSI;
    int32_t AS;
    int32_t FLAGS;
};

struct STB_STFTEMPLAST {
    int32_t BGNR;
    int32_t STAAFNR;
    int32_t RICH;
    double TEMP[2];
    double UITZETCOEF;
    double HOOGTE;
    double POSNEUTL;
};

struct STB_VLKELEMLAST {
    int32_t BGNR;
    int32_t ELEMNR;
    int32_t TYPE;
    double Q[4];
    double PSI;
    int32_t AS;
};

struct STB_VLKTEMPLAST {
    int32_t BGNR;
    int32_t ELEMNR;
    double TEMP[2];
    double UITZETCOEF;
    double HOOGTE;
    double POSNEUTL;
};

struct STB_KOMB_OMSCHR {
    int32_t KOMBINATIENR;
    int32_t KOMB_KODE;
    int32_t OMHUL_KODE;
    int32_t USER_SWITCH;
    int32_t HOOFDSTAAFNR;
    int32_t AANTAL_BEL_GEV;
    char OMSCHRIJVING[80];
};

struct STB_KOMB_GEGEVENS {
    int32_t KOMBINATIENR;
    int32_t BGNR;
    int32_t BG_KODE;
    // Lies at offset 12 and ends the record at 20 bytes; 8-byte alignment would make it 24.
    double FAKTOR;
};

struct STB_AS {
    int32_t TYPE;
    double HoekXY;
    double HoekXZ;
};

struct STB_BELRESULT {
    int32_t BGNR;
    int32_t ITERNR;
    int32_t OMHUL;
    double AFWIJKING[2];
    double Verpl[3];
    double SOM_BEL[3];
    double SOM_REAK_OPL[3];
    double SOM_REAK_BED[3];
};

struct STB_VERPLAATSING {
    int32_t BGNR;
    int32_t ITERNR;
    int32_t OMHUL;
    int32_t KNOOPNR;
    double VERP[6];
    int32_t AS;
};

// The same layout as STB_VERPLAATSING, 68 bytes with six doubles at offset 16. Their sizes cannot
// tell the two apart, only the type can.
struct STB_KNPEVENWICHT {
    int32_t BGNR;
    int32_t ITERNR;
    int32_t OMHUL;
    int32_t KNOOPNR;
    double KRACHT[6];
    int32_t AS;
};

struct STB_STFTUS {
    int32_t BGNR;
    int32_t BGNRomh_lin[2];
    int32_t VERGL_RI;
    int32_t ITERNR;
    int32_t OMHUL;
    int32_t STAAFNR;
    int32_t DEELSTFNR;
    double BEGINAFSTD;
    double LENGTE;
    double STF_IN_VLD_AFST;
    double VERGL_OFFSET_BEDD;
    double VERGL[9];
    double STF_VERP_X_LOK[2];
};

struct STB_STFKRACHT {
    int32_t BGNR;
    int32_t ITERNR;
    int32_t OMHUL;
    int32_t STAAFNR;
    // Two embedded records of 48 bytes after 16 bytes of integers, 112 in all. The first subscript
    // picks the record, RICH then picks one of its six values.
    STB_KRA_RICH KNP[2];
};

struct STB_VLKELEMSPAN {
    int32_t BGNR;
    int32_t ITERNR;
    int32_t OMHUL;
    int32_t ELEMNR;
    int32_t KNOOPNR;
    double SPAN[10];
    int32_t AS;
};

struct STB_MELDING {
    int32_t MELDINGKODE;
    char OMSCHRIJVING[80];
};

// Resembles STB_STFTUS but is no variant to copy bytewise: OMHUL_KODE comes before BGNR here, and
// VERGL_OFFSET stands between BEGINAFSTD and LENGTE. Values have to be carried over member by
// member.
struct STB_STFTUS_OMHUL {
    int32_t OMHUL_KODE;
    int32_t BGNR;
    int32_t BGNRomh_lin[2];
    int32_t STAAFNR;
    int32_t VERGL_VOLGNR;
    int32_t MINMAX;
    int32_t VERGL_TYPE;
    double BEGINAFSTD;
    double VERGL_OFFSET;
    double LENGTE;
    double VERGL[9];
};

struct STB_STATUS {
    char PAKKET[4];
    // A float, where STB_RELEASE keeps a double: 5.1 stored here and widened does not equal 5.1
    // stored there.
    float RELEASE;
    int32_t TUS_BEREK;
    int32_t OMH_BEREK;
    int32_t GEO_GEWIJZIGD;
    int32_t BEL_GEWIJZIGD;
    int32_t KOM_GEWIJZIGD;
    char TUS_SELEKT[80];
    char OMH_SELEKT_BEL[80];
    char OMH_SELEKT_KOM[80];
    char DATTYD[80];
};

struct STB_VELD {
    int32_t BALKNR;
    int32_t VELDNR;
    int32_t STF_VELD_POS;
    int32_t AANTAL_STF;
    double LENGTE;
    double VANAF;
    int32_t KNOOPNR[2];
    double MOM_AFSTAND[2];
    double DWK_AFSTAND[2];
    double VRP_AFSTAND[2];
    double NRK_AFSTAND[2];
    double MOM_EXTR[6];
    double DWK_EXTR[6];
    double VRP_EXTR[6];
    double NRK_EXTR[6];
    int32_t IsOverstek;
    int32_t IsBobOverstek;
    int32_t AangrVeldnr;
    int32_t VRP_DOORB2;
    // Row-major with the last subscript running fastest, so element 10 is [1][4]. It takes 48 * 8
    // = 384 bytes from offset 312. Swapping the two dimensions keeps the size and passes the
    // coverage check, yet changes the subscripts in the dump.
    double VRP_EXTR2[8][6];
    double VRP_AFSTAND2[8][2];
    double VRP_SCHEEFST[8][2];
    double VRP_SCHEEF_EXTR[2];
    int32_t TypeZeeg;
    double Zeeg;
    int32_t bMomentScharnierOpEind;
    // Four int32_t values from offset 984, which end the record at 1000 bytes.
    int32_t bToevalligInklemMoment[2][2];
};

struct STB_STFAANSLUITGEG {
    int32_t BALKNR;
    int32_t VELDNR;
    int32_t GEBRNR;
    int32_t HOOFDSTAAFNR;
    int32_t BOUWLAAG;
    int32_t KNOOP[2];
    STB_KRA_RICH VEER[2];
    double LOK_XROT;
    int32_t AANTALDEELSTF;
    int32_t STAAFTYPE;
    int32_t EXCENTR;
    int32_t BELAST;
    int32_t STFNR_BALK;
    int32_t TUSSENP_BER;
    double LENGTE;
    int32_t VERVALT_BY_BRAND;
    int32_t BRANDNR;
    double VELDPOS;
    double BALKPOS;
    int32_t bScharnierInVoorspanbelasting[2];
    int16_t wap_richt;
    // wap_richt ends at 198; these two bytes put iStfWap at 200.
    char padding_1[2];
    int32_t iStfWap;
    int32_t iWapProfGeg;
    float ExcRekenasY;
    int32_t DraagtAfOpVersterkteStrook[2];
    int32_t KnoopVersterkteStrook[2];
    int32_t BalkVersterkteStrook[2];
};

// Both texts leave a remainder of two bytes. After naam the padding puts nr at 28; after
// szEenheidSG it rounds the record up from 66 to 68 bytes, so the tail that the compiler would add
// for arrays is a declared member that the table can cover.
struct MATGEG {
    char naam[26];
    char padding_1[2];
    int32_t nr;
    float e_mod;
    float poisson;
    float smassa;
    float f4;
    float f5;
    float SG_mean;
    char szEenheidSG[10];
    char padding_2[2];
};

struct STR_2D_POINT_BULGE_DOUBLE {
    double y;
    double z;
    double Bulge;
};

struct STRUCTPROFIELVORM {
    int16_t m_ID;
    char padding_1[2];
    int32_t m_Type;
    char m_ProfielVorm[24];
    // This member and m_Z are texts of 32 characters, while STRUCLMPROFIELVORM holds its y and z
    // as doubles; going from one record to the other takes a conversion. The bulge is a double in
    // both.
    char m_Y[32];
    char m_Z[32];
    double m_Bulge;
};

struct STRUCLMPROFIELVORM {
    // The leading integer puts the doubles at 4, 12 and 20, so elements behind pVorm lie 28 bytes
    // apart.
    int32_t Type;
    double y;
    double z;
    double Bulge;
};

struct STRUCTPROFIELVORMCONT {
    int32_t nPoint;
    int32_t Type;
    int32_t bIsRichtingOk;
};

struct STRUCTVPROFIELVORM {
    int16_t aantal;
    int16_t dim;
    // A raw pointer, so the record's size depends on the platform: 20 bytes with 4-byte pointers,
    // 28 with 8-byte ones. The pairs of int16_t before pVorm and deelgeg take 4 bytes each, and
    // with packing of 4 no gap arises in either case.
    STRUCLMPROFIELVORM* pVorm;
    int16_t ndeel;
    int16_t ddeel;
    STRUCTPROFIELVORMCONT* deelgeg;
    int32_t nauw;
};

struct STRUCTPROFIELVORMLIJST {
    char m_ProfielVorm[24];
    int32_t db;
};

struct STR_SPONNING_AFM {
    float b;
    float h;
};

struct STR_SPONNING {
    STR_SPONNING_AFM sponning[4];
};

struct STR_NAUWK_FILTER {
    // Puts the four doubles at 4, 12, 20 and 28, for 36 bytes in all.
    int32_t eDetailTestActief;
    double dPercAfwijkingOmlaag;
    double dPercAfwijkingOmhoog;
    double dMinWaardeAfwijking;
    double dMaxWaardeAfwijking;
};

struct STR_STAAL_SPAN_MTG {
    int16_t staaf1;
    int16_t staaf2;
    int16_t iMat;
    int16_t iProf;
    char ProfNaam[48];
    float fyd;
    float lsys[2];
    float lknik[2];
    float longest;
    int16_t kombnr;
    int16_t syskombnr;
    int16_t IteratieNr;
    // Three int16_t members end at 86, so two bytes are needed before eKlasse at 88. The pair
    // after xPos fills 4 bytes by itself and needs none.
    char padding_1[2];
    int32_t eKlasse;
    float xPos;
    int16_t iPosNr;
    int16_t iPosOudeNotatie;
    int32_t norm;
    int32_t artikel;
    int32_t formule;
    float uc;
    float spanning;
    int32_t voldoet;
    // Covers offsets 124 to 724. The table needs an entry for it even where nothing is printed,
    // because the coverage check accounts for every byte of the record.
    char onbenoemd_23[600];
    float belastinggraad;
    float belastinggraad_uit_uc_mtg;
    int32_t BalkNr;
    int32_t VeldNr;
    int32_t VeldVolgnr;
    char szBalkNaam[24];
    int32_t eBCType;
};

struct STR_STAAL_OPTIM_RESULT {
    int16_t iMat;
    int16_t iProf;
    int16_t staaf1;
    int16_t staaf2;
    int32_t mtg_controle;
    float uc_max;
    float waarde;
    int32_t status;
    float profgrootheid;
    int32_t mtg_profgrootheidsoort;
    float mtg_profgrootheidverh;
    int32_t berekend;
    int16_t belcombnr;
    // Brings eBC_Type from 42 to 44; the record ends at 48.
    char padding_1[2];
    int32_t eBC_Type;
};

struct STR_MATDATA {
    int16_t eType;
    char padding_1[2];
    int32_t Standaard;
    char Omschrijving[24];
    float Kwaliteit;
    float Emechanica;
    float Kruipcoefficient;
    float SoortelijkGewicht;
    float Poissoncoefficient;
    float Uitzettingscoefficient;
    int32_t VersieNr;
};

struct STR_ISOGEGEVENS_REGEL_V2 {
    char szIsoNaam[80];
    double dProfielFactor;
    double dBrandwerendheidsEis;
    int32_t eBeklType;
    int32_t eBrandLigKolType;
    int32_t eBrandProfType;
    // Nine elements of a type from StlIsoData.h, starting at offset 108. A change of that type's
    // size changes this record as well, and every array of it.
    STR_ISOKRITTEMP_MINTIJD_V2 KritTemp_en_MinDikte[9];
};

struct STR_M_PHI_TAK {
    double Mvud[3];
    double Cvud[3];
    int32_t eStatus;
    int32_t eStijfhClass;
};

// Principal stresses at one fibre of a section (N, mm).
struct STR_HOOFDSPANNINGEN {
    // The record holds fourteen doubles and nothing else, 112 bytes, so the packing leaves no mark
    // on its offsets.
    double Nx;         // normal force on the section
    double Npw;        // working prestress force
    double My;         // moment on the section [Nmm]
    double Vz;         // shear force
    double z;          // fibre height
    // One declaration but three members: their order in this line fixes the offsets 40, 48 and 56,
    // and the dump table needs an entry for each.
    double A, Iy, Sy;  // section values, reinforcement and topping included
    double bw;         // width of the part cut off
    double e;          // distance from the centroidal axis
    double sigma_x;    // longitudinal stress [N/mm2]
    double tau;        // shear stress
    double sigma_max, sigma_min;  // principal stresses
};

struct STR_BASISGEG_BOUTEN {
    float d;
    float dg;
    float A_b;
    float A_bs;
    float T_Kop;
    float D_Kop;
    float T_Moer;
    // An integer after seven floats. Its size is the same, but the kind check compares types, so a
    // Float entry for it does not compile.
    int32_t Gerold_Of_Gesneden;
};

#pragma pack(pop)

// A row of the layered fire-temperature tables and the best fit found in them.
using STR_BRAND_GELAAGDE_TEMP = STR_BRAND_GELAAGDE_TEMP_TABELRIJ;
using STR_BRAND_BESTFIT_B_T_TEMPERATUUR = STR_BRAND_GELAAGDE_TEMP_BESTFIT;

