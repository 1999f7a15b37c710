// The project file of the calculation package: the keyed field encodings, the run-length
// packing of pictures, hand-made files of older versions, a round trip of every part kind kept
// here, and the refusals of damaged files.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "CQnException.h"
#include "ConRecords.h"
#include "KrGewFramework.h"
#include "RUzConBasisDoc.h"
#include "RunLength.h"
#include "krtest.h"
#include "plat_krprf.h"

namespace {

// The bytes of a hand-made file, in the binary archive's encodings.
struct Bytes {
    std::vector<uint8_t> b;
    Bytes& I(int32_t v) { return Raw(&v, 4); }
    Bytes& F(float v) { return Raw(&v, 4); }
    Bytes& U(uint16_t v) { return Raw(&v, 2); }
    Bytes& S(const std::string& s) {  // strings below 255 characters: a one-byte prefix
        b.push_back(static_cast<uint8_t>(s.size()));
        return Raw(s.data(), s.size());
    }
    Bytes& Raw(const void* p, size_t n) {
        const auto* c = static_cast<const uint8_t*>(p);
        b.insert(b.end(), c, c + n);
        return *this;
    }
    Bytes& Zeros(size_t n) {
        b.insert(b.end(), n, 0);
        return *this;
    }
    Bytes& Eor() { return S("<eor>"); }
    // The empty weight-calculation block: seven array headers.
    Bytes& LegeGewichtsberekening() { return I(0).I(88).I(0).I(24).I(0).I(40).I(0).I(40).I(0).I(44).I(0).I(200).I(0).I(176).I(160); }
};

class ProjectFile : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        app_ = std::make_unique<RUzConBasisApp>(1);
        doc_ = new RUzConBasisDoc();
        app_->SetDoc(doc_);
    }
    void TearDown() override {
        app_.reset();  // closes and deletes the document
        krtest::Test::TearDown();
    }

    // Reads the bytes into the document; the exception's status, or -1 when none.
    int Read(const std::vector<uint8_t>& bytes) {
        doc_->DeleteContents();
        CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
        CArchive ar(&file, CArchive::load);
        ar.m_strFileName = "project.kcp";
        try {
            doc_->Serialize(ar);
        } catch (CQnException* e) {
            const int status = e->GetStatus();
            e->Delete();
            return status;
        } catch (CArchiveException* e) {
            e->Delete();
            return 100;
        }
        return -1;
    }
    std::vector<uint8_t> Write() {
        CMemFile file;
        CArchive ar(&file, CArchive::store);
        doc_->Serialize(ar);
        ar.Flush();
        return file.Bytes();
    }
    static std::string Text(const std::vector<uint8_t>& b) { return std::string(b.begin(), b.end()); }
    CConData* Part(int i) { return doc_->Onderdelen().GetAt(i); }
    bool BoxContains(const std::string& s) {
        for (const auto& b : Boxes())
            if (b.text.find(s) != std::string::npos) return true;
        return false;
    }

    std::unique_ptr<RUzConBasisApp> app_;
    RUzConBasisDoc* doc_ = nullptr;
};

// Field operations on a memory archive: store with one lambda, load with another.
template <class Store, class Load>
std::vector<uint8_t> Through(Store store, Load load) {
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        CQnArchiveGew q(ar);
        store(q);
    }
    std::vector<uint8_t> bytes = file.Bytes();
    CMemFile in(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive ar(&in, CArchive::load);
    CQnArchiveGew q(ar);
    load(q);
    return bytes;
}

