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

namespace platform::testing {

class Script {
public:
    Script& Then(std::function<void()> step);

    // Runs `body` (which runs a dialog) with this script driving the modal
    // loops. If steps run out while a dialog is still open, the test fails and
    // every open dialog is ended.
    void Run(const std::function<void()>& body);

    bool Finished() const { return steps_.empty(); }

private:
    bool RunNextStep();

    std::deque<std::function<void()>> steps_;
};

}  // namespace platform::testing
