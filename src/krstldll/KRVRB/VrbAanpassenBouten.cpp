// Bolt pattern adjusters: row positions, end and corner distances, row spacing (a row added or
// removed) and the gauge, by moving rows, widening the plate or lengthening the upper column.
#include <algorithm>

#include "VrbAanpassen.h"
#include "VrbAanpassen_intern.h"
#include "krmbx.h"
#include "vrbafmetingen.h"
#include "vrbconfiguraties.h"
#include "vrbniveaus.h"
#include "vrbstatus.h"
#include "vrbvoetplaat.h"

namespace vrbaanpassen {
namespace {

// Working set for one message. c and b are references, so what an adjuster writes to b lands in
// the connection at once; there is no step that commits or undoes it.
struct Bout {
    Context& c;
    STR_BOUTEN_PLAAT& b;
    int32_t methode;

    float Stap(float groot, float klein) const { return Vrb_KiesStap(groot, klein, c.s().Min, c.s().Max); }
    bool BuisAnkers() const { return KRVRB_Voetplaat_RondeBuis_IsAnkerPatroonDubbelSymmetrisch(c.vrb, c.zijde) == 1; }
    bool Koker() const { return c.vrb->inv.pg[c.zijde - 1].type == 12; }
    float Hoogte() const { return KRVRB_BepHoogteVerbindingsmiddel(c.vrb, c.zijde); }
    // Sets the text and the changed flag together, whether or not the two values differ, so an
    // adjuster calls it after it has written its field.
    void Melding(int32_t deel, int32_t sub, float oud, float nieuw) const {
        *c.melding = Vrb_MaakAanpasMelding(deel, sub, Tekst2(oud), Tekst2(nieuw));
        *c.gewijzigd = 1;
    }
};

float Vrb_BepGrensAfronding(const STR_VRB_STATUS& s, float stap) {
    // Crossed limits leave no value that fits. The 0 returned then makes Vrb_ZetAnkerHoh skip its
    // message.
    if (s.Min > s.Max) {
        QnMessageBoxAfx(Vrb_GetFrmMeldingTekst(46), MB_OK | MB_ICONEXCLAMATION, 0);
        return 0;
    }
    if (s.Waarde < s.Min) return s.Min - Op(s.Min, stap);
    if (s.Waarde > s.Max) return s.Max - Neer(s.Max, stap);
    return 0;
}

// New gauge and two rows centred on the plate.
void Vrb_ZetAnkerHoh(Bout& bt, float wijziging, float stap) {
    // The row spacing becomes equal to the gauge, which keeps the anchors symmetric both ways.
    // Height 300 and gauge 180 with a change of 20 give gauge 200, l = 50 and rows at 50 and 250.
    // Writes rows 1 and 2 without a look at NRij, so the pattern must have those two rows.
    const float oud = bt.b.Hoh;
    const float h = bt.c.vrb->inv.plt[bt.c.z()].h;
    bt.b.Hoh = Op(oud + wijziging, stap);
    const float l = (h - bt.b.Hoh) / 2;
    bt.b.v[0] = l;
    bt.b.v[1] = h - l;
    // With a change of 0 the rows are still centred again, but nothing is reported.
    if (wijziging != 0) bt.Melding(20, 34, oud, bt.b.Hoh);
}

void Vrb_VergrootHohOfHoekafstand(Bout& bt) {
    const STR_VRB_STATUS& s = bt.c.s();
    // Methods 5 and 7 are adjusted through the corner distance, 1, 3 and 6 through the gauge;
    // another method is left as it is.
    if (bt.methode == 5 || bt.methode == 7) {
        const float oud = bt.b.AfstandTotHoek;
        bt.b.AfstandTotHoek = Op(oud + Op(s.Min - s.Waarde, 2.5), bt.Stap(5, 1));
        bt.Melding(20, 18, oud, bt.b.AfstandTotHoek);
    } else if (bt.methode == 1 || bt.methode == 3 || bt.methode == 6) {
        const float d = Neer(s.Min - s.Waarde, 2.5);
        if (bt.BuisAnkers()) {
            Vrb_ZetAnkerHoh(bt, 2 * d, bt.Stap(5, 1));
        } else {
            const float oud = bt.b.Hoh;
            // The gauge spans both bolts of a row, so moving each of them by d takes 2 * d.
            bt.b.Hoh = Op(oud + 2 * d, bt.Stap(5, 1));
            bt.Melding(20, 34, oud, bt.b.Hoh);
        }
    }
}

void Vrb_VerschuifBoutrij(Bout& bt, bool omlaag) {
    Context& c = bt.c;
    const STR_VRB_STATUS s = c.s();
    // With an upper column the room is found in its length and the row stays put. Downwards this
    // goes for any row, upwards for the top row alone, and then twice the thickness of afd is
    // added. With Min 50, value 38 and thickness 15 the length grows by 15 downwards and by 45
    // upwards.
    if (c.vrb->inv.afd.Keuze != 0 && s.Onderdeel == 21 && (omlaag || s.Rij == bt.b.NRij)) {
        float& L = c.vrb->inv.pa[3].L;
        const float oud = L;
        L += Op(s.Min - s.Waarde, 5) + (omlaag ? 0 : 2 * c.vrb->inv.afd.t);
        bt.Melding(4, 24, oud, L);
        return;
    }
    // Rows count from 1 in the message and from 0 in v, so row 0 must not reach the next line.
    if (!RijGeldig(bt.b, s.Rij)) return;
    float& p = bt.b.v[s.Rij - 1];
    const float oud = p;
    const float d = Op(s.Min - s.Waarde, 2.5);
    // For type 12 the direction is reversed: omlaag raises the level there and lowers it for other
    // types. The second rounding follows the move, so the row never moves less than d: level 62
    // with a shortage of 4 gives d = 5, then 70 upwards or 55 downwards.
    const bool omhoog = bt.Koker() == omlaag;
    p = omhoog ? Op(p + d, 5) : Neer(p - d, 5);
    bt.Melding(20, 35, oud, p);
    // Shifting the first row can spoil its own edge distance, so the messages are searched for
    // that check. The first match decides, also when it needs no change.
    if (!omlaag || s.Rij != 1) return;
    for (int i = 0; i < Vrb_AantalStatus(c.vrb); ++i) {
        const STR_VRB_STATUS& e = c.vrb->stat[i];
        if (e.Rij != 1 || (e.Zijde != c.zijde && e.Zijde != 5) || e.Melding != 107 || e.Prioriteit >= 1) continue;
        if (e.Min > p) {
            // Negative here, so subtracting it makes the fastener higher: level 30 with Min 37
            // gives -7.5 and a height 7.5 larger.
            const float afstand = Neer(p - e.Min, 2.5);
            Vrb_PasHoogteVerbindingsmiddelAan(c.venster, c.vrb, c.zijde, s.ePlek, bt.Hoogte() - afstand, 2);
        }
        break;
    }
}

void Vrb_VerschuifBoutrijOmlaag(Bout& bt) { Vrb_VerschuifBoutrij(bt, true); }
void Vrb_VerschuifBoutrijOmhoog(Bout& bt) { Vrb_VerschuifBoutrij(bt, false); }

void Vrb_AanpassenRandafstandEindrij(Bout& bt) {
    Context& c = bt.c;
    const STR_VRB_STATUS& s = c.s();
    const int n = std::min<int>(bt.b.NRij, VRB_MAX_BOUTRIJEN);
    // Only the first and the last row have an edge distance to adjust. A pattern with one row is
    // treated as a first row.
    if (s.Rij != 1 && (s.Rij != n || n < 1)) return;
    if (bt.BuisAnkers()) {
        // The edge distance is (h - Hoh) / 2, so a correction on it takes twice that amount on the
        // gauge.
        Vrb_ZetAnkerHoh(bt, 2 * Vrb_BepGrensAfronding(s, 5), 5);
        return;
    }
    CString oud, nieuw;
    int32_t g = 0;
    if (s.Rij == 1) {
        Vrb_AanpassenMetOnderdeel(&bt.b.v[0], 5, c.vrb, c.index, 20, 35, &oud, &nieuw, &g, c.melding);
    } else {
        const float h = bt.Hoogte();
        const float voor = bt.b.v[n - 1];
        // For the last row the limits apply to the distance from the top edge, not to the level,
        // so it is converted and converted back. Height 300 and level 270 give 30; if that becomes
        // 40, the level becomes 260. The message shows levels, hence it is made here and not by
        // the helper.
        float afstand = h - voor;
        Vrb_BrengBinnenGrenzen(&afstand, 5, c.vrb, c.index, &oud, &nieuw, &g);
        bt.b.v[n - 1] = h - afstand;
        if (g) *c.melding = Vrb_MaakAanpasMelding(20, 35, Tekst2(voor), Tekst2(bt.b.v[n - 1]));
    }
    if (g) *c.gewijzigd = 1;
}

void Vrb_AanpassenHoekafstand(Bout& bt) {
    const STR_VRB_STATUS& s = bt.c.s();
    if (bt.BuisAnkers()) {
        Vrb_ZetAnkerHoh(bt, 2 * Vrb_BepGrensAfronding(s, 5), 5);
        return;
    }
    const float stap = bt.Stap(5, 1);
    const float oud = bt.b.AfstandTotHoek;
    bt.b.AfstandTotHoek = s.Waarde > s.Max ? Neer(oud - (s.Waarde - s.Max), stap) : Neer(oud - (s.Min - s.Waarde), stap);
    bt.Melding(59, 19, oud, bt.b.AfstandTotHoek);
}

// i counts from 0 and must be an existing row, so the pattern has at least one row; the last line
// clears the place that comes free.
void VerwijderRij(STR_BOUTEN_PLAAT& b, int i) {
    const int n = std::min<int>(b.NRij, VRB_MAX_BOUTRIJEN);
    for (int k = i; k < n - 1; ++k) b.v[k] = b.v[k + 1];
    b.v[n - 1] = 0;
    b.NRij = static_cast<int16_t>(n - 1);
}

void Vrb_AanpassenRijafstand(Bout& bt) {
    Context& c = bt.c;
    const STR_VRB_STATUS s = c.s();
    STR_BOUTEN_PLAAT& b = bt.b;
    const int n = std::min<int>(b.NRij, VRB_MAX_BOUTRIJEN);
    const int r = s.Rij;
    // The spacing above row r needs row r + 1.
    if (r < 1 || r + 1 > n) {
        RijGeldig(b, 0);
        return;
    }
    // t is the spacing between rows r and r + 1, t2 the one above it, or 0 when r + 1 is the top
    // row. The cases below run in a fixed order: drop a row, add a row, and only then move one.
    const float t = b.v[r] - b.v[r - 1];
    const float t2 = (r > n - 2) ? 0 : b.v[r + 1] - b.v[r];
    // The lower row of the pair goes. Rows 50, 90 and 150 with Min 60 and Max 200: 40 is too small
    // and the 60 above it is under half of Max, so 50 is dropped. Below 10 the row goes whatever
    // the limits are.
    if ((s.Min > t && t2 > 0.01f && t2 < 0.5f * s.Max) || t < 10) {
        VerwijderRij(b, r - 1);
        *c.melding = Vrb_GetFrmMeldingTekst(42);
        *c.gewijzigd = 1;
        return;
    }
    // A gap well over the limit gets an extra row, provided the array has a place left. Rows 50
    // and 350 with Max 200: 300 exceeds 250, so a row at 200 comes between them.
    if (t > 1.25f * s.Max && n < VRB_MAX_BOUTRIJEN) {
        // Runs from the top down, so no level is overwritten before it has been moved up.
        for (int k = n; k > r; --k) b.v[k] = b.v[k - 1];
        b.v[r] = Rond(b.v[r - 1] + t / 2, 5, 0);
        b.NRij = static_cast<int16_t>(n + 1);
        *c.melding = Vrb_GetFrmMeldingTekst(42);
        *c.gewijzigd = 1;
        return;
    }
    if (r > 1 || n < r + 1) {
        float afstand = t;
        CString oud, nieuw;
        int32_t g = 0;
        Vrb_BrengBinnenGrenzen(&afstand, 5, c.vrb, c.index, &oud, &nieuw, &g);
        if (!g) return;
        // The upper row stays and row r moves: with rows at 120 and 200 and a new spacing of 90,
        // row r goes to 110. The spacing below it changes along with it.
        const float voor = b.v[r - 1];
        b.v[r - 1] = b.v[r] - afstand;
        bt.Melding(20, 35, voor, b.v[r - 1]);
        return;
    }
    // Just the spacing between rows 1 and 2 gets this far. Row 1 also has an edge distance, so the
    // messages about that are consulted before a row is chosen to move.
    const float h = bt.Hoogte();
    int gekozen = -1;
    for (int i = 0; i < Vrb_AantalStatus(c.vrb); ++i) {
        const STR_VRB_STATUS& e = c.vrb->stat[i];
        if ((e.Melding != 107 && e.Melding != 103 && e.Melding != 104) || e.Rij != r || !(e.Max < h / 2)) continue;
        // Of the matching messages the one with the smallest Max counts, being the tightest limit.
        if (gekozen < 0 || e.Max < c.vrb->stat[gekozen].Max) gekozen = i;
    }
    if (gekozen >= 0) {
        const float W = c.vrb->stat[gekozen].Waarde, M = c.vrb->stat[gekozen].Max;
        // There is room while the value is under 95 percent of its limit: with Max 100 a value of
        // 94 counts, while at 96 row 2 moves instead.
        if (W > 0.01f && W < 0.95f * M) {
            const float voor = b.v[0];
            if (KRVRB_IsTypeOfVerbinding(c.vrb, 4, 0) == 1) {
                const float F = Op((t - s.Max) * 0.5, 2.5);
                b.v[0] += F;
                b.v[n - 1] -= F;
                bt.Melding(20, 35, voor, b.v[0]);
            } else {
                CString oud, nieuw;
                int32_t g = 0;
                Vrb_AanpassenMetOnderdeel(&b.v[0], 5, c.vrb, gekozen, 20, 35, &oud, &nieuw, &g, c.melding);
                if (g) *c.gewijzigd = 1;
            }
            return;
        }
    }
    const float voor = b.v[r];
    // Row 2 lands on the limit itself, without rounding: spacing 40 with Min 60 moves it up by 20.
    // A spacing that is not below Min goes to Max. Rows above it stay where they are.
    b.v[r] += (s.Min > t ? s.Min : s.Max) - t;
    bt.Melding(20, 35, voor, b.v[r]);
}

// Chooses the remedy: 1 changes the gauge, 2 widens the plate by the shortage, 3 widens it by one
// step of 5, and 4 gives up with a message.
int32_t Vrb_BepHohAanpasWijze(const Context& c, float breedte, float beschikbaar, float vlak) {
    const STR_VRB_STATUS& s = c.s();
    // One step of 5 has to fit: a plate of 200 needs 205 available.
    const bool ruimte = beschikbaar >= breedte + 5;
    int32_t wijze = 0;
    if (c.melden == 1) {
        if (s.Min > s.Waarde)
            wijze = 1;
        else if (s.Min > s.Max && ruimte)
            wijze = 2;
        else if (s.Min + 5 > s.Waarde && ruimte)
            wijze = 3;
        else
            wijze = 1;
    } else {
        // After the second attempt the plate is widened even without room, so repeated passes do
        // not keep trying the gauge.
        wijze = (c.poging > 2 || (s.Waarde > s.Max && ruimte)) ? 2 : 1;
    }
    // Comes last because it overrules the choice above: a gauge wider than the flat part is not
    // solved by any of the other ways.
    if (s.Waarde > vlak && (c.poging >= 2 || c.melden == 1)) wijze = 4;
    return wijze;
}

void Vrb_AanpassenHoh(Bout& bt) {
    Context& c = bt.c;
    STR_VRB_STATUS& s = c.s();
    const STR_VERBINDING* vrb = c.vrb;
    const bool hoeken = bt.methode == 5;
    const float tw = vrb->inv.pg[c.zijde - 1].tw;
    const STR_HOEKSTAAL& hk = vrb->inv.hk_lf[c.z()];
    // For angles beschikbaar stays 0, so there is never room and way 3 cannot come out; way 2 can,
    // through the attempt count.
    float breedte = 0, beschikbaar = 0;
    if (hoeken) {
        breedte = 2 * (hk.KeuzeKorteBeenKops == 1 ? hk.pg.b : hk.pg.h) + tw;
    } else {
        breedte = vrb->inv.plt[c.z()].b;
        beschikbaar = vrb->inv.alg.VerbType == 3 ? vrb->inv.plt[1 - c.z()].b : ProfAfm_B(vrb, 0);
    }
    // The flat part of a type 12 column is what remains after walls and corner radii: 200 wide, 10
    // thick and radius 15 leaves 150. The 9999 stands for no limit.
    const float vlak = (vrb->inv.pg[0].type == 12 && vrb->inv.alg.VerbType != 3)
                           ? ProfAfm_B(vrb, 0) - 2 * ProfAfm_tw(vrb, 0) - 2 * ProfAfm_r(vrb, 0)
                           : 9999.0f;
    const int32_t wijze = Vrb_BepHohAanpasWijze(c, breedte, beschikbaar, vlak);
    if (wijze == 4) {
        QnMessageBoxAfx(Vrb_GetFrmMeldingTekst(61), MB_OK | MB_ICONEXCLAMATION, 0);
        return;
    }
    if (hoeken) {
        if (wijze != 1) {
            if (c.melden == 1) QnMessageBoxAfx(Vrb_GetFrmMeldingTekst(59), MB_OK | MB_ICONEXCLAMATION, 0);
            return;
        }
        float& A = bt.b.AfstandTotHoek;
        if (s.Min > s.Waarde) {
            const float st = bt.Stap(2.5, 1);
            const float g0 = s.ePlek == 0 ? 2 * A + tw : 0;
            // The gauge over angles is twice the corner distance plus the web. At location 0 with
            // A 50, web 8, a shortage of 7 and step 2.5, it goes from 108 to 117.5, and A becomes
            // 55 after rounding.
            const float g1 = Op(g0 + Op(s.Min - s.Waarde, st), st);
            A = Op((g1 - tw) / 2, 1);
            bt.Melding(59, 34, g0, g1);
        } else {
            const float oud = A;
            // Halved because both angles share the excess.
            A = Neer(A - (s.Waarde - s.Max) / 2, bt.Stap(5, 1));
            bt.Melding(59, 34, oud, A);
        }
        return;
    }
    if (wijze == 1) {
        if (s.Min > s.Waarde) {
            const float st = bt.Stap(2.5, 1);
            const float oud = bt.b.Hoh;
            bt.b.Hoh = Op(oud + Op(s.Min - s.Waarde, st), st);
            bt.Melding(20, 34, oud, bt.b.Hoh);
        } else {
            CString oud, nieuw;
            int32_t g = 0;
            Vrb_AanpassenMetOnderdeel(&bt.b.Hoh, bt.Stap(5, 1), c.vrb, c.index, 20, 34, &oud, &nieuw, &g, c.melding);
            if (g) *c.gewijzigd = 1;
        }
        return;
    }
    float& b = c.vrb->inv.plt[c.z()].b;
    const float oud = b;
    float groei = 5;
    if (wijze == 2) {
        if (s.Min > s.Waarde)
            groei = Neer(s.Min - s.Waarde, 5);
        else if (s.Min > s.Max)
            groei = Op(s.Min - s.Max, 5);
        else if (s.Waarde > s.Max)
            groei = Op(s.Waarde - s.Max, 5);
        else
            groei = -Op(s.Waarde - s.Max, 5);
    }
    b = Op(b + groei, 5);
    bt.Melding(18, 2, oud, b);
    // s is a reference, so this changes the stored message itself: from here on it points at the
    // plate, the part that was widened, and no longer at the bolts.
    s.Onderdeel = 18;
}

}  // namespace

// The result tells whether the code belongs to this group, not whether something changed; that is
// in c.gewijzigd. False leaves the message to another group.
bool GroepBouten(Context& c) {
    const int32_t code = c.s().Melding;
    switch (code) {
        case 20: case 59: case 60:
            if (c.uitlegInPas) Vrb_ToonAanpasUitleg(code);
            return true;
        case 101: case 103: case 104: case 107: case 108: case 347: case 348: break;
        default: return false;
    }
    // Has to come before the next line, which uses the location as an index. The code does belong
    // here, so the answer is still true.
    if (!PlekGeldig(c.s().ePlek)) return true;
    Bout bt{c, c.vrb->inv.btp[c.s().ePlek][c.z()], c.vrb->inv.pa[c.zijde - 1].Methode};
    switch (code) {
        case 101: Vrb_VergrootHohOfHoekafstand(bt); break;
        case 103: Vrb_VerschuifBoutrijOmlaag(bt); break;
        case 104: Vrb_VerschuifBoutrijOmhoog(bt); break;
        case 107: Vrb_AanpassenRandafstandEindrij(bt); break;
        case 108: Vrb_AanpassenHoekafstand(bt); break;
        case 347: Vrb_AanpassenRijafstand(bt); break;
        case 348: Vrb_AanpassenHoh(bt); break;
        default: break;
    }
    return true;
}

}  // namespace vrbaanpassen
