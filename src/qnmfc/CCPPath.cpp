/*
 * Takes a path text apart into drive, folder, title, extension and arguments, and joins the parts
 * again on request. Parse does the first cut and clears two flags; the folder's parts and the
 * argument list are made from its results when a getter first needs them. SplitDir and
 * ParseArguments set those flags, so repeated getters reuse the arrays.
 */
#include "CCPPath.h"

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Parse measures against this after arguments and enclosing quotes are gone, so they do not count
// towards the limit.
const size_t kMaxPath = 259;

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

std::string TrimLeft(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r\n");
    // The test comes first because substr throws when its start is npos, as it is for a text of
    // blanks alone.
    return b == std::string::npos ? std::string() : s.substr(b);
}

std::string Trim(const std::string& s) {
    std::string t = TrimLeft(s);
    size_t e = t.find_last_not_of(" \t\r\n");
    return e == std::string::npos ? std::string() : t.substr(0, e + 1);
}

}  // namespace

BOOL QnIsDirectory(const char* path) {
    if (!path || !*path) return FALSE;
    // With the error code, is_directory reports a failed look-up here instead of throwing, and the
    // answer is FALSE.
    std::error_code ec;
    return fs::is_directory(win32::HostPath(path), ec) ? TRUE : FALSE;
}

CString QnAddSlash(const CString& text, bool forward) {
    // An empty text stays empty: a path without a folder must not turn into the root.
    if (text.IsEmpty() || IsSeparator(text[text.GetLength() - 1])) return text;
    return text + (forward ? '/' : '\\');
}

// ---- arguments ---------------------------------------------------------------------------

void CCPPath::CArgument::SetName(const CString& text) {
    // Built aside, since ParseArguments passes this argument's own m_strName as the text. "/out"
    // gives the name "out" and the switch '/'; a text with neither sign leaves m_cSwitch as it
    // was.
    std::string name;
    bool slash = false, dash = false;
    for (char c : text.str()) {
        if (c == '/') slash = true;
        else if (c == '-') dash = true;
        else if (c != ' ') name += c;
    }
    m_strName = name;
    if (slash) m_cSwitch = '/';
    if (dash) m_cSwitch = '-';
}

CString CCPPath::CArgument::Format() const {
    CString out;
    if (!m_strName.IsEmpty()) out.Format(" %c%s", m_cSwitch, m_strName.GetString());
    if (!m_strValue.IsEmpty()) {
        out += ' ';
        // A value with a blank is quoted, so that ParseArguments would read it back as one value.
        if (m_strValue.Find(' ') >= 0)
            out += '"' + m_strValue + '"';
        else
            out += m_strValue;
    }
    return out;
}

// ---- the path ----------------------------------------------------------------------------

CCPPath::CCPPath(const CString& path, bool asFolder, bool splitArguments) { Parse(path, asFolder, splitArguments); }

CCPPath::CCPPath(const char* path, bool asFolder, bool splitArguments) {
    Parse(CString(path ? path : ""), asFolder, splitArguments);
}

void CCPPath::Parse(const CString& text, bool asFolder, bool splitArguments) {
    // A directory that exists on disk overrides the caller's flag, so its last name goes to the
    // folder and not to the title.
    if (QnIsDirectory(text)) asFolder = true;
    m_strPath = text;
    m_strDrive.Empty();
    m_aDirParts.RemoveAll();
    m_strDir.Empty();
    m_strFileTitle.Empty();
    m_strExt.Empty();
    m_strArguments.Empty();
    m_aArguments.RemoveAll();
    m_bRelative = false;
    m_bDirSplit = m_bArgumentsParsed = false;

    // The Path functions below change the text in place and need a writable, terminated buffer.
    std::vector<char> work(text.str().begin(), text.str().end());
    work.push_back('\0');
    if (splitArguments) {
        // The arguments are copied before the next call cuts them off. Unquoting comes last: the
        // quotes keep a blank inside the path from being taken for the start of the arguments.
        m_strArguments = PathGetArgsA(work.data());
        PathRemoveArgsA(work.data());
    }
    PathUnquoteSpacesA(work.data());
    std::string p = work.data();
    // A longer path would have to be cut into another one: it is refused.
    if (p.empty() || p.size() > kMaxPath) return;

    // Drive, folder (with its trailing separator), name and extension (from the last '.').
    std::string drive, dir, name, ext;
    size_t at = 0;
    if (p.size() >= 2 && p[1] == ':') {
        drive = p.substr(0, 2);
        at = 2;
    }
    size_t lastSep = p.find_last_of("\\/");
    if (lastSep != std::string::npos && lastSep >= at) {
        dir = p.substr(at, lastSep + 1 - at);
        name = p.substr(lastSep + 1);
    } else {
        name = p.substr(at);
    }
    // "C:\a\b.tar.gz" has become drive "C:", folder "\a\" and name "b.tar.gz", which splits here
    // into "b.tar" and ".gz".
    size_t dot = name.rfind('.');
    if (dot != std::string::npos) {
        ext = name.substr(dot);
        name = name.substr(0, dot);
    }
    // SplitDir and the test for a leading root look for the backslash alone.
    for (auto& c : dir)
        if (c == '/') c = '\\';
    m_strDrive = drive;
    m_strDir = dir;
    if (!dir.empty()) m_bRelative = dir[0] != '\\';
    if (asFolder) {
        // The name and extension are joined again, as a dot in a folder name such as "v1.2" starts
        // no extension. Title and extension stay empty.
        m_strDir = QnAddSlash(QnAddSlash(m_strDir) + CString(name) + CString(ext));
        return;
    }
    // A name that is all extension (".profile") is kept whole as the title.
    if (name.empty() && !ext.empty()) name.swap(ext);
    m_strFileTitle = name;
    if (!name.empty()) {
        std::string e;
        for (char c : ext)
            if (c != '.') e += c;
        m_strExt = e;
    }
}

