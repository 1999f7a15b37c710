// Profile values by name: the kind, the values record, unit conversion, the frame code's profile
// record and the moduli of the steel checks' profile record.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "prf_intern.h"

namespace krprf {
namespace {

// Resolves a profile name to a cross-section and copies it into the record a caller asked for.
// WaardenVanNaam is the centre: it strips the direction from the name, tries the database, then
// computes from the name and keeps the result in two maps shared by the whole process. A second
// group, from LeesMaten to KRPRF_Wx, skips names and reads dimensions at fixed byte offsets in a
// steel record. SamenGesteld splits a composite name and calls back into KRPRF_GetType for its
// first part. The exported bodies run under a guard that turns an exception into the failure
// value, so a caller sees only return codes.
std::unordered_map<std::string, Doorsnede>& Buffer() {
    static std::unordered_map<std::string, Doorsnede> b;
    return b;
}

// The values of computed sections by their exact name, kept whatever the caller's buffer flag:
// they follow from the name and the database alone, so they are computed once per name while
// the database stays as it is (opening and closing it clear them, with the profile buffer).
std::unordered_map<std::string, Doorsnede>& Berekend() {
    static std::unordered_map<std::string, Doorsnede> b;
    return b;
}

// Lists the kinds that may be computed from the name alone. A name of another kind that the
// database does not supply makes WaardenVanNaam fail, so a new computable kind has to be added
// here as well as in BerekenParametrisch.
bool Parametrisch(KRPRF_TYPE t) {
    switch (t) {
        case PRF_BALK: case PRF_B_H: case PRF_H_B: case PRF_STRIP: case PRF_ROND: case PRF_BUIS: case PRF_CC_B:
        case PRF_KOKER: case PRF_CC_K: case PRF_HOEK: case PRF_T: case PRF_IPE: case PRF_IFB: case PRF_SFB:
        case PRF_THQ: case PRF_RAAT_IPE: case PRF_RAAT_HEA: case PRF_RAAT_HEB: case PRF_RAAT_HEM:
        case PRF_KP_DIVIDARED: case PRF_KANAALPLAAT: case PRF_BREEDPLAAT: case PRF_MASSIEVE_PLAAT:
            return true;
        default:
            return false;
    }
}

void Meld(const std::string& naam) {
    if (!KRPRF_GetReportStatus()) return;
    const char* tekst = GetResTekst(TaalModule(), "KRPRF_MELDINGEN", 1);
    const char* titel = GetResTekst(TaalModule(), "KRPRF_MELDINGEN", 2);
    char buf[256];
    // The resource text is itself the format string and the name is its one argument, so a
    // translation may hold a single %s and no other conversion. Longer messages are cut at 255
    // characters.
    std::snprintf(buf, sizeof buf, tekst && *tekst ? tekst : "%s", naam.c_str());
    MessageBoxA(nullptr, buf, titel ? titel : "", MB_OK | MB_ICONWARNING);
}

// Null gives an empty name. The length is bounded, so a fixed-width field filled to the end
// without a terminator is not read beyond max characters.
std::string Naam(const char* s, size_t max = MAX_PROFLEN - 1) { return s ? std::string(s, strnlen(s, max)) : std::string(); }

// ---- the steel checks' profile record -------------------------------------------------------
template <typename T>
T Lees(const void* p, int offset) {
    T v;
    // Copying bytes keeps the read valid at offsets that are not aligned for T, which a cast
    // pointer would not.
    std::memcpy(&v, static_cast<const char*>(p) + offset, sizeof v);
    return v;
}
template <typename T>
void Schrijf(void* p, int offset, T v) {
    std::memcpy(static_cast<char*>(p) + offset, &v, sizeof v);
}

struct Maten {
    KRPRF_TYPE type;
    int32_t rich;
    double h, b, d, tw, tf, r, r1, r2, a, It, Iw;
};

Maten LeesMaten(const void* p) {
    Maten m;
    m.type = Lees<int16_t>(p, KRPRF_STAALPROFIEL_TYPE);
    // The direction is a 32-bit value in the four bytes just before the 16-bit type.
    m.rich = Lees<int32_t>(p, KRPRF_STAALPROFIEL_TYPE - 4);
    const int h = KRPRF_STAALPROFIEL_H;
    // Eight consecutive floats start at the H offset, so b lies at +4, tf at +16 and r2 at +28.
    // The order of these reads is the layout of the record.
    m.h = Lees<float>(p, h), m.b = Lees<float>(p, h + 4), m.d = Lees<float>(p, h + 8), m.tw = Lees<float>(p, h + 12);
    m.tf = Lees<float>(p, h + 16), m.r = Lees<float>(p, h + 20), m.r1 = Lees<float>(p, h + 24);
    m.r2 = Lees<float>(p, h + 28), m.a = Lees<float>(p, KRPRF_STAALPROFIEL_A);
    m.It = Lees<double>(p, KRPRF_STAALPROFIEL_I + 4 * 8), m.Iw = Lees<double>(p, KRPRF_STAALPROFIEL_I + 5 * 8);
    return m;
}

bool SectieUitMaten(const Maten& m, Doorsnede& d) {
    KRPRF_TYPE t = m.type;
    if (m.h <= 0 || m.b <= 0) return false;
    if (t == PRF_INP) d = SectieITaps(m.h, m.b, m.tw, m.tf, m.r, 0.6 * m.tw, 0.14);
    else if (KRPRF_IsRegulierIvormigProfiel(t)) d = SectieI(m.h, m.b, m.tw, m.tf, m.r);
    else if (KRPRF_IsProfKenmerk_U_Vormig(t)) d = SectieU(m.h, m.b, m.tw, m.tf, m.r, m.r / 2, t == PRF_UNP ? 0.08 : 0);
    else if (t == PRF_HOEK) d = SectieL(m.h, m.b, m.tw, m.r, m.r / 2);
    else if (KRPRF_IsProfKenmerk_T_Vormig(t)) d = SectieT(m.b, m.h, m.tw, m.tf, m.r, 0, 0);
    else if (KRPRF_IsRondeBuisProfiel(t)) d = SectieBuis(m.d > 0 ? m.d : m.h, m.tw);
    else if (KRPRF_IsKokerProfiel(t)) d = SectieKoker(m.h, m.b, m.tw, m.r1, m.r2);
    else if (t == PRF_ROND) d = SectieRond(m.d > 0 ? m.d : m.h);
    else if (KRPRF_IsBalkProfiel(t) || t == PRF_STRIP) d = SectieRechthoek(m.b, m.h);
    else return false;
    return d.A > 0;
}

}  // namespace

bool WaardenVanNaam(const std::string& naam, int32_t eDBS, bool buffer, Doorsnede& d, bool& gedraaid) {
    std::string basis;
    int32_t r = RichtingUitNaam(naam, &basis);
    // The turn is only reported, not applied: d describes the unturned section. That lets a turned
    // and an unturned name share one cache entry, and the caller must pass the flag on when it
    // fills its record.
    gedraaid = r == 1 || r == 3;
    if (eDBS < KRPRF_DBS_PAKKET || eDBS > KRPRF_DBS_BEIDE) return false;
    // With the user source the database is skipped and the name must be computable. For the other
    // sources a database profile wins over a computed one.
    if (eDBS != KRPRF_DBS_GEBRUIKER) {
        if (const Profiel* p = Zoek(basis)) {
            d = WaardenVan(*p);
            return true;
        }
    }
    KRPRF_TYPE t = KindUitVorm(basis, Lezing::Naam);
    if (!Parametrisch(t)) return false;
    std::string sleutel = Sleutel(basis);
    // This kind is computed afresh on each call and enters neither map.
    bool bewaar = t != PRF_KP_DIVIDARED;
    // Buffer is keyed by Sleutel(basis) and Berekend by basis itself, so spellings that yield the
    // same key share one Buffer entry.
    if (buffer && bewaar) {
        auto it = Buffer().find(sleutel);
        if (it != Buffer().end()) {
            d = it->second;
            return true;
        }
    }
    // For a kind that is not kept, the end iterator stands for "not found", so the code below goes
    // straight to computing.
    auto berekend = bewaar ? Berekend().find(basis) : Berekend().end();
    if (berekend != Berekend().end()) {
        d = berekend->second;
    } else {
        // A failed computation is not remembered; the same name is tried again on the next call.
        if (!BerekenParametrisch(basis, t, d, nullptr, PRECISIE_WAARDEN)) return false;
        if (bewaar) {
            // The limit empties the whole map instead of evicting one entry. The map can reach
            // 4097 entries; the next new name then clears it and starts again at one.
            if (Berekend().size() > 4096) Berekend().clear();
            Berekend()[basis] = d;
        }
    }
    // The result is stored even when the caller passed buffer as false; that flag only governs
    // reading, so a later buffered call can find it.
    if (bewaar) {
        if (Buffer().size() > 4096) Buffer().clear();
        Buffer()[sleutel] = d;
    }
    return true;
}

}  // namespace krprf

