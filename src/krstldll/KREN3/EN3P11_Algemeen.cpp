#include "EN3P11_Algemeen.h"

#include "StlUnityCheck.h"

KR_CAPI float EN3_P11_3_2_6_h1_Ed() { return 210000.0f; }

namespace {

enum Soort : unsigned {
    MELDING = 1u << 0,
    DOORSNEDE = 1u << 1,
    NORMKR = 1u << 2,
    MOMENT = 1u << 3,
    AFSCHUIVING = 1u << 4,
    INTERACTIE = 1u << 5,
    KNIK = 1u << 6,
    KIP = 1u << 7,
    TORSIE = 1u << 8,
    TORSIEKNIK = 1u << 9,
    BRAND = 1u << 10,
    ONBEKEND = 1u << 11,
};

struct ArtikelSoort {
    int32_t van, tot;  // article range, inclusive
    unsigned soort;
};

constexpr ArtikelSoort kArtikelen[] = {
    {0, 0, 0},
    {24203, 24203, DOORSNEDE | NORMKR},
    {43263, 43264, DOORSNEDE | NORMKR},
    {43265, 43265, DOORSNEDE | MOMENT},
    {43266, 43266, DOORSNEDE | AFSCHUIVING},
    {43308, 43308, DOORSNEDE | AFSCHUIVING},
    {43267, 43267, DOORSNEDE | INTERACTIE | TORSIE},
    {24205, 24205, DOORSNEDE | NORMKR | MOMENT | INTERACTIE},
    {43261, 43262, DOORSNEDE | INTERACTIE},
    {43269, 43269, DOORSNEDE | INTERACTIE},
    {43271, 43274, DOORSNEDE | INTERACTIE},
    {43301, 43305, DOORSNEDE | INTERACTIE},
    {44319, 44319, DOORSNEDE | INTERACTIE},
    {46611, 46611, DOORSNEDE | INTERACTIE},
    {44342, 44345, INTERACTIE | NORMKR | MOMENT},
    {46401, 46401, INTERACTIE | NORMKR | MOMENT},
    {46408, 46408, INTERACTIE | NORMKR | MOMENT},
    {46410, 46410, INTERACTIE | NORMKR | MOMENT},
    {46423, 46424, INTERACTIE | NORMKR | MOMENT | BRAND},
    {46451, 46451, INTERACTIE | NORMKR | MOMENT | BRAND},
    {24204, 24204, KNIK},
    {43281, 43281, KNIK},
    {43284, 43284, KNIK},
    {24206, 24206, KNIK | NORMKR | MOMENT | INTERACTIE},
    {43288, 43288, KNIK | KIP},
    {43286, 43286, KIP},
    {43289, 43291, KIP},
    {43306, 43306, KIP},
    {43309, 43311, KIP},
    {44780, 44789, BRAND},
};

unsigned SoortVanArtikel(int32_t artikel) {
    for (const ArtikelSoort& a : kArtikelen)
        if (artikel >= a.van && artikel <= a.tot) return a.soort;
    return ONBEKEND;
}

void Zet(int32_t* vlag, unsigned soort, unsigned bit) {
    if (vlag) *vlag = (soort & bit) ? 1 : 0;
}

}  // namespace

KR_CAPI void EN3_P11_Bep_Soort_Artikel(int16_t, int32_t eTypeMelding, int32_t artikel, int32_t* bMelding,
                                       int32_t* bDoorsnede, int32_t* bNormKr, int32_t* bMoment, int32_t* bAfschuiving,
                                       int32_t* bInteractie, int32_t* bKnik, int32_t* bKip, int32_t* bTorsie,
                                       int32_t* bTorsieknik, int32_t* bBrand, int32_t* bOnbekend) {
    const unsigned soort = KRSTL_IsStaalWarning(eTypeMelding) ? MELDING : SoortVanArtikel(artikel);
    Zet(bMelding, soort, MELDING);
    Zet(bDoorsnede, soort, DOORSNEDE);
    Zet(bNormKr, soort, NORMKR);
    Zet(bMoment, soort, MOMENT);
    Zet(bAfschuiving, soort, AFSCHUIVING);
    Zet(bInteractie, soort, INTERACTIE);
    Zet(bKnik, soort, KNIK);
    Zet(bKip, soort, KIP);
    Zet(bTorsie, soort, TORSIE);
    Zet(bTorsieknik, soort, TORSIEKNIK);
    Zet(bBrand, soort, BRAND);
    Zet(bOnbekend, soort, ONBEKEND);
}

KR_CAPI int32_t EN3_P11_IsDwarskrachtToetsing(int32_t, int32_t artikel, int32_t) {
    return artikel == 43266 || artikel == 43267 || artikel == 46523 ? 1 : 0;
}
