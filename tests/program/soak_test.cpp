// A long run of the animation on the manual clock: three full turns of the
// frame counter, with Accumulate off and on. The counter follows its course
// tick by tick, the strips hold exactly the pixels that the line model gives
// before and after every wrap, and the heap does not grow from one turn to
// the next. The sanitizer build adds its leak check at the end.
#include <malloc.h>

#include <cstddef>
#include <optional>
#include <vector>

#include "model/line_parameters.h"
#include "program_fixture.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TARVELO_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define TARVELO_ASAN 1
#endif
#ifdef TARVELO_ASAN
#if __has_include(<sanitizer/allocator_interface.h>)
#include <sanitizer/allocator_interface.h>
#else
// GCC's headers leave this one out; its run-time library has it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif
#endif

namespace {

static_assert(LAST_FRAME == 20002);

// Bytes the program holds on the heap now. AddressSanitizer replaces malloc,
// so it is asked instead of the C library. The C library counts the few small
// blocks it keeps cached for reuse as in use; a leak on every tick, 20,002 of
// them a turn, still shows by far.
std::size_t HeapBytesInUse() {
#ifdef TARVELO_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

// The frame after `frame`: one more, and 1 after the last.
int NextFrame(int frame) {
    return frame == LAST_FRAME ? 1 : frame + 1;
}

struct SoakCase {
    bool accumulate;
    const char* load;
};

class SoakTest : public ProgramTest {
protected:
    void RunTurns(const SoakCase& c) {
        const int turns = NormalOrLong(3, 30);
        const double gamma = ComputeLineParameters(ParseLoadImpedance(c.load)).dGamma;
        std::vector<std::size_t> heapAfterWrap;
        heapAfterWrap.reserve(static_cast<std::size_t>(turns));  // no growth of its own
        Script script;
        script.Then([&] {
            if (c.accumulate) {
                Main().ChooseMenu(ID_FILE_ACCUMULATE);
            }
            StartWith(c.load);
            ASSERT_EQ(AccumulateFlag(), c.accumulate ? TRUE : FALSE);
            // Every turn draws frames 2 to 20002 in the same way, so the
            // pictures of the first turn, kept up tick by tick, are those of
            // every turn.
            ExpectedPicture expected;
            std::optional<ExpectedPicture> beforeWrap, afterWrap;
            int frame = g_nFrame;
            ASSERT_EQ(frame, 1);  // as the process started
            auto check = [&](const ExpectedPicture& picture, const char* when) {
                const std::string difference = CompareWithMainDialog(picture);
                EXPECT_EQ(difference, "") << when << " " << heapAfterWrap.size() + 1;
                return difference.empty();
            };
            for (long tick = 1; static_cast<int>(heapAfterWrap.size()) < turns; ++tick) {
                Ticks(1);
                const int next = NextFrame(frame);
                if (g_nFrame != next) {
                    ADD_FAILURE() << "tick " << tick << " took frame " << frame << " to "
                                  << g_nFrame << ", not " << next;
                    break;
                }
                const auto due = platform::MessagePump::Instance().NextTimerDueMs();
                if (due != platform::testing::Clock().NowMs() + TICK_PERIOD_MS) {
                    ADD_FAILURE() << "after tick " << tick << " the next is not one period away";
                    break;
                }
                const bool firstTurn = heapAfterWrap.empty();
                if (firstTurn && next == 1) {
                    // The wrap erases the last frame and draws nothing new.
                    expected.EraseFrame(frame, gamma, c.accumulate);
                    expected.DrawAxes();
                } else if (firstTurn) {
                    expected.Tick(next, gamma, c.accumulate);
                }
                frame = next;
                if (frame == LAST_FRAME) {
                    if (firstTurn) {
                        beforeWrap = expected;
                    }
                    if (!check(*beforeWrap, "before wrap")) {
                        break;
                    }
                } else if (frame == 1) {
                    if (firstTurn) {
                        afterWrap = expected;
                    }
                    if (!check(*afterWrap, "after wrap")) {
                        break;
                    }
                    heapAfterWrap.push_back(HeapBytesInUse());
                }
            }

            Main().Click(IDC_START);  // Stop: the picture stays, no tick comes
            EXPECT_EQ(g_nFrame, 0);
            Ticks(5);
            EXPECT_EQ(g_nFrame, 0);
            EXPECT_FALSE(platform::MessagePump::Instance().NextTimerDueMs().has_value());
            if (afterWrap) {
                check(*afterWrap, "at the end, stopped after wrap");
            }
            Main().Press("Escape");
        });
        EXPECT_EQ(RunProgram(script), 0);
        // Nothing that a tick allocates may stay behind. The same drawing from
        // one turn to the next leaves the same heap, to the byte.
        ASSERT_EQ(static_cast<int>(heapAfterWrap.size()), turns);
        EXPECT_EQ(heapAfterWrap.back(), heapAfterWrap.front())
            << "heap after the first wrap " << heapAfterWrap.front() << " bytes, after the last "
            << heapAfterWrap.back();
    }
};

TEST_F(SoakTest, ThreeTurnsOfTheCounterNotAccumulating) {
    RunTurns({false, "117"});
}

TEST_F(SoakTest, ThreeTurnsOfTheCounterAccumulating) {
    RunTurns({true, "100"});
}

}  // namespace
