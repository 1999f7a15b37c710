#include "RekProfielBibliotheek.h"

#include <cstring>

#include "plat_krprf.h"

namespace {

RekPrfMateriaal Van(const STRUCTMATERIAAL& m) {
    RekPrfMateriaal r{};
    r.m_e2MatSoort = static_cast<int16_t>(m.m_e2MatSoort);
    std::memcpy(r.m_Kwaliteit, m.m_Kwaliteit, sizeof r.m_Kwaliteit);
    r.m_Kwaliteit[sizeof r.m_Kwaliteit - 1] = '\0';
    r.m_RekenwaardeVloeispanning = m.m_RekenwaardeVloeispanning;
    r.m_ElasticiteitsModulusMechanica = m.m_ElasticiteitsModulusMechanica;
    r.m_UitzettingcoefficientAlpha = m.m_UitzettingcoefficientAlpha;
    r.m_SoortelijkGewicht = m.m_SoortelijkGewicht;
    r.m_PoissonFactor = m.m_PoissonFactor;
    return r;
}

void NormNaam(int16_t norm, char* naam, int size) { KRPRF_GetNormNaam(norm, naam, size); }

int MateriaalData(const char* soort, const char* norm, const char* kwaliteit, RekPrfMateriaal* mat) {
    STRUCTMATERIAAL m{};
    const int r = KRPRF_GetMateriaalData(soort, norm, kwaliteit, &m);
    if (r == 0) *mat = Van(m);
    return r;
}

int IsStaal(const char* kwaliteit) { return KRPRF_IsStaal(kwaliteit); }

int VanKwaliteit(const char* soort, double sterkte, const double selectie[5], RekPrfMateriaal* mat) {
    const STR_PRF_MATSELECTIE s{static_cast<int32_t>(selectie[0]), selectie[1], selectie[2], selectie[3], selectie[4]};
    STRUCTMATERIAAL m{};
    const int r = KRPRF_GetMateriaalVanKwaliteit(soort, sterkte, &s, &m);
    if (r == 0) *mat = Van(m);
    return r;
}

int EersteKwaliteit(const char* soort, const char* norm, char* kwaliteit, int size) {
    STR_PRFDBS_ZOEKFILTER filter;
    KRPRF_InitZoekFilter(&filter);
    int32_t aantal = 0;
    STRUCTMATERIAALLIJST* lijst = KRPRF_GetMaterialenKwaliteitLijst(soort, norm, &filter, &aantal);
    const bool gevonden = lijst && aantal > 0;
    if (gevonden) {
        std::memset(kwaliteit, 0, size);
        std::memcpy(kwaliteit, lijst[0].m_Kwaliteit, strnlen(lijst[0].m_Kwaliteit, size - 1));
    }
    KRPRF_FreeData(lijst);
    return gevonden ? 1 : 0;
}

// The library's standard material of the kind.
int StdMateriaal(const char* soort, const char* norm, const char* /*kwaliteit*/, RekPrfMateriaal* mat) {
    STRUCTMATERIAAL m{};
    const int r = KRPRF_GetStdMateriaal(soort, norm, &m);
    if (r) *mat = Van(m);
    return r;
}

void Normaliseer(char* naam, int size) { KRPRF_ProfielNormalize(naam, size, nullptr); }

int ProfielData(const char* naam, RekPrfProfiel* p) {
    STRUCTPROFIEL s{};
    const int r = KRPRF_GetProfielData(naam, &s);
    if (r != 0) return r;
    *p = RekPrfProfiel{};
    p->m_e2ProfielType = s.m_e2Type;
    std::memcpy(p->m_ProfielNaam, s.m_szNaam, sizeof p->m_ProfielNaam);
    p->m_ProfielNaam[sizeof p->m_ProfielNaam - 1] = '\0';
    p->m_h = s.m_h;
    p->m_b = s.m_b;
    p->m_tw = s.m_tw;
    p->m_tf = s.m_tf;
    p->m_r = s.m_r;
    p->m_G = s.m_G;
    p->m_GH = s.m_GH;
    p->m_A = s.m_A;
    p->m_y_z = s.m_y_z;
    p->m_z_z = s.m_z_z;
    p->m_I_y = s.m_I_y;
    p->m_I_z = s.m_I_z;
    p->m_I_t = s.m_I_t;
    p->richt = s.m_richt;
    return 0;
}

void Richting(char* naam, int size, int richting, int16_t type) {
    KRPRF_AddRichtingLetter(naam, size, richting == REK_PRF_ZWAKKE_AS ? KRPRF_RICHTING_Z : KRPRF_RICHTING_Y, type);
}

int16_t TypeUitNaam(const char* naam) { return KRPRF_BepaalProfielTypeUitNaam(naam); }
int IsRaat(int16_t type) { return KRPRF_IsRaatProfiel(type) ? 1 : 0; }

const RekProfielBibliotheek kKrprf = {NormNaam, MateriaalData, IsStaal, VanKwaliteit, EersteKwaliteit, StdMateriaal,
                                      Normaliseer, ProfielData, Richting, TypeUitNaam, IsRaat};
const RekProfielBibliotheek* gBibliotheek = &kKrprf;

}  // namespace

const RekProfielBibliotheek& Rek_PrfBibliotheek() { return *gBibliotheek; }

void Rek_SetPrfBibliotheek(const RekProfielBibliotheek* bibliotheek) {
    gBibliotheek = bibliotheek ? bibliotheek : &kKrprf;
}
