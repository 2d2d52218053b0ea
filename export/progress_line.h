// "frame 120 of 607" on one line of the terminal, rewritten in place a few
// times a second, only when standard error is a terminal; cleared at the end.
#pragma once

#include <chrono>

namespace tarvelo_export {

class ProgressLine {
public:
    explicit ProgressLine(int total);
    ~ProgressLine();
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    void Show(int done);

private:
    int total_;
    bool shown_ = false;
    bool enabled_;
    std::chrono::steady_clock::time_point next_;
};

}  // namespace tarvelo_export
