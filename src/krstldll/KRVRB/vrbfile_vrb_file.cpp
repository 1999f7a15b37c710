/*
 * Reads and writes the connection file, with one set of section functions for both directions:
 * each passes its keys to Io, whose mode decides whether a value is fetched or stored.
 * IoVerbinding sets the order: open the file, check type and version, handle the general section,
 * switch the norm libraries, then members, plates, bolts, forces and load combinations. That order
 * matters, since the connection type picks the sections, a member's method picks its keys, and
 * brackets decide on extra force keys. A count or name the record cannot hold sets Io's fout,
 * after which the record is emptied and the code returned. A write to a removable or remote drive
 * can run on a staged copy in the work folder, which replaces the target at the end.
 */
#include "vrbfile_vrb_file.h"

#include <strings.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "KRSTL.h"
#include "QnFile.h"
#include "QnFolders.h"
#include "QnWinServices.h"
#include "StlProfMat.h"
#include "TTAssert.h"
#include "kr_guard.h"
#include "plat_krbet_hulp.h"
#include "plat_krlib.h"
#include "plat_krprf.h"
#include "vrballoc.h"
#include "vrbbeton.h"
#include "vrbconfiguraties.h"
#include "vrbfile_profielgegevens.h"
#include "vrbinstellingen.h"
#include "vrbstruct.h"
#include "vrbutil.h"

// Works from TypeAnker and db, so both must be set before the call. Type 4 with db 20 gives dh 40,
// th 4, c_cr_sp 75, h_min 100 and k8 2; for another type these are 0. A null pointer is returned
// as it came.
KR_CAPI STR_BOUTEN_PLAAT* KRVRB_InitVoetplaatAnkerplaatDefaults(STR_BOUTEN_PLAAT* btp) {
    KrGuardVoid([&] {
        if (!btp) return;
        btp->VormAnkerplaat = 1;
        bool ankerplaat = btp->TypeAnker == 4;
        btp->dh = ankerplaat ? 2.0f * btp->db : 0.0f;
        btp->th = ankerplaat ? 4.0f : 0.0f;
        btp->c_cr_sp = ankerplaat ? 75.0f : 0.0f;
        btp->h_min = ankerplaat ? 100.0f : 0.0f;
        btp->ToestandBetonpoer = 0;
        btp->k8 = ankerplaat ? 2.0f : 0.0f;
    });
    return btp;
}

namespace {

constexpr int kPad = 260;
constexpr DWORD kVerborgen = 0x2u, kSysteem = 0x4u;  // hidden and system attributes
constexpr int kMaxBC = 999;  // the load-combination lists hold at most 999 combinations
constexpr const char* kBron = "vrbfile_vrb_file";

// One read or write of one file: every key passes through the same call in both directions.
struct Io {
    // 0 reads and 1 writes; KRVRB_IO_Verbinding lets no other value through.
    int32_t mode;
    const char* f;
    STR_VERBINDING* vrb;
    // On a read the version found in the file, on a write the current one. The section functions
    // test it to convert values of older files.
    float versie;
    bool gekoppeld;
    const STR_STANDAARD_INSTELLINGEN* std;
    int32_t fout = 0;  // a count the record cannot hold: the file is refused