TEST_F(ProjectFile, FieldEncodings) {
    // 254 characters: one prefix byte; 255: 0xFF and a 2-byte length.
    for (int len : {254, 255}) {
        CString s(std::string(static_cast<size_t>(len), 'x'));
        auto b = Through([&](CQnArchiveGew& q) { q.SerializeString("Tekst", s); }, [](CQnArchiveGew&) {});
        if (len == 254) {
            ASSERT_EQ(b.size(), 255u);
            EXPECT_EQ(b[0], 254);
        } else {
            ASSERT_EQ(b.size(), 258u);
            EXPECT_EQ(b[0], 0xFF);
            EXPECT_EQ(b[1], 255);
            EXPECT_EQ(b[2], 0);
        }
    }
    // The typed short: a float 2.9 reads back as 2, -2.9 as -2; type 1 stores nothing; type 4
    // the low byte only (0x1234 gives 0x34).
    struct Case {
        float stored;
        int16_t expected;
    } cases[] = {{2.9f, 2}, {-2.9f, -2}};
    for (const Case& c : cases) {
        int16_t v = 0;
        Bytes f;
        f.F(c.stored);
        CMemFile in(f.b.data(), 4);
        CArchive ar(&in, CArchive::load);
        CQnArchiveGew q(ar);
        q.SerializeShortTyped("Norm", v, -1);
        EXPECT_EQ(v, c.expected);
    }
    int16_t niets = 7, laag = 0x1234, terug1 = 0, terug4 = 0;
    auto b = Through(
        [&](CQnArchiveGew& q) {
            q.SerializeShortTyped("a", niets, 1);
            q.SerializeShortTyped("b", laag, 4);
        },
        [&](CQnArchiveGew& q) {
            q.SerializeShortTyped("a", terug1, 1);
            q.SerializeShortTyped("b", terug4, 4);
        });
    EXPECT_EQ(b, std::vector<uint8_t>({0x34}));
    EXPECT_EQ(terug1, 0);
    EXPECT_EQ(terug4, 0x34);
    // Load flag 0 consumes nothing: the next field reads the bytes that follow. A text field of
    // 40 whose stored string holds 45 characters reads back as its first 39.
    int eerste = 0, tweede = 0;
    char titel[40];
    Bytes f;
    f.I(11).S(std::string(45, 'T'));
    CMemFile in(f.b.data(), static_cast<UINT>(f.b.size()));
    CArchive ar(&in, CArchive::load);
    CQnArchiveGew q(ar);
    q.SerializeIntEx("Weg", eerste, FALSE, 5);
    q.SerializeInt("Er", tweede);
    q.SerializeCharArray("Omschrijving", titel, 40);
    EXPECT_EQ(eerste, 5);
    EXPECT_EQ(tweede, 11);
    EXPECT_EQ(std::string(titel), std::string(39, 'T'));
}

TEST_F(ProjectFile, WriterTagAndExtraIdentification) {
    auto b = Through([](CQnArchiveGew& q) { q.SerializeWriterTag("krcon", "app", 49, 42); }, [](CQnArchiveGew&) {});
    const std::string tag = Text(b).substr(1);
    EXPECT_EQ(tag, "[[ krcon app 0x0031 ]]");  // 49 = 0x31
    auto none = Through([](CQnArchiveGew& q) { q.SerializeWriterTag("krcon", "app", 41, 42); }, [](CQnArchiveGew&) {});
    EXPECT_TRUE(none.empty());

    // An empty project: version 49, the extra identification "KrGew_V5.91.0 " and the OS text.
    const std::string file = Text(Write());
    ASSERT_GT(file.size(), 13u);
    EXPECT_EQ(file.substr(0, 8), std::string("\x07KrCon3a"));
    EXPECT_EQ(file[8], 49);
    char os[200] = {};
    KRLIB_GetOsVersionInfo(os, sizeof os);
    const std::string extra = std::string("KrGew_V5.91.0 ") + os;
    EXPECT_EQ(file.substr(12, 1 + extra.size()), std::string(1, static_cast<char>(extra.size())) + extra);
}

TEST_F(ProjectFile, RunLengthPacking) {
    // 1,000 equal bytes: seven runs of 127 (889) and one of 111, two bytes each.
    std::vector<uint8_t> in(1000, 0xAB), out(1000);
    int cap = 1000;
    ASSERT_EQ(RlePack(out.data(), &cap, in.data(), 1000), 1);
    ASSERT_EQ(cap, 16);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(out[2 * i], 127);
    EXPECT_EQ(out[14], 111);
    EXPECT_EQ(out[15], 0xAB);
    // "ABCCCCD": a literal of two, a run of four, a literal of one.
    const uint8_t mixed[] = {'A', 'B', 'C', 'C', 'C', 'C', 'D'};
    cap = 7;
    ASSERT_EQ(RlePack(out.data(), &cap, mixed, 7), 1);
    EXPECT_EQ(std::vector<uint8_t>(out.begin(), out.begin() + cap),
              std::vector<uint8_t>({0x82, 'A', 'B', 4, 'C', 0x81, 'D'}));
    uint8_t back[7] = {};
    EXPECT_EQ(RleUnpack(back, 7, out.data(), cap), 7);
    EXPECT_EQ(std::memcmp(back, mixed, 7), 0);
    // A run longer than the room left is refused, not written.
    const uint8_t te_lang[] = {100, 'x'};
    uint8_t klein[10] = {};
    EXPECT_EQ(RleUnpack(klein, 10, te_lang, 2), -1);
    EXPECT_EQ(klein[0], 0);
}

