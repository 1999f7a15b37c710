// The serialisation test document: one fixed value of every binary field kind of the archive,
// written when storing and checked when loading (a wrong value throws), driven through the
// framework document's own save and open.
#include <cstring>
#include <strings.h>

#include "CQnArchive.h"
#include "CQnDocument.h"
#include "CQnException.h"
#include "QnNumEdit.h"
#include "SuiteRegister.h"

namespace {

// Written as the first field and set as the object schema when storing; loading must read the same
// number back, so a file saved with another value fails the check.
constexpr int kVersie = 99999999;
constexpr int kBibQNMFC = 11;
constexpr const char* kNaam = "???";  // names are not stored in binary mode

// The document's field helpers: load flag 1 and the field's current value as default, unless
// the Ex forms give both.
void QnArchive_FieldInt(CArchive& ar, int& v) { QnArchive_IntField(ar, kNaam, v, TRUE); }
void QnArchive_FieldIntAs(CArchive& ar, int& v, int type) { QnArchive_IntTyped(ar, kNaam, v, TRUE, v, type); }
void QnArchive_FieldShortAs(CArchive& ar, int16_t& v, int type) { QnArchive_ShortTyped(ar, kNaam, v, TRUE, v, type); }
void QnArchive_FieldDoubleAs(CArchive& ar, double& v, int type) {
    QnArchive_DoubleTyped(ar, kNaam, v, TRUE, v, type);
}
void QnArchive_FieldFloat(CArchive& ar, float& v) { QnArchive_FloatField(ar, kNaam, v, TRUE); }
void QnArchive_FieldBool(CArchive& ar, bool& v) { QnArchive_BoolField(ar, kNaam, v, TRUE); }
// With laden FALSE the value goes into the file but loading gives standaard, so the two forms
// together cover both halves of the flag.
void QnArchive_FieldIntEx(CArchive& ar, int& v, BOOL laden, int standaard) {
    QnArchive_Int(ar, kNaam, v, laden, standaard);
}
void QnArchive_FieldDwordEx(CArchive& ar, uint32_t& v, BOOL laden, uint32_t standaard) {
    QnArchive_Binary4(ar, kNaam, v, laden, standaard);
}
void QnArchive_FieldBoolEx(CArchive& ar, bool& v, BOOL laden, bool standaard) {
    QnArchive_Bool(ar, kNaam, v, laden, standaard);
}

// Storing and loading run through the same Serialize, which keeps the order of the fields equal in
// both directions. The class has no data members: the test values are locals, so nothing from the
// save can survive in the document and make the following open pass.
class CTestSerializeDoc : public CQnDocument {
public:
    ~CTestSerializeDoc() override = default;
    // The first operation the framework document adds: abstract there, nothing here.
    bool ReadContents(const CString&) override { return false; }
    bool WriteContents(const CString&) override { return false; }

