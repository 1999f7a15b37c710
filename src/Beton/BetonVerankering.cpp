#include "BetonVerankering.h"

#include <cmath>
#include <cstring>

#include "BetonModules.h"
#include "KrConOnderdelen.h"
#include "kr_export.h"
#include "kr_guard.h"
#include "plat_krgrf.h"
#include "plat_krlib.h"

static_assert(VERANKERING_RESULTAAT + VERANKERING_RESULTAAT_BYTES <= offsetof(Str_Beton_Verank_Input, Tussenresultaten));
static_assert(sizeof(EN2_VERANKERING_COEF) <= VERANKERING_RESULTAAT_BYTES);

namespace {

int32_t Int(const Str_Beton_Verank_Input* r, size_t plaats) {
    int32_t v = 0;
    std::memcpy(&v, reinterpret_cast<const uint8_t*>(r) + plaats, sizeof v);
    return v;
}

}  // namespace

int32_t VerankeringBerekenen(Str_Beton_Verank_Input* r) {
    if (!r) return 0;
    // 1. The steel, made only to test its data.
    KRBET_HMATERIAAL staal{};
    staal = nullptr;
    if (!KRBET_Create_BetonStaal(r->StaalSoort, static_cast<double>(r->StaalKwaliteit),
                                 static_cast<double>(r->Eps_uk_Waarde), Int(r, 96), 0, 0, &staal, 0) ||
        !staal.get())
        return 0;
    KRBET_Delete_Materiaal(&staal);
    // 2. The concrete.
    KRBET_HMATERIAAL beton{};
    beton = nullptr;
    EN2_P11_3_1_Create_Beton(r->BetonSterkte, 0, 0.0, 2, 0, 0, 1, 0, 0.0, 0.0, 0.0, 0.0, 2, &beton);
    // The concrete's design tensile strength is the rule's first input (the library's record keeps
    // it as fctd).
    double fctd = beton.get() ? static_cast<double>(beton->fctd) : 0.0;
    // 8.4.2(2): for the bond strength f_ctk,0.05 is held at the value of C60/75 (higher grades are
    // more brittle), by the ratio of the grades' mean tensile strengths of Table 3.1.
    if (beton.get() && beton->fck > 60.0) fctd *= EN2_P11_3_1_1_fctm(60.0) / EN2_P11_3_1_1_fctm(beton->fck);
    // 3. The rule, on a cleared result record.
    alignas(8) uint8_t blok[VERANKERING_RESULTAAT_BYTES] = {};
    const double stress = std::fabs(static_cast<double>(r->Staalspanning));
    // The library's last two inputs are a welded transverse bar and an anchor's bond factor: the
    // page gives neither (its bar-surface flag and the constant 2.0 would be misread as them).
    EN2_P11_8_4_2_lb(fctd, r->Optie120, r->Optie140, r->Diameter, r->Optie60, r->Optie64 == 1 ? 1 : 0, r->Dekking,
                     r->Dekking, r->Waarde128, stress, r->Optie68 != 3 ? 1 : 0, r->Optie136, r->FactorK, r->Waarde72,
                     0.0, 0.0, 0, 1.0, reinterpret_cast<EN2_VERANKERING_COEF*>(blok));
    // 4. The result block into the record.
    std::memcpy(reinterpret_cast<uint8_t*>(r) + VERANKERING_RESULTAAT, blok, sizeof blok);
    // 5.
    EN2_P11_3_1_Delete_Beton(&beton);
    return 1;
}

EN2_VERANKERING_COEF VerankeringResultaat(const Str_Beton_Verank_Input* r) {
    EN2_VERANKERING_COEF c{};
    std::memcpy(&c, reinterpret_cast<const uint8_t*>(r) + VERANKERING_RESULTAAT, sizeof c);
    return c;
}

extern "C" {

KR_EXPORT int32_t Krkonb7_Uitvoer(CKrgPagina* pagina, HINSTANCE tekst, const char* titel, Str_Beton_Verank_Input* r) {
    return KrGuard(int32_t{0}, [&]() -> int32_t {
        if (!r) return 0;
        AfxSetResourceHandle(tekst);
        if (!VerankeringBerekenen(r)) return 0;
        if (pagina) {
            PrintOnderdeelKop(pagina, titel ? titel : BetonModuleTekst(400), 1, 1, 0.0f, 15033);
            Beton_PrintVerankering(pagina, tekst, r);
        }
        return 1;
    });
}

}  // extern "C"
