/*
 * Reads and writes XML through pugixml, but hands callers its own tree of elements and variables
 * with texts in CP1252. Loading runs from file to bytes to a parsed document, whose depth is
 * checked before FromNode copies it; saving takes the reverse path through ToNode and writes
 * UTF-8. Only elements and their attributes are carried over, so text content and comments are
 * lost in a round trip. A parent owns its children and variables, and DeleteXML releases a whole
 * subtree. Values are stored as text and converted when they are set or asked for.
 */
#include <pugixml.hpp>

#include <algorithm>
#include <cerrno>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <climits>
#include <fstream>
#include <new>
#include <sstream>

#include "plat_krlib_xml.h"
#include "plat_win32.h"

namespace {

std::string Trimmed(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return std::string();
    size_t b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
}

// Accepts a whole decimal number with blanks around it and nothing else: " 42 " gives 42, while
// "42mm", "4.0" and an empty text fail. On failure out keeps its value.
bool ParseLong(const std::string& text, long long& out) {
    std::string t = Trimmed(text);
    if (t.empty()) return false;
    // strtoll reports overflow only through errno and does not clear it, so an old error would
    // otherwise refuse a good number.
    errno = 0;
    char* end = nullptr;
    long long v = std::strtoll(t.c_str(), &end, 10);
    if (errno != 0 || !end || *end != '\0') return false;
    out = v;
    return true;
}

bool ParseDouble(const std::string& text, double& out) {
    std::string t = Trimmed(text);
    // A decimal comma is accepted: "1,5" reads as 1.5. A text with both marks, such as "1.234,5",
    // becomes "1.234.5" and is refused by the end test below.
    std::replace(t.begin(), t.end(), ',', '.');
    if (t.empty()) return false;
    char* end = nullptr;
    double v = std::strtod(t.c_str(), &end);
    if (!end || *end != '\0') return false;
    out = v;
    return true;
}

template <class T>
std::string Shortest(T value, int maxDigits) {
    char buffer[64];
    for (int digits = 6; digits <= maxDigits; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(value));
        if (static_cast<T>(std::strtod(buffer, nullptr)) == value) break;
    }
    return buffer;
}

std::string Fixed(double value, int ndec) {
    // Large enough for the longest result: a double has up to 309 digits before the point, and
    // sign, point and 30 decimals bring that to 341.
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.*f", std::min(ndec, 30), value);
    return buffer;
}

// Takes an unsigned char because isalpha is undefined for negative values. Bytes from 0x80 up
// pass, so accented CP1252 letters are allowed in names.
bool NameStart(unsigned char c) { return std::isalpha(c) || c == '_' || c == ':' || c >= 0x80; }
bool NameChar(unsigned char c) { return NameStart(c) || std::isdigit(c) || c == '-' || c == '.'; }

// The deepest nesting of elements the reader accepts.
constexpr int kMaxDepth = 256;

// The nesting depth of the elements below and at the node (1 for an element without children),
// without recursion; it stops counting beyond the limit.
int Depth(const pugi::xml_node& top) {
    int depth = 1, deepest = 1;
    pugi::xml_node n = top.first_child();
    while (n && n != top) {
        if (n.type() == pugi::node_element) {
            ++depth;
            deepest = std::max(deepest, depth);
            if (deepest > kMaxDepth) return deepest;
            if (n.first_child()) {
                n = n.first_child();
                continue;
            }
            // An element without children is left again at once; one with children is left in the
            // climb below.
            --depth;
        }
        // Climbs until a node has a next sibling, closing each element on the way. Arriving at top
        // ends the walk, so siblings of top are not visited.
        while (n != top && !n.next_sibling()) {
            n = n.parent();
            if (n != top && n.type() == pugi::node_element) --depth;
        }
        if (n != top) n = n.next_sibling();
    }
    return deepest;
}

// Recursive, so ParseXML checks the depth first. An attribute or child whose converted name fails
// IsValidName is left out, a child with its whole subtree, because AddElement ignores null.
XMLElement* FromNode(const pugi::xml_node& node) {
    XMLElement* e = XML::NewXMLElement(win32::Utf8ToCp1252(node.name()).c_str());
    if (!e) return nullptr;
    for (const pugi::xml_attribute& a : node.attributes()) {
        XMLVariable* v = XML::NewXMLVariable(win32::Utf8ToCp1252(a.name()).c_str(),
                                             win32::Utf8ToCp1252(a.value()).c_str());
        if (v) e->AddVariable(v);
    }
    for (const pugi::xml_node& child : node.children())
        if (child.type() == pugi::node_element) e->AddElement(FromNode(child));
    return e;
}

