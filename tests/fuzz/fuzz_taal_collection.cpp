// The language library's text collections: a resource text split into (numbered) items, their
// printf check, the picture items of the collections and the items handed out.
#include "CQnRct.h"
#include "fuzz_util.h"
#include "plat_krlib.h"
#include "plat_mfc.h"
#include "plat_win32.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    HMODULE module = win32::CreateResourceModule("fuzz", krfuzz::ScratchPath("leeg"));
    const std::string text = krfuzz::Text(data, size);
    const std::string name = "FUZZ";
    win32::SetModuleResource(module, "QN-TEKST", name.c_str(), text);
    for (int n : {0, 1, 2, 10, 99999, -1}) (void)KRLIB_GetResTekst(module, name.c_str(), n);
    (void)GetResTekstAantal(module, name.c_str());
    const char* texts[8];
    void* handle = nullptr;
    GetResTeksten(module, name.c_str(), texts, 8, &handle);
    FreeResTeksten(handle);
    HGLOBAL h = 0;
    (void)LoadResTekst(module, name.c_str(), &h);
    for (bool numbered : {false, true}) {
        try {
            QnRctOptions* o = QnRct_DefaultOptions();
            o->numbered = numbered;
            o->module = module;
            CQnRct rct(name.c_str(), o);
            for (int i = 0; i < rct.GetAantal() && i < 4; ++i) (void)rct.GetTekstOpPositie(i);
            (void)rct.GetTekstChecked(1, 0, 3);
        } catch (CException* e) {
            e->Delete();
        }
    }
    KRLIB_CloseTaalDll(module);  // forgets the module's collections
    win32::ClearDebugOutput();  // the recorded refusals would grow without end
    return 0;
}
