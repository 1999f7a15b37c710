// The files the renderers write: every write and the close checked, so that a full disk or a
// device that takes nothing (/dev/full) is a failed write and never a short file reported as
// written.
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include "krg_intern.h"

namespace krg {

Bestand::Bestand(const char* pad) {
  if (pad) fd_ = ::open(pad, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  fout_ = fd_ < 0;
}

Bestand::~Bestand() {
  if (fd_ >= 0) ::close(fd_);
}

bool Bestand::Schrijf(const void* data, size_t n) {
  const char* p = static_cast<const char*>(data);
  while (!fout_ && n > 0) {
    const ssize_t w = ::write(fd_, p, n);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) {
      fout_ = true;
      break;
    }
    p += w;
    n -= static_cast<size_t>(w);
  }
  return !fout_;
}

bool Bestand::Sluit() {
  if (fd_ >= 0) {
    // A file system that reports its failures only at the close (a network share, a quota).
    if (::close(fd_) != 0) fout_ = true;
    fd_ = -1;
  }
  return !fout_;
}

bool SchrijfBestand(const char* pad, const std::string& inhoud) {
  Bestand f(pad);
  f.Schrijf(inhoud.data(), inhoud.size());
  return f.Sluit();
}

}  // namespace krg
