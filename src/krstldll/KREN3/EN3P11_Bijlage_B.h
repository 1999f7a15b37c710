// EN 1993-1-1 Annex B: interaction factors of members in bending and axial compression.
#pragma once

#include <cstdint>

#include "kr_export.h"

// 1 when the moment line of a part is linear: |M_mid - (M_begin + M_eind) / 2| < M_Grens (the
// extreme moment and its position are not used).
KR_CAPI int32_t EN3_P11_IsMomentenlijnLineair(float M_mid, float M_begin, float M_eind, float M_extr,
                                              float Pos_extr, float M_Grens);

// Table B.3: the equivalent uniform moment factor Cm of the moment line of type "Y", "Z" or "LT"
// (M_max is not used). A sway member (classification 1) gets 0.9 unless CmLT is asked.
KR_CAPI float EN3_P11_Bijlage_B_Tabel_B_3(const char* type, float M_max, float M_veld_mid, float M_begin,
                                          float M_eind, float M_extr, float Pos_extr, float M_Grens,
                                          int32_t alleenPuntlast, int32_t aanpBel, int32_t eClassificatie,
                                          int32_t isCmLT);

// Single interaction factors of Tables B.1 and B.2 (plastic rows for classes 1 and 2, elastic rows
// otherwise; shape PROF_I_VORMIG 9, PROF_O_VORMIG 15 a rectangular hollow section, PROF_BUIS_VORMIG
// 11 a circular one: both take the hollow-section k_zz, only the rectangular one the k_zy = 0 of the
// note to Table B.1).
KR_CAPI float EN3_P11_Bijlage_B_Tabel_B_1_k_yy(int32_t ePrfKlasse, float Gamma_M1, float N_Ed, float N_Rk,
                                               float chi_y, float lambda_y, float C_my);
KR_CAPI float EN3_P11_Bijlage_B_Tabel_B_1_k_yz(int32_t ePrfKlasse, float k_zz);
KR_CAPI float EN3_P11_Bijlage_B_Tabel_B_1_k_zy(int32_t ePrfKlasse, float k_yy);
KR_CAPI float EN3_P11_Bijlage_B_Tabel_B_1_k_zz(int32_t ePrfKlasse, int32_t profielvorm, float Gamma_M1, float N_Ed,
                                               float N_Rk, float chi_z, float lambda_z, float C_mz);
KR_CAPI float EN3_P11_Bijlage_B_Tabel_B_2_k_zy(int32_t ePrfKlasse, float Gamma_M1, float N_Ed, float N_Rk,
                                               float chi_z, float lambda_z, float C_mLT);

// Table B.1, members not susceptible to torsional deformations.
KR_CAPI void EN3_P11_Bijlage_B_Tabel_B_1(int32_t ePrfKlasse, int32_t profielvorm, float Gamma_M1, float N_Ed,
                                         float N_Rk, int32_t buigingY, int32_t buigingZ, float chi_y, float chi_z,
                                         float lambda_y, float lambda_z, float C_my, float C_mz, float* k_yy,
                                         float* k_yz, float* k_zy, float* k_zz);
// Table B.2, members susceptible to torsional deformations.
KR_CAPI void EN3_P11_Bijlage_B_Tabel_B_2(int32_t ePrfKlasse, int32_t profielvorm, float Gamma_M1, float N_Ed,
                                         float N_Rk, float chi_y, float chi_z, float lambda_y, float lambda_z,
                                         float C_my, float C_mz, float C_mLT, float* k_yy, float* k_yz, float* k_zy,
                                         float* k_zz);

// Cmy, Cmz, CmLT and the four interaction factors of a member in bending and compression; the
// kipst moments are those at the middle and the restraints of the governing lateral-torsional
// buckling part. The member length is not used. A negative factor becomes 999.
KR_CAPI void EN3_P11_Bijlage_B(float M_d_y_max, float Pos_d_y_max, float M_d_z_max, float Pos_d_z_max,
                               float StaafLengte, float M_veld_mid_y, float M_begin_y, float M_eind_y,
                               float M_d_y_kipst_mid, float M_d_y_kipst_links, float M_d_y_kipst_rechts,
                               float M_veld_z, float M_d_z_kipst_links, float M_d_z_kipst_rechts, float qlast_y,
                               float qlast_z, float aanp_bel_y, float aanp_bel_z, int32_t eClassificatie_y,
                               int32_t eClassificatie_z, int32_t eIsTorsieGevoelig, int32_t ePrfKlasse,
                               int32_t profielvorm, float N_Ed, float N_Rk, float Gamma_M1, float lambda_rel_y,
                               float lambda_rel_z, float chi_y, float chi_z, float M_GrensY, float M_GrensZ,
                               float* C_my, float* C_mz, float* C_mLT, float* k_yy, float* k_yz, float* k_zy,
                               float* k_zz);