    bool lees() const { return mode == 0; }
    void I(const char* s, const char* k, int32_t d, int32_t* v) const { QN_SettingPrivInt(mode, s, k, d, v, f); }
    void S(const char* s, const char* k, int16_t d, int16_t* v) const { QN_SettingPrivShort(mode, s, k, d, v, f); }
    void R(const char* s, const char* k, float d, float* v) const { QN_SettingPrivRl(mode, s, k, d, v, f); }
    // The buffer must have room for at least one character, as the last one is overwritten with
    // the end mark.
    void T(const char* s, const char* k, const char* d, char* buf, int n) const {
        QN_SettingPrivStr(mode, s, k, d, buf, n, f);
        buf[n - 1] = '\0';
    }
    // Returns how many values were read. A count of 0 or less leaves the array alone and gives 0.
    int RA(const char* s, const char* k, float d, float* v, int n) const {
        int gelezen = 0;
        if (n > 0) QN_SettingPrivRlArr(mode, s, k, d, v, n, &gelezen, f);
        return gelezen;
    }
    // A text written only.
    void W(const char* s, const char* k, const char* tekst) const {
        if (mode == 1) QN_SettingSetString(s, k, tekst, f);
    }
};

// The format must take exactly one int, and that of the overload below exactly two. A text past 79
// characters is cut.
std::string Naam(const char* fmt, int a) {
    char b[80];
    std::snprintf(b, sizeof b, fmt, a);
    return b;
}
std::string Naam(const char* fmt, int a, int b) {
    char t[80];
    std::snprintf(t, sizeof t, fmt, a, b);
    return t;
}

// The thickness is raised to at least 0.1, so that a plate that is absent, with thickness 0, still
// gives the steel function a positive thickness.
float FydReken(float kwal, float t) { return KRSTL_Bep_fyd_afh_van_t(kwal, t > 0.1f ? t : 0.1f, 0); }

// ---- general sections ----------------------------------------------------------------------

void Algemeen(Io& io) {
    STR_ALGEMEEN& a = io.vrb->inv.alg;
    const char* s = "ALGEMEEN";
    if (io.lees()) {
        // A name longer than its 19 characters is refused, not cut: a cut name would be another
        // connection's, and a cut that ends on a blank would not read back as it was written.
        char naam[256] = "";
        QN_SettingPrivStr(0, s, "Naam", "", naam, sizeof naam, io.f);
        naam[sizeof naam - 1] = '\0';
        if (std::strlen(naam) >= sizeof a.Naam) {
            io.fout = -2;
            return;
        }
        std::memcpy(a.Naam, naam, std::strlen(naam) + 1);
    } else {
        io.T(s, "Naam", "", a.Naam, sizeof a.Naam);
    }
    io.I(s, "VerbType", 0, &a.VerbType);
    // The record holds the norm in 16 bits and the key passes through 32, hence the detour. On a
    // read 0 or less becomes 2, and 40000 is held at 32767 instead of wrapping to a negative
    // number.
    int32_t norm = a.Norm;
    io.I(s, "Norm", 1, &norm);
    if (io.lees()) a.Norm = norm <= 0 ? 2 : static_cast<int16_t>(std::clamp<int32_t>(norm, INT16_MIN, INT16_MAX));
    io.I(s, "DoorgaandProfiel", 1, &a.DoorgaandProfiel);
    io.I(s, "Symmetrisch", 1, &a.Symmetrisch);
    io.R(s, "Hoek", 0.0f, &a.Hoek);
    io.R(s, "EStaal", 210000.0f, &a.EStaal);
    io.R(s, "fyd", io.std ? io.std->Fyd : 235.0f, &a.fyd);
    io.I(s, "KlassKonstr", io.std ? io.std->eKlassKonstr : 1, &a.KlassKonstr);
    io.I(s, "RekenModel", 2, &a.RekenModel);
    io.I(s, "BoutRijKrachtVerdeling", 2, &a.BoutRijKrachtVerdelingMoment);
    io.I(s, "BoutRijKrachtVerdelingDwk", 3, &a.BoutRijKrachtVerdelingDwarskracht);
    // Whatever the file holds for the two bolt row distributions, the record works with 2 and 3
    // after a read.
    if (io.lees()) {
        a.BoutRijKrachtVerdelingMoment = 2;
        a.BoutRijKrachtVerdelingDwarskracht = 3;
    }
    io.I(s, "AfschuivingAktief", 1, &a.AfschuivingAktief);
    io.I(s, "KeuzeActueleBoutrijkrachtenGebruiken", 0, &a.KeuzeActueleBoutrijkrachtenGebruiken);
    io.I(s, "KolomKlassifikatie", 2, &a.KolomKlassifikatie);
    io.I(s, "StatischSysteem", 2, &a.StatischSysteem);
    io.I(s, "PlastischScharnierAanwezig", 1, &a.PlastischScharnierAanwezig);
    // This key is only written, from a local, so the record is not touched. It gives the method of
    // member 2, else that of member 3, and -1 when neither is present.
    if (io.mode == 1 && !KRVRB_IsHybrideVerbinding(io.vrb)) {
        const STR_PROFIEL_ALG* pa = io.vrb->inv.pa;
        int32_t m = pa[1].Keuze ? pa[1].Methode : pa[2].Keuze ? pa[2].Methode : -1;
        io.I(s, "GeboutOfGelast", -1, &m);
    }
    io.I(s, "KeuzeToleranteLashoek", 0, &a.KeuzeToleranteLashoek);
    io.I(s, "KeuzeMcToetsing", 0, &a.KeuzeMcToetsing);
    io.I(s, "KeuzeNormaalkrachtVerwerking", 1, &a.KeuzeNormaalkrachtVerwerking);
    if (io.lees() && a.KeuzeNormaalkrachtVerwerking == 0) a.KeuzeNormaalkrachtVerwerking = 1;
    io.I(s, "KeuzeAlternatieveMethodeTstub", 1, &a.eAlternatieveMethodeTstub);
    io.R(s, "Art6271h13DrukGrens", 10.0f, &a.Art_6_2_7_1_h13_DrukGrens);
    if (io.lees() && !KRLIB_GetQuarnTestAuto()) {
        // Files before 6.5 lose the symmetry flag for every type, files from 6.5 to 6.51 only for
        // types other than 13 and 14. The limits lie just beside the version numbers, so that
        // float rounding of 6.5 does not tip the test.
        float v = io.versie;
        bool buis = a.VerbType == 13 || a.VerbType == 14;
        if (v < 6.499f || (v > 6.499f && v < 6.511f && !buis)) a.Symmetrisch = 0;
    }
}

// True for an empty text and for one of blanks only; a tab counts as content.
bool IsLeeg(const char* t) {
    for (; *t; ++t)
        if (*t != ' ') return false;
    return true;
}

void Projekt(Io& io, int32_t hostProject, int32_t projectSoort, const char* projectBestand) {
    STR_PROJECTGEGEVENS& p = io.vrb->inv.prj;
    const char* s = "PROJEKTGEGEVENS";
    // The size of one heading line, used for every line of Head.
    const int n = sizeof p.Head[0];
    // A write stores number, project and part as they are. A read with hostProject set leaves
    // these three as they stand in the record; otherwise the number comes from this file, and with
    // a positive projectSoort the other two come from the project file, if it exists.
    if (io.mode == 1) {
        io.T(s, "ProjektNr", "", p.Head[4], n);
        io.T(s, "Projekt", "", p.Head[0], n);
        io.T(s, "Onderdeel", "", p.Head[1], n);
    } else if (!hostProject) {
        io.T(s, "ProjektNr", "", p.Head[4], n);
        if (projectSoort <= 0) {
            io.T(s, "Projekt", "", p.Head[0], n);
            io.T(s, "Onderdeel", "", p.Head[1], n);
        } else if (projectBestand && QN_FileExists(projectBestand)) {
            QN_SettingPrivStr(0, "Algemeen", "Project", "", p.Head[0], n, projectBestand);
            QN_SettingPrivStr(0, "Algemeen", "Onderdeel", "", p.Head[1], n, projectBestand);
            p.Head[0][n - 1] = p.Head[1][n - 1] = '\0';
        }
    }
    io.T(s, "Eenheden", "", p.Head[2], n);
    io.T(s, "Datum", "", p.Head[3], n);
    io.T(s, "Constructeur", "", p.Head[6], n);
    io.T(s, "Opdrachtgever", "", p.Head[7], n);
    io.T(s, "BladPrefix", "", p.BladPrefix, sizeof p.BladPrefix);
    io.I(s, "BeginBladNr", 1, &p.BeginBladNr);
    // Runs after the keys are handled, so units that are filled in are kept; only a blank units
    // line is completed, for project kinds 1 and 7.
    if ((projectSoort == 1 || projectSoort == 7) && IsLeeg(p.Head[2])) KRVRB_Init_Dimensie_en_Datum(&p);
}

void Sterkten(const char* kwal, float gelezen, int16_t norm, float* kubus, float* cilinder) {
    // A quality name of two characters or more decides both strengths, and the number read is then
    // ignored. Without a name the number is the cube strength under norm 1, so 25 gives cylinder
    // 20, and the cylinder strength under other norms, so 25 gives cube 31.25.
    if (std::strlen(kwal) >= 2) {
        KRVRB_BepBetonKubusEnCilinder(kwal, kubus, cilinder);
    } else if (norm == 1) {
        *kubus = gelezen;
        *cilinder = 0.8f * gelezen;
    } else {
        *cilinder = gelezen;
        *kubus = gelezen / 0.8f;
    }
}

void Poer(Io& io) {
    STR_POERGEGEVENS& g = io.vrb->inv.prg;
    // The norm decides which strength the file number stands for, so the general section must have
    // been handled first.
    int16_t norm = io.vrb->inv.alg.Norm;
    const char* s = "POERGEGEVENS";
    const STR_STANDAARD_INSTELLINGEN* st = io.std;
    io.I(s, "KeuzeIndrukkingsPrent", 1, &g.KeuzeIndrukkingsPrent);
    io.I(s, "KeuzeIndrukprentIteratief", 1, &g.IndrukprentIteratief);
    // The key's default of 1 does not hold for files before 2.55: these are calculated without
    // iteration.
    if (io.lees() && io.versie < 2.55f) g.IndrukprentIteratief = 0;
    io.R(s, "EVoeg", st ? st->EVoeg : 10000.0f, &g.EVoeg);
    io.T(s, "VoegKwaliteit", "", g.VoegKwaliteit, sizeof g.VoegKwaliteit);
    // The file has one number where the record has two strengths. The local carries the one that
    // belongs to the norm; Sterkten derives the pair again on a read.
    float voeg = norm == 1 ? g.VoegSterkteKubus : g.VoegSterkteCilinder;
    io.R(s, "VoegSterkte", st ? st->fVoegKwaliteit : 25.0f, &voeg);
    io.R(s, "VoegDikte", 0.0f, &g.VoegDikte);
    io.R(s, "VoegLengte", 0.0f, &g.VoegLengte);
    io.R(s, "VoegBreedte", 0.0f, &g.VoegBreedte);
    io.R(s, "VoegHelling", 0.0f, &g.VoegHelling);
    io.R(s, "EBeton", st ? st->EBeton : 10000.0f, &g.EBeton);
    io.T(s, "BetonKwaliteit", "", g.BetonKwaliteit, sizeof g.BetonKwaliteit);
    float beton = norm == 1 ? g.BetonSterkteKubus : g.BetonSterkteCilinder;
    io.R(s, "BetonSterkte", st ? st->fBetonKwaliteit : 25.0f, &beton);
    io.R(s, "PoerDikte", 0.0f, &g.PoerDikte);
    io.R(s, "PoerLengte", 0.0f, &g.PoerLengte);
    io.R(s, "PoerBreedte", 0.0f, &g.PoerBreedte);
    io.R(s, "PoerExcX", 0.0f, &g.PoerExcX);
    io.R(s, "PoerExcY", 0.0f, &g.PoerExcY);
    io.R(s, "PoerHelling", 0.0f, &g.PoerHelling);
    io.I(s, "PoerGewapend", 1, &g.PoerGewapend);
    // The steps below change the record and belong to a read only.
    if (!io.lees()) return;
    Sterkten(g.VoegKwaliteit, voeg, norm, &g.VoegSterkteKubus, &g.VoegSterkteCilinder);
    Sterkten(g.BetonKwaliteit, beton, norm, &g.BetonSterkteKubus, &g.BetonSterkteCilinder);
    KRVRB_AanvullenBetonEnVoegGegevens(io.vrb);
}

// ---- members -------------------------------------------------------------------------------

// False stops the member loop (result -5).
bool ProfielAlgemeen(Io& io, int n) {
    STR_VERBINDING_INVOER& inv = io.vrb->inv;
    STR_PROFIEL_ALG& pa = inv.pa[n - 1];
    const int32_t type = inv.alg.VerbType;
    std::string sn = Naam("PROFIELALGEMEEN-%d", n);
    const char* s = sn.c_str();
    io.I(s, "Keuze", 0, &pa.Keuze);
    // An absent member has no further keys. That is no error, so the member loop goes on.
    if (pa.Keuze == 0) return true;
    io.S(s, "Index", 0, &pa.Index);
    // The name is stored without its direction; the weak axis is its own key.
    char naam[48];
    // Works on a copy, so that a write leaves the record's own name as it is. 48 bytes are copied
    // here and back after a read, so Profiel must be at least that long.
    std::memcpy(naam, pa.Profiel, sizeof naam);
    naam[sizeof naam - 1] = '\0';
    int32_t rich = 0;
    if (io.mode == 1) {
        // The direction is first put into the name and then stripped, which leaves the bare name
        // for the file. Directions 1 and 3 set the weak axis flag, so that a direction present
        // only in the name is not lost when ZwakkeAs is written.
        if (pa.eIsZ == 1) KRPRF_ZetProfielRichtingInProfielnaam(naam, sizeof naam, 1, KRPRF_GetType(naam, nullptr));
        KRPRF_Strip_Rich(naam, &rich, 0);
        if (rich == 1 || rich == 3) pa.eIsZ = 1;
    }
    io.T(s, "Profiel", "", naam, sizeof naam);
    if (io.lees()) {
        KRPRF_Strip_Rich(naam, &rich, 0);
        if (rich == 1 || rich == 3) pa.eIsZ = 1;
        std::memcpy(pa.Profiel, naam, sizeof naam);
    }
    io.I(s, "ZwakkeAs", 0, &pa.eIsZ);
    io.R(s, "l", 0.0f, &pa.L);
    io.R(s, "Exc", 0.0f, &pa.Exc);
    io.R(s, "Hoek", 0.0f, &pa.Hoek);
    // Brings a steep angle back to a negative one: 350 becomes -10. This happens on a write too,
    // so record and file agree.
    if (!io.gekoppeld && type <= 6 && pa.Hoek > 90.0f) pa.Hoek -= 360.0f;
    io.R(s, "SnijHoek", 0.0f, &pa.SnijHoek);
    if (type >= 11 && type <= 14) {
        io.I(s, "Methode", 0, &pa.Methode);
        io.I(s, "WandStaafDoorgaand", 0, &pa.eIsWandstaafDoorgaand);
        // Members 2 to 4 of these types cannot be without a method: 0 becomes method 2 with the
        // member marked as continuous.
        if (n >= 2 && n <= 4 && pa.Methode == 0) {
            pa.Methode = 2;
            pa.eIsWandstaafDoorgaand = 1;
        }
    } else if (type == 21 || type == 22) {
        io.I(s, "Methode", 0, &pa.Methode);
        if ((n == 1 || n == 2) && pa.Methode == 0) pa.Methode = 1;
    } else if (type >= 1 && type <= 6) {
        if (n == 2 || n == 3) {
            io.I(s, "Methode", 1, &pa.Methode);
            // A side without a method gets 3 when it is side 2 of connection type 1, and 1 in the
            // other cases.
            if (pa.Methode == 0) pa.Methode = (n == 2 && type == 1) ? 3 : 1;
            if (pa.Methode == 0) return false;
        } else {
            io.I(s, "Methode", 0, &pa.Methode);
            // Members 1 and 4 of these types carry no method of their own; another value ends the
            // member loop.
            if (pa.Methode != 0) return false;
        }
    } else {
        TT_WarningMessage("FALSE", kBron, __LINE__, "Unknown connection type");
        return false;
    }
    if (n == 2 || n == 3) io.I(s, "MomentRichting", -1, &pa.eMomentRichting);
    io.R(s, "fyd", io.std ? io.std->Fyd : 235.0f, &pa.fyd);
    int32_t m = pa.Methode;
    if (m == 4) TT_WarningMessage("FALSE", kBron, __LINE__, "Unknown connection method");
    // Also guards the table of location counts below, which has entries for 0 to 7 only.
    if (m < 0 || m > 7) {
        TT_WarningMessage("FALSE", kBron, __LINE__, "Unknown connection method");
        return false;
    }
    if (m == 5 || m == 7) io.R(s, "Speling", 5.0f, &pa.Speling);
    if (m != 0 && m != 2) {
        // Default number of bolt locations per method. Method 5 starts at 0 with two, so locations
        // 0 and 1; method 7 starts at 1 with one, so location 1 only. Plekken turns offset and
        // count into the range that is visited.
        static constexpr int16_t kPlekken[8] = {0, 1, 0, 1, 6, 2, 1, 1};
        io.I(s, "OffsetPlek", m == 7 ? 1 : 0, &pa.eOffsetPlek);
        io.S(s, "nPlek", kPlekken[m], &pa.nPlek);
    }
    if (n == 2 || n == 3) {
        io.R(s, "MechStijfheid", -1.0f, &pa.MechStijfheid);
        io.T(s, "MechAansluitCode", "", pa.MechAansluitCode, 10);
    }
    return true;
}

void LeesProfielNaam(STR_VERBINDING_INVOER& inv, int n) {
    STR_PROFIEL_ALG& pa = inv.pa[n - 1];
    int32_t type = inv.alg.VerbType;
    // Member 5 of types 11 to 14 without a name takes that of member 1, which must therefore have
    // been read already.
    if (type >= 11 && type <= 14 && n == 5 && !pa.Profiel[0]) std::memcpy(pa.Profiel, inv.pa[0].Profiel, sizeof pa.Profiel);
    pa.Profiel[sizeof pa.Profiel - 1] = '\0';
    KRPRF_I_Vorm(pa.Profiel);
    KRPRF_ProfielNormalize(pa.Profiel, sizeof pa.Profiel, nullptr);
    int32_t rich = 0;
    KRPRF_Strip_Rich(pa.Profiel, &rich, 0);
}

void ProfielGegevens(Io& io, int eerste, int laatste) {
    STR_VERBINDING_INVOER& inv = io.vrb->inv;
    for (int n = eerste; n <= laatste; ++n) {
        if (inv.pa[n - 1].Keuze != 1) continue;
        STR_PROFIEL_GEG& pg = inv.pg[n - 1];
        std::string sn = Naam("PROFIELGEGEVENS-%d", n);
        const char* s = sn.c_str();
        // A write always stores 1, as bib is a local. Only a file that says 0 has its dimensions
        // read from these keys.
        int32_t bib = 1;
        io.I(s, "Profbib", 1, &bib);
        io.I(s, "Gewalst", 1, &pg.gewalst);
        if (io.lees() && pg.gewalst == 0) pg.gewalst = 2;
        io.I(s, "WarmKoud", 1, &pg.warm_koud);
        io.I(s, "Keuze_fymd", 0, &pg.keuze_fymd);
        if (io.lees() && bib == 0) {
            for (auto [k, v] : {std::pair{"h", &pg.h}, {"b", &pg.b}, {"tw", &pg.tw}, {"tf", &pg.tf}, {"r", &pg.r},
                                {"r1", &pg.r1}, {"r2", &pg.r2}})
                io.R(s, k, 0.0f, v);
        }
        // Runs in both directions and after WarmKoud is handled, as the state and the marker in
        // the name are brought in step here. It may change the name and show a warning.
        Vrb_BepWarmOfKoudProfiel(io.vrb, n);
    }
    if (!io.lees()) return;
    const int32_t type = inv.alg.VerbType;
    const bool buis = type >= 11 && type <= 14;
    // The members of the range; one past those with section data (the upper column, member 5 of a
    // tube joint) uses the section data of member 1.
    const int laatsteStaaf = KRVRB_GetVerbGroep(type) == 3 ? laatste : std::min(laatste + 1, 5);
    // For connection group 1 laatste is 3, so member 4 gets inv.pg[0]. A change made through that
    // reference changes member 1's section data.
    auto pgVan = [&](int n) -> STR_PROFIEL_GEG& { return inv.pg[n <= laatste ? n - 1 : 0]; };
    for (int n = eerste; n <= laatsteStaaf; ++n) {
        STR_PROFIEL_GEG& pg = pgVan(n);
        STR_PROFIEL_ALG& pa = inv.pa[n - 1];
        // The nominal grade depends on wall thickness and area, so the section is loaded first to
        // get these. Clearing geladen then makes the second load run with the corrected grade;
        // without it LaadStaaf would return at once.
        if (io.versie < 2.06f && buis && pg.keuze_fymd == 1 && pg.warm_koud == 2 && n <= laatste) {
            KRVRB_Load_ProfielGegevens(io.std, n, n, 10, io.vrb);
            pa.fyd = KRVRB_BepNominaleStaalkwaliteit(pa.fyd, pg.tw, pg.a);
            inv.mg[n - 1].fyd_kwaliteit = pa.fyd;
            pg.geladen = 0;
            KRVRB_Load_ProfielGegevens(io.std, n, n, 10, io.vrb);
        }
        KRPRF_TYPE soort = KRPRF_GetType(pa.Profiel, nullptr);
        bool hol = soort == PRF_BUIS || soort == PRF_KOKER;
        // Files before 2.53 can lack a usable production state: a tube or box with 3 becomes 2 and
        // with another unknown value takes the default for its name. Other sections are completed
        // only when their rolled or welded choice is neither 1 nor 2.
        if (io.versie < 2.53f) {
            int32_t gewalst = 1, prod = 1;
            if (hol && pg.warm_koud != 1 && pg.warm_koud != 2) {
                if (pg.warm_koud == 3) {
                    pg.warm_koud = 2;
                } else {
                    KRPRF_GetDefaultProdMethode(pa.Profiel, &gewalst, &prod);
                    pg.gewalst = gewalst == 1 ? 1 : 2;
                    pg.warm_koud = prod;
                }
            } else if (!hol && pg.gewalst != 1 && pg.gewalst != 2) {
                KRPRF_GetDefaultProdMethode(pa.Profiel, &gewalst, &prod);
                pg.gewalst = gewalst == 1 ? 1 : 2;
                pg.warm_koud = prod;
            }
        }
        if (io.versie < 6.0f && hol && pg.warm_koud == 3) pg.warm_koud = 2;
        if (io.versie < 6.01f && buis) pg.gewalst = KRPRF_GetDefaultGewalstOfGelast(pa.Profiel);
        // Comes after the version corrections, because the marker put into the name follows the
        // final warm_koud.
        if (pa.Keuze && (KRPRF_IsKokerProfiel(soort) || KRPRF_IsRondeBuisProfiel(soort))) {
            KRPRF_WijzigBuisKokerNaam_WarmOfKoud(pa.Profiel, sizeof pa.Profiel, pg.warm_koud);
            // The production rule names a hot-finished section with "HF": the name read back is the
            // name that was written.
            if (pg.warm_koud == 1 && !std::strstr(pa.Profiel, "HF") && std::strlen(pa.Profiel) + 2 < sizeof pa.Profiel)
                std::strcat(pa.Profiel, "HF");
        }
    }
}

// ---- plates --------------------------------------------------------------------------------

void Las(Io& io, const char* s, const char* k, STR_LASGEGEVENS& las) { io.R(s, k, 0.0f, &las.a); }

void Opdikplaat(Io& io) {
    STR_OPDIKPLAAT& p = io.vrb->inv.opd;
    const char* s = "OPDIKPLAAT";
    io.I(s, "Keuze", 0, &p.Keuze);
    // With Keuze 0 the other keys are neither read nor written, so the record keeps what it had.
    if (p.Keuze) {
        io.R(s, "b", 0, &p.b);
        io.R(s, "h", 0, &p.h);
        io.R(s, "t", 0, &p.t);
        io.R(s, "Exc", 0, &p.Exc);
        Las(io, s, "a", p.las);
        io.I(s, "KeuzeLas", 1, &p.las.LasVormUitv);
        io.I(s, "KeuzeAfschuiving", 1, &p.KeuzeAfschuiving);
        io.I(s, "KeuzeDrukzone", 1, &p.KeuzeDrukzone);
        io.I(s, "KeuzeTrekzone", 1, &p.KeuzeTrekzone);
        io.R(s, "fyd", 0, &p.fyd_kwal);
    }
    // The design strength is not a key of the file. It is derived in both directions, also for an
    // absent plate, from grade and thickness.
    p.fyd_reken = FydReken(p.fyd_kwal, p.t);
}

void Onderlegplaat(Io& io, int n) {
    // Index 0 belongs to side 2 and index 1 to side 3; n must be 2 or 3.
    STR_ONDERLEGPLAAT& p = io.vrb->inv.olp[n - 2];
    std::string sn = Naam("ONDERLEGPLAAT-%d", n);
    const char* s = sn.c_str();
    io.I(s, "Keuze", 0, &p.Keuze);
    if (p.Keuze) {
        io.R(s, "b", 0, &p.b);
        io.R(s, "h", 0, &p.h);
        io.R(s, "t", 0, &p.t);
        io.R(s, "Exc", 0, &p.Exc);
        io.R(s, "fyd", 0, &p.fyd_kwal);
    }
    p.fyd_reken = FydReken(p.fyd_kwal, p.t);
}

// Serves the column and the beam stiffeners alike; the caller supplies the section name and the
// matching record.
void Schot(Io& io, const std::string& sn, STR_SCHOT& p) {
    const char* s = sn.c_str();
    io.I(s, "Keuze", 0, &p.Keuze);
    if (p.Keuze) {
        io.R(s, "b", 0, &p.b);
        io.R(s, "t", 0, &p.t);
        io.R(s, "l", 0, &p.l);
        Las(io, s, "af", p.las_f);
        Las(io, s, "aw", p.las_w);
        io.R(s, "Exc", 0, &p.Exc);
        io.R(s, "Hoek", 0, &p.Hoek);
        io.R(s, "fyd", 0, &p.fyd_kwal);
    }
    p.fyd_reken = FydReken(p.fyd_kwal, p.t);
}

void Afdekplaat(Io& io) {
    STR_AFDEKPLAAT& p = io.vrb->inv.afd;
    const char* s = "AFDEKPLAAT";
    io.I(s, "Keuze", 0, &p.Keuze);
    if (p.Keuze) {
        io.I(s, "BovOnd", 1, &p.BovOnd);
        io.R(s, "b", 0, &p.b);
        io.R(s, "t", 0, &p.t);
        io.R(s, "l", 0, &p.l);
        Las(io, s, "af", p.las_f);
        Las(io, s, "aw", p.las_w);
        io.R(s, "Exc", 0, &p.Exc);
        io.R(s, "fyd", 0, &p.fyd_kwal);
        for (int n = 2; n <= 3; ++n) {
            char k[32];
            // Each side has its own keys in the one section; the side number is worked into the
            // key name. The row count comes first, because a side without rows has no diameter or
            // distances.
            KRVRB_FmtZijde(k, sizeof k, "NRij", n);
            io.S(s, k, 0, &p.NRij[n - 2]);
            if (p.NRij[n - 2] <= 0) continue;
            for (auto [naam, v] : {std::pair{"db", &p.db[n - 2]}, {"Hoh", &p.Hoh[n - 2]},
                                   {"HohRij", &p.HohRij[n - 2]}, {"RandAfst", &p.RandAfst[n - 2]}}) {
                KRVRB_FmtZijde(k, sizeof k, naam, n);
                io.R(s, k, 0, v);
            }
        }
    }
    p.fyd_reken = FydReken(p.fyd_kwal, p.t);
}

template <class P>
void PlaatMaten(Io& io, const char* s, P& p, bool lijfLas, float fydStandaard) {
    // P must have a las_w member even when lijfLas is false, since the plain test below is
    // compiled for each plate type.
    io.R(s, "h", 0, &p.h);
    io.R(s, "b", 0, &p.b);
    io.R(s, "t", 0, &p.t);
    io.R(s, "Exc", 0, &p.Exc);
    Las(io, s, "Af", p.las_f);
    if (lijfLas) Las(io, s, "Aw", p.las_w);
    io.R(s, "fyd", fydStandaard, &p.fyd_kwal);
}

void Kopplaat(Io& io, int n) {
    STR_VERBINDING_INVOER& inv = io.vrb->inv;
    // An absent side is skipped before anything is touched, so its design strength is not derived
    // again either.
    if (inv.pa[n - 1].Keuze == 0) return;
    STR_KOP_PLAAT& p = inv.plt[n - 2];
    std::string sn = Naam("KOPPLAAT-%d", n);
    const char* s = sn.c_str();
    io.I(s, "Keuze", 0, &p.Keuze);
    switch (inv.pa[n - 1].Methode) {
        case 1: case 3: case 6: case 7:
            // The dimensions also of a plate of kind 0: the calculation and the adjustment use
            // them (an adjusted height), so the file holds what was calculated.
            PlaatMaten(io, s, p, true, inv.alg.fyd);
            break;
        case 2:
            // Method 2 has no plate dimensions here, only the flange and web welds.
            Las(io, s, "Af", p.las_f);
            Las(io, s, "Aw", p.las_w);
            break;
        case 5: break;
        default: TT_WarningMessage("FALSE", kBron, __LINE__, "Unknown connection method"); break;
    }
    p.fyd_reken = FydReken(p.fyd_kwal, p.t);
}

void Flensplaat(Io& io, int n) {
    STR_VERBINDING_INVOER& inv = io.vrb->inv;
    if (inv.pa[n - 1].Keuze == 0) return;
    STR_FLENS_PLAAT& p = inv.flplt[n - 2];
    std::string sn = Naam("FLENSPLAAT-%d", n);
    const char* s = sn.c_str();
    io.I(s, "Keuze", 0, &p.Keuze);
    switch (inv.pa[n - 1].Methode) {
        case 5: case 6: case 7:
            // In contrast with Kopplaat, the dimensions are handled only for a plate that is
            // present. The weld Aw is left out and the grade defaults to 0 instead of the general
            // one.
            if (p.Keuze) PlaatMaten(io, s, p, false, 0.0f);
            break;
        case 1: case 2: case 3: break;
        default: TT_WarningMessage("FALSE", kBron, __LINE__, "Unknown connection method"); break;
    }
    p.fyd_reken = FydReken(p.fyd_kwal, p.t);
}

void Konsole(Io& io, int n, int pos) {
    // The array is indexed by position first and side second: side 3, position 1 is kon[0][1] and
    // has the section KONSOLE-3,1.
    STR_KONSOLE& k = io.vrb->inv.kon[pos - 1][n - 2];
    std::string sn = Naam("KONSOLE-%d,%d", n, pos);
    const char* s = sn.c_str();
    io.I(s, "Keuze", 0, &k.Keuze);
    if (k.Keuze) {
        io.R(s, "h", 0, &k.h);
        io.R(s, "tw", 0, &k.tw);
        io.R(s, "l", 0, &k.l);
        io.R(s, "b", 0, &k.b);
        io.R(s, "tf", 0, &k.tf);
        Las(io, s, "awe", k.las_we);
        Las(io, s, "awf", k.las_wf);
        Las(io, s, "afe", k.las_fe);
        Las(io, s, "aff", k.las_ff);
        Las(io, s, "afw", k.las_fw);
        io.R(s, "fyd", 0, &k.fyd_kwal);
        io.I(s, "K-lasnaad", 0, &k.K_lasnaad);
    }
    // The thicker of flange and web sets the strength: tf 15 with tw 10 looks it up at 15.
    k.fyd_reken = FydReken(k.fyd_kwal, k.tf > k.tw ? k.tf : k.tw);
}

void Hoekstaal(Io& io, int n) {
    STR_VERBINDING_INVOER& inv = io.vrb->inv;
    int32_t m = inv.pa[n - 1].Methode;
    if (m == 4) TT_WarningMessage("FALSE", kBron, __LINE__, "Unknown connection method");
    // Only method 5 joins with web angles; for other methods the section is neither read nor
    // written.
    if (m != 5) return;
    STR_HOEKSTAAL& h = inv.hk_lf[n - 2];
    std::string sn = Naam("HOEKSTAAL-%d", n);
    const char* s = sn.c_str();
    io.I(s, "Keuze", 0, &h.Keuze);
    if (!h.Keuze) return;
    io.I(s, "KeuzeKorteBeenKops", 1, &h.KeuzeKorteBeenKops);
    io.R(s, "l", 0, &h.L);
    io.R(s, "Exc", 0, &h.Exc);
    io.T(s, "Profiel", "", h.pg.naam, sizeof h.pg.naam);
    if (io.lees()) {
        int32_t rich = 0;
        // The stored name may carry a direction; the record keeps the name without it.
        KRPRF_Strip_Rich(h.pg.naam, &rich, 0);
    }
    io.I(s, "Gewalst", 1, &h.pg.gewalst);
    io.R(s, "fyd", 0, &h.mg.fyd_kwaliteit);
    // The state is fixed at 1 and has no key in this section.
    h.pg.warm_koud = 1;
    // A present web angle switches off the end plate of its side. Kopplaat sets the same field on
    // a read, so this function has to run after it.
    inv.plt[n - 2].Keuze = 0;
}

// The bolt locations of side n that the record holds.
void Plekken(const STR_PROFIEL_ALG& pa, int* van, int* tot) {
    *van = std::max<int32_t>(0, pa.eOffsetPlek);
    // Added in 64 bits, so that a large offset from a damaged file cannot overflow. Offset 1 and
    // count 1 give the range 1 up to but not including 2; an end at or below the start visits
    // nothing.
    int64_t eind = static_cast<int64_t>(pa.eOffsetPlek) + pa.nPlek;
    *tot = static_cast<int>(std::min<int64_t>(2, eind));  // a location beyond the record's two is never visited
}

// With one location the section name leaves it out, as in BOUTPLAAT-2, even when that location is
// 1. With another count it is added, as in BOUTPLAAT-2,0 and BOUTPLAAT-2,1. Reading and writing
// must form the same name.
std::string BoutSectie(const char* basis, const STR_PROFIEL_ALG& pa, int n, int g) {
    return pa.nPlek == 1 ? Naam((std::string(basis) + "-%d").c_str(), n)
                         : Naam((std::string(basis) + "-%d,%d").c_str(), n, g);
}

void BoutPlaat(Io& io, const std::string& sn, STR_BOUTEN_PLAAT& b, STR_BOUT_GEGEVENS& bg, bool verband) {
    const char* s = sn.c_str();
    io.S(s, "NRij", 0, &b.NRij);
    // A bracing pattern holds one position more than its row count, so one row less fits in the
    // array v.
    const int maxRij = verband ? VRB_MAX_BOUTRIJEN - 1 : VRB_MAX_BOUTRIJEN;
    if (io.lees() && b.NRij > maxRij) {
        io.fout = -2;  // more rows than the record holds: a damaged file
        b.NRij = 0;
        return;
    }
    // A location without rows keeps only its row count and bolt kind in the file.
    if (b.NRij >= 1) {
        io.S(s, "NBtRij", 0, &b.NBtRij);
        io.R(s, "db", 0, &b.db);
        // The bolt data follow the pattern's diameter, with 0.01 allowed for float rounding.
        if (std::fabs(bg.DBNom - b.db) > 0.01f) bg.DBNom = b.db;
        io.R(s, "Hoh", 0, &b.Hoh);
        io.R(s, "HohBuiten", 0, &b.HohBuiten);
        // For a bracing NRij 3 handles four positions.
        io.RA(s, "v", 0.0f, b.v, std::min(b.NRij + (verband ? 1 : 0), VRB_MAX_BOUTRIJEN));
        io.R(s, "BoutKwal", 0, &b.BoutKwal);
        io.R(s, "Lengte", 0, &b.Lengte);
    }
    io.I(s, "BoutSoort", 0, &b.BoutSoort);
    if (b.NRij < 1) return;
    io.R(s, "Mu", 0, &b.Mu);
    io.I(s, "MilieuKorrosief", 0, &b.MilieuKorrosief);
    io.R(s, "AfstandTotHoek", 0, &b.AfstandTotHoek);
    io.I(s, "TypeAnker", 0, &b.TypeAnker);
    // Files before 6.509 number anchor types 2 and 3 the other way round; other types keep their
    // number.
    if (io.lees() && io.versie < 6.509f) b.TypeAnker = b.TypeAnker == 2 ? 3 : b.TypeAnker == 3 ? 2 : b.TypeAnker;
    io.R(s, "Lengte2", 0, &b.Lengte_2);
    io.R(s, "Buigstraal", 0, &b.Buigstraal);
    io.R(s, "Ast", 0, &b.Ast);
    io.R(s, "FactorK", 0, &b.FactorK);
    io.R(s, "pLoodrecht", 0, &b.pLoodrecht);
    io.R(s, "Aanhechtingsfactor", 2.0f, &b.FactorAnkerAanhechting);
    io.R(s, "Vergrotingsfactor", 1.7f, &b.FactorAnkerVergroting);
    // The defaults depend on the TypeAnker and db just handled, so they are worked out on a copy.
    // Calling the function on b itself would, on a write, overwrite the values to be stored. For
    // type 4 and db 20 a file without AfmetingAnkerplaat reads 40.
    STR_BOUTEN_PLAAT d = b;
    KRVRB_InitVoetplaatAnkerplaatDefaults(&d);
    io.I(s, "VormAnkerplaat", d.VormAnkerplaat, &b.VormAnkerplaat);
    io.R(s, "AfmetingAnkerplaat", d.dh, &b.dh);
    io.R(s, "DikteAnkerplaat", d.th, &b.th);
    io.R(s, "SplijtingRandafstand", d.c_cr_sp, &b.c_cr_sp);
    io.R(s, "MinimalePoerhoogte", d.h_min, &b.h_min);
    io.I(s, "ToestandBetonpoer", d.ToestandBetonpoer, &b.ToestandBetonpoer);
    io.R(s, "Factor_k8", d.k8, &b.k8);
    if (!io.lees()) return;
    // Row positions closer than 1.0 to an earlier one are one row.
    int n = 0, aantal = std::min(b.NRij + (verband ? 1 : 0), VRB_MAX_BOUTRIJEN);
    // The kept positions move to the front in place, which works because n never passes r.
    // Positions 50, 50.4 and 120 become 50 and 120.
    for (int r = 0; r < aantal; ++r) {
        bool dubbel = false;
        for (int q = 0; q < n; ++q)
            if (std::fabs(b.v[r] - b.v[q]) < 1.0f) dubbel = true;
        if (!dubbel) b.v[n++] = b.v[r];
    }
    // Clears the places left over, so that no old position remains behind the last kept one.
    for (int r = n; r < aantal; ++r) b.v[r] = 0.0f;
    // A bracing pattern keeps one position more than its rows, so that a file read back reads the same.
    b.NRij = static_cast<int16_t>(verband ? std::max(0, n - 1) : n);
}

void BoutGegevens(Io& io, const std::string& sn, STR_BOUTEN_PLAAT& b) {
    const char* s = sn.c_str();
    int32_t bib = 1;
    io.I(s, "BoutBib", 1, &bib);
    // The default is 2 for connection type 1 and 1 for the others.
    io.I(s, "GeroldOfGesneden", io.vrb->inv.alg.VerbType == 1 ? 2 : 1, &b.GeroldOfGesneden);
    io.I(s, "PlaatsAfschuifvlak", 1, &b.PlaatsAfschuifvlak);
    io.I(s, "KeuzeKrachtsRichting", 2, &b.KeuzeKrachtsRichting);
}

void Bouten(Io& io, int laatsteZijde) {
    STR_VERBINDING_INVOER& inv = io.vrb->inv;
    bool verband = KRVRB_GetVerbGroep(inv.alg.VerbType) == 3;
    // Two passes put all BOUTPLAAT sections before the BOUTGEGEVENS sections. A refused row count
    // ends both passes through io.fout.
    for (int pass = 0; pass < 2; ++pass)
        for (int n = 2; n <= laatsteZijde && !io.fout; ++n) {
            const STR_PROFIEL_ALG& pa = inv.pa[n - 1];
            int van = 0, tot = 0;
            Plekken(pa, &van, &tot);
            for (int g = van; g < tot && !io.fout; ++g) {
                if (pass == 0)
                    BoutPlaat(io, BoutSectie("BOUTPLAAT", pa, n, g), inv.btp[g][n - 2], inv.btg[g][n - 2], verband);
                else
                    BoutGegevens(io, BoutSectie("BOUTGEGEVENS", pa, n, g), inv.btp[g][n - 2]);
            }
        }
}

// ---- forces --------------------------------------------------------------------------------

bool HeeftKonsole(const STR_VERBINDING_INVOER& inv, int n) { return inv.kon[0][n - 2].Keuze || inv.kon[1][n - 2].Keuze; }

void Krachten(Io& io, int eerste, int laatste) {
    STR_VERBINDING_INVOER& inv = io.vrb->inv;
    STR_KRACHTEN_COMBINATIE& k = inv.kra_cur;
    io.T("KRACHTEN-INFO", "Omschrijving", "BC x", k.szBC_Omschrijving, sizeof k.szBC_Omschrijving);
    io.I("KRACHTEN-INFO", "BelCombType", 1, &k.eBelCombType);
    for (int n = eerste; n <= laatste; ++n) {
        std::string sn = Naam("KRACHTEN-%d", n);
        const char* s = sn.c_str();
        STR_KRACHTEN_PER_DRSN& f = k.kra[n - 1];
        io.R(s, "N", 0, &f.fN);
        // The record's order differs from the keys: index 0 of fD is Dy and 1 is Dz, while index 0
        // of fM is My and 1 is Mz.
        io.R(s, "Dz", 0, &f.fD[1]);
        io.R(s, "My", 0, &f.fM[0]);
        io.R(s, "Dy", 0, &f.fD[0]);
        io.R(s, "Mz", 0, &f.fM[1]);
    }
    // Only sides 2 and 3 have a haunch moment: a range of 1 to 2 visits side 2 alone. When the
    // check is off the moment is cleared, so that no old value stays in the record.
    for (int n = std::max(eerste, 2); n <= std::min(laatste, 3); ++n) {
        if (inv.alg.KeuzeMcToetsing == 1)
            io.R(Naam("KRACHTEN_TPV_CONSOLE_AANZET-%d", n).c_str(), "Mcsd_y", 0, &k.kra_Mc[n - 2].fM[0]);
        else
            k.kra_Mc[n - 2].fM[0] = 0.0f;
    }
}

void Combinaties(Io& io, int eerste, int laatste) {
    // Under family 2 the list of combinations is neither read nor written.
    if (QN_SettingGetCurrentFamilie() == 2) return;
    STR_VERBINDING* vrb = io.vrb;
    STR_VERBINDING_INVOER& inv = vrb->inv;
    STR_KRACHTEN_COMBINATIES& bc = inv.KrachtenBC;
    if (io.lees()) {
        KRVRB_Free_KrachtenBC(vrb);
        bc.nBC = 0;
        // Files before 6.5 have no list. Their single set of forces becomes combination 1, so
        // Krachten must have filled kra_cur before this.
        if (io.versie < 6.499f) {
            bc.nBC = 1;
            if (!KRVRB_Alloc_KrachtenBC(vrb)) return;
            std::snprintf(inv.kra_cur.szBC_Omschrijving, sizeof inv.kra_cur.szBC_Omschrijving, "BC 1");
            inv.kra_cur.eBelCombType = 1;
            KRVRB_Copy_Kra_To_KrachtenBC(vrb, 0);
        }
    }
    bool oud = io.lees() && io.versie < 6.499f;
    const int32_t type = inv.alg.VerbType;
    if (!oud) {
        const char* s = "BELASTINGCOMBINATIES";
        io.I(s, "Aantal", 0, &bc.nBC);
        if (io.lees()) {
            // Tested before the lists are allocated, so that a damaged count does not set their
            // size.
            if (bc.nBC < 0 || bc.nBC > kMaxBC) {
                io.fout = -2;  // more combinations than the lists hold: a damaged file
                bc.nBC = 0;
                return;
            }
            // After a read there is at least one combination; a count of 0 yields one with the
            // default texts and zero forces.
            if (bc.nBC == 0) bc.nBC = 1;
            if (!KRVRB_Alloc_KrachtenBC(vrb)) return;
        }
        // Haunch moments are handled only for group 1, with the check switched on and at least one
        // bracket present. The brackets must therefore be read before the combinations.
        bool mc = KRVRB_GetVerbGroep(type) == 1 && inv.alg.KeuzeMcToetsing == 1 &&
                  (inv.kon[0][0].Keuze || inv.kon[0][1].Keuze || inv.kon[1][0].Keuze || inv.kon[1][1].Keuze);
        io.W(s, "Krachten_Commentaar", "N; Dy; Dz; My; Mz; Mwr (Dy, Mz en Mwr normaliter 0)");
        if (mc) io.W(s, "KrachtenMc_Commentaar", "Mcy");
        STR_KRACHTEN_COMBINATIE* rij = bc.pKra_BC.get();
        // Bounded by the allocated size as well as by the count, and skipped altogether without a
        // list.
        for (int c = 1; rij && c <= bc.nBC && c <= bc.nDimBC; ++c) {
            STR_KRACHTEN_COMBINATIE& k = rij[c - 1];
            std::string sn = Naam("BELASTINGCOMBINATIE-%d", c);
            const char* cs = sn.c_str();
            io.T(cs, "Omschrijving", "BC x", k.szBC_Omschrijving, sizeof k.szBC_Omschrijving);
            io.I(cs, "BelCombType", 1, &k.eBelCombType);
            if (io.lees() && k.eBelCombType == 0) k.eBelCombType = 1;
            for (int n = eerste; n <= laatste; ++n) {
                STR_KRACHTEN_PER_DRSN& f = k.kra[n - 1];
                // The order is that of the comment key above: N, Dy, Dz, My, Mz, Mwr. The array is
                // the source on a write; on a read it is taken apart again below.
                float w[6] = {f.fN, f.fD[0], f.fD[1], f.fM[0], f.fM[1], f.fM[2]};
                io.RA(cs, Naam("Krachten_%d", n).c_str(), 0.0f, w, 6);
                if (io.lees()) {
                    f.fN = w[0];
                    f.fD[0] = w[1];
                    f.fD[1] = w[2];
                    f.fM[0] = w[3];
                    f.fM[1] = w[4];
                    f.fM[2] = w[5];
                }
            }
            for (int n = 2; mc && n <= 3; ++n)
                if (inv.pa[n - 1].Keuze == 1 && HeeftKonsole(inv, n))
                    io.R(cs, Naam("KrachtenMc_%d", n).c_str(), 0, &k.kra_Mc[n - 2].fM[0]);
        }
    }
    // Files before 6.521 store the normal force of types 11 to 22 with the opposite sign: 50
    // becomes -50. Zero is left alone so that it does not turn into minus zero.
    if (io.lees() && io.versie < 6.521f && type >= 11 && type <= 22) {
        STR_KRACHTEN_COMBINATIE* rij = bc.pKra_BC.get();
        for (int c = 0; rij && c < bc.nBC && c < bc.nDimBC; ++c)
            for (STR_KRACHTEN_PER_DRSN& f : rij[c].kra)
                if (std::fabs(f.fN) > DBL_EPSILON) f.fN = -f.fN;
    }
}

// ---- the file ------------------------------------------------------------------------------

void Leeg(STR_VERBINDING* vrb) {
    // Old heap data are released before the record is initialised, and new data are allocated
    // last. A read starts from this state, and a refused file is brought back to it.
    KRVRB_FreeData(vrb, VRB_SIZE_VERBINDING);
    KRVRB_InitVerbindingRecord(vrb);
    KRVRB_AllocData(vrb, VRB_SIZE_VERBINDING);
}

void Sluit(const char* pad, bool opslaan) { QN_SettingEndXML(pad, opslaan ? 1 : 0); }

// A digest that treats paths alike when they differ only in case or in the kind of slash: C:/Map/a
// and c:\map\A give the same value, so one target keeps one staging name.
uint64_t Fnv(const std::string& t) {
    uint64_t h = 1469598103934665603ull;
    for (char c : t) {
        h ^= static_cast<unsigned char>(std::tolower(static_cast<unsigned char>(c == '/' ? '\\' : c)));
        h *= 1099511628211ull;
    }
    return h;
}

int32_t IoVerbinding(HMODULE tekstbib, int32_t mode, int16_t norm, const char* doel, const char* boutBestand,
                     const STR_STANDAARD_INSTELLINGEN* std, const STR_ONTWERPGEGEVENS* ontwerp, int32_t* alleenLezen,
                     int32_t gekoppeld, int32_t hostProject, int32_t projectSoort, const char* projectBestand,
                     STR_VERBINDING* vrb, float* versieUit, int32_t* normReset) {
    // A path that does not fit in the buffer is refused rather than cut to another file.
    if (!doel || std::strlen(doel) >= static_cast<size_t>(kPad)) return -1;
    char pad[kPad];
    std::snprintf(pad, sizeof pad, "%s", doel);
    const bool schrijven = mode == 1;
    const bool gek = gekoppeld != 0;

    // Staging needs a setting that allows it, a target on a removable or remote drive and a work
    // folder that is not on one.
    if (schrijven && QN_SettingGetInt("Init", "IsSpeedLoadAllowed", 1, QN_GetQnWinXml()) != 0 &&
        QN_IsOnRemovableOrRemoteDrive(doel) && !QN_IsOnRemovableOrRemoteDrive(QN_GetWerkDirProces())) {
        char staging[kPad];
        Vrb_StagingNaam(doel, QN_GetWerkDirProces(), staging, sizeof staging);
        if (staging[0]) {
            // An existing target is copied first, so that sections this code does not write
            // survive the save. If that copy fails, the write goes straight to the target.
            bool ok = !QN_FileExists(doel) || QN_CopyFile("", doel, staging, QN_COPY_ALWAYS);
            if (ok) std::snprintf(pad, sizeof pad, "%s", staging);
        }
    }
    const bool gestaged = strcasecmp(pad, doel) != 0;

    // A cached copy of an earlier call is dropped, so that the file is read as it is now.
    QN_SettingEndXML(pad, 0);
    QN_SettingStartINI("", pad);

    DWORD attr = GetFileAttributesA(pad);
    bool bestaat = attr != INVALID_FILE_ATTRIBUTES;
    if (bestaat && alleenLezen) *alleenLezen = (attr & FILE_ATTRIBUTE_READONLY) ? 1 : 0;
    // A write refuses a read-only, hidden or system file and a folder with -4, before the record
    // is touched.
    if (schrijven && bestaat &&
        (attr & (FILE_ATTRIBUTE_READONLY | kVerborgen | kSysteem | FILE_ATTRIBUTE_DIRECTORY))) {
        Sluit(pad, false);
        return -4;
    }
    if (!schrijven && (!bestaat || (attr & FILE_ATTRIBUTE_DIRECTORY))) {
        if (alleenLezen) *alleenLezen = 0;
        Sluit(pad, false);
        return -1;
    }

    int32_t resultaat = 0;
    if (!schrijven) {
        // Only now, with the file known to exist, is the record emptied; a missing file leaves the
        // caller's record as it was.
        Leeg(vrb);
    } else if (!gek) {
        // A plain write completes the record before anything is stored, so the file holds the
        // completed data. A result other than 0 stops the write further on.
        resultaat = KRVRB_AanvullenOntbrekendeGegevens(boutBestand, 1, std, ontwerp, vrb);
    } else {
        vrb->inv.alg.Norm = norm;
    }

    Io io{mode, pad, vrb, VRB_FILE_VERSIE, gek, std};
    // On a write this is the text stored. On a read a missing key gives an empty text, which fails
    // the test for VERBINDING below with -2.
    char soort[255] = "VERBINDING";
    io.T("INFO", "Type", "", soort, sizeof soort);
    float versie = VRB_FILE_VERSIE;
    io.R("INFO", "Versie", 0.0f, &versie);
    if (versieUit) *versieUit = versie;
    if (!schrijven) {
        if (std::strcmp(soort, "VERBINDING") != 0) {
            Sluit(pad, false);
            return -2;
        }
        // Written as a negated test so that a version that is not a number is refused too. A
        // missing version reads as 0 and gives -3.
        if (!(versie >= 1.0f)) {
            Sluit(pad, false);
            return -3;
        }
        // From here the section functions see the file's own version and apply their conversions.
        io.versie = versie;
    }
    vrb->inv.alg.Versie = io.versie;
    if (resultaat != 0) {
        // A write without its bolt data stops here: nothing of it reaches the file.
        Sluit(pad, false);
        return resultaat;
    }
    Algemeen(io);
    if (io.fout) {  // nothing further is read of a refused file
        Sluit(pad, false);
        Leeg(vrb);
        return io.fout;
    }

    STR_ALGEMEEN& alg = vrb->inv.alg;
    if (gek) {
        // The caller's norm goes before the one in the file, and anything below 2 becomes 2.
        alg.Norm = norm < 2 ? 2 : norm;
    } else if (alg.Norm != norm || KRLIB_GetNormStaal() != norm || KRLIB_GetNormBeton() != norm) {
        // The concrete variant counts too: a file read before may have left the concrete library at its own.
        // A write keeps the heap data: freeing them would drop the load combinations it stores.
        if (!schrijven) KRVRB_FreeData(vrb, VRB_SIZE_VERBINDING);
        // The steel library and then the concrete library, so that a base plate takes the variant's concrete.
        if (!Init_Staal_Dlls(GetFocus(), alg.Norm, static_cast<STR_STAAL_DLL_INFO*>(KRLIB_GetNormFnPointer(3))) ||
            !Init_Beton_Dlls(GetFocus(), alg.Norm, static_cast<STR_BETON_DLL_INFO*>(KRLIB_GetNormFnPointer(2)))) {
            Sluit(pad, false);
            return -99;
        }
        // Allocated again after the libraries are switched, to replace what was freed above.
        if (!schrijven) KRVRB_AllocData(vrb, VRB_SIZE_VERBINDING);
    }

    const int32_t groep = KRVRB_GetVerbGroep(alg.VerbType);
    // laatste is the last member with general data and forces, laatsteGeg the last with section
    // data of its own. Group 1 has members 1 to 4, of which 1 to 3 have section data.
    int eerste = 1, laatste = 0, laatsteGeg = 0;
    switch (groep) {
        case 1: laatste = 4; laatsteGeg = 3; break;
        case 2: laatste = 5; laatsteGeg = 4; break;
        case 3: laatste = 2; laatsteGeg = 2; break;
        default: break;
    }
    // An unknown connection type leaves laatste at 0. A linked call handles group 1 only, so other
    // groups end here with -5 too.
    if (laatste == 0 || (gek && groep != 1)) {
        Sluit(pad, false);
        return -5;
    }

    Projekt(io, hostProject, projectSoort, projectBestand);
    // Placed after the switch of the norm libraries, as the concrete strengths are looked up while
    // reading.
    if (alg.VerbType == 1) Poer(io);
    if (schrijven && gek && alg.VerbType == 3) vrb->inv.pa[1].eMomentRichting = vrb->inv.pa[2].eMomentRichting = -1;
    for (int n = eerste; n <= laatste; ++n)
        if (!ProfielAlgemeen(io, n)) break;
    // Done in a second loop, after all members are read, since one member can borrow the name of
    // another.
    if (io.lees())
        for (int n = eerste; n <= laatste; ++n)
            if (vrb->inv.pa[n - 1].Keuze) LeesProfielNaam(vrb->inv, n);
    ProfielGegevens(io, eerste, laatsteGeg);

    // Group 2 has no plate or bolt sections and goes straight on to the forces.
    if (groep == 1) {
        Opdikplaat(io);
        Onderlegplaat(io, 2);
        Onderlegplaat(io, 3);
        Schot(io, "KOLOMSCHOT-1", vrb->inv.sch[0]);
        Schot(io, "KOLOMSCHOT-2", vrb->inv.sch[1]);
        Afdekplaat(io);
        for (int n = 2; n <= 3; ++n) Kopplaat(io, n);
        for (int n = 2; n <= 3; ++n) Flensplaat(io, n);
        Bouten(io, 3);
        Konsole(io, 2, 1);
        Konsole(io, 2, 2);
        Konsole(io, 3, 1);
        Konsole(io, 3, 2);
        Schot(io, "LIGGERSCHOT-2", vrb->inv.lsch[0]);
        Schot(io, "LIGGERSCHOT-3", vrb->inv.lsch[1]);
        for (int n = 2; n <= 3; ++n) Hoekstaal(io, n);
    } else if (groep == 3) {
        Bouten(io, 2);
    }
    if (!io.fout) Krachten(io, eerste, laatste);
    // A linked write leaves out the combinations and the output settings. The settings come second
    // because they take the number of combinations.
    if (!io.fout && (!schrijven || !gek)) {
        Combinaties(io, eerste, laatste);
        if (!io.fout) Vrb_IO_UitvoerInstellingen(mode, pad, vrb->inv.KrachtenBC.nKnp, vrb->inv.KrachtenBC.nBC, vrb);
    }
    // The caller gets an empty record, not one filled halfway up to the refused count.
    if (io.fout) {
        Sluit(pad, false);
        Leeg(vrb);
        return io.fout;
    }
    if (!schrijven && !gek) {
        int32_t v = 0;
        QN_SettingPrivInt(0, "QUARNTEST-SPECIAL", "AutomatischeKoppelingStijfheden", 0, &v, pad);
        alg.AutomatischeKoppelingStijfheden = v;
    } else if (!schrijven) {
        // A linked read completes the data after reading, where a plain write does so before
        // storing; its answer becomes the result of the call.
        resultaat = KRVRB_AanvullenOntbrekendeGegevens(boutBestand, 1, std, ontwerp, vrb);
        KRVRB_UpdateEnkeleBoutrijenBijDoorgaandProfiel(vrb, 0);
    }
    if (schrijven) {
        // Asked before Sluit, which ends the file without saving; this answer alone decides
        // whether the write counts as done.
        bool geschreven = QN_SettingSetString(nullptr, nullptr, nullptr, pad) != FALSE;
        Sluit(pad, false);
        if (!geschreven) return -1;  // a file that could not be written is not reported as saved
    } else {
        Sluit(pad, false);
    }

    // The staged file is closed first, so that the copy back takes its final contents. If the copy
    // fails, the target has not been saved and the call gives -1.
    if (schrijven && gestaged && Vrb_ZetStagingTerug(pad, doel) != 0) return -1;

    // Comes last, so that all sections are handled under the old norm. The record then goes on
    // with 2, and normReset tells the caller; the message is left out in test runs.
    if (alg.Norm <= 1) {
        alg.Norm = 2;
        if (normReset) *normReset = 1;
        const BYTE* verbs = KRLIB_GetShellVerbs();
        if (!KRLIB_GetQuarnTestAuto() && !(verbs && verbs[15]))
            MessageResText(GetFocus(), tekstbib ? tekstbib : KRLIB_GetTxtLib(), "BEST_TGB_V6", MB_ICONWARNING);
    } else if (normReset) {
        *normReset = 0;
    }
    return resultaat;
}

}  // namespace

