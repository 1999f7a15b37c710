// A rectangular beam section for the member rules: b x h with its top at y = 0, concrete fck with
// creep coefficient phi and a stress-strain relation (the parabola-rectangle unless asked), B500B
// bars (the horizontal top branch unless asked), the given layer levels.
#pragma once

#include <vector>

#include "krbet_test.h"

namespace krbet_test {

struct Staaf {
    double y, diam;
    int32_t zijde;
};

// A rectangle b x h (top at y = 0) with its bars; layer levels at the top and bottom bars.
class Balk {
public:
    Balk(double b, double h, double fck, double phi, std::vector<Staaf> staven, double yBoven, double yOnder,
         int32_t betonWet = SPANREK_PARABOOL, int32_t staalWet = 2) {
        drsn_ = static_cast<BETONDRSN*>(KRLIB_calloc("BETONDRSN", 1, sizeof(BETONDRSN), __FILE__, __LINE__));
        opp_ = static_cast<OPPERVLAK*>(KRLIB_calloc("Oppervlak", 1, sizeof(OPPERVLAK), __FILE__, __LINE__));
        punten_ = static_cast<STR_PRF_CONTOURPUNT*>(
            KRLIB_calloc("Contour", 4, sizeof(STR_PRF_CONTOURPUNT), __FILE__, __LINE__));
        if (!drsn_ || !opp_ || !punten_ || !KRBET_Init_Drsn(drsn_, 0, 28)) return;
        const double p[4][2] = {{-b / 2, 0}, {b / 2, 0}, {b / 2, -h}, {-b / 2, -h}};
        for (int i = 0; i < 4; ++i) punten_[i] = STR_PRF_CONTOURPUNT{p[i][0], p[i][1], 0};
        if (!KRBET_Create_Beton(fck, betonWet, 0, 0.0, 0, 0, 0, 1, 0, 0.0, 0.0, 0.0, phi, h, 2, &beton_)) return;
        if (!KRBET_Create_BetonStaal(5, 500.0, 0.05, staalWet, 0, 0, &staal_, 0)) return;
        opp_->Materiaal = beton_;
        opp_->nContour = 4;
        opp_->Contour = punten_;
        KRBET_Set_Drsn_Oppervlak(drsn_, 0, 1, opp_);
        if (!KRBET_Bepaal_Drsn_Grootheden(drsn_, 6, 2, 0, 0)) return;
        KRBET_Set_Drsn_Pos_LangsWapening(drsn_, yBoven, yOnder);
        if (!staven.empty()) {
            bars_ = static_cast<LANGSWAPENING*>(
                KRLIB_calloc("LangsWapening", staven.size(), sizeof(LANGSWAPENING), __FILE__, __LINE__));
            for (size_t i = 0; i < staven.size(); ++i)
                KRBET_SetLangsWapItem(&bars_[i], -b / 2 + 50 + 100.0 * static_cast<double>(i % 3), staven[i].y,
                                      staven[i].diam, staven[i].zijde, 2, staal_, 1.0, 1.0, 0, 0, 0.0, 0, 0.0, 0.0, 0);
            KRBET_Set_Drsn_LangsWapening(drsn_, static_cast<int32_t>(staven.size()), bars_, nullptr);
        }
        ok_ = true;
    }
    ~Balk() {
        if (drsn_) KRBET_Delete_Drsn_Ber(drsn_);
        KRBET_Delete_Materiaal(&beton_);
        KRBET_Delete_Materiaal(&staal_);
        KRLIB_Free("LangsWapening", &bars_, sizeof(LANGSWAPENING), __FILE__, __LINE__);
        KRLIB_Free("Contour", &punten_, sizeof(STR_PRF_CONTOURPUNT), __FILE__, __LINE__);
        KRLIB_Free("Oppervlak", &opp_, sizeof(OPPERVLAK), __FILE__, __LINE__);
        KRLIB_Free("BETONDRSN", &drsn_, sizeof(BETONDRSN), __FILE__, __LINE__);
    }
    Balk(const Balk&) = delete;
    Balk& operator=(const Balk&) = delete;

    BETONDRSN* drsn() const { return drsn_; }
    KRBET_MATERIAAL* staal() const { return staal_; }
    bool ok() const { return ok_; }

private:
    BETONDRSN* drsn_ = nullptr;
    OPPERVLAK* opp_ = nullptr;
    STR_PRF_CONTOURPUNT* punten_ = nullptr;
    LANGSWAPENING* bars_ = nullptr;
    KRBET_HMATERIAAL beton_{}, staal_{};
    bool ok_ = false;
};

// Three bars of 20 at the bottom, d = 500 - 30 - 10 = 460; the top layer at 30 + 10 = 40.
inline std::vector<Staaf> DrieStaven20() { return {{-460, 20, 1}, {-460, 20, 1}, {-460, 20, 1}}; }

}  // namespace krbet_test