CString CCPPath::GetExtension() const { return m_strExt.IsEmpty() ? CString() : CString('.') + m_strExt; }

void CCPPath::SplitDir() {
    if (m_bDirSplit) return;
    m_bDirSplit = true;
    const std::string& d = m_strDir.str();
    if (d.empty()) return;
    // From behind the root: a network path skips its two leading separators.
    size_t start = 0;
    // "\\srv\share\" starts at 2 and gives "srv" and "share"; "\a\b\" starts at 1 and gives "a"
    // and "b". Parse ends the folder with a separator, so the last part is found too.
    if (!m_bRelative) start = d.size() >= 2 && d[0] == '\\' && d[1] == '\\' && m_strDrive.IsEmpty() ? 2 : 1;
    for (size_t sep = d.find('\\', start); sep != std::string::npos; sep = d.find('\\', start)) {
        m_aDirParts.Add(CString(d.substr(start, sep - start)));
        start = sep + 1;
    }
}

// A negative index gives the whole folder without the drive, and an index past the end an empty
// text.
CString CCPPath::GetDir(int i) {
    if (i < 0) return m_strDir;
    SplitDir();
    return i < m_aDirParts.GetSize() ? m_aDirParts[i] : CString();
}

int CCPPath::GetDirCount() {
    SplitDir();
    return m_aDirParts.GetSize();
}

CString CCPPath::GetPath(bool includeArguments, bool received) {
    // The received text is the one given to Parse, unchanged; the other is rebuilt from the parts,
    // with backslashes in the folder.
    CString out = received ? m_strPath : m_strDrive + m_strDir + GetFileName();
    if (includeArguments) out += GetArgument(-1);
    return out;
}

const char* CCPPath::GetFullPath() {
    // Kept in a member so that the returned pointer outlives this call; the next call overwrites
    // the text.
    m_strFullPath = GetPath(false, false);
    return m_strFullPath.GetString();
}

bool CCPPath::DirExists() const {
    CString folder = GetDriveDir();
    return !folder.IsEmpty() && PathFileExistsA(folder);
}

// Pairs each switch with the value that follows it. For /o "my file" -v the list becomes "o" with
// "my file", then "v" without a value.
void CCPPath::ParseArguments() {
    if (m_bArgumentsParsed || m_strArguments.IsEmpty()) return;
    m_bArgumentsParsed = true;
    // The added blank ends the last token, which the search for a delimiter would otherwise miss.
    std::string copy = Trim(m_strArguments.str()) + " ";
    CArgument current;
    auto add = [&]() {
        // The name is held with its switch sign until here, where SetName separates the two.
        current.SetName(current.m_strName);
        m_aArguments.Add(current);
        current.m_strName.Empty();
        current.m_strValue.Empty();
    };
    for (;;) {
        size_t p = copy.find_first_of(" \"");
        if (p == std::string::npos) break;
        if (copy[p] == '"') {
            if (p + 1 >= copy.size()) break;
            size_t close = copy.find('"', p + 1);
            // An unclosed quote ends the scan; a switch read before it is still stored after the
            // loop.
            if (close == std::string::npos) break;
            // Text of the token in front of the opening quote is dropped.
            current.m_strValue = copy.substr(p + 1, close - p - 1);
            p = close;
        } else {
            std::string token = copy.substr(0, p);
            if (!token.empty() && (token[0] == '/' || token[0] == '-')) {
                // Another switch arrived before a value, so the waiting one is stored without any.
                if (!current.m_strName.IsEmpty()) {
                    current.m_strValue.Empty();
                    add();
                }
                current.m_strName = token;
            } else {
                current.m_strValue = token;
            }
        }
        // A value completes the argument, so one with no switch before it is stored under an empty
        // name.
        if (!current.m_strValue.IsEmpty()) add();
        copy = TrimLeft(copy.substr(p + 1));
    }
    if (!current.m_strName.IsEmpty()) add();
}

int CCPPath::GetArgumentCount() {
    ParseArguments();
    return m_aArguments.GetSize();
}

CString CCPPath::GetArgument(int i, bool nameWanted) {
    if (i < 0) {
        std::string args = m_strArguments.str();
        // The raw text has precedence. When it is empty, ParseArguments leaves the list alone, and
        // what the list holds is formatted instead.
        if (args.empty()) {
            ParseArguments();
            for (int k = 0; k < m_aArguments.GetSize(); ++k) args += m_aArguments[k].Format().str();
        }
        return CString(TrimLeft(args));
    }
    ParseArguments();
    if (i >= m_aArguments.GetSize()) return CString();
    return nameWanted ? m_aArguments[i].m_strName : m_aArguments[i].m_strValue;
}
