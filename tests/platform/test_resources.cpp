// Every text of the Dutch language library must survive the conversion to CP1252.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "krtest.h"

namespace {

TEST(LanguageResources, EveryTextIsRepresentableInCp1252) {
    namespace fs = std::filesystem;
    const fs::path root = fs::path(krlib::ResourceRoot()) / "taal" / "nl";
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        if (entry.path().extension() == ".bmp") continue;  // pictures, no text
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        const std::string utf8 = text.str();
        // A character outside the code page arrives as '?': compare the round trip.
        EXPECT_EQ(win32::Cp1252ToUtf8(win32::Utf8ToCp1252(utf8)), utf8) << entry.path();
        ++files;
    }
    EXPECT_GT(files, 0);
}

}  // namespace
