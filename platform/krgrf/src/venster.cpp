// Labels of dialog controls: the font a control shows and its text with per-character attributes,
// kept per window and control (headless), and rich text of a label with attributes.
#include <cstdio>
#include <map>
#include <utility>

#include "krg_intern.h"

namespace {

struct Label {
  std::string font, tekst, attrib;
  int32_t modus = 0;
};
std::map<std::pair<HWND, int32_t>, Label>& Labels() {
  static std::map<std::pair<HWND, int32_t>, Label> l;
  return l;
}

}  // namespace

extern "C" {

int32_t krg_ChangeFont(HWND venster, int32_t control, const char* naam, int32_t) {
  return PlatGuard(krg::kFout, 0, [&]() -> int32_t {
  Labels()[{venster, control}].font = naam ? naam : "";
  return 1;
  });
}

int32_t krg_SetWindowTextAttrib(HWND venster, int32_t control, const char* tekst, const char* attrib, int32_t modus) {
  return PlatGuard(krg::kFout, 0, [&]() -> int32_t {
  Label& l = Labels()[{venster, control}];
  l.tekst = tekst ? tekst : "";
  l.attrib = attrib ? attrib : "";
  l.modus = modus;
  if (HWND c = GetDlgItem(venster, control)) SetWindowTextA(c, l.tekst.c_str());
  return 1;
  });
}

// Rich text: F subscript, S superscript, C bold, H the Greek letter of the Symbol layout.
const char* krg_MakeRtfText(const char* attrib, const char* tekst, int32_t) {
  return PlatGuard(krg::kFout, "", [&]() -> const char* {
  static thread_local std::string uit;
  const std::string a = attrib ? attrib : "", t = tekst ? tekst : "";
  uit = "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 DejaVu Sans;}{\\f1 Symbol;}}\\f0 ";
  for (size_t i = 0; i < t.size(); ++i) {
    const char m = i < a.size() ? a[i] : ' ';
    const unsigned char c = static_cast<unsigned char>(t[i]);
    std::string teken;
    if (c == '\\' || c == '{' || c == '}') teken = std::string("\\") + static_cast<char>(c);
    else if (c >= 0x80) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\'%02x", c);
      teken = buf;
    } else teken = std::string(1, static_cast<char>(c));
    switch (m) {
      case 'F': uit += "{\\sub " + teken + "}"; break;
      case 'S': uit += "{\\super " + teken + "}"; break;
      case 'C': uit += "{\\b " + teken + "}"; break;
      case 'H': uit += "{\\f1 " + teken + "}"; break;
      default: uit += teken;
    }
  }
  uit += "}";
  return uit.c_str();
  });
}

}  // extern "C"
