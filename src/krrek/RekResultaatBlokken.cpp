// Result blocks of a result kind, with the derived kinds built on demand.
#include "RekResultaatBlokken.h"

#include <cstring>

#include "RekOpslag.h"
#include "RekResultaten.h"
#include "RekSuperpositie.h"

namespace {

// Gives 0 for a missing model or count record, so loops and frees over the members then cover
// nothing.
int AantalStaven(const STR_REK_MODEL* m) { return m && m->aantallen ? m->aantallen->nElementen : 0; }

void Zet(RekVerloopTabel* uit, int n, RekVerloopTabel const* bron) {
    // Only the table pointers are copied, so the caller reads the model's own tables through uit
    // and must not free them. A null source empties every entry.
    for (int i = 0; i < n; ++i) uit[i] = bron && i < kRekBlokken ? bron[i] : nullptr;
}

void Nul(RekVerloopTabel* uit, int n) {
    for (int i = 0; i < n; ++i) uit[i] = nullptr;
}

// Builds derived kind k into the cache. False when it cannot be built.
bool BouwAfgeleid(STR_REK_MODEL* m, int k) {
    // There is one cache for all derived kinds. Building another kind frees these tables, so
    // pointers handed out for the previous derived kind end here.
    Rek_FreeDerivedCache(m);
    const int basis = k / 10 == 11 ? 2 : k / 10 == 12 ? 8 : 3;  // 11x: kind 2, 12x: kind 8, 13x: kind 3
    // The last digit selects the recipe: 1 and 2 add extraBlok when it is in use, 3 adds soort103
    // and then extraBlok, and 4 is the bare copy. For example, 123 gives basis 8 and vorm 3.
    const int vorm = k % 10;
    // The courses are combined in place below, so they start from a copy and the stored base kind
    // keeps its values.
    if (!Rek_CopyCourseTables(m, m->cacheBlok, m->soort[basis].blok, kRekBlokken)) return false;
    bool ok = true;
    if (vorm == 1 || vorm == 2) {
        if (m->extraBlokInGebruik) ok = Rek_CombineCourses(m, m->cacheBlok, m->extraBlok, 0, kRekBlokken, 1.0) != 0;
        // The two calls report success in opposite ways: Rek_CombineCourses with non-zero,
        // Rek_NegateKind7Courses with 0. The negated courses go to combinatieVerloop and not to
        // the cache, so the cached blocks of forms 1 and 2 are built alike.
        if (ok && vorm == 1) ok = Rek_NegateKind7Courses(m) == 0;
    } else if (vorm == 3) {
        ok = Rek_CombineCourses(m, m->cacheBlok, m->soort103, 0, kRekBlokken, 1.0) != 0;
        if (ok && m->extraBlokInGebruik) ok = Rek_CombineCourses(m, m->cacheBlok, m->extraBlok, 0, kRekBlokken, 1.0) != 0;
    }
    if (!ok) {
        Rek_FreeDerivedCache(m);
        return false;
    }
    // The kind is recorded last, so a build that stopped halfway is not taken for a cache hit.
    m->cacheSoort = k;
    return true;
}

bool Bouwbaar(int k) {
    return (k >= 111 && k <= 114) || (k >= 121 && k <= 123) || (k >= 131 && k <= 133);
}

}  // namespace

void Rek_FreeDerivedCache(STR_REK_MODEL* model) {
    if (!model) return;
    Rek_FreeCourseTables(model->cacheBlok, kRekBlokken, AantalStaven(model));
    // Kind 0 is not a derived kind, so the next derived request rebuilds.
    model->cacheSoort = 0;
}

