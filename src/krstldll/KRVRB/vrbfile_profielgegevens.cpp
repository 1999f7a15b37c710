/*
 * Resolves the folders and data file paths of the connection code and loads section and material
 * data for a connection's members and web angles. The path getters share six buffers, each filled
 * on first use and then handed out as a pointer, so a changed setting shows only after
 * Vrb_ResetPaden. Map reads each folder under the group name, so that name is resolved first.
 * Loading runs from KRVRB_Load_ProfielGegevens, member by member, to LaadStaaf and the web angle
 * loader, which both normalize a copy of the name, derive the steel grade and call
 * KRSTL_Bep_ProfGeg.
 */
#include "vrbfile_profielgegevens.h"

#include <strings.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "EN3P11_Algemeen.h"
#include "QnWinServices.h"
#include "QnFile.h"
#include "QnFolders.h"
#include "StlAlloc.h"
#include "StlProfMat.h"
#include "TTAssert.h"
#include "kr_guard.h"
#include "plat_krlib.h"
#include "plat_krprf.h"
#include "vrbconfiguraties.h"
#include "vrbinstellingen.h"
#include "vrbstruct.h"
#include "vrbutil.h"

namespace {

constexpr int kPad = 260;

// The flag stands apart from the text because an empty text is also an answer: a refused path is
// remembered as empty and not looked up again.
struct Buffer {
    bool gevuld = false;
    char tekst[kPad] = {};
};
Buffer gGroep, gBibl, gProg, gUser, gBtp, gXml;

// Copies the text into the buffer when it fits, else leaves it empty.
void Zet(Buffer& b, const std::string& tekst) {
    // Set before the length test, so a refusal counts as filled too.
    b.gevuld = true;
    if (tekst.size() >= static_cast<size_t>(kPad)) {
        b.tekst[0] = '\0';  // a longer path is refused, never cut to another file
        return;
    }
    std::memcpy(b.tekst, tekst.c_str(), tekst.size() + 1);
}

// The setting is read into 520 characters, twice what a buffer holds, so that a folder of 300
// characters arrives whole and Zet refuses it, instead of arriving cut to a length that fits.
const char* Map(Buffer& b, const char* sleutel) {
    if (b.gevuld) return b.tekst;
    std::string waarde(2 * kPad, '\0');
    QN_SettingGetString(KRVRB_GetVrbQnWinXmlGroep(), sleutel, ".", waarde.data(), 2 * kPad, QN_GetQnWinXml(),
                        nullptr);
    // The string still has all its 520 characters; without this cut back() would see a zero and a
    // closing separator would stay.
    waarde.resize(std::strlen(waarde.c_str()));
    if (!waarde.empty() && (waarde.back() == '\\' || waarde.back() == '/')) waarde.pop_back();
    Zet(b, waarde);
    return b.tekst;
}

// An empty folder stays empty, so that no separator is put before a bare file name.
std::string MetScheiding(const std::string& map) {
    if (map.empty() || map.back() == '\\' || map.back() == '/') return map;
    return map + "\\";
}

}  // namespace

// Pointers handed out earlier stay valid, but their text is empty until the getter concerned is
// called again.
void Vrb_ResetPaden() { gGroep = gBibl = gProg = gUser = gBtp = gXml = Buffer{}; }

KR_CAPI const char* KRVRB_GetVrbQnWinXmlGroep() {
    return KrGuard("", [&]() -> const char* {
        if (gGroep.gevuld) return gGroep.tekst;
        // The stand-in installs the version-6 package only; the general setting may name another group.
        char groep[kPad];
        QN_SettingGetString("Koppelingen", "VrbGroep", "Juncta voor Windows V6", groep, kPad, QN_GetQnWinXml(),
                            nullptr);
        Zet(gGroep, groep);
        return gGroep.tekst;
    });
}

