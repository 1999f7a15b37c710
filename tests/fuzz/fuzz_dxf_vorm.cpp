// The section contour of a DXF drawing: a drawing is refused or gives a section whose points are
// finite and within their count, whose rings are counted, and whose second read is the same.
#include <cmath>
#include <cstring>
#include <vector>

#include "fuzz_util.h"
#include "plat_krprf_dxf.h"

namespace {

struct Gelezen {
    int32_t status = 0;
    std::vector<double> punten;
    int32_t contouren = 0;
};

Gelezen Lees(const std::string& pad) {
    Gelezen g;
    STR_PRF_VPROFIELVORM v{};
    g.status = KRPRF_DxfLeesVorm(pad.c_str(), &v);
    if (g.status == KRPRF_OK) {
        if (v.nPunten < 3 || v.nPunten > 32767 || !v.pPunten || v.nContouren < 1 || v.nContouren > v.nPunten / 3)
            std::abort();
        int ringen = 0;
        for (int i = 0; i < v.nPunten; ++i) {
            const STR_PRF_VPUNT& p = v.pPunten[i];
            if (!std::isfinite(p.y) || !std::isfinite(p.z) || std::fabs(p.y) > 1e6 || std::fabs(p.z) > 1e6) std::abort();
            if ((i == 0) != (p.iSoort != 0) && i == 0) std::abort();  // the first point starts a ring
            if (p.iSoort != 0) ++ringen;
            g.punten.push_back(p.y), g.punten.push_back(p.z);
        }
        if (ringen != v.nContouren) std::abort();
    } else if (v.nPunten != 0 || v.pPunten) {
        std::abort();  // a refused drawing leaves nothing behind
    }
    g.contouren = v.nContouren;
    KRPRF_FreeVProfielVorm(&v);
    return g;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    krfuzz::Environment();
    const std::string pad = krfuzz::ScratchPath("vorm.dxf");
    krfuzz::WriteFile(pad, data, size);
    const Gelezen a = Lees(pad), b = Lees(pad);
    if (a.status != b.status || a.punten != b.punten || a.contouren != b.contouren) std::abort();
    return 0;
}
