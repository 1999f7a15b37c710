// The simple adjusters: each brings one field of the connection within the limits of the message.
#include <array>

#include "VrbAanpassen_intern.h"
#include "VrbOntwerp.h"

namespace vrbaanpassen {
namespace {

// Tells GroepEenvoudig what must be settled before the field is addressed: the two BovOnd kinds
// run over a top/bottom range and PlekZijde needs a valid location. The other three are handled
// alike.
enum class Index { Geen, Zijde, BovOndZijde, BovOnd, PlekZijde, Plek0Zijde };
enum class Soort { Vast, Eigen, Actueel, Plaat, AlleenGrenzen, ConsoleFlens };

using Veld = float* (*)(STR_VERBINDING& v, int bo, int z, int plek);

// One rule links up to five message codes to one field. Unused places in codes are 0 and are
// skipped in the search. onderdeel and sub name the part in the message; Eigen and AlleenGrenzen
// do not use them.
struct Regel {
    std::array<int16_t, 5> codes;
    Veld veld;
    Index index;
    float stap;
    Soort soort;
    int16_t onderdeel, sub;
};

// Makes a lambda without captures, which converts to the plain function pointer Veld. It returns
// an address inside the connection, so expr must be a field of v and the pointer is good for as
// long as v is. The casts keep unused arguments from giving warnings.
#define VELD(expr) [](STR_VERBINDING& v, int bo, int z, int plek) -> float* { \
        (void)bo; (void)z; (void)plek;                                          \
        return &(expr);                                                         \
    }

// The first rule that holds a code wins, so a code listed twice would reach its first rule only.
// One field may have several rules: codes 136 and 139 both set sch[bo].t but report it under part
// 54 or 53.
const Regel kRegels[] = {
    {{130, 292}, VELD(v.inv.plt[z].las_w.a), Index::Zijde, 1, Soort::Eigen, 0, 0},
    {{131}, VELD(v.inv.plt[z].las_f.a), Index::Zijde, 1, Soort::Eigen, 0, 0},
    {{173, 174}, VELD(v.inv.plt[z].t), Index::Zijde, 1, Soort::Plaat, 19, 3},
    {{112}, VELD(v.inv.afd.t), Index::Geen, 1, Soort::Plaat, 12, 3},
    {{113}, VELD(v.inv.afd.las_w.a), Index::Geen, 1, Soort::Eigen, 0, 0},
    {{114}, VELD(v.inv.afd.las_f.a), Index::Geen, 1, Soort::Eigen, 0, 0},
    {{192}, VELD(v.inv.afd.l), Index::Geen, 5, Soort::Actueel, 12, 24},
    {{146, 147}, VELD(v.inv.pa[3].L), Index::Geen, 5, Soort::Vast, 4, 24},
    {{122, 123, 124, 125, 295}, VELD(v.inv.kon[bo][z].h), Index::BovOndZijde, 5, Soort::Vast, 46, 1},
    {{127, 132}, VELD(v.inv.kon[bo][z].tw), Index::BovOndZijde, 1, Soort::Plaat, 16, 3},
    {{128}, VELD(v.inv.kon[bo][z].l), Index::BovOndZijde, 5, Soort::Vast, 46, 24},
    {{356}, VELD(v.inv.kon[bo][z].b), Index::BovOndZijde, 5, Soort::Vast, 62, 2},
    {{129, 133}, VELD(v.inv.kon[bo][z].las_we.a), Index::BovOndZijde, 1, Soort::Eigen, 0, 0},
    {{198, 199}, VELD(v.inv.kon[bo][z].las_fe.a), Index::BovOndZijde, 1, Soort::Eigen, 0, 0},
    {{117, 135}, VELD(v.inv.kon[bo][z].las_ff.a), Index::BovOndZijde, 1, Soort::Eigen, 0, 0},
    {{116, 355}, VELD(v.inv.kon[bo][z].tf), Index::BovOndZijde, 1, Soort::ConsoleFlens, 0, 3},
    {{136}, VELD(v.inv.sch[bo].t), Index::BovOnd, 1, Soort::Plaat, 54, 3},
    {{139}, VELD(v.inv.sch[bo].t), Index::BovOnd, 1, Soort::Plaat, 53, 3},
    {{137}, VELD(v.inv.sch[bo].l), Index::BovOnd, 5, Soort::Vast, 54, 24},
    {{140}, VELD(v.inv.sch[bo].l), Index::BovOnd, 5, Soort::Vast, 53, 24},
    {{138}, VELD(v.inv.sch[bo].las_f.a), Index::BovOnd, 1, Soort::Eigen, 0, 0},
    {{141}, VELD(v.inv.sch[bo].las_w.a), Index::BovOnd, 1, Soort::Eigen, 0, 0},
    {{142, 143}, VELD(v.inv.sch[bo].Exc), Index::BovOnd, 5, Soort::Vast, 53, 36},
    {{144, 145}, VELD(v.inv.sch[bo].Exc), Index::BovOnd, 5, Soort::Vast, 54, 36},
    {{246}, VELD(v.inv.lsch[z].t), Index::Zijde, 1, Soort::Plaat, 14, 3},
    {{247}, VELD(v.inv.lsch[z].l), Index::Zijde, 5, Soort::Vast, 14, 24},
    {{248}, VELD(v.inv.lsch[z].b), Index::Zijde, 5, Soort::Vast, 14, 2},
    {{249}, VELD(v.inv.lsch[z].las_w.a), Index::Zijde, 1, Soort::Eigen, 0, 0},
    {{250}, VELD(v.inv.lsch[z].las_f.a), Index::Zijde, 1, Soort::Eigen, 0, 0},
    {{251}, VELD(v.inv.lsch[z].Exc), Index::Zijde, 5, Soort::AlleenGrenzen, 0, 0},
    {{152}, VELD(v.inv.opd.b), Index::Geen, 5, Soort::Vast, 11, 2},
    {{153}, VELD(v.inv.opd.t), Index::Geen, 1, Soort::Plaat, 11, 3},
    {{154, 155}, VELD(v.inv.opd.las.a), Index::Geen, 1, Soort::Vast, 11, 4},
    {{115}, VELD(v.inv.olp[z].b), Index::Zijde, 5, Soort::Vast, 15, 2},
    {{175}, VELD(v.inv.prg.PoerDikte), Index::Geen, 5, Soort::Actueel, 41, 1},
    {{188}, VELD(v.inv.prg.PoerBreedte), Index::Geen, 5, Soort::Actueel, 41, 2},
    {{189}, VELD(v.inv.prg.PoerLengte), Index::Geen, 5, Soort::Actueel, 41, 24},
    {{186}, VELD(v.inv.prg.VoegDikte), Index::Geen, 1, Soort::Actueel, 42, 1},
    {{190}, VELD(v.inv.prg.VoegBreedte), Index::Geen, 5, Soort::Actueel, 42, 2},
    {{191}, VELD(v.inv.prg.VoegLengte), Index::Geen, 5, Soort::Actueel, 42, 24},
    {{193}, VELD(v.inv.btp[plek][z].Lengte), Index::PlekZijde, 5, Soort::Actueel, 30, 24},
    {{350}, VELD(v.inv.btp[0][z].Lengte_2), Index::Plek0Zijde, 1, Soort::Vast, 30, 0},
    {{351}, VELD(v.inv.btp[0][z].Buigstraal), Index::Plek0Zijde, 1, Soort::Vast, 30, 0},
    {{345}, VELD(v.inv.btp[0][z].FactorAnkerAanhechting), Index::Plek0Zijde, 0.1f, Soort::Vast, 30, 0},
    {{346}, VELD(v.inv.btp[0][z].FactorAnkerVergroting), Index::Plek0Zijde, 0.1f, Soort::Vast, 30, 0},
};

#undef VELD

// Group codes without an adjuster: explained; those of the consoles and column stiffeners once
// per top/bottom pass.
constexpr int16_t kUitlegBovOnd[] = {16, 17, 46, 62, 13, 53, 54, 358, 359};
constexpr int16_t kUitlegGroep[] = {14, 11, 169, 170, 252, 15, 55, 56, 19, 30, 41, 42, 178, 179, 181, 182, 185, 187,
                                    343, 344, 373};

// The length is deduced from the array, so a list can grow without a count to keep up.
template <size_t N>
bool In(int32_t code, const int16_t (&lijst)[N]) {
    for (int16_t c : lijst)
        if (c == code) return true;
    return false;
}

// A value above Max gives -1, anything else 1, also a value within the limits: 30 with Max 25
// gives -1, 20 gives 1.
int32_t Vrb_BepRichting(const STR_VERBINDING* vrb, int32_t index) {
    return vrb->stat[index].Waarde > vrb->stat[index].Max ? -1 : 1;
}

const Regel* ZoekRegel(int32_t code) {
    // The test against 0 matters: most rules have empty places, and without it code 0 would match
    // the first rule.
    for (const Regel& r : kRegels)
        for (int16_t c : r.codes)
            if (c != 0 && c == code) return &r;
    return nullptr;
}

void Vrb_AanpassenConsoleFlensDikte(Context& c, float* veld, int bo, int32_t* gewijzigd) {
    CString oud, nieuw;
    Vrb_BrengBinnenGrenzen(veld, 1, c.vrb, c.index, &oud, &nieuw, gewijzigd);
    // Within the limits already, so the list of plate thicknesses is not consulted.
    if (!*gewijzigd) return;
    int32_t gevonden = 0;
    Vrb_ZoekWaardeInDataLijst(c.venster, c.bestand, VRB_DATA_PLAATDIKTEN, veld, 1, c.melden, &gevonden);
    *gewijzigd = gevonden;
    if (!gevonden) return;
    // The part in the message follows the kind of console: 17 for kind 2 and 62 for kind 3.
    // Another kind is changed without a message.
    const int32_t keuze = c.vrb->inv.kon[bo][c.z()].Keuze;
    if (keuze == 2 || keuze == 3) *c.melding = Vrb_MaakAanpasMelding(keuze == 2 ? 17 : 62, 3, oud, Tekst2(*veld));
}

// Applies one rule once. g starts at 0 in each call and c.gewijzigd is set but never cleared here,
// so with a top and a bottom pass one change is enough to report a change.
void Pas(Context& c, const Regel& r, int bo) {
    // Not checked here: the rule for code 193 is the one that indexes with it, and GroepEenvoudig
    // tests the location before it calls.
    const int32_t plek = c.s().ePlek;
    float* veld = r.veld(*c.vrb, bo, c.z(), plek);
    CString oud, nieuw;
    int32_t g = 0;
    switch (r.soort) {
        case Soort::Vast:
            Vrb_AanpassenMetOnderdeel(veld, r.stap, c.vrb, c.index, r.onderdeel, r.sub, &oud, &nieuw, &g, c.melding);
            break;
        case Soort::Eigen:
            // The zeros stand where other kinds pass their part numbers; this helper goes by the
            // part in the message itself.
            Vrb_AanpassenMetStatusOnderdeel(veld, r.stap, c.vrb, c.index, 0, 0, &oud, &nieuw, &g, c.melding);
            break;
        case Soort::Actueel:
            Vrb_AanpassenMetActueleWaarde(veld, r.stap, c.vrb, c.index, r.onderdeel, r.sub, &oud, &nieuw, &g,
                                          c.melding);
            break;
        case Soort::Plaat:
            // The fixed 1 is the direction, the same value Vrb_BepRichting gives for a thickness
            // that is not above its limit.
            Vrb_AanpassenPlaatdikte(veld, r.stap, 1, c.vrb, c.index, r.onderdeel, r.sub, c.venster, c.bestand,
                                    c.melden, &oud, &nieuw, &g, c.melding);
            break;
        case Soort::AlleenGrenzen:
            // Changed only when the limit rule changed the level, so that a caller's loop ends.
            Vrb_BrengBinnenGrenzen(veld, r.stap, c.vrb, c.index, &oud, &nieuw, &g);
            break;
        case Soort::ConsoleFlens: Vrb_AanpassenConsoleFlensDikte(c, veld, bo, &g); break;
    }
    if (g) *c.gewijzigd = 1;
}

}  // namespace