KR_CAPI const char* KRVRB_GetVrbBiblDir() { return KrGuard("", [&] { return Map(gBibl, "BibliotheekDir"); }); }
KR_CAPI const char* KRVRB_GetVrbProgDir() { return KrGuard("", [&] { return Map(gProg, "PakketDir"); }); }
KR_CAPI const char* KRVRB_GetVrbUserDir() { return KrGuard("", [&] { return Map(gUser, "UserDir"); }); }
KR_CAPI const char* KRVRB_GetKrVrbBtpDatName() { return "krvrbbtp.dat"; }

KR_CAPI const char* KRVRB_GetKrvrbBtpFile() {
    return KrGuard("", [&]() -> const char* {
        if (gBtp.gevuld) return gBtp.tekst;
        // The length test falls on the joined path: a folder of 250 characters, the separator and
        // the 12 of the file name make 263, which Zet refuses.
        const char* map = KRVRB_GetVrbUserDir();
        // A refused folder gives no file rather than one in the root.
        if (!*map) Zet(gBtp, "");
        else Zet(gBtp, MetScheiding(map) + KRVRB_GetKrVrbBtpDatName());
        return gBtp.tekst;
    });
}

KR_CAPI const char* KRVRB_GetKrvrbXmlFile() {
    return KrGuard("", [&]() -> const char* {
        if (!gXml.gevuld) {
            std::string map, naam = "krvrb.xml";
            const BYTE* verbs = KRLIB_GetShellVerbs();
            // In a test run, or with verb 15 set, the folder comes from the test parameters of the
            // current family. Family 2 keeps the ordinary file name there; other families use
            // krvrb_tt.xml.
            if (KRLIB_GetQuarnTestAuto() || (verbs && verbs[15])) {
                const krlib::QuarnTestPars* pars = KRLIB_GetQuarnTestPars();
                int familie = QN_SettingGetCurrentFamilie();
                if (pars && familie >= 0 && familie < 8) map = pars->testDir[familie];
                if (familie != 2) naam = "krvrb_tt.xml";
            } else {
                map = KRVRB_GetVrbUserDir();
            }
            Zet(gXml, map.empty() && !KRLIB_GetQuarnTestAuto() && !*KRVRB_GetVrbUserDir() ? "" : MetScheiding(map) + naam);
        }
        // Stands outside the fill-once block: each call with a path asks the settings library for
        // the file and starts it when the answer is -1.
        if (gXml.tekst[0] && QN_SettingGetFileNameVolgNr(gXml.tekst, 0) == -1)
            QN_SettingStartXML("Juncta V6\\Settings", gXml.tekst);
        return gXml.tekst;
    });
}

// ---- member data -------------------------------------------------------------------------------

void Vrb_BepWarmOfKoudProfiel(STR_VERBINDING* vrb, int32_t staaf) {
    if (!vrb || staaf < 1 || staaf > 4) return;
    STR_PROFIEL_ALG& pa = vrb->inv.pa[staaf - 1];
    STR_PROFIEL_GEG& pg = vrb->inv.pg[staaf - 1];
    // The name is searched as text below, so it must end inside its own field.
    pa.Profiel[sizeof pa.Profiel - 1] = '\0';
    KRPRF_TYPE soort = KRPRF_BepaalProfielTypeUitNaam(pa.Profiel);
    if (soort != PRF_BUIS && soort != PRF_KOKER && soort != 40 && soort != 41) {
        pg.warm_koud = 1;
        return;
    }
    // The production marker of the name.
    if (std::strstr(pa.Profiel, "CF")) pg.warm_koud = 2;
    else if (std::strstr(pa.Profiel, "HF")) pg.warm_koud = 1;
    else if (pg.warm_koud == 3) pg.warm_koud = 2;
    else if (pg.warm_koud != 1 && pg.warm_koud != 2) {
        // Reached only when neither the name nor the stored state decides. A marker in the name
        // goes before the state, and a stored 3 has already become 2.
        int32_t m = KRPRF_GetBuisKokerProdMethodeUitNaam(pa.Profiel);
        pg.warm_koud = m == KRPRF_PRODMETH_KOUD ? 2 : 1;
    }
    std::string naam = pa.Profiel;
    if (pg.warm_koud == 1 && naam.find("HF") == std::string::npos) naam += "HF";
    else if (pg.warm_koud == 2 && naam.find("CF") == std::string::npos) naam += "CF";
    if (naam == pa.Profiel) return;
    // A name that would no longer fit is left as it is.
    if (naam.size() >= sizeof pa.Profiel) return;
    // Shown before the name is replaced, because the message quotes both the old and the new name.
    MessageResText(GetFocus(), KRLIB_GetTxtLib(), "TXT_RONDE_BUIS_WAARSCHUWING", MB_ICONWARNING, pa.Profiel,
                   naam.c_str());
    std::snprintf(pa.Profiel, sizeof pa.Profiel, "%s", naam.c_str());
}