void ToNode(const XMLElement* e, pugi::xml_node& parent) {
    pugi::xml_node node = parent.append_child(win32::Cp1252ToUtf8(e->GetElementName()).c_str());
    // The cast only gives access to the lists; the tree is not changed.
    XMLElement* self = const_cast<XMLElement*>(e);
    for (int i = 0; i < e->GetVariableNum(); ++i) {
        const XMLVariable* v = self->GetVariables()[i];
        // Values are texts of the system: their sign pairs leave as the signs (a report reads "≤").
        node.append_attribute(win32::Cp1252ToUtf8(v->GetName()).c_str()) = win32::Cp1252TekensToUtf8(v->GetValue()).c_str();
    }
    for (int i = 0; i < e->GetChildrenNum(); ++i) ToNode(self->GetChildren()[i], node);
}

}  // namespace

// ---- XMLVariable -------------------------------------------------------------------------

XMLVariable::XMLVariable(const char* name, const char* value) : name_(name ? name : ""), value_(value ? value : "") {}

// Copies what fits, always terminated, and returns the full length. "abcdef" into 4 bytes gives
// "abc" and 6, so an answer of size or more means the text was cut.
size_t XMLVariable::GetValue_s(char* buffer, size_t size) const {
    if (buffer && size > 0) {
        size_t n = std::min(value_.size(), size - 1);
        std::memcpy(buffer, value_.data(), n);
        buffer[n] = '\0';
    }
    return value_.size();
}

void XMLVariable::SetValue(int value, int, int) { value_ = std::to_string(value); }
void XMLVariable::SetValue(uint16_t value, int, int) { value_ = std::to_string(value); }
// A negative ndec asks for the shortest text that restores the value; otherwise exactly ndec
// decimals, with a maximum of 30.
void XMLVariable::SetValue(float value, int, int ndec) { value_ = ndec >= 0 ? Fixed(value, ndec) : Shortest(value, 9); }
void XMLVariable::SetValue(double value, int, int ndec) { value_ = ndec >= 0 ? Fixed(value, ndec) : Shortest(value, 17); }

bool XMLVariable::GetValueT(int& value) const {
    long long v = 0;
    // The range is tested in the wider type before narrowing, so a number that is too large is
    // refused instead of wrapped; value then stays as it was. The 16-bit versions work the same
    // way: 70000 is no uint16_t.
    if (!ParseLong(value_, v) || v < INT_MIN || v > INT_MAX) return false;
    value = static_cast<int>(v);
    return true;
}

bool XMLVariable::GetValueT(uint16_t& value) const {
    long long v = 0;
    if (!ParseLong(value_, v) || v < 0 || v > 0xFFFF) return false;
    value = static_cast<uint16_t>(v);
    return true;
}

bool XMLVariable::GetValueT(int16_t& value) const {
    long long v = 0;
    if (!ParseLong(value_, v) || v < INT16_MIN || v > INT16_MAX) return false;
    value = static_cast<int16_t>(v);
    return true;
}

bool XMLVariable::GetValueT(float& value) const {
    double v = 0;
    if (!ParseDouble(value_, v)) return false;
    value = static_cast<float>(v);
    return true;
}

bool XMLVariable::GetValueT(double& value) const { return ParseDouble(value_, value); }

bool XMLVariable::GetValueT(std::string& value) const {
    value = value_;
    return true;
}

// A text that is no int gives 0, so use GetValueT where 0 and a bad value must be told apart.
int XMLVariable::GetValueInt() const {
    int v = 0;
    GetValueT(v);
    return v;
}

// ---- XMLElement --------------------------------------------------------------------------

XMLElement::XMLElement(const char* name) : name_(name ? name : "") {}

// Deletes the subtree but does not unlink the element from its own parent; DeleteXML does that
// first.
XMLElement::~XMLElement() {
    for (XMLElement* c : children_) delete c;
    for (XMLVariable* v : variables_) delete v;
}