TEST_F(ProjectFile, HeaderDefaultsOfVersion2) {
    doc_->SetVersieNummer(2);
    Bytes f;
    f.I(1).S("Titel").S("Project").S("Onderdeel");
    CMemFile in(f.b.data(), static_cast<UINT>(f.b.size()));
    CArchive ar(&in, CArchive::load);
    CQnArchiveGew q(ar);
    CConAlgemeen h;
    h.Serialize(q);
    EXPECT_EQ(h.Norm, 1);
    EXPECT_EQ(h.Datum, "");
    EXPECT_EQ(h.Dimensies, "kN/m/rad");
    EXPECT_EQ(h.KeuzeOudOfNieuwBouw, 0);
    EXPECT_EQ(h.ReferentiePeriode, 50);
    EXPECT_EQ(h.BeugelDiameters, "5;6;8;10;12");
    EXPECT_EQ(h.ScheurBerekeningsType, 1);
    EXPECT_EQ(h.Project, "Project");
}

TEST_F(ProjectFile, Version3AndKrCon3UnderTheOldCode) {
    // Version 3: Norm 2 is stored, but below version 7 it becomes 1. "KrCon3" (version 1): no
    // version, no Norm. Both are old-code projects: the note is shown, the text part is kept and
    // the header takes the initial code (2 by default).
    for (bool krcon3 : {false, true}) {
        win32::ClearRecordedMessageBoxes();
        Bytes f;
        if (krcon3)
            f.S("KrCon3").I(1).S("Kop").S("Hal").S("Spant");
        else
            f.S("KrCon3a").I(3).I(1).S("Kop").S("Hal").S("Spant").I(2);
        f.I(1).I(3).I(1).S("Toelichting").S("Vrije tekst");
        ASSERT_EQ(Read(f.b), -1) << krcon3;
        EXPECT_EQ(doc_->GetVersieNummer(), krcon3 ? 1 : 3);
        ASSERT_EQ(doc_->Onderdelen().GetSize(), 1);
        auto* t = dynamic_cast<CConTekst*>(Part(0));
        ASSERT_NE(t, nullptr);
        EXPECT_STREQ(t->Omschrijving, "Toelichting");
        EXPECT_EQ(t->Tekst, "Vrije tekst");
        EXPECT_EQ(doc_->Header().Project, "Hal");
        EXPECT_EQ(doc_->GetNorm(), 2);
        EXPECT_EQ(Boxes().size(), 1u);
    }
}

TEST_F(ProjectFile, Version8FiftyWeightCalculations) {
    // From 50 parts on a version-8 file holds its count twice, the second one read; 49 parts
    // hold it once. Written back: version 8 again, the count as it was read, no extra
    // identification, no markers, no late header fields.
    for (int n : {49, 50, 51}) {
        Bytes f;
        f.S("KrCon3a").I(8);
        f.I(1).S("").S("P").S("O").I(2).S("01/02/2024").S("kN/m/rad").I(1).I(3).I(2);
        f.I(n);
        if (n >= 50) f.I(n);
        for (int i = 0; i < n; ++i) f.I(32).I(1).S("Gewicht " + std::to_string(i + 1)).LegeGewichtsberekening();
        ASSERT_EQ(Read(f.b), -1) << n;
        ASSERT_EQ(doc_->Onderdelen().GetSize(), n);
        EXPECT_STREQ(Part(n - 1)->Omschrijving, ("Gewicht " + std::to_string(n)).c_str());
        EXPECT_EQ(doc_->Header().Datum, "01/02/2024");
        EXPECT_EQ(Write(), f.b) << n;
    }
    // The first of the two counts is not the one kept.
    Bytes f;
    f.S("KrCon3a").I(8).I(1).S("").S("P").S("O").I(2).S("").S("kN/m/rad").I(1).I(3).I(2).I(77).I(50);
    for (int i = 0; i < 50; ++i) f.I(32).I(1).S("G").LegeGewichtsberekening();
    ASSERT_EQ(Read(f.b), -1);
    EXPECT_EQ(doc_->Onderdelen().GetSize(), 50);
}