bool GroepEenvoudig(Context& c) {
    const int32_t code = c.s().Melding;
    int eerste = 0, laatste = 0;
    // The lists of explained codes are tried before the rules, so a code in both would be
    // explained and not adjusted. Such a code counts as handled even when c.uitlegInPas is off and
    // nothing is shown.
    if (In(code, kUitlegBovOnd)) {
        if (!Vrb_BepBovOndBereik(c.s().BovOnd, &eerste, &laatste)) return false;
        if (c.uitlegInPas)
            for (int bo = eerste; bo <= laatste; ++bo) Vrb_ToonAanpasUitleg(code);
        return true;
    }
    if (In(code, kUitlegGroep)) {
        if (c.uitlegInPas) Vrb_ToonAanpasUitleg(code);
        return true;
    }
    const Regel* r = ZoekRegel(code);
    if (!r) return false;
    switch (r->index) {
        case Index::BovOndZijde:
        case Index::BovOnd:
            // Without a usable range the code is handed back as not handled. Otherwise a message
            // that covers top and bottom adjusts both fields, one pass each.
            if (!Vrb_BepBovOndBereik(c.s().BovOnd, &eerste, &laatste)) return false;
            for (int bo = eerste; bo <= laatste; ++bo) Pas(c, *r, bo);
            return true;
        case Index::PlekZijde:
            // A bad location counts as handled, with nothing changed, and keeps the index away
            // from btp.
            if (!PlekGeldig(c.s().ePlek)) return true;
            Pas(c, *r, 0);
            return true;
        // The 0 for bo is a filler: the fields of these rules do not depend on top or bottom.
        default: Pas(c, *r, 0); return true;
    }
}

