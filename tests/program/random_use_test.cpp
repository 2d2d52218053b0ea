// Long, random but repeatable sessions of clicks, keys, texts, menu choices,
// boxes, window actions and ticks. After every action the program's state
// must agree with a small model of it kept by the test: the button's caption,
// the tick timer, the frame counter, Accumulate, the open boxes and the
// readouts of the last press. The actions are a function of the seed alone,
// so the first action after which something disagrees ends the shortest
// failing session; the failure prints the seed and that session's actions.
//
// TARVELO_RANDOM_SEED=n (and TARVELO_RANDOM_STEPS=m) replays one session.
#include <cstdlib>
#include <functional>
#include <optional>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "expected_readouts.h"
#include "model/line_parameters.h"
#include "program_fixture.h"

namespace {

using platform::MessagePump;
using platform::testing::Clock;

enum class Kind {
    // On the main dialog.
    Type,
    Paste,
    PasteUtf8,
    ClickStart,
    EnterOnStart,
    SpaceOnStart,
    Accumulate,
    About,
    Help,
    Tab,
    Resize,
    Minimise,
    Restore,
    Wait,
    // While a box is open.
    BoxWait,
    MainClickStart,
    MainAccumulate,
    MainCloseBox,
    BoxHelp,
    BoxTab,
    BoxEscape,
    BoxEnter,
    BoxAltF4,
    BoxCloseBox,
    BoxClickOk,
};

struct Action {
    Kind kind = Kind::Wait;
    std::string text = {};
    int a = 0, b = 0;
};

std::string Describe(const Action& action) {
    const std::string text = Quoted(action.text, 4096);
    switch (action.kind) {
        case Kind::Type:
            return "type " + text;
        case Kind::Paste:
            return "paste " + text;
        case Kind::PasteUtf8:
            return "paste UTF-8 " + text;
        case Kind::ClickStart:
            return "click Start";
        case Kind::EnterOnStart:
            return "Tab to Start, Enter";
        case Kind::SpaceOnStart:
            return "Tab to Start, Space";
        case Kind::Accumulate:
            return "menu Accumulate";
        case Kind::About:
            return "menu About";
        case Kind::Help:
            return "F1";
        case Kind::Tab:
            return "Tab";
        case Kind::Resize:
            return "resize " + std::to_string(action.a) + "x" + std::to_string(action.b);
        case Kind::Minimise:
            return "minimise";
        case Kind::Restore:
            return "restore";
        case Kind::Wait:
            return "wait " + std::to_string(action.a) + " ms";
        case Kind::BoxWait:
            return "box: wait " + std::to_string(action.a) + " ms";
        case Kind::MainClickStart:
            return "box: click Start of the main dialog";
        case Kind::MainAccumulate:
            return "box: menu Accumulate of the main dialog";
        case Kind::MainCloseBox:
            return "box: close box of the main dialog";
        case Kind::BoxHelp:
            return "box: F1";
        case Kind::BoxTab:
            return "box: Tab";
        case Kind::BoxEscape:
            return "box: Escape";
        case Kind::BoxEnter:
            return "box: Enter";
        case Kind::BoxAltF4:
            return "box: Alt+F4";
        case Kind::BoxCloseBox:
            return "box: close box";
        case Kind::BoxClickOk:
            return "box: click OK";
    }
    return "?";
}

// What the program should be doing, kept up by the test alone.
struct Model {
    bool running = false;
    bool accumulate = false;
    bool aboutOpen = false;
    bool messageOpen = false;
    std::optional<std::string> pressedWith;  // the box text at the last press
    int frame = 1;                           // g_nFrame: 1 at process start
    std::int64_t startedMs = 0;              // when the tick timer was set
    std::int64_t ticks = 0;                  // ticks counted into `frame`

    int OpenBoxes() const { return (aboutOpen ? 1 : 0) + (messageOpen ? 1 : 0); }

    // Counts the ticks that the timer has delivered by now into the frame.
    void CatchUp(std::int64_t nowMs) {
        if (!running) {
            return;
        }
        for (; ticks < (nowMs - startedMs) / TICK_PERIOD_MS; ++ticks) {
            frame = frame >= LAST_FRAME ? 1 : frame + 1;
        }
    }