TEST_F(ProjectFile, OldCodeProjectIsConverted) {
    // An old-code project with a main-reinforcement part (converted: title kept, input record
    // empty), a crossing-reinforcement part (no conversion: left out, with the message naming
    // it) and a text part (no Eurocode counterpart: kept as it is).
    doc_->Header().Norm = 1;
    std::unique_ptr<CConInvoerData> buiging(dynamic_cast<CConInvoerData*>(CreateConData(24, 1)));
    ASSERT_NE(buiging, nullptr);
    std::snprintf(buiging->Omschrijving, sizeof buiging->Omschrijving, "Balk A");
    std::memset(buiging->Invoer(), 0x11, static_cast<size_t>(buiging->InvoerGrootte()));
    CConData* kruis = CreateConData(29, 1);
    ASSERT_NE(kruis, nullptr);
    std::snprintf(kruis->Omschrijving, sizeof kruis->Omschrijving, "Vloer B");
    auto* tekst = new CConTekst();
    std::snprintf(tekst->Omschrijving, sizeof tekst->Omschrijving, "Toelichting");
    doc_->VoegToe(buiging.release());
    doc_->VoegToe(kruis);
    doc_->VoegToe(tekst);
    const auto bestand = Write();
    win32::ClearRecordedMessageBoxes();
    ASSERT_EQ(Read(bestand), -1);
    EXPECT_TRUE(doc_->IsGeconverteerd());
    EXPECT_EQ(doc_->GetNorm(), 2);
    ASSERT_EQ(doc_->Onderdelen().GetSize(), 2);
    auto* b = dynamic_cast<CConInvoerData*>(Part(0));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->TypeBerekening, 24);
    EXPECT_STREQ(b->Omschrijving, "Balk A");
    int gevuld = 0;
    for (int i = 0; i < b->InvoerGrootte(); ++i) gevuld += b->Invoer()[i] == 0x11;
    EXPECT_EQ(gevuld, 0);
    EXPECT_EQ(Part(1)->TypeBerekening, 3);
    ASSERT_EQ(doc_->GewisteOnderdelen().GetSize(), 1);
    EXPECT_EQ(doc_->GewisteOnderdelen().GetAt(0), "Balk A");
    ASSERT_EQ(doc_->WeggelatenOnderdelen().GetSize(), 1);
    EXPECT_EQ(doc_->WeggelatenOnderdelen().GetAt(0), "Vloer B");
    EXPECT_TRUE(BoxContains("Vloer B"));

    // A Eurocode project is not converted and names no part.
    doc_->Header().Norm = 2;
    ASSERT_EQ(Read(Write()), -1);
    EXPECT_FALSE(doc_->IsGeconverteerd());
    EXPECT_EQ(doc_->GewisteOnderdelen().GetSize(), 0);
    EXPECT_EQ(doc_->Onderdelen().GetSize(), 2);
}

TEST_F(ProjectFile, Version17StrayMarkerAndSectionCheck) {
    Bytes f;
    f.S("KrCon3a").I(17).S("KrGew_V5.62.0 x");
    f.I(1).S("").S("P").S("O").I(2).S("").S("kN/m/rad").I(1).I(3).I(2).I(50).Eor();
    // A stray "<eor>" before the count: its first four bytes read as 1,868,905,477.
    f.Eor().I(1);
    std::vector<uint8_t> rec(200, 0);
    std::memcpy(rec.data() + 112, "HEA240", 6);
    int32_t een = 1;
    std::memcpy(rec.data() + 32, &een, 4);
    std::memset(rec.data() + 168, 0x5A, 28);  // run-time data of the module: zeroed on reading
    f.I(13).I(1).S("Doorsnede").I(200).Raw(rec.data(), 200).Eor();
    ASSERT_EQ(Read(f.b), -1);
    ASSERT_EQ(doc_->Onderdelen().GetSize(), 1);
    auto* d = dynamic_cast<StaalDoorsnedeControle_Class*>(Part(0));
    ASSERT_NE(d, nullptr);
    EXPECT_STREQ(d->ProfielNaam(), "HEA240");
    for (int i = 168; i < 196; ++i) EXPECT_EQ(d->Invoer()[i], 0) << i;
    EXPECT_EQ(doc_->Header().ReferentiePeriode, 50);
    EXPECT_EQ(doc_->Header().BeugelDiameters, "5;6;8;10;12");  // version 23 field
}

TEST_F(ProjectFile, Version48ArbitraryMemberAndBuckling) {
    Bytes f;
    f.S("KrCon3a").I(48).S("KrGew_V5.90.0 x");
    f.I(1).S("Kop").S("[[ krcon x 0x0030 ]]").S("P").S("O").I(3).S("").S("kN/m/rad").I(1).I(3).I(2).I(50).S("8;10").I(2).Eor();
    f.I(2);
    // The arbitrary member, every field under "???", in the stored order.
    f.I(36).I(1).S("Kolom");
    f.I(4).I(2).S("IPE300").I(0).I(1).I(1).F(355.0f).I(1).F(6.0f).S("6").S("3");
    for (int j = 0; j < 2; ++j) {
        f.I(2).F(6.0f).I(0);
        for (int i = 0; i < 6; ++i) f.F(static_cast<float>(10 * j + i));
        f.I(7);
        for (int i = 0; i < 11; ++i) f.F(100.0f * (j + 1) + static_cast<float>(i));
    }
    f.F(0.25f).F(0.5f).F(0).F(0).I(2).F(0).F(0).F(0).F(0).F(0.4f).F(0.9f).F(0).F(0).F(0).F(0);
    f.I(5).I(6);  // int at 468 stored as 5, profile-type code 6
    // A lateral-torsional buckling part: a blob of 256 bytes and the marker.
    std::vector<uint8_t> kip(256, 0);
    std::memcpy(kip.data() + 104, "IPE360", 6);
    f.I(12).I(1).S("Ligger").I(256).Raw(kip.data(), 256).Eor();
    ASSERT_EQ(Read(f.b), -1);
    ASSERT_EQ(doc_->Onderdelen().GetSize(), 2);
    auto* w = dynamic_cast<StaalWillekeurigeStaaf_Class*>(Part(0));
    ASSERT_NE(w, nullptr);
    EXPECT_STREQ(w->ProfielNaam(), "IPE300");
    EXPECT_FLOAT_EQ(w->GetF(68), 355.0f);
    EXPECT_EQ(w->GetI(248), 7);
    EXPECT_EQ(w->GetI(252), 7);
    // The eleven floats of side 0 come first in the file and land at 268 + 8i (k = 1).
    EXPECT_FLOAT_EQ(w->GetF(268), 100.0f);
    EXPECT_FLOAT_EQ(w->GetF(264), 200.0f);
    EXPECT_FLOAT_EQ(w->GetF(384), 0.9f);
    EXPECT_EQ(w->GetI(468), 1);
    EXPECT_EQ(w->GetI(404), 6);
    EXPECT_STREQ(dynamic_cast<CConStaalData*>(Part(1))->ProfielNaam(), "IPE360");
    EXPECT_EQ(doc_->Header().BeugelDiameters, "8;10");
}