    void Serialize(CArchive& ar) override {
        bool ok = true;
        CQnDocument::Serialize(ar);
        int versie = 0;
        const bool opslaan = ar.IsStoring() != FALSE;
        if (opslaan) {
            versie = kVersie;
            // Only the storing side sets the schema; versie stays 0 when loading until the field
            // below fills it.
            ar.m_nObjectSchema = static_cast<UINT>(kVersie);
        }
        QnArchive_FieldInt(ar, versie);
        // The checks are gathered in ok and not acted on until the end, so every field is passed
        // through the archive even after a mismatch. They run when storing as well, which catches
        // a helper that changes the value it writes.
        ok = versie == kVersie && ok;
        QnArchive_EndOfRecord(ar, versie);

        // These start values differ from the expected ones, so a scalar or text field that loading
        // leaves untouched is noticed.
        double d1 = -1.0, d2 = -1.0;
        int i1 = -1, i2 = -1;
        int16_t h1 = -1, h2 = -1;
        float f = -1.0f;
        bool b = false;
        CString t = "-1";
        uint32_t w = 1111;
        char k[20] = "-2";
        BYTE m[30] = {};
        CQnIntEdit e;
        if (opslaan) {
            d1 = 11.0, i1 = 12, h1 = 13, d2 = 21.0, i2 = 22, h2 = 23, f = 31.0f, b = true, t = "TEST", w = 41;
            std::strcpy(k, "5-100");
            for (int j = 0; j < 30; ++j) m[j] = static_cast<BYTE>(j);
            e.SetValue(123);
        }
        // The type argument of each field is the same for storing and loading because both pass
        // through this line; the calls vary it within one kind of field.
        QnArchive_FieldDoubleAs(ar, d1, -2);
        QnArchive_FieldIntAs(ar, i1, 2);
        QnArchive_FieldShortAs(ar, h1, 0);
        QnArchive_FieldDoubleAs(ar, d2, -1);
        QnArchive_FieldIntAs(ar, i2, 0);
        QnArchive_FieldShortAs(ar, h2, 2);
        QnArchive_EndOfRecord(ar, versie);
        QnArchive_FieldFloat(ar, f);
        QnArchive_FieldBool(ar, b);
        QnArchive_String(ar, kNaam, t, TRUE);
        QnArchive_Dword(ar, w);
        QnArchive_CharBuffer(ar, kNaam, k, sizeof k);
        // Stays 0 unless the call below sets it; loading must report all 30 bytes.
        int n = 0;
        QnArchive_Bytes(ar, kNaam, m, 30, &n);
        QnArchive_IntEdit(ar, kNaam, e);
        // Exact comparison of the floating-point values holds because 11, 21 and 31 have exact
        // binary representations.
        ok = d1 == 11.0 && i1 == 12 && h1 == 13 && d2 == 21.0 && i2 == 22 && h2 == 23 && f == 31.0f && ok;
        ok = b && std::strcmp(t.GetString(), "TEST") == 0 && w == 41 && strcasecmp(k, "5-100") == 0 && ok;
        ok = static_cast<int>(e) == 123 && ok;
        if (!opslaan) {
            for (int j = 0; j < 30; ++j) ok = m[j] == j && ok;
            ok = n == 30 && ok;
        }
        QnArchive_EndOfRecord(ar, versie);

        // Written, never read back: loading gives the defaults.
        int o1 = 43;
        // Storing leaves o1 at 43, loading must yield the default 42. Value and default differ in
        // each of these five fields, so reading back the stored value would fail.
        QnArchive_FieldIntEx(ar, o1, FALSE, 42);
        ok = o1 == (opslaan ? 43 : 42) && ok;
        uint32_t o2 = 44;
        QnArchive_FieldDwordEx(ar, o2, FALSE, 420);
        ok = o2 == (opslaan ? 44u : 420u) && ok;
        uint32_t o3 = 45;
        QnArchive_FieldDwordEx(ar, o3, FALSE, 421);
        ok = o3 == (opslaan ? 45u : 421u) && ok;
        bool o4 = false;
        QnArchive_FieldBoolEx(ar, o4, FALSE, true);
        // Storing expects the untouched false, loading the default true, which is !opslaan in both
        // cases.
        ok = o4 == !opslaan && ok;
        int o5 = 0;
        QnArchive_FieldIntEx(ar, o5, FALSE, 1);
        ok = o5 == (opslaan ? 0 : 1) && ok;
        if (!ok) AfxThrowQnException(0, "IO-Error in CTestSerializeDoc::Serialize()", 0);
    }

    // The framework document's serialising open.
    bool OnOpenDocument(const CString& path) override { return OnOpenSerialized(path); }

    // The document stays open when SaveModified returns false.
    void OnCloseDocument() override {
        if (SaveModified()) CQnDocument::OnCloseDocument();
    }
};

// Built on the first call and shared by the save and the open.
CTestSerializeDoc& TestDocument() {
    static CTestSerializeDoc document;
    return document;
}

BOOL TEST_QNMFC_Serialize(TestLog* log) {
    STR_QNLIB_UNITTEST_TESTDATA* data = &log->testData[kBibQNMFC][0];
    data->aanroepen++;
    TestLog_BeginTest(log, "MANUAL_TESTPROC_QNMFC_QN_Serialize", 0);
    char pad[260] = {};
    TestLog_MakeLogPath("qnmfc-unittest-QN_Serialize-IO-test.prj", 0, pad, sizeof pad);
    CQnDocument& document = TestDocument();
    // The qualified name calls the framework's save directly, bypassing virtual dispatch, while
    // the open below goes through the override.
    const bool bewaard = document.CQnDocument::OnSaveDocument(pad);
    TestLog_CompareInt(log, "BOOL", "bTestResult", TRUE, bewaard ? TRUE : FALSE, "");
    TestLog_CountResult(log, static_cast<uint8_t>(bewaard), data);
    // Without a successful save the open is skipped, so a file left by an earlier run cannot pass
    // for this one; only one result is then counted.
    if (!bewaard) return FALSE;
    const bool geopend = TestDocument().OnOpenDocument(pad);
    TestLog_CompareInt(log, "BOOL", "bTestResult", TRUE, geopend ? TRUE : FALSE, "");
    TestLog_CountResult(log, static_cast<uint8_t>(geopend), data);
    return geopend ? TRUE : FALSE;
}

}  // namespace

KR_SUITE_REGISTER(TEST_QNMFC_Serialize, [](TestLog* l, void*) -> BOOL { return TEST_QNMFC_Serialize(l); });
