/*
 * Derives the dimensions of a member in its connection from its profile record, its orientation
 * and, for height and width, the connection type and method. The dimension functions first look up
 * the record, then sort the orientation into normal, turned or other, and then choose a formula by
 * section kind. An invalid index or orientation gives 0 without a warning. The column gauge and
 * haunch angle functions work directly on the input record, and the last helpers need only their
 * arguments. Nothing here changes the connection.
 */
#include "vrbafmetingen.h"

#include <cmath>
#include <numbers>

#include "TTAssert.h"
#include "kr_guard.h"
#include "plat_krprf.h"
#include "vrbstruct.h"

namespace {

constexpr double kGraad = std::numbers::pi / 180.0;

void OnbekendProfiel() { TT_WarningMessage("FALSE", __FILE__, __LINE__, "Unknown section type"); }

// The profile record of member i; the fifth member of a tube joint has the chord's section.
// Null for an index outside the members, so that no neighbouring record is read.
const STR_PROFIEL_GEG* Profiel(const STR_VERBINDING* vrb, int32_t i) {
    if (!vrb || i < 0 || i > 4) return nullptr;
    return &vrb->inv.pg[i == 4 ? 0 : i];
}

bool IsKoker(const STR_PROFIEL_GEG& pg) { return pg.type == PRF_KOKER; }
bool IsI(const STR_PROFIEL_GEG& pg) { return KRPRF_IsProfKenmerk_I_Vormig(pg.type) != 0; }

// Orientations 0 and 2 are treated alike, as are 1 and 3. With another value the dimension
// functions give 0.
enum class Richting { Normaal, Gedraaid, Anders };
Richting Rich(const STR_PROFIEL_GEG& pg) {
    if (pg.rich == 0 || pg.rich == 2) return Richting::Normaal;
    if (pg.rich == 1 || pg.rich == 3) return Richting::Gedraaid;
    return Richting::Anders;
}

// Whether the turned height and width apply to member i.
bool GedraaideMaten(const STR_VERBINDING* vrb, int32_t i, const STR_PROFIEL_GEG& pg) {
    int32_t type = vrb->inv.alg.VerbType;
    int32_t methode = vrb->inv.pa[i].Methode;
    bool verbandHoek = pg.type == PRF_HOEK && type == 21;
    // In a type 2 joint a turned I-section with method 1 is refused, so its height and width
    // become 0; with method 5 it shows its other dimension.
    bool verbinding = (type >= 11 && type <= 14) || type == 1 || methode == 0 || (methode >= 5 && methode <= 7) ||
                      verbandHoek;
    return verbinding && (IsKoker(pg) || IsI(pg) || verbandHoek);
}

// Height or width as seen in the connection: a turned member shows its other dimension where
// turned dimensions apply.
float Maat(const STR_VERBINDING* vrb, int32_t i, float STR_PROFIEL_GEG::*eigen, float STR_PROFIEL_GEG::*ander) {
    // The caller passes the field for the normal position and the one for the turned position. A
    // section with h 300 and b 150 has height 300, and 150 when turned.
    const STR_PROFIEL_GEG* pg = Profiel(vrb, i);
    if (!pg) return 0.0f;
    switch (Rich(*pg)) {
        case Richting::Normaal: return pg->*eigen;
        case Richting::Gedraaid: return GedraaideMaten(vrb, i, *pg) ? pg->*ander : 0.0f;
        default: return 0.0f;
    }
}

float Tw(const STR_VERBINDING* vrb, int32_t i) {
    const STR_PROFIEL_GEG* pg = Profiel(vrb, i);
    if (!pg) return 0.0f;
    switch (Rich(*pg)) {
        case Richting::Normaal: return pg->tw;
        // A turned hollow section shows its other wall. Any other turned section gives 0 here,
        // without the warning that Tf raises for kinds it does not cover.
        case Richting::Gedraaid: return IsKoker(*pg) ? pg->tf : 0.0f;
        default: return 0.0f;
    }
}

float Tf(const STR_VERBINDING* vrb, int32_t i) {
    const STR_PROFIEL_GEG* pg = Profiel(vrb, i);
    if (!pg) return 0.0f;
    switch (Rich(*pg)) {
        case Richting::Normaal: return pg->tf;
        case Richting::Gedraaid:
            // When turned, the web thickness takes the place of the flange thickness. A round tube
            // is accepted only at a base plate; elsewhere it raises the warning and gives 0.
            if (IsI(*pg) || IsKoker(*pg) || pg->type == PRF_HOEK ||
                (pg->type == PRF_BUIS && vrb->inv.alg.VerbType == VBT_VOETPLAAT))
                return pg->tw;
            OnbekendProfiel();
            return 0.0f;
        default: return 0.0f;
    }
}

float R(const STR_VERBINDING* vrb, int32_t i) {
    const STR_PROFIEL_GEG* pg = Profiel(vrb, i);
    if (!pg || Rich(*pg) == Richting::Anders) return 0.0f;
    // Hollow sections return r1 here, whereas the web height and shear area below subtract r2.
    if (IsKoker(*pg)) return pg->r1;
    if (IsI(*pg)) return pg->r;
    OnbekendProfiel();
    return 0.0f;
}

float HLijf(const STR_VERBINDING* vrb, int32_t i, int32_t mode) {
    const STR_PROFIEL_GEG* pg = Profiel(vrb, i);
    if (!pg) return 0.0f;
    Richting rich = Rich(*pg);
    if (rich == Richting::Anders) return 0.0f;
    bool gedraaid = rich == Richting::Gedraaid;
    if (IsKoker(*pg)) return (gedraaid ? pg->b : pg->h) - 2.0f * pg->r2;
    if (IsI(*pg)) {
        // The straight part between the fillets. For h 300, b 150, tf 10, tw 7 and r 15 the web
        // gives 300 - 20 - 30 = 250, and turned the flange gives 150 - 30 - 7 = 113. The mode has
        // no effect on a hollow section.
        if (gedraaid) return mode == 1 ? pg->b : pg->b - 2.0f * pg->r - pg->tw;
        return mode == 1 ? pg->h : pg->h - 2.0f * pg->tf - 2.0f * pg->r;
    }
    OnbekendProfiel();
    return 0.0f;
}

float AVz(const STR_VERBINDING* vrb, int32_t i, int32_t mode) {
    const STR_PROFIEL_GEG* pg = Profiel(vrb, i);
    if (!pg) return 0.0f;
    Richting rich = Rich(*pg);
    if (rich == Richting::Anders) return 0.0f;
    bool gedraaid = rich == Richting::Gedraaid;
    if (IsKoker(*pg))
        return gedraaid ? (pg->b - 2.0f * pg->r2) * 2.0f * pg->tf : (pg->h - 2.0f * pg->r2) * 2.0f * pg->tw;
    if (IsI(*pg)) {
        // The area of both flanges outside web and fillets. With b 150, r 15, tw 7 and tf 10 it is
        // 113 * 20 = 2260. A turned section uses it as its shear area, except in modes 1 and 3,
        // which take the full flanges: 3000. Mode 3 of an unturned section subtracts it from the
        // total area.
        float flenzen = (pg->b - 2.0f * pg->r - pg->tw) * 2.0f * pg->tf;
        if (gedraaid) return mode == 1 || mode == 3 ? 2.0f * pg->b * pg->tf : flenzen;
        if (mode == 1) return pg->h * pg->tw;
        if (mode == 3) return pg->a - flenzen;
        return (pg->h - 2.0f * pg->tf) * pg->tw;
    }
    OnbekendProfiel();
    return 0.0f;
}

// Goes by eIsZ of the first member, not by the orientation in the profile record. For tw 7, r 15,
// b 150 and c 40 an unturned I-section gives 77 to 110. On a narrow flange the largest gauge can
// be less than the smallest: b 100 gives 60. The record must not be null.
float KolomHoh(const STR_VERBINDING* vrb, float c, bool max) {
    const STR_PROFIEL_GEG& pg = vrb->inv.pg[0];
    bool gedraaid = vrb->inv.pa[0].eIsZ != 0;
    if (IsI(pg)) {
        if (max) return gedraaid ? pg.h - 2.0f * pg.tf - 2.0f * pg.r - c : pg.b - c;
        return gedraaid ? c : pg.tw + 2.0f * pg.r + c;
    }
    if (IsKoker(pg)) {
        if (max) return gedraaid ? pg.h - 2.0f * pg.r2 - c : pg.b - 2.0f * pg.r2 - c;
        return c;
    }
    OnbekendProfiel();
    return 0.0f;
}

void ConHoeken(const STR_VERBINDING* vrb, int32_t zijde, int32_t positie, int32_t graden, float* ligger,
               float* console, float* start, float* rest) {
    float l = 0.0f, s = 0.0f, r = 0.0f, c = 0.0f;
    // A side or position without a haunch gives zeros.
    if ((zijde == 2 || zijde == 3) && (positie == 1 || positie == 2)) {
        // The beam angle is filled for any valid side and position, even if there is no haunch;
        // the other three angles stay 0 then.
        const STR_KONSOLE& kon = vrb->inv.kon[positie - 1][zijde - 2];
        double hoek = vrb->inv.pa[zijde - 1].Hoek;
        l = static_cast<float>(graden ? hoek : hoek * kGraad);
        // The sign is reversed for position 1, so both positions can use the same formulas.
        double phi = (positie == 1 ? -hoek : hoek) * kGraad;
        double lengte = std::cos(phi) * kon.l;
        // The haunch length along the horizontal is the divisor below, so a length of almost zero
        // or less is refused.
        if (kon.Keuze != 0 && kon.h >= 0.01f && kon.l >= 0.01f && lengte >= 0.01) {
            // The three angles form a triangle of 180 degrees. A level beam with haunch length 400
            // and height 200 gives 90 - atan(0.5) = 63.4 for the haunch, 90 at the start and 26.6
            // as the rest.
            double a = std::numbers::pi / 2.0 - std::atan((std::sin(phi) * kon.l + kon.h) / lengte);
            double b = phi + std::numbers::pi / 2.0;
            double rr = std::numbers::pi - a - b;
            double f = graden ? 1.0 / kGraad : 1.0;
            c = static_cast<float>(a * f);
            s = static_cast<float>(b * f);
            r = static_cast<float>(rr * f);
        }
    }
    // A caller may pass null for an angle it does not need.
    if (ligger) *ligger = l;
    if (console) *console = c;
    if (start) *start = s;
    if (rest) *rest = r;
}

}  // namespace

