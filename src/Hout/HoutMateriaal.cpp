/*
 * Looks up timber properties and section values in the timber library and converts strength
 * classes to another code variant. The objects hold a few keys (class, service class, dimensions),
 * and their constructors and copy functions derive the rest from these. Both exported functions go
 * through Converteer, which changes the caller's class in place; the stiffness function then
 * checks that the resulting class has data before it calculates.
 */
#include "HoutMateriaal.h"

#include <cstdio>
#include <cstring>

#include "HoutTeksten.h"
#include "kr_guard.h"
#include "krutl.h"
#include "krmbx.h"
#include "plat_krhou.h"
#include "plat_krlib.h"

HoutMateriaal::HoutMateriaal(int32_t sterkteKlasse, int32_t klimaatKlasse)
    : SterkteKlasse(sterkteKlasse), KlimaatKlasse(klimaatKlasse) {
    FabricageMethode = KRHOUT_BepaalFabricageMethode(sterkteKlasse, 0);
    Norm = KRLIB_GetNormHout();
    VulEigenschappen();
}

// Takes over the keys and looks the properties up again, so figures altered by hand in the other
// object are not carried along.
void HoutMateriaal::KopieerEnVul(const HoutMateriaal& ander) {
    FabricageMethode = ander.FabricageMethode;
    SterkteKlasse = ander.SterkteKlasse;
    KlimaatKlasse = ander.KlimaatKlasse;
    Norm = ander.Norm;
    VulEigenschappen();
}

void HoutMateriaal::VulEigenschappen() {
    STR_HOUT_EIGENSCHAPPEN d;
    // A lookup that writes nothing leaves zeros, and an E0mean of zero is what the recalculation
    // below treats as a class without data.
    std::memset(&d, 0, sizeof d);
    KRHOUT_GetData(FabricageMethode, SterkteKlasse, KlimaatKlasse, &d);
    // One byte longer than the library's field, so the name stays terminated even when the
    // designation fills that field completely.
    char naam[sizeof d.Aanduiding + 1] = {};
    std::memcpy(naam, d.Aanduiding, sizeof d.Aanduiding);
    Naam = naam;
    // The keys are taken back from the answer, so the object describes the class the library
    // returned, even where that differs from the one asked for.
    FabricageMethode = d.FabricageMethode;
    SterkteKlasse = d.SterkteKlasse;
    KlimaatKlasse = d.KlimaatKlasse;
    RhoK = d.RhoK;
    E0mean = d.E0mean;
    E005 = d.E005;
    E90mean = d.E90mean;
    Gmean = d.Gmean;
    fmk = static_cast<double>(d.fmk);
    fc0k = static_cast<double>(d.fc0k);
    fc90k = static_cast<double>(d.fc90k);
    ft0k = static_cast<double>(d.ft0k);
    ft90k = static_cast<double>(d.ft90k);
    fvk = static_cast<double>(d.fvk);
    Gereserveerd[0] = Gereserveerd[1] = Gereserveerd[2] = 0.0;
    static const char* const kTekst[3] = {"  I", " II", "III"};
    KlimaatKlasseTekst = KlimaatKlasse >= 0 && KlimaatKlasse <= 2 ? kTekst[KlimaatKlasse] : "";
}

// The flags are tested from long to short duration and the first one set decides. A reference
// period up to and including D moves a permanent load from 0 to 1 and a long-term load from 1 to
// 2; the other cases ignore T.
int32_t HoutMateriaal::DuurKlasseUitReferentiePeriode(int32_t T, bool permanent, bool langeDuur, bool middelLang) {
    const int32_t D = KRHOUT_Bepaal_ReferentiePeriode_LangeDuur();
    if (permanent) return T <= D ? 1 : 0;
    if (langeDuur) return T <= D ? 2 : 1;
    if (middelLang) return 2;
    return 3;
}

HoutDoorsnede::HoutDoorsnede(const double& breedte, const double& hoogte) : Breedte(breedte), Hoogte(hoogte) {
    Bereken();
}

void HoutDoorsnede::KopieerEnBereken(const HoutDoorsnede& ander) {
    Breedte = ander.Breedte;
    Hoogte = ander.Hoogte;
    Bereken();
}

