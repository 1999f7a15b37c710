// Insulation materials built in tracked memory, as the database modules make them, so that the
// modules' own free operations release them.
#pragma once

#include <cstring>
#include <vector>

#include "StlIsoData.h"
#include "plat_krlib.h"

namespace brandtest {

// Returns a block of n records from the tracked allocator, owned by whoever holds the pointer. No
// constructor runs, so T must be a plain record. The tag should be the one that belongs to T, as
// in the calls below.
template <class T>
T* Blok(const char* tag, size_t n) {
    return static_cast<T*>(KRLIB_calloc(tag, n, sizeof(T), __FILE__, __LINE__));
}

// Version 1: per thickness [m] the section factors, per section factor the points.
struct V1Punt {
    double theta, lambda;
};
// These vectors merely describe the material; the fill functions copy them, so a temporary will do
// as argument.
struct V1Factor {
    double P;
    std::vector<V1Punt> punten;
};
struct V1Dikte {
    double dikte;
    std::vector<V1Factor> factoren;
};

// Each level stores its count and allocates its array before going one level deeper. One thickness
// with two section factors thus takes four blocks: one Dikte, one PFactor and two LambdaEf. Blocks
// that iso already holds are not released first, so pass a fresh record. The name is copied
// without a length check and must fit the field.
inline void VulV1(STR_ISOGEGEVENS_V1_en_V2& iso, const char* naam, int32_t soort, double rho, double c,
                  const std::vector<V1Dikte>& diktes) {
    std::strcpy(iso.naam, naam);
    std::strcpy(iso.v1.geldigtot, "31-12-2030");
    iso.eBrandVersie = BRAND_VERSIE_V1;
    iso.eBeklType = soort;
    iso.standaard = 1;
    iso.v1.rho = rho;
    iso.v1.c = c;
    iso.v1.nDikte = static_cast<int32_t>(diktes.size());
    iso.v1.Dikte = Blok<STR_ISODIKTE_V1>(kTagIsoDikte, diktes.size());
    for (size_t i = 0; i < diktes.size(); ++i) {
        STR_ISODIKTE_V1& d = iso.v1.Dikte[i];
        d.dDikte_m = diktes[i].dikte;
        d.nPFactor = static_cast<int32_t>(diktes[i].factoren.size());
        d.PFactor = Blok<STR_ISOPFACTOR_V1>(kTagIsoPFactor, diktes[i].factoren.size());
        for (size_t j = 0; j < diktes[i].factoren.size(); ++j) {
            const V1Factor& f = diktes[i].factoren[j];
            d.PFactor[j].P = f.P;
            d.PFactor[j].nLambdaEf = static_cast<int32_t>(f.punten.size());
            d.PFactor[j].LambdaEf = Blok<STR_ISOLAMBDAEF_V1>(kTagIsoLambdaEf, f.punten.size());
            for (size_t k = 0; k < f.punten.size(); ++k) d.PFactor[j].LambdaEf[k] = {f.punten[k].theta, f.punten[k].lambda};
        }
    }
}

// Version 2: per section factor the requirements, per requirement the points (temperature,
// thickness [mm]).
struct V2Punt {
    double temp, dikte;
};
struct V2Eis {
    double eis;
    std::vector<V2Punt> punten;
};
struct V2Rij {
    double P;
    std::vector<V2Eis> eisen;
};

// Fills a single table and nothing else: name, version and cover type of the surrounding record
// are left to the caller. Two section factors with three requirements each take 1 + 2 + 6 = 9
// blocks. As in VulV1, an earlier table is not released.
inline void VulV2Tabel(STR_ISOGEGEVENS_DEEL_V2& deel, const std::vector<V2Rij>& rijen) {
    deel.nProfFactor = static_cast<int32_t>(rijen.size());
    deel.pArrProfFactor = Blok<STR_ISOPROFFACTOR_V2>(kTagIsoProfFactor, rijen.size());
    for (size_t i = 0; i < rijen.size(); ++i) {
        STR_ISOPROFFACTOR_V2& r = deel.pArrProfFactor[i];
        r.dProfFactor = rijen[i].P;
        r.nTijd = static_cast<int32_t>(rijen[i].eisen.size());
        r.pArrTijd = Blok<STR_ISOTIJD_V2>(kTagIsoTijd, rijen[i].eisen.size());
        for (size_t j = 0; j < rijen[i].eisen.size(); ++j) {
            const V2Eis& e = rijen[i].eisen[j];
            r.pArrTijd[j].dBrandwerendheidsEis = e.eis;
            r.pArrTijd[j].nKritTemp = static_cast<int32_t>(e.punten.size());
            r.pArrTijd[j].pArrKritTemp = Blok<STR_ISOKRITTEMP_MINTIJD_V2>(kTagIsoKritTemp, e.punten.size());
            for (size_t k = 0; k < e.punten.size(); ++k)
                r.pArrTijd[j].pArrKritTemp[k] = {e.punten[k].temp, e.punten[k].dikte};
        }
    }
}

// The records of the list can be handed one by one to VulV1, which fills them in place.
inline STR_ISOGEGEVENS_V1_en_V2* Lijst(size_t n) { return Blok<STR_ISOGEGEVENS_V1_en_V2>(kTagIsoGegevens, n); }

}  // namespace brandtest
