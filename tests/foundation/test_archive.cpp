/*
 * Checks the archive functions in their two forms: a binary stream, compared byte for byte, and an
 * XML tree, inspected through its elements. The binary tests store into a memory file, rewind it
 * and load it again, often into variables preset to a telling value. The XML tests share one
 * document per test, in which blocks hold items numbered by an ID. Expected problems show up as a
 * thrown exception, a recorded message box or a message collected in the archive.
 */
#include <cstring>
#include <string>

#include "CQnArchive.h"
#include "CQnException.h"
#include "NormTekst.h"
#include "krtest.h"
#include "plat_krlib_xml.h"

namespace {

// Copies by length, not up to a terminator, so parts with zero bytes arrive whole.
std::vector<BYTE> Concat(std::initializer_list<std::string> parts) {
    std::vector<BYTE> out;
    for (const std::string& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Makes a string of raw bytes. Values above 127 become negative chars where char is signed, but
// keep their bit pattern when copied into BYTE.
std::string B(std::initializer_list<int> bytes) {
    std::string s;
    for (int b : bytes) s += static_cast<char>(b);
    return s;
}

// One record of every binary field form, as a serialize routine writes and reads it.
struct Record {
    BYTE byte = 0;
    bool flag = false;
    uint16_t word = 0;
    int number = 0;
    uint32_t raw = 0;
    float f = 0;
    double d = 0;
    CString text;
    CString longText;
    char buffer[8] = {0};
    BYTE blob[3] = {0, 0, 0};
    int32_t typed = 0;

    // The same routine stores and loads, with the archive deciding the direction. The order of the
    // calls is the stream layout, so adding or moving a field changes both the expected bytes and
    // what older data would load as. The wrapper and the free functions work on the same archive
    // and may be mixed.
    void Serialize(CArchive& ar) {
        CQnArchive qa(ar);
        QnArchive_Char(ar, "Byte", byte, TRUE, 0);
        QnArchive_Bool(ar, "Flag", flag, TRUE);
        qa.SerializeUShort("Word", word);
        qa.SerializeInt("Number", number);
        QnArchive_Binary4(ar, "Raw", raw, TRUE);
        qa.SerializeFloat("F", f);
        QnArchive_Double(ar, "D", d, TRUE, 0.0);
        qa.SerializeString(CString("Text"), text);
        QnArchive_String(ar, TRUE, longText, TRUE, CString());
        QnArchive_CharBuffer(ar, "Buffer", buffer, sizeof buffer);
        int done = 0;
        QnArchive_Bytes(ar, "Blob", blob, 3, &done);
        QnArchive_IntTyped(ar, "Typed", typed, TRUE, 0, 0);
        QnArchive_EndOfRecord(ar, 99999999);
    }
};

class ArchiveTest : public krtest::Test {};

TEST_F(ArchiveTest, BinaryRecordIsByteForByteTheArchiveForm) {
    Record r;
    r.byte = 0x7F;
    r.flag = true;
    r.word = 0xBEEF;
    r.number = -2;
    r.raw = 0x3F800000u;
    r.f = 1.5f;
    r.d = -0.25;
    r.text = "abc";
    r.longText = CString(std::string(300, 'x'));
    std::strcpy(r.buffer, "Kolom");
    r.blob[0] = 1, r.blob[1] = 2, r.blob[2] = 3;
    r.typed = 65535;
    // The storing archive lives in a block of its own, because it buffers: its destruction writes
    // the rest out before the bytes are compared.
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        r.Serialize(ar);
    }
    // Numbers stand low byte first, so 0xBEEF is EF BE and -2 is FE FF FF FF. A string has its
    // length in one byte; from 255 characters on comes FF followed by a 16-bit length, so 300
    // (0x012C) gives FF 2C 01. The blob has no length, as the reader knows it.
    std::vector<BYTE> expected =
        Concat({B({0x7F, 0x01, 0xEF, 0xBE, 0xFE, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0xC0, 0x3F}),
                B({0, 0, 0, 0, 0, 0, 0xD0, 0xBF}), B({3}) + "abc", B({0xFF, 0x2C, 0x01}) + std::string(300, 'x'),
                B({5}) + "Kolom", B({1, 2, 3}), B({0xFF, 0xFF}), B({5}) + "<eor>"});
    EXPECT_EQ(file.Bytes(), expected);

    // The file position is at the end after storing; loading has to begin at the start.
    file.SeekToBegin();
    Record back;
    CArchive in(&file, CArchive::load);
    back.Serialize(in);
    EXPECT_EQ(back.byte, 0x7F);
    EXPECT_TRUE(back.flag);
    EXPECT_EQ(back.word, 0xBEEF);
    EXPECT_EQ(back.number, -2);
    EXPECT_EQ(back.raw, 0x3F800000u);
    EXPECT_EQ(back.f, 1.5f);
    EXPECT_EQ(back.d, -0.25);
    EXPECT_EQ(back.text, "abc");
    EXPECT_EQ(back.longText.GetLength(), 300);
    EXPECT_STREQ(back.buffer, "Kolom");
    EXPECT_EQ(back.blob[2], 3);
    EXPECT_EQ(back.typed, -1);  // 65535 as an unsigned 16-bit value loads sign-extended
}

TEST_F(ArchiveTest, AbsentBinaryFieldsTakeTheirDefaultWithoutMovingTheStream) {
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        CQnArchive qa(ar);
        int a = 11;
        qa.SerializeInt("-A", a);  // a name with '-' is written like any other in binary form
    }
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load);
    CQnArchive qa(ar);
    // The FALSE flag says that "Added" is not in the stream. It must take 42 without reading a
    // byte, because the only four bytes there belong to "-A"; had it read them, the 11 would be
    // lost.
    int added = 5, a = 0;
    qa.SerializeIntEx("Added", added, FALSE, 42);
    qa.SerializeIntEx("-A", a, TRUE, 0);
    EXPECT_EQ(added, 42);
    EXPECT_EQ(a, 11);
}

