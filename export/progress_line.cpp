#include "progress_line.h"

#include <unistd.h>

#include <cstdio>

namespace tarvelo_export {

ProgressLine::ProgressLine(int total)
    : total_(total),
      enabled_(isatty(STDERR_FILENO) == 1),
      // Short exports finish before the first line would show.
      next_(std::chrono::steady_clock::now() + std::chrono::milliseconds(500)) {}

ProgressLine::~ProgressLine() {
    if (shown_) {
        std::fputs("\r\033[K", stderr);
    }
}

void ProgressLine::Show(int done) {
    if (!enabled_) {
        return;
    }
    const auto now = std::chrono::steady_clock::now();
    if (now < next_) {
        return;
    }
    next_ = now + std::chrono::milliseconds(100);
    std::fprintf(stderr, "\rtarvelo-export: frame %d of %d (%d%%)\033[K", done, total_,
                 static_cast<int>(100LL * done / total_));
    shown_ = true;
}

}  // namespace tarvelo_export
