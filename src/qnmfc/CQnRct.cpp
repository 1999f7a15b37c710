/*
 * Loads a text resource, splits it at the separator characters and keeps the items in an array,
 * with a map from item number to position when the collection is numbered. The constructors first
 * take over the options in SetUp, then set the name or number, and then call LaadResource, which
 * reads those members. Picture fields are rewritten during loading, and design-code substitution
 * runs afterwards over the stored items. Both steps store their result through Checked, so a
 * refused text becomes empty but keeps its position. The no/yes words come from one shared
 * collection behind a mutex.
 */
#include "CQnRct.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "CQnTmpStr.h"
#include "NormTekst.h"
#include "plat_krlib.h"

namespace {

// The item's leading integer: blanks, a sign and digits, up to the first other character.
long LeadingNumber(const std::string& token) {
    const char* p = token.c_str();
    while (std::isspace(static_cast<unsigned char>(*p))) ++p;
    char* end = nullptr;
    long n = std::strtol(p, &end, 10);
    // No digits gives 0, which LaadResource rejects as an item number.
    if (end == p) return 0;
    // The cap keeps the later cast to int32_t from wrapping where long is wider than int.
    return n > INT_MAX ? INT_MAX : n;
}

// The picture fields of a '~' item turned into printf formats; the text grows as it needs.
std::string ConvertPictures(std::string item) {
    char format[30];
    for (size_t pos = item.find('%'); pos != std::string::npos; pos = item.find('%', pos)) {
        int length = QnRct_VasteBreedte(item.c_str() + pos, format, static_cast<int>(sizeof format));
        if (length > 0) {
            item.replace(pos, static_cast<size_t>(length), format);
            // The search goes on behind the inserted format, whose length can differ from that of
            // the field it replaced.
            pos += std::strlen(format);
        } else {
            ++pos;
        }
    }
    return item;
}

// Texts of the language library are printf formats for their callers: one with "%n" or a
// malformed conversion is kept out (as an empty text), and the refusal traced.
CString Checked(const std::string& item, const CString& group, int position) {
    if (krlib::IsSafeFormatText(item.c_str())) return CString(item);
    std::string line = "CQnRct: item " + std::to_string(position) + " of " + group.str() +
                       " refused: malformed or %n printf conversion\n";
    OutputDebugStringA(line.c_str());
    return CString();
}

}  // namespace

QnRctOptions* QnRct_DefaultOptions() { return new QnRctOptions{CString("\n"), false, nullptr, nullptr}; }

// Takes ownership of the options, and a null pointer gets the defaults. It must run before
// LaadResource, which needs the separator, the numbering and the module set here.
void CQnRct::SetUp(QnRctOptions* options) {
    options_.reset(options ? options : QnRct_DefaultOptions());
    numbered_ = options_->numbered;
    separator_ = options_->separator;
    ownModule_ = options_->module != nullptr;
    module_ = options_->module;
    texts_.SetSize(10);
}

CQnRct::CQnRct(const char* name, QnRctOptions* options) {
    SetUp(options);
    resourceName_ = name;
    LaadResource();
    if (options_->code) PasNormToe(*options_->code);
}

CQnRct::CQnRct(UINT number, QnRctOptions* options) {
    SetUp(options);
    resourceNumber_ = number;
    LaadResource();
}

CQnRct::CQnRct(UINT number, int16_t code, QnRctOptions* options) {
    SetUp(options);
    // Overrides what SetUp took from the options, so it has to stand between SetUp and
    // LaadResource. The options' own code pointer is not used here; the code argument is applied
    // instead.
    ownModule_ = false;  // always the language library
    module_ = nullptr;
    resourceNumber_ = number;
    LaadResource();
    PasNormToe(code);
}

CQnRct::CQnRct(QnRctOptions* options) {
    SetUp(options);
    numbered_ = false;
}

CQnRct::~CQnRct() {
    texts_.RemoveAll();
    index_.RemoveAll();
}

CString CQnRct::GetTekst(int n) {
    int position = n;
    // CMap's operator[] adds a missing key with value 0, which is why an unknown number leads to
    // position 0, the first item.
    if (numbered_) position = index_[n];
    if (position < 0 || position >= texts_.GetSize()) AfxThrowInvalidArgException();
    return texts_[position];
}