TEST_F(ArchiveTest, CharBufferIsCutToItsSize) {
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        // Ten characters are stored for a buffer of four, which can keep three and the terminator.
        CString s("0123456789");
        ar << s;
        QnArchive_CharBuffer(ar, "x", nullptr, 0);  // an absent buffer is an empty string
    }
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load);
    char small[4] = "zzz";
    char other[4] = "zzz";
    QnArchive_CharBuffer(ar, "x", small, sizeof small);
    QnArchive_CharBuffer(ar, TRUE, other, sizeof other);
    EXPECT_STREQ(small, "012");
    // The empty string arrives only if the whole first string was consumed, including the seven
    // characters that did not fit. Had reading stopped at the cut, this field would begin with
    // "3456789".
    EXPECT_STREQ(other, "");
}

TEST_F(ArchiveTest, TypedFieldsInTheirStreamForms) {
    struct Case {
        int type;
        int32_t value;
        size_t bytes;
        int32_t loaded;
    } cases[] = {
        {0, 65535, 2, -1}, {2, -70000, 4, -70000}, {3, -5, 4, -5},   {4, 0x1FF, 1, 0xFF},
        {-1, 7, 4, 7},     {-2, -9, 8, -9},        {-99, 123, 4, 123}, {1, 5, 0, 99}, {17, 5, 0, 99},
    };
    // The columns are the type, the stored value, the number of bytes in the stream and the value
    // loaded. Type 0 keeps 16 bits and type 4 one unsigned byte, so 0x1FF returns as 0xFF. Types 1
    // and 17 write nothing and read nothing.
    for (const Case& c : cases) {
        CMemFile file;
        {
            CArchive ar(&file, CArchive::store);
            int32_t v = c.value;
            QnArchive_IntTyped(ar, "T", v, TRUE, 0, c.type);
        }
        EXPECT_EQ(file.Bytes().size(), c.bytes) << c.type;
        file.SeekToBegin();
        CArchive ar(&file, CArchive::load);
        // The value 99 occurs in no stored field, so finding it afterwards proves that the
        // variable was left alone.
        int32_t v = 99;
        QnArchive_IntTyped(ar, "T", v, TRUE, 0, c.type);
        EXPECT_EQ(v, c.loaded) << c.type;
    }
    // A 16-bit field: stored as int it takes the low 16 bits back; the default form is 16-bit.
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        int32_t wide = 0x12345;
        QnArchive_IntTyped(ar, "T", wide, TRUE, 0, 2);
        int16_t s = -3;
        QnArchive_ShortTyped(ar, "S", s, TRUE, 0, -99);
        float huge = 1e30f;
        ar << huge;
    }
    // Four bytes for the int of type 2, two for the short in its default form and four for the
    // float. Type -99 thus means 4 bytes for an int field but 2 for a short.
    EXPECT_EQ(file.Bytes().size(), 10u);
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load);
    int16_t low = 0, s = 0, fromFloat = 0;
    int32_t clamped = 0;
    QnArchive_ShortTyped(ar, "T", low, TRUE, 0, 2);
    QnArchive_ShortTyped(ar, "S", s, TRUE, 0, -99);
    QnArchive_IntTyped(ar, "F", clamped, TRUE, 0, -1);
    // 0x12345 was stored in full; the short keeps the low half, 0x2345, and the stream still moves
    // on by four bytes.
    EXPECT_EQ(low, 0x2345);
    EXPECT_EQ(s, -3);
    EXPECT_EQ(clamped, INT32_MAX);  // a float beyond the int range is kept at its end
    (void)fromFloat;
}