int Rek_GetResultBlocks(STR_REK_MODEL* model, int soort, int n, int selector, int slag, RekVerloopTabel* uit,
                        const char* /*label*/) {
    if (!model || !uit) return 1;
    if (n > kRekBlokken) n = kRekBlokken;
    if (!(soort >= 101 && soort <= 149)) soort = Rek_UseResultKind(soort);
    STR_REK_MODEL* m = model;
    switch (soort) {
        case 0: case 1: case 2: case 3: case 4: case 8: case 9: case 10:
            Zet(uit, n, m->soort[soort].blok);
            return 0;
        case 5: case 40:
            // uit is left as the caller passed it, which differs from the emptied entries of an
            // unknown kind.
            if (selector == -2) return 0;
            if (selector == -1) {
                Zet(uit, n, m->soort[5].blok);
                return 0;
            }
            Nul(uit, n);
            if (n > 0) uit[0] = m->soort5Opslag[selector == 32 ? 0 : selector == 33 ? 1 : 2];
            return 0;
        case 6:
            if (slag == -1) {
                Zet(uit, n, m->soort[6].blok);
                return 0;
            }
            // Any slag other than -1 and 0 also leaves uit untouched. Slag 0 continues into the
            // single-set form of kinds 26 and 28.
            if (slag != 0) return 0;
            [[fallthrough]];
        case 26: case 28:
            Nul(uit, n);
            if (n > 0) uit[0] = m->verloopBuig;
            if (n > 8) uit[8] = m->verloopAxiaal;
            return 0;
        case 7: case 37: case 101:
            Zet(uit, n, m->soort[7].blok);
            return 0;
        case 20:
            // The same table fills every entry, so when it is present the selection code counts
            // more than one used entry and treats it as a minimum and maximum set.
            for (int i = 0; i < n; ++i) uit[i] = m->soort5Opslag[2];
            return 0;
        case 21: case 102:
            Zet(uit, n, m->extraBlok);
            return 0;
        case 22:
            Zet(uit, n, m->soort22);
            return 0;
        case 31:
            Zet(uit, n, m->soort31);
            return 0;
        case 35:
            Zet(uit, n, m->soort[5].blok);
            return 0;
        case 103:
            Zet(uit, n, m->soort103);
            return 0;
        default:
            break;
    }
    // 101 to 103 have already returned from the switch, so only derived kinds arrive here.
    if (soort >= 104 && soort <= 149) {
        if (!Bouwbaar(soort)) return 1;
        if (m->cacheSoort != soort && !BouwAfgeleid(m, soort)) {
            Nul(uit, n);
            return 1;
        }
        Zet(uit, n, m->cacheBlok);
        return 0;
    }
    // An unknown kind still returns 0, so callers have to look at the entries; VulSelectie does so
    // by testing entry 0.
    Nul(uit, n);
    return 0;
}

int Rek_GetTusRes1(STR_REK_MODEL* model, RekVerloopTabel uit[kRekBlokken], int soort) {
    return Rek_GetResultBlocks(model, soort, kRekBlokken, -1, -1, uit, "KDOTUS1");
}

int Rek_FirstUsedPair(RekVerloopTabel const blokken[kRekBlokken]) {
    for (int i = 0; i <= 6; i += 2)
        if (blokken[i]) return i;
    return -1;
}

int Rek_CountUsedEntries(RekVerloopTabel const* blokken, int n) {
    int k = 0;
    for (int i = 0; i < n; ++i) k += blokken[i] ? 1 : 0;
    return k;
}

int Rek_CountUsedBendingEntries(RekVerloopTabel const blokken[kRekBlokken]) { return Rek_CountUsedEntries(blokken, 8); }

int Rek_NegateKind7Courses(STR_REK_MODEL* model) {
    RekVerloopTabel* b = model->soort[7].blok;
    // Entries 6 and 7 are preferred. With a single course set entry 0 is used, and it then stands
    // in for the maximum as well when entry 1 is empty.
    const int i = b[6] ? 6 : 0;
    RekVerloopTabel minimum[1] = {b[i]};
    RekVerloopTabel maximum[1] = {b[i + 1] ? b[i + 1] : b[i]};
    const int a = Rek_CombineCourses(model, &model->combinatieVerloop[0], minimum, 0, 1, -1.0);
    const int c = Rek_CombineCourses(model, &model->combinatieVerloop[1], maximum, 0, 1, -1.0);
    return a && c ? 0 : 1;
}

void Rek_GroupEndMembers(const STR_REK_MODEL* model, int groep, int* eerste, int* laatste) {
    const STR_REK_STAAFGROEP& g = *model->groepen[groep];
    const int n = model->aantallen->nElementen;
    int a = g.eersteInVolgorde, b = g.eersteInVolgorde + g.nStaven - 1;
    // The run is clipped to the order list: with 6 members, a group starting at 4 with 3 members
    // ends at position 5 instead of 6. Without an order list the position itself is the member
    // index.
    if (a < 0) a = 0;
    if (b >= n) b = n - 1;
    *eerste = model->volgorde ? model->volgorde[a] : a;
    *laatste = model->volgorde ? model->volgorde[b] : b;
}

int Rek_GroupCount(const STR_REK_MODEL* model) {
    return model && model->groepen && model->aantallen ? model->aantallen->nElementen : 0;
}

int Rek_GroupOfMember(const STR_REK_MODEL* model, int staaf) {
    const int n = Rek_GroupCount(model);
    int positie = staaf;
    if (model->volgorde)
        for (int i = 0; i < model->aantallen->nElementen; ++i)
            if (model->volgorde[i] == staaf) positie = i;
    // Groups are runs of positions in the order list, so the member index was first turned into
    // its position. Records without members are passed over.
    for (int g = 0; g < n; ++g) {
        const STR_REK_STAAFGROEP& r = *model->groepen[g];
        if (r.nStaven >= 1 && positie >= r.eersteInVolgorde && positie < r.eersteInVolgorde + r.nStaven) return g;
    }
    return -1;
}