    void Press(const std::string& box, std::int64_t nowMs) {
        CatchUp(nowMs);
        pressedWith = box;
        running = !running;
        if (running) {
            startedMs = nowMs;
            ticks = 0;
        } else {
            frame = 0;
        }
    }
};

class RandomSession {
public:
    RandomSession(Script& script, std::uint32_t seed, int steps)
        : script_(script), seed_(seed), steps_(steps), rng_(seed) {}

    // Queues the first step; each step queues the next, so that steps go on
    // inside the boxes that earlier ones opened.
    void Begin() {
        script_.Then([this] { Step(0); });
    }

private:
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    std::string RandomText(const std::string& alphabet, int maxLength) {
        std::string text(static_cast<std::size_t>(Pick(maxLength + 1)), ' ');
        for (char& c : text) {
            c = alphabet[static_cast<std::size_t>(Pick(static_cast<int>(alphabet.size())))];
        }
        return text;
    }

    Action NextOnTheMainDialog() {
        static const std::string kTyped = "0123456789+- .e\t\x01\x7F\x80\xE9\xFFz";
        static const std::string kPasted =
            std::string("0123456789+- .e\t\r\n\0\x01\x7F\x80\xE9\xFFz", 23);
        static const std::string kUtf8 = "12-\xCE\xA9\xE6\x95\xB0\xE2\x82\xAC\xF0\x9F\x98\x80";
        switch (Pick(24)) {
            case 0:
            case 1:
                return {Kind::Type, RandomText(kTyped, 24)};
            case 2:
            case 3:
                return {Kind::Paste, RandomText(kPasted, Pick(10) == 0 ? 300 : 30)};
            case 4:
                return {Kind::PasteUtf8, RandomText(kUtf8, 40)};
            case 5:
            case 6:
            case 7:
                return {Kind::ClickStart};
            case 8:
                return {Kind::EnterOnStart};
            case 9:
                return {Kind::SpaceOnStart};
            case 10:
            case 11:
                return {Kind::Accumulate};
            case 12:
                return {Kind::About};
            case 13:
                return {Kind::Help};
            case 14:
                return {Kind::Tab};
            case 15:
                if (Pick(4) == 0) {
                    return {Kind::Resize, "", 491, 475};
                }
                return {Kind::Resize, "", 1 + Pick(900), 1 + Pick(800)};
            case 16:
                return {Kind::Minimise};
            case 17:
                return {Kind::Restore};
            default:
                // Often a whole number of periods, to land on a tick exactly.
                return {Kind::Wait, "", Pick(2) == 0 ? Pick(25) * 85 : Pick(2001)};
        }
    }

    Action NextInABox() {
        switch (Pick(14)) {
            case 0:
            case 1:
            case 2:
                return {Kind::BoxWait, "", Pick(600)};
            case 3:
                return {Kind::MainClickStart};
            case 4:
                return {Kind::MainAccumulate};
            case 5:
                return {Kind::MainCloseBox};
            case 6:
                return {Kind::BoxHelp};
            case 7:
                return {Kind::BoxTab};
            case 8:
                return {Kind::BoxEscape};
            case 9:
                return {Kind::BoxEnter};
            case 10:
                return {Kind::BoxAltF4};
            case 11:
                return {Kind::BoxCloseBox};
            default:
                return {Kind::BoxClickOk};
        }
    }

    // Moves the focus to Start with Tab, as a person would before Enter.
    static bool TabToStart() {
        for (int i = 0; i < 3 && Main().FocusedId() != IDC_START; ++i) {
            Main().Press("Tab");
        }
        return Main().FocusedId() == IDC_START;
    }

    void PressStart(const std::function<void()>& press) {
        model_.Press(Main().Text(IDC_LOAD_IMPEDANCE), Clock().NowMs());
        press();
    }

    // The box that closes is the innermost.
    void BoxCloses() { (model_.messageOpen ? model_.messageOpen : model_.aboutOpen) = false; }

