// The delimited text file of the load library: fields, integers and numbers read in an order the
// input chooses, with a comma or a blank as separator. Every text stays within its field and holds
// neither separator nor line end, every number is finite; what was read is written, and the
// written file reads to the same values and writes the same bytes; the input read twice gives the
// same values.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "QnTextFile.h"
#include "fuzz_util.h"

namespace {

struct Waarde {
    int soort;  // 0 text, 1 integer, 2 single, 3 double
    std::string tekst;
    int geheel = 0;
    double getal = 0.0;
    char eind = 0;
    bool overgeslagen = false;  // a text starting with '!' has the next line skipped after it
    // A number with the blank separator answers the character after it, which depends on what
    // follows, not on the number.
    bool eindTelt = true;
    bool operator==(const Waarde& w) const {
        return soort == w.soort && tekst == w.tekst && geheel == w.geheel &&
               QnTextFile_Getal(getal) == QnTextFile_Getal(w.getal) && (!eindTelt || eind == w.eind) &&
               overgeslagen == w.overgeslagen;
    }
};

// The values of the file in the order of the pattern (2 bits a value, repeated), up to the first
// read that fails or `grens` values.
std::vector<Waarde> Lees(const std::string& pad, char separator, unsigned patroon, size_t grens) {
    std::vector<Waarde> uit;
    CQnTextFile f;
    try {
        f.Open(pad.c_str(), 1);
        f.SetSeparator(separator);
        for (size_t i = 0; i < grens; ++i) {
            Waarde w;
            w.soort = static_cast<int>((patroon >> (2 * (i % 8))) & 3u);
            if (w.soort == 0) {
                CString t;
                w.eind = f.Read(t, false, false);
                w.tekst = t.GetString();
                KR_FUZZ_EIS(t.GetLength() <= CQnTextFile::MAX_VELD);
                KR_FUZZ_EIS(w.tekst.find(separator) == std::string::npos && w.tekst.find('\n') == std::string::npos);
            } else if (w.soort == 1) {
                w.eind = f.Read(w.geheel);
            } else if (w.soort == 2) {
                float v = 0.0f;
                w.eind = f.Read(v);
                KR_FUZZ_EIS(std::isfinite(v));
                w.getal = v;
            } else {
                w.eind = f.ReadFloat(w.getal);
                KR_FUZZ_EIS(std::isfinite(w.getal));
            }
            KR_FUZZ_EIS(w.eind == separator || w.eind == '\n' || w.eind == CQnTextFile::EINDE || w.soort != 0 || separator == ' ');
            w.overgeslagen = w.soort == 0 && !w.tekst.empty() && w.tekst[0] == '!';
            w.eindTelt = w.soort == 0 || separator != ' ';
            uit.push_back(w);
            if (w.overgeslagen) f.SkipLine();
        }
    } catch (CException* e) {
        e->Delete();
    }
    return uit;
}

void Schrijf(const std::string& pad, char separator, const std::vector<Waarde>& waarden) {
    CQnTextFile f;
    try {
        f.Open(pad.c_str(), 2);
    } catch (CException* e) {
        e->Delete();
        return;
    }
    f.SetSeparator(separator);
    for (const Waarde& w : waarden) {
        if (w.soort == 0) f.Write(w.tekst.c_str(), false);
        if (w.soort == 1) f.Write(w.geheel);
        if (w.soort == 2) f.Write(static_cast<float>(w.getal));
        if (w.soort == 3) f.WriteFloat(w.getal);
        // A number with the blank separator answers the next character: a blank follows it.
        if (w.soort != 0 && separator == ' ') f.WriteSeparator();
        else if (w.eind == '\n') f.WriteLineEnd();
        else if (w.eind == separator) f.WriteSeparator();
        if (w.overgeslagen && w.eind != CQnTextFile::EINDE) {  // at the end of the file nothing is skipped
            f.Write("!", true);
            f.WriteLineEnd();
        }
    }
    f.Close();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3) return 0;
    const char separator = (data[0] & 1) ? ',' : ' ';
    const unsigned patroon = data[1] | (unsigned{data[2]} << 8);
    const std::string pad = krfuzz::ScratchPath("velden.dat"), kopie = krfuzz::ScratchPath("kopie.dat"),
                      tweede = krfuzz::ScratchPath("tweede.dat");
    krfuzz::WriteFile(pad, data + 3, size - 3);
    const std::vector<Waarde> waarden = Lees(pad, separator, patroon, 4096);
    KR_FUZZ_EIS(Lees(pad, separator, patroon, 4096) == waarden);
    Schrijf(kopie, separator, waarden);
    const std::vector<Waarde> terug = Lees(kopie, separator, patroon, waarden.size());
    for (size_t i = 0; i < waarden.size() && i < terug.size(); ++i)
        if (!(terug[i] == waarden[i]))  // the first value read back otherwise, for the finding
            std::fprintf(stderr, "value %zu: kind %d \"%s\" end %d, read back \"%s\" end %d\n", i, waarden[i].soort,
                         waarden[i].tekst.c_str(), waarden[i].eind, terug[i].tekst.c_str(), terug[i].eind);
    KR_FUZZ_EIS(terug == waarden);
    Schrijf(tweede, separator, terug);
    KR_FUZZ_EIS(krfuzz::ReadFile(tweede) == krfuzz::ReadFile(kopie));
    return 0;
}