TEST_F(ArchiveTest, EndOfRecordMarkerPerProductFamily) {
    struct Case {
        int family, version;
        bool wanted;
    } cases[] = {
        {6, 255, true},  {6, 256, false}, {7, 823, false}, {19, 824, true}, {21, 700, false}, {21, 768, true},
        {22, 511, false}, {23, 512, true}, {1, 5000, false}, {1, 99999999, true}, {21, 99999999, true},
    };
    for (const Case& c : cases) {
        // The marker rule looks at the current family, so this must be set before storing. The
        // same kind of version can fall on either side: family 6 writes the marker at 255 and not
        // at 256, family 21 not at 700 but at 768. Version 99999999 gets it in both families
        // tried.
        KRLIB_SetCurrentFamilie(c.family);
        CMemFile file;
        {
            CArchive ar(&file, CArchive::store);
            QnArchive_EndOfRecord(ar, c.version);
        }
        // Six bytes are the length byte and the five characters of the marker.
        EXPECT_EQ(file.Bytes().size(), c.wanted ? 6u : 0u) << c.family << " " << c.version;
    }
}

// Loads a marker written as the given text and answers the CQnException's message, or
// "(none)" when nothing was thrown.
std::string LoadMarker(const char* written) {
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar << CString(written);
    }
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load);
    try {
        QnArchive_EndOfRecord(ar, 99999999);
    } catch (CException* e) {
        // The exception arrives as a pointer that the catcher must release. Message and status are
        // copied into a string first, because Delete ends the object.
        std::string message = e->IsKindOf(&CQnException::classCQnException)
                                  ? static_cast<CQnException*>(e)->GetMessage().str() + " status " +
                                        std::to_string(static_cast<CQnException*>(e)->GetStatus())
                                  : "other";
        e->Delete();
        return message;
    }
    return "(none)";
}

TEST_F(ArchiveTest, EndOfRecordMismatchIsReportedOutsideTestRuns) {
    EXPECT_EQ(LoadMarker("<EOR>"), "(none)");  // the case is ignored
    // The expected message comes from the text library, so the test does not depend on its
    // wording.
    std::string expected = std::string(GetResTekst(TextLib(), "SERIALIZE_ERRORS", 0)) + " status 0";
    EXPECT_EQ(LoadMarker("<eof>"), expected);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].style & MB_ICONMASK, MB_ICONEXCLAMATION);
    // The box of the mismatch above is removed, so the final check sees only what the test run
    // adds.
    win32::ClearRecordedMessageBoxes();
    KrMbx_SetQuarnTestAuto(1);
    // The same wrong marker in a test run neither throws nor shows a box.
    EXPECT_EQ(LoadMarker("<eof>"), "(none)");
    EXPECT_TRUE(Boxes().empty());
}

// ---- XML form ----------------------------------------------------------------------------