// Chooses the field by the part in the message and not by its code, for messages that can concern
// different plates. Parts 18, 57 and 58 share the thickness of plt, 61 has that of flplt, and any
// other part ends in Vrb_GeenAanpassing.
void Vrb_AanpassenPlaatdikteBijOnderdeel(Context& c) {
    const int32_t deel = c.s().Onderdeel;
    float* veld = nullptr;
    if (deel == 18 || deel == 57 || deel == 58)
        veld = &c.vrb->inv.plt[c.z()].t;
    else if (deel == 61)
        veld = &c.vrb->inv.flplt[c.z()].t;
    if (!veld) {
        Vrb_GeenAanpassing(c);
        return;
    }
    // Unlike the rules in the table, this can also make a plate thinner, when the value is above
    // its maximum.
    const int32_t richting = Vrb_BepRichting(c.vrb, c.index);
    CString oud, nieuw;
    int32_t g = 0;
    Vrb_AanpassenPlaatdikte(veld, 1, richting, c.vrb, c.index, deel, 3, c.venster, c.bestand, c.melden, &oud, &nieuw,
                            &g, c.melding);
    if (g) *c.gewijzigd = 1;
}

// Needs part and subpart together: 4 is the las_w weld and 5 the las_f weld. Part 61 is served for
// 5 alone, so 61 with 4 ends in Vrb_GeenAanpassing.
void Vrb_AanpassenLasBijOnderdeel(Context& c) {
    const int32_t deel = c.s().Onderdeel, sub = c.s().SubOnderdeel;
    const bool kop = deel == 18 || deel == 57 || deel == 58;
    float* veld = nullptr;
    if (sub == 4 && kop)
        veld = &c.vrb->inv.plt[c.z()].las_w.a;
    else if (sub == 5 && kop)
        veld = &c.vrb->inv.plt[c.z()].las_f.a;
    else if (sub == 5 && deel == 61)
        veld = &c.vrb->inv.flplt[c.z()].las_f.a;
    // veld is still null when no combination matched; the helper below must not be called with it.
    if (!veld) {
        Vrb_GeenAanpassing(c);
        return;
    }
    CString oud, nieuw;
    int32_t g = 0;
    Vrb_AanpassenMetStatusOnderdeel(veld, 1, c.vrb, c.index, 0, 0, &oud, &nieuw, &g, c.melding);
    if (g) *c.gewijzigd = 1;
}

}  // namespace vrbaanpassen
