#include "frame_recorder.h"

#include "animation/CWaveDlg.h"
#include "animation/wave_state.h"
#include "platform/core/application.h"
#include "platform/core/manual_clock.h"
#include "platform/core/recording.h"
#include "platform/framework/framework.h"
#include "res/resource.h"
#include "shell/CWaveApp.h"

namespace tarvelo_export {
namespace {

// With --strips, the three strips with their borders: the regions that the
// program draws itself. No control lies over them, so the window shows the
// kept client surface there as it is.
void TakePicture(HWND main, bool stripsOnly, platform::Surface& picture) {
    if (!stripsOnly) {
        platform::RenderClient(main, picture);
        return;
    }
    const RECT strips = CWaveDlg::StripsBounds();
    const int width = strips.right - strips.left;
    const int height = strips.bottom - strips.top;
    const platform::Surface& client = platform::KeptClient(main);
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
    const bool opened = platform::RecordMainDialog(
        [] { platform::RunApplicationObject(); },
        [&](CWnd& main) {
            // As the window would be used: the load typed into its box,
            // Accumulate chosen, Start clicked; each reaches the dialog as the
            // message the control or the menu sends.
            main.GetDlgItem(IDC_LOAD_IMPEDANCE)
                ->SetWindowText(
                    std::u8string_view(reinterpret_cast<const char8_t*>(recording.loadText.data()),
                                       recording.loadText.size()));
            if (recording.accumulate) {
                main.SendMessage(WM_COMMAND, ID_FILE_ACCUMULATE, 0);
            }
            const HWND start = main.GetDlgItem(IDC_START)->m_hWnd;
            main.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_START, BN_CLICKED),
                             reinterpret_cast<LPARAM>(start));
            for (int frame = 1; frame <= recording.lastFrame; ++frame) {
                if (!handlers.keepGoing(frame)) {
                    complete = false;
                    break;
                }
                platform::OffscreenClock().Advance(TICK_PERIOD_MS);
                if (frame >= recording.firstFrame) {
                    TakePicture(main.m_hWnd, recording.stripsOnly, picture);
                    handlers.onFrame(frame, picture);
                }
            }
        });
    return opened && complete;
}

}  // namespace tarvelo_export