TEST_F(ProjectFile, OldLayoutsOfSteelRecords) {
    // Profile choice with "RecLen" 400: no 28-byte item; version 37: the type code from the old
    // code. An arbitrary member of version 32 reads nothing after its title and keeps its defaults.
    auto keuze = [](int reclen) {
        Bytes f;
        f.I(1).S("Keuze").I(reclen).Zeros(261 + 3).F(1.0f).F(2.0f).F(3.0f).F(4.0f).I(3).Zeros(24);
        f.F(5.0f).F(6.0f).F(7.0f).F(8.0f).Raw("HEA300\0\0", 8).Zeros(40).I(0).I(0);
        if (reclen != 400) f.Zeros(28);
        return f;
    };
    for (int reclen : {400, 412}) {
        Bytes f;
        f.S("KrCon3a").I(37).S("x");
        f.I(1).S("").S("P").S("O").I(2).S("").S("kN/m/rad").I(1).I(3).I(2).I(50).S("5").I(2).Eor();
        f.I(1).I(15);
        const Bytes k = keuze(reclen);
        f.Raw(k.b.data(), k.b.size()).Eor();
        ASSERT_EQ(Read(f.b), -1) << reclen;
        ASSERT_EQ(doc_->Onderdelen().GetSize(), 1);
        auto* p = dynamic_cast<StaalProfielKeuze_Class*>(Part(0));
        ASSERT_NE(p, nullptr);
        EXPECT_FLOAT_EQ(p->GetF(320), 8.0f);
        EXPECT_STREQ(p->ProfielNaam(), "HEA300");
        EXPECT_EQ(p->GetI(408), KRPRF_S2M_Type(3));
    }
    Bytes f;
    f.S("KrCon3a").I(32).S("x");
    f.I(1).S("").S("P").S("O").I(2).S("").S("kN/m/rad").I(1).I(3).I(2).I(50).S("5").I(2).Eor();
    f.I(1).I(36).I(1).S("Oud");
    ASSERT_EQ(Read(f.b), -1);
    auto* w = dynamic_cast<StaalWillekeurigeStaaf_Class*>(Part(0));
    ASSERT_NE(w, nullptr);
    EXPECT_STREQ(w->ProfielNaam(), "HEA200");
    EXPECT_FLOAT_EQ(w->GetF(68), 235.0f);
}

