/*
 * Reads and writes settings in INI or XML files through a process-wide list of files in memory. A
 * call finds or registers its file by normalised path, Contents parses it at first need, and later
 * reads and changes work on that document. A change only marks the file dirty; WriteFile brings it
 * to disk at a flush, at an ending call that saves, or when the process ends. Callers deal in
 * Windows-1252 text, while the files are written as UTF-8. Typed reads and all sets are also
 * logged per file, so that a caller can ask which keys were used.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <type_traits>
#include <vector>

#include <pugixml.hpp>

#include "krlib_state.h"
#include "plat_krlib.h"
#include "plat_krlib_gevraagd.h"

namespace fs = std::filesystem;

namespace krlib {
namespace {

// Folds case one byte at a time, so a letter that takes several bytes in UTF-8 is not folded as a
// whole.
bool SameNoCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r\n");
    // A text of white space alone has no first character to keep; without this exit substr would
    // get npos as its start and throw.
    if (b == std::string::npos) return std::string();
    size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

std::string ReadAll(const std::string& hostPath, bool& exists) {
    // A settings file is a file: a device would be read without end (/dev/zero, /dev/full).
    struct stat st {};
    // Such a path counts as existing but empty, so it parses as an undamaged empty document.
    // WriteFile refuses it later by the same test.
    if (::stat(hostPath.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        exists = true;
        return std::string();
    }
    // Opened as binary, so line ends arrive as stored and the INI parser drops the '\r' itself. A
    // file that cannot be opened is reported as not existing, with empty text.
    std::ifstream in(hostPath, std::ios::binary);
    exists = static_cast<bool>(in);
    std::ostringstream ss;
    if (in) ss << in.rdbuf();
    return ss.str();
}

// ---- the two file forms ------------------------------------------------------------------

class Document {
public:
    virtual ~Document() = default;
    // Reads the file's text; false when the text is damaged (the file is then never written).
    virtual bool Parse(const std::string& text) = 0;
    // Answers false and leaves value alone when the key is not found, so callers can tell a
    // missing key from an empty value.
    virtual bool Get(const std::string& section, const std::string& key, std::string& value) const = 0;
    // Makes the section and the key when they are missing.
    virtual void Set(const std::string& section, const std::string& key, const std::string& value) = 0;
    virtual std::string Text() const = 0;
};

// Keeps every line as it was read, so comments, blank lines and the layout of untouched entries
// survive a rewrite. Only entries that Set changed or added are built anew as "key=value".
class IniDocument : public Document {
public:
    bool Parse(const std::string& text) override {
        // Drops earlier contents and leaves one section without a header, so sections_.back()
        // below always has an element to work on.
        sections_.assign(1, Section{});  // lines before the first header
        // A UTF-8 byte-order mark is no text of the first line.
        std::istringstream lines(text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? text.substr(3) : text);
        std::string line;
        while (std::getline(lines, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            // A line that is no UTF-8 was written on Windows: its bytes are Windows-1252 already.
            line = win32::FileTextToCp1252(line);
            std::string t = Trim(line);
            // Blanks within the brackets are dropped: "[ Main ]" names the section "Main". A
            // repeated header starts a second section of the same name, which is why Get and Set
            // look through all of them.
            if (t.size() >= 2 && t.front() == '[' && t.back() == ']') {
                sections_.push_back(Section{Trim(t.substr(1, t.size() - 2)), true, {}});
                continue;
            }
            Line l;
            l.raw = line;
            // The first '=' divides the line: "a=b=c" has key "a" and value "b=c". Comments and
            // lines without '=' are kept as plain text with entry false.
            size_t eq = line.find('=');
            if (!t.empty() && t[0] != ';' && t[0] != '#' && eq != std::string::npos) {
                l.entry = true;
                l.key = Trim(line.substr(0, eq));
                l.value = Trim(line.substr(eq + 1));
                // One matching pair of quotes is removed after trimming, so quotes protect outer
                // blanks: " x " in quotes keeps both spaces. A single quote character is too short
                // to be a pair and stays.
                if (l.value.size() >= 2 && (l.value.front() == '"' || l.value.front() == '\'') &&
                    l.value.back() == l.value.front())
                    l.value = l.value.substr(1, l.value.size() - 2);
            }
            sections_.back().lines.push_back(l);
        }
        return true;
    }

    bool Get(const std::string& section, const std::string& key, std::string& value) const override {
        for (const auto& s : sections_) {
            // Lines before the first header belong to no section and are not found, not even under
            // an empty section name.
            if (!s.header || !SameNoCase(s.name, section)) continue;
            for (const auto& l : s.lines)
                if (l.entry && SameNoCase(l.key, key)) {
                    value = l.value;
                    return true;
                }
        }
        return false;
    }

    // Searches in the same order as Get, so the entry that is changed is the one a later read
    // finds.
    void Set(const std::string& section, const std::string& key, const std::string& value) override {
        Section* target = nullptr;
        for (auto& s : sections_)
            if (s.header && SameNoCase(s.name, section)) {
                for (auto& l : s.lines)
                    if (l.entry && SameNoCase(l.key, key)) {
                        l.value = value;
                        // The empty raw makes Text build the line from key and value; with the old
                        // raw still there, the old line would be written back.
                        l.raw.clear();
                        return;
                    }
                // The first section of the name is remembered for a new key, but the search goes
                // on, as a later section of that name may already hold the key.
                if (!target) target = &s;
            }
        if (!target) {
            sections_.push_back(Section{section, true, {}});
            // Taken after the push_back, which may move all sections to new memory.
            target = &sections_.back();
        }
        // A new key goes behind the section's last entry, before trailing blank lines.
        auto at = target->lines.end();
        while (at != target->lines.begin() && Trim((at - 1)->raw).empty() && !(at - 1)->entry) --at;
        // The walk back above must also test entry: a changed entry has an empty raw too and would
        // otherwise pass for a blank line, putting the new key before it.
        Line l;
        l.entry = true;
        l.key = key;
        l.value = value;
        target->lines.insert(at, l);
    }

    std::string Text() const override {
        std::string out;
        for (const auto& s : sections_) {
            if (s.header) out += "[" + s.name + "]\n";
            // A blank line also has an empty raw, but it is no entry, so it is written as a blank
            // line and not as "=".
            for (const auto& l : s.lines) out += (l.entry && l.raw.empty() ? l.key + "=" + l.value : l.raw) + "\n";
        }
        return win32::Cp1252ToUtf8(out);
    }

private:
    struct Line {
        bool entry = false;
        std::string key, value;
        std::string raw;  // the line as read; empty once the entry changed
    };
    struct Section {
        std::string name;
        bool header = false;
        std::vector<Line> lines;
    };
    // Starts with the section without a header, as Parse leaves it, so a document is usable before
    // anything is parsed.
    std::vector<Section> sections_{Section{}};
};

// Holds the settings as a pugixml tree: below the root, Group elements with a Name, and in these
// Setting elements with a Name and a Value. The tree is in UTF-8, so names and values are
// converted on their way in and out.
class XmlDocument : public Document {
public:
    bool Parse(const std::string& text) override {
        doc_.reset();
        // An empty file is a fresh document. pugixml reports a text without a root element as an
        // error, which would mark the file as damaged and block writing.
        if (Trim(text).empty()) return true;
        // The declaration is parsed as a node of its own so that it is still there when the
        // document is saved.
        return static_cast<bool>(doc_.load_string(text.c_str(), pugi::parse_default | pugi::parse_declaration)) &&
               doc_.document_element();
    }

    bool Get(const std::string& section, const std::string& key, std::string& value) const override {
        pugi::xml_node top = doc_.document_element();
        if (!top) return false;
        // A section may be split over more than one group element.
        std::string name = win32::Cp1252ToUtf8(section);
        for (pugi::xml_node g : top.children("Group")) {
            if (!SameNoCase(g.attribute("Name").value(), name)) continue;
            // A group of the right name without the key does not end the search, since a later
            // group of that name may hold it.
            if (pugi::xml_node s = Find(g, "Setting", key)) {
                value = win32::Utf8ToCp1252(s.attribute("Value").value());
                return true;
            }
        }
        return false;
    }

    void Set(const std::string& section, const std::string& key, const std::string& value) override {
        // Converted first: a conversion without memory leaves the document as it was, not with an empty value.
        const std::string groep = win32::Cp1252ToUtf8(section), naam = win32::Cp1252ToUtf8(key),
                          waarde = win32::Cp1252ToUtf8(value);
        pugi::xml_node top = doc_.document_element();
        // A document without a root gets its declaration first and then the root, the order that
        // XML requires.
        if (!top) {
            pugi::xml_node decl = doc_.prepend_child(pugi::node_declaration);
            decl.append_attribute("version") = "1.0";
            decl.append_attribute("encoding") = "UTF-8";
            top = doc_.append_child("Settings");
        }
        // Takes the first group of the name. Get goes through the groups in document order, so a
        // value placed here is found before one in a later group of the same name.
        pugi::xml_node g = Find(top, "Group", section);
        if (!g) {
            g = top.append_child("Group");
            g.append_attribute("Name") = groep.c_str();
        }
        pugi::xml_node s = Find(g, "Setting", key);
        if (!s) {
            s = g.append_child("Setting");
            s.append_attribute("Name") = naam.c_str();
        }
        pugi::xml_attribute v = s.attribute("Value");
        // A Setting that came from the file without a Value attribute gets one here; assigning to
        // the null handle would do nothing.
        if (!v) v = s.append_attribute("Value");
        v = waarde.c_str();
    }

    std::string Text() const override {
        std::ostringstream os;
        doc_.save(os, "  ", pugi::format_default, pugi::encoding_utf8);
        return os.str();
    }

private:
    static pugi::xml_node Find(pugi::xml_node parent, const char* element, const std::string& name) {
        if (!parent) return pugi::xml_node();
        // The names in the tree are UTF-8, so the wanted name is converted once before the
        // comparison.
        std::string utf8 = win32::Cp1252ToUtf8(name);
        for (pugi::xml_node n : parent.children(element))
            if (SameNoCase(n.attribute("Name").value(), utf8)) return n;
        return pugi::xml_node();
    }
    pugi::xml_document doc_;
};

// ---- the files in memory -----------------------------------------------------------------

struct SettingsFile {
    std::string key;      // the host path, normalised
    std::string display;  // the name as the first caller gave it
    std::string name;     // the registering caller's name
    // 1 for INI and 3 for XML, as TypeOf answers; Contents picks the document class by it.
    int type = 1;
    std::unique_ptr<Document> doc;  // null until read, and again after a flush
    bool damaged = false;           // the file's text could not be read: never overwritten
    bool dirty = false;
};

struct SettingsState {
    // Held by pointer, so a SettingsFile stays at its address while the vector grows; Known and
    // Register hand out such addresses.
    std::vector<std::unique_ptr<SettingsFile>> files;
    std::map<std::string, std::vector<SettingsAsked>> asked;  // per file (normalised path), in order
    // The number of coming writes that must fail on purpose, set by FailNextSettingsWrites.
    int failWrites = 0;
    int indentSerialize = 0;
    ~SettingsState() {
        // Changes nobody flushed are written when the process ends.
        for (auto& f : files)
            if (f->dirty) WriteFile(*f, failWrites);
    }
    // The counter comes in as an argument, so the destructor can call this without going through
    // State() while that object is being destroyed.
    static bool WriteFile(SettingsFile& f, int& failWrites);
};

SettingsState& State() {
    static SettingsState state;
    return state;
}

// The extension decides and not the contents: "A.XML" gives 3, "a.cfg" gives 1, and a null or
// empty name gives 0.
int TypeOf(const char* file) {
    if (!file || !*file) return 0;
    std::string ext = fs::path(win32::HostPath(file)).extension().string();
    return SameNoCase(ext, ".xml") ? 3 : 1;
}

// Replaces every occurrence of the placeholder, ignoring case.
std::string ReplaceNoCase(std::string text, const std::string& placeholder, const std::string& value) {
    auto lower = [](std::string t) {
        for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return t;
    };
    // Lowering works byte by byte and keeps the length, so a position found in the lowered text
    // also fits the original.
    const std::string search = lower(placeholder);
    // The search resumes behind the inserted value, so a value that itself contains the
    // placeholder cannot keep the loop going. With a match at 3 and the value "jan" it goes on at
    // 6.
    for (size_t at = lower(text).find(search); at != std::string::npos; at = lower(text).find(search, at + value.size()))
        text.replace(at, placeholder.size(), value);
    return text;
}

// The file a settings path names: "%USER%" stands for the user name and "%ProcessIdSubDir%" for
// the process's own work folder ("~" and the process id), as stored paths write them.
std::string Resolved(const char* file) {
    std::string path = file;
    if (path.find('%') == std::string::npos) return path;
    char user[260] = {};
    // Without a user name "%USER%" stays in the path. For user "jan" and process 42,
    // "%user%/%ProcessIdSubDir%/a.ini" becomes "jan/~42/a.ini".
    if (KRLIB_GetComputerUserName(user, sizeof user) && user[0]) path = ReplaceNoCase(path, "%USER%", user);
    return ReplaceNoCase(path, "%ProcessIdSubDir%", "~" + std::to_string(::getpid()));
}

// The identity of a file in this list: "a/./b.ini" and "a/x/../b.ini" both give "a/b.ini". The
// normalising works on the text alone, so two links to one file still count as two files.
std::string KeyOf(const char* file) { return fs::path(win32::HostPath(Resolved(file).c_str())).lexically_normal().string(); }

// A read of a key, for the reader's caller (which keys of the file a reader takes, and as what).
void Asked(const char* file, const char* section, const char* key, int kind, bool found = false,
           const std::string& value = {}, int bits = 0, int count = 0) {
    // The kinds passed in here are -1 for a set, 0 for text, 1 for an integer, 2 for a real, 3 for
    // an integer list and 4 for a real list.
    if (!file || !*file || !section || !key) return;
    State().asked[KeyOf(file)].push_back({section, key, kind, found, value, bits, count});
}

// Lets a reader of the log tell a short from an int, which share a kind: int16_t gives 16, and
// float and double give 0.
template <class T>
constexpr int BitsOf() {
    return std::is_integral_v<T> ? static_cast<int>(8 * sizeof(T)) : 0;
}

// Only looks: an unknown file gives null and is not added.
SettingsFile* Known(const char* file) {
    if (!file || !*file) return nullptr;
    std::string key = KeyOf(file);
    for (auto& f : State().files)
        if (f->key == key) return f.get();
    return nullptr;
}

// The first registration wins; a later one with another name gets the existing file unchanged. The
// settings file is not read yet, so it need not exist.
SettingsFile* Register(const char* file, const char* name) {
    if (!file || !*file) return nullptr;
    if (SettingsFile* f = Known(file)) return f;
    auto f = std::make_unique<SettingsFile>();
    f->key = KeyOf(file);
    f->display = file;
    f->name = name ? name : "";
    f->type = TypeOf(file);
    State().files.push_back(std::move(f));
    return State().files.back().get();
}

// The file's contents in memory, read from the file when they are not there.
Document* Contents(SettingsFile& f) {
    // Once parsed, the document serves every read until a flush or an ending call, so changes that
    // others make on disk stay unseen until then.
    if (f.doc) return f.doc.get();
    if (f.type == 3)
        f.doc = std::make_unique<XmlDocument>();
    else
        f.doc = std::make_unique<IniDocument>();
    bool exists = false;
    std::string text = ReadAll(f.key, exists);
    // Only a file that exists can be damaged. A missing one simply starts empty and is created by
    // the first write.
    f.damaged = exists && !f.doc->Parse(text);
    if (f.damaged) {
        // Clears what the failed parse may have left, so reads find nothing and callers get their
        // defaults.
        f.doc->Parse(std::string());
        OutputDebugStringA(("KRLIB: settings file '" + f.display + "' cannot be read; it is not written\n").c_str());
    }
    f.dirty = false;
    return f.doc.get();
}

// Answers true when there is nothing to write. After a failure dirty stays set, so a caller that
// keeps the file can try again.
bool SettingsState::WriteFile(SettingsFile& f, int& failWrites) {
    if (!f.dirty || !f.doc) return true;
    if (f.damaged) return false;
    // Comes after the checks above, so a planned failure is used up only where a write was really
    // due.
    if (failWrites > 0) {
        --failWrites;
        return false;
    }
    std::string text = f.doc->Text();
    std::error_code ec;
    fs::path target = f.key;
    // Follows a link to its file; the rename below would otherwise replace the link itself with a
    // plain file.
    if (fs::is_symlink(target, ec)) target = fs::canonical(target, ec);
    struct stat st {};
    bool exists = ::stat(target.c_str(), &st) == 0;
    // A rename needs rights on the folder and not on the file, so without this test a read-only
    // file would be replaced.
    if (exists && ::access(target.c_str(), W_OK) != 0) return false;
    // Never a new file in the place of a device or a pipe (the rename would replace /dev/full).
    if (exists && !S_ISREG(st.st_mode)) return false;
    // A new text goes to a file beside the old one, which it then replaces.
    fs::path tmp = target;
    // In the same folder, so the rename stays within one file system. The process id keeps the new
    // files of two processes apart.
    tmp += ".new" + std::to_string(::getpid());
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) {
            // A folder that takes no new file: write the file itself.
            std::ofstream direct(target, std::ios::binary | std::ios::trunc);
            if (!direct) return false;
            direct.write(text.data(), static_cast<std::streamsize>(text.size()));
            // Buffered text may reach the disk only at the close, so the stream is tested once
            // more after it.
            direct.close();
            if (!direct) return false;
            f.dirty = false;
            return true;
        }
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        // The last of the text reaches the file at the close. A new file that cannot be written
        // whole (a full disk) leaves the old one as it is: it is not then written in its place.
        out.close();
        if (!out) {
            fs::remove(tmp, ec);
            return false;
        }
    }
    // The new file takes over the permission bits of the old one; it would otherwise have the
    // defaults for new files.
    if (exists) ::chmod(tmp.c_str(), st.st_mode & 07777);
    // The rename replaces the old file in one step, so another reader sees either the whole old
    // text or the whole new one.
    fs::rename(tmp, target, ec);
    if (ec) {
        fs::remove(tmp, ec);
        return false;
    }
    f.dirty = false;
    return true;
}

// Drops the document whatever the write gave, so the next read takes the file from disk; after a
// failed write the pending changes are gone too. A named file that is not registered has nothing
// pending and answers true.
bool Flush(const char* file) {
    SettingsFile* f = Known(file);
    if (!f) return file && *file;
    bool ok = SettingsState::WriteFile(*f, State().failWrites);
    f->doc.reset();
    f->dirty = false;
    return ok;
}

// Reading registers the file as well, so a get without a start call works and gives the file a
// place in the list.
bool Get(const char* section, const char* key, const char* file, std::string& value) {
    if (!section || !key) return false;
    SettingsFile* f = Register(file, nullptr);
    if (!f) return false;
    return Contents(*f)->Get(section, key, value);
}

bool Set(const char* section, const char* key, const std::string& value, const char* file) {
    if (!section || !key) return false;
    Asked(file, section, key, -1);
    SettingsFile* f = Register(file, nullptr);
    if (!f) return false;
    Document* d = Contents(*f);
    std::string old;
    // An unchanged value leaves the file clean and so avoids a write. A key that is missing is
    // still added, even when its value is empty.
    if (d->Get(section, key, old) && old == value) return true;
    d->Set(section, key, value);
    f->dirty = true;
    return true;
}

// Cuts to size - 1 bytes and always ends with a zero: "abcdef" into a buffer of 4 gives "abc".
void CopyOut(const std::string& text, char* buffer, int size) {
    if (!buffer || size <= 0) return;
    size_t n = std::min(text.size(), static_cast<size_t>(size - 1));
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
}

// ---- numbers as text ---------------------------------------------------------------------

template <class T>
bool ParseInteger(const std::string& text, T& out) {
    std::string t = Trim(text);
    // from_chars accepts neither leading blanks nor a '+', so both go first. It stops at the first
    // character that does not fit: "12 mm" gives 12, while "mm" fails.
    if (!t.empty() && t[0] == '+') t.erase(0, 1);
    long long v = 0;
    auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    if (r.ec != std::errc() || r.ptr == t.data()) return false;
    // Refuses a number that the type cannot hold where the cast would change it: 40000 fails for
    // int16_t, and the caller falls back on its default.
    if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) return false;
    out = static_cast<T>(v);
    return true;
}

template <class T>
bool ParseReal(const std::string& text, T& out) {
    std::string t = Trim(text);
    // Accepts a decimal comma: "3,5" reads as 3.5. from_chars knows only the point, whatever the
    // locale.
    std::replace(t.begin(), t.end(), ',', '.');
    if (!t.empty() && t[0] == '+') t.erase(0, 1);
    T v{};
    auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    if (r.ec != std::errc() || r.ptr == t.data()) return false;
    out = v;
    return true;
}

template <class T>
std::string Text(T v) {
    char buf[64];
    // For a real this gives the shortest text that reads back as the same value, so a write
    // followed by a read loses nothing.
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// There is one item more than there are semicolons: "1;;3" gives "1", "" and "3". An empty text
// gives one empty item.
std::vector<std::string> Items(const std::string& text) {
    std::vector<std::string> items;
    size_t start = 0;
    for (;;) {
        size_t semi = text.find(';', start);
        items.push_back(text.substr(start, semi == std::string::npos ? std::string::npos : semi - start));
        if (semi == std::string::npos) break;
        start = semi + 1;
    }
    return items;
}

template <class T, class Parse>
BOOL PrivValue(int mode, const char* section, const char* key, T def, T* value, const char* file, Parse parse) {
    if (!value) return FALSE;
    // Mode 1 writes *value; any other mode reads into it.
    if (mode == 1) return Set(section, key, Text(*value), file) ? TRUE : FALSE;
    std::string text;
    bool found = Get(section, key, file, text);
    T v = def;
    // A key whose text is no number yields the default, yet the answer stays TRUE because the key
    // exists.
    if (!found || !parse(text, v)) v = def;
    *value = v;
    // Logs the value that was handed out, so the default when nothing usable was stored.
    Asked(file, section, key, std::is_integral_v<T> ? 1 : 2, found, Text(v), BitsOf<T>());
    return found ? TRUE : FALSE;
}

template <class T, class Parse>
BOOL PrivList(int mode, const char* section, const char* key, T def, T* values, int n, int* count, const char* file,
              Parse parse) {
    if (count) *count = 0;
    if (!values || n <= 0) return FALSE;
    if (mode == 1) {
        std::string text;
        // Joins with ';' between the items only: 1, 2 and 3 become "1;2;3".
        for (int i = 0; i < n; ++i) text += (i ? ";" : "") + Text(values[i]);
        if (count) *count = n;
        return Set(section, key, text, file) ? TRUE : FALSE;
    }
    std::string text;
    bool found = Get(section, key, file, text);
    Asked(file, section, key, std::is_integral_v<T> ? 3 : 4, found, {}, BitsOf<T>(), n);
    int read = 0;
    if (found && !Trim(text).empty()) {
        for (const auto& item : Items(text)) {
            if (read >= n) break;
            T v{};
            // The first unreadable item ends the list: "1;2;x;4" read into 5 places gives 1, 2 and
            // three defaults, with a count of 2.
            if (!parse(item, v)) break;
            values[read++] = v;
        }
    }
    for (int i = read; i < n; ++i) values[i] = def;
    if (count) *count = read;
    return found ? TRUE : FALSE;
}

}  // namespace

// Forgets all files without writing them, pending changes included. The log of asked keys stays
// until ForgetSettingsAsked.
void DiscardSettingsFiles() {
    State().files.clear();
    State().failWrites = 0;
    State().indentSerialize = 0;
}

void FailNextSettingsWrites(int count) { State().failWrites = count; }

std::vector<SettingsAsked> SettingsKeysAsked(const char* file) {
    if (!file || !*file) return {};
    const auto it = State().asked.find(KeyOf(file));
    return it == State().asked.end() ? std::vector<SettingsAsked>{} : it->second;
}

void ForgetSettingsAsked(const char* file) {
    if (file && *file) State().asked.erase(KeyOf(file));
}

void ResetSettings() { DiscardSettingsFiles(); }

}  // namespace krlib

using krlib::PrivList;
using krlib::PrivValue;

// Does the same as the INI variant: the extension of the file decides its form, not the function
// that was called.
BOOL QN_SettingStartXML(const char* name, const char* file) { return PlatGuard(krlib::kFout, FALSE, [&]() -> BOOL { return krlib::Register(file, name) ? TRUE : FALSE; }); }
BOOL QN_SettingStartINI(const char* name, const char* file) { return PlatGuard(krlib::kFout, FALSE, [&]() -> BOOL { return krlib::Register(file, name) ? TRUE : FALSE; }); }

// Takes the file off the list, even when the write failed; a later call registers it again and
// reads it from disk. With save 0 the pending changes are dropped.
BOOL QN_SettingEndXML(const char* file, int save) {
    return PlatGuard(krlib::kFout, FALSE, [&]() -> BOOL {
    krlib::SettingsFile* f = krlib::Known(file);
    if (!f) return FALSE;
    // Must come before the erase, which frees the object behind f.
    bool ok = !save || krlib::SettingsState::WriteFile(*f, krlib::State().failWrites);
    auto& files = krlib::State().files;
    files.erase(std::remove_if(files.begin(), files.end(), [&](const auto& p) { return p.get() == f; }), files.end());
    return ok ? TRUE : FALSE;
    });
}

BOOL QN_SettingEndINI(const char* file) noexcept { return QN_SettingEndXML(file, 1); }
BOOL QN_SettingStart(const char* file, const char* group) { return PlatGuard(krlib::kFout, FALSE, [&]() -> BOOL { return krlib::Register(file, group) ? TRUE : FALSE; }); }
BOOL QN_SettingEnd(const char* file, const char*) noexcept { return QN_SettingEndXML(file, 1); }

void QN_SettingSetIndentSerialize(int level) { PlatGuardVoid(krlib::kFout, [&] { krlib::State().indentSerialize = level < 0 ? 0 : level; }); }
void QN_SettingSetIndentSerializeIncr() { PlatGuardVoid(krlib::kFout, [&] { ++krlib::State().indentSerialize; }); }
void QN_SettingSetIndentSerializeDecr() {
    PlatGuardVoid(krlib::kFout, [&] {
    if (krlib::State().indentSerialize > 0) --krlib::State().indentSerialize;
    });
}
int QN_SettingGetIndentSerialize() { return PlatGuard(krlib::kFout, 0, [&]() -> int { return krlib::State().indentSerialize; }); }

BOOL QN_SettingFlushIniOrXmlFile(const char* file) { return PlatGuard(krlib::kFout, FALSE, [&]() -> BOOL { return krlib::Flush(file) ? TRUE : FALSE; }); }

int QN_SettingGetFileType(const char* file) { return PlatGuard(krlib::kFout, 0, [&]() -> int { return krlib::TypeOf(file); }); }

// The place in the list, counted from 0 in order of registration. It is not fixed: after a, b and
// c, ending a moves b from 1 to 0.
int QN_SettingGetFileNameVolgNr(const char* file, int) {
    return PlatGuard(krlib::kFout, -1, [&]() -> int {
    krlib::SettingsFile* f = krlib::Known(file);
    if (!f) return -1;
    auto& files = krlib::State().files;
    for (size_t i = 0; i < files.size(); ++i)
        if (files[i].get() == f) return static_cast<int>(i);
    return -1;
    });
}

BOOL QN_SettingGetString(const char* section, const char* key, const char* defaultValue, char* buffer, int size,
                         const char* file, QN_SettingValueHandler handler) {
    return PlatGuard(krlib::kFout, FALSE, [&]() -> BOOL {
    std::string value;
    bool found = krlib::Get(section, key, file, value);
    if (!found) value = defaultValue ? defaultValue : "";
    krlib::CopyOut(value, buffer, size);
    // Runs for a default as well as for a stored value, on the copy already cut to the buffer, and
    // receives the buffer itself.
    if (handler && buffer && size > 0) handler(key, buffer, size);
    return found ? TRUE : FALSE;
    });
}

BOOL QN_SettingSetString(const char* section, const char* key, const char* value, const char* file) {
    return PlatGuard(krlib::kFout, FALSE, [&]() -> BOOL {
    // Three nulls ask for a flush, the convention of WritePrivateProfileString in Windows.
    if (!section && !key && !value) return QN_SettingFlushIniOrXmlFile(file);
    // A null value with a section and key stores an empty text; the key is not removed.
    return krlib::Set(section, key, value ? value : "", file) ? TRUE : FALSE;
    });
}

int QN_SettingGetInt(const char* section, const char* key, int defaultValue, const char* file) noexcept {
    // Preset, so the default also comes back when the read ends before it fills v.
    int v = defaultValue;
    QN_SettingPrivInt(0, section, key, defaultValue, &v, file);
    return v;
}

BOOL QN_SettingSetInt(const char* section, const char* key, int value, const char* file) noexcept {
    return QN_SettingPrivInt(1, section, key, 0, &value, file);
}

double QN_SettingGetDouble(const char* section, const char* key, double defaultValue, int, const char* file) noexcept {
    double v = defaultValue;
    QN_SettingPrivDbl(0, section, key, defaultValue, &v, file);
    return v;
}

BOOL QN_SettingSetDouble(const char* section, const char* key, double value, const char* file) noexcept {
    return QN_SettingPrivDbl(1, section, key, 0.0, &value, file);
}

BOOL QN_SettingSetRect(const char* section, const char* key, RECT rect, const char* file) noexcept {
    // Large enough: four numbers of at most 11 characters, three semicolons and the closing zero
    // take 48.
    char tekst[64];
    std::snprintf(tekst, sizeof tekst, "%d;%d;%d;%d", static_cast<int>(rect.left), static_cast<int>(rect.top),
                  static_cast<int>(rect.right), static_cast<int>(rect.bottom));
    return QN_SettingSetString(section, key, tekst, file);
}

// All or nothing: unless the text holds exactly four numbers, the whole default comes back and
// never a mix of both.
RECT QN_SettingGetRect(const char* section, const char* key, RECT defaultRect, const char* file) noexcept {
    return PlatGuard(krlib::kFout, defaultRect, [&]() -> RECT {
        std::string value;
        if (!krlib::Get(section, key, file, value)) return defaultRect;
        long v[4] = {};
        const char* p = value.c_str();
        for (int i = 0; i < 4; ++i) {
            char* eind = nullptr;
            // strtol sets errno on overflow but does not clear it on success, so an old value
            // would look like an error.
            errno = 0;
            v[i] = std::strtol(p, &eind, 10);
            // eind equal to p means that no digits were found. The range test matters where long
            // is wider than the 32-bit fields.
            if (eind == p || errno || v[i] < INT32_MIN || v[i] > INT32_MAX) return defaultRect;
            p = eind;
            while (*p == ' ') ++p;
            // Only the first three numbers need a semicolon behind them: "1;2;3" stops here at the
            // third and gives the default.
            if (i < 3 && *p++ != ';') return defaultRect;
        }
        // Text behind the fourth number is refused: "1;2;3;4;" gives the default, while trailing
        // spaces were skipped above.
        if (*p) return defaultRect;
        RECT r{};
        r.left = static_cast<decltype(r.left)>(v[0]);
        r.top = static_cast<decltype(r.top)>(v[1]);
        r.right = static_cast<decltype(r.right)>(v[2]);
        r.bottom = static_cast<decltype(r.bottom)>(v[3]);
        return r;
    });
}

BOOL QN_SettingPrivStr(int mode, const char* section, const char* key, const char* defaultValue, char* buffer,
                       int size, const char* file) noexcept {
    // In mode 1 the buffer is the input and size plays no part, so the text must end with a zero.
    if (mode == 1) return buffer ? QN_SettingSetString(section, key, buffer, file) : FALSE;
    if (!section || !key) return FALSE;  // a read always names its key
    const BOOL found = QN_SettingGetString(section, key, defaultValue, buffer, size, file, nullptr);
    PlatGuard(krlib::kFout, 0, [&] {
        // Logs the text as the caller received it, default or cut value included. strnlen keeps
        // the reading within the given size.
        krlib::Asked(file, section, key, 0, found != FALSE, buffer ? std::string(buffer, strnlen(buffer, size > 0 ? static_cast<size_t>(size) : 0)) : std::string());
        return 0;
    });
    return found;
}

BOOL QN_SettingPrivInt(int mode, const char* section, const char* key, int defaultValue, int* value, const char* file) {
    return PlatGuard(krlib::kFout, FALSE, [&]() -> BOOL {
    return PrivValue(mode, section, key, defaultValue, value, file, krlib::ParseInteger<int>);
    });
}

BOOL QN_SettingPrivShort(int mode, const char* section, const char* key, int16_t defaultValue, int16_t* value,
                         const char* file) {
    return PlatGuard(krlib::kFout, FALSE, [&]() -> BOOL {
    return PrivValue(mode, section, key, defaultValue, value, file, krlib::ParseInteger<int16_t>);
    });
}

BOOL QN_SettingPrivRl(int mode, const char* section, const char* key, float defaultValue, float* value,
                      const char* file) {
    return PlatGuard(krlib::kFout, FALSE, [&]() -> BOOL {
    return PrivValue(mode, section, key, defaultValue, value, file, krlib::ParseReal<float>);
    });
}

BOOL QN_SettingPrivDbl(int mode, const char* section, const char* key, double defaultValue, double* value,
                       const char* file) {
    return PlatGuard(krlib::kFout, FALSE, [&]() -> BOOL {
    return PrivValue(mode, section, key, defaultValue, value, file, krlib::ParseReal<double>);
    });
}

BOOL QN_SettingPrivIntArr(int mode, const char* section, const char* key, int defaultValue, int* values, int n,
                          int* count, const char* file) {
    return PlatGuard(krlib::kFout, FALSE, [&]() -> BOOL {
    return PrivList(mode, section, key, defaultValue, values, n, count, file, krlib::ParseInteger<int>);
    });
}

BOOL QN_SettingPrivShortArr(int mode, const char* section, const char* key, int16_t defaultValue, int16_t* values,
                            int n, int* count, const char* file) {
    return PlatGuard(krlib::kFout, FALSE, [&]() -> BOOL {
    return PrivList(mode, section, key, defaultValue, values, n, count, file, krlib::ParseInteger<int16_t>);
    });
}

BOOL QN_SettingPrivRlArr(int mode, const char* section, const char* key, float defaultValue, float* values, int n,
                         int* count, const char* file) {
    return PlatGuard(krlib::kFout, FALSE, [&]() -> BOOL {
    return PrivList(mode, section, key, defaultValue, values, n, count, file, krlib::ParseReal<float>);
    });
}

BOOL KRLIB_IsV6VersieAanwezigInQnWinXml(int) {
    return PlatGuard(krlib::kFout, FALSE, [&]() -> BOOL {
    // The V6 package is registered when a per-user settings file (qnwin.xml) in use holds the
    // package folder of its section.
    std::vector<std::string> namen;
    // Names are collected first because QN_SettingGetString goes through Register, which may add
    // to this vector and so invalidate a running loop over it.
    for (auto& f : krlib::State().files)
        if (krlib::SameNoCase(fs::path(f->key).filename().string(), "qnwin.xml")) namen.push_back(f->display);
    for (const std::string& n : namen) {
        char buffer[260] = {};
        // The key being present is enough, even with an empty value. Only files already registered
        // are asked; the disk is not searched for others.
        if (QN_SettingGetString("Tessel V6", "PakketDir", "", buffer, sizeof buffer, n.c_str(), nullptr)) return TRUE;
    }
    return FALSE;
    });
}
