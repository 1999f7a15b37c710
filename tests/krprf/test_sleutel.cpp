// The database key of a name and its kind in both readings, for names written in every way a user
// or a file writes them. Each expected value is worked out by hand from the naming rules:
// - the text is trimmed and its runs of blanks become one blank;
// - a direction mark at the end, "(90)", "(180)", "(270)", "(0)" or a "Z" behind a digit, behind
//   "HE<number><series>" or behind an HF/CF suffix after a digit, is split off (a "Z" anywhere
//   else belongs to the name);
// - the canonical form: upper case without blanks; hollow sections, angles and tees "P a/b/t"
//   with their HF/CF suffix; "HE<n>A" as "HEA<n>"; castellated beams with their parent behind the
//   "-" in its canonical form; composed sections "<n>x<part>" with the part canonical;
// - the key is the canonical form without its mark, in upper case, without blanks.
#include <string>

#include "prf_intern.h"
#include "prf_test.h"

namespace {

using PrfSleutel = prftest::Test;

struct SleutelGeval {
    std::string naam;
    std::string sleutel;
    KRPRF_TYPE naamSoort;  // the kind as the name function reads it
    KRPRF_TYPE typeSoort;  // the kind as the type function reads it
};

std::vector<SleutelGeval> SleutelGevallen() {
    return {
        // plain rolled sections; lower case and blanks
        {"IPE300", "IPE300", PRF_IPE, PRF_IPE},
        {"  ipe 300  z", "IPE300", PRF_IPE, PRF_IPE},  // "Z" behind the digit 0: turned
        {"he 300 b", "HEB300", PRF_HEB, PRF_HEB},
        {"HE300A", "HEA300", PRF_HEA, PRF_HEA},
        {"HE 300 AA", "HEAA300", PRF_HEAA, PRF_HEAA},  // the longer series first
        {"UB610X229X113", "UB610X229X113", PRF_UB, PRF_UB},
        // direction marks
        {"HE200MZ", "HEM200", PRF_HEM, PRF_HEM},  // "Z" behind HE<number><series>
        {"HEM200(90)", "HEM200", PRF_HEM, PRF_HEM},
        {"HEM200 (180)", "HEM200", PRF_HEM, PRF_HEM},
        {"IPEZ", "IPEZ", PRF_GEEN, PRF_GEEN},  // "Z" behind a letter: part of the name, no kind
        {"STRIP 100 * 10 Z", "STRIP100*10", PRF_STRIP, PRF_STRIP},
        // hollow sections with the production suffix, separators become "/"
        {"K100*100*10", "K100/100/10", PRF_KOKER, PRF_KOKER},
        {"k 200x100x10 cf", "K200/100/10CF", PRF_KOKER, PRF_KOKER},
        {"K100/100/10CFZ", "K100/100/10CF", PRF_KOKER, PRF_KOKER},  // "Z" behind "0CF": turned
        {"B 168.3/8 HF", "B168.3/8HF", PRF_BUIS, PRF_BUIS},
        {"B168.3/8HFZ", "B168.3/8HF", PRF_BUIS, PRF_BUIS},
        // welded I-section by its dimensions
        {"I=300/150/8/12/0", "I=300/150/8/12/0", PRF_IPE, PRF_IPE},
        // built up: two channels, two angles, three I-sections
        {"2xUNP200", "2XUNP200", PRF_2U, PRF_2U},
        {"2*H80/80/8", "2XH80/80/8", PRF_2L, PRF_2L},
        {"3 x he 300 a", "3XHEA300", PRF_NI, PRF_NI},
        {"2UNP200", "2UNP200", PRF_GEEN, PRF_GEEN},  // no "x" or "*" behind the count
        // castellated beams
        {"RAAT-IPE300", "RAAT-IPE300", PRF_RAAT_IPE, PRF_RAAT_IPE},
        {"raat-he 400 b-300", "RAAT-HEB400-300", PRF_RAAT_HEB, PRF_RAAT_HEB},
        {"RAAT-HEAA300", "RAAT-HEAA300", PRF_GEEN, PRF_GEEN},  // no castellated beam of the HEAA series
        // the readings differ
        {"IPE750", "IPE750", PRF_IPE, PRF_IPE750},
        {"HL1", "HL1", PRF_HL, 106},  // a light sheet pile to the type function
        {"BALK200*400", "BALK200*400", PRF_BALK, PRF_H_B},
        {"HEA", "HEA", PRF_GEEN, PRF_HEA},  // a series name alone is a kind to the type function only
        {"koker  hf", "KOKERHF", PRF_GEEN, PRF_KOKER},
        // nothing, blanks only, bytes outside ASCII (kept as they are)
        {"", "", PRF_GEEN, PRF_GEEN},
        {" \t  ", "", PRF_GEEN, PRF_GEEN},
        {"HE300A\xC3\xA9", "HEA300\xC3\xA9", PRF_HEA, PRF_HEA},
        {"\xE9ipe300", "\xE9IPE300", PRF_GEEN, PRF_GEEN},
        // very long
        {std::string(200, ' ') + "ipe" + std::string(300, '3') + std::string(100, ' '), "IPE" + std::string(300, '3'),
         PRF_IPE, PRF_IPE},
    };
}

void ToetsGevallen(const std::vector<SleutelGeval>& gevallen, const char* ronde) {
    for (const auto& g : gevallen) {
        EXPECT_EQ(krprf::Sleutel(g.naam), g.sleutel) << ronde << " '" << g.naam << "'";
        EXPECT_EQ(krprf::KindUitVorm(g.naam, krprf::Lezing::Naam), g.naamSoort) << ronde << " '" << g.naam << "'";
        EXPECT_EQ(krprf::KindUitVorm(g.naam, krprf::Lezing::Type), g.typeSoort) << ronde << " '" << g.naam << "'";
    }
}

TEST_F(PrfSleutel, KeyAndKindsOfOddlyWrittenNames) {
    const auto gevallen = SleutelGevallen();
    ToetsGevallen(gevallen, "first");
    // Asked again the answers are the kept ones; after more than the 4096 texts that are kept they
    // are computed again: the same answers every time.
    ToetsGevallen(gevallen, "again");
    for (int i = 0; i < 5000; ++i) {
        const std::string naam = "K" + std::to_string(i) + "/" + std::to_string(i % 97 + 1) + "/5";
        krprf::Sleutel(naam);
        krprf::KindUitVorm(naam, krprf::Lezing::Naam);
        krprf::KindUitVorm(naam, krprf::Lezing::Type);
    }
    ToetsGevallen(gevallen, "after 5000 others");
    // A direction mark is kept in the canonical form and left out of the key.
    EXPECT_EQ(krprf::Normaliseer("HEM200 (180)"), "HEM200(180)");
    EXPECT_EQ(krprf::Normaliseer("k100/100/10cf z"), "K100/100/10CFZ");
    EXPECT_EQ(krprf::Sleutel("k100/100/10cf z"), "K100/100/10CF");
}

}  // namespace
