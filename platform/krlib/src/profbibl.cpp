#include "plat_krlib_profbibl.h"

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "krlib_state.h"
#include "plat_win32.h"

namespace fs = std::filesystem;

namespace {

constexpr size_t kMapGrootte = 260;
constexpr const char* kAlgemeen = "USPROFIEL.ini";  // the general record of a user's database

std::string MetScheiding(std::string map) {
    if (!map.empty() && map.back() != '/' && map.back() != '\\') map += '/';
    return map;
}

std::string GebruikersMap() {
    char appData[MAX_PATH] = "";
    if (SHGetFolderPathA(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, appData) != S_OK) return {};
    return MetScheiding(appData) + "Quarnel Veduredari Dazarora/Profielen/";
}

// The scratch folder of this process for the user's folder, made as a copy of the user's general
// record at the first call for that folder.
std::string KladMap() {
    static std::string klad, voor;
    static int nummer = 0;
    const std::string gebruiker = GebruikersMap();
    if (!klad.empty() && gebruiker == voor) return klad;
    klad.clear();
    voor = gebruiker;
    std::error_code ec;
    const fs::path map =
        fs::temp_directory_path(ec) / ("krlib-profielen-" + std::to_string(getpid()) + "-" + std::to_string(++nummer));
    if (ec) return {};
    fs::create_directories(map, ec);
    if (ec) return {};
    const fs::path bron = fs::path(win32::HostPath(gebruiker.c_str())) / kAlgemeen;
    std::error_code geen;
    if (fs::is_regular_file(bron, geen)) {  // a user without a record of his own starts without one
        fs::copy_file(bron, map / kAlgemeen, fs::copy_options::overwrite_existing, ec);
        if (ec) return {};
    }
    klad = MetScheiding(map.string());
    return klad;
}

// Copies the folder when it fits; an empty text otherwise (a cut folder names another folder).
void Zet(char* uit, const std::string& map) {
    if (!uit) return;
    std::memset(uit, 0, kMapGrootte);
    if (map.size() < kMapGrootte) std::memcpy(uit, map.data(), map.size());
}

}  // namespace

void GetProfBiblDir(const krlib::QuarnTestPars*, int, char* pakketMap, char* gebruikerMap) {
    PlatGuardVoid(krlib::kFout, [&] {
        Zet(pakketMap, MetScheiding((fs::path(krlib::ResourceRoot()) / "data" / "krprf").string()));
        Zet(gebruikerMap, KRLIB_GetQuarnTestUnit() ? KladMap() : GebruikersMap());
    });
}
