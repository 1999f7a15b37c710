// The connection settings file: the input as krvrb.xml (or, with the first byte odd, as an INI
// file), read by every settings group, written to a copy and read back.
#include "fuzz_util.h"
#include "plat_krlib.h"
#include "plat_win32.h"
#include "vrballoc.h"
#include "vrbinstellingen.h"
#include "vrbstruct.h"

namespace {

void Alles(int32_t mode, const char* f, int32_t nKnp, int32_t nBC) {
    STR_ALGEMENE_INSTELLINGEN alg{};
    STR_DXF_INFO dxf{};
    STR_ONTWERPGEGEVENS ontwerp{};
    STR_ONTWERPTYPE type{};
    STR_STANDAARD_INSTELLINGEN std{};
    static STR_UITVOER_INSTELLINGEN uitvoer;
    float versie = 0.0f;
    KRVRB_IO_AlgInstel(0, f, mode & 1, &alg);
    KRVRB_IO_DxfInstel(0, f, &dxf);
    KRVRB_IO_OntwerpInstel(0, f, &ontwerp);
    KRVRB_IO_OntwerpTypeInstel(0, f, 0, &type);
    KRVRB_IO_StdInstel(0, f, &std);
    KRVRB_IO_UitvInstel(0, f, "UITVOER-INSTELLINGEN", mode & 2, 1, nKnp, nBC, &uitvoer);
    KRVRB_IO_XmlFileVersie(0, f, &versie);
    if (mode & 4) return;
    const std::string kopie = krfuzz::ScratchPath("kopie.xml");
    KRVRB_IO_AlgInstel(1, kopie.c_str(), 0, &alg);
    KRVRB_IO_DxfInstel(1, kopie.c_str(), &dxf);
    KRVRB_IO_OntwerpInstel(1, kopie.c_str(), &ontwerp);
    KRVRB_IO_OntwerpTypeInstel(1, kopie.c_str(), 0, &type);
    KRVRB_IO_StdInstel(1, kopie.c_str(), &std);
    KRVRB_IO_UitvInstel(1, kopie.c_str(), "SCHERM-INSTELLINGEN", 0, 0, nKnp, nBC, &uitvoer);
    QN_SettingFlushIniOrXmlFile(kopie.c_str());
    Alles(mode | 4, kopie.c_str(), nKnp, nBC);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3) return 0;
    krfuzz::Environment();
    const std::string pad = krfuzz::ScratchPath(data[0] & 1 ? "krvrb.ini" : "krvrb.xml");
    krfuzz::WriteFile(pad, data + 3, size - 3);
    krlib::DiscardSettingsFiles();
    // List lengths from the input: the readers bound them by the record's lists.
    const int32_t nKnp = static_cast<int8_t>(data[1]) * 40, nBC = static_cast<int8_t>(data[2]) * 20;
    Alles(data[0] >> 1, pad.c_str(), nKnp, nBC);
    krlib::DiscardSettingsFiles();
    win32::ResetForTests();
    krfuzz::Environment();
    return 0;
}