namespace {

int32_t LaadStaaf(const STR_STANDAARD_INSTELLINGEN* std, STR_VERBINDING* vrb, int n) {
    STR_VERBINDING_INVOER& inv = vrb->inv;
    const int i = n - 1;
    STR_PROFIEL_ALG& pa = inv.pa[i];
    STR_PROFIEL_GEG& pg = inv.pg[i];
    pa.Profiel[sizeof pa.Profiel - 1] = '\0';
    pg.naam[sizeof pg.naam - 1] = '\0';
    // A name that differs from the loaded one, apart from case, forces a new load even when
    // geladen is set. An empty member name keeps what was loaded.
    if (!(pa.Profiel[0] && strcasecmp(pa.Profiel, pg.naam) != 0) && pg.geladen) return 1;
    const float E = EN3_P11_3_2_6_h1_Ed();
    if (pa.fyd < 0.1f && std) pa.fyd = std->Fyd;
    int32_t soort = KRSTL_BepalingStaalsoort(pa.fyd);
    if (pg.gewalst == 0) pg.gewalst = KRPRF_GetDefaultGewalstOfGelast(pa.Profiel);
    Vrb_BepWarmOfKoudProfiel(vrb, n);
    // Taken after the hot or cold state is settled and before the load, which receives inv.pg; for
    // tubes and boxes two of them are put back afterwards.
    const int32_t minKlasse = pg.min_klasse, gewalst = pg.gewalst, warmKoud = pg.warm_koud, fymd = pg.keuze_fymd;
    char naam[48];
    std::snprintf(naam, sizeof naam, "%s", pa.Profiel);
    KRPRF_I_Vorm(naam);
    KRPRF_ProfielNormalize(naam, sizeof naam, nullptr);
    int32_t ok = KRSTL_Bep_ProfGeg(naam, 1, minKlasse, gewalst, warmKoud, soort, pa.fyd, E, 7.85e-5f, 0.3f,
                                   static_cast<int16_t>(i), static_cast<int16_t>(i), inv.ig.eRekenModule, 1, nullptr,
                                   inv.pg, inv.pg4, inv.mg);
    // A weak axis that is not allowed here makes the load fail, though both section records still
    // get direction 1. An equal-leg angle gets the direction without a change to its name.
    if (pa.eIsZ == 1) {
        if (KRVRB_IsZwakkeAsToegestaan(vrb, inv.alg.VerbType, n, pg.naam)) {
            KRPRF_TYPE t = static_cast<KRPRF_TYPE>(pg.type);
            bool gelijkbenig = t == PRF_HOEK && KRPRF_IsGelijkbenigProfiel(pg.naam);
            for (STR_PROFIEL_GEG* p : {&pg, &inv.pg4[i]}) {
                if (!gelijkbenig && (p->rich == 0 || p->rich == 2))
                    KRPRF_ZetProfielRichtingInProfielnaam(p->naam, sizeof p->naam, 1, t);
                p->rich = 1;
            }
        } else {
            ok = 0;
            pg.rich = inv.pg4[i].rich = 1;
        }
    }
    // The normalized name goes back to the member also when the load failed.
    std::snprintf(pa.Profiel, sizeof pa.Profiel, "%s", naam);
    KRVRB_Bep_Gamma_vars(&inv.mg[i]);
    if (ok && (pg.type == PRF_BUIS || pg.type == PRF_KOKER)) {
        pg.warm_koud = warmKoud;
        pg.keuze_fymd = fymd;
    }
    return ok ? 1 : 0;
}

}  // namespace

