// The XML reader under hostile input: a document nested deeper than the reader accepts is
// refused with the reader's message instead of exhausting the stack.
#include <string>

#include "krtest.h"
#include "plat_krlib_xml.h"

namespace {

std::string Genest(int diepte) {
    std::string t;
    for (int i = 0; i < diepte; ++i) t += "<a>";
    for (int i = 0; i < diepte; ++i) t += "</a>";
    return t;
}

TEST(XmlDiepte, DeeplyNestedDocumentIsRefused) {
    std::string fout;
    EXPECT_EQ(XML::ParseXML(Genest(100000), &fout), nullptr);
    EXPECT_FALSE(fout.empty());
    // Nesting as deep as the limit still reads: 256 elements, each the only child of the one above.
    XMLElement* top = XML::ParseXML(Genest(256), &fout);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->GetAllChildrenNum(), 255);
    XML::DeleteXML(top);
    EXPECT_EQ(XML::ParseXML(Genest(257), &fout), nullptr);
    // Wide documents are no deeper: 1000 siblings under the top with one child each count 3 levels.
    std::string breed = "<t>";
    for (int i = 0; i < 1000; ++i) breed += "<b x=\"1\">tekst<c/></b>";
    breed += "</t>";
    top = XML::ParseXML(breed, &fout);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->GetAllChildrenNum(), 2000);
    XML::DeleteXML(top);
}

}  // namespace