TEST_F(ProjectFile, EveryPartKindRoundTrip) {
    CConAlgemeen& h = doc_->Header();
    h.Project = "Loods";
    h.Norm = 2;
    for (int type : {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 32, 36}) {
        CConData* p = CreateConData(type, 2);
        ASSERT_NE(p, nullptr) << type;
        std::snprintf(p->Omschrijving, sizeof p->Omschrijving, "Onderdeel %d", type);
        p->UitvoerFlags = type;
        if (auto* in = dynamic_cast<CConInvoerData*>(p))
            for (int i = 0; i < in->InvoerGrootte(); i += 7) in->Invoer()[i] ^= static_cast<uint8_t>(i + 1);
        if (auto* t = dynamic_cast<CConTekst*>(p)) t->Tekst = "Regel";
        if (auto* pl = dynamic_cast<CConPlaatje*>(p)) {
            pl->LengteDIB = 1000;
            pl->hDIB = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 1000);
            std::memset(GlobalLock(pl->hDIB), 0x11, 1000);
            GlobalUnlock(pl->hDIB);
            pl->hBi = pl->hDIB;
            pl->LengteBi = 1000;
        }
        doc_->VoegToe(p);
    }
    // The originals, with the module's run-time arrays cleared as reading clears them.
    std::vector<std::vector<uint8_t>> invoer;
    for (int i = 0; i < doc_->Onderdelen().GetSize(); ++i) {
        auto* s = dynamic_cast<CConStaalData*>(Part(i));
        if (s && s->GlobalArrayOffset() >= 0) s->WisGlobalArray();
        auto* in = dynamic_cast<CConInvoerData*>(Part(i));
        invoer.push_back(in ? std::vector<uint8_t>(in->Invoer(), in->Invoer() + in->InvoerGrootte()) : std::vector<uint8_t>());
    }
    // The profile choice keeps only its named fields; its working data reads back as zeros.
    auto* keuze = dynamic_cast<StaalProfielKeuze_Class*>(Part(12));
    ASSERT_NE(keuze, nullptr);
    std::vector<uint8_t>& k = invoer[12];
    std::fill(k.begin(), k.begin() + 264, 0);
    std::fill(k.begin() + 284, k.begin() + 308, 0);
    auto* staaf = dynamic_cast<StaalWillekeurigeStaaf_Class*>(Part(16));
    std::vector<uint8_t>& s = invoer[16];
    std::fill(s.begin() + 408, s.begin() + 440, 0);  // not stored
    for (int t : {8, 80, 128}) {  // texts are stored up to their end; a new record has zeros after it
        const size_t len = strnlen(reinterpret_cast<const char*>(s.data() + t), 47);
        std::fill(s.begin() + t + static_cast<long>(len), s.begin() + t + 48, 0);
    }
    int32_t v468;
    std::memcpy(&v468, s.data() + 468, 4);
    if (v468 != 0 && v468 != 1) v468 = 1;
    std::memcpy(s.data() + 468, &v468, 4);
    (void)staaf;
    const auto bytes = Write();
    EXPECT_EQ(doc_->GetVersieNummer(), 49);
    ASSERT_EQ(Read(bytes), -1);
    ASSERT_EQ(doc_->Onderdelen().GetSize(), 17);
    EXPECT_EQ(doc_->Header().Project, "Loods");
    EXPECT_EQ(doc_->GetNorm(), 2);
    for (int i = 0; i < 17; ++i) {
        CConData* p = Part(i);
        EXPECT_EQ(p->UitvoerFlags, p->TypeBerekening);
        EXPECT_EQ(std::string(p->Omschrijving), "Onderdeel " + std::to_string(p->TypeBerekening));
        if (auto* in = dynamic_cast<CConInvoerData*>(p)) {
            EXPECT_EQ(std::vector<uint8_t>(in->Invoer(), in->Invoer() + in->InvoerGrootte()), invoer[static_cast<size_t>(i)])
                << p->TypeBerekening;
        }
    }
    EXPECT_EQ(dynamic_cast<CConTekst*>(Part(0))->Tekst, "Regel");
    auto* pl = dynamic_cast<CConPlaatje*>(Part(1));
    EXPECT_EQ(pl->LengteDIB, 1000);
    EXPECT_EQ(pl->hBi, pl->hDIB);  // no Bi data: both name one block
    const auto* px = static_cast<const uint8_t*>(GlobalLock(pl->hDIB));
    EXPECT_EQ(px[0], 0x11);
    EXPECT_EQ(px[999], 0x11);
    GlobalUnlock(pl->hDIB);
    // The DIB stored packed: "Type" 1 and 16 bytes.
    const std::string file = Text(bytes);
    Bytes packed;
    packed.I(1).I(16);
    EXPECT_NE(file.find(Text(packed.b)), std::string::npos);
}

