// Reactions of the profile dialog's detail page without a window: bottom-plate widths of an
// integrated beam, hot-finished and cold-formed tubes, the compression layer's material and the
// own notional size.
#include "ProfDlg.h"
#include "profdlg_test.h"

using namespace profdlgtest;

namespace {

class ProfDlgReacties : public profdlgtest::Test {};

TEST_F(ProfDlgReacties, BottomPlateWidthsAreRaisedToTheMinimumAndWrittenIntoTheName) {
    ProfDlgToestand& t = ProfDlg_Toestand();
    t.werk = Profiel(PRF_IFB, "IFB150-500*10+HEB300", 0.5, 0.16);
    ProfDlg_Dialoog().bu[0] = 30;  // below the binding's minimum of 45 mm
    ProfDlg_Dialoog().bu[1] = 250;
    EXPECT_EQ(ProfDlg_DetailCommand(nullptr, IDC_PROFDLG_BU1, nullptr, EN_KILLFOCUS), 1);
    EXPECT_EQ(ProfDlg_Dialoog().bu[0], 45.0);
    // 45 mm left and 250 mm right of the centre line, plate 10 mm.
    EXPECT_STREQ(t.werk.Naam, "IFB150-45/250*10+HEB300");
    // The same widths again leave the name alone.
    EXPECT_EQ(ProfDlg_DetailCommand(nullptr, IDC_PROFDLG_BU2, nullptr, EN_KILLFOCUS), 1);
    EXPECT_STREQ(t.werk.Naam, "IFB150-45/250*10+HEB300");
}

TEST_F(ProfDlgReacties, ColdFormedAndHotFinishedTubesChangeTheName) {
    ProfDlgToestand& t = ProfDlg_Toestand();
    t.werk = Profiel(PRF_BUIS, "B168.3/8", 0.1683, 0.1683);
    ProfDlg_DetailCommand(nullptr, 13741, nullptr, BN_CLICKED);
    EXPECT_STREQ(t.werk.Naam, "B168.3/8CF");
    ProfDlg_DetailCommand(nullptr, 13740, nullptr, BN_CLICKED);
    EXPECT_STREQ(t.werk.Naam, "B168.3/8");
    // While the page is being filled nothing happens.
    ProfDlg_Dialoog().vernieuwen = 1;
    ProfDlg_DetailCommand(nullptr, 13741, nullptr, BN_CLICKED);
    EXPECT_EQ(std::strstr(t.werk.Naam, "CF"), nullptr) << t.werk.Naam;
    ProfDlg_Dialoog().vernieuwen = 0;
}

TEST_F(ProfDlgReacties, ACompressionLayerTakesTheFirstConcreteInFamiliesFourAnd23) {
    Lijst<MateriaalKeuzeRecord> m;
    m.records = {Materiaal("S235", 1, 210000, 235), Materiaal("C20/25", 2, 30000, 20), Materiaal("C30/37", 2, 33000, 30)};
    ProfDlgToestand& t = ProfDlg_Toestand();
    t.materialen = m.Koppel();
    struct Rij {
        int familie;
        double druklaag;
        int16_t matNr, verwacht;
    };
    // A steel number becomes the first concrete (2); a concrete number stays; no layer or another
    // family leaves the steel.
    const Rij rijen[] = {{4, 0.05, 1, 2}, {23, 0.05, 1, 2}, {4, 0.05, 3, 3}, {4, 0.0, 1, 1}, {2, 0.05, 1, 1}};
    for (const Rij& r : rijen) {
        t.pakketFamilie = r.familie;
        t.werk = Profiel(2, "B*H 300.0*400.0", 0.3, 0.4);
        t.werk.HoogteDruklaag = r.druklaag;
        t.werk.DruklaagMatNr = r.matNr;
        ProfDlg_DetailCommand(nullptr, IDC_PROFDLG_DRUKLAAG, nullptr, EN_KILLFOCUS);
        EXPECT_EQ(V(t.werk.DruklaagMatNr), r.verwacht) << r.familie << " " << r.druklaag << " " << r.matNr;
    }
    t.materialen = nullptr;
}

}  // namespace