KR_CAPI int32_t KRVRB_Load_ProfielGegevens(const STR_STANDAARD_INSTELLINGEN* std, int32_t eerste, int32_t laatste,
                                           int32_t keuze, STR_VERBINDING* vrb) {
    return KrGuard(0, [&]() -> int32_t {
        if (!vrb) return 0;
        // One failing member makes the result 0, but the members after it are still loaded.
        int32_t resultaat = 1;
        // Positions outside the record's members are not visited.
        for (int n = std::max(1, eerste); n <= std::min(4, laatste); ++n) {
            if (vrb->inv.pa[n - 1].Keuze != 1) continue;
            int32_t ok = 1;
            if (keuze == 10 || keuze == 65) ok = LaadStaaf(std, vrb, n);
            // The call stands left of the && so that with selector 65 the web angle is loaded even
            // when the section was not.
            if (keuze == 55 || keuze == 65) ok = KRVRB_Load_ProfielGegevens_Hoekstaal(std, n, vrb) && ok;
            if (!ok) resultaat = 0;
        }
        return resultaat;
    });
}

KR_CAPI int32_t KRVRB_Load_ProfielGegevens_Hoekstaal(const STR_STANDAARD_INSTELLINGEN* std, int32_t staaf,
                                                     STR_VERBINDING* vrb) {
    return KrGuard(0, [&]() -> int32_t {
        if (!vrb || (staaf != 2 && staaf != 3)) return 1;
        STR_VERBINDING_INVOER& inv = vrb->inv;
        int32_t m = inv.pa[staaf - 1].Methode;
        if (m == 4) TT_WarningMessage("FALSE", "vrbfile_profielgegevens", __LINE__, "Unknown connection method");
        if (m != 5) return 1;
        STR_HOEKSTAAL& h = inv.hk_lf[staaf - 2];
        h.pg.naam[sizeof h.pg.naam - 1] = '\0';
        // Unlike LaadStaaf this does not compare names: code that changes the angle's name must
        // clear geladen to get it loaded again.
        if (!h.pg.naam[0] || h.pg.geladen) return 1;
        if (h.mg.fyd_kwaliteit < 0.1f && std) h.mg.fyd_kwaliteit = std->Fyd;
        int32_t soort = KRSTL_BepalingStaalsoort(h.mg.fyd_kwaliteit);
        const int32_t warmKoud = h.pg.warm_koud, fymd = h.pg.keuze_fymd;
        char naam[48];
        std::snprintf(naam, sizeof naam, "%s", h.pg.naam);
        KRPRF_I_Vorm(naam);
        KRPRF_ProfielNormalize(naam, sizeof naam, nullptr);
        int32_t rich = 0;
        KRPRF_Strip_Rich(naam, &rich, 0);
        // Takes the place of the second section record that the load fills for a member. It is
        // local, so its extra data are freed right after the call.
        STR_PROFIEL_GEG kladblok{};
        int32_t ok = KRSTL_Bep_ProfGeg(naam, 1, h.pg.min_klasse, h.pg.gewalst, warmKoud, soort, h.mg.fyd_kwaliteit,
                                       EN3_P11_3_2_6_h1_Ed(), 7.85e-5f, 0.3f, 0, 0, inv.ig.eRekenModule, 1, nullptr,
                                       &h.pg, &kladblok, &h.mg);
        if (kladblok.pExtra_PG.get()) KRSTL_Free_Extra_PG(&kladblok.pExtra_PG);
        KRVRB_Bep_Gamma_vars(&h.mg);
        if (!ok) return 0;
        if (h.pg.type == PRF_BUIS || h.pg.type == PRF_KOKER) {
            h.pg.warm_koud = warmKoud;
            h.pg.keuze_fymd = fymd;
        }
        // A strip gets its edge distances at half its size: b 100 and h 10 give 50 and 5.
        if (h.pg.type == PRF_STRIP) {
            h.pg.e[0] = 0.5f * h.pg.b;
            h.pg.e[1] = 0.5f * h.pg.h;
        }
        return 1;
    });
}
