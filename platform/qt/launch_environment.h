// The environment variables the program sets for Qt's sake, kept out of the
// programs it starts (the help viewer): they are this program's choices, and
// another Qt program would take them for the user's.
#pragma once

#include <QProcessEnvironment>

namespace platform::qt {

class LaunchEnvironment {
public:
    // Sets a variable for this process, unless the user has set it (their
    // choice stands), and notes it for ForPrograms. The environment changes
    // only while this process runs one thread: setenv is not safe while
    // another thread may read the environment, and Qt starts threads of its
    // own. Returns whether it set the variable; false, changing nothing, when
    // it was set already or another thread runs.
    static bool SetForThisProcess(const char* name, const char* value);

    // This process's environment without the variables SetForThisProcess set.
    static QProcessEnvironment ForPrograms();

    // Whether this process runs one thread only.
    static bool SingleThreaded();
};

}  // namespace platform::qt
