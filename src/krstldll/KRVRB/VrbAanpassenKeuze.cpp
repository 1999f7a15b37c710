// The entry of the adjustment: the priority gate, the passes over the beam sides, the adjuster
// groups in their order and the codes that switch options, start a redesign or only explain.
#include <cstdio>

#include "TTAssert.h"
#include "VrbAanpassen_intern.h"
#include "VrbOntwerp.h"
#include "kr_guard.h"
#include "krmbx.h"
#include "vrbconfiguraties.h"
#include "vrbinstellingen.h"
#include "vrbstatus.h"
#include "vrbutil.h"

using namespace vrbaanpassen;

namespace {

constexpr const char* kBron = "src/krstldll/KRVRB/VrbAanpassenKeuze";

// Both ends of a range count, so a single code is written as a pair with equal ends, such as {10,
// 10}.
bool InBereik(int32_t code, std::initializer_list<std::pair<int16_t, int16_t>> bereiken) {
    for (const auto& [van, tot] : bereiken)
        if (code >= van && code <= tot) return true;
    return false;
}

// Explained in the first pass only.
bool IsUitlegCode(int32_t c) {
    // Codes 164, 270 and 281 fall in gaps between these ranges because NaGroepen handles them in
    // its switch before it asks this list. The first range starts at -1, so a code below zero can
    // get an explanation too.
    return InBereik(c, {{-1, 4},    {10, 10},   {12, 12},   {18, 18},   {52, 52},   {57, 58},   {61, 61},
                        {99, 99},   {163, 163}, {165, 166}, {196, 196}, {201, 201}, {253, 254}, {256, 256},
                        {268, 269}, {271, 271}, {277, 280}, {282, 283}, {285, 287}, {290, 290}, {293, 294},
                        {298, 299}, {309, 309}, {340, 341}, {352, 354}, {357, 357}, {360, 365}});
}

// Explained in every pass.
bool IsAlleenUitleg(int32_t c) {
    // This list is tested before NaGroepen runs. A code added here therefore no longer reaches the
    // switch there, and its adjustment stops working.
    return InBereik(c, {{203, 207}, {209, 222}, {225, 228}, {230, 233}, {235, 235}, {237, 245}, {291, 291},
                        {333, 337}, {339, 339}, {342, 342}});
}

// The text is used as a printf format with one int behind it, so it may hold one integer
// conversion and no %s. Results longer than 1023 characters are cut off.
CString MetGetal(const CString& formaat, int32_t getal) {
    char buffer[1024];
    std::snprintf(buffer, sizeof buffer, static_cast<const char*>(formaat), static_cast<int>(getal));
    return CString(buffer);
}

// Turns the side of the message into the passes to make. Side 5 stands for sides 2 and 3 together.
// In a symmetric connection that also passes the type test it gives side 2 alone, and
// AanpassenWaarde copies the result to side 3 afterwards. A side other than 2, 3 or 5 gives one
// pass, on side 2 when pa[1].Keuze is set and otherwise on side 3.
void Vrb_BepZijdeBereik(const STR_VERBINDING* vrb, const STR_VRB_STATUS& s, int32_t* eerste, int32_t* laatste) {
    if (s.Zijde == 5) {
        *eerste = 2;
        *laatste = (vrb->inv.alg.Symmetrisch == 1 && KRVRB_IsTypeOfVerbinding(vrb, 6, 0) == 1) ? 2 : 3;
    } else if (s.Zijde == 2 || s.Zijde == 3) {
        *eerste = *laatste = s.Zijde;
    } else {
        *eerste = *laatste = vrb->inv.pa[1].Keuze != 0 ? 2 : 3;
    }
}

// Codes 260 and 261 pass through here without setting an option; for them the message is all that
// happens.
void Vrb_ZetOptie(STR_VERBINDING* vrb, int32_t code) {
    STR_ALGEMEEN& alg = vrb->inv.alg;
    switch (code) {
        case 262: alg.KlassKonstr = 1; break;
        case 263: alg.KolomKlassifikatie = 2; break;
        case 264: alg.RekenModel = 1; break;
        case 265: alg.BoutRijKrachtVerdelingMoment = 2; break;
        default: break;
    }
}

// The code travels in a float field, so it is rounded before the cast cuts off the fraction:
// 263.9998 becomes 264 and not 263. This holds for values from zero up.
int32_t OptieCode(const STR_VRB_STATUS& s) { return static_cast<int32_t>(s.Waarde + 0.5f); }

bool IsMeldOptie(int32_t code) { return code == 260 || code == 261 || code == 264 || code == 265; }

void Vrb_AanpassenOptieMetMelding(Context& c, int32_t code) {
    if (c.melden == 1) {
        char buffer[1024] = {};
        // The text number is the base plus the code, so code 264 reads text 48044. The buffer
        // starts zeroed, so a failed load shows an empty message and no stray bytes.
        LoadStringA(KRLIB_GetTxtLib(), 47780 + static_cast<UINT>(code), buffer, sizeof buffer);
        QnMessageBoxAfx(buffer, MB_OK | MB_ICONEXCLAMATION, 0);
    }
    // The option is set whether or not the message was shown; melden governs the display alone.
    Vrb_ZetOptie(c.vrb, code);
}

// Answers code 111 by the part named in the message. The bolt parts get a new bolt pattern and set
// gewijzigd. Part 98 carries an option code in Waarde, and setting that option leaves gewijzigd as
// it was.
void Vrb_HerontwerpOnderdeel(Context& c) {
    const int32_t deel = c.s().Onderdeel;
    switch (deel) {
        case 20: case 21: case 22: case 30: case 31: case 32: case 59:
            KRVRB_Ontwerp_BoutPatroon(c.venster, c.vrb, c.ontwerp, c.type, c.std, c.bestand, 0);
            *c.gewijzigd = 1;
            return;
        case 98: {
            const int32_t code = OptieCode(c.s());
            if (IsMeldOptie(code)) {
                Vrb_AanpassenOptieMetMelding(c, code);
            } else if (c.melden == 1) {
                char buffer[1024];
                std::snprintf(buffer, sizeof buffer, static_cast<const char*>(Vrb_GetFrmMeldingTekst(43)),
                              static_cast<double>(c.s().Waarde));
                QnMessageBoxAfx(buffer, MB_OK | MB_ICONEXCLAMATION, 0);
            }
            return;
        }
        // These parts end without a word, whereas a part that is not listed at all gets text 44
        // from the default branch.
        case 11: case 12: case 13: case 14: case 15: case 16: case 17: case 18: case 19:
        case 41: case 46: case 52: case 55: case 57: case 62:
            return;
        default:
            if (c.melden == 1) Vrb_ToonMelding(Vrb_GetFrmMeldingTekst(44), CString());
            return;
    }
}

void Vrb_HerontwerpAfdekplaatOfSchotten(Context& c) {
    int eerste = 0, laatste = -1;
    // A BovOnd other than 0, 1 or 2 leaves the connection untouched.
    if (!Vrb_BepBovOndBereik(c.s().BovOnd, &eerste, &laatste)) return;
    const float las = c.ontwerp ? c.ontwerp->Las_T_Faktor : 0.0f;
    const int32_t type = c.vrb->inv.alg.VerbType;
    for (int bo = eerste; bo <= laatste; ++bo) {
        if (type == 2 || type == 5) {
            KRVRB_Ontwerp_Afdekplaat(c.venster, c.vrb, 1, c.bestand, las);
            *c.gewijzigd = 1;
        } else if (type == 4 || type == 6) {
            // The index bo counts from zero for kon, while the design call takes the position
            // counted from one. With BovOnd 2 the loop runs for bo = 1, reads kon[1] and passes 2.
            KRVRB_Ontwerp_KolomSchot(c.venster, c.vrb, bo + 1, 1, c.vrb->inv.kon[bo][0].Keuze,
                                     c.vrb->inv.kon[bo][1].Keuze, c.bestand, las,
                                     c.type ? c.type->SchotZelfdeHoek : 0);
            *c.gewijzigd = 1;
        }
    }
}

void Vrb_HerontwerpHoekstaal(Context& c) {
    // The redesign applies to part 55 alone; other parts get at most the message.
    if (c.s().Onderdeel != 55) {
        if (c.melden == 1) QnMessageBoxAfx(Vrb_GetFrmMeldingTekst(60), MB_OK | MB_ICONEXCLAMATION, 0);
        return;
    }
    float been = c.vrb->inv.hk_lf[c.z()].pg.h;
    Vrb_KiesHoekstaal(c.venster, c.vrb, c.ontwerp, c.std, c.zijde, c.s().Min, &been);
    *c.gewijzigd = 1;
}

// Reached when no adjuster group and no explanation-only code took the message. The switch goes
// first, then the list of explained codes, and what is left is reported as having no adjustment.
void NaGroepen(Context& c) {
    const int32_t code = c.s().Melding;
    switch (code) {
        case 111: Vrb_HerontwerpOnderdeel(c); return;
        case 161: Vrb_AanpassenPlaatrandBijFlens(c); return;
        case 164: Vrb_AanpassenLengteBovenkolom(c); return;
        case 260: case 261: case 264: case 265: Vrb_AanpassenOptieMetMelding(c, OptieCode(c.s())); return;
        case 262: {
            // The frame classification that this code sets is a change of the connection and is
            // reported as one.
            const int32_t oud = c.vrb->inv.alg.KlassKonstr;
            Vrb_ZetOptie(c.vrb, code);
            // When KlassKonstr already was 1 nothing is reported, so repeating the same message
            // does not count as a new change.
            if (oud != c.vrb->inv.alg.KlassKonstr) {
                *c.gewijzigd = 1;
                *c.melding = Vrb_MaakAanpasMeldingUitStatus(c.vrb, c.index, MetGetal("%d", oud),
                                                            MetGetal("%d", c.vrb->inv.alg.KlassKonstr));
            }
            return;
        }
        case 263: Vrb_ZetOptie(c.vrb, code); return;
        case 266: Vrb_HerontwerpAfdekplaatOfSchotten(c); return;
        case 270: Vrb_GeenAanpassing(c); return;
        case 274: Vrb_AanpassenPlaatdikteBijOnderdeel(c); return;
        case 275: Vrb_HerontwerpHoekstaal(c); return;
        case 276: Vrb_AanpassenLasBijOnderdeel(c); return;
        case 281: Vrb_AanpassenLengteSymmetrisch(c); return;
        default: break;
    }
    if (IsUitlegCode(code)) {
        // A message for both sides comes by twice, and this test keeps the same explanation from
        // appearing a second time.
        if (c.eerstePas) Vrb_ToonAanpasUitleg(code);
        return;
    }
    Vrb_GeenAanpassing(c);
}

void AanpassenWaarde(Context& c) {
    STR_VERBINDING* vrb = c.vrb;
    // A copy, so the choice of sides, the loop and the closing steps all work from the message as
    // it was on entry, whatever the adjusters do to the connection.
    const STR_VRB_STATUS s = c.s();

    int16_t fouten = 0;
    KRVRB_BepAantalVanStatus(vrb, 6, 10, &fouten);
    // While messages in the range 6 to 10 are open, one of priority 5 or lower is refused with a
    // text. With a priority 7 open, a message of priority 3 stops here and one of priority 6 goes
    // on. Priority 0 gets this text too, because the silent return comes after the gate.
    if (fouten > 0 && s.Prioriteit <= 5) {
        CString tekst = MetGetal(Vrb_GetFrmMeldingTekst(38), s.Prioriteit);
        tekst += (c.programmaVlag != 0) ? CString("!") : Vrb_GetFrmMeldingTekst(39);
        QnMessageBoxAfx(tekst, MB_OK | MB_ICONINFORMATION, 0);
        return;
    }
    if (s.Prioriteit <= 0) return;

    int32_t eerste = 2, laatste = 2;
    Vrb_BepZijdeBereik(vrb, s, &eerste, &laatste);
    for (int32_t zijde = eerste; zijde <= laatste; ++zijde) {
        c.zijde = zijde;
        c.eerstePas = zijde == eerste;
        // False just in the side 3 pass of a message for both sides. A message for side 3 alone
        // has a single pass, and there it is true.
        c.uitlegInPas = !(s.Zijde == 5 && zijde == 3);
        *c.gewijzigd = 0;
        // The first group that recognises the code ends the pass, even when it found nothing to
        // change, so the order of the groups decides who gets a code.
        if (GroepRanden(c) || GroepBouten(c) || GroepEenvoudig(c)) continue;
        if (IsAlleenUitleg(s.Melding)) {
            Vrb_ToonAanpasUitleg(s.Melding);
            continue;
        }
        NaGroepen(c);
    }

    if (*c.gewijzigd != 1) return;
    // The same condition under which Vrb_BepZijdeBereik limited the work to side 2. The two must
    // change together, or side 3 is left behind or overwritten after a pass of its own.
    if (vrb->inv.alg.Symmetrisch == 1 && KRVRB_IsTypeOfVerbinding(vrb, 6, 0) == 1 && s.Zijde == 5)
        KRVRB_MaakZijdeGegevensSymmetrisch(vrb, 2, 3);
    // For both sides the update runs for side 2. The call takes the side counted from zero, so
    // side 2 becomes 0 and side 3 becomes 1; other side values skip it.
    const int32_t zijde = s.Zijde == 5 ? 2 : s.Zijde;
    if (zijde == 2 || zijde == 3) KRVRB_UpdateEnkeleBoutrijenBijDoorgaandProfiel(vrb, zijde - 2);
}

}  // namespace

