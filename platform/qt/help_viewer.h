// The desktop's viewer for the help page: xdg-open, as Qt's desktop services
// would start it (or, without xdg-open, the first of the web browsers they
// would try), but with the environment the user gave this program, as the
// viewer may be a Qt program too. The viewer has no way to take a topic, so
// the page opens at its beginning.
//
// xdg-open ends once it has handed the page on, with a status that says
// whether it could (none of the desktop's viewers takes the page: a failure);
// where it runs the viewer in its own place, it ends only with the viewer.
// So its end is watched without blocking, for the first seconds only: a
// failure to open comes at once, and what ends later is the viewer closing.
#pragma once

#include <QTimer>
#include <filesystem>
#include <functional>
#include <vector>

namespace platform::qt {

class HelpViewer {
public:
    HelpViewer();
    ~HelpViewer();
    HelpViewer(const HelpViewer&) = delete;
    HelpViewer& operator=(const HelpViewer&) = delete;

    // False when no viewer could be started; `failedLater` is called, from the
    // event loop, when the one started ends in failure.
    bool Open(const std::filesystem::path& file, std::function<void()> failedLater);
    // Whether a launcher started here is still watched for its end.
    bool Watching() const { return !launches_.empty(); }

    // How long an end counts as the launcher's, and how often it is looked for.
    static constexpr int kWatchMs = 10000;
    static constexpr int kPollMs = 50;

private:
    struct Launch {
        int pid;
        int pollsLeft;
        std::function<void()> failed;
    };
    void Poll();
    // Collects the ends of the launches no longer watched.
    void Reap();

    std::vector<Launch> launches_;
    std::vector<int> unwatched_;  // still running when their watch ended
    QTimer poll_;
};

}  // namespace platform::qt
