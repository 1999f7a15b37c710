/*
 * Fills a connection record with the defaults of a new connection and keeps the last used profiles
 * in step with the settings. KRVRB_InitNieuweVerbinding clears the record, marks the members that
 * the type has, takes their profiles from the settings and then hands over to one of four
 * builders: base plate, beam and column, tubes or brace. Presence and methods have to be set
 * before profiles are taken, because absent members are skipped and the profile check reads the
 * methods. The bolt places have to be set before the bolts are filled in. Forces, output settings,
 * allocated data and the filling of gaps come last.
 */
#include "vrbinit.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "TTAssert.h"
#include "kr_guard.h"
#include "plat_krlib.h"
#include "plat_krprf.h"
#include "vrballoc.h"
#include "vrbbeton.h"
#include "vrbcheck.h"
#include "vrbconfiguraties.h"
#include "vrbfile_profielgegevens.h"
#include "vrbfile_vrb_file.h"
#include "vrbinstellingen.h"
#include "vrbstruct.h"
#include "vrbutil.h"

namespace {

// Cuts a name that is too long and still ends it with a zero; a null source gives an empty name.
void KopieerNaam(char* doel, size_t grootte, const char* bron) { std::snprintf(doel, grootte, "%s", bron ? bron : ""); }

// The methods of positions 2 and 3 that the profile check of a group gets.
void MethodenVoorGroep(const STR_VERBINDING* vrb, int32_t groep, int32_t* m2, int32_t* m3) {
    // Groups 3 and 4 have fixed methods. The others read them from the record, which is why
    // InitNieuweVerbinding stores the methods before it loads the profiles.
    switch (groep) {
        case 3: *m2 = *m3 = 2; break;
        case 4: *m2 = *m3 = 1; break;
        default: *m2 = vrb->inv.pa[1].Methode; *m3 = vrb->inv.pa[2].Methode; break;
    }
}

// The last-used profile of present member i of defaults group g, or the group's own profile when
// the type does not allow it.
void NeemLaatstGebruiktProfiel(STR_VERBINDING* vrb, STR_STANDAARD_INSTELLINGEN* std, int32_t groep, int i) {
    if (groep < 1 || groep > VBI_LAATSTE_GROEP || i < 0 || i >= MXVRBPA) return;
    if (vrb->inv.pa[i].Keuze != 1) return;
    char* naam = std->Std[groep - 1][i].Profiel;
    // The stored name may fill its field to the last byte. Without this zero the loop below could
    // run past the end.
    naam[sizeof std->Std[0][0].Profiel - 1] = '\0';
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char can hold.
    for (char* c = naam; *c; ++c) *c = static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
    int32_t m2 = 0, m3 = 0;
    MethodenVoorGroep(vrb, groep, &m2, &m3);
    // naam points into the settings, so a refused profile is replaced there as well as in the
    // record, and the upper case stays there too. The check numbers positions from 1, hence i + 1.
    if (!KRVRB_IsProfielToegestaan(vrb->inv.alg.VerbType, naam, vrb->inv.pa[i].eIsZ, m2, m3, i + 1))
        KopieerNaam(naam, sizeof std->Std[0][0].Profiel, Vrb_StandaardProfiel(groep, i));
    KRVRB_CopyProfielNaamEnRichting(vrb, i, naam);
}

void NeemProfiel(STR_VERBINDING* vrb, STR_STANDAARD_INSTELLINGEN* std, int i) {
    NeemLaatstGebruiktProfiel(vrb, std, KRVRB_GetVerbInitGroep(vrb->inv.alg.VerbType), i);
}

// Positions count from 1. Nothing is switched off here, so the other members keep the value that
// the record was initialised with.
void ZetAanwezig(STR_VERBINDING_INVOER& inv, std::initializer_list<int> posities) {
    for (int p : posities) inv.pa[p - 1].Keuze = 1;
}

void AanwezigeLeden(STR_VERBINDING_INVOER& inv, int32_t type, int32_t doorgaand) {
    switch (type) {
        case 1: ZetAanwezig(inv, {2}); break;
        // Types 2 and 4 have one beam, whose position depends on the continuous member: 2 for a
        // continuous column, otherwise 3.
        case 2: case 4: ZetAanwezig(inv, {1, doorgaand == VBD_KOLOM ? 2 : 3}); break;
        case 3: ZetAanwezig(inv, {2, 3}); break;
        case 5: ZetAanwezig(inv, {1, 2, 3}); break;
        case 6: ZetAanwezig(inv, {1, 2, 3, 4}); break;
        case 11: case 12: ZetAanwezig(inv, {1, 2, 5}); break;
        case 13: ZetAanwezig(inv, {1, 2, 3, 5}); break;
        case 14: ZetAanwezig(inv, {1, 2, 3, 4, 5}); break;
        case 21: case 22: ZetAanwezig(inv, {2}); break;
        default: break;
    }
}

// The method of the beam sides from the method asked for; -1 when it gives none.
int32_t ZijdeMethode(int32_t type, int32_t methode) {
    // Methods 1 and 3 are merged: a base plate gets 3 for both and the other types get 1, so a
    // beam asked for with 3 ends up with 1. Only a number above 7 gives a warning; the other
    // values without a method of their own return -1 quietly.
    switch (methode) {
        case 2: case 5: case 6: case 7: return methode;
        case 1: case 3: return type == VBT_VOETPLAAT ? 3 : 1;
        default:
            if (methode > 7) TT_WarningMessage("FALSE", __FILE__, __LINE__, "Unknown connection method");
            return -1;
    }
}

void AlgemeneGegevens(STR_VERBINDING_INVOER& inv, int32_t type, const STR_STANDAARD_INSTELLINGEN* std) {
    STR_ALGEMEEN& alg = inv.alg;
    alg.fyd = std->Fyd;
    alg.EStaal = 210000.0f;
    alg.KlassKonstr = std->eKlassKonstr;
    alg.RekenModel = 1;
    alg.BoutRijKrachtVerdelingMoment = 2;
    alg.BoutRijKrachtVerdelingDwarskracht = 3;
    alg.AfschuivingAktief = 1;
    alg.KeuzeActueleBoutrijkrachtenGebruiken = 0;
    alg.KolomKlassifikatie = 2;
    alg.StatischSysteem = 2;
    alg.PlastischScharnierAanwezig = 1;
    alg.KeuzeNormaalkrachtVerwerking = 1;
    alg.Art_6_2_7_1_h13_DrukGrens = 10.0f;
    alg.eAlternatieveMethodeTstub = 1;
    alg.Symmetrisch = type == 3 || type == 5 || type == 6 ? 1 : 0;
    // Each member starts with the general design strength, so alg.fyd has to be set before this
    // loop.
    for (STR_PROFIEL_ALG& pa : inv.pa) pa.fyd = alg.fyd;
}

// The grade of concrete named by its strength, with its cube and cylinder strengths.
void BetonKwaliteit(float sterkte, char* naam, size_t grootte, float* kubus, float* cilinder) {
    STRUCTMATERIAAL m{};
    // If the material is not found, the name and both strengths are left as they were.
    if (KRPRF_GetMateriaalVanKwaliteit(KRPRF_TotaleMateriaalNaam(MAT_BETON, 0), sterkte, nullptr, &m) != KRPRF_OK)
        return;
    KopieerNaam(naam, grootte, m.m_Kwaliteit);
    // The strengths are worked out from the name as it was copied, so the copy has to come first.
    KRVRB_BepBetonKubusEnCilinder(naam, kubus, cilinder);
}

// The column of a base plate is member 2, not member 1, and its anchors use the first bolt plate
// of side 2. The angle and the continuous member are fixed here, whatever the caller passed.
void Voetplaat(STR_VERBINDING* vrb, STR_STANDAARD_INSTELLINGEN* std, int32_t M) {
    STR_VERBINDING_INVOER& inv = vrb->inv;
    STR_POERGEGEVENS& prg = inv.prg;
    inv.alg.Hoek = 0.0f;
    inv.alg.DoorgaandProfiel = VBD_LIGGER;
    BetonKwaliteit(std->fBetonKwaliteit, prg.BetonKwaliteit, sizeof prg.BetonKwaliteit, &prg.BetonSterkteKubus,
                   &prg.BetonSterkteCilinder);
    BetonKwaliteit(std->fVoegKwaliteit, prg.VoegKwaliteit, sizeof prg.VoegKwaliteit, &prg.VoegSterkteKubus,
                   &prg.VoegSterkteCilinder);
    prg.EBeton = std->EBeton;
    prg.EVoeg = std->EVoeg;
    prg.VoegHelling = 45.0f;
    prg.PoerHelling = 90.0f;
    prg.KeuzeIndrukkingsPrent = 1;
    prg.IndrukprentIteratief = 1;
    STR_PROFIEL_ALG& kolom = inv.pa[1];
    kolom.Methode = M;
    kolom.L = 6000.0f;
    kolom.eMomentRichting = -1;
    inv.pg[1].gewalst = 1;
    NeemProfiel(vrb, std, 1);
    STR_BOUTEN_PLAAT& ankers = inv.btp[0][0];
    ankers.BoutKwal = std->AnkerKwaliteit;
    ankers.BoutSoort = VRB_BOUT_ANKER;
    ankers.MilieuKorrosief = std->eMilieuKorrosief;
    ankers.GeroldOfGesneden = 2;
    ankers.PlaatsAfschuifvlak = 1;
    ankers.KeuzeKrachtsRichting = 0;
    KRVRB_InitVoetplaatAnkerplaatDefaults(&ankers);
}

// The bolts of present beam side s.
void ZijdeBouten(STR_VERBINDING_INVOER& inv, int32_t type, int s, const STR_STANDAARD_INSTELLINGEN* std) {
    const STR_PROFIEL_ALG& pa = inv.pa[s - 1];
    // Handles the bolt groups that KRVRB_InitBoutPlekData gave the side, limited to the two that
    // are filled here. Method 1 gives group 0, method 5 gives 0 and 1, and method 7 only group 1.
    // Method 4 has six places, but the loop still stops after group 1.
    for (int g = pa.eOffsetPlek; g < pa.eOffsetPlek + pa.nPlek && g < 2; ++g) {
        if (g < 0) continue;
        STR_BOUTEN_PLAAT& b = inv.btp[g][s - 2];
        b.BoutKwal = std->BoutKwaliteit;
        // On a hollow section column, group 0 turns normal bolts into blind ones and leaves
        // another kind alone. Type 3 is left out because it has no column.
        if (g == 0 && type != 3 && inv.pg[0].type == PRF_KOKER) {
            if (b.BoutSoort == VRB_BOUT_NORMAAL) b.BoutSoort = VRB_BOUT_BLIND;
        } else {
            b.BoutSoort = VRB_BOUT_NORMAAL;
        }
        b.MilieuKorrosief = std->eMilieuKorrosief;
        b.GeroldOfGesneden = 1;
        b.PlaatsAfschuifvlak = 1;
        b.KeuzeKrachtsRichting = g == 1 ? 2 : 0;
    }
}

void LiggerKolom(STR_VERBINDING* vrb, STR_STANDAARD_INSTELLINGEN* std, int32_t type, int32_t methode, int32_t doorgaand,
                 int32_t M) {
    STR_VERBINDING_INVOER& inv = vrb->inv;
    // Member 4 takes over the presence of member 1 before its profile is fetched, since an absent
    // member gets no profile.
    inv.pa[3].Keuze = inv.pa[0].Keuze;
    inv.pa[0].Methode = 0;
    inv.pa[0].L = 3000.0f;
    NeemProfiel(vrb, std, 0);
    if (KRVRB_IsBovenProfielAanwezig(type)) {
        inv.pa[3].L = 3000.0f;
        NeemProfiel(vrb, std, 3);
    } else {
        inv.pa[3].L = 0.0f;
    }
    inv.pg[0].gewalst = 1;
    inv.pg[1].gewalst = 1;
    for (int s = 2; s <= 3; ++s) {
        STR_PROFIEL_ALG& pa = inv.pa[s - 1];
        // An absent side loses its method and is otherwise left alone.
        if (pa.Keuze != 1) {
            pa.Methode = 0;
            continue;
        }
        pa.L = 6000.0f;
        pa.Hoek = 0.0f;
        pa.Exc = 0.0f;
        pa.Methode = M;
        pa.eMomentRichting = -1;
        NeemProfiel(vrb, std, s - 1);
        ZijdeBouten(inv, type, s, std);
        // Tests the method asked for and not M, because ZijdeMethode does not return 4 for method
        // 4.
        if (methode == 4 || methode == 5 || methode == 7) pa.Speling = 5.0f;
    }
    inv.afd.BovOnd = type == 2 || type == 4 ? 1 : 0;
    inv.alg.Hoek = doorgaand == VBD_KOLOM ? 270.0f : 0.0f;
}

void Buisverbinding(STR_VERBINDING* vrb, STR_STANDAARD_INSTELLINGEN* std, int32_t type) {
    STR_VERBINDING_INVOER& inv = vrb->inv;
    for (int i = 0; i < 5; ++i) {
        STR_PROFIEL_ALG& pa = inv.pa[i];
        pa.fyd = inv.alg.fyd;
        pa.Methode = i == 0 || i == 4 ? 0 : 2;
        pa.L = 3000.0f;
        pa.Exc = 0.0f;
        // Called for all five members; those that the type does not have are skipped inside.
        NeemProfiel(vrb, std, i);
    }
    for (int i = 0; i < 4; ++i) {
        inv.pg[i].type = PRF_BUIS;
        inv.pg[i].warm_koud = 1;
        inv.pg[i].geladen = 0;
    }
    inv.alg.Hoek = 0.0f;
    // The angle for types 11 and 12. Types 13 and 14 replace it below.
    inv.pa[1].Hoek = 45.0f;
    // Two braces mirror each other at 135 and 45 degrees. In type 13 the second is the continuous
    // one; type 14 adds a third brace at 90 degrees, which is then the continuous one.
    if (type == 13) {
        inv.pa[1].Hoek = 135.0f;
        inv.pa[2].Hoek = 45.0f;
        inv.pa[1].eIsWandstaafDoorgaand = 0;
        inv.pa[2].eIsWandstaafDoorgaand = 1;
    } else if (type == 14) {
        inv.pa[1].Hoek = 135.0f;
        inv.pa[2].Hoek = 45.0f;
        inv.pa[3].Hoek = 90.0f;
        inv.pa[1].eIsWandstaafDoorgaand = 0;
        inv.pa[2].eIsWandstaafDoorgaand = 0;
        inv.pa[3].eIsWandstaafDoorgaand = 1;
    }
}

void Stabiliteitsverband(STR_VERBINDING* vrb, STR_STANDAARD_INSTELLINGEN* std) {
    STR_VERBINDING_INVOER& inv = vrb->inv;
    inv.alg.PlastischScharnierAanwezig = 0;
    STR_PROFIEL_ALG& staaf = inv.pa[1];
    // Presence has to be set before NeemProfiel, which skips an absent member.
    staaf.Keuze = 1;
    staaf.Methode = 1;
    NeemProfiel(vrb, std, 1);
    staaf.fyd = inv.alg.fyd;
    staaf.Hoek = 45.0f;
    staaf.L = 3000.0f;
    inv.pg[1].geladen = 0;

    const float d0 = 18.0f;  // hole of an M16 bolt
    inv.btg[0][0].DBNom = 16.0f;
    inv.btg[0][0].DGNom = d0;
    STR_BOUTEN_PLAAT& b = inv.btp[0][0];
    b.NRij = 2;
    b.db = 16.0f;
    b.BoutSoort = VRB_BOUT_NORMAAL;
    b.GeroldOfGesneden = 1;
    b.PlaatsAfschuifvlak = 1;
    b.KeuzeKrachtsRichting = 0;
    // The values of v run on from one to the next: end distance 27, second row at 27 + 54 = 81,
    // and the far end at 81 + 27 = 108. The three lines therefore have to stay in this order.
    b.v[0] = 1.5f * d0;
    b.v[1] = b.v[0] + 3.0f * d0;
    b.v[2] = b.v[1] + 1.5f * d0;
    b.Hoh = 3.0f * d0;
    // The brace's kind from its name: its section data are loaded later.
    b.HohBuiten = KRPRF_GetType(staaf.Profiel, nullptr) == PRF_STRIP ? 1.5f * d0 : 45.0f;
    b.BoutKwal = std->BoutKwaliteit;
    b.MilieuKorrosief = std->eMilieuKorrosief;

    // The gusset plate does not take a last used profile. It becomes present only here, and its
    // name is built from the hole: 3 * 18 = 54 gives STRIP54*10, just wide enough for an edge
    // distance of 27 on both sides.
    STR_PROFIEL_ALG& knoopplaat = inv.pa[0];
    knoopplaat.Keuze = 1;
    knoopplaat.Methode = 0;
    std::snprintf(knoopplaat.Profiel, sizeof knoopplaat.Profiel, "STRIP%.0f*%.0f", 3.0f * d0, 10.0f);
    knoopplaat.fyd = inv.alg.fyd;
    inv.pg[0].geladen = 0;
}

int32_t InitNieuweVerbinding(STR_VERBINDING* vrb, int16_t norm, int32_t type, int32_t methode, int32_t doorgaand,
                             const char* boutBestand, int32_t gekoppeld, STR_STANDAARD_INSTELLINGEN* std,
                             const STR_ONTWERPGEGEVENS* ontwerp) {
    // A type below 1 asks for the type from the settings.
    if (type < 1) type = std->eVerbType;
    KRVRB_FreeData(vrb, VRB_SIZE_VERBINDING);
    KRVRB_InitVerbindingRecord(vrb);
    STR_VERBINDING_INVOER& inv = vrb->inv;
    inv.alg.Norm = norm;
    inv.alg.VerbType = type;
    inv.alg.DoorgaandProfiel = doorgaand;
    AanwezigeLeden(inv, type, doorgaand);
    // Stores the method as it was asked for, so that the profile check below can read it. The
    // builders later replace it with the method from ZijdeMethode or with a fixed one.
    if (KRVRB_GetVerbGroep(type) == 1) {
        inv.pa[0].Methode = 0;
        inv.pa[3].Methode = 0;
        for (int s = 2; s <= 3; ++s)
            if (inv.pa[s - 1].Keuze == 1) inv.pa[s - 1].Methode = methode;
    }
    // Fails when the type belongs to no settings group. The record has been cleared by then, so a
    // return of 0 does not leave the old connection in place.
    if (!KRVRB_LoadLastUsedSectionsFromStdInstel(vrb, std)) return 0;
    AlgemeneGegevens(inv, type, std);

    bool buis = type >= 11 && type <= 14;
    bool verband = type == 21 || type == 22;
    // Base plates, beam joints and braces need their bolt places before the builders run; tubes
    // have no bolts here. Any other type, such as 7 or 15, stops with 0.
    if ((type >= 1 && type <= 6) || verband) {
        for (int s = 2; s <= 3; ++s)
            if (inv.pa[s - 1].Keuze == 1) KRVRB_InitBoutPlekData(vrb, s, methode);
    } else if (!buis) {
        return 0;
    }
    int32_t M = ZijdeMethode(type, methode);
    // Other types were turned away above, so the last branch only gets the braces, types 21 and
    // 22.
    if (type == VBT_VOETPLAAT)
        Voetplaat(vrb, std, M);
    else if (type <= 6)
        LiggerKolom(vrb, std, type, methode, doorgaand, M);
    else if (buis)
        Buisverbinding(vrb, std, type);
    else
        Stabiliteitsverband(vrb, std);

    KRVRB_Init_Krachten_Record(&inv.kra_cur);
    // The output settings from the settings file's output sections.
    Vrb_IO_UitvoerInstellingen(0, KRVRB_GetKrvrbXmlFile(), inv.KrachtenBC.nKnp, inv.KrachtenBC.nBC, vrb);
    KRVRB_AllocData(vrb, VRB_SIZE_VERBINDING);
    KRVRB_Init_StaafEnDrsnGeg(vrb, VRB_SIZE_VERBINDING);
    // Comes last, when members, bolts, forces and allocated data already have their defaults.
    KRVRB_AanvullenOntbrekendeGegevens(boutBestand, gekoppeld, std, ontwerp, vrb);
    return 1;
}

}  // namespace

