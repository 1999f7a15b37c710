// Reports of the iteration of the frame kernel.
#include "RekMeldingen.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "KrConRekModel.h"
#include "QnWinServices.h"
#include "RekGevalResultaten.h"
#include "WarningList.h"
#include "plat_krlib.h"

// Turns events of the frame iteration into output for the user and gathers slack members for later
// reading. Non-convergence is examined first by member kind, then by the contact length of the
// foundations, and can end in a message box or a warning with the case name. A node that had
// directions fixed gets a text put together from resource lines. Slack members are packed, several
// to an entry, in the list held by the model, which the two readers at the end expose.
const char kRekTekstAlg[] = "REK_ALG";
const char kRekMaxIttBereikt[] = "REK_MAX_ITT_BEREIKT";
const char kRekStlWarn1[] = "REK_STL_WARN1";

namespace {

constexpr int kWaarschuwingMaxItt = 34;

int Breedte(int nummer) { return nummer >= 1000 ? 5 : 4; }

}  // namespace

void Rek_ReportNoConvergence(HWND owner, STR_REK_MODEL* model, int geval, STR_REK_STAAFWERK** werk, int nStaven,
                             int soort) {
    // 1. Tension-only and compression-only members.
    for (int i = 0; i < nStaven; ++i) {
        const STR_REK_STAAFWERK* w = werk[i];
        if (w->staafSoort != REK_STAAF_TREK && w->staafSoort != REK_STAAF_DRUK) continue;
        // At the iteration limit the mere presence of a tension-only or compression-only member is
        // enough; for an unstable system the member must also have switched.
        if (soort == REK_RAPPORT_MAXITT || w->geschakeld) {
            MessageResText(owner, KRLIB_GetTxtLib(), "REK_INSTAB_TREKDR", MB_ICONWARNING);
            return;
        }
    }
    // 2. A foundation in contact over less than a quarter of its length.
    double Lt = 0.0, Lc = 0.0;
    bool bedding = false;
    for (int i = 0; i < nStaven; ++i) {
        const STR_REK_STAAFWERK* w = werk[i];
        if (!(w->vlaggen & REK_WERK_BEDDING)) continue;
        bedding = true;
        Lt += w->lengte;
        // Without at least two zone records there is no division to measure, so the whole member
        // counts as in contact.
        if (w->nContactzones < 2 || !w->contactzones) {
            Lc += w->lengte;
            continue;
        }
        // A zone runs from its own position to that of the next record, so the last record only
        // closes the one before it. With records at 0 (contact), 2 (lifted) and 10, Lc is 2 and Lt
        // is 10; 2 is below 2.5, so the foundation box appears.
        for (int j = 1; j < w->nContactzones; ++j)
            if (!w->contactzones[j - 1].opgelicht) Lc += w->contactzones[j].positie - w->contactzones[j - 1].positie;
    }
    if (bedding && Lc < 0.25 * Lt) MessageResText(owner, KRLIB_GetTxtLib(), "REK_INSTAB_BEDD", MB_ICONWARNING);
    // 3. The warning with the case name.
    char naam[48];
    Rek_CaseName(model, geval, naam, sizeof naam);
    const char* args[1] = {naam};
    WarningList_Add(KrCon_GetWarningOwner(), kRekTekstAlg, kWaarschuwingMaxItt, kRekMaxIttBereikt, 1, args);
}

void Rek_ReportFixedNode(const STR_REK_MODEL* model, int knoop, const bool vast[3]) {
    const char* regels[10] = {};
    void* handle = nullptr;
    const int n = GetResTeksten(KRLIB_GetTxtLib(), "REK_KNP_VASTGEZ", regels, 10, &handle);
    auto regel = [&](int i) { return i < n && regels[i] ? regels[i] : ""; };
    const STR_REK_KNOOP& k = model->knopen[knoop];
    char tekst[512];
    std::snprintf(tekst, sizeof tekst, regel(1), knoop + 1, +k.x, +k.z);
    std::string t = tekst;
    t += " \n";
    bool eerste = true;
    for (int r = 0; r < 3; ++r) {
        if (!vast[r]) continue;
        if (!eerste) t += ",";
        t += regel(2 + r);
        eerste = false;
    }
    t += " \n";
    t += regel(5);
    if (t.size() > 511) t.resize(511);
    FreeResTeksten(handle);
    const CString c(t.c_str());
    WarningList_AddText(KrCon_GetWarningOwner(), c, c);
}

void Rek_AddSlackMember(STR_REK_MODEL* model, int geval, int soort, int staaf) {
    KrGlobalArray& l = model->lijst;
    if (l.recordSize == 0) {
        l.recordSize = sizeof(RekSlapLid);
        l.limit = kRekSlapLimiet;
    }
    auto* lijst = static_cast<RekSlapLid*>(l.data);
    const int breedte = Breedte(staaf);
    // All entries are searched before anything is added, because the members of one case and kind
    // can be spread over several entries.
    for (int i = 0; i < l.count; ++i) {
        const RekSlapLid& e = lijst[i];
        if (e.geval != geval || e.soort != soort) continue;
        for (int j = 0; j < e.aantal; ++j)
            if (e.staven[j] == staaf) return;
    }
    for (int i = 0; i < l.count; ++i) {
        RekSlapLid& e = lijst[i];
        // The width limit bites before the five places do: four numbers below 1000 use 16, and a
        // fifth would make 20, so it opens a new entry.
        if (e.geval != geval || e.soort != soort || e.aantal >= 5 || e.breedte + breedte >= 20) continue;
        e.staven[e.aantal++] = staaf;
        e.breedte += breedte;
        return;
    }
    if (l.count >= l.capacity) {
        if (l.count >= l.limit) return;
        const int nieuw = std::min(l.count + 1 + 10, l.limit);
        if (KrGlobalArray_Resize(&l, nieuw, 0) != 0) return;
        // The resize may have moved the block, so the pointer is taken again.
        lijst = static_cast<RekSlapLid*>(l.data);
    }
    RekSlapLid& e = lijst[l.count++];
    e = RekSlapLid{};
    e.geval = geval;
    e.soort = soort;
    e.aantal = 1;
    e.breedte = breedte;
    e.staven[0] = staaf;
}

int Rek_SlackMemberCount(const STR_REK_MODEL* model) { return model->lijst.count; }

const RekSlapLid* Rek_SlackMember(const STR_REK_MODEL* model, int i) {
    if (i < 0 || i >= model->lijst.count) return nullptr;
    return static_cast<const RekSlapLid*>(model->lijst.data) + i;
}