void HoutDoorsnede::Bereken() {
    // The library takes floats, height before width, while the area is calculated from the
    // unrounded doubles.
    const float h = KRUTL_DoubleToFloat(Hoogte), b = KRUTL_DoubleToFloat(Breedte);
    Oppervlak = Breedte * Hoogte;
    Wy = KRHOUT_Bepaal_Wel_Rechthoek(1, h, b);
    Wz = KRHOUT_Bepaal_Wel_Rechthoek(2, h, b);
    Iy = KRHOUT_Bepaal_I_Rechthoek(1, h, b);
    Iz = KRHOUT_Bepaal_I_Rechthoek(2, h, b);
    Cw = KRHOUT_Bepaal_Cw_Rechthoek(h, b);
    It = KRHOUT_Bepaal_It_Rechthoek(h, b);
}

double BepaalBeschotStijfheid(int32_t sterkteKlasse, int32_t klimaatKlasse, double dikte) {
    const HoutMateriaal m(sterkteKlasse, klimaatKlasse);
    const double I = KRHOUT_Bepaal_I_Rechthoek(1, KRUTL_DoubleToFloat(dikte), 1.0f);
    // The width of 1.0 stands for a strip of one millimetre; N mm2 per mm becomes N m2 per m on
    // division by 1000. With E0mean 11000 and I 486 the result is 5346.
    return static_cast<double>(m.E0mean) * I / 1000.0;
}

namespace {

// The class converted to code variant V unless it has data of its own there; a message when the
// designation changes in its first three characters (not during the library's self-test).
void Converteer(int16_t V, int32_t* klasse) {
    int32_t eigen = 0;
    KRHOUT_GetData_Intern_of_NIET(V, *klasse, &eigen);
    if (eigen) return;
    char oud[6] = {}, nieuw[6] = {};
    // The old designation has to be fetched before the class is overwritten, or there is nothing
    // left to compare with.
    KRHOUT_GetAanduiding_SterkteKlasse(*klasse, 0, oud, sizeof oud);
    *klasse = KRHOUT_ConversieSterkteKlasse(*klasse, -1, V);
    KRHOUT_GetAanduiding_SterkteKlasse(*klasse, 0, nieuw, sizeof nieuw);
    // A change from C18 to C24 is reported, one from GL24h to GL24c is not; the caller's class has
    // been replaced in both cases.
    if (KRLIB_GetNormHout_isUnitTesting() || std::strncmp(oud, nieuw, 3) == 0) return;
    char tekst[512];
    std::snprintf(tekst, sizeof tekst, Hout_String(HOUT_TXT_CONVERSIE), oud, nieuw);
    QnMessageBoxAfx(tekst, 0, 0);
}

}  // namespace

extern "C" {

void Conversie_Sterkteklasse_ConHout(int16_t norm, int32_t* sterkteKlasse) {
    KrGuardVoid([&] {
        if (sterkteKlasse) Converteer(norm, sterkteKlasse);
    });
}

double HerberekenBeschot_evt_ConversieSterkteklasse(int32_t* sterkteKlasse, int32_t klimaatKlasse, double dikte) {
    return KrGuard(0.0, [&]() -> double {
        if (!sterkteKlasse) return 0.0;
        // The converted class reaches the caller even when the function goes on to refuse it and
        // returns 0.0.
        Converteer(KRLIB_GetNormHout(), sterkteKlasse);
        // A class without data would give a sheathing without stiffness: refused with a message.
        const HoutMateriaal m(*sterkteKlasse, klimaatKlasse);
        if (m.E0mean <= 0) {
            char tekst[256];
            std::snprintf(tekst, sizeof tekst, Hout_String(HOUT_TXT_KLASSE_ZONDER_DATA), *sterkteKlasse);
            QnMessageBoxAfx(tekst, 0, 0);
            return 0.0;
        }
        return BepaalBeschotStijfheid(*sterkteKlasse, klimaatKlasse, dikte);
    });
}

}  // extern "C"

double Kc90DiscreteOplegging(int32_t sterkteKlasse, int32_t fabricage, double l1, double l, double h) {
    // The raised values hold for softwood only: a hardwood class keeps 1.0.
    if (KRHOUT_IsLoofhout(sterkteKlasse)) return 1.0;
    double k = 0.0;
    EN5_P11_Bepaal_6_1_5_Bepaal_DiscreteSupports_dKc_90_Softw(fabricage, l1, l, h, &k);
    return k;
}
