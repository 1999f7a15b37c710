// The named-field archive in XML form: the text parsed into an element tree, then loaded as an
// archive: blocks, items and fields of every type.
#include "CQnArchive.h"
#include "fuzz_util.h"
#include "plat_krlib_xml.h"
#include "plat_mfc.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    XMLElement* top = XML::ParseXML(krfuzz::Text(data, size), &error);
    if (!top) return 0;
    (void)top->GetAllChildrenNum();
    const std::string written = XML::WriteXML(top);
    try {
        CQnArchive ar(top, top, FALSE);  // takes the document
        const char* blocks[] = {"Blok", "Items", "A", "-x"};
        for (const char* b : blocks) {
            ar.BeginBlock(b);
            for (int i = 0; i < 8; ++i) {
                if (!ar.BeginItem("Item", i)) continue;
                int v = 0;
                float f = 0;
                uint16_t u = 0;
                CString s;
                ar.SerializeInt("ID", v);
                ar.SerializeInt("I", v);
                ar.SerializeFloat("F", f);
                ar.SerializeUShort("U", u);
                ar.SerializeStringA("S", s);
                (void)ar.IsItemEmpty();
            }
        }
    } catch (CException* e) {
        e->Delete();
    }
    XMLElement* again = XML::ParseXML(written, &error);
    XML::DeleteXML(again);
    return 0;
}
