// The XML classes of the general services library: an element tree whose elements carry
// named variables (attributes) and child elements, read from and written to XML text through
// pugixml. Names and values are CP1252 inside, UTF-8 in the text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class XMLElement;
namespace XML {
void DeleteXML(XMLElement* element);
}

class XMLVariable {
public:
    XMLVariable(const char* name, const char* value);
    XMLVariable(const XMLVariable&) = delete;
    XMLVariable& operator=(const XMLVariable&) = delete;
    ~XMLVariable() = default;

    const char* GetName() const { return name_.c_str(); }
    // The value as text.
    const char* GetValue() const { return value_.c_str(); }
    // Copies the value into the buffer (cut to size - 1) and answers its length; without a
    // buffer it only answers the length of the value.
    size_t GetValue_s(char* buffer, size_t size) const;
    void SetValue(const char* text) { value_ = text ? text : ""; }
    // Numbers as text: with ndec -1 an int in decimal, a float or double in the shortest form
    // that reads back to the same value; with ndec 0 or more with that many decimals. Only
    // neeJa 0 is supported (numbers as numbers).
    void SetValue(int value, int neeJa, int ndec);
    void SetValue(uint16_t value, int neeJa, int ndec);
    void SetValue(float value, int neeJa, int ndec);
    void SetValue(double value, int neeJa, int ndec);
    void SetValueInt(int value) { SetValue(value, 0, -1); }
    // The value converted into the type; false, with the target untouched, when the text is no
    // number of that type (blanks around it are allowed; a comma counts as decimal point).
    bool GetValueT(int& value) const;
    bool GetValueT(uint16_t& value) const;
    bool GetValueT(int16_t& value) const;
    bool GetValueT(float& value) const;
    bool GetValueT(double& value) const;
    bool GetValueT(std::string& value) const;
    // The value as an int, 0 when it is none.
    int GetValueInt() const;

private:
    std::string name_;
    std::string value_;
};

class XMLElement {
public:
    explicit XMLElement(const char* name);
    XMLElement(const XMLElement&) = delete;
    XMLElement& operator=(const XMLElement&) = delete;
    // Deletes the children and variables it holds.
    ~XMLElement();

    const char* GetElementName() const { return name_.c_str(); }
    XMLElement* GetParent() const { return parent_; }
    // Takes ownership of the child (or variable) and answers it; a null child gives null.
    XMLElement* AddElement(XMLElement* child);
    XMLVariable* AddVariable(XMLVariable* variable);
    // The first child element or variable of that name (exact case), or null.
    XMLElement* FindElementZ(const char* name) const;
    XMLVariable* FindVariableZ(const char* name) const;
    XMLElement** GetChildren() { return children_.data(); }
    int GetChildrenNum() const { return static_cast<int>(children_.size()); }
    // Number of elements below this one, at every depth.
    int GetAllChildrenNum() const;
    XMLVariable** GetVariables() { return variables_.data(); }
    int GetVariableNum() const { return static_cast<int>(variables_.size()); }

private:
    friend void XML::DeleteXML(XMLElement* element);
    std::string name_;
    XMLElement* parent_ = nullptr;
    std::vector<XMLElement*> children_;
    std::vector<XMLVariable*> variables_;
};

namespace XML {
// True for a name that XML accepts for an element or an attribute.
bool IsValidName(const char* name);
// A new element or variable; null when the name is not a valid XML name or memory is short.
XMLElement* NewXMLElement(const char* name);
XMLVariable* NewXMLVariable(const char* name, const char* value);
// Deletes an element with everything below it, after taking it out of its parent.
void DeleteXML(XMLElement* element);
// The top element of an XML text (UTF-8), or null with the parser's message in error.
XMLElement* ParseXML(const std::string& text, std::string* error = nullptr);
// The XML text (UTF-8) of an element and everything below it.
std::string WriteXML(const XMLElement* top);
XMLElement* LoadXML(const char* path, std::string* error = nullptr);
bool SaveXML(const XMLElement* top, const char* path);
}  // namespace XML