KR_CAPI void KRVRB_AanpassenWaarde(HWND venster, STR_VERBINDING* vrb, int32_t index, int32_t melden, int32_t poging,
                                   const STR_ONTWERPGEGEVENS* ontwerp, const STR_ONTWERPTYPE* type,
                                   STR_STANDAARD_INSTELLINGEN* std, const int32_t* programma, const char* bestand,
                                   int32_t* gewijzigd, CString* melding) {
    KrGuardVoid([&] {
        // Cleared before the checks, so the caller reads 0 after an early return as well. The text
        // in melding is not cleared here and has meaning only when gewijzigd is 1.
        if (gewijzigd) *gewijzigd = 0;
        if (!vrb || !gewijzigd || !melding) return;
        if (index < 0 || index >= Vrb_AantalStatus(vrb)) {
            TT_WarningMessage("index", kBron, __LINE__, "Status message index out of range");
            return;
        }
        Context c;
        c.venster = venster;
        c.vrb = vrb;
        c.index = index;
        c.melden = melden;
        c.poging = poging;
        c.ontwerp = ontwerp;
        c.type = type;
        c.std = std;
        c.bestand = bestand;
        c.gewijzigd = gewijzigd;
        c.melding = melding;
        // A null programma counts as 0, which makes the priority gate end its text with message 39
        // instead of an exclamation mark.
        c.programmaVlag = programma ? *programma : 0;
        AanpassenWaarde(c);
    });
}
