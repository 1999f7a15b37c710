// Forces of one load combination on a compound steel member, the buckling and
// lateral-torsional buckling input, and the kinds of loading found.
#pragma once

#include <cstdint>

#pragma pack(push, 4)

// Forces at one section (one entry per section of IG.DG, in the same order). msd[0] (My) pairs
// with vsd[1] (Vz), msd[1] (Mz) with vsd[0] (Vy).
struct STR_STAALKRACHTEN_PER_DRSN {
    float nsd;     // normal force, negative in compression
    float vsd[2];  // shear in Y and Z
    float msd[2];  // moments about Y and Z
    float mwr;     // torsional moment
    float mbi;     // bimoment
    float qsd[2];  // distributed load in Y and Z on the section
    float Psd[2];  // point load in Y and Z on the section
};

constexpr int KIP_MAX_DELEN = 50;  // parts between lateral restraints per flange

// One set of lateral-torsional buckling input; arrays [2][50] by flange (top, bottom), then by
// part between restraints. Set 0 belongs to the 6.3.2 check, set 1 to the 6.3.3 interaction.
struct STR_KRACHT_KIP_EN_KNIKKIP {
    int32_t kipkeuze;
    int32_t keuze_ongest_lengte[2];
    int16_t aantal_delen[2];
    float kip_longest[2][KIP_MAX_DELEN];  // part lengths [mm]
    float kip_msd_li[2][KIP_MAX_DELEN];   // moment at the left end [Nmm]
    float kip_msd_mi[2][KIP_MAX_DELEN];   // moment at the middle [Nmm]
    float kip_msd_re[2][KIP_MAX_DELEN];   // moment at the right end [Nmm]
    float kip_msd_ex[2][KIP_MAX_DELEN];   // extreme moment [Nmm]
    float kip_pos_ex[2][KIP_MAX_DELEN];   // position of the extreme moment [mm]
    float kip_q[2][KIP_MAX_DELEN];        // uniform (or equivalent) load
    float kip_F[2][KIP_MAX_DELEN];        // point load at mid-part (or equivalent)
    float gaffelLengte;  // fork length lg
    float l1[2];         // regular restraint spacing, top and bottom
    int32_t kipsteun_mode[2];
    float longest;  // unbraced length near the largest moment
    float qlast;
    float plast;
    float aangrijp;  // point of load application relative to the top flange (0 to 1.1)
    float C1, C2;
    int32_t frm_Chi_LT, frm_Chi_LT_mod;  // formula of chi_LT (6.56, 6.57) and of the modified one (6.58)
    float chi_LT_ongered;
    float chi_LT;
    int32_t soortBelasting;  // load kind of Table NB.6 for C1 and C2
};

// Whether one section is loaded.
struct STR_BELASTINGSOORT_PER_DRSN {
    int32_t plaats;
};

#pragma pack(pop)

// Forces, lengths, support moments, buckling and lateral-torsional buckling input.
// Holds native pointers and lives only in memory: natural alignment, so that the address of a
// pointer field is a valid pointer to a pointer.
struct STR_KRACHTEN {
    float lschema[2];  // system lengths for Y and Z
    STR_STAALKRACHTEN_PER_DRSN* KR_D;
    int32_t unit_KR_D;
    float mst[2][2];  // support moments, by position (start, end) then by axis
    int32_t lk_keuze[2];
    float mkn[2][2];
    float rot[2][2];
    float rhob[2][2];
    float rho[2][2];
    float cb[2][2];
    float c[2][2];
    float lknik[2];
    float aanp_bel[2];  // leaning load
    int32_t kip_stpt_keuze;  // lateral-torsional buckling checked at supports (0 not)
    STR_KRACHT_KIP_EN_KNIKKIP kip_knikkip[2];
    float f_e_theta;  // Euler torsional buckling force
    float f_e_tk;     // Euler flexural-torsional buckling force
    int32_t opleg_type[2];  // 1 fork, then bottom-flange fixity at the end or continuous
    float opleg_breedte[2];
    float opleg_eindmaat[2];
    float opleg_reaktie[2];
    float opleg_reaktie_naast[2];
    float plts_my_extr, plts_mz_extr, plts_mwr_extr;
    float K_kolom[2];
    float K_verlengde[2][2];
    float K_ligger_li[2][2];
    float K_ligger_re[2][2];
    int32_t kip_opleg_zwakke_as[2];
    float VerhoudingLinksRechts;  // share of the load on the left bottom flange, 0-100 %
    float KniklengteBijBrand[2];
    float plek_eerste_raatsnede, plek_laatste_raatsnede;
    char szKipsteunenBovenInvoer[52];
    char szKipsteunenOnderInvoer[52];
    char szKipsteunenBoven[208];
    char szKipsteunenOnder[208];
    int32_t IsSteunmomentenActief;
    float Nx_sd;  // design normal force [N]
    float NG_sd;  // its permanent part [N]
    float q_bel[2];
    int32_t PltsPuntlast;  // 1 on the bottom flange, 2 on top of the profile
};

// Kinds of loading found in a member (natural alignment: it holds a native pointer).
struct STR_BELASTINGSOORT {
    int32_t druk;  // compression member
    int32_t knik;  // compression above 10 % of the compression capacity
    int32_t trek;
    int32_t dwarskracht[2];
    int32_t buiging[2];
    int32_t steun[2];  // support moments
    int32_t wringing;
    int32_t belast[2];  // profile axis loaded
    STR_BELASTINGSOORT_PER_DRSN* BEL_D;
};