TEST_F(ProjectFile, CopiesAndClones) {
    // A clone of a picture: height, width and store switch, no file name and no data; of a
    // weight calculation: a plain record with title and flags; a foundation slab: flags 3 and
    // the same 136 bytes.
    CConPlaatje pl;
    pl.Hoogte = 80;
    pl.Breedte = 90;
    pl.OpslaanInBestand = 0;
    pl.Bestand = "foto.bmp";
    std::unique_ptr<CConData> c(pl.Clone());
    auto* pc = dynamic_cast<CConPlaatje*>(c.get());
    ASSERT_NE(pc, nullptr);
    EXPECT_EQ(pc->Hoogte, 80);
    EXPECT_EQ(pc->Breedte, 90);
    EXPECT_EQ(pc->OpslaanInBestand, 0);
    EXPECT_EQ(pc->Bestand, "");
    EXPECT_EQ(pc->hDIB, 0u);
    CConGewichtsberekening g;
    std::strcpy(g.Omschrijving, "Vloer");
    std::unique_ptr<CConData> gc(g.Clone());
    EXPECT_EQ(dynamic_cast<CConGewichtsberekening*>(gc.get()), nullptr);
    EXPECT_STREQ(gc->Omschrijving, "Vloer");
    AlgemeenFunderingsplaat_Class f;
    f.SetF(0, 1234.0f);
    std::unique_ptr<CConData> fc(f.Clone());
    auto* ff = dynamic_cast<AlgemeenFunderingsplaat_Class*>(fc.get());
    ASSERT_NE(ff, nullptr);
    EXPECT_EQ(ff->OnderdeelFlags, 3);
    EXPECT_EQ(std::memcmp(ff->Invoer(), f.Invoer(), 136), 0);
    // A title of 40 bytes without a terminator is cut to 39 by the copy.
    CConTekst t;
    std::memset(t.Omschrijving, 'A', 40);
    CConTekst u;
    u.Copy(t);
    EXPECT_EQ(std::strlen(u.Omschrijving), 39u);
    // The arbitrary member's copy keeps the int at 468.
    StaalWillekeurigeStaaf_Class w;
    w.SetI(468, 1);
    std::unique_ptr<CConData> wc(w.Clone());
    EXPECT_EQ(dynamic_cast<CConInvoerData*>(wc.get())->GetI(468), 1);
    // Defaults worth a check: the pile-driving record and the buckling-stress record.
    CConGeoHeiKalender hei;
    EXPECT_STREQ(reinterpret_cast<const char*>(hei.Invoer() + 60), "D2");
    EXPECT_FLOAT_EQ(hei.GetF(604), 210000.0f);
    StaalKnikstabiliteit_Class ks;
    EXPECT_FLOAT_EQ(ks.GetF(48), 9.71f);
    EXPECT_FLOAT_EQ(ks.GetF(80), 1.0f);
}

TEST_F(ProjectFile, DamagedFilesAreRefused) {
    auto header = [](int version) {
        Bytes f;
        f.S("KrCon3a").I(version).S("x");
        f.I(1).S("").S("[[ krcon x 0x0030 ]]").S("P").S("O").I(2).S("").S("kN/m/rad").I(1).I(3).I(2).I(50).S("5").I(2).Eor();
        return f;
    };
    // Versions 2 and 50: text 9, status 2.
    for (int v : {2, 50}) {
        Bytes f;
        f.S("KrCon3a").I(v);
        EXPECT_EQ(Read(f.b), 2) << v;
        EXPECT_TRUE(BoxContains("versie " + std::to_string(v))) << v;
    }
    // Another identification: text 8, no exception, no parts.
    {
        Bytes f;
        f.S("Anders");
        EXPECT_EQ(Read(f.b), -1);
        EXPECT_TRUE(BoxContains("geen projectbestand"));
        EXPECT_EQ(doc_->Onderdelen().GetSize(), 0);
    }
    struct Case {
        const char* what;
        Bytes body;
    };
    std::vector<Case> cases;
    {
        Bytes b;  // a blob of 1,000,001 bytes
        b.I(1).I(5).I(1).S("K").I(1000001);
        cases.push_back({"blob above the limit", b});
    }
    {
        Bytes b;  // a blob longer than the rest of the file
        b.I(1).I(5).I(1).S("K").I(5000).Zeros(10);
        cases.push_back({"blob past the end", b});
    }
    {
        Bytes b;  // a wrong marker
        b.I(1).I(3).I(1).S("T").S("tekst").S("<xxx>");
        cases.push_back({"marker", b});
    }
    {
        Bytes b;  // a picture whose DIB length would size a huge block
        b.I(1).I(4).I(1).S("P").S("").I(1).I(0).I(100).I(170).I(0).I(2000000000);
        cases.push_back({"picture length", b});
    }
    {
        Bytes b;  // a packed picture that unpacks past its length
        b.I(1).I(4).I(1).S("P").S("").I(1).I(0).I(100).I(170).I(0).I(10).I(1).I(2).U(0x4164);
        cases.push_back({"picture overrun", b});
    }
    {
        Bytes b;  // an unknown part type
        b.I(1).I(40);
        cases.push_back({"unknown type", b});
    }
    {
        Bytes b;  // a weight calculation whose load count the file cannot hold
        b.I(1).I(32).I(1).S("G").I(0).I(88).I(0).I(24).I(0).I(40).I(0).I(40).I(0).I(44).I(0).I(200).I(100000).I(176).I(160);
        cases.push_back({"weight loads", b});
    }
    {
        Bytes b;  // a part count the file cannot hold
        b.I(2000000);
        cases.push_back({"count", b});
    }
    for (const Case& c : cases) {
        Bytes f = header(48);
        f.Raw(c.body.b.data(), c.body.b.size());
        EXPECT_EQ(Read(f.b), 0) << c.what;
    }
    // The marker check stops the read in automated test runs too, with the two messages.
    KRLIB_SetQuarnTestAuto(true);
    Bytes f = header(48);
    f.I(1).I(3).I(1).S("T").S("tekst").S("<xxx>");
    EXPECT_EQ(Read(f.b), 0);
    ASSERT_EQ(doc_->Meldingen().GetSize(), 2);
    EXPECT_EQ(doc_->Meldingen().GetAt(0), "TT_IO_ABORT");
    KRLIB_SetQuarnTestAuto(false);
    // A file that ends in the middle of a field: the archive's end-of-file exception.
    Bytes kort = header(48);
    kort.I(1).I(3);
    EXPECT_EQ(Read(kort.b), 100);
}