void Vrb_StagingNaam(const char* doel, const char* werkmap, char* buffer, int grootte) {
    if (!buffer || grootte <= 0) return;
    // An empty name means that there is no staging; the caller then writes to the target itself.
    buffer[0] = '\0';
    if (!doel || !werkmap) return;
    // The target's own name, led by a digest of its whole path: two targets of one name stage apart.
    char t[128];
    std::snprintf(t, sizeof t, "%016llx_", static_cast<unsigned long long>(Fnv(doel)));
    // The work folder is joined without a separator, so it must end in one.
    std::string naam = std::string(werkmap) + t + QN_FileNamePart(doel);
    // The end mark needs a place too, so a name exactly as long as the buffer is refused.
    if (naam.size() >= static_cast<size_t>(grootte)) return;
    std::memcpy(buffer, naam.c_str(), naam.size() + 1);
}

int32_t Vrb_ZetStagingTerug(const char* staged, const char* doel) {
    // The staged copy goes back over a missing or older target; a target that became newer in the
    // meantime is not overwritten and the save is reported as failed, never silently kept.
    if (QN_FileExists(doel) && !QN_IsFileNewer(staged, doel)) return -1;
    // The copy overwrites the target and leaves the staged file where it is.
    return QN_CopyFile("", staged, doel, QN_COPY_ALWAYS) ? 0 : -1;
}

// Gives 0 when done and -1 for a bad argument, a missing file or a failed save. A wrong type, or a
// name or count too large, gives -2, a version below 1 gives -3, a protected target -4, an
// unsupported connection type -5 and a norm library that does not start -99. Other values come
// from completing the data.
KR_CAPI int32_t KRVRB_IO_Verbinding(HWND, HMODULE tekstbib, int32_t mode, int16_t norm, const char* pad,
                                    const char* boutBestand, const STR_STANDAARD_INSTELLINGEN* std,
                                    const STR_ONTWERPGEGEVENS* ontwerp, int32_t* alleenLezen, int32_t gekoppeld,
                                    int32_t hostProject, int32_t projectSoort, const char* projectBestand,
                                    STR_VERBINDING* vrb, float* versie, int32_t* normReset) {
    return KrGuard(-1, [&]() -> int32_t {
        if (!vrb || (mode != 0 && mode != 1)) return -1;
        return IoVerbinding(tekstbib, mode, norm, pad, boutBestand, std, ontwerp, alleenLezen, gekoppeld, hostProject,
                            projectSoort, projectBestand, vrb, versie, normReset);
    });
}
