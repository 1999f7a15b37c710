/*
 * Reads and writes whole files as byte vectors and builds the paths for them. Paths keep the
 * caller's form until win32::HostPath converts them just before the file system is used. The path
 * builders give an empty string for a path they refuse, and the file functions turn an empty path
 * down, so one result can go straight into the other.
 */
#include "StlIsoBestand.h"

#include <cctype>
#include <filesystem>
#include <fstream>

#include "plat_win32.h"

namespace fs = std::filesystem;

namespace isobestand {

Lezing LeesAlles(const std::string& pad, std::vector<uint8_t>& bytes) {
    bytes.clear();
    if (pad.empty()) return Lezing::NietOpen;
    const std::string host = win32::HostPath(pad.c_str());
    std::error_code ec;
    if (host.empty() || !fs::is_regular_file(host, ec)) return Lezing::NietOpen;
    std::ifstream in(host, std::ios::binary);
    if (!in) return Lezing::NietOpen;
    const auto grootte = fs::file_size(host, ec);
    if (ec) return Lezing::NietOpen;
    // Tested before the resize, so an oversized file costs no memory.
    if (grootte > kMaxGrootte) return Lezing::TeGroot;
    bytes.resize(static_cast<size_t>(grootte));
    // A short read counts as a failure and leaves no partial data; an empty file is Ok with an
    // empty vector.
    if (grootte > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(grootte))) {
        bytes.clear();
        return Lezing::NietOpen;
    }
    return Lezing::Ok;
}

bool SchrijfAlles(const std::string& pad, const std::vector<uint8_t>& bytes) {
    if (pad.empty()) return false;
    const std::string host = win32::HostPath(pad.c_str());
    if (host.empty()) return false;
    // The bytes go to a neighbouring file first, so a failed write leaves the existing target as
    // it was.
    const std::string nieuw = host + "~";
    {
        std::ofstream uit(nieuw, std::ios::binary | std::ios::trunc);
        if (!uit) return false;
        if (!bytes.empty()) uit.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Closing flushes the buffer; done explicitly so that a late write error still shows in
        // the stream state.
        uit.close();
        if (!uit) {
            std::error_code ec;
            fs::remove(nieuw, ec);
            return false;
        }
    }
    std::error_code ec;
    fs::rename(nieuw, host, ec);
    if (ec) {
        fs::remove(nieuw, ec);
        return false;
    }
    return true;
}

bool Bestaat(const std::string& pad) {
    if (pad.empty()) return false;
    std::error_code ec;
    return fs::exists(win32::HostPath(pad.c_str()), ec);
}

std::string DumpPad(const std::string& pad) {
    // The last three characters are replaced whatever they are: "model.iso" becomes "model.tmp".
    if (pad.size() < 3) return std::string();
    return pad.substr(0, pad.size() - 3) + "tmp";
}

std::string Samen(const std::string& folder, const char* naam) {
    std::string pad = folder;
    if (pad.empty() || (pad.back() != '\\' && pad.back() != '/')) pad += '\\';
    pad += naam ? naam : "";
    return pad.size() > 259 ? std::string() : pad;
}

std::string GeldigPad(const char* pad) {
    std::string t = pad ? pad : "";
    return t.size() > 259 ? std::string() : t;
}

std::string KleineLetters(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool GelijkZonderCase(const char* a, const char* b) {
    if (!a || !b) return false;
    for (; *a && *b; ++a, ++b)
        if (std::tolower(static_cast<unsigned char>(*a)) != std::tolower(static_cast<unsigned char>(*b))) return false;
    // Equal only if both strings ended together: "abc" against "abcd" compares the terminator with
    // 'd'.
    return *a == *b;
}

void Kopieer(char* doel, size_t grootte, const char* bron) {
    if (!doel || grootte == 0) return;
    size_t i = 0;
    // One byte stays free for the terminator: size 4 turns "staal" into "sta".
    for (; bron && bron[i] && i + 1 < grootte; ++i) doel[i] = bron[i];
    doel[i] = '\0';
}

}  // namespace isobestand
