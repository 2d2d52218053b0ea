// A window of the test's own that counts the messages posted to it, to see
// what a wait of the event source handled.
#pragma once

namespace probe {

class CountingWindow {
public:
    CountingWindow();
    ~CountingWindow();
    CountingWindow(const CountingWindow&) = delete;
    CountingWindow& operator=(const CountingWindow&) = delete;

    // Posts one message to it, from any thread.
    void Post() const;
    // How many it has been handed.
    int Count() const { return count_; }

private:
    void* window_ = nullptr;
    int count_ = 0;
};

}  // namespace probe
