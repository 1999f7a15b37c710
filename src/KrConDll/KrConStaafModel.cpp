/*
 * Turns the records of one steel, timber or wall member into a frame model in the calculation
 * kernel. BouwStaafModel first translates both support kinds into springs, then adds two nodes,
 * the member, the load cases with their loads and the combinations with their factors, and finally
 * has the result stores allocated. The first refused kernel call ends the build with 3, and what
 * was added before it is not taken back here.
 */
#include "KrConStaafModel.h"

#include <cfloat>
#include <cmath>

#include "RekModel.h"

namespace {

constexpr double kStar = 1.0e15;

// Springs (x, z, rotation) of one end; false for a support kind outside the table.
bool Veren(int soort, int oplegging, double rotatieVeer, double v[3]) {
    v[0] = v[1] = v[2] = 0.0;
    switch (oplegging) {
        case OPL_VRIJ: return true;
        // A roller holds only the direction across the member: x for a wall, which stands along z,
        // and z for the others, which lie along x.
        case OPL_ROL:
            (soort == STAAFMODEL_WAND ? v[0] : v[1]) = kStar;
            return true;
        case OPL_SCHARNIER:
            v[0] = v[1] = kStar;
            return true;
        case OPL_INKLEMMING:
            v[0] = v[1] = kStar;
            // A spring value of practically zero means a rigid clamp, not a hinge: 0.0 gives 1e15,
            // while 5000.0 stays 5000.0.
            v[2] = std::fabs(rotatieVeer) < DBL_EPSILON ? kStar : rotatieVeer;
            return true;
        default: return false;
    }
}

bool Last(double w) { return std::fabs(w) > DBL_EPSILON; }

}  // namespace

int BouwStaafModel(STR_REK_MODEL* model, int soort, double lengte, const int opleggingen[2], double rotatieVeer,
                   const STAAFMODEL_BELASTINGGEVAL* gevallen, const STAAFMODEL_COMBINATIE* combinaties,
                   int aantalGevallen, int aantalCombinaties) {
    if (soort != STAAFMODEL_HOUT && soort != STAAFMODEL_WAND && soort != STAAFMODEL_STAAL) return 2;
    if (!model || !opleggingen) return 3;
    double begin[3], eind[3];
    // Both ends are translated before the first kernel call, so an unknown support kind leaves the
    // model untouched.
    if (!Veren(soort, opleggingen[0], rotatieVeer, begin) || !Veren(soort, opleggingen[1], rotatieVeer, eind)) return 2;
    if (!Rek_AddNode(model, 0.0, 0.0, begin[0], begin[1], begin[2], 0.0, 0.0, 0.0, 0.0, 0.0)) return 3;
    const bool wand = soort == STAAFMODEL_WAND;
    if (!Rek_AddNode(model, wand ? 0.0 : lengte, wand ? lengte : 0.0, eind[0], eind[1], eind[2], 0.0, 0.0, 0.0, 0.0,
                     0.0))
        return 3;
    if (!Rek_AddMember(model, 1, 2, 1, 1, lengte)) return 3;
    for (int c = 0; c < aantalGevallen; ++c)
        if (!Rek_AddLoadCase(model, gevallen[c].naam, 0.0)) return 3;
    // Steel and timber take the normal force at the second end if that is the roller, with its
    // sign turned: N = 10 becomes 10 at the first end or -10 at the second. Timber has it 0.01
    // inside the end, so at 4.99 for a length of 5.
    const bool eindRol = opleggingen[1] == OPL_ROL;
    for (int c = 0; c < aantalGevallen; ++c) {
        const STAAFMODEL_BELASTINGGEVAL& g = gevallen[c];
        const int nr = c + 1;
        auto staaf = [&](int type, double w1, double w2, double p1, double p2) {
            return Rek_AddMemberLoad(model, nr, 1, type, w1, w2, p1, p2, 1.0) != 0;
        };
        const double N = g.normaalkracht;
        if (Last(N)) {
            bool ok = true;
            if (soort == STAAFMODEL_STAAL)
                ok = Rek_AddNodeLoad(model, nr, eindRol ? 2 : 1, 17, eindRol ? -N : N, 1.0) != 0;
            else if (soort == STAAFMODEL_HOUT)
                ok = eindRol ? staaf(5, -N, 0.0, lengte - 0.01, 0.0) : staaf(5, N, 0.0, 0.01, 0.0);
            else
                ok = staaf(23, N, 0.0, lengte, 0.0);
            if (!ok) return 3;
        }
        if (Last(g.eindLastBegin) && !staaf(9, g.eindLastBegin, 0.0, 0.0, 0.0)) return 3;
        if (Last(g.eindLastEind) && !staaf(9, g.eindLastEind, 0.0, lengte, 0.0)) return 3;
        // The kernel reads a distributed load's second position as the distance before the end:
        // 0 and 0 cover the whole member (0 and the length would cover none of it).
        if (Last(g.verdeeldeLast) && !staaf(10, g.verdeeldeLast, g.verdeeldeLast, 0.0, 0.0)) return 3;
        if (Last(g.verdeeldeLast2) && !staaf(22, g.verdeeldeLast2, g.verdeeldeLast2, 0.0, 0.0)) return 3;
        if (Last(g.puntLast) && !staaf(wand ? 17 : 11, g.puntLast, 0.0, g.puntLastPositie, 0.0)) return 3;
    }
    for (int j = 0; j < aantalCombinaties; ++j) {
        const STAAFMODEL_COMBINATIE& k = combinaties[j];
        if (!Rek_AddCombination(model, k.naam, k.type)) return 3;
        const auto* f = static_cast<const STAAFMODEL_FACTOR*>(k.factoren.data);
        for (int i = 0; f && i < k.factoren.count; ++i)
            if (!Rek_AddCombinationFactor(model, j + 1, f[i].geval, f[i].factor)) return 3;
    }
    // Unlike the Rek_Add calls above, where 0 is a failure, this result is 0 on success and is
    // passed on as it is.
    return Rek_AllocResults(model);
}
