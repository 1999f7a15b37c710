/*
 * Checks how a file of force results is opened, when its header is accepted or refused and at
 * which byte its records land. Headers of release 1 are built by hand and written as raw bytes,
 * while a file of release 2 is written through the tested functions and then checked twice, as
 * bare bytes and through the reader. The header takes the first 740-byte block, so record numbers
 * start at 1. The calls go in the order open, header, records, close, with 0 as first argument for
 * reading and 1 for writing.
 */
#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "vrb_file_test.h"
#include "vrbfile_plok.h"

namespace {

class VrbPlokTest : public vrbtest::VrbFileTest {
protected:
    // Building the string from a range keeps the zero bytes, where a C string would stop at the
    // first one.
    std::string Bytes(const std::string& naam, const std::vector<unsigned char>& b) {
        return Schrijf(naam, std::string(b.begin(), b.end()));
    }
    // A header of release 1 (12 bytes) followed by n zeroed records' room.
    std::vector<unsigned char> OudeHeader(float rel, uint16_t recLen, uint16_t nRec, uint16_t nSit, size_t lengte) {
        // The buffer starts with at least 12 bytes so that the copies below stay inside it; the
        // resize at the end then cuts it to the wanted length, such as 7 for a header that breaks
        // off.
        std::vector<unsigned char> b(std::max<size_t>(lengte, 12), 0);
        std::memcpy(&b[0], &rel, 4);
        std::memcpy(&b[4], &recLen, 2);
        std::memcpy(&b[6], &nRec, 2);
        std::memcpy(&b[8], &nSit, 2);
        b.resize(lengte);
        return b;
    }
};

TEST_F(VrbPlokTest, AnOldHeaderWidensItsCountsAndSignExtendsItsRecordLength) {
    // RecLen 0xFFFF is -1 as a signed 16-bit value, NRec 0xFFFF is 65535 unsigned.
    std::string pad = Bytes("oud.kra", OudeHeader(1.0f, 0xFFFF, 0xFFFF, 7, 12));
    HANDLE h = KRVRB_IO_Plok_OpenKraFile(0, pad.c_str());
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    STR_HEADERRESULTATEN_PLOK_V2 kop{};
    // The refusal does not leave the header empty: its fields are filled and widened to 32 bits
    // before -1 comes back, as the next checks show.
    EXPECT_EQ(KRVRB_IO_Plok_Record_Krachten_Init(0, h, &kop), -1);  // -1 is no record length
    EXPECT_FLOAT_EQ(kop.RelNr, 1.0f);
    EXPECT_EQ(kop.RecLen, -1);
    EXPECT_EQ(kop.NRec, 65535);
    EXPECT_EQ(kop.NSit, 7);
    KRVRB_IO_Plok_CloseKraFile(h);
}

struct HeaderGeval {
    const char* naam;
    uint16_t recLen, nRec;
    size_t lengte;
    int32_t verwacht;
};

class VrbPlokHeaderTest : public VrbPlokTest, public ::testing::WithParamInterface<HeaderGeval> {};

// Record i lies at i x 740: two records need 3 x 740 = 2220 bytes.
TEST_P(VrbPlokHeaderTest, AHeaderIsRefusedWhenTheFileCannotHoldWhatItAnnounces) {
    const HeaderGeval g = GetParam();
    // A record length of 700 is refused in itself, for 3 x 700 = 2100 bytes would fit in the 2220.
    // With no records the header block of 740 bytes is enough.
    std::string pad = Bytes("k.kra", OudeHeader(1.0f, g.recLen, g.nRec, 1, g.lengte));
    HANDLE h = KRVRB_IO_Plok_OpenKraFile(0, pad.c_str());
    STR_HEADERRESULTATEN_PLOK_V2 kop{};
    EXPECT_EQ(KRVRB_IO_Plok_Record_Krachten_Init(0, h, &kop), g.verwacht) << g.naam;
    KRVRB_IO_Plok_CloseKraFile(h);
}

INSTANTIATE_TEST_SUITE_P(Headers, VrbPlokHeaderTest,
                         ::testing::Values(HeaderGeval{"whole", 740, 2, 2220, 0},
                                           HeaderGeval{"one byte short", 740, 2, 2219, -1},
                                           HeaderGeval{"other record length", 700, 2, 2220, -1},
                                           HeaderGeval{"header cut", 740, 0, 7, -1},
                                           HeaderGeval{"no records", 740, 0, 740, 0}),
                         [](const auto& i) {
                             // GoogleTest accepts only letters, digits and underscores in a
                             // parameter name, so the blanks of the description are replaced.
                             std::string n = i.param.naam;
                             for (char& c : n)
                                 if (c == ' ') c = '_';
                             return n;
                         });

TEST_F(VrbPlokTest, RecordsLieAt740ByteStepsBehindTheHeader) {
    std::string pad = Pad("nieuw.kra");
    HANDLE h = KRVRB_IO_Plok_OpenKraFile(1, pad.c_str());
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    STR_HEADERRESULTATEN_PLOK_V2 kop{2.0f, 740, 3, 2};
    EXPECT_EQ(KRVRB_IO_Plok_Record_Krachten_Init(1, h, &kop), 0);
    for (int i = 1; i <= 3; ++i) {
        STR_KRACHTENRESULTATEN_PLOK r{};
        r.Knp = static_cast<int16_t>(100 + i);
        r.KRA[1][4] = 12.5 * i;
        r.RES.Mvud[1][0][2] = -3.25;
        r.RES.StijfhClass[1][1] = 3;
        r.KRA_MC[1][5] = 0.125;
        EXPECT_EQ(KRVRB_IO_Plok_Record_Krachten_M_Phi(1, h, i, &r), 740);
    }
    KRVRB_IO_Plok_CloseKraFile(h);

    std::string bytes = Lees(pad);
    // One block for the header plus three records gives 4 x 740 = 2960 bytes.
    ASSERT_EQ(bytes.size(), 4u * 740u);
    int16_t knp = 0;
    std::memcpy(&knp, bytes.data() + 2220, 2);  // record 3 starts at 3 x 740
    EXPECT_EQ(knp, 103);
    double mc = 0;
    // Element [1][5] in rows of six is number 1 x 6 + 5 = 11. It starts at 644 + 88 = 732 and ends
    // at 740, so it closes the record; padding anywhere in the struct would move it.
    std::memcpy(&mc, bytes.data() + 2220 + 644 + 11 * 8, 8);  // KRA_MC[1][5]
    EXPECT_DOUBLE_EQ(mc, 0.125);
    float rel = 0;
    std::memcpy(&rel, bytes.data(), 4);
    EXPECT_FLOAT_EQ(rel, 2.0f);  // writing the records left the header intact

    h = KRVRB_IO_Plok_OpenKraFile(0, pad.c_str());
    STR_HEADERRESULTATEN_PLOK_V2 gelezen{};
    EXPECT_EQ(KRVRB_IO_Plok_Record_Krachten_Init(0, h, &gelezen), 0);
    EXPECT_EQ(gelezen.NRec, 3);
    EXPECT_EQ(gelezen.NSit, 2);
    STR_KRACHTENRESULTATEN_PLOK r{};
    EXPECT_EQ(KRVRB_IO_Plok_Record_Krachten_M_Phi(0, h, 2, &r), 740);
    EXPECT_EQ(r.Knp, 102);
    EXPECT_DOUBLE_EQ(r.KRA[1][4], 25.0);
    EXPECT_EQ(r.RES.StijfhClass[1][1], 3);
    // Nothing is read past the end or over the header: the record stays as it was.
    r.Knp = -5;
    // Record 4 would start at 2960, exactly the end of the file, and record 0 would be the header
    // itself.
    EXPECT_EQ(KRVRB_IO_Plok_Record_Krachten_M_Phi(0, h, 4, &r), 0);
    EXPECT_EQ(KRVRB_IO_Plok_Record_Krachten_M_Phi(0, h, 0, &r), 0);
    EXPECT_EQ(KRVRB_IO_Plok_Record_Krachten_M_Phi(0, h, -3, &r), 0);
    EXPECT_EQ(r.Knp, -5);
    KRVRB_IO_Plok_CloseKraFile(h);
}

// Kinds 0 and 2 both need an existing file and give INVALID_HANDLE_VALUE without one. An unknown
// kind gives a null handle instead, so a caller has to tell two failure values apart.
TEST_F(VrbPlokTest, OpeningKnowsThreeKinds) {
    EXPECT_EQ(KRVRB_IO_Plok_OpenKraFile(0, Pad("geen.kra").c_str()), INVALID_HANDLE_VALUE);
    EXPECT_EQ(KRVRB_IO_Plok_OpenKraFile(2, Pad("geen.kra").c_str()), INVALID_HANDLE_VALUE);
    EXPECT_EQ(KRVRB_IO_Plok_OpenKraFile(3, Pad("geen.kra").c_str()), nullptr);
}

}  // namespace