class XmlArchiveTest : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        document_ = XML::NewXMLElement("Root");
    }
    void TearDown() override {
        // The fixture owns the document; the archives built on it get a null first argument and so
        // do not delete it.
        XML::DeleteXML(document_);
        krtest::Test::TearDown();
    }
    // Writes count remarks into the document, continuing the block's numbering.
    int StoreRemarks(int count, int firstCode) {
        CQnArchive a(nullptr, document_, TRUE);
        // BeginBlock answers the highest ID in the block, and an item's ID is its index plus one.
        // With three remarks present it answers 3, so the next two take indexes 3 and 4 and IDs 4
        // and 5.
        int highest = a.BeginBlock("SteelVerificationRemarks");
        for (int k = 0; k < count; ++k) {
            EXPECT_TRUE(a.BeginItem("Remark", highest + k));
            int code = firstCode + k;
            CString text("opmerking");
            a.SerializeInt("Code", code);
            a.SerializeString(CString("Text"), text);
            a.SerializeIntValue("Check", code * 2);
        }
        return highest;
    }
    XMLElement* Block(const char* name) { return document_->FindElementZ(name); }
    static std::string Messages(const CQnArchive& a) {
        std::string out;
        // The messages come as an untyped array with a count; each becomes a line
        // "number/kind:text", which lets a test compare order and number at once.
        const KrGlobalArray& m = a.GetMessages();
        for (int i = 0; i < m.count; ++i) {
            const KrMelding& e = static_cast<const KrMelding*>(m.data)[i];
            out += std::to_string(e.number) + "/" + std::to_string(e.kind) + ":" + e.text + "\n";
        }
        return out;
    }
    XMLElement* document_ = nullptr;
};

TEST_F(XmlArchiveTest, IdsContinueOverRecordsInOneBlock) {
    EXPECT_EQ(StoreRemarks(3, 100), 0);
    EXPECT_EQ(StoreRemarks(2, 200), 3);
    XMLElement* block = Block("SteelVerificationRemarks");
    ASSERT_NE(block, nullptr);
    ASSERT_EQ(block->GetChildrenNum(), 5);
    for (int i = 0; i < 5; ++i) {
        XMLElement* item = block->GetChildren()[i];
        EXPECT_STREQ(item->GetElementName(), "Remark");
        EXPECT_EQ(item->GetVariables()[0]->GetValueInt(), i + 1) << "ID first";
        EXPECT_STREQ(item->GetVariables()[0]->GetName(), "ID");
    }
    // The last child is the second remark of the second call: code 200 + 1, and a check value of
    // twice that.
    EXPECT_STREQ(block->GetChildren()[4]->FindVariableZ("Code")->GetValue(), "201");
    EXPECT_STREQ(block->GetChildren()[4]->FindVariableZ("Check")->GetValue(), "402");
}

TEST_F(XmlArchiveTest, LoadingTakesDefaultsForMissingAndHiddenFields) {
    StoreRemarks(1, 7);
    CQnArchive a(nullptr, document_, FALSE);
    EXPECT_EQ(a.BeginBlock("SteelVerificationRemarks"), 1);
    ASSERT_TRUE(a.BeginItem("Remark", 0));
    int code = 0, missing = 0, hidden = 5, check = 0;
    float fMissing = 0;
    CString text;
    a.SerializeIntEx("Code", code, FALSE, -1);  // present in the XML: read whatever the flag says
    a.SerializeIntEx("Missing", missing, TRUE, 33);
    // The leading "-" hides the field, so it takes its default 44 although the item does hold a
    // Code of 7.
    a.SerializeIntEx("-Code", hidden, TRUE, 44);
    a.SerializeFloatEx("Float", fMissing, TRUE, 2.5f);
    a.SerializeStringA("Text", text);
    a.SerializeIntValue("Check", check);
    EXPECT_EQ(code, 7);
    EXPECT_EQ(missing, 33);
    EXPECT_EQ(hidden, 44);
    EXPECT_EQ(fMissing, 2.5f);
    EXPECT_EQ(text, "opmerking");
    EXPECT_EQ(check, 0);  // a computed value is not read back
}