KR_CAPI float ProfAfm_H(const STR_VERBINDING* vrb, int32_t i) {
    // Height and width use the same function with the two fields exchanged, so they always swap
    // together.
    return KrGuard(0.0f, [&] { return Maat(vrb, i, &STR_PROFIEL_GEG::h, &STR_PROFIEL_GEG::b); });
}
KR_CAPI float ProfAfm_B(const STR_VERBINDING* vrb, int32_t i) {
    return KrGuard(0.0f, [&] { return Maat(vrb, i, &STR_PROFIEL_GEG::b, &STR_PROFIEL_GEG::h); });
}
KR_CAPI float ProfAfm_tw(const STR_VERBINDING* vrb, int32_t i) {
    return KrGuard(0.0f, [&] { return Tw(vrb, i); });
}
KR_CAPI float ProfAfm_tf(const STR_VERBINDING* vrb, int32_t i) {
    return KrGuard(0.0f, [&] { return Tf(vrb, i); });
}
KR_CAPI float ProfAfm_r(const STR_VERBINDING* vrb, int32_t i) {
    return KrGuard(0.0f, [&] { return R(vrb, i); });
}
KR_CAPI float ProfAfm_hLijf(const STR_VERBINDING* vrb, int32_t i, int32_t mode) {
    return KrGuard(0.0f, [&] { return HLijf(vrb, i, mode); });
}
KR_CAPI float ProfAfm_A_Vz(const STR_VERBINDING* vrb, int32_t i, int32_t mode) {
    return KrGuard(0.0f, [&] { return AVz(vrb, i, mode); });
}
KR_CAPI float ProfAfm_Kolom_MinHoh(const STR_VERBINDING* vrb, float c) {
    return KrGuard(0.0f, [&] { return vrb ? KolomHoh(vrb, c, false) : 0.0f; });
}
KR_CAPI float ProfAfm_Kolom_MaxHoh(const STR_VERBINDING* vrb, float c) {
    return KrGuard(0.0f, [&] { return vrb ? KolomHoh(vrb, c, true) : 0.0f; });
}