// Takes ownership. A child that already has a parent is moved, since two owners would delete it
// twice; adding it again to the same parent puts it last.
XMLElement* XMLElement::AddElement(XMLElement* child) {
    if (!child) return nullptr;
    if (child->parent_) {
        auto& siblings = child->parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), child), siblings.end());
    }
    child->parent_ = this;
    children_.push_back(child);
    return child;
}

// Takes ownership without checking for duplicates: of two variables with the same name
// FindVariableZ returns the first, and the same object must not be added twice.
XMLVariable* XMLElement::AddVariable(XMLVariable* variable) {
    if (variable) variables_.push_back(variable);
    return variable;
}

// Looks at direct children only and compares with letter case.
XMLElement* XMLElement::FindElementZ(const char* name) const {
    if (!name) return nullptr;
    for (XMLElement* c : children_)
        if (c->name_ == name) return c;
    return nullptr;
}

XMLVariable* XMLElement::FindVariableZ(const char* name) const {
    if (!name) return nullptr;
    for (XMLVariable* v : variables_)
        if (std::strcmp(v->GetName(), name) == 0) return v;
    return nullptr;
}

int XMLElement::GetAllChildrenNum() const {
    int n = 0;
    // Each child counts as 1 plus its own descendants: two children, one with a child of its own,
    // make 3.
    for (const XMLElement* c : children_) n += 1 + c->GetAllChildrenNum();
    return n;
}

// ---- XML ---------------------------------------------------------------------------------

namespace XML {

bool IsValidName(const char* name) {
    // An empty name fails here as well, because its terminator is no start character; the loop can
    // then safely begin at name + 1.
    if (!name || !NameStart(static_cast<unsigned char>(name[0]))) return false;
    for (const char* p = name + 1; *p; ++p)
        if (!NameChar(static_cast<unsigned char>(*p))) return false;
    return true;
}

// Null for an invalid name or when the object cannot be allocated. The caller owns the element
// until it is added to a parent.
XMLElement* NewXMLElement(const char* name) {
    if (!IsValidName(name)) return nullptr;
    return new (std::nothrow) XMLElement(name);
}

XMLVariable* NewXMLVariable(const char* name, const char* value) {
    if (!IsValidName(name)) return nullptr;
    return new (std::nothrow) XMLVariable(name, value);
}

void DeleteXML(XMLElement* element) {
    if (!element) return;
    if (XMLElement* parent = element->parent_) {
        // Unlinked before the delete, otherwise the parent would keep a dangling pointer and
        // delete it again.
        auto& siblings = parent->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), element), siblings.end());
    }
    delete element;
}

// The caller owns the result and frees it with DeleteXML. The pugixml document lives only during
// this call, so FromNode copies what it needs.
XMLElement* ParseXML(const std::string& text, std::string* error) {
    pugi::xml_document doc;
    pugi::xml_parse_result r = doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!r) {
        if (error) *error = r.description();
        return nullptr;
    }
    pugi::xml_node top = doc.document_element();
    if (!top) {
        if (error) *error = "no element";
        return nullptr;
    }
    // The element tree is built and deleted recursively: a document nested deeper than any file of
    // the system is refused before it can exhaust the stack.
    if (Depth(top) > kMaxDepth) {
        if (error) *error = "elements nested too deep";
        return nullptr;
    }
    return FromNode(top);
}

std::string WriteXML(const XMLElement* top) {
    if (!top) return std::string();
    pugi::xml_document doc;
    // Appended before the elements, because an XML declaration has to stand at the start of the
    // document.
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
    ToNode(top, doc);
    std::ostringstream os;
    doc.save(os, "  ", pugi::format_default, pugi::encoding_utf8);
    return os.str();
}

XMLElement* LoadXML(const char* path, std::string* error) {
    std::ifstream in(win32::HostPath(path), std::ios::binary);
    if (!in) {
        if (error) *error = "cannot open";
        return nullptr;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    return ParseXML(ss.str(), error);
}

bool SaveXML(const XMLElement* top, const char* path) {
    std::ofstream out(win32::HostPath(path), std::ios::binary | std::ios::trunc);
    if (!out) return false;
    std::string text = WriteXML(top);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // The last of the text reaches the file at the close: a failure there is a failed save.
    out.close();
    return static_cast<bool>(out);
}

}  // namespace XML