// Returns 1 when the record has been filled and 0 for a null record, null settings or a type that
// is not handled. The settings are not just read: profile names in them are put in upper case and
// replaced if the type does not allow them.
KR_CAPI int32_t KRVRB_InitNieuweVerbinding(STR_VERBINDING* vrb, int16_t norm, int32_t type, int32_t methode,
                                           int32_t doorgaand, const char* boutBestand, int32_t gekoppeld,
                                           STR_STANDAARD_INSTELLINGEN* std, const STR_ONTWERPGEGEVENS* ontwerp) {
    return KrGuard(0, [&] {
        if (!vrb || !std) return 0;
        return InitNieuweVerbinding(vrb, norm, type, methode, doorgaand, boutBestand, gekoppeld, std, ontwerp);
    });
}

KR_CAPI void KRVRB_InitBoutPlekData(STR_VERBINDING* vrb, int32_t zijde, int32_t methode) {
    KrGuardVoid([&] {
        if (!vrb || (zijde != 2 && zijde != 3)) return;
        // The method is also the index into the table of eight places below, so it has to be
        // within 0 to 7.
        if (methode < 0 || methode > 7) {  // a negative method is as unknown as one above 7
            TT_WarningMessage("FALSE", __FILE__, __LINE__, "Unknown connection method");
            return;
        }
        STR_PROFIEL_ALG& pa = vrb->inv.pa[zijde - 1];
        static constexpr int16_t kPlekken[8] = {0, 1, 0, 1, 6, 2, 1, 1};
        pa.nPlek = kPlekken[methode];
        // Method 7 has a single place that starts at group 1, so group 0 stays unused; the others
        // start at 0.
        pa.eOffsetPlek = methode == 7 ? 1 : 0;
    });
}

