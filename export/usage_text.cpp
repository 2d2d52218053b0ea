#include "usage_text.h"

#include <cstdio>

#include "animation/CWaveDlg.h"
#include "export_options.h"
#include "frame_period.h"

#ifndef TARVELO_VERSION
#error "the build gives TARVELO_VERSION"
#endif

namespace tarvelo_export {

std::string StripsSizeText() {
    constexpr RECT kStrips = CWaveDlg::StripsBounds();
    return std::to_string(kStrips.right - kStrips.left) + " x " +
           std::to_string(kStrips.bottom - kStrips.top);
}

std::string HelpText() {
    char period[32];
    std::snprintf(period, sizeof period, "%.2f", WavePeriodInFrames());
    const std::string frames = std::to_string(PeriodFrames());
    const std::string maxScale = std::to_string(kMaxScale);
    const std::string maxFrame = std::to_string(kMaxFrame);
    const std::string strips = StripsSizeText();
    return "Usage: tarvelo-export --load TEXT [--accumulate] [--frames N | A-B | period]\n"
           "                      [--strips] [--scale K] --output FILE\n"
           "\n"
           "Renders Tarvelo's animation without a screen and writes it as an animated\n"
           "GIF, a PNG or a numbered PNG sequence, pixel for pixel what Tarvelo's\n"
           "window shows after the load impedance is typed and Start is pressed.\n"
           "\n"
           "  --load TEXT      the load impedance, taken exactly as the box takes it:\n"
           "                   \"12.7\" counts as 12, text without a number as 0, and the\n"
           "                   ZL readout shows TEXT as typed; negative loads are shown\n"
           "                   as the window shows them (-75 makes the reflection\n"
           "                   coefficient minus infinity)\n"
           "  --accumulate     Accumulate mode: the sum's old positions stay, and the\n"
           "                   standing-wave envelope builds up\n"
           "  --frames N       the first N frames (1 to " +
           maxFrame +
           "); frame 1 is what the window\n"
           "                   shows after the first tick of 85 ms\n"
           "  --frames A-B     frames A to B\n"
           "  --frames period  one period of the waves (the default): " +
           period +
           " frames, which\n"
           "                   is not a whole number; the waves never come back exactly\n"
           "                   to where they were, so this is the closest whole number\n"
           "                   of frames, " +
           frames + " (frames 1 to " + frames +
           ")\n"
           "  --strips         the three strips alone (" +
           strips +
           " pixels) instead of the\n"
           "                   whole client area with its labels and readouts (491 x 475)\n"
           "  --scale K        each pixel as a sharp K x K square, K from 1 to " +
           maxScale +
           "\n"
           "  -o, --output FILE\n"
           "                   where to write; the name chooses the format:\n"
           "                     NAME.gif  an animated GIF that loops forever, at the\n"
           "                               window's rate (delays of 8 and 9 hundredths\n"
           "                               of a second in turn: 85 ms on average)\n"
           "                     NAME.png  the last frame as a PNG\n"
           "                     NAME/     a directory of PNGs, frame-00001.png for the\n"
           "                               first frame exported, and so on; an existing\n"
           "                               directory must be empty or hold only such\n"
           "                               frames; those are replaced, and any other\n"
           "                               file put there meanwhile stays\n"
           "                   An existing file is replaced and keeps its mode; a\n"
           "                   symbolic link is followed, as cp does. Nothing appears\n"
           "                   under the name until the export is complete.\n"
           "  --help           print this help and exit\n"
           "  --version        print the version and exit\n"
           "\n"
           "The GIF's colour table holds only the colours that appear, and each frame\n"
           "stores only the rectangle that changed. Ctrl+C stops an export and leaves\n"
           "nothing behind; progress shows when standard error is a terminal.\n"
           "\n"
           "Exit status: 0 done, 1 the output could not be written (an error of the\n"
           "disk, shown), 2 bad options (nothing written). Interrupted, it ends by the\n"
           "signal: 130 in a shell for Ctrl+C.\n"
           "\n"
           "Example: tarvelo-export --load 100 -o tarvelo-100.gif\n";
}

std::string VersionText() {
    return "tarvelo-export (Tarvelo) " TARVELO_VERSION "\n";
}

}  // namespace tarvelo_export