using namespace krprf;

extern "C" {

void KRPRF_KillProfielDataBuffer() {
    PlatGuardVoid(krprf::kFout, [&] {
    // Both maps must go together: with only Buffer emptied, WaardenVanNaam would refill it from
    // the old values in Berekend.
    Buffer().clear();
    Berekend().clear();
    });
}

KRPRF_TYPE KRPRF_GetType(const char* szProfiel, const STRUCTPROFIELEXTRA*) {
    return PlatGuard(krprf::kFout, PRF_GEEN, [&]() -> KRPRF_TYPE {
    if (!DbBeschikbaar()) return PRF_GEEN;
    std::string naam = Naam(szProfiel), basis;
    RichtingUitNaam(naam, &basis);
    if (const Profiel* p = Zoek(basis)) return p->type;
    KRPRF_TYPE t = KindUitVorm(basis, Lezing::Naam);
    // A composite name counts as known only if its parts can be read too. The check resolves the
    // first part through this same function.
    if (KRPRF_IsSamengesteldStaalProfiel(t)) {
        SAMENGESTELD_PROFIEL_DATA data{};
        return KRPRF_GetSamenGesteldProfielType(basis.c_str(), &data) ? t : PRF_GEEN;
    }
    Doorsnede d;
    bool gedraaid;
    // The full name is passed, as WaardenVanNaam strips the direction itself. An unknown name
    // gives PRF_GEEN without the message that the value functions show.
    return WaardenVanNaam(naam, KRPRF_DBS_BEIDE, true, d, gedraaid) ? d.type : PRF_GEEN;
    });
}

int32_t KRPRF_GetProfWaarden(const char* szProfiel, STR_PROFIELWAARDEN* waarden, STRUCTPROFIELEXTRA* extra,
                             int32_t eDBS, int32_t eEenheid, int32_t bBuffer) {
    return PlatGuard(krprf::kFout, KRPRF_ONBEKEND, [&]() -> int32_t {
    if (!waarden) return KRPRF_ONGELDIG;
    std::string naam = Naam(szProfiel);  // before the record is cleared: the name may lie in it
    std::memset(waarden, 0, sizeof *waarden);
    Kopieer(waarden->naam, sizeof waarden->naam, Normaliseer(naam));
    if (!DbBeschikbaar()) return KRPRF_DB_NIET_OPEN;
    Doorsnede d;
    bool gedraaid = false;
    if (!WaardenVanNaam(naam, eDBS, bBuffer != 0, d, gedraaid)) {
        Meld(naam);
        return KRPRF_ONBEKEND;
    }
    NaarWaarden(d, waarden, gedraaid);
    // The extra record is written for two kinds only; for other profiles it keeps what the caller
    // had in it.
    if (extra && d.type == PRF_KP_DIVIDARED) {
        int32_t err = 0;
        DividaredData(naam, extra->KP_Dividared, err);
    }
    if (extra && d.type == PRF_DELTABEAM) KRPRF_DeltaBeam_GetData(naam.c_str(), &extra->DeltaBeam);
    // Only the values record is converted. The extra record keeps its units until the caller runs
    // KRPRF_ProfDim_Extra2m on it.
    if (eEenheid != 0) KRPRF_ProfDim(waarden, eEenheid);
    return KRPRF_OK;
    });
}

// Converts from the unit named in the record's own text to the requested one. Because that text is
// updated at the end, a repeated call with the same unit changes nothing. An unknown unit code
// leaves both values and text alone.
void KRPRF_ProfDim(STR_PROFIELWAARDEN* w, int32_t eEenheid) {
    PlatGuardVoid(krprf::kFout, [&] {
    if (!w) return;
    double doel;
    const char* tekst;
    switch (eEenheid) {
        case KRPRF_DIM_MM: case KRPRF_DIM_MM_2: case KRPRF_DIM_MM_STAAL: doel = 1, tekst = "[mm]"; break;
        case KRPRF_DIM_M: doel = 1000, tekst = "[m]"; break;
        default: return;
    }
    std::string nu = Upper(Trim(std::string(w->szEenheidLengte, strnlen(w->szEenheidLengte, sizeof w->szEenheidLengte))));
    // A text other than [M] or [CM], including an empty one, counts as millimetres.
    double huidig = nu == "[M]" ? 1000 : nu == "[CM]" ? 10 : 1;
    // From millimetres to metres s is 1 / 1000 = 0.001, so a length of 300 becomes 0.3 and an Iy
    // of 8e7 is multiplied by 1e-12 to 8e-5. From centimetres to millimetres s is 10 and areas
    // grow by 100.
    double s = huidig / doel;
    if (s != 1) {
        auto L = [&](float& v) { v = static_cast<float>(v * s); };
        auto A = [&](float& v) { v = static_cast<float>(v * s * s); };
        auto W = [&](float& v) { v = static_cast<float>(v * s * s * s); };
        auto I = [&](float& v) { v = static_cast<float>(v * s * s * s * s); };
        for (float* v : {&w->h, &w->b, &w->d, &w->tw, &w->tf, &w->r, &w->r1, &w->r2, &w->excy, &w->isy, &w->ssy,
                         &w->excz, &w->isz, &w->ssz, &w->exc_n, &w->is_n, &w->exc_p, &w->is_p, &w->A_verf, &w->bo1,
                         &w->bo2, &w->to, &w->ao, &w->bu1, &w->bu2, &w->tu, &w->au, &w->bpr, &w->a_Tstuk,
                         &w->hs_Tstuk, &w->sn_Tstuk, &w->yz, &w->zz, &w->yh, &w->zh})
            L(*v);
        A(w->a), A(w->a_gemiddeld);
        for (float* v : {&w->Wy, &w->Sy, &w->Wz, &w->Sz, &w->W_n, &w->Wt, &w->Wyp, &w->Wzp}) W(*v);
        for (float* v : {&w->Iy, &w->Iz, &w->I_n, &w->I_p, &w->It, &w->Cyz}) I(*v);
        // The warping constant is a length to the sixth power.
        w->Iwa = static_cast<float>(w->Iwa * std::pow(s, 6));
    }
    std::memset(w->szEenheidLengte, 0, sizeof w->szEenheidLengte);
    std::strcpy(w->szEenheidLengte, tekst);
    });
}

// Unlike KRPRF_ProfDim this keeps no record of the unit, so it must run once per filled record: a
// second call would divide by 1000 again. Both blocks are scaled whichever kind was filled; zeros
// stay zero.
void KRPRF_ProfDim_Extra2m(STRUCTPROFIELEXTRA* extra) {
    PlatGuardVoid(krprf::kFout, [&] {
    if (!extra) return;
    // The blocks' doubles lie 4-aligned in the packed records: scaled member by member, never
    // through pointers to them.
    auto& k = extra->KP_Dividared;
#define KR_MM_NAAR_M(v) (v) = (v) * 0.001
    KR_MM_NAAR_M(k.dh_vloer); KR_MM_NAAR_M(k.dtw); KR_MM_NAAR_M(k.dbo); KR_MM_NAAR_M(k.dto);
    KR_MM_NAAR_M(k.dbu); KR_MM_NAAR_M(k.dtu); KR_MM_NAAR_M(k.dar); KR_MM_NAAR_M(k.dz);
    KR_MM_NAAR_M(k.dBreedteSlobgatFlens); KR_MM_NAAR_M(k.dLengteSlobgatFlens); KR_MM_NAAR_M(k.dHohSlobgatFlens);
    KR_MM_NAAR_M(k.dBreedteSlobgatLijf); KR_MM_NAAR_M(k.dLengteSlobgatLijf); KR_MM_NAAR_M(k.dHohSlobgatLijf);
    KR_MM_NAAR_M(k.dPositieCentrumSlobgatLijfVanafOnderplaat); KR_MM_NAAR_M(k.dLasdikteLijfBoven);
    KR_MM_NAAR_M(k.dLasdikteLijfOnder); KR_MM_NAAR_M(k.dLasdikteSchotBoven); KR_MM_NAAR_M(k.dLasdikteSchotOnder);
    KR_MM_NAAR_M(k.dLasdikteSchotZijkant); KR_MM_NAAR_M(k.dhw); KR_MM_NAAR_M(k.dHoogteSchot);
    KR_MM_NAAR_M(k.dDikteSchot);
    // Floats need only 4-byte alignment, so a reference to the element is allowed here, unlike for
    // the doubles.
    for (float& d : k.fBetonStaalDiameters) d *= 0.001f;
    auto& t = extra->DeltaBeam;
    KR_MM_NAAR_M(t.B); KR_MM_NAAR_M(t.b1); KR_MM_NAAR_M(t.b2); KR_MM_NAAR_M(t.h); KR_MM_NAAR_M(t.tb);
    KR_MM_NAAR_M(t.tw); KR_MM_NAAR_M(t.tt);
#undef KR_MM_NAAR_M
    });
}

int32_t KRPRF_GetProfielData(const char* szProfiel, STRUCTPROFIEL* profiel) {
    return PlatGuard(krprf::kFout, KRPRF_ONBEKEND, [&]() -> int32_t {
    if (!profiel) return KRPRF_ONGELDIG;
    std::string naam = Naam(szProfiel);
    std::memset(profiel, 0, sizeof *profiel);
    Kopieer(profiel->m_szNaam, sizeof profiel->m_szNaam, Normaliseer(naam));
    if (!DbBeschikbaar()) return KRPRF_DB_NIET_OPEN;
    Doorsnede d;
    bool gedraaid = false;
    if (!WaardenVanNaam(naam, KRPRF_DBS_BEIDE, true, d, gedraaid)) {
        Meld(naam);
        return KRPRF_ONBEKEND;
    }
    NaarProfiel(d, profiel, gedraaid);
    return KRPRF_OK;
    });
}

// Derives the type record from one filled by KRPRF_GetProfielData. The output is cleared first, so
// a profile without a kind leaves it all zero.
int32_t KRPRF_GetProfielTypeData(const STRUCTPROFIEL* profiel, STRUCTPROFIELTYPE* type) {
    return PlatGuard(krprf::kFout, KRPRF_ONBEKEND, [&]() -> int32_t {
    if (!profiel || !type) return KRPRF_ONGELDIG;
    std::memset(type, 0, sizeof *type);
    const KRPRF_TYPE k = profiel->m_e2Type;
    if (k == PRF_GEEN) return KRPRF_ONBEKEND;
    type->m_e2ProfielType = k;
    type->m_e2MatSoort = KRPRF_GetMatFromPrfType(k);
    Kopieer(type->m_ProfielTypeNaam, sizeof type->m_ProfielTypeNaam,
            static_cast<const char*>(KRPRF_BepaalProfielNaamUitType(k)));
    const char* vorm = "";
    switch (KRPRF_IsProfKenmerk(k, KRPRF_KENMERK_GROEP)) {
        case KRPRF_GROEP_I: case KRPRF_GROEP_RAAT: vorm = "I"; break;
        case KRPRF_GROEP_U: vorm = "U"; break;
        case KRPRF_GROEP_L: vorm = "L"; break;
        case KRPRF_GROEP_T: vorm = "T"; break;
        case KRPRF_GROEP_KOKER: vorm = "KOKER"; break;
        case KRPRF_GROEP_BUIS: vorm = "BUIS"; break;
        case KRPRF_GROEP_ROND: vorm = "ROND"; break;
        case KRPRF_GROEP_STRIP: vorm = "STRIP"; break;
        case KRPRF_GROEP_BALK: vorm = "BALK"; break;
        default: break;
    }
    Kopieer(type->m_ProfielVorm, sizeof type->m_ProfielVorm, vorm);
    // These two follow from the name and not from the kind, so the name in the record must be
    // filled in.
    type->m_Procede = KRPRF_GetBuisKokerProdMethodeUitNaam(profiel->m_szNaam);
    type->m_Gewalst = KRPRF_GetDefaultGewalstOfGelast(profiel->m_szNaam);
    type->db = profiel->m_iDb;
    return KRPRF_OK;
    });
}

float KRPRF_Wpl(const void* staalProfiel, int32_t richting) {
    return PlatGuard(krprf::kFout, 0, [&]() -> float {
    if (!staalProfiel || (richting != 1 && richting != 2)) return 0;
    Maten m = LeesMaten(staalProfiel);
    Doorsnede d;
    if (!SectieUitMaten(m, d)) return 0;
    bool gedraaid = m.rich == 1 || m.rich == 3;
    // Direction 1 means the y axis of an unturned profile, and a turn swaps the axes. For
    // direction 1 and rich 1 the test is true != true, so Wplz is returned.
    bool y = (richting == 1) != gedraaid;
    return static_cast<float>(y ? d.Wply : d.Wplz);
    });
}

float KRPRF_Wneg(const void* staalProfiel, int32_t richting) {
    return PlatGuard(krprf::kFout, 0, [&]() -> float {
    if (!staalProfiel || (richting != 1 && richting != 2)) return 0;
    int k = richting - 1;
    double i = Lees<double>(staalProfiel, KRPRF_STAALPROFIEL_I + 8 * k);
    float e = Lees<float>(staalProfiel, KRPRF_STAALPROFIEL_E + 4 * k);
    if (e > 1e-9f) return static_cast<float>(i / e);
    return Lees<float>(staalProfiel, KRPRF_STAALPROFIEL_W + 4 * k);
    });
}

// Computes the plastic and elastic moduli for torsion, warping shear and bimoment from the
// record's dimensions and writes them back into it. Values that have no rule for the kind are
// written as zero, so nothing from an earlier profile remains.
void KRPRF_Wx(void* staalProfiel) {
    PlatGuardVoid(krprf::kFout, [&] {
    if (!staalProfiel) return;
    Maten m = LeesMaten(staalProfiel);
    double wrpl = 0, wlpl = 0, bpl = 0, wrel = 0, wlel = 0, bel = 0;
    double tmax = std::max(m.tw, m.tf);
    KRPRF_TYPE t = m.type;
    // The height must exceed both flanges together, otherwise the web length and the lever arm hs
    // would lose their meaning.
    if ((KRPRF_IsRegulierIvormigProfiel(t) || KRPRF_IsRaatProfiel(t)) && m.tf > 0 && m.h > 2 * m.tf) {
        double hs = m.h - m.tf;
        wrel = tmax > 0 ? m.It / tmax : 0;
        wlel = m.Iw * m.tf / (m.tf * m.b * m.b * hs / 16);  // warping shear: Iw t / S_w,max
        bel = m.Iw / (m.b * hs / 4);                       // bimoment: Iw / omega_max
        // Sums length times thickness squared over the plates, halved. For h 200, b 100, tw 5.6
        // and tf 8.5 that is (14450 + 5738.88) / 2 = 10094.44; wlpl is then 100 * 8.5 * 191.5 =
        // 162775.
        wrpl = (2 * m.b * m.tf * m.tf + (m.h - 2 * m.tf) * m.tw * m.tw) / 2;
        wlpl = m.b * m.tf * hs;
        bpl = m.tf * m.b * m.b * hs / 4;
    } else if (KRPRF_IsProfKenmerk_U_Vormig(t) || KRPRF_IsProfKenmerk_T_Vormig(t) || t == PRF_HOEK) {
        wrel = tmax > 0 ? m.It / tmax : 0;
        // An angle uses tw for both legs at full length, a T has one flange and a web of h - tf,
        // and a U has two flanges. The warping values of these shapes stay zero.
        wrpl = t == PRF_HOEK ? (m.h + m.b) * m.tw * m.tw / 2
             : KRPRF_IsProfKenmerk_T_Vormig(t) ? (m.b * m.tf * m.tf + (m.h - m.tf) * m.tw * m.tw) / 2
                                               : (2 * m.b * m.tf * m.tf + (m.h - 2 * m.tf) * m.tw * m.tw) / 2;
    } else if (KRPRF_IsRondeBuisProfiel(t) || KRPRF_IsKokerProfiel(t)) {
        Doorsnede d;
        if (SectieUitMaten(m, d)) {
            wrel = d.Wt;
            // The area inside the middle line of the wall. The tube takes d.h because
            // SectieUitMaten may have used d as its diameter. A box of 100 by 100 by 5 gives 95 *
            // 95 = 9025 and so wrpl 90250.
            double am = KRPRF_IsRondeBuisProfiel(t) ? PI / 4 * (d.h - m.tw) * (d.h - m.tw)
                                                    : (m.h - m.tw) * (m.b - m.tw);
            wrpl = 2 * am * m.tw;  // plastic torsion of a closed thin-walled section
        }
    } else if (t == PRF_ROND && m.h > 0) {
        wrel = PI / 16 * m.h * m.h * m.h;
        wrpl = PI / 12 * m.h * m.h * m.h;
    } else if ((KRPRF_IsBalkProfiel(t) || t == PRF_STRIP) && m.h > 0 && m.b > 0) {
        // Sorting the sides makes the result independent of how the rectangle stands. A square of
        // 100 gives wrpl = 10000 * (300 - 100) / 6, about 333333.
        double alpha = 0, beta = 0, lang = std::max(m.h, m.b), kort = std::min(m.h, m.b);
        KRPRF_GetRoarkTorsionalFactorsOTW(lang, kort, &alpha, &beta);
        wrel = alpha * lang * kort * kort;
        wrpl = kort * kort * (3 * lang - kort) / 6;  // sand-heap analogy of a rectangle
    }
    // Six consecutive floats, plastic values first and elastic values after them; the order is
    // part of the record layout.
    const int o = KRPRF_STAALPROFIEL_WXWRPL;
    Schrijf(staalProfiel, o, static_cast<float>(wrpl));
    Schrijf(staalProfiel, o + 4, static_cast<float>(wlpl));
    Schrijf(staalProfiel, o + 8, static_cast<float>(bpl));
    Schrijf(staalProfiel, o + 12, static_cast<float>(wrel));
    Schrijf(staalProfiel, o + 16, static_cast<float>(wlel));
    Schrijf(staalProfiel, o + 20, static_cast<float>(bel));
    });
}

}  // extern "C"