    // Does the action and tells the model what it should do. An action that
    // opens a box returns once the box has closed again.
    void Perform(const Action& action) {
        switch (action.kind) {
            case Kind::Type:
                Main().Type(IDC_LOAD_IMPEDANCE, action.text);
                break;
            case Kind::Paste:
                Main().Paste(IDC_LOAD_IMPEDANCE, action.text);
                break;
            case Kind::PasteUtf8:
                Main().PasteUtf8(IDC_LOAD_IMPEDANCE, action.text);
                break;
            case Kind::ClickStart:
                PressStart([] { Main().Click(IDC_START); });
                break;
            case Kind::EnterOnStart:
            case Kind::SpaceOnStart:
                if (!TabToStart()) {
                    throw std::runtime_error("Tab does not reach Start");
                }
                PressStart(
                    [&] { Main().Press(action.kind == Kind::EnterOnStart ? "Enter" : "Space"); });
                break;
            case Kind::Accumulate:
                model_.accumulate = !model_.accumulate;
                Main().ChooseMenu(ID_FILE_ACCUMULATE);
                break;
            case Kind::About:
                model_.aboutOpen = true;
                Main().ChooseMenu(ID_FILE_ABOUT);
                break;
            case Kind::Help:
                model_.messageOpen = true;
                Main().Press("F1");
                break;
            case Kind::Tab:
                Main().Press("Tab");
                break;
            case Kind::Resize:
                Main().ResizeClient(action.a, action.b);
                break;
            case Kind::Minimise:
                Main().Minimize();
                break;
            case Kind::Restore:
                Main().Restore();
                break;
            case Kind::Wait:
            case Kind::BoxWait:
                Clock().Advance(action.a);
                break;
            case Kind::MainClickStart:  // the main dialog takes no input meanwhile
                Main().Click(IDC_START);
                break;
            case Kind::MainAccumulate:
                Main().ChooseMenu(ID_FILE_ACCUMULATE);
                break;
            case Kind::MainCloseBox:
                Main().CloseBox();
                break;
            case Kind::BoxHelp:
                // Help over the About box says that it failed; in a message
                // box F1 does nothing.
                model_.messageOpen = true;
                Active().Press("F1");
                break;
            case Kind::BoxTab:
                Active().Press("Tab");
                break;
            case Kind::BoxEscape:
                BoxCloses();
                Active().Press("Escape");
                break;
            case Kind::BoxEnter:
                BoxCloses();
                Active().Press("Enter");
                break;
            case Kind::BoxAltF4:
                BoxCloses();
                Active().Press("Alt+F4");
                break;
            case Kind::BoxCloseBox:
                BoxCloses();
                Active().CloseBox();
                break;
            case Kind::BoxClickOk:
                BoxCloses();
                Active().Click(IDOK);
                break;
        }
    }

    // Empty when the program agrees with the model; else the first thing
    // that does not.
    std::string Disagreement() {
        model_.CatchUp(Clock().NowMs());
        const auto& open = MessagePump::Instance().ModalDialogs();
        if (open.size() != static_cast<std::size_t>(1 + model_.OpenBoxes())) {
            return std::to_string(open.size()) + " dialogs are open, not " +
                   std::to_string(1 + model_.OpenBoxes());
        }
        if (model_.aboutOpen &&
            platform::testing::WindowDriver(open[1]).Caption() != "About Tarvelo") {
            return "the About box is not the first box";
        }
        if (Main().IsEnabled() != (model_.OpenBoxes() == 0)) {
            return "the main dialog takes input while a box is open, or none without";
        }
        const std::string caption = Main().Text(IDC_START);
        if (caption != "Start" && caption != "Stop") {
            return "the button reads " + Quoted(caption);
        }
        if (caption != (model_.running ? "Stop" : "Start")) {
            return "the button reads " + caption;
        }
        // The tick timer runs exactly while the caption reads Stop; the
        // program has no other timer.
        const std::optional<std::int64_t> due = MessagePump::Instance().NextTimerDueMs();
        const std::optional<std::int64_t> expectedDue =
            model_.running ? std::optional(model_.startedMs + (model_.ticks + 1) * TICK_PERIOD_MS)
                           : std::nullopt;
        if (due != expectedDue) {
            auto when = [](std::optional<std::int64_t> ms) {
                return ms ? "at " + std::to_string(*ms) + " ms" : std::string("never");
            };
            return "the next tick is due " + when(due) + ", not " + when(expectedDue);
        }
        if (g_nFrame < 0 || g_nFrame > LAST_FRAME) {
            return "frame " + std::to_string(g_nFrame) + " is out of range";
        }
        if (g_nFrame != model_.frame) {
            return "frame " + std::to_string(g_nFrame) + ", not " + std::to_string(model_.frame);
        }
        const BOOL accumulate = AccumulateFlag();
        if (accumulate != (model_.accumulate ? TRUE : FALSE)) {
            return "m_bAccumulate is " + std::to_string(accumulate);
        }
        const Readouts shown = ShownReadouts();
        const Readouts expected =
            model_.pressedWith ? ExpectedReadouts(*model_.pressedWith) : Readouts{};
        if (shown != expected) {
            std::ostringstream out;
            out << "the readouts are " << shown << ", not " << expected;
            return out.str();
        }
        const double gamma =
            model_.pressedWith
                ? ComputeLineParameters(ParseLoadImpedance(UsedLoadText(*model_.pressedWith)))
                      .dGamma
                : 1.0;
        if (g_dGamma != gamma) {
            return "g_dGamma is " + std::to_string(g_dGamma) + ", not " + std::to_string(gamma);
        }
        return {};
    }

