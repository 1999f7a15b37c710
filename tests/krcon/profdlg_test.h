// Shared parts of the profile dialog tests: material and profile lists held by the test, a
// headless dialog with its status line, and the reset of the dialog state and the profile
// library.
#pragma once

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "KrGlobalArray.h"
#include "ProfDlgToestand.h"
#include "ProfielKeuzeRecord.h"
#include "krtest.h"
#include "plat_krprf.h"

namespace profdlgtest {

// The profile record is byte-packed: its fields are compared as copies.
template <class T>
T V(T x) {
    return x;
}

inline MateriaalKeuzeRecord Materiaal(const char* naam, int16_t soort, double E = 0, double sterkte = 0) {
    MateriaalKeuzeRecord m;
    std::memset(&m, 0, sizeof m);
    std::snprintf(m.Naam, sizeof m.Naam, "%s", naam);
    m.MatSoort = soort;
    m.E = E;
    m.Sterkte = sterkte;
    return m;
}

inline ProfielKeuzeRecord Profiel(uint16_t soort, const char* naam = "", double breedte = 0, double hoogte = 0,
                                  int16_t vormType = 0) {
    ProfielKeuzeRecord p;
    std::memset(&p, 0, sizeof p);
    p.Soort = soort;
    std::snprintf(p.Naam, sizeof p.Naam, "%s", naam);
    p.Breedte = breedte;
    p.Hoogte = hoogte;
    p.VormType = vormType;
    return p;
}

// A list of records that the test owns, as a KrGlobalArray that does not own its block.
template <class T>
struct Lijst {
    std::vector<T> records;
    KrGlobalArray array{};
    KrGlobalArray* Koppel(int current = 0) {
        array = KrGlobalArray{};
        array.data = records.empty() ? nullptr : records.data();
        array.count = static_cast<int32_t>(records.size());
        array.capacity = array.count;
        array.limit = 65000;
        array.recordSize = static_cast<int32_t>(sizeof(T));
        array.current = current;
        return &array;
    }
};

class Test : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        krprf::ResetForTests();
        ProfDlg_ToestandReset();
        live_ = krlib::LiveBlockCount();
    }
    void TearDown() override {
        ProfDlg_ToestandReset();
        EXPECT_EQ(krlib::LiveBlockCount(), live_) << krlib::LeakReport();
        krprf::ResetForTests();
        krtest::Test::TearDown();
    }
    // A dialog window with its status line 14113.
    HWND Dialoog() {
        HWND dlg = win32::CreateHeadlessWindow("Dialog", "Profielen");
        win32::CreateHeadlessWindow("Static", "", dlg, nullptr, IDC_PROFDLG_STATUS);
        return dlg;
    }
    static std::string Status(HWND dlg) {
        char t[512] = {0};
        GetWindowTextA(GetDlgItem(dlg, IDC_PROFDLG_STATUS), t, sizeof t);
        return t;
    }
    std::string Tekst(const char* groep, int n) { return GetResTekst(KRLIB_GetTxtLib(), groep, n); }

private:
    size_t live_ = 0;
};

}  // namespace profdlgtest
