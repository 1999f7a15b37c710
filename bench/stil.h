// Standard output to nowhere while a job of the host prints its lists and verdicts.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace kr_bench {

class Stil {
public:
    Stil() {
        std::fflush(stdout);
        eigen_ = dup(1);
        const int niets = open("/dev/null", O_WRONLY);
        if (niets >= 0) dup2(niets, 1), close(niets);
    }
    ~Stil() {
        std::fflush(stdout);
        if (eigen_ >= 0) dup2(eigen_, 1), close(eigen_);
    }
    Stil(const Stil&) = delete;
    Stil& operator=(const Stil&) = delete;

private:
    int eigen_ = -1;
};

}  // namespace kr_bench
