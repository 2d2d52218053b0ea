// A test drives a program like a person at the keyboard: a script of steps.
// Whenever a modal loop has nothing left to do, it runs the next step; a step
// that opens a dialog returns once that dialog has ended, and the steps in
// between run in the dialog's own loop.
//
//   Script script;
//   script.Then([] { Active().Click(IDC_GO); })          // opens a box
//         .Then([] { Active().Press("Escape"); })        // runs in the box
//         .Then([] { Active().Press("Escape"); });       // back in the dialog
//   script.Run([&] { dialog.DoModal(); });
#pragma once

#include <deque>
#include <functional>
#include <string>

namespace platform::testing {

class Script {
public:
    Script& Then(std::function<void()> step);

    // Runs `body` (which runs a dialog) with this script driving the modal
    // loops. If steps run out while a dialog is still open, the unfinished
    // handler is told and every open dialog is ended.
    void Run(const std::function<void()>& body);

    bool Finished() const { return steps_.empty(); }

    // Told when steps run out while a dialog is still open, before those
    // dialogs are ended. Test programs make it a test failure; otherwise the
    // message goes to standard error.
    static void SetUnfinishedHandler(std::function<void(const std::string&)> handler);

private:
    bool RunNextStep();

    std::deque<std::function<void()>> steps_;
};

}  // namespace platform::testing
