// The helpers that work on the steel checks' profile record, which this library knows only by
// the offsets of its fields: a byte buffer with guard bytes around what they read and write.
#include <array>
#include <cmath>
#include <cstring>

#include "prf_test.h"

namespace {

using prftest::Test;
class PrfStaalProfiel : public Test {};

constexpr double PI = 3.14159265358979323846;
constexpr unsigned char WACHT = 0xA5;

struct Record {
    std::array<unsigned char, 400> b;
    Record() { b.fill(WACHT); }
    template <class T>
    void Zet(int offset, T v) { std::memcpy(b.data() + offset, &v, sizeof v); }
    template <class T>
    T Lees(int offset) const {
        T v;
        std::memcpy(&v, b.data() + offset, sizeof v);
        return v;
    }
    // Kind, direction and the dimensions h, b, d, tw, tf, r, r1, r2.
    void Maten(KRPRF_TYPE type, int32_t richting, std::array<float, 8> m) {
        Zet<int16_t>(KRPRF_STAALPROFIEL_TYPE, type);
        Zet<int32_t>(KRPRF_STAALPROFIEL_TYPE - 4, richting);
        for (int i = 0; i < 8; ++i) Zet<float>(KRPRF_STAALPROFIEL_H + 4 * i, m[i]);
    }
    void TorsieWelving(double It, double Iw) {
        Zet<double>(KRPRF_STAALPROFIEL_I + 4 * 8, It);
        Zet<double>(KRPRF_STAALPROFIEL_I + 5 * 8, Iw);
    }
    float Wx(int i) const { return Lees<float>(KRPRF_STAALPROFIEL_WXWRPL + 4 * i); }
};

TEST_F(PrfStaalProfiel, PlasticModuliFollowTheDimensionsAndTheDirection) {
    Record r;
    r.Maten(PRF_IPE, 0, {300, 150, 0, 7.1f, 10.7f, 15, 0, 0});
    EXPECT_RELF(628.4e3, KRPRF_Wpl(r.b.data(), 1), 0.005);
    EXPECT_RELF(125.2e3, KRPRF_Wpl(r.b.data(), 2), 0.005);
    r.Zet<int32_t>(KRPRF_STAALPROFIEL_TYPE - 4, 1);  // turned to the weak axis
    EXPECT_RELF(125.2e3, KRPRF_Wpl(r.b.data(), 1), 0.005);
    EXPECT_RELF(628.4e3, KRPRF_Wpl(r.b.data(), 2), 0.005);

    Record k;  // a cold-formed box with its corner radii
    k.Maten(PRF_KOKER, 0, {100, 100, 0, 5, 5, 0, 5, 10});
    EXPECT_RELF(64.6e3, KRPRF_Wpl(k.b.data(), 1), 0.01);
    Record b;
    b.Maten(PRF_BUIS, 0, {219.1f, 219.1f, 219.1f, 10, 10, 0, 0, 0});
    EXPECT_RELF(438e3, KRPRF_Wpl(b.b.data(), 2), 0.005);

    Record leeg;
    leeg.Maten(PRF_GEEN, 0, {300, 150, 0, 7.1f, 10.7f, 15, 0, 0});
    EXPECT_EQ(0, KRPRF_Wpl(leeg.b.data(), 1));
    EXPECT_EQ(0, KRPRF_Wpl(r.b.data(), 3));
    EXPECT_EQ(0, KRPRF_Wpl(nullptr, 1));
    // Only read: the record is as it was.
    Record kopie = r;
    KRPRF_Wpl(r.b.data(), 1);
    EXPECT_EQ(kopie.b, r.b);
}

TEST_F(PrfStaalProfiel, ElasticModulusOfTheOtherFibreOrTheStoredOneWithoutADistance) {
    Record r;
    r.Zet<double>(KRPRF_STAALPROFIEL_I, 8.356e7);
    r.Zet<double>(KRPRF_STAALPROFIEL_I + 8, 6.038e6);
    r.Zet<float>(KRPRF_STAALPROFIEL_E, 150);
    r.Zet<float>(KRPRF_STAALPROFIEL_E + 4, 0);
    r.Zet<float>(KRPRF_STAALPROFIEL_W, 1);
    r.Zet<float>(KRPRF_STAALPROFIEL_W + 4, 80.5e3f);
    EXPECT_RELF(557.07e3, KRPRF_Wneg(r.b.data(), 1), 1e-5);
    EXPECT_FLOAT_EQ(80.5e3f, KRPRF_Wneg(r.b.data(), 2));
    EXPECT_EQ(0, KRPRF_Wneg(r.b.data(), 0));
    EXPECT_EQ(0, KRPRF_Wneg(nullptr, 1));
}

TEST_F(PrfStaalProfiel, TorsionAndWarpingModuliAreWrittenInTheirSixFieldsOnly) {
    struct Geval {
        const char* wat;
        KRPRF_TYPE type;
        std::array<float, 8> maten;
        double It, Iw;
        double wrpl, wlpl, bpl, wrel, wlel, bel;  // -1: not checked
    };
    const double hs = 300 - 10.7;
    const Geval gevallen[] = {
        // I-section: strips for the plastic torsion, the flanges for warping.
        {"IPE300", PRF_IPE, {300, 150, 0, 7.1f, 10.7f, 15, 0, 0}, 201185, 1.259e11,
         (2 * 150 * 10.7 * 10.7 + (300 - 21.4) * 7.1 * 7.1) / 2, 150 * 10.7 * hs, 10.7 * 150 * 150 * hs / 4,
         201185 / 10.7, 1.259e11 * 16 / (150 * 150 * hs), 1.259e11 / (150 * hs / 4)},
        // Rectangle 100 x 20: the sand heap b^2 (3h - b) / 6, and alpha = 0.291 for h/b = 5.
        {"BALK", PRF_BALK, {100, 20, 0, 0, 0, 0, 0, 0}, 0, 0, 400.0 * 280 / 6, 0, 0, 0.291 * 100 * 400, 0, 0},
        // Tube: twice the enclosed area times the wall; elastic 2 I_p / D.
        {"B219.1/10", PRF_BUIS, {219.1f, 219.1f, 219.1f, 10, 10, 0, 0, 0}, 0, 0, 2 * PI / 4 * 209.1 * 209.1 * 10, 0, 0,
         PI / 32 * (std::pow(219.1, 4) - std::pow(199.1, 4)) / 109.55, 0, 0},
        {"ROND50", PRF_ROND, {50, 50, 50, 0, 0, 0, 0, 0}, 0, 0, PI / 12 * 125000, 0, 0, PI / 16 * 125000, 0, 0},
        {"kind without moduli", PRF_GEEN, {300, 150, 0, 7.1f, 10.7f, 15, 0, 0}, 1, 1, 0, 0, 0, 0, 0, 0},
    };
    for (const auto& g : gevallen) {
        Record r;
        r.Maten(g.type, 0, g.maten);
        r.TorsieWelving(g.It, g.Iw);
        Record voor = r;
        KRPRF_Wx(r.b.data());
        const double verwacht[6] = {g.wrpl, g.wlpl, g.bpl, g.wrel, g.wlel, g.bel};
        for (int i = 0; i < 6; ++i) EXPECT_RELF(verwacht[i], r.Wx(i), 0.005) << g.wat << " field " << i;
        for (size_t i = 0; i < r.b.size(); ++i) {
            bool veld = i >= KRPRF_STAALPROFIEL_WXWRPL && i < KRPRF_STAALPROFIEL_WXWRPL + 24;
            if (!veld) {
                ASSERT_EQ(voor.b[i], r.b[i]) << g.wat << " byte " << i;
            }
        }
    }
    KRPRF_Wx(nullptr);
}

}  // namespace