    void Fail(const std::string& what) {
        failed_ = true;
        std::ostringstream out;
        out << "Seed " << seed_ << ": after action " << done_.size() << " of " << steps_ << ", "
            << what << ".\nReplay with TARVELO_RANDOM_SEED=" << seed_
            << " TARVELO_RANDOM_STEPS=" << done_.size() << ". The actions:\n";
        for (std::size_t i = 0; i < done_.size(); ++i) {
            out << "  " << i + 1 << ". " << Describe(done_[i]) << "\n";
        }
        ADD_FAILURE() << out.str();
    }

    void Step(int index) {
        if (!failed_) {
            try {
                if (std::string what = Disagreement(); !what.empty()) {
                    Fail(what);
                }
            } catch (const std::exception& e) {
                Fail(std::string("checking threw: ") + e.what());
            }
        }
        if (failed_ || index == steps_) {
            Finish(5);
            return;
        }
        script_.Then([this, index] { Step(index + 1); });
        const bool inABox = MessagePump::Instance().ModalDialogs().size() > 1;
        done_.push_back(inABox ? NextInABox() : NextOnTheMainDialog());
        try {
            Perform(done_.back());
        } catch (const std::exception& e) {
            if (!failed_) {
                Fail(std::string("the action threw: ") + e.what());
            }
        }
    }

    // Closes every box, one per step (a box ends when the step that closed
    // it returns), then the program with Escape.
    void Finish(int attempts) {
        const auto& open = MessagePump::Instance().ModalDialogs();
        if (open.size() > 1 && attempts > 0) {
            script_.Then([this, attempts] { Finish(attempts - 1); });
            Active().Press("Escape");
        } else if (open.size() == 1) {
            Main().Press("Escape");
        }
        // Otherwise the script ends with a box open: it fails and ends them all.
    }

    Script& script_;
    std::uint32_t seed_;
    int steps_;
    std::mt19937 rng_;
    Model model_;
    std::vector<Action> done_;
    bool failed_ = false;
};

std::optional<long> FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::nullopt : std::optional(std::strtol(value, nullptr, 10));
}

TEST_F(ProgramTest, RandomSessionsKeepTheProgramInAgreementWithItsModel) {
    std::vector<std::uint32_t> seeds;
    int steps = NormalOrLong(1500, 10'000);
    if (const auto seed = FromEnvironment("TARVELO_RANDOM_SEED")) {
        seeds.push_back(static_cast<std::uint32_t>(*seed));
        steps = static_cast<int>(FromEnvironment("TARVELO_RANDOM_STEPS").value_or(steps));
    } else {
        for (int i = 0; i < NormalOrLong(5, 40); ++i) {
            seeds.push_back(20261215u + static_cast<std::uint32_t>(i));
        }
    }
    for (std::uint32_t seed : seeds) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        StartOfProcess();
        Script script;
        RandomSession session(script, seed, steps);
        session.Begin();
        EXPECT_EQ(RunProgram(script), 0);
    }
}

}  // namespace