CString CQnRct::GetTekstChecked(int n, int min, int max) {
    if (n < min || n > max) return CString("?");
    return GetTekst(n);
}

CString CQnRct::GetTekstOpPositie(int i) const {
    return i >= 0 && i < texts_.GetSize() ? texts_[i] : CString();
}

void CQnRct::Wis() {
    texts_.RemoveAll();
    index_.RemoveAll();
    texts_.SetSize(10);
}

void CQnRct::LaadNummer(UINT number, const char* separator) {
    if (resourceNumber_ != 0) Wis();
    // A non-zero number takes precedence over the name in LaadResource, so loading by name has to
    // set this member back to 0.
    resourceNumber_ = number;
    resourceName_.Empty();
    separator_ = separator;
    LaadResource();
}

void CQnRct::LaadNaam(const char* name, const char* separator) {
    if (resourceNumber_ != 0) Wis();
    resourceNumber_ = 0;
    resourceName_ = name;
    separator_ = separator;
    LaadResource();
}

void CQnRct::LaadResource() {
    HMODULE module = ownModule_ ? module_ : KRLIB_GetTxtLib();
    LPCSTR id = resourceNumber_ ? MAKEINTRESOURCE(resourceNumber_ & 0xFFFFu) : resourceName_.GetString();
    HRSRC resource = module ? FindResourceA(module, id, resourceType_) : nullptr;
    // Returning here also leaves loaded_ as it was, so a new collection still holds its 10 empty
    // texts and reports that it is not loaded.
    if (!resource) return;  // a missing collection keeps what it holds
    HGLOBAL loadedData = LoadResource(module, resource);
    const char* data = loadedData ? static_cast<const char*>(LockResource(loadedData)) : nullptr;
    const CString groupName = resourceNumber_ ? CQnTmpStr("#%u", resourceNumber_).GetString() : resourceName_;
    if (!data) {
        CString text("Can not find text resource: \n");
        text += resourceNumber_ ? CQnTmpStr("id nr:%d", static_cast<int>(resourceNumber_)).GetString() : resourceName_;
        QnMessageBoxRegular(nullptr, text, "Error !", 0x30);
        return;
    }
    // The resource is a zero-terminated text, but it is read no further than its size.
    const std::string copy(data, strnlen(data, SizeofResource(module, resource)));
    const std::string separators = separator_.str();
    int i = 0;
    // A run of separators counts as one and leading ones are skipped, so blank lines give no item:
    // "a\n\nb" yields two items, at positions 0 and 1.
    for (size_t pos = copy.find_first_not_of(separators); pos != std::string::npos;
         pos = copy.find_first_not_of(separators, pos)) {
        size_t end = copy.find_first_of(separators, pos);
        if (end == std::string::npos) end = copy.size();
        std::string item = copy.substr(pos, end - pos);
        pos = end;
        long number = 0;
        if (numbered_) {
            number = LeadingNumber(item);
            if (number < 1) AfxThrowNotSupportedException();  // the items stored so far stay
            size_t semi = item.find(';');
            // An item without a semicolon keeps its number and position but has an empty text.
            item = semi == std::string::npos ? std::string() : item.substr(semi + 1);
        }
        // The '~' is looked for after the number has been cut off. For example "12;~%AAA" gives
        // number 12 and then "~%AAA", which is stored as "%-4s".
        if (!item.empty() && item[0] == '~') item = ConvertPictures(item.substr(1));
        // When a number occurs twice, the later item replaces the earlier one in the index; both
        // stay reachable by position.
        if (numbered_) index_[static_cast<int32_t>(number)] = i;
        // Grows in steps of 10, one item ahead of need: at i = 9 a size of 10 becomes 20. The
        // SetSize after the loop trims the surplus, so that GetAantal gives the real count.
        if (i + 1 >= texts_.GetSize()) texts_.SetSize(texts_.GetSize() + 10);
        texts_[i] = Checked(item, groupName, i);
        ++i;
    }
    texts_.SetSize(i);
    loaded_ = true;
}