namespace {

// Splits a composite name into a count, a first part and an optional strip after a plus sign, and
// returns the reason when that fails. Errors in the form, the first part or its count leave data
// untouched; an error in the second part comes after the first part has been written.
int32_t SamenGesteld(const char* szProfiel, SAMENGESTELD_PROFIEL_DATA* data) {
    std::string u = Upper(ZonderSpaties(szProfiel));
    KRPRF_TYPE t = KindUitVorm(u, Lezing::Naam);
    if (!KRPRF_IsSamengesteldStaalProfiel(t)) return KRPRF_SAMENGESTELD_GEEN_VORM;
    size_t i = 0;
    while (i < u.size() && IsCijfer(u[i])) ++i;
    // Skips the leading count and the one character after it.
    std::string rest = u.substr(i + 1);
    size_t plus = rest.find('+');
    std::string deel1 = Normaliseer(rest.substr(0, plus));
    KRPRF_TYPE t1 = KRPRF_GetType(deel1.c_str(), nullptr);
    if (t1 == PRF_GEEN) return KRPRF_SAMENGESTELD_DEEL1;
    // The counts of the parts are 16-bit: a count that does not fit is no composite name (a typed
    // "889777" would overflow the number it is read into).
    const long long n1 = i > 0 && i <= 5 ? std::atoll(u.substr(0, i).c_str()) : (i == 0 ? 0 : INT16_MAX + 1LL);
    // Six or more digits were replaced by 32768 above, so "889777" ends here, as does a five-digit
    // count such as 40000. A name without leading digits has count 0 and passes.
    if (n1 > INT16_MAX) return KRPRF_SAMENGESTELD_AANTAL;
    data->e2SamenType = t;
    data->nDeel1 = static_cast<int16_t>(n1);
    Kopieer(data->szDeel1, sizeof data->szDeel1, deel1);
    data->e2TypeDeel1 = t1;
    data->nDeel2 = 0, data->dBreedteDeel2 = data->dDikteDeel2 = 0;
    data->szDeel2[0] = '\0';
    data->e2TypeDeel2 = PRF_GEEN;
    if (plus != std::string::npos) {
        auto g = Getallen(rest.substr(plus + 1));
        // The second part needs three numbers: count, width and thickness. Numbers 2, 200 and 10
        // give two strips, 200 wide and 10 thick. The negated range test also refuses a count that
        // is not a number.
        if (g.size() < 3 || !(g[0] >= INT16_MIN && g[0] <= INT16_MAX)) return KRPRF_SAMENGESTELD_DEEL2;  // 16-bit count
        data->nDeel2 = static_cast<int16_t>(g[0]);
        data->dBreedteDeel2 = g[1], data->dDikteDeel2 = g[2];
        Kopieer(data->szDeel2, sizeof data->szDeel2, "STRIP" + Getal(g[1], 1) + "*" + Getal(g[2], 1));
        data->e2TypeDeel2 = PRF_STRIP;
    }
    return KRPRF_SAMENGESTELD_OK;
}

}  // namespace

extern "C" {

// On false the record may still hold the first part, so its contents count only after true.
bool KRPRF_GetSamenGesteldProfielType(const char* szProfiel, SAMENGESTELD_PROFIEL_DATA* data) {
    return PlatGuard(krprf::kFout, false, [&]() -> bool {
    return data && szProfiel && SamenGesteld(szProfiel, data) == KRPRF_SAMENGESTELD_OK;
    });
}

// Runs the same split into a local record, just to tell why a name is refused.
int32_t KRPRF_GetSamenGesteldProfielFout(const char* szProfiel) {
    return PlatGuard(krprf::kFout, KRPRF_SAMENGESTELD_GEEN_VORM, [&]() -> int32_t {
    SAMENGESTELD_PROFIEL_DATA data{};
    return szProfiel ? SamenGesteld(szProfiel, &data) : KRPRF_SAMENGESTELD_GEEN_VORM;
    });
}

}  // extern "C"