TEST_F(ProjectFile, BucklingStressNoteBelowVersion31) {
    // A buckling-stress part of version 31 whose name turns to capitals with the direction mark
    // "(90)" (direction 1): the note once, after the marker; not in automated test runs.
    for (bool auto_ : {false, true}) {
        KRLIB_SetQuarnTestAuto(auto_);
        win32::ClearRecordedMessageBoxes();
        Bytes f;
        f.S("KrCon3a").I(31).S("x");
        f.I(1).S("").S("P").S("O").I(2).S("").S("kN/m/rad").I(1).I(3).I(2).I(50).S("5").I(2).Eor();
        std::vector<uint8_t> rec(240, 0);
        std::memcpy(rec.data() + 112, "hea200(90)", 10);
        f.I(1).I(17).I(1).S("Kolom").I(240).Raw(rec.data(), 240).Eor();
        ASSERT_EQ(Read(f.b), -1);
        auto* k = dynamic_cast<StaalKnikstabiliteit_Class*>(Part(0));
        ASSERT_NE(k, nullptr);
        EXPECT_EQ(std::string(k->ProfielNaam()).substr(0, 6), "HEA200");
        size_t n = 0;
        for (const auto& b : Boxes()) n += b.text.find("Bepaling knikspanning") != std::string::npos ? 1 : 0;
        EXPECT_EQ(n, auto_ ? 0u : 1u);
    }
    KRLIB_SetQuarnTestAuto(false);
}

TEST_F(ProjectFile, GlobalArrayCopyIntoAFixedBuffer) {
    // A fixed caller buffer of capacity 3 from a source of 5 elements: 3 copied, count 3.
    int32_t bron[5] = {1, 2, 3, 4, 5}, doel[3] = {};
    KrGlobalArray s{bron, 5, 5, 100, 4, 2, 0}, d{doel, 0, 3, 0, 0, 0, 0};
    EXPECT_EQ(KrGlobalArray_Copy(&d, &s), 1);
    EXPECT_EQ(d.count, 3);
    EXPECT_EQ(d.current, 2);
    EXPECT_EQ(doel[2], 3);
    EXPECT_EQ(KrGlobalArray_Copy(&d, &d), 0);
}

// A window at (100, 50) of 400 x 300 with children at (10, 20) of 80 x 30 and (200, 0).
TEST(Framework, WindowRectanglesByKind) {
    auto gelijk = [](const RECT& r, RECT v) {
        return r.left == v.left && r.top == v.top && r.right == v.right && r.bottom == v.bottom;
    };
    for (DWORD ex : {DWORD{0}, DWORD{WS_EX_LAYOUTRTL}}) {
        HWND w = CreateWindowExA(ex, "Static", "", WS_VISIBLE, 100, 50, 400, 300, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(w, nullptr);
        CreateWindowExA(0, "Static", "", WS_CHILD, 10, 20, 80, 30, w, reinterpret_cast<HMENU>(1), nullptr, nullptr);
        CreateWindowExA(0, "Static", "", WS_CHILD, 200, 0, 50, 50, w, reinterpret_cast<HMENU>(2), nullptr, nullptr);
        RECT r;
        QnWnd_GetRect(&r, w, 1);
        EXPECT_TRUE(gelijk(r, {100, 50, 500, 350})) << ex;  // a mirrored window's corners swapped back
        QnWnd_GetRect(&r, w, 2);
        EXPECT_TRUE(gelijk(r, {100, 50, 500, 350})) << ex;
        QnWnd_GetRect(&r, w, 3);
        EXPECT_TRUE(gelijk(r, {0, 0, 400, 300})) << ex;
        QnWnd_GetRect(&r, w, 4);
        EXPECT_TRUE(gelijk(r, {110, 70, 190, 100})) << ex;  // the first child created
        QnWnd_GetRect(&r, w, 0);
        EXPECT_TRUE(gelijk(r, {0, 0, 400, 300})) << ex;
        DestroyWindow(w);
    }
}

}  // namespace