void CQnRct::PasNormToe(int16_t code) {
    const CString groupName = resourceNumber_ ? CQnTmpStr("#%u", resourceNumber_).GetString() : resourceName_;
    for (int i = 0; i < texts_.GetSize(); ++i) {
        const CString& item = texts_[i];
        // A working buffer of 500 characters, or as long as the item when that is longer.
        std::vector<char> buffer(std::max<size_t>(500, static_cast<size_t>(item.GetLength()) + 1), '\0');
        std::memcpy(buffer.data(), item.GetString(), static_cast<size_t>(item.GetLength()));
        char* text = buffer.data();
        NormText_PostProcess(&text, 1, code);
        // Checked again because the substitution may have changed the text since it was loaded.
        texts_[i] = Checked(text, groupName, i);
    }
}

namespace {
struct NeeJaHolder {
    std::mutex guard;
    std::unique_ptr<CQnRct> texts;
};
NeeJaHolder& NeeJa() {
    static NeeJaHolder holder;
    return holder;
}
}  // namespace

CString QnRct_NeeJa(int i) {
    if (i != 0 && i != 1) return CString("?");
    NeeJaHolder& h = NeeJa();
    std::lock_guard<std::mutex> lock(h.guard);  // only the first caller builds the collection
    if (!h.texts) h.texts = std::make_unique<CQnRct>("TXT_NEEJA", QnRct_DefaultOptions());
    try {
        return h.texts->GetTekst(i);
    } catch (CException* e) {
        // MFC exceptions are caught by pointer, and the catcher has to release them with Delete.
        e->Delete();
        return CString("?");
    }
}

void QnRct_NeeJa_Reset() {
    NeeJaHolder& h = NeeJa();
    std::lock_guard<std::mutex> lock(h.guard);
    h.texts.reset();
}

CString QnRct_GetResTekst(const char* name, int n, int min, int max) {
    // The collection is loaded anew for each call, even when n turns out to be outside min and
    // max.
    CQnRct texts(name, QnRct_DefaultOptions());
    return texts.GetTekstChecked(n, min, max);
}

// A field is '%' followed by a run of one letter, and its whole length, '%' included, becomes the
// width. A null or zero-sized out skips the formatting, and the length is still returned.
int32_t QnRct_VasteBreedte(const char* p, char* out, int size) {
    if (!p || p[0] != '%') return 0;
    const bool dotted = p[1] == '.';
    const char letter = dotted ? p[2] : p[1];
    // The test for '\0' comes first because strchr also finds the terminator of its search string.
    if (letter == '\0' || !std::strchr("ABCDEFGISa", letter)) return 0;
    const bool numeric = std::strchr("DEFG", letter) != nullptr;
    if (dotted && !numeric) return 0;
    int i = dotted ? 3 : 2;  // behind the letter
    bool dot = dotted;
    int dotAt = dotted ? 1 : -1;
    for (;; ++i) {
        if (p[i] == letter) continue;
        // One dot is accepted, and only for D, E, F and G; a second dot ends the field.
        if (numeric && !dot && p[i] == '.') {
            dot = true;
            dotAt = i;
            continue;
        }
        break;
    }
    const int length = i;
    // Counts the letters behind the dot: "%DDD.DD" has length 7 and its dot at 4, so the precision
    // is 7 - 1 - 4 = 2 and the format is "%7.2lf".
    int precision = numeric && dot ? length - 1 - dotAt : 0;
    // For E and G the dot's place is ignored and the precision follows from the width: a field of
    // 10 characters gets 2 decimals, and one of 8 or fewer gets 0.
    if (letter == 'E' || letter == 'G') precision = std::max(0, length - 8);
    if (out && size > 0) {
        const size_t n = static_cast<size_t>(size);
        switch (letter) {
            case 'A': std::snprintf(out, n, "%%-%d%s", length, "s"); break;
            case 'B': std::snprintf(out, n, "%%-%d.%d%s", length, length, "s"); break;
            case 'C': std::snprintf(out, n, "%%%d.%d%s", length, length, "s"); break;
            case 'D': std::snprintf(out, n, "%%%d.%d%s", length, precision, "lf"); break;
            case 'E': std::snprintf(out, n, "%%%d.%d%s", length, precision, "e"); break;
            case 'F': std::snprintf(out, n, "%%%d.%d%s", length, precision, "f"); break;
            case 'G': std::snprintf(out, n, "%%%d.%d%s", length, precision, "g"); break;
            case 'I': std::snprintf(out, n, "%%%d%s", length, "d"); break;
            default: std::snprintf(out, n, "%%%d%s", length, "s"); break;  // S and a
        }
    }
    return length;
}
