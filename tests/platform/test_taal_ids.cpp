// No string id and no text collection of the language library may be defined twice: the loader
// would keep whichever file it happened to read last. Ids compare as the loader compares them:
// string ids and numeric names by value, other names without case.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "krtest.h"

namespace {

namespace fs = std::filesystem;

bool AllDigits(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

std::string Key(const std::string& name) {
    if (AllDigits(name)) return "#" + std::to_string(std::stoull(name));
    std::string up = name;
    for (char& c : up) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return up;
}

// Every place where an id is defined, with its first definition.
class Definitions {
public:
    void Add(const std::string& kind, const std::string& id, const std::string& where) {
        auto [it, nieuw] = first_.emplace(kind + " " + id, where);
        if (!nieuw) twice_.push_back(kind + " " + id + ": " + it->second + " and " + where);
        ++count_;
    }
    const std::vector<std::string>& Twice() const { return twice_; }
    int Count() const { return count_; }

private:
    std::map<std::string, std::string> first_;
    std::vector<std::string> twice_;
    int count_ = 0;
};

// The ids of one language folder, read by the loader's rules: string tables are the .tsv files
// of strings/ (id<TAB>text, '#' comments), every other folder holds one resource per file, a .txt
// file named by its stem.
void ReadLanguage(const fs::path& language, Definitions& defs) {
    for (const auto& typeDir : fs::directory_iterator(language)) {
        if (!typeDir.is_directory()) continue;
        const std::string type = typeDir.path().filename().string();
        for (const auto& f : fs::directory_iterator(typeDir.path())) {
            if (!f.is_regular_file()) continue;
            const std::string file = type + "/" + f.path().filename().string();
            if (type == "strings") {
                if (f.path().extension() != ".tsv") continue;
                std::ifstream in(f.path(), std::ios::binary);
                std::string line;
                for (int nr = 1; std::getline(in, line); ++nr) {
                    if (line.empty() || line[0] == '#') continue;
                    const size_t tab = line.find('\t');
                    if (tab == std::string::npos || !AllDigits(line.substr(0, tab))) continue;
                    defs.Add("string", Key(line.substr(0, tab)), file + ":" + std::to_string(nr));
                }
            } else {
                const std::string name =
                    f.path().extension() == ".txt" ? f.path().stem().string() : f.path().filename().string();
                defs.Add(Key(type), Key(name), file);
            }
        }
    }
}

TEST(LanguageResources, NoIdIsDefinedTwice) {
    const fs::path taal = fs::path(krlib::ResourceRoot()) / "taal";
    int languages = 0;
    for (const auto& language : fs::directory_iterator(taal)) {
        if (!language.is_directory()) continue;
        SCOPED_TRACE(language.path().filename().string());
        Definitions defs;
        ReadLanguage(language.path(), defs);
        EXPECT_GT(defs.Count(), 0);
        for (const std::string& twice : defs.Twice()) ADD_FAILURE() << twice;
        ++languages;
    }
    EXPECT_GT(languages, 0);
}

}  // namespace
