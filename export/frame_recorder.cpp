#include "frame_recorder.h"

#include <algorithm>

#include "animation/wave_state.h"
#include "platform/testing/headless_dialog.h"
#include "platform/testing/manual_clock.h"
#include "platform/testing/script.h"
#include "res/resource.h"
#include "shell/CWaveApp.h"

namespace tarvelo_export {
namespace {

using platform::testing::HeadlessDialog;

// With --strips, the three strips with their borders: the regions that the
// program draws itself. No control lies over them, so the window shows the
// kept client surface there as it is.
void TakePicture(const HeadlessDialog& main, bool stripsOnly, platform::Surface& picture) {
    if (!stripsOnly) {
        main.RenderClient(picture);
        return;
    }
    const RECT strips = main.DrawnBounds();
    const int width = strips.right - strips.left;
    const int height = strips.bottom - strips.top;
    const platform::Surface& client = main.ClientPixels();
    if (picture.Width() != width || picture.Height() != height) {
        picture = platform::Surface(width, height, 0);
    }
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int cx = strips.left + x;
            const int cy = strips.top + y;
            picture.Set(x, y, client.Contains(cx, cy) ? client.At(cx, cy) : 0);
        }
    }
}

}  // namespace

bool RecordFrames(const Recording& recording, const FrameHandlers& handlers) {
    bool complete = true;
    platform::Surface picture;
    platform::testing::Script script;
    script.Then([&] {
        HeadlessDialog main = HeadlessDialog::Main();
        main.PasteUtf8(IDC_LOAD_IMPEDANCE, recording.loadText);
        if (recording.accumulate) {
            main.ChooseMenu(ID_FILE_ACCUMULATE);
        }
        main.Press(IDC_START);
        for (int frame = 1; frame <= recording.lastFrame; ++frame) {
            if (!handlers.keepGoing(frame)) {
                complete = false;
                break;
            }
            platform::testing::Clock().Advance(TICK_PERIOD_MS);
            if (frame >= recording.firstFrame) {
                TakePicture(main, recording.stripsOnly, picture);
                handlers.onFrame(frame, picture);
            }
        }
        main.Cancel();
    });
    script.Run([] { theApp.InitInstance() ? theApp.Run() : theApp.ExitInstance(); });
    return complete;
}

}  // namespace tarvelo_export