// Meant for angles below 90 degrees; the sign does not matter. For h 300, tf 10 and b 70, an angle
// of 0 gives 280, and 30 degrees gives 323.3 - 40.4 = 282.9.
KR_CAPI float KRVRB_BepMaxSchotLengte(float h, float tf, float hoek, float b) {
    return KrGuard(0.0f, [&] {
        double a = std::fabs(hoek) * kGraad;
        return static_cast<float>(h / std::cos(a) - 2.0 * tf / std::cos(a) - b * std::tan(a));
    });
}

KR_CAPI float KRVRB_BepConPlaats(float afstand, float lengte, float hoek) {
    // A distance of 100 at 60 degrees gives 200; with a length of 50 the position is 250.
    return KrGuard(0.0f, [&] { return static_cast<float>(afstand / std::cos(hoek * kGraad) + lengte); });
}

KR_CAPI void KRVRB_BepConHoeken(const STR_VERBINDING* vrb, int32_t zijde, int32_t positie, int32_t graden,
                                float* liggerHoek, float* consoleHoek, float* startHoek, float* restHoek) {
    KrGuardVoid([&] {
        // A null record leaves the four outputs untouched, whereas an invalid side or position
        // sets them to 0.
        if (vrb) ConHoeken(vrb, zijde, positie, graden, liggerHoek, consoleHoek, startHoek, restHoek);
    });
}
