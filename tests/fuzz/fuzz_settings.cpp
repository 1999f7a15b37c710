// Settings files, XML and INI (the first byte chooses): the file read on first use, then asked
// for keys of every type; the sections and keys are taken from the file's own text too.
#include "fuzz_util.h"
#include "plat_krlib.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const bool xml = (data[0] & 1) != 0;
    const std::string path = krfuzz::ScratchPath(xml ? "instellingen.xml" : "instellingen.ini");
    krfuzz::WriteFile(path, data + 1, size - 1);
    krlib::DiscardSettingsFiles();
    if (xml)
        QN_SettingStartXML("fuzz", path.c_str());
    else
        QN_SettingStartINI("fuzz", path.c_str());
    // Words of the file as sections and keys.
    std::vector<std::string> words;
    std::string w;
    for (size_t i = 1; i < size && words.size() < 6; ++i) {
        const char c = static_cast<char>(data[i]);
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') {
            w += c;
        } else if (!w.empty()) {
            words.push_back(w);
            w.clear();
        }
    }
    words.push_back("Algemeen");
    words.push_back("Sleutel");
    char buf[64];
    for (size_t s = 0; s < words.size(); ++s)
        for (size_t k = 0; k < words.size(); ++k) {
            const char* sec = words[s].c_str();
            const char* key = words[k].c_str();
            QN_SettingGetString(sec, key, "d", buf, sizeof buf, path.c_str(), nullptr);
            (void)QN_SettingGetInt(sec, key, 1, path.c_str());
            (void)QN_SettingGetDouble(sec, key, 1.0, 0, path.c_str());
            int16_t sh = 0;
            QN_SettingPrivShort(0, sec, key, 2, &sh, path.c_str());
            float r[5];
            int count = 0;
            QN_SettingPrivRlArr(0, sec, key, 0.5f, r, 5, &count, path.c_str());
            int ia[5];
            QN_SettingPrivIntArr(0, sec, key, 3, ia, 5, &count, path.c_str());
        }
    // A change, written and read back.
    QN_SettingSetString(words[0].c_str(), "Nieuw", "waarde", path.c_str());
    QN_SettingFlushIniOrXmlFile(path.c_str());
    QN_SettingGetString(words[0].c_str(), "Nieuw", "", buf, sizeof buf, path.c_str(), nullptr);
    krlib::DiscardSettingsFiles();
    return 0;
}