TEST_F(XmlArchiveTest, HiddenFieldsAreNotStored) {
    CQnArchive a(nullptr, document_, TRUE);
    a.BeginBlock("B");
    a.BeginItem("I", 0);
    int v = 3;
    uint16_t u = 65535;
    float f = 0.1f;
    a.SerializeInt("-Secret", v);
    a.SerializeUShort("U", u);
    a.SerializeFloat("F", f);
    XMLElement* item = Block("B")->GetChildren()[0];
    EXPECT_EQ(item->GetVariableNum(), 3);  // ID, U and F
    EXPECT_STREQ(item->FindVariableZ("U")->GetValue(), "65535");
    // The float is written in its short form, not with the extra digits that 0.1f shows as a
    // double.
    EXPECT_STREQ(item->FindVariableZ("F")->GetValue(), "0.1");
    // A hidden block is not made and answers 0. An empty new block also answers 0, so the count
    // alone does not tell them apart; the refused item does.
    EXPECT_EQ(a.BeginBlock("-Skip"), 0);
    EXPECT_FALSE(a.BeginItem("I", 0));  // no block, no item
}

TEST_F(XmlArchiveTest, HighestIdStopsAtTheLastNonEmptyItem) {
    XMLElement* block = document_->AddElement(XML::NewXMLElement("Rows"));
    auto row = [&](const char* name, const char* value) {
        XMLElement* r = block->AddElement(XML::NewXMLElement("Row"));
        if (name) r->AddVariable(XML::NewXMLVariable(name, value));
    };
    row("ID", "1");
    row("ID", "5");
    row("Note", "            ");  // twelve blanks: not empty, but no ID
    row("ID", "2");
    row("Note", "   ");           // a few blanks: empty
    row(nullptr, nullptr);        // nothing at all: empty
    CQnArchive a(nullptr, document_, FALSE);
    // The answer is the highest ID, not the last one (2) and not the number of rows (6), so new
    // items cannot repeat an ID in use.
    EXPECT_EQ(a.BeginBlock("Rows"), 5);
    EXPECT_TRUE(a.BeginItem("Row", 1));
    EXPECT_FALSE(a.IsItemEmpty());
    // Index 4 is the row with a few blanks. Loading it fails like the row without an ID, but
    // IsItemEmpty tells the two apart and no message is added.
    EXPECT_FALSE(a.BeginItem("Row", 4));
    EXPECT_TRUE(a.IsItemEmpty());
    EXPECT_FALSE(a.BeginItem("Row", 2));
    // The item index counts from 0 and the message from 1, so index 2 is reported as item 3.
    EXPECT_EQ(Messages(a), "137/6:XML-blok Rows: onderdeel 3 heeft geen ID.\n");
    EXPECT_FALSE(a.BeginItem("Row", 6));  // beyond the block's items
}

TEST_F(XmlArchiveTest, BlockThatCannotBeMadeIsReported) {
    CQnArchive a(nullptr, document_, TRUE);
    // A space cannot stand in an XML element name, so making the block fails and there is nothing
    // to put items in.
    EXPECT_EQ(a.BeginBlock("Twee woorden"), 0);
    EXPECT_FALSE(a.BeginItem("I", 0));
    EXPECT_EQ(Messages(a), "136/6:XML-fout: Error creating: Twee woorden\n");
    a.AddMessage(6, 136, "Error creating: Twee woorden");  // the same message once
    a.AddMessage(2, 40, 5);                                 // a number the collection lacks
    // The arguments of AddMessage are kind and then number, the reverse of the printed order. The
    // repeated message appears once, and the unknown number 40 is shown as a bare "Nr:40".
    EXPECT_EQ(Messages(a), "136/6:XML-fout: Error creating: Twee woorden\n40/2:Nr:40\n");
}

TEST_F(XmlArchiveTest, OwnedDocumentGoesWithTheArchive) {
    XMLElement* own = XML::NewXMLElement("Doc");
    XMLElement* root = own->AddElement(XML::NewXMLElement("Results"));
    // A document given as first argument passes to the archive, while the blocks are made under
    // the second argument, one of its children. The test must not delete it as well.
    CQnArchive a(own, root, TRUE);
    EXPECT_TRUE(a.IsXml());
    EXPECT_TRUE(a.IsStoring());
    EXPECT_TRUE(a.GetUseId());
    EXPECT_EQ(a.BeginBlock("DisplacementsVerifications"), 0);
    EXPECT_TRUE(a.BeginItem("Displacement", 0));
    a.Close();  // deletes the document: the leak check of the sanitizer would see it otherwise
    // After Close the element the archive worked on is gone, so a further block must be refused
    // without touching it.
    EXPECT_EQ(a.BeginBlock("Again"), 0);
}

}  // namespace
