/*
 * Implements file access over POSIX descriptors, a file held in memory, and an archive that turns
 * values into bytes on top of a file. An archive borrows its file: closing or destroying the
 * archive drops the pointer but does not close the file. Values pass through the exact-length Put
 * and Get to the archive's Write and Read, and from there to the file. File failures carry a cause
 * together with an OS error number.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>

#include "plat_mfc.h"

const CRuntimeClass CObject::classCObject = {"CObject", sizeof(CObject), nullptr};
const CRuntimeClass CException::classCException = {"CException", sizeof(CException), &CObject::classCObject};

namespace {

int CauseOfErrno(int e) {
    switch (e) {
        case ENOENT: return CFileException::fileNotFound;
        case ENOTDIR:
        case ENAMETOOLONG: return CFileException::badPath;
        case EMFILE:
        case ENFILE: return CFileException::tooManyOpenFiles;
        case EACCES:
        case EPERM:
        case EROFS: return CFileException::accessDenied;
        case EISDIR: return CFileException::accessDenied;
        case ENOSPC: return CFileException::diskFull;
        case EIO: return CFileException::hardIO;
        default: return CFileException::genericException;
    }
}

}  // namespace

// ---- CFile -------------------------------------------------------------------------------

CFile::CFile(const char* fileName, UINT openFlags) {
    CFileException error;
    if (!Open(fileName, openFlags, &error))
        AfxThrowFileException(error.m_cause, error.m_lOsError, error.m_strFileName);
}

// Ignores a failing close, since an exception must not leave a destructor; call Close first to
// learn of such an error.
CFile::~CFile() {
    if (m_hFile != hFileNull) ::close(m_hFile);
    m_hFile = hFileNull;
}

// A file still open is closed first, and that Close can throw even though a failed open is
// reported by FALSE. The name is stored before the attempt, so after a failure it already names
// the new file while the handle stays null.
BOOL CFile::Open(const char* fileName, UINT openFlags, CFileException* error) {
    if (m_hFile != hFileNull) Close();
    m_strFileName = fileName;
    int flags = 0;
    switch (openFlags & 3u) {
        case modeRead: flags = O_RDONLY; break;
        case modeWrite: flags = O_WRONLY; break;
        default: flags = O_RDWR; break;
    }
    // modeCreate empties an existing file unless modeNoTruncate is set too; without modeCreate a
    // missing file is an error.
    if (openFlags & modeCreate) flags |= O_CREAT | ((openFlags & modeNoTruncate) ? 0 : O_TRUNC);
    std::string path = win32::HostPath(fileName);
    int fd = path.empty() ? -1 : ::open(path.c_str(), flags | O_CLOEXEC, 0644);
    if (fd < 0) {
        int e = path.empty() ? ENOENT : errno;
        if (error) {
            error->m_cause = CauseOfErrno(e);
            error->m_lOsError = e;
            error->m_strFileName = fileName;
        }
        return FALSE;
    }
    struct stat st {};
    // POSIX lets a directory be opened for reading, so this has to be caught after open has
    // succeeded.
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        if (error) {
            error->m_cause = CFileException::accessDenied;
            error->m_lOsError = EISDIR;
            error->m_strFileName = fileName;
        }
        return FALSE;
    }
    m_hFile = fd;
    return TRUE;
}

// Reads errno at the time of the call, so nothing that can change errno may run between the failed
// system call and this.
void CFile::ThrowOsError(int cause) const {
    AfxThrowFileException(cause, errno, m_strFileName);
}

// Repeats until count bytes have arrived, because one read call may deliver fewer. A result below
// count thus means the end of the file; errors throw.
UINT CFile::Read(void* buffer, UINT count) {
    if (m_hFile == hFileNull) AfxThrowFileException(CFileException::invalidFile, -1, m_strFileName);
    UINT done = 0;
    while (done < count) {
        ssize_t n = ::read(m_hFile, static_cast<char*>(buffer) + done, count - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ThrowOsError(CauseOfErrno(errno));
        if (n == 0) break;
        done += static_cast<UINT>(n);
    }
    return done;
}

void CFile::Write(const void* buffer, UINT count) {
    if (m_hFile == hFileNull) AfxThrowFileException(CFileException::invalidFile, -1, m_strFileName);
    UINT done = 0;
    while (done < count) {
        ssize_t n = ::write(m_hFile, static_cast<const char*>(buffer) + done, count - done);
        if (n < 0 && errno == EINTR) continue;
        // A write that accepts no bytes is treated as a full disk; otherwise the loop could run
        // forever.
        if (n <= 0) ThrowOsError(n < 0 ? CauseOfErrno(errno) : CFileException::diskFull);
        done += static_cast<UINT>(n);
    }
}

uint64_t CFile::Seek(int64_t offset, UINT from) {
    if (m_hFile == hFileNull) AfxThrowFileException(CFileException::invalidFile, -1, m_strFileName);
    int whence = from == begin ? SEEK_SET : from == current ? SEEK_CUR : SEEK_END;
    off_t at = ::lseek(m_hFile, offset, whence);
    if (at < 0) ThrowOsError(CFileException::badSeek);
    return static_cast<uint64_t>(at);
}

uint64_t CFile::GetPosition() const {
    if (m_hFile == hFileNull) return 0;
    off_t at = ::lseek(m_hFile, 0, SEEK_CUR);
    return at < 0 ? 0 : static_cast<uint64_t>(at);
}

uint64_t CFile::GetLength() const {
    struct stat st {};
    if (m_hFile == hFileNull || ::fstat(m_hFile, &st) != 0) return 0;
    return static_cast<uint64_t>(st.st_size);
}

void CFile::SetLength(uint64_t length) {
    if (m_hFile == hFileNull || ::ftruncate(m_hFile, static_cast<off_t>(length)) != 0)
        ThrowOsError(CFileException::genericException);
}

void CFile::Close() {
    if (m_hFile != hFileNull) {
        int fd = m_hFile;
        // The handle is cleared before close, so if the error throws, the object already counts as
        // closed and the destructor does not close the same descriptor number again.
        m_hFile = hFileNull;
        if (::close(fd) != 0) ThrowOsError(CFileException::genericException);
    }
}

void CFile::Abort() {
    if (m_hFile != hFileNull) ::close(m_hFile);
    m_hFile = hFileNull;
}

CString CFile::GetFileName() const {
    const std::string& p = m_strFileName.str();
    size_t cut = p.find_last_of("\\/:");
    return CString(cut == std::string::npos ? p : p.substr(cut + 1));
}

// Uses lstat, so a symbolic link is removed itself, even when it points to a directory. A real
// directory is refused with EISDIR.
void CFile::Remove(const char* fileName) {
    std::string path = win32::HostPath(fileName);
    struct stat st {};
    int e = 0;
    if (path.empty()) e = ENOENT;
    else if (::lstat(path.c_str(), &st) != 0) e = errno;
    else if (S_ISDIR(st.st_mode)) e = EISDIR;
    else if (::unlink(path.c_str()) != 0) e = errno;
    if (e) AfxThrowFileException(CauseOfErrno(e), e, fileName);
}

// ---- CMemFile ----------------------------------------------------------------------------

CMemFile::CMemFile(const BYTE* buffer, UINT size, UINT growBytes) : grow_(growBytes) {
    if (buffer && size) data_.assign(buffer, buffer + size);
}

UINT CMemFile::Read(void* buffer, UINT count) {
    // The position may lie beyond the end after a Seek; that reads as end of file and keeps the
    // subtraction below from wrapping.
    if (pos_ >= data_.size() || count == 0) return 0;
    UINT n = static_cast<UINT>(std::min<uint64_t>(count, data_.size() - pos_));
    std::memcpy(buffer, data_.data() + pos_, n);
    pos_ += n;
    return n;
}

void CMemFile::Write(const void* buffer, UINT count) {
    if (count == 0) return;
    // The reserve rounds this end up to a multiple of the grow size: with grow_ 1024 and an end of
    // 1500 it asks for 2048.
    const size_t end = static_cast<size_t>(pos_ + count);
    // Grow the buffer in steps of the grow size, so many small writes do not reallocate each time.
    if (end > data_.capacity() && grow_ > 0) data_.reserve((end + grow_ - 1) / grow_ * grow_);
    // If a Seek left the position past the end, resize fills the gap with zeros. With size 4,
    // position 10 and count 2, the size becomes 12 and bytes 4 to 9 are zero.
    if (end > data_.size()) data_.resize(end);
    std::memcpy(data_.data() + pos_, buffer, count);
    pos_ += count;
}

// A target before the start throws and leaves the position unchanged; one past the end is
// accepted, and the data grows only at the next Write.
uint64_t CMemFile::Seek(int64_t offset, UINT from) {
    int64_t base = from == begin ? 0 : from == current ? static_cast<int64_t>(pos_) : static_cast<int64_t>(data_.size());
    int64_t at = base + offset;
    if (at < 0) AfxThrowFileException(CFileException::badSeek, -1, m_strFileName);
    pos_ = static_cast<uint64_t>(at);
    return pos_;
}

void CMemFile::SetLength(uint64_t length) {
    data_.resize(static_cast<size_t>(length));
    if (pos_ > length) pos_ = length;
}

void CMemFile::Close() {
    data_.clear();
    pos_ = 0;
}

// ---- CArchive ----------------------------------------------------------------------------

CArchive::CArchive(CFile* file, UINT mode, int, void*) : file_(file), mode_(mode) {
    if (file) m_strFileName = file->GetFilePath();
}

// Drops the file without flushing; Close is the call that flushes.
CArchive::~CArchive() { file_ = nullptr; }

void CArchive::Flush() {
    if (file_ && IsStoring()) file_->Flush();
}

void CArchive::Close() {
    Flush();
    file_ = nullptr;
}

void CArchive::Abort() { file_ = nullptr; }

// Can return fewer bytes than asked, and 0 once the file is dropped; Get turns a shortfall into an
// exception.
UINT CArchive::Read(void* buffer, UINT count) {
    if (IsStoring()) AfxThrowArchiveException(CArchiveException::writeOnly, m_strFileName);
    if (!file_ || count == 0) return 0;
    return file_->Read(buffer, count);
}

void CArchive::Write(const void* buffer, UINT count) {
    if (IsLoading()) AfxThrowArchiveException(CArchiveException::readOnly, m_strFileName);
    if (!file_) AfxThrowArchiveException(CArchiveException::genericException, m_strFileName);
    if (count) file_->Write(buffer, count);
}

CArchive& CArchive::Put(const void* p, UINT n) {
    Write(p, n);  // the values of this platform are little-endian already
    return *this;
}

CArchive& CArchive::Get(void* p, UINT n) {
    if (Read(p, n) != n) AfxThrowArchiveException(CArchiveException::endOfFile, m_strFileName);
    return *this;
}

uint64_t CArchive::Remaining() const {
    if (!file_) return 0;
    uint64_t length = file_->GetLength(), at = file_->GetPosition();
    // At or past the end the answer is 0, so the unsigned difference cannot wrap.
    return at < length ? length - at : 0;
}

CArchive& CArchive::operator<<(bool v) {
    BYTE b = v ? 1 : 0;
    return Put(&b, 1);
}

CArchive& CArchive::operator>>(bool& v) {
    BYTE b = 0;
    Get(&b, 1);
    v = b != 0;
    return *this;
}

// The length prefix grows with the string: 5 is stored as 05, 300 as FF 2C 01, and lengths from
// 0xFFFE on as FF FF FF plus four bytes. 0xFFFE itself must take the long form, because the reader
// takes that word for the wide marker.
CArchive& CArchive::operator<<(const CString& s) {
    uint64_t n = static_cast<uint64_t>(s.GetLength());
    if (n < 255) {
        *this << static_cast<BYTE>(n);
    } else if (n < 0xFFFE) {
        *this << static_cast<BYTE>(0xFF) << static_cast<WORD>(n);
    } else {
        *this << static_cast<BYTE>(0xFF) << static_cast<WORD>(0xFFFF) << static_cast<UINT>(n);
    }
    return Put(s.GetString(), static_cast<UINT>(n));
}

CArchive& CArchive::operator>>(CString& s) {
    // The length prefix; the marker 0xFF 0xFFFE in front of it says the characters are wide.
    bool wide = false;
    uint64_t n = 0;
    for (;;) {
        BYTE b = 0;
        *this >> b;
        if (b < 0xFF) {
            n = b;
            break;
        }
        WORD w = 0;
        *this >> w;
        // The marker counts once; after it the length prefix starts afresh, so FF FE FF 03 means
        // three wide characters.
        if (w == 0xFFFE && !wide) {
            wide = true;
            continue;
        }
        if (w < 0xFFFF) {
            n = w;
            break;
        }
        UINT d = 0;
        *this >> d;
        if (d < 0xFFFFFFFFu) {
            n = d;
            break;
        }
        *this >> n;
        break;
    }
    // A length read from the file is believed only as far as the file still holds bytes.
    uint64_t bytes = wide ? n * 2 : n;
    // The first test keeps the byte count of wide text within UINT and catches a doubled length
    // that wrapped. Both run before the buffer is allocated, so a damaged length cannot ask for
    // more memory than the file has bytes left.
    if (n > UINT_MAX / 2 || bytes > Remaining()) AfxThrowArchiveException(CArchiveException::endOfFile, m_strFileName);
    std::string raw(static_cast<size_t>(bytes), '\0');
    Get(raw.data(), static_cast<UINT>(bytes));
    if (!wide) {
        s = CString(raw);
        return *this;
    }
    // UTF-16LE to UTF-8, then to the code page.
    std::string utf8;
    for (size_t i = 0; i + 1 < raw.size(); i += 2) {
        char32_t cp = static_cast<unsigned char>(raw[i]) | (static_cast<unsigned char>(raw[i + 1]) << 8);
        // A high surrogate followed by a low one forms one character: D83D DE00 gives 0x10000 +
        // (0x3D << 10) + 0x200 = 0x1F600, and the extra step skips the low half. An unpaired
        // surrogate falls through and is encoded as it stands, in three bytes.
        if (cp >= 0xD800 && cp < 0xDC00 && i + 3 < raw.size()) {
            char32_t lo = static_cast<unsigned char>(raw[i + 2]) | (static_cast<unsigned char>(raw[i + 3]) << 8);
            if (lo >= 0xDC00 && lo < 0xE000) {
                cp = 0x10000 + ((cp - 0xD800) << 10) + (lo - 0xDC00);
                i += 2;
            }
        }
        // The value decides the UTF-8 length: 0x41 stays one byte, 0xE9 becomes C3 A9 and 0x20AC
        // becomes E2 82 AC.
        if (cp < 0x80) {
            utf8 += static_cast<char>(cp);
        } else if (cp < 0x800) {
            utf8 += static_cast<char>(0xC0 | (cp >> 6));
            utf8 += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            utf8 += static_cast<char>(0xE0 | (cp >> 12));
            utf8 += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            utf8 += static_cast<char>(0xF0 | (cp >> 18));
            utf8 += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            utf8 += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    s = CString(win32::Utf8ToCp1252(utf8));
    return *this;
}