KR_CAPI int32_t KRVRB_LoadLastUsedSectionsFromStdInstel(STR_VERBINDING* vrb, STR_STANDAARD_INSTELLINGEN* std) {
    return KrGuard(0, [&] {
        if (!vrb || !std) return 1;
        int32_t groep = KRVRB_GetVerbInitGroep(vrb->inv.alg.VerbType);
        // The group is an index into the settings, counted from 1. A type without a group gives 0,
        // on which InitNieuweVerbinding gives up.
        if (groep < 1 || groep > VBI_LAATSTE_GROEP) return 0;
        for (int i = 0; i < MXVRBPA; ++i) NeemLaatstGebruiktProfiel(vrb, std, groep, i);
        return 1;
    });
}

KR_CAPI void KRVRB_SaveLastUsedSectionsToStdInstel(const STR_VERBINDING* vrb, STR_STANDAARD_INSTELLINGEN* std) {
    KrGuardVoid([&] {
        if (!vrb || !std) return;
        int32_t groep = KRVRB_GetVerbInitGroep(vrb->inv.alg.VerbType);
        if (groep < 1 || groep > VBI_LAATSTE_GROEP) return;
        for (int i = 0; i < MXVRBPA; ++i) {
            const STR_PROFIEL_ALG& pa = vrb->inv.pa[i];
            // The name of an absent member is emptied and not left standing, so the settings show
            // exactly the members of the connection saved last in this group.
            KopieerNaam(std->Std[groep - 1][i].Profiel, sizeof std->Std[0][0].Profiel, pa.Keuze == 1 ? pa.Profiel : "");
        }
    });
}

// Stores a profile name in both the member and its section record, so that the two agree. The
// connection type has to be set already, because it decides how many section records are in use.
KR_CAPI void KRVRB_CopyProfielNaamEnRichting(STR_VERBINDING* vrb, int32_t i, const char* naam) {
    KrGuardVoid([&] {
        if (!vrb || i < 0 || i >= MXVRBPA) return;
        const char* n = naam ? naam : "";
        int32_t richting = KRPRF_BepaalProfielRichtingUitProfielnaam(n);
        STR_VERBINDING_INVOER& inv = vrb->inv;
        KopieerNaam(inv.pa[i].Profiel, sizeof inv.pa[i].Profiel, n);
        // Directions 1 and 3 count as turned about the weak axis; all others give 0.
        inv.pa[i].eIsZ = richting == 1 || richting == 3 ? 1 : 0;
        // Members beyond the last section record of this type keep only the name and the axis.
        if (i <= KRVRB_GetLaatstePgTeller(inv.alg.VerbType)) {
            KopieerNaam(inv.pg[i].naam, sizeof inv.pg[i].naam, n);
            inv.pg[i].rich = richting;
            inv.pg[i].gewalst = KRPRF_GetDefaultGewalstOfGelast(n);
        }
    });
}
