// Runs the whole program headless, the way its entry point does, with a
// script of steps playing the person at the keyboard.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>

#include "animation/CWaveDlg.h"
#include "animation/wave_state.h"
#include "main_dialog_picture.h"
#include "platform/core/application.h"
#include "platform/core/message_pump.h"
#include "platform/testing/manual_clock.h"
#include "platform/testing/script.h"
#include "platform/testing/window_driver.h"
#include "res/resource.h"
#include "shell/CWaveApp.h"

using platform::testing::Active;
using platform::testing::Main;
using platform::testing::Script;

// The main dialog's Accumulate flag, a protected member: read through a
// member pointer that a class derived from CWaveDlg may name.
inline BOOL AccumulateFlag() {
    struct Peek : CWaveDlg {
        using CWaveDlg::m_bAccumulate;
    };
    const auto* dlg = dynamic_cast<const CWaveDlg*>(AfxGetMainWnd());
    return dlg->*(&Peek::m_bAccumulate);
}

class ProgramTest : public ::testing::Test {
protected:
    // Every test starts as the process does.
    ProgramTest() { StartOfProcess(); }

    // The animation's process-wide state as at process start, for tests that
    // run the program more than once.
    static void StartOfProcess() {
        g_nFrame = 1;
        g_dGamma = 1.0;
    }

    // Runs InitInstance and, as it returns FALSE, ExitInstance; returns the
    // exit status.
    int RunProgram(Script& script) {
        int status = -1;
        script.Run([&] { status = platform::RunApplicationObject(); });
        return status;
    }

    // Lets `count` ticks of the 85 ms timer pass.
    static void Ticks(int count) { platform::testing::Clock().Advance(85 * count); }

    // Types the load impedance and presses Start.
    static void StartWith(std::string_view loadImpedance) {
        Main().Paste(IDC_LOAD_IMPEDANCE, loadImpedance);
        Main().Click(IDC_START);
    }

    // The long runs of the hardening tests, chosen by hand with
    // TARVELO_LONG_TESTS=1; `normal` otherwise.
    static int NormalOrLong(int normal, int longRun) {
        const char* value = std::getenv("TARVELO_LONG_TESTS");
        return value != nullptr && std::string_view(value) == "1" ? longRun : normal;
    }
};
